// The lights' and short effects' view of the game (wiring): the battle, the map view,
// the village grid and the sound player, answered from the shell's table.
#include "wiring/world/LightHost.h"

#include "actors/Kestu_HumManage.h"
#include "battle/TFightField.h"
#include "features/village/Yorva_Architecture.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/LightHost.h"

namespace orvel {

namespace {

// Gives the lights and short effects their answers from the battle field, the map view, the
// village grid and the sound player, read anew on each call. Battle answers fall back to false or
// a zero point while no battle field exists. The explosion methods share the field's pending and
// shown marks, which are indexed by fighter slot. The host itself holds no state, so installing it
// only hands over a pointer.
class ShellLightHost final : public LightHost {
public:
	bool BattleRunning() const override
	{
		return LocalFightState() != 0 && FightField != nullptr;
	}
	ScreenPoint BattleShake() const override
	{
		return FightField != nullptr ? ScreenPoint { FightField->ShakeOffset[0], FightField->ShakeOffset[1] }
		                             : ScreenPoint {};
	}
	bool FighterExplosionPending(std::int32_t slot) const override
	{
		// Slots count from 1 and index the array directly, without subtracting one; 0 and 201 are
		// refused before the array is touched.
		return FightField != nullptr && slot >= 1 && slot <= 200
		    && FightField->ExplosionPending[static_cast<std::size_t>(slot)] != 0;
	}
	bool FighterExplosionShown(std::int32_t slot) const override
	{
		return FightField != nullptr && slot >= 1 && slot <= 200
		    && FightField->ExplosionShown[static_cast<std::size_t>(slot)] != 0;
	}
	void SetFighterExplosionShown(std::int32_t slot) override
	{
		if (FightField != nullptr && slot >= 1 && slot <= 200)
			FightField->ExplosionShown[static_cast<std::size_t>(slot)] = 1;
	}
	ScreenPoint MapView() const override
	{
		// The qualifier is needed: the member of the same name hides the free function inside the
		// class.
		const MapPoint view = orvel::MapView();
		return { view.X, view.Y };
	}
	ScreenPoint BuildingCellToPixel(std::int32_t x, std::int32_t y) const override
	{
		const TArchitectureMng *m = WiredArchitecture();
		const TDiamondGrid &g = m->Grid();
		// Cells count from 1 up to and including the grid's size, so on a grid 10 wide x = 10 is
		// converted while 0 and 11 give the -1, -1 answer.
		if (x < 1 || x > g.XCount || y < 1 || y > g.YCount) return { -1, -1 };
		const GridPoint p = m->CellToPixel({ x, y });
		return { p.X, p.Y };
	}
	void PlaySound(std::string_view name) override { PlaySoundEffect(AppPath + std::string(name)); }
};

ShellLightHost gShellLightHost;

} // namespace

void InstallShellLightHost(bool install) { SetLightHost(install ? &gShellLightHost : nullptr); }

} // namespace orvel
