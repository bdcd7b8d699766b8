// The program: runs the game on the terminal front end.
#include "platform/console.h"
#include "platform/system.h"
#include "platform/terminal/terminal.h"

namespace {

// Stands in for the game until start-up and the turn loop arrive: shows the screen's glyphs
// and colours, echoes every key's code, reads a line on L, ends on Esc (or with code 1 on X).
void KeyTester() {
  using namespace kob::con;
  ClrScr();
  Write(
      "Molverane Kob: console check. \xC9\xCD\xCD\xBB \xB0\xB1\xB2\xDB \xDF\xDC \x82\x85\x9C\r\n");
  for (int colour = 0; colour < 16; ++colour) {
    TextColor(colour);
    TextBackground(colour == 0 ? 7 : 0);
    WriteNumber(colour, 3);
  }
  TextColor(7 + 128);
  TextBackground(1);
  Write(" blinking ");
  TextColor(0);
  TextBackground(7);
  Write(" reverse ");
  TextColor(7);
  TextBackground(0);
  Write("\r\nPress keys (L reads a line, X exits with code 1, Esc ends):\r\n");
  for (;;) {
    SetCursorShape(CursorShape::kTall);
    char key = ReadKey();
    if (key == key::kEscape) return;
    if (key == 'x' || key == 'X') kob::sys::Exit(1);
    if (key == 'l' || key == 'L') {
      SetCursorShape(CursorShape::kNormal);
      Write("Line: ");
      std::string line = ReadLine(20);
      Write("You typed [" + line + "]\r\n");
      continue;
    }
    Write(" ");
    WriteNumber(static_cast<unsigned char>(key), 0);
    if (key == key::kExtended) {
      Write(",");
      WriteNumber(static_cast<unsigned char>(ReadKey()), 0);
    }
  }
}

}  // namespace

int main() {
  return kob::con::RunOnTerminal(KeyTester);
}
