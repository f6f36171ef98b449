// The lights' and short effects' view of the game (client shell): the battle, the map view,
// the village grid and the sound player, answered from the shell's table.
#include "shell/WindowDirectory.h"

#include "shell/Kestu_Game.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "world/LightHost.h"

namespace orvel {

namespace {

// Answers the lights' questions by reading the shell's world table at the moment of each call;
// nothing is stored here, so an answer is as current as the table. The map view and the sounds go
// past the table to their own functions.
class ShellLightHost final : public LightHost {
public:
	bool BattleRunning() const override
	{
		// A battle state that is still set without a battle field does not count as a running
		// battle.
		return World().Get(WorldValue::PlayerBattleState) != 0 && World().Is(WorldValue::BattleFieldExists);
	}
	ScreenPoint BattleShake() const override
	{
		return { World().Get(WorldValue::BattleShakeX), World().Get(WorldValue::BattleShakeY) };
	}
	bool FighterExplosionPending(std::int32_t slot) const override
	{
		return World().Is(WorldValue::FighterExplosionPending, slot);
	}
	bool FighterExplosionShown(std::int32_t slot) const override
	{
		return World().Is(WorldValue::FighterExplosionShown, slot);
	}
	void SetFighterExplosionShown(std::int32_t slot) override
	{
		World().Call(WorldCall::SetFighterExplosionShown, ArgValue(slot));
	}
	ScreenPoint MapView() const override
	{
		const MapPoint view = orvel::MapView();
		return { view.X, view.Y };
	}
	ScreenPoint BuildingCellToPixel(std::int32_t x, std::int32_t y) const override
	{
		// The row goes into the high 16 bits and the column into the low ones: x 5, y 3 gives
		// 196613. The mask keeps a negative x from overwriting the row.
		const std::int32_t cell = (y << 16) | (x & 0xFFFF);
		if (!World().Is(WorldValue::BuildingCellInGrid, cell)) return { -1, -1 };
		return { World().Get(WorldValue::BuildingCellPixelX, cell), World().Get(WorldValue::BuildingCellPixelY, cell) };
	}
	void PlaySound(std::string_view name) override { PlaySoundEffect(AppPath + std::string(name)); }
};

ShellLightHost gShellLightHost;

} // namespace

void InstallShellLightHost(bool install) { SetLightHost(install ? &gShellLightHost : nullptr); }

} // namespace orvel
