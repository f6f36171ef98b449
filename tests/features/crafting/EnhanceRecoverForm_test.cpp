// The enhancement recovery window: its drop checks, the preview of level 0 with the
// material of the level, the request and the lock codes it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/EnhanceRecoverForm.h"
#include "items/windows/Hobra_EquipImage.h"

namespace orvel {
namespace {

using namespace test;

// Runs the recovery form against a CraftWorld, which holds the bag, the lock codes, the notices
// and the messages sent. A test puts a tool and an item in bag cells, opens the form with the
// tool's cell, drops the item, then presses OK or closes. Both cells carry code 23 while the form
// holds them, so the codes show what it kept or gave back.
constexpr std::uint16_t kTool = 34332;

TEST(EnhanceRecoverWindow, DropChecks)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t level;
		std::uint8_t lockedBy;
		const char *notice;
	} cases[] = {
		{ "level 0", Blade, 0, 0, "Cant restore, forge is 0" },
		{ "kind 0", Charm, 3, 0, "Can't place" },
		{ "held by another window", Blade, 3, 2, "Can't place" },
		{ "a barred id", BarredRelic, 3, 0, "Can't place" },
		{ "a forged blade", Blade, 7, 0, "" },
	};
	for (const Case &c : cases) {
		// A new world and form per row keep the notice and lock codes of one case out of the next.
		CraftWorld w;
		TEquipEnhanceRecoverForm form;
		w.Hold(1, kTool);
		w.Hold(2, c.id, 1, 0, c.level);
		w.lists.SlotState(2).LockCode = c.lockedBy;
		form.OpenWithTool(1);
		form.DropBagItem(2, c.id);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(form.Held.ItemSlot, placed ? 2 : 0) << c.what;
		if (!placed) continue;
		EXPECT_EQ(w.Lock(2), 23);
		EXPECT_EQ(form.BeforeIcon->ForgeLevel, 7);
		EXPECT_EQ(form.AfterIcon->ForgeLevel, 0);
		EXPECT_EQ(form.AfterIcon->ItemId, Blade);
		EXPECT_EQ(form.MaterialIcon->ItemId, 34267);
		EXPECT_EQ(form.MaterialIcon->Count, 7);
	}
}

TEST(EnhanceRecoverWindow, OkSendsThePlacedItemAndCloses)
{
	CraftWorld w;
	TEquipEnhanceRecoverForm form;
	w.Hold(1, kTool);
	w.Hold(2, Blade, 1, 0, 4);
	form.OpenWithTool(1);
	form.DropBagItem(2, Blade);
	std::vector<ToolRequest> seen;
	// The request is copied at the moment of sending, because OkClick has already closed the form
	// when it returns.
	w.windows.onSend = [&] { seen.push_back(form.PendingRequest()); };
	form.OkClick();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 159, 0 } }));
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].ItemId, Blade);
	EXPECT_EQ(seen[0].ItemSlot, 2);
	EXPECT_EQ(seen[0].ToolSlot, 1);
	EXPECT_EQ(w.sounds, (std::vector<PlayedSound> { { "sound\\wav0152.wav", 0 } }));
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(EnhanceRecoverWindow, AFullBagRefusesAndKeepsTheItem)
{
	CraftWorld w;
	TEquipEnhanceRecoverForm form;
	// Cells 1 to 50 are all taken, the blade in 2 and tools in the rest, so OK is refused and both
	// held cells must stay at 23.
	for (int slot = 1; slot <= 50; ++slot)
		w.Hold(slot, slot == 2 ? std::uint16_t { Blade } : kTool, 1, 0, 2);
	form.OpenWithTool(1);
	form.DropBagItem(2, Blade);
	form.OkClick();
	EXPECT_EQ(w.LastNotice(), "Free at least 1 inventory slot");
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:23", "2:23" }));
}

TEST(EnhanceRecoverWindow, ASecondToolFreesTheOldCellsWhateverTheyHoldTheClosesOnlyTheirOwnCode)
{
	CraftWorld w;
	TEquipEnhanceRecoverForm form;
	w.Hold(1, kTool);
	w.Hold(2, Blade, 1, 0, 2);
	w.Hold(3, kTool);
	form.OpenWithTool(1);
	form.DropBagItem(2, Blade);
	// Opening with another tool clears cell 1 although its code is now 2 and no longer 23.
	w.lists.SlotState(1).LockCode = 2; // taken over meanwhile
	form.OpenWithTool(3);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "3:23" });
	form.DropBagItem(2, Blade);
	// Closing goes by the code: cell 2 still has 23 and is freed, while cell 3 has 2 by now and
	// keeps it.
	w.lists.SlotState(3).LockCode = 2;
	form.CloseButton->OnMouseUp();
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "3:2" });
}

} // namespace
} // namespace orvel
