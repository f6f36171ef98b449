// The minigames' strip effects as the running client draws them: the host plays the rows a
// game names from the first of them, and adds them onto the picture at the game's level
// (255 copies them colour-keyed).
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Kilpa_texmgr.h"
#include "minigames/SportHost.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"

namespace orvel {
namespace {

class StripEffectTest : public test::WorldWindowTest {
protected:
	static constexpr int kW = 4, kRowH = 2, kRows = 9, kX = 100, kY = 100;
	// The frame is drawn centred above its anchor.
	static constexpr int kLeft = kX - kW / 2, kTop = kY - kRowH;

	void Clear() { std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), std::uint16_t { 0x4208 }); }
	std::vector<std::uint16_t> Drawn() const
	{
		const std::int32_t pitch = form->PicCache->ScreenWidth();
		std::vector<std::uint16_t> out;
		for (int y = kTop; y < kTop + kRowH; ++y)
			for (int x = kLeft; x < kLeft + kW; ++x)
				out.push_back(form->BackBuffer[static_cast<std::size_t>(y * pitch + x)]);
		return out;
	}
};

TEST_F(StripEffectTest, TheHostDrawsTheFirstNamedRowAtTheNamedLevel)
{
	CreateBare();
	std::vector<test::Rgb> pixels;
	for (int row = 0; row < kRows; ++row)
		for (int i = 0; i < kW * kRowH; ++i)
			pixels.push_back({ static_cast<std::uint8_t>(24 * (row + 1)), static_cast<std::uint8_t>(8 * (row + 2)), 40 });
	dir.Write("pic/StripEffect.bmp", test::BmpFile24(kW, kRowH * kRows, pixels));
	TJarvo_CachePicDB &cache = *form->PicCache;
	cache.LoadPicFile(AppPath + "pic\\", "StripEffect", 0, true);
	const std::int32_t strip = cache.GetPicIndex("StripEffect");
	ASSERT_NE(strip, -1);
	SportHost &host = *SportHostOf();
	struct Case {
		std::uint8_t first, last, level;
	};
	// The whack game's hit (rows 4..9 added at 30) and its blast (rows 1..4 copied).
	for (const Case c : { Case { 4, 9, 30 }, Case { 1, 4, 255 } }) {
		const TRect row { 0, (c.first - 1) * kRowH, kW, c.first * kRowH };
		Clear();
		if (c.level == 255)
			cache.DrawPicRectToBuffer(strip, kLeft, kTop, row, nullptr);
		else
			cache.DrawPicPartAdd(strip, kLeft, kTop, row, c.level);
		const std::vector<std::uint16_t> want = Drawn();
		Clear();
		host.StartPicLight(7, strip, 70, c.first, c.last, kRows, kX, kY, c.level);
		EXPECT_FALSE(host.DrawPicLight(7));
		EXPECT_EQ(Drawn(), want) << int(c.first) << ".." << int(c.last) << " level " << int(c.level);
	}
}

} // namespace
} // namespace orvel
