#include "registration/RegistrationSummary.h"

#include "foundation/FixedRecord.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"

void RegistrationSummary::printHeader(clsPrinters &printer, const Setupdata &settings)
{
    printer.setHeaderFont();
    printer.Centerit(settings.Teamname() + u' ' + settings.TeamInitials());
    printer.setSubHeadFont();
    printer.Centerit(settings.Address1());
    if (!settings.Address2().isEmpty())
        printer.Centerit(settings.Address2());
    printer.Centerit(settings.teamTown() + QStringLiteral(", ") + settings.TeamState() + u' ' + settings.TeamZip());
    printer.setPageFont();
    printer.Centerit(settings.ContactName() + u' ' + settings.teamphone());
    printer.newLine();
}

void RegistrationSummary::printSwimmer(clsPrinters &printer, const QString &status, const QString &name,
                                       const QString &id)
{
    printer.lPrint(status);
    printer.Tabbit(5);
    printer.lPrint(name);
    printer.Tabbit(50);
    printer.lPrintcr(id);
}

void RegistrationSummary::printTotals(clsPrinters &printer, const RegistrationRecords::Counts &counts)
{
    printer.lPrintcr(FixedRecord::leadingBlank(counts.newCount) + QStringLiteral(" New Registrations"));
    printer.lPrintcr(FixedRecord::leadingBlank(counts.renewCount) + QStringLiteral(" Renew Registrations"));
    printer.lPrintcr(FixedRecord::leadingBlank(counts.deletedCount) + QStringLiteral(" Deleted Registrations"));
    printer.newPage();
    printer.endDoc();
}
