// The map-number rules that consult the scene table and the managers (player state and
// game rules).
#include "rules/MapNumberRules.h"

#include "data/DataTables.h"
#include "rules/CharacterRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

bool IsSkyMap(std::uint16_t map, bool ignoreState, bool ignoreFlying)
{
	// The map first: the figures ask for every layer, and nearly every map is no sky map.
	if (map != 58002 && map != 60016) return false;
	const RulesLinks &links = Links();
	if (links.managers && links.managers->MinigameNumber() != 0) return false;
	const RulePlayer *player = links.player;
	if (!ignoreFlying && !(player && IsRobotOrFlying(*player))) return false;
	return ignoreState || !player || player->BattleState() == 0;
}

bool IsNoTeleportMap(std::uint16_t map)
{
	if (IsMapGroup10004(map) || IsHouseMap(map)) return true;
	// An unknown map reads the header record's rule byte, as the table answers.
	if (FSceneData && (FSceneData->GetSceneFlags(map) & 4) != 0) return true;
	return IsMapGroup10073(map) || IsMapGroup10041(map) || IsBrMap(map) || IsCastleExcludedMap(map)
	    || IsNoInteractionMap(map);
}

int MapRestrictionKind(std::uint16_t map, std::int32_t id)
{
	if (id == 11197005) return 0;
	int kind = 0;
	if (IsMapGroup10041(map) || map == 12064 || map == 10065 || map == 10066 || map == 10068 || map == 10140
	    || map == 10141 || (map >= 10197 && map <= 10208) || map == 10210 || (map >= 11825 && map <= 11829)
	    || IsMapGroup10073(map))
		kind = 1;
	if (Links().managers && Links().managers->IsInstanceMap(map)) kind = 2;
	if (IsMapGroup63251(map)) kind = 3;
	return kind;
}

} // namespace orvel
