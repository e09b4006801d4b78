#include "billing/windows/BillingAction.h"

#include "foundation/Numbers.h"
#include "platform/Ui.h"

#include <QLineEdit>

#include <exception>
#include <stdexcept>

bool BillingAction::run(const QString &what, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        Ui::instance().setBusy(false);
        Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, QString::fromUtf8(error.what())));
        return false;
    }
}

Currency BillingAction::typedAmount(QLineEdit *box, const QString &what)
{
    const std::optional<Currency> amount = Numbers::amountValue(box->text());
    if (!amount) {
        const QString refusal = Numbers::amountRefusal(box->text());
        throw std::runtime_error(((what.isEmpty() ? refusal : what + u' ' + refusal) + u'.').toStdString());
    }
    box->setText(amount->toString(2));
    return *amount;
}
