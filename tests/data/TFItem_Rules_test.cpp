// Item table: the placement, sale, insert, dye, robot and player rules, and the fixed
// item-number tables.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFItem.h"
#include "data/TFRobot.h"
#include "data/TableServices.h"

namespace orvel {
namespace {

using test::TableFolder;

// Checks item rules by building small item tables, loading them from a test folder and comparing
// each rule's answer with a listed one. A test describes an item by its id and a function that
// sets only the fields of interest; Load turns these into records, writes them and reads them into
// the fixture's table. Rules that depend on the local player or on robots get those through
// SetLinks before they are asked. Id 999 is often left out of the table to pin the answer for a
// missing item, which differs between rules. The last two tests call static functions and load no
// table.
struct Spec {
	std::uint16_t id;
	// May be empty, as in { 34258, {} }; the record then has its id and otherwise default values.
	std::function<void(rItemRec &)> fill;
};

class ItemRulesTest : public ::testing::Test {
protected:
	// Loads one item per case, numbered from 1, and returns their ids in order.
	void Load(const std::vector<Spec> &specs)
	{
		std::vector<rItemRec> items;
		for (const Spec &s : specs) {
			rItemRec r;
			// The id is the one given in the spec, not the position in the list, so ids may have
			// gaps and stand in any order: the stacking test lists 25154 before 20.
			r.Id = s.id;
			// Calling an empty std::function throws std::bad_function_call, so a spec without a
			// function has to be passed over here.
			if (s.fill) s.fill(r);
			items.push_back(r);
		}
		test::WriteTable(folder.Dir(), TFItem::Spec, items);
		// A failed read ends only Load, not the test that called it, because ASSERT_TRUE returns
		// from the function it stands in.
		ASSERT_TRUE(table.ReadFile());
	}

	// The folder is declared first so that it outlives the table. Tests may put further tables
	// into it, as the robot test does.
	TableFolder folder;
	TFItem table;
};

auto Cls(std::uint8_t c)
{
	// The class is captured by value because the function is called later, inside Load, when the
	// parameter c no longer exists.
	return [c](rItemRec &r) { r.Class = c; };
}

TEST_F(ItemRulesTest, BagKindAndFootprints)
{
	// Most items differ from a neighbour in one or two fields, so a changed answer points to the
	// field that decided it. Fields that are not set keep the record's defaults, and those
	// defaults count as a single bag cell: items 1 and 2 set no cells and are not multi-cell.
	Load({
	    { 1, Cls(3) }, // ordinary item
	    { 2, [](rItemRec &r) { r.Class = 29; } }, // single-cell tool, no pictures
	    { 3,
	        [](rItemRec &r) {
		        r.Class = 29;
		        // A picture together with a full house size turns a tool from bag kind 2, as for
		        // item 2, into a house piece of kind 0.
		        r.FurniturePic = 5;
		        r.HouseSize = { 1, 1, 1 };
	        } }, // placeable tool
	    { 4,
	        [](rItemRec &r) {
		        r.Class = 28;
		        // One cell each way, written out, is still a single cell; the part keeps kind 3.
		        r.BagCellsAcross = 1;
		        r.BagCellsDown = 1;
	        } }, // single-cell part
	    { 5,
	        [](rItemRec &r) {
		        r.Class = 30;
		        // Sub-kind 152 overrides the house size: item 6 has the same class and size
		        // without it and gets kind 0, while this one gets 255.
		        r.SubKind = 152;
		        r.HouseSize = { 2, 2, 1 };
	        } }, // furniture family
	    { 6,
	        [](rItemRec &r) {
		        r.Class = 30;
		        r.HouseSize = { 2, 2, 1 };
	        } }, // house furniture
	    { 7,
	        [](rItemRec &r) {
		        r.Class = 30;
		        // One zero in the house size is enough to lose kind 0, even though the other two
		        // numbers are set.
		        r.HouseSize = { 2, 0, 1 };
	        } }, // no height in a house
	    { 8,
	        [](rItemRec &r) {
		        r.Class = 28;
		        // Two cells across take the part out of kind 3. Its house size is complete, so it
		        // becomes kind 0 instead of 255.
		        r.BagCellsAcross = 2;
		        r.HouseSize = { 1, 1, 1 };
	        } }, // multi-cell part
	    { 9,
	        [](rItemRec &r) {
		        r.Class = 29;
		        // One direction above a single cell is enough to be multi-cell. With no house size
		        // set there is nothing to fall back on, so the kind is 255.
		        r.BagCellsDown = 3;
	        } }, // multi-cell tool
	    { 10,
	        [](rItemRec &r) {
		        r.Class = 29;
		        r.TurnedPic = 7;
		        r.HouseSize = { 1, 1, 1 };
	        } }, // single-cell tool with a turned picture: a house piece
	    { 11,
	        [](rItemRec &r) {
		        r.Class = 29;
		        // The sub-kind that gives 255 for item 5 has no such effect on a class 29 item:
		        // the answer is 0.
		        r.SubKind = 152;
		        r.BagCellsAcross = 2;
		        r.HouseSize = { 1, 1, 1 };
	        } }, // sub-kind 152 outside furniture
	    { 12,
	        [](rItemRec &r) {
		        r.Class = 30;
		        r.SubKind = 153;
		        r.HouseSize = { 1, 1, 1 };
	        } }, // furniture family
	});
	struct Case {
		std::uint16_t id;
		int bagKind;
		bool multiCell;
	};
	// Kind 1 is the ordinary item, 2 the single-cell tool, 3 the single-cell part and 0 a piece
	// placed by its house size. 255 means that no kind applies and is also the answer for a
	// missing id, so it cannot tell the two apart. The multi-cell test is separate: items 8 and 11
	// are kind 0 and multi-cell, item 9 is 255 and multi-cell.
	const Case cases[] = {
		{ 1, 1, false },
		{ 2, 2, false },
		{ 3, 0, false },
		{ 4, 3, false },
		{ 5, 255, false },
		{ 6, 0, false },
		{ 7, 255, false },
		{ 8, 0, true },
		{ 9, 255, true },
		{ 10, 0, false },
		{ 11, 0, true },
		{ 12, 255, false },
		{ 999, 255, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		EXPECT_EQ(table.GetBagKind(c.id), c.bagKind);
		EXPECT_EQ(table.IsMultiCell(c.id), c.multiCell);
	}
}

TEST_F(ItemRulesTest, StackingAndFacing)
{
	// Items 1 to 7, 25154 and 20 to 24 serve the stacking rule; 10 to 13 serve the facing rule and
	// are not asked about stacking.
	Load({
	    { 1, Cls(3) }, { 2, [](rItemRec &r) { r.Kind = 2; } }, { 3, [](rItemRec &r) { r.Kind = 7; } },
	    { 4, [](rItemRec &r) { r.Kind = 15; } }, { 5, Cls(39) }, { 6, [](rItemRec &r) { r.BagCellsAcross = 2; } },
	    { 7, [](rItemRec &r) { r.SubKind = 135; } }, { 25154, Cls(3) }, // tactics bag
	    { 20, [](rItemRec &r) { r.SubKind = 130; } }, { 21, [](rItemRec &r) { r.SubKind = 151; } },
	    { 22, [](rItemRec &r) { r.Kind = 11; } }, { 23, [](rItemRec &r) { r.Kind = 8; } },
	    { 24, [](rItemRec &r) { r.Kind = 19; } },
	    { 10,
	        [](rItemRec &r) {
		        r.FurnitureFlags = 4;
		        r.HouseSize = { 1, 1, 1 };
	        } },
	    { 11,
	        [](rItemRec &r) {
		        // Bit 2 next to bit 4 does no harm here. The third house size runs against the
		        // answer: 1 gives facing 4 for item 10, and 4 gives facing 1 for this one.
		        r.FurnitureFlags = 4 | 2;
		        r.HouseSize = { 1, 1, 4 };
	        } },
	    { 12,
	        [](rItemRec &r) {
		        r.FurnitureFlags = 2;
		        r.HouseSize = { 1, 1, 2 };
	        } }, // not a wall item
	    { 13,
	        [](rItemRec &r) {
		        r.FurnitureFlags = 4;
		        r.HouseSize = { 1, 1, 5 };
	        } }, // no layer 5
	});
	// Kinds 2, 7, 11 and 15, class 39, sub-kinds 130, 135 and 151 and a width of two cells each
	// prevent stacking. Kinds 8 and 19 do not, so the rule is no plain range of kinds. Item 25154
	// has the same class 3 as the stackable item 1 and is refused for its id alone.
	const std::pair<std::uint16_t, bool> stack[] = { { 1, true }, { 2, false }, { 3, false }, { 4, false },
		{ 5, false }, { 6, false }, { 7, false }, { 25154, false }, { 20, false }, { 21, false }, { 22, false },
		{ 23, true }, { 24, true }, { 999, false } };
	for (auto [id, expected] : stack) {
		SCOPED_TRACE(id);
		EXPECT_EQ(table.IsStackable(id), expected);
	}
	// Facing 0 means no facing. It covers a missing wall bit, a third house size out of range and
	// a missing id alike.
	const std::pair<std::uint16_t, int> facing[] = { { 10, 4 }, { 11, 1 }, { 12, 0 }, { 13, 0 }, { 999, 0 } };
	for (auto [id, expected] : facing) {
		SCOPED_TRACE(id);
		EXPECT_EQ(table.GetFurnitureFacing(id), expected);
	}
}

TEST_F(ItemRulesTest, RecyclerInsertAndSaleRules)
{
	// Item 1 is the plain case; the others each set a field or two that may move one of the five
	// answers away from it.
	Load({
	    { 1, Cls(3) },
	    { 2, [](rItemRec &r) { r.Lock = 1; } },
	    { 3, [](rItemRec &r) { r.Flags = 0x0004; } },
	    { 4, [](rItemRec &r) { r.Flags = 0x0004 | 0x0080; } },
	    { 5, [](rItemRec &r) { r.Flags = 0x0001; } },
	    { 6, [](rItemRec &r) { r.BagCellsAcross = 2; } },
	    { 7, Cls(39) },
	    { 8, [](rItemRec &r) { r.SkillWord = 10; } },
	    { 9, [](rItemRec &r) { r.SubKind = 142; } },
	    { 10, [](rItemRec &r) { r.Kind = 1; } },
	    { 11,
	        [](rItemRec &r) {
		        // Bit 0x0010 changes both sale answers of a kind 1 item: without it item 10 gets 0
		        // from rule A and -1 from rule B, with it this item gets 1 from both.
		        r.Flags = 0x0010;
		        r.Kind = 1;
	        } },
	    { 12,
	        [](rItemRec &r) {
		        r.Class = 30;
		        // Size alone does not decide sale rule B: this item and item 13 are two cells high
		        // and get -1, while item 6, two cells wide with no class set, gets 0.
		        r.BagCellsDown = 2;
	        } },
	    { 13,
	        [](rItemRec &r) {
		        r.Class = 28;
		        r.BagCellsDown = 2;
	        } },
	    { 14, [](rItemRec &r) { r.Flags = 0x0002; } },
	    { 15, [](rItemRec &r) { r.TradeLock = 5; } },
	});
	struct Case {
		std::uint16_t id;
		int flagRule4, insertClass, saleA, saleB, stall;
	};
	// The columns use different codes, so a number means something only within its own rule. A
	// lock moves the first two rules to 255 and the stall rule to 1, but leaves both sale rules as
	// they were. Bit 0x0004 gives insert class 1, and only together with 0x0080 does it turn
	// GetFlagRule4 to 255. The stall rule answers 0 for the missing id 999, the same as for the
	// plain item 1, so a 0 from it does not show that the item exists.
	const Case cases[] = {
		{ 1, 0, 4, -1, 0, 0 },
		{ 2, 255, 255, -1, 0, 1 },
		{ 3, 0, 1, -1, 0, 0 },
		{ 4, 255, 1, -1, 0, 0 },
		{ 5, 0, 4, -1, 0, 0 },
		{ 6, 0, 2, -1, 0, 0 },
		{ 7, 0, 3, -1, -1, -1 },
		{ 8, 0, 0, -1, 0, 0 },
		{ 9, 0, 0, -1, 0, 0 },
		{ 10, 0, 4, 0, -1, 0 },
		{ 11, 0, 4, 1, 1, 0 },
		{ 12, 0, 4, -1, -1, 0 },
		{ 13, 0, 4, -1, -1, 0 },
		{ 14, 0, 4, -1, 0, 1 },
		{ 15, 0, 4, -1, 0, 1 },
		{ 999, 255, 255, -1, -1, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		EXPECT_EQ(table.GetFlagRule4(c.id), c.flagRule4);
		EXPECT_EQ(table.GetInsertClass(c.id), c.insertClass);
		EXPECT_EQ(table.NpcSaleRuleA(c.id), c.saleA);
		EXPECT_EQ(table.NpcSaleRuleB(c.id), c.saleB);
		EXPECT_EQ(table.StallSaleRule(c.id), c.stall);
	}
}

TEST_F(ItemRulesTest, DyeItemsSetTheModeAndThePetFlag)
{
	// Items 34257 and 34258 stand for the pet dyes. 34258 has no sub-kind set and is still a dye,
	// so its id decides; 34259 is not loaded at all.
	Load({ { 1, [](rItemRec &r) { r.SubKind = 56; } }, { 2, [](rItemRec &r) { r.SubKind = 102; } },
	    { 34257, [](rItemRec &r) { r.SubKind = 57; } }, { 34258, {} }, { 3, {} } });
	struct Case {
		std::uint16_t id;
		bool dye;
		int mode;
		bool pet;
	};
	const Case cases[] = { { 1, true, 1, false }, { 2, true, 3, false }, { 34257, true, 3, true },
		{ 34258, true, 1, true }, { 3, false, 0, false }, { 34259, false, 0, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		// A new object for each case keeps one answer from showing up in the next. When the item
		// is no dye, the mode must be 0 and the pet flag false as well as the result.
		TColorChange change;
		EXPECT_EQ(table.PrepareColorChange(c.id, change), c.dye);
		EXPECT_EQ(change.Mode, c.mode);
		EXPECT_EQ(change.PetMode, c.pet);
	}
}

TEST_F(ItemRulesTest, GradesOfSubKindFamilies)
{
	// Makes a filler for one sub-kind and grade. Both numbers are copied into the inner function,
	// which runs only after graded has returned.
	auto graded = [](std::uint8_t sub, std::uint8_t grade) {
		return [sub, grade](rItemRec &r) {
			r.SubKind = sub;
			r.Grade = grade;
		};
	};
	// The ids 39058 and 39177 get grade 9 on purpose, so that an answer read from the record can
	// be told from a fixed one. Id 34237 is left out to show that its grade needs no record.
	Load({ { 1, graded(107, 3) }, { 2, graded(108, 4) }, { 3, graded(109, 5) }, { 4, graded(110, 1) },
	    { 5, graded(111, 2) }, { 6, graded(112, 6) }, { 7, graded(141, 7) }, { 39058, graded(3, 9) },
	    { 39177, graded(3, 9) }, { 34360, graded(3, 8) }, { 39073, graded(3, 6) },
	    { 34059, [](rItemRec &r) { r.Kind = 9; } }, { 8, [](rItemRec &r) { r.Kind = 9; } }, { 9, graded(161, 0) },
	    { 10, graded(127, 0) } });
	struct Case {
		const char *name;
		// Returning int gives the look-ups one common signature and makes a failure print a
		// number, where an 8-bit value would be printed as a character.
		std::function<int(const TFItem &, std::uint16_t)> call;
		std::uint16_t id;
		int expected;
	};
	// Sub-kinds 107 to 112 belong to the K to P look-ups in that order, and a look-up given
	// another sub-kind answers 0, as K does for item 2. Two ids get a fixed grade: 39058 gives 1
	// from the O look-up although its record says 9. The 34237 look-up answers 0 for the id
	// itself, the record's grade for 34360 and 255 outside its group. For kind 9 the codes are 1
	// for a listed id, 255 for another item of that kind and 0 for an item of a different kind.
	const Case cases[] = {
		{ "K", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindKGrade(id); }, 1, 3 },
		{ "K other", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindKGrade(id); }, 2, 0 },
		{ "L", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindLGrade(id); }, 2, 4 },
		{ "M", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindMGrade(id); }, 3, 5 },
		{ "N", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindNGrade(id); }, 4, 1 },
		{ "O", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindOGrade(id); }, 5, 2 },
		{ "O fixed", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindOGrade(id); }, 39058, 1 },
		{ "P", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindPGrade(id); }, 6, 6 },
		{ "P fixed", [](const TFItem &t, std::uint16_t id) { return t.GetSubKindPGrade(id); }, 39177, 1 },
		{ "141", [](const TFItem &t, std::uint16_t id) { return t.GetSubKind141Grade(id); }, 7, 7 },
		{ "34237 itself", [](const TFItem &t, std::uint16_t id) { return t.GetItem34237Grade(id); }, 34237, 0 },
		{ "34237 group", [](const TFItem &t, std::uint16_t id) { return t.GetItem34237Grade(id); }, 34360, 8 },
		{ "34237 other", [](const TFItem &t, std::uint16_t id) { return t.GetItem34237Grade(id); }, 1, 255 },
		{ "39073", [](const TFItem &t, std::uint16_t id) { return t.GetItem39073Grade(id); }, 39073, 6 },
		{ "kind 9 listed", [](const TFItem &t, std::uint16_t id) { return t.GetKind9Variant(id); }, 34059, 1 },
		{ "kind 9 other", [](const TFItem &t, std::uint16_t id) { return t.GetKind9Variant(id); }, 8, 255 },
		{ "not kind 9", [](const TFItem &t, std::uint16_t id) { return t.GetKind9Variant(id); }, 1, 0 },
		{ "161", [](const TFItem &t, std::uint16_t id) { return t.GetSubKind161Or127(id); }, 9, 1 },
		{ "127", [](const TFItem &t, std::uint16_t id) { return t.GetSubKind161Or127(id); }, 10, 2 },
		{ "161/127 missing", [](const TFItem &t, std::uint16_t id) { return t.GetSubKind161Or127(id); }, 999, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.call(table, c.id), c.expected);
	}
}

TEST_F(ItemRulesTest, BookGradeTellsABookOfGrade0FromOtherItems)
{
	// Item 2 is a book of grade 0 and item 3 has a grade but is no book. The one-argument look-up
	// gives 0 for both; only the result of the two-argument one separates them.
	Load({ { 1,
	           [](rItemRec &r) {
		           r.SubKind = 141;
		           r.Grade = 4;
	           } },
	    { 2, [](rItemRec &r) { r.SubKind = 141; } }, { 3, [](rItemRec &r) { r.Grade = 4; } } });
	struct Case {
		std::uint16_t id;
		bool book;
		int grade;
	};
	const Case cases[] = { { 1, true, 4 }, { 2, true, 0 }, { 3, false, 0 }, { 999, false, 0 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.id);
		// 99 is not an expected grade, so a call that left the variable untouched would fail the
		// check. Items that are no books must set it to 0 too.
		std::uint8_t grade = 99;
		EXPECT_EQ(table.GetSubKind141Grade(c.id, grade), c.book);
		EXPECT_EQ(grade, c.grade);
		EXPECT_EQ(table.GetSubKind141Grade(c.id), c.grade);
	}
}

TEST_F(ItemRulesTest, RulesThatAskTheLocalPlayer)
{
	test::FakeTablePlayer player;
	// The table is given the address of a local object, so the player has to be alive whenever a
	// rule asks for it. Changes made to it later, as to element and grade below, are seen without
	// linking again.
	table.SetLinks(nullptr, &player, nullptr);
	Load({ { 34360, [](rItemRec &r) { r.Grade = 2; } } });
	// With element 7, suit 21192 matches and its neighbour 21191 does not. 21195 is not reported
	// as unmatched either, so false can also mean that the rule does not concern the item.
	player.element = 7;
	EXPECT_FALSE(table.IsUnmatchedJobSuit(21192));
	EXPECT_TRUE(table.IsUnmatchedJobSuit(21191));
	EXPECT_TRUE(table.CanUseElementItem(21194));
	EXPECT_FALSE(table.IsUnmatchedJobSuit(21195));

	player.grade = 3;
	// Three amounts fit 13000 plus 1300 for each grade: 34237 has grade 0 and gives 13000, 34360
	// has grade 2 and gives 13000 + 2600 = 15600, and 34253 with 255 gives 13000 + 331500 =
	// 344500. That last value is also why the amounts need more than 16 bits. Only 34360 has a
	// record here; the other ids are recognised by number, and an id outside the group gives 0.
	const std::pair<std::uint16_t, std::int32_t> amounts[] = { { 34206, 13000 }, { 34220, 13000 }, { 34232, 20000 },
		{ 34414, 16900 }, { 34237, 13000 }, { 34360, 15600 }, { 34394, 10000 }, { 34396, 10000 },
		{ 34253, 344500 }, // its grade look-up answers 255
		{ 34207, 0 }, { 34397, 0 } };
	for (auto [id, amount] : amounts) {
		SCOPED_TRACE(id);
		EXPECT_EQ(table.GetItem34206Amount(id), amount);
	}
}

TEST_F(ItemRulesTest, RobotPartsFitTheirModel)
{
	std::vector<rRobotRec> robots(2);
	robots[0].Key = 700;
	robots[0].Model = 12052;
	robots[1].Key = 701; // assigned to no model
	// The robot table goes into the same folder as the items; the two are written with different
	// Specs and read by different classes.
	test::WriteTable(folder.Dir(), TFRobot::Spec, robots);
	TFRobot robotTable;
	ASSERT_TRUE(robotTable.ReadFile());
	// Only the robot link is set; the player is not needed for this rule. The robot table has been
	// read by now and stays alive until the end of the test.
	table.SetLinks(nullptr, nullptr, &robotTable);
	// The first body picture of a class 55 item serves as the key into the robot table, so
	// part(700) leads to the robot with model 12052.
	auto part = [](std::uint16_t look) {
		return [look](rItemRec &r) {
			r.Class = 55;
			r.BodyPic[0] = look;
		};
	};
	// Item 3 points to key 702, which has no robot record. Item 4 has a valid key but not class
	// 55, so it is no robot part.
	Load({ { 1, part(700) }, { 2, part(701) }, { 3, part(702) }, { 4, [](rItemRec &r) { r.BodyPic[0] = 700; } } });
	struct Case {
		std::uint32_t model;
		std::uint16_t id;
		bool fits;
	};
	// A part is refused only when its robot names a different model: item 1 leads to 12052 and so
	// does not fit 12053. Model 0 accepts it, and a part whose robot has no model or no record
	// fits as well. Being a part comes first, so item 4 fails even for its own model and the
	// missing id 999 fails even for model 0.
	const Case cases[] = { { 12052, 1, true }, { 12053, 1, false }, { 0, 1, true }, { 12053, 2, true },
		{ 12053, 3, true }, { 12052, 4, false }, { 0, 999, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.model << " " << c.id);
		EXPECT_EQ(table.FitsRobotModel(c.model, c.id), c.fits);
	}
}

TEST_F(ItemRulesTest, ClassKindAndIdGroupTests)
{
	Load({ { 1, Cls(11) }, { 2, Cls(24) }, { 3, Cls(26) }, { 4, Cls(28) }, { 5, Cls(30) }, { 6, Cls(40) },
	    { 7, Cls(54) }, { 8, Cls(53) }, { 9, [](rItemRec &r) { r.Kind = 18; } },
	    { 10,
	        [](rItemRec &r) {
		        r.Kind = 2;
		        // Items 10 and 11 differ only in this word and mark the limit: 1001 passes and
		        // 1000 does not.
		        r.LookWord = 1001;
		        r.Flags = 0x200;
	        } },
	    { 11,
	        [](rItemRec &r) {
		        r.Kind = 2;
		        r.LookWord = 1000;
		        r.Flags = 0x200;
	        } },
	    { 22155, [](rItemRec &r) { r.Lock = 1; } }, { 22156, {} }, { 12, [](rItemRec &r) { r.SubKind = 104; } } });
	EXPECT_TRUE(table.IsFirearm(1));
	EXPECT_TRUE(table.IsClass24OrItem30000(2));
	// Item 30000 is not loaded, so the id alone is enough here.
	EXPECT_TRUE(table.IsClass24OrItem30000(30000));
	EXPECT_TRUE(table.IsClass26Item(3));
	EXPECT_TRUE(table.IsPart(4));
	EXPECT_TRUE(table.IsToolOrFurniture(5));
	EXPECT_TRUE(table.IsTransport(6));
	EXPECT_TRUE(table.IsClass52Or54(7));
	EXPECT_TRUE(table.IsClass53(8));
	EXPECT_TRUE(table.IsRobotBody(9));
	EXPECT_TRUE(table.IsFlaggedLookEquip(10));
	EXPECT_FALSE(table.IsFlaggedLookEquip(11));
	EXPECT_FALSE(table.IsItem22154Group(22155)); // locked
	// The same kind of record without the lock passes, which shows that the lock is what excluded
	// 22155.
	EXPECT_TRUE(table.IsItem22154Group(22156));
	EXPECT_FALSE(table.IsItem22154Group(22164));
	EXPECT_TRUE(table.IsSubKindH(12));
	// A missing id and id 0 must both answer false, so callers may ask these rules about an empty
	// slot's 0.
	for (std::uint16_t id : { 999, 0 }) {
		EXPECT_FALSE(table.IsFirearm(id));
		EXPECT_FALSE(table.IsTransport(id));
		EXPECT_FALSE(table.IsRobotPart(id));
		EXPECT_FALSE(table.IsSubKindD(id));
	}
}

TEST(ItemFixedTables, ValuesOfListedIds)
{
	struct Case {
		const char *name;
		// A plain function pointer is enough because the lambdas capture nothing. The long result
		// holds the answers of all the functions in one column: truth values as 0 or 1, the
		// negative -7535 and ids such as 48009, which is too large for a signed 16-bit number.
		long (*call)(std::uint16_t);
		std::uint16_t id;
		long expected;
	};
	// Rows probe the ends of runs and the gaps between them, where a wrong bound would show. Set
	// ids run from 19001 to 19006 and again from 19016 to 19039, so 19007 and 19015 must fail.
	// Maid items come in blocks of six from 36100: 36107 is 7 further on, which is the second
	// block and slot 2. The npc numbers are not consecutive, as the first block gives 12002 and
	// the second 12004. The twelfth block ends at 36171, so 36172 gives 0.
	const Case cases[] = {
		{ "tactics bag size", [](std::uint16_t id) -> long { return TFItem::GetTacticsBagSize(id); }, 25155, 3 },
		{ "tactics bag", [](std::uint16_t id) -> long { return TFItem::IsTacticsBag(id); }, 25193, 1 },
		{ "not a tactics bag", [](std::uint16_t id) -> long { return TFItem::IsTacticsBag(id); }, 25156, 0 },
		{ "accessory no", [](std::uint16_t id) -> long { return TFItem::GetItem25075No(id); }, 25098, 6 },
		{ "accessory last", [](std::uint16_t id) -> long { return TFItem::GetItem25075No(id); }, 25126, 12 },
		{ "map item first", [](std::uint16_t id) -> long { return TFItem::GetMapItemNo(id); }, 25025, 1 },
		{ "map item second run", [](std::uint16_t id) -> long { return TFItem::GetMapItemNo(id); }, 25051, 10 },
		{ "map item third run", [](std::uint16_t id) -> long { return TFItem::GetMapItemNo(id); }, 25140, 12 },
		{ "maid piece", [](std::uint16_t id) -> long { return TFItem::GetUtensilSlotNo(id); }, 39438, 12 },
		{ "special level", [](std::uint16_t id) -> long { return TFItem::GetSpecialItemLevel(id); }, 34230, 3 },
		{ "utensil bits", [](std::uint16_t id) -> long { return TFItem::GetUtensilFlagBits(id); }, 37202, 8 },
		{ "34004 link", [](std::uint16_t id) -> long { return TFItem::GetItem34004Link(id); }, 34004, -7535 },
		{ "house shape", [](std::uint16_t id) -> long { return TFItem::GetItem34494No(id); }, 39491, 17 },
		{ "25175", [](std::uint16_t id) -> long { return TFItem::GetItem25175Variant(id); }, 25179, 3 },
		{ "30275", [](std::uint16_t id) -> long { return TFItem::GetItem30275Variant(id); }, 30276, 1 },
		{ "30562", [](std::uint16_t id) -> long { return TFItem::GetItem30562Value(id); }, 30577, 5 },
		{ "34089", [](std::uint16_t id) -> long { return TFItem::GetItem34089Value(id); }, 34139, 101 },
		{ "34104", [](std::uint16_t id) -> long { return TFItem::GetItem34104Value(id); }, 34434, 3 },
		{ "34245", [](std::uint16_t id) -> long { return TFItem::GetItem34245Variant(id); }, 34517, 3 },
		{ "34284", [](std::uint16_t id) -> long { return TFItem::GetItem34284Variant(id); }, 34286, 2 },
		{ "34408", [](std::uint16_t id) -> long { return TFItem::GetItem34408Variant(id); }, 34414, 2 },
		{ "34518", [](std::uint16_t id) -> long { return TFItem::GetItem34518Value(id); }, 34522, 701 },
		{ "34594", [](std::uint16_t id) -> long { return TFItem::GetItem34594No(id); }, 34644, 4 },
		{ "48013", [](std::uint16_t id) -> long { return TFItem::GetItem48013Variant(id); }, 48017, 2 },
		{ "30045 link", [](std::uint16_t id) -> long { return TFItem::LinkedIdOf30045Group(id); }, 30065, 48009 },
		{ "30045 no link", [](std::uint16_t id) -> long { return TFItem::LinkedIdOf30045Group(id); }, 30067, 0 },
		{ "group C", [](std::uint16_t id) -> long { return TFItem::GetUtensilGroupCId(id); }, 39111, 39111 },
		{ "maid slot", [](std::uint16_t id) -> long { return TFItem::MaidItemSlot(id); }, 36107, 2 },
		{ "maid npc", [](std::uint16_t id) -> long { return TFItem::MaidNpcOfItem(id); }, 36107, 12004 },
		{ "maid npc last block", [](std::uint16_t id) -> long { return TFItem::MaidNpcOfItem(id); }, 36171, 12066 },
		{ "maid npc past the maids", [](std::uint16_t id) -> long { return TFItem::MaidNpcOfItem(id); }, 36172, 0 },
		{ "utensil of no", [](std::uint16_t id) -> long { return TFItem::UtensilIdOfNo(id); }, 3, 39127 },
		{ "group A", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupA(id); }, 39313, 1 },
		{ "group B", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupB(id); }, 39235, 1 },
		{ "group E", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupE(id); }, 39474, 1 },
		{ "group F", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupF(id); }, 39480, 1 },
		{ "group F gap", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupF(id); }, 39160, 0 },
		{ "22152 group", [](std::uint16_t id) -> long { return TFItem::IsItem22152Group(id); }, 22177, 1 },
		{ "30045 group", [](std::uint16_t id) -> long { return TFItem::IsItem30045Group(id); }, 34075, 1 },
		{ "34278 group", [](std::uint16_t id) -> long { return TFItem::IsItem34278Group(id); }, 34405, 1 },
		{ "robot set first", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19001, 1 },
		{ "robot set row 1 end", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19006, 1 },
		{ "robot set gap", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19007, 0 },
		{ "robot set gap end", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19015, 0 },
		{ "robot set row 2", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19016, 1 },
		{ "robot set last", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19039, 1 },
		{ "robot set past", [](std::uint16_t id) -> long { return TFItem::IsInSetTable(id); }, 19040, 0 },
		{ "accessory first", [](std::uint16_t id) -> long { return TFItem::GetItem25075No(id); }, 25075, 1 },
		{ "accessory first run end", [](std::uint16_t id) -> long { return TFItem::GetItem25075No(id); }, 25079, 5 },
		{ "not an accessory", [](std::uint16_t id) -> long { return TFItem::GetItem25075No(id); }, 25080, 0 },
		{ "map item third run start", [](std::uint16_t id) -> long { return TFItem::GetMapItemNo(id); }, 25131, 11 },
		{ "map item last number", [](std::uint16_t id) -> long { return TFItem::GetMapItemNo(id); }, 25136, 12 },
		{ "not a map item", [](std::uint16_t id) -> long { return TFItem::GetMapItemNo(id); }, 25030, 0 },
		{ "maid piece first", [](std::uint16_t id) -> long { return TFItem::GetUtensilSlotNo(id); }, 39096, 1 },
		{ "maid piece second", [](std::uint16_t id) -> long { return TFItem::GetUtensilSlotNo(id); }, 39302, 2 },
		{ "special level 2", [](std::uint16_t id) -> long { return TFItem::GetSpecialItemLevel(id); }, 34076, 2 },
		{ "special level 1", [](std::uint16_t id) -> long { return TFItem::GetSpecialItemLevel(id); }, 39070, 1 },
		{ "utensil bit 1", [](std::uint16_t id) -> long { return TFItem::GetUtensilFlagBits(id); }, 39053, 1 },
		{ "house shape first", [](std::uint16_t id) -> long { return TFItem::GetItem34494No(id); }, 34494, 6 },
		{ "house shape 1", [](std::uint16_t id) -> long { return TFItem::GetItem34494No(id); }, 34511, 1 },
		{ "house shape 18", [](std::uint16_t id) -> long { return TFItem::GetItem34494No(id); }, 34638, 18 },
		{ "not a house shape", [](std::uint16_t id) -> long { return TFItem::GetItem34494No(id); }, 34512, 0 },
		{ "30275 itself", [](std::uint16_t id) -> long { return TFItem::GetItem30275Variant(id); }, 30275, 2 },
		{ "34518 first", [](std::uint16_t id) -> long { return TFItem::GetItem34518Value(id); }, 34518, 301 },
		{ "34518 second run", [](std::uint16_t id) -> long { return TFItem::GetItem34518Value(id); }, 34327, 301 },
		{ "34518 past", [](std::uint16_t id) -> long { return TFItem::GetItem34518Value(id); }, 34523, 0 },
		{ "30045 link first", [](std::uint16_t id) -> long { return TFItem::LinkedIdOf30045Group(id); }, 30045,
		    48003 },
		{ "30045 link 30064", [](std::uint16_t id) -> long { return TFItem::LinkedIdOf30045Group(id); }, 30064,
		    48013 },
		{ "30045 group no link", [](std::uint16_t id) -> long { return TFItem::LinkedIdOf30045Group(id); }, 34075,
		    0 },
		{ "group C 39107", [](std::uint16_t id) -> long { return TFItem::GetUtensilGroupCId(id); }, 39107, 39107 },
		{ "not group C", [](std::uint16_t id) -> long { return TFItem::GetUtensilGroupCId(id); }, 39109, 0 },
		{ "maid slot first", [](std::uint16_t id) -> long { return TFItem::MaidItemSlot(id); }, 36100, 1 },
		{ "maid slot sixth", [](std::uint16_t id) -> long { return TFItem::MaidItemSlot(id); }, 36105, 6 },
		{ "before the maid items", [](std::uint16_t id) -> long { return TFItem::MaidItemSlot(id); }, 36099, 0 },
		{ "maid npc first", [](std::uint16_t id) -> long { return TFItem::MaidNpcOfItem(id); }, 36105, 12002 },
		{ "utensil of no 1", [](std::uint16_t id) -> long { return TFItem::UtensilIdOfNo(id); }, 1, 39107 },
		{ "group A first", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupA(id); }, 39224, 1 },
		{ "group A last", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupA(id); }, 39494, 1 },
		{ "group A gap", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupA(id); }, 39236, 0 },
		{ "group B first", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupB(id); }, 39218, 1 },
		{ "group B last", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupB(id); }, 39562, 1 },
		{ "group B gap", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupB(id); }, 39231, 0 },
		{ "group E first", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupE(id); }, 39166, 1 },
		{ "group E last", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupE(id); }, 39556, 1 },
		{ "group E gap", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupE(id); }, 39476, 0 },
		{ "group F first", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupF(id); }, 39116, 1 },
		{ "group F last", [](std::uint16_t id) -> long { return TFItem::IsUtensilGroupF(id); }, 39568, 1 },
		{ "22152 group run end", [](std::uint16_t id) -> long { return TFItem::IsItem22152Group(id); }, 22168, 1 },
		{ "22152 group gap", [](std::uint16_t id) -> long { return TFItem::IsItem22152Group(id); }, 22169, 0 },
		{ "22152 group second run", [](std::uint16_t id) -> long { return TFItem::IsItem22152Group(id); }, 22176,
		    1 },
		{ "25043 group", [](std::uint16_t id) -> long { return TFItem::IsItem25043Group(id); }, 25069, 1 },
		{ "25043 group gap", [](std::uint16_t id) -> long { return TFItem::IsItem25043Group(id); }, 25045, 0 },
		{ "30045 group run end", [](std::uint16_t id) -> long { return TFItem::IsItem30045Group(id); }, 30067, 1 },
		{ "30045 group gap", [](std::uint16_t id) -> long { return TFItem::IsItem30045Group(id); }, 30053, 0 },
		{ "34206 group", [](std::uint16_t id) -> long { return TFItem::IsItem34206Group(id); }, 34253, 1 },
		{ "34206 group gap", [](std::uint16_t id) -> long { return TFItem::IsItem34206Group(id); }, 34221, 0 },
		{ "34237 group run", [](std::uint16_t id) -> long { return TFItem::IsItem34237Group(id); }, 34365, 1 },
		{ "34237 group past", [](std::uint16_t id) -> long { return TFItem::IsItem34237Group(id); }, 34366, 0 },
		{ "34278 group run", [](std::uint16_t id) -> long { return TFItem::IsItem34278Group(id); }, 34283, 1 },
		{ "34278 group past", [](std::uint16_t id) -> long { return TFItem::IsItem34278Group(id); }, 34284, 0 },
		{ "single id", [](std::uint16_t id) -> long { return TFItem::IsItem39056Or39488(id); }, 39488, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.call(c.id), c.expected);
		// Zero and 65535 are the ends of the 16-bit range and belong to no list. Each function in
		// the table has to answer 0 for them, so one with another "not found" code, such as 255,
		// cannot be added without changing these two checks.
		EXPECT_EQ(c.call(0), 0);
		EXPECT_EQ(c.call(65535), 0);
	}
}

// Each single item-number test is true for its own numbers and for no neighbour.
TEST(ItemFixedTables, SingleItemNumberTests)
{
	struct Case {
		const char *name;
		// These functions are passed directly, without lambdas, so each must have exactly this
		// signature.
		bool (*call)(std::uint16_t);
		std::vector<std::uint16_t> ids;
	};
	// Each row repeats the numbers of its test as data. A number left out of the list fails only
	// if it is next to a listed one, since no other ids but 0 are tried.
	const Case cases[] = {
		{ "19043Or19009", TFItem::IsItem19043Or19009, { 19043, 19009 } },
		{ "20044Or20045", TFItem::IsItem20044Or20045, { 20044, 20045 } },
		{ "22127Or24093", TFItem::IsItem22127Or24093, { 22127, 24093 } },
		{ "25074Or25115", TFItem::IsItem25074Or25115, { 25074, 25115 } },
		{ "34006Or34195", TFItem::IsItem34006Or34195, { 34006, 34195 } },
		{ "34026Or34029", TFItem::IsItem34026Or34029, { 34026, 34029 } },
		{ "34031", TFItem::IsItem34031, { 34031 } },
		{ "34106", TFItem::IsItem34106, { 34106 } },
		{ "34164Or34464", TFItem::IsItem34164Or34464, { 34164, 34464 } },
		{ "34168", TFItem::IsItem34168, { 34168 } },
		{ "34289", TFItem::IsItem34289, { 34289 } },
		{ "34397", TFItem::IsItem34397, { 34397 } },
		{ "39001", TFItem::IsItem39001, { 39001 } },
		{ "39008", TFItem::IsItem39008, { 39008 } },
		{ "39019", TFItem::IsItem39019, { 39019 } },
		{ "39020", TFItem::IsItem39020, { 39020 } },
		{ "39046", TFItem::IsItem39046, { 39046 } },
		{ "39051", TFItem::IsItem39051, { 39051 } },
		{ "39054", TFItem::IsItem39054, { 39054 } },
		{ "39056Or39488", TFItem::IsItem39056Or39488, { 39056, 39488 } },
		{ "39057", TFItem::IsItem39057, { 39057 } },
		{ "39060", TFItem::IsItem39060, { 39060 } },
		{ "39069", TFItem::IsItem39069, { 39069 } },
		{ "39071", TFItem::IsItem39071, { 39071 } },
		{ "39072", TFItem::IsItem39072, { 39072 } },
		{ "39074Or39097", TFItem::IsItem39074Or39097, { 39074, 39097 } },
		{ "39092", TFItem::IsItem39092, { 39092 } },
		{ "39094", TFItem::IsItem39094, { 39094 } },
		{ "39099", TFItem::IsItem39099, { 39099 } },
		{ "39100", TFItem::IsItem39100, { 39100 } },
		{ "39105", TFItem::IsItem39105, { 39105 } },
		{ "39110", TFItem::IsItem39110, { 39110 } },
		{ "39113", TFItem::IsItem39113, { 39113 } },
		{ "39114", TFItem::IsItem39114, { 39114 } },
		{ "39115", TFItem::IsItem39115, { 39115 } },
		{ "39190Or39427", TFItem::IsItem39190Or39427, { 39190, 39427 } },
		{ "39229", TFItem::IsItem39229, { 39229 } },
		{ "48008", TFItem::IsItem48008, { 48008 } },
		{ "48014", TFItem::IsItem48014, { 48014 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// A neighbour can itself be listed: probing 20044 + 1 reaches 20045, where true is
		// correct. The expected answer is therefore looked up in the list and not assumed to be
		// false.
		auto listed = [&c](std::uint16_t id) { return std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end(); };
		for (std::uint16_t id : c.ids) {
			// id - 1 and id + 1 are ints, and a braced list in a range-for needs one element type,
			// hence the casts. The listed ids lie between 19009 and 48014, so neither neighbour
			// wraps around.
			for (std::uint16_t probe : { static_cast<std::uint16_t>(id - 1), id, static_cast<std::uint16_t>(id + 1) }) {
				SCOPED_TRACE(probe);
				EXPECT_EQ(c.call(probe), listed(probe));
			}
		}
		EXPECT_FALSE(c.call(0));
	}
}

} // namespace
} // namespace orvel
