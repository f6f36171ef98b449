// The character lights: the guild item's use light and the ten-second travel light.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Human.h"
#include "world/FrameClock.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {
namespace {

class CharacterLightsTest : public test::ActorsTest {
protected:
	// Frames of ms each: past a light's interval, each steps it one frame.
	void Frames(int n, THuman &h, std::uint32_t ms = 66)
	{
		for (int i = 0; i < n; ++i) {
			FrameClock += ms;
			clock.Advance(ms);
			h.DrawUseEffect();
			h.DrawLight10105();
		}
	}
};

TEST_F(CharacterLightsTest, TheUseLightPlaysOutItsCountOnPlayersOnly)
{
	struct Case {
		std::uint8_t kind;
		bool shown;
		std::uint8_t afterStart, afterOnePlay, afterTwo;
	} cases[] = {
		{ KindOtherPlayer, true, 2, 1, 0 },
		{ KindLocalPlayer, true, 2, 1, 0 },
		{ KindMapNpc, true, 3, 3, 3 },
		{ KindOtherPlayer, false, 3, 3, 3 }, // a battle or a display mode without lights
	};
	for (const Case &c : cases) {
		world.useLights = c.shown;
		THuman h(0);
		h.Kind = c.kind;
		h.UseEffectCount = 3;
		Frames(1, h);
		EXPECT_EQ(h.UseEffectCount, c.afterStart) << int(c.kind);
		Frames(14, h); // frames 2..15 of the first play
		EXPECT_EQ(h.UseEffectCount, c.afterOnePlay) << int(c.kind);
		Frames(14, h);
		EXPECT_EQ(h.UseEffectCount, c.afterTwo) << int(c.kind);
		Frames(20, h);
		EXPECT_EQ(h.UseEffectCount, c.afterTwo) << int(c.kind);
	}
}

TEST_F(CharacterLightsTest, TheTravelLightLoopsForTenSeconds)
{
	THuman h(0);
	h.Kind = KindLocalPlayer;
	Frames(3, h);
	EXPECT_EQ(h.SpareLights[0]->FrameCount, 0); // nothing before it starts
	h.StartLight10105();
	Frames(9, h, 101); // frames 2..10: the tenth starts it again
	EXPECT_EQ(h.LightOn, 1);
	EXPECT_EQ(h.SpareLights[0]->CurrentFrame, 1);
	clock.Advance(10000 - 9 * 101 - 102);
	Frames(1, h, 101);
	EXPECT_EQ(h.LightOn, 1);
	Frames(1, h, 101);
	EXPECT_EQ(h.LightOn, 0);
}

} // namespace
} // namespace orvel
