/*
 * A help dialog built on a QTextBrowser, with Back and Close buttons. showPage checks that the
 * file can be opened before handing its path to the browser, then titles the window. Because the
 * browser opens no links itself, followLink keeps relative and local links inside the browser and
 * passes any other link to the desktop, reporting a failure in a message.
 */
#include "shell/windows/HelpWindow.h"

#include "foundation/SizeLimitedFile.h"
#include "platform/Desktop.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/WindowAction.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString HelpCaption = QStringLiteral("Corvalin Pro help");

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(HelpCaption);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    // Every link comes here first: the help's own pages stay in the window.
    m_text->setOpenLinks(false);
    connect(m_text, &QTextBrowser::anchorClicked, this,
            GuardedSlot(QStringLiteral("open the link"), [this](const QUrl &link) { followLink(link); }));

    auto *buttons = new QDialogButtonBox(this);
    m_back = buttons->addButton(QStringLiteral("&Back"), QDialogButtonBox::ActionRole);
    m_back->setObjectName(QStringLiteral("btBack"));
    m_back->setEnabled(false);
    QPushButton *close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btClose"));
    WindowAction::on(m_back, m_text, &QTextBrowser::backward);
    // Back is enabled only while the browser's history has a page behind the current one.
    connect(m_text, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    WindowAction::on(close, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
    resize(760, 640);
}

void HelpWindow::showPage(const QString &path)
{
    SizeLimitedFile page(path);
    // The file is opened only to test that it can be read, and closed again before setSource reads
    // it. On failure, the message gives the path in native separators plus the reason.
    if (!page.open())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), page.errorString()).toStdString());
    page.close();
    m_text->setSource(QUrl::fromLocalFile(path));
    const QString title = m_text->documentTitle();
    // A page without a title, or with an empty one, falls back to the fixed caption.
    setWindowTitle(title.isEmpty() ? HelpCaption : title);
}

void HelpWindow::followLink(const QUrl &link)
{
    // setSource resolves a relative link against the current page, so moving between help pages
    // stays in this window and adds to its Back history.
    if (link.isRelative() || link.isLocalFile()) {
        m_text->setSource(link);
        return;
    }
    if (!Desktop::open(link.toString()))
        Ui::instance().message(QStringLiteral("Could not open ") + link.toString());
}

#include "moc_HelpWindow.cpp"
