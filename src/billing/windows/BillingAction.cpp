#include "billing/windows/BillingAction.h"

#include "foundation/Numbers.h"
#include "platform/CommandGuard.h"

#include <QLineEdit>

#include <stdexcept>

bool BillingAction::run(const QString &what, const std::function<void()> &work)
{
    return CommandGuard::run(what, work);
}

Currency BillingAction::typedAmount(QLineEdit *box)
{
    const std::optional<Currency> amount = Numbers::amountValue(box->text());
    if (!amount)
        throw std::runtime_error(QStringLiteral("the amount %1 is too large.").arg(box->text().trimmed()).toStdString());
    box->setText(amount->toString(2));
    return *amount;
}
