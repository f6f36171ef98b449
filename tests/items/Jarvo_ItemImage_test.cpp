// The item icon: the hint's time and uses texts, where a count is drawn, and the drag start.
#include <gtest/gtest.h>

#include <limits>

#include "ItemTestSupport.h"
#include "data/TableServices.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "ui/UiTextKit.h"

namespace orvel::test {
namespace {

class ItemImageTest : public ::testing::Test {
protected:
	TestItems items;
	rItemRec &Record(std::uint16_t id) { return const_cast<rItemRec &>(items.Table()->GetItemRecord(id)); }
};

TEST_F(ItemImageTest, TheTimeLeftOfAnItemWithAnHoursAllowance)
{
	Record(Sword).TimeLimit = 72;
	const double server = 45000.0;
	struct Case {
		double expireHours; // relative to the server time
		const char *text;
	};
	for (const Case c : { Case { -30, "(Time:1Day 18hr)" }, { -71.67, "(Time:In 1 hr)" }, { -72, "(Time:In 1 hr)" },
	         { 10, "(Time:3Day )" }, { -60, "(Time:12hr)" } }) {
		const ItemHintFields f { Sword, 0, 0, 0, server + c.expireHours / 24 };
		EXPECT_EQ(ItemHintExtra(items.Table(), f, server), c.text) << c.expireHours;
	}
	// An expiry a server sends outside the calendar has run out.
	for (const double expire : { 1e300, -1e300, std::numeric_limits<double>::quiet_NaN() })
		EXPECT_EQ(ItemHintExtra(items.Table(), { Sword, 0, 0, 0, expire }, server), "(Time:In 1 hr)") << expire;
}

TEST_F(ItemImageTest, UsesLeftAndLevels)
{
	EXPECT_EQ(ItemHintExtra(items.Table(), { Scroll135, 120 }, 0), "(Remains: 5use)");
	Record(BlueHerb).SubKind = 130;
	Record(BlueHerb).UseCount = 300; // more uses than points: one point a use, no division by zero
	EXPECT_EQ(ItemHintExtra(items.Table(), { BlueHerb, 50 }, 0), "(Remains: 200use)");
	Record(BlueHerb).UseCount = 10;
	EXPECT_EQ(ItemHintExtra(items.Table(), { BlueHerb, 50 }, 0), "(Remains: 8use)");
	EXPECT_EQ(ItemHintExtra(items.Table(), { Sword, 0, 2, 3 }, 0), "+3+2");
	EXPECT_EQ(ItemHintExtra(items.Table(), { Sword, 250, 2, 0 }, 0), ""); // worn out: no forging part
	EXPECT_EQ(ItemHintExtra(items.Table(), { 9999, 0, 2, 3 }, 0), "");
}

TEST_F(ItemImageTest, ACountSitsAtTheBottomLeftOfTheFootprint)
{
	const std::vector<CountDigit> places = CountDigitPlaces(12, 3, 7);
	ASSERT_EQ(places.size(), 2u);
	EXPECT_EQ(places[0].digit, 1);
	EXPECT_EQ(places[1].digit, 2);
	EXPECT_EQ(places[0].y, 88);
	EXPECT_EQ(places[1].x - places[0].x, 7);
	EXPECT_EQ(CountDigitPlaces(5, 0, 7)[0].y, 20);
}

// The orange hover box covers the picture's area only while the pointer rests on the icon.
TEST_F(ItemImageTest, TheHoverBoxShowsOnlyUnderThePointerWithAPicture)
{
	struct Case {
		const char *what;
		bool inside;
		std::uint8_t showHover;
		std::int32_t pic;
		bool boxed;
	} cases[] {
		{ "pointer on it", true, 1, 5, true },
		{ "pointer elsewhere", false, 1, 5, false },
		{ "hover switched off", true, 0, 5, false },
		{ "no picture", true, 1, -1, false },
	};
	for (const Case &c : cases) {
		std::vector<std::uint16_t> back(64 * 64, 0);
		SetMainSurface({ back.data(), 64, 64 });
		TJarvo_ItemImage icon;
		icon.Setup("", 10, 10, 32, 32, true, 0, 0, 32, 32);
		icon.PicIndex = c.pic;
		icon.ShowHover = c.showHover;
		icon.MouseInside = c.inside;
		icon.Draw();
		EXPECT_EQ(back[static_cast<std::size_t>(20 * 64 + 20)] != 0, c.boxed) << c.what;
		EXPECT_EQ(back[static_cast<std::size_t>(5 * 64 + 5)], 0) << c.what;
		EXPECT_EQ(back[static_cast<std::size_t>(42 * 64 + 42)], 0) << c.what;
		SetMainSurface({});
	}
}

// The frame's pass finds the icon under the pointer, and the icon then draws its hover box.
TEST_F(ItemImageTest, ThePaintPassFindsThePointerOnTheIconAndBoxesIt)
{
	struct Case {
		std::int32_t x, y;
		bool inside;
	} cases[] { { 20, 20, true }, { 51, 51, true }, { 52, 30, false }, { 19, 30, false }, { 30, 52, false } };
	for (const Case &c : cases) {
		std::vector<std::uint16_t> back(64 * 64, 0);
		SetMainSurface({ back.data(), 64, 64 });
		TJarvo_ItemImage icon;
		icon.Setup("", 20, 20, 32, 32, true, 0, 0, 24, 24);
		icon.PicIndex = 5;
		icon.PixelHitTest = false; // the test's picture has no pixels to test
		TJarvo_HInputDevice input;
		input.X = c.x;
		input.Y = c.y;
		icon.Paint(input);
		EXPECT_EQ(icon.MouseInside, c.inside) << c.x << "," << c.y;
		EXPECT_EQ(input.FStopObject == &icon, c.inside) << c.x << "," << c.y;
		EXPECT_EQ(back[static_cast<std::size_t>(21 * 64 + 21)] != 0, c.inside) << c.x << "," << c.y;
		SetMainSurface({});
	}
}

TEST_F(ItemImageTest, PressingStartsADragExceptOnADoubleClickOrFixedHolders)
{
	TJarvo_DragItem drag;
	double serverTime = 0;
	TJarvo_ItemImage::SetShared(items.Table(), &drag, &serverTime);
	TJarvo_ItemImage icon;
	icon.PicIndex = 5;
	icon.ItemId = Sword;
	icon.Count = 1;
	icon.Hint = "Sword";
	icon.MouseDown(platform::ssLeft | platform::ssDouble, 3, 3);
	EXPECT_FALSE(drag.Visible);
	icon.HolderKind = 3;
	icon.MouseDown(platform::ssLeft, 3, 3);
	EXPECT_FALSE(drag.Visible);
	icon.HolderKind = 0;
	icon.MouseDown(platform::ssLeft, 3, 3);
	EXPECT_TRUE(drag.Visible);
	EXPECT_EQ(drag.ItemId, Sword);
	EXPECT_EQ(drag.Source, &icon);
	EXPECT_EQ(drag.Hint, "Sword");
	EXPECT_EQ(icon.PicIndex, -1);
	EXPECT_TRUE(icon.Hint.empty());
	TJarvo_ItemImage::SetShared(nullptr, nullptr, nullptr);
}

// The compounding and express icons write a positive count as text beside the icon; other
// icons take the digit strip under it.
class ItemImageTextTest : public uitest::UiTextFrameTest {
protected:
	TestItems items;
};

TEST_F(ItemImageTextTest, CompoundingAndExpressIconsWriteTheirCountBesideThem)
{
	struct Case {
		const char *classText;
		std::int32_t count;
		TPoint dot; // (-1, -1): no text
	} cases[] = {
		{ "CompoundItem_Sub", 3, { 60, 29 } },
		{ "Express", 12, { 60, 29 } },
		{ "CompoundItem_Main", 3, { 60, 26 } },
		{ "TJarvo_ItemImage", 3, { -1, -1 } },
	};
	double serverTime = 0;
	TJarvo_ItemImage::SetShared(items.Table(), nullptr, &serverTime);
	for (const Case &c : cases) {
		std::fill(back.begin(), back.end(), uitest::Background);
		TJarvo_ItemImage icon;
		icon.Setup("", 10, 20, 32, 32, true, 0, 0, 32, 32);
		icon.ClassText = c.classText;
		icon.PicIndex = 0;
		icon.ItemId = Sword;
		icon.Count = c.count;
		icon.Draw();
		const TPoint dot = FirstDot(0xFFFF);
		EXPECT_EQ(dot.X, c.dot.X) << c.classText;
		EXPECT_EQ(dot.Y, c.dot.Y) << c.classText;
	}
	TJarvo_ItemImage::SetShared(nullptr, nullptr, nullptr);
}

// With the main window's alternative-picture flag set a drag shows the model's icon, or for
// a numbered picture the item's icon for the player's body type; clear, the icon's own.
class ItemImageDragPictureTest : public uitest::UiFrameTest {
protected:
	struct CachePictures : TablePictures {
		int GetPicIndex(std::string_view name) const override { return UiPicIndex(name); }
	} pictures;
	struct BodyTwo : TablePlayer {
		std::uint8_t BodyType() const override { return 2; }
		std::uint8_t ElementByte() const override { return 0; }
		int SkillGrade(std::uint16_t) const override { return 0; }
	} player;
	TestItems items;
};

TEST_F(ItemImageDragPictureTest, TheAlternativePictureFlagPicksTheDragPicture)
{
	TFItem &table = const_cast<TFItem &>(*items.Table());
	table.SetLinks(&pictures, &player, nullptr);
	const_cast<rItemRec &>(table.GetItemRecord(Sword)).SecondIcon = 3501;
	const std::int32_t own = SolidPic("own", 4, 4, 1);
	const std::int32_t spear = SolidPic("3003", 4, 4, 2); // Long Spear's icon
	const std::int32_t swordBodyTwo = SolidPic("3501", 4, 4, 3);
	SolidPic("3001", 4, 4, 4); // Sword's icon for the other bodies
	struct Case {
		const char *name;
		std::uint8_t flag;
		std::uint16_t model;
		const char *picName;
		std::int32_t dragged;
	} cases[] = {
		{ "flag clear", 0, LongSpear, "3001", own },
		{ "a model", 1, LongSpear, "3001", spear },
		{ "item 34194 is no model", 1, 34194, "own", own },
		{ "a numbered picture", 1, 0, "3001", swordBodyTwo },
		{ "a picture named by no number", 1, 0, "own", own },
		{ "a number below 1000", 1, 0, "999", -1 },
		{ "a number above 9999", 1, 0, "10000", -1 },
	};
	TJarvo_DragItem drag;
	double serverTime = 0;
	TJarvo_ItemImage::SetShared(items.Table(), &drag, &serverTime);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TJarvo_ItemImage::SetAltPictureFlag(&c.flag);
		TJarvo_ItemImage icon;
		icon.PicName = c.picName;
		icon.PicIndex = own;
		icon.ItemId = Sword;
		icon.ModelItemId = c.model;
		icon.MouseDown(platform::ssLeft, 3, 3);
		EXPECT_TRUE(drag.Visible);
		EXPECT_EQ(drag.PicIndex, c.dragged);
		drag.Visible = false;
	}
	TJarvo_ItemImage::SetAltPictureFlag(nullptr);
	TJarvo_ItemImage::SetShared(nullptr, nullptr, nullptr);
	table.SetLinks(nullptr, nullptr, nullptr);
}

} // namespace
} // namespace orvel::test
