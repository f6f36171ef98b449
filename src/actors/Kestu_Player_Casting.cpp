// The local player's timed effects (characters subsystem): the two-phase teleport and
// navigation casts that send their travel request between the phases, the minute of smoke
// per use, and the rising and landing burst any character can show.
#include <algorithm>
#include <span>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/WalkingHost.h"
#include "actors/Walking_Recv.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"
#include "world/LightHost.h"

namespace orvel {

namespace {

// Each cast runs on one clock with a single start tick. The request goes out at 1,500 ms and the
// cast ends at 6,000 ms, so phase two takes the remaining 4,500 ms.
constexpr std::uint32_t kCastPhaseOneMs = 1500;
constexpr std::uint32_t kCastPhaseTwoMs = 6000;
constexpr std::uint32_t kCastArmedAfterMs = 900; // phase one: casting only after this
constexpr std::uint32_t kCastDisarmedAfterMs = 4800; // phase two: casting until this
constexpr std::uint32_t kSmokeMs = 60000;
constexpr std::uint32_t kBurstLongestMs = 2800;

// With no connection the request is dropped silently, and StepCast still moves on to phase two.
void CastSend(std::uint8_t kind, std::uint8_t sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
}

std::uint32_t CastElapsed(std::uint32_t start) { return platform::TicksSince(platform::TickCount(), start); }

// A call during a running cast sets the casting flag again but keeps the start tick and duration.
// StartGpsEffect and ContinueCastAfterSceneChange rely on this to swap the light without
// lengthening the cast.
void StartCastTimer(TPlayer::TravelCast &cast)
{
	cast.Casting = 1;
	if (cast.Running != 0) return;
	cast.Running = 1;
	cast.Start = platform::TickCount();
	cast.Duration = kCastPhaseOneMs;
}

// Picks the picture and its frame count (17 or 15) from the host's phase flag, so callers must set
// that flag first. The position given here lasts until StepCast moves the light, which it does
// before each draw.
void StartTeleportLight(TPlayer &p)
{
	if (!p.Teleport.Light) p.Teleport.Light = std::make_unique<TLight>();
	const bool two = WalkingHosts().TeleportPhaseTwo() != 0;
	p.Teleport.Light->Start(two ? "S10123" : "S10108", 180, 1, two ? 17 : 15, two ? 17 : 15, 2, p.ScreenX,
	    p.ScreenY - 5, 24, false, 0, 0, 0, 0.36);
}

// One frame of a cast: drawn, its casting flag worked out again, and at the end of its
// time either ended or, after phase one, its request sent and phase two begun.
void StepCast(TPlayer &p, bool teleport)
{
	TPlayer::TravelCast &cast = teleport ? p.Teleport : p.Gps;
	if (cast.Running == 0) return;
	WalkingHost &host = WalkingHosts();
	if (cast.Light) {
		cast.Light->X = p.ScreenX;
		cast.Light->Y = teleport ? p.ScreenY + 50 : p.ScreenY - 15;
		cast.Light->Draw(true);
	}
	// A reference into the host, so the assignments below change the phase that StartTeleportLight
	// reads.
	std::uint8_t &phaseTwo = teleport ? host.TeleportPhaseTwo() : host.GpsPhaseTwo();
	const std::uint32_t elapsed = CastElapsed(cast.Start);
	if (phaseTwo == 0) {
		// In phase one, 899 ms gives 0 and 900 ms gives 1. The flag is therefore set by the time
		// the phase runs out at 1,500 ms, and the step goes on to the request instead of ending
		// the cast.
		cast.Casting = elapsed < kCastArmedAfterMs ? 0 : 1;
	} else {
		// Replaces the 1,500 ms set by StartCastTimer, on the first step after the phase flag
		// changes. From 4,800 ms the casting flag is 0, so at 6,000 ms the branch below ends the
		// cast.
		cast.Duration = kCastPhaseTwoMs;
		cast.Casting = elapsed < kCastDisarmedAfterMs ? 1 : 0;
	}
	if (elapsed < cast.Duration) return;
	if (cast.Casting == 0) {
		// The phase flag lives in the host and outlasts the cast. Left at 1, it would make the
		// next cast begin in phase two and send no request.
		phaseTwo = 0;
		cast.Running = 0;
		cast.Light.reset();
		return;
	}
	if (phaseTwo != 0) return;
	// The start tick stays: phase two ends 6,000 ms after the first start.
	if (teleport) {
		CastSend(69, static_cast<std::uint8_t>(std::clamp(host.TeleportDestination(), 0, 255)));
		phaseTwo = 1;
		StartTeleportLight(p);
	} else {
		// The request kind has to be read before StartGpsEffect, which sets it back to 0.
		CastSend(host.GpsRequestKind() != 0 ? 70 : 74, host.GpsRequestKind() != 0 ? 7 : 2);
		p.StartGpsEffect(1, 0);
	}
}

void StepSmoke(TPlayer &p)
{
	if (p.SmokeState != 1) return;
	if (p.DefendSmoke) {
		p.DefendSmoke->Draw(p.ScreenX + 5, p.ScreenY + 20);
		// Starts the animation over from frame 10 on, so it loops until the duration below has
		// passed.
		if (p.DefendSmoke->CurrentFrame >= 10) p.DefendSmoke->Start("S10703", 10, 1, 100);
	}
	if (CastElapsed(p.SmokeStart) < p.SmokeDuration) return;
	p.SmokeState = 0;
	p.DefendSmoke.reset();
}

// The exact opposite of LightRuns: a missing, inactive or finished light is idle.
bool LightIdle(const std::unique_ptr<TLight> &l) { return !l || l->Active == 0 || l->Done; }

// The two lights of the training stance, while the player shows one of its poses.
void StepTraining(TPlayer &p)
{
	if (p.Training == 0 || p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0) return;
	if (p.Motion < 46 || p.Motion > 49) return;
	// Bound by reference, so the lights created below are stored in the player's own array. Both
	// exist by the time the drawing loop dereferences them.
	auto &[first, second] = p.TrainingLights;
	if (LightIdle(first)) {
		if (!first) first = std::make_unique<TLight>();
		first->StartNumbered(10091, 150, 1, 12, 12, 2, p.ScreenX, p.ScreenY, 20, false, 95, 0, 0, 0.36);
	}
	if (LightIdle(second)) {
		if (!second) second = std::make_unique<TLight>();
		second->Start("Badoyow", 100, 1, 8, 8, 2, p.ScreenX, p.ScreenY, 255, false, 13, 0, 0, 0.36);
	}
	for (auto &light : p.TrainingLights) {
		light->X = p.ScreenX;
		light->Y = p.ScreenY;
		light->Draw(true);
	}
}

void EndBurst(THuman &h)
{
	h.BurstFlag = 0;
	h.BurstSoundPlayed = 0;
	if (&h == Player) WalkingHosts().RefreshPlayerWindows();
}

bool LightRuns(const std::unique_ptr<TLight> &l) { return l && l->Active != 0 && !l->Done; }

// A utensil in use is left once the player stands outside its rectangle (a piece no longer
// placed has none).
void LeaveUtensilWalkedAway(TPlayer &p)
{
	if (p.UsingUtensil != 1 || p.UsedUtensilNo == 0) return;
	const PlacedUtensil u = ActorsWorld().PlacedUtensilOf(p.UsedUtensilNo);
	// The right and bottom edges are outside: with Left 100 and Width 40, x from 100 to 139 is
	// inside and 140 leaves the utensil.
	const bool inside = u.Found && p.ScreenX >= u.Left && p.ScreenX < u.Left + u.Width && p.ScreenY >= u.Top
	    && p.ScreenY < u.Top + u.Height;
	if (!inside) p.LeaveUsedUtensil();
}

} // namespace

void TPlayer::StartTransmitEffect()
{
	StartCastTimer(Teleport);
	StartTeleportLight(*this);
}

// Phase 0 starts a cast whose request is still to be sent, and Kind then selects which request
// that is. Phase 1 shows the second phase without sending anything.
void TPlayer::StartGpsEffect(std::uint8_t Phase, std::uint8_t Kind)
{
	StartCastTimer(Gps);
	if (!Gps.Light) Gps.Light = std::make_unique<TLight>();
	WalkingHost &host = WalkingHosts();
	host.GpsPhaseTwo() = Phase;
	host.GpsRequestKind() = Kind;
	Gps.Light->Start("S10882", 200, 1, 15, 15, 2, ScreenX, ScreenY, 8, true, 30, 0, 0, 0.36);
}

void TPlayer::StartDefendSmoke()
{
	if (SmokeState == 1) {
		// A second use extends the running smoke without restarting its frames.
		SmokeDuration += kSmokeMs;
		return;
	}
	SmokeState = 1;
	SmokeStart = platform::TickCount();
	SmokeDuration = kSmokeMs;
	if (!DefendSmoke) DefendSmoke = std::make_unique<TDefendSmoke>();
	DefendSmoke->Start("S10703", 10, 1, 100);
}

// The steps draw as well as advance their effects, so this belongs in the drawing pass. The two
// casts keep separate timers and can run side by side.
void TPlayer::StepOwnEffects()
{
	LeaveUtensilWalkedAway(*this);
	StepAutoWalk();
	StepCast(*this, true);
	StepCast(*this, false);
	StepSmoke(*this);
	StepTraining(*this);
	StepVisitorA();
	StepVisitorB();
	// An auxiliary object stepped here with the screen point is named nowhere (searched the
	// player's and the characters' fields and objects for one with such a step), so none is.
	DrawCountdown();
}

void TPlayer::ContinueCastAfterSceneChange()
{
	WalkingHost &host = WalkingHosts();
	if (Teleport.Casting != 0 && host.TeleportVariantDiffers()) {
		// Must come before StartTransmitEffect, which chooses its light by this flag. A cast still
		// in phase one is moved on to phase two here, so StepCast sends no request for it.
		host.TeleportPhaseTwo() = 1;
		StartTransmitEffect();
	}
	if (Gps.Casting != 0) StartGpsEffect(1, 0);
}

void THuman::StartBurstEffect(std::uint8_t Kind, std::uint8_t Variant)
{
	BurstFlag = 1;
	// All three lights are created together, which lets StepBurstEffect use the third without a
	// check once the first exists.
	for (auto &l : BurstLights)
		if (!l) l = std::make_unique<TLight>();
	const std::int32_t x = ScreenX;
	const std::int32_t y = ScreenY - 5;
	if (Kind == 4) {
		BurstLights[0]->Start("S40018", 300, 1, 4, 4, 2, x, y, 255, true, 25, 0, 0, 0.36);
		BurstKind4 = 1;
	} else {
		BurstLights[0]->Start("s51016L", 280, 1, 6, 6, 2, x, y, 30, false, 25, 0, 0, 0.36);
		BurstLights[1]->Start("S50616L", 280, 1, 6, 6, 2, x, y, 30, false, 25, 0, 0, 0.36);
		BurstKind4 = 0;
	}
	const char *landing = "S40001";
	std::uint8_t frames = 7;
	// The vertical distance from the end of the rise down to the landing light. Kind 4 and the
	// four variants of kind 1 use 0 and land where the rise stopped.
	BurstLanding = 100;
	if (Kind == 1 && Variant >= 1 && Variant <= 4) {
		static constexpr const char *kVariants[] = { "S40004", "S40002", "S40003", "S40004" };
		landing = kVariants[Variant - 1];
		BurstLanding = 0;
	} else if (Kind == 3) {
		landing = "S40010";
		frames = 5;
	} else if (Kind == 4) {
		landing = "S40020";
		frames = 6;
		BurstLanding = 0;
	}
	BurstLights[2]->Start(landing, 90, 1, frames, frames, 2, x, y, 30, false, 25, 0, 0, 0.36);
	BurstLights[2]->Active = 0; // it lands once the rise is over
	// The base is a map point, so the burst stays where it began even if the character walks on.
	BurstBaseX = MapX;
	BurstBaseY = MapY - 50;
	BurstStart = platform::TickCount();
	if (this == Player) WalkingHosts().RefreshPlayerWindows();
}

void THuman::StepBurstEffect()
{
	if (BurstFlag == 0) return;
	auto &a = BurstLights[0];
	auto &c = BurstLights[2];
	const std::uint32_t elapsed = CastElapsed(BurstStart);
	// A rise still running after 2,800 ms is cut off without a landing. The light objects are
	// kept, and the next burst reuses them.
	if (LightRuns(a) && elapsed > kBurstLongestMs) return EndBurst(*this);
	LightHost &sound = GetLightHost();
	if (BurstSoundPlayed == 0 && a && a->FrameStep == 0) {
		// The division drops the remainder, so this holds from 1,400 ms on. A burst first stepped
		// that late skips the rise and its sound and goes straight to the landing.
		if (elapsed / 200 >= 7) {
			c->X = a->X;
			c->Y = a->Y + BurstLanding - 21;
			c->Active = 1;
			a->Active = 0;
		} else {
			sound.PlaySound(BurstKind4 != 0 ? "Sound\\wav0055.wav" : "Sound\\SEB0077.wav");
		}
		BurstSoundPlayed = 1;
	}
	// The offset from map to screen for this frame. With MapX 500 and ScreenX 300 it is -200; if
	// the character walks to MapX 520 while ScreenX stays 300, it is -220 and a burst based at 500
	// is drawn at 280.
	const std::int32_t viewX = ScreenX - MapX;
	const std::int32_t viewY = ScreenY - MapY;
	if (LightRuns(a)) {
		// The rise is 3 pixels per call, not per unit of time, and the landing starts from the
		// height reached. From MapY 500 the base is 450; after 20 calls it is 390, and a landing
		// distance of 100 puts the light at 490.
		BurstBaseY -= 3;
		a->X = BurstBaseX + viewX;
		a->Y = BurstBaseY + viewY;
		if (!a->Draw(true)) a->Active = 0;
		if (LightRuns(BurstLights[1])) {
			BurstLights[1]->X = a->X;
			BurstLights[1]->Y = a->Y + 2;
			BurstLights[1]->Draw(true);
		}
		// Hands over to the landing light, which is first drawn on the next call.
		if (!LightRuns(a)) c->Active = 1;
		return;
	}
	if (c && c->Active != 0 && !c->Done) {
		if (c->FrameStep == 1) sound.PlaySound(BurstKind4 != 0 ? "Sound\\SEB0155.wav" : "Sound\\SEB0051.wav");
		c->X = BurstBaseX + viewX;
		c->Y = BurstBaseY + viewY + BurstLanding;
		c->Draw(true);
		return;
	}
	// Neither the rise nor the landing is running any more, so the lights are released and the
	// flag cleared.
	for (auto &l : BurstLights)
		l.reset();
	EndBurst(*this);
}

namespace {

constexpr std::int32_t kBurstPicture = 10248;
constexpr std::int32_t kGlowPicture = 10001;
// Bursts start at interval 80 and repeat one lower each time, at 79, 78, 77 and 76. The one that
// finishes at 76 is removed, which makes five runs per point.
constexpr std::int32_t kLastBurstInterval = 76;

THumManage::PointBurst StartPointLight(std::int32_t picture, std::int32_t interval, std::int32_t x, std::int32_t y)
{
	// Keeps the map point beside the light, because DrawEffectLights works out the screen position
	// again on each draw as the view moves.
	THumManage::PointBurst b { std::make_unique<TLight>(), x, y, picture };
	const ActorWorld &world = ActorsWorld();
	const std::int32_t sx = x - world.ViewLeft();
	const std::int32_t sy = y - world.ViewTop();
	if (picture == kBurstPicture)
		b.Light->StartNumbered(kBurstPicture, interval, 1, 6, 6, 2, sx, sy, 255, false, 68, 0, 0, 0.36);
	else
		b.Light->StartNumbered(kGlowPicture, interval, 15, 1, 15, 2, sx, sy, 10, true, 0, 0, 0, 0.36);
	return b;
}

} // namespace

void THumManage::StartPointBursts(std::span<const RoutePoint> points)
{
	for (const RoutePoint &p : points) {
		// The burst sits 6 to the right of the point and the glow 87 below it. DrawEffectLights
		// repeats this spacing with x - 6 and y + 87, so the two places must change together.
		PointBursts.push_back(StartPointLight(kBurstPicture, 80, p.X + 6, p.Y));
		PointBursts.push_back(StartPointLight(kGlowPicture, 30, p.X, p.Y + 87));
	}
}

void THumManage::ClearPointBursts() { PointBursts.clear(); }

void THumManage::DrawClickLight()
{
	if (!MapMarkLight) return;
	const ActorWorld &world = ActorsWorld();
	MapMarkLight->X = MapMarkX - world.ViewLeft();
	MapMarkLight->Y = MapMarkY - world.ViewTop();
	MapMarkLight->Draw(true);
	if (MapMarkLight->Active == 0 || MapMarkLight->Done) {
		MapMarkLight.reset();
		MapMarkOn = 0;
	}
}

void THumManage::DrawEffectLights()
{
	const ActorWorld &world = ActorsWorld();
	// Last first, so that a glow joining the list is not stepped this frame.
	for (std::size_t i = PointBursts.size(); i-- > 0;) {
		PointBurst &b = PointBursts[i];
		TLight &light = *b.Light;
		light.X = b.MapX - world.ViewLeft();
		light.Y = b.MapY - world.ViewTop();
		light.Draw(true);
		if (light.Active != 0 && !light.Done) continue;
		const bool burst = b.Picture == kBurstPicture;
		if (!burst || light.Interval <= kLastBurstInterval) {
			// Erasing while walking backwards shifts only entries that were already stepped.
			PointBursts.erase(PointBursts.begin() + static_cast<std::ptrdiff_t>(i));
			continue;
		}
		// Read before b is replaced, because the assignment destroys the light that this reference
		// points to.
		const std::int32_t interval = light.Interval - 1;
		// The difference of two draws is centred on zero, so the burst can jump either way on each
		// axis.
		b.MapX += world.RandomBelow(50) - world.RandomBelow(50);
		b.MapY += world.RandomBelow(50) - world.RandomBelow(50);
		const std::int32_t x = b.MapX;
		const std::int32_t y = b.MapY;
		b = StartPointLight(kBurstPicture, interval, x, y);
		// Adding to the vector may move its elements and leave b and light dangling. The position
		// was copied to x and y for this call, and neither reference is used afterwards.
		PointBursts.push_back(StartPointLight(kGlowPicture, 30, x - 6, y + 87));
	}
}

// Nothing in the game sets the player's follow-light flag or starts the light (searched the
// received messages, the event steps and the casting effects), so it stays dark.
void THumManage::DrawFollowLight()
{
	if (Player == nullptr || Player->FollowLightOn == 0 || !FollowLight) return;
	FollowLight->X = Player->ScreenX;
	FollowLight->Y = Player->ScreenY;
	FollowLight->Draw(true);
}

void RegisterCastingRoutes(net::ReceiveRegistry &r)
{
	r.Register(23, 38, [](net::BodyReader &) {
		if (Player != nullptr) Player->StartDefendSmoke();
	});
	r.Register(23, 54, [](net::BodyReader &body) {
		std::vector<RoutePoint> points;
		// Four bytes make one point, x then y. A tail of one to three bytes is ignored, so a
		// 10-byte body gives two points.
		while (body.Remaining() >= 4) {
			const std::int32_t x = body.ReadU16();
			points.push_back({ x, body.ReadU16() });
		}
		if (HumManage != nullptr) HumManage->StartPointBursts(points);
	});
	r.Register(23, 148, [](net::BodyReader &body) {
		// Four bytes of id, one of kind and one of variant. An id that matches no character is
		// ignored.
		NeedBytes(body, 6);
		const std::uint32_t id = body.ReadU32();
		const std::uint8_t kind = body.ReadU8();
		const std::uint8_t variant = body.ReadU8();
		if (ActorsWorld().MinigameRunning()) return;
		if (THuman *c = CharacterOfId(id)) c->StartBurstEffect(kind, variant);
	});
	r.AddHook(12, net::HookStage::After, [](net::BodyReader &) {
		if (Player != nullptr) Player->ContinueCastAfterSceneChange();
		// Point bursts hold map coordinates of the scene being left and would otherwise go on
		// drawing at those coordinates in the new one.
		if (HumManage != nullptr) HumManage->ClearPointBursts();
	});
}

} // namespace orvel
