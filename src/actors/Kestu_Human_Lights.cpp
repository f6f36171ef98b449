// Two lights drawn on a character (characters on the map): the ten-second travel light and
// the light of an item used for the guild, both the effect "S10105".
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Human.h"
#include "platform/Clock.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

constexpr std::string_view kLightCode = "S10105";
constexpr std::uint8_t kTravelFrames = 10;
constexpr std::uint16_t kTravelInterval = 100;
constexpr std::uint32_t kTravelMs = 10000;
constexpr std::uint8_t kUseFrames = 15;
constexpr std::uint16_t kUseInterval = 65;
constexpr std::uint8_t kUseLightStart = 3; // the count the guild bonus sets

} // namespace

void THuman::StartLight10105()
{
	LightOn = 1;
	LightTick = platform::TickCount();
	LightDuration = kTravelMs;
	SpareLights[0]->Start(kLightCode, kTravelFrames, 1, kTravelInterval);
}

void THuman::DrawLight10105()
{
	if (LightOn == 0) return;
	TMLight &light = *SpareLights[0];
	light.Draw(ScreenX + 5, ScreenY + 20);
	// It loops until its time is up.
	if (light.CurrentFrame == kTravelFrames) light.Start(kLightCode, kTravelFrames, 1, kTravelInterval);
	if (platform::TickCount() - LightTick >= LightDuration) LightOn = 0;
}

void THuman::DrawUseEffect()
{
	if (Kind != KindLocalPlayer && Kind != KindOtherPlayer) return;
	if (!ActorsWorld().UseLightsShown()) return;
	TMLight &light = *SpareLights[1];
	if (UseEffectCount == kUseLightStart) {
		light.Start(kLightCode, kUseFrames, 1, kUseInterval);
		UseEffectCount = kUseLightStart - 1;
	}
	if (UseEffectCount == 0) return;
	light.Draw(ScreenX, ScreenY + 25);
	if (light.IsFinished()) {
		light.Rewind();
		--UseEffectCount;
	}
}

} // namespace orvel
