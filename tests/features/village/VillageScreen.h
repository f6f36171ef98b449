// A frame's back buffer with a picture cache drawing onto it, for tests that look at the
// pixels a village window draws.
#pragma once

#include "gfx/JournalTestScreen.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/UiTestKit.h"

namespace orvel::test {

struct VillageScreen {
	JournalTestScreen screen { uitest::FrameW, uitest::FrameH };
	uitest::FrameDrawControl control { screen.back.Px };
	TJarvo_CachePicDB cache;
	VillageScreen()
	{
		screen.journal.SetChecking(false);
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(screen.back.Bits());
		cache.SetPixelLimit(DefaultPixelLimit);
		SetPicCache(&cache);
	}
	~VillageScreen() { SetPicCache(nullptr); }
	VillageScreen(const VillageScreen &) = delete;
	VillageScreen &operator=(const VillageScreen &) = delete;
	std::uint16_t At(std::int32_t x, std::int32_t y) const
	{
		return screen.back.Px[static_cast<std::size_t>(y) * uitest::FrameW + static_cast<std::size_t>(x)];
	}
};

} // namespace orvel::test
