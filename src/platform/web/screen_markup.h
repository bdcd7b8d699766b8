// The screen as HTML for the page: rows of coloured runs of text.
#pragma once

#include <string>

#include "platform/screen.h"

namespace kob::con {

// The 25 rows of `screen`, each a <div> holding every one of its 80 cells. Cells of the same
// colours make one <span> whose classes name them: "f" and the text colour (0 to 15), "b" and
// the background (0 to 7), and "k" when the text blinks. The characters are code page 437
// shown in Unicode, with the characters that HTML reserves escaped; a full or half block is
// wrapped in <i class="x x-full"> (x-upper, x-lower, x-left, x-right) for the page to draw.
std::string ScreenMarkup(const Screen& screen);

}  // namespace kob::con
