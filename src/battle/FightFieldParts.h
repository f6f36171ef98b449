// The records of the battle field (battle engine): cells, fighters' slots as the field reads
// them, structures, goals, start facings, and what the field asks of the rest of the client.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/TFightEnterInfo.h"
#include "battle/SlotFlag.h"
#include "battle/TNumber.h"
#include "data/TFightSceInfo.h"
#include "world/CellGrid.h"
#include "world/Hobra_SetSceElement.h"
#include "world/TGroundObj.h"

namespace orvel {

class THuman;

struct rFightCell {
	std::int32_t CenterX = 0;
	std::int32_t CenterY = 0;
	std::uint32_t OccupantId = 0;
	std::uint8_t OccupantSlot = 0;
	std::uint8_t Shared = 0;
	std::uint8_t Kind = 0; // 0: no cell
	std::uint8_t StepCost = 0;
	std::int32_t LinkX = 0;
	std::int32_t LinkY = 0;
	std::int8_t Height = 0;
	std::uint8_t SavedKind = 0;
};

// The local player's battle state while it only watches.
inline constexpr std::uint8_t kWatchingState = 4;

// A structure of the field (walls, gates, doors, roads, buildings) as the targets read it.
// Its hit reaction and hit numbers are the structure element's own (TStructureHit).
struct FieldElement : TStructureHit {
	SlotFlag Present;
	std::uint8_t Broken = 0;
	std::uint8_t Live = 0;
	std::uint8_t Solid = 0;
	std::uint8_t Hidden = 0;
	std::int32_t Id = 0;
	std::int32_t BuildingId = 0;
	std::uint16_t MaxDamage = 0;
	std::int32_t NpcNumber = 0;
	std::string Name; // its template name ("21150")
	std::string OwnName;
	std::int32_t Width = 0;
	std::int32_t HeightOffset = 0;
	std::uint8_t CellX = 0, CellY = 0;
	std::vector<GridCell> Footprint;

	// ---- Placement, damage, hit display and doors.
	std::int32_t TemplateId = 0; // the scene-element template it was copied from
	std::uint16_t KindWord = 0; // 23036: a door drawn like a gate
	std::uint8_t Side = 0;
	std::int32_t AnchorX = 0, AnchorY = 0;
	std::uint16_t Damage = 0;
	std::uint16_t ShownDamage = 0;
	std::uint16_t PendingChange = 0;
	bool Rising = false;
	bool Exploding = false;
	bool Hovered = false;
	bool Covering = false;
	// HitStarted marks a hit waiting or on show; HitShowing from HitShowStart for 500 ms.
	bool HitShowing = false;
	double HitShowStart = 0;
	std::int32_t ShakeX = 0;
	std::uint8_t DoorState = 1; // 1 closed, 2 opening, 3 open, 4 closing
	bool DoorBusy = false;
	// The door's animation: the stage it shows (1..4, 0 before its first step) and the tick
	// count when it last moved.
	std::uint8_t DoorStage = 0;
	std::uint32_t DoorTime = 0;
	std::uint8_t WidthCells = 0;
	std::uint8_t CoverHeight = 0;
	std::int32_t PictureWidth = 0, PictureHeight = 0;
	std::int32_t Picture = -1;
	std::int32_t RuinPicture = -1;
	std::vector<std::int16_t> ColumnLefts; // part k's (1..) left edge at k - 1
	std::vector<std::int16_t> PartDepths; // part k (1..) at k - 1
	// The battle ground's view left when the hit number was placed (HitSlots[1]), and the
	// floating words over the structure ("Miss").
	std::int32_t NumberViewLeft = 0;
	NumberList Numbers;
	// The explosion: its start on the frame clock; it runs ExplosionMs.
	double ExplosionStart = 0;

	// ---- The stage animation the server sets: the play mode (0..5), the stage count and the
	// stage shown, with the stage pictures the setting resolves (entries 0 and 1 the own
	// picture, then "M" + the number text + "_01".. per stage; all -1 until the server sets
	// one, so the structure shows its own picture).
	std::uint8_t ShowState = 0;
	std::uint8_t AnimFrames = 1;
	std::uint8_t AnimFrame = 1;
	std::array<std::int32_t, 5> StagePics { -1, -1, -1, -1, -1 };
	std::string NumberText;
	std::uint16_t StageInterval = 500;
	std::uint32_t StageTime = 0; // the tick count when the stage last moved
};

// What the field copies out of a scene-element template.
struct FieldElementTemplate {
	std::int32_t Picture = -1;
	std::int32_t RuinPicture = -1; // its last damage stage
	std::int32_t Width = 0, Height = 0;
	std::vector<GridCell> FootOffsets; // entries 1.. of the template's footprint
	// The file's columns 1.. at 0..: its left edges and depth offsets.
	std::vector<std::int16_t> ColumnLefts;
	std::vector<std::int16_t> PartDepths;
	std::uint8_t WidthCells = 1;
	std::uint8_t CoverHeight = 1;
	std::string NumberText; // its picture name without the "FM"
	std::uint16_t StageInterval = 500;
};

// The town-tactics window's command fields as the target choice reads and writes them.
struct TownTacticFields {
	std::uint8_t TacticMode = 0; // the robot kind giving the command, 1..5
	std::uint8_t TacticSlot = 0; // a robot chosen in the window, 0 none
	std::string TacticText;
};

struct rBattleGoalRec {
	std::int32_t GoalKind = 0;
	std::int32_t SubKind = 0;
	std::int32_t Value = 0;
	std::uint8_t Group = 0;
	std::string Text; // Big5, at most 40 bytes
	std::uint8_t Shown = 0;
	std::int32_t TargetElement = 0;
	std::uint16_t TargetNpc = 0;
	std::int32_t AreaX = 0, AreaY = 0, AreaWidth = 0, AreaHeight = 0;
};

struct rGoalCondition {
	std::uint8_t GoalKind = 0;
	std::uint16_t SubKind = 0;
	std::uint16_t Value1 = 0;
	std::uint16_t Value2 = 0;
	std::uint8_t Value3 = 0;
	std::int32_t Value4 = 0;
	std::uint8_t Group = 0;
	bool operator==(const rGoalCondition &) const = default;
};

struct rCellFacing {
	std::uint8_t FaceCellX = 0;
	std::uint8_t FaceCellY = 0;
	std::uint8_t Direction = 0;
	std::uint16_t CharacterId = 0;
	std::uint8_t MatchKind = 0;
};

// The skill record's bytes the field reads.
struct FieldSkill {
	std::uint16_t Id = 0;
	std::uint8_t RangeKind = 0; // byte 114
	std::uint8_t AreaKind = 0; // byte 116
	std::uint8_t TargetKind = 0; // byte 99
	std::uint8_t Byte29 = 0;
	std::uint8_t MinDistance = 0; // byte 110
	std::uint16_t HitMotion = 0; // word 120
	std::uint8_t WeatherStrength = 0; // 51
};

// The battle ground under the field, as far as scrolling reads it.
struct FieldGround {
	std::uint8_t Kind = 2; // 1 map picture, 2 ground picture, 3 second size
	std::int32_t Width = 0, Height = 0;
	std::int32_t MapWidth = 0, MapHeight = 0;
	std::int32_t SecondWidth = 0, SecondHeight = 0;
	std::int32_t OffsetX = 0, OffsetY = 0;
	bool Running = true;
	// The view's left and top over the ground; at rest they stand on the ground's origin.
	std::int32_t ViewLeft = 1664, ViewTop = 832;
};

// A source rectangle inside a picture.
struct PicRect {
	std::int32_t X = 0, Y = 0, W = 0, H = 0;
};

inline constexpr std::int32_t kKeepBannerPicture = -2;

// The building ids of the structures the field's rules name: the road (a ramp for side 2)
// and the gate.
inline constexpr std::int32_t kRoad = 122;
inline constexpr std::int32_t kGate = 117;
// A gate, or a door (its kind word) drawn like one.
inline bool IsGateOrDoor(const FieldElement &E) { return E.BuildingId == kGate || E.KindWord == 23036; }

// The bits of FightFieldHost::SiegeNpcsAtCell.
inline constexpr std::uint8_t kCityGuardAtCell = 1;
inline constexpr std::uint8_t kDefenceNpcAtCell = 2;
inline constexpr std::uint8_t kSiegeNpcAtCell = 4;

// What the field asks of the client around it: the local player, sound, the picture cache and
// the screen, the tables, the windows and the connection. The shell implements it over the
// real objects; tests use a recording fake.
class FightFieldHost {
public:
	virtual ~FightFieldHost() = default;
	// The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::uint8_t PlayerBattleState() const = 0; // 0 none, 4 watching
	// The control object's battle display flag: while it is set a watching player's camera
	// follows fighters.
	virtual bool BattleDisplayOn() const = 0;
	// The partner frames the battle command bar holds (the round counter and the enemy timer
	// move down under more than one).
	virtual std::uint8_t CommandBarPartnerFrames() const = 0;
	virtual std::int32_t PlayerMapNo() const = 0;
	virtual std::int32_t PlayerPendingTransfer() const = 0;
	// The player's end banner: shown from now with Picture (kKeepBannerPicture keeps the last).
	virtual void ShowEndBanner(std::int32_t Picture) = 0;
	// Sound; paths are under the game folder.
	virtual bool MusicOn() const = 0;
	virtual void PlaySound(std::string_view Path) = 0;
	virtual void PlayMusic(std::string_view Path) = 0;
	virtual void StopMusic() = 0;
	virtual void StopAmbient() = 0;
	virtual bool IsVoiceInPacks(std::string_view Name) const = 0;
	// Pictures (-1 missing) and the 800 x 600 surface.
	virtual std::int32_t PicIndex(std::string_view Name) = 0;
	virtual std::int32_t PicWidth(std::int32_t Pic) const = 0;
	virtual std::int32_t PicHeight(std::int32_t Pic) const = 0;
	virtual void DrawPic(std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &Source) = 0;
	// Source scaled into Dest, keyed.
	virtual void StretchPic(std::int32_t Pic, const PicRect &Dest, const PicRect &Source) = 0;
	virtual void DimScreen(std::uint8_t Alpha) = 0;
	virtual void DrawText(std::string_view Text, std::int32_t X, std::int32_t Y, std::int32_t Colour) = 0;
	virtual void DrawNumber(std::int32_t Value, std::int32_t X, std::int32_t Y) = 0;
	// A structure's hit number in the digit font Font; Alpha 255 is plain.
	virtual void DrawHitNumber(
	    std::int32_t Value, std::string_view Font, std::int32_t X, std::int32_t Y, std::int32_t Alpha)
	    = 0;
	// Tables: the skill record by table index, the NPC table, voices, the building costs.
	virtual FieldSkill SkillRecord(std::int32_t SkillIndex) const = 0;
	virtual std::int32_t SkillIndexOfId(std::uint16_t SkillId) const = 0;
	virtual std::string NpcName(std::int32_t NpcId) const = 0;
	virtual std::int32_t NpcVoiceNo(std::int32_t NpcId) const = 0;
	virtual std::int32_t NpcPlayerVoiceNo(std::int32_t NpcId) const = 0;
	virtual std::int32_t PlayerVoiceNo(std::uint8_t BodyType) const = 0;
	virtual std::int32_t BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const = 0;
	virtual std::int32_t MotionIndex(std::int32_t MotionNo) const = 0;
	virtual std::int32_t Random(std::int32_t Below) = 0; // 0..Below-1
	// The battle windows of the war result and the hidden interface.
	virtual void SetBattleInterfaceShown(bool Shown) = 0;
	virtual void ShowResultWindow(bool Shown) = 0;
	virtual void SetResultValue(int Which, std::int32_t Value) = 0;
	// The battle ground (null while none exists) and the input state.
	virtual const FieldGround *Ground() const = 0;
	virtual bool TextEditorFocused() const = 0;
	virtual ScreenPoint Pointer() const = 0;
	// Connection: a body queued as it stands, and the command of a waiting fighter (50/5).
	virtual void QueueBody(std::string Body) = 0;
	virtual void SendFighterWait() = 0;
	// The per-turn flags of the battle command bar, cleared when a turn starts.
	virtual void ClearTurnFlags() = 0;
	// A main-loop timer event: Step runs once, Ms milliseconds from now.
	virtual void After(std::uint32_t Ms, std::function<void()> Step) = 0;
	// The end of a battle outside the field: the retreat buttons hidden and reset, the
	// judge window open for the next battle; the items gained; the two target menus hidden;
	// the scene's music again.
	virtual void ResetBattleWindows() = 0;
	virtual void ShowObtainedItems() = 0;
	virtual void HideTargetMenus() = 0;
	virtual void ReplaySceneMusic() = 0;
	// The story dialogue box: the speaker (the player, or the NPC of NpcId) and the talk record.
	virtual void ShowDialogue(bool PlayerSpeaks, std::int32_t NpcId, std::int32_t TalkId) = 0;
	virtual void CloseDialogue() = 0;
	// The main window's screen transition into the battle (17 on a sky map, else 1).
	virtual void StartBattleTransition() = 0;

	// ---- Structures and the target choice.
	// A scene-element template by number; false when the pack does not hold it.
	virtual bool ElementTemplate(std::int32_t TemplateId, FieldElementTemplate &Out) const = 0;
	// The settings window's template option and the map groups it swaps templates in.
	virtual bool TemplateOption() const = 0;
	virtual bool PlayerInMapGroup10127() const = 0;
	virtual bool PlayerInMapGroup10507() const = 0;
	virtual void DrawPicSeeThrough(std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &Source,
	    std::uint8_t Level) = 0;
	// Milliseconds of the date-time clock: the structures' hit and blast times count in them.
	virtual double FrameTime() const = 0;
	// A notice in the notice window for Ms milliseconds.
	virtual void ShowNotice(std::string_view Text, std::int32_t Ms) = 0;
	// The castle war's NPCs on a cell of the local player's map: kSiegeNpcAtCell for any
	// siege NPC, with kCityGuardAtCell for a city guard and kDefenceNpcAtCell for a castle
	// defence NPC; 0 for none.
	virtual std::uint8_t SiegeNpcsAtCell(std::uint8_t X, std::uint8_t Y) const = 0;
	// The battle manager's target-lock and town-target flags, and its chosen fighter (0 none).
	virtual bool TargetLockOn() const = 0;
	virtual void EndTargetLock() = 0;
	virtual bool TownTargetOn() const = 0;
	virtual void EndTownTargetChoice() = 0;
	virtual std::int32_t SelectedFighter() const = 0;
	// The auto-play window: the target of the unit of the fighter in Slot, then its mode again.
	virtual void SetAutoTarget(std::int32_t Slot, bool IsFighter, std::int32_t Target) = 0;
	virtual void ApplyAutoMode(std::int32_t Slot) = 0;
	// The town-tactics window's fields (null while it does not exist), and its command sent (90/21).
	virtual TownTacticFields *TownTactic() = 0;
	virtual void SendTownTactic() = 0;
	// The battle-entry record by index (null for 0 or an unknown index).
	virtual const rFightEnterInfo *EntryRecordAt(std::int32_t Index) const = 0;

	// ---- The field's life around the transition and the music.
	// The event manager's battle-music record of a selector: its music byte (0 when none).
	virtual std::uint8_t BattleMusicByte(std::uint8_t Selector) const = 0;
	virtual void SetPlayerBattleMusic(std::uint8_t Value) = 0;
	// The main window's transition end callback: Done runs once when the transition has
	// finished; a null Done clears it.
	virtual void SetTransitionCallback(std::function<void()> Done) = 0;
	// The interface after the transition into the battle: the control object's display flag
	// cleared, then the chat input bar in battle mode (watching) or the main status bar and the
	// chat input bar's switch button in battle mode.
	virtual void EnterBattleInterface(bool Watching) = 0;
	// Back from the battle: the main status bar in map mode, the chat input bar's switch
	// button for the chat box's state, the partner skill list hidden.
	virtual void LeaveBattleInterface() = 0;
	// The base mouse cursor's kind (7 while a target is chosen).
	virtual void SetBaseCursor(std::uint8_t Kind) = 0;
	// The battle tool bar's grid option; the main window's unattended ("hanging") mode.
	virtual bool BattleGridOn() const = 0;
	virtual bool HangingMode() const = 0;
	// The drag cursor (kind 16) with the mouse button held.
	virtual bool DragScrolling() const = 0;
	// The instance mission status while the player is on an instance map in state 2.
	virtual void DrawInstanceMissionStatus() = 0;

	// ---- The battle map's ground objects.
	// The battle map chip record by index (null outside the table).
	virtual const rFightSceInfo *ChipRecordAt(std::int32_t Index) const = 0;
	// Loads "DATA\<Id>.wem" into Out with the picture named by Id; false when it is missing.
	virtual bool LoadGroundObject(std::int32_t Id, TGroundObj &Out) = 0;
	// Draws a ground object (its view offset set) at the point, as on the battle field.
	virtual void DrawGroundObject(TGroundObj &Object, std::int32_t X, std::int32_t Y) = 0;
	// The scene map under a ground of mode 1 (empty without one): its ground objects, one of
	// them drawn at the map's view offsets, and its flat (below 3) or high (above 3) layer.
	virtual std::span<TGroundObj> GroundMapObjects() = 0;
	virtual void DrawGroundMapObject(std::size_t Index) = 0;
	virtual void DrawGroundMapLayer(bool High) = 0;
	// ---- Field items, weather, the clock and the field's overlays.
	virtual bool IsKnownItem(std::uint16_t ItemId) const = 0;
	// The item's icon picture, the picture "1000" for an unknown item or icon.
	virtual std::int32_t ItemIconPic(std::uint16_t ItemId) = 0;
	// The name of that picture: the icon number, "1000" for an unknown item or icon.
	virtual std::string ItemIconName(std::uint16_t ItemId) = 0;
	// A picture by name, loaded colour-keyed from the archives when it is not cached (-1 missing).
	virtual std::int32_t LoadPic(std::string_view Name) = 0;
	// Loads an archive entry colour-keyed into the cache, without looking anything up.
	virtual void LoadArchivePic(std::string_view Name) = 0;
	// A picture by name; when it is not cached, its file in a folder under the game folder
	// is registered and the archives are tried too (-1 missing).
	virtual std::int32_t LoadFolderPic(std::string_view Dir, std::string_view Name) = 0;
	// The field's teardown: the battle's minimap frame closed and forgotten, the scene's
	// minimap frame shown again, the equipment and status windows back on the character they
	// showed, one step of the player's hold counter and the pointer kept as the player's.
	virtual void CloseBattleMinimap() = 0;
	// The main window's map view is active (a scene map is loaded).
	virtual bool MapViewActive() const = 0;
	virtual void ShowSceneMinimap() = 0;
	// The main screen's minimap frame, in a battle the battle's, made visible when it is
	// hidden (a skill performance's end: its light set-up may have hidden the main interface).
	virtual void ShowMainMinimapFrame() = 0;
	// The scene's minimap frame stays out of the battle while the field is made; true when
	// it was shown (only then does the battle's end show it again).
	virtual bool HideSceneMinimap() = 0;
	virtual void RefreshEquipWindows() = 0;
	virtual void StepHoldCounter() = 0;
	virtual void SavePlayerPointer(ScreenPoint Pointer) = 0;
	// The whole screen blended with an ARGB colour.
	virtual void BlendScreen(std::uint32_t Argb) = 0;
	// The screen redrawn through a sideways wave with itself as the source.
	virtual void WaveScreen(std::int32_t Level, std::int32_t Phase, std::int32_t Amplitude, std::int32_t HalfPeriod,
	    std::int32_t X, std::int32_t Y) = 0;
	// A number in a digit font by name, with its layout.
	virtual void DrawFontNumber(
	    std::int32_t Value, std::int32_t X, std::int32_t Y, std::string_view Font, std::uint8_t Layout) = 0;
	// The character's battle bars at its place, moved by the field's offset.
	virtual void DrawFighterBars(const THuman &Fighter, std::int32_t DX, std::int32_t DY) = 0;
	// A chat line of no speaker on the general channel.
	virtual void ChatLine(std::string_view Text) = 0;
	// The capture question for the creature of an NPC id the player is about to catch.
	virtual void AskCapture(std::uint16_t NpcId) = 0;
};

} // namespace orvel
