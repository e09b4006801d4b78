#pragma once

#include "entries/clsEntries.h"
#include "platform/windows/UnsavedWork.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class Database;
class Meet;
class QListWidget;
class QPushButton;
class Swimmer;
class kidEntry;

// "View meet entries": reads the squad entry files of the chosen squads,
// lists the swimmers entered in an event by entry time, scratches and
// unscratches them, and "Save" writes every file read back whole, each
// swimmer into the file it was read from. Shown modeless: setDB (optional:
// saving needs it), setMeet, show; the main window gives both again each
// time it brings the window forward. Scratches are saved only into the meet
// they were read for: once another meet (or the same meet with other
// events) is the current one, Save refuses and says why, and "Read in
// squads" turns the window to the current meet instead of reading. Nor does
// Save write over a file that changed since it was read. Scratches not saved
// are asked about before the window closes (its own Close, or the database
// going) and before the meet changes under them (MeetChange).
class viewEntries : public UnsavedWork
{
    Q_OBJECT

public:
    explicit viewEntries(QWidget *parent = nullptr);
    ~viewEntries() override;

    // Why the window has nothing to show for the meet (no meet chosen, or
    // one without events), or empty when it has.
    static QString nothingToView(const Meet &meet);
    // Also for the squads read before: a window opened before any database
    // saves with the one opened since.
    void setDB(Database *db);
    // Lists the meet's events (relays too) and the squad entry files of its
    // folder. Given again the meet whose squads were read, as it was read,
    // the window keeps what it shows; any other meet (or the same meet with
    // other events) turns it to that meet afresh, and says so when squads
    // read there are dropped.
    void setMeet(const Meet &meet);
    // Scratches made since the squads were read or last saved.
    bool hasUnsavedScratches() const { return m_entries && m_unsaved; }
    QString ownWork() const override;
    // Scratches not saved are work of the meet: asked about before the meet
    // changes (MeetChange), and dropped at a Yes.
    QString unsavedMeetWork() const override;

protected:
    void dropMeetWork() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString meetFolder() const;
    // The read squads' entries were made for the current meet's layout
    // (MeetChange::layout).
    bool readForCurrentMeet() const;
    // The events and squads listed are those of the current meet.
    bool showsCurrentMeet() const;
    // Lists the current meet afresh, with nothing read.
    void showCurrentMeet();
    void readSelectedSquads();
    void readSquadFiles();
    // True when no file read changed since; otherwise nothing is saved and
    // the user may read the squads again.
    bool readFilesUnchanged();
    void listEvents();
    // What the window says on turning from the squads read to another meet.
    void sayTurnedFrom(const QString &readMeet, bool scratchesDropped) const;
    void fillSquads();
    void readSquads();
    void listEvent();
    void scratchSelected(bool scratched);
    void save();

    Database *m_db = nullptr;
    const Meet *m_meet = nullptr;
    std::unique_ptr<clsEntries> m_entries;
    // The meet as its squads were read, and its name then.
    QStringList m_readLayout;
    QString m_readMeetName;
    // The meet whose events and squads are listed.
    QStringList m_shownLayout;
    QString m_shownMeetName;
    // Each file read and what it held then.
    QHash<QString, QByteArray> m_readStamps;
    bool m_unsaved = false;
    // The listed event's swimmers and entries, in display order.
    std::vector<std::pair<Swimmer *, kidEntry *>> m_listed;
    QListWidget *m_squads = nullptr;
    QListWidget *m_events = nullptr;
    QListWidget *m_entryList = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_scratch = nullptr;
    QPushButton *m_unscratch = nullptr;
};
