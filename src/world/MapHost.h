// What the scene map, its objects and the scene effects (maps and effects subsystem) need
// of the local player, the scene table, the event manager, the minigames and the windows.
// The shell installs the real host; until then the defaults answer: the player at (0, 0)
// on map 0 in house area 0, no scene record, no minigame, nothing shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvel {

struct MapPoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const MapPoint &) const = default;
};

class MapHost {
public:
	virtual ~MapHost() = default;

	// ---- The local player.
	virtual MapPoint PlayerMapPos() const = 0;
	virtual MapPoint PlayerScreenPos() const = 0;
	virtual void SetPlayerScreenPos(MapPoint) = 0;
	// This frame's movement in map pixels.
	virtual MapPoint PlayerMovement() const = 0;
	virtual void SetPlayerMovement(MapPoint) = 0;
	// A passenger's driver, present and driving: its movement this frame.
	virtual std::optional<MapPoint> DriverMovement() const = 0;
	virtual std::uint16_t PlayerMapNumber() const = 0;
	virtual std::uint8_t PlayerHouseArea() const = 0;
	// Flies or is in robot form while on a sky map (the perspective drawing). IgnoreState:
	// a battle state of the player does not turn the view flat (the ground objects' rule).
	virtual bool PlayerSkyView(bool IgnoreState) const = 0;
	virtual bool PlayerChristmas() const = 0;
	virtual bool PlayerCeremony() const = 0;
	// The view-shake flag and its counter (the counter is the player's, the map steps it).
	virtual bool PlayerViewShake() const = 0;
	virtual std::int32_t PlayerShakeCounter() const = 0;
	virtual void SetPlayerShakeCounter(std::int32_t) = 0;
	// Its battle state byte (0 outside battles) and the connection's battle phase (0 while no
	// battle is being entered, fought or left).
	virtual std::uint8_t PlayerFightState() const = 0;
	virtual std::uint8_t BattlePhase() const = 0;
	// The player copies its robot-form flag into the reported byte and sends 23/132.
	virtual void ReportRobotForm() = 0;
	// The battles counted since the big pictures were reloaded go back to 0.
	virtual void ResetBattlesSinceReload() = 0;

	// ---- The scene table: the class byte and the effect code of a scene, nothing for a
	// scene the table does not hold.
	virtual std::optional<std::uint8_t> SceneClass(std::uint16_t) const = 0;
	virtual std::optional<std::uint8_t> SceneEffectCode(std::uint16_t) const = 0;
	virtual std::string SceneName(std::uint16_t) const = 0;

	// ---- Map-number rules.
	virtual bool IsHouseMap(std::uint16_t) const = 0;
	virtual bool IsOrdinaryHouseArea(std::uint8_t) const = 0;
	virtual bool IsCastleEditMap(std::uint16_t) const = 0;
	virtual bool IsBgm0040Map(std::uint16_t) const = 0;
	// A utensil of that item number stands in the house.
	virtual bool HouseHasUtensil(std::int32_t) const = 0;

	// ---- The event manager: the house look byte of an area (0..7) and of map 10500.
	virtual std::uint8_t HouseLook(std::uint8_t) const = 0;
	virtual std::uint8_t Map10500Look() const = 0;

	// While a cut-scene shows (the scene mode 1, 3 or 4): its view plus its shake offsets,
	// the origin the weather particles are placed and drawn against.
	virtual std::optional<MapPoint> CutSceneOrigin() const = 0;
	// The running cut-scene's colour tint of its current step (alpha, red, green, blue);
	// nothing when no step tint applies.
	virtual std::optional<std::uint32_t> CutSceneTint() const = 0;

	// ---- Minigames, the quiz and the windows.
	virtual std::uint8_t MinigameNumber() const = 0;
	virtual bool QuizShown() const = 0;
	virtual bool TextEditorFocused() const = 0;
	// Any element at all holds the keyboard focus (a button as well as a text box).
	virtual bool AnyElementFocused() const = 0;
	// The developer tint of the background pictures (0 when all three bars are at 0).
	virtual std::uint32_t DeveloperTint() const = 0;
	// The content expansions installed (1..3).
	virtual bool ContentInstalled(int) const = 0;
	virtual void ShowNotice(std::string_view, std::int32_t) = 0;

	// ---- The local player's city: the current and full value of a building slot (1..100)
	// for a structure's health numbers; nothing for an empty or unknown slot.
	virtual std::optional<std::pair<std::int32_t, std::int32_t>> CityBuildingValues(std::int32_t) const = 0;

	// The character manager's shared picture drawn over the structure numbered 21490.
	virtual std::int32_t SharedStructurePicture() const = 0;

	// ---- The map change: the scene window group hidden and the music stopped before the
	// new map loads.
	virtual void HideSceneWindows() = 0;
	virtual void StopMusic() = 0;
	// The structure hot-key window hidden when shown (a key scroll moved the view).
	virtual void HideStructureHotKey() = 0;
	// The timed-effect status window's entries of a kind (21, 22) moved to a point and
	// shown or hidden (the key scroll places them against the view).
	virtual void PlaceTimedEffectEntries(std::uint8_t, MapPoint, bool) = 0;

	// ---- The items lying on the map: makes the item of a slot visible; false when the
	// slot holds none.
	virtual bool ShowGroundItem(std::int32_t) = 0;
};

MapHost &GetMapHost();
// Installs the host (nullptr uninstalls it); the caller keeps ownership.
void SetMapHost(MapHost *host);
// What answers while none is installed (tests set a neutral one).
void SetMapHostFallback(MapHost *fallback);

// Uniform whole numbers 0 .. N - 1 (0 for N of 0 or less) for the map objects and effects;
// tests seed the generator.
std::int32_t WorldRandom(std::int32_t N);
void SeedWorldRandom(std::uint32_t seed);

} // namespace orvel
