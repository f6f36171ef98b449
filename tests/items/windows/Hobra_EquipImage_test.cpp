// The cell icons: the picture window of a footprint, the frames the markers draw, and the
// refusals on the blocked map.
#include <gtest/gtest.h>

#include "CtrlPressCases.h"
#include "ItemWindowTestSupport.h"
#include "gfx/PicCacheTestKit.h"
#include "ui/UiServices.h"

namespace orvel::test {
namespace {

// Checks item icons without a running game. The first test calls a plain function for the part of
// the picture to draw; the others put an icon on its own or an item in a cell, send it a draw,
// press or double click, and read back the icon's fields, the drag object or the host's notices.
// The drawing test goes through a picture cache that is registered globally, so it must be set
// before Draw and taken back afterwards.
TEST(IconSourceTest, TheFootprintWindowIsCentredOnThePicture)
{
	struct Case {
		const char *what;
		const char *name;
		std::uint8_t kind;
		int across, down;
		bool picture;
		// Left, top, width and height for a 100 x 120 picture. A 2 x 3 footprint is 2 * 34 - 2 =
		// 66 wide and 3 * 34 - 2 = 100 high, and starts at (100 - 66) / 2 - 1 = 16 and (120 - 100)
		// / 2 - 1 = 9.
		IconSourceRect expected;
	} cases[] {
		{ "one cell", "ItemImage", 1, 1, 1, true, { 0, 0, 32, 32 } },
		{ "2 x 3 in a cell", "ItemImage", 1, 2, 3, true, { 16, 9, 66, 100 } },
		{ "2 x 3 in a large holder", "ItemImage", 16, 2, 3, true, { -34, -24, 167, 167 } },
		{ "the pet-class window keeps one cell", "ItemImage", 34, 2, 3, true, { 0, 0, 32, 32 } },
		{ "no picture", "ItemImage", 1, 2, 3, false, { 0, 0, 32, 32 } },
		{ "the express window's icon", "Express", 1, 2, 3, true, { 0, 0, 64, 31 } },
		{ "a footprint larger than the picture starts at 0", "ItemImage", 1, 5, 5, true, { 0, 0, 168, 168 } },
	};
	for (const Case &c : cases)
		EXPECT_EQ(IconSourceFor(c.name, c.kind, c.across, c.down, c.picture, 100, 120), c.expected) << c.what;
}

// Where the main window lets pictures go (half or short memory), an icon showing another
// picture takes its item's own icon again as it draws; in full memory it keeps what it has.
struct IconPictureTest : testkit::PicCacheTest {
	WindowWorld w;
	IconPictureTest()
	{
		SetPicCache(&cache);
		for (const char *name : { "2101", "9999" }) {
			dir.Write(std::string("pic/") + name + ".bmp", testkit::PatternBmp(2, 2));
			cache.LoadPicFile("pic\\", name, 0, true);
		}
	}
	// The cache comes from the base fixture, which is destroyed after this body runs, so the
	// global pointer has to be cleared first.
	~IconPictureTest() override { SetPicCache(nullptr); }
};

TEST_F(IconPictureTest, InHalfAndShortMemoryTheIconTakesItsItemsPictureAgain)
{
	struct Case {
		std::uint8_t mode;
		const char *shown;
	};
	// If the pictures failed to load, both indexes could be equal and the comparisons below would
	// pass whatever Draw did.
	ASSERT_GE(cache.GetPicIndex("9999"), 0);
	ASSERT_GE(cache.GetPicIndex("2101"), 0);
	ASSERT_NE(cache.GetPicIndex("9999"), cache.GetPicIndex("2101"));
	for (const Case c : { Case { 0, "9999" }, { 1, "2101" }, { 2, "2101" } }) {
		THobra_EquipImage icon;
		icon.ItemId = RedHerb50;
		icon.PicIndex = cache.GetPicIndex("9999");
		w.windows.memoryMode = c.mode;
		icon.Draw();
		EXPECT_EQ(icon.PicIndex, cache.GetPicIndex(c.shown)) << int(c.mode);
	}
}

TEST(IconMarkerTest, EachSetMarkerButForageAndVehicleDrawsAFrame)
{
	WindowWorld w;
	THobra_EquipImage icon;
	icon.ItemId = WoodSword;
	icon.StallMark = 1;
	icon.LockCode = 2;
	// Two marks are set, so two frames are due; a LockCode of 2 still counts once.
	EXPECT_EQ(icon.FramesToDraw(), 2);
	icon.StallMark = icon.LockCode = 0;
	icon.ForageMark = icon.VehicleMark = 1;
	EXPECT_EQ(icon.FramesToDraw(), 0);
	icon.LockCode = 5;
	icon.ItemId = 0; // an empty cell draws nothing at all
	EXPECT_EQ(icon.FramesToDraw(), 0);
}

TEST(IconMarkerTest, ClearingKeepsNothingAndTheVehicleMarkAloneDoesNotStopADropTarget)
{
	THobra_EquipImage icon;
	icon.VehicleMark = 2;
	EXPECT_TRUE(icon.AnyMarker());
	EXPECT_FALSE(icon.AnyMarkerButVehicle());
	icon.ServiceMark = 5;
	EXPECT_TRUE(icon.AnyMarkerButVehicle());
	icon.ClearMarkers();
	EXPECT_FALSE(icon.AnyMarker());
}

TEST(IconMarkerTest, OnTheBlockedMapPressAndDoubleClickOnlyShowTheNotice)
{
	WindowWorld w;
	w.Hold(3, WoodSword, 1);
	w.windows.player.MapNo = kItemCellBlockedMap;
	int uses = 0;
	w.Cell(3).OnDblClickTag = [&uses](std::int32_t) { ++uses; };
	w.Cell(3).DblClick();
	w.Cell(3).MouseDown(platform::ssLeft, 0, 0);
	EXPECT_EQ(uses, 0);
	EXPECT_EQ(w.drag.Source, nullptr);
	EXPECT_EQ(w.host.notices,
	    (std::vector<ShownText> {
	        { "Temporarily unavailable here", 1200 }, { "Temporarily unavailable here", 1200 } }));
}

TEST(IconMarkerTest, OnlyCtrlWithTheButtonAloneAsksForAnAmount)
{
	for (const test::CtrlPressCase &c : test::kCtrlPressCases) {
		SCOPED_TRACE(c.shift);
		WindowWorld w;
		w.Hold(3, WoodSword, 1);
		w.Cell(3).MouseDown(c.shift, 0, 0);
		EXPECT_EQ(ItemPressHadCtrl(), c.ctrl);
	}
}

TEST(IconMarkerTest, ADisplayOnlyCellNeverDrags)
{
	WindowWorld w;
	TComImage icon(w.form.get());
	// ItemId and PicIndex are filled in as for an occupied cell, so the missing drag is due to the
	// cell's type and not to its being empty.
	icon.ItemId = WoodSword;
	icon.PicIndex = 3;
	icon.MouseDown(platform::ssLeft, 0, 0);
	EXPECT_EQ(w.drag.Source, nullptr);
}

} // namespace
} // namespace orvel::test
