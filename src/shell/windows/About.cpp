#include "shell/windows/About.h"

#include "foundation/windows/FormGeometry.h"
#include "platform/CommandGuard.h"
#include "shell/windows/EasterEgg.h"
#include "platform/windows/WindowAction.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QFrame *rule(QWidget *parent, const char *name, const QColor &colour, int top)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    FormGeometry::place(line, 0, top, 4020, 30);
    return line;
}

} // namespace

About::About(QWidget *parent) : QDialog(parent)
{
    setObjectName("About");
    setWindowTitle("About KVR Corvalin Pro ");
    FormGeometry::setUpForm(this, 4020, 3165);

    m_title = new QLabel(this);
    m_title->setObjectName("Label1");
    m_title->setText("KVR Corvalin 6.7");
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont("MS Sans Serif", 9);
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet("color: red");
    m_title->installEventFilter(this);
    FormGeometry::place(m_title, 120, 240, 3780, 360);

    rule(this, "Line1", Qt::blue, 720);
    rule(this, "Line2", Qt::red, 780);

    auto *notice = new QLabel(this);
    notice->setObjectName("Label2");
    notice->setText("Swim club membership, billing,\nmeet entries and times.\n\n"
                    "Free software for volunteers\nwho run swim clubs.");
    notice->setAlignment(Qt::AlignCenter);
    FormGeometry::place(notice, 120, 960, 3780, 1440);

    auto *ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    FormGeometry::place(ok, 1500, 2580, 1020, 375);
    WindowAction::on(ok, this, &QDialog::accept);
    // Esc closes the box like OK: QDialog maps it to reject, which closes too.
}

void About::showCredits()
{
    EasterEgg credits(this);
    credits.exec();
}

bool About::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonDblClick) {
        CommandGuard::run(QStringLiteral("show the credits"), [this] { showCredits(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

#include "moc_About.cpp"
