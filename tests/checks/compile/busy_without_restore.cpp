// refused as: private
// The busy cursor set by hand stays on when the work fails.
#include "platform/Ui.h"

void printTheTimes()
{
    Ui::instance().setBusy(true);
    Ui::instance().setBusy(false);
}
