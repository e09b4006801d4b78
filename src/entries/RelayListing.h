#pragma once

#include <QDate>
#include <QStringList>
#include <QtGlobal>

class Meet;
class QTextStream;
class clsPrinters;

// What the printed entry needs of the relay teams: their listing (on the
// printer or into the entries web page), their proofs of time and the team
// counts charged in the fee table. The relay entries implement it.
class RelayListing
{
public:
    virtual ~RelayListing() = default;
    // Replaces the teams by those of the meet's relays.ini (a missing file
    // gives none). Gives what was left out, to be said.
    virtual QStringList loadRelays(const Meet &meet, const QString &relaysFile) = 0;
    // The listing goes into the open web page.
    virtual void setHtml(QTextStream &page) = 0;
    virtual void setPrintmode() = 0;
    virtual void printEntry(clsPrinters &printer, const QDate &meetDate, bool relayNames) = 0;
    virtual void printProof(clsPrinters &printer) = 0;
    // Teams entered in relay events of sex "F" and of sex "M".
    virtual qint16 getGirlRelayCount() const = 0;
    virtual qint16 getBoyRelayCount() const = 0;
};
