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

#include <array>
#include <cstdlib>
#include <optional>

namespace {

// Only the columns the passes read: a look-up per imported record must not
// pay for every column of Kids.
const QString CandidateColumns =
    QStringLiteral("Kids.KidKey, Kids.Lname, Kids.Frname, Kids.Nickname, Kids.All_Initials");

// Candidates come in the order the swimmers were added: the finders pin
// which of several fitting swimmers wins, so the order must not depend on the
// plan the engine picks.
const QString ByIdNumber =
    QStringLiteral("SELECT %1 FROM Kids WHERE Kids.IDNumber = ? ORDER BY Kids.KidKey").arg(CandidateColumns);
const QString ByBirthday =
    QStringLiteral("SELECT %1 FROM Kids WHERE Kids.Birthday = ? ORDER BY Kids.KidKey").arg(CandidateColumns);

// The swimmers of one last name, in any letter case of any letter (by its
// index for a plain ASCII name), and the further condition.
QString ofLastName(const QString &lastName, const QString &columns = QStringLiteral("*"),
                   const QString &further = QString())
{
    return QStringLiteral("SELECT %1 FROM Kids WHERE %2%3 ORDER BY Kids.KidKey")
        .arg(columns, CaseFold::equals(QStringLiteral("Kids.Lname"), lastName), further);
}

// What the candidates of a last name must hold besides.
enum class Further
{
    Nothing,
    IdNumber,
    Birthday,
};

// The candidates' query of a last name: its text is one for every plain
// ASCII name and one for any other (CaseFold::equals), built once each, not
// once a record of an imported file.
const QString &candidatesOfLastName(const QString &lastName, Further further)
{
    static const auto texts = [] {
        const QString furthers[] = {QString(), QStringLiteral(" AND Kids.IDNumber = ?"),
                                    QStringLiteral(" AND Kids.Birthday = ?")};
        std::array<std::array<QString, 2>, 3> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i][0] = ofLastName(QStringLiteral("a"), CandidateColumns, furthers[i]);
            made[i][1] = ofLastName(QString(QChar(0xE9)), CandidateColumns, furthers[i]);
        }
        return made;
    }();
    return texts[std::size_t(further)][CaseFold::plainAscii(lastName) ? 0 : 1];
}

// A candidate's key and the columns the passes compare (Null as "").
struct SwimmerCandidate
{
    qint32 key;
    QString lastName;
    QString firstName;
    QString nickname;
    QString initials;
};
using SwimmerCandidates = std::vector<SwimmerCandidate>;

SwimmerCandidates readCandidates(Database &db, const QString &sql, const QVariantList &params)
{
    SwimmerCandidates candidates;
    db.readRows(sql, params, [&candidates](const Statement &row) {
        candidates.push_back({qint32(row.columnInt64(0)), row.column(1).toString(), row.column(2).toString(),
                              row.column(3).toString(), row.column(4).toString()});
    });
    return candidates;
}

// The first-pass tests of one candidate, in their order.
bool fitsFirstPass(const SwimmerCandidate &c, const QString &lastName, const QString &firstName,
                   const QString &initials)
{
    using KidNameMatch::sameName;
    if (!sameName(c.lastName, lastName))
        return false;
    if (sameName(c.initials, initials) && (!initials.trimmed().isEmpty() || sameName(c.firstName, firstName)))
        return true;
    if (sameName(c.nickname, firstName) || sameName(c.firstName, firstName))
        return true;
    return KidNameMatch::holdsName(c.firstName, firstName);
}

bool fitsSecondPass(const SwimmerCandidate &c, const QString &lastName, const QString &firstName)
{
    using KidNameMatch::sameName;
    return (sameName(c.firstName, firstName) && sameName(c.lastName, lastName)) || sameName(c.nickname, firstName);
}

// The keys of every candidate that fits, in the candidates' order: the
// first is the one taken, more than one tell a swimmer from namesakes that
// fit as well.
template<typename Fits>
void fittingKeys(const SwimmerCandidates &candidates, Fits fits, std::vector<qint32> &fitting)
{
    fitting.clear();
    for (const SwimmerCandidate &c : candidates)
        if (fits(c))
            fitting.push_back(c.key);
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

std::unique_ptr<Recordset> kids::findSwimmer(const QString &lastName, const QString &firstName,
                                             const QString &initials, const QString &birthDate, const QString &idNumber,
                                             bool &found)
{
    const std::optional<qint32> key = findSwimmerKey(lastName, firstName, initials, birthDate, idNumber);
    found = key.has_value();
    if (!key)
        return nullptr;
    return database().openRecordset(QStringLiteral("SELECT * FROM Kids WHERE Kids.KidKey = ?"), RecordsetType::Dynaset,
                                    {*key});
}

std::optional<qint32> kids::findSwimmerKey(const QString &givenLastName, const QString &givenFirstName,
                                           const QString &initials, const QString &birthDate,
                                           const QString &idNumber)
{
    // Names are compared as they would be stored: a long name read from a
    // file finds the swimmer added from it.
    const QString lastName = givenLastName.isEmpty() || givenLastName.front() == QChar(0)
                                 ? givenLastName
                                 : storedLastName(givenLastName);
    const QString firstName = storedFirstName(givenFirstName);
    Database &db = database();
    std::optional<SwimmerCandidates> candidates;
    const bool named = !lastName.isEmpty();
    if (!idNumber.trimmed().isEmpty()) {
        candidates = named ? readCandidates(db, candidatesOfLastName(lastName, Further::IdNumber),
                                            {lastName, idNumber})
                           : readCandidates(db, ByIdNumber, {idNumber});
    } else if (!birthDate.trimmed().isEmpty()) {
        if (const std::optional<QDate> born = ::birthDate(birthDate))
            candidates = named ? readCandidates(db, candidatesOfLastName(lastName, Further::Birthday),
                                                {lastName, *born})
                               : readCandidates(db, ByBirthday, {*born});
    }
    const bool byLastName = !candidates;
    if (byLastName)
        candidates = readCandidates(db, candidatesOfLastName(lastName, Further::Nothing), {lastName});

    fittingKeys(*candidates, [&](const SwimmerCandidate &c) {
        return fitsFirstPass(c, lastName, firstName, initials);
    }, m_fitting);
    // An empty last name (or an empty fixed-width field, code 0) has no
    // swimmers of its own to look through.
    if (!m_fitting.empty() || lastName.isEmpty() || lastName.front() == QChar(0))
        return m_fitting.empty() ? std::nullopt : std::optional<qint32>(m_fitting.front());

    // The swimmers of that last name: the ones just walked, when they were.
    if (!byLastName)
        candidates = readCandidates(db, candidatesOfLastName(lastName, Further::Nothing), {lastName});
    fittingKeys(*candidates, [&](const SwimmerCandidate &c) {
        return fitsSecondPass(c, lastName, firstName);
    }, m_fitting);
    return m_fitting.empty() ? std::nullopt : std::optional<qint32>(m_fitting.front());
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
