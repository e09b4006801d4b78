// The swimmer record's finders for imports: which stored swimmer an imported
// record (results, record files, registration and contact files, team files)
// means. Names and numbers reach SQL only as bound values.

#include "roster/kids.h"

#include "foundation/DateText.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "roster/KidNameMatch.h"

#include <cstdlib>
#include <optional>

namespace {

// Candidates come in the order the swimmers were added: the finders pin
// which of several fitting swimmers wins, so the order must not depend on the
// plan the engine picks.
const QString ByIdNumber = QStringLiteral("SELECT * FROM Kids WHERE Kids.IDNumber = ? ORDER BY Kids.KidKey");
const QString ByBirthday = QStringLiteral("SELECT * FROM Kids WHERE Kids.Birthday = ? ORDER BY Kids.KidKey");

// The swimmers of one last name, in any letter case of any letter (by its
// index for a plain ASCII name), and the further condition.
QString ofLastName(const QString &lastName, const QString &columns = QStringLiteral("*"),
                   const QString &further = QString())
{
    return QStringLiteral("SELECT %1 FROM Kids WHERE %2%3 ORDER BY Kids.KidKey")
        .arg(columns, CaseFold::equals(QStringLiteral("Kids.Lname"), lastName), further);
}

// The name columns of a list of candidates, found once for the walk.
struct SwimmerCandidateColumns
{
    explicit SwimmerCandidateColumns(const Recordset &rs)
        : lastName(rs.fieldIndex("Lname")), firstName(rs.fieldIndex("Frname")), nickname(rs.fieldIndex("Nickname")),
          initials(rs.fieldIndex("All_Initials"))
    {
    }
    int lastName;
    int firstName;
    int nickname;
    int initials;
};

// A stored column as text (Null as "").
QString stored(const Recordset &rs, int column)
{
    return rs.value(column).toString();
}

// A stored column matches a given text, by the one name rule.
bool matches(const Recordset &rs, int column, const QString &given)
{
    return KidNameMatch::sameName(stored(rs, column), given);
}

// The first-pass tests of one candidate, in their order.
bool fitsFirstPass(const Recordset &rs, const SwimmerCandidateColumns &c, const QString &lastName,
                   const QString &firstName, const QString &initials)
{
    if (!matches(rs, c.lastName, lastName))
        return false;
    if (matches(rs, c.initials, initials) && (!initials.trimmed().isEmpty() || matches(rs, c.firstName, firstName)))
        return true;
    if (matches(rs, c.nickname, firstName) || matches(rs, c.firstName, firstName))
        return true;
    return KidNameMatch::holdsName(stored(rs, c.firstName), firstName);
}

bool fitsSecondPass(const Recordset &rs, const SwimmerCandidateColumns &c, const QString &lastName,
                    const QString &firstName)
{
    return (matches(rs, c.firstName, firstName) && matches(rs, c.lastName, lastName))
           || matches(rs, c.nickname, firstName);
}

// Walks every candidate; true when one fits, standing on the first that
// does. The keys of all that fit go into fitting, so that a caller can tell
// a swimmer from namesakes that fit as well.
template<typename Fits>
bool firstFitting(Recordset &rs, Fits fits, std::vector<qint32> &fitting)
{
    fitting.clear();
    if (rs.bof() && rs.eof())
        return false;
    const SwimmerCandidateColumns columns(rs);
    const int key = rs.fieldIndex("KidKey");
    std::optional<Recordset::Bookmark> first;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (!fits(rs, columns))
            continue;
        if (!first)
            first = rs.bookmark();
        fitting.push_back(rs.value(key).toInt());
    }
    if (first)
        rs.setBookmark(*first);
    return first.has_value();
}

// The birth-date text MMDDYY as a date: its first four and last two
// characters; nothing when they make no date.
std::optional<QDate> birthDate(const QString &text)
{
    // Eight digits (MMDDYYYY) keep their century.
    const QString year = text.trimmed().size() == 8 ? text.trimmed().right(4) : text.right(2);
    const QString date = text.left(2) + u'-' + text.mid(2, 2) + u'-' + year;
    return DateText::read(date);
}

// A LIKE pattern for names that begin with the text. The wildcards of the
// former engine's LIKE ("*" any text, "?" one character) keep their meaning;
// this engine's own ("%", "_") are plain characters in a name.
QString startPattern(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        if (c == u'*')
            pattern += u'%';
        else if (c == u'?')
            pattern += u'_';
        else if (c == u'%' || c == u'_' || c == u'\\')
            pattern += QStringLiteral("\\") + c;
        else
            pattern += c;
    }
    return pattern + u'%';
}

} // namespace

std::unique_ptr<Recordset> kids::findSwimmer(const QString &givenLastName, const QString &givenFirstName,
                                             const QString &initials, const QString &birthDate, const QString &idNumber,
                                             bool &found)
{
    found = false;
    // Names are compared as they would be stored: a long name read from a
    // file finds the swimmer added from it.
    const QString lastName = givenLastName.isEmpty() || givenLastName.front() == QChar(0)
                                 ? givenLastName
                                 : storedLastName(givenLastName);
    const QString firstName = storedFirstName(givenFirstName);
    Database &db = database();
    std::unique_ptr<Recordset> candidates;
    const bool named = !lastName.isEmpty();
    if (!idNumber.trimmed().isEmpty()) {
        candidates = named ? db.openRecordset(ofLastName(lastName, QStringLiteral("*"), QStringLiteral(" AND Kids.IDNumber = ?")),
                                              RecordsetType::Dynaset, {lastName, idNumber})
                           : db.openRecordset(ByIdNumber, RecordsetType::Dynaset, {idNumber});
    } else if (!birthDate.trimmed().isEmpty()) {
        if (const std::optional<QDate> born = ::birthDate(birthDate))
            candidates = named ? db.openRecordset(ofLastName(lastName, QStringLiteral("*"), QStringLiteral(" AND Kids.Birthday = ?")),
                                                  RecordsetType::Dynaset, {lastName, *born})
                               : db.openRecordset(ByBirthday, RecordsetType::Dynaset, {*born});
    }
    const bool byLastName = !candidates;
    if (byLastName)
        candidates = db.openRecordset(ofLastName(lastName), RecordsetType::Dynaset, {lastName});

    found = firstFitting(*candidates, [&](const Recordset &rs, const SwimmerCandidateColumns &columns) {
        return fitsFirstPass(rs, columns, lastName, firstName, initials);
    }, m_fitting);
    // An empty last name (or an empty fixed-width field, code 0) has no
    // swimmers of its own to look through.
    if (found || lastName.isEmpty() || lastName.front() == QChar(0))
        return candidates;

    // The swimmers of that last name: the ones just walked, when they were.
    if (!byLastName)
        candidates = db.openRecordset(ofLastName(lastName), RecordsetType::Dynaset, {lastName});
    found = firstFitting(*candidates, [&](const Recordset &rs, const SwimmerCandidateColumns &columns) {
        return fitsSecondPass(rs, columns, lastName, firstName);
    }, m_fitting);
    return candidates;
}

namespace {

// A row of KidKey, Frname and Nickname whose names fit the first name given.
bool rowFits(const Statement &row, const QString &first)
{
    return KidNameMatch::firstNameFits(row.column(1).toString(), row.column(2).toString(), first);
}

} // namespace

qint32 kids::findKeybyName(const QString &lastName, const QString &firstName)
{
    const QString first = KidNameMatch::folded(storedFirstName(firstName));
    std::optional<qint32> key;
    // A kept statement: imports look up a name per record.
    const QString stored = storedLastName(lastName);
    database().readRows(ofLastName(stored, QStringLiteral("Kids.KidKey, Kids.Frname, Kids.Nickname")), {stored},
                        [&](const Statement &row) {
        if (!key && rowFits(row, first))
            key = qint32(row.columnInt64(0));
    });
    return key.value_or(0);
}

bool kids::nameFits(qint32 kidKey, const QString &lastName, const QString &firstName)
{
    const QString first = KidNameMatch::folded(storedFirstName(firstName));
    const QString stored = storedLastName(lastName);
    bool fits = false;
    database().readRows(ofLastName(stored, QStringLiteral("Kids.KidKey, Kids.Frname, Kids.Nickname"), QStringLiteral(" AND Kids.KidKey = ?")),
                        {stored, kidKey}, [&](const Statement &row) { fits = fits || rowFits(row, first); });
    return fits;
}

qint32 kids::findKey(const QString &, const QString &, qint16 number)
{
    replaceCurrent(database().openRecordset(getTableName(), RecordsetType::Table));
    m_kids->setIndex(QStringLiteral("Billnum"));
    if (!m_kids->seek("=", std::abs(int(number))))
        return 0;
    return m_kids->value("KidKey").toInt();
}

std::unique_ptr<Recordset> kids::fuzzyLastNames(const QString &text)
{
    const QString pattern = startPattern(text);
    return database().openRecordset(
        QStringLiteral("SELECT * FROM Kids WHERE %1 ORDER BY Kids.KidKey").arg(CaseFold::like(QStringLiteral("Kids.Lname"), pattern)),
        RecordsetType::Dynaset, {pattern});
}

std::unique_ptr<Recordset> kids::findLastNames(const QString &text)
{
    return database().openRecordset(ofLastName(text), RecordsetType::Dynaset, {text});
}
