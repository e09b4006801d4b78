/*
 * Paints the last font given as its own name, through a PictureCanvas on a white background;
 * showFont stores the font and schedules a repaint.
 */
#include "foundation/windows/FontPreview.h"

#include "platform/printer/PictureCanvas.h"

#include <QPainter>

FontPreview::FontPreview(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void FontPreview::showFont(const PrintFont &font)
{
    m_font = font;
    update();
}

void FontPreview::paintEvent(QPaintEvent *)
{
    // Nothing is drawn before showFont.
    if (!m_font)
        return;
    QPainter painter(this);
    PictureCanvas canvas(&painter);
    canvas.setFont(*m_font);
    canvas.print(m_font->name, PictureCanvas::KeepLine);
}
