#pragma once

#include "foundation/FieldRange.h"
#include "foundation/Profile.h"
#include "platform/Passkey.h"

#include <QString>

#include <optional>

// Typed access to every setting of the program, kept in three INI files:
// Ledra6.ini in the program folder (the database path, the course-conversion
// factors), Valin6.ini in the data folder (the team settings) and corv4.ini
// in the Windows folder (read only). Nothing is cached: every read reads the
// file and every write goes straight into it, so all Setupdata objects alive
// at once see each other's writes. The only thing an object remembers is its
// data folder (see getDatabase).
//
// Text settings read back trimmed and cut to 79 characters; whole numbers
// are written " 10" and read rounded half to even into 16 bits; decimal
// numbers are written " 1.5". Paths written the Windows way ("c:\...") are
// read as paths under the home folder.
class Setupdata
{
public:
    // Keeps the program folder and takes the data folder from the database
    // path in Ledra6.ini (one read).
    Setupdata();

    // Valin6.ini in the data folder; trimmed, at most 79 characters.
    QString getProfile(const QString &section, const QString &key, const QString &defaultValue) const;
    // Ledra6.ini in the program folder (Folders::programFile), by the same rule.
    QString getAppProfile(const QString &section, const QString &key, const QString &defaultValue) const;
    // A key written by its name, past the declared setters below: only the
    // classes that keep keys of their own (a printer's fonts under their
    // names, the registration batch) can make this key to write one.
    class WriteKey : public Passkey
    {
        friend class clsPrinters;
        friend class RegistrationExport;
        friend struct SetupdataTestAccess;
        WriteKey() = default;
    };
    // Writes Valin6.ini in the data folder: section, key and value unchanged;
    // no value removes the key. A write that cannot be made raises nothing:
    // it is told to the SettingsWrites watchers alive (every setter too).
    void putProfile(WriteKey, const QString &section, const QString &key, const std::optional<QString> &value) const;
    // A path setting of Valin6.ini: read whole (trimmed), not cut to 79
    // characters; written (by its own setter) only when the file can hold
    // every character of it, else the failure is told to the SettingsWrites
    // watchers.
    QString getPathProfile(const QString &section, const QString &key, const QString &defaultValue) const;
    // [Import] ResultsFolder: the folder the results import last read from.
    void setResultsFolder(const QString &path) const;
    // [Team] EntryCopyFolder: where the entry files were last copied.
    void setEntryCopyFolder(const QString &path) const;
    // False, and told to the SettingsWrites watchers, for a path the
    // Windows-1252 settings files cannot hold.
    static bool storablePath(const QString &path);
    // Blanks removed at both ends, cut at the first NUL, blanks removed again.
    static QString stripend(const QString &text);

    // Points the data folder at the program folder (until the next
    // getDatabase or getPath).
    void read_setup();
    // [ID Numbers] Method: "USS 1997", "USS 1998" or "Manual ID".
    QString getIDPref() const;
    void setIDPref(const QString &method) const;
    // Records the database path in Ledra6.ini; the data folder of this object
    // does not move until getDatabase or getPath runs on it.
    void setDatabase(const QString &path) const;
    // The folder of the database path, with its trailing "/"; empty when the
    // path has no folder. Runs getDatabase.
    QString getPath();
    // The data folder becomes the folder of this database path, whatever
    // Ledra6.ini records (the window's settings follow the database it holds).
    void useDatabaseFolder(const QString &databasePath);
    // [Directory] Database of Ledra6.ini, default corvalin.mdb in the user's
    // data folder;
    // the data folder follows it ("/" when the path has no folder).
    QString getDatabase();
    // Kept for the callers that create the database; there is nothing to create.
    void createTable() const {}
    // [Meet] Meetfile: full path of the current meet file; default empty.
    QString getMeetFile() const;
    // The current meet changes by one road, which records its file too: only
    // MeetChange (and the tests) can make the key to record it.
    class MeetFileKey : public Passkey
    {
        friend class MeetChange;
        friend struct SetupdataTestAccess;
        MeetFileKey() = default;
    };
    void setMeetFile(MeetFileKey, const QString &path) const;
    // [Team] Path and [Meets] Path of corv4.ini (never written): the folders
    // proposed for a new database and for meet files; by default the user's
    // data folder and its Meets folder.
    QString getTeamsPath() const;
    QString getMeetsPath() const;

    QString dataFolder() const { return m_dataFolder; }
    // Valin6.ini of the data folder, as messages name it.
    QString valinPath() const;
    // The data folder of the database recorded now (read afresh): where
    // printouts of the database open go.
    static QString recordedDataFolder() { return Setupdata().dataFolder(); }

    // [Defaults]
    QString defaultTown() const;
    void setDefaultTown(const QString &v) const;
    QString defaultState() const;
    void setDefaultState(const QString &v) const;
    QString defaultZip() const;
    void setDefaultZip(const QString &v) const;
    QString defaultAreaCode() const;
    void setDefaultAreaCode(const QString &v) const;

    // [Team]
    QString Teamname() const;
    void setTeamname(const QString &v) const;
    // Read as its first two characters in capitals; written as the first two
    // characters given.
    QString LSC() const;
    void setLSC(const QString &v) const;
    QString TeamInitials() const;
    void setTeamInitials(const QString &v) const;
    QString Address1() const;
    void setAddress1(const QString &v) const;
    QString Address2() const;
    void setAddress2(const QString &v) const;
    QString ContactName() const;
    void setContactName(const QString &v) const;
    QString teamTown() const;
    void setTeamTown(const QString &v) const;

    // [Billto]
    QString ContactTown() const;
    void setContactTown(const QString &v) const;
    QString contactphone() const;
    void setContactphone(const QString &v) const;

    QString teamphone() const;
    void setTeamphone(const QString &v) const;

    QString ContactState() const;
    void setContactState(const QString &v) const;
    QString Contactzip() const;
    void setContactzip(const QString &v) const;

    QString TeamContactName() const;
    void setTeamContactName(const QString &v) const;
    QString TeamState() const;
    void setTeamState(const QString &v) const;
    QString TeamZip() const;
    void setTeamZip(const QString &v) const;
    QString Region() const;
    void setRegion(const QString &v) const;
    QString Country() const;
    void setCountry(const QString &v) const;
    QString Countrycode() const;
    void setCountrycode(const QString &v) const;
    QString ContactAdd1() const;
    void setContactAdd1(const QString &v) const;
    QString ContactAdd2() const;
    void setContactAdd2(const QString &v) const;
    QString shortTeamName() const;
    void setShortTeamName(const QString &v) const;
    bool requireMidInitial() const;
    void setRequireMidInitial(bool v) const;
    bool UseClassYear() const;
    void setUseClassYear(bool v) const;
    // Full path of a time-standards database, or "no time standards".
    QString TimeStandards() const;
    void setTimeStandards(const QString &v) const;

    // [Printer]
    // Width of the name column of entry sheets, inches.
    float NameColumnWidth() const;
    void setNameColumnWidth(float v) const;
    // True when EntryLandscape reads "TRUE" in any letter case.
    bool Landscape() const;
    void setLandscape(bool v) const;
    // Left margin of printed pages, inches; the page printer's LeftMargin.
    float leftMargin() const;
    void setLeftMargin(float v) const;
    // The page printer's own keys; their defaults come from the current
    // system printer, which the caller names.
    QString printerName(const QString &systemPrinter) const;
    void setPrinterName(const QString &v) const;
    QString printerDriver(const QString &systemDriver) const;
    void setPrinterDriver(const QString &v) const;
    QString printerPort(const QString &systemPort) const;
    void setPrinterPort(const QString &v) const;
    // Font values ("Arial, 10,False,False"); default the printer's font name
    // followed by ",10,0,0".
    QString HeaderFont(const QString &printerFont) const;
    void setHeaderFont(const QString &v) const;
    QString SubHeadFont(const QString &printerFont) const;
    void setSubHeadFont(const QString &v) const;
    QString PageFont(const QString &printerFont) const;
    void setPageFont(const QString &v) const;

    bool OmitArrears() const;
    void setOmitArrears(bool v) const;

    // [Registration]
    QString getRegFee() const;
    void putRegFee(const QString &v) const;
    QString getPayable() const;
    void putPayable(const QString &v) const;
    QString getMailName() const;
    void putMailName(const QString &v) const;
    QString getMailAddress() const;
    void putMailAddress(const QString &v) const;
    QString getMailCity() const;
    void putMailCity(const QString &v) const;

    QString getCoachName() const;
    void putCoachName(const QString &v) const;

    QString getRegPhone() const;
    void putRegPhone(const QString &v) const;

    // Oldest age that swims 25-distance events.
    qint16 getAge25s() const;
    void putAge25s(qint16 age) const;

    // [Labels] Type: 2 columns for stock "5161", else 3 ("5160").
    qint16 getLabelColumns() const;
    void setLabelColumns(qint16 columns) const;
    // The label printer's own keys, defaults as for the page printer; the
    // label font defaults to the printer's font name followed by ",0,0".
    QString labelPrinterName(const QString &systemPrinter) const;
    void setLabelPrinterName(const QString &v) const;
    QString labelDriver(const QString &systemDriver) const;
    void setLabelDriver(const QString &v) const;
    QString labelPort(const QString &systemPort) const;
    void setLabelPort(const QString &v) const;
    QString labelFont(const QString &printerFont) const;
    void setLabelFont(const QString &v) const;

    // A number above it handed in as a swim time lacks its decimal point.
    float getMin100() const;
    void setMin100(float limit) const;
    // Statements show only the family account.
    bool getUSSOnly() const;
    void setUSSOnly(bool v) const;
    void setCurrency(const QString &v) const;
    QString getCurrency() const;
    void setBillingMessage(const QString &v) const;
    QString getBillingMessage() const;

    QString TeamEmail() const;
    void setTeamEmail(const QString &v) const;
    // Youngest age of senior events.
    qint16 SrMinage() const;
    void setSrMinage(qint16 age) const;
    QString regyear() const;
    void setRegyear(const QString &v) const;

    // One key of Valin6.ini: section, key and the default text.
    struct Key
    {
        const char *section;
        const char *name;
        const char *defaultValue;
        // A number setting's declared range: a stored value outside it is
        // read as the default, and the user told.
        const FieldRange *range = nullptr;
    };

private:
    friend struct SetupdataTestAccess;
    // Every write of a setting goes by a declared setter (or a key above):
    // no public member writes any key of either file by its name.
    void putProfile(const QString &section, const QString &key, const std::optional<QString> &value) const;
    void putAppProfile(const QString &section, const QString &key, const std::optional<QString> &value) const;
    void putPathProfile(const QString &section, const QString &key, const QString &path) const;
    QString text(const Key &key) const;
    QString text(const Key &key, const QString &defaultValue) const;
    void putText(const Key &key, const QString &v) const;
    QString path(const Key &key) const;
    QString familyPath(const Key &key, const QString &fallback) const;
    bool yesNo(const Key &key) const;
    void putYesNo(const Key &key, bool v) const;
    bool trueFalse(const Key &key) const;
    void putTrueFalse(const Key &key, bool v) const;
    qint16 whole(const Key &key) const;
    void putWhole(const Key &key, qint16 v) const;
    void putNumber(const Key &key, const QString &v) const;
    float decimal(const Key &key) const;
    void putDecimal(const Key &key, float v) const;

    QString m_dataFolder;
    QString m_programFolder;
    Profile m_familyFile;
};
