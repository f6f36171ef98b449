// The frame journal: a frame that draws what the last presented frame drew is skipped;
// any change draws it, and the pixels are the same as without the journal.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/BlitTestCanvas.h"
#include "gfx/DrawFont.h"
#include "gfx/FontTestFolder.h"
#include "gfx/FrameJournal.h"

namespace orvel {
namespace {

using test::Canvas;

constexpr int kW = 40, kH = 30;

// What a frame draws: the picture sources and the parts that a case changes.
struct Scene {
	Canvas backdrop = test::PatternCanvas(kW, kH);
	Canvas panel = test::PatternCanvas(12, 8);
	TRect panelPart { 0, 0, 12, 8 };
	int panelX = 5, panelY = 4;
	std::string text = "AB";
	bool alphaOverAll = false;
	const Canvas *untracked = nullptr; // a block no owner reports changes of
	TDrawFont *font = nullptr;
};

// Draws a scene on a buffer, as the login screens do: an opaque backdrop, a keyed
// panel, a frame, text and an optional wash over everything.
void DrawScene(Scene &scene, Canvas &on)
{
	{
		const TrackedSources tracked;
		CopyBlt16(
		    kW, kH, on.Bits(), scene.backdrop.Bits(), on.Pitch(), scene.backdrop.Pitch(), 0, 0, { 0, 0, kW, kH }, kH);
		KeyBlt16(kW, kH, on.Bits(), scene.panel.Bits(), on.Pitch(), scene.panel.Pitch(), scene.panelX, scene.panelY,
		    scene.panelPart, scene.panel.H);
	}
	TRect frame { 2, 2, 30, 20 };
	FrameRect16(kW, kH, on.Bits(), frame, 0x00FF00, 1);
	if (scene.font != nullptr) {
		scene.font->SetTarget(kW, kH, on.Bits());
		scene.font->DrawText(3, 3, scene.text, 30, 16, 0xFFFFFF, 0, 0);
	}
	if (scene.untracked != nullptr)
		CopyBlt16(kW, kH, on.Bits(), scene.untracked->Bits(), on.Pitch(), scene.untracked->Pitch(), 1, 1,
		    { 0, 0, 4, 4 }, scene.untracked->H);
	if (scene.alphaOverAll) FillRectAlpha16(kW, kH, on.Bits(), on.Pitch(), 0, 0, kW, kH, 0x80102030, false);
}

// A back buffer presented to a surface the way the main window does.
struct JournaledScreen {
	Canvas back { kW, kH };
	Canvas surface { kW, kH };
	FrameJournal &journal = TheFrameJournal();
	int skipped = 0;

	JournaledScreen() { journal.SetTarget(back.Bits(), back.Px.size()); }
	~JournaledScreen()
	{
		journal.SetChecking(false);
		journal.SetTarget(nullptr, 0);
	}

	// The frames until the first skip: one with nothing to compare with, one without a
	// cleared start before it, then the still one.
	void Settle(const std::function<void(Canvas &)> &draw)
	{
		for (int i = 0; i < 3; ++i)
			Frame(draw);
	}

	// One frame; true when its draws and present were skipped.
	bool Frame(const std::function<void(Canvas &)> &draw)
	{
		journal.BeginFrame();
		draw(back);
		if (journal.Still()) {
			EXPECT_EQ(back.CountNot(0), 0) << "a held draw ran";
			journal.EndFrame(true);
			journal.NoteTargetCleared();
			++skipped;
			return true;
		}
		journal.EndFrame(true);
		surface.Px = back.Px;
		std::fill(back.Px.begin(), back.Px.end(), std::uint16_t { 0 });
		journal.NoteTargetCleared();
		return false;
	}
};

// The scene drawn straight, with no frame open.
Canvas Reference(Scene &scene)
{
	Canvas out(kW, kH);
	DrawScene(scene, out);
	return out;
}

TEST(FrameJournal, AStillFrameIsNeitherDrawnNorPresented)
{
	Scene scene;
	JournaledScreen screen;
	auto draw = [&](Canvas &on) { DrawScene(scene, on); };
	// The first frame has nothing to compare with, the second no cleared start before it.
	EXPECT_FALSE(screen.Frame(draw));
	EXPECT_FALSE(screen.Frame(draw));
	const std::uint64_t ran = screen.journal.DrawsRun();
	for (int i = 0; i < 5; ++i)
		EXPECT_TRUE(screen.Frame(draw));
	EXPECT_EQ(screen.journal.DrawsRun(), ran);
	EXPECT_EQ(screen.surface.Px, Reference(scene).Px);
}

TEST(FrameJournal, ChangesDrawTheFrameWithTheSamePixels)
{
	struct Case {
		const char *name;
		std::function<void(Scene &)> change;
		bool nextSkips; // the frame after the change, drawn the same, is skipped
	};
	Canvas loose = test::PatternCanvas(4, 4);
	const Case cases[] = {
		{ "a source changed", [](Scene &s) { s.panel.At(1, 1) ^= 0x00FF, TheFrameJournal().SourcesChanged(); }, true },
		{ "another text", [](Scene &s) { s.text = "BA"; }, true },
		{ "a moved panel", [](Scene &s) { ++s.panelX; }, true },
		{ "another part of the panel", [](Scene &s) { s.panelPart.Right = 6; }, true },
		{ "a wash over what was drawn", [](Scene &s) { s.alphaOverAll = true; }, true },
		{ "a block nobody tracks", [&](Scene &s) { s.untracked = &loose; }, false },
	};
	test::FontTestFolder fonts;
	auto font = fonts.Load();
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Scene scene;
		scene.font = font.get();
		JournaledScreen screen;
		auto draw = [&](Canvas &on) { DrawScene(scene, on); };
		screen.Settle(draw);
		ASSERT_EQ(screen.skipped, 1);
		c.change(scene);
		EXPECT_FALSE(screen.Frame(draw));
		EXPECT_EQ(screen.surface.Px, Reference(scene).Px);
		EXPECT_EQ(screen.Frame(draw), c.nextSkips);
		EXPECT_EQ(screen.surface.Px, Reference(scene).Px);
	}
}

TEST(FrameJournal, HeldDrawsRunBeforeAnythingReadsOrWritesTheBuffer)
{
	Scene scene;
	JournaledScreen screen;
	auto draw = [&](Canvas &on) { DrawScene(scene, on); };
	screen.Settle(draw);
	// A copy out of the back buffer sees every draw so far.
	Canvas copy(kW, kH);
	EXPECT_FALSE(screen.Frame([&](Canvas &on) {
		DrawScene(scene, on);
		CopyBlt16(kW, kH, copy.Bits(), on.Bits(), copy.Pitch(), on.Pitch(), 0, 0, { 0, 0, kW, kH }, kH);
	}));
	EXPECT_EQ(copy.Px, Reference(scene).Px);
	// A write the journal does not key lands after the held draws, and the next frame
	// has nothing to compare with.
	auto poke = [&](Canvas &on) {
		DrawScene(scene, on);
		TheFrameJournal().BypassingWrite();
		on.At(0, 0) = 0x1234;
	};
	Canvas poked = Reference(scene);
	poked.At(0, 0) = 0x1234;
	screen.Frame(draw);
	EXPECT_FALSE(screen.Frame(poke));
	EXPECT_EQ(screen.surface.Px, poked.Px);
	EXPECT_FALSE(screen.Frame(poke));
	EXPECT_EQ(screen.surface.Px, poked.Px);
}

TEST(FrameJournal, ADrawOutsideTheFrameKeepsTheNextFromSkipping)
{
	Scene scene;
	JournaledScreen screen;
	auto draw = [&](Canvas &on) { DrawScene(scene, on); };
	screen.Settle(draw);
	TRect dot { 0, 0, 0, 0 };
	FillRect16(kW, kH, screen.back.Bits(), dot, 0xFFFFFF);
	EXPECT_FALSE(screen.Frame(draw));
	Canvas expected = Reference(scene);
	EXPECT_EQ(screen.surface.Px, expected.Px);
	EXPECT_FALSE(screen.Frame(draw)); // that frame did not start clear
	EXPECT_TRUE(screen.Frame(draw));
}

// The story's second present, a loading screen: a picture presented between the frames
// is not the one the next frame would compare with.
TEST(FrameJournal, APicturePresentedBetweenFramesKeepsTheNextFromSkipping)
{
	Scene scene;
	JournaledScreen screen;
	auto draw = [&](Canvas &on) { DrawScene(scene, on); };
	screen.Settle(draw);
	ASSERT_TRUE(screen.Frame(draw));
	screen.journal.SurfaceReplaced();
	EXPECT_FALSE(screen.Frame(draw));
	EXPECT_EQ(screen.surface.Px, Reference(scene).Px);
	EXPECT_TRUE(screen.Frame(draw));
}

// Another window's picture with a journal of its own (the chat window's): its draws go to
// that journal while it is in use, its still frames skip as the main one's do, and what
// happens meanwhile to the main picture still reaches the main journal.
TEST(FrameJournal, AnotherWindowsJournalStandsInWhileItsPictureIsDrawn)
{
	Scene scene;
	JournaledScreen screen;
	auto draw = [&](Canvas &on) { DrawScene(scene, on); };
	screen.Settle(draw);
	ASSERT_TRUE(screen.Frame(draw));

	FrameJournal other;
	Canvas otherBack(kW, kH);
	const auto otherFrame = [&](const std::function<void()> &extra) {
		const UseFrameJournal use(other);
		EXPECT_EQ(&TheFrameJournal(), &other);
		other.SetTarget(otherBack.Bits(), otherBack.Px.size(), kW);
		other.BeginFrame();
		TRect box { 4, 4, 9, 9 };
		FillRect16(kW, kH, otherBack.Bits(), box, 0x0000FF);
		extra();
		const bool still = other.Still();
		other.EndFrame(true);
		std::fill(otherBack.Px.begin(), otherBack.Px.end(), std::uint16_t { 0 });
		other.NoteTargetCleared();
		return still;
	};
	for (int i = 0; i < 3; ++i)
		otherFrame([] {});
	EXPECT_TRUE(otherFrame([] {})) << "the other picture skips its still frames";
	EXPECT_EQ(&TheFrameJournal(), &MainFrameJournal());
	EXPECT_TRUE(screen.Frame(draw)) << "the main one is as it was";

	struct Step {
		const char *what;
		std::function<void()> extra;
	};
	const Step steps[] = {
		{ "a draw into the main picture",
		    [&] {
			    TRect dot { 0, 0, 0, 0 };
			    FillRect16(kW, kH, screen.back.Bits(), dot, 0xFFFFFF);
		    } },
		{ "a write into it that the journal does not key", [&] { JournalBypass(screen.back.Bits()); } },
		{ "a source changed", [] { TheFrameJournal().SourcesChanged(); } },
	};
	for (const Step &step : steps) {
		SCOPED_TRACE(step.what);
		otherFrame(step.extra);
		EXPECT_FALSE(screen.Frame(draw)) << "the main picture is drawn again";
		EXPECT_EQ(screen.surface.Px, Reference(scene).Px);
		screen.Settle(draw);
		otherFrame([] {});
	}
}

TEST(FrameJournal, CheckingFindsAWriteBehindTheJournalsBack)
{
	Scene scene;
	JournaledScreen screen;
	screen.journal.SetChecking(true);
	const int faults = screen.journal.Faults();
	auto draw = [&](Canvas &on) { DrawScene(scene, on); };
	screen.Settle(draw);
	EXPECT_EQ(screen.journal.Faults(), faults);
	// A pixel written straight into the buffer while the draws are held, then a change
	// that makes them run over it.
	screen.Frame([&](Canvas &on) {
		DrawScene(scene, on);
		on.At(0, 0) = 0x1234;
		TRect dot { 1, 1, 1, 1 };
		FillRect16(kW, kH, on.Bits(), dot, 0xFFFFFF);
	});
	EXPECT_EQ(screen.journal.Faults(), faults + 1);
}

} // namespace
} // namespace orvel
