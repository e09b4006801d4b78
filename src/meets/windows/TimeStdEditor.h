#pragma once

#include "platform/windows/UnsavedWork.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class Database;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

// "Edit time standards": the cut times of a time-standards file, one view
// (age range, sex, course) at a time, events by rows and classes by columns.
// Leaving a view stores its edits; Save stores them and closes, Close drops
// them, and Esc or the close box ask first.
class TimeStdEditor : public UnsavedWork
{
    Q_OBJECT

public:
    explicit TimeStdEditor(QWidget *parent = nullptr);
    ~TimeStdEditor() override;

    // The times changed in the view shown and not stored yet.
    QString ownWork() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct ViewChoice
    {
        qint16 minage = 0;
        qint16 maxage = 100;
        QString sex;
        qint16 courseKey = 1;
    };
    // One event row of the view: its distance and stroke, and per class the
    // row key and the time text shown.
    struct ViewRow
    {
        QString distance;
        QString strokeName;
        std::vector<qint32> keys;
        QStringList times;
    };

    void buildForm();
    void load();
    void loadView();
    void saveView();
    ViewChoice readViewChoice() const;
    void fillGrid();
    void acceptEdit(int row, int column);
    void insertEvent();

    std::unique_ptr<Database> m_db;
    QStringList m_classNames;
    std::vector<ViewRow> m_view;
    bool m_changed = false;
    bool m_loaded = false;

    QTableWidget *m_grid = nullptr;
    QListWidget *m_ageList = nullptr;
    QRadioButton *m_fsex = nullptr;
    QRadioButton *m_msex = nullptr;
    std::array<QRadioButton *, 3> m_opCourse{};
    std::array<QRadioButton *, 5> m_opStroke{};
    QLineEdit *m_txDist = nullptr;
};
