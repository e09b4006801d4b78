#pragma once

#include "platform/windows/UnsavedWork.h"

#include <QStringList>

#include <array>
#include <memory>
#include <optional>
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
    // One cut of the view: its row of Times and the text shown; edited once
    // typed since the view was shown (only those are stored).
    struct ViewCell
    {
        qint32 key = 0;
        QString text;
        bool edited = false;
    };
    // One event of the view: its stroke and distance, and its cut in each
    // class column (none where that class has no row of the event).
    struct ViewRow
    {
        qint32 strokeKey = 0;
        qint32 distance = 0;
        QString strokeName;
        std::vector<std::optional<ViewCell>> cells;
    };

    void buildForm();
    void load();
    void loadView();
    void saveView();
    ViewChoice readViewChoice() const;
    // The row of the event for a cut of that class column: the first row of
    // the stroke and distance whose cell there is free, else a new one.
    ViewRow &rowFor(qint32 strokeKey, qint32 distance, const QString &strokeName, std::size_t column);
    void fillGrid();
    void acceptEdit(int row, int column);
    void insertEvent();

    std::unique_ptr<Database> m_db;
    QStringList m_classNames;
    // The class key of each class column, in the order of m_classNames.
    std::vector<qint32> m_classKeys;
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
