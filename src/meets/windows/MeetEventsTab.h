#pragma once

#include "meets/AgeGroup.h"
#include "meets/Meet.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// The meet editor's pages "Meet events" and "Cycle age groups": the event
// list of the meet and the controls that add, change, insert and delete
// events, and the cycle of age groups that Add Event steps through.
class MeetEventsTab : public QObject
{
    Q_OBJECT

public:
    // The timed-finals exceptions of the first page, read when events are added.
    struct Exceptions
    {
        QCheckBox *under10 = nullptr;
        QCheckBox *distance = nullptr;
        QCheckBox *im400 = nullptr;
        QCheckBox *relays = nullptr;
    };

    MeetEventsTab(QWidget *eventsPage, QWidget *cyclePage, const Exceptions &exceptions);

    // The entries the meet's entry files hold of an event, named; none for an
    // event they cannot hold yet.
    using EntriesOfEvent = std::function<QStringList(const Meet::EventPtr &)>;
    void setEntriesOfEvent(EntriesOfEvent entriesOf) { m_entriesOf = std::move(entriesOf); }

    // Starting state for a meet: lists filled, first age, distance and event chosen.
    void load(Meet &meet, const std::vector<AgeGroup> &presets, const std::vector<qint16> &distances);
    void clear();
    // The reaction to a chosen meet type.
    void meetTypeChosen(const QString &typeName);
    // Leaving the cycle page starts the cycle again.
    void cycleLeft() { m_cyclePosition = 0; }

    // The lists the editor's growth stretches.
    QListWidget *eventList() const { return m_eventlst; }
    QListWidget *cycleSource() const { return m_cycsrc; }
    QListWidget *cycleTarget() const { return m_cycdest; }

    // Reads a typed age range ("9-10", "10&U", "13/O", "Senior", "JV",
    // "Open") by the one age-range reader; false, and both ages 0, for a text
    // that is no age range.
    static bool parseAge(const QString &text, qint16 &minage, qint16 &maxage);

signals:
    // An event was added, inserted, changed or deleted in the meet.
    void changed();

private:
    void buildEventsPage(QWidget *page);
    void buildCyclePage(QWidget *page);
    void fillEventList();
    void eventSelected(int row);
    void addEvent();
    void addOneEvent(const QString &sex, qint16 minage, qint16 maxage, qint16 distance, qint16 strokeKey);
    void insertEvent();
    void changeEvent();
    void deleteEvent();
    void applyExceptions(qint16 maxage, qint16 distance, qint16 strokeKey);
    QString chosenSex() const;
    QString prioritySex() const;
    // The event the boxes describe; nothing, and the user told why, when a
    // box holds no value of its kind or the distance is none of the stroke's.
    struct TypedEvent
    {
        qint16 minage = 0;
        qint16 maxage = 0;
        qint16 distance = 0;
    };
    std::optional<TypedEvent> typedEvent(qint16 strokeKey, const QString &notDone) const;
    bool keepsEntriesOf(const Meet::EventPtr &event, const clsEvents &changed) const;
    std::optional<std::pair<qint16, qint16>> currentAgeRange() const;
    std::optional<qint16> typedDistance() const;
    std::optional<qint16> chosenDistance() const;
    qint16 chosenStrokeKey() const;
    QString eventLine(qint16 number, const QString &sex, qint16 minage, qint16 maxage, qint16 strokeKey) const;
    void selectAgeByName(const QString &name);
    void setFormat(std::optional<bool> final);
    void showSpecialStrokes(bool shown);

    Meet *m_meet = nullptr;
    EntriesOfEvent m_entriesOf;
    std::vector<AgeGroup> m_presets;
    std::vector<qint16> m_distances;
    Exceptions m_exceptions;

    QListWidget *m_eventlst = nullptr;
    QLineEdit *m_eventext = nullptr;
    std::array<QRadioButton *, 4> m_sex{};
    QComboBox *m_agebox = nullptr;
    QComboBox *m_distances_box = nullptr;
    std::array<QRadioButton *, 12> m_strokes{};
    QButtonGroup *m_formatGroup = nullptr;
    QRadioButton *m_finls = nullptr;
    QRadioButton *m_timed = nullptr;
    QCheckBox *m_both = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_delet = nullptr;

    QListWidget *m_cycsrc = nullptr;
    QListWidget *m_cycdest = nullptr;
    QPushButton *m_addcyc = nullptr;
    // Cycle entries: the preset index of each.
    std::vector<int> m_cycle;
    int m_cyclePosition = 0;
};
