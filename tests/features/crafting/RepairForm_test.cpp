// The repair window on the item windows' harness: its drop checks by kit, the request with
// the fix told at once, and the lock codes it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/RepairForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

class RepairTest : public ::testing::Test {
protected:
	CraftWorld w;
	TYorva_RepairForm form;

	void Open(std::uint16_t kit, int slot = 1)
	{
		w.Hold(slot, kit);
		form.OpenWithTool(slot);
	}
	void Receive(std::uint8_t kind, std::initializer_list<int> bytes)
	{
		std::string body;
		for (const int b : bytes)
			body.push_back(static_cast<char>(b));
		net::ReceiveRegistry registry;
		RegisterCraftingRoutes(registry);
		const std::uint8_t sub = static_cast<std::uint8_t>(body[0]);
		net::BodyReader reader(kind, body);
		const auto *slot = registry.SubSlot(kind, sub);
		ASSERT_NE(slot, nullptr);
		for (const auto &hook : slot->before)
			hook(reader);
		if (slot->handler) slot->handler(reader);
		for (const auto &hook : slot->after)
			hook(reader);
	}
	// The item model's wear report of a bag slot (23/140 with 1).
	void WearReport(int slot, std::uint8_t wear)
	{
		w.lists.Bag(slot).Damage = wear;
		Receive(23, { 140, 1, 1, slot, wear, 0, 0, 0, 0 });
	}
};

TEST_F(RepairTest, OpensBesideTheEquipmentWindowWithTheKitLocked)
{
	Open(GunKit, 4);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(form.RepairKind, 2);
	EXPECT_EQ(form.PictureName, "Form_Repair_Gun");
	EXPECT_EQ(form.Left, 300 - 176);
	EXPECT_EQ(form.Top, 40);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "4:11" });
	// No room on the left: the right side.
	w.craft.equipWindow = { 100, 10, 380 };
	form.OpenWithTool(4);
	EXPECT_EQ(form.Left, 480);
}

TEST(RepairWindow, DropChecksByKitAndTheFixText)
{
	struct Case {
		const char *what;
		std::uint16_t kit, item;
		std::uint8_t wear;
		const char *notice; // "" placed
		const char *fixed = ""; // the text OK then shows
	} cases[] = {
		{ "gun kit and a sword", GunKit, Blade, 90, "Repair only firearms" },
		{ "gun kit and a firearm with uses", GunKit, LoadedMusket, 90, "", "Loaded Musketequipped" },
		{ "general kit and a firearm", GeneralKit, Musket, 90, "Unable to repair gun" },
		{ "general kit, a firearm of no forging kind", GeneralKit, Musket, 0, "Unable to repair gun" },
		{ "general kit and an item with uses", GeneralKit, Wand, 90, "Can't place" },
		{ "general kit and a worn blade", GeneralKit, Blade, 250, "", "Blade fixed" },
		{ "an item of kind 0", PlainKit, Charm, 90, "Can't place" },
		{ "a refused id", PlainKit, BarredRelic, 90, "Can't place" },
		{ "no wear", PlainKit, Blade, 0, "Do not need repair" },
		{ "fine kit and a worn blade", FineKit, Blade, 90, "", "Blade fixed3" },
		{ "fine kit, wear 8", FineKit, Blade, 8, "", "Blade fixed3" },
		{ "fine kit, wear 7", FineKit, Robe, 7, "", "Robe fixed" },
	};
	for (const Case &c : cases) {
		CraftWorld fresh;
		TYorva_RepairForm window;
		fresh.Hold(1, c.kit);
		fresh.Hold(2, c.item, 1, c.wear);
		window.OpenWithTool(1);
		window.DropBagItem(2, c.item);
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.what;
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(window.Held.ItemSlot, placed ? 2 : 0) << c.what;
		EXPECT_EQ(fresh.Lock(2), placed ? 11 : 0) << c.what;
		if (!placed) continue;
		window.OkClick();
		EXPECT_EQ(fresh.LastNotice(), c.fixed) << c.what;
	}
}

TEST_F(RepairTest, LockedOrMissingItemsAreNotPlaced)
{
	Open(PlainKit);
	w.Hold(2, Blade, 1, 90);
	w.lists.SlotState(2).LockCode = 2;
	form.DropBagItem(2, Blade);
	EXPECT_EQ(w.LastNotice(), "Can't place");
	// An item no slot holds: nothing at all.
	w.host.notices.clear();
	form.DropBagItem(3, Robe);
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(form.Held.ItemSlot, 0);
}

TEST_F(RepairTest, OkSendsTellsTheFixAndKeepsTheKit)
{
	Open(PlainKit);
	w.Hold(2, Blade, 1, 90);
	form.DropBagItem(2, Blade);
	std::vector<ToolRequest> seen;
	w.windows.onSend = [&] { seen.push_back(form.PendingRequest()); };
	form.OkClick();
	ASSERT_EQ(w.host.sent.size(), 1u);
	EXPECT_EQ(w.host.sent[0], (SentMessage { 23, 84, 0 }));
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].ItemId, Blade);
	EXPECT_EQ(seen[0].ItemSlot, 2);
	EXPECT_EQ(seen[0].ToolSlot, 1);
	// The fix is told with the request, before any reply; the item is released, the kit stays.
	EXPECT_EQ(w.Notices(), std::vector<std::string> { "Blade fixed" });
	EXPECT_EQ(w.sounds, (std::vector<PlayedSound> { { "sound\\wav0152.wav", 0 } }));
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:11" });
	EXPECT_TRUE(form.Visible);
	// The item model's wear report that follows adds nothing.
	WearReport(2, 0);
	EXPECT_EQ(w.host.notices.size(), 1u);
	EXPECT_EQ(w.sounds.size(), 1u);
}

TEST_F(RepairTest, OkWithoutAWornItemSendsNothing)
{
	Open(PlainKit);
	form.OkClick();
	w.Hold(2, Blade, 1, 90);
	form.DropBagItem(2, Blade);
	w.lists.Bag(2).Damage = 0;
	form.OkClick();
	EXPECT_TRUE(w.host.sent.empty());
}

TEST_F(RepairTest, ReplacingFreesTheOldCellsWhateverTheyHoldClosingOnlyItsOwnCode)
{
	Open(PlainKit);
	w.Hold(2, Blade, 1, 90);
	w.Hold(3, Robe, 1, 90);
	form.DropBagItem(2, Blade);
	// The placed cell carries another code meanwhile: a replacing drop frees it all the same.
	w.lists.SlotState(2).LockCode = 2;
	form.DropBagItem(3, Robe);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:11", "3:11" }));
	// A second kit: the first kit's and the item's cells are freed, whatever they hold.
	w.Hold(5, GeneralKit);
	w.lists.SlotState(1).LockCode = 3;
	form.OpenWithTool(5);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "5:11" });
	EXPECT_EQ(form.RepairKind, 1);
	// Closing clears only an 11 it finds.
	w.lists.SlotState(5).LockCode = 3;
	form.Hide();
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "5:3" });
}

// A window just made holds no kit, no item and no frame picture of its own (the kit shown
// picks it); its close button hides it without a request.
TEST(RepairWindow, ANewWindowHoldsNothingAndClosesWithoutARequest)
{
	CraftWorld fresh;
	TYorva_RepairForm window;
	EXPECT_TRUE(window.PictureName.empty());
	EXPECT_EQ(window.ItemId, 0);
	EXPECT_EQ(window.ToolId, 0);
	EXPECT_EQ(window.Held.ItemSlot, 0);
	window.TJarvo_Form::Show();
	window.CloseButton->OnMouseUp();
	EXPECT_FALSE(window.Visible);
	EXPECT_TRUE(fresh.host.sent.empty());
}

TEST(RepairWindow, EveryWayOfClosingFreesBothCells)
{
	const std::function<void(TYorva_RepairForm &)> closes[] = {
		[](TYorva_RepairForm &f) { f.CancelClick(); },
		[](TYorva_RepairForm &f) { f.CloseButton->OnMouseUp(); },
		[](TYorva_RepairForm &f) { f.Hide(); },
	};
	for (const auto &close : closes) {
		CraftWorld fresh;
		TYorva_RepairForm window;
		fresh.Hold(1, PlainKit);
		fresh.Hold(2, Blade, 1, 90);
		window.OpenWithTool(1);
		window.DropBagItem(2, Blade);
		close(window);
		EXPECT_FALSE(window.Visible);
		EXPECT_TRUE(fresh.HeldSlots().empty());
		EXPECT_EQ(window.Held.ToolSlot, 0);
	}
}

TEST_F(RepairTest, TheRightButtonTakesOnlyTheItemBack)
{
	Open(PlainKit);
	w.Hold(2, Blade, 1, 90);
	form.DropBagItem(2, Blade);
	form.SelectUitem->OnRightMouseUp();
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:11" });
}

TEST_F(RepairTest, AKitRunningOutOfUsesClosesTheWindow)
{
	Open(PlainKit);
	w.Hold(2, Blade, 1, 90);
	form.DropBagItem(2, Blade);
	// Another item running out leaves the window as it is.
	Receive(23, { 140, 2, 1, 2, 0, 0, 0 });
	EXPECT_TRUE(form.Visible);
	Receive(23, { 140, 2, 1, 1, 0, 0, 0 });
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

} // namespace
} // namespace orvel
