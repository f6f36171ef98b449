// What the lights and short effects (maps and effects subsystem) need of the battle
// field, the scene map, the village map and the sound player. The shell installs the
// real host; until then the default answers: no battle, the view at (0, 0), no sound.
#pragma once

#include <cstdint>
#include <string_view>

#include "world/CellGrid.h"

namespace orvel {

class LightHost {
public:
	virtual ~LightHost() = default;
	// A battle runs; its screen-shake offset (0, 0 while the field is still).
	virtual bool BattleRunning() const = 0;
	virtual ScreenPoint BattleShake() const = 0;
	// A battle fighter's explosion flags (slot 1..200); the shown flag is set by the
	// explosion effect once its delay has passed.
	virtual bool FighterExplosionPending(std::int32_t) const = 0;
	virtual bool FighterExplosionShown(std::int32_t) const = 0;
	virtual void SetFighterExplosionShown(std::int32_t) = 0;
	// The scene map's view origin (its left and top in map pixels).
	virtual ScreenPoint MapView() const = 0;
	// The pixel point of a cell of the local player's village building grid; (-1, -1)
	// for a cell outside it.
	virtual ScreenPoint BuildingCellToPixel(std::int32_t, std::int32_t) const = 0;
	// Plays one sound effect, a path under the program folder ("sound\SEB0015.wav").
	virtual void PlaySound(std::string_view) = 0;
};

LightHost &GetLightHost();
// Installs the host (nullptr uninstalls it); the caller keeps ownership.
void SetLightHost(LightHost *host);
// What answers while none is installed (tests set a neutral one).
void SetLightHostFallback(LightHost *fallback);

} // namespace orvel
