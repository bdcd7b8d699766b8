// BURY and PLANT: the postman's body in the pirate's cellar, and the grape seed.
#pragma once

namespace kob::handlers {

// Buries the carried object named in the command (CommandObject). Only the body (25) is
// really buried, and only in the dug-over floor of room 48 once the pirate has gone and the
// pig is up; anywhere else half of it shows and it is left lying. The seed (43) is planted:
// the command becomes PLANT for the next test of the chain.
void Bury();

// Plants the carried seed (43) anywhere that is not indoors: a vine shoots up and a bird
// drops the ticket (38) in the room (slot 38).
void Plant();

}  // namespace kob::handlers
