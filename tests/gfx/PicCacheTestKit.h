// Shared pieces of the picture-cache tests: a fake drawing control and host with a
// small back buffer, a game folder in a temp dir, and writers of pattern bitmaps whose
// decoded pixels are easy to name.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Kilpa_texmgr.h"
#include "platform/AppState.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/NeutralPicCacheHost.h"
#include "support/NeutralPicDrawControl.h"
#include "support/TempDir.h"

namespace orvel::testkit {

// The back buffer's untouched value: no pattern pixel has it.
inline constexpr std::uint16_t Untouched = 0x7777;

class FakeDrawControl final : public orvel::test::NeutralPicDrawControl {
public:
	FakeDrawControl(std::int32_t width, std::int32_t height)
	    : width_(width)
	    , height_(height)
	    , screen(std::size_t(width) * height + 8, Untouched)
	{
	}
	std::int32_t Width() const override { return width_; }
	std::int32_t Height() const override { return height_; }
	SurfaceView Surface() override { return { screen.data(), width_, height_, width_ * 2 }; }
	std::optional<std::int64_t> FreeSurfaceMemory() const override { return freeMemory; }

	std::optional<std::int64_t> freeMemory;
	std::int32_t width_, height_;
	std::vector<std::uint16_t> screen; // the surface path's destination
};

class FakeHost final : public orvel::test::NeutralPicCacheHost {
public:
	int MemoryMode() const override { return memoryMode; }
	std::int32_t ScreenWidth() const override { return screenWidth; }
	std::int32_t ScreenHeight() const override { return screenHeight; }
	bool UseSoftwareDraw() const override { return software; }
	void AddMemoLine(std::string_view line) override { memo.emplace_back(line); }
	void AdjustPictureMemory(int mode, std::int64_t bytes) override
	{
		if (mode == 0)
			pictureMemory += bytes;
		else if (mode == 1)
			pictureMemory = std::max<std::int64_t>(0, pictureMemory - bytes);
	}
	std::span<std::uint16_t> StillBuffer() override { return still; }
	bool StillBufferBusy() const override { return stillBusy; }
	std::span<std::uint16_t> FlyMapBuffer() override { return flyMap; }
	std::span<std::uint16_t> FlyViewBuffer() override { return flyView; }
	std::pair<std::int32_t, std::int32_t> PlayerViewPosition() const override { return playerView; }
	bool PlayerIsRobotOrFlying() const override { return flying; }

	int memoryMode = 0;
	std::int32_t screenWidth = 20, screenHeight = 10;
	bool software = true;
	std::vector<std::string> memo;
	std::int64_t pictureMemory = 0;
	std::vector<std::uint16_t> still;
	bool stillBusy = false;
	std::vector<std::uint16_t> flyMap, flyView;
	std::pair<std::int32_t, std::int32_t> playerView { 0, 0 };
	bool flying = false;
};

// The colour of pattern pixel (x, y) and its decoded RGB565 value: each pixel is distinct
// and none is near black or pure green.
inline test::Rgb PatternColour(int x, int y, int seed = 0)
{
	return { static_cast<std::uint8_t>(((x + seed) % 31 + 1) * 8), static_cast<std::uint8_t>((y % 62 + 1) * 4), 8 };
}
inline std::uint16_t PatternPixel(int x, int y, int seed = 0)
{
	return static_cast<std::uint16_t>((((x + seed) % 31 + 1) << 11) | ((y % 62 + 1) << 5) | 1);
}

inline std::string PatternBmp(int width, int height, int seed = 0)
{
	std::vector<test::Rgb> pixels;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			pixels.push_back(PatternColour(x, y, seed));
	return test::BmpFile24(width, height, pixels);
}

inline std::string SolidBmp(int width, int height, test::Rgb colour)
{
	return test::BmpFile24(width, height, test::SolidPixels(width, height, colour));
}

// A cache on a temp game folder, drawing onto a small back buffer.
class PicCacheTest : public ::testing::Test {
protected:
	explicit PicCacheTest(std::int32_t width = 20, std::int32_t height = 10)
	    : control(width, height)
	    , back(std::size_t(width) * height + 8, Untouched)
	{
		host.screenWidth = width;
		host.screenHeight = height;
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(back.data());
		cache.SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
		cache.SetPixelLimit(DefaultPixelLimit);
	}
	~PicCacheTest() override { platform::SetAppMinimised(false); }

	std::uint16_t At(std::int32_t x, std::int32_t y) const { return back[std::size_t(y) * control.Width() + x]; }
	void ClearBack() { std::fill(back.begin(), back.end(), Untouched); }
	// Row y of the back buffer from x0, n pixels.
	std::vector<std::uint16_t> Row(std::int32_t y, std::int32_t x0, std::int32_t n) const
	{
		return { back.begin() + std::ptrdiff_t(y) * control.Width() + x0,
			back.begin() + std::ptrdiff_t(y) * control.Width() + x0 + n };
	}

	test::TempDir dir;
	test::ScopedGameFolder game { dir.Path() };
	FakeHost host;
	FakeDrawControl control;
	std::vector<std::uint16_t> back;
	TJarvo_CachePicDB cache { &host };
};

} // namespace orvel::testkit
