#include "history/windows/myPlot.h"

#include <QEvent>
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
constexpr int PlotHeight = 249;
constexpr int LeftRoom = 60;
constexpr int TopRoom = 10;
constexpr int BottomRoom = 24;
constexpr int LegendRoom = 70;

// Season colours as stored, 0x00BBGGRR: blue, red, green, magenta, cyan,
// black, light grey, black.
const quint32 plotColours[8] = {0xFF0000, 0xFF, 0xFF00, 0xFF00FF, 0xFFFF00, 0, 0xC0C0C0, 0};
const char plotMonths[] = "SONDJFMAMJJAS";

QColor plotColour(int index)
{
    const quint32 bgr = index >= 0 && index < 8 ? plotColours[index] : 0;
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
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
    m_picture->installEventFilter(this);
    m_chart = QPixmap(LeftRoom + PlotWidth + LegendRoom, TopRoom + PlotHeight + BottomRoom);
    m_chart.fill(QColor(0xC0, 0xC0, 0xC0));
    m_picture->setPixmap(m_chart);
    layout->addWidget(m_picture);
    auto *buttons = new QHBoxLayout;
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void myPlot::setStrokeName(const QString &text)
{
    m_strokeText = text;
    setWindowTitle(m_swimmerName + u' ' + m_strokeText);
}

float myPlot::xPos(const QDate &date) const
{
    return float(date.toJulianDay() - m_seasonStart.toJulianDay()) * m_xScale + m_xOffset + LeftRoom;
}

float myPlot::yPos(float seconds) const
{
    return m_plotHeight - (seconds - m_axis.lo) * m_yScale - m_yOffset + TopRoom;
}

QString myPlot::tipAt(int y) const
{
    // y is a height within the picture box itself.
    const float seconds = m_yScale > 0 ? m_axis.lo - (m_yOffset + float(y) - float(PlotHeight)) / m_yScale : 0;
    return ChartScale::timeLabel(seconds);
}

bool myPlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseMove) {
        const int y = static_cast<QMouseEvent *>(event)->position().toPoint().y() - TopRoom;
        m_picture->setToolTip(tipAt(y));
    }
    return QDialog::eventFilter(watched, event);
}

void myPlot::plotit_Click()
{
    m_chart.fill(QColor(0xC0, 0xC0, 0xC0));
    if (m_series.isEmpty() || m_series.last().counter() == 0) {
        m_picture->setPixmap(m_chart);
        return;
    }
    float lo = m_series.first().ymin();
    float hi = m_series.first().ymax();
    for (const strokeset &s : m_series) {
        lo = std::min(lo, s.ymin());
        hi = std::max(hi, s.ymax());
    }
    m_seasonStart = ChartScale::seasonStart(m_series.last().dt(1));
    const QDate seasonEnd = m_seasonStart.addYears(1);
    m_axis = ChartScale::scaleTimes(lo, hi);
    m_xOffset = std::round(PlotWidth * 0.025f);
    m_plotHeight = PlotHeight;
    m_yScale = m_plotHeight / (m_axis.hi - m_axis.lo) * 0.95f;
    m_yOffset = std::round(m_plotHeight * 0.025f);
    m_xScale = float(PlotWidth) / float(m_seasonStart.daysTo(seasonEnd)) * 0.95f;

    QPainter p(&m_chart);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(LeftRoom, TopRoom, PlotWidth, PlotHeight, Qt::white);
    const QColor grid(0xC0, 0xC0, 0xC0);
    // Months: grid, ticks (January's twice as long) and letters.
    int k = 0;
    for (QDate m = m_seasonStart; m < seasonEnd; m = m.addMonths(1), ++k) {
        const float x = xPos(m);
        if (m != m_seasonStart) {
            p.setPen(grid);
            p.drawLine(QPointF(x, yPos(m_axis.lo)), QPointF(x, yPos(m_axis.hi)));
        }
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, yPos(m_axis.lo)), QPointF(x, yPos(m_axis.lo) - (m.month() == 1 ? 7 : 3.5)));
        p.drawText(QPointF(x, TopRoom + PlotHeight + 16), QString(QChar::fromLatin1(plotMonths[k])));
    }
    // Times: grid, ticks (longer on the decade) and at most fifteen labels.
    int labels = 0;
    for (float t = m_axis.lo; t < m_axis.hi; t += m_axis.step) {
        const float y = yPos(t);
        if (t != m_axis.lo) {
            p.setPen(grid);
            p.drawLine(QPointF(xPos(m_seasonStart), y), QPointF(xPos(seasonEnd), y));
        }
        p.setPen(Qt::black);
        const bool onDecade = t == std::trunc(t / m_axis.decade) * m_axis.decade;
        p.drawLine(QPointF(xPos(m_seasonStart), y), QPointF(xPos(m_seasonStart) + (onDecade ? 7 : 3.5), y));
        if (++labels <= 15)
            p.drawText(QRectF(0, y - 8, LeftRoom - 2, 16), Qt::AlignRight | Qt::AlignVCenter,
                       ChartScale::timeLabel(t).trimmed());
    }
    // The seasons, each moved back onto the first and drawn in its colour.
    int legendRow = 0;
    for (int index = 0; index < m_series.size(); ++index) {
        const strokeset &s = m_series[index];
        int season = 0;
        int shift = 0;
        QDate end = seasonEnd;
        QPointF previous;
        for (qint16 i = 1; i <= s.counter(); ++i) {
            const QDate d = s.dt(i);
            const bool newSeason = i == 1 || d > end;
            if (newSeason && i > 1) {
                const QDate start = ChartScale::seasonStart(d);
                shift = start.year() - m_seasonStart.year();
                end = start.addYears(1);
                ++season;
            }
            const QPointF point(xPos(d.addYears(-shift)), yPos(s.t(i)));
            p.setPen(QPen(plotColour(season), 1.5));
            if (newSeason) {
                if (index == 0 && legendRow < 6) {
                    const float ly = TopRoom + 40 + 16 * legendRow;
                    p.drawLine(QPointF(LeftRoom + PlotWidth + 40, ly), QPointF(LeftRoom + PlotWidth + 56, ly));
                    p.setPen(Qt::black);
                    p.drawText(QPointF(LeftRoom + PlotWidth + 6, ly + 4),
                               ChartScale::seasonText(ChartScale::seasonStart(d)));
                    p.setPen(QPen(plotColour(season), 1.5));
                }
                ++legendRow;
            } else {
                p.drawLine(previous, point);
            }
            p.drawEllipse(point, 1.5, 1.5);
            previous = point;
        }
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(xPos(m_seasonStart), yPos(m_axis.hi)), QPointF(xPos(seasonEnd), yPos(m_axis.lo))));
    p.end();
    m_picture->setPixmap(m_chart);
}
