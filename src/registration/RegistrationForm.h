#pragma once

#include "platform/printer/PrintFont.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class Recordset;
class Setupdata;
class clsPrinters;

// The athlete registration application, one page per form: blank (to be
// filled in by hand) or filled with one swimmer's data. Letter boxes are
// drawn as lines, check boxes as empty or crossed squares.
class RegistrationForm
{
public:
    RegistrationForm();
    ~RegistrationForm();
    RegistrationForm(const RegistrationForm &) = delete;
    RegistrationForm &operator=(const RegistrationForm &) = delete;

    // A blank application, its document ended. Anonymous leaves the club
    // code and name as empty boxes.
    void blankForm(bool anonymous);
    // The current row of the swimmer rows (swimmer and family columns); the
    // document stays open for newPage or endDoc.
    void swimmerForm(const Recordset &row);
    void endDoc();
    void newPage();

private:
    clsPrinters &printer();
    Setupdata &settings();
    void makeFonts();
    void printHead(double officeUse);
    // The parts of a swimmer's form, top to bottom (the club line between
    // the address lines and the check heads).
    void printNameLine(const Recordset &row);
    void printAddressLines(const Recordset &row);
    void printCheckHeads(const Recordset &row);
    void printCheckRows(const Recordset &row);
    void printSwimmerFoot(const Recordset &row);
    // The club line with the citizenship boxes; no row: a blank form.
    void printClubLine(bool anonymous, const Recordset *row);
    // Line 0 to 3 of the mailing block at 4 inches; other numbers print nothing.
    void printMailLine(int line);
    // From the last-club line to the signature caption; an empty here-line
    // prints the filled form's "HERE X____".
    void printSignature(const QString &hereLine);
    void printAtHere(const QString &text, const PrintFont &font);
    // The place of a right-hand item twips wide: at inches, or further left
    // so that it ends within the printable edge.
    double withinEdge(double inches, double twips);
    // The widest of the texts in the font, in twips.
    double widest(const QStringList &texts, const PrintFont &font);
    // Where the question of another federation stands.
    double finaColumn();

    void at(double inches);
    void printAt(double inches, const QString &text, const PrintFont &font);
    // The text at inches, cut before the next field at toInches (the
    // printable edge when none is given).
    void printTo(double inches, const QString &text, const PrintFont &font, double toInches = -1);
    void boxRow(int n);
    void belowBoxRow();
    void openBox(double toInches);
    void checkBox(double inches, bool ticked);
    void checkBoxHere(bool ticked);
    void checkLine(double inches, const QString &text, bool ticked);
    // A field of data in the data font, cut before the next field at
    // toInches (the printable edge when none is given).
    void dataText(const QString &text, double toInches = -1);
    // The same in the current font.
    void fieldText(const QString &text, double toInches);
    void blankLine();
    void disabilityBlock();
    static QString ageText(const Recordset &row, const QDate &today);

    std::unique_ptr<clsPrinters> m_printer;
    std::unique_ptr<Setupdata> m_settings;
    PrintFont m_title, m_heading, m_label, m_smallBold, m_text, m_data;
};
