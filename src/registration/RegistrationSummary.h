#pragma once

#include "registration/RegistrationRecords.h"

#include <QString>

class clsPrinters;
class Setupdata;

// The printed summary that goes with every registration file: the club's
// heading, one line per swimmer listed and the three counts.
class RegistrationSummary
{
public:
    static void printHeader(clsPrinters &printer, const Setupdata &settings);
    static void printSwimmer(clsPrinters &printer, const QString &status, const QString &name, const QString &id);
    // The counts, then the document ends.
    static void printTotals(clsPrinters &printer, const RegistrationRecords::Counts &counts);
};
