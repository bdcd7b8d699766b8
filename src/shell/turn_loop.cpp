// The turn loop: everything that happens between two commands, in its fixed order.
#include "shell/turn_loop.h"

#include "core/state.h"
#include "handlers/verb_chain.h"
#include "kob/msg/turn.h"
#include "kob/names.h"
#include "platform/console.h"
#include "platform/system.h"
#include "save/autosave.h"
#include "shell/game_end.h"
#include "shell/line_editor.h"
#include "shell/undo_again.h"
#include "story/characters.h"
#include "story/dead_end_notices.h"
#include "story/describe.h"
#include "story/score.h"
#include "text/printer.h"
#include "text/recent_lines.h"
#include "text/variants.h"
#include "world/met.h"
#include "world/objects.h"
#include "world/where.h"

namespace kob::shell {

namespace {

// A draw of Random(n) that gives 1: the game's one-in-n chance.
bool OneIn(int n) {
  return sys::Random(n) == 1;
}

void Tick() {
  if (!play.GameOver) story::RunCharacters();
}

// Mavis says something, prefixed with her name, unless she said it lately.
void MavisSpeaks() {
  const int k = sys::Random(10) + 1;
  text::PrintRemark(text::Remarks::kMavis, k, msg::MavisNamePrefix, loaded.MavisRemarks[k]);
}

// Five ways for Ernie to be upset, chosen at random.
constexpr std::string_view kErnieDistress[] = {msg::ErnieDistress1, msg::ErnieDistress2,
                                               msg::ErnieDistress3, msg::ErnieDistress4,
                                               msg::ErnieDistress5};

// Ernie laments, every turn while he is in room 21 with his telegram and no way home; a
// wail he wailed lately he keeps to himself.
void ErnieLaments() {
  const int k = sys::Random(5);
  const int wail = sys::Random(8) + 1;
  const std::string lead = std::string(msg::ErnieNamePrefix) + std::string(kErnieDistress[k]);
  text::PrintRemark(text::Remarks::kErnie, wail, lead, loaded.ErnieRemarks[wail]);
}

// The help screens leave the screen tidy themselves; no empty line after them.
bool PreviousCommandWasHelp() {
  return play.VerbKey.View() == "HELP" || play.VerbKey.View() == "REGI" ||
         play.CommandLine.View() == "INFO";
}

// The lead-ins of the not-understood reply, taken in turn; each ends with an opening quote.
constexpr std::string_view kNotUnderstood[] = {msg::NotUnderstoodLeadIn, msg::NotUnderstoodLeadIn_2,
                                               msg::NotUnderstoodLeadIn_3};

// The rain's three lines, each with its variants, taken in turn.
constexpr std::string_view kRainBegins[] = {msg::RainBegins, msg::RainBegins_2, msg::RainBegins_3};
constexpr std::string_view kRainStops[] = {msg::RainStops, msg::RainStops_2, msg::RainStops_3};
constexpr std::string_view kRainGoesOn[] = {msg::RainGoesOn, msg::RainGoesOn_2, msg::RainGoesOn_3};

// The player's first word, in lower case and between double quotes.
void NotUnderstood() {
  text::PrintText(text::InTurn(text::Rotating::kNotUnderstood, kNotUnderstood));
  con::Write(play.EchoWord);
  text::PrintLine("\".");
}

}  // namespace

void LetTimePass() {
  if (play.VerbKey.View() == "WAIT") {
    for (int i = 0; i < 3; ++i) Tick();
  }
  if (play.Handled == 1) Tick();
}

void RunWeather() {
  if (world::IsOutdoors()) {
    if (OneIn(15) && game.RainState == 0) {
      text::PrintLine(text::InTurn(text::Rotating::kRainBegins, kRainBegins));
      game.RainState = 255;
    }
    if (OneIn(25) && game.RainState == 1) {
      text::PrintLine(text::InTurn(text::Rotating::kRainStops, kRainStops));
      game.RainState = 0;
    }
    if (game.RainState == 1 && OneIn(10)) {
      text::PrintLine(text::InTurn(text::Rotating::kRainGoesOn, kRainGoesOn));
    }
  }
  if (game.RainState == 255) game.RainState = 1;
}

void RunRoomEvents() {
  if (!play.EventsArmed) return;
  if (OneIn(10) && game.AlanState == 1) story::AlanRemark();
  if (OneIn(6) && game.MavisRoom == game.CurrentRoom) MavisSpeaks();
  if (game.ErnieState == 1 && game.CurrentRoom == room::DeckchairBeach) ErnieLaments();
  if (game.CurrentRoom == room::PiratesCellar && game.PirateState == 0 && OneIn(5)) {
    const int k = sys::Random(12) + 1;
    text::PrintRemark(text::Remarks::kPirate, k, "", loaded.PirateRemarks[k]);
  }
}

void RunRoomRemarks() {
  if (!OneIn(8) || world::IsDark()) return;
  if (game.CurrentRoom == room::Sewer) {
    const int k = sys::Random(7) + 1;
    text::PrintRemark(text::Remarks::kSewer, k, "", loaded.Room25Remarks[k]);
  }
  if (game.CurrentRoom == room::LakeIsland || game.CurrentRoom == room::LakeShore) {
    const int k = sys::Random(6) + 1;
    text::PrintRemark(text::Remarks::kLake, k, "", loaded.Room49Remarks[k]);
  }
}

void RunHoldUp() {
  if (play.ThiefTimer < 5) play.ThiefTimer += 1;
  if ((game.CurrentRoom != room::Promenade && game.CurrentRoom != room::Rocks) ||
      game.ThiefState != 0)
    return;
  if (!OneIn(12)) return;
  if (world::CountHeld() > 3 && play.ThiefTimer == 5) {
    text::PrintText(msg::ThiefHoldUp1);
    text::PrintText(msg::ThiefHoldUp2);
    text::PrintLine(msg::ThiefHoldUp3);
    game.ThiefState = 3;
    world::NoteSight(Sight::HeldUpByTheThief);
  }
}

void PrepareForPrompt() {
  if (game.DayClock >= 120) game.DayClock = 0;
  play.EventsArmed = true;
  run.LineCount = 0;
  text::CountRemarkTurn();
  if (!PreviousCommandWasHelp()) text::EmptyLine();
  world::NoteWhatThePlayerMeets();
}

void EndTurn() {
  story::TellNewDeadEnds();  // what the command has lost for good, said at once
  if (play.Handled != 0 || play.CommandLine.View() == "QUIT" || play.GameOver) {
    story::StatusLine();
  } else {
    NotUnderstood();
  }
}

bool GameHasEnded() {
  return play.CommandLine.View() == "QUIT" || play.GameOver;
}

void PlayOneTurn() {
  LetTimePass();
  story::TellNewDeadEnds();  // and what the world's tick has lost
  if (!play.GameOver) {
    RunWeather();
    RunRoomEvents();
    RunRoomRemarks();
    RunHoldUp();
    ReadCommand();  // the prompt, the autosave, and UNDO, AGAIN and HINT (shell/undo_again.h)
    handlers::UnderstandCommand();
  }
  EndTurn();
}

void PlayTurns() {
  do {
    PlayOneTurn();
  } while (!GameHasEnded());
}

// After UNDO at the play-again question: the turn whose command was taken back goes on from
// its prompt (the characters have acted for it already), then the turns as ever.
void ResumeAtPrompt() {
  ReadCommand();
  handlers::UnderstandCommand();
  EndTurn();
  if (!GameHasEnded()) PlayTurns();
}

bool PlayGame(bool fromPrompt) {
  for (;;) {
    try {
      fromPrompt ? ResumeAtPrompt() : PlayTurns();
    } catch (const con::InputEnded&) {
      // The player has gone (a script of commands has run out): the half-answered prompt
      // ends, and the game ends as after QUIT, with nobody left to ask about another.
      text::EmptyLine();
      EndOfGameReport();
      return false;
    }
    // A QUIT or the win has ended the game for good. After a death its autosave stays until
    // the question below is answered: U takes the fatal command back and the game goes on.
    if (!play.GameOver) save::DropAutosave();
    EndOfGameReport();
    if (!AskPlayAgainOrUndo()) {
      save::DropAutosave();
      return play.CommandLine.View() == "Y";
    }
    fromPrompt = true;
  }
}

}  // namespace kob::shell
