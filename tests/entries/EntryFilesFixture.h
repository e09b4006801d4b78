#pragma once

#include "EntryClub.h"
#include "entries/clsEntries.h"
#include "entries/ExportRelays.h"

#include <QByteArray>
#include <QList>

#include <initializer_list>
#include <utility>

// A small club entered in a small meet: Ann (one entry), Cal (unattached,
// one entry), Bea (relay-only) and one relay team of Ann, Bea and a swimmer
// no longer stored.
class EntryFilesFixture : public EntryClub
{
protected:
    void SetUp() override;

    Swimmer &enter(qint32 kidKey);
    void addEntry(Swimmer &swimmer, qint16 eventNumber, float time, bool scratched = false);
    // One 162-byte SDIF line: text placed at 1-based columns.
    static QByteArray sdifLine(std::initializer_list<std::pair<int, const char *>> fields);
    static QList<QByteArray> records(const QByteArray &file);

    clsEntries entries;
    ExportRelays relays;
    qint32 ann = 0;
    qint32 bea = 0;
    qint32 cal = 0;
    const QDate today{2026, 12, 14};
};
