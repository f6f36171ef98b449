// Character drawing rules: the weapon style of worn items by picture code and flags, and
// the rows of the battle HP bar.
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Human.h"
#include "actors/LookItemRules.h"
#include "data/DataTestSupport.h"
#include "data/TFItem.h"

namespace orvel {
namespace {

TEST(WeaponStyle, ByPictureCodeAndLookFlags)
{
	test::TableFolder folder;
	struct Case {
		std::uint16_t picture; // the body-3 picture word
		std::uint8_t flags;
		std::uint8_t style;
	} cases[] = {
		{ 4232, 0, 1 },
		{ 4331, 0, 2 },
		{ 4332, 0, 6 },
		{ 4335, 0, 6 },
		{ 4336, 0, 0 },
		{ 4256, 0, 6 },
		{ 4347, 0, 0 },
		{ 4100, 0x20, 2 },
		{ 4100, 0x80, 2 },
		{ 4100, 0x10, 6 },
		{ 4232, 0x10, 1 },
		{ 4100, 0, 0 },
	};
	std::vector<rItemRec> items;
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		rItemRec r;
		r.Id = static_cast<std::uint16_t>(100 + i);
		r.BodyPic = { 1, 1, cases[i].picture, 1 };
		r.LookStyle = cases[i].flags;
		items.push_back(r);
	}
	test::WriteTable(folder.Dir(), TFItem::Spec, items);
	TFItem table;
	ASSERT_TRUE(table.ReadFile());
	for (std::size_t i = 0; i < std::size(cases); ++i)
		EXPECT_EQ(WeaponStyleFor(&table, 3, static_cast<std::uint16_t>(100 + i)), cases[i].style)
		    << cases[i].picture << " flags " << int(cases[i].flags);
	// Other body types read their own picture words; 3347 counts for body 2, 5347 for none.
	items[0].BodyPic = { 2232, 3347, 1, 5347 };
	test::WriteTable(folder.Dir(), TFItem::Spec, items);
	ASSERT_TRUE(table.ReadFile());
	EXPECT_EQ(WeaponStyleFor(&table, 1, 100), 1);
	EXPECT_EQ(WeaponStyleFor(&table, 2, 100), 6);
	EXPECT_EQ(WeaponStyleFor(&table, 4, 100), 0);
	EXPECT_EQ(WeaponStyleFor(&table, 0, 100), 0);
	EXPECT_EQ(WeaponStyleFor(&table, 3, 0), 0);
}

TEST(HpBar, RowsByLayers)
{
	using Rows = std::vector<std::pair<std::int32_t, std::int32_t>>;
	struct Case {
		std::int32_t hp, max;
		std::uint8_t layers;
		Rows rows; // (offset, fill width)
	} cases[] = {
		{ 100, 100, 0, { { 0, 40 } } }, { 50, 100, 0, { { 0, 20 } } },
		{ 150, 100, 0, { { 0, 40 } } }, // never past the maximum
		{ 0, 100, 0, { { 0, 0 } } }, { 25, 100, 1, { { 0, 20 } } }, // layers of 50
		{ 75, 100, 1, { { 0, 40 }, { 4, 20 } } }, { 100, 100, 1, { { 0, 40 }, { 4, 40 } } }, // a full last layer
		{ 90, 100, 3,
		    {
		        { 0, 40 },
		        { 4, 40 },
		        { 8, 40 },
		    } }, // layers of 25: four shown
		{ 60, 100, 3, { { 0, 40 }, { 4, 40 }, { 8, 16 } } },
		{ 5, 3, 5, { { 0, 40 } } }, // a layer of 0 HP: one plain row
		// Received values at the ends of their range stay within the bar.
		{ INT32_MAX, INT32_MAX, 0, { { 0, 40 } } },
		{ INT32_MAX, INT32_MAX, 1, { { 0, 40 }, { 4, 40 }, { 8, 0 } } }, // 1 HP over two layers
		{ 1700000000, 1900000000, 1, { { 0, 40 }, { 4, 32 } } },
	};
	for (const Case &c : cases) {
		Rows got;
		for (const THuman::HpBarRow &r : THuman::HpBarRows(c.hp, c.max, c.layers))
			got.emplace_back(r.Dy, r.FillWidth);
		EXPECT_EQ(got, c.rows) << c.hp << "/" << c.max << " in " << int(c.layers);
	}
}

} // namespace
} // namespace orvel
