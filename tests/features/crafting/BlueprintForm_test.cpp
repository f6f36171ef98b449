// The blueprint window's layouts by the number of materials, the icons centred in their
// boxes by their cells, and the toggling.
#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "features/crafting/BlueprintForm.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using blueprint::Cells;
using blueprint::Place;

TEST(BlueprintLayout, ByMaterialCount)
{
	const std::array<Cells, 6> ones {};
	const struct {
		int n;
		const char *picture;
		Place close, product, finish, last;
	} cases[] = {
		{ 5, "Form_blueprint_1", { 295, 365 }, { 298, 83 }, { 282, 180 }, { 128, 83 } },
		{ 4, "Form_blueprint_1", { 295, 365 }, { 228, 83 }, { 228, 180 }, { 433, 83 } },
		{ 3, "Form_blueprint_1", { 295, 365 }, { 298, 83 }, { 282, 180 }, { 468, 263 } },
		{ 2, "Form_blueprint_2", { 218, 329 }, { 185, 91 }, { 200, 199 }, { 303, 206 } },
		{ 1, "Form_blueprint_3", { 141, 329 }, { 147, 91 }, { 131, 135 }, { 147, 206 } },
	};
	for (const auto &c : cases) {
		const blueprint::Layout l = blueprint::LayoutFor(c.n, {}, ones);
		ASSERT_TRUE(l.Valid) << c.n;
		EXPECT_STREQ(l.Picture, c.picture) << c.n;
		EXPECT_EQ(l.Close, c.close) << c.n;
		EXPECT_EQ(l.Product, c.product) << c.n;
		EXPECT_EQ(l.Finish, c.finish) << c.n;
		EXPECT_EQ(l.Materials[static_cast<std::size_t>(c.n)], c.last) << c.n;
	}
	EXPECT_FALSE(blueprint::LayoutFor(0, {}, ones).Valid);
	const blueprint::Layout four = blueprint::LayoutFor(4, {}, ones);
	EXPECT_EQ(four.Labels[4], (Place { 450, 180 }));
	EXPECT_EQ(four.Materials[5], (Place {}));
}

TEST(BlueprintLayout, IconsCentredByTheirCells)
{
	EXPECT_EQ(blueprint::InBox({ 230, 15 }, { 2, 3 }), (Place { 230 + 51, 15 + 34 }));
	EXPECT_EQ(blueprint::InBox({ 0, 0 }, { 5, 5 }), (Place { 0, 0 }));
	// A finished item two cells down lifts "Finish" in the two-material layout.
	std::array<Cells, 6> ones {};
	EXPECT_EQ(blueprint::LayoutFor(2, { 1, 2 }, ones).Finish.Y, 182);
}

TEST(BlueprintWindow, ToggleShowsAndHides)
{
	TCirva_blueprintForm form;
	form.ToggleVisible();
	EXPECT_TRUE(form.Visible);
	form.BlueprintId = 40001; // a blueprint no recipe names: nothing laid out
	form.Draw();
	EXPECT_EQ(form.Describe(), "blueprint 40001 materials 0:");
	form.ToggleVisible();
	EXPECT_FALSE(form.Visible);
}

// A blueprint no recipe names, shown after one that had a recipe, keeps the old layout but
// draws none of its labels.
TEST(BlueprintWindow, ABlueprintWithoutMaterialsDrawsNoLabels)
{
	rCompound2Rec recipe;
	recipe.MainId = 48003;
	recipe.ToolId = 40002;
	recipe.Materials[0] = { 1101, 3 };
	recipe.Materials[1] = { 1102, 1 };
	test::TempDir dir;
	test::WriteTable<rCompound2Rec>(dir, TFCompound2::Spec, { recipe });
	TFCompound2 table;
	{
		test::ScopedGameFolder scope(dir.Path());
		ASSERT_TRUE(table.ReadFile());
	}
	FCompound2 = &table;
	TCirva_blueprintForm form;
	form.BlueprintId = 40002;
	form.ToggleVisible();
	form.Draw();
	EXPECT_EQ(form.Describe(), "blueprint 40002 materials 2: [Finish] [ x 3] [ x 1]");
	form.BlueprintId = 40001;
	form.Draw();
	EXPECT_EQ(form.Describe(), "blueprint 40001 materials 0:");
	FCompound2 = nullptr;
}

} // namespace
} // namespace orvel
