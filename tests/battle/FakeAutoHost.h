// A recording stand-in for what the reach, skill and automatic-play rules ask of the client,
// and a fixture with an open battle field, for the battle tests.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "data/ItemRecord.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "platform/Clock.h"

namespace orvel::test {

// Queries answer from the public fields, which a test fills before the rule under test runs.
// Actions append to the record vectors or change the fields that later queries read. SendCommand,
// DoCommand, MoveCommandFighter and the two target checks also work on the global FightField, so
// it has to point at an open field before they are called.
class FakeAutoHost : public FightAutoHost {
public:
	const rSkillRec *SkillRecord(std::uint16_t SkillId) const override
	{
		// The pointer leads into the map itself. Adding other skills leaves it valid, since
		// std::map keeps its nodes in place, but it dangles once the host is replaced, as SetUp
		// does.
		const auto it = skills.find(SkillId);
		return it == skills.end() ? nullptr : &it->second;
	}
	const rItemRec *ItemRecord(std::uint16_t ItemId) const override
	{
		const auto it = items.find(ItemId);
		return it == items.end() ? nullptr : &it->second;
	}
	const rNpcRec *NpcRecord(std::uint16_t NpcId) const override
	{
		const auto it = npcs.find(NpcId);
		return it == npcs.end() ? nullptr : &it->second;
	}
	const rNpcRec *NpcRecordAt(std::uint16_t Index) const override
	{
		const auto it = npcsAt.find(Index);
		return it == npcsAt.end() ? nullptr : &it->second;
	}
	std::uint16_t SkillSpCost(std::uint16_t SkillId) const override
	{
		// An unknown skill costs 65535, the largest 16-bit value and far above the 100 points the
		// player starts with, so it reads as unaffordable and not as free.
		const rSkillRec *r = SkillRecord(SkillId);
		return r != nullptr ? r->SpCost : 65535;
	}
	bool SkillHasMotion(std::uint16_t SkillId) const override
	{
		return SkillRecord(SkillId) != nullptr && noMotionSkills.count(SkillId) == 0;
	}

	std::uint32_t PlayerId() const override { return playerId; }
	std::uint8_t BattleState() const override { return battleState; }
	std::int32_t MapNo() const override { return mapNo; }
	std::int32_t PlayerSp() const override { return playerSp; }
	std::uint8_t LearnedLevel(std::uint16_t SkillNo) const override { return learned.count(SkillNo) ? learned.at(SkillNo) : 0; }
	std::uint16_t SkillNoIfLearned(std::uint16_t SkillId) const override
	{
		// The learned map goes by the record's Key, not by the skill id. With Key 101 in the
		// record and learned[101] = 3 this gives 101. AddSkill leaves Key alone, so a test that
		// needs a learned skill sets Key and fills learned itself.
		const rSkillRec *r = SkillRecord(SkillId);
		return r != nullptr && LearnedLevel(r->Key) != 0 ? r->Key : 0;
	}
	std::uint8_t EquipSkillLevel(std::uint8_t Slot, std::uint16_t SkillId) const override
	{
		const auto it = equipLevels.find({ Slot, SkillId });
		return it == equipLevels.end() ? 0 : it->second;
	}
	std::uint16_t SpecialSkillId() const override { return specialSkill; }
	bool MeetsJobStatRule(const TFightHum &) const override { return jobRule; }
	std::uint8_t CheckSkillUse(const TFightHum &, std::uint16_t &SkillId, std::uint8_t, bool) override
	{
		// SkillId is a reference: a refusal clears the caller's own variable and returns 1, while
		// an accepted skill is left untouched and gives 0.
		if (refusedSkills.count(SkillId) == 0) return 0;
		SkillId = 0;
		return 1;
	}

	std::uint8_t ActivePartnerSlot() const override { return activePartner; }
	std::uint8_t PartnerSlotById(std::uint32_t Id) const override
	{
		// Slots are tried in ascending order, so if two hold the same id the lower one wins. 0
		// stands for no partner, which is why tests should number slots from 1.
		for (const auto &[slot, id] : partnerIds)
			if (id == Id) return slot;
		return 0;
	}
	// Number and slot are one and the same in this fake: number 3 is slot 3 if partnerIds has an
	// entry 3. Numbers above 10 find nothing, even with an entry.
	std::uint8_t PartnerSlotByNo(std::uint8_t No) const override { return No <= 10 && partnerIds.count(No) ? No : 0; }
	bool IsExtraBattlePartner(std::uint8_t Slot) const override { return extraPartners.count(Slot) != 0; }
	std::uint32_t PartnerId(std::uint8_t Slot) const override { return partnerIds.count(Slot) ? partnerIds.at(Slot) : 0; }
	std::uint8_t PartnerSkillLevel(std::uint8_t Slot, std::uint8_t SkillSlot) const override
	{
		const auto it = partnerLevels.find({ Slot, SkillSlot });
		return it == partnerLevels.end() ? 0 : it->second;
	}
	std::uint16_t PartnerEquipItem(std::uint8_t Slot, std::uint8_t Position) const override
	{
		const auto it = partnerEquip.find({ Slot, Position });
		return it == partnerEquip.end() ? 0 : it->second;
	}
	std::uint16_t PartnerLookItem(std::uint8_t, std::uint8_t) const override { return 0; }
	std::int32_t PartnerSp(std::uint8_t) const override { return partnerSp; }
	// The offset makes window numbers easy to tell from slots in equipWindows: slot 2 shows up as
	// 102.
	std::uint8_t PartnerEquipWindowNo(std::uint8_t Slot) const override { return static_cast<std::uint8_t>(Slot + 100); }

	AutoItemSlot BagSlot(std::uint8_t Slot) const override { return bag.count(Slot) ? bag.at(Slot) : AutoItemSlot {}; }
	bool CanUseBagSlot(std::uint8_t Slot) override { return lockedSlots.count(Slot) == 0; }
	std::uint8_t FindItemSlot(std::uint16_t ItemId) const override
	{
		// A stack with count 0 is passed over even if its id matches, so a used-up item counts as
		// not found. Among several stacks the lowest slot is taken.
		for (const auto &[slot, s] : bag)
			if (s.ItemId == ItemId && s.Count > 0) return slot;
		return 0;
	}
	bool IsItemCoolingDown(std::uint16_t ItemId) const override { return coolingItems.count(ItemId) != 0; }
	AutoItemSlot EquipPiece(std::uint8_t Owner, std::uint8_t Position) const override
	{
		const auto it = worn.find({ Owner, Position });
		return it == worn.end() ? AutoItemSlot {} : it->second;
	}
	void ShowEquipOwner(std::uint8_t WindowNo) override { equipWindows.push_back(WindowNo); }
	std::uint8_t FreeBagCellFor(std::uint16_t) override { return freeCell; }
	void SendTakeOff(std::uint8_t Owner, std::uint8_t Position, std::uint8_t Cell) override
	{
		// Only the request is noted. The piece stays in worn and the bag does not change, so
		// EquipPiece still reports it afterwards unless the test removes it.
		takeOffs.push_back({ Owner, Position, Cell });
	}

	bool AutoPlayRunning() const override { return autoRunning; }
	bool RemoteControl() const override { return remote; }
	bool AutoTakeOff() const override { return autoTakeOff; }
	bool TakeOffPending() const override { return takeOffPending; }
	// Later TakeOffPending calls see this at once. Nothing in the fake clears the flag again, so a
	// test that goes on to a second piece resets it by hand.
	void SetTakeOffPending() override { takeOffPending = true; }
	bool PartnersKeepNear() const override { return keepNear; }
	bool WarehouseBusy() const override { return warehouseBusy; }
	AutoPlaySetBytes AutoPlaySetOf(std::uint8_t Slot) const override
	{
		return records.count(Slot) ? records.at(Slot) : AutoPlaySetBytes {};
	}
	bool RotationPassesOver(std::uint8_t, std::int32_t Target) const override { return passedOver.count(Target) != 0; }
	// Recorded targets do not enter passedOver. A test that wants a target skipped in the next
	// round puts it there itself.
	void RecordRotationTarget(std::uint8_t, std::int32_t Target) override { rotationRecords.push_back(Target); }
	void FillBattleSideBar() override { ++sideBarFills; }

	std::uint8_t AutoMode(std::int32_t Slot) const override { return autoModes.count(Slot) ? autoModes.at(Slot) : 0; }
	std::int32_t AutoSetting(std::int32_t Slot, std::uint8_t N) const override
	{
		const auto it = settings.find({ Slot, N });
		return it == settings.end() ? 0 : it->second;
	}
	std::uint16_t BarSkill(std::uint8_t, std::uint32_t, std::uint8_t Position) const override
	{
		// Positions count from 1: with two bar skills, 1 and 2 read the list, while 0 and 3 fall
		// back to 10001, the plain attack that SetUp registers.
		return Position >= 1 && Position <= barSkills.size() ? barSkills[Position - 1] : 10001;
	}
	void HideChoiceWindows(bool AlsoSkillWindows) override { hidden.push_back(AlsoSkillWindows); }
	std::int32_t CommandBarSlot() const override { return barSlot; }
	void ShowFighterCommands(std::int32_t Slot) override { barSlot = Slot; }

	void SendCommand(std::uint8_t Sub) override
	{
		// The cell and the acting fighter's choices are copied at the moment of sending, because
		// the field may change them afterwards. Without an acting fighter, skill and item are
		// recorded as 0.
		const TFightHum *a = FightField->ActingFighter();
		const std::uint16_t skill = a != nullptr ? a->ChosenSkill : std::uint16_t { 0 };
		const std::uint16_t item = a != nullptr ? a->ChosenItem : std::uint16_t { 0 };
		sent.push_back({ Sub, FightField->CommandCellX, FightField->CommandCellY, skill, item });
	}
	void DoCommand(std::int32_t Slot) override { commands.push_back({ Slot, FightField->Fighter(Slot).ChosenSkill }); }
	void MoveCommandFighter(std::int32_t Slot, GridCell To) override
	{
		// The fighter is marked as moved with its walk still pending, but its cell stays the same.
		// A test that needs the arrival has to enter the new cell itself.
		moves.push_back({ Slot, To });
		FightField->Fighter(Slot).Moved = 1;
		FightField->Fighter(Slot).WalkPending = 1;
	}
	std::int32_t Status13703Tier(const TFightHum &) const override { return statusTier; }
	std::int32_t MoveBonus(const TFightHum &) const override { return gearBonus; }
	std::int32_t CheckPartnerReady(std::uint32_t, std::uint32_t, bool, std::int32_t Slot, bool) override
	{
		// Success echoes the slot and refusal gives 0, so slot 0 could not be told from a refusal.
		return partnerReady ? Slot : 0;
	}
	bool IsPartnerWithinReach(std::uint32_t, std::int32_t, bool Show) override
	{
		// A notice is counted only if the partner is too far and the caller asked to show it;
		// silent probes leave the counter alone.
		if (!partnerNear && Show) reachNotices++;
		return partnerNear;
	}
	bool IsValidFighterTarget(std::uint8_t TargetKind, std::uint8_t, std::int32_t Slot, std::int32_t X, std::int32_t Y,
	    std::int32_t) override
	{
		// The answer comes from the field rule applied to the live field, not from a preset, so
		// fighters and cells must be in place before the call.
		return FieldCanHitCell(*FightField, TargetKind, Slot, { X, Y });
	}
	bool IsValidStructureTarget(std::uint8_t TargetKind, std::int32_t Slot, std::int32_t X, std::int32_t Y, std::int32_t) override
	{
		return FieldCanHitStructure(*FightField, TargetKind, Slot, { X, Y });
	}
	std::int32_t FindRemoteLineTarget(const std::int32_t *Slots, std::int32_t Count) override
	{
		// The slots are copied, since the caller's array need not outlive the call. assign
		// replaces the old content, so after several searches just the last list remains.
		lineCandidates.assign(Slots, Slots + Count);
		return remoteLineTarget;
	}

	struct Sent {
		std::uint8_t sub, x, y;
		std::uint16_t skill, item;
	};
	struct TakeOff {
		std::uint8_t owner, position, cell;
		// Memberwise equality lets a test compare a record, or the whole takeOffs vector, with
		// expected values in one check.
		bool operator==(const TakeOff &) const = default;
	};
	struct Command {
		std::int32_t slot;
		std::uint16_t skill;
	};
	struct Move {
		std::int32_t slot;
		GridCell to;
	};

	std::map<std::uint16_t, rSkillRec> skills;
	std::map<std::uint16_t, rItemRec> items;
	// By npc id. This table and npcsAt are filled separately, so a record needed both ways has to
	// be put in both.
	std::map<std::uint16_t, rNpcRec> npcs;
	std::map<std::uint16_t, rNpcRec> npcsAt; // by table index
	// Place hands out ids of 1000 + slot, so a placed fighter is not the player until a test gives
	// it this id.
	std::uint32_t playerId = 500;
	std::uint8_t battleState = 2;
	std::int32_t mapNo = 1;
	std::int32_t playerSp = 100;
	std::map<std::uint16_t, std::uint8_t> learned;
	std::set<std::uint16_t> noMotionSkills;
	std::map<std::pair<std::uint8_t, std::uint16_t>, std::uint8_t> equipLevels;
	std::uint16_t specialSkill = 0;
	bool jobRule = false;
	// Presence of the key is what counts here and in extraPartners, lockedSlots and passedOver.
	// The int is not read, so an entry of 0 still refuses the skill.
	std::map<std::uint16_t, int> refusedSkills;
	std::uint8_t activePartner = 0;
	std::map<std::uint8_t, std::uint32_t> partnerIds;
	std::map<std::uint8_t, int> extraPartners;
	std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint8_t> partnerLevels;
	std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint16_t> partnerEquip;
	std::int32_t partnerSp = 100;
	std::map<std::uint8_t, AutoItemSlot> bag;
	std::set<std::uint16_t> coolingItems;
	std::map<std::uint8_t, int> lockedSlots;
	std::map<std::pair<std::uint8_t, std::uint8_t>, AutoItemSlot> worn;
	std::vector<std::uint8_t> equipWindows;
	std::uint8_t freeCell = 7;
	std::vector<TakeOff> takeOffs;
	// Automatic play and remote control start switched on, so a test of the idle case turns them
	// off first.
	bool autoRunning = true, remote = true, autoTakeOff = false, takeOffPending = false, keepNear = false,
	     warehouseBusy = false;
	std::map<std::uint8_t, AutoPlaySetBytes> records;
	std::map<std::int32_t, int> passedOver;
	std::vector<std::int32_t> rotationRecords;
	std::int32_t remoteLineTarget = 0; // what the line-target search names
	std::vector<std::int32_t> lineCandidates; // the sorted hostile slots it was given
	int sideBarFills = 0;
	std::map<std::int32_t, std::uint8_t> autoModes;
	std::map<std::pair<std::int32_t, std::uint8_t>, std::int32_t> settings;
	std::vector<std::uint16_t> barSkills;
	std::vector<bool> hidden;
	std::int32_t barSlot = 0;
	std::vector<Sent> sent;
	std::vector<Command> commands;
	std::vector<Move> moves;
	std::int32_t statusTier = 0, gearBonus = 0;
	bool partnerReady = true, partnerNear = true;
	int reachNotices = 0;
};

// The own fighter's cell in the field tests.
constexpr GridCell kHome { 20, 40 };

// An open field of flat cells costing one step each, the field host's skills mirrored.
class ReachTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Table cases set up anew: nothing of the last case stays.
		field.reset();
		// Fresh values are assigned into the same objects, so their addresses hold, but whatever a
		// test put into either host before a repeated SetUp is gone, as are references obtained
		// from AddSkill.
		host = FakeFieldHost {};
		autoHost = FakeAutoHost {};
		platform::SetClock(&clock);
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		// Both globals are plain pointers to what the fixture owns; TearDown has to clear them
		// before the next test.
		FightField = field.get();
		FightAuto = &autoHost;
		// Equal kind and cost everywhere make distance depend on the way alone. Obstacles are
		// added by changing single cells after SetUp.
		for (auto &c : field->Cells.Cells) {
			c.Kind = 1;
			c.StepCost = 2;
		}
		// The plain attack reaches the four diagonal neighbours.
		AddSkill(10001, 0);
		AddSkill(60021, 0);
	}
	void TearDown() override
	{
		// The globals are cleared before the field is freed, so neither is left pointing at it.
		// The clock goes last and is still installed while the field is destroyed.
		FightAuto = nullptr;
		FightField = nullptr;
		field.reset();
		platform::SetClock(nullptr);
	}
	// A skill whose battle level is Range, aimed at enemies (area kind 0: the band 1..Range).
	rSkillRec &AddSkill(std::uint16_t id, std::uint8_t areaKind, std::uint8_t range = 1)
	{
		rSkillRec &r = autoHost.skills[id];
		r.Id = id;
		r.Class = 1;
		r.Byte29 = 1;
		r.MaxGrade = 10;
		r.Byte110 = range;
		r.MaxBattleLevel = range;
		// The field host's table counts from 1, so the next index is its size plus one: with two
		// entries the new skill gets 3. Adding an id again reuses its record in autoHost but
		// appends another entry here.
		const std::int32_t index = static_cast<std::int32_t>(host.skills.size()) + 1;
		host.skills[index] = FieldSkill { id, areaKind };
		return r;
	}
	TFightHum &Place(std::int32_t slot, std::int32_t x, std::int32_t y, std::uint8_t side, std::uint8_t kind = 7)
	{
		// The fighter is filled in before EnterCell, which therefore runs on an active fighter
		// with side and kind set. Slot 3 gets id 1003. The reference is good until the field is
		// rebuilt.
		TFightHum &f = field->Fighter(slot);
		f.Active = 1;
		f.Id = 1000 + slot;
		f.Side = side;
		f.Hp = 100;
		f.MaxHp = 100;
		f.Kind = kind;
		f.ChosenSkill = 0;
		field->EnterCell(slot, x, y);
		return f;
	}
	// There is no bounds check, so the map must be a full cell map and the cell must lie on the
	// field.
	std::uint8_t At(const std::vector<std::uint8_t> &map, GridCell c) const { return map[CellMapIndex(c.X, c.Y)]; }

	platform::FakeClock clock;
	FakeFieldHost host;
	FakeAutoHost autoHost;
	// Declared after host and therefore destroyed before it, as the field is built on that host.
	std::unique_ptr<TFightField> field;
};

} // namespace orvel::test
