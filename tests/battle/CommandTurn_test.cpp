// The battle's command input: which fighters take commands, the turn start and its countdown,
// the command on a foe or an empty cell with its refusals, the move order, command passing,
// the partner checks, the join answers, the mark frame, and the fighter's walk and hover.
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeAutoHost.h"
#include "FakeFightManageHost.h"
#include "support/FixtureTables.h"
#include "support/NeutralBattleHosts.h"
#include "support/TempDir.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/BodyReader.h"
#include "battle/TFightField_Recv.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using test::kHome;
constexpr const char *kTick = "sound\\wav0145.wav";

// Records the sends and the judge window; the rest of the windows answer nothing.
class FakePorts final : public test::NeutralCommandPorts {
public:
	struct Send {
		std::uint8_t sub;
		std::int32_t acting;
		std::uint16_t skill;
		std::uint8_t x, y;
	};
	void ShowSoldierRetreatButtons(std::int32_t Slot) override { retreatButtons.push_back(Slot); }
	void ShowJudgeWindow() override { ++judgeShown; }
	void SendFightCommand(std::uint8_t Sub) override
	{
		const std::int32_t s = FightField->ActingSlot;
		sends.push_back({ Sub, s, FightField->Fighter(s).ChosenSkill, FightField->CommandCellX, FightField->CommandCellY });
	}

	bool SoldierOrderedBack(std::int32_t Slot) const override { return orderedBack.count(Slot) != 0; }
	bool RemoteAutoPlay() const override { return remote; }

	std::vector<Send> sends;
	std::vector<std::int32_t> retreatButtons;
	std::set<std::int32_t> orderedBack;
	int judgeShown = 0;
	bool remote = false;
};

class CommandTest : public test::ReachTest {
protected:
	void SetUp() override
	{
		ReachTest::SetUp();
		// Table cases set up anew: the last case's game folder is given back first.
		scope_.reset();
		scope_ = std::make_unique<test::ScopedGameFolder>(dir_.Path());
		ports = FakePorts {};
		SetCommandPorts(&ports);
		player_ = std::make_unique<TPlayer>();
		player_->Id = autoHost.playerId;
		Player = player_.get();
		manage_ = std::make_unique<TFightManage>(manageHost);
		FightManage = manage_.get();
		BattleClickTaken = 0;
		field->OwnSide = 1;
		AddSkill(20003, 0).Byte29 = 3;
		AddSkill(20005, 0).SpCost = 50;
		AddSkill(20008, 0).Byte29 = 8; // a revive
		AddSkill(25012, 0);
	}
	void TearDown() override
	{
		FItem = nullptr;
		FSkill = nullptr;
		FightManage = nullptr;
		manage_.reset();
		Player = nullptr;
		player_.reset();
		SetCommandPorts(nullptr);
		scope_.reset();
		ReachTest::TearDown();
	}
	// The skill table the command checks read, written from the skills added so far.
	void LoadSkills()
	{
		std::vector<rSkillRec> records;
		for (const auto &[id, r] : autoHost.skills)
			records.push_back(r);
		test::WriteTable(dir_, TFSkill::Spec, records);
		ASSERT_TRUE(skills_.ReadFile());
		FSkill = &skills_;
	}
	TFightHum &Me(GridCell c = kHome)
	{
		TFightHum &f = Place(1, c.X, c.Y, 1, 1);
		f.Id = autoHost.playerId;
		return f;
	}
	TFightHum &Partner(std::int32_t slot, GridCell c)
	{
		TFightHum &f = Place(slot, c.X, c.Y, 1, 4);
		f.OwnerId = autoHost.playerId;
		return f;
	}
	// A plain item (no skill of its own): on a player it performs the item use 10024, on
	// others 10025, both own-side skills.
	void LoadItem(std::uint16_t id)
	{
		rItemRec item;
		item.Id = id;
		item.Name = "Tonic";
		LoadItems({ item });
	}
	void LoadItems(const std::vector<rItemRec> &records)
	{
		for (const rItemRec &r : records)
			autoHost.items[r.Id] = r;
		test::WriteTable(dir_, TFItem::Spec, records);
		ASSERT_TRUE(items_.ReadFile());
		FItem = &items_;
	}
	std::vector<std::string> Notices() const { return host.notices; }
	int Ticks() const { return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), kTick)); }

	FakePorts ports;
	test::FakeFightManageHost manageHost;

private:
	test::TempDir dir_;
	std::unique_ptr<test::ScopedGameFolder> scope_;
	TFSkill skills_;
	TFItem items_;
	std::unique_ptr<TPlayer> player_;
	std::unique_ptr<TFightManage> manage_;
};

// ---- Who takes commands.

TEST_F(CommandTest, OnlyTheLocalPlayersOwnReadyFightersTakeCommands)
{
	struct Case {
		const char *name;
		std::uint8_t kind;
		bool own;
		void (*change)(TFightHum &);
		bool commandable;
	} cases[] = {
		{ "the player", 1, true, [](TFightHum &) {}, true },
		{ "another player's fighter", 1, false, [](TFightHum &) {}, false },
		{ "the player's partner", 4, true, [](TFightHum &) {}, true },
		{ "the player's pet", 24, true, [](TFightHum &) {}, true },
		{ "another player's partner", 4, false, [](TFightHum &) {}, false },
		{ "a monster", 6, true, [](TFightHum &) {}, false },
		{ "commanded already", 1, true, [](TFightHum &f) { f.Commanded = 1; }, false },
		{ "killed", 1, true, [](TFightHum &f) { f.Hp = 0; }, false },
		{ "waiting for the next turn", 4, true, [](TFightHum &f) { f.WaitsNextTurn = 1; }, false },
		{ "under another's control", 1, true, [](TFightHum &f) { f.ControlA = 50; }, false },
		{ "held by status 173", 4, true, [](TFightHum &f) { f.ControlB = 173; }, false },
		{ "walking off the field", 1, true, [](TFightHum &f) { f.LeavingWalk = 1; }, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &f = Place(3, kHome.X, kHome.Y, 1, c.kind);
		const std::uint32_t owner = c.own ? autoHost.playerId : autoHost.playerId + 1;
		if (c.kind == 1)
			f.Id = owner;
		else
			f.OwnerId = owner;
		c.change(f);
		EXPECT_EQ(field->IsCommandableFighter(3), c.commandable);
		EXPECT_EQ(field->NextCommandableSlot(0), c.commandable ? 3 : 0);
		TearDown();
	}
}

// ---- The turn start and the countdown.

TEST_F(CommandTest, TheTurnGoesToTheFirstFighterThatCanActWithTheCountdownRunning)
{
	LoadSkills();
	TFightHum &me = Me();
	me.Statuses[1].Code = 10; // held: it cannot act this turn
	Partner(2, CellStepRB(kHome, 2));
	TFightHum &foe = Place(3, CellStepRT(kHome, 4).X, CellStepRT(kHome, 4).Y, 2);
	foe.Commanded = 1;
	field->TurnSeconds = 12;
	field->RotationHold[0] = field->RotationHold[10] = 1; // the last turn's skill rotation held
	// Last turn's values, all of them cleared again.
	field->PreselectedAutoCommands[49] = 1;
	field->TurnGuardValue = 5;
	foe.TurnBytesA[6] = foe.TurnBytesB[13] = foe.ReceptionTurnBytes[1] = 1;
	foe.TurnEndWord = 7;
	foe.TurnEndValues[1] = -3;
	field->StartTurn();
	EXPECT_EQ(field->RotationHold, (std::array<std::uint8_t, 11> {}));
	EXPECT_EQ(field->PreselectedAutoCommands, (std::array<std::uint8_t, 50> {}));
	EXPECT_EQ(field->TurnGuardValue, 0);
	EXPECT_EQ(foe.TurnBytesA, (std::array<std::uint8_t, 7> {}));
	EXPECT_EQ(foe.TurnBytesB, (std::array<std::uint8_t, 14> {}));
	EXPECT_EQ(foe.ReceptionTurnBytes, (std::array<std::uint8_t, 2> {}));
	EXPECT_EQ(foe.TurnEndWord, 0);
	EXPECT_EQ(foe.TurnEndValues, (std::array<std::int32_t, 2> {}));
	EXPECT_EQ(ports.judgeShown, 1);
	EXPECT_EQ(me.Commanded, 1);
	EXPECT_EQ(foe.Commanded, 0);
	EXPECT_EQ(field->ActingSlot, 2);
	EXPECT_EQ(field->Countdown, 12);
	EXPECT_EQ(field->InputLocked, 0);
}

TEST_F(CommandTest, TheWaitOrderHandsCommandToTheNextOwnFighter)
{
	LoadSkills();
	TFightHum &me = Me();
	Partner(2, CellStepRB(kHome, 2));
	field->StartTurn();
	ASSERT_EQ(field->ActingSlot, 1);
	field->FighterWait(1);
	EXPECT_EQ(me.Waiting, 1);
	EXPECT_EQ(host.waits, 1);
	EXPECT_EQ(field->ActingSlot, 2);
}

TEST_F(CommandTest, ANewCommandAsksTheSkillsAgainOnTheSameCell)
{
	LoadSkills();
	Me();
	field->StartTurn();
	ASSERT_EQ(field->ActingSlot, 1);
	field->RememberSkill(1, 20005, false);
	ASSERT_TRUE(field->LookupSkill(1, 20005));
	// The next turn: the same fighter commands from the same cell, its SP may have changed.
	field->StartTurn();
	ASSERT_EQ(field->ActingSlot, 1);
	EXPECT_FALSE(field->LookupSkill(1, 20005));
}

TEST_F(CommandTest, AWatcherGetsTheWatchCursorAndNoCommand)
{
	for (const std::uint8_t mode : { 0, 1 }) {
		SCOPED_TRACE(mode);
		SetUp();
		LoadSkills();
		Me();
		host.battleState = 4;
		FightManage->CommandMode = mode;
		field->StartTurn();
		EXPECT_EQ(host.cursor, mode == 0 ? 6 : 3);
		EXPECT_EQ(field->InputLocked, 1);
		EXPECT_EQ(field->Countdown, -1);
		TearDown();
	}
}

// The team messages pass command on from a partner commanding now, before their own
// handlers; not from the player's own fighter, and not while the player only watches.
TEST_F(CommandTest, TheTeamMessagesPassCommandOnFromAPartner)
{
	LoadSkills();
	Me();
	Partner(2, CellStepRB(kHome, 2));
	Partner(3, CellStepRB(kHome, 4));
	net::ReceiveRegistry registry;
	RegisterFightFieldReceive(registry);
	struct Case {
		const char *name;
		std::uint8_t sub, battleState;
		std::int32_t acting, next;
	} cases[] = {
		{ "a partner on 19/1", 1, 1, 2, 3 },
		{ "a partner on 19/10", 10, 1, 2, 3 },
		{ "the player's own fighter", 2, 1, 1, 1 },
		{ "a watcher", 1, 4, 2, 2 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		field->StartTurn();
		field->SetActingSlot(c.acting);
		host.battleState = c.battleState;
		const net::ReceiveRegistry::Slot *slot = registry.SubSlot(19, c.sub);
		ASSERT_TRUE(slot != nullptr && slot->before.size() == 1u);
		const std::string body { static_cast<char>(c.sub) };
		net::BodyReader reader(19, body);
		slot->before[0](reader);
		EXPECT_EQ(field->ActingSlot, c.next);
		host.battleState = 1;
	}
}

// The battle cry of a fighter who entered: the player's voice number of its body type, the
// draw choosing the clip's ending; none when the packs lack the clip.
TEST_F(CommandTest, TheBattleCryNamesThePlayersVoiceAndItsEnding)
{
	LoadSkills();
	Me().BodyType = 1;
	struct Case {
		std::int32_t roll;
		const char *clip;
		bool packed;
	} cases[] = { { 0, "1001_bt31.ogg", true }, { 60, "1001_bt32.ogg", true }, { 0, nullptr, false } };
	for (const Case &c : cases) {
		host.voices.clear();
		if (c.packed) host.voices.insert(c.clip);
		host.sounds.clear();
		host.roll = c.roll;
		field->LocalIsFighter = 1;
		field->StartTurn();
		EXPECT_EQ(field->LocalIsFighter, 0);
		const bool played = c.clip != nullptr
		    && std::find(host.sounds.begin(), host.sounds.end(), std::string(c.clip)) != host.sounds.end();
		EXPECT_EQ(played, c.packed) << c.roll;
	}
}

TEST_F(CommandTest, TheLastTenSecondsTickAndTheEndOfTheCountdownEndsInput)
{
	LoadSkills();
	Me();
	field->TurnSeconds = 12;
	field->StartTurn();
	ASSERT_EQ(field->ActingSlot, 1);
	const int expected[] = { 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
	for (const int ticks : expected) {
		clock.Advance(1000);
		field->StepTurnTimer();
		EXPECT_EQ(Ticks(), ticks);
	}
	EXPECT_EQ(field->Countdown, 0);
	EXPECT_EQ(field->ActingSlot, 1);
	clock.Advance(1000);
	field->StepTurnTimer();
	EXPECT_EQ(field->Countdown, -1);
	EXPECT_EQ(field->ActingSlot, 0);
	EXPECT_EQ(Ticks(), 10);
}

// ---- The command on a foe and on an empty cell.

TEST_F(CommandTest, PointingAtAFoeAttacksInReachApproachesWithinTheMoveOrOpensTheMoveRange)
{
	struct Case {
		const char *name;
		std::int32_t steps; // the foe's distance toward RT
		std::vector<std::uint8_t> subs;
		bool moveRange;
	} cases[] = {
		{ "beside the player: the plain attack", 1, { 1 }, false },
		{ "within the move: a move beside the foe", 3, { 3 }, false },
		{ "beyond the move: the range opens", 9, {}, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		LoadSkills();
		Me();
		Partner(2, CellStepRB(kHome, 2));
		const GridCell foeCell = CellStepRT(kHome, c.steps);
		TFightHum &foe = Place(3, foeCell.X, foeCell.Y, 2);
		field->StartTurn();
		ASSERT_EQ(field->ActingSlot, 1);
		foe.DoCommand();
		std::vector<std::uint8_t> subs;
		for (const FakePorts::Send &s : ports.sends)
			subs.push_back(s.sub);
		EXPECT_EQ(subs, c.subs);
		TFightHum &me = field->Fighter(1);
		EXPECT_EQ(me.MoveMode != 0, c.moveRange);
		if (c.subs == std::vector<std::uint8_t> { 1 }) {
			EXPECT_EQ(ports.sends[0].skill, 10001);
			EXPECT_EQ(GridCell(ports.sends[0].x, ports.sends[0].y), foeCell);
			EXPECT_EQ(me.Commanded, 1);
			// Command passes on to the partner.
			EXPECT_EQ(field->ActingSlot, 2);
		} else if (!c.subs.empty()) {
			EXPECT_EQ(GridCell(me.MoveTargetX, me.MoveTargetY), CellStepRT(kHome, 2));
			EXPECT_EQ(me.Moved, 1);
			EXPECT_EQ(field->ActingSlot, 1); // a move leaves the attack to give
		}
		TearDown();
	}
}

TEST_F(CommandTest, AChosenSkillIsRefusedWithItsReasonAndNothingIsSent)
{
	struct Case {
		const char *name;
		std::uint16_t skill;
		void (*change)(TFightField &f, TFightHum &me, TFightHum &target);
		const char *notice;
	} cases[] = {
		{ "a target that waits for its turn", 10001, [](TFightField &, TFightHum &, TFightHum &t) { t.WaitsNextTurn = 1; },
		    "Player unavailable yet" },
		{ "too little SP", 20005, [](TFightField &, TFightHum &, TFightHum &) {}, "Low SP" },
		{ "a revive on the living", 20008, [](TFightField &, TFightHum &, TFightHum &) {}, "Can't use this" },
		{ "a revive on the fallen standing on a trap", 20008,
		    [](TFightField &f, TFightHum &, TFightHum &t) {
			    t.Hp = 0;
			    f.TrapGrid.At(t.CellX, t.CellY) = 1;
		    },
		    "Can't revivre in trap" },
		{ "a living target on a trap is refused as living first", 20008,
		    [](TFightField &f, TFightHum &, TFightHum &t) { f.TrapGrid.At(t.CellX, t.CellY) = 1; }, "Can't use this" },
		{ "a second clone", 21018,
		    [](TFightField &f, TFightHum &m, TFightHum &) {
			    TFightHum &copy = f.Fighter(5);
			    copy.Id = m.Id;
			    copy.OwnerId = m.OwnerId;
			    copy.Side = m.Side;
		    },
		    "Clone already exists. Can't use" },
		{ "a clone on a side of fifty", 21018,
		    [](TFightField &f, TFightHum &m, TFightHum &) {
			    for (std::int32_t s = 10; s < 59; ++s)
				    f.Fighter(s).Side = m.Side;
		    },
		    "Max people in battle, can't use" },
		{ "a clone under timed status 53", 21018, [](TFightField &, TFightHum &m, TFightHum &) { m.TimedStatusCode[7] = 53; },
		    "Can't use this" },
		{ "a sealed fighter's area skill", 20003,
		    [](TFightField &, TFightHum &m, TFightHum &) { m.Statuses[2].Code = 178; }, "Can't use when sealed" },
		{ "the player-only skill on a monster", 25012, [](TFightField &, TFightHum &, TFightHum &) {}, "Can't use on target" },
		{ "a status-group skill on a fighter holding a fixed status", 14076,
		    [](TFightField &, TFightHum &, TFightHum &t) { t.Statuses[2].Code = 30; }, "Can't use on target" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(21018, 0);
		AddSkill(14076, 0);
		LoadSkills();
		Player->Sp = 10;
		TFightHum &me = Me();
		const GridCell next = CellStepRT(kHome, 1);
		TFightHum &target = Place(3, next.X, next.Y, 2);
		field->StartTurn();
		// The pointer on the target's cell, as a click on it leaves it.
		const ScreenPoint p = CellToScreen(next.X, next.Y);
		host.pointer = { p.X + 50, p.Y + 25 };
		me.ChosenSkill = c.skill;
		c.change(*field, me, target);
		target.DoCommand();
		EXPECT_EQ(Notices(), std::vector<std::string> { c.notice });
		EXPECT_TRUE(ports.sends.empty());
		EXPECT_EQ(me.Commanded, 0);
		TearDown();
	}
}

// The castle war's statue and defence NPCs take no skill from the attacking side (2).
TEST_F(CommandTest, TheAttackingSideCannotUseSkillsOnTheCastlesStatuesAndDefences)
{
	struct Case {
		std::uint8_t side;
		int siege;
		std::vector<std::string> notices;
		bool sent;
	} cases[] = {
		{ 2, kSiegeNpcAtCell | kCityGuardAtCell, { "Can't use skills on statue" }, false },
		{ 2, kSiegeNpcAtCell | kDefenceNpcAtCell, { "Can't use skills on defense" }, false },
		{ 2, kSiegeNpcAtCell | kCityGuardAtCell | kDefenceNpcAtCell,
		    { "Can't use skills on statue", "Can't use skills on defense" }, false },
		// Any other siege NPC ends the command without a word.
		{ 2, kSiegeNpcAtCell, {}, false },
		{ 2, 0, {}, true },
		{ 1, kSiegeNpcAtCell | kCityGuardAtCell | kDefenceNpcAtCell, {}, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.siege));
		SetUp();
		LoadSkills();
		field->OwnSide = c.side;
		TFightHum &me = Me();
		me.Side = c.side;
		const GridCell next = CellStepRT(kHome, 1);
		TFightHum &target = Place(3, next.X, next.Y, c.side == 1 ? 2 : 1);
		host.siegeX = static_cast<std::uint8_t>(next.X);
		host.siegeY = static_cast<std::uint8_t>(next.Y);
		host.siegeNpcs = static_cast<std::uint8_t>(c.siege);
		field->StartTurn();
		ASSERT_EQ(field->ActingSlot, 1);
		me.ChosenSkill = 10001;
		target.DoCommand();
		EXPECT_EQ(Notices(), c.notices);
		EXPECT_EQ(!ports.sends.empty(), c.sent);
		TearDown();
	}
}

TEST_F(CommandTest, AnItemAimedAtAFighterIsSentWhenItsSideAndLifeAllow)
{
	constexpr std::uint16_t kTonic = 5001;
	struct Case {
		const char *name;
		std::uint8_t side;
		std::int32_t hp;
		const char *notice;
	} cases[] = {
		{ "on the own partner", 1, 100, nullptr },
		{ "on a foe", 2, 100, "Can't use on foe" },
		{ "on a killed partner", 1, 0, "Can't use on dead" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(10024, 0).TargetKind = 1;
		AddSkill(10025, 0).TargetKind = 1;
		LoadSkills();
		LoadItem(kTonic);
		TFightHum &me = Me();
		const GridCell next = CellStepRB(kHome, 1);
		TFightHum &target = c.side == 1 ? Partner(2, next) : Place(2, next.X, next.Y, 2);
		field->StartTurn();
		ASSERT_EQ(field->ActingSlot, 1);
		target.Hp = c.hp;
		me.ChosenItem = kTonic;
		target.DoCommand();
		if (c.notice == nullptr) {
			ASSERT_EQ(ports.sends.size(), 1u);
			EXPECT_EQ(ports.sends[0].sub, 2);
			EXPECT_EQ(GridCell(ports.sends[0].x, ports.sends[0].y), next);
			EXPECT_EQ(me.Commanded, 1);
		} else {
			EXPECT_EQ(Notices(), std::vector<std::string> { c.notice });
			EXPECT_TRUE(ports.sends.empty());
		}
		TearDown();
	}
}

// An item that performs a skill (class 24, or the bag skill item) is judged by that skill:
// it must be known and have a motion, and its side must fit the target.
TEST_F(CommandTest, AnItemThatPerformsASkillIsRefusedByItsSkill)
{
	constexpr std::uint16_t kSkillItem = 5101, kBagSkillItem = 30000;
	constexpr std::uint16_t kFoeSkill = 20011, kFriendSkill = 20012, kNoMotion = 20013, kMissing = 20014;
	struct Case {
		const char *name;
		std::uint16_t item, skill;
		bool onFoe, pointedHeld;
		const char *notice; // none: 50/2 is sent
	} cases[] = {
		{ "its skill missing from the table", kSkillItem, kMissing, true, false, "No skill info" },
		{ "its skill without a motion", kSkillItem, kNoMotion, true, false, "Can't find skill" },
		{ "a foes-only skill on the own partner", kSkillItem, kFoeSkill, false, false, "Can't attack this" },
		{ "an own-side skill on a foe", kSkillItem, kFriendSkill, true, false, "Can't use on foe" },
		{ "a foes-only skill on a foe", kSkillItem, kFoeSkill, true, false, nullptr },
		{ "the bag skill item on a fighter under timed status 53", kBagSkillItem, kFoeSkill, true, true,
		    "No target available" },
		{ "the bag skill item on a foe", kBagSkillItem, kFoeSkill, true, false, nullptr },
		// Only the bag skill item looks at the pointed fighter's status.
		{ "a class 24 item on a fighter under timed status 53", kSkillItem, kFoeSkill, true, true, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(kFoeSkill, 0).TargetKind = 0;
		AddSkill(kFriendSkill, 0).TargetKind = 1;
		AddSkill(kNoMotion, 0);
		host.unknownMotions.insert(kNoMotion);
		LoadSkills();
		rItemRec item;
		item.Id = c.item;
		item.Name = "Scroll";
		item.Class = c.item == kSkillItem ? 24 : 2;
		item.SkillWord = c.skill;
		LoadItems({ item });
		TFightHum &me = Me();
		const GridCell next = CellStepRB(kHome, 1);
		TFightHum &target = c.onFoe ? Place(2, next.X, next.Y, 2) : Partner(2, next);
		field->StartTurn();
		ASSERT_EQ(field->ActingSlot, 1);
		const ScreenPoint p = CellToScreen(next.X, next.Y);
		host.pointer = { p.X + 50, p.Y + 25 };
		if (c.pointedHeld) target.TimedStatusCode[7] = 53;
		me.ChosenItem = c.item;
		target.DoCommand();
		if (c.notice == nullptr) {
			ASSERT_EQ(ports.sends.size(), 1u);
			EXPECT_EQ(ports.sends[0].sub, 2);
			EXPECT_TRUE(Notices().empty());
		} else {
			EXPECT_EQ(Notices(), std::vector<std::string> { c.notice });
			EXPECT_TRUE(ports.sends.empty());
			EXPECT_EQ(me.Commanded, 0);
		}
		TearDown();
	}
}

// The energy a skill needs is the character's own now, the player's or the partner's, whether
// the skill is aimed at the cell or at the fighter standing on it.
TEST_F(CommandTest, TheCharactersEnergyPaysForASkillOnACellOrAFighter)
{
	struct Case {
		const char *name;
		bool partner;
		std::int32_t energy;
		bool sent;
	} cases[] = {
		{ "the player short of energy", false, 29, false },
		{ "the player with enough", false, 30, true },
		{ "the partner short of energy, though its fighter entered with plenty", true, 29, false },
	};
	for (const Case &c : cases)
	for (const bool onFighter : { false, true }) {
		SCOPED_TRACE(std::string(c.name) + (onFighter ? ", on the fighter" : ", on the cell"));
		SetUp();
		AddSkill(20006, 0).Energy = 30;
		LoadSkills();
		TFightHum &me = Me();
		Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
		TFollowNpc &follower = *Player->PartnerSlot[1];
		TFightHum &helper = Partner(2, CellStepLB(kHome, 2));
		follower.Id = helper.Id;
		follower.PartnerInUse = 1;
		TFightHum &acting = c.partner ? helper : me;
		// The fighter's entry values would pay for it either way.
		acting.Energy = 200;
		(c.partner ? static_cast<THuman &>(follower) : *Player).SetAttr(66, c.energy, 0);
		const GridCell next = CellStepRT({ acting.CellX, acting.CellY }, 1);
		TFightHum &foe = Place(3, next.X, next.Y, 2);
		field->StartTurn();
		field->ActingSlot = acting.Slot;
		acting.ChosenSkill = 20006;
		if (onFighter)
			foe.DoCommand();
		else
			FightManage->CommandOnCell(next.X, next.Y);
		EXPECT_EQ(!ports.sends.empty(), c.sent);
		if (!c.sent) {
			EXPECT_EQ(Notices(), std::vector<std::string> { "Low energy" });
		}
		TearDown();
	}
}

TEST_F(CommandTest, AnEmptyCellOpensTheMoveRangeAndTheMoveOrderSendsTheTarget)
{
	LoadSkills();
	TFightHum &me = Me();
	field->StartTurn();
	const GridCell empty = CellStepRB(kHome, 2);
	EXPECT_TRUE(FightManage->CommandOnCell(empty.X, empty.Y));
	EXPECT_TRUE(ports.sends.empty());
	EXPECT_NE(me.MoveMode, 0);
	EXPECT_EQ(BattleClickTaken, 1);
	ASSERT_TRUE(me.CanMoveTo(empty));
	// Beyond the range the order is refused.
	const GridCell far = CellStepRB(kHome, 9);
	EXPECT_FALSE(FightManage->MoveCommandFighter(true, far.X, far.Y));
	EXPECT_TRUE(ports.sends.empty());
	EXPECT_TRUE(FightManage->MoveCommandFighter(true, empty.X, empty.Y));
	ASSERT_EQ(ports.sends.size(), 1u);
	EXPECT_EQ(ports.sends[0].sub, 3);
	EXPECT_EQ(GridCell(me.MoveTargetX, me.MoveTargetY), empty);
	EXPECT_EQ(me.Moved, 1);
	EXPECT_EQ(me.MoveMode, 0);
	// Only one move a turn.
	EXPECT_FALSE(FightManage->MoveCommandFighter(true, empty.X, empty.Y));
	EXPECT_EQ(ports.sends.size(), 1u);
}

TEST_F(CommandTest, WithTheClickTakenTheMoveGoesToThePreviewCellWhereverThePointerIs)
{
	LoadSkills();
	TFightHum &me = Me();
	field->StartTurn();
	const GridCell empty = CellStepRB(kHome, 2);
	ASSERT_TRUE(FightManage->CommandOnCell(empty.X, empty.Y));
	ASSERT_EQ(BattleClickTaken, 1);
	MovePreviewX = empty.X;
	MovePreviewY = empty.Y;
	host.pointer = { 0, 0 };
	EXPECT_TRUE(FightManage->MoveCommandFighter(false, 0, 0));
	ASSERT_EQ(ports.sends.size(), 1u);
	EXPECT_EQ(GridCell(me.MoveTargetX, me.MoveTargetY), empty);
	EXPECT_EQ(me.WalkPending, 1);
	EXPECT_EQ(field->CameraOnOwnMove, 1); // the own fighter's first move
}

// A move to the pointed cell once the move range is open: the own cell sends nothing, nor a
// cell out of reach while the move is still owed; a fighter's cell sends the move to the cell
// from which the chosen skill reaches it.
TEST_F(CommandTest, APointedMoveSkipsTheOwnCellAndStopsBesideAFighter)
{
	const GridCell two = CellStepRB(kHome, 2);
	struct Case {
		const char *name;
		GridCell pointed;
		bool foe;
		bool sent;
		GridCell to;
	} cases[] = {
		{ "the own cell", kHome, false, false, {} },
		{ "a foe's cell", two, true, true, CellStepRB(kHome, 1) },
		{ "an empty cell", two, false, true, two },
		{ "an empty cell out of reach", CellStepRB(kHome, 9), false, false, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		LoadSkills();
		TFightHum &me = Me();
		me.ChosenSkill = 10001;
		if (c.foe) Place(3, two.X, two.Y, 2);
		field->StartTurn();
		const GridCell open = CellStepRT(kHome, 1);
		ASSERT_TRUE(FightManage->CommandOnCell(open.X, open.Y));
		ASSERT_TRUE(FightManage->HasPendingMove());
		BattleClickTaken = 0;
		const ScreenPoint p = CellToScreen(c.pointed.X, c.pointed.Y);
		host.pointer = { p.X + 50 - field->ScrollX, p.Y + 25 - field->ScrollY };
		ASSERT_EQ(field->MouseToCell(true, true), c.pointed);
		EXPECT_EQ(FightManage->MoveCommandFighter(false, 0, 0), c.sent);
		EXPECT_EQ(ports.sends.size(), c.sent ? 1u : 0u);
		if (c.sent) {
			EXPECT_EQ(GridCell(me.MoveTargetX, me.MoveTargetY), c.to);
		}
		TearDown();
	}
}

// The own fighter's first move of the battle centres the camera on it even while it is in
// view; later moves only follow it when it leaves the view.
TEST_F(CommandTest, TheOwnFightersFirstMoveCentresTheCameraAndLaterOnesOnlyFollow)
{
	LoadSkills();
	TFightHum &me = Me();
	field->InitCellCenters();
	field->StartTurn();
	const GridCell empty = CellStepRB(kHome, 2);
	ASSERT_TRUE(FightManage->CommandOnCell(empty.X, empty.Y));
	const rFightCell &home = field->Cells.At(kHome.X, kHome.Y);
	const ScreenPoint inView { home.CenterX - 200, home.CenterY - 200 }; // the fighter at (200, 200)
	for (const bool first : { true, false }) {
		SCOPED_TRACE(first ? "the first move" : "a later move");
		me.Moved = 0;
		field->ScrollX = inView.X;
		field->ScrollY = inView.Y;
		ASSERT_TRUE(FightManage->MoveCommandFighter(true, empty.X, empty.Y));
		EXPECT_EQ(ScreenPoint(field->ScrollX, field->ScrollY) != inView, first);
		EXPECT_EQ(field->CameraOnOwnMove, 1);
	}
}

// The idle slot-0 fighter stands in for the target of an attack on an empty cell only.
TEST_F(CommandTest, TheIdleFighterStandsOnlyOnAnEmptyCell)
{
	struct Case {
		const char *name;
		bool occupied;
		std::int32_t id;
		bool placed;
	} cases[] = {
		{ "an empty cell", false, 0, true },
		{ "an occupied cell", true, 0, false },
		{ "slot 0 in use", false, 5, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		Me();
		const GridCell cell = CellStepRB(kHome, 2);
		if (c.occupied) Place(3, cell.X, cell.Y, 2);
		field->Fighter(0).Id = c.id;
		FightManage->PlaceDummyOnEmptyCell(cell.X, cell.Y);
		EXPECT_EQ(GridCell(field->Fighter(0).CellX, field->Fighter(0).CellY) == cell, c.placed);
		TearDown();
	}
}

// A move from outside into a safe area is refused; only the first side is told why, and a
// fighter already inside goes where it can reach.
TEST_F(CommandTest, ASafeAreaRefusesAMoveFromOutside)
{
	struct Case {
		const char *name;
		std::uint8_t side;
		bool inside;
		bool sent;
		std::vector<std::string> notices;
	} cases[] = {
		{ "first side from outside", 1, false, false, { "Cant enter safe area" } },
		{ "second side from outside", 2, false, false, {} },
		{ "from inside", 1, true, true, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		LoadSkills();
		TFightHum &me = Me();
		field->StartTurn();
		const GridCell empty = CellStepRB(kHome, 2);
		ASSERT_TRUE(FightManage->CommandOnCell(empty.X, empty.Y));
		me.Side = c.side;
		field->BattleMap = 59250;
		field->EntryRecord = 1;
		host.entry.Cells[0] = { static_cast<std::uint8_t>(empty.X), static_cast<std::uint8_t>(empty.Y), 1 };
		host.entry.Cells[1] = { static_cast<std::uint8_t>(kHome.X), static_cast<std::uint8_t>(kHome.Y), 1 };
		host.entry.CellCount = c.inside ? 2 : 1;
		EXPECT_EQ(FightManage->MoveCommandFighter(true, empty.X, empty.Y), c.sent);
		EXPECT_EQ(ports.sends.size(), c.sent ? 1u : 0u);
		EXPECT_EQ(Notices(), c.notices);
		TearDown();
	}
}

// A chosen skill is refused from a safe area and into one; the command codes are not.
TEST_F(CommandTest, ASafeAreaRefusesASkillFromInsideOrOntoIt)
{
	struct Case {
		const char *name;
		std::uint16_t skill;
		bool actorInside, targetInside;
		std::vector<std::string> notices;
	} cases[] = {
		{ "the attacker inside", 10001, true, false, { "Can't atk, safe area" } },
		{ "the target inside", 10001, false, true, { "Cant attack in safe area" } },
		{ "a command code inside", 60021, true, true, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		LoadSkills();
		TFightHum &me = Me();
		const GridCell next = CellStepRT(kHome, 1);
		TFightHum &foe = Place(3, next.X, next.Y, 2);
		field->StartTurn();
		field->BattleMap = 59250;
		field->EntryRecord = 1;
		std::uint8_t n = 0;
		for (const auto &[inside, cell] : { std::pair { c.actorInside, kHome }, std::pair { c.targetInside, next } })
			if (inside)
				host.entry.Cells[n++] = { static_cast<std::uint8_t>(cell.X), static_cast<std::uint8_t>(cell.Y), 1 };
		host.entry.CellCount = n;
		me.ChosenSkill = c.skill;
		foe.DoCommand();
		EXPECT_EQ(Notices(), c.notices);
		EXPECT_EQ(ports.sends.empty(), !c.notices.empty());
		TearDown();
	}
}

TEST_F(CommandTest, OnlyASummoningSkillMarksItsOwnSummonCommanded)
{
	struct Case {
		const char *name;
		std::uint16_t key, npc;
		std::uint32_t owner;
		bool marked;
	} cases[] = {
		{ "key 31", 31, 77, 0, true },
		{ "key 34", 34, 77, 0, true },
		{ "key 35", 35, 77, 0, false },
		{ "key 30", 30, 77, 0, false },
		{ "no npc word", 31, 0, 0, false },
		{ "another owner's", 31, 77, 1, false },
	};
	for (const Case &c : cases) {
		SetUp();
		rSkillRec &skill = AddSkill(20050, 0);
		skill.Key = c.key;
		skill.Word56 = c.npc;
		LoadSkills();
		Me();
		TFightHum &summon = Partner(4, CellStepRB(kHome, 2));
		summon.Id = 77;
		summon.Kind = 24;
		TFightHum *marked = FightManage->MarkPartnerCommanded(autoHost.playerId + c.owner, 20050);
		EXPECT_EQ(marked == &summon, c.marked) << c.name;
		EXPECT_EQ(summon.Commanded, c.marked ? 1 : 0) << c.name;
		TearDown();
	}
}

TEST_F(CommandTest, PointingAtTheOwnPartnerPassesCommandToIt)
{
	LoadSkills();
	Me();
	TFightHum &partner = Partner(2, CellStepRB(kHome, 2));
	TFightHum &other = Place(3, CellStepLB(kHome, 2).X, CellStepLB(kHome, 2).Y, 1, 4);
	other.OwnerId = autoHost.playerId + 1;
	field->StartTurn();
	other.DoCommand();
	EXPECT_EQ(field->ActingSlot, 1);
	partner.DoCommand();
	EXPECT_EQ(field->ActingSlot, 2);
	EXPECT_TRUE(ports.sends.empty());
}

// Pointing at an own fighter with nothing chosen passes command to it, unless one of its
// reasons stands; the acting fighter then stays.
TEST_F(CommandTest, PassingCommandIsRefusedWithItsReason)
{
	struct Case {
		const char *name;
		void (*change)(TFightHum &me, TFightHum &partner, test::FakeAutoHost &host);
		const char *notice;
		std::int32_t acting;
	} cases[] = {
		{ "nothing against it", [](TFightHum &, TFightHum &, test::FakeAutoHost &) {}, nullptr, 2 },
		{ "the acting fighter moved", [](TFightHum &m, TFightHum &, test::FakeAutoHost &) { m.Moved = 1; },
		    "Complete action first", 1 },
		{ "the partner cannot take commands", [](TFightHum &, TFightHum &p, test::FakeAutoHost &) { p.ControlB = 173; },
		    "Can't control", 1 },
		{ "the partner plays by itself", [](TFightHum &, TFightHum &, test::FakeAutoHost &h) { h.autoModes[2] = 3; },
		    "Character is on auto mode", 1 },
		{ "the partner moved", [](TFightHum &, TFightHum &p, test::FakeAutoHost &) { p.Moved = 1; }, nullptr, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		LoadSkills();
		TFightHum &me = Me();
		TFightHum &partner = Partner(2, CellStepRB(kHome, 2));
		field->StartTurn();
		ASSERT_EQ(field->ActingSlot, 1);
		c.change(me, partner, autoHost);
		partner.DoCommand();
		EXPECT_EQ(Notices(), c.notice != nullptr ? std::vector<std::string> { c.notice } : std::vector<std::string> {});
		EXPECT_EQ(field->ActingSlot, c.acting);
		EXPECT_TRUE(ports.sends.empty());
		TearDown();
	}
}

// ---- Partner checks.

TEST_F(CommandTest, APartnerNotReadyIsNamedWithItsReason)
{
	struct Case {
		const char *name;
		bool placed;
		void (*change)(TFightHum &);
		const char *reason;
	} cases[] = {
		{ "not on the field", false, [](TFightHum &) {}, "Not inbattle" },
		{ "waiting", true, [](TFightHum &p) { p.WaitsNextTurn = 1; }, "Not ready" },
		{ "held", true, [](TFightHum &p) { p.Statuses[2].Code = 174; }, "Can't move" },
		{ "killed", true, [](TFightHum &p) { p.Hp = 0; }, "Killed" },
		{ "commanded", true, [](TFightHum &p) { p.Commanded = 1; }, "Action complete" },
		{ "ready", true, [](TFightHum &) {}, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		Me();
		if (c.placed) {
			TFightHum &p = Partner(5, CellStepRB(kHome, 1));
			p.Id = 12009;
			c.change(p);
		}
		const std::int32_t slot = field->CheckPartnerReady(autoHost.playerId, 12009, true, 0, true);
		EXPECT_EQ(slot, c.reason == nullptr ? 5 : 0);
		EXPECT_EQ(Notices(), c.reason == nullptr ? std::vector<std::string> {} : std::vector<std::string> { c.reason });
		TearDown();
	}
}

TEST_F(CommandTest, APartnerBeyondHalfItsMoveIsTooFarAway)
{
	TFightHum &me = Me();
	field->ActingSlot = 1;
	TFightHum &p = Partner(2, CellStepRB(kHome, 3));
	p.Name = "Buddy";
	const std::int32_t reach = p.MovePoints() / 2;
	ASSERT_GT(reach, 0);
	field->EnterCell(2, CellStepRB(kHome, reach).X, CellStepRB(kHome, reach).Y);
	EXPECT_TRUE(field->IsPartnerWithinReach(me.Id, 2, true));
	field->EnterCell(2, CellStepRB(kHome, reach + 1).X, CellStepRB(kHome, reach + 1).Y);
	EXPECT_FALSE(field->IsPartnerWithinReach(me.Id, 2, true));
	EXPECT_EQ(Notices(), std::vector<std::string> { "Too far away Buddy" });
}

// ---- The join answers and the mark frame.

TEST_F(CommandTest, TheJoinAnswerShowsItsReason)
{
	const struct {
		std::uint8_t reason;
		const char *notice;
	} cases[] = { { 1, "Can't fight, max ppl" }, { 2, "Partners disabled on this map" }, { 3, "Max spectators" },
		{ 4, "Battle is over" }, { 5, "Battle is full" }, { 6, nullptr }, { 0, nullptr } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.reason);
		manageHost.notices.clear();
		const std::string body { static_cast<char>(3), static_cast<char>(c.reason) };
		net::BodyReader r(11, body);
		FightManage->RevJoinResult(r);
		if (c.notice == nullptr) {
			EXPECT_TRUE(manageHost.notices.empty());
		} else {
			ASSERT_EQ(manageHost.notices.size(), 1u);
			EXPECT_EQ(manageHost.notices[0].first, c.notice);
		}
	}
}

TEST_F(CommandTest, TheMarkFrameCyclesSixFramesWhileAFighterCommands)
{
	field->ActingSlot = 1;
	std::vector<int> frames;
	for (int k = 0; k < 7; ++k) {
		clock.Advance(100);
		field->StepMarkFrame();
		frames.push_back(field->MarkFrame);
	}
	EXPECT_EQ(frames, (std::vector<int> { 1, 2, 3, 4, 5, 0, 1 }));
	field->ActingSlot = 0;
	clock.Advance(100);
	field->StepMarkFrame();
	EXPECT_EQ(field->MarkFrame, 1);
}

TEST_F(CommandTest, TheMarkerStripsStepTheirFourFramesEvery100Ms)
{
	std::vector<std::pair<int, int>> frames;
	for (int k = 0; k < 5; ++k) {
		clock.Advance(100);
		field->StepMarkerStrips();
		frames.push_back({ field->EffectFrame, field->WaitMarkFrame });
	}
	EXPECT_EQ(frames, (std::vector<std::pair<int, int>> { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 0, 0 }, { 1, 1 } }));
	clock.Advance(50);
	field->StepMarkerStrips();
	EXPECT_EQ(field->EffectFrame, 1);
}

// The final-seconds warning and the done mark lie under the view button, the waiting icons
// over it; the icons share the frame size of "Icon_Think".
TEST_F(CommandTest, TheMarksDrawTheFieldsPicturesAroundTheViewButton)
{
	enum Pic { kEffect = 61, kActed, kWait, kThink, kRetreat, kView };
	host.pics = { { "E119", kEffect }, { "Battle_Acted", kActed }, { "Icon_Wait", kWait }, { "Icon_Think", kThink },
		{ "Icon_Retreat", kRetreat }, { "Btn_View_3", kView } };
	host.widths = { { kEffect, 30 }, { kActed, 20 }, { kWait, 40 }, { kThink, 24 }, { kView, 10 } };
	field->LoadMarkerPictures();
	TFightHum &me = Me();
	me.Commanded = 1;
	TFightHum &foe = Place(3, kHome.X + 2, kHome.Y, 2, 2);
	TFightHum &ally = Place(4, kHome.X + 4, kHome.Y, 1, 2);
	for (TFightHum *f : { &me, &foe, &ally }) {
		f->PosX = f->DrawX = 300;
		f->PosY = f->DrawY = 200;
		f->LabelHeight = 90;
	}
	field->ActingSlot = 1;
	field->FinalSeconds = 1;
	field->CommandPhase = 1;
	field->RoundState[4] = 1;
	field->PromptSlot = 3;
	field->EffectFrame = 2;
	field->WaitMarkFrame = 3;
	field->ScrollX = 100;
	host.drawn.clear();
	field->Draw();
	std::vector<test::DrawnPic> marks;
	for (const test::DrawnPic &d : host.drawn)
		if (d.pic >= kEffect && d.pic <= kView) marks.push_back(d);
	std::vector<std::int32_t> order;
	for (const test::DrawnPic &d : marks)
		order.push_back(d.pic);
	// The warning over every fighter still to command, the done mark over the own commanded
	// one, then the button, the other side's waiting icon and the own side's thinking one.
	EXPECT_EQ(order, (std::vector<std::int32_t> { kEffect, kEffect, kEffect, kActed, kView, kWait, kThink }));
	ASSERT_EQ(marks.size(), 7u);
	// The warning 20 right of the fighter less half its frame; the icons at the fighter's
	// scroll offset less half of "Icon_Think".
	const auto at = [](const test::DrawnPic &d) { return std::tuple(d.x, d.rect.Y, d.rect.W, d.rect.H); };
	EXPECT_EQ(at(marks[0]), std::tuple(305 - 100, 2 * 12, 30, 12));
	EXPECT_EQ(at(marks[3]), std::tuple(310 - 100, 0, 20, 50));
	EXPECT_EQ(at(marks[5]), std::tuple(foe.ScrollOffsetX() + 300 - 12, 3 * 12, 24, 12));
	EXPECT_EQ(at(marks[6]), std::tuple(ally.ScrollOffsetX() + 300 - 12, 3 * 12, 24, 12));
	// Every mark stands over the fighter's name label, the icons 55 higher.
	const std::int32_t lift = field->GetCellLift(me.CellX, me.CellY);
	EXPECT_EQ(marks[0].y, 200 - 90 - field->ScrollY + lift);
	EXPECT_EQ(marks[3].y, 200 - 90 - field->ScrollY + lift);
	EXPECT_EQ(marks[6].y, 200 - 90 - 55 + field->GetCellLift(ally.CellX, ally.CellY) - field->ScrollY);
	// The view button over the prompted foe's name label, at its scroll offset, its cell's
	// lift added once more.
	EXPECT_EQ(marks[4].x, foe.ScrollOffsetX() + 300 - 5);
	EXPECT_EQ(marks[4].y, foe.LiftY() + 200 - 90 - 55 + field->GetCellLift(foe.CellX, foe.CellY));
	// Standing on a raised cell, the thinking icon rises by the fighter's own lift and by
	// the cell's once more.
	rFightCell &raised = field->Cells.At(ally.CellX, ally.CellY);
	raised.Height = 1;
	ally.PosX = ally.DrawX = raised.CenterX;
	ally.PosY = ally.DrawY = raised.CenterY;
	host.drawn.clear();
	field->Draw();
	const auto think = std::find_if(
	    host.drawn.begin(), host.drawn.end(), [](const test::DrawnPic &d) { return d.pic == kThink; });
	ASSERT_NE(think, host.drawn.end());
	EXPECT_EQ(think->y, raised.CenterY - 90 - 55 - 50 - 50 - field->ScrollY);
	raised.Height = 0;
	// On a castle map the own side thinks without marks; the other side still waits.
	manageHost.castleMap = true;
	host.drawn.clear();
	field->Draw();
	const auto shown = [&](std::int32_t pic) {
		return std::any_of(host.drawn.begin(), host.drawn.end(), [&](const test::DrawnPic &d) { return d.pic == pic; });
	};
	EXPECT_FALSE(shown(kThink));
	EXPECT_TRUE(shown(kWait));
	manageHost.castleMap = false;

	// In a war a soldier ordered back carries the retreat icon, last, in the same frame.
	field->BattleKind = 13;
	TFightHum &soldier = Place(5, kHome.X + 6, kHome.Y, 1, 7);
	soldier.OwnerId = autoHost.playerId;
	soldier.PosX = 300;
	soldier.PosY = 200;
	ports.orderedBack.insert(5);
	host.drawn.clear();
	field->Draw();
	const auto last = std::find_if(host.drawn.rbegin(), host.drawn.rend(),
	    [](const test::DrawnPic &d) { return d.pic >= kEffect && d.pic <= kView; });
	ASSERT_NE(last, host.drawn.rend());
	EXPECT_EQ(last->pic, kRetreat);
	EXPECT_EQ(at(*last), std::tuple(soldier.ScrollOffsetX() + 300 - 12, 3 * 12, 24, 12));
}

// A battle item in the bag the fighter could use now leaves it something to do, even with no
// foe in reach of its plain attack.
TEST_F(CommandTest, AUsableBattleItemLeavesTheActingFighterSomethingToDo)
{
	constexpr std::uint16_t kDrink = 31500;
	struct Case {
		const char *name;
		std::uint8_t useKind, flag;
		bool cooling;
		std::uint8_t autoMode;
		bool usable;
	} cases[] = {
		{ "a battle item", 8, 0, false, 0, true },
		{ "an item of another kind", 7, 0, false, 0, false },
		{ "an item cooling down", 8, 0, true, 0, false },
		{ "an item its flag bars", 8, 1, false, 0, false },
		{ "another flag bit", 8, 2, false, 0, true },
		{ "a fighter on auto", 8, 0, false, 3, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(10024, 0).TargetKind = 1;
		LoadSkills();
		TFightHum &me = Me();
		Partner(2, CellStepRB(kHome, 1));
		field->ActingSlot = 1;
		me.ChosenItem = 77;
		rItemRec item;
		item.Id = kDrink;
		item.LookCodes[0][0] = c.useKind << 16;
		item.Flag128 = c.flag;
		autoHost.items[kDrink] = item;
		autoHost.bag[9] = { kDrink, 1, 0 };
		if (c.cooling) autoHost.coolingItems.insert(kDrink);
		if (c.autoMode != 0) autoHost.autoModes[1] = c.autoMode;
		EXPECT_EQ(field->HasUsableBattleItem(1), c.usable);
		EXPECT_EQ(me.ChosenItem, 77);
		EXPECT_EQ(me.HasUsableCommand(), c.usable);
		EXPECT_FALSE(field->HasUsableBattleItem(0)); // the spare slot holds no fighter
		TearDown();
	}
}

TEST_F(CommandTest, AnActivePartnerThatCanGuardThePlayerHasSomethingToDo)
{
	struct Case {
		const char *name;
		std::int32_t steps; // from the player toward RT
		bool usable;
	} cases[] = {
		{ "the player next to it", 1, true },
		{ "the player beyond its guard", 2, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		autoHost.skills[25012].TargetKind = 1; // the own side
		LoadSkills();
		Me();
		// Its record lists no skill: only the guard is left to it.
		TFightHum &p = Partner(2, CellStepRT(kHome, c.steps));
		p.Id = 12345;
		autoHost.activePartner = 1;
		autoHost.partnerIds[1] = p.Id;
		autoHost.npcs[12345].Skills = {};
		field->ActingSlot = 2;
		EXPECT_EQ(p.HasUsableCommand(), c.usable);
		TearDown();
	}
}

// The active partner that could stand guard over the player's fighter still has something to
// do; another partner, or one too far from the player, has not.
TEST_F(CommandTest, TheActivePartnerMayStillGuardThePlayer)
{
	struct Case {
		const char *name;
		std::uint8_t kind;
		std::int32_t steps;
		bool usable;
	} cases[] = {
		{ "the active partner beside the player", 4, 1, true },
		{ "the active partner far from the player", 4, 6, false },
		{ "a further partner beside the player", 24, 1, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		AddSkill(25012, 0).TargetKind = 1;
		LoadSkills();
		Me(CellStepRB(kHome, c.steps));
		TFightHum &partner = Place(2, kHome.X, kHome.Y, 1, c.kind);
		partner.OwnerId = autoHost.playerId;
		autoHost.partnerIds[1] = partner.Id;
		autoHost.activePartner = 1;
		partner.PartnerNo = 1;
		field->ActingSlot = 2;
		EXPECT_EQ(partner.HasUsableCommand(), c.usable);
		TearDown();
	}
}

TEST_F(CommandTest, ARemoteLineTargetNeedsARemoteSkillThatReachesOverAnArea)
{
	struct Case {
		const char *name;
		std::uint8_t area, facing; // record bytes 116 and 114
		std::int32_t target;
	} cases[] = {
		{ "an area skill: the foe flanked on both sides", 2, 0, 4 },
		{ "a skill without an area", 0, 0, 0 },
		{ "area class 3 of a cell-facing skill", 3, 1, 0 },
		{ "area class 3 of another facing", 3, 8, 4 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		rSkillRec &line = AddSkill(20010, 0);
		line.Byte116 = c.area;
		line.Byte114 = c.facing;
		LoadSkills();
		ports.remote = true;
		field->SideView = 1;
		field->RemotePreselected = 1;
		field->RemoteSkills[3] = 20010;
		const GridCell foe { 30, 40 };
		Place(3, 10, 40, 2); // a foe with nobody beside it
		Place(4, foe.X, foe.Y, 2);
		Place(5, CellStepRT(foe, 1).X, CellStepRT(foe, 1).Y, 2);
		Place(6, CellStepLB(foe, 1).X, CellStepLB(foe, 1).Y, 2);
		const std::uint8_t candidates[] = { 3, 4 };
		EXPECT_EQ(field->FindRemoteLineTarget(candidates), c.target);
		TearDown();
	}
}

// ---- The walk and the hover.

class WalkTest : public CommandTest {
protected:
	// A fighter on From with a path through the cells given (the last one its goal).
	TFightHum &Walker(std::uint8_t kind, GridCell from, const std::vector<GridCell> &cells)
	{
		field->InitCellCenters();
		TFightHum &f = Place(4, from.X, from.Y, 1, kind);
		const rFightCell &c = field->Cells.At(from.X, from.Y);
		f.PosX = f.TargetX = c.CenterX;
		f.PosY = f.TargetY = c.CenterY;
		const std::uint32_t n = static_cast<std::uint32_t>(cells.size()) + 1;
		f.ReachList[n] = from;
		for (std::uint32_t k = 0; k < cells.size(); ++k)
			f.ReachList[n - 1 - k] = cells[k];
		f.ReachListCount = n;
		f.RouteCellsLeft = n;
		f.Walking = 1;
		f.WalkPending = 1;
		return f;
	}
	ScreenPoint Centre(GridCell c) const { return { field->Cells.At(c.X, c.Y).CenterX, field->Cells.At(c.X, c.Y).CenterY }; }
};

TEST_F(WalkTest, AThreeCellWalkTakesThreeFramesAStepThenEnds)
{
	const std::vector<GridCell> path { CellStepRB(kHome, 1), CellStepRB(kHome, 2), CellStepRB(kHome, 3) };
	TFightHum &f = Walker(7, kHome, path);
	for (const GridCell &cell : path) {
		f.StepWalk(false);
		EXPECT_EQ(f.StepOffsetX, 20);
		EXPECT_EQ(f.StepOffsetY, 10);
		EXPECT_EQ(f.Motion, 5);
		f.StepWalk(false);
		f.StepWalk(false);
		EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(cell));
		EXPECT_EQ(f.StepActive, 0);
	}
	EXPECT_EQ(f.Walking, 0);
	EXPECT_EQ(f.WalkPending, 0);
	EXPECT_EQ(f.StepsTaken, 3u);
	EXPECT_EQ(f.Commanded, 1); // a monster's walk is its command
}

TEST_F(WalkTest, AStepOntoAHigherCellRisesFirstAndABrokenPairPutsTheFighterBack)
{
	const GridCell up = CellStepRT(kHome, 1);
	field->InitCellCenters();
	field->Cells.At(up.X, up.Y).Height = 2;
	TFightHum &f = Walker(7, kHome, { up });
	f.StepWalk(false);
	EXPECT_EQ(f.StepOffsetX, 0);
	EXPECT_EQ(f.StepOffsetY, -20);
	EXPECT_EQ(f.ClimbFrames, 99);
	f.StepWalk(false);
	EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(up));
	EXPECT_EQ(f.ClimbFrames, 100);

	TFightHum &g = Walker(7, kHome, { { kHome.X + 1, kHome.Y } });
	g.StepWalk(false);
	EXPECT_EQ(ScreenPoint(g.PosX, g.PosY), Centre(kHome));
	EXPECT_EQ(g.StepActive, 0);
}

TEST_F(WalkTest, OnlyARetreatWalksBeyondTheMovePointsAndItsEndLeavesTheField)
{
	for (const bool retreat : { false, true }) {
		SCOPED_TRACE(retreat);
		SetUp();
		TFightHum &f = Walker(7, kHome, { CellStepRB(kHome, 1), CellStepRB(kHome, 2) });
		f.StepsTaken = static_cast<std::uint32_t>(f.MovePoints());
		f.LeavingWalk = retreat ? 1 : 0;
		for (int k = 0; k < 6; ++k)
			f.StepWalk(false);
		EXPECT_EQ(f.Walking, retreat ? 0 : 1);
		EXPECT_EQ(field->Fighter(4).Active != 0, !retreat);
		// The walk left waiting at the move points ends with the round.
		if (!retreat) {
			ASSERT_TRUE(field->NewRound());
			EXPECT_EQ(f.Walking, 0);
			EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(kHome));
		}
		TearDown();
	}
}

// In a side view with the fast moves on, the server's move walks the fighter in the trail
// state; the walk's end leaves it for the fighter's kept state, facing its target, and puts
// the fast-move flag back.
TEST_F(WalkTest, ASideViewFastMoveWalksWithATrailUntilItEnds)
{
	field->InitCellCenters();
	field->SideView = 1;
	field->RunMoves = 1;
	field->MethodFlags[1] = 0;
	TFightHum &f = Place(2, kHome.X, kHome.Y, 1, 7);
	f.PoseDrawMode = 1;
	const GridCell to = CellStepRB(kHome, 2);
	Place(3, to.X + 2, to.Y, 2);
	f.AutoTarget = 3;
	const std::string body { static_cast<char>(12), static_cast<char>(kHome.X), static_cast<char>(kHome.Y),
		static_cast<char>(to.X), static_cast<char>(to.Y) };
	net::BodyReader r(53, body);
	field->RevFighterMove(r);
	EXPECT_EQ(f.AnimState, 3);
	EXPECT_EQ(field->MethodFlags[1], 1);
	for (int frame = 0; frame < 20 && f.Walking != 0; ++frame)
		field->UpdateFighter(2);
	EXPECT_EQ(f.Walking, 0);
	EXPECT_EQ(f.AnimState, 1);
	EXPECT_EQ(field->MethodFlags[1], 0);
	EXPECT_GE(f.Heading, 8);
}

// The server's 53/12 starts the one walk the field's frame steps; the camera follows the
// player's own fighters only.
TEST_F(WalkTest, TheServersMoveIsWalkedCellByCellByTheFieldsFrame)
{
	struct Case {
		const char *name;
		std::uint8_t kind;
		bool cameraFollows;
	} cases[] = { { "the player's partner", 4, true }, { "a monster", 7, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		field->InitCellCenters();
		TFightHum &f = Place(2, kHome.X, kHome.Y, 1, c.kind);
		f.OwnerId = autoHost.playerId;
		field->ActingSlot = 2;
		// The fighter stands in the middle of the view of a wide ground, where the camera follows a walk.
		host.ground.Width = host.ground.Height = 5000;
		field->ScrollX = Centre(kHome).X - 400;
		field->ScrollY = Centre(kHome).Y - 300;
		const std::int32_t scrollX = field->ScrollX;
		const GridCell to = CellStepRB(kHome, 2);
		const std::string body { static_cast<char>(12), static_cast<char>(kHome.X), static_cast<char>(kHome.Y),
			static_cast<char>(to.X), static_cast<char>(to.Y) };
		net::BodyReader r(53, body);
		field->RevFighterMove(r);
		EXPECT_EQ(GridCell(f.CellX, f.CellY), to);
		EXPECT_EQ(f.Walking, 1);
		EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(kHome));
		for (int frame = 1; frame <= 3; ++frame)
			field->UpdateFighter(2);
		EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(CellStepRB(kHome, 1)));
		EXPECT_EQ(f.Walking, 1);
		for (int frame = 1; frame <= 3; ++frame)
			field->UpdateFighter(2);
		EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(to));
		EXPECT_EQ(f.Walking, 0);
		EXPECT_EQ(f.WalkPending, 0);
		EXPECT_EQ(field->ScrollX > scrollX, c.cameraFollows);
		// A second move walks again: the move points count each walk's own steps.
		const std::string back { static_cast<char>(12), static_cast<char>(to.X), static_cast<char>(to.Y),
			static_cast<char>(kHome.X), static_cast<char>(kHome.Y) };
		net::BodyReader r2(53, back);
		field->RevFighterMove(r2);
		for (int frame = 1; frame <= 6; ++frame)
			field->UpdateFighter(2);
		EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(kHome));
		TearDown();
	}
}

TEST_F(WalkTest, AMonstersArrivalShowsItsPickUpsAndTheWalkEndCommandsIt)
{
	const GridCell to = CellStepRB(kHome, 1);
	TFightHum &f = Walker(7, kHome, { to });
	f.PickupEffects[0] = { 25, 30, 30, 0 };
	for (int frame = 1; frame <= 3; ++frame)
		f.StepWalk(false);
	EXPECT_EQ(f.Walking, 0);
	EXPECT_EQ(f.Commanded, 1);
	EXPECT_EQ(f.PickupEffects[0].Code, 0);
	ASSERT_EQ(f.NumberList.size(), 1u);
	EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), "sound\\SEB0304.wav"), host.sounds.end());
}

// 11/1 in leave mode 1: a living fighter walks to its side's exit and leaves on arrival.
TEST_F(WalkTest, ALeavingFighterWalksToItsSidesExitAndLeavesThere)
{
	struct Case {
		const char *name;
		std::uint8_t side;
		bool playerOnExit;
		GridCell destination;
		std::uint8_t kind = 7;
		bool sideTwoMarked = true; // else its mark's row is 0
		std::int32_t acting = 0;
		bool cameraFollows = true;
	} cases[] = {
		{ "side 2 to its own exit", 2, false, CellStepRT(kHome, 2) },
		{ "side 1 to the first exit", 1, false, CellStepLB(kHome, 2) },
		{ "beside the player standing on the exit", 2, true, { CellStepRT(kHome, 2).X, CellStepRT(kHome, 2).Y + 1 } },
		{ "side 2 without a whole mark of its own", 2, false, CellStepLB(kHome, 2), 7, false },
		{ "a partner: the camera stays", 1, false, CellStepLB(kHome, 2), 4, true, 0, false },
		{ "while a fighter acts: the camera stays", 1, false, CellStepLB(kHome, 2), 7, true, 3, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		host.hasGround = true;
		field->InitCellCenters();
		field->SideOneExitX = CellStepLB(kHome, 2).X;
		field->SideOneExitY = CellStepLB(kHome, 2).Y;
		field->SideTwoExitX = CellStepRT(kHome, 2).X;
		field->SideTwoExitY = c.sideTwoMarked ? CellStepRT(kHome, 2).Y : 0;
		if (c.playerOnExit) {
			TFightHum &me = Place(1, field->SideTwoExitX, field->SideTwoExitY, 1, 1);
			me.Id = autoHost.playerId;
		}
		TFightHum &f = Place(5, kHome.X, kHome.Y, c.side, c.kind);
		const rFightCell &home = field->Cells.At(kHome.X, kHome.Y);
		f.PosX = f.TargetX = home.CenterX;
		f.PosY = f.TargetY = home.CenterY;
		field->LeaveMode = 1;
		field->ActingSlot = c.acting;
		field->FocusSlot = 0;
		const std::string body { static_cast<char>(1), static_cast<char>(kHome.X), static_cast<char>(kHome.Y) };
		net::BodyReader r(11, body);
		FightManage->RevFighterLeave(r);
		EXPECT_EQ(field->FocusSlot == 5, c.cameraFollows);
		EXPECT_EQ(f.LeavingWalk, 1);
		EXPECT_EQ(f.Walking, 1);
		EXPECT_EQ(f.Moved + f.MoveDone + f.WalkPending, 3);
		EXPECT_EQ(GridCell(static_cast<std::int32_t>(f.LeavingCellX), static_cast<std::int32_t>(f.LeavingCellY)), c.destination);
		// Leaving puts a fresh fighter object in the slot.
		for (int frame = 0; frame < 30 && &field->Fighter(5) == &f; ++frame) {
			if (f.Walking != 0 && f.StepActive == 0 && f.RouteCellsLeft == 1) {
				EXPECT_EQ(ScreenPoint(f.PosX, f.PosY), Centre(c.destination));
			}
			field->UpdateFighter(5);
		}
		EXPECT_NE(&field->Fighter(5), &f);
		EXPECT_EQ(field->Fighter(5).Active, 0);
		TearDown();
	}
}

TEST_F(CommandTest, AFoeClickedWhileTheFighterWalkedIsAttackedWhenTheWalkEnds)
{
	LoadSkills();
	field->InitCellCenters();
	TFightHum &me = Me();
	me.PosX = me.TargetX = field->Cells.At(kHome.X, kHome.Y).CenterX;
	me.PosY = me.TargetY = field->Cells.At(kHome.X, kHome.Y).CenterY;
	const GridCell foeCell = CellStepRT(kHome, 3);
	TFightHum &foe = Place(3, foeCell.X, foeCell.Y, 2);
	field->StartTurn();
	foe.DoCommand();
	ASSERT_EQ(ports.sends.size(), 1u);
	ASSERT_EQ(ports.sends[0].sub, 3);
	const GridCell to { me.MoveTargetX, me.MoveTargetY };
	const std::string body { static_cast<char>(12), static_cast<char>(kHome.X), static_cast<char>(kHome.Y),
		static_cast<char>(to.X), static_cast<char>(to.Y) };
	net::BodyReader r(53, body);
	field->RevFighterMove(r);
	// The click while walking picks the foe but gives no command yet.
	FightManage->SetChosenTarget(3);
	foe.DoCommand();
	EXPECT_EQ(ports.sends.size(), 1u);
	for (int frame = 0; frame < 20 && me.Walking != 0; ++frame)
		field->UpdateFighter(1);
	EXPECT_EQ(me.Walking, 0);
	ASSERT_EQ(ports.sends.size(), 2u);
	EXPECT_EQ(ports.sends[1].sub, 1);
	EXPECT_EQ(ports.sends[1].skill, 10001);
	EXPECT_EQ(GridCell(ports.sends[1].x, ports.sends[1].y), foeCell);
}

// A figure drawn from composed sprites shows the pointer itself; only the other forms get
// the highlight figure.
TEST_F(WalkTest, TheFighterUnderThePointerIsMarkedWhenItsKindAndPhaseAllow)
{
	struct Case {
		const char *name;
		std::uint8_t kind, motion, walkPending;
		std::int32_t countdown;
		std::uint8_t over, figure;
	} cases[] = {
		{ "a standing player", 1, 1, 0, -1, 1, 0 },
		{ "a player in a step motion", 1, 0, 0, -1, 1, 0 },
		{ "a fighter with a move under way", 1, 1, 1, -1, 0, 0 },
		{ "a monster outside the command phase", 7, 1, 0, -1, 0, 0 },
		{ "a monster while commands are given", 7, 1, 0, 20, 1, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &f = Place(2, kHome.X, kHome.Y, 1, c.kind);
		f.Motion = c.motion;
		f.WalkPending = c.walkPending;
		field->Countdown = c.countdown;
		const ScreenPoint p = CellToScreen(kHome.X, kHome.Y);
		host.pointer = { p.X + 50, p.Y + 25 };
		ASSERT_EQ(field->MouseToCell(false, true), kHome);
		f.UpdateHover();
		EXPECT_EQ(f.PointerOver, c.over);
		EXPECT_EQ(f.HoverFigure, c.figure);
		TearDown();
	}
}

TEST_F(WalkTest, OpenGatesOfTheOtherSidesClose)
{
	const struct {
		std::int32_t building;
		std::uint16_t kindWord;
		std::uint8_t side, state, after;
	} cases[] = { { 117, 0, 2, 3, 4 }, { 0, 23036, 2, 3, 4 }, { 117, 0, 1, 3, 3 }, { 117, 0, 2, 2, 2 }, { 130, 0, 2, 3, 3 } };
	for (const auto &c : cases) {
		FieldElement &e = field->Elements[1];
		e.Present = 1;
		e.BuildingId = c.building;
		e.KindWord = c.kindWord;
		e.Side = c.side;
		e.DoorState = c.state;
		e.DoorBusy = true;
		field->CloseOtherSideGates();
		EXPECT_EQ(e.DoorState, c.after);
		EXPECT_EQ(e.DoorBusy, c.after == c.state);
	}
}

// 53/21: the fighter on the cell is made to stand its turn out; an empty cell or one off the
// grid changes nothing.
TEST_F(CommandTest, AForcedWaitCommandsTheFighterOnItsCell)
{
	struct Case {
		const char *name;
		GridCell cell;
		bool waits;
	} cases[] = {
		{ "the player's cell", kHome, true },
		{ "an empty cell", CellStepRT(kHome, 3), false },
		{ "off the grid", { 60, 40 }, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		LoadSkills();
		TFightHum &me = Me();
		field->StartTurn();
		const std::string body { static_cast<char>(21), static_cast<char>(c.cell.X), static_cast<char>(c.cell.Y) };
		net::BodyReader r(53, body);
		field->RevForcedWait(r);
		EXPECT_EQ(me.MoveDone, c.waits ? 1 : 0);
	}
}

TEST_F(CommandTest, ThePlayersEscapeCommandAsksForTheLeaveLight)
{
	struct Case {
		const char *name;
		std::uint16_t skill;
		bool asked;
	} cases[] = {
		{ "the escape", 60041, true },
		{ "the wait", 60021, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		rSkillRec &skill = AddSkill(c.skill, 0);
		skill.Byte29 = 12;
		skill.TargetKind = 3;
		LoadSkills();
		TFightHum &me = Me();
		field->StartTurn();
		ASSERT_EQ(field->ActingSlot, me.Slot);
		me.ChosenSkill = c.skill;
		me.DoCommand();
		ASSERT_EQ(ports.sends.size(), 1u);
		EXPECT_EQ(field->EscapeAsked, c.asked ? 1 : 0);
		TearDown();
	}
}

// An item chosen for the command is what the range markers and the target choice read: its
// skill's range shows and a target is awaited, and the hot key's drop clears it.
TEST_F(CommandTest, AChosenItemShowsItsSkillsRangeAndAwaitsItsTarget)
{
	constexpr std::uint16_t kDrink = 31500;
	rItemRec item;
	item.Id = kDrink;
	item.SkillWord = 20003;
	autoHost.items[kDrink] = item;
	LoadSkills();
	host.pics = { { "Escape", 50 }, { "Escape_2", 51 } }; // the range marker's pictures
	TFightHum &me = Me();
	field->ActingSlot = 1;
	me.ChosenSkill = 0;
	EXPECT_FALSE(field->IsSelectingTarget(false, false));
	host.drawn.clear();
	field->DrawItemSkillRange();
	EXPECT_TRUE(host.drawn.empty());
	me.ChosenItem = kDrink;
	EXPECT_TRUE(field->IsSelectingTarget(false, false));
	field->DrawItemSkillRange();
	EXPECT_FALSE(host.drawn.empty()) << "the item's skill marks its range";
	EXPECT_EQ(me.ChosenSkill, 0) << "the chosen skill comes back after the drawing";
}

} // namespace
} // namespace orvel

