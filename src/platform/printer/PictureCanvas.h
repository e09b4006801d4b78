#pragma once

#include "platform/printer/PrimitivePainter.h"
#include "platform/printer/PrintCanvas.h"

class QPainter;

// A print canvas on any painter: a picture box's image or a widget. Twips
// map to the painter's device by its resolution (15 twips to the pixel on a
// 96 dpi screen), from the painter's origin.
class PictureCanvas : public PrintCanvas
{
public:
    explicit PictureCanvas(QPainter *painter) : m_painter(painter) {}

protected:
    void paint(const PrintPrimitive &primitive) override
    {
        if (m_painter)
            PrimitivePainter::paint(*m_painter, primitive, false);
    }

private:
    QPainter *m_painter;
};
