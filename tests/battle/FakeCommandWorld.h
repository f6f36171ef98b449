// A battle as the command windows see it, set up by each test: the player (kind 1) in slot
// 1, an active partner (4), two extra partners whose partner numbers differ from their
// slots (24), a clone of the player (32) and an enemy, with a small skill table; what the
// windows ask of the field is recorded.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleCommandWorld.h"

namespace orvel::test {

// The player and the clone both carry this id, so the id alone cannot tell them apart; the kind (1
// or 32) or the slot has to.
inline constexpr std::uint32_t kPlayerId = 1000;

// The public maps hold the state, and the overrides read or change them, so a test prepares a case
// by editing fields after construction. Calls with an outside effect are counted or listed. Some
// answers are constants that ignore the maps, so changing a map does not reach them.
class FakeCommandWorld final : public BattleCommandWorld {
public:
	FakeCommandWorld()
	{
		// The fields not passed in are derived from the slot or equal for all fighters, so a
		// recorded value points back to the fighter it came from.
		const auto add = [this](std::int32_t slot, std::uint32_t id, std::uint8_t kind, std::uint8_t side,
		                     std::uint8_t no, std::uint32_t owner) {
			CmdFighter f;
			f.Slot = slot;
			f.OwnSlot = static_cast<std::uint8_t>(slot);
			f.Id = id;
			f.Kind = kind;
			f.Side = side;
			f.PartnerNo = no;
			f.OwnerId = owner;
			// Each fighter stands in the column of its slot, in row 10. Setting protectedColumn to
			// 3 therefore puts fighter 3 alone under protection.
			f.CellX = static_cast<std::uint8_t>(slot);
			f.CellY = 10;
			// Health and skill points both start at half (50 of 100, 20 of 40), which leaves room
			// for a change in either direction.
			f.Hp = 50;
			f.MaxHp = 100;
			f.Sp = 20;
			f.MaxSp = 40;
			f.OrderNo = static_cast<std::uint8_t>(slot);
			f.AnchorX = 300;
			f.AnchorY = 200;
			f.Name = "F" + std::to_string(slot);
			fighters[slot] = f;
		};
		add(1, kPlayerId, 1, 1, 0, 0);
		add(2, 12001, 4, 1, 1, kPlayerId); // the active partner: number 1 in slot 1
		add(3, 12002, 24, 1, 5, kPlayerId); // number 5 in slot 2
		add(4, 12003, 24, 1, 7, kPlayerId); // number 7 in slot 3
		add(5, kPlayerId, 32, 1, 0, 0); // a clone of the player
		add(6, 9001, 7, 2, 0, 0); // the enemy
		// The keys are partner slots and the third value is the partner number: slot 2 holds
		// number 5, whose fighter stands in fighter slot 3. Three different numbers for one
		// partner make a mix-up show in a test.
		partners[1] = { true, 12001, 1, { 1, 2, 0, 0, 0, 0 }, {}, {} };
		partners[2] = { true, 12002, 5, { 3, 0, 0, 0, 0, 0 }, {}, {} };
		partners[3] = { true, 12003, 7, { 1, 1, 0, 0, 0, 0 }, {}, {} };
		// Six places per npc, with 0 for an empty one. 12003 has Split before Roar, so its first
		// skill is not in the 21001 to 21003 run of the active partner.
		npcSkills[12001] = { 21001, 21002, 21003, 0, 0, 0 };
		npcSkills[12002] = { 21087, 0, 0, 0, 0, 0 };
		npcSkills[12003] = { 21041, 21004, 0, 0, 0, 0 };
		const auto skill = [this](std::uint16_t id, const char *name, std::uint8_t type, std::uint16_t sp) {
			CmdSkill s;
			s.Known = true;
			s.Id = id;
			s.Name = name;
			s.Description = std::string(name) + " hits";
			s.Type = type;
			s.Sp = sp;
			// Icon and key are derived from the id: 12101 gives 101 for both, while 65505 gives
			// icon 505 and key 5. Keys can repeat, as 10001 and 21001 both get 1, so lookups by
			// key go through keyToSkill and not through this field.
			s.Icon = static_cast<std::uint16_t>(id % 1000);
			s.Key = static_cast<std::uint16_t>(id % 500);
			skills[id] = s;
		};
		skill(10001, "Attack", 1, 0);
		skill(10008, "Catch", 3, 0);
		skill(60021, "Wait", 3, 0);
		skill(12101, "Fire", 2, 12);
		skill(12102, "Ice", 1, 8);
		skill(12103, "Heal", 4, 5);
		skill(12104, "Guard", 9, 0); // passive
		skill(21001, "Claw", 1, 0);
		skill(21002, "Howl", 2, 3);
		skill(21003, "Bite", 1, 0);
		skill(21004, "Roar", 1, 0);
		skill(21041, "Split", 1, 0);
		skill(21087, "Return", 5, 0);
		skill(65505, "Dragon", 1, 30);
		// IsPassiveSkill reads this set and not the skill's type, so a test that adds a passive
		// skill must list it here too.
		passive = { 12104 };
		keyed = { 12101, 12102, 12103, 12104 };
		// Learned grades by skill key. SkillLearned needs the key here and in keyToSkill, so
		// erasing 102 from this map alone makes Ice unlearned.
		learned = { { 101, 3 }, { 102, 2 }, { 103, 1 }, { 104, 4 } };
		keyToSkill = { { 101, 12101 }, { 102, 12102 }, { 103, 12103 }, { 104, 12104 } };
	}

	// at() throws for a slot without a fighter, so a mistyped slot fails the test and does not
	// quietly create a blank fighter.
	CmdFighter &F(std::int32_t slot) { return fighters.at(slot); }

	// ---- The field.
	bool HasField() const override { return field; }
	std::int32_t ActingSlot() const override { return acting; }
	// 0 means that no separate commander is set, and the acting fighter commands. At the start
	// this gives slot 1; with commanding = 3 it gives 3 whoever is acting.
	std::int32_t CommandingSlot() const override { return commanding != 0 ? commanding : acting; }
	std::int32_t CommandingByte() const override { return commandingByte; }
	std::uint8_t OwnSide() const override { return 1; }
	bool NoMove() const override { return noMove; }
	bool HoldFlag() const override { return hold; }
	std::uint8_t ForbidCheck() const override { return 255; }
	std::uint8_t CameraMode() const override { return 0; }
	std::uint8_t BattleKind() const override { return battleKind; }
	std::int32_t BattleMap() const override { return battleMap; }
	bool IsCityWarBattle() const override { return false; }
	std::optional<CmdFighter> Fighter(std::int32_t Slot) const override
	{
		const auto it = fighters.find(Slot);
		if (!field || it == fighters.end()) return std::nullopt;
		// The caller gets a copy, so changing it does not alter the battle; tests change fighters
		// through F.
		return it->second;
	}
	std::int32_t NextFighterSlot(std::int32_t After) const override
	{
		if (!field) return 101;
		// upper_bound looks strictly after the given slot, and negative starts are raised to 0.
		// After 3 comes 4, and after 6 comes 101, the end mark, which is also the answer without a
		// field. A walk starting from 0 visits slots in ascending order and leaves out slot 0.
		const auto it = fighters.upper_bound(std::max(After, 0));
		return it != fighters.end() && it->first <= 100 ? it->first : 101;
	}
	// Slot 5 is the clone, and its main fighter is the player in slot 1. Clearing cloneHasMain
	// gives the case of a clone left alone.
	std::int32_t FindMainFighter(std::int32_t Slot) const override { return Slot == 5 && cloneHasMain ? 1 : 0; }
	std::int32_t FighterClass(std::int32_t Slot) const override
	{
		const auto f = Fighter(Slot);
		if (!f) return 0;
		// Kinds 1, 4, 24 and 32 become classes 1 to 4; the enemy's kind 7, an empty slot and a
		// closed field all give 0.
		return f->Kind == 1 ? 1 : f->Kind == 4 ? 2 : f->Kind == 24 ? 3 : f->Kind == 32 ? 4 : 0;
	}
	std::int32_t IndexOfPartner(std::uint32_t NpcId, std::uint32_t OwnerId) const override
	{
		// Id, owner and kind must all match, so the same npc under another owner is not taken. The
		// result is a fighter slot: 12002 of the player gives 3, although its partner slot is 2.
		for (const auto &[slot, f] : fighters)
			if (f.Id == NpcId && f.OwnerId == OwnerId && (f.Kind == 4 || f.Kind == 24)) return slot;
		return 0;
	}
	bool IsInProtectionArea(std::int32_t X, std::int32_t) const override { return X == protectedColumn; }
	bool CellUsable(std::int32_t, std::int32_t) const override { return true; }
	bool IsCommandableFighter(std::int32_t) const override { return true; }
	bool SkillUseOk(std::int32_t, std::uint16_t Id, std::uint16_t) const override { return !unusable.count(Id); }
	bool SkillUsable(std::int32_t, std::uint16_t) const override { return true; }
	std::int32_t CheckPartnerSkillTarget(std::int32_t, std::uint16_t) const override { return 0; }
	std::int32_t CheckFighterSkill(std::int32_t, std::uint16_t) const override { return 0; }

	void SetActingSlot(std::int32_t Slot) override { acting = Slot; }
	void EndCommandInput() override
	{
		// The byte stays at -1 after this; a test that opens the input again sets it itself.
		++endedInput;
		commandingByte = -1;
	}
	void SelectNextCommandFighter(bool) override { ++nextFighter; }
	void FocusCameraOnFighter(std::int32_t Slot) override { focused.push_back(Slot); }
	void ChooseSkill(std::uint16_t Id) override
	{
		// The request is listed even when refuseChoice is set, but then the fighter keeps its old
		// skill. This lets a test separate what the window asked for from what the field accepted.
		chosen.push_back(Id);
		if (auto it = fighters.find(CommandingSlot()); it != fighters.end() && !refuseChoice)
			it->second.ChosenSkill = Id;
	}
	void CancelSkillChoice() override
	{
		++cancelled;
		fighters[CommandingSlot()].ChosenSkill = 0;
	}
	bool CheckSkillConsumable(std::uint16_t) override { return false; }
	void ChangeForm(std::int32_t Slot) override { formChanged.push_back(Slot); }
	void DrawFighterStatusIcons(std::int32_t Slot, std::int32_t) override { statusIconSlots.push_back(Slot); }
	// The command is just listed. Acting slot and chosen skill stay as they are, so a test passes
	// the turn on itself.
	void DoCommand(std::int32_t Target) override { commands.push_back(Target); }
	void SendSkillOnCell(std::uint8_t X, std::uint8_t Y) override { cellSends.push_back({ X, Y }); }
	void BuildMoveRange(std::int32_t Slot) override { moveRanges.push_back(Slot); }
	// Indexing adds a blank fighter if the slot is empty, so callers here and in CopyPartnerNo
	// should pass a slot that is in use.
	void SetMoveWay(std::int32_t Slot, std::uint8_t Value) override { fighters[Slot].MoveWay = Value; }
	void CopyPartnerNo(std::int32_t Slot, std::uint8_t No) override { fighters[Slot].PartnerNo = No; }
	void SetAllAutomatic() override { allAuto = true; }
	void SetTargetLockFlag() override { targetLock = true; }
	void EscapeHoldTick() override { ++holdTicks; }
	void CheckCapture() override { }

	// ---- The player.
	std::uint32_t PlayerId() const override { return kPlayerId; }
	std::uint8_t BattleState() const override { return battleState; }
	bool AutoPlayOn() const override { return autoPlay; }
	bool AutoFightOption() const override { return autoFight; }
	std::uint8_t ActivePartnerNo() const override { return 1; }
	std::uint8_t ActivePartnerSlot() const override { return 1; }
	std::uint32_t ActivePartnerNpcId() const override { return 12001; }
	std::uint32_t ActivePartnerOf(std::uint32_t Id) const override
	{
		// The player's own partner is fixed; for other ids the otherPartners map decides, and 0
		// means none.
		if (Id == kPlayerId) return ActivePartnerNpcId();
		const auto it = otherPartners.find(Id);
		return it != otherPartners.end() ? it->second : 0;
	}
	std::uint8_t IndexOfExtraPartner(std::uint8_t No) const override
	{
		// Counts the place within the sorted set, which is not the partner slot: number 5 is place
		// 1 here but slot 2 in PartnerSlotByNo. Adding number 3 would move 5 to place 2.
		std::uint8_t place = 0;
		for (std::uint8_t n : extraNumbers) {
			++place;
			if (n == No) return place;
		}
		return 0;
	}
	std::uint8_t ExtraPartnerSlotById(std::uint32_t Id) const override { return Id == 12002 ? 2 : Id == 12003 ? 3 : 0; }
	// Fixed to the three partners of the constructor. Edits to partners or extraNumbers do not
	// change this answer.
	std::uint8_t PartnerSlotByNo(std::uint8_t No) const override { return No == 1 ? 1 : No == 5 ? 2 : No == 7 ? 3 : 0; }
	CmdPartner Partner(std::int32_t Slot) const override
	{
		const auto it = partners.find(Slot);
		return it != partners.end() ? it->second : CmdPartner {};
	}
	std::uint32_t PartnerNpcId(std::int32_t Slot) const override
	{
		const CmdPartner p = Partner(Slot);
		// An entry that is not Present gives 0 even if its npc id is still filled in.
		return p.Present ? p.NpcId : 0;
	}
	std::array<std::uint16_t, 18> PlayerItems() const override { return playerItems; }
	std::uint8_t LearnedGrade(std::uint16_t Key) const override
	{
		const auto it = learned.find(Key);
		return it != learned.end() ? it->second : 0;
	}
	bool SkillLearned(std::uint16_t Id) const override
	{
		// Searches by skill id through the key table. Having the key in learned is enough, so a
		// grade of 0 still counts as learned here while LearnedGrade gives 0.
		for (const auto &[key, id] : keyToSkill)
			if (id == Id && learned.count(key)) return true;
		return false;
	}
	std::uint8_t EquipSkillLevel(std::int32_t, std::uint16_t) const override { return 0; }
	bool MarkFlag(std::uint16_t) const override { return false; }
	bool RemoteControlActive() const override { return remote; }
	std::int32_t FindItemSlot(std::uint16_t) const override { return 0; }
	std::uint8_t PlayerClass() const override { return playerClass; }
	std::uint16_t SpecialSkillId() const override { return 65505; }
	std::uint16_t FighterSpecialSkill(std::int32_t) const override { return specialSkill; }
	std::int32_t PlayerVoiceNo() const override { return 1; }
	std::vector<CmdSideEntry> SideList() const override
	{
		// The list is constant and does not follow the fighters map; partner number 7 is left out
		// of it.
		return { { 1, 0, true, 2 }, { 4, 0, false, 0 }, { 24, 5, false, 0 } };
	}
	CmdFighter PlayerRecord() const override
	{
		// A copy of fighter 1 with slot 0 and another name, so a drawing made from this record
		// reads differently from one made from the battle fighter. Fighter 1 must exist, or at()
		// throws.
		CmdFighter p = fighters.at(1);
		p.Slot = 0;
		p.Name = "Own";
		return p;
	}
	std::optional<std::pair<std::int64_t, std::uint32_t>> FighterExp(const CmdFighter &F) const override
	{
		// Looked up by kind, so both extra partners (kind 24) share one entry. Without an entry
		// the result is empty, which differs from an experience of zero.
		const auto it = exp.find(F.Kind);
		if (it == exp.end()) return std::nullopt;
		return it->second;
	}
	std::optional<std::uint16_t> ExpShareOf(const CmdFighter &F) const override
	{
		// Only kind 4, the active partner, can have a share. The test is whether share is set, so
		// a share of 0 is still returned as a value.
		if (F.Kind != 4 || !share) return std::nullopt;
		return share;
	}

	// ---- Drawing, recorded as "what slot x,y".
	void DrawPortrait(const CmdFighter &F, CmdPortrait Style, std::int32_t X, std::int32_t Y) override
	{
		// The style's numeric value is joined to the word: style value 1 for slot 2 at 300,200 is
		// recorded as "portrait1 2 300,200".
		Drawn("portrait" + std::to_string(static_cast<int>(Style)), F.Slot, X, Y);
	}
	void DrawLevelNumber(std::uint8_t Level, std::int32_t X, std::int32_t Y) override { Drawn("level", Level, X, Y); }
	void DrawRankIcon(const CmdFighter &F, std::int32_t X, std::int32_t Y) override { Drawn("rank", F.Slot, X, Y); }
	void DrawNumber(CmdNumber What, const CmdFighter &F, std::int32_t X, std::int32_t Y) override
	{
		Drawn("number" + std::to_string(static_cast<int>(What)), F.Slot, X, Y);
	}
	void DrawExpBar(const CmdFighter &F, std::int32_t X, std::int32_t Y) override { Drawn("exp", F.Slot, X, Y); }
	void DrawPowerGauge(std::uint16_t Power, std::uint8_t, std::int32_t X, std::int32_t Y) override
	{
		// The number recorded here is the power, and in DrawLevelNumber the level, where most
		// other drawings record the fighter's slot.
		Drawn("gauge", Power, X, Y);
	}
	void Drawn(const std::string &What, std::int64_t Value, std::int32_t X, std::int32_t Y)
	{
		// All drawings go into one list in call order, so a test can check what was painted before
		// what, as well as the positions.
		draws.push_back(What + " " + std::to_string(Value) + " " + std::to_string(X) + "," + std::to_string(Y));
	}

	// ---- Tables.
	CmdSkill Skill(std::uint16_t Id) const override
	{
		const auto it = skills.find(Id);
		return it != skills.end() ? it->second : CmdSkill {};
	}
	std::uint16_t SkillIdOfKey(std::uint16_t Key) const override
	{
		const auto it = keyToSkill.find(Key);
		return it != keyToSkill.end() ? it->second : 0;
	}
	bool IsPassiveSkill(std::uint16_t Id) const override { return passive.count(Id) != 0; }
	bool IsKeyedBattleSkill(std::uint16_t Id) const override { return keyed.count(Id) != 0; }
	std::uint16_t SkillSpCost(std::uint16_t Id, std::int32_t) const override { return Skill(Id).Sp; }
	std::optional<std::array<std::uint16_t, 6>> NpcSkills(std::uint32_t NpcId) const override
	{
		const auto it = npcSkills.find(NpcId);
		// An npc without an entry gives an empty result, as opposed to a known npc whose places
		// are all 0.
		if (it == npcSkills.end()) return std::nullopt;
		return it->second;
	}
	// Item 777 grants Heal, one of the player's skills, and 778 grants Roar, which partner 12003
	// also has, so a skill can come from both sources at once.
	std::uint16_t ItemGrantedSkill(std::uint16_t Item) const override { return Item == 777 ? 12103 : Item == 778 ? 21004 : 0; }
	std::uint16_t ItemIdOfSkill(std::uint16_t) const override { return 0; }
	std::string ItemName(std::uint16_t) const override { return {}; }
	std::int32_t ItemPicIndex(std::uint16_t) const override { return -1; }
	std::uint16_t MarkFlagNumber(std::uint16_t) const override { return 0; }

	// ---- The client.
	void Notice(std::string_view Text, std::uint32_t Ms) override { notices.emplace_back(std::string(Text), Ms); }
	void PrepareSkillDrag() override { ++skillDrags; }
	void SendSkillRecordCode(std::uint8_t Code) override { recordCodes.push_back(Code); }
	void SendLeaveWatching() override { ++leaveWatching; }
	void ToggleEquipWindow() override { ++equipToggles; }
	void UseBagItem(std::int32_t) override { }
	void ShowAutoPlayTool() override { ++autoTool; }
	// Keeps just the latest kind, which CursorKind reads back; earlier changes are not recorded.
	void SetCursorKind(std::uint8_t Kind) override { cursor = Kind; }
	std::uint8_t CursorKind() const override { return cursor; }
	bool VoiceInPacks(std::string_view) const override { return true; }
	// The name is copied into a string, since the view may point at text that is gone by the time
	// the test looks.
	void PlayVoice(std::string_view Name) override { voices.emplace_back(Name); }
	void SetRunAwayButtonAlt(bool) override { }
	void SetWhisperTarget(std::uint32_t Id) override { whisper = Id; }
	void MainStatusSlideIn() override { ++slideIns; }
	bool MainStatusInBattle() const override { return statusInBattle; }
	std::uint32_t TickMs() const override { return now; }
	std::int32_t PointerX() const override { return pointerX; }
	std::int32_t PointerY() const override { return pointerY; }

	std::map<std::int32_t, CmdFighter> fighters;
	std::map<std::int32_t, CmdPartner> partners;
	std::map<std::uint32_t, std::array<std::uint16_t, 6>> npcSkills;
	std::map<std::uint16_t, CmdSkill> skills;
	std::map<std::uint16_t, std::uint8_t> learned;
	std::map<std::uint16_t, std::uint16_t> keyToSkill;
	std::map<std::uint32_t, std::uint32_t> otherPartners; // another player's active partner
	std::set<std::uint16_t> passive, keyed, unusable;
	std::array<std::uint16_t, 18> playerItems {};
	// Kept sorted by the set, and that order decides the places IndexOfExtraPartner gives.
	std::set<std::uint8_t> extraNumbers { 5, 7 };

	// Clearing this hides the fighters from Fighter and NextFighterSlot without erasing them, so
	// setting it again restores the same battle.
	bool field = true;
	std::int32_t acting = 1, commanding = 0, commandingByte = 0;
	bool noMove = false, hold = false, autoPlay = false, autoFight = false, remote = false;
	bool cloneHasMain = true, refuseChoice = false, statusInBattle = false;
	std::uint8_t battleState = 2, battleKind = 0, playerClass = 7, cursor = 0;
	// Cell columns are unsigned, so -1 matches none of them and no fighter is protected at the
	// start.
	std::int32_t battleMap = 1, protectedColumn = -1;
	std::uint16_t specialSkill = 0;
	// Time stands still until a test raises this, so waits and repeats are stepped exactly.
	std::uint32_t now = 10000;
	std::int32_t pointerX = 0, pointerY = 0;
	std::uint32_t whisper = 0;

	std::vector<std::pair<std::string, std::uint32_t>> notices;
	int skillDrags = 0; // PrepareSkillDrag calls
	std::vector<std::uint8_t> recordCodes;
	std::vector<std::uint16_t> chosen;
	std::vector<std::int32_t> commands, focused, formChanged, moveRanges, statusIconSlots;
	std::vector<std::pair<std::uint8_t, std::uint8_t>> cellSends;
	std::vector<std::string> voices, draws;
	std::map<std::uint8_t, std::pair<std::int64_t, std::uint32_t>> exp; // by fighter kind
	std::optional<std::uint16_t> share;
	int endedInput = 0, nextFighter = 0, cancelled = 0, holdTicks = 0, leaveWatching = 0, equipToggles = 0;
	int autoTool = 0, slideIns = 0;
	// Both are set by the windows and not cleared by the fake; they tell that the call happened,
	// not how often.
	bool allAuto = false, targetLock = false;
};

// Installs a fake world for a test's lifetime.
class ScopedCommandWorld {
public:
	// The world stays owned by the caller and must outlive this object. The old world is read in
	// the initialiser list, before the body replaces it.
	explicit ScopedCommandWorld(BattleCommandWorld &World)
	    : previous_(CmdWorld())
	{
		SetBattleCommandWorld(&World);
	}
	// Puts back the world found at construction, so scopes can be nested as long as the inner one
	// ends first.
	~ScopedCommandWorld() { SetBattleCommandWorld(previous_); }
	// A copy would restore the old world a second time, possibly over one installed since, so
	// copying is ruled out.
	ScopedCommandWorld(const ScopedCommandWorld &) = delete;
	ScopedCommandWorld &operator=(const ScopedCommandWorld &) = delete;

private:
	BattleCommandWorld *previous_ = nullptr;
};

} // namespace orvel::test
