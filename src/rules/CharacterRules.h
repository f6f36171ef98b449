// Character tests, looks and the NPC-based stat growth (player state and game rules):
// flying and robot form, the pose action and effect picture of a look, the gathering
// NPCs, the packed pet look code, the house-thing and charm look-ups of the local player,
// and the rule that gives an NPC-based character its five attributes for a level.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class RuleHuman;
class RulePlayer;

bool WearsItem25041(const RuleHuman &c); // equipment slots 7..11 only
bool IsFlying(const RuleHuman &c);
bool IsRobotOrFlying(const RuleHuman &c);
bool IsRemoteControlActive(const RulePlayer &p);
constexpr bool IsBgm0040Map(std::uint16_t map) { return map == 10118 || map == 11250 || map == 11550 || map == 13000; }
bool IsUsedThisWeek(const RulePlayer &p, std::uint16_t itemId);
std::uint16_t PoseActionOfBody(const RuleHuman &c);
// The special light of a worn look; empty for none.
std::string_view SpecialEffectName(const RuleHuman &c);
// Draws the battle mark on an NPC whose record byte 109 is 3 while the local player
// fights; true when drawn.
bool DrawBattleNpcMark(const RuleHuman &c);
bool IsGatherNpc(std::int32_t npcId);
constexpr bool IsGatherBlocked(std::int32_t) { return false; }
// Mode -1 writes the nine digits of the code into the look digits 39..41, 3..5 and 6..8.
void SeparatePetPatt(std::array<std::uint8_t, 45> &look, std::int32_t code, int mode);

// The house-thing mask of the local player, scanned once from its furniture table.
struct HouseThingScan {
	std::uint8_t Kinds = 0;
	std::uint8_t Done = 0;
};
void ScanHouseThingKinds(const RulePlayer &p, HouseThingScan &scan);
bool HasHouseThing39070(const RulePlayer &p);
int EquippedCharmLevel(const RulePlayer &p);
int EquipSlotOfItem(const RulePlayer &p, int partnerSlot, std::uint16_t itemId);

int LevelForGrade(int grade, int baseLevel);
// Writes the five attributes of a character built from an NPC record for a level; an
// NPC whose five base values sum to 0 is left unchanged.
void GrowStatsToLevel(RuleHuman &c, int level);

} // namespace orvel
