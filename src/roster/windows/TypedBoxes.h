#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What an editor's boxes, ticks and choices show, kept when its record was
// shown or stored, so that the editor can say whether anything was typed
// since (its unsaved work). A box: a line edit (its text), a check box (its
// tick), a combo box (its choice), another button (its caption).
class TypedBoxes
{
public:
    void setBoxes(QList<const QWidget *> boxes) { m_boxes = std::move(boxes); }
    // What the boxes show now is what is stored.
    void keep() { m_kept = shown(); }
    // The question to ask before what was typed is dropped ("The <what>
    // typed has not been saved. ..."); empty when nothing was typed since
    // keep, or keep was never called.
    QString unsavedWork(const QString &what) const;

private:
    QStringList shown() const;

    QList<const QWidget *> m_boxes;
    QStringList m_kept;
};
