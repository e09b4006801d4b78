/*
 * Turns the text of an amount box into Currency and rewrites the box with two decimals; a text
 * that is refused throws a runtime_error whose message starts with the box's name when one is
 * given.
 */
#include "billing/windows/BillingAction.h"

#include "foundation/Numbers.h"

#include <QLineEdit>

#include <stdexcept>

Currency BillingAction::typedAmount(QLineEdit *box, const QString &what, Numbers::AmountSign sign)
{
    const std::optional<Currency> amount = Numbers::amountValue(box->text(), sign);
    if (!amount) {
        const QString refusal = Numbers::amountRefusal(box->text(), sign);
        throw std::runtime_error(((what.isEmpty() ? refusal : what + u' ' + refusal) + u'.').toStdString());
    }
    box->setText(amount->toString(2));
    return *amount;
}
