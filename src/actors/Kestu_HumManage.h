// The character manager THumManage and the character tables (characters subsystem): the
// other players (slots 1..1500), the map NPCs (slots 1..100), the pointed and chosen
// targets decoded from map object codes, and the per-frame update pass. Start-up makes the
// manager, the local player and the tables' first objects; the globals below point at them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"

namespace orvel {

class TLight;

inline constexpr std::int32_t MaxOtherPlayers = 1500;
inline constexpr std::int32_t MaxMapNpcs = 100;

// The other-players table; slot 0 exists but is never live. The players' ids are indexed,
// so a look-up by id among a crowd costs no walk over the 1,500 slots: a slot's id is set
// through Make(slot, id), or right after Make(slot) (the next look-up indexes it). A freed
// player's storage is kept and the next player made takes it, so a crowd coming back (the
// next map's) touches no fresh memory.
class PlayerTable {
public:
	PlayerTable();
	~PlayerTable();
	PlayerTable(const PlayerTable &) = delete;
	PlayerTable &operator=(const PlayerTable &) = delete;

	// nullptr for an empty slot; throws std::out_of_range outside 0..1500.
	TPlayers *At(std::int32_t slot) const;
	// The slot's object, made when the slot is empty.
	TPlayers &Make(std::int32_t slot);
	// The same, the player then taking the id.
	TPlayers &Make(std::int32_t slot, std::uint32_t id);
	void Free(std::int32_t slot);
	void FreeAll();

	// The lowest slot 1..1500 holding a player with this id; 0 when none.
	std::int32_t SlotOfId(std::uint32_t id) const;
	// The highest slot 1..1500 holding a player; 0 when none.
	std::int32_t Highest() const;

	// Freed players' storage waiting for the next players made.
	std::size_t SpareCount() const { return spare_.size(); }
	// Counts the changes of the slots and the id index: while it stays, SlotOfId and At
	// answer as before.
	std::uint64_t Changes() const { return changes_; }

private:
	// Ends the player's life in storage of the table's own.
	struct Release {
		void operator()(TPlayers *player) const;
	};
	using Entry = std::unique_ptr<TPlayers, Release>;

	// id -> its lowest slot: open addressing over more than twice the slots, so a look-up
	// among a crowd reads one or two cells of a small table kept warm, not a node each.
	struct IdCell {
		std::uint32_t id = 0;
		std::int32_t slot = 0; // 0: an empty cell
	};
	static constexpr std::size_t kIdCells = 4096;
	static std::size_t IdHome(std::uint32_t id) { return (id * 0x9E3779B1U) >> 20; }
	// The id's cell, or the empty cell where it would go.
	IdCell &IdCellOf(std::uint32_t id) const;
	void EraseIdCell(IdCell &cell) const;
	void ClearIds() const;

	void Reindex() const;
	// A new player in spare storage when there is some.
	Entry NewPlayer(std::int32_t slot);
	// Frees the entry's player, its storage kept.
	void Retire(Entry &entry);

	std::array<Entry, MaxOtherPlayers + 1> slots_ {};
	std::vector<void *> spare_;
	// Rebuilt at the next look-up when stale_.
	mutable std::array<IdCell, kIdCells> byId_ {};
	mutable std::size_t idCount_ = 0;
	mutable bool stale_ = true;
	mutable bool shared_ = false; // some id is in two slots: a free then reindexes
	mutable std::uint64_t changes_ = 0;
};

// The map NPC table; the scene's loader owns how many slots are live.
class MapNpcTable {
public:
	TMapNpc *At(std::int32_t slot) const; // nullptr when empty; throws outside 0..100
	TMapNpc &Make(std::int32_t slot);
	void Free(std::int32_t slot);
	void FreeAll();

	std::int32_t Count = 0; // live slots 1..Count

private:
	std::array<std::unique_ptr<TMapNpc>, MaxMapNpcs + 1> slots_ {};
};

// A decoded map object code.
struct MapTarget {
	std::uint8_t Active = 0;
	std::int32_t Code = -1;
	std::int32_t Index = 0;
	std::uint8_t Kind = 0;
};

// One drawable thing of the frame's scene (index within its kind, kind, depth key).
struct DrawListEntry {
	std::int32_t Index = 0;
	std::uint8_t Kind = 0;
	std::int32_t Depth = 0;
};

// One entry of the city's draw list (index within the kind, building part, kind, depth).
struct CityDrawEntry {
	std::int32_t Index = 0;
	std::uint8_t Part = 0;
	std::uint8_t Kind = 0;
	std::int32_t Depth = 0;
};

// The house scene's per-frame character cells (columns 27..44, rows 15..50).
struct HouseCellEntry {
	std::int32_t Index = 0;
	std::uint8_t Kind = 0;
	std::uint8_t Column = 0;
	std::uint8_t Row = 0;
	std::uint8_t Drawn = 0; // 2 once the scene drew it, 3 once the overlays did
};
struct HouseSceneState {
	static constexpr std::size_t CellCapacity = 3011;
	std::vector<HouseCellEntry> Cells;
	std::array<std::array<std::uint16_t, 37>, 19> Occupancy {}; // [column - 26][row - 14]
	std::uint16_t &OccupancyAt(std::int32_t column, std::int32_t row);
	double PoseSoundTime = 0;
};

class THumManage {
public:
	THumManage();
	~THumManage();
	THumManage(const THumManage &) = delete;
	THumManage &operator=(const THumManage &) = delete;

	// The slot 1..PlayerCount of Players with this id, 0 when none.
	std::int32_t IndexOfId(std::uint32_t id) const;
	// The slot 1..1500 with this id whatever PlayerCount says, else the lowest empty slot,
	// else 0.
	std::int32_t FindSlotForId(std::uint32_t id) const;
	void SetPointedTarget(std::int32_t code);
	void SetChosenTarget(std::int32_t code);
	// Acts on a click on the map: the pointed target becomes the chosen one and is
	// interacted with.
	void ActOnPointedTarget();
	// The per-frame update of every character on the map.
	void UpdateAll();
	// PlayerCount := the highest slot that holds a player.
	void RecountPlayers();

	std::int32_t PlayerCount = 0;
	MapTarget Pointed;
	MapTarget Chosen;

	// Shared pictures, picture-cache entries (-1 none).
	std::int32_t PicShadowB = -1;
	std::int32_t PicMonsterShadow = -1;
	std::int32_t StatePicture = -1; // the state picture the local player shows in its special state
	std::int32_t PicRobotShadow = -1;
	std::int32_t PicShadow3B = -1;
	std::int32_t PicHum = -1;
	std::array<std::int32_t, 4> PicHead { -1, -1, -1, -1 };
	std::array<std::int32_t, 7> PicF00 { -1, -1, -1, -1, -1, -1, -1 };
	std::array<std::int32_t, 7> PicSf00 { -1, -1, -1, -1, -1, -1, -1 };
	std::int32_t PicBanner = -1;
	std::int32_t BannerWidth = 0;
	std::int32_t BannerFrameHeight = 0;
	std::int32_t PicFan = -1;
	std::int32_t FanWidth = 0;
	std::int32_t FanHeight = 0;
	std::int32_t PicKillEmyNum = -1;
	std::int32_t PicDeadMan = -1;
	std::int32_t PicGuestWar = -1;

	std::unique_ptr<TLight> CampLight;
	std::unique_ptr<TLight> SceneLight;
	// Two lights per point of 23/54: the burst (picture 10248) and its glow (10001), each
	// kept at its map point and drawn where the view puts it.
	struct PointBurst {
		std::unique_ptr<TLight> Light;
		std::int32_t MapX = 0;
		std::int32_t MapY = 0;
		std::int32_t Picture = 0;
	};
	void StartPointBursts(std::span<const RoutePoint> points);
	void ClearPointBursts();
	// The map mark's light, drawn after the list's characters; freed when it has played.
	void DrawClickLight();
	// The point bursts, after the hidden-kind players: a burst goes off five times
	// (intervals 80 down to 76 ms), each time with a new glow.
	void DrawEffectLights();
	// The light over the player while its follow-light flag is set (main timer).
	void DrawFollowLight();
	std::vector<PointBurst> PointBursts;
	std::unique_ptr<TLight> FollowLight;
	std::vector<std::unique_ptr<THuman>> OwnedFigures;
	std::vector<THuman *> FigureList;
	std::uint8_t ShowCityCharacters = 1;
	std::uint8_t CastleEditShowsCharacters = 1;
	// Clicks on a castle editing map's floor walk the player until the editor is entered.
	std::uint8_t WalkOnEditMap = 1;
	std::vector<DrawListEntry> DrawList;
	std::unique_ptr<THuman> Scratch; // PerspectiveScratch

	// The scene is ready for walking (kind 5 sets it).
	std::uint8_t SceneReady = 0;
	std::string SceneName;
	std::int32_t SceneMapNo = 0;
	std::array<std::int32_t, 51> CharacterTable {}; // entries 1..50

	// ---- Looks members of the manager go below. ----
	// Makes or reuses the other-player character of a known world player and fills its
	// identity from the record; nullptr when the id has no record or the table is full.
	TPlayers *PlaceWorldPlayer(std::int32_t Id);
	// Frees the other-player character of an id.
	void RemovePlayer(std::int32_t Id);
	// The other-player character of an id, nullptr when it is not on the map.
	TPlayers *WorldPlayerOnMap(std::int32_t Id) const;
	// Frees every other-player character (after every change of map).
	void ClearPlayers();
	// The double click on the map: the pointed object becomes the chosen target and is
	// clicked (the local player, other players, map NPCs, the player's partners).
	void ClickPointed();
	// ---- End of looks members. ----

	// ---- Moving members of the manager. ----
	// A right click on the map acts on the pointed target: a menu, or a vehicle collected.
	void RightClickTarget();
	// No chosen target, and no character marked chosen (the local player, its partners,
	// the other players and the map NPCs).
	void ClearChosenMarks();
	// The flat NPCs of the scene in order of their map Y, after the vehicles' wrecks.
	void DrawFlatNpcs();
	// The left button released over the map: the map NPC ground object under the pointer
	// takes it; true when one did.
	bool GroundObjectsMouseUp();
	// A shown map NPC ground object lay under the pointer at its last paint: the element
	// under the pointer, so the map below it takes no press.
	bool GroundObjectPointed() const;
	// 22/9: a map NPC plays a one-shot action (slot, action code, facing).
	void RevNpcAction(std::int32_t Slot, std::uint8_t Action, std::uint8_t Facing);
	// The map mark of a point: light 10016 at 30 ms a frame.
	void StartMapMark(std::int32_t X, std::int32_t Y);
	std::uint8_t MapMarkOn = 0;
	std::uint32_t MapMarkTick = 0;
	std::int32_t MapMarkX = 0;
	std::int32_t MapMarkY = 0;
	std::unique_ptr<TLight> MapMarkLight;
	// ---- End of moving members. ----
	// ---- Scene members go below. ----
	static constexpr std::size_t DrawListCapacity = 6163;
	static constexpr std::size_t CityDrawCapacity = 4021;
	// While 0 no character, partner, NPC, vehicle, camp or ground item is drawn.
	std::uint8_t ShowCharacters = 0;
	std::uint16_t DrawCount() const { return static_cast<std::uint16_t>(DrawList.size()); }
	// Gathers the frame's drawable things with their depth keys and sorts them; houses and
	// city maps keep the previous list.
	void BuildDrawList();
	// What the list's building keeps between frames, so that a frame allocates nothing.
	std::vector<DrawListEntry> DrawListScratch;
	std::vector<SceneCampSlot> CampsSeen;
	std::vector<SceneGroundItemSlot> GroundItemsSeen;
	// The scene between the ground and the windows: ground objects, characters, things.
	void DrawScene();
	// What lies over every figure: labels, balloons, stall titles, information labels.
	void LateCharacterPass();
	// The scene's local-player step while the window is minimised (nothing is drawn).
	void MinimisedStep();
	std::vector<CityDrawEntry> CityDrawList;
	std::uint8_t CityLabelShown = 0;
	void BuildCityDrawList();
	bool DrawCityScene();
	bool CityOverlayPass();
	// The guild emblems of the players in the city draw list, in list order.
	bool CityGuildEmblems();
	HouseSceneState House;
	// ---- End of scene members. ----
};

// The map NPC slots of the scene's flat NPCs (type 10), entries 1..100 ended by a 0.
extern std::array<std::uint8_t, MaxMapNpcs + 2> FlatNpcList;

// The globals of the characters; nullptr before start-up made them.
extern TPlayer *Player;
extern THumManage *HumManage;
extern THuman *PerspectiveScratch;
extern PlayerTable Players;
extern MapNpcTable MapNpc;

// The local player's battle state byte (0 none, 4 watched, 12 passive); 0 without a player.
std::uint8_t LocalFightState();
// The local player at work or in a battle: work sets its WorkState, a battle's entry keeps
// the entry's mode in its FightState.
bool LocalPlayerBusy();

} // namespace orvel
