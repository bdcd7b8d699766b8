// The registration sub-menu (key B of the help menu): an order form per country, and the
// ways to pay from the rest of the world.
#pragma once

namespace kob::help {

// Runs the sub-menu until Q, at WrapColumn 80. A prints the United Kingdom's order form
// straight below the menu; B to E clear the window for theirs; F shows the rest of the
// world. On Q: WrapColumn is as it was again and Handled := 1, and the help menu takes over.
void RegistrationMenu();

}  // namespace kob::help
