#pragma once

#include "interchange/ImportHost.h"

#include "platform/windows/UnsavedWork.h"

#include <functional>
#include <memory>
#include <optional>

class Database;
class QDate;
class QCheckBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;
class SDIFile;
class Vessa5Data;
struct ImportReport;

// "Import results of meet": the user picks a results file (.vs4, .vs6,
// .cl2, .sd3, .sdi) in a folder, checks the meet it names, chooses the
// course, the round and the options, and imports. The dialog asks the
// importers' questions and shows their progress and problems. A meet name,
// date or location typed, or an option ticked, and not yet imported is asked
// about on the way out.
class ImportMeet : public UnsavedWork, public ImportHost
{
    Q_OBJECT

public:
    explicit ImportMeet(QWidget *parent = nullptr);
    ~ImportMeet() override;

    // The main window's command: the dialog, modal, on the open database.
    static void showFor(QWidget *owner, Database &db, const std::function<void(const QString &)> &status);
    // "Import SDI Team Results": the same with seed times and new swimmers
    // ticked. False, after telling the user, when the club has no squads
    // (new swimmers need one).
    static bool showForTeamResults(QWidget *owner, Database &db, const std::function<void(const QString &)> &status);

    void setDB(Database &db);
    void addUnmatched(bool add);
    void useSeed(bool use);
    // Where status texts go (the main window's status panel).
    void setStatusSink(std::function<void(const QString &)> status) { m_status = std::move(status); }
    // Shows a folder in the folder and file lists, scrolled into view.
    void showFolder(const QString &folder);
    // The full path of the file picked last (empty before a pick).
    QString pickedPath() const;
    // Picks a file of the file list, as a click does.
    void pickFile(const QString &name);

    bool continueDuplicateMeet() override;
    bool progress(const QString &status, qint64 done, qint64 total) override;
    void offerUnmatched(const QStringList &entries, SDIFile &importer) override;
    void offerUnmatched(const QStringList &entries, Vessa5Data &importer) override;

protected:
    void showEvent(QShowEvent *event) override;
    QString ownWork() const override { return {}; }
    // Cancel, Esc or the close box while an import runs stops the import;
    // otherwise the window asks about what was typed.
    bool mayLeave() override;

private:
    void buildForm();
    void fileClicked();
    void listFiles(const QString &folder);
    // Scrolls the tree to its current folder, its name in view.
    void revealFolder();
    // revealFolder once pending events have run, while the folder is followed.
    void queueReveal();
    void showVs4Header();
    void showVs6Header();
    void showSdifHeader();
    void selectCourse(qint16 key);
    QString courseText() const;
    bool mayKeepTheFilesCourse();
    enum class ResultsFormat { Sibling, Sdif };
    void importClicked();
    // The chosen round or rounds, given to both importers.
    void giveTimeChoice();
    // The picked file's format; none, after saying why, for no file or one
    // that is shown but not imported.
    std::optional<ResultsFormat> pickedFormat() const;
    // One import run, the controls held while it runs.
    ImportReport runImport(ResultsFormat format, const QDate &date);
    void showReport(const ImportReport &report);
    // "Spring Meet (04-09-2025) imported: 12 swims, 3 splits and 2 relays
    // stored, 1 swimmer added."
    QString importSummary(const ImportReport &report) const;

    Database *m_db = nullptr;
    std::function<void(const QString &)> m_status;
    std::unique_ptr<SDIFile> m_sdif;
    std::unique_ptr<Vessa5Data> m_sibling;
    QString m_folder;
    QString m_picked;
    QString m_pickedPath;
    bool m_revealFolder = false;
    bool m_revealQueued = false;
    bool m_running = false;
    bool m_stopRequested = false;

    QFileSystemModel *m_folders = nullptr;
    QTreeView *m_dir = nullptr;
    QListWidget *m_files = nullptr;
    QCheckBox *m_useSeed = nullptr;
    QCheckBox *m_addUnmatched = nullptr;
    QRadioButton *m_course[3] = {};
    QRadioButton *m_prelims = nullptr;
    QRadioButton *m_finals = nullptr;
    QRadioButton *m_better = nullptr;
    QRadioButton *m_both = nullptr;
    QLineEdit *m_meetName = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_location = nullptr;
    QCheckBox *m_splits = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_import = nullptr;
};
