#include "Ledra6Fixture.h"
#include "WalkRoads.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/times.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/NameValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "platform/windows/UnsavedWork.h"
#include "shell/windows/Ledra6Menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Boxes named like a name or a date that are not of those kinds, each with
// the reason.
const QMap<QString, QString> NamedLikeAKindButNone{
    {"Setupform/team_name", "the team's own name, kept in the settings"},
    {"Setupform/mailName", "where registrations are mailed, kept in the settings"},
    {"Setupform/ContactName", "the team's contact, kept in the settings"},
    {"Setupform/txTmContactName", "the team's contact, kept in the settings"},
    {"Setupform/coachName", "the coach, kept in the settings"},
    {"editTimeStds/endFileName", "a file's name"},
    {"pageFormat/nameColumn", "the width of the name column"},
    {"newMeet/txMeetLocation", "a place"},
};

// The texts no box of the kind takes. A birthday or a day joined after
// today is refused too, and a meet in 2100.
QStringList impossibleDates(const DateKind &kind)
{
    QStringList texts{"02-30-2008", "1-1-0001", "1-1-1899", "12-31-9999"};
    texts << DateText::format(kind.last().addDays(1), QStringLiteral("mm-dd-yyyy"));
    return texts;
}

// A name text and what it is stored as; nothing where it is refused.
struct NameCase
{
    QString text;
    bool pasted;
    std::optional<QString> stored;
};
const NameCase NameCases[] = {
    {"   ", false, std::nullopt},
    {" Blue Team ", false, QStringLiteral("Blue Team")},
    {"Blue\tTeam", true, std::nullopt},
    {QStringLiteral("Blue") + QChar(0x01) + QStringLiteral("Team"), true, std::nullopt},
};

// Swim times no swim can be: seconds of 60 or more, under a hundredth.
const QStringList ImpossibleTimes{"75.5", "0.001"};

QString where(const QWidget &window, const QLineEdit &box, const QString &text)
{
    return QStringLiteral("%1/%2, \"%3\" typed").arg(QString::fromLatin1(window.metaObject()->className()), box.objectName(), text);
}

// Each text typed key by key (a control character pasted) stays as typed.
QStringList typedAsIs(const QWidget &window, QLineEdit &box, const QString &text, bool pasted)
{
    pasted ? pasteInto(box, text) : typeInto(box, text);
    if (box.text() == text)
        return {};
    return {where(window, box, text) + ": the box shows \"" + box.text() + "\""};
}

QStringList dateFaults(const QWidget &window, QLineEdit &box, const DateKind &kind)
{
    QStringList faults;
    for (const QString &text : impossibleDates(kind)) {
        faults << typedAsIs(window, box, text, false);
        if (const std::optional<QDate> day = DateValidator::read(box))
            faults << where(window, box, text) + ": read as " + day->toString(Qt::ISODate);
        else if (!DateValidator::refusal(box).contains(u'"' + text + u'"'))
            faults << where(window, box, text) + ": refused in words not naming it: " + DateValidator::refusal(box);
    }
    return faults;
}

QStringList nameFaults(const QWidget &window, QLineEdit &box, const NameValidator &name)
{
    QStringList faults;
    for (const NameCase &c : NameCases) {
        faults << typedAsIs(window, box, c.text, c.pasted);
        const QString refusal = name.refusal(box.text());
        const QString at = where(window, box, c.text);
        if (c.stored && (!refusal.isEmpty() || NameValidator::read(box.text()) != *c.stored))
            faults << at + ": not stored as \"" + *c.stored + "\": " + refusal;
        // Blanks only are no name: refused where one is required, none where not.
        if (!c.stored && c.text.trimmed().isEmpty() && name.required() == refusal.isEmpty())
            faults << at + (name.required() ? ": a required name taken blank" : ": refused, though the name may be none");
        if (!c.stored && !c.text.trimmed().isEmpty() && (!refusal.contains("Blue") || !refusal.contains("Team")))
            faults << at + ": not refused in words naming it: " + refusal;
    }
    return faults;
}

QStringList timeFaults(const QWidget &window, QLineEdit &box)
{
    QStringList faults;
    for (const QString &text : ImpossibleTimes) {
        faults << typedAsIs(window, box, text, false);
        if (times::textValue(box.text()))
            faults << where(window, box, text) + ": read as a time";
        else if (!times::textRefusal(box.text()).contains(text))
            faults << where(window, box, text) + ": refused in words not naming it: " + times::textRefusal(box.text());
    }
    return faults;
}

// Every box that takes typing is found by the kind declared where it was
// made; one named like a name or a date must have one.
QStringList kindFaults(QWidget &window)
{
    static const QRegularExpression likeAKind(QStringLiteral("name|date|bday|since"), QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isReadOnly() || !box->isEnabled())
            continue;
        const QString text = box->text();
        if (const DateKind *kind = DateValidator::kindOf(*box))
            faults << dateFaults(window, *box, *kind);
        else if (const NameValidator *name = NameValidator::of(*box))
            faults << nameFaults(window, *box, *name);
        else if (dynamic_cast<const TimeValidator *>(box->validator()))
            faults << timeFaults(window, *box);
        else if (likeAKind.match(box->objectName()).hasMatch()
                 && !NamedLikeAKindButNone.contains(QString::fromLatin1(window.metaObject()->className()) + u'/' + box->objectName()))
            faults << QStringLiteral("%1/%2: named like a name or a date, but made with no kind")
                          .arg(QString::fromLatin1(window.metaObject()->className()), box->objectName());
        box->setText(text);
    }
    return faults;
}

} // namespace

// Every window the commands open, the tabs' buttons open and those windows
// open from their buttons (Kid details from the family editor, Add new meet
// from Enter results): each box of a date, name or time kind, found by the
// kind it was made with, is typed the texts no value of its kind can be, and
// its kind refuses each in words naming it; a name with blanks around it is
// read without them. A box named like a date or a name made without a kind
// is a fault.
TEST_F(Ledra6Test, EveryBoxOfADateNameOrTimeKindRefusesTheImpossibleTexts)
{
    makeClub({{"Smith", "John", "", true}});
    addWalkingSwimmer(dbPath());
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    w.show();
    w.fillSquads();

    QStringList faults;
    QSet<QString> walked;
    QList<QPointer<QWidget>> seen;
    std::function<void(QWidget *)> walk = [&](QWidget *window) {
        if (!window || window == &w || seen.contains(window) || !window->isVisible() || qobject_cast<QMenu *>(window))
            return;
        seen << window;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        walked << name;
        faults << kindFaults(*window);
        // A new family is stored before its swimmer editor opens: it needs
        // its last name.
        if (name == "pDetails") {
            if (auto *last = window->findChild<QLineEdit *>("lname1"); last && last->text().trimmed().isEmpty())
                typeInto(*last, "Walker");
        }
        for (const QString &opener : OpenedFrom.values(name)) {
            auto *button = window->findChild<QAbstractButton *>(opener);
            if (button && button->isEnabled()) {
                whenModalOpens([&](QWidget &opened) { walk(&opened); });
                button->click();
            }
        }
        const QPointer<QWidget> still(window);
        ui.clear();
        if (auto *work = qobject_cast<UnsavedWork *>(window))
            work->closeDropping();
        else if (still)
            window->close();
    };
    QTimer modals;
    modals.setInterval(5);
    QObject::connect(&modals, &QTimer::timeout, [&] { walk(QApplication::activeModalWidget()); });
    modals.start();
    const auto take = [&](const std::function<void()> &open) {
        chooseWalkingFamilyAndSwimmer(w);
        ui.clear();
        for (int answer = 0; answer < 8; ++answer)
            ui.answerWith("");
        open();
        for (QWidget *top : QApplication::topLevelWidgets())
            walk(top);
        settle();
        ASSERT_TRUE(w.isVisible());
    };
    const QMetaEnum ids = QMetaEnum::fromType<Ledra6Menus::Command>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = Ledra6Menus::Command(ids.value(i));
        if (id == Ledra6Menus::Command::Exit || id == Ledra6Menus::Command::OpenDatabase
            || id == Ledra6Menus::Command::CreateDatabase || id == Ledra6Menus::Command::CompactDatabase)
            continue;
        SCOPED_TRACE(ids.key(i));
        chooseWalkingFamilyAndSwimmer(w);
        QAction *command = w.menus().action(id);
        if (command->isEnabled())
            take([command] { command->trigger(); });
    }
    for (QAbstractButton *button : windowButtonsOfTheTabs(w)) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->objectName().toStdString());
        take([button] { button->click(); });
    }
    modals.stop();

    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    // The walk met the windows holding boxes of these kinds.
    for (const char *name : {"kDetails", "pDetails", "Mtimes", "ImportMeet", "PrintTimes", "UssRegister", "EnterResults", "newMeet",
                             "entryWizard", "prRoster", "showMeets", "AllRelays"})
        EXPECT_TRUE(walked.contains(name)) << name;
}
