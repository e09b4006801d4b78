#include "shell/windows/StatusPanel.h"

#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The width the status bar gave every panel at least.
constexpr int StatusPanelNarrowest = 80;
// Stands for the folders left out of a path.
const QString StatusPanelLeftOut = QStringLiteral("…");

} // namespace

StatusPanel::StatusPanel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void StatusPanel::showText(const QString &text)
{
    m_whole = text;
    setToolTip(text);
    setText(fitted(textRoom()));
    updateGeometry();
}

QString StatusPanel::textShown() const
{
    return m_whole;
}

QStringList StatusPanel::forms() const
{
    QStringList all{m_whole};
    const QStringList parts = m_whole.split(u'/');
    const qsizetype count = parts.size();
    // The first part (before the first folder) and the last (the file's
    // name and what follows it) always stay.
    for (qsizetype kept = count - 1; kept >= 2; --kept) {
        const qsizetype head = std::max<qsizetype>(1, kept / 2);
        const qsizetype tail = kept - head;
        all << parts.mid(0, head).join(u'/') + u'/' + StatusPanelLeftOut + u'/' + parts.mid(count - tail).join(u'/');
    }
    return all;
}

QString StatusPanel::fitted(int room) const
{
    const QStringList all = forms();
    for (const QString &form : all) {
        if (fontMetrics().horizontalAdvance(form) <= room)
            return form;
    }
    // Only a window narrowed by hand gets here; the tooltip holds the whole.
    return fontMetrics().elidedText(all.last(), Qt::ElideRight, room);
}

int StatusPanel::around() const
{
    const int frame = frameWidth();
    // A label in a frame indents its text by half an x unless told otherwise.
    const int indentation = indent() >= 0 ? indent() : (frame > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0);
    const QMargins margins = contentsMargins();
    return 2 * frame + margins.left() + margins.right() + 2 * margin() + indentation;
}

int StatusPanel::textRoom() const
{
    return width() - around();
}

QSize StatusPanel::sizeHint() const
{
    return {around() + fontMetrics().horizontalAdvance(m_whole), QLabel::sizeHint().height()};
}

QSize StatusPanel::minimumSizeHint() const
{
    const int shortest = around() + fontMetrics().horizontalAdvance(forms().last());
    // A panel never asks for more than the screen; beside another long text
    // the window gives each its share (Ledra6::fitPanelsTo). Half the screen
    // each cut the Create message on a screen of 1280 pixels with no meet's
    // name beside it.
    const QScreen *shownOn = screen();
    int most = shownOn ? shownOn->availableGeometry().width() : shortest;
    if (m_most > 0)
        most = std::min(most, m_most);
    return {std::max(StatusPanelNarrowest, std::min(shortest, most)), QLabel::minimumSizeHint().height()};
}

void StatusPanel::setMost(int pixels)
{
    if (pixels == m_most)
        return;
    m_most = pixels;
    updateGeometry();
}

void StatusPanel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != width())
        setText(fitted(textRoom()));
}
