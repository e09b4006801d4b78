#pragma once
#include "history/ChartScale.h"
#include "history/strokeset.h"

#include <QDialog>
#include <QList>
#include <QPixmap>

#include <functional>

class Database;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;

// "Swimmer's performance": one swimmer's best times in one event, each
// season (September to September) a line of its own colour laid over the
// first. Drawn on a pixmap so it survives repaints.
class myPlot : public QDialog
{
    Q_OBJECT
public:
    explicit myPlot(QWidget *parent = nullptr);
    void setName(const QString &name) { m_swimmerName = name; }
    void setStrokeName(const QString &text);
    void add(const strokeset &series) { m_series.append(series); }
    void clear() { m_series.clear(); }
    // The chart reads its series again through load, and draws it again,
    // whenever rows are committed to the database: a time deleted or
    // changed elsewhere is neither shown nor printed.
    void follow(Database &db, std::function<strokeset()> load);
    // Draws the chart; with no time left to draw, the window says so and
    // Print is off.
    void plotit_Click();
    const QPixmap &chart() const { return m_chart; }
    // What is drawn and printed.
    const QList<strokeset> &series() const { return m_series; }
    // The time at a height of the picture, as the tooltip shows it.
    QString tipAt(int y) const;
    // Prints the chart on the printer the user chooses, in colour or in
    // monochrome as "Print style" says.
    void Printit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void databaseChanged();
    bool hasPoints() const;
    QString nothingToDraw() const;
    // The parts of the chart, in the order drawn.
    void drawMonths(QPainter &p) const;
    void drawTimes(QPainter &p) const;
    void drawSeasons(QPainter &p) const;
    void drawLegendRow(QPainter &p, int row, const ChartScale::SeasonPoint &start) const;
    float xPos(const QDate &date) const;
    float yPos(float seconds) const;

    QLabel *m_picture = nullptr;
    QRadioButton *m_colour = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_print = nullptr;
    QPixmap m_chart;
    QList<strokeset> m_series;
    QString m_swimmerName;
    QString m_strokeText;
    ChartScale::Geometry m_geometry;
    Database *m_db = nullptr;
    std::function<strokeset()> m_load;
};
