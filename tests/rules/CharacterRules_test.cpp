// Character tests and looks, and the NPC-based stat growth with its caps.
#include <array>

#include <gtest/gtest.h>

#include "rules/CharacterRules.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Runs the character rules against fake humans and players whose fields are set by hand, then
// checks the value returned, the stats written or the mark drawn. Much of the input reaches the
// rules through the shared Links() table, so tests that need managers, a player or a draw hook put
// their own objects there first. Records take a second path: a test builds them and loads them
// through RulesTables before the rule is called. Where a rule has several triggers, the earlier
// one is cleared before the next is set, so one cause at a time explains the result.
TEST(CharacterRulesTest, FlyingByMountVehicleOrWornWing)
{
	test::RulesTables tables;
	Links().rideClassOfVehicleItem = [](std::uint16_t item) -> std::uint8_t { return item == 48005 ? 3 : 1; };
	test::FakeHuman h;
	EXPECT_FALSE(IsFlying(h));
	// The slot matters, not just the item: 25041 in slot 12 does not fly, while the same id in
	// slot 9 does.
	h.equip[12].ItemId = 25041;
	EXPECT_FALSE(IsFlying(h));
	h.equip[9].ItemId = 25041;
	EXPECT_TRUE(IsFlying(h));
	h.equip[9].ItemId = 0;
	h.vehicle = 48004;
	EXPECT_FALSE(IsFlying(h));
	h.vehicle = 48005;
	EXPECT_TRUE(IsFlying(h));
	h.vehicle = 0;
	// This wing sits in lookItems, not in equip, so it covers a different source from the slot 9
	// case above.
	h.lookItems[6].ItemId = 25002;
	EXPECT_TRUE(IsRobotOrFlying(h));
	h.lookItems[6].ItemId = 0;
	h.robot = true;
	EXPECT_TRUE(IsRobotOrFlying(h));
}

TEST(CharacterRulesTest, PoseActionsAndEffectNames)
{
	test::FakeHuman h;
	// For body 3 the action is 9061 plus the look, so look 4 gives 9065, and look 5 falls back to
	// 9061. Body 4 counts from 9066 in the same way, but look 5 jumps to 9085 and look 6 falls
	// back to 9061.
	const struct {
		int body, look;
		std::uint16_t action;
	} poses[] = { { 3, 0, 9061 }, { 3, 4, 9065 }, { 3, 5, 9061 }, { 4, 0, 9066 }, { 4, 4, 9070 }, { 4, 5, 9085 },
		{ 4, 6, 9061 }, { 1, 2, 9061 } };
	for (const auto &p : poses) {
		h.bodyType = static_cast<std::uint8_t>(p.body);
		h.look = static_cast<std::uint8_t>(p.look);
		EXPECT_EQ(PoseActionOfBody(h), p.action) << p.body << " " << p.look;
	}
	h.lookItems[4].ItemId = 23216;
	EXPECT_EQ(SpecialEffectName(h), "S10900");
	// A set appearance takes precedence over the item: ItemId is still 23216, yet the name
	// changes.
	h.lookItems[4].AppearanceId = 23339;
	EXPECT_EQ(SpecialEffectName(h), "S10962");
	h.lookItems[4] = {};
	h.lookItems[6].ItemId = 25270;
	EXPECT_EQ(SpecialEffectName(h), "S10703");
	// An appearance without an effect also hides the effect of the item beneath it, so the result
	// is empty and not S10703.
	h.lookItems[6].AppearanceId = 25019;
	EXPECT_EQ(SpecialEffectName(h), "");
}

TEST(CharacterRulesTest, WeeklyItemsAndCharms)
{
	test::FakePlayer p;
	EXPECT_FALSE(IsUsedThisWeek(p, 0));
	p.weekly[10] = 34001;
	EXPECT_TRUE(IsUsedThisWeek(p, 34001));
	EXPECT_EQ(EquippedCharmLevel(p), 0);
	p.self.equip[12].ItemId = 34266;
	EXPECT_EQ(EquippedCharmLevel(p), 3);
	// The level is not the highest one worn: 34266 is still in slot 12 and would give 3, but the
	// charm in slot 1 decides.
	p.self.equip[1].ItemId = 34076;
	EXPECT_EQ(EquippedCharmLevel(p), 2);
	test::FakeHuman partner;
	partner.equip[4].ItemId = 777;
	p.partners[2] = &partner;
	// Index 2 searches that partner and index 0 the player himself. The empty index 3 gives 0, the
	// same value as not found.
	EXPECT_EQ(EquipSlotOfItem(p, 2, 777), 4);
	EXPECT_EQ(EquipSlotOfItem(p, 3, 777), 0);
	EXPECT_EQ(EquipSlotOfItem(p, 0, 34076), 1);
}

TEST(CharacterRulesTest, HouseThingsScanOnce)
{
	test::FakePlayer p;
	p.furniture[1] = 39053;
	p.furniture[130] = 37202;
	HouseThingScan scan;
	ScanHouseThingKinds(p, scan);
	EXPECT_EQ(scan.Kinds, 1 | 8);
	EXPECT_EQ(scan.Done, 1);
	// Done is already set in this scan object, so the second call must leave Kinds at 9 although
	// the furniture has changed.
	p.furniture[2] = 39007;
	ScanHouseThingKinds(p, scan);
	EXPECT_EQ(scan.Kinds, 1 | 8);
}

TEST(CharacterRulesTest, RemoteControlMusicMapsAndGatheringNpcs)
{
	test::FakePlayer p;
	const struct {
		std::uint8_t flag, option;
		bool active;
	} remotes[] = { { 0, 0, false }, { 1, 0, false }, { 0, 2, false }, { 1, 2, true } };
	for (const auto &r : remotes) {
		p.remoteFlag = r.flag;
		p.remoteOption = r.option;
		EXPECT_EQ(IsRemoteControlActive(p), r.active) << int(r.flag) << " " << int(r.option);
	}
	// The two lists pin the edges: 11250 is in and 11251 out, 10118 is in and 10117 out.
	for (std::uint16_t map : { 10118, 11250, 11550, 13000 })
		EXPECT_TRUE(IsBgm0040Map(map)) << map;
	for (std::uint16_t map : { 0, 10117, 11251, 13001 })
		EXPECT_FALSE(IsBgm0040Map(map)) << map;
	// The ids form separate groups, so the list further down tries the neighbours in the gaps,
	// such as 19057 and 19062.
	for (std::int32_t npc : { 19052, 19058, 19059, 19060, 19061, 19069, 19070, 19071 }) {
		EXPECT_TRUE(IsGatherNpc(npc)) << npc;
		EXPECT_FALSE(IsGatherBlocked(npc)) << npc;
	}
	for (std::int32_t npc : { 0, 19053, 19057, 19062, 19068, 19072 })
		EXPECT_FALSE(IsGatherNpc(npc)) << npc;
}

// The furniture manager's house and its placed pieces.
class HousePieces final : public RuleManagers {
public:
	std::uint8_t MinigameNumber() const override { return 0; }
	bool IsInstanceMap(std::uint16_t) const override { return false; }
	bool IsCastleMap(std::uint16_t) const override { return false; }
	std::int32_t HouseOwnerId() const override { return owner; }
	std::uint16_t PlacedPieceItem(int piece) const override
	{
		// Pieces count from 1, hence 131 entries for 130 pieces. Anything outside 1 to 130 reads
		// as 0, an empty place.
		return piece >= 1 && piece <= 130 ? pieces[static_cast<std::size_t>(piece)] : std::uint16_t { 0 };
	}
	std::int32_t owner = 0;
	std::array<std::uint16_t, 131> pieces {};
};

TEST(CharacterRulesTest, TheSpecialHouseThingCountsOnlyInTheOwnHouse)
{
	// The house lives on this test's stack, so the earlier pointer has to go back at the end or
	// Links() would keep a dangling one.
	const RuleManagers *kept = Links().managers;
	HousePieces house;
	Links().managers = &house;
	test::FakePlayer p;
	p.self.id = 77;
	const struct {
		const char *what;
		std::uint16_t map;
		std::int32_t owner;
		std::uint16_t lastPiece;
		bool has;
	} cases[] = {
		{ "own house, last piece", 63600, 77, 39070, true },
		{ "own house, other piece", 63600, 77, 39071, false },
		{ "another's house", 63600, 5, 39070, false },
		{ "not a house map", 10118, 77, 39070, false },
	};
	for (const auto &c : cases) {
		p.map = c.map;
		house.owner = c.owner;
		// Piece 130 is the last valid number, so a search that stopped one short would fail the
		// first case.
		house.pieces[130] = c.lastPiece;
		EXPECT_EQ(HasHouseThing39070(p), c.has) << c.what;
	}
	Links().managers = kept;
}

TEST(CharacterRulesTest, SeparatePetPattWritesNineDigits)
{
	std::array<std::uint8_t, 45> look {};
	// With -1 the number is split from its highest digit: 1, 2, 3 go to bytes 39 to 41, and the
	// rest run from byte 3, so 4 lands at 3, 6 at 5 and 9 at 8. With 0 the array must stay as it
	// was.
	SeparatePetPatt(look, 123456789, -1);
	EXPECT_EQ(look[39], 1);
	EXPECT_EQ(look[40], 2);
	EXPECT_EQ(look[41], 3);
	EXPECT_EQ(look[3], 4);
	EXPECT_EQ(look[5], 6);
	EXPECT_EQ(look[8], 9);
	std::array<std::uint8_t, 45> untouched {};
	SeparatePetPatt(untouched, 123456789, 0);
	EXPECT_EQ(untouched, (std::array<std::uint8_t, 45> {}));
}

TEST(CharacterRulesTest, LevelForGrade)
{
	// Grade 1 takes five off with a floor of 1 (7 gives 2, 5 gives 1), and grade 3 adds five with
	// a ceiling of 100 (94 gives 99, 97 gives 100).
	EXPECT_EQ(LevelForGrade(1, 5), 1);
	EXPECT_EQ(LevelForGrade(1, 6), 1);
	EXPECT_EQ(LevelForGrade(1, 7), 2);
	EXPECT_EQ(LevelForGrade(3, 97), 100);
	EXPECT_EQ(LevelForGrade(3, 94), 99);
	EXPECT_EQ(LevelForGrade(4, 50), 20);
	EXPECT_EQ(LevelForGrade(2, 50), 50);
}

class StatGrowthTest : public ::testing::Test {
protected:
	// Collects a record without loading it; a test must pass records to tables.Npcs before growing
	// anyone.
	void Npc(std::uint16_t id, std::array<std::uint16_t, 5> stored, std::uint8_t baseLevel)
	{
		rNpcRec r = test::NpcRecord(id);
		r.BaseStats = stored; // offsets 46, 48, 50, 52, 54
		r.Level = baseLevel;
		records.push_back(r);
	}
	// Kind 3 with an id equal to the NPC id is the combination that grows; the negative test
	// changes one of these at a time.
	test::FakeHuman Soldier(std::int32_t npc)
	{
		test::FakeHuman h;
		h.kind = 3;
		h.id = npc;
		h.npcId = npc;
		return h;
	}
	test::RulesTables tables;
	std::vector<rNpcRec> records;
};

TEST_F(StatGrowthTest, SharesOfTheBaseValuesAndTheRemainderToTheLargest)
{
	// B1..B5 are the words at 46, 50, 52, 54 and 48.
	Npc(30010, { 10, 20, 20, 30, 20 }, 10);
	tables.Npcs(records);
	test::FakeHuman h = Soldier(30010);
	// The total is the base sum plus three per level gained: 100 + 3 * 2 = 106. The shares are cut
	// down to 10, 21, 31, 21 and 21, which makes 104, and the missing 2 go to the largest, so Wis
	// ends at 33.
	GrowStatsToLevel(h, 12);
	EXPECT_EQ(h.Attr(attr::Str), 10);
	EXPECT_EQ(h.Attr(attr::Int), 21);
	EXPECT_EQ(h.Attr(attr::Wis), 33);
	EXPECT_EQ(h.Attr(attr::Agi), 21);
	EXPECT_EQ(h.Attr(attr::Con), 21);
}

TEST_F(StatGrowthTest, ValuesAreCutAt590AndTheRemainderOnlyFitsBelowIt)
{
	Npc(30011, { 100, 0, 0, 0, 0 }, 1);
	Npc(30012, { 50, 0, 50, 0, 0 }, 1);
	tables.Npcs(records);
	test::FakeHuman one = Soldier(30011);
	GrowStatsToLevel(one, 200); // T = 697: all of it would go to one value
	EXPECT_EQ(one.Attr(attr::Str), 590);
	test::FakeHuman two = Soldier(30012);
	GrowStatsToLevel(two, 101); // T = 400: 200 each, nothing left
	EXPECT_EQ(two.Attr(attr::Str), 200);
	EXPECT_EQ(two.Attr(attr::Int), 200);
}

TEST_F(StatGrowthTest, NothingChangesForPlayersPartnersZeroLevelsOrZeroBases)
{
	Npc(30013, { 10, 10, 10, 10, 10 }, 1);
	Npc(30014, { 0, 0, 0, 0, 0 }, 1);
	tables.Npcs(records);
	for (std::uint8_t kind : { 1, 2, 4, 24 }) {
		test::FakeHuman h = Soldier(30013);
		h.kind = kind;
		GrowStatsToLevel(h, 10);
		// An empty sets list proves that nothing was written at all, which is stricter than
		// finding the values unchanged.
		EXPECT_TRUE(h.sets.empty()) << int(kind);
	}
	test::FakeHuman h = Soldier(30013);
	GrowStatsToLevel(h, 0);
	EXPECT_TRUE(h.sets.empty());
	h.id = 70000;
	GrowStatsToLevel(h, 10);
	EXPECT_TRUE(h.sets.empty());
	test::FakeHuman zero = Soldier(30014);
	GrowStatsToLevel(zero, 10);
	EXPECT_TRUE(zero.sets.empty());
}

TEST(CharacterRulesTest, BattleMarkOnlyForMarkedNpcsDuringABattle)
{
	test::RulesTables tables;
	rNpcRec marked = test::NpcRecord(30020);
	marked.Byte109 = 3;
	tables.Npcs({ marked, test::NpcRecord(30021) });
	std::vector<std::pair<int, int>> drawn;
	Links().drawNpcMark = [&](std::int32_t x, std::int32_t y, int alpha) {
		EXPECT_EQ(alpha, 100);
		drawn.emplace_back(x, y);
	};
	test::FakePlayer player;
	Links().player = &player;
	test::FakeHuman npc;
	npc.npcId = 30020;
	npc.screenX = 40;
	npc.screenY = 50;
	EXPECT_FALSE(DrawBattleNpcMark(npc));
	player.battle = 1;
	EXPECT_TRUE(DrawBattleNpcMark(npc));
	npc.npcId = 30021;
	EXPECT_FALSE(DrawBattleNpcMark(npc));
	// ASSERT stops here because the next line reads the first entry. A count of one also shows
	// that both refused calls drew nothing.
	ASSERT_EQ(drawn.size(), 1u);
	EXPECT_EQ(drawn[0], std::make_pair(40, 50));
}

} // namespace
} // namespace orvel
