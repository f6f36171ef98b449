// Thrown objects in the running client: the characters, the map view, the fireworks and
// the sounds the throws use.
#include <memory>
#include <random>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "minigames/TSportManage.h"
#include "rules/ThrownObjects.h"
#include "shell/ShellThrows.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "world/IdKinds.h"
#include "world/Morla_Effect.h"

namespace orvel {

namespace {

// Answers the throw rules from live client state, and keeps the rules object that asks.
// InstallSceneThrows builds that object over this adapter and publishes it through SetSceneThrows;
// SceneThrowsFrame then advances the hit reactions, doing nothing while none is installed. Slot 0
// stands for the local player and slots from 1 up for the others.
class ShellThrowWorld final : public ThrowWorld {
public:
	bool ThrowsBlocked() const override
	{
		return LocalFightState() != 0 || SportGameNo() != 0;
	}
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	THuman *Character(std::int32_t slot) override
	{
		if (slot == 0) return Player;
		return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
	}
	std::int32_t SlotOfId(std::uint32_t id) const override
	{
		if (Player != nullptr && Player->Id == id) return 0;
		// Slot 0 already means the local player, so a lookup result below 1 is turned into -1
		// instead of being passed on.
		const std::int32_t slot = HumManage != nullptr ? HumManage->IndexOfId(id) : 0;
		return slot >= 1 ? slot : -1;
	}
	void LaunchObject(
	    std::uint8_t kind, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) override
	{
		if (TMorla_EffectManage *fireworks = Fireworks()) fireworks->LaunchFirework(kind, fromX, fromY, toX, toY);
	}
	std::uint8_t ObjectKindAt(std::int32_t x, std::int32_t y) const override
	{
		const TMorla_EffectManage *fireworks = Fireworks();
		return fireworks != nullptr ? fireworks->ZoneKindAt(x, y) : 0;
	}
	bool InBattle(const THuman &character) const override
	{
		if (&character == Player) return LocalFightState() != 0;
		return character.FightState != 0;
	}
	std::uint8_t IdKind(std::uint32_t id) const override { return IdKindOf(static_cast<std::int32_t>(id)); }
	int Random(int below) override
	{
		// A bound of 6 gives 0 to 5; zero or a negative bound gives 0, which also keeps the
		// remainder from dividing by zero.
		return below > 0 ? static_cast<int>(engine_() % static_cast<std::uint32_t>(below)) : 0;
	}
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }

private:
	std::minstd_rand engine_ { 23249 };
};

// Declared before gThrows, so at exit it is destroyed after the rules object built over it.
ShellThrowWorld gThrowWorld;
std::unique_ptr<THumManageThrows> gThrows;

} // namespace

void InstallSceneThrows(bool on)
{
	// The published pointer is withdrawn before its object is destroyed, so no dangling pointer
	// stays behind.
	SetSceneThrows(nullptr);
	gThrows.reset();
	if (!on) return;
	gThrows = std::make_unique<THumManageThrows>(gThrowWorld);
	SetSceneThrows(gThrows.get());
}

void SceneThrowsFrame()
{
	if (gThrows == nullptr) return;
	gThrows->UpdateHitReaction(0);
	const std::int32_t count = HumManage != nullptr ? HumManage->PlayerCount : 0;
	// The count is itself the last slot visited, capped at MaxOtherPlayers.
	for (std::int32_t slot = 1; slot <= count && slot <= MaxOtherPlayers; ++slot)
		gThrows->UpdateHitReaction(slot);
}

void DescribeSceneThrows(std::string &out)
{
	if (Player == nullptr) return;
	out += "throw-react " + std::to_string(Player->ReactState) + " motion " + std::to_string(Player->Motion) + " saved "
	    + std::to_string(Player->SavedMotion) + " hit-kind " + std::to_string(Player->HitKind) + "\n";
}

} // namespace orvel
