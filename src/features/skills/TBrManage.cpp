// The battle-royale event's state and its queries.
#include "features/skills/TBrManage.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneRules.h"

namespace orvel {

// Answers whether the battle-royale event runs where the local player stands and whether another
// player is an opponent there; each query goes through BrActiveOn.
TBrManage *BrManage = nullptr;

bool BrActiveOn(std::uint8_t Active, std::uint16_t PlayerMap) { return Active == 1 && PlayerMap == BrMapNumber; }

bool TBrManage::IsActiveHere() const { return Player != nullptr && BrActiveOn(Active, Player->MapNo); }

bool TBrManage::IsActiveHereForFight() const { return IsActiveHere(); }

bool TBrManage::IsOpponent(std::uint32_t PlayerId) const
{
	// IsActiveHere comes first because it also proves Player is not null before its Id is read.
	if (!IsActiveHere() || PlayerId == Player->Id || HumManage == nullptr) return false;
	const std::int32_t slot = HumManage->IndexOfId(PlayerId);
	const TPlayers *other = slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
	return other != nullptr && BattleRoyaleHidesPlayer(*other);
}

} // namespace orvel
