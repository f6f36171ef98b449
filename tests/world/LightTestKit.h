// Shared pieces of the light and effect tests: a picture cache on a small back buffer
// installed as the program's cache, the fake clock, a recording light host, and writers
// of solid pictures and frame strips.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/PicCacheTestKit.h"
#include "platform/Clock.h"
#include "support/NeutralLightHost.h"
#include "world/FrameClock.h"
#include "world/LightHost.h"

namespace orvel::testkit {

class RecordingLightHost final : public orvel::test::NeutralLightHost {
public:
	bool BattleRunning() const override { return battle; }
	ScreenPoint BattleShake() const override { return shake; }
	bool FighterExplosionPending(std::int32_t slot) const override { return slot == fighter && pending; }
	bool FighterExplosionShown(std::int32_t slot) const override { return slot == fighter && shown; }
	void SetFighterExplosionShown(std::int32_t slot) override
	{
		if (slot == fighter) shown = true;
	}
	ScreenPoint MapView() const override { return view; }
	ScreenPoint BuildingCellToPixel(std::int32_t x, std::int32_t y) const override { return { x * 100, y * 10 }; }
	void PlaySound(std::string_view path) override { sounds.emplace_back(path); }

	bool battle = false;
	ScreenPoint shake;
	std::int32_t fighter = 5;
	bool pending = false, shown = false;
	ScreenPoint view;
	std::vector<std::string> sounds;
};

// Distinct, exactly representable colours, none black (the colour key) or pure green.
inline test::Rgb LightColour(int i)
{
	return { static_cast<std::uint8_t>(8 * (i % 30 + 1)), static_cast<std::uint8_t>(4 * (i % 60 + 2)), 16 };
}

class LightTest : public PicCacheTest {
protected:
	LightTest()
	    : PicCacheTest(120, 120)
	{
	}
	void SetUp() override
	{
		platform::SetClock(&clock);
		SetLightHost(&lightHost);
		SetPicCache(&cache);
		FrameClock = clock.TickCount();
	}
	void TearDown() override
	{
		SetPicCache(nullptr);
		SetLightHost(nullptr);
		platform::SetClock(nullptr);
		FrameClock = 0;
	}

	// Registers a picture of one colour and answers its index.
	std::int32_t AddSolid(const std::string &name, int width, int height, test::Rgb colour)
	{
		dir.Write("pic/" + name + ".bmp", SolidBmp(width, height, colour));
		cache.LoadPicFile("pic\\", name, 0, true);
		return cache.GetPicIndex(name);
	}
	// A vertical strip of frames, frame i (from 0) in LightColour(i).
	std::int32_t AddStrip(const std::string &name, int width, int frameHeight, int frames)
	{
		std::vector<test::Rgb> pixels;
		for (int f = 0; f < frames; ++f)
			for (int i = 0; i < width * frameHeight; ++i)
				pixels.push_back(LightColour(f));
		dir.Write("pic/" + name + ".bmp", test::BmpFile24(width, frameHeight * frames, pixels));
		cache.LoadPicFile("pic\\", name, 0, true);
		return cache.GetPicIndex(name);
	}
	// Both clocks forward.
	void Advance(std::uint32_t ms)
	{
		clock.Advance(ms);
		FrameClock = clock.TickCount();
	}
	// The top-left pixel of what was drawn, or (-1, -1) when the buffer is untouched.
	ScreenPoint FirstTouched() const
	{
		for (std::int32_t y = 0; y < control.Height(); ++y)
			for (std::int32_t x = 0; x < control.Width(); ++x)
				if (At(x, y) != Untouched) return { x, y };
		return { -1, -1 };
	}

	platform::FakeClock clock { 1000 };
	RecordingLightHost lightHost;
};

} // namespace orvel::testkit
