// Cell markers: the pictures looked up per kind (and loaded when missing), kinds without a
// picture or out of range, the view offset, no field, and the hidden grid.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/TFightField.h"
#include "battle/TShowChip.h"

namespace orvel {
namespace {

// Checks which picture a marker kind gets and where it lands, with pictures as plain numbers in
// two maps. PicIndex answers from the cache alone, and LoadFromArchives copies an entry from the
// archive map into it, so a missing name has to be loaded and then asked for again. The fixture
// makes a battle field with scroll (30, -20) the global FightField, which the drawing calls need.
// Draws land in one list that tests clear between cases.
class FakeChipPictures final : public ChipPictures {
public:
	std::int32_t PicIndex(std::string_view Name) override
	{
		const auto it = cached.find(std::string(Name));
		return it == cached.end() ? -1 : it->second;
	}
	void LoadFromArchives(std::string_view Name) override
	{
		loads.emplace_back(Name);
		// A name the archive lacks changes nothing, so the next PicIndex still returns -1; the
		// attempt is logged either way.
		if (const auto it = archive.find(std::string(Name)); it != archive.end()) cached[it->first] = it->second;
	}
	void DrawToBuffer(std::int32_t Pic, std::int32_t X, std::int32_t Y) override { drawn.push_back({ Pic, X, Y }); }
	bool GridHidden() const override { return gridHidden; }

	std::map<std::string, std::int32_t> cached, archive;
	std::vector<std::string> loads;
	std::vector<test::DrawnPic> drawn;
	bool gridHidden = false;
};

class ShowChipTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Each number is 100 plus the kind that uses it, so the gaps at 107, 108 and 112 are the
		// kinds without a picture.
		pics.cached = { { "none", 100 }, { "move", 101 }, { "MeEnter", 102 }, { "EnemyEnter", 103 },
			{ "CenterEnter", 104 }, { "Escape", 105 }, { "river", 106 }, { "Erase", 109 }, { "NpcBottom", 110 },
			{ "Target", 111 }, { "Pilot", 113 } };
		pics.archive = { { "TargetGrid", 114 } };
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
		field->ScrollX = 30;
		field->ScrollY = -20;
		FightField = field.get();
	}
	void TearDown() override
	{
		// The global is cleared first so that it is not left pointing at a destroyed field.
		FightField = nullptr;
		field.reset();
	}

	FakeChipPictures pics;
	test::FakeFieldHost host;
	std::unique_ptr<TFightField> field;
};

TEST_F(ShowChipTest, EveryKindTakesItsPictureAndAMissingOneIsLoadedFromTheArchives)
{
	const TShowChip chips(&pics);
	// Indexed by kind. Kinds 7, 8 and 12 are -1 without a load being tried, as the list of loads
	// below shows.
	const std::int32_t expected[TShowChip::KindCount] = { 100, 101, 102, 103, 104, 105, 106, -1, -1, 109, 110, 111,
		-1, 113, 114 };
	for (std::int32_t k = 0; k < TShowChip::KindCount; ++k)
		EXPECT_EQ(chips.Picture(k), expected[k]) << "kind " << k;
	EXPECT_EQ(pics.loads, std::vector<std::string> { "TargetGrid" });
}

TEST_F(ShowChipTest, APictureFoundNowhereStaysMissing)
{
	pics.archive.clear();
	pics.cached.erase("move");
	const TShowChip chips(&pics);
	EXPECT_EQ(chips.Picture(1), -1);
	EXPECT_EQ(chips.Picture(14), -1);
	// A name that fails to load is tried once, and the names go in the order of their kinds, 1
	// before 14.
	EXPECT_EQ(pics.loads, (std::vector<std::string> { "move", "TargetGrid" }));
}

TEST_F(ShowChipTest, DrawChipByKind)
{
	const TShowChip chips(&pics);
	// Kinds 7, 8 and 12 lie in range but have no picture; 15, 255 and -1 lie outside the range and
	// must be ignored too.
	struct Case {
		std::int32_t kind;
		bool drawn;
	} const cases[] = { { 0, true }, { 1, true }, { 7, false }, { 8, false }, { 11, true }, { 12, false },
		{ 14, true }, { 15, false }, { 255, false }, { -1, false } };
	for (const Case &c : cases) {
		pics.drawn.clear();
		chips.DrawChip(500, 200, c.kind);
		// A wrong count ends the test here, so drawn[0] exists when it is read below.
		ASSERT_EQ(pics.drawn.size(), c.drawn ? 1U : 0U) << "kind " << c.kind;
		if (!c.drawn) continue;
		// The field point less the view offset.
		EXPECT_EQ(pics.drawn[0].pic, chips.Picture(c.kind));
		// 500 - 30 = 470, and 200 - (-20) = 220.
		EXPECT_EQ(pics.drawn[0].x, 470);
		EXPECT_EQ(pics.drawn[0].y, 220);
	}
}

TEST_F(ShowChipTest, NothingIsDrawnWithoutABattleField)
{
	const TShowChip chips(&pics);
	// The pictures stay in place, so the missing field alone stops the three calls.
	FightField = nullptr;
	chips.DrawChip(10, 10, 1);
	chips.DrawPicture(10, 10, 55);
	chips.DrawGridChip(10, 10);
	EXPECT_TRUE(pics.drawn.empty());
}

TEST_F(ShowChipTest, AnyPictureAtAFieldPoint)
{
	const TShowChip chips(&pics);
	chips.DrawPicture(40, 0, 77);
	// -1 stands for no picture and is skipped, leaving only the first call's draw at (40 - 30, 0 +
	// 20).
	chips.DrawPicture(40, 0, -1);
	ASSERT_EQ(pics.drawn.size(), 1U);
	EXPECT_EQ(pics.drawn[0].pic, 77);
	EXPECT_EQ(pics.drawn[0].x, 10);
	EXPECT_EQ(pics.drawn[0].y, 20);
}

TEST_F(ShowChipTest, TheGridChipIsThePlainFrameUnlessTheGridIsHiddenOrHasNoPicture)
{
	{
		const TShowChip chips(&pics);
		chips.DrawGridChip(130, 80);
		ASSERT_EQ(pics.drawn.size(), 1U);
		EXPECT_EQ(pics.drawn[0].pic, 100);
		EXPECT_EQ(pics.drawn[0].x, 100);
		// The flag is read at draw time: the same markers object stops drawing and the count stays
		// at 1.
		pics.gridHidden = true;
		chips.DrawGridChip(130, 80);
		EXPECT_EQ(pics.drawn.size(), 1U);
	}
	pics.gridHidden = false;
	// The archive lacks this name as well, so a load cannot bring it back.
	pics.cached.erase("none");
	pics.drawn.clear();
	const TShowChip withoutFrame(&pics);
	withoutFrame.DrawGridChip(130, 80);
	EXPECT_TRUE(pics.drawn.empty());
}

TEST_F(ShowChipTest, MarkersWithoutPicturesDrawNothing)
{
	const TShowChip chips(nullptr);
	EXPECT_EQ(chips.Picture(1), -1);
	chips.DrawChip(0, 0, 1);
	// Even a picture given by its number is not drawn, as there is nothing to draw it with.
	chips.DrawPicture(0, 0, 5);
	chips.DrawGridChip(0, 0);
	EXPECT_TRUE(pics.drawn.empty());
}

// The field's kind markers: every cell's kind picture at its screen point less the scroll,
// cells past the view's right or bottom edge (plus 100) left out, none under the developer
// switch.
TEST_F(ShowChipTest, TheFieldMarksEveryCellInViewWithItsKindUnlessTheSwitchHidesThem)
{
	// The field takes its marker pictures while it is constructed, so the one from SetUp will not
	// do. The setter is emptied right after, yet the draw below still uses pics.
	SetMarkerPictures(&pics);
	field = std::make_unique<TFightField>(host, 0, false, false, 0);
	SetMarkerPictures(nullptr);
	// The assignment above destroyed the field from SetUp, so the global has to move to the new
	// one before it is used.
	FightField = field.get();
	// Without scroll a recorded position equals what CellToScreen returns, which drawnAt relies
	// on.
	field->ScrollX = field->ScrollY = 0;
	field->Cells.At(1, 1).Kind = 1;
	field->Cells.At(2, 2).Kind = 7; // no picture
	field->Cells.At(3, 2).Kind = 15; // beyond the last kind
	field->Cells.At(10, 2).Kind = 2;
	field->Cells.At(11, 2).Kind = 2; // past the right edge
	field->Cells.At(1, 30).Kind = 3; // past the bottom edge
	const auto drawnAt = [&](std::int32_t x, std::int32_t y) {
		const ScreenPoint p = CellToScreen(x, y);
		// Stays -1 when nothing was drawn at the cell's point, which covers both kinds without a
		// picture and cells out of view.
		std::int32_t pic = -1;
		for (const test::DrawnPic &d : pics.drawn)
			if (d.x == p.X && d.y == p.Y) pic = d.pic;
		return pic;
	};
	field->DrawCellKinds();
	// Cell (1, 2) was not given a kind and shows picture 100, that of kind 0. Columns 10 and 11
	// lie on either side of the right edge.
	struct Case {
		std::int32_t x, y, pic;
	} const cases[] = { { 1, 1, 101 }, { 2, 2, -1 }, { 3, 2, -1 }, { 10, 2, 102 }, { 11, 2, -1 }, { 1, 30, -1 },
		{ 1, 2, 100 }, { 50, 100, -1 } };
	for (const Case &c : cases)
		EXPECT_EQ(drawnAt(c.x, c.y), c.pic) << c.x << "," << c.y;
	pics.drawn.clear();
	pics.gridHidden = true;
	field->DrawCellKinds();
	EXPECT_TRUE(pics.drawn.empty());
}

} // namespace
} // namespace orvel
