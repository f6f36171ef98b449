// Weather and scene particles and the falling bags (maps and effects subsystem): the nine
// small particle classes of one family (leaves, second leaves, snow, rain, stars, steam,
// bubbles, ribbons and bags), which differ only in their constants, and the one manager
// TLorvi_EffectManage that spawns, moves, retires and draws them in two passes around the
// characters, paints the full-screen tints and keeps the queue of falling bags.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gfx/GfxTypes.h"
#include "platform/Clock.h"
#include "world/MapHost.h"

namespace orvel {

// The particle classes, named by the game's classes.
enum class ParticleClass : std::uint8_t { TLeaf, TLeaf2, TSnow, TRain, TStar, TSteam, TBubble, TRibbon, TBribe };

class TSceneParticle {
public:
	explicit TSceneParticle(ParticleClass kind = ParticleClass::TSnow)
	    : Kind(kind)
	{
	}

	ParticleClass Kind;
	std::uint8_t Active = 0;
	std::array<std::int32_t, 6> Pictures { -1, -1, -1, -1, -1, -1 };
	std::uint8_t Size = 1; // the size, or a ribbon's variant
	std::uint8_t Frame = 0;
	std::uint8_t FrameCount = 0; // bags only
	std::uint8_t Variant = 1; // bags only
	// Per size for steam and bubbles; the others use entry 0 for every size.
	std::array<std::int32_t, 4> FrameWidth {};
	std::array<std::int32_t, 4> FrameHeight {};
	std::int32_t X = 0, Y = 0;
	std::int32_t TargetX = 0, TargetY = 0;
	std::uint32_t StepTick = 0;
	std::int32_t FrameInterval = 0;
	std::int32_t SwayAmplitude = 0;
	std::uint8_t SpeedClass = 0;
	std::uint8_t Arrived = 0;
	std::uint8_t SwayDir = 1;
	std::uint8_t SwayPhase = 0;
	std::int32_t SwayOffset = 0;
	std::int32_t GroundSlot = 0; // bags: the ground item slot it brings

	// The spawn at a fresh start, with the view origin of the moment.
	void Reset();
	// A bag's spawn towards its landing point, in the given style (1..4).
	void ResetBag(std::int32_t TargetX_, std::int32_t TargetY_, std::int32_t Style);
	void Update() { Move(); }
	void Move();
	void Sway();
	void Draw();

	double Speed() const;
};

class TLorvi_EffectManage {
public:
	TLorvi_EffectManage();

	// Whether a scene has an effect kind (kinds 1, 2, 3, 10..13 from the scene's effect
	// code; 4 and 5 for scene 10993 alone).
	bool SceneHasEffect(std::uint8_t Kind, std::uint16_t SceneNo) const;
	// Kind 0 means the kinds of the player's scene; another kind runs that kind alone.
	void DrawPass1(std::uint8_t Kind);
	void DrawPass2(std::uint8_t Kind);

	// ---- The falling bags.
	// The look of the bags queued next (1..4) and the highest pool slot used (200 once the
	// first bag is queued).
	std::int32_t BagStyle = 1;
	std::uint8_t BagLimit = 0;
	std::int32_t BagCount = 0;
	// The bag style of an item number (the item handlers set it before queuing).
	static std::int32_t BagStyleForItem(std::int32_t ItemNo);
	// Queues a bag for the ground item of Slot, landing at map pixel (X, Y). False when no
	// bag was queued (the pool is full or not in use yet).
	bool AddBribe(std::int32_t Slot, std::int32_t X, std::int32_t Y);
	// The items handlers' call: style and limit set, the bag queued; an item that finds
	// the pool full is shown at once instead of staying invisible and out of reach.
	void QueueItemBag(std::int32_t Slot, std::int32_t ItemNo, std::int32_t X, std::int32_t Y);
	void TickBribes();
	void UpdateBribes();
	void DrawBribes();
	void RemoveBribe(std::int32_t Index);
	void ClearBribes();
	const TSceneParticle *Bag(std::int32_t Index) const;

	// The pools, for the frame's work and for tests.
	std::vector<TSceneParticle> &Pool(ParticleClass Class);
	std::uint32_t SpawnStamp(ParticleClass Class) const;

private:
	void UpdatePool(ParticleClass Class);
	void DrawPool(ParticleClass Class, bool arrived);
	// The player's scene and its effect code, asked once a pass (nothing for a kind of its own).
	struct PassScene {
		std::uint16_t SceneNo = 0;
		std::optional<std::uint8_t> Code;
	};
	static PassScene ScenePassFor(std::uint8_t Kind);
	static bool EffectOfCode(std::uint8_t Kind, const PassScene &Scene);
	static bool Selected(std::uint8_t Kind, std::uint8_t k, const PassScene &Scene);
	bool RibbonsHeld() const;
	bool SnowByRule() const;
	std::uint32_t &Stamp(ParticleClass Class);

	std::uint32_t leafStamp_, snowStamp_, rainStamp_, starStamp_, steamStamp_;
	std::uint32_t bubbleStamp_ = 0, ribbonStamp_ = 0;
	std::array<std::vector<TSceneParticle>, 8> pools_;
	std::array<std::unique_ptr<TSceneParticle>, 200> bags_;
};

// At least ms have passed since the tick count since, across the counter's wrap: the
// particles ask it several times each, every frame, in whole ticks.
inline bool ParticleTicksElapsed(std::uint32_t ms, std::uint32_t since)
{
	return platform::TicksSince(platform::TickCount(), since) >= ms;
}

// The program's one weather manager (nullptr until the main window makes it).
TLorvi_EffectManage *EffectManage();
void SetEffectManage(TLorvi_EffectManage *manager);

} // namespace orvel
