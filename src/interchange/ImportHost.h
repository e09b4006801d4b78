#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class SDIFile;
class Vessa5Data;

// What a results import asks of the window that runs it: its questions, its
// progress and the unmatched-swimmers dialog. The import dialog implements
// it; tests answer from a script.
class ImportHost
{
public:
    virtual ~ImportHost() = default;

    // "Duplicate meet": true imports into the meet stored before.
    virtual bool continueDuplicateMeet() = 0;
    // Progress of the record loop: the swimmer at hand and how far the run
    // is. False stops the run; nothing of it is stored then.
    virtual bool progress(const QString &status, qint64 done, qint64 total) = 0;
    // Offers the unmatched swimmers (also an empty list) and returns when the
    // user has closed the dialog; the assignments reach the importer before.
    virtual void offerUnmatched(const QStringList &entries, SDIFile &importer) = 0;
    virtual void offerUnmatched(const QStringList &entries, Vessa5Data &importer) = 0;
};
