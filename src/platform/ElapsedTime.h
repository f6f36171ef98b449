// Elapsed-time tests, asked by everything in the client that paces itself: has at least
// Ms milliseconds passed since a stored start? They keep no state; the caller stores the
// start and restarts it after a True answer. Every date-time pacing of the client goes
// through IsTimeElapsedMs, so all of it rounds and treats a clock set back alike.
#pragma once

#include <cstdint>

namespace orvel {

// Start is a date-time (days since 1899-12-30, as platform::Now() gives it). The
// difference is rounded to whole milliseconds, halves to even. A start after the current
// date-time means the wall clock was set back (or a daylight-saving hour ended): that is
// never elapsed, for any Ms, until the caller restarts its timer. A start that is not a
// number counts as elapsed; an Ms below 0 counts as 0.
bool IsTimeElapsedMs(std::int64_t Ms, double Start);

// Start is a value of the 32-bit tick count (platform::TickCount()) kept in a double.
// The difference is taken modulo 2^32, so a start from before the counter wrapped still
// counts its real age. True exactly when that age is at least Ms.
bool IsTickElapsed(std::uint32_t Ms, double Start);

} // namespace orvel
