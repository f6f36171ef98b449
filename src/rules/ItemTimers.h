// Item timers (player state and game rules): the seconds left on up to 30 timed items
// that the server sends (66/1 a new list, 66/2 more entries), counted down once a second.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}

class TItemTimers {
public:
	static constexpr int Slots = 30;
	static constexpr double MaxSeconds = 864000; // ten days

	struct Timer {
		std::uint16_t ItemId = 0;
		double Seconds = 0;
	};

	// 66/1 clears the list first; both take 11-byte entries from byte 2 on. A slot outside
	// 1..30 is skipped; a cut entry ends the body unread.
	void RevItemTimers(net::BodyReader &body);
	void ClearItemTimers();
	// Once a second each occupied slot loses the time since its stamp; now is a date-time.
	void TickItemTimers(double now);

	// The occupied slots (each counted once, however often the server updates it).
	std::uint8_t ItemTimerCount = 0;
	std::array<Timer, Slots + 1> ItemTimers {};
	std::array<double, Slots + 1> ItemTimerStamps {};
	double ItemTimerTick = 0;
};

// The local player's one list.
TItemTimers &PlayerItemTimers();

} // namespace orvel
