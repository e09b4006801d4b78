#pragma once

#include "meets/AgeGroup.h"
#include "meets/EventRenumbering.h"
#include "meets/MeetFilesSave.h"
#include "platform/windows/UnsavedWork.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CutTimesTab;
class Database;
class Meet;
class MeetEventsTab;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QRadioButton;
class QTabWidget;
class SessionsTab;

// The meet editor "Enter Meet Events and Cutoff times": the meet's header,
// events, sessions and cut times. It changes the meet it is given in place,
// or a new meet after File > New..., and writes the meet files on Save.
// What the user changed since the meet was shown or saved is unsaved work.
class Mtimes : public UnsavedWork
{
    Q_OBJECT

public:
    explicit Mtimes(QWidget *parent = nullptr);
    ~Mtimes() override;

    void setDB(Database *db) { m_db = db; }
    void setMeet(Meet &meet);
    // The .vs6 file last opened or saved here; empty when none was.
    QString lastMeetFile() const { return m_lastFile; }
    // After a save over the meet file the editor read: how its events were
    // renumbered there.
    const std::optional<EventRenumbering> &renumbering() const { return m_renumbering; }
    // A save over the meet file read writes the entry files of its folder on
    // the new event numbers through this, in one set with the meet file.
    void setFollowEntries(MeetFilesSave::FollowEntries follow) { m_followEntries = std::move(follow); }
    // Reads what the entry files hold of an event changed in place.
    void setDroppedEntries(MeetFilesSave::DroppedEntries dropped) { m_droppedEntries = std::move(dropped); }

    static bool parseAge(const QString &text, qint16 &minage, qint16 &maxage);
    void refreshGrid();

    // Events, sessions, cut times or the meet's own fields changed since
    // the meet was shown, opened or saved.
    QString ownWork() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void growWithForm(const std::array<QWidget *, 5> &pages);
    void buildMeetPage(QWidget *page);
    void buildMenu();
    void load();
    void fillMeetTypes();
    void unlockFileName();
    // The file name box read only, and looking so, or open for a name.
    void lockFileName(bool locked);
    bool save();
    // Why the form cannot be saved: a meet date that is none, or a name,
    // location or session name the meet file cannot hold; empty when it can.
    QString formRefusal() const;
    void saveAs();
    // Asks where to save the meet, proposing a folder of its own under the
    // meets folder, and saves it there; false when cancelled or not saved.
    bool saveChosen(const QString &title);
    // The root name the save dialog proposes.
    QString proposedRoot() const;
    void newMeet();
    // Asks before the form is dropped for another meet, ending the question
    // with what happens instead of closing.
    bool mayReplaceForm(const QString &instead) const;
    void openMeet();
    void connectChanges();
    QString vs6Path() const;
    // The entries the files of the meet read hold of the event: they follow
    // it on a save over that file.
    QStringList entriesOf(const Meet::EventPtr &event) const;
    // replacing: over another meet's file, whose entries go with it.
    bool saveFiles(bool replacing = false);
    // The form's header, sessions and choices into the meet, once
    // formRefusal has none.
    void takeForm();
    // Before a Save or Open changes the current meet (another file, or other
    // events than it was loaded with): the windows holding work of the meet
    // are asked; false on a No.
    bool mayChangeCurrentMeet(bool anotherFile) const;
    // Asks before the target is written over; another meet replaced takes
    // its entries with it, which the question says.
    bool mayReplace(const QString &target, const QString &title, bool replacing) const;
    // Asks before a meet goes into a folder that holds another meet.
    bool mayShareFolder(const QString &target, const QString &title) const;

    Database *m_db = nullptr;
    Meet *m_meet = nullptr;
    std::unique_ptr<Meet> m_ownMeet;
    bool m_loaded = false;
    // The page of the tabs shown last: leaving the cycle page starts the cycle again.
    int m_shownPage = 0;
    bool m_changed = false;
    QString m_lastFile;
    std::vector<AgeGroup> m_presets;
    // The meet file as it was read, with its events in their order then.
    QString m_readFile;
    std::vector<Meet::EventPtr> m_readEvents;
    QStringList m_loadedLayout;
    std::optional<EventRenumbering> m_renumbering;
    MeetFilesSave::FollowEntries m_followEntries;
    MeetFilesSave::DroppedEntries m_droppedEntries;

    QMenuBar *m_menuBar = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_fileName = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_location = nullptr;
    std::array<QRadioButton *, 3> m_seedCourse{};
    QListWidget *m_typeList = nullptr;
    QRadioButton *m_timedFinals = nullptr;
    QRadioButton *m_prelimFinals = nullptr;
    std::array<QCheckBox *, 4> m_exceptions{};
    MeetEventsTab *m_events = nullptr;
    SessionsTab *m_sessions = nullptr;
    CutTimesTab *m_cuts = nullptr;
};
