// The world between two commands: the day clock, the characters' walks, the timers, the
// deadly rooms, and the endings that follow the postman's killing.
#pragma once

#include <string_view>

namespace kob::story {

// One tick of the world, in a fixed order: the day clock and its messages, Alan's comings
// and goings, the clock, the night sight, Grog's and the guard's walks, the quarter to
// three, rooms 13, 29, 40, 47, Mavis following, the tailor and the body, the body timer,
// the postman's circuit, and room 34. A death does not stop the later steps of the tick.
// Reads and writes most of game; writes play.ClockHour, ClockMinute, GuardAlerted,
// GameOver.
void RunCharacters();

// Reports a character walking from one room to another when either is the player's room:
// one line, made of the arrival or departure text, the direction seen from the player's
// room, and the matching tail. Reads game.CurrentRoom and the exit tables.
void ReportCharacterMove(int fromRoom, int toRoom, std::string_view arriveText,
                         std::string_view arriveTail, std::string_view leaveText,
                         std::string_view leaveTail);

// One of Alan's remarks, now and then with a follow-up; a remark (or follow-up) made in the
// last twenty turns is not made again, though its draws are. Returns whether he said anything.
bool AlanRemark();

// The tailor finds the dead postman in his shop and leaves it for good.
// Reads game.PostmanName; writes game.TailorState.
void TailorSeesBody();

// The alarm of the sorting office: with the body here the player is caught, otherwise he
// is put out into room 16. Writes game.CurrentRoom, MavisRoom.
void Room17Alarm();

// The ending in which the player is caught with the postman's body. Nothing happens in
// rooms 32 and 33 until the guard has seen the body. Writes play.GameOver, CommandLine,
// VerbKey.
void CaughtEnding();

// The search for the missing postman, once per command from the ninth tick after the
// killing: the player is caught unless the body is hidden where the searchers never look.
void BodySearch();

// The fruit of room 24 kills the player once its counter has reached 18; once per command.
void IllnessDeath();

}  // namespace kob::story
