#pragma once

class QWidget;

// The forms were designed with a frame's caption on its top line and its
// controls just below it; this toolkit sets the caption above the line, so
// the first row of controls would sit on the line. Each titled frame's
// controls move down below it together, and the frame grows by what then
// runs past its bottom.
class FrameRoom
{
public:
    static void fit(QWidget *form);
};
