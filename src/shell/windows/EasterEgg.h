#pragma once

#include <QDialog>
#include <QStringList>

class CreditsPicture;
class QLabel;
class QTimer;

// The credits window: thank-you lines scroll upward on a timer, and a
// picture shows for one tick after each pass.
class EasterEgg : public QDialog
{
    Q_OBJECT

public:
    explicit EasterEgg(QWidget *parent = nullptr);

    // One tick of the timer.
    void tick();

    qint16 first() const { return m_first; }
    qint16 last() const { return m_last; }
    bool pictureShown() const { return m_pictureShown; }
    // The rows printed in the text area now: each line followed by an
    // empty row.
    QStringList printedRows() const;
    bool pictureVisible() const;

    static constexpr int LineCount = 25;
    static constexpr int TickMilliseconds = 1300;

private:
    static QStringList creditLines();
    QStringList rowsFrom(int first, int last) const;

    QStringList m_lines; // lines 1 to 25 at indexes 0 to 24
    qint16 m_first = 1;
    qint16 m_last = 5;
    bool m_pictureShown = false;
    CreditsPicture *m_pic;
    QLabel *m_dog;
    QTimer *m_timer;
};
