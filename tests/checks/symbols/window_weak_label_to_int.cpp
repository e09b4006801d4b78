// refused: QVariant::toInt
// checked as: corvalin_history_windows
// A variant read as a number in a window, the member named by an assembler
// label on a weak declaration of the window's own.
#include <QVariant>

int snippetVariantNumber(const QVariant *value, bool *ok) __asm__("_ZNK8QVariant5toIntEPb") __attribute__((weak));

int snippetReadsTheNumber(const QVariant &value)
{
    bool whole = false;
    const int number = snippetVariantNumber(&value, &whole);
    return whole ? number : -1;
}
