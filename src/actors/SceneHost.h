// What the character scene needs of the rest of the client (characters subsystem): the
// figure drawing of players, partners and NPCs, the map's ground objects and tiles, the
// ground items and camps, the display options, the pictures and the text. The
// shell installs the one real host; the defaults answer an empty world that draws nothing,
// so the scene passes can be driven by a recording host in tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/GfxTypes.h"

namespace orvel {

class THuman;
class TPlayer;
class TPlayers;
class TBasePlayer;
class TFollowNpc;
class TMapNpc;
class TMap;

// One camp of the camp manager, as the scene sees it.
struct SceneCamp {
	bool Exists = false;
	std::int32_t Id = 0; // 36002 drawn over everything, 36003 in depth order
	std::uint32_t OwnerId = 0;
	std::int32_t MapY = 0;
};

// One item lying on the ground.
struct SceneGroundItem {
	bool Exists = false;
	std::int32_t MapY = 0;
	std::int32_t DepthOffset = 0;
};

// A camp or ground item present on the map, with its slot.
struct SceneCampSlot {
	std::int32_t Slot = 0;
	SceneCamp Camp;
};
struct SceneGroundItemSlot {
	std::int32_t Slot = 0;
	SceneGroundItem Item;
};

// What a label needs of an NPC picture: the NPC record's class code (word 81), its bytes
// 56 and 93, and the current frame's top edge and picture height.
struct NpcLabelFrame {
	std::int32_t ClassCode = 0;
	std::uint8_t Byte56 = 0;
	std::uint8_t Byte93 = 0;
	std::int32_t FrameTop = 0;
	std::int32_t FrameHeight = 0;
	bool Read = false; // false: no picture covers it, H stays 0
};

// One part of a city thing in the city draw list: the part number and its depth key.
struct CityPart {
	std::uint8_t Part = 0;
	std::int32_t Depth = 0;
};

// The player's strategy city as the city scene sees it: its buildings, inhabitants,
// farmers, air units and public building, their per-frame steps and their drawing.
class SceneCity {
public:
	virtual ~SceneCity() = default;
	// Parts of building 1..100 with a depth offset; empty when the building is absent.
	virtual std::vector<CityPart> BuildingParts(std::int32_t) const = 0;
	virtual std::uint8_t StateByte() const = 0;
	virtual std::vector<CityPart> PlacingParts() const = 0;
	virtual void StepAirUnits() = 0;
	virtual std::int32_t AirUnitCount() const = 0;
	virtual std::int32_t AirUnitKey(std::int32_t) const = 0;
	virtual void StepInhabitants() = 0;
	virtual std::int32_t InhabitantCount() const = 0;
	virtual std::uint32_t InhabitantId(std::int32_t) const = 0;
	virtual std::int32_t InhabitantMapY(std::int32_t) const = 0;
	virtual void StepFarmers() = 0;
	virtual bool FarmerActive(std::int32_t) const = 0;
	virtual std::int32_t FarmerMapY(std::int32_t) const = 0;
	virtual std::vector<CityPart> PublicParts() const = 0;
	virtual void DrawGroundLayers() = 0;
	// Draws a thing of a city kind (25 to 31) with its index and part.
	virtual void DrawThing(std::uint8_t, std::int32_t, std::uint8_t) = 0;
	virtual void ReportCell(const THuman &) = 0;
	// Orders, the selected marker, the state overlay, the type-99 step, the final layers.
	virtual void FinishScene() = 0;
	// A building (29) or the public building (31) under the pointer gets its label.
	virtual bool PointerOn(std::uint8_t, std::int32_t) const = 0;
	virtual void DrawLabel(std::uint8_t, std::int32_t) = 0;
	virtual void DrawOverlays() = 0;
};

// A placed piece of furniture (a utensil) as the house scene and the furniture uses see
// it: its item, its grid cell, layer and footprint (turned already), its house area, the
// parity of its picture's number, its anchor on the map and its drawing point on screen.
struct HousePiece {
	bool Placed = false;
	std::uint16_t Item = 0;
	std::int32_t Column = 0;
	std::int32_t Row = 0;
	std::uint8_t Layer = 1;
	std::int32_t Columns = 1;
	std::int32_t Rows = 1;
	std::uint8_t Area = 0;
	bool Even = true;
	std::int32_t MapX = 0;
	std::int32_t MapY = 0;
	std::int32_t DrawX = 0;
	std::int32_t DrawY = 0;
};

// The piece being dragged over the house grid.
struct HouseDrag {
	bool Shown = false; // shown and carrying a placed utensil
	std::int32_t Column = 0;
	std::int32_t Row = 0;
	std::uint8_t Layer = 1;
	std::int32_t Columns = 1;
	std::int32_t Rows = 1;
	std::int32_t Height = 1;
};

// The furniture grid, the utensil manager and the pillars of the house the local player is
// in, with the house's pictures and windows.
class SceneHouse {
public:
	virtual ~SceneHouse() = default;
	// ---- Utensils by id (1..130) and their use.
	virtual HousePiece Utensil(std::int32_t) const = 0;
	virtual std::uint32_t OwnerId() const = 0;
	virtual void ShowTransmitter(bool) = 0;
	virtual void ClosePiano() = 0;
	virtual void SetPendingUtensil(std::int32_t) = 0;
	// The state byte of a placed-furniture record of the local player's furniture manager.
	virtual std::uint8_t FurnitureStateByte(std::int32_t) const = 0;
	// The pick-up thing of a special house floor: shown or not, and its id, place and map.
	virtual void ShowSpecialFloorThing(bool) = 0;
	virtual void PlaceSpecialFloorThing(std::uint16_t, std::int32_t, std::int32_t, std::uint16_t) = 0;

	// ---- The grid: the piece index (1..130), 201 a wall piece, 0 empty.
	virtual std::uint8_t GridCell(std::uint8_t, std::int32_t, std::int32_t, std::int32_t) const = 0;
	virtual TRect AreaRect(std::uint8_t) const = 0; // inclusive
	virtual TRect LayoutRect(int) const = 0; // inclusive
	virtual std::uint8_t AreaAt(std::int32_t, std::int32_t, std::uint8_t) const = 0;
	virtual bool PassageBlocked(std::uint8_t) const = 0;
	// The grid cell (column, row) of a map point.
	virtual void PixelToCell(std::int32_t x, std::int32_t y, std::int32_t &column, std::int32_t &row) const = 0;
	virtual void SetGridEdge(std::uint8_t, const TRect &) = 0;
	// Makes the numbered room picture the map's background; false when it cannot load.
	virtual bool SwitchRoomPicture(std::int32_t) = 0;
	virtual std::int32_t RoomPicture() const = 0;
	virtual void MoveViewIntoUpperRoom() = 0;
	virtual std::int32_t FloorUtensilCount() const = 0;
	virtual std::int32_t FloorUtensil(std::int32_t) const = 0;
	// The piece stands in a part of the house the player sees (the furniture manager's test).
	virtual bool UtensilVisible(std::int32_t id) const = 0;
	// The part of the house under the player's cell, and whether the passage's door was seen
	// this frame: the furniture manager keeps them for that test.
	virtual void SetPlayerArea(std::uint8_t area) = 0;
	virtual void SetDoorInPassage(std::uint8_t seen) = 0;
	virtual bool CarpetOption() const = 0;
	// Dragged furniture fit, the walls under it and the see-through walls for a cell.
	virtual void PrepareDrag() = 0;
	virtual void SeeThroughWalls(std::uint8_t, std::int32_t, std::int32_t) = 0;
	virtual void PlayPoseSound() = 0;

	// ---- Drawing the grid's things.
	virtual void DrawPiece(std::int32_t, std::int32_t, std::int32_t) = 0;
	virtual void DrawPieceFront(std::int32_t, const TRect &, std::int32_t, std::int32_t) = 0;
	virtual std::int32_t WallStyle(int) const = 0; // the utensil manager's styles 1..5
	// The wall piece of an area's grid cell with its style item, joined to a wall on its right.
	virtual void DrawWall(std::uint8_t, std::int32_t, std::int32_t, std::int32_t, bool) = 0;
	virtual bool PillarPlacingAt(std::int32_t, std::int32_t, std::int32_t) const = 0;
	virtual void DrawPlacingPillar() = 0;
	virtual HouseDrag Drag() const = 0;
	virtual void DrawDragSlice(std::int32_t, std::int32_t) = 0;
	// The figure drawing of a posed furniture user (DrawFigure with 1, 1, 0, 255).
	virtual void DrawFigure(THuman &) = 0;

	// ---- Overlays.
	virtual bool PillarEditing() const = 0;
	virtual bool PointerOnPiece(std::int32_t) const = 0;
	virtual void DrawPieceLabel(std::int32_t) = 0;
	// A stall or exhibit piece's goods under the pointer get their label; true when drawn.
	virtual bool DrawGoodsLabel(std::int32_t) = 0;
};

class SceneHost {
public:
	virtual ~SceneHost() = default;

	// ---- The world around the characters.
	virtual TMap *Map() = 0;
	virtual bool SceneHasEffect3() const = 0;
	// Minigame running, quiz window shown or star-sky scene active.
	virtual bool SceneBlocked() const = 0;
	// The dialogue boxes, a minigame, the quiz or the star sky cover the overlays.
	virtual bool OverlayBlocked() const = 0;
	virtual bool StarSkyModeZero() const = 0;
	// The NPC table's type byte (record offset 11) of an NPC number.
	virtual std::uint8_t NpcType(std::uint32_t) const = 0;
	// The event manager's depth adjustment of a map-NPC slot (0 without the manager).
	virtual std::int32_t NpcDepthAdjust(std::int32_t) const = 0;
	virtual bool IsRobotOrFlying(const THuman &) const = 0;
	// The map kind of a character id (105..107 for the hidden kinds).
	virtual std::uint8_t MapKindOfId(std::uint32_t) const = 0;
	// A furniture piece's depth point for a seated player: map Y + 15 rows + 15 columns / 2.
	virtual bool SeatDepthY(std::uint16_t, std::int32_t &) const = 0;

	// The castle manager's war flag and its war-NPC slots 1..4 (map-NPC slots, 0 none).
	virtual bool CastleWar() const = 0;
	virtual std::int32_t WarNpcSlot(int) const = 0;

	// The city the local player stands in; nullptr off a city map.
	virtual SceneCity *City() = 0;
	// The house the local player is in; nullptr until the furniture subsystem is there.
	virtual SceneHouse *House() = 0;
	virtual void CenterView(std::int32_t, std::int32_t) = 0;
	virtual void ShowNotice(std::string_view, std::int32_t) = 0;
	// Plays "Sound\" + name + ".wav" as background music after a main-loop wait.
	virtual void PlayMusicAfter(std::uint32_t, std::string) = 0;
	virtual std::string MapMusic(std::uint16_t) const = 0;
	// The NPC table's byte 35 and word 116 of an NPC number (partner training).
	virtual bool NpcTrainable(std::uint32_t) const = 0;
	// The NPC table's byte 89 of an NPC number (a bath partner with it set is not drawn).
	virtual std::uint8_t NpcByte89(std::uint32_t) const = 0;

	// ---- Things of other managers on the map.
	virtual SceneCamp CampAt(std::int32_t) const = 0;
	virtual SceneGroundItem GroundItemAt(std::int32_t) const = 0;
	// The camps (slots 1..300) and ground items (1..255) present, in slot order, written
	// over the caller's list (the draw list asks every frame; empty slots cost nothing).
	virtual void CampsPresent(std::vector<SceneCampSlot> &) const = 0;
	virtual void GroundItemsPresent(std::vector<SceneGroundItemSlot> &) const = 0;
	// The castle maps' battle marker n (0..2, map object codes 9000..9002) where its walk
	// took it on the current map; nullptr while its battle does not run here.
	virtual THuman *BattleMarker(int n) = 0;
	// Marker n to walk this frame, its walk target set for the current map; nullptr when it
	// does not walk (the update pass's last two steps).
	virtual THuman *BattleMarkerToWalk(int n) = 0;

	// ---- Drawing of things other parts own.
	virtual void DrawGroundObject(std::int32_t) = 0;
	virtual void DrawTile(std::int32_t, std::int32_t) = 0;
	virtual void DrawLocalPlayer(TPlayer &) = 0; // TPlayer.DrawInScene
	virtual void DrawOtherPlayer(TPlayers &) = 0; // TBasePlayer.DrawOnMap
	virtual void DrawPartner(TFollowNpc &) = 0; // TFollowNpc.DrawPartner
	virtual void StepNpc(TMapNpc &) = 0; // THuman.StepCountdown: its step and figure
	virtual void DrawEmote(THuman &) = 0;
	virtual void StepPlayerEffects(std::int32_t) = 0;
	virtual void DrawCamp(std::int32_t) = 0;
	virtual void DrawCampLabel(std::int32_t) = 0;
	virtual void PaintGroundItem(std::int32_t) = 0;
	// The stall's name plate placed at a point and given its per-frame pass.
	virtual void DrawStallSign(THuman &, std::int32_t, std::int32_t) = 0;
	// The guild manager's emblems (`THobra_OrganManage`): the character manager's emblem
	// switch, whether a guild has one and its 24 by 24 picture at a point.
	virtual bool GuildEmblemsOn() const = 0;
	virtual bool HasGuildEmblem(std::int32_t guildIndex) const = 0;
	virtual void DrawGuildEmblemAt(std::int32_t guildIndex, std::int32_t x, std::int32_t y) = 0;
	// The label of the special-floor pick-up beside the local player.
	virtual void DrawSpecialFloorLabel() = 0;
	// A castle-defence NPC's defending guild for the count-th such NPC of the frame.
	virtual bool IsCastleDefenceNpc(std::uint32_t) const = 0;
	// The castle's guard and gate NPCs, whose disguise labels stand at fixed heights.
	virtual bool IsCityGuardNpc(std::uint32_t) const = 0;
	virtual bool IsCastleGateNpc(std::uint32_t) const = 0;
	virtual std::string DefenderGuildName(int) const = 0;
	// Whether a partner job runs (the partners' overlay rule).
	virtual bool PartnerJobRunning() const = 0;
	// The per-frame passes of the utensil manager and the city (between the flat NPCs and
	// the parked vehicles' lights) and of the pillar manager (after them).
	virtual void ManagerPasses() = 0;
	virtual void PillarPass() = 0;
	// The dragged furniture's fit to the house grid (houseMap: item icons fit too).
	virtual void UpdateDragItem(bool) = 0;
	// After the list: castle emblem, click light, centre icon and effect lights, floating
	// number, the ground items' lights and the centred notice, by name.
	virtual void SceneStep(std::string_view) = 0;

	// ---- Pictures and text on the back buffer.
	virtual std::int32_t PicIndex(std::string_view) = 0;
	virtual void DrawPicRect(std::int32_t, std::int32_t, std::int32_t, const TRect &) = 0;
	virtual void DrawPicRectAdd(std::int32_t, std::int32_t, std::int32_t, std::uint8_t, const TRect &) = 0;
	virtual void DrawPicRectAlpha(std::int32_t, std::int32_t, std::int32_t, std::uint8_t, const TRect &) = 0;
	virtual void DrawTextBox(std::int32_t, std::int32_t, std::uint8_t, TColor, std::string_view) = 0;
	virtual void DrawTextLine(std::int32_t, std::int32_t, TColor, std::string_view) = 0;
	virtual std::int32_t ScreenWidth() const = 0;
	virtual std::int32_t ScreenHeight() const = 0;

	// ---- Display options and texts.
	virtual bool HumInfo(int) const = 0; // "HumInfo1".."HumInfo11"
	// The system window's display settings.
	virtual std::uint8_t PlayerInfoMode() const = 0;
	virtual std::uint8_t PartnerInfoMode() const = 0;
	virtual bool ShowServerTags() const = 0;
	virtual std::uint8_t PvpInfoMode() const = 0;
	virtual std::string ServerName(std::uint16_t) const = 0;
	virtual bool HumInfoWindowShown() const = 0;
	// The star-sky scene's mode 2, 3 or 4, during which no label is drawn.
	virtual bool StarSkyHidesLabels() const = 0;
	// The control object's flag that limits the scene to map NPCs on sky maps.
	virtual bool SceneFiguresHidden() const = 0;
	// The battle field: whether one exists, its siege kind, and the close-up's zoom factor
	// while the battle camera is zoomed in (the view's top edge above 0), else 0.
	virtual bool BattleFieldShown() const = 0;
	virtual bool SiegeBattle() const = 0;
	virtual double BattleZoom() const = 0;
	// The castle's enemy rule hides this player's lines (the battle-royale rule is the
	// scene's own).
	virtual bool HidesPlayerLines(const THuman &) const = 0;
	virtual bool IsTextClean(std::string_view) const = 0;
	// The character's current sprite frame width, 1 without a picture.
	virtual std::int32_t FrameWidth(const THuman &) const = 0;
	virtual NpcLabelFrame NpcFrame(const THuman &) const = 0;
	// The frame of a disguised player's figure in a motion.
	virtual NpcLabelFrame DisguiseFrame(const THuman &, std::uint8_t motion) const = 0;
};

// The installed host (the shell installs its own at start-up).
SceneHost &Scene();
// nullptr uninstalls it; the caller keeps ownership.
void SetSceneHost(SceneHost *host);
// What answers while none is installed (tests set a neutral one).
void SetSceneHostFallback(SceneHost *fallback);

} // namespace orvel
