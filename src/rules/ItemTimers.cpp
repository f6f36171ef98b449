// Item timers of the local player.
#include "rules/ItemTimers.h"

#include <vector>

#include "net/BodyReader.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Keeps the countdown of the timed items: RevItemTimers files the server's entries by slot with
// the time they came, and TickItemTimers later takes off what has passed since each stamp. Both
// times must come from the same clock, counted in days, hence the conversion to seconds.
constexpr std::uint8_t kNewListSub = 1;
constexpr std::size_t kEntryBytes = 11;
constexpr double kSecondsPerDay = 86400;
constexpr double kTickDays = 1000.0 / 86400000.0;

struct TimerEntry {
	std::uint8_t slot = 0;
	std::uint16_t itemId = 0;
	double seconds = 0;
};

} // namespace

TItemTimers &PlayerItemTimers()
{
	static TItemTimers timers;
	return timers;
}

void TItemTimers::ClearItemTimers() { *this = {}; }

void TItemTimers::RevItemTimers(net::BodyReader &body)
{
	std::vector<TimerEntry> entries;
	// A body of 24 bytes gives entries at 2 and 13; one of 23 gives only the first.
	for (std::size_t at = 2; at + kEntryBytes <= body.Length(); at += kEntryBytes)
		entries.push_back({ body.U8(at), body.U16(at + 1), body.F64(at + 3) });
	if (body.SubCode() == kNewListSub) ClearItemTimers();
	const double now = platform::Now();
	for (const TimerEntry &e : entries) {
		if (e.slot < 1 || e.slot > Slots) continue;
		// Every entry counts, also one that replaces a slot's timer; the count stays in its byte.
		if (ItemTimerCount < 255) ++ItemTimerCount;
		ItemTimers[e.slot] = { e.itemId, e.seconds };
		ItemTimerStamps[e.slot] = now;
	}
}

void TItemTimers::TickItemTimers(double now)
{
	if (ItemTimerCount == 0) return;
	if (ItemTimerTick == 0) ItemTimerTick = now;
	if (now - ItemTimerTick < kTickDays) return;
	int seen = 0;
	for (int slot = 1; slot <= Slots && seen < ItemTimerCount; ++slot) {
		Timer &t = ItemTimers[static_cast<std::size_t>(slot)];
		if (t.ItemId == 0) continue;
		++seen;
		if (t.Seconds <= 0) continue;
		double &stamp = ItemTimerStamps[static_cast<std::size_t>(slot)];
		// Measured from the slot's own stamp, so a late tick loses nothing: 10 seconds left and 3
		// passed give 7.
		const double left = t.Seconds - (now - stamp) * kSecondsPerDay;
		// An expired item stays in its slot with 0 seconds.
		t.Seconds = left > MaxSeconds ? MaxSeconds : left > 0 ? left : 0;
		stamp = now;
	}
	ItemTimerTick = now;
}

} // namespace orvel
