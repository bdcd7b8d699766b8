// The 41 words by which a command names a person, a creature or a piece of named scenery,
// and FindCharacter, which decides which one the command means.
#pragma once

#include <string>
#include <string_view>

namespace kob::handlers {

inline constexpr int kCharacterCount = 41;

// The numbers FindCharacter answers with. 1..21 are people and creatures, 22..40 named
// scenery, 41 the troll. Several numbers share one person: "man" (12) may be the thief,
// Ernie or the tailor, whoever is about.
namespace chr {
inline constexpr int kPostman = 1, kAlan = 2, kGribbley = 3, kThief = 4, kMavis = 5, kCows = 6,
                     kGorilla = 7, kGrog = 8, kPirate = 9, kRats = 10, kErnie = 11, kMan = 12,
                     kAttendant = 13, kYitshak = 14, kElf = 15, kSecurity = 16, kGuard = 17,
                     kTailor = 18, kWalrus = 19, kWolf = 20, kTermite = 21, kMural = 22, kLoo = 23,
                     kToilet = 24, kPlant = 25, kSign = 26, kTent = 27, kSafe = 28, kSlide = 29,
                     kChains = 30, kSewage = 31, kSewer = 32, kLake = 33, kBanner = 34, kHole = 35,
                     kRock = 36, kWalls = 37, kArchway = 38, kAnemone = 39, kButton = 40,
                     kTroll = 41;
}  // namespace chr

// The character the command names, 0 for none; the lowest-numbered match word wins, so
// POSTMAN is the postman and not a man. HIM (and HER, for Mavis and the cows) first turns
// the whole command into the last person named, and LEWIS, DODGSO and ELVES become the
// walrus, the wolf and the elf; these rewrites stay in CommandLine for the rest of the turn.
// Sets play.CharacterName to the match's article and name, and play.LastCharacterWord to
// its match word when it is a person or creature (not when it is scenery).
int FindCharacter();

// The same search in other text (a part of the command, or a name): the rewrites of HIM, HER
// and the names happen to `text`, and CommandLine stays as it is.
int FindCharacterIn(std::string& text);

// Kid Sparky the boxer and the desk sergeant have no character word: the game's list of the
// 41 was drawn up without them. These find their own words in `text` (a command or a part
// of it): BOXER, SPARKY or KID; SERGEANT or DESK.
bool NamesTheBoxer(std::string_view text);
bool NamesTheSergeant(std::string_view text);

// Article and display name of a character, packed, as the replies print it ("a gorilla",
// "the cows", "an elf", "Alan").
std::string CharacterNameOf(int character);

}  // namespace kob::handlers
