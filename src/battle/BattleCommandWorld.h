// What the battle command windows (the command bar, the skill window, the fighter frames,
// the team heads and the move-way menus) ask of the battle field, the fighters, the local
// player, the data tables and the rest of the client. The shell installs the one
// implementation over the running client; tests install a fake battle.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {

// The fighter kinds the command windows tell apart: the local player, its active partner,
// an extra partner and a clone.
inline constexpr std::uint8_t kCmdPlayer = 1, kCmdPartner = 4, kCmdExtra = 24, kCmdClone = 32;

// A fighter as the command windows read it (slot 1..100 of the field).
struct CmdFighter {
	std::int32_t Slot = 0;
	std::uint32_t Id = 0; // the NPC id of an NPC fighter
	std::uint32_t OwnerId = 0;
	std::uint8_t Kind = 0; // 1 the player, 2 another player, 4 active partner, 7 catchable, 24 extra partner, 32 clone
	std::uint8_t Side = 0;
	std::uint8_t CellX = 0, CellY = 0;
	std::uint8_t PartnerNo = 0;
	std::uint8_t OwnSlot = 0; // 0 while the fighter is not in place
	std::uint8_t Element = 0, ClassByte = 0, Level = 0, Rebirth = 0;
	std::int32_t Hp = 0, MaxHp = 0;
	std::uint16_t Sp = 0, MaxSp = 0;
	std::uint16_t Power = 0;
	std::int32_t MaxSpAttr = 0; // character attribute 206
	std::uint16_t ChosenSkill = 0, ChosenItem = 0;
	bool Acted = false, Waiting = false, Active = true;
	std::uint8_t MoveWay = 0, AutoMode = 0;
	std::uint8_t FormFlag = 0;
	std::uint16_t FormNumber = 0;
	bool CanDrawForm = true;
	std::uint8_t OrderNo = 0;
	bool DiedThrice = false;
	std::vector<std::uint16_t> StatusSkills; // at most five
	std::uint16_t ExtraStatus1 = 0, ExtraStatus2 = 0;
	std::uint8_t StatusByte1 = 0, StatusByte2 = 0; // 178 sealed, 181 SP sealed
	std::int32_t AnchorX = 0, AnchorY = 0; // screen anchor of the command bar
	std::string Name;
};

// A skill record as the windows read it; Known false for an id the table does not hold.
struct CmdSkill {
	bool Known = false;
	std::uint16_t Id = 0;
	std::string Name, Description;
	std::uint16_t Sp = 0; // the SP word
	std::uint8_t Type = 0;
	std::uint16_t Key = 0;
	std::uint8_t TargetKind = 0;
	std::uint16_t Icon = 0;
	std::uint8_t MaxGrade = 0;
	std::uint8_t Percent = 0;
	std::uint16_t Energy = 0;
};

// One of the player's partner objects (slot 1..10).
struct CmdPartner {
	bool Present = false;
	std::uint32_t NpcId = 0;
	std::uint8_t No = 0;
	std::array<std::uint8_t, 6> Grades {};
	std::array<std::uint16_t, 6> LookItems {};
	std::array<std::uint16_t, 12> EquipItems {};
};

// A fighter that the side list puts on auto under auto-play.
struct CmdSideEntry {
	std::uint8_t Kind = 0; // 1, 4 or 24
	std::uint8_t PartnerNo = 0;
	bool PassMoveMode = false; // Options [2] set
	std::uint8_t MoveMode = 0;
};

// Whose portrait a window draws: the main frame's, a fighter frame's or a team head's (each
// takes its own head models).
enum class CmdPortrait : std::uint8_t { MainFrame, FighterFrame, TeamHead };
// The main frame's number column: the HP, SP and power pairs and the player's gold.
enum class CmdNumber : std::uint8_t { HpPair, SpPair, PowerPair, Gold };

class BattleCommandWorld {
public:
	virtual ~BattleCommandWorld() = default;

	// ---- The battle field.
	virtual bool HasField() const = 0;
	virtual std::int32_t ActingSlot() const = 0;
	virtual std::int32_t CommandingSlot() const = 0;
	virtual std::int32_t CommandingByte() const = 0; // -1 while no command input runs
	virtual std::uint8_t OwnSide() const = 0;
	virtual bool NoMove() const = 0;
	virtual bool HoldFlag() const = 0;
	virtual std::uint8_t ForbidCheck() const = 0;
	virtual std::uint8_t CameraMode() const = 0;
	virtual std::uint8_t BattleKind() const = 0;
	virtual std::int32_t BattleMap() const = 0;
	virtual bool IsCityWarBattle() const = 0;
	virtual std::optional<CmdFighter> Fighter(std::int32_t Slot) const = 0;
	// The first slot after After (of 1..100) that Fighter gives a fighter for, 101 when none.
	virtual std::int32_t NextFighterSlot(std::int32_t After) const = 0;
	virtual std::int32_t FindMainFighter(std::int32_t Slot) const = 0;
	virtual std::int32_t FighterClass(std::int32_t Slot) const = 0; // 1..4, 0 other
	virtual std::int32_t IndexOfPartner(std::uint32_t NpcId, std::uint32_t OwnerId) const = 0;
	virtual bool IsInProtectionArea(std::int32_t X, std::int32_t Y) const = 0;
	// The cell is a cell of the field's cell table (its kind not 0).
	virtual bool CellUsable(std::int32_t X, std::int32_t Y) const = 0;
	virtual bool IsCommandableFighter(std::int32_t Slot) const = 0;
	// CheckSkillUse of the fighter on the skill, quiet: true when it reports nothing.
	virtual bool SkillUseOk(std::int32_t Slot, std::uint16_t SkillId, std::uint16_t Power) const = 0;
	virtual bool SkillUsable(std::int32_t Slot, std::uint16_t SkillId) const = 0;
	virtual std::int32_t CheckPartnerSkillTarget(std::int32_t Slot, std::uint16_t SkillId) const = 0;
	virtual std::int32_t CheckFighterSkill(std::int32_t Slot, std::uint16_t SkillId) const = 0;

	// ---- Field commands.
	virtual void SetActingSlot(std::int32_t Slot) = 0;
	virtual void EndCommandInput() = 0;
	virtual void SelectNextCommandFighter(bool Force) = 0;
	virtual void FocusCameraOnFighter(std::int32_t Slot) = 0;
	virtual void ChooseSkill(std::uint16_t SkillId) = 0;
	virtual void CancelSkillChoice() = 0;
	virtual bool CheckSkillConsumable(std::uint16_t SkillId) = 0; // true when refused
	virtual void ChangeForm(std::int32_t Slot) = 0;
	// The fighter draws its status icons in the bar's row, from the bar's left edge.
	virtual void DrawFighterStatusIcons(std::int32_t Slot, std::int32_t Left) = 0;
	// The acting fighter's chosen command on the fighter in TargetSlot.
	virtual void DoCommand(std::int32_t TargetSlot) = 0;
	// Sets the target cell, sends 50/1 and clears the cell again.
	virtual void SendSkillOnCell(std::uint8_t X, std::uint8_t Y) = 0;
	virtual void BuildMoveRange(std::int32_t Slot) = 0; // also the move-mode flag
	virtual void SetMoveWay(std::int32_t Slot, std::uint8_t Value) = 0;
	virtual void CopyPartnerNo(std::int32_t Slot, std::uint8_t No) = 0;
	virtual void SetAllAutomatic() = 0;
	virtual void SetTargetLockFlag() = 0;
	virtual void EscapeHoldTick() = 0;
	virtual void CheckCapture() = 0;

	// ---- The local player.
	virtual std::uint32_t PlayerId() const = 0;
	virtual std::uint8_t BattleState() const = 0;
	virtual bool AutoPlayOn() const = 0;
	virtual bool AutoFightOption() const = 0;
	virtual std::uint8_t ActivePartnerNo() const = 0;
	virtual std::uint8_t ActivePartnerSlot() const = 0;
	virtual std::uint32_t ActivePartnerNpcId() const = 0;
	// The active partner's NPC id of the local player or another player (the character
	// manager's); 0 when none is known.
	virtual std::uint32_t ActivePartnerOf(std::uint32_t PlayerId) const = 0;
	virtual std::uint8_t IndexOfExtraPartner(std::uint8_t PartnerNo) const = 0; // 1..4, 0 absent
	virtual std::uint8_t ExtraPartnerSlotById(std::uint32_t Id) const = 0;
	virtual std::uint8_t PartnerSlotByNo(std::uint8_t No) const = 0;
	virtual CmdPartner Partner(std::int32_t Slot) const = 0;
	// Partner(Slot)'s NpcId, 0 when it is not present: without its looks and items.
	virtual std::uint32_t PartnerNpcId(std::int32_t Slot) const = 0;
	virtual std::array<std::uint16_t, 18> PlayerItems() const = 0; // 6 looks, then 12 worn items
	virtual std::uint8_t LearnedGrade(std::uint16_t Key) const = 0;
	virtual bool SkillLearned(std::uint16_t SkillId) const = 0;
	virtual std::uint8_t EquipSkillLevel(std::int32_t PartnerSlot, std::uint16_t SkillId) const = 0;
	virtual bool MarkFlag(std::uint16_t Number) const = 0;
	virtual bool RemoteControlActive() const = 0;
	virtual std::int32_t FindItemSlot(std::uint16_t ItemId) const = 0;
	virtual std::uint8_t PlayerClass() const = 0; // 7..10
	virtual std::uint16_t SpecialSkillId() const = 0; // 65501..65513, 0 none
	virtual std::uint16_t FighterSpecialSkill(std::int32_t Slot) const = 0;
	virtual std::int32_t PlayerVoiceNo() const = 0;
	virtual std::vector<CmdSideEntry> SideList() const = 0;
	// The local player's own record as the main frame draws it when no fighter can be shown.
	virtual CmdFighter PlayerRecord() const = 0;
	// The experience of F inside its level (below 0 before the level's base) and the next
	// level's need: the player's for kind 1, the active partner's for 4, the extra partner's
	// for 24; none for other kinds.
	virtual std::optional<std::pair<std::int64_t, std::uint32_t>> FighterExp(const CmdFighter &F) const = 0;
	// The player's experience share (out of 10000) when F is a partner that shares it.
	virtual std::optional<std::uint16_t> ExpShareOf(const CmdFighter &F) const = 0;

	// ---- The status bar's drawing routines and the portraits (screen points).
	// The fighter's portrait; the player's partners take their own record's look.
	virtual void DrawPortrait(const CmdFighter &F, CmdPortrait Style, std::int32_t X, std::int32_t Y) = 0;
	virtual void DrawLevelNumber(std::uint8_t Level, std::int32_t X, std::int32_t Y) = 0;
	// The rank icon and its hint of the player (kind 1), the active partner (4) or the extra
	// partner (24); other kinds draw none.
	virtual void DrawRankIcon(const CmdFighter &F, std::int32_t X, std::int32_t Y) = 0;
	virtual void DrawNumber(CmdNumber What, const CmdFighter &F, std::int32_t X, std::int32_t Y) = 0;
	// The experience bar of the player, the active partner or the extra partner by F's kind.
	virtual void DrawExpBar(const CmdFighter &F, std::int32_t X, std::int32_t Y) = 0;
	virtual void DrawPowerGauge(std::uint16_t Power, std::uint8_t Element, std::int32_t X, std::int32_t Y) = 0;

	// ---- Data tables.
	virtual CmdSkill Skill(std::uint16_t Id) const = 0;
	virtual std::uint16_t SkillIdOfKey(std::uint16_t Key) const = 0;
	virtual bool IsPassiveSkill(std::uint16_t Id) const = 0;
	virtual bool IsKeyedBattleSkill(std::uint16_t Id) const = 0;
	virtual std::uint16_t SkillSpCost(std::uint16_t Id, std::int32_t MaxSp) const = 0;
	virtual std::optional<std::array<std::uint16_t, 6>> NpcSkills(std::uint32_t NpcId) const = 0;
	virtual std::uint16_t ItemGrantedSkill(std::uint16_t ItemId) const = 0;
	virtual std::uint16_t ItemIdOfSkill(std::uint16_t SkillId) const = 0;
	virtual std::string ItemName(std::uint16_t ItemId) const = 0;
	virtual std::int32_t ItemPicIndex(std::uint16_t ItemId) const = 0; // its icon in the picture cache
	virtual std::uint16_t MarkFlagNumber(std::uint16_t MarkId) const = 0;

	// ---- The rest of the client.
	virtual void Notice(std::string_view Text, std::uint32_t Ms) = 0;
	// Sets the skill record window's pending text to the one character and sends 5/18.
	virtual void SendSkillRecordCode(std::uint8_t Code) = 0;
	// The battle application window's kind byte := 3, then 11/1.
	virtual void SendLeaveWatching() = 0;
	virtual void ToggleEquipWindow() = 0;
	virtual void UseBagItem(std::int32_t Slot) = 0;
	virtual void ShowAutoPlayTool() = 0;
	// A press on a skill row readies the program's drag as the skill window's rows do: the
	// dragged skill drops on a hot key or an auto-play key.
	virtual void PrepareSkillDrag() = 0;
	virtual void SetCursorKind(std::uint8_t Kind) = 0;
	virtual std::uint8_t CursorKind() const = 0;
	virtual bool VoiceInPacks(std::string_view Name) const = 0;
	virtual void PlayVoice(std::string_view Name) = 0;
	virtual void SetRunAwayButtonAlt(bool Alt) = 0; // the timed-effect bar's run-away button
	virtual void SetWhisperTarget(std::uint32_t Id) = 0;
	virtual void MainStatusSlideIn() = 0;
	virtual bool MainStatusInBattle() const = 0;
	virtual std::uint32_t TickMs() const = 0;
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
};

// The installed implementation; null until the shell (or a test) installs one.
void SetBattleCommandWorld(BattleCommandWorld *World);
BattleCommandWorld *CmdWorld();

} // namespace orvel
