#include "shell/windows/EasterEgg.h"

#include "foundation/windows/FormGeometry.h"
#include "platform/GuardedSlot.h"
#include "shell/windows/CreditsPicture.h"
#include "platform/windows/WindowAction.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font, const char *colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QString("color: %1; background: transparent").arg(colour));
    return l;
}

QFont sized(const char *family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

// A swimmer doing freestyle in the waves.
QPixmap swimmerPicture(const QSize &size)
{
    QPixmap picture(size);
    picture.fill(QColor(0x20, 0x60, 0xC0));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(Qt::white, 3));
    for (double y = h * 0.6; y < h; y += h * 0.15)
        for (double x = 0; x < w; x += w / 6)
            p.drawArc(QRectF(x, y, w / 6, h * 0.1), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xC0, 0x90));
    p.drawEllipse(QPointF(w * 0.35, h * 0.5), w * 0.08, h * 0.1);
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x90), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(w * 0.4, h * 0.2, w * 0.35, h * 0.5), 30 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawChord(QRectF(w * 0.27, h * 0.38, w * 0.16, h * 0.2), 0, 180 * 16);
    return picture;
}

} // namespace

EasterEgg::EasterEgg(QWidget *parent) : QDialog(parent), m_lines(creditLines())
{
    setObjectName("EasterEgg");
    setWindowTitle("KVR Corvalin Pro 6.0 ");
    FormGeometry::setUpForm(this, 6525, 4440);
    setStyleSheet("EasterEgg { background: blue }");

    auto *thanks = label(this, "Label2", "Thanks to", sized("DomCasual BT", 15.75), "red");
    FormGeometry::place(thanks, 120, 60, 6285, 480);

    m_pic = new CreditsPicture(this);
    m_pic->setObjectName("pic");
    FormGeometry::place(m_pic, 480, 600, 5565, 2835);

    m_dog = new QLabel(this);
    m_dog->setObjectName("Dog");
    FormGeometry::place(m_dog, 2160, 1080, 2205, 1815);
    m_dog->setPixmap(swimmerPicture(m_dog->size()));
    m_dog->hide();

    auto *bottom = label(this, "Label1", "Keep swimming!", sized("Brush Script", 12), "white");
    FormGeometry::place(bottom, 120, 3480, 4800, 420);

    auto *gone = new QPushButton("Gone", this);
    gone->setObjectName("gone");
    FormGeometry::place(gone, 5160, 3960, 1215, 375);
    WindowAction::on(gone, this, &QDialog::accept);

    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    m_timer->setInterval(TickMilliseconds);
    WindowAction::on(m_timer, this, GuardedSlot(QStringLiteral("roll the credits"), [this] { tick(); }));
    m_timer->start();
}

QStringList EasterEgg::creditLines()
{
    QStringList lines(LineCount);
    const QStringList credits = {
        "The parents who kept the books",
        "The coaches who tested every meet",
        "The meet referees and timers",
        "The officials at every pool deck",
        "The swimmers of the home club",
        "The volunteers at the desk",
        "The team managers, year after year",
        "The families who paid on time",
        "The families who paid eventually",
        "The lane-line crews at dawn",
        "The relay legs who swam anyway",
        "The board of the swim club",
        "Everyone who reported a bug",
        "Everyone who asked for a feature",
        "And the lifeguards, always",
        "Written by the Corvalin Pro team",
    };
    for (int i = 0; i < credits.size(); ++i)
        lines[4 + i] = credits[i]; // lines 5 to 20
    return lines;
}

void EasterEgg::tick()
{
    if (m_pictureShown) {
        m_dog->hide();
        m_pictureShown = false;
        return;
    }
    m_pic->printRows(rowsFrom(m_first, m_last));
    ++m_first;
    ++m_last;
    if (m_last > LineCount) {
        m_first = 1;
        m_last = 5;
        m_pictureShown = true;
        m_dog->show();
    }
}

QStringList EasterEgg::printedRows() const
{
    return m_pic->rows();
}

bool EasterEgg::pictureVisible() const
{
    return !m_dog->isHidden();
}

QStringList EasterEgg::rowsFrom(int first, int last) const
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows << m_lines[n - 1] << QString();
    return rows;
}

#include "moc_EasterEgg.cpp"
