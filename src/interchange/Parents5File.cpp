#include "interchange/Parents5File.h"

#include "interchange/FixedRecordText.h"
#include "interchange/FormerVersionDate.h"
#include "interchange/HeldName.h"
#include "interchange/ImportTransaction.h"
#include "interchange/RecordFileEnd.h"

#include "foundation/DateKind.h"
#include "foundation/SizeLimitedFile.h"
#include "platform/db/Database.h"
#include "roster/AddedSwimmerSquad.h"
#include "roster/Parents.h"
#include "roster/kids.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace {

constexpr int Parents5SlotOffsets[] = {127, 211, 295};

// The fields of one record; every read lies inside the 379 bytes.
class Parents5Record
{
public:
    explicit Parents5Record(const char *bytes) : m_bytes(bytes) {}

    // Without NUL bytes and pad blanks: a slot never written reads as empty.
    QString text(int offset, int length) const { return FixedRecordText::field(m_bytes, offset, length); }
    qint16 integer(int offset) const { return qFromLittleEndian<qint16>(m_bytes + offset); }
    float real(int offset) const
    {
        const quint32 bits = qFromLittleEndian<quint32>(m_bytes + offset);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    bool skipped() const { return m_bytes[20] == 0 || text(20, 16).trimmed().isEmpty(); }
    bool slotFilled(int slot) const { return !text(slot, 15).trimmed().isEmpty(); }
    // The first names of the swimmer slots that hold one.
    QStringList swimmerNames() const
    {
        QStringList names;
        for (const int slot : Parents5SlotOffsets) {
            if (slotFilled(slot))
                names << text(slot, 15).trimmed();
        }
        return names;
    }

private:
    const char *m_bytes;
};

// The squad of that name, letter case and blanks aside; else the first squad.
qint32 parents5SquadKey(Database &db, const QString &name)
{
    const QVariant key = db.scalar(
        QStringLiteral("SELECT min(SquadKey) FROM Squads WHERE fold_case(trim(SquadName)) = fold_case(?)"), {name.trimmed()});
    if (!key.isNull())
        return key.toInt();
    const QVariant first = db.scalar(QStringLiteral("SELECT min(SquadKey) FROM Squads"));
    // A swimmer in a squad that does not exist is listed nowhere.
    if (first.isNull())
        throw ImportRefused{AddedSwimmerSquad::noSquadText()};
    return first.toInt();
}

// A slot's swimmer's names, held (HeldName). A swimmer whose last name the
// slot leaves blank has the family's; one whose first name holds nothing
// but control characters is not imported, named: no swimmer is stored
// without a first and a last name.
struct Parents5Names
{
    QString first;
    QString last;

    static std::optional<Parents5Names> read(const Parents5Record &r, int slot, const QString &familyName,
                                             const QString &where, QStringList &said)
    {
        Parents5Names names{HeldName::held(r.text(slot, 15), where, QStringLiteral("a swimmer's first name"), said),
                            HeldName::held(r.text(slot + 15, 16), where, QStringLiteral("a swimmer's last name"), said)};
        if (names.last.isEmpty())
            names.last = familyName;
        if (!names.first.isEmpty())
            return names;
        said << HeldName::emptyText(where, QStringLiteral("the first name of a swimmer of the family %1").arg(familyName),
                                    QStringLiteral("the swimmer was not imported."));
        return std::nullopt;
    }
};

// Adds the slot's swimmer to the family; true when the swimmer is active.
// A birthday number that is no date is named where, and makes no ID number.
bool addParents5Swimmer(Database &db, kids &swimmers, const Parents5Record &r, int slot, const Parents5Names &names,
                        const QString &where, ImportReport &report)
{
    const QString &first = names.first;
    swimmers.addNew();
    swimmers.setFrname(first);
    swimmers.setLastName(names.last);
    swimmers.setInitial(r.text(slot + 46, 1));
    const QString nickname = HeldName::held(r.text(slot + 31, 15), where, QStringLiteral("the nickname of %1").arg(first),
                                            report.problems);
    swimmers.setNickname(nickname.isEmpty() ? swimmers.frname() : nickname);
    const QString initials = r.text(slot + 47, 3);
    swimmers.setAll_initials(initials);
    swimmers.setSex(r.text(slot + 54, 1));
    swimmers.setAttached(r.integer(slot + 67) != 0);
    const bool active = r.integer(slot + 65) != 0;
    swimmers.setActive(active);
    swimmers.setBillnum(r.integer(slot + 71));
    const QString citizen = r.text(slot + 81, 3);
    swimmers.setCitizen(citizen.trimmed().isEmpty() ? QStringLiteral("USA") : citizen);
    const QString who = first + u' ' + swimmers.LastName();
    // A number that makes no day of its kind (no date, a birthday after
    // today) is named and stored as the former program's none.
    const auto dayOf = [&](const DateKind &kind, const char *what, float number, const char *stored) {
        const QString shown = QString::number(double(number), 'g', 7);
        const std::optional<QDate> read = FormerVersionDate::read(number);
        const DateKind::Taken day = kind.take(shown, read);
        const QString field = QStringLiteral("the %1 of %2").arg(QLatin1String(what), who);
        if (!day.refused())
            return day.day;
        report.problems << (read ? QStringLiteral("%1: %2: %3").arg(where, field, day.refusal)
                                 : FormerVersionDate::noDateText(where, field, shown))
                               + QStringLiteral(": %1.").arg(QLatin1String(stored));
        return std::optional<QDate>();
    };
    const std::optional<QDate> born =
        dayOf(DateKind::Birthday, "birthday", r.real(slot + 50), "it was stored as 01-01-1980 and no ID number was made");
    swimmers.setBirthday(born.value_or(FormerVersionDate::noDate()));
    // 0 is a swimmer the former program never registered: no date, so the
    // first registration file reports it as new.
    if (const float registered = r.real(slot + 73); registered != 0)
        swimmers.setRegdate(dayOf(DateKind::Registered, "registration date", registered, "it was stored as 01-01-1980")
                                .value_or(FormerVersionDate::noDate()));
    swimmers.setStartDate(dayOf(DateKind::Joined, "date joined", r.real(slot + 77), "it was stored as 01-01-1980")
                              .value_or(FormerVersionDate::noDate()));
    swimmers.setBillstat(true);
    swimmers.setSquadkey(parents5SquadKey(db, r.text(slot + 55, 10)));
    if (born)
        swimmers.setIdNumber(born->toString(QStringLiteral("MMddyy")) + initials);
    swimmers.update();
    return active;
}

// The file's records; nothing, with why in the report, for a file that
// cannot be read or is not whole records.
std::optional<QByteArray> readParents5Records(const QString &path, ImportReport &report)
{
    const QString name = QFileInfo(path).fileName();
    SizeLimitedFile file(path);
    if (!file.open()) {
        report.problems << QStringLiteral("%1 could not be opened: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (RecordFileEnd::isPadding(bytes)) {
        report.problems << QStringLiteral("%1: %2.").arg(name, RecordFileEnd::emptyText());
        return std::nullopt;
    }
    // Padding after the last record is no record; anything else there is
    // no family file of this kind, or one cut short.
    const RecordFileEnd::FixedRecords records = RecordFileEnd::fixedRecords(bytes, Parents5File::RecordSize);
    if (records.cut) {
        report.problems << QStringLiteral("%1 is not a family file of the former version: its length is not a whole "
                                          "number of %2-byte records (the file ends inside record %3).")
                               .arg(name)
                               .arg(Parents5File::RecordSize)
                               .arg(records.cutRecord);
        return std::nullopt;
    }
    bytes.truncate(records.count * Parents5File::RecordSize);
    return bytes;
}

// Adds the record's family, inactive, and the swimmers of its filled slots;
// the family is active when one of them is.
void addParents5Family(Database &db, Parents &families, kids &swimmers, const Parents5Record &r,
                       const std::pair<QString, QString> &firstNames, const QString &lastName, const QString &where,
                       ImportReport &report)
{
    families.addNew();
    families.setFrname1(firstNames.first);
    families.setFrname2(firstNames.second);
    families.setLname1(lastName.trimmed());
    families.setAddress(r.text(36, 25).trimmed());
    families.setTown(r.text(61, 15).trimmed());
    families.setState(r.text(76, 5).left(2));
    families.setZip(r.text(81, 10).trimmed());
    families.setPhone(r.text(91, 18).trimmed());
    families.setActive(false);
    families.setCategoryKey(1);
    families.update();
    const qint32 familyKey = families.parentkey();
    ++report.familiesAdded;
    bool anyActive = false;
    for (const int slot : Parents5SlotOffsets) {
        if (!r.slotFilled(slot))
            continue;
        const std::optional<Parents5Names> names = Parents5Names::read(r, slot, lastName, where, report.problems);
        if (!names)
            continue;
        swimmers.setParentkey(familyKey);
        anyActive = addParents5Swimmer(db, swimmers, r, slot, *names, where, report) || anyActive;
        ++report.swimmersAdded;
    }
    if (anyActive && families.find(familyKey)) {
        families.Edit();
        families.setActive(true);
        families.update();
    }
}

} // namespace

std::pair<QString, QString> Parents5File::splitFirstNames(const QString &names)
{
    const QString trimmed = names.trimmed();
    const qsizetype amp = trimmed.indexOf(u'&');
    if (amp >= 0)
        return {trimmed.left(amp).trimmed(), trimmed.mid(amp + 1).trimmed()};
    // "and" only as a word of its own: "Fernand Lee" is one name.
    static const QRegularExpression andWord(QStringLiteral("\\band "));
    const QRegularExpressionMatch match = andWord.match(trimmed);
    if (match.hasMatch() && match.capturedStart() > 0)
        return {trimmed.left(match.capturedStart()).trimmed(), trimmed.mid(match.capturedEnd()).trimmed()};
    return {trimmed, QStringLiteral(" ")};
}

ImportReport Parents5File::importFile(Database &db, const QString &path,
                                      const std::function<bool(const QString &)> &progress)
{
    ImportReport report;
    const std::optional<QByteArray> bytes = readParents5Records(path, report);
    if (!bytes)
        return report;
    const QString name = QFileInfo(path).fileName();
    runImportTransaction(db, path, report, [&] {
        Parents families;
        families.setDB(db);
        families.openTable();
        kids swimmers;
        swimmers.setDB(db);
        for (qsizetype at = 0; at + RecordSize <= bytes->size(); at += RecordSize) {
            const Parents5Record r(bytes->constData() + at);
            const QString where = QStringLiteral("%1, record %2").arg(name).arg(at / RecordSize + 1);
            const QString lastName =
                r.skipped() ? QString() : HeldName::held(r.text(20, 16), where, QStringLiteral("the family name"), report.problems);
            if (lastName.isEmpty()) {
                // An empty record is the file's own; swimmers without a family are not.
                if (const QStringList swimmers = r.swimmerNames(); !swimmers.isEmpty())
                    report.problems << QStringLiteral("%1 has no family name: its swimmers (%2) were not imported.")
                                           .arg(where, swimmers.join(QStringLiteral(", ")));
                continue;
            }
            const std::pair<QString, QString> firstNames =
                splitFirstNames(HeldName::held(r.text(0, 20), where, QStringLiteral("the parents' first names"), report.problems));
            if (progress && !progress(firstNames.first + u' ' + firstNames.second + u' ' + lastName))
                throw ImportStopped();
            addParents5Family(db, families, swimmers, r, firstNames, lastName, where, report);
        }
        return true;
    });
    return report;
}
