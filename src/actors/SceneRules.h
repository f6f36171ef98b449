// Small rules the character scene's passes share (characters subsystem): the kinds of the
// draw list beyond the character kinds, and the tests several passes ask.
#pragma once

#include <cstdint>
#include <vector>

namespace orvel {

class THuman;
class TPlayer;
struct DrawListEntry;

enum SceneKind : std::uint8_t {
	KindGroundObject = 5,
	KindLargeTile = 17,
	KindUtensil = 18,
	KindCamp = 20,
	KindGroundItem = 21,
	KindCityPlacing = 25,
	KindCityInhabitant = 26,
	KindCityFarmer = 27,
	KindCityAirUnit = 28,
	KindCityBuilding = 29,
	KindCityPublic = 31,
};

// The partners that fly beside their owner.
constexpr bool IsFlyingPartnerNpc(std::uint32_t npc)
{
	return npc == 12002 || npc == 12004 || npc == 12007 || npc == 12009 || npc == 12015 || npc == 12017;
}
// Riding a vehicle whose ride class flies.
bool SceneIsFlying(const THuman &c);
// House maps in an ordinary area and city maps are drawn by their own passes.
bool SceneSkipsList(const TPlayer &player);
// Orders the draw list by depth as std::stable_sort does (equal keys keep their order),
// merging through Scratch, which the caller keeps, instead of a buffer made each frame.
void SortByDepth(std::vector<DrawListEntry> &List, std::vector<DrawListEntry> &Scratch);
// The ids of the hidden kinds (105..107) are drawn last.
bool SceneIsHiddenKind(const THuman &c);
// On the battle-royale map while the event runs: another player outside battle whose team
// leader is neither itself nor the local player's leader is not shown.
bool BattleRoyaleHidesPlayer(const THuman &c);
// The scale of an NPC seen from the sky by its screen row and half the surface height.
std::int32_t SceneNpcScale(std::int32_t screenY, std::int32_t halfHeight);

} // namespace orvel
