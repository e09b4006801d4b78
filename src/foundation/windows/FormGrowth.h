#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <vector>

class QWidget;

// Lets a form laid out in twips (FormGeometry) grow beyond its designed size,
// which stays its smallest. Each control given here takes a share of the
// growth: grids and lists grow, so they show more rows and whole columns, and
// the controls beside or below them move along.
class FormGrowth : public QObject
{
public:
    // Shares of the form's growth in width (X) and height (Y): a move of the
    // control's corner and a growth of its size. A share of 0 leaves that
    // size as it is (as the form's first showing fitted it).
    struct Share
    {
        double moveX = 0;
        double growX = 0;
        double moveY = 0;
        double growY = 0;
    };

    explicit FormGrowth(QWidget *form);

    // The control follows the form by its share; given again, the last share counts.
    void follow(QWidget *control, Share share);
    // Every control of the page whose corner lies in the area (twips, in the
    // page) follows by the share; call it before follow for single controls.
    void followArea(QWidget *page, const QRect &twips, Share share);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Follower
    {
        QPointer<QWidget> control;
        QRect designed;
        Share share;
    };

    void grow(const QSize &size);

    QSize m_designed;
    std::vector<Follower> m_followers;
};
