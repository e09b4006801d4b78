#include "interchange/SDITeam.h"

#include "interchange/ImportTransaction.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifSwimmerColumns.h"

#include "foundation/Setupdata.h"
#include "roster/KidNameIndex.h"
#include "roster/Parents.h"
#include "roster/kids.h"

#include <QFileInfo>

#include <optional>

namespace {

// "LAST, FIRST M" split at the first comma; no comma makes it all last name.
struct ContactName
{
    QString last;
    QString first;
};

ContactName splitContactName(const QString &name)
{
    const qsizetype comma = name.indexOf(u',');
    if (comma < 0)
        return {name.trimmed(), {}};
    return {name.left(comma).trimmed(), name.mid(comma + 1).trimmed()};
}

// "mm-dd-yyyy" of the D1's birth-date columns; null when no valid date.
QDate contactBirthDate(const SdifRecord &record)
{
    const QString digits = record.columns(64, 71);
    return QDate::fromString(digits.mid(0, 2) + u'-' + digits.mid(2, 2) + u'-' + digits.mid(4, 4),
                             QStringLiteral("MM-dd-yyyy"));
}

// The parents' first names from the mailing name's first word, split at
// the first "/" or else the first "&".
void setContactParentNames(Parents &family, const QString &mailingName)
{
    const QString word = mailingName.section(u' ', 0, 0);
    qsizetype split = word.indexOf(u'/');
    if (split < 0)
        split = word.indexOf(u'&');
    if (split < 0) {
        family.setFrname1(SDITeam::properCase(word));
        return;
    }
    family.setFrname1(SDITeam::properCase(word.left(split)));
    family.setFrname2(SDITeam::properCase(word.mid(split + 1)));
}

// What the import takes of each record: the code of every record after the
// first line (up to Z0), and the named columns of D1 and D2 records.
const SdifColumnList ContactCodeColumns = {{1, 2}};
const SdifColumnList ContactD1Columns = {{1, 2}, {19, 46}, {51, 53}, {60, 60}, {64, 71}, {74, 74}, {125, 136}};
const SdifColumnList ContactD2Columns = {{1, 2}, {19, 46}, {47, 128}, {141, 150}};

// Refuses the file for a byte that is no text only where the import reads it.
bool refuseUnreadableRead(SdifFileContents &contents)
{
    return contents.refuseUnreadable([&contents](std::size_t record, int column) {
        if (record == 0)
            return false;
        const QString code = contents.records[record].code();
        const SdifColumnList &read = code == u"D1" ? ContactD1Columns : code == u"D2" ? ContactD2Columns : ContactCodeColumns;
        return holdsColumn(read, column);
    });
}

} // namespace

QString SDITeam::properCase(const QString &text)
{
    if (text != text.toUpper() || text.size() <= 1)
        return text;
    return text.left(1) + text.mid(1).toLower();
}

ImportReport SDITeam::readContacts(const QString &path)
{
    ImportReport report;
    // The first line is skipped whatever it holds.
    SdifFileContents contents = SdifReader::read(path, SdifReader::Lines::Trimmed, SdifReader::FirstLine::Skipped);
    if (!contents.problem.isEmpty() || refuseUnreadableRead(contents)) {
        report.problems << contents.problem;
        return report;
    }
    report.problems << contents.notes;
    runImportTransaction(*m_db, path, report, [&] {
        kids swimmers;
        swimmers.setDB(*m_db);
        swimmers.openTable();
        Parents families;
        families.setDB(*m_db);
        families.openTable();
        KidNameIndex names;
        names.load(*m_db);
        const QString country = Setupdata().Countrycode();
        QString phone;
        // The swimmer of the latest D1 not yet joined to a family: a second
        // D2 does not move a joined swimmer to another family.
        qint32 pending = 0;
        std::optional<qint32> squad;
        bool started = false;
        for (std::size_t line = 1; line < contents.records.size(); ++line) {
            const SdifRecord &record = contents.records[line];
            const QString code = record.code();
            started = started || code == u"D1";
            if (!started)
                continue;
            if (code == u"Z0")
                break;
            if (code == u"D1") {
                if (!squad)
                    squad = squadForAddedSwimmers(*m_db, report);
                const ContactName name = splitContactName(record.trimmed(19, 46));
                swimmers.addNew();
                swimmers.setLastName(name.last);
                swimmers.setFrname(name.first);
                swimmers.setNickname(name.first);
                swimmers.setAttached(record.column(60) != u'U');
                swimmers.setActive(true);
                swimmers.setSex(record.columns(74, 74));
                swimmers.setSquadkey(*squad);
                swimmers.setStartDate(QDate::currentDate());
                swimmers.setCitizen(country);
                const QDate born = contactBirthDate(record);
                if (born.isValid())
                    swimmers.setBirthday(born);
                const QString initials = record.columns(51, 53);
                swimmers.setAll_initials(initials);
                const QString stored = initials.trimmed();
                swimmers.setInitial(stored.right(1));
                phone = record.trimmed(125, 136);
                swimmers.updateRecord();
                pending = swimmers.kidkey();
                names.add(pending, swimmers.LastName(), swimmers.frname(), swimmers.Nickname());
                ++report.swimmersAdded;
                noteCutName(report, name.last, name.first);
            } else if (code == u"D2") {
                const ContactName name = splitContactName(record.trimmed(19, 46));
                // Most often the D2 names the swimmer of the D1 before it: that
                // swimmer is tried first, by key; any other through the names
                // in memory, so many swimmers of one last name are not read
                // through again for every record.
                if (pending == 0 ||
                    (!swimmers.nameFits(pending, name.last, name.first) && names.findKeybyName(name.last, name.first) == 0))
                    continue;
                families.addNew();
                families.setPhone(phone);
                const QString mailing = record.trimmed(47, 76);
                if (mailing.isEmpty()) {
                    families.setLname1(name.last);
                    families.setFrname1(name.first);
                } else {
                    families.setLname1(properCase(name.last));
                    setContactParentNames(families, mailing);
                }
                families.setAddress(record.trimmed(77, 106));
                families.setTown(record.trimmed(107, 126));
                families.setState(record.trimmed(127, 128));
                families.setZip(record.trimmed(141, 150));
                families.setCategoryKey(1);
                families.setActive(true);
                families.update();
                const qint32 familyKey = families.parentkey();
                swimmers.setKidkey(pending);
                swimmers.Edit();
                swimmers.setLastName(properCase(swimmers.LastName()));
                swimmers.setFrname(properCase(swimmers.frname()));
                swimmers.setNickname(properCase(swimmers.frname()));
                swimmers.setParentkeyProc(familyKey);
                swimmers.updateRecord();
                names.add(pending, swimmers.LastName(), swimmers.frname(), swimmers.Nickname());
                pending = 0;
                ++report.familiesAdded;
            }
        }
        if (!started)
            report.problems << QStringLiteral("%1 holds no swimmer (D1) records.").arg(QFileInfo(path).fileName());
        return true;
    });
    return report;
}
