/*
 * Prints the registration summary through clsPrinters in three steps. printHeader sets the title
 * and fonts and centres the club's heading. printSwimmer then prints one line for each swimmer.
 * printTotals prints the three counts and ends the document, so it must come last.
 */
#include "registration/RegistrationSummary.h"

#include "foundation/FixedRecord.h"
#include "foundation/PlaceLine.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"

void RegistrationSummary::printHeader(clsPrinters &printer, const Setupdata &settings)
{
    printer.setDocumentTitle(QStringLiteral("Registration summary"));
    printer.setHeaderFont();
    printer.Centerit(settings.Teamname() + u' ' + settings.TeamInitials());
    printer.setSubHeadFont();
    printer.Centerit(settings.Address1());
    // An empty second address line is skipped, so no blank line is left in the heading.
    if (!settings.Address2().isEmpty())
        printer.Centerit(settings.Address2());
    // City, state and zip go on one centred line, built by PlaceLine.
    printer.Centerit(PlaceLine::of(settings.teamTown(), settings.TeamState(), settings.TeamZip()));
    printer.setPageFont();
    // The page font set just before stays in use for the swimmer lines that follow.
    printer.Centerit(settings.ContactName() + u' ' + settings.teamphone());
    printer.newLine();
}

void RegistrationSummary::printSwimmer(clsPrinters &printer, const QString &status, const QString &name,
                                       const QString &id)
{
    // Three columns: the status letter first, the name from tab 5 and the ID from tab 50.
    printer.lPrintTo(status, printer.tabX(5));
    printer.Tabbit(5);
    // The longest names of the columns reach past the ID's tab.
    printer.lPrintTo(name, printer.tabX(50));
    printer.Tabbit(50);
    printer.lPrintcr(id);
}

void RegistrationSummary::printTotals(clsPrinters &printer, const RegistrationRecords::Counts &counts)
{
    printer.lPrintcr(FixedRecord::leadingBlank(counts.newCount) + QStringLiteral(" New Registrations"));
    printer.lPrintcr(FixedRecord::leadingBlank(counts.renewCount) + QStringLiteral(" Renew Registrations"));
    printer.lPrintcr(FixedRecord::leadingBlank(counts.deletedCount) + QStringLiteral(" Deleted Registrations"));
    // The last page is finished before the document is ended.
    printer.newPage();
    printer.endDoc();
}
