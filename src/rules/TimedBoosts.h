// Timed boosts, statuses and protections of the local player (player state and game
// rules): the server holds five stat boosts, an island status, an equipment protection
// time, the permanent stat pills of the player and its partners and the item lock's two
// flags; the client mirrors them and shows their times and expiries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class BodyReader;
}

// Days, hours and minutes of a number of minutes, each left out at 0: "1Day 1hr30min".
std::string BoostTimeText(std::uint32_t minutes, std::string_view hourWord);

class TPlayerBoosts {
public:
	static constexpr std::uint16_t IslandItem = 34181;
	static constexpr int StatPillCount = 5;
	static constexpr int PartnerSlots = 10;

	// 5/42, 5/43, 23/106, 23/119, 23/175, 23/176, 23/181.
	void RevItemLockFlags(net::BodyReader &body);
	void RevEquipProtect(net::BodyReader &body);
	void RevIslandStatus(net::BodyReader &body);
	void RevBuffs(net::BodyReader &body);
	void RevStatPill(net::BodyReader &body);
	void RevStatPills(net::BodyReader &body);
	void RevAbilityPill(net::BodyReader &body);

	// The island status's offer: refused in a battle, at a stall, in a vehicle or on maps
	// that allow no teleport; else 23/110 with 2.
	void TeleportToIsland();

	// Level 0..15 of boost k = 1..5 (ATK, DEF, MATK, MDEF, SPD).
	std::uint8_t BuffLevel(int k) const { return static_cast<std::uint8_t>((BuffLevels >> (4 * (k + 1))) & 0xF); }

	std::uint32_t BuffLevels = 0;
	std::uint8_t IslandStatus = 0;
	std::uint8_t EquipProtectState = 0;
	std::uint8_t EquipProtectFlag = 0;
	std::array<std::uint8_t, StatPillCount + 1> StatPills {}; // 1..5
	// The security lock: a code is set (SavelockSet), the lock is open until the next login
	// (SavelockOpen), and the actions 1..7 it covers (SavelockFlags).
	std::uint8_t ItemLockOn = 0;
	std::uint8_t ItemUnlocked = 0;
	std::array<std::uint8_t, 8> SavelockFlags {};
	// The partners' ability pills by partner slot 1..10 and ability index 1..255.
	std::array<std::array<std::uint8_t, 256>, PartnerSlots + 1> AbilityPills {};
};

// The local player's one set of these values.
TPlayerBoosts &PlayerBoosts();

} // namespace orvel
