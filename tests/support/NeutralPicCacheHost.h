// Neutral answers of PicCacheHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "gfx/Kilpa_texmgr.h"
#include "gfx/PicCacheHost.h"

namespace orvel::test {

class NeutralPicCacheHost : public PicCacheHost {
public:
	int MemoryMode() const override { return 0; }
	std::int32_t ScreenWidth() const override { return 800; }
	std::int32_t ScreenHeight() const override { return 600; }
	bool UseSoftwareDraw() const override { return true; }
	void AddMemoLine(std::string_view) override { }
	void AdjustPictureMemory(int, std::int64_t) override { }
	std::span<std::uint16_t> StillBuffer() override { return {}; }
	bool StillBufferBusy() const override { return false; }
	std::span<std::uint16_t> FlyMapBuffer() override { return {}; }
	std::span<std::uint16_t> FlyViewBuffer() override { return {}; }
	std::pair<std::int32_t, std::int32_t> PlayerViewPosition() const override { return { 0, 0 }; }
	bool PlayerIsRobotOrFlying() const override { return false; }
};

inline NeutralPicCacheHost &TheNeutralPicCacheHost()
{
	static NeutralPicCacheHost neutral;
	return neutral;
}
inline const bool kNeutralPicCacheHostInstalled = (SetPicCacheHostFallback(&TheNeutralPicCacheHost()), true);

} // namespace orvel::test
