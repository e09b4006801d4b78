// refused: QDoubleSpinBox::valueFromText\(
// checked as: corvalin_billing_windows
// A box's text read as a number by a spin box's own parser.
#include <QDoubleSpinBox>
#include <QLineEdit>

double snippetTypedFee(const QLineEdit *box)
{
    QDoubleSpinBox reader;
    return reader.valueFromText(box->text());
}
