/*
 * Draws one swimmer's times for a stroke as a season chart into a pixmap shown in a label, and
 * prints the same series. follow ties the dialog to a database and a loader, and each database
 * change reloads the series through the loader and redraws with plotit_Click. plotit_Click lays
 * out the scale with ChartScale, then draws the month lines, the time lines, and the season curves
 * with their legend, in that order, and the frame last. Mouse moves over the picture set a tooltip
 * with the time at the pointer's height. Print is disabled while there is nothing to draw.
 */
#include "history/windows/myPlot.h"

#include "foundation/clsPrinters.h"
#include "history/ProgressChartPrintout.h"
#include "history/windows/HistoryControls.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/printer/PrintCanvas.h"
#include "platform/windows/WindowAction.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The picture box, 5775 x 3735 twips, with room around it for the labels.
constexpr int PlotWidth = 385;
// At 15 twips a pixel, 385 x 15 = 5775 and 249 x 15 = 3735.
constexpr int PlotHeight = 249;
// The left room holds the time labels, drawn right-aligned between 0 and LeftRoom - 2.
constexpr int LeftRoom = 60;
constexpr int TopRoom = 10;
// The month letters sit 16 pixels below the box, inside this room.
constexpr int BottomRoom = 24;
// The legend sits to the right of the box, in this room.
constexpr int LegendRoom = 70;

// Seasons past the colour list draw black.
QColor plotColour(int index)
{
    // The colour list is read once, on the first call.
    static const QList<quint32> colours = ChartScale::seasonColours();
    // Negative indices also fall outside the list.
    return PrintCanvas::colorFromLong(index >= 0 && index < colours.size() ? colours[index] : 0);
}

} // namespace

myPlot::myPlot(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("myPlot"));
    setWindowTitle(QStringLiteral("Swimmer's performance"));
    setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("pic"));
    m_picture->setMouseTracking(true);
    // The filter passes the picture's mouse moves to eventFilter, and with tracking on they arrive
    // without a button held.
    m_picture->installEventFilter(this);
    // The pixmap is 515 x 283: 60 + 385 + 70 wide and 10 + 249 + 24 high.
    m_chart = QPixmap(LeftRoom + PlotWidth + LegendRoom, TopRoom + PlotHeight + BottomRoom);
    m_chart.fill(QColor(0xC0, 0xC0, 0xC0));
    m_picture->setPixmap(m_chart);
    layout->addWidget(m_picture);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noTimes"));
    m_note->setWordWrap(true);
    // The note stays hidden until there is nothing to draw.
    m_note->hide();
    layout->addWidget(m_note);
    auto *buttons = new QHBoxLayout;
    auto *style = new QGroupBox(QStringLiteral("Print style"), this);
    auto *styleColumn = new QVBoxLayout(style);
    m_colour = new QRadioButton(QStringLiteral("Color"), style);
    m_colour->setObjectName(QStringLiteral("Colorprinter"));
    m_colour->setStyleSheet(QStringLiteral("color: red"));
    m_colour->setChecked(true);
    auto *monochrome = new QRadioButton(QStringLiteral("Monochrome"), style);
    monochrome->setObjectName(QStringLiteral("bwPrinter"));
    styleColumn->addWidget(m_colour);
    styleColumn->addWidget(monochrome);
    m_print = new QPushButton(QStringLiteral("&Print"), this);
    m_print->setObjectName(QStringLiteral("Printit"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    buttons->addWidget(style);
    buttons->addStretch();
    buttons->addWidget(m_print, 0, Qt::AlignTop);
    buttons->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(buttons);
    WindowAction::on(m_print, this, GuardedSlot(QStringLiteral("print the chart"), [this] { Printit(); }));
    WindowAction::on(close, this, &QDialog::close);
}

void myPlot::follow(Database &db, std::function<strokeset()> load)
{
    // One connection, to the database of now, however often the chart is shown.
    if (m_db)
        disconnect(&m_db->changes(), nullptr, this, nullptr);
    m_db = &db;
    m_load = std::move(load);
    db.changes().follow(this, GuardedSlot(QStringLiteral("draw the chart again"), [this] { databaseChanged(); }));
}

void myPlot::databaseChanged()
{
    // With no loader yet, or a closed database, the chart stays as it was drawn.
    if (!m_load || !m_db->isOpen())
        return;
    // The series list becomes the single loaded series. drawSeasons draws each entry, and
    // hasPoints looks only at the last.
    m_series = {m_load()};
    plotit_Click();
}

void myPlot::setStrokeName(const QString &text)
{
    m_strokeText = text;
    // The title joins the swimmer's name and the stroke with a space.
    setWindowTitle(m_swimmerName + u' ' + m_strokeText);
}

float myPlot::xPos(const QDate &date) const
{
    // The geometry maps into the plot box, and the room is added to place the point in the pixmap.
    return m_geometry.x(date) + LeftRoom;
}

float myPlot::yPos(float seconds) const
{
    return m_geometry.y(seconds) + TopRoom;
}

QString myPlot::tipAt(int y) const
{
    // y is a height within the picture box itself.
    const ChartScale::Geometry &g = m_geometry;
    // Turns a height back into seconds from the geometry's offset and scale. With no positive
    // scale, as before the first layout, the tip is the label for 0.
    const float seconds = g.yScale > 0 ? g.axis.lo - (g.yOffset + float(y) - float(PlotHeight)) / g.yScale : 0;
    return ChartScale::timeLabel(seconds);
}

bool myPlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseMove) {
        // The height is taken from the box's top, as tipAt expects.
        const int y = static_cast<QMouseEvent *>(event)->position().toPoint().y() - TopRoom;
        m_picture->setToolTip(tipAt(y));
    }
    return QDialog::eventFilter(watched, event);
}

bool myPlot::hasPoints() const
{
    // Only the last series counts: an empty list, or a last series with no count, is nothing to
    // draw.
    return !m_series.isEmpty() && m_series.last().counter() > 0;
}

QString myPlot::nothingToDraw() const
{
    // A blank or all-space name reads "The swimmer".
    const QString who = m_swimmerName.trimmed().isEmpty() ? QStringLiteral("The swimmer") : m_swimmerName.trimmed();
    return who + QStringLiteral(" has no times left in ") + m_strokeText.trimmed() +
           QStringLiteral(": there is nothing to draw or print.");
}

void myPlot::plotit_Click()
{
    // The whole pixmap is greyed first, so nothing of the last drawing is left.
    m_chart.fill(QColor(0xC0, 0xC0, 0xC0));
    // The last time deleted elsewhere leaves nothing to draw: say so rather
    // than show an empty grey picture.
    const bool drawn = hasPoints();
    m_note->setText(drawn ? QString() : nothingToDraw());
    m_note->setVisible(!drawn);
    // The disabled Print button carries the same reason as its tooltip.
    m_print->setEnabled(drawn);
    m_print->setToolTip(drawn ? QString() : nothingToDraw());
    if (!drawn) {
        m_picture->setPixmap(m_chart);
        return;
    }
    // The geometry is kept in m_geometry for tipAt and the draw helpers.
    m_geometry = ChartScale::layout(m_series, PlotWidth, PlotHeight, {0.025f, 0.95f, 0.025f, 0.95f});
    QPainter p(&m_chart);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(LeftRoom, TopRoom, PlotWidth, PlotHeight, Qt::white);
    // Grid lines go down before the curves, so the curves are drawn over them.
    drawMonths(p);
    drawTimes(p);
    drawSeasons(p);
    const ChartScale::TimeAxis &axis = m_geometry.axis;
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // The frame runs from season start to season end and from the axis top to its bottom.
    p.drawRect(QRectF(QPointF(xPos(m_geometry.seasonStart), yPos(axis.hi)), QPointF(xPos(m_geometry.seasonEnd), yPos(axis.lo))));
    // The painter ends before the pixmap is handed to the label.
    p.end();
    m_picture->setPixmap(m_chart);
}

void myPlot::drawMonths(QPainter &p) const
{
    // Grid, ticks (January's twice as long) and letters.
    const ChartScale::TimeAxis &axis = m_geometry.axis;
    const QColor grid(0xC0, 0xC0, 0xC0);
    // One step per month from the season start, with the season end itself excluded.
    for (QDate m = m_geometry.seasonStart; m < m_geometry.seasonEnd; m = m.addMonths(1)) {
        const float x = xPos(m);
        // The first month gets no grid line, because the frame draws that edge.
        if (m != m_geometry.seasonStart) {
            p.setPen(grid);
            p.drawLine(QPointF(x, yPos(axis.lo)), QPointF(x, yPos(axis.hi)));
        }
        p.setPen(Qt::black);
        // Ticks rise from the bottom axis.
        p.drawLine(QPointF(x, yPos(axis.lo)), QPointF(x, yPos(axis.lo) - (m.month() == 1 ? 7 : 3.5)));
        p.drawText(QPointF(x, TopRoom + PlotHeight + 16), ChartScale::monthLetter(m.month()));
    }
}

void myPlot::drawTimes(QPainter &p) const
{
    // Grid, ticks (longer on the decade) and at most fifteen labels.
    const ChartScale::TimeAxis &axis = m_geometry.axis;
    const float left = xPos(m_geometry.seasonStart);
    const QColor grid(0xC0, 0xC0, 0xC0);
    int labels = 0;
    // Steps run from the axis bottom, stopping below its top.
    for (float t = axis.lo; t < axis.hi; t += axis.step) {
        const float y = yPos(t);
        if (t != axis.lo) {
            p.setPen(grid);
            p.drawLine(QPointF(left, y), QPointF(xPos(m_geometry.seasonEnd), y));
        }
        p.setPen(Qt::black);
        // A tick is long when t is a whole multiple of axis.decade. With a decade of 10 and a step
        // of 2, 20 and 30 get long ticks and 22 a short one.
        const bool onDecade = t == std::trunc(t / axis.decade) * axis.decade;
        p.drawLine(QPointF(left, y), QPointF(left + (onDecade ? 7 : 3.5), y));
        // Lines past the fifteenth still get a grid line and a tick, but no label.
        if (++labels <= 15)
            p.drawText(QRectF(0, y - 8, LeftRoom - 2, 16), Qt::AlignRight | Qt::AlignVCenter,
                       ChartScale::timeLabel(t).trimmed());
    }
}

void myPlot::drawSeasons(QPainter &p) const
{
    // Each season moved back onto the first and drawn in its colour; the
    // first series names its seasons in the legend.
    int legendRow = 0;
    for (int index = 0; index < m_series.size(); ++index) {
        QPointF previous;
        for (const ChartScale::SeasonPoint &sp : ChartScale::seasonPoints(m_series[index], m_geometry.seasonStart)) {
            const QPointF point(xPos(sp.shifted), yPos(sp.seconds));
            p.setPen(QPen(plotColour(sp.season), 1.5));
            // A season's first point starts a new line, so no segment joins it to the previous
            // season's last point.
            if (sp.startsSeason) {
                // Legend rows come only from the first series, at most six, but legendRow counts
                // every season start.
                if (index == 0 && legendRow < 6)
                    drawLegendRow(p, legendRow, sp);
                ++legendRow;
            } else {
                p.drawLine(previous, point);
            }
            // Every point gets a dot, including a season's first.
            p.drawEllipse(point, 1.5, 1.5);
            previous = point;
        }
    }
}

void myPlot::drawLegendRow(QPainter &p, int row, const ChartScale::SeasonPoint &start) const
{
    const float ly = TopRoom + 40 + 16 * row;
    // The swatch is drawn with the caller's pen, which is already in the season's colour.
    p.drawLine(QPointF(LeftRoom + PlotWidth + 40, ly), QPointF(LeftRoom + PlotWidth + 56, ly));
    p.setPen(Qt::black);
    p.drawText(QPointF(LeftRoom + PlotWidth + 6, ly + 4), ChartScale::seasonText(start.seasonStart));
    // The season's pen is set back, because drawSeasons goes on to draw this point's dot with the
    // current pen.
    p.setPen(QPen(plotColour(start.season), 1.5));
}

void myPlot::Printit()
{
    // The same check that disables the button, here with a message.
    if (!hasPoints()) {
        Ui::instance().message(nothingToDraw());
        return;
    }
    clsPrinters pages;
    // Cancelling the printer choice prints nothing.
    if (!historyChoosePrinter(pages))
        return;
    // Colour or monochrome follows the radio buttons.
    pages.setColorMode(m_colour->isChecked());
    ProgressChartPrintout(pages).printChart(m_series, m_swimmerName, m_strokeText);
    pages.endDoc();
}

#include "moc_myPlot.cpp"
