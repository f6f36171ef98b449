// Neutral answers of PicDrawControl for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "gfx/PicCacheHost.h"

namespace orvel::test {

class NeutralPicDrawControl : public PicDrawControl {
public:
	std::int32_t Width() const override { return {}; }
	std::int32_t Height() const override { return {}; }
	SurfaceView Surface() override { return {}; }
	std::optional<std::int64_t> FreeSurfaceMemory() const override { return std::nullopt; }
};

} // namespace orvel::test
