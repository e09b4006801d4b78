#include "foundation/Setupdata.h"

#include "foundation/LeadingNumber.h"
#include "foundation/Numbers.h"
#include "foundation/RefusedFiles.h"
#include "foundation/SettingsBatch.h"
#include "foundation/SettingsWrites.h"
#include "foundation/Windows1252.h"
#include "platform/Folders.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace {

using Key = Setupdata::Key;

// The folder settings' Windows defaults ("c:\\corv4\\bills\\corvalin.mdb",
// "c:\\corv4\\bills\\", "c:\\corv4\\meets\\") are the user's data folder here: a
// missing setting never sends a file to a folder of its own under home.
constexpr Key kDatabase{"Directory", "Database", ""};
constexpr Key kMeetFile{"Meet", "Meetfile", ""};
constexpr Key kResultsFolder{"Import", "ResultsFolder", ""};
constexpr Key kEntryCopyFolder{"Team", "EntryCopyFolder", ""};
constexpr Key kIdPref{"ID Numbers", "Method", "USS 1997"};
constexpr Key kTeamsPath{"Team", "Path", ""};
constexpr Key kMeetsPath{"Meets", "Path", ""};

constexpr Key kDefaultTown{"Defaults", "City", ""};
constexpr Key kDefaultState{"Defaults", "State", ""};
constexpr Key kDefaultZip{"Defaults", "Zip", ""};
constexpr Key kDefaultAreaCode{"Defaults", "AreaCode", ""};
constexpr Key kCurrency{"Defaults", "Currency", "$"};

constexpr Key kTeamName{"Team", "TeamName", ""};
constexpr Key kLsc{"Team", "LSC", "CT"};
constexpr Key kInitials{"Team", "Initials", ""};
constexpr Key kAddress1{"Team", "Address1", ""};
constexpr Key kAddress2{"Team", "Address2", ""};
constexpr Key kContactName{"Team", "ContactName", ""};
constexpr Key kTeamTown{"Team", "Town", ""};
constexpr Key kTeamPhone{"Team", "Phone", ""};
constexpr Key kTeamContactName{"Team", "TeamContactName", ""};
constexpr Key kTeamState{"Team", "TeamState", ""};
constexpr Key kTeamZip{"Team", "TeamZip", ""};
constexpr Key kRegion{"Team", "Region", ""};
constexpr Key kCountry{"Team", "Country", ""};
constexpr Key kCountryCode{"Team", "CountryCode", ""};
constexpr Key kContactAdd1{"Team", "ContactAdd1", ""};
constexpr Key kContactAdd2{"Team", "ContactAdd2", ""};
constexpr Key kShortTeamName{"Team", "shortTeamName", ""};
constexpr Key kRequireMidInitial{"Team", "requireMidInitial", "Yes"};
constexpr Key kUseClassYear{"Team", "useClassYear", "No"};
constexpr Key kTimeStandards{"Team", "Timestandards", "no time standards"};
constexpr Key kOmitArrears{"Team", "omitArrears", "No"};
constexpr Key kCoach{"Team", "Coach", ""};
constexpr Key kMax25s{"Team", "Max25s", "10", &FieldRange::Age25s};
constexpr Key kMin100{"Team", "Min100", "4000", &FieldRange::DivideLimit};
constexpr Key kUssOnly{"Team", "BillUSSOnly", "False"};
constexpr Key kBillMessage{"Team", "Billmesg", ""};
constexpr Key kEmail{"Team", "Email", ""};
constexpr Key kSeniorMinage{"Team", "SeniorMinage", "15", &FieldRange::SeniorMinage};

constexpr Key kContactTown{"Billto", "Town", ""};
constexpr Key kContactPhone{"Billto", "Phone", ""};
constexpr Key kContactState{"Billto", "State", ""};
constexpr Key kContactZip{"Billto", "Zip", ""};

constexpr Key kNameColumnWidth{"Printer", "NameColumnWidth", "1.5", &FieldRange::NameColumnWidth};
constexpr Key kLandscape{"Printer", "EntryLandscape", "True"};
constexpr Key kLeftMargin{"Printer", "LeftMargin", "0.5", &FieldRange::LeftMargin};
constexpr Key kPrinterName{"Printer", "Printername", ""};
constexpr Key kPrinterDriver{"Printer", "Driver", ""};
constexpr Key kPrinterPort{"Printer", "Port", ""};
constexpr Key kHeaderFont{"Printer", "HeaderFont", ""};
constexpr Key kSubHeadFont{"Printer", "SubHeadFont", ""};
constexpr Key kPageFont{"Printer", "PageFont", ""};

constexpr Key kRegFee{"Registration", "Fee", "$35.00"};
constexpr Key kPayable{"Registration", "Payable", ""};
constexpr Key kMailName{"Registration", "MailName", ""};
constexpr Key kMailAddress{"Registration", "MailAddress", ""};
constexpr Key kMailCity{"Registration", "MailCity", ""};
constexpr Key kRegPhone{"Registration", "RegPhone", ""};
constexpr Key kRegYear{"Registration", "Year", "2003"};

constexpr Key kLabelType{"Labels", "Type", "5161"};
constexpr Key kLabelPrinterName{"Labels", "Printername", ""};
constexpr Key kLabelDriver{"Labels", "Driver", ""};
constexpr Key kLabelPort{"Labels", "Port", ""};
constexpr Key kLabelFont{"Labels", "Font", ""};

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == ' ')
        ++begin;
    while (end > begin && text.at(end - 1) == ' ')
        --end;
    return text.mid(begin, end - begin);
}

QString withSlash(const QString &folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

QString read(const QString &path, const QString &section, const QString &key, const QString &defaultValue)
{
    Profile file;
    file.setFilename(path);
    return Setupdata::stripend(file.getProfile(section, key, defaultValue));
}

// Paths are read whole: one cut to 79 characters names another file.
QString readPath(const QString &path, const QString &section, const QString &key, const QString &defaultValue)
{
    Profile file;
    file.setFilename(path);
    return Setupdata::stripend(file.getWholeProfile(section, key, defaultValue));
}

void write(const QString &path, const QString &section, const QString &key, const std::optional<QString> &value)
{
    if (SettingsBatch::hold(path, {section, key, value}))
        return;
    Profile file;
    file.setFilename(path);
    if (!file.putProfile(section, key, value))
        SettingsWrites::failed(file.errorString());
}

// The stored text of a number setting when it is empty (read as ever) or a
// number of its kind within the key's declared range; else the key's default,
// and the user told.
QString numberText(const QString &path, const Key &key, const QString &stored, bool (*fits)(const QString &))
{
    if (stored.isEmpty() || (fits(stored) && (!key.range || key.range->readRounded(stored))))
        return stored;
    RefusedFiles::notANumber(path, key.section, key.name, stored, key.defaultValue);
    return key.defaultValue;
}

bool isInteger(const QString &text)
{
    return Numbers::storedWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())
        .has_value();
}

bool isSingle(const QString &text)
{
    const std::optional<double> value = Numbers::storedValue(text);
    return value && std::abs(*value) <= double(std::numeric_limits<float>::max());
}

} // namespace

Setupdata::Setupdata()
    : m_dataFolder(withSlash(Folders::programFolder())), m_programFolder(Folders::programFolder())
{
    m_familyFile.setFilename("corv4.ini");
    getDatabase();
}

QString Setupdata::valinPath() const { return Folders::join(m_dataFolder, "Valin6.ini"); }

QString Setupdata::getProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    return read(valinPath(), section, key, defaultValue);
}

QString Setupdata::getAppProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    // The user's Ledra6.ini, else the one shipped with the program.
    return read(Folders::programFile("Ledra6.ini"), section, key, defaultValue);
}

void Setupdata::putProfile(const QString &section, const QString &key, const std::optional<QString> &value) const
{
    write(valinPath(), section, key, value);
}

void Setupdata::putProfile(WriteKey, const QString &section, const QString &key, const std::optional<QString> &value) const
{
    putProfile(section, key, value);
}

QString Setupdata::getPathProfile(const QString &section, const QString &key, const QString &defaultValue) const
{
    return readPath(valinPath(), section, key, defaultValue);
}

void Setupdata::putPathProfile(const QString &section, const QString &key, const QString &path) const
{
    if (storablePath(path))
        putProfile(section, key, path);
}

// The settings files hold Windows-1252 text, one value a line: a path with a
// character the code page lacks, or a line break or NUL the file would turn
// into a blank or an end, would come back as another path, so it is refused,
// and said.
bool Setupdata::storablePath(const QString &path)
{
    if (path.contains(u'\r') || path.contains(u'\n') || path.contains(QChar(0))) {
        SettingsWrites::failed(QStringLiteral("the path \"%1\" holds a line break that the settings file cannot hold; "
                                              "rename the folder or choose another one")
                                   .arg(QDir::toNativeSeparators(path).replace(u'\r', u' ').replace(u'\n', u' ')));
        return false;
    }
    if (Windows1252::decode(Windows1252::encode(path)) == path)
        return true;
    SettingsWrites::failed(QStringLiteral("the path %1 has a character that the settings file cannot hold; "
                                          "rename the folder or choose another one")
                               .arg(QDir::toNativeSeparators(path)));
    return false;
}

void Setupdata::putAppProfile(const QString &section, const QString &key, const std::optional<QString> &value) const
{
    write(Folders::writableProgramFile("Ledra6.ini"), section, key, value);
}

QString Setupdata::stripend(const QString &text) { return trimBlanks(Profile::stripend(trimBlanks(text))); }

void Setupdata::read_setup()
{
    m_programFolder = Folders::programFolder();
    m_dataFolder = withSlash(m_programFolder);
}

QString Setupdata::getIDPref() const { return text(kIdPref); }
void Setupdata::setIDPref(const QString &method) const { putText(kIdPref, method); }

void Setupdata::setDatabase(const QString &path) const
{
    if (storablePath(path))
        putAppProfile(kDatabase.section, kDatabase.name, path);
}

QString Setupdata::getPath()
{
    const QString database = getDatabase();
    const qsizetype slash = database.lastIndexOf('/');
    return slash < 0 ? QString() : database.left(slash + 1);
}

QString Setupdata::getDatabase()
{
    QString database = Folders::fromWindowsPath(
        readPath(Folders::programFile("Ledra6.ini"), kDatabase.section, kDatabase.name, kDatabase.defaultValue));
    if (database.isEmpty())
        database = Folders::join(Folders::dataFolder(), QStringLiteral("Corvalin.mdb"));
    useDatabaseFolder(database);
    return database;
}

void Setupdata::useDatabaseFolder(const QString &databasePath)
{
    // A path without a folder leaves the data folder at the root, as it was.
    m_dataFolder = withSlash(databasePath.left(databasePath.lastIndexOf('/') + 1));
}

QString Setupdata::getMeetFile() const { return path(kMeetFile); }

void Setupdata::setResultsFolder(const QString &path) const
{
    putPathProfile(kResultsFolder.section, kResultsFolder.name, path);
}

void Setupdata::setEntryCopyFolder(const QString &path) const
{
    putPathProfile(kEntryCopyFolder.section, kEntryCopyFolder.name, path);
}
void Setupdata::setMeetFile(MeetFileKey, const QString &path) const
{
    putPathProfile(kMeetFile.section, kMeetFile.name, path);
}

// A new club's database goes in a folder of the club's own, which the user
// makes or picks from home; the program's data folder is not the club's.
QString Setupdata::getTeamsPath() const { return familyPath(kTeamsPath, Folders::homeFolder()); }
QString Setupdata::getMeetsPath() const { return familyPath(kMeetsPath, Folders::join(Folders::programFolder(), QStringLiteral("Meets"))); }

QString Setupdata::familyPath(const Key &key, const QString &fallback) const
{
    const QString path = stripend(m_familyFile.getWholeProfile(key.section, key.name, key.defaultValue));
    return path.isEmpty() ? fallback + u'/' : Folders::fromWindowsPath(path);
}

QString Setupdata::defaultTown() const { return text(kDefaultTown); }
void Setupdata::setDefaultTown(const QString &v) const { putText(kDefaultTown, v); }
QString Setupdata::defaultState() const { return text(kDefaultState); }
void Setupdata::setDefaultState(const QString &v) const { putText(kDefaultState, v); }
QString Setupdata::defaultZip() const { return text(kDefaultZip); }
void Setupdata::setDefaultZip(const QString &v) const { putText(kDefaultZip, v); }
QString Setupdata::defaultAreaCode() const { return text(kDefaultAreaCode); }
void Setupdata::setDefaultAreaCode(const QString &v) const { putText(kDefaultAreaCode, v); }

QString Setupdata::Teamname() const { return text(kTeamName); }
void Setupdata::setTeamname(const QString &v) const { putText(kTeamName, v); }
QString Setupdata::LSC() const { return text(kLsc).left(2).toUpper(); }
void Setupdata::setLSC(const QString &v) const { putText(kLsc, v.left(2)); }
// Club codes are capitals in every file: initials typed "abc" are the club ABC.
QString Setupdata::TeamInitials() const { return text(kInitials).toUpper(); }
void Setupdata::setTeamInitials(const QString &v) const { putText(kInitials, v.toUpper()); }
QString Setupdata::Address1() const { return text(kAddress1); }
void Setupdata::setAddress1(const QString &v) const { putText(kAddress1, v); }
QString Setupdata::Address2() const { return text(kAddress2); }
void Setupdata::setAddress2(const QString &v) const { putText(kAddress2, v); }
QString Setupdata::ContactName() const { return text(kContactName); }
void Setupdata::setContactName(const QString &v) const { putText(kContactName, v); }
QString Setupdata::teamTown() const { return text(kTeamTown); }
void Setupdata::setTeamTown(const QString &v) const { putText(kTeamTown, v); }

QString Setupdata::ContactTown() const { return text(kContactTown); }
void Setupdata::setContactTown(const QString &v) const { putText(kContactTown, v); }
QString Setupdata::contactphone() const { return text(kContactPhone); }
void Setupdata::setContactphone(const QString &v) const { putText(kContactPhone, v); }
QString Setupdata::teamphone() const { return text(kTeamPhone); }
void Setupdata::setTeamphone(const QString &v) const { putText(kTeamPhone, v); }
QString Setupdata::ContactState() const { return text(kContactState); }
void Setupdata::setContactState(const QString &v) const { putText(kContactState, v); }
QString Setupdata::Contactzip() const { return text(kContactZip); }
void Setupdata::setContactzip(const QString &v) const { putText(kContactZip, v); }

QString Setupdata::TeamContactName() const { return text(kTeamContactName); }
void Setupdata::setTeamContactName(const QString &v) const { putText(kTeamContactName, v); }
QString Setupdata::TeamState() const { return text(kTeamState); }
void Setupdata::setTeamState(const QString &v) const { putText(kTeamState, v); }
QString Setupdata::TeamZip() const { return text(kTeamZip); }
void Setupdata::setTeamZip(const QString &v) const { putText(kTeamZip, v); }
QString Setupdata::Region() const { return text(kRegion); }
void Setupdata::setRegion(const QString &v) const { putText(kRegion, v); }
QString Setupdata::Country() const { return text(kCountry); }
void Setupdata::setCountry(const QString &v) const { putText(kCountry, v); }
QString Setupdata::Countrycode() const { return text(kCountryCode); }
void Setupdata::setCountrycode(const QString &v) const { putText(kCountryCode, v); }
QString Setupdata::ContactAdd1() const { return text(kContactAdd1); }
void Setupdata::setContactAdd1(const QString &v) const { putText(kContactAdd1, v); }
QString Setupdata::ContactAdd2() const { return text(kContactAdd2); }
void Setupdata::setContactAdd2(const QString &v) const { putText(kContactAdd2, v); }
QString Setupdata::shortTeamName() const { return text(kShortTeamName); }
void Setupdata::setShortTeamName(const QString &v) const { putText(kShortTeamName, v); }
bool Setupdata::requireMidInitial() const { return yesNo(kRequireMidInitial); }
void Setupdata::setRequireMidInitial(bool v) const { putYesNo(kRequireMidInitial, v); }
bool Setupdata::UseClassYear() const { return yesNo(kUseClassYear); }
void Setupdata::setUseClassYear(bool v) const { putYesNo(kUseClassYear, v); }
QString Setupdata::TimeStandards() const { return path(kTimeStandards); }
void Setupdata::setTimeStandards(const QString &v) const { putPathProfile(kTimeStandards.section, kTimeStandards.name, v); }

float Setupdata::NameColumnWidth() const { return decimal(kNameColumnWidth); }
void Setupdata::setNameColumnWidth(float v) const { putDecimal(kNameColumnWidth, v); }
bool Setupdata::Landscape() const { return text(kLandscape).toUpper() == "TRUE"; }
void Setupdata::setLandscape(bool v) const { putTrueFalse(kLandscape, v); }
float Setupdata::leftMargin() const { return decimal(kLeftMargin); }
void Setupdata::setLeftMargin(float v) const { putDecimal(kLeftMargin, v); }
QString Setupdata::printerName(const QString &systemPrinter) const { return text(kPrinterName, systemPrinter); }
void Setupdata::setPrinterName(const QString &v) const { putText(kPrinterName, v); }
QString Setupdata::printerDriver(const QString &systemDriver) const { return text(kPrinterDriver, systemDriver); }
void Setupdata::setPrinterDriver(const QString &v) const { putText(kPrinterDriver, v); }
QString Setupdata::printerPort(const QString &systemPort) const { return text(kPrinterPort, systemPort); }
void Setupdata::setPrinterPort(const QString &v) const { putText(kPrinterPort, v); }
QString Setupdata::HeaderFont(const QString &printerFont) const { return text(kHeaderFont, printerFont + ",10,0,0"); }
void Setupdata::setHeaderFont(const QString &v) const { putText(kHeaderFont, v); }
QString Setupdata::SubHeadFont(const QString &printerFont) const { return text(kSubHeadFont, printerFont + ",10,0,0"); }
void Setupdata::setSubHeadFont(const QString &v) const { putText(kSubHeadFont, v); }
QString Setupdata::PageFont(const QString &printerFont) const { return text(kPageFont, printerFont + ",10,0,0"); }
void Setupdata::setPageFont(const QString &v) const { putText(kPageFont, v); }

bool Setupdata::OmitArrears() const { return yesNo(kOmitArrears); }
void Setupdata::setOmitArrears(bool v) const { putYesNo(kOmitArrears, v); }

QString Setupdata::getRegFee() const { return text(kRegFee); }
void Setupdata::putRegFee(const QString &v) const { putText(kRegFee, v); }
QString Setupdata::getPayable() const { return text(kPayable); }
void Setupdata::putPayable(const QString &v) const { putText(kPayable, v); }
QString Setupdata::getMailName() const { return text(kMailName); }
void Setupdata::putMailName(const QString &v) const { putText(kMailName, v); }
QString Setupdata::getMailAddress() const { return text(kMailAddress); }
void Setupdata::putMailAddress(const QString &v) const { putText(kMailAddress, v); }
QString Setupdata::getMailCity() const { return text(kMailCity); }
void Setupdata::putMailCity(const QString &v) const { putText(kMailCity, v); }
QString Setupdata::getCoachName() const { return text(kCoach); }
void Setupdata::putCoachName(const QString &v) const { putText(kCoach, v); }
QString Setupdata::getRegPhone() const { return text(kRegPhone); }
void Setupdata::putRegPhone(const QString &v) const { putText(kRegPhone, v); }
qint16 Setupdata::getAge25s() const { return whole(kMax25s); }
void Setupdata::putAge25s(qint16 age) const { putWhole(kMax25s, age); }

// Any text that is not wholly a number equal to 5161 ("5161x" too) is the
// three-column stock, as 5160 is: no default stands in for it.
qint16 Setupdata::getLabelColumns() const { return Numbers::storedWhole(text(kLabelType), 5161, 5161) ? 2 : 3; }
void Setupdata::setLabelColumns(qint16 columns) const { putText(kLabelType, columns == 2 ? "5161" : "5160"); }
QString Setupdata::labelPrinterName(const QString &systemPrinter) const { return text(kLabelPrinterName, systemPrinter); }
void Setupdata::setLabelPrinterName(const QString &v) const { putText(kLabelPrinterName, v); }
QString Setupdata::labelDriver(const QString &systemDriver) const { return text(kLabelDriver, systemDriver); }
void Setupdata::setLabelDriver(const QString &v) const { putText(kLabelDriver, v); }
QString Setupdata::labelPort(const QString &systemPort) const { return text(kLabelPort, systemPort); }
void Setupdata::setLabelPort(const QString &v) const { putText(kLabelPort, v); }
QString Setupdata::labelFont(const QString &printerFont) const { return text(kLabelFont, printerFont + ",0,0"); }
void Setupdata::setLabelFont(const QString &v) const { putText(kLabelFont, v); }

float Setupdata::getMin100() const { return decimal(kMin100); }
void Setupdata::setMin100(float limit) const { putDecimal(kMin100, limit); }
bool Setupdata::getUSSOnly() const { return trueFalse(kUssOnly); }
void Setupdata::setUSSOnly(bool v) const { putTrueFalse(kUssOnly, v); }
void Setupdata::setCurrency(const QString &v) const { putText(kCurrency, v); }
QString Setupdata::getCurrency() const { return text(kCurrency); }
void Setupdata::setBillingMessage(const QString &v) const { putText(kBillMessage, v); }
QString Setupdata::getBillingMessage() const { return text(kBillMessage); }

QString Setupdata::TeamEmail() const { return text(kEmail); }
void Setupdata::setTeamEmail(const QString &v) const { putText(kEmail, v); }
qint16 Setupdata::SrMinage() const { return whole(kSeniorMinage); }
void Setupdata::setSrMinage(qint16 age) const { putWhole(kSeniorMinage, age); }
QString Setupdata::regyear() const { return text(kRegYear); }
void Setupdata::setRegyear(const QString &v) const { putText(kRegYear, v); }

QString Setupdata::text(const Key &key) const { return getProfile(key.section, key.name, key.defaultValue); }

QString Setupdata::text(const Key &key, const QString &defaultValue) const
{
    return getProfile(key.section, key.name, defaultValue);
}

void Setupdata::putText(const Key &key, const QString &v) const { putProfile(key.section, key.name, v); }

// Paths saved by the Windows version ("c:\...") are found under the home folder.
QString Setupdata::path(const Key &key) const
{
    return Folders::fromWindowsPath(getPathProfile(key.section, key.name, key.defaultValue));
}

bool Setupdata::yesNo(const Key &key) const { return text(key) == "Yes"; }
void Setupdata::putYesNo(const Key &key, bool v) const { putText(key, v ? "Yes" : "No"); }
bool Setupdata::trueFalse(const Key &key) const { return text(key) == "True"; }
void Setupdata::putTrueFalse(const Key &key, bool v) const { putText(key, v ? "True" : "False"); }
qint16 Setupdata::whole(const Key &key) const
{
    return LeadingNumber::integerValue(numberText(valinPath(), key, text(key), isInteger));
}
void Setupdata::putWhole(const Key &key, qint16 v) const { putNumber(key, Numbers::str(int(v))); }
float Setupdata::decimal(const Key &key) const
{
    return LeadingNumber::singleValue(numberText(valinPath(), key, text(key), isSingle));
}
void Setupdata::putDecimal(const Key &key, float v) const { putNumber(key, Numbers::str(v)); }

// A number its key's range cannot hold is never stored: the reader would
// take the default for it.
void Setupdata::putNumber(const Key &key, const QString &v) const
{
    if (key.range && !key.range->readRounded(v)) {
        SettingsWrites::failed(QStringLiteral("[%1] %2 of %3: %4")
                                   .arg(QLatin1String(key.section), QLatin1String(key.name),
                                        QDir::toNativeSeparators(valinPath()), key.range->refusal(v)));
        return;
    }
    putText(key, v);
}
