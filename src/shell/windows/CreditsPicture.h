#pragma once

#include <QStringList>
#include <QWidget>

// The text area of the credits window: a pale cyan picture with a wave
// pattern, into which the credit lines are printed from the top.
class CreditsPicture : public QWidget
{
public:
    explicit CreditsPicture(QWidget *parent = nullptr);

    // Clears the text (the background stays) and prints these rows.
    void printRows(const QStringList &rows);
    const QStringList &rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_rows;
};
