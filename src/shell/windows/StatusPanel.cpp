#include "shell/windows/StatusPanel.h"

#include <QResizeEvent>

#include <algorithm>

StatusPanel::StatusPanel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

namespace {

// Where a line may break inside a word of the panel's text.
constexpr QChar StatusPanelBreak(0x200B);

} // namespace

void StatusPanel::showText(const QString &text)
{
    QString breakable = text;
    breakable.replace(u'/', QString(u'/') + StatusPanelBreak);
    setText(breakable);
    setToolTip(text);
}

QString StatusPanel::textShown() const
{
    return QString(text()).remove(StatusPanelBreak);
}

int StatusPanel::heightAtOwnWidth() const
{
    return heightForWidth(width());
}

QSize StatusPanel::sizeHint() const
{
    return {QLabel::sizeHint().width(), heightAtOwnWidth()};
}

// One line: the status bar keeps its panels' smallest height as it takes
// them in, before the panel has its width.
QSize StatusPanel::minimumSizeHint() const
{
    return {QLabel::minimumSizeHint().width(), fontMetrics().height() + height() - contentsRect().height()};
}

// A new width may take another number of lines.
void StatusPanel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != width()) {
        setMaximumHeight(std::max(heightAtOwnWidth(), minimumSizeHint().height()));
        updateGeometry();
    }
}
