// The can't-see reply.
#include "handlers/cant_see.h"

#include "kob/msg/people.h"
#include "text/printer.h"

namespace kob::handlers {

void PrintCantSee(std::string_view name) {
  text::Print3L(msg::CantSeeLeadIn, name, msg::CantSeeEnding);
}

}  // namespace kob::handlers
