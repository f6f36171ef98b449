// The equipment restore window: its drop checks, the materials of the recipe and the bag
// room they need, the question by look, the request and the lock code 34.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "features/crafting/EquipRestoreForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using namespace test;

// Drives the restore form from a tool cell and an equipment cell to the request that names both.
// The recipes come from a small table that RecipeTable publishes through the global FCompound2, so
// it has to exist before an item is dropped. A drop fills the material counts and takes lock code
// 34; OK then checks the bag room and asks, and the request goes out after the answer.
constexpr std::uint16_t kRestoreTool = 34524;

// A recipe table: the blade of three non-stackable items (two of each) and five of
// a stackable stone; the hat of one stone.
class RecipeTable {
public:
	// Writes the two records to a temporary game folder and reads them back through ReadFile, so
	// the tests use the table as loaded from disk. The global is set last, once the table is
	// filled.
	RecipeTable()
	{
		rCompound2Rec blade;
		blade.MainId = Blade;
		blade.Materials[0] = { Robe, 2 };
		blade.Materials[1] = { Hat, 2 };
		blade.Materials[2] = { BoundBlade, 2 };
		blade.Materials[3] = { Stone1, 5 };
		rCompound2Rec hat;
		hat.MainId = Hat;
		hat.Materials[0] = { Stone1, 1 };
		WriteTable<rCompound2Rec>(dir_, TFCompound2::Spec, { blade, hat });
		ScopedGameFolder scope(dir_.Path());
		table_.ReadFile();
		FCompound2 = &table_;
	}
	// Runs before table_ is destroyed, so the global does not outlive the table it points to.
	~RecipeTable() { FCompound2 = nullptr; }

private:
	TempDir dir_;
	TFCompound2 table_;
};

TEST(EquipRestoreWindow, Drops)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t level;
		std::uint16_t gem;
		const char *notice;
	} cases[] = {
		{ "no equipment", Gem, 0, 0, "Restores only equip" },
		{ "no recipe", Robe, 0, 0, "Can't restore this item" },
		{ "forged", Blade, 1, 0, "Can't restore forged eq" },
		{ "jewelled", Blade, 0, Gem, "Can't restore jeweled eq" },
		{ "a plain blade", Blade, 0, 0, "" },
	};
	for (const Case &c : cases) {
		CraftWorld w;
		// Declared before the form, so it is destroyed after it and the recipes last as long as
		// the form does.
		RecipeTable recipes;
		TEquipRestoreForm form;
		w.Hold(1, kRestoreTool);
		TItemInstance fields;
		fields.ForgeLevel = c.level;
		fields.SocketItemId = c.gem;
		w.HoldWith(2, c.id, fields);
		form.OpenWithTool(1);
		form.DropEquipment(2, c.id);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(w.Lock(2), std::string(c.notice).empty() ? 34 : 0) << c.what;
	}
}

TEST(EquipRestoreWindow, TheMaterialsNeedTheirRoomAndTheRequestNamesToolAndItem)
{
	CraftWorld w;
	RecipeTable recipes;
	TEquipRestoreForm form;
	std::vector<std::string> requests;
	w.windows.onSend = [&] { requests.push_back(form.RequestText); };
	// The tool in 1, robes in 2 to 44 and the blade in 45 leave five cells free, two short of the
	// seven needed; clearing 43 and 44 makes up the difference.
	for (int slot = 1; slot <= 44; ++slot)
		w.Hold(slot, slot == 1 ? std::uint16_t { kRestoreTool } : std::uint16_t { Robe });
	w.Hold(45, Blade);
	form.OpenWithTool(1);
	form.DropEquipment(45, Blade);
	EXPECT_EQ(form.MaterialCounts, (std::array<std::uint8_t, 5> { 2, 2, 2, 5, 0 }));
	// Three materials that do not stack take two cells each, and the five stones share one: 3 * 2
	// + 1 = 7.
	EXPECT_EQ(form.SlotsNeeded, 7);
	form.OkClick();
	EXPECT_EQ(w.LastNotice(), "Not enough space #R7/#RInv.");
	w.lists.Bag(43).Clear();
	w.lists.Bag(44).Clear();
	form.OkClick();
	ASSERT_EQ(w.windows.secondBoxQuestions, std::vector<std::string> { "Sure to restore equip?" });
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 94, 17, 0 } }));
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 1, 45 }) });
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(EquipRestoreWindow, ASecondItemReplacesTheFirstAndALookChangesTheQuestion)
{
	CraftWorld w;
	RecipeTable recipes;
	TEquipRestoreForm form;
	w.Hold(1, kRestoreTool);
	w.Hold(2, Blade);
	TItemInstance sewn;
	// A model item id on the hat is what selects the second question about the lost look.
	sewn.ModelItemId = Robe;
	w.HoldWith(3, Hat, sewn);
	form.OpenWithTool(1);
	form.OkClick();
	EXPECT_EQ(w.LastNotice(), "Place an item to restore");
	form.DropEquipment(2, Blade);
	form.DropEquipment(3, Hat);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:34", "3:34" }));
	EXPECT_EQ(form.MaterialCounts, (std::array<std::uint8_t, 5> { 1, 0, 0, 0, 0 }));
	form.OkClick();
	EXPECT_EQ(w.windows.secondBoxQuestions.back(), "Restoration will not return it shape. Sure?");
	// A right click on the icon takes the item back out: the counts return to zero and cell 3 is
	// freed, while the tool stays held.
	form.EquipIcon->OnRightMouseUp();
	EXPECT_EQ(form.MaterialCounts, (std::array<std::uint8_t, 5> {}));
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "1:34" });
}

} // namespace
} // namespace orvel
