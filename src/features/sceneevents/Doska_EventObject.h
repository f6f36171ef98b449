// The event catalogue of one scene (events, quests and story scenes): the scene NPCs'
// roles, the doors and mines with the events they name, the events' trigger flags, the
// questions with their answers and the scene battles. The scene conversion fills them
// from the scene event file; the triggers and the result interpreter read them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvel {

struct TPerson {
	std::uint8_t Number = 0;
	std::uint16_t Id = 0;
};

struct TEnemy : TPerson {
	std::uint8_t Value = 0;
	std::uint8_t Present = 0;
};

struct TRoutePoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
};

// One route of a role: a byte, the presence byte, a byte, the point count, points 0..10.
struct TRoleRoute {
	std::uint8_t A = 0;
	std::uint8_t Present = 0;
	std::uint8_t C = 0;
	std::uint8_t Count = 0;
	std::array<TRoutePoint, 11> Points {};
};

struct TRole : TPerson {
	std::array<std::uint8_t, 11> EventNos {}; // entries 1..10: file event numbers
	std::uint16_t EventCount = 0;
	std::int32_t HomeX = 0, HomeY = 0; // before the map origin
	std::array<TRoutePoint, 51> Waypoints {}; // 1..50
	std::array<std::int32_t, 51> StopValues {};
	std::uint8_t StateA = 0, StateB = 0;
	std::uint8_t WaypointCount = 0;
	std::uint8_t MoveKind = 1; // 1 standing, 3 wandering, 4 route, 5 and 6 with an area
	std::uint8_t MoveByte2 = 0;
	std::uint8_t Facing = 4; // 0..7
	std::uint16_t WanderWord = 0;
	std::uint8_t SpeedByte = 2; // 1..10
	std::uint16_t AreaW = 0, AreaH = 0; // half-extents of the area
	std::array<TRoleRoute, 11> Routes {}; // 0..10
	std::uint8_t LookByte = 0;
	std::uint8_t MountFlag = 0;
	std::uint16_t MountWord = 0;

	bool HasArea() const { return AreaW != 0 && AreaH != 0; }
};

struct TEvent {
	std::uint16_t Number = 0;
	std::uint8_t OnClick = 0;
	std::uint8_t OnApproach = 0;
	std::uint8_t Flag2 = 0;
	std::uint8_t Flag3 = 0;
};

struct TZone {
	std::uint16_t Id = 0;
	std::uint16_t EventCount = 0;
	std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
	std::uint8_t Display = 0;
	std::array<std::uint8_t, 11> EventNos {}; // 1..10

	// Left and top inclusive, right and bottom exclusive.
	bool Holds(std::int32_t x, std::int32_t y) const
	{
		return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
	}
};

struct TDoor : TZone {
	std::uint16_t Word = 0;
	std::uint8_t LightKind = 0; // 0 none, 1 "DoorLight", 2 "SmallDoorLight"
	std::uint16_t LightX = 0, LightY = 0;
};

struct TMine : TZone {
	std::uint8_t MineKind = 0;
	std::uint8_t MineByte2 = 0;
};

struct TEventSurfaceItem {
	std::uint16_t Id = 0;
	std::uint8_t Source = 0; // 1 a talk line, 2 an item
	std::uint8_t Role = 0; // 1 question text, 2 button, 3 choice line, 4 hidden
	std::uint8_t LineEnd = 0;
};

// The TSurface of the scene objects; the story-scene player's questions hold a class of that name.
struct TEventSurface {
	std::array<TEventSurfaceItem, 11> Items {}; // 1..10
	std::uint8_t ItemCount = 0;
	std::uint16_t Id = 0;
	std::uint16_t TextNo = 0;
	std::uint8_t FirstKind3 = 0;
	std::uint8_t Kind3Count = 0;
	std::uint8_t Style = 0; // 0 dialogue box, 1 equipment store, 3 goods store
};

struct TFight {
	std::uint16_t Id = 0;
	std::uint8_t FlagA = 1, FlagB = 1;
	std::uint8_t ByteA = 0, ByteB = 0;
	std::vector<TEnemy> SideA, SideB; // at most 20 each
};

// The tables, each indexed 1..N with element 0 empty.
struct TEventCatalogue {
	std::array<std::unique_ptr<TRole>, 101> Roles {};
	std::array<std::unique_ptr<TEvent>, 151> Events {};
	std::array<std::unique_ptr<TDoor>, 301> Doors {};
	std::array<std::unique_ptr<TMine>, 31> Mines {};
	std::array<std::unique_ptr<TFight>, 101> Fights {};
	std::array<std::unique_ptr<TEventSurface>, 51> Surfaces {};
	std::array<std::uint8_t, 151> EventSlotOf {}; // file event number -> Events slot
	std::int32_t NpcCount = 0;
	std::uint16_t EventCount = 0, DoorCount = 0, MineCount = 0;

	void Clear();
	TRole *Role(std::int32_t slot) const;
	TDoor *Door(std::int32_t slot) const;
	TEventSurface *Surface(std::int32_t slot) const;
	// Frees the events a role, door or mine owns and lowers EventCount by its count; false
	// (EventCount kept) when fewer events are counted than it names, as when two owners
	// name one event and the first has freed it.
	bool FreeOwnedEvents(const std::array<std::uint8_t, 11> &nos, std::uint16_t count);
	// The events a role, door or mine names, through EventSlotOf.
	bool AnyEvent(const std::array<std::uint8_t, 11> &nos, std::uint16_t count, bool click) const;
};

} // namespace orvel
