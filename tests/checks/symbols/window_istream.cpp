// refused: std::istream& std::istream::_M_extract<long>
// checked as: corvalin_billing_windows
#include <sstream>
#include <string>

long snippetReadsTheAmount(const std::string &typed)
{
    std::istringstream in(typed);
    long cents = 0;
    in >> cents;
    return cents;
}
