#pragma once

#include <QLabel>

// A panel of the main window's status bar that shows a long text whole: it
// wraps the text on to more lines and asks for the height the text takes at
// the panel's own width (a wrapping label asks for the height it would take
// at a narrow width, which made the status bar several lines high).
class StatusPanel : public QLabel
{
public:
    explicit StatusPanel(QWidget *parent);

    // The text shown, and its tooltip; a path may break after each folder.
    void showText(const QString &text);
    // The text as given to showText.
    QString textShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int heightAtOwnWidth() const;
};
