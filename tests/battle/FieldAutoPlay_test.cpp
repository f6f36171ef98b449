// Automatic play in battle: the per-frame step, the movement modes, the take-off of worn-out
// equipment, the settings rules with their rotation, and the remote preselection.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeAutoHost.h"

namespace orvel {
namespace {

using test::FakeAutoHost;
using test::ReachTest;

using test::kHome;

// Adds to ReachTest a ready fighter in slot 1, a foe in slot 9 and writers for the automatic-play
// settings. Tests set up the host's records, call one step of the field, and then read what
// autoHost recorded: sent for strikes and items, moves for walks, commands for orders such as the
// wait.
class AutoPlayTest : public ReachTest {
protected:
	// Makes slot 1 the player's own fighter at full health, on the acting turn and in automatic
	// mode 3. It writes these values each time, so a test that wants another mode or health has to
	// change them after this call.
	TFightHum &Own()
	{
		TFightHum &f = Place(1, kHome.X, kHome.Y, 1, 1);
		f.Id = autoHost.playerId;
		f.MaxHp = 1000;
		f.Hp = 1000;
		field->ActingSlot = 1;
		autoHost.autoModes[1] = 3;
		return f;
	}
	// The foe is put in slot 9, the number tests use when they name it as a target.
	TFightHum &Enemy(GridCell c) { return Place(9, c.X, c.Y, 2); }
	void Put8(AutoPlaySetBytes &s, std::size_t at, std::uint8_t v) { s[at] = v; }
	void Put16(AutoPlaySetBytes &s, std::size_t at, std::uint16_t v)
	{
		// Settings values are stored low byte first. Skill 15003 is 0x3A9B, so at offset 16 it
		// becomes 0x9B in byte 16 and 0x3A in byte 17.
		s[at] = static_cast<std::uint8_t>(v);
		s[at + 1] = static_cast<std::uint8_t>(v >> 8);
	}
	void Put32(AutoPlaySetBytes &s, std::size_t at, std::uint32_t v)
	{
		// Same byte order over four bytes: 15010 is 0x3AA2, so at offset 49 the bytes are 0xA2,
		// 0x3A, 0, 0.
		for (std::size_t k = 0; k < 4; ++k)
			s[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
	}
	// Returns a reference, so the writers above change the host's own record, the one the field
	// reads during RunAutoPlay.
	AutoPlaySetBytes &Record(std::uint8_t slot = 0) { return autoHost.records[slot]; }
};

// ---- The per-frame step and the attack choice.

TEST_F(AutoPlayTest, PlainModeTakesTheFirstQualifyingBarSkillAndModeFiveTheSettings)
{
	// Both cases see the same bar and the same settings; the mode alone decides. Mode 3 passes
	// over 15001 and takes 15002 from the bar, while mode 5 takes 15003, which is named in the
	// settings and is not on the bar.
	const struct {
		std::uint8_t mode;
		std::uint16_t skill;
	} cases[] = { { 3, 15002 }, { 5, 15003 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.mode);
		// SetUp and TearDown are called by hand around each case, so that the commands and records
		// of one case do not count in the next.
		SetUp();
		TFightHum &f = Own();
		autoHost.autoModes[1] = c.mode;
		AddSkill(15001, 0).TargetKind = 1; // not an attack of the bar
		AddSkill(15002, 0).Byte29 = 2;
		AddSkill(15003, 0);
		autoHost.barSkills = { 15001, 15002 };
		Put8(Record(), 7, 1);
		Put16(Record(), 16, 15003);
		const GridCell next = CellStepRT(kHome, 1);
		Enemy(next);
		field->RunAutoPlay();
		// An assertion that ends the test is needed here, because the lines below index sent[0]
		// and would read past an empty vector.
		ASSERT_EQ(autoHost.sent.size(), 1u);
		EXPECT_EQ(autoHost.sent[0].sub, 1);
		EXPECT_EQ(autoHost.sent[0].skill, c.skill);
		EXPECT_EQ(GridCell(autoHost.sent[0].x, autoHost.sent[0].y), next);
		EXPECT_EQ(f.Commanded, 1);
		// Once the order has gone out, the choice and its cell are back at 0 and Commanded alone
		// marks the turn as used.
		EXPECT_EQ(f.ChosenSkill, 0);
		EXPECT_EQ(field->CommandCellX, 0);
		EXPECT_EQ(host.sounds.back(), "sound\\wav0151.wav");
		TearDown();
	}
}

TEST_F(AutoPlayTest, WithoutAnyTargetTheFighterGivesTheWaitOrder)
{
	Own();
	field->RunAutoPlay();
	ASSERT_EQ(autoHost.commands.size(), 1u);
	// The test's order 60021 is the wait; it arrives through commands, while strikes and items
	// arrive through sent.
	EXPECT_EQ(autoHost.commands[0].skill, 60021);
	EXPECT_TRUE(autoHost.sent.empty());
}

TEST_F(AutoPlayTest, NothingIsDecidedForFightersOffAutoOrAlreadyCommanded)
{
	TFightHum &f = Own();
	Enemy(CellStepRT(kHome, 1));
	// Three conditions are tried one at a time: mode 0, an order already given, and battle state
	// 4. Each is undone before the next, so one alone holds the fighter back in each call. The
	// check at the end covers all three, since any order would have stayed in the lists.
	autoHost.autoModes[1] = 0;
	field->RunAutoPlay();
	f.Commanded = 1;
	autoHost.autoModes[1] = 3;
	field->RunAutoPlay();
	f.Commanded = 0;
	autoHost.battleState = 4;
	field->RunAutoPlay();
	EXPECT_TRUE(autoHost.sent.empty());
	EXPECT_TRUE(autoHost.commands.empty());
}

TEST_F(AutoPlayTest, AFighterOutOfReachWalksFirstThenStrikes)
{
	TFightHum &f = Own();
	// The foe is three steps away along one line, so the walk is expected to stop after two, on
	// the cell next to it.
	const GridCell target = CellStepRB(kHome, 3);
	Enemy(target);
	field->RunAutoPlay();
	ASSERT_EQ(autoHost.moves.size(), 1u);
	EXPECT_EQ(autoHost.moves[0].to, CellStepRB(kHome, 2));
	// With the walk still pending, a second frame must neither repeat the move nor strike early.
	field->RunAutoPlay(); // the walk is under way
	EXPECT_EQ(autoHost.moves.size(), 1u);
	// Arrived.
	field->LeaveCell(kHome.X, kHome.Y);
	// The host just records the move, so the test plays the arrival itself: it frees the old cell,
	// enters the new one, and swaps WalkPending for MoveDone. After that the next frame can strike
	// from the new place.
	field->EnterCell(1, autoHost.moves[0].to.X, autoHost.moves[0].to.Y);
	f.WalkPending = 0;
	f.MoveDone = 1;
	field->RunAutoPlay();
	ASSERT_EQ(autoHost.sent.size(), 1u);
	EXPECT_EQ(GridCell(autoHost.sent[0].x, autoHost.sent[0].y), target);
}

// A chosen item goes to the automatic target it reaches; one that still does not reach once
// the movement is over is given up for an attack (here the wait order: no foe stands).
TEST_F(AutoPlayTest, AnItemGoesToItsTargetOrIsGivenUpForAnAttack)
{
	struct Case {
		const char *name;
		GridCell ally;
		bool reaches;
	};
	// In the second case the ally stands out of reach and the fighter's movement is marked as
	// used, so no walk can bring the item closer.
	const Case cases[] = { { "beside", CellStepRT(kHome, 1), true }, { "far off, moved already", { 30, 40 }, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &f = Own();
		Place(2, c.ally.X, c.ally.Y, 1, 4);
		autoHost.items[30001].Kind = 8;
		f.ChosenItem = 30001;
		f.ChosenItemSlot = 6;
		f.AutoTarget = 2;
		f.AutoTargetKind = 1;
		if (!c.reaches) f.Moved = f.MoveDone = 1;
		field->RunAutoPlay();
		if (c.reaches) {
			ASSERT_EQ(autoHost.sent.size(), 1u);
			// Items go out with sub 2, where a skill strike has sub 1.
			EXPECT_EQ(autoHost.sent[0].sub, 2);
			EXPECT_EQ(GridCell(autoHost.sent[0].x, autoHost.sent[0].y), c.ally);
		} else {
			EXPECT_TRUE(autoHost.sent.empty());
			EXPECT_TRUE(autoHost.moves.empty());
			ASSERT_EQ(autoHost.commands.size(), 1u);
			EXPECT_EQ(autoHost.commands[0].skill, 60021);
			// The item is cleared along with the fallback, so it is not tried again on a later
			// frame.
			EXPECT_EQ(f.ChosenItem, 0);
		}
		TearDown();
	}
}

// A skill whose record asks for it (byte 116; in a map battle under the remote line rule,
// byte-114 kinds 1, 5 and 8) is not struck at once from where the fighter stands: the fighter
// takes its movement first. An item is always tried at once.
TEST_F(AutoPlayTest, AFlaggedSkillTakesTheMovementBeforeItStrikes)
{
	// Each flag is shown with and without its condition. Byte 116 counts outside a map battle but
	// not in one; byte 114 counts in a map battle, for kinds 1, 5 and 8, while the line rule is
	// on. Kind 2 under the rule, and kind 1 without it, strike at once.
	struct Case {
		const char *name;
		bool mapBattle, lineRule, item;
		std::uint8_t byte116, byte114;
		bool movedFirst;
	} cases[] = {
		{ "a plain skill", false, false, false, 0, 0, false },
		{ "byte 116 set", false, false, false, 1, 0, true },
		{ "byte 116 in a map battle", true, false, false, 1, 0, false },
		{ "a line kind 1 under the remote line rule", true, true, false, 0, 1, true },
		{ "a line kind 5 under the remote line rule", true, true, false, 0, 5, true },
		{ "a line kind 8 under the remote line rule", true, true, false, 0, 8, true },
		{ "another byte-114 kind under the rule", true, true, false, 0, 2, false },
		{ "a line kind without the rule", true, false, false, 0, 1, false },
		{ "an item whose reach carries byte 116", false, false, true, 1, 0, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &f = Own();
		const GridCell next = CellStepRT(kHome, 1);
		if (c.item) {
			Place(2, next.X, next.Y, 1, 4);
			autoHost.items[30001].Kind = 8;
			f.ChosenItem = 30001;
			f.ChosenItemSlot = 6;
			f.AutoTarget = 2;
			f.AutoTargetKind = 1;
			// The item's reach is taken from skill record 60021, so the flag is put there to show
			// that it does not delay an item.
			autoHost.skills[60021].Byte116 = c.byte116;
		} else {
			Enemy(next);
			// Nothing is chosen and no bar skill is set, so the attack falls to skill 10001; its
			// record is therefore the one that gets the bytes.
			autoHost.skills[10001].Byte116 = c.byte116;
			autoHost.skills[10001].Byte114 = c.byte114;
		}
		field->SideView = c.mapBattle ? 1 : 0;
		field->RemoteLineRule = c.lineRule ? 1 : 0;
		field->RunAutoPlay();
		if (c.movedFirst) {
			// Its movement: the walk to the approach cell, or the turn's move used up where it stands.
			EXPECT_TRUE(!autoHost.moves.empty() || f.MoveDone != 0);
			// Read this as a condition: if a strike was sent in this frame, the movement must
			// already be used up. No strike at all passes as well.
			EXPECT_TRUE(autoHost.sent.empty() || f.MoveDone != 0) << "no strike before the movement";
		} else {
			ASSERT_EQ(autoHost.sent.size(), 1u);
			EXPECT_EQ(autoHost.sent[0].sub, c.item ? 2 : 1);
			EXPECT_EQ(GridCell(autoHost.sent[0].x, autoHost.sent[0].y), next);
			EXPECT_EQ(f.MoveDone, 0);
			EXPECT_TRUE(autoHost.moves.empty());
		}
		TearDown();
	}
}

TEST_F(AutoPlayTest, InAShownBattleNobodyWalks)
{
	Own();
	field->LayoutFlag = 1;
	autoHost.skills[10001].Byte114 = 10; // level 10 in a shown battle
	// Twelve steps is beyond the level of 10, and the fighter may not walk to close the gap, so
	// the wait order is all that is left.
	Enemy(CellStepRT(kHome, 12));
	field->RunAutoPlay();
	EXPECT_TRUE(autoHost.moves.empty());
	ASSERT_EQ(autoHost.commands.size(), 1u);
	EXPECT_EQ(autoHost.commands[0].skill, 60021);
}

// ---- Movement modes.

TEST_F(AutoPlayTest, AStandingPartnerHoldsItsPlaceAndUsesOnlyWhatItReaches)
{
	const struct {
		GridCell enemy;
		// The partner stands two steps from home. A foe four steps along the same line is two
		// steps from it and out of reach; a foe one step to the side of the partner's cell is
		// within reach.
		bool strikes;
	} cases[] = { { CellStepRT(kHome, 4), false }, { CellStepRB(CellStepRT(kHome, 2), 1), true } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.strikes);
		SetUp();
		Own();
		const GridCell at = CellStepRT(kHome, 2);
		TFightHum &p = Place(2, at.X, at.Y, 1, 4);
		p.AutoMovement = 3;
		// These two lines tie the fighter in slot 2 to the player's active partner: the active
		// index is 1, and partnerIds[1] carries that fighter's id.
		autoHost.activePartner = 1;
		autoHost.partnerIds[1] = p.Id;
		field->ActingSlot = 2;
		autoHost.autoModes[2] = 3;
		Enemy(c.enemy);
		field->RunAutoPlay();
		// The first frame just uses up the movement without walking, and no order goes out. The
		// second frame then strikes if the foe is in reach, or waits if not.
		EXPECT_EQ(p.Moved, 1);
		EXPECT_EQ(p.MoveDone, 1);
		EXPECT_TRUE(autoHost.sent.empty() && autoHost.commands.empty());
		field->RunAutoPlay();
		EXPECT_TRUE(autoHost.moves.empty());
		EXPECT_EQ(autoHost.sent.size(), c.strikes ? 1u : 0u);
		EXPECT_EQ(autoHost.commands.size(), c.strikes ? 0u : 1u);
		TearDown();
	}
}

TEST_F(AutoPlayTest, AKeepNearPartnerComparesWholeStepsWithItsAllowance)
{
	Own();
	const GridCell at = CellStepRB(kHome, 5);
	TFightHum &p = Place(2, at.X, at.Y, 1, 4);
	p.MoveStat = 100; // 12 points, not halved
	p.AutoMovement = 1;
	const GridCell enemy = CellStepRT(kHome, 7);
	Enemy(enemy);
	// The two calls differ in the target alone. With foe 9 as target the partner is not sent back
	// to the player, and the call returns false; without a target it returns true and a move is
	// recorded.
	p.AutoTarget = 9;
	EXPECT_FALSE(field->AutoKeepNearPlayer(2));
	EXPECT_TRUE(autoHost.moves.empty());
	p.AutoTarget = 0;
	EXPECT_TRUE(field->AutoKeepNearPlayer(2));
	ASSERT_EQ(autoHost.moves.size(), 1u);
	// The partner began five steps away, so any distance below 5 means it has come closer; the
	// exact cell is left open.
	EXPECT_LT(CellDistance(autoHost.moves[0].to.X, autoHost.moves[0].to.Y, kHome.X, kHome.Y), 5);
}

TEST_F(AutoPlayTest, MovementChoicesOfTheBattleWindowSetTheModes)
{
	const struct {
		std::uint8_t kind;
		std::int32_t choice;
		std::uint8_t movement;
	} cases[] = { { 1, 1, 1 }, { 1, 2, 2 }, { 4, 1, 2 }, { 4, 2, 3 }, { 4, 7, 1 } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.kind * 10 + c.choice);
		SetUp();
		TFightHum &f = Own();
		f.Kind = c.kind;
		f.AutoMovement = 1;
		autoHost.settings[{ 1, 5 }] = c.choice;
		Put8(Record(), 73, 1);
		field->RunAutoPlay();
		EXPECT_EQ(f.AutoMovement, c.movement);
		TearDown();
	}
}

// ---- Worn-out equipment.

TEST_F(AutoPlayTest, WornPiecesComeOffInTheirOrderOnePerFrame)
{
	Own();
	autoHost.autoTakeOff = true;
	// All seven positions, 0 to 6, get a piece with wear 240, so the order of removal comes from
	// the field and not from which piece is worn most.
	for (std::uint8_t position = 0; position <= 6; ++position)
		autoHost.worn[{ 0, position }] = { static_cast<std::uint16_t>(20000 + position), 1, 240 };
	std::vector<std::uint8_t> order;
	for (int frame = 0; frame < 6; ++frame) {
		field->RunAutoPlay();
		// A position is added just when a new take-off has been recorded, so a frame without one
		// would leave a gap and the final comparison would fail.
		if (autoHost.takeOffs.size() > order.size()) order.push_back(autoHost.takeOffs.back().position);
		EXPECT_TRUE(autoHost.sent.empty() && autoHost.commands.empty());
		// The test plays the answer to the take-off: it clears the pending mark and removes the
		// piece, so the next frame can go on to the next position. If nothing has come off yet,
		// the key 255 matches no piece and the erase does nothing.
		autoHost.takeOffPending = false;
		autoHost.worn.erase({ 0, order.empty() ? 255 : order.back() });
	}
	EXPECT_EQ(order, (std::vector<std::uint8_t> { 3, 1, 2, 4, 5, 6 }));
	field->RunAutoPlay(); // only position 0 is left: the turn goes on
	EXPECT_EQ(autoHost.commands.size(), 1u);
}

TEST_F(AutoPlayTest, APieceIsWornOutByItsUsesLeftOrItsWear)
{
	Own();
	autoHost.autoTakeOff = true;
	// The cases sit in pairs on both sides of a limit. With a use count of 50 the piece comes off
	// at wear 236 but not at 235; with 0 or 300 it comes off at 230 but not at 229.
	const struct {
		std::uint16_t uses;
		std::uint8_t wear;
		bool off;
	} cases[] = { { 50, 236, true }, { 50, 235, false }, { 0, 230, true }, { 0, 229, false }, { 300, 230, true },
		{ 300, 229, false } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.uses * 1000 + c.wear);
		autoHost.items[21000].UseCount = c.uses;
		autoHost.worn[{ 0, 2 }] = { 21000, 1, c.wear };
		// The fixture is not rebuilt between these cases, so the pending mark and the list are
		// reset by hand; otherwise the count of 1 would hold for the first take-off alone.
		autoHost.takeOffPending = false;
		autoHost.takeOffs.clear();
		EXPECT_EQ(field->AutoTakeOffWorn(2, 1), c.off);
		EXPECT_EQ(autoHost.takeOffs.size(), c.off ? 1u : 0u);
	}
}

TEST_F(AutoPlayTest, AFullBagStillTakesOffUnlessTheWarehouseIsBusy)
{
	Own();
	autoHost.autoTakeOff = true;
	// A free cell of 0 plays the full bag. The order still goes out, with 0 as its last value.
	autoHost.freeCell = 0;
	autoHost.worn[{ 0, 4 }] = { 21000, 1, 250 };
	EXPECT_TRUE(field->AutoTakeOffWorn(4, 1));
	EXPECT_EQ(autoHost.takeOffs.back(), (FakeAutoHost::TakeOff { 0, 4, 0 }));
	// The earlier take-off is marked as answered first, so that the refusal below can come from
	// the busy warehouse alone.
	autoHost.takeOffPending = false;
	autoHost.warehouseBusy = true;
	EXPECT_FALSE(field->AutoTakeOffWorn(4, 1));
}

// ---- The settings rules.

TEST_F(AutoPlayTest, OwnHpIsHealedOnlyBelowTheThreshold)
{
	TFightHum &f = Own();
	AddSkill(15010, 0).TargetKind = 3;
	// Offsets used by the own-HP rule: byte 10 switches it on, byte 46 picks the method, 49 holds
	// the skill and 34 the threshold. Method 2 is a skill.
	Put8(Record(), 10, 1);
	Put8(Record(), 46, 2);
	Put32(Record(), 49, 15010);
	// Health must be strictly below the threshold: 499 against 500 heals, 500 does not. A
	// threshold of 2000 does not heal a fighter already at its maximum of 1000, and one at 0 is
	// left alone because it has fallen.
	const struct {
		std::int32_t hp;
		std::int32_t threshold;
		bool heals;
	} cases[] = { { 499, 500, true }, { 500, 500, false }, { 1000, 2000, false }, { 0, 500, false } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.hp);
		f.Hp = c.hp;
		// The previous case's choice is cleared so that a refusal shows as 0 and not as the skill
		// chosen before.
		f.ChosenSkill = 0;
		Put32(Record(), 34, static_cast<std::uint32_t>(c.threshold));
		field->ApplyAutoPlaySet(Record(), 0);
		EXPECT_EQ(f.ChosenSkill, c.heals ? 15010 : 0);
		if (c.heals) {
			// The heal is aimed at the fighter's own slot, which is 1.
			EXPECT_EQ(f.AutoTarget, 1u);
		}
	}
}

// A fallen ally is revived first, by a skill or by the first usable bag slot of an item;
// the own SP comes after the own HP and needs the fighter standing.
TEST_F(AutoPlayTest, TheReviveAndOwnSpRulesWithASkillOrABagItem)
{
	constexpr std::uint16_t kPotion = 30050;
	struct Case {
		const char *name;
		std::uint8_t revive, sp; // the methods: 0 off, 1 item, 2 skill
		std::int32_t hp, spNow;
		std::uint16_t skill, item;
		std::uint8_t bagSlot;
		std::uint32_t target;
	} cases[] = {
		{ "revive by skill", 2, 0, 1000, 100, 15020, 0, 0, 2 },
		{ "revive by item from the first usable slot", 1, 0, 1000, 100, 0, kPotion, 7, 2 },
		{ "SP by skill below the threshold", 0, 2, 1000, 49, 15021, 0, 0, 1 },
		{ "SP at the threshold: nothing", 0, 2, 1000, 50, 0, 0, 0, 0 },
		{ "SP by item", 0, 1, 1000, 10, 0, kPotion, 7, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		TFightHum &f = Own();
		f.Sp = static_cast<std::uint16_t>(c.spNow);
		f.MaxSp = 100;
		f.Hp = c.hp;
		// The ally lies fallen in every case, so the SP cases also show that it is ignored while
		// the revive rule is off.
		Place(2, 30, 40, 1).Hp = 0; // a fallen ally
		AddSkill(15020, 0).TargetKind = 1;
		AddSkill(15021, 0).TargetKind = 3;
		autoHost.items[kPotion].Kind = 8;
		autoHost.bag[3] = { kPotion, 0 }; // none left
		// Slot 5 has two potions but is locked and slot 3 holds none, so the search passes both
		// and settles on slot 7.
		autoHost.bag[5] = { kPotion, 2 };
		autoHost.lockedSlots[5] = 1;
		autoHost.bag[7] = { kPotion, 2 };
		// The revive rule has its own switch in byte 11, with the method in byte 48 and the skill
		// or item at 57. The SP rule shares the switch in byte 10 with the HP rule and keeps its
		// method in byte 47, its id at 53 and its threshold at 38.
		Put8(Record(), 11, c.revive != 0 ? 1 : 0);
		Put8(Record(), 48, c.revive);
		Put32(Record(), 57, c.revive == 1 ? kPotion : 15020);
		Put8(Record(), 10, c.sp != 0 ? 1 : 0);
		Put8(Record(), 47, c.sp);
		Put32(Record(), 53, c.sp == 1 ? kPotion : 15021);
		// The threshold is 50, so SP 49 triggers the rule and SP 50 does not.
		Put32(Record(), 38, 50);
		field->ApplyAutoPlaySet(Record(), 0);
		EXPECT_EQ(f.ChosenSkill, c.skill);
		EXPECT_EQ(f.ChosenItem, c.item);
		EXPECT_EQ(f.ChosenItemSlot, c.bagSlot);
		EXPECT_EQ(f.AutoTarget, c.target);
		TearDown();
	}
}

TEST_F(AutoPlayTest, TheRotationAdvancesOncePerTurnAndNeverRewinds)
{
	TFightHum &f = Own();
	AddSkill(15011, 0);
	AddSkill(15013, 0);
	Put8(Record(), 9, 1);
	Put16(Record(), 22, 15011);
	// The steps are two bytes apart and nothing is put at 24, so the second step is empty. An
	// empty step still costs its turn, which is why 0 stands between the two skills in the
	// expected list.
	Put16(Record(), 26, 15013);
	std::vector<std::uint16_t> perTurn;
	for (int turn = 0; turn < 5; ++turn) {
		// Clearing the hold is what starts a new turn for the rotation. The second call below
		// finds the hold set and must leave the index alone; without it two steps would be used
		// per turn.
		field->RotationHold = {};
		f.ChosenSkill = 0;
		field->ApplyAutoPlaySet(Record(), 0);
		field->ApplyAutoPlaySet(Record(), 0); // a second frame of the same turn
		perTurn.push_back(f.ChosenSkill);
	}
	EXPECT_EQ(perTurn, (std::vector<std::uint16_t> { 15011, 0, 15013, 0, 0 }));
	// Four steps are used in four turns. The fifth turn finds nothing more and does not go back to
	// the first step, so the index stays at 4.
	EXPECT_EQ(field->RotationIndex[0], 4u);
}

TEST_F(AutoPlayTest, ARefusedRotationStepIsSkippedInTheSameTurn)
{
	TFightHum &f = Own();
	AddSkill(15011, 0).TargetKind = 3; // only on oneself, and the step names no target
	AddSkill(15012, 0);
	Put8(Record(), 9, 1);
	Put16(Record(), 22, 15011);
	Put16(Record(), 24, 15012);
	field->ApplyAutoPlaySet(Record(), 0);
	EXPECT_EQ(f.ChosenSkill, 15012);
	// Both steps are used up in a single call: the refused one is passed over and 15012 is taken,
	// leaving the index at 2. The hold is then set, as after any step taken.
	EXPECT_EQ(field->RotationIndex[0], 2u);
	EXPECT_EQ(field->RotationHold[0], 1);
}

TEST_F(AutoPlayTest, TheCloneSkillAndSealedFightersAreRefusedAutomatically)
{
	TFightHum &f = Own();
	AddSkill(21018, 0);
	AddSkill(15020, 0).Byte29 = 3;
	AddSkill(15166, 0);
	EXPECT_TRUE(field->IsAutoSkillAllowed(21018, 1, 0));
	// Each block tries one reason for refusal. Code 53 in a timed status stops the clone skill,
	// and it is set back to 0 so that the next refusal comes from the copy.
	f.TimedStatusCode[7] = 53;
	EXPECT_FALSE(field->IsAutoSkillAllowed(21018, 1, 0));
	f.TimedStatusCode[7] = 0;
	Place(2, 30, 40, 1, 32).Id = f.Id; // a copy of it
	// The copy shares both Id and OwnerId with the fighter, and while it stands the clone skill is
	// refused.
	field->Fighter(2).OwnerId = f.OwnerId;
	EXPECT_FALSE(field->IsAutoSkillAllowed(21018, 1, 0));
	// Status 178 blocks some skills and not others: 10001 stays allowed while 15020 and 15166 are
	// refused.
	f.Statuses[3].Code = 178;
	EXPECT_TRUE(field->IsAutoSkillAllowed(10001, 1, 0));
	EXPECT_FALSE(field->IsAutoSkillAllowed(15020, 1, 0));
	EXPECT_FALSE(field->IsAutoSkillAllowed(15166, 1, 0));
	f.Statuses[3].Code = 0;
	// Here the fighter itself is free of the status again; the refusal comes from the target in
	// slot 2, which lists 15020 among its status skills.
	field->Fighter(2).StatusSkills = { 15020 };
	EXPECT_FALSE(field->IsAutoSkillAllowed(15020, 1, 2)); // it carries that effect already
}

TEST_F(AutoPlayTest, SelfOnlyAndNeverSelfSkillsFollowTheirTarget)
{
	Own();
	Place(2, 30, 40, 1);
	AddSkill(15030, 0).TargetKind = 3; // only on oneself
	AddSkill(15050, 0).TargetKind = 5; // never on oneself
	const struct {
		std::uint16_t skill;
		std::int32_t target;
		bool allowed;
	} cases[] = {
		{ 15030, 1, true },
		{ 15030, 2, false },
		{ 15030, 0, false }, // no target is not oneself
		{ 15050, 1, false },
		{ 15050, 2, true },
		{ 15050, 0, true },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(std::to_string(c.skill) + " on " + std::to_string(c.target));
		// Slot 1 is the fighter itself and 0 means no target. A self-only skill needs the target
		// to be slot 1, so 0 is refused; a never-self skill refuses slot 1, so 0 is allowed.
		EXPECT_EQ(field->IsAutoSkillAllowed(c.skill, 1, c.target), c.allowed);
	}
}

TEST_F(AutoPlayTest, TheRemotePreselectionRunsOncePerBattle)
{
	TFightHum &f = Own();
	field->SideView = 1;
	AddSkill(15003, 0);
	// The same settings rule as in mode 5 picks the skill: byte 7 switches it on and offset 16
	// names 15003.
	Put8(Record(), 7, 1);
	Put16(Record(), 16, 15003);
	Put8(Record(), 13, 1);
	Put8(Record(), 74, 3);
	field->PreselectRemoteCommands();
	EXPECT_EQ(field->RemoteSkills[0], 15003);
	EXPECT_EQ(field->RemoteLineRule, 1);
	EXPECT_EQ(field->RemotePreselected, 1);
	// The choice is moved to RemoteSkills and does not stay on the fighter as a chosen skill.
	EXPECT_EQ(f.ChosenSkill, 0);
	// The stored skill is wiped so that a second run would show by filling it again.
	// RemotePreselected is still 1, so the call leaves the 0 in place.
	field->RemoteSkills[0] = 0;
	field->PreselectRemoteCommands();
	EXPECT_EQ(field->RemoteSkills[0], 0);
}

} // namespace
} // namespace orvel
