// The gift packing window: the drop checks in their order, the timed questions and the request,
// the reply, and the lock code 22 it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/PackingForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

// Opens the packing window over a fake bag, drops items on it and reads back notices, cell locks,
// questions and sent messages. Opening locks the box's cell and an accepted drop locks the item's;
// OK asks a question, and it is the answer that sends. The fixture copies the request bytes at the
// moment of sending and feeds the reply through the registered route, which ends the wait. A box
// that is already packed goes from opening straight to its own question.
constexpr std::uint16_t kBox = PackingBox;

// Sets the look, forge level and gem that a drop is judged by. With 0 in all three a blade has
// nothing to keep and is refused.
TItemInstance Altered(std::uint16_t model, std::uint8_t level, std::uint16_t gem)
{
	TItemInstance f;
	f.ModelItemId = model;
	f.ForgeLevel = level;
	f.SocketItemId = gem;
	return f;
}

TEST(PackingWindow, DropChecksInOrder)
{
	// The lock is the code the cell carries before the drop, and an empty notice means the item is
	// accepted. The first two rows have forge level 1, so having nothing to keep can't be what
	// refuses them.
	struct Case {
		const char *what;
		std::uint16_t id;
		TItemInstance fields;
		std::uint8_t lock;
		const char *notice;
	} cases[] = {
		{ "a non-weapon", Scroll, Altered(0, 1, 0), 0, "Can't use non-weapon" },
		{ "not tradeable", BoundBlade, Altered(0, 1, 0), 0, "Can't use, item can't be traded" },
		{ "its own look, plain", Blade, Altered(Blade, 0, 0), 0, "No packing required" },
		{ "nothing to keep", Blade, Altered(0, 0, 0), 0, "Can't pack equip w/o model, forge, gem" },
		{ "held elsewhere", Blade, Altered(0, 2, 0), 2, "Item selected for trade" },
		{ "forged", Blade, Altered(0, 2, 0), 0, "" },
		{ "a gem", Blade, Altered(0, 0, Gem), 0, "" },
		{ "another look", Blade, Altered(Robe, 0, 0), 0, "" },
	};
	for (const Case &c : cases) {
		CraftWorld w;
		TPackingForm form;
		w.Hold(1, kBox);
		w.HoldWith(2, c.id, c.fields);
		w.lists.SlotState(2).LockCode = c.lock;
		form.OpenWithItem(1);
		form.PlaceItem(2);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(form.TargetSlot, placed ? 2 : 0) << c.what;
		// A refusal leaves the code it found: the cell held elsewhere goes in with 2 and still
		// reads 2, while an accepted one turns from 0 to 22.
		EXPECT_EQ(w.Lock(2), placed ? 22 : c.lock) << c.what;
		EXPECT_EQ(w.Lock(1), 22) << c.what;
	}
}

class PackingTest : public ::testing::Test {
protected:
	CraftWorld w;
	TPackingForm form;
	net::ReceiveRegistry registry;
	std::vector<std::string> requests;

	PackingTest()
	{
		RegisterCraftingRoutes(registry);
		w.windows.onSend = [this] { requests.push_back(form.Request); };
		w.Hold(1, kBox);
		w.HoldWith(2, Blade, Altered(0, 3, 0));
		w.HoldWith(3, Robe, Altered(0, 1, 0));
	}
	void Reply(std::uint8_t result)
	{
		const std::string body = Bytes({ 1, result });
		net::BodyReader reader(94, body);
		registry.SubSlot(94, 1)->handler(reader);
	}
};

TEST_F(PackingTest, PackingAsksThenSendsAndHoldsUntilTheReply)
{
	form.OpenWithItem(1);
	form.PlaceItem(2);
	form.OkClick();
	ASSERT_EQ(w.host.questions, std::vector<std::string> { "Use Gift Box?" });
	EXPECT_EQ(w.windows.askTimes, std::vector<int> { 5000 });
	EXPECT_TRUE(w.host.sent.empty());
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 157, 1 } }));
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 1, 2 }) });
	// Hidden after sending, the cells stay held until the reply.
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:22", "2:22" }));
	// During the wait, opening and dropping have no effect: the window stays hidden, and slot 3 is
	// not among the held cells once the reply has come.
	form.OpenWithItem(1);
	form.PlaceItem(3);
	EXPECT_FALSE(form.Visible);
	Reply(1);
	EXPECT_EQ(w.LastNotice(), "Pack success");
	EXPECT_TRUE(w.HeldSlots().empty());
	EXPECT_EQ(form.Done, 0);
}

// A refused packing only ends the wait: the cells stay held until the box is used again.
TEST_F(PackingTest, ARefusedPackingKeepsBothCellsUntilTheBoxIsUsedAgain)
{
	form.OpenWithItem(1);
	form.PlaceItem(2);
	form.OkClick();
	w.host.ok();
	Reply(0);
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:22", "2:22" }));
	EXPECT_EQ(form.Done, 0);
	form.OpenWithItem(1);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:22" });
}

TEST_F(PackingTest, ASecondDropReplacesTheFirstAndClosingFreesAll)
{
	form.OpenWithItem(1);
	form.PlaceItem(2);
	form.PlaceItem(3);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:22", "3:22" }));
	// The placed item gone from the bag: the place empties at the next frame.
	w.lists.Bag(3).Clear();
	form.SyncState();
	EXPECT_EQ(form.TargetSlot, 0);
	form.CancelButton->OnMouseUp();
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST_F(PackingTest, APackedBoxAsksToOpenOnlyWhenItHoldsSomething)
{
	w.Hold(5, PackedBox);
	form.OpenWithItem(5);
	EXPECT_TRUE(w.host.questions.empty());
	w.Hold(6, PackedBox);
	w.lists.Bag(6).ContentItemId = Blade;
	form.OpenWithItem(6);
	ASSERT_EQ(w.host.questions, std::vector<std::string> { "Box contents can't be traded. Open it?" });
	EXPECT_EQ(w.windows.askTimes, std::vector<int> { 5000 });
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 157, 2 } }));
	// The second byte is the item's cell. Opening a packed box places no item, so it is 0 here
	// where packing sent 2; the message also ends in 2 instead of 1.
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 6, 0 }) });
	EXPECT_FALSE(form.Visible);
}

} // namespace
} // namespace orvel
