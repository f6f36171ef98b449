// The sewing kit window: the look rules as tables, the placing checks by kit, the request
// and reply, and the lock code 15 it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/ForgeRules.h"
#include "features/crafting/SewingKitForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

// Equal numbers do not suffice for a shared group: 4/4 matches, while 0/0 and 11/11 do not.
// Replacing the rule with a plain comparison would break the last two rows as well as pairs such
// as 1/9.
TEST(SewingRules, WeaponGroups)
{
	const struct {
		std::uint8_t a, b;
		bool same;
	} cases[] = { { 1, 9, true }, { 2, 7, true }, { 4, 4, true }, { 5, 10, true }, { 4, 5, false },
		{ 1, 4, false }, { 10, 3, false }, { 0, 0, false }, { 11, 11, false } };
	// The casts to int make a failing row print as numbers; a std::uint8_t would be streamed as a
	// character.
	for (const auto &c : cases)
		EXPECT_EQ(IsSameWeaponGroup(c.a, c.b), c.same) << int(c.a) << "/" << int(c.b);
}

// The target's group comes first in the call and the design's second. Equality does not settle the
// answer either way: 3/3, 5/5 and 11/11 are refused, while 0/9, 10/1 and 12/9 match although they
// differ.
TEST(SewingRules, ModelGroupsMatchByTheTargetsGroup)
{
	const struct {
		std::uint8_t target, design;
		bool match;
	} cases[] = { { 0, 9, true }, { 1, 0, true }, { 1, 1, true }, { 1, 2, false }, { 2, 2, true }, { 6, 7, false },
		{ 7, 0, true }, { 3, 3, false }, { 4, 0, false }, { 5, 5, false }, { 10, 1, true }, { 12, 9, true },
		{ 11, 11, false }, { 13, 0, false }, { 17, 5, true } };
	for (const auto &c : cases)
		EXPECT_EQ(ModelGroupsMatch(c.target, c.design), c.match) << int(c.target) << "/" << int(c.design);
	EXPECT_TRUE(IsFreeLook(12086));
	EXPECT_FALSE(IsFreeLook(12084));
}

class SewingTest : public ::testing::Test {
protected:
	// Members are built in this order and destroyed in reverse, so the world exists before the
	// window and outlives it.
	CraftWorld w;
	TMorla_SewingKitForm form;
	std::vector<std::string> requests;

	SewingTest()
	{
		// The request text is copied at the moment of sending, so a later change to the window's
		// Request cannot alter what a test compares.
		w.windows.onSend = [this] { requests.push_back(form.Request); };
		w.Hold(1, SewingKit1);
		w.Hold(2, SwordLook);
		w.Hold(3, Rapier);
	}
	// A design dropped and its question accepted.
	void Design(int slot)
	{
		form.PlaceItem(slot, 1);
		// Stops before an unset answer is called. A failed ASSERT leaves this helper alone and the
		// test that called it runs on, so later failures there may stem from this one.
		ASSERT_TRUE(w.host.ok);
		w.host.ok();
	}
};

TEST_F(SewingTest, PlacingChecksByKit)
{
	struct Case {
		const char *what;
		std::uint16_t kit, item;
		// Place 1 takes the design and place 2 the target.
		int position;
		const char *notice;
	} cases[] = {
		{ "a design of no look", SewingKit1, Lookless, 1, "Not suitable" },
		{ "grade below 2", SewingKit1, PlainHat, 2, "Can't use thisSewing Kit" },
		{ "a firearm", SewingKit1, Musket, 2, "Can't use thisSewing Kit" },
		{ "the mould takes weapons only", MouldKit, Hat, 2, "Can't use thisMould Kit" },
		{ "a hat as target", SewingKit1, Hat, 2, "" },
	};
	for (const Case &c : cases) {
		// A new world and window for every row keep notices and locks from carrying over; the
		// accepted row needs this, as it expects no notice at all.
		CraftWorld fresh;
		TMorla_SewingKitForm window;
		fresh.Hold(1, c.kit);
		fresh.Hold(2, c.item);
		window.OpenWithTool(1);
		window.PlaceItem(2, c.position);
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.what;
		// The expected lock follows from the notice: the hat with an empty notice must hold cell 2
		// with 15, and a refused item must leave it at 0.
		EXPECT_EQ(fresh.Lock(2), std::string(c.notice).empty() ? 15 : 0) << c.what;
	}
}

TEST_F(SewingTest, ADesignWaitsForItsQuestionAndTheResultShowsItsLook)
{
	form.OpenWithTool(1);
	EXPECT_EQ(w.Lock(1), 15);
	// The target goes in first, so the result place can be filled as soon as the design is
	// accepted.
	form.PlaceItem(3, 2);
	form.PlaceItem(2, 1);
	EXPECT_EQ(w.host.questions.back(), "Model equip stats will disappear.\nSure to use as design?");
	EXPECT_EQ(w.windows.askTimes.back(), 10000);
	// Until the question is answered the design place stays empty; calling ok below is what fills
	// it.
	EXPECT_EQ(form.Icons[1]->ItemId, 0);
	w.host.ok();
	EXPECT_EQ(form.Icons[1]->ItemId, SwordLook);
	EXPECT_EQ(form.Icons[3]->ItemId, Rapier);
	// The result keeps the target's own id and carries the design's id as its look, so both fields
	// have to be checked.
	EXPECT_EQ(form.Icons[3]->ModelItemId, SwordLook);
	// Entries read cell, colon, lock code. Kit, design and target are all held with 15.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:15", "2:15", "3:15" }));
}

TEST_F(SewingTest, DifferentWeaponGroupsOrModelGroupsAreRefused)
{
	w.Hold(4, Axe);
	w.Hold(5, Armour);
	form.OpenWithTool(1);
	// The sword look is the design here, so the axe fails on its weapon group, and TargetSlot must
	// still be 0 afterwards.
	Design(2);
	form.PlaceItem(4, 2);
	EXPECT_EQ(w.LastNotice(), "Different item type");
	EXPECT_EQ(form.TargetSlot, 0);
	// A hat design and an armour target of model group 3 never match.
	w.Hold(6, Hat);
	// The hat takes over the design place from the sword look, which lets the next drop reach the
	// other refusal, the one with its own notice.
	Design(6);
	form.PlaceItem(5, 2);
	EXPECT_EQ(w.LastNotice(), "Equipment types not match");
	EXPECT_EQ(form.Icons[3]->ItemId, 0);
}

TEST_F(SewingTest, TheTargetDroppedOnTheDesignPlaceMoves)
{
	form.OpenWithTool(1);
	form.PlaceItem(3, 2);
	// Cell 3 is already the target. Accepting it as the design must clear the target place, or one
	// item would fill both.
	Design(3);
	EXPECT_EQ(form.DesignSlot, 3);
	EXPECT_EQ(form.TargetSlot, 0);
	EXPECT_EQ(form.Icons[2]->ItemId, 0);
	// The result place takes nothing.
	form.PlaceItem(2, 3);
	EXPECT_EQ(form.Icons[3]->ItemId, 0);
}

TEST_F(SewingTest, OkAsksSendsAndTheReplyGivesTheNewLook)
{
	net::ReceiveRegistry registry;
	RegisterCraftingRoutes(registry);
	form.OpenWithTool(1);
	form.PlaceItem(3, 2);
	Design(2);
	form.OkClick();
	EXPECT_EQ(w.host.questions.back(), "Change of equip model makes it #rnon-tradeable/#r.\nSure to use?Sewing Kit?");
	EXPECT_EQ(w.windows.askTimes.back(), 10000);
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 105, 1 } }));
	// The three bytes are cells: the kit in 1, the target in 3, the design in 2. The target comes
	// before the design, although its place number is higher.
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 1, 3, 2 }) });
	// While it waits nothing empties.
	form.Hide();
	EXPECT_EQ(w.HeldSlots().size(), 3u);
	// The third byte is the target's cell, and the look follows low byte first: 0x79, 0x05 reads
	// as 0x0579.
	const std::string reply = Bytes({ 105, 1, 3, 0x79, 0x05 });
	net::BodyReader body(23, reply);
	registry.SubSlot(23, 105)->handler(body);
	EXPECT_EQ(w.lists.Bag(3).ModelItemId, 0x0579);
	EXPECT_EQ(w.LastNotice(), "Shape successful");
	EXPECT_FALSE(form.Busy);
	EXPECT_TRUE(w.HeldSlots().empty());
}

// Entering the world while a request waits ends the wait and gives the kit back; the
// placed design and target stay until the window is next emptied.
TEST_F(SewingTest, EnteringTheWorldEndsTheWaitAndKeepsThePlacedItems)
{
	form.OpenWithTool(1);
	form.PlaceItem(3, 2);
	Design(2);
	// Sends straight away without OkClick's question, which leaves the window waiting for a reply
	// that never comes in this test.
	form.SendRequest();
	ResetCraftingWindowsForEntry();
	EXPECT_FALSE(form.Busy);
	// Cell 1, the kit's, is missing from the list: the reset released that lock and left the other
	// two.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "2:15", "3:15" }));
	EXPECT_EQ(form.Icons[1]->ItemId, SwordLook);
	EXPECT_EQ(form.Icons[2]->ItemId, Rapier);
	form.Hide();
	EXPECT_TRUE(w.HeldSlots().empty());
}

// A placed design or target whose item leaves its cell frees that cell; the other stays
// placed and held, and the window stays open.
TEST_F(SewingTest, AnItemThatLeftItsCellFreesIt)
{
	const struct {
		int left;
		std::vector<std::string> held;
		std::uint16_t design, target;
	} cases[] = {
		{ 2, { "1:15", "3:15" }, 0, Rapier },
		{ 3, { "1:15", "2:15" }, SwordLook, 0 },
	};
	for (const auto &c : cases) {
		// The same window and world serve both rows, and the row before emptied one of these
		// cells. Clearing and refilling both gives each row the same start.
		w.lists.Bag(2).Clear();
		w.lists.Bag(3).Clear();
		w.Hold(2, SwordLook);
		w.Hold(3, Rapier);
		form.OpenWithTool(1);
		form.PlaceItem(3, 2);
		Design(2);
		// Makes sure that all three locks exist first; otherwise the shorter list expected later
		// could pass without anything having been freed.
		ASSERT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:15", "2:15", "3:15" })) << c.left;
		w.lists.Bag(c.left).Clear();
		form.CheckPlacedItems();
		EXPECT_TRUE(form.Visible) << c.left;
		EXPECT_EQ(w.HeldSlots(), c.held) << c.left;
		EXPECT_EQ(form.Icons[1]->ItemId, c.design) << c.left;
		EXPECT_EQ(form.Icons[2]->ItemId, c.target) << c.left;
		form.Hide();
		EXPECT_TRUE(w.HeldSlots().empty()) << c.left;
	}
}

TEST_F(SewingTest, AKitThatLeftTheBagClosesTheWindow)
{
	form.OpenWithTool(1);
	form.PlaceItem(3, 2);
	// Losing the kit is handled differently from losing a design or target: the window closes and
	// the target's lock in cell 3 goes too, though that item never moved.
	w.lists.Bag(1).Clear();
	form.CheckPlacedItems();
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

} // namespace
} // namespace orvel
