// A player's drawing on the map and its overlays (characters subsystem): the stall
// pictures around the figure, the flying and sky-map variants, the head icons, the rising
// word, the light show, the waiting animation and the appearance light.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "actors/ActorWorld.h"
#include "actors/FigureReplay.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "gfx/DigitFonts.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "rules/MotionRules.h"
#include "rules/SmallFunctions.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

// Drawing a figure on the map and stepping its overlays happen in the same pass: back stall
// picture, body, head icons, rising word, front stall picture, then the lights and the waiting
// animation. DrawOnMap picks the routine by the kind of object, and DrawOnMapNow picks the pose
// from the map, the fight state and who flies. The starting methods only set state that later
// drawing uses up. Timed parts compare their own stored tick with the clock, so they advance only
// while they are being drawn.
constexpr std::uint16_t kFlightMap = 11099;
constexpr std::int32_t kShowLightNo = 10251;
constexpr std::int32_t kShowLastLightNo = 10252;
constexpr std::string_view kRisingWordFont = "Word_Pink_55L";

bool IsHiddenGmKind(const TBasePlayer &p)
{
	// The local player is of another kind and is never hidden by this test, whatever the id.
	if (p.Kind != KindOtherPlayer) return false;
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(p.Id));
	return kind == IdKindGm105 || kind == IdKindGm106;
}

std::uint8_t LocalMoveMode() { return Player != nullptr ? Player->MoveMode : 0; }

// The frame interval, first frame and frame rows of the light show's next light by the
// stage that just finished; the repeating last light holds its parameter's frame.
struct ShowStep {
	std::int32_t number, interval;
	std::int32_t firstBase, firstSpread;
	std::uint8_t rows;
	bool loop;
};
// Indexed by LightStage. Entry 0 starts at frame 5 plus a random number below 7; the spread widens
// by one with each of the next three entries.
constexpr ShowStep kShowSteps[5] = {
	{ kShowLightNo, 20, 5, 7, 20, false },
	{ kShowLightNo, 20, 5, 8, 20, false },
	{ kShowLightNo, 40, 5, 9, 20, false },
	{ kShowLightNo, 60, 5, 10, 20, false },
	{ kShowLastLightNo, 4000, 0, 0, 6, true },
};

} // namespace

void TBasePlayer::Draw()
{
	if ((FightState != 0 && TeamState == 2) || PartnersSuppressed != 0 || IsHiddenGmKind(*this)) return;
	THuman::Draw();
}

void TBasePlayer::StepBob()
{
	const std::uint32_t now = platform::TickCount();
	// Unsigned subtraction keeps the elapsed time right when the tick counter wraps round to 0.
	if (now - static_cast<std::uint32_t>(BobClock) <= 50) return;
	BobClock = now;
	BobOffset += BobFalling != 0 ? -3 : 3;
	// The direction turns only after the limit is passed: from 0 the offset climbs to 18, then
	// falls to -18 and climbs again.
	if (BobOffset > 15) BobFalling = 1;
	if (BobOffset < -15) BobFalling = 0;
}

void TBasePlayer::DrawOnMap()
{
	// This test must come before the cast, which is valid only for an object really made as a
	// TPlayers.
	if (IsMadeAs(MadeOtherPlayer))
		DrawOtherPlayerOnMap(static_cast<TPlayers &>(*this));
	else if (this == Player)
		DrawLocalPlayerOnMap(*Player);
	else
		DrawOnMapNow();
}

void TBasePlayer::DrawOnMapNow()
{
	ActorWorld &world = ActorsWorld();
	if (Shown == 0 || world.HumInfoPagesShown() || (FightState != 0 && FightState != 4 && TeamState == 2)
	    || PartnersSuppressed != 0 || IsHiddenGmKind(*this))
		return;
	ShadowOn = 1;
	DrawStallPicture(true);
	const std::uint16_t map = Player != nullptr ? Player->MapNo : 0;
	const bool sky = world.IsSkyMap(false, false);
	// Whether this figure and the local one fly: only the sky maps ask, so it is found at
	// the first asking (before anything is drawn) and kept for the second.
	std::optional<std::pair<bool, bool>> flyingKept;
	const auto flyingPair = [&] {
		if (!flyingKept)
			flyingKept.emplace(
			    IsRobotOrFlying(HumanRuleView(*this)), Player != nullptr && IsRobotOrFlying(HumanRuleView(*Player)));
		return *flyingKept;
	};
	if (sky || map == kFlightMap || (world.IsSkyMap(false, true) && SkyRideFlag != 0)) {
		const auto [flying, localFlying] = flyingPair();
		// The body is drawn here only if both figures fly or neither does; a mixed pair gets none
		// in this branch.
		if (flying && localFlying) {
			if (world.BattlePhase() == 1) {
				DrawScaleX = 100;
			} else {
				const bool flyingVehicle = RideClassOfKind(RideKindOfVehicleItem(VehicleItem)) == 3;
				if (!flyingVehicle) StepBob();
				if (sky) {
					// The projected position replaces the figure's own, so the icons and words
					// drawn later in this pass follow it. The local player stays unprojected.
					if (this != Player) {
						RulePoint p;
						PerspectivePoint({ ScreenX, ScreenY }, p);
						ScreenX = p.X;
						ScreenY = p.Y;
					}
					// The scale grows down the screen. At a screen height of 600, ScreenY 0 gives
					// 35 and ScreenY 300 gives 300 / 5 + 35 = 95. Outside 0 to 1000 the previous
					// scale stays.
					if (ScreenY >= 0 && ScreenY <= 1000)
						DrawScaleX = static_cast<std::uint8_t>(
						    static_cast<std::int32_t>(std::nearbyint(ScreenY * 300.0 / (world.ScreenHeight() / 2))) / 5
						    + 35);
					if (FightState == 0 && !flyingVehicle) {
						if (ScreenY > 100) DrawHovering();
					} else {
						// In a fight or on a flying vehicle the figure does not bob, so an offset
						// left from hovering is cleared.
						BobOffset = 0;
						if (ScreenY > 100) DrawFigure(1, 1, 0, 255);
					}
				} else if (FightState != 0) {
					BobOffset = 0;
					DrawFigure(1, 1, 0, 255);
				} else {
					DrawHovering();
				}
			}
		} else if (!flying && !localFlying && SkyRideFlag != 0) {
			if (FightState == 0)
				DrawHovering();
			else
				DrawFigure(1, 1, 0, 255);
			DrawScaleX = 100;
		}
	}
	// On the flight map the branch above is the only one that draws the body.
	if (map != kFlightMap) {
		if (!world.IsSkyMap(true, true)) {
			if (RobotForm != 0 && EquipSlot.Read(12).ItemId != 0 && FightState == 0
			    && !WearsItem25041(HumanRuleView(*this))) {
				// The remapped motion serves this one drawing. The old value is put back so that
				// drawing does not change the motion the character is in.
				const std::uint8_t kept = Motion;
				std::uint8_t state = 0;
				RemapMotionCode(Motion, state);
				DrawBody(1, 1, 255, 255, 0);
				Motion = kept;
			} else {
				DrawFigure(1, 1, 0, 255);
			}
		} else if (const auto [flying, localFlying] = flyingPair(); !flying && !localFlying && SkyRideFlag == 0) {
			// A figure on the ground shows here only when the local player does not fly either; a
			// mixed pair gets no body, though its overlays are still drawn.
			DrawFigure(1, 1, 0, 255);
		}
	}
	if (!world.IsActionLocked()) DrawHeadIcons();
	DrawFloatingNumber();
	DrawStallPicture(false);
	// Light slots count from 1; slot 0 is not stepped here.
	for (std::size_t slot = 1; slot <= 3; ++slot)
		StepLightShow(slot);
	DrawWaiting();
	StepAppearLight();
	DrawLight10105();
	DrawUseEffect();
	// The local player's own light (the battle's entry flash among others).
	if (this == Player && Player->PlayerLight) Player->PlayerLight->Draw(ScreenX, ScreenY);
}

void TBasePlayer::DrawHovering()
{
	// The hovering pose is the follower pose of the sky maps; it lifts the figure by the bob.
	ScreenY += BobOffset;
	DrawFollowerPose();
	// Put back so that the overlays drawn afterwards do not bob with the body.
	ScreenY -= BobOffset;
}

void TBasePlayer::DrawHeadIcons()
{
	const HumManageView icons = HumManage != nullptr ? HumManageView { HumManage->PicFan, HumManage->PicBanner,
		HumManage->BannerWidth, HumManage->BannerFrameHeight }
	                                                 : HumManageView {};
	const std::int32_t up
	    = Mounted != 0 && LocalMoveMode() != 0 && Player != nullptr && Player->FightState == 0 ? 10 : 0;
	// Any local move mode other than 0 puts the icons above the full figure height, otherwise they
	// sit near half of it. With ScreenY 400, height 80 and no lift the fan is at 303 or at 340.
	const bool high = LocalMoveMode() != 0;
	if (FanMark != 0 && !(GroundKind == 2 && TeamState == 2) && icons.fan != -1)
		UiDrawPic(
		    icons.fan, ScreenX - 10, high ? ScreenY - up - FigureHeight - 17 : ScreenY - up - FigureHeight / 2 - 20);
	if (TeamState != 1) return;
	const std::uint32_t now = platform::TickCount();
	// The frame runs 0 to 5, one step per 200 ms at most, and it also steps when there is no
	// banner picture to draw.
	if (now - BannerTick >= 200) {
		BannerFrame = static_cast<std::uint8_t>((BannerFrame + 1) % 6);
		BannerTick = now;
	}
	if (icons.banner == -1) return;
	// The frames lie one below another in the picture: with a frame height of 20, frame 3 is cut
	// out from row 60.
	const std::int32_t h = icons.bannerFrameHeight;
	UiDrawPicPart(icons.banner, high ? ScreenX - 10 : ScreenX - 7,
	    high ? ScreenY - up - FigureHeight - 17 : ScreenY - up - FigureHeight / 2 - 20, 0, BannerFrame * h,
	    icons.bannerWidth, h);
}

void THuman::StartEffect(std::string_view EffectName, std::int32_t Param)
{
	// Starting an effect replaces one still rising, and the rise begins again from 0.
	OverlayEffect = EffectName;
	OverlayEffectParam = Param;
	EffectStartMs = platform::TickCount();
	EffectRise = 0;
}

void THuman::DrawFloatingNumber()
{
	if (OverlayEffect.empty()) return;
	const std::uint32_t now = platform::TickCount();
	// At most one step of 10 pixels is taken per drawing, so slow drawing makes the word last
	// longer, not jump.
	if (now - EffectStartMs >= 100) {
		EffectRise += 10;
		EffectStartMs = now;
	}
	const std::int32_t y = ScreenY - FigureHeight - EffectRise;
	// Followers rise in smaller letters.
	const bool follower = Kind == KindFollower;
	const std::int32_t size = follower ? 16 : 24;
	const float scale = follower ? 0.3f : 0.4f;
	// Parameter 0 means a word alone, centred by the drawing call. Otherwise word and number are
	// placed from a left edge computed here.
	if (OverlayEffectParam == 0) {
		DrawBigWordByName(ScreenX, y, OverlayEffect, kRisingWordFont, scale, size, 0, true, true);
	} else {
		const std::string digits = std::to_string(OverlayEffectParam);
		// Each character is counted as 25 pixels wide. "LevelUP" with 15 has 9 characters, so it
		// starts 225 / 2 = 112 pixels left of the figure, and the number follows 175 pixels
		// further on.
		const std::int32_t x = ScreenX - static_cast<std::int32_t>(OverlayEffect.size() + digits.size()) * 25 / 2;
		DrawBigWordByName(x, y, OverlayEffect, kRisingWordFont, scale, size, 0, false, true);
		DrawNumber(x + static_cast<std::int32_t>(OverlayEffect.size()) * 25, y, OverlayEffectParam, 2, 0, false, true);
	}
	// The eleventh step brings the rise to 110; that position is still drawn, then the effect
	// ends. The empty name is what marks it as over.
	if (EffectRise > 100) {
		OverlayEffectParam = 0;
		OverlayEffect.clear();
	}
}

void TBasePlayer::StartLightShow(std::size_t slot, std::uint8_t param)
{
	// Stages 1 to 4 are a sequence under way and refuse a new start; 0 and 5, where the repeating
	// light runs, accept one.
	if (slot >= ShowLight.size() || (LightStage[slot] != 0 && LightStage[slot] != 5)) return;
	ActorWorld &world = ActorsWorld();
	// The light is created at the first start and reused by later ones.
	if (ShowLight[slot] == nullptr) ShowLight[slot] = std::make_unique<TLight>();
	LightParam[slot] = param;
	LightStage[slot] = 0;
	// Slots 1, 2 and 3 start from 50 left of the figure, level with it and 50 right, each with a
	// random shift.
	const std::int32_t x = MapX + (static_cast<std::int32_t>(slot) - 2) * 50 + world.RandomBelow(50);
	const std::int32_t y = MapY + 20 + world.RandomBelow(40);
	ShowLight[slot]->StartNumbered(kShowLightNo, 40, 1, 4, 20, 0, x, y, 255, false,
	    static_cast<std::uint16_t>(30 + world.RandomBelow(30)), 0, 0, 0.36);
	ShowLightAt[slot] = { x, y };
}

void TBasePlayer::StepLightShow(std::size_t slot)
{
	if (slot >= ShowLight.size() || ShowLight[slot] == nullptr) return;
	ActorWorld &world = ActorsWorld();
	TLight &light = *ShowLight[slot];
	const RoutePoint at = ShowLightAt[slot];
	// The show keeps a map point, so its screen position is worked out anew each time and stays
	// put on the map while the view scrolls.
	light.X = at.X - world.ViewLeft();
	light.Y = at.Y - world.ViewTop();
	// True is taken as still running; only a finished light goes on to the next stage.
	if (light.Draw(true)) return;
	// The finished light hands over to the next one of the sequence at its point.
	const std::uint8_t stage = LightStage[slot];
	if (stage < 5) {
		const ShowStep &step = kShowSteps[stage];
		// The last light starts and ends on the same frame, the parameter given to StartLightShow.
		const std::int32_t first = step.loop ? LightParam[slot] : step.firstBase + world.RandomBelow(step.firstSpread);
		const std::int32_t last = step.loop ? LightParam[slot] : 20;
		light.StartNumbered(step.number, step.interval, static_cast<std::uint8_t>(first),
		    static_cast<std::uint8_t>(last), step.rows, 0, at.X, at.Y, 255, step.loop, 50, 0, 0, 0.36);
	}
	// Stopping at 255 keeps the stage from wrapping to 0, which would begin the sequence again.
	if (LightStage[slot] < 255) ++LightStage[slot];
}

void TBasePlayer::SetFanMark() { FanMark = 1; }
void TBasePlayer::ClearFanMark() { FanMark = 0; }

void TBasePlayer::ShowWaiting()
{
	WaitingShown = 1;
	WaitFrame = 1;
	WaitTimeMs = platform::TickCount();
}

void TBasePlayer::HideWaiting() { WaitingShown = 0; }

void TBasePlayer::DrawWaiting()
{
	// A fight only hides the animation; WaitingShown stays set, so it comes back afterwards.
	if (WaitingShown == 0 || FightState != 0) return;
	const std::uint32_t now = platform::TickCount();
	if (now - WaitTimeMs >= 500) {
		// The frame goes 1, 2, 3 and back to 1 (3 % 3 + 1); frame 3 is cut out from row 64.
		WaitFrame = static_cast<std::uint8_t>(WaitFrame % 3 + 1);
		WaitTimeMs = now;
	}
	WaitPicture = UiPicIndex("Waiteven");
	if (WaitPicture != -1) UiDrawPicPart(WaitPicture, ScreenX + 15, ScreenY - 100, 0, (WaitFrame - 1) * 32, 32, 32);
}

} // namespace orvel
