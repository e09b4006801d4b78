/*
 * Collects the meet keys of proofs of time and prints them as an ascending list with each meet's
 * name and date from the meets table.
 */
#include "entries/Proofs.h"

#include "foundation/DateText.h"
#include "foundation/clsPrinters.h"

#include <algorithm>

void Proofs::addKey(qint32 meetKey)
{
    // A linear search keeps each key once; keys of zero and below are dropped.
    if (isProof(meetKey) && std::find(m_keys.begin(), m_keys.end(), meetKey) == m_keys.end())
        m_keys.push_back(meetKey);
}

void Proofs::setDB(Database &db)
{
    m_meets.setDB(db);
    m_meets.openTable();
    m_hasDB = true;
}

void Proofs::printMeets()
{
    if (!m_printer)
        return;
    // A sorted copy is printed, so keys() keeps the order of adding.
    std::vector<qint32> sorted = m_keys;
    std::sort(sorted.begin(), sorted.end());
    clsPrinters &p = *m_printer;
    p.setSubHeadFont();
    p.lPrintcr(QStringLiteral("Proofs of time"));
    p.newLine();
    p.setPageFont();
    p.leftSide();
    for (const qint32 key : sorted) {
        // A key of zero or more gets a leading space, lining it up with a minus sign.
        p.lPrint(key < 0 ? QString::number(key) : ' ' + QString::number(key));
        p.Tabbit(8);
        // A long meet name is cut before the date's column.
        p.lPrintTo(m_hasDB ? m_meets.getName(key) : QString(), p.tabX(30));
        p.Tabbit(30);
        p.lPrintcr(m_hasDB ? DateText::format(m_meets.getDate(key), "mm-dd-yyyy") : QString());
    }
}
