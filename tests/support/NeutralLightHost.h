// Neutral answers of LightHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "world/LightHost.h"

namespace orvel::test {

class NeutralLightHost : public LightHost {
public:
	bool BattleRunning() const override { return false; }
	ScreenPoint BattleShake() const override { return {}; }
	bool FighterExplosionPending(std::int32_t) const override { return false; }
	bool FighterExplosionShown(std::int32_t) const override { return false; }
	void SetFighterExplosionShown(std::int32_t) override { }
	ScreenPoint MapView() const override { return {}; }
	ScreenPoint BuildingCellToPixel(std::int32_t, std::int32_t) const override { return { -1, -1 }; }
	void PlaySound(std::string_view) override { }
};

inline NeutralLightHost &TheNeutralLightHost()
{
	static NeutralLightHost neutral;
	return neutral;
}
inline const bool kNeutralLightHostInstalled = (SetLightHostFallback(&TheNeutralLightHost()), true);

} // namespace orvel::test
