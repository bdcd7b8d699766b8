// BUY, PAY and SELL: the honesty box of the greengrocer's, the tailor and the Word Market.
#pragma once

namespace kob::handlers {

// BUY or PAY with the money or the card: the cucumber of room 15 (once; GorillaRoom is the
// bought flag until Grog walks), and the tailor's and Yitshak's answers. Reads and writes
// ObjectHeld, ObjectRoom, GorillaRoom and ItObject.
void Buy();
// SELL: in the Word Market with Alan along, Alan sells Yitshak a story and is paid with a
// new door word of six letters, which replaces DoorWord. Reads AlanState, writes DoorWord.
void Sell();

}  // namespace kob::handlers
