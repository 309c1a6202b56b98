#pragma once

namespace tandix {

/// How often a level may be continued for a video. Normal levels and daily challenges are counted apart.
namespace VideoContinues {

/// `failCount` is how often this level has run out of time. The day's count starts afresh at 00:00 UTC.
bool IsOffered(bool isChallenge, int failCount);
void CountOne(bool isChallenge);

}  // namespace VideoContinues

}  // namespace tandix
