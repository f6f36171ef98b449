// The magic spar window: the drop checks by spar mode, the request and the lock code 26
// it gives back, the spar's cell only while it still holds the window's code.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/MagicSparForm.h"
#include "items/windows/Hobra_EquipImage.h"

namespace orvel {
namespace {

using namespace test;

TEST(MagicSparWindow, Drops)
{
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::uint16_t id;
		std::uint16_t spar; // already set into the item
		const char *notice;
		bool onStall = false;
	} cases[] = {
		{ "a spar", 1, WeaponSpar, 0, "" },
		{ "already applied", 1, Blade, Gem, "Already applied" },
		{ "no equipment", 1, Charm, 0, "Can't not equip this" },
		{ "a firearm", 1, Musket, 0, "[ Musket ]Can't insert in firearm" },
		{ "weapon spar on a hat", 2, Hat, 0, "[ Hat ]Can't insert in non-weapon" },
		{ "weapon spar on a blade", 2, Blade, 0, "" },
		{ "spar on a hat", 1, Hat, 0, "" },
		{ "an item of a compounding class", 1, Robe, 0, "Can't compound" },
		{ "a cell on the stall", 1, Blade, 0, "Can't place", true },
		{ "weapon spar on a taken slot", 2, SlottedBlade, 0, "[ Slotted Blade ]Can't insert, slot taken" },
		{ "spar on a taken slot", 1, SlottedBlade, 0, "" },
	};
	// Each row gets a fresh world and form, so a lock or notice left by one drop cannot reach the
	// next row.
	for (const Case &c : cases) {
		CraftWorld w;
		TMagicSparForm form;
		w.Hold(1, c.mode == 2 ? std::uint16_t { WeaponSpar } : std::uint16_t { Spar });
		// The spar already in an item sits in its instance fields, which is why the blade of the
		// "already applied" row needs HoldWith rather than Hold.
		TItemInstance fields;
		fields.SocketItemId = c.spar;
		w.HoldWith(2, c.id, fields);
		w.lists.Bag(2).StallMark = c.onStall ? 1 : 0;
		form.OpenWithSpar(1, c.mode);
		form.DropEquipment(2, c.id);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		// An empty notice does not prove a placement: dropping a spar as the equipment is turned
		// away without a word. That row must therefore end with EquipSlot 0 and no lock on cell 2.
		const bool placed = std::string(c.notice).empty() && c.id != WeaponSpar;
		EXPECT_EQ(form.EquipSlot, placed ? 2 : 0) << c.what;
		EXPECT_EQ(w.Lock(2), placed ? 26 : 0) << c.what;
		if (placed) {
			EXPECT_EQ(form.ResultIcon->SocketItemId, c.mode == 2 ? WeaponSpar : Spar) << c.what;
		}
	}
}

TEST(MagicSparWindow, OkSendsAndFreesBothCellsAndASecondDropWaits)
{
	CraftWorld w;
	TMagicSparForm form;
	std::vector<std::pair<int, int>> sent;
	// Both slots are recorded at the moment of sending, because by the end of the test the window
	// is closed and no cell is held any more.
	w.windows.onSend = [&] { sent.push_back({ form.SparSlot, form.EquipSlot }); };
	w.Hold(1, Spar);
	w.Hold(2, Blade);
	w.Hold(3, Hat);
	form.OpenWithSpar(1, 1);
	form.DropEquipment(2, Blade);
	// With the blade in place, the hat in slot 3 is not taken, so EquipSlot stays 2.
	form.DropEquipment(3, Hat);
	EXPECT_EQ(form.EquipSlot, 2);
	form.OkButton->OnMouseUp();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 94, 7, 0 } }));
	EXPECT_EQ(sent, (std::vector<std::pair<int, int>> { { 1, 2 } }));
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(MagicSparWindow, TheKeptSparSlotLosesOnlyTheWindowsOwnCode)
{
	CraftWorld w;
	TMagicSparForm form;
	w.Hold(1, Spar);
	w.Hold(4, Spar);
	form.OpenWithSpar(1, 1);
	form.Hide();
	// Another window took the first spar's cell after the close.
	w.lists.SlotState(1).LockCode = 2;
	form.OpenWithSpar(4, 1);
	// Reopening with slot 4 must leave the foreign code 2 on slot 1, although the form held that
	// slot last.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:2", "4:26" }));
	form.Hide();
	w.lists.SlotState(4).LockCode = 3;
	// A second Hide finds code 3 instead of its own on slot 4 and must leave it, so closing twice
	// cannot free a cell that another window has taken.
	form.Hide();
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:2", "4:3" }));
}

} // namespace
} // namespace orvel
