// The guild storehouse window: which items may be marked, the units they add to the
// three groups, the donation request and the server's amounts and notices.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Niska_OrgStoreHouseForm.h"

namespace orvel::test {
namespace {

// The window is shown before each test body runs. A deposit then goes through ToggleDeposit, which
// marks and locks a slot, UpdateSummary, which totals the units, and DepositClick, which sends the
// marked slots or gives a notice. RevDepositDone or Hide releases the marks and locks again.
class GuildStoreTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<TNiska_OrgStoreHouseForm> store = std::make_unique<TNiska_OrgStoreHouseForm>();
	GuildStoreTest() { store->Show(); }
};

TEST_F(GuildStoreTest, MarkedSlotsAreSentInAscendingOrderOnceWorthTenUnits)
{
	// Marked out of order on purpose: the request must list 3, 12, 40 whatever the order of
	// marking.
	for (int slot : { 12, 3, 40 })
		w.Hold(slot, Ore7, 5);
	for (int slot : { 12, 3, 40 })
		store->ToggleDeposit(slot);
	EXPECT_EQ(w.lists.SlotState(12).LockCode, 32);
	store->UpdateSummary();
	store->DepositClick();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 39, 63, 0 } }));
	EXPECT_EQ(store->RequestList, (std::vector<std::uint8_t> { 3, 12, 40 }));
	// Locks and marks outlast the click; the server's confirmation is what clears them.
	store->RevDepositDone();
	EXPECT_EQ(w.lists.SlotState(12).LockCode, 0);
	EXPECT_EQ(store->DepositMarks[12], 0);
}

TEST_F(GuildStoreTest, UnitsAreGradeTimesCountInTheirMaterialsGroup)
{
	// Five pieces at 2 units each make 10, exactly the minimum, so this deposit is sent.
	w.Hold(1, Ore7, 5);
	store->ToggleDeposit(1);
	store->UpdateSummary();
	EXPECT_EQ(store->SelectedFields[0]->Text, "10");
	store->DepositClick();
	EXPECT_EQ(w.Sent().size(), 1u);
	w.Sent().clear();
	// The slot is unmarked before its count changes and marked again after, so the summary is
	// taken from the new stack: 4 x 2 = 8, under the minimum.
	store->UnselectDeposit(1);
	w.lists.Bag(1).Count = 4;
	store->ToggleDeposit(1);
	store->UpdateSummary();
	EXPECT_EQ(store->SelectedFields[0]->Text, "8");
	store->DepositClick();
	EXPECT_TRUE(w.Sent().empty());
	EXPECT_EQ(w.Notices().back(), (ShownText { "Min exchange is 10 units", 2000 }));
	store->UnselectDeposit(1);
	// With no slot marked, the notice asks for items instead of naming the minimum.
	store->DepositClick();
	EXPECT_EQ(w.Notices().back(), (ShownText { "Select items to store", 2000 }));
}

TEST_F(GuildStoreTest, FiftyFullStacksOfTheHighestGradeAreSummedWithoutWrapping)
{
	for (int slot = 1; slot <= 50; ++slot) {
		w.Hold(slot, Iron2, 50);
		store->ToggleDeposit(slot);
	}
	store->UpdateSummary();
	// 50 slots x 50 pieces x 255 units = 637500, far past the 65535 that 16 bits can hold. These
	// units land in group 1, whereas Ore7 counts in group 0.
	EXPECT_EQ(store->Selected[1], 637500u);
	EXPECT_EQ(store->SelectedFields[1]->Text, "637500");
	EXPECT_EQ(store->Total, 637500u);
}

TEST_F(GuildStoreTest, RefusedItems)
{
	// The first case has both faults and expects the forged notice, which fixes the order of the
	// checks: forging is tested before the gem.
	struct Case {
		const char *what;
		std::uint16_t id;
		int forge, gem;
		const char *notice;
	} cases[] {
		{ "forged, with a gem too", Ore7, 3, 9, "Can't store forged" },
		{ "with a gem", Ore7, 0, 9, "Cant store item with gem" },
		{ "of class 10", Gem10, 0, 0, "Can't store this" },
		{ "of material 8", Wood8, 0, 0, "Can't store this" },
		{ "that may not be sent", Letter, 0, 0, "Can't store this" },
	};
	for (const Case &c : cases) {
		w.lists.Bag(5).Clear();
		w.Hold(5, c.id, 1);
		w.lists.Bag(5).ForgeLevel = static_cast<std::uint8_t>(c.forge);
		w.lists.Bag(5).SocketItemId = static_cast<std::uint16_t>(c.gem);
		store->ToggleDeposit(5);
		EXPECT_EQ(w.Notices().back(), (ShownText { c.notice, 2000 })) << c.what;
		EXPECT_EQ(store->DepositMarks[5], 0) << c.what;
	}
}

TEST_F(GuildStoreTest, AMarkedItemIsUnmarkedOnlyByTheRightButtonOrTheWindow)
{
	w.Hold(1, Ore7, 5);
	store->ToggleDeposit(1);
	// A second toggle on a marked slot leaves it marked, despite the method's name.
	store->ToggleDeposit(1);
	EXPECT_EQ(store->DepositMarks[1], 1);
	store->Hide();
	EXPECT_EQ(w.lists.SlotState(1).LockCode, 0);
	EXPECT_EQ(store->DepositMarks[1], 0);
}

TEST_F(GuildStoreTest, TheServersAmountsAndNotices)
{
	Body amounts(39, 69);
	// The amounts are taken one by one: 100 is stored, -1 ends the reading, and the 300 behind it
	// never reaches the third group.
	amounts.I32(100).I32(-1).I32(300);
	store->RevAmounts(amounts.Reader());
	EXPECT_EQ(store->Amounts, (std::array<std::uint32_t, 3> { 100, 0, 0 })) << "a negative amount stops the handler";
	Body member(39, 73);
	member.U8(11).I32(55).U16(12);
	store->RevNotice(member.Reader());
	EXPECT_TRUE(w.store.chat.empty()) << "a member the guild list does not hold";
	// The same notice as before now finds id 55 in the guild list, so the name can be filled in
	// and the chat line appears.
	w.store.members = { { 55, "Gil" } };
	Body again(39, 73);
	again.U8(11).I32(55).U16(12);
	store->RevNotice(again.Reader());
	EXPECT_EQ(w.store.chat, (std::vector<std::string> { "(Guild) Member Gil donate 12mats to Guild Storage|55|10" }));
	Body given(39, 73);
	// Code 12 carries two numbers, the mats given and then the deposit obtained, and shows them in
	// that order as a notice, not as a chat line.
	given.U8(12).U16(30).U16(3);
	store->RevNotice(given.Reader());
	EXPECT_EQ(w.Notices().back(), (ShownText { " donate 30Guild mats, obtained3Guild Deposit", 1500 }));
	Body suspended(39, 73);
	suspended.U8(1);
	store->RevNotice(suspended.Reader());
	EXPECT_EQ(w.LastNotice(), "Guild Resources System suspended");
}

} // namespace
} // namespace orvel::test
