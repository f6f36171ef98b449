// Tests of the animated cursors and the pointer state: reading cursor files (frames,
// rates, sequences) and refusing damaged ones, drawing with hot spot, mask and inverting
// pixels, loading by kind from the game folder, the kind shown each frame, and the inn's
// rest scene animation.
#include <functional>
#include <string>
#include <vector>

#include "AniFixture.h"
#include "UiTestKit.h"
#include "support/TempDir.h"
#include "ui/AniCursor.h"
#include "ui/Gormi_Cursor.h"

namespace orvel {
namespace {

using uitest::AniFile;
using uitest::AniSpec;
using uitest::Background;

std::string SolidCursor(std::uint32_t argb, int hotX = 0, int hotY = 0)
{
	return uitest::CurFile32(4, 4, hotX, hotY, std::vector<std::uint32_t>(16, argb));
}

class CursorTest : public uitest::UiFrameTest {
protected:
	test::TempDir dir;
	test::ScopedGameFolder game { dir.Path() };
};

TEST_F(CursorTest, FramesFollowTheRatesAndTheSequence)
{
	AniSpec spec;
	spec.frames = { SolidCursor(0xFFFF0000), SolidCursor(0xFF0000FF) };
	spec.rates = { 6, 12 };
	auto cursor = ReadAniCursor(AniFile(spec));
	ASSERT_TRUE(cursor);
	ASSERT_EQ(cursor->Frames.size(), 2u);
	EXPECT_EQ(cursor->Frames[0].Pixels[0], 0xF800);
	struct At {
		std::uint32_t ms;
		std::size_t frame;
	};
	for (const At &a : { At { 0, 0 }, At { 99, 0 }, At { 100, 1 }, At { 299, 1 }, At { 300, 0 } })
		EXPECT_EQ(&cursor->FrameAt(a.ms), &cursor->Frames[a.frame]) << a.ms;

	spec.rates.clear();
	spec.sequence = { 1, 1, 0 };
	spec.steps = 3;
	spec.flags = 3;
	cursor = ReadAniCursor(AniFile(spec));
	ASSERT_TRUE(cursor);
	EXPECT_EQ(cursor->StepFrames, (std::vector<std::uint32_t> { 1, 1, 0 }));
	EXPECT_EQ(cursor->StepJiffies, (std::vector<std::uint32_t> { 6, 6, 6 }));
}

TEST_F(CursorTest, DamagedFilesGiveNoCursor)
{
	AniSpec good;
	good.frames = { SolidCursor(0xFFFF0000) };
	const std::string bytes = AniFile(good);
	ASSERT_TRUE(ReadAniCursor(bytes));

	AniSpec badSequence = good;
	badSequence.sequence = { 3 };
	badSequence.flags = 3;
	AniSpec noIcons = good;
	noIcons.flags = 0;
	AniSpec noFrames = good;
	noFrames.frames.clear();
	std::string wrongForm = bytes;
	wrongForm.replace(8, 4, "AVI ");
	std::string longChunk = bytes;
	longChunk[16] = '\x7F'; // the header chunk claims more than the file holds
	std::string png = SolidCursor(0xFFFF0000);
	png.replace(22, 4, "\x89PNG");
	AniSpec pngFrame = good;
	pngFrame.frames = { png };
	std::string wide = SolidCursor(0xFFFF0000);
	wide[26] = '\x01'; // width 257 and more
	wide[27] = '\x01';
	AniSpec wideFrame = good;
	wideFrame.frames = { wide };

	const std::vector<std::pair<std::string, std::string>> cases = {
		{ "truncated", bytes.substr(0, bytes.size() / 2) },
		{ "empty", "" },
		{ "not ACON", wrongForm },
		{ "chunk past the end", longChunk },
		{ "sequence past the frames", AniFile(badSequence) },
		{ "frames not icons", AniFile(noIcons) },
		{ "no frames", AniFile(noFrames) },
		{ "compressed frame", AniFile(pngFrame) },
		{ "oversized frame", AniFile(wideFrame) },
	};
	for (const auto &[name, file] : cases)
		EXPECT_FALSE(ReadAniCursor(file)) << name;
}

TEST_F(CursorTest, MaskedPixelsAreClearOrInvertTheScreen)
{
	const std::string cur = uitest::CurFile1(4, 2, { "0101", "0101" }, { "0011", "0011" });
	const auto frame = ReadCursorImage(cur);
	ASSERT_TRUE(frame);
	DrawAniFrame(MainSurface(), *frame, 10, 10);
	EXPECT_EQ(At(10, 10), 0x0000); // black shown
	EXPECT_EQ(At(11, 10), 0xFFFF); // white shown
	EXPECT_EQ(At(12, 10), Background); // see-through
	EXPECT_EQ(At(13, 10), 0xFFFF ^ Background); // inverted
	EXPECT_EQ(At(14, 10), Background);

	const auto hot = ReadCursorImage(SolidCursor(0xFFFFFFFF, 2, 1));
	ASSERT_TRUE(hot);
	DrawAniFrame(MainSurface(), *hot, 100, 100); // the hot spot lands on the pointer
	EXPECT_EQ(At(98, 99), 0xFFFF);
	EXPECT_EQ(At(97, 99), Background);
	EXPECT_EQ(At(98, 98), Background);
	DrawAniFrame(MainSurface(), *hot, 0, 0); // clipped at the edges
	DrawAniFrame(MainSurface(), *hot, 799, 599);
	EXPECT_EQ(At(799, 599), 0xFFFF);
}

TEST_F(CursorTest, CursorSetLoadsByKindAndPicksTheShownKind)
{
	AniSpec spec;
	spec.frames = { SolidCursor(0xFFFF0000) };
	dir.Write("cursor/cursor1.ani", AniFile(spec)); // kind 12
	dir.Write("cursor/cursor6.ani", AniFile(spec)); // kind 7
	dir.Write("cursor/cursor2.ani", "RIFF"); // kind 9, damaged
	TMouseInfo mouse;
	TGormi_Cursor cursors(&mouse);
	EXPECT_TRUE(cursors.HasCursor(12));
	EXPECT_TRUE(cursors.HasCursor(7));
	EXPECT_FALSE(cursors.HasCursor(9));
	EXPECT_EQ(cursors.CurrentKind, 0);
	cursors.SetCursor(0); // already the current kind: the platform's default pointer stays
	EXPECT_EQ(cursors.CurrentKind, 0);

	cursors.SetCursor(3);
	cursors.SetCursor(0);
	EXPECT_EQ(cursors.CurrentKind, 12);
	EXPECT_TRUE(cursors.Draw(MainSurface(), 50, 50));
	EXPECT_EQ(At(50, 50), 0xF800);
	hooks.holdToWalk = true;
	cursors.SetCursor(3);
	cursors.SetCursor(0);
	EXPECT_EQ(cursors.CurrentKind, 9);
	EXPECT_FALSE(cursors.Draw(MainSurface(), 60, 60)); // no cursor for it: the arrow's turn
	hooks.holdToWalk = false;

	struct Case {
		int baseKind, hoverKind;
		bool over, held, figure;
		int shown;
	};
	const Case cases[] = {
		{ 3, 2, false, false, false, 3 }, { 3, 2, true, false, false, 2 },
		{ 7, 2, true, false, true, 7 }, // a target over a shown character figure
		{ 7, 2, true, false, false, 2 }, { 5, 2, false, true, false, 2 }, // a held button keeps the cursor
	};
	for (const Case &c : cases) {
		mouse.BaseKind = c.baseKind;
		mouse.HoverKind = c.hoverKind;
		mouse.OverElement = c.over;
		mouse.Pressed = c.held;
		hooks.overFigure = c.figure;
		cursors.Update();
		EXPECT_EQ(cursors.CurrentKind, c.shown) << c.baseKind << " " << c.over;
	}
	mouse.Pressed = 0;
	hooks.inGame = true;
	hooks.worldReady = false;
	mouse.OverElement = 0;
	mouse.BaseKind = 4;
	cursors.Update(); // in the game before the world is ready: unchanged
	EXPECT_EQ(cursors.CurrentKind, 2);
	mouse.SetCursorKind(-1);
	EXPECT_EQ(mouse.BaseKind, 4);
	EXPECT_EQ(mouse.OverElement, 0);
	mouse.SetHoverCursor(-1);
	EXPECT_EQ(mouse.OverElement, 1);
}

TEST_F(CursorTest, SleepMarkStepsEveryThreeHundredMilliseconds)
{
	struct Host : TSleepSceneHost {
		bool BedPicture(std::int32_t &, TRect &) override { return false; }
		void PlaceSleeper(std::int32_t x, std::int32_t y) override { placed = { x, y }; }
		void DrawSleeper() override { ++drawn; }
		std::int32_t SecondFigureX() const override { return 500; }
		TPoint placed;
		int drawn = 0;
	} host;
	const std::vector<std::uint16_t> colours { 0x1000, 0x2000, 0x3000, 0x4000, 0x5000 };
	StripPic("SleepZ", 58, 71, colours);
	SleepMarkState() = {};
	std::vector<int> frames;
	for (int i = 0; i < 7; ++i) {
		UpdateSleepMark(host, MainSurface());
		frames.push_back(SleepMarkState().Frame);
		EXPECT_EQ(At(117, 244), colours[SleepMarkState().Frame]) << i;
		clock.Advance(300);
	}
	EXPECT_EQ(frames, (std::vector<int> { 1, 2, 3, 4, 0, 1, 2 }));
	EXPECT_EQ(host.placed, (TPoint { 400, 290 }));
	EXPECT_EQ(host.drawn, 7);
}

TEST_F(CursorTest, SleepMarkWaitsTheWholeIntervalAndDrawsBedFigureAndMarkInOrder)
{
	struct Host : TSleepSceneHost {
		bool BedPicture(std::int32_t &pic, TRect &rect) override
		{
			pic = bed;
			rect = { 0, 0, 31, 19 }; // inclusive corners: 32 x 20
			return true;
		}
		void PlaceSleeper(std::int32_t, std::int32_t) override { }
		void DrawSleeper() override { onDraw(); }
		std::int32_t SecondFigureX() const override { return 500; }
		std::int32_t bed = -1;
		std::function<void()> onDraw;
	} host;
	// The figure is drawn over the bed and under the mark.
	int drawnOverBedUnderMark = 0;
	host.onDraw = [&] { drawnOverBedUnderMark += At(384, 290) == uitest::Blue && At(117, 235) == Background; };
	host.bed = SolidPic("bed", 40, 40, uitest::Blue);
	StripPic("SleepZ", 58, 71, { 0x1000, 0x2000, 0x3000, 0x4000, 0x5000 });
	SleepMarkState() = {};
	UpdateSleepMark(host, MainSurface()); // the first call steps at once
	EXPECT_EQ(SleepMarkState().Frame, 1);
	// The bed's part, centred with both edges counted: (800 - 32) / 2, (600 - 20) / 2.
	EXPECT_EQ(At(384, 290), uitest::Blue);
	EXPECT_EQ(At(383, 290), Background);
	EXPECT_EQ(At(415, 309), uitest::Blue);
	EXPECT_EQ(At(416, 309), Background);
	// The mark: x of the second figure - 383, 55 above the bed's top.
	EXPECT_EQ(At(117, 290 - 55), 0x2000);
	struct Step {
		std::uint32_t advance;
		int frame;
	};
	for (const Step &s : { Step { 299, 1 }, Step { 1, 2 }, Step { 299, 2 }, Step { 1, 3 } }) {
		clock.Advance(s.advance);
		UpdateSleepMark(host, MainSurface());
		EXPECT_EQ(SleepMarkState().Frame, s.frame) << s.advance;
	}
	EXPECT_EQ(drawnOverBedUnderMark, 1); // only the first call found the mark's place empty
}

} // namespace
} // namespace orvel
