// One order form: the notice and the offer, the other game, and the form itself, laid out
// to be filled in (or printed) from one screen.
#pragma once

#include "help/order_countries.h"

namespace kob::help {

// Prints the form from the cursor on. Its title goes on the bottom line of the window and
// the receiver's address is written afterwards into the left column under "TO:". Ends with
// <MORE>, so that the form can be read before the registration menu comes back.
void OrderForm(const OrderCountry& country);

}  // namespace kob::help
