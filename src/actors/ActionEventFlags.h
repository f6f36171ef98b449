// The on/off flags of the server's limited-time shop and mini-game events (characters
// subsystem): eight byte flags set by announcements and 88/73, read by the mall and the
// mini-game windows.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

class TSpecActionSet {
public:
	// 0 becomes 1; any other value stays.
	static void SetFlag(std::uint8_t &flag)
	{
		if (flag == 0) flag = 1;
	}
	// 1 becomes 0; any other value stays.
	static void ClearFlag(std::uint8_t &flag)
	{
		if (flag == 1) flag = 0;
	}
	// Flags 0 and 1 go when the player enters the world.
	void ClearForWorldEntry() { Flags[0] = Flags[1] = 0; }
	// Flags 2, 5, 6 and 7 go when the game session is torn down.
	void ClearForSessionReset() { Flags[2] = Flags[5] = Flags[6] = Flags[7] = 0; }

	std::array<std::uint8_t, 8> Flags {};
};

extern TSpecActionSet *SpecActionSet;

} // namespace orvel
