// POP and BURST: the balloon, the needle, and the termite of the cliff top.
#pragma once

namespace kob::handlers {

// Bursts the carried balloon (4) with the carried needle (34), once (BallBurst); the bang on
// the cliff top (34) frightens the termite away and opens the way north (slot 24). The
// balloon is then described as burst (BalloonText).
void Pop();

}  // namespace kob::handlers
