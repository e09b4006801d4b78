#pragma once

#include <QDialog>

#include <memory>

class Parents;
class QListWidget;
class QPushButton;
class kids;

// "Move Swimmers": moves a swimmer of one family to another family (its
// ParentKey changes; squad, times and bills go with it, so its bills count
// toward the new family from then on). The main window gives it its family
// record and the source family's key, shows it modal and refreshes its
// family list afterwards.
class MoveSwim : public QDialog
{
    Q_OBJECT

public:
    explicit MoveSwim(QWidget *parent = nullptr);
    ~MoveSwim() override;

    void setParentkey(Parents &families, qint32 familyKey);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void moveClicked();
    bool billsGoAlong(const QString &targetName);

    Parents *m_families = nullptr;
    qint32 m_source = 0;
    std::unique_ptr<kids> m_swimmers;
    bool m_loaded = false;
    QListWidget *m_kidnames = nullptr;
    QListWidget *m_familyList = nullptr;
    QPushButton *m_moveit = nullptr;
};
