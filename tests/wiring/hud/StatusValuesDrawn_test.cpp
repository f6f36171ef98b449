// The status bar's value drawings as the running client draws them onto its back buffer:
// the EXP bar through the client's own experience table, the rank icon's hover box (its
// place, width and one or two lines), and the security-lock icon's place after the gold.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Kilpa_texmgr.h"
#include "hud/StatusValues.h"
#include "rules/TCalculator.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"

namespace orvel {
namespace {

constexpr std::uint16_t kGround = 0x1234, kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;

class StatusValuesDrawnTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		cache = GetPicCache();
		ASSERT_NE(cache, nullptr);
		// Pure green is the pictures' own transparent colour.
		Solid("Main_Empty", 102, 8, { 0, 254, 0 });
		Solid("Main_Exp", 100, 6, { 255, 0, 0 });
		Solid("Icon_Army_PFC", 16, 16, { 0, 254, 0 });
		// Eleven 9 x 7 glyphs: the digits are placed 6 apart.
		Solid("Num_MainInfo", 9, 77, { 255, 0, 0 });
		Clear();
	}
	// Keyed pictures go onto the screen surface, parts and boxes into the back buffer.
	void Clear()
	{
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), kGround);
		std::fill(form->SurfaceBuffer.begin(), form->SurfaceBuffer.end(), kGround);
	}
	void Solid(const char *name, int width, int height, test::Rgb colour)
	{
		cache->LoadBmpFromStream(test::BmpFile24(width, height, test::SolidPixels(width, height, colour)), name, "",
		    0, true);
		ASSERT_GE(cache->GetPicIndex(name), 0) << name;
	}
	std::uint16_t At(int x, int y) const
	{
		const auto at = static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x);
		return form->SurfaceBuffer[at] != kGround ? form->SurfaceBuffer[at] : form->BackBuffer[at];
	}
	TStartupLoader loader;
	TJarvo_CachePicDB *cache = nullptr;
};

// A reborn character (its table needs no formula file): half of the next level's need reached fills half the bar, which stands 68 right of and
// 113 above the values; below the level's base the bar stays empty.
TEST_F(StatusValuesDrawnTest, TheExpBarFollowsTheClientsExperienceTable)
{
	ASSERT_NE(Calculator, nullptr);
	const std::uint32_t base = Calculator->TotalExpOfLevel(10, true);
	const std::uint32_t need = Calculator->ExpOfLevel(11, true);
	ASSERT_GE(need, 2u);
	hud::StatusValues &values = hud::MainStatusValues();
	const TPoint pos { 100, 300 };
	struct Case {
		std::uint32_t exp;
		int filled; // columns of the fill
	} cases[] = { { base + need / 2, 50 }, { base > 0 ? base - 1 : 0, 0 }, { base + need * 2, 100 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.exp);
		Clear();
		values.DrawExpPair(10, c.exp, 1, pos, false, { 0, 0 });
		EXPECT_EQ(At(168, 187), kGreen); // the frame's corner
		if (c.filled > 0) EXPECT_EQ(At(169 + c.filled - 1, 188), kRed);
		EXPECT_EQ(At(169 + c.filled, 188), kGreen);
	}
}

TEST_F(StatusValuesDrawnTest, TheRankHoverBoxHasOneOrTwoLines)
{
	const hud::StatusValues &values = hud::MainStatusValues();
	const TPoint icon { 300, 300 };
	struct Case {
		std::int32_t exploit, placement;
		TPoint origin;
		int width, height; // 8 x the longer line's length + 7; 22 or 44
	} cases[] = {
		{ -1, 0, { 324, 300 }, 31, 22 }, // "PFC" only
		{ 25, 1, { 300, 280 }, 87, 44 }, // "Exploit:25" is the longer line
		{ 7, 2, { 300, 260 }, 79, 44 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.exploit);
		Clear();
		values.DrawRankIcon(3, icon, c.exploit, c.placement, 0, { 305, 305 });
		EXPECT_EQ(At(c.origin.X, c.origin.Y), kBlue);
		EXPECT_EQ(At(c.origin.X + c.width - 1, c.origin.Y + c.height - 1), kBlue);
		EXPECT_NE(At(c.origin.X + c.width, c.origin.Y + c.height - 1), kBlue);
		EXPECT_NE(At(c.origin.X, c.origin.Y + c.height), kBlue);
	}
	// Outside its 16 x 16 box the icon shows no hint.
	Clear();
	values.DrawRankIcon(3, icon, -1, 0, 0, { 316, 305 });
	EXPECT_EQ(At(300, 300), kGreen);
	EXPECT_EQ(At(324, 300), kGround);
	// Ranks outside 1..11 draw nothing.
	values.DrawRankIcon(12, { 400, 400 }, -1, 0, 0, { 405, 405 });
	EXPECT_EQ(At(400, 400), kGround);
}

// The lock icon goes 5 right of the gold's last digit, its bottom on the digits' bottom
// (two further up while locked); whoever drew gold last moves it.
TEST_F(StatusValuesDrawnTest, TheLockIconFollowsTheGoldDrawnLast)
{
	hud::StatusValues &values = hud::MainStatusValues();
	const bool keptLock = values.LockState;
	struct Case {
		bool locked;
		std::int32_t gold;
		TPoint pos;
		TPoint icon;
	} cases[] = {
		{ false, 1234, { 100, 200 }, { 135 + 4 * 6 + 5, 201 - (16 - 7) } },
		{ true, 5, { 40, 50 }, { 75 + 6 + 5, 51 - (18 - 7) } },
	};
	for (const Case &c : cases) {
		values.LockState = c.locked;
		values.DrawNumberBox(c.gold, c.pos, true);
		EXPECT_EQ(values.LockIconPos, c.icon) << c.gold;
	}
	EXPECT_EQ(At(75, 51), kRed); // the digit drawn after the label's 35, 1
	values.LockState = keptLock;
}

} // namespace
} // namespace orvel
