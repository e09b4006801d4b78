#pragma once

#include <QDialog>

class QLabel;

// Help > About: the program's title and version and the maker's notice. A
// double-click on the title opens the credits window.
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);

    // Shows the credits window modal over the about box.
    void showCredits();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_title;
};
