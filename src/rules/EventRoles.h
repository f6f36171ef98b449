// Event role records (player state and game rules): the role object that the scene's
// event and movement code drives, made from an event NPC of the scene's event data.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A namespace of their own: the scene events' catalogue has a role record of the same name
// with other fields, and two classes of one name in one namespace break the one-definition rule.
namespace orvel::eventrole {

// The event NPC as its scene's event data holds it (the fields the conversion reads).
struct TZello_NpcView {
	std::uint8_t Number = 0;
	std::uint16_t NpcId = 0;
	std::vector<std::uint8_t> Looks; // look bytes 1..n
	std::uint8_t FlagByte = 0;
	std::int32_t StartX = 0, StartY = 0;
	std::vector<std::int32_t> PointX, PointY, PointValue; // points 1..n
	std::int32_t RangeX1 = 0, RangeY1 = 0, RangeX2 = 0, RangeY2 = 0; // the wander range corners
	std::int32_t RangeOffsetX = 0, RangeOffsetY = 0;
	std::uint8_t Movement = 0, ModeByte = 0, Speed = 0, Direction = 0, MotionFlags = 0;
	std::uint16_t Value1 = 0, Extra1 = 0, Extra2 = 0;
	std::array<std::array<std::int32_t, 23>, 10> Talk {}; // a block counts when its first value is not 0
	std::uint8_t TalkCount = 0;
	std::vector<std::uint8_t> Items;
	std::uint16_t Word1 = 0, Word2 = 0, Word3 = 0;
	std::int32_t Value2 = 0;
	std::uint8_t Flag2 = 0, Byte3 = 0;
};

// Arrays keep the records' 1-based positions; entry 0 is unused except for the path's
// start point.
struct TRole {
	std::uint8_t RoleNo = 0;
	std::uint16_t NpcId = 0;
	std::array<std::uint8_t, 11> Looks {};
	std::uint16_t LookCount = 0;
	std::array<std::uint8_t, 52> Motions {};
	std::uint8_t MotionCount = 0;
	std::int32_t CellX = 0, CellY = 0, CellW = 0, CellH = 0, CellX0 = 0, CellY0 = 0;
	std::int32_t X = 0, Y = 0;
	std::uint8_t FlagB = 0, FlagA = 0, FlagC = 0;
	std::array<std::int32_t, 51> PathX {}, PathY {};
	std::int32_t RangeW = 0, RangeH = 0;
	std::array<std::int32_t, 51> PathValue {};
	std::uint8_t PathCount = 0;
	std::uint8_t MoveKind = 1, Mode = 1, State = 0, Facing = 0;
	std::uint16_t Value1 = 0;
	std::uint8_t Speed = 0;
	std::array<std::int32_t, 6> States {};
	std::uint8_t Speed2 = 0;
	std::uint16_t Extra1 = 0, Extra2 = 0;
	std::uint8_t TalkCount = 0;
	std::array<std::array<std::int32_t, 23>, 11> Talk {};
	std::uint8_t ItemCount = 0;
	std::array<std::uint8_t, 11> Items {};
	std::uint16_t Word1 = 0, Word2 = 0;
	std::int32_t Value2 = 0;
	std::uint8_t Flag2 = 0, Byte3 = 0;
	std::uint16_t Word3 = 0;
};

// Fills role from npc (a speed outside 1..10 becomes 2 in npc too); true. Path points
// are copied up to 50, looks and items up to 10.
bool MakeRoleFromNpc(TZello_NpcView &npc, TRole &role);

} // namespace orvel::eventrole
