// The 49 topic words of ASK (data only), found anywhere in the question by substring search.
#include "handlers/ask_replies.h"

namespace kob::handlers::ask {

const Table<std::string_view, 1, 49> TopicWords{{
    "IBBERS", "CAVE",   "SPONDO", "MADAME", "INVOIC",  //  1..5
    "LEVER",  "TOMKIR", "WEXALL", "ORVE",   "TESK",    //  6..10
    " SEX",   "SPINDL", "CROTCH", "PASSWO", "PAIN",    // 11..15
    "GOLD",   "CHURCH", "ZOO",    "COLOUR", "PAINT",   // 16..20
    "MURDER", "DEATH",  "SHIP",   "PETALS", "ROSE",    // 21..25
    "HYPNO",  "STOMAC", "ACHE",   "PADDED", "POLICE",  // 26..30
    "CELL",   "TREASU", "NOSE",   "JUMPER", "MALLET",  // 31..35
    "PLANET", "BEARD",  "WEASEL", "TRANSM", "BEACH",   // 36..40
    "AUDIT",  "TRAIL",  "FORCE",  "FIELD",  "MUSIC",   // 41..45
    "PIANO",  "LIBRAR", "COMPUT", "ESCAP",             // 46..49
}};

}  // namespace kob::handlers::ask
