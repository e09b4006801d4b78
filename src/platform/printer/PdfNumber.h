#pragma once

#include <QByteArray>

// Numbers as PDF operands: fixed-point with at most the decimals asked,
// trailing zeros dropped ("12", "0.05", "-3.5"). Values that are not finite
// write 0, so a bad coordinate cannot make a file no reader opens.
namespace PdfNumber {

void append(QByteArray &out, double value, int decimals = 2);
QByteArray text(double value, int decimals = 2);
// Four upper-case hex digits: a glyph number or a UTF-16 code unit.
void appendHex4(QByteArray &out, quint32 value);

} // namespace PdfNumber
