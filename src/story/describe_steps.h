// The steps of a room description, shared by the files that make it up.
#pragma once

#include <string_view>

#include "core/table.h"

namespace kob::story {

// The five words of the sequence of rooms 19 and 7, one per stage of the boxer puzzle.
extern const Table<std::string_view, 2, 6> Room19Words;

// Events of the way just taken (the slide, the tripwire's way, the troll's stairs); may
// move the player back to room 19.
void WayEvents();
// The sequence of room 19; true when it ran, and the description ends there.
bool Room19Sequence();
// Events of arriving: the tripwire, the thief, the climb to room 34, the guard's first
// appearance, the deadly rooms 38 and 50.
void ArrivalEvents();
// The sentences that tell the state of the room's puzzles, in their fixed order.
void StateSentences();
// What happens after the description: the champagne in room 4, the troll's speech, Grog
// taking the key, the cow in the sorting office (true: the description ends there), the
// thief's demand, the noise of rooms 30, 32 and 33, the weather.
void TakeChampagne();
void TrollSpeech();
void GrogTakesKey();
bool CowInSortingOffice();
void ThiefFollows();
void Noise();
void Weather();

}  // namespace kob::story
