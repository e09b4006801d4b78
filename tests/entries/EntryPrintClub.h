#pragma once

#include "EntryClub.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/clsPrinters.h"
#include "platform/printer/RecordingPrinter.h"

#include <QStringList>

#include <memory>

// A small yards meet entered by a club of two squads, on a recording
// printer: girls and boys 10 & under and 11-12 (a mile among them), a mixed
// senior event and a relay. Team "Dolphins - DOL", squads Gold (1) and
// Silver (2).
class EntryPrintClub : public EntryClub
{
protected:
    struct EntryRow
    {
        qint16 event;
        float time;
        qint16 course = 1;
        qint32 meetKey = 0;
        bool scratched = false;
        bool bonus = false;
    };

    void SetUp() override;
    // A swimmer of the list with those entries (a relay-only swimmer when none).
    Swimmer &enter(const QString &first, const QString &last, const QString &sex, const QDate &birthday,
                   const std::vector<EntryRow> &rows, qint32 squad = 1);
    // Ann, Bea and Dan in squad 1, Cal (relay only) and Eve in squad 2.
    void enterClub();
    // Girl Swimmer00, Girl Swimmer01 ... (10, squad 1), each in event 1, the
    // first with firstTime, each next one step slower.
    void enterGirls(int count, float firstTime, float step = 0);
    static QString girlLastName(int i);
    QStringList lines() const;
    // The printed lines from the one starting with first, count of them.
    QStringList linesFrom(const QString &first, int count) const;
    // A new recording printer and page printer, for a second printing.
    void freshPrinter();

    std::unique_ptr<RecordingPrinter> rec;
    std::unique_ptr<clsPrinters> pages;
    clsEntries entries;
};
