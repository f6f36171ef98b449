// The copy, restore and reset windows: each window's drop checks as a table, the request
// naming the item the icon shows after a refused drop, the replies and the lock codes.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/ToolServiceForms.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

constexpr std::uint16_t kCopier = 34523, kRestorer = 34478, kResetter = 34549;

// Builds the item fields the drop checks look at. The steps byte holds two values: the high half
// for the first effect and the low half for the second, so 0x30 is step 3 and step 0.
TItemInstance Fields(std::uint8_t level, std::uint16_t gem, std::uint16_t model, std::uint8_t steps = 0)
{
	TItemInstance f;
	f.ForgeLevel = level;
	f.SocketItemId = gem;
	f.ModelItemId = model;
	f.AttrD = steps;
	return f;
}

// Held by support: the restore and reset windows refuse it before any other check.
TItemInstance Held(TItemInstance f)
{
	f.AttrE = 1;
	return f;
}

// One drop and its expected notice; an empty notice means the item is accepted.
struct DropCase {
	const char *what;
	std::uint16_t id;
	TItemInstance fields;
	const char *notice;
};

// Runs one window type through its table, with the tool in cell 1 and the item in cell 2. The
// notice decides the rest: when it is empty, LockedSlot must be 2 and cell 2 must carry the
// window's code; otherwise both must be 0.
template <class Form> void CheckDrops(std::uint16_t tool, std::uint8_t code, std::initializer_list<DropCase> cases)
{
	for (const DropCase &c : cases) {
		// Every row gets a new world and window, so a notice or an accepted item from the row
		// before cannot affect it.
		CraftWorld w;
		Form form;
		w.Hold(1, tool);
		w.HoldWith(2, c.id, c.fields);
		form.OpenWithTool(1);
		form.PlaceItem(2, c.id);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(form.LockedSlot, placed ? 2 : 0) << c.what;
		EXPECT_EQ(w.Lock(2), placed ? code : 0) << c.what;
		// The tool stays locked after a refusal too, since the window is still open.
		EXPECT_EQ(w.Lock(1), code) << c.what;
	}
}

// A look equal to the item's own id counts as no change, so the blade looking like a blade passes
// and the one looking like a robe does not. An item held by support can be copied, unlike in the
// other two windows.
TEST(ToolServiceWindows, CopyDrops)
{
	CheckDrops<TCopyForm>(kCopier, 35,
	    { { "kind 0", Charm, {}, "Can't copy item" }, { "class 20 passes the kind", Scroll, {}, "" },
	        { "not tradeable", BoundBlade, {}, "Can't copy item" },
	        { "forged", Blade, Fields(1, 0, 0), "Can't copy item" },
	        { "with a gem", Blade, Fields(0, Gem, 0), "Can't copy item" },
	        { "another look", Blade, Fields(0, 0, Robe), "Can't copy item" },
	        { "its own look", Blade, Fields(0, 0, Blade), "" }, { "a plain blade", Blade, {}, "" },
	        { "held by support", Blade, Held({}), "" } });
}

// The last row fails two checks at once, and the support notice must win. This fixes the order:
// the hold is tested before the sewing.
TEST(ToolServiceWindows, RestoreDrops)
{
	CheckDrops<TRestoreForm>(kRestorer, 36,
	    { { "never sewn", Blade, {}, "Can't restore, not sewed" }, { "sewn", Blade, Fields(0, 0, Robe), "" },
	        { "held by support", Blade, Held(Fields(0, 0, Robe)), "Item locked. Please contact support" },
	        { "held and never sewn", Blade, Held({}), "Item locked. Please contact support" } });
}

// An item is refused when every effect it really has stands at step 3. A blade has one, so 0x30 is
// refused and 0x03 passes, its low half being unused. A robe has two, so 0x30 passes and 0x33 is
// refused.
TEST(ToolServiceWindows, ResetDrops)
{
	CheckDrops<TReSetForm>(kResetter, 37,
	    { { "class 20", Scroll, {}, "Item can't be reset" }, { "no effects", Drained, {}, "Item can't be reset" },
	        { "held by support", Blade, Held({}), "Item locked. Please contact support" },
	        { "held with no effects", Drained, Held({}), "Item locked. Please contact support" },
	        { "a class 1 charm", Charm, {}, "" },
	        { "one effect at step 3", Blade, Fields(0, 0, 0, 0x30), "Can't reset, eq at max value" },
	        { "one effect, the second step 3", Blade, Fields(0, 0, 0, 0x03), "" },
	        { "two effects, one at 3", Robe, Fields(0, 0, 0, 0x30), "" },
	        { "two effects at 3", Robe, Fields(0, 0, 0, 0x33), "Can't reset, eq at max value" } });
}

TEST(ToolServiceWindows, ARefusedDropChangesNothingAndTheRequestNamesTheShownItem)
{
	CraftWorld w;
	TCopyForm form;
	std::vector<std::string> requests;
	w.windows.onSend = [&] { requests.push_back(form.Request); };
	w.Hold(1, kCopier);
	w.Hold(2, Blade);
	w.Hold(3, BoundBlade);
	w.Hold(4, Robe);
	form.OpenWithTool(1);
	form.PlaceItem(2, Blade);
	form.PlaceItem(3, BoundBlade); // refused
	// The place is already taken by the blade, so the robe does not replace it.
	form.PlaceItem(4, Robe); // the first item stays
	EXPECT_EQ(form.SourceIcon->ItemId, Blade);
	EXPECT_EQ(form.TargetSlot, 2);
	form.OkClick();
	ASSERT_EQ(w.host.questions, std::vector<std::string> { "Copier will be eliminated after use. Are you sure?" });
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 177, 0 } }));
	// The request holds the tool's cell, 1, and the item's cell, 2. The latter shows that neither
	// the refused blade in cell 3 nor the robe in cell 4 got into it.
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 1, 2 }) });
	// The copy window closes on sending, without waiting for a reply as the restore and reset
	// windows do.
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(ToolServiceWindows, OkWithoutAnItemNeverAsks)
{
	CraftWorld w;
	TReSetForm form;
	w.Hold(1, kResetter);
	form.OpenWithTool(1);
	form.OkClick();
	// The notice comes before any question, so there is nothing the player could confirm with an
	// empty place.
	EXPECT_EQ(w.LastNotice(), "Unused tool");
	EXPECT_TRUE(w.host.questions.empty());
}

TEST(ToolServiceWindows, RestoreAndResetFollowTheirReplies)
{
	CraftWorld w;
	TRestoreForm restore;
	TReSetForm reset;
	net::ReceiveRegistry registry;
	RegisterCraftingRoutes(registry);
	std::vector<std::string> requests;
	// Records the reset window's request on every send, including the restore window's. Entries
	// before the reset is sent say nothing about the restore request, so the check below looks at
	// the last one.
	w.windows.onSend = [&] { requests.push_back(reset.Request); };
	w.Hold(1, kRestorer);
	w.HoldWith(2, Blade, Fields(0, 0, Robe));
	w.Hold(3, kResetter);
	w.Hold(4, Robe);
	restore.OpenWithTool(1);
	restore.PlaceItem(2, Blade);
	restore.SendRequest();
	EXPECT_TRUE(restore.Visible); // the reply closes it
	const auto receive = [&](std::initializer_list<int> bytes) {
		const std::string body = Bytes(bytes);
		net::BodyReader reader(106, body);
		// The first byte picks the handler and also stays in the body that the handler reads.
		registry.SubSlot(106, static_cast<std::uint8_t>(body[0]))->handler(reader);
	};
	// Cells end at 50, so 51 must neither change an item nor close the window.
	receive({ 1, 51 }); // past the bag: dropped
	EXPECT_TRUE(restore.Visible);
	receive({ 1, 2 });
	// Restoring clears the look to 0, which means the item shows itself again.
	EXPECT_EQ(w.lists.Bag(2).ModelItemId, 0);
	EXPECT_FALSE(restore.Visible);
	reset.OpenWithTool(3);
	reset.PlaceItem(4, Robe);
	reset.SendRequest();
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 106, 2, 1 }));
	EXPECT_EQ(requests.back(), Bytes({ 3, 4 }));
	// The second byte tells whether the reset was done. With 0, the steps 0x21 must not be stored
	// and the window stays open for the next reply.
	receive({ 2, 0, 4, 0x21 }); // not done: nothing
	EXPECT_TRUE(reset.Visible);
	receive({ 2, 1, 4, 0x21 });
	// 0x21 gives the first effect step 2 and the second step 1; the byte is stored as it came.
	EXPECT_EQ(w.lists.Bag(4).AttrD, 0x21);
	EXPECT_EQ(w.LastNotice(), "Equip been reset");
	EXPECT_FALSE(reset.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

// Closing leaves the tool's cell to another operation's lock but gives the item's cell back
// whatever holds it.
TEST(ToolServiceWindows, ClosingLeavesAToolLockOfAnotherOperation)
{
	CraftWorld w;
	TCopyForm form;
	w.Hold(1, kCopier);
	w.Hold(2, Blade);
	form.OpenWithTool(1);
	form.PlaceItem(2, Blade);
	// Code 2 stands in both cells as if another operation had taken them over while the window was
	// open.
	w.lists.SlotState(1).LockCode = 2;
	w.lists.SlotState(2).LockCode = 2;
	form.CloseButton->OnMouseUp();
	// Cell 1 keeps the foreign code because closing gives the tool back only under the window's
	// own code; cell 2 is freed without that test.
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:2" });
	// A right press on the item gives back only the item.
	w.lists.SlotState(1).LockCode = 0;
	form.OpenWithTool(1);
	form.PlaceItem(2, Blade);
	form.SourceIcon->OnRightMouseDown();
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:35" });
}

} // namespace
} // namespace orvel
