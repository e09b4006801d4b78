/*
 * Gives the one shared BillingHooks, built on the first call and kept for the rest of the program.
 */
#include "roster/windows/BillingHooks.h"

BillingHooks &BillingHooks::instance()
{
    static BillingHooks hooks;
    return hooks;
}
