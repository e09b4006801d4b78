#pragma once

#include <QString>

#include <functional>

// Runs a button's work; a database or printer error becomes a message
// ("Could not post the bill: ...") instead of leaving the slot.
namespace BillingAction {

bool run(const QString &what, const std::function<void()> &work);

} // namespace BillingAction
