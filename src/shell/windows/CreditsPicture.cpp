#include "shell/windows/CreditsPicture.h"

#include <QPainter>
#include <QPainterPath>

CreditsPicture::CreditsPicture(QWidget *parent) : QWidget(parent)
{
    setFont(QFont("MS Sans Serif", 12));
}

void CreditsPicture::printRows(const QStringList &rows)
{
    m_rows = rows;
    update();
}

void CreditsPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xE0, 0xFF, 0xFF));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB0, 0xE8, 0xF0), 2));
    for (int y = 12; y < height(); y += 24) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (int x = 0; x < width(); x += 24)
            wave.quadTo(x + 6, y - 5, x + 12, y), wave.quadTo(x + 18, y + 5, x + 24, y);
        painter.drawPath(wave);
    }
    painter.setPen(Qt::black);
    const int lineHeight = fontMetrics().height();
    int y = fontMetrics().ascent();
    for (const QString &row : m_rows) {
        painter.drawText(4, y, row);
        y += lineHeight;
    }
}
