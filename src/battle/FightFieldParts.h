// The records of the battle field (battle engine): cells, fighters' slots as the field reads
// them, structures, goals, start facings, and what the field asks of the rest of the client.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/CellGrid.h"

namespace orvel {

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

// A structure of the field (walls, gates, doors, roads, buildings) as the targets read it.
struct FieldElement {
	std::uint8_t Present = 0;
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
	std::uint8_t HitStarted = 0;
	std::int32_t HitBy = 0;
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
};

// The battle ground under the field, as far as scrolling reads it.
struct FieldGround {
	std::uint8_t Kind = 2; // 1 map picture, 2 ground picture, 3 second size
	std::int32_t Width = 0, Height = 0;
	std::int32_t MapWidth = 0, MapHeight = 0;
	std::int32_t SecondWidth = 0, SecondHeight = 0;
	std::int32_t OffsetX = 0, OffsetY = 0;
	bool Running = true;
};

// A source rectangle inside a picture.
struct PicRect {
	std::int32_t X = 0, Y = 0, W = 0, H = 0;
};

inline constexpr std::int32_t kKeepBannerPicture = -2;

// What the field asks of the client around it: the local player, sound, the picture cache and
// the screen, the tables, the windows and the connection. The shell implements it over the
// real objects; tests use a recording fake.
class FightFieldHost {
public:
	virtual ~FightFieldHost() = default;
	// The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::uint8_t PlayerBattleState() const = 0; // 0 none, 4 watching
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
	virtual void DimScreen(std::uint8_t Alpha) = 0;
	virtual void DrawText(std::string_view Text, std::int32_t X, std::int32_t Y, std::int32_t Colour) = 0;
	virtual void DrawNumber(std::int32_t Value, std::int32_t X, std::int32_t Y) = 0;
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
	// The end of a battle outside the field: the items gained, the scene's music again.
	virtual void ShowObtainedItems() = 0;
	virtual void ReplaySceneMusic() = 0;
	// The story dialogue box: the speaker (the player, or the NPC of NpcId) and the talk record.
	virtual void ShowDialogue(bool PlayerSpeaks, std::int32_t NpcId, std::int32_t TalkId) = 0;
	virtual void CloseDialogue() = 0;
	// The main window's screen transition into the battle (17 on a sky map, else 1).
	virtual void StartBattleTransition() = 0;
};

} // namespace orvel
