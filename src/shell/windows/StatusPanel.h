#pragma once

#include <QLabel>

// A panel of the main window's status bar: one line that shows its text
// whole. A text with folders in it (a database's path) that is wider than
// the panel leaves folders out of its middle, whole ones only
// ("/home/ann/…/swimclub/Corvalin.mdb"); its tooltip is always the whole
// text. The panel asks for its whole text's width and never takes less than
// its shortest readable form (nor asks more than half the screen), so the
// status bar widens a panel before it cuts a message.
class StatusPanel : public QLabel
{
public:
    explicit StatusPanel(QWidget *parent);

    // The text shown, and its tooltip.
    void showText(const QString &text);
    // The text as given to showText.
    QString textShown() const;

    // The text as it fits `room` pixels: whole, else with the fewest folders
    // left out of its middle; the shortest form when none fits.
    QString fitted(int room) const;
    // The pixels the panel's text has to draw in.
    int textRoom() const;
    // The most the panel asks for at least, set by the window so that every
    // panel together stays on the screen; 0 for half the screen alone.
    void setMost(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The text's forms, the whole text first, then with more and more
    // folders left out of its middle.
    QStringList forms() const;
    // The pixels around the text: frame, margin and indent.
    int around() const;

    QString m_whole;
    int m_most = 0;
};
