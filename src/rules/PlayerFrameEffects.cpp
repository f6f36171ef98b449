// The local player's per-frame effects.
#include "rules/PlayerFrameEffects.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Runs four separate timers for the local player: a centred picture, a countdown, an item use lock
// and repeated gathering. Each compares the tick passed in with a stored one, so callers must use
// the same clock for starting and for the per-frame calls. The picture and lock state sits in the
// shared object, while the countdown number and gathering state belong to Player.
constexpr std::uint32_t kCenterNoticeMs = 3000;
constexpr std::uint32_t kCountdownStepMs = 1000;
constexpr std::uint32_t kUseLockMs = 1000;
constexpr std::uint32_t kGatherRepeatMs = 190000;

bool IsCastleCountdownMap(std::uint16_t map) { return map == 10065 || map == 10066 || map == 10068; }

} // namespace

TPlayerFrameEffects &PlayerFrameEffects()
{
	static TPlayerFrameEffects effects;
	return effects;
}

void TPlayerFrameEffects::ShowCenterNotice(std::int32_t picture, std::uint32_t now)
{
	CenterNoticeOn = 1;
	// A start of 0 reads as none, so the first millisecond of the clock counts as the next.
	CenterNoticeStart = now != 0 ? now : 1;
	CenterNoticePic = picture;
}

void TPlayerFrameEffects::DrawCenterNotice(std::uint32_t now)
{
	if (CenterNoticeOn == 0) return;
	// A flag without a start or a picture is switched off before anything is drawn.
	if (CenterNoticeStart == 0 || CenterNoticePic == -1) {
		CenterNoticeOn = 0;
		return;
	}
	if (platform::TicksSince(now, CenterNoticeStart) >= kCenterNoticeMs) {
		CenterNoticeOn = 0;
		CenterNoticeStart = 0;
		CenterNoticePic = -1;
		return;
	}
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	// Half the surface less half the picture: 800 wide with a 200 wide picture gives 400 - 100 =
	// 300.
	const std::int32_t left = cache->ScreenWidth() / 2 - cache->GetPicWidth(CenterNoticePic) / 2;
	const std::int32_t top = cache->ScreenHeight() / 2 - cache->GetPicHeight(CenterNoticePic) / 2;
	cache->DrawPic(CenterNoticePic, left, top, true, 0);
}

void TPlayerFrameEffects::TickCastleCountdown(std::uint32_t now)
{
	TPlayer *p = Player;
	if (p == nullptr) return;
	if (IsCastleCountdownMap(p->MapNo)) {
		const std::uint8_t battle = Links().player != nullptr ? Links().player->BattleState() : 0;
		// Other battle states stop the countdown but keep its number, so it resumes from there
		// afterwards unless the number is 0.
		if (battle != 0 && battle != 4)
			p->CountdownAOn = 0;
		else if (p->CountdownAOn == 0 && p->CountdownANumber != 0)
			p->CountdownAOn = 1;
	}
	if (p->CountdownAOn == 0 || platform::TicksSince(now, CastleCountdownTick) < kCountdownStepMs) return;
	--p->CountdownANumber;
	// Stores the current tick, so a frame gap of 2500 ms takes off one step, not two.
	CastleCountdownTick = now;
}

void TPlayerFrameEffects::LockItemUse(std::uint32_t now)
{
	UseLockOn = 1;
	UseLockTick = now;
}

void TPlayerFrameEffects::TickUseLock(std::uint32_t now)
{
	// At exactly 1000 ms the lock still holds; it lifts from 1001.
	if (UseLockOn != 0 && platform::TicksSince(now, UseLockTick) > kUseLockMs) UseLockOn = 0;
}

void TPlayerFrameEffects::TickGathering(std::uint32_t now)
{
	TPlayer *p = Player;
	if (p == nullptr || p->Collecting == 0 || p->CollectNpc == 0) return;
	if (platform::TicksSince(now, p->CollectStart) < kGatherRepeatMs) return;
	if (TMapNpc *npc = p->CollectNpc <= MaxMapNpcs ? MapNpc.At(p->CollectNpc) : nullptr) npc->Interact(true);
	// Restarted even when no NPC was found, so the next try waits the full interval again.
	p->CollectStart = now;
}

} // namespace orvel
