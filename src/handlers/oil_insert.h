// OIL and INSERT: the can of oil on the Great Lever, the credit card in the Tube's slot.
#pragma once

namespace kob::handlers {

// With the can of oil (6) carried, oils the lever of room 28 (OiledFlag), which PULL then
// moves; anywhere else there is nothing to oil.
void Oil();

// The card (8) goes into the slot of room 31 and stays there (CardInserted, slot 28), which
// powers the Tube between rooms 1 and 31. Reads CommandObject.
void Insert();

}  // namespace kob::handlers
