// The weather manager: kind selection, the two passes, the pools' spawning and retiring,
// the tints and the falling bags (maps and effects subsystem).
#include <algorithm>
#include <optional>

#include "platform/Clock.h"
#include "world/Lorvi_SceneEffect.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Runs the weather from fixed pools and the falling bags from a queue of slots. Kind 0 selects
// effects by the scene's code, while another number runs that kind alone. Leaves, rain, bubbles
// and ribbons are updated in pass 1 and only drawn in pass 2, so pass 1 has to come first in a
// frame; snow and steam are handled wholly in pass 2. For bags, AddBribe fills a slot,
// UpdateBribes releases, lands and removes it, and BagCount has to match the filled slots, since
// TickBribes does nothing at 0.
constexpr std::size_t kPoolSizes[] = { 8, 8, 100, 200, 10, 200, 10, 200 };

struct PoolTiming {
	std::uint32_t spawnMs;
	int perSpawn;
	std::uint32_t retireMs;
};
// Spawn interval, spawned at a time, retire delay after arriving.
constexpr PoolTiming kPoolTimings[] = {
	{ 900, 1, 0 }, // leaves
	{ 900, 1, 0 }, // second leaves
	{ 500, 1, 0 }, // snow
	{ 30, 10, 450 }, // rain
	{ 2000, 1, 0 }, // stars
	{ 200, 1, 50 }, // steam
	{ 200, 1, 50 }, // bubbles
	{ 500, 1, 0 }, // ribbons
};

constexpr std::size_t PoolSlot(ParticleClass c) { return static_cast<std::size_t>(c); }

} // namespace

// Fills the pools with inactive particles that UpdatePool reuses. The stamps set here make the
// first spawn wait a full interval from now; those of bubbles and ribbons stay at 0 and do not.
TLorvi_EffectManage::TLorvi_EffectManage()
{
	const std::uint32_t now = platform::TickCount();
	leafStamp_ = snowStamp_ = rainStamp_ = starStamp_ = steamStamp_ = now;
	for (std::size_t i = 0; i < pools_.size(); ++i)
		pools_[i].assign(kPoolSizes[i], TSceneParticle(static_cast<ParticleClass>(i)));
}

std::vector<TSceneParticle> &TLorvi_EffectManage::Pool(ParticleClass Class) { return pools_[PoolSlot(Class)]; }

// With the shared stamp, a spawn in one leaf pool also restarts the 900 ms wait of the other.
std::uint32_t &TLorvi_EffectManage::Stamp(ParticleClass Class)
{
	switch (Class) {
	case ParticleClass::TLeaf:
	case ParticleClass::TLeaf2:
		return leafStamp_; // shared by both leaf kinds
	case ParticleClass::TSnow:
		return snowStamp_;
	case ParticleClass::TRain:
		return rainStamp_;
	case ParticleClass::TStar:
		return starStamp_;
	case ParticleClass::TSteam:
		return steamStamp_;
	case ParticleClass::TBubble:
		return bubbleStamp_;
	default:
		return ribbonStamp_;
	}
}

std::uint32_t TLorvi_EffectManage::SpawnStamp(ParticleClass Class) const
{
	return const_cast<TLorvi_EffectManage *>(this)->Stamp(Class);
}

bool TLorvi_EffectManage::SceneHasEffect(std::uint8_t Kind, std::uint16_t SceneNo) const
{
	return EffectOfCode(Kind, { SceneNo, GetMapHost().SceneEffectCode(SceneNo) });
}

// Kinds and scene codes are numbered differently: kind 3 answers to code 4 and kind 10 to code 3.
// A scene without a record has no effect, not even kinds 4 and 5, which otherwise go by the scene
// number.
bool TLorvi_EffectManage::EffectOfCode(std::uint8_t Kind, const PassScene &Scene)
{
	const std::optional<std::uint8_t> &code = Scene.Code;
	if (!code) return false;
	switch (Kind) {
	case 1: {
		if (*code == 1) return true;
		const MapHost &host = GetMapHost();
		// Area 2 of a house map follows the code of scene 10081, so leaves can fall there although
		// the scene's own code is not 1.
		const auto houseCode = host.SceneEffectCode(10081);
		return host.IsHouseMap(host.PlayerMapNumber()) && host.PlayerHouseArea() == 2 && houseCode && *houseCode == 1;
	}
	case 2:
		return *code == 2;
	case 3:
		return *code == 4;
	case 4:
	case 5:
		return Scene.SceneNo == 10993;
	case 10:
		return *code == 3;
	case 11:
		return *code == 5;
	case 12:
		return *code == 6;
	case 13:
		return *code == 7;
	default:
		return false;
	}
}

// A kind of its own needs no host lookup, because Selected then compares the numbers alone and
// does not read the empty scene.
TLorvi_EffectManage::PassScene TLorvi_EffectManage::ScenePassFor(std::uint8_t Kind)
{
	if (Kind != 0) return {};
	const MapHost &host = GetMapHost();
	const std::uint16_t scene = host.PlayerMapNumber();
	return { scene, host.SceneEffectCode(scene) };
}

bool TLorvi_EffectManage::Selected(std::uint8_t Kind, std::uint8_t k, const PassScene &Scene)
{
	return Kind == k || (Kind == 0 && EffectOfCode(k, Scene));
}

bool TLorvi_EffectManage::RibbonsHeld() const
{
	const MapHost &host = GetMapHost();
	return host.PlayerMapNumber() == 10085 && !host.PlayerCeremony();
}

bool TLorvi_EffectManage::SnowByRule() const
{
	const MapHost &host = GetMapHost();
	const std::uint16_t map = host.PlayerMapNumber();
	if (host.PlayerChristmas() && host.IsBgm0040Map(map)) return true;
	return host.IsHouseMap(map) && host.IsOrdinaryHouseArea(host.PlayerHouseArea()) && host.HouseHasUtensil(39540);
}

// Spawns into free slots first, then moves and retires, so a fresh particle gets its first Update
// in the same call.
void TLorvi_EffectManage::UpdatePool(ParticleClass Class)
{
	const PoolTiming &timing = kPoolTimings[PoolSlot(Class)];
	std::vector<TSceneParticle> &pool = Pool(Class);
	std::uint32_t &stamp = Stamp(Class);
	if (ParticleTicksElapsed(timing.spawnMs, stamp)) {
		int spawned = 0;
		for (TSceneParticle &p : pool) {
			if (spawned >= timing.perSpawn) break;
			if (p.Active != 0) continue;
			p.Reset();
			p.Active = 1;
			// The stamp is renewed only when a slot was free. With a full pool the interval stays
			// elapsed, and a slot that frees up is filled on the next call.
			stamp = platform::TickCount();
			++spawned;
		}
	}
	for (TSceneParticle &p : pool) {
		if (p.Active == 0) continue;
		p.Update();
		// The delay runs from StepTick, not from the arrival itself; a delay of 0 retires the
		// particle in the very call in which it arrives.
		if (p.Arrived != 0 && ParticleTicksElapsed(timing.retireMs, p.StepTick)) p.Active = 0;
	}
}

// The arrived flag picks either the landed or the moving particles, which lets the passes put
// splashes behind the characters and falling drops in front.
void TLorvi_EffectManage::DrawPool(ParticleClass Class, bool arrived)
{
	// Only steam and ribbons are drawn while a minigame runs.
	if (Class != ParticleClass::TSteam && Class != ParticleClass::TRibbon && GetMapHost().MinigameNumber() != 0) return;
	for (TSceneParticle &p : Pool(Class))
		if (p.Active != 0 && (p.Arrived != 0) == arrived) p.Draw();
}

void TLorvi_EffectManage::DrawPass1(std::uint8_t Kind)
{
	// The scene's effect code is read once for the pass's questions.
	const PassScene scene = ScenePassFor(Kind);
	if (Selected(Kind, 12, scene)) UpdatePool(ParticleClass::TBubble);
	if (Selected(Kind, 1, scene)) {
		UpdatePool(ParticleClass::TLeaf);
		DrawPool(ParticleClass::TLeaf, true);
	}
	if (Selected(Kind, 11, scene)) {
		UpdatePool(ParticleClass::TLeaf2);
		DrawPool(ParticleClass::TLeaf2, true);
	}
	if (Selected(Kind, 3, scene)) {
		// The dimming comes before the drops, so it darkens the picture so far but not the drops
		// drawn after it.
		GetWorldPics().BlendScreen(MakeARGB(200, 40, 40, 40));
		UpdatePool(ParticleClass::TRain);
		DrawPool(ParticleClass::TRain, true);
	}
	if (Selected(Kind, 5, scene)) {
		UpdatePool(ParticleClass::TStar);
		DrawPool(ParticleClass::TStar, true);
	}
	if (Selected(Kind, 13, scene) && !RibbonsHeld()) {
		UpdatePool(ParticleClass::TRibbon);
		DrawPool(ParticleClass::TRibbon, false);
	}
}

void TLorvi_EffectManage::DrawPass2(std::uint8_t Kind)
{
	const PassScene scene = ScenePassFor(Kind);
	WorldPics &pics = GetWorldPics();
	if (Selected(Kind, 1, scene)) DrawPool(ParticleClass::TLeaf, false);
	if (Selected(Kind, 11, scene)) DrawPool(ParticleClass::TLeaf2, false);
	if (Selected(Kind, 12, scene)) DrawPool(ParticleClass::TBubble, false);
	// Kinds 7, 8 and 9 are plain tints that need an explicit call; kind 0 does not select them.
	if (Kind == 8) pics.BlendScreen(MakeARGB(175, 125, 125, 125));
	if (Kind == 7) pics.BlendScreen(MakeARGB(125, 250, 125, 125));
	if (Kind == 9)
		if (const auto tint = GetMapHost().CutSceneTint()) pics.BlendScreen(*tint);
	if (Selected(Kind, 3, scene)) {
		DrawPool(ParticleClass::TRain, false);
		// Lightning: one frame in forty on average.
		if (WorldRandom(400) < 10) pics.BlendScreen(MakeARGB(200, 200, 200, 200));
	}
	// The snow rule holds whatever other kind was asked for. One condition covers both causes, so
	// the pool is updated once even when the scene and the rule agree.
	if (Selected(Kind, 2, scene) || (Kind != 2 && SnowByRule())) {
		UpdatePool(ParticleClass::TSnow);
		DrawPool(ParticleClass::TSnow, false);
	}
	if (Selected(Kind, 10, scene)) {
		UpdatePool(ParticleClass::TSteam);
		DrawPool(ParticleClass::TSteam, false);
	}
	if (Selected(Kind, 5, scene)) {
		UpdatePool(ParticleClass::TStar);
		DrawPool(ParticleClass::TStar, false);
	}
	if (Selected(Kind, 13, scene) && !RibbonsHeld()) DrawPool(ParticleClass::TRibbon, false);
}

std::int32_t TLorvi_EffectManage::BagStyleForItem(std::int32_t ItemNo)
{
	switch (ItemNo) {
	case 34304:
		return 3;
	case 34611:
		return 4;
	case 34082:
	case 34260:
	case 34303:
		return 2;
	default:
		return 1;
	}
}

// Takes the first free slot below BagLimit. The look comes from BagStyle, which has to be set
// before the call, and the bag waits inactive until UpdateBribes releases it.
bool TLorvi_EffectManage::AddBribe(std::int32_t Slot, std::int32_t X, std::int32_t Y)
{
	if (BagLimit == 0) return false;
	const std::size_t limit = std::min<std::size_t>(BagLimit, bags_.size());
	for (std::size_t i = 0; i < limit; ++i) {
		if (bags_[i]) continue;
		bags_[i] = std::make_unique<TSceneParticle>(ParticleClass::TBribe);
		bags_[i]->GroundSlot = Slot;
		bags_[i]->ResetBag(X, Y, BagStyle);
		++BagCount;
		return true;
	}
	return false;
}

void TLorvi_EffectManage::QueueItemBag(std::int32_t Slot, std::int32_t ItemNo, std::int32_t X, std::int32_t Y)
{
	BagStyle = BagStyleForItem(ItemNo);
	// This is the size of the bag pool and still fits the 8-bit field; while the limit is 0,
	// AddBribe refuses every bag.
	BagLimit = 200;
	AddBribe(Slot, X, Y); // with the pool full the item gets no bag and stays unseen
}

void TLorvi_EffectManage::TickBribes()
{
	if (BagCount <= 0) return;
	UpdateBribes();
	DrawBribes();
}

// Releases at most one waiting bag, then moves the released ones, so five bags queued together
// start over five calls instead of falling as one.
void TLorvi_EffectManage::UpdateBribes()
{
	const std::size_t limit = std::min<std::size_t>(BagLimit, bags_.size());
	for (std::size_t i = 0; i < limit; ++i)
		if (bags_[i] && bags_[i]->Active == 0) {
			bags_[i]->Active = 1; // one released a frame, in pool order
			break;
		}
	for (std::size_t i = 0; i < limit; ++i) {
		TSceneParticle *bag = bags_[i].get();
		if (bag == nullptr || bag->Active == 0) continue;
		bag->Update();
		if (bag->Arrived == 0) continue;
		GetMapHost().ShowGroundItem(bag->GroundSlot);
		// RemoveBribe counts slots from 1 and destroys the bag, so the pointer must not be used
		// after this.
		if (ParticleTicksElapsed(10, bag->StepTick)) RemoveBribe(static_cast<std::int32_t>(i + 1));
	}
}

// A landed bag is no longer drawn, as UpdateBribes has asked for its ground item to be shown in
// its place.
void TLorvi_EffectManage::DrawBribes()
{
	if (GetMapHost().MinigameNumber() != 0) return;
	const std::size_t limit = std::min<std::size_t>(BagLimit, bags_.size());
	for (std::size_t i = 0; i < limit; ++i)
		if (bags_[i] && bags_[i]->Active != 0 && bags_[i]->Arrived == 0) bags_[i]->Draw();
}

// An index outside the pool or an empty slot changes nothing, so BagCount drops only for a bag
// that was really there.
void TLorvi_EffectManage::RemoveBribe(std::int32_t Index)
{
	if (Index < 1 || Index > static_cast<std::int32_t>(bags_.size())) return;
	std::unique_ptr<TSceneParticle> &bag = bags_[static_cast<std::size_t>(Index - 1)];
	if (!bag) return;
	bag.reset();
	--BagCount;
}

void TLorvi_EffectManage::ClearBribes()
{
	for (std::int32_t i = 1; i <= BagLimit; ++i)
		RemoveBribe(i);
}

// The pool keeps ownership, and the pointer is valid only until that bag is removed. An empty slot
// or an index outside the pool gives nullptr.
const TSceneParticle *TLorvi_EffectManage::Bag(std::int32_t Index) const
{
	if (Index < 1 || Index > static_cast<std::int32_t>(bags_.size())) return nullptr;
	return bags_[static_cast<std::size_t>(Index - 1)].get();
}

} // namespace orvel
