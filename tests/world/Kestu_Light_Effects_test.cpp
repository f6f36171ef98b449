// The short effects on the frame clock: keyed or added by code, the frames from the first
// to the last with their intervals, sounds at a frame, centring on the first frame's box,
// delayed starts and the clock's wrap, backward playing and the wave, the typhoon's trip,
// the explosion's delay on a fighter and the looping and map-placed kinds.
#include <cstdint>

#include "LightTestKit.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {
namespace {

// Plays short effects picture by picture on a clock that the tests move by hand, and checks what
// reaches the back surface. AddFrames registers solid pictures under a code and a frame number,
// Start sets an effect running over them, and each Draw takes the next step if enough time has
// gone by. FirstTouched gives the first pixel drawn on, or (-1, -1) if there is none, so the
// surface has to be cleared before a test can tell that a draw left nothing. Sounds and the
// battle's state go through lightHost.
class EffectTest : public testkit::LightTest {
protected:
	// Frame pictures Code + "00".. of one size each, frame f in LightColour(f).
	void AddFrames(const std::string &code, int first, int last, int width = 4, int height = 4)
	{
		for (int f = first; f <= last; ++f) {
			char digits[8];
			// Two digits at least, more where needed: 7 becomes "07" and 100 stays "100".
			std::snprintf(digits, sizeof digits, "%02d", f);
			AddSolid(code + digits, width, height, testkit::LightColour(f));
		}
	}
	// Names the picture the effect looked up last, which does not prove that it was drawn.
	std::string Shown(const TMLight &effect) { return cache.GetPicName(effect.PicIndex); }
};

TEST_F(EffectTest, CodesOfTheKeyedListDrawColourKeyedOthersAdd)
{
	TMLight effect;
	struct Case {
		const char *code;
		bool additive;
	};
	// The code must match as a whole and in its case: "s10130" and the shorter "S1013" are added,
	// not keyed.
	for (const Case &c : { Case { "S10130", false }, Case { "S10962", false }, Case { "S10151", true },
	         Case { "s10130", true }, Case { "S1013", true }, Case { "", true } }) {
		effect.Start(c.code, 10, 1, 80);
		EXPECT_EQ(effect.Additive, c.additive) << c.code;
	}
	AddFrames("S10130", 1, 1);
	effect.Start("S10130", 10, 1, 80);
	effect.Draw(20, 20);
	// The 4 x 4 picture stands with its bottom centre on (20, 20) and so covers 18 to 21 across
	// and 16 to 19 down. Its colour is the same all over, so any of its pixels will do for
	// comparison.
	EXPECT_EQ(At(18, 17), cache.GetPixel(cache.GetPicIndex("S1013001"), 0, 0)); // copied as it is
}

TEST_F(EffectTest, FramesRunFromTheFirstToTheLastWhichShowsOnce)
{
	AddFrames("E7", 0, 12);
	TMLight effect;
	effect.Start("E7", 12, 0, 50);
	EXPECT_FALSE(effect.IsFinished());
	std::vector<std::string> seen;
	effect.Draw(20, 20);
	seen.push_back(Shown(effect));
	// Twelve changes lead from frame 0 to 12, and a thirteenth ends the run, so 14 passes are
	// enough to reach the break.
	for (int i = 0; i < 14; ++i) {
		Advance(50); // an interval exactly is not enough
		effect.Draw(20, 20);
		EXPECT_EQ(Shown(effect), seen.back());
		Advance(1);
		ClearBack();
		effect.Draw(20, 20);
		if (FirstTouched() == ScreenPoint { -1, -1 }) break; // over
		seen.push_back(Shown(effect));
	}
	std::vector<std::string> expected;
	for (int f = 0; f <= 12; ++f)
		expected.push_back("E7" + std::string(f < 10 ? "0" : "") + std::to_string(f));
	EXPECT_EQ(seen, expected);
	EXPECT_TRUE(effect.IsFinished());
}

TEST_F(EffectTest, AFramePictureReleasedOrRegisteredAgainIsLookedUpAgain)
{
	AddFrames("E9", 1, 1);
	TMLight effect;
	effect.Start("E9", 5, 1, 1000);
	effect.Draw(20, 20);
	EXPECT_EQ(Shown(effect), "E901");
	cache.UnloadPic(cache.GetPicIndex("E901"));
	// No time has passed, so the effect is still on frame 1. The draw must notice that the picture
	// is gone and not keep using its old index.
	effect.Draw(20, 20);
	EXPECT_EQ(effect.PicIndex, -1);
	AddFrames("E9", 1, 1);
	effect.Draw(20, 20);
	EXPECT_EQ(Shown(effect), "E901");
	// Past frame 99 the number takes three digits.
	AddFrames("E9", 99, 100);
	effect.Start("E9", 120, 99, 10);
	effect.Draw(20, 20);
	EXPECT_EQ(Shown(effect), "E999");
	Advance(11);
	effect.Draw(20, 20);
	EXPECT_EQ(Shown(effect), "E9100");
}

TEST_F(EffectTest, StartingOnTheLastFrameIsFinishedAtOnce)
{
	AddFrames("E7", 0, 5);
	TMLight effect;
	effect.Start("E7", 5, 5, 50);
	// The run counts as over when the last frame is reached, so starting there shows nothing. An
	// effect that was never started is finished as well.
	EXPECT_TRUE(effect.IsFinished());
	effect.Draw(20, 20);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
	EXPECT_EQ(effect.Rewind(), 5);
	TMLight empty;
	EXPECT_TRUE(empty.IsFinished());
}

TEST_F(EffectTest, SoundPlaysOnceAtItsFrameButNeverAtTheLast)
{
	AddFrames("E7", 1, 4);
	TMLight effect;
	effect.Start("E7", 4, 1, 50);
	// Set after Start, because a start clears the sound.
	effect.SetSound(1, "SEB0066.WAV");
	effect.Draw(20, 20);
	// Playing the sound empties its name, so a second draw on the same frame stays silent.
	effect.Draw(20, 20);
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string> { "sound\\SEB0066.WAV" }));
	EXPECT_TRUE(effect.SoundName.empty());
	lightHost.sounds.clear();
	effect.Start("E7", 4, 1, 50); // a start clears the sound
	EXPECT_TRUE(effect.SoundName.empty());
	// Frame 4 is the last, and by then the run is over, so this sound is never heard.
	effect.SetSound(4, "SEB0067.WAV");
	for (int i = 0; i < 6; ++i) {
		Advance(51);
		effect.Draw(20, 20);
	}
	EXPECT_TRUE(effect.IsFinished());
	EXPECT_TRUE(lightHost.sounds.empty());
}

TEST_F(EffectTest, LaterFramesOfOtherSizesStayCentredOnTheFirst)
{
	AddSolid("S1013001", 6, 4, testkit::LightColour(1));
	AddSolid("S1013002", 2, 2, testkit::LightColour(2));
	TMLight effect;
	effect.Start("S10130", 3, 1, 80);
	effect.Draw(20, 20);
	// The 6 x 4 picture starts at 20 - 3 = 17 across and 20 - 4 = 16 down.
	EXPECT_EQ(FirstTouched(), (ScreenPoint { 17, 16 })); // bottom centre on (20, 20)
	EXPECT_EQ(effect.FrameWidth, 6);
	EXPECT_EQ(effect.FrameHeight, 4);
	ClearBack();
	Advance(81);
	effect.Draw(20, 20);
	EXPECT_EQ(Shown(effect), "S1013002");
	// The 2 x 2 picture goes into the first frame's box: 17 + (6 - 2) / 2 = 19 and 16 + (4 - 2) /
	// 2 = 17.
	EXPECT_EQ(FirstTouched(), (ScreenPoint { 19, 17 })); // the middle of the 6 x 4 box
}

TEST_F(EffectTest, FrameTimeSetAheadDelaysTheNextFrameAcrossTheWrap)
{
	AddFrames("E7", 1, 5);
	// 1024 ticks before the counter wraps, so the frame time set below comes out as 1500 - 1024 =
	// 476.
	clock.SetTick(0xFFFFFC00u);
	FrameClock = clock.TickCount();
	TMLight effect;
	effect.Start("E7", 5, 1, 50);
	effect.FrameTime = FrameClock + 1500; // lies past the wrap of the counter
	// This only brings the clock up to the time that was set. The usual interval of 50 counts from
	// there, so frame 2 needs another 51.
	Advance(1500);
	effect.Draw(20, 20);
	EXPECT_EQ(effect.CurrentFrame, 1);
	Advance(51);
	effect.Draw(20, 20);
	EXPECT_EQ(effect.CurrentFrame, 2);
	Advance(51);
	effect.Draw(20, 20);
	EXPECT_EQ(effect.CurrentFrame, 3);
}

TEST_F(EffectTest, AlphaLightPlaysBackwardDownToItsStopFrame)
{
	AddFrames("A1", 0, 15);
	TMAlphaLight effect;
	EXPECT_EQ(effect.Level, 18);
	EXPECT_EQ(effect.StopFrame, 255);
	effect.Start("A1", 15, 3, 50);
	effect.SetReverse(5); // not below the current frame: void
	EXPECT_FALSE(effect.Reverse);
	EXPECT_EQ(effect.StopFrame, 255);
	effect.Start("A1", 15, 15, 50);
	effect.SetReverse(0);
	ASSERT_TRUE(effect.Reverse);
	std::vector<int> frames;
	// The first step back shows 14 and the fifteenth shows 0. The limit of 20 keeps a run that
	// never finishes from looping forever.
	while (!effect.IsReverseFinished() && frames.size() < 20) {
		Advance(51);
		effect.Draw(20, 20);
		frames.push_back(effect.CurrentFrame);
	}
	EXPECT_EQ(frames.size(), 15u);
	EXPECT_EQ(frames.front(), 14);
	EXPECT_EQ(frames.back(), 0);
	ClearBack();
	Advance(51);
	effect.Draw(20, 20);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
	effect.Reset();
	EXPECT_FALSE(effect.Reverse);
}

TEST_F(EffectTest, WavingAlphaLightKeepsItsLastFrameAndWrapsItsPhase)
{
	AddFrames("A1", 1, 2, 8, 8);
	TMAlphaLight effect;
	effect.Start("A1", 2, 2, 50);
	effect.Wave = true;
	// Each draw adds 2 to the phase whether or not time passes: 49 draws make 98, and the fiftieth
	// would make 100 and starts again at 0.
	for (int i = 0; i < 49; ++i)
		effect.Draw(60, 60);
	EXPECT_EQ(effect.WavePhase, 98);
	effect.Draw(60, 60);
	EXPECT_EQ(effect.WavePhase, 0); // a whole period of 2 x 50
	ClearBack();
	effect.Draw(60, 60);
	EXPECT_NE(FirstTouched(), (ScreenPoint { -1, -1 }));
	effect.WaveHalfPeriod = 0; // no period to start again at: the phase just runs on
	effect.Draw(60, 60);
	effect.Draw(60, 60);
	// Three draws since the phase was 0: one before the half period was set to 0 and two after it.
	EXPECT_EQ(effect.WavePhase, 6);
	effect.Wave = false;
	ClearBack();
	effect.Draw(60, 60);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 })); // without the wave the run is over
}

TEST_F(EffectTest, TyphoonTravelsInAboutOneHundredAndFiftySteps)
{
	// The fake village grid puts cell (x, y) at pixel (100 x, 10 y).
	TtyphoonLight right;
	// The trip runs from pixel (100, 400) to (400, 250). Divided over 150 steps, that is 2 across
	// and 1 up at a time.
	right.Start(1, 40, 4, 25); // 300 pixels right, 150 up
	EXPECT_EQ(right.Direction, 2);
	EXPECT_EQ(right.StepX, 2);
	EXPECT_EQ(right.StepY, 1);
	for (int i = 0; i < 149; ++i)
		right.MoveStep();
	EXPECT_EQ(right.Moving, 1);
	EXPECT_EQ(right.PosX, 398);
	EXPECT_EQ(right.PosY, 251);
	right.MoveStep();
	EXPECT_EQ(right.Moving, 0);
	EXPECT_EQ(right.PosX, 400);
	EXPECT_EQ(right.PosY, 250);
	right.MoveStep();
	EXPECT_EQ(right.PosX, 400); // arrived: it stays

	TtyphoonLight left;
	left.Start(4, 25, 1, 40);
	EXPECT_EQ(left.Direction, 1);
}

TEST_F(EffectTest, TyphoonTripsRunByTheirDirectionAndEndOnceXReachesTheTarget)
{
	struct Trip {
		const char *what;
		std::int32_t fromX, fromY, toX, toY; // cells: pixel (100 x, 10 y)
		int steps;
		std::int32_t endX, endY; // where it stops: no snap onto the target
	};
	// A step is the distance divided by 150 without its fraction, but at least 1 across if there
	// is any way to go. For 2000 that is 13, and 154 steps end at 2002. Only x decides the
	// arrival, and the direction decides the way y moves: trips to the right go up and trips to
	// the left go down, wherever the target lies. From (300, 300) to (100, 100) y therefore ends
	// at 300 + 200 = 500.
	const Trip trips[] = {
		{ "300 right and 150 up", 1, 40, 4, 25, 150, 400, 250 },
		{ "300 left and 150 down", 4, 25, 1, 40, 150, 100, 400 },
		{ "200 left and 200 up still goes down", 3, 30, 1, 10, 200, 100, 500 },
		{ "200 right and 200 down still goes up", 1, 10, 3, 30, 200, 300, -100 },
		{ "100 right and 300 up: a pixel a step across", 1, 40, 2, 10, 100, 200, 200 },
		{ "2000 right passes the target's x", 0, 0, 20, 5, 154, 2002, 0 },
		{ "straight up ends on the first step", 2, 40, 2, 10, 1, 200, 398 },
		{ "nowhere", 3, 3, 3, 3, 1, 300, 30 },
	};
	for (const Trip &trip : trips) {
		SCOPED_TRACE(trip.what);
		TtyphoonLight typhoon;
		typhoon.Start(trip.fromX, trip.fromY, trip.toX, trip.toY);
		int steps = 0;
		// The limit ends a trip that never arrives, and the step count below then fails.
		while (typhoon.Moving == 1 && steps < 1000) {
			typhoon.MoveStep();
			++steps;
		}
		EXPECT_EQ(steps, trip.steps);
		EXPECT_EQ(typhoon.PosX, trip.endX);
		EXPECT_EQ(typhoon.PosY, trip.endY);
		typhoon.MoveStep();
		EXPECT_EQ(typhoon.PosX, trip.endX); // arrived: it stays
	}
}

TEST_F(EffectTest, TyphoonLoopsItsFramesAtItsMapPosition)
{
	AddFrames("S10184", 1, 8);
	TtyphoonLight typhoon;
	typhoon.Start(1, 4, 1, 4);
	// The cell (1, 4) is pixel (100, 40), so with this view the typhoon appears at (50, 30) on the
	// screen.
	lightHost.view = { 50, 10 };
	std::vector<int> frames;
	for (int i = 0; i < 10; ++i) {
		Advance(101);
		typhoon.DrawOnMap();
		frames.push_back(typhoon.CurrentFrame);
	}
	// The first draw already moves on from frame 1. After 8 the next one seen is 2, and the sound
	// is heard once in each round.
	EXPECT_EQ(frames, (std::vector<int> { 2, 3, 4, 5, 6, 7, 8, 2, 3, 4 }));
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string> { "sound\\SEB0001.wav", "sound\\SEB0001.wav" }));
	EXPECT_NE(FirstTouched(), (ScreenPoint { -1, -1 }));
}

TEST_F(EffectTest, ExplosionWaitsForItsFighterAndItsDelay)
{
	AddFrames("S10136", 1, 13);
	TExplodeLight explosion;
	EXPECT_EQ(explosion.Code, "S10136");
	EXPECT_EQ(explosion.CurrentFrame, 1);
	EXPECT_EQ(explosion.Interval, 100);
	Advance(1000);
	explosion.DrawForFighter(60, 60, 5); // no battle
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
	lightHost.battle = true;
	explosion.DrawForFighter(60, 60, 5); // not pending yet
	explosion.DrawForFighter(60, 60, 0);
	explosion.DrawForFighter(60, 60, 201);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
	lightHost.pending = true;
	explosion.Restart();
	// Exactly 600 ms is not yet enough; the explosion appears one millisecond later.
	Advance(600);
	explosion.DrawForFighter(60, 60, 5);
	EXPECT_FALSE(lightHost.shown);
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
	Advance(1);
	explosion.DrawForFighter(60, 60, 5);
	EXPECT_TRUE(lightHost.shown);
	EXPECT_EQ(explosion.CurrentFrame, 1); // the delay restarted the frame clock
	EXPECT_NE(FirstTouched(), (ScreenPoint { -1, -1 }));
	// More passes than the twelve frames that are left, to show that it stays on 13 and does not
	// start over or sound again.
	for (int i = 0; i < 20; ++i) {
		Advance(101);
		explosion.DrawForFighter(60, 60, 5);
	}
	EXPECT_EQ(explosion.CurrentFrame, 13);
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string> { "sound\\SEB0015.wav" }));
	explosion.RestartWithSound();
	EXPECT_EQ(explosion.CurrentFrame, 1);
	EXPECT_EQ(explosion.SoundName, "SEB0015.wav");
	EXPECT_EQ(explosion.SoundFrame, 2);
}

TEST_F(EffectTest, CalamityPlaysOnceAtItsMapPlace)
{
	AddFrames("S10624", 1, 7, 10, 10);
	TcalamityLight calamity;
	calamity.MapX = 160;
	calamity.MapY = 150;
	calamity.RestartWithSound();
	// A restart sets the frames and the sound anew but leaves the place on the map alone.
	EXPECT_EQ(calamity.MapX, 160);
	EXPECT_EQ(calamity.SoundName, "Wav0203.wav");
	lightHost.view = { 100, 100 };
	// Six changes reach frame 7. The further passes must neither loop nor repeat the sound.
	for (int i = 0; i < 10; ++i) {
		Advance(101);
		calamity.DrawOnMap();
	}
	EXPECT_EQ(calamity.CurrentFrame, 7);
	EXPECT_EQ(lightHost.sounds, (std::vector<std::string> { "sound\\Wav0203.wav" }));
	ClearBack();
	Advance(101);
	calamity.DrawOnMap();
	EXPECT_EQ(FirstTouched(), (ScreenPoint { -1, -1 }));
}

TEST_F(EffectTest, DescendantsStartOnTheirOwnCodes)
{
	TDefendSmoke smoke;
	TGodFeather feather;
	EXPECT_EQ(smoke.Code, "S10703");
	EXPECT_EQ(smoke.FrameCount, 10);
	EXPECT_EQ(feather.Code, "S10105");
	EXPECT_EQ(feather.FrameCount, 10);
	EXPECT_EQ(feather.Percent, 0);
	EXPECT_TRUE(feather.Additive);
	TMLight plain;
	EXPECT_EQ(plain.Percent, 100);
	EXPECT_EQ(plain.Interval, 200);
	// No picture yet, the same value an effect has when its frame's picture cannot be found.
	EXPECT_EQ(plain.PicIndex, -1);
}

} // namespace
} // namespace orvel
