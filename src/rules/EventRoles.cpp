// Event role records (player state and game rules).
#include "rules/EventRoles.h"

#include <algorithm>
#include <cstdlib>

namespace orvel::eventrole {

// Fills a role record from an event NPC in one pass, after a reset so that nothing of an earlier
// use stays in it. Lists counted from 0 in the NPC land one place higher in the role. The movement
// kind is settled first, because it decides which of the path, range and extra fields are filled
// after it. The NPC itself changes in one case: a speed outside its range is written back.
bool MakeRoleFromNpc(TZello_NpcView &npc, TRole &role)
{
	role = {};
	role.RoleNo = npc.Number;
	role.NpcId = npc.NpcId;
	const std::size_t looks = std::min<std::size_t>(npc.Looks.size(), 10);
	role.LookCount = static_cast<std::uint16_t>(looks);
	for (std::size_t i = 0; i < looks; ++i)
		if (npc.Looks[i] != 0) role.Looks[i + 1] = npc.Looks[i];
	role.Word1 = npc.Word1;
	role.Word2 = npc.Word2;
	role.Word3 = npc.Word3;
	role.Value2 = npc.Value2;
	role.Flag2 = npc.Flag2;
	role.Byte3 = npc.Byte3;
	role.TalkCount = npc.TalkCount;

	switch (npc.Movement) {
	case 2:
		role.MoveKind = 4;
		break;
	case 3:
		role.MoveKind = 3;
		break;
	case 4:
		role.MoveKind = 5;
		break;
	case 5:
		role.MoveKind = 6;
		break;
	default:
		role.MoveKind = 1;
		break;
	}
	// Kinds 4 and 6 carry a value with each path point; the other kinds take the single Value1
	// instead.
	const bool valued = role.MoveKind == 4 || role.MoveKind == 6;
	const std::size_t points = std::min({ npc.PointX.size(), npc.PointY.size(), std::size_t { 50 } });
	role.PathCount = static_cast<std::uint8_t>(points);
	role.PathX[0] = npc.StartX;
	role.PathY[0] = npc.StartY;
	for (std::size_t i = 0; i < points; ++i) {
		role.PathX[i + 1] = npc.PointX[i];
		role.PathY[i + 1] = npc.PointY[i];
		if (valued && i < npc.PointValue.size()) role.PathValue[i + 1] = npc.PointValue[i];
	}
	if (!valued) role.Value1 = npc.Value1;
	// Must follow the path copy: it drops the points and replaces the start in entry 0 by the
	// offset one.
	if (role.MoveKind == 3) {
		role.PathCount = 0;
		role.PathX[0] = npc.StartX + npc.RangeOffsetX;
		role.PathY[0] = npc.StartY + npc.RangeOffsetY;
		role.RangeW = std::abs(npc.RangeX2 - npc.RangeX1);
		role.RangeH = std::abs(npc.RangeY2 - npc.RangeY1);
	}
	if (role.MoveKind == 5 || role.MoveKind == 6) {
		role.Extra1 = npc.Extra1;
		role.Extra2 = npc.Extra2;
	}

	role.Mode = npc.ModeByte == 1 ? 3 : npc.ModeByte == 2 ? 2 : 1;
	if (npc.Speed < 1 || npc.Speed > 10) npc.Speed = 2;
	role.Speed = role.Speed2 = npc.Speed;
	static constexpr std::uint8_t kFacing[9] = { 0, 0, 7, 6, 5, 4, 3, 2, 1 };
	if (npc.Direction >= 1 && npc.Direction <= 8) role.Facing = kFacing[npc.Direction];

	role.X = npc.StartX;
	role.Y = npc.StartY;
	// StartX 100 gives (100 - 20) / 20 = 4 and CellX 5; a start left of 20 is held at column 0.
	role.CellX0 = std::max(npc.StartX - 20, 0) / 20;
	role.CellY0 = std::max(npc.StartY - 80, 0) / 20;
	role.CellX = role.CellX0 + 1;
	role.CellY = role.CellY0 + 1;
	role.CellW = 3;
	role.CellH = 4;
	if ((npc.FlagByte & 1) != 0)
		role.FlagA = 1;
	else
		role.FlagB = 1;
	if ((npc.FlagByte & 2) != 0) role.FlagC = 1;

	const auto addMotions = [&role](int from, int to) {
		// Both groups together fill entries 1 to 51 exactly; the limit keeps the count inside the
		// 52-entry array.
		for (int m = from; m <= to && role.MotionCount < 51; ++m)
			role.Motions[++role.MotionCount] = static_cast<std::uint8_t>(m);
	};
	if ((npc.MotionFlags & 1) != 0) addMotions(1, 16);
	if ((npc.MotionFlags & 2) != 0) addMotions(17, 51);

	for (std::size_t b = 0; b < npc.Talk.size(); ++b)
		if (npc.Talk[b][0] != 0) role.Talk[b + 1] = npc.Talk[b];
	// Items keep their places, as the looks do: entry k is the NPC's item byte k.
	role.ItemCount = static_cast<std::uint8_t>(std::min<std::size_t>(npc.Items.size(), 10));
	for (std::size_t k = 0; k < role.ItemCount; ++k)
		if (npc.Items[k] != 0) role.Items[k + 1] = npc.Items[k];
	return true;
}

} // namespace orvel::eventrole
