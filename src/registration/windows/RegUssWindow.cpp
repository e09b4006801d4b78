/*
 * A dialog that collects a target folder, a file name and a registration year, then hands them to
 * RegUss::createFile. A failure, whether returned as text or thrown, is shown in a message and the
 * dialog stays open. Success closes it with accept. The printer is made on the first attempt and
 * kept for later ones, while the settings and the RegUss object are built fresh for each attempt.
 */
#include "registration/windows/RegUssWindow.h"

#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "platform/Folders.h"
#include "platform/SaveTarget.h"
#include "platform/Ui.h"
#include "registration/RegUss.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// A line edit preset with text and given an object name.
QLineEdit *regUssBox(QWidget *parent, const char *name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A caption label given an object name.
QLabel *regUssLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A plain name: nothing that leads out of the chosen folder.
bool plainFileName(const QString &name)
{
    // Empty, ".", ".." and any name with either slash are refused. For example, "sub/regfile.sdi"
    // is refused, while "regfile.sdi" passes.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

} // namespace

RegUssWindow::RegUssWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RegUss"));
    setWindowTitle(QStringLiteral("Register Swimmers for USS"));

    // The drive list of the diskette days becomes a folder, the database
    // folder until another is chosen.
    m_folder = regUssBox(this, "Drive1", Setupdata().getPath());
    // Read-only, so the folder changes only through chooseFolder.
    m_folder->setReadOnly(true);
    m_folder->setMinimumWidth(260);
    auto *browse = new QPushButton(QStringLiteral("&Folder..."), this);
    browse->setObjectName(QStringLiteral("chooseFolder"));
    // Without auto-default the Folder button never takes Enter, which stays with the default
    // Create file button.
    browse->setAutoDefault(false);
    m_fileName = regUssBox(this, "expfile", QStringLiteral("regfile.sdi"));
    // RegUss proposes the year from today's date; the user may type over it.
    m_year = regUssBox(this, "regyear", RegUss::proposedYear(QDate::currentDate()));

    auto *grid = new QGridLayout;
    grid->addWidget(regUssLabel(this, "Label1", QStringLiteral("Export into ")), 0, 0);
    grid->addWidget(m_folder, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(regUssLabel(this, "Label3", QStringLiteral("File name")), 1, 0);
    grid->addWidget(m_fileName, 1, 1);
    grid->addWidget(regUssLabel(this, "Label2", QStringLiteral("Registration year")), 2, 0);
    grid->addWidget(m_year, 2, 1);

    auto *which = new QGroupBox(this);
    auto *options = new QVBoxLayout(which);
    m_all = new QRadioButton(QStringLiteral("All swimmers"), which);
    m_all->setObjectName(QStringLiteral("regall"));
    m_all->setChecked(true);
    m_new = new QRadioButton(QStringLiteral("New swimmers"), which);
    m_new->setObjectName(QStringLiteral("newswimmers"));
    options->addWidget(m_all);
    options->addWidget(m_new);
    // The choice of swimmers sits on row 3 and spans all three columns of the grid.
    grid->addWidget(which, 3, 0, 1, 3);

    auto *create = new QPushButton(QStringLiteral("Create file"), this);
    create->setObjectName(QStringLiteral("Createfile"));
    create->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(create);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &RegUssWindow::chooseFolder);
    connect(create, &QPushButton::clicked, this, &RegUssWindow::createFile);
    // Esc answers Cancel as well (QDialog's reject).
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

RegUssWindow::~RegUssWindow() = default;

void RegUssWindow::setDB(Database &db)
{
    m_db = &db;
}

QString RegUssWindow::folder() const
{
    return m_folder->text();
}

void RegUssWindow::chooseFolder()
{
    // An empty answer means nothing was chosen, and the old folder is kept.
    const QString chosen = Ui::instance().chooseFolder(QStringLiteral("Export into"), folder());
    if (!chosen.isEmpty())
        m_folder->setText(Folders::normalize(chosen));
}

void RegUssWindow::createFile()
{
    // Without a database, Create file does nothing.
    if (!m_db)
        return;
    const QString name = m_fileName->text().trimmed();
    // The name is checked after trimming, so blanks typed around it do not count against it.
    if (!plainFileName(name)) {
        Ui::instance().message(QStringLiteral("Type a file name without a folder, such as regfile.sdi."));
        return;
    }
    const QString path = Folders::join(folder(), name);
    // When SaveTarget refuses the path, the dialog stays open and nothing is written.
    if (!SaveTarget::mayWrite(path))
        return;
    // One printer is kept for every later attempt in this dialog.
    if (!m_printer)
        m_printer = std::make_unique<clsPrinters>();
    QString failure;
    {
        // The block ends the wait cursor and releases RegUss before any message appears.
        WaitCursor busy;
        Setupdata settings;
        RegUss regUss(settings, *m_printer);
        regUss.setDB(*m_db);
        // A thrown error is turned into failure text, so both kinds of failure reach the same
        // message.
        try {
            failure = regUss.createFile(path, m_year->text());
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    // Non-empty text means the file was not written. The return keeps the dialog open so the user
    // can change the name or folder.
    if (!failure.isEmpty()) {
        Ui::instance().message(QStringLiteral("Could not write the registration file %1: %2")
                                   .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    accept();
}
