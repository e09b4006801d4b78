#pragma once

#include "platform/windows/UnsavedWork.h"

#include <QStringList>

#include <memory>

class Database;
class Meet;
class MeetEntryFolder;
class MeetChange;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class RelayListing;
class clsEntries;
class clsPrinters;

// "Print meet entries": the club's entry for the current meet from the squad
// entry files of the meet folder, as entry sheets on the page printer or as
// the entries web page. setDB, setMeet, setRelays, then exec. The prices
// typed are written into the meet as it prints; typed and not printed, they
// are asked about on the way out.
class PrintEntries : public UnsavedWork
{
    Q_OBJECT

public:
    explicit PrintEntries(QWidget *parent = nullptr);
    ~PrintEntries() override;

    void setDB(Database &db);
    // The main window's current meet and the one road by which it changes:
    // the prices printed are stored in the meet through it.
    void setMeet(MeetChange &change);
    // A meet of the dialog's own (no main window).
    void setMeet(Meet &meet);
    // The relay teams, read from the meet's relays.ini at each print; they
    // must outlive the dialog. Without them no relay teams are listed.
    void setRelays(RelayListing *relays) { m_relays = relays; }
    QString ownWork() const override;

private:
    enum Option { LongForm, WithoutIds, WithIds, TimesOmitted, IdList };

    MeetEntryFolder entryFolder() const;
    QString meetFolder() const;
    void fillSquads();
    void fillPrices();
    void print();
    // False, and the user told, when a price box holds no amount.
    bool takePrices();
    QStringList typedPrices() const;
    QStringList readRelays();
    QString readSquads();

    Database *m_db = nullptr;
    const Meet *m_meet = nullptr;
    MeetChange *m_meetChange = nullptr;
    std::unique_ptr<MeetChange> m_ownMeetChange;
    RelayListing *m_relays = nullptr;
    std::unique_ptr<clsEntries> m_entries;
    std::unique_ptr<clsPrinters> m_printer;
    QListWidget *m_squads = nullptr;
    QLineEdit *m_splash = nullptr;
    QLineEdit *m_distance = nullptr;
    QLineEdit *m_swimmer = nullptr;
    QLineEdit *m_relay = nullptr;
    QButtonGroup *m_options = nullptr;
    QCheckBox *m_proofs = nullptr;
    QCheckBox *m_pagePerGroup = nullptr;
    QCheckBox *m_relayNames = nullptr;
    QRadioButton *m_toPrinter = nullptr;
    QRadioButton *m_toWebPage = nullptr;
    QPushButton *m_print = nullptr;
    // The prices as the meet holds them: shown, or taken by a print.
    QStringList m_storedPrices;
};
