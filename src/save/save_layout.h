// Where each saved variable stands in the save file: the fixed lines and the order of the
// byte variables, shared by the writer and the reader.
#pragma once

#include <array>
#include <string_view>

#include "core/state.h"

namespace kob::save {

inline constexpr int kLineCount = 199;

// Lines 1 to 3. The reader checks only the three letters after the opening quote.
inline constexpr std::string_view kTitleLine = "\"Molverane Kob\" save file";
inline constexpr std::string_view kTitleLetters = "Mol";
inline constexpr std::string_view kWarningLine = "Hack around at your own peril";

// Line 39: the verb key of the command that saved, then this mark when the troll is gone.
inline constexpr std::string_view kVerbLine = "SAVE";
inline constexpr char kTrollGoneMark = 1;

using ByteField = Byte GameState::*;

// Lines 4 to 12, signed numbers; line 13 is the postman's name.
inline constexpr std::array<ByteField, 9> kLines4To12 = {
    &GameState::BallBurst,   &GameState::CarrotEaten, &GameState::AlanState,
    &GameState::BombDug,     &GameState::MilkState,   &GameState::TailorStage,
    &GameState::PostmanStep, &GameState::DayClock,    &GameState::CurrentRoom,
};

// Lines 14 to 38, signed numbers.
inline constexpr std::array<ByteField, 25> kLines14To38 = {
    &GameState::CardInserted,   &GameState::WalrusWolfGone, &GameState::TailorState,
    &GameState::GorillaRoom,    &GameState::GorillaStep,    &GameState::OiledFlag,
    &GameState::Room37Boom,     &GameState::GuardStep,      &GameState::BoxerCount,
    &GameState::BoxerState,     &GameState::RainState,      &GameState::AlanAttacks,
    &GameState::SlideCount,     &GameState::PreviousRoom,   &GameState::BodyTimer,
    &GameState::MavisWandering, &GameState::MavisRoom,      &GameState::PostmanDead,
    &GameState::SeedInMouth,    &GameState::GorillaState,   &GameState::ErnieState,
    &GameState::PirateState,    &GameState::ThiefState,     &GameState::GuardRoom,
    &GameState::TripwireSprung,
};

// Lines 41 to 170 give, object by object, its puzzle's points (objects 1 to 40 only), its
// room and how it is held. The 13 changing exits follow (world/map.h), then these steps of
// the postman's route.
inline constexpr int kScoredObjects = 40;
inline constexpr int kFirstSavedRouteStep = 7, kLastSavedRouteStep = 12;

// Lines 191 to 198 are empty.
inline constexpr int kEmptyLines = 8;

}  // namespace kob::save
