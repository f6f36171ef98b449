// Tests of the element base and the component: hit order in the paint pass, pixel hit
// test, the hint box's place and pixels, focus child, destruction, modal blocking, the
// release swallow and the click sounds.
#include <stdexcept>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "UiTestKit.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {
namespace {

using uitest::Background;

class BaseTest : public uitest::UiFrameTest { };

// A window at (100, 100), 200 x 150, with its own picture-free hit test.
TJarvo_Form *PlainWindow(BaseTest &, TJarvo_UIHandler &handler)
{
	auto *w = new TJarvo_Form(nullptr);
	w->Setup("", 100, 100, 200, 150);
	w->PixelHitTest = false;
	handler.AddWindow(w);
	w->Show();
	return w;
}

TEST_F(BaseTest, PaintPassFindsTheLastPaintedElementUnderThePointer)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	auto *first = Make<TJarvo_Image>(w);
	auto *second = Make<TJarvo_Image>(w);
	first->Setup("", 10, 10, 50, 50);
	second->Setup("", 30, 30, 50, 50);
	first->PixelHitTest = second->PixelHitTest = false;

	struct Case {
		int x, y;
		TJarvo_GrBasic *expected;
	};
	const Case cases[] = {
		{ 140, 140, first }, // overlap: the earlier child is painted last
		{ 175, 175, second }, // second only
		{ 290, 240, w }, // the window itself
		{ 50, 50, nullptr }, // the map
	};
	for (const Case &c : cases) {
		MoveTo(c.x, c.y);
		EXPECT_EQ(router.FStopObject, c.expected) << c.x << "," << c.y;
	}
	w->Visible = false; // children of a hidden window are never hit, visible or not
	MoveTo(140, 140);
	EXPECT_EQ(router.FStopObject, nullptr);
}

TEST_F(BaseTest, BlackPixelLetsTheClickThroughToTheElementBelow)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	// Left half transparent, right half lit.
	std::vector<std::uint16_t> px(20 * 10, uitest::Clear);
	for (int y = 0; y < 10; ++y)
		for (int x = 10; x < 20; ++x)
			px[std::size_t(y) * 20 + x] = 0xF800;
	AddPic("half", 20, 10, px);
	auto *image = Make<TJarvo_Image>(w);
	image->Setup("half", 0, 0, 20, 10);
	Frame(); // the first draw looks the picture up
	MoveTo(105, 105);
	EXPECT_EQ(router.FStopObject, w);
	MoveTo(115, 105);
	EXPECT_EQ(router.FStopObject, image);
	EXPECT_EQ(At(115, 105), 0xF800);
	EXPECT_EQ(At(105, 105), Background); // black is not drawn
}

TEST_F(BaseTest, HintBoxKeepsOnScreen)
{
	auto *w = new TJarvo_Image(nullptr);
	handler.AddWindow(w);
	w->PixelHitTest = false;
	struct Case {
		int x, y;
		int left, top; // the box's expected corner
	};
	const Case cases[] = {
		{ 795, 100, 711, 74 }, // right edge moved to 798: 87 wide
		{ 0, 10, 2, 34 }, // left edge to 2, 50 pixels lower
		{ 300, 300, 299, 274 },
	};
	for (const Case &c : cases) {
		ClearBack();
		w->Setup("", c.x, c.y, 5, 5);
		w->SetHint("0123456789");
		MoveTo(c.x + 1, c.y + 1);
		// Framed in blue (TColor 0xFF0000) on all four sides of the 87 x 23 box.
		EXPECT_EQ(At(c.left, c.top), 0x001F) << c.x;
		EXPECT_EQ(At(c.left + 86, c.top + 22), 0x001F) << c.x;
		if (c.left + 87 < uitest::FrameW) {
			EXPECT_EQ(At(c.left + 87, c.top), Background) << c.x;
		}
		EXPECT_NE(At(c.left + 40, c.top + 11), Background) << c.x; // the translucent wash
	}
	ClearBack();
	w->SetHint("");
	MoveTo(301, 301);
	EXPECT_EQ(At(299, 274), Background);
}

TEST_F(BaseTest, HintMovesClearOfTheInformationPopUp)
{
	auto *w = new TJarvo_Image(nullptr);
	handler.AddWindow(w);
	w->PixelHitTest = false;
	w->Setup("", 400, 300, 5, 5);
	w->SetHint("0123456789");
	hooks.popVisible = true;
	hooks.popPos = { 500, 200 };
	MoveTo(401, 301);
	// Rebuilt at sx - 1 - (n * 8 - 25) = 344, ending 31 pixels right of the element.
	EXPECT_EQ(At(344, 274), 0x001F);
	EXPECT_EQ(At(344 + 86, 274), 0x001F);
}

TEST_F(BaseTest, FocusChildSkipsAHiddenRememberedChild)
{
	TJarvo_Component window;
	auto *a = Make<TJarvo_Image>(&window);
	auto *b = Make<TJarvo_Image>(&window);
	auto *c = Make<TJarvo_Image>(&window);
	window.FocusIndex = 0;
	EXPECT_EQ(window.GetFocusChild(), a);
	a->Visible = false;
	b->FocusCandidate = false;
	EXPECT_EQ(window.GetFocusChild(), c);
	EXPECT_EQ(window.FocusIndex, 2);
	c->Visible = false;
	EXPECT_EQ(window.GetFocusChild(), &window);
}

TEST_F(BaseTest, DestroyingRemovesChildrenLastFirstAndClearsTheRouter)
{
	std::vector<std::string> order;
	struct Noted : TJarvo_Image {
		Noted(TJarvo_GrBasic *parent, std::vector<std::string> &log, std::string name)
		    : TJarvo_Image(parent)
		    , log_(log)
		    , name_(std::move(name))
		{
		}
		~Noted() override { log_.push_back(name_); }
		std::vector<std::string> &log_;
		std::string name_;
	};
	TJarvo_Component root;
	auto *panel = Make<Noted>(&root, order, "panel");
	Make<Noted>(panel, order, "a");
	auto *b = Make<Noted>(panel, order, "b");
	router.SetFocus(b);
	delete panel;
	// The element's own destructor body runs first; then its children go, last first.
	EXPECT_EQ(order, (std::vector<std::string> { "panel", "b", "a" }));
	EXPECT_EQ(root.ChildCount, 0);
	EXPECT_EQ(router.FFocusedObject, nullptr);
	EXPECT_EQ(router.FStopObject, nullptr);
}

TEST_F(BaseTest, ModalWindowBlocksActivationButNotThePressEvents)
{
	TJarvo_Form *other = PlainWindow(*this, handler);
	TJarvo_Form *modal = PlainWindow(*this, handler);
	modal->SetPosition(500, 100);
	handler.SetModal(true, modal);
	auto *button = Make<TJarvo_Button>(other);
	button->Setup("", 10, 10, 50, 20);
	button->PixelHitTest = false;
	int downs = 0, downTags = 0, ups = 0;
	button->OnMouseDown = [&] { ++downs; };
	button->OnMouseDownTag = [&](std::int32_t) { ++downTags; };
	button->OnMouseUp = [&] { ++ups; };

	// Added after its window's registration, the button has no handler link: nothing blocks it.
	EXPECT_EQ(button->Handler, nullptr);
	ClickAt(120, 115);
	EXPECT_EQ(ups, 1);
	EXPECT_EQ(handler.TopWindow(), other);

	// Linked again, it is blocked like the window's other elements.
	handler.SetModal(true, modal);
	other->SetHandler(&handler);
	downs = downTags = ups = 0;
	ClickAt(120, 115);
	EXPECT_EQ(downs, 1);
	EXPECT_EQ(downTags, 1);
	EXPECT_EQ(ups, 0); // a blocked push button gives no click
	EXPECT_EQ(handler.TopWindow(), modal); // and its window stays below
}

TEST_F(BaseTest, SwallowedReleaseFiresNothingOnce)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	auto *image = Make<TJarvo_Image>(w);
	image->Setup("", 0, 0, 50, 50);
	image->PixelHitTest = false;
	int ups = 0;
	image->OnMouseUp = [&] { ++ups; };
	hooks.swallow = true;
	ClickAt(110, 110);
	EXPECT_EQ(ups, 0);
	ClickAt(110, 110);
	EXPECT_EQ(ups, 1);
}

TEST_F(BaseTest, ClickSoundsAreQueuedNeverWaitedFor)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	auto *pressing = Make<TJarvo_Image>(w);
	auto *releasing = Make<TJarvo_Image>(w);
	pressing->Setup("", 0, 0, 50, 50);
	releasing->Setup("", 60, 0, 50, 50);
	pressing->PixelHitTest = releasing->PixelHitTest = false;
	releasing->ReleaseSound = true;
	ClickAt(110, 110);
	ASSERT_EQ(sounds.size(), 1u);
	EXPECT_EQ(sounds[0].first, std::string(PressSoundFile));
	EXPECT_EQ(sounds[0].second, PressSoundDelayMs);
	sounds.clear();
	ClickAt(170, 110);
	ASSERT_EQ(sounds.size(), 1u);
	EXPECT_EQ(sounds[0].first, std::string(ReleaseSoundFile));
	EXPECT_EQ(sounds[0].second, 0u);
	sounds.clear();
	ClickAt(290, 240); // the window itself has no press sound
	EXPECT_TRUE(sounds.empty());
}

TEST_F(BaseTest, HintNeedsBothTheFlagAndAText)
{
	auto *w = new TJarvo_Image(nullptr);
	handler.AddWindow(w);
	w->PixelHitTest = false;
	w->Setup("", 300, 300, 5, 5);
	struct Case {
		const char *hint;
		bool hasHint;
		bool drawn;
	};
	for (const Case &c : { Case { "Tip", true, true }, Case { "Tip", false, false }, Case { "", true, false } }) {
		w->Hint = c.hint;
		w->HasHint = c.hasHint;
		ClearBack();
		MoveTo(301, 301);
		EXPECT_EQ(At(299, 274) == uitest::Blue, c.drawn) << c.hint << " " << c.hasHint;
	}
}

TEST_F(BaseTest, EveryPressAndReleaseFiresThePlainEventThenTheTagEvent)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	auto *image = Make<TJarvo_Image>(w);
	image->Setup("", 0, 0, 50, 50);
	image->PixelHitTest = false;
	image->Tag = 7;
	std::vector<std::string> log;
	auto plain = [&](const char *name) { return [&log, name] { log.push_back(name); }; };
	auto tagged = [&](const char *name) {
		return [&log, name](std::int32_t tag) { log.push_back(std::string(name) + ":" + std::to_string(tag)); };
	};
	image->OnMouseDown = plain("down");
	image->OnMouseDownTag = tagged("down");
	image->OnMouseUp = plain("up");
	image->OnMouseUpTag = tagged("up");
	image->OnRightMouseDown = plain("rdown");
	image->OnRightMouseDownTag = tagged("rdown");
	image->OnRightMouseUp = plain("rup");
	image->OnRightMouseUpTag = tagged("rup");
	image->OnDblClickTag = tagged("dbl");
	ClickAt(110, 110);
	ClickAt(110, 110, 1);
	router.DblClick();
	EXPECT_EQ(log,
	    (std::vector<std::string> { "down", "down:7", "up", "up:7", "rdown", "rdown:7", "rup", "rup:7", "dbl:7" }));
	// Elements of a hidden window fire nothing, even when called directly.
	log.clear();
	w->Visible = false;
	image->MouseDown(0, 110, 110);
	image->MouseUp(0, 110, 110);
	image->RightMouseDown(0, 110, 110);
	image->RightMouseUp(0, 110, 110);
	image->DblClick();
	EXPECT_TRUE(log.empty());
}

TEST_F(BaseTest, ClickSoundsFollowTheirFlags)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	struct Case {
		std::uint8_t pressSound;
		bool release, rightDown, rightUp, rightRelease;
		std::uint8_t button;
		std::vector<std::pair<std::string, std::uint32_t>> onPress, onRelease;
	};
	const std::string press(PressSoundFile), release(ReleaseSoundFile);
	const Case cases[] = {
		{ 0, false, false, false, false, 0, { { press, 50 } }, {} },
		{ 0, true, false, false, false, 0, {}, { { release, 0 } } }, // the click sounds on the release
		{ 255, false, false, false, false, 0, {}, {} },
		{ 0, false, false, false, false, 1, {}, {} }, // the right button is silent by default
		{ 0, false, true, false, false, 1, { { press, 50 } }, {} },
		{ 0, false, true, false, true, 1, {}, {} }, // moved to the release, which has no sound
		{ 0, false, false, true, true, 1, {}, { { release, 50 } } },
		{ 0, false, false, true, false, 1, {}, {} },
	};
	for (const Case &c : cases) {
		auto *image = Make<TJarvo_Image>(w);
		image->Setup("", 0, 0, 50, 50);
		image->PixelHitTest = false;
		image->PressSound = c.pressSound;
		image->ReleaseSound = c.release;
		image->RightDownSound = c.rightDown;
		image->RightUpSound = c.rightUp;
		image->RightReleaseSound = c.rightRelease;
		MoveTo(110, 110);
		sounds.clear();
		Press(110, 110, c.button);
		EXPECT_EQ(sounds, c.onPress) << &c - cases;
		sounds.clear();
		Release(110, 110, c.button);
		EXPECT_EQ(sounds, c.onRelease) << &c - cases;
		delete image;
	}
}

TEST_F(BaseTest, AFailingChildEndsOnlyItsParentsChildLoop)
{
	struct Throwing : TJarvo_Image {
		using TJarvo_Image::TJarvo_Image;
		void Paint(TJarvo_HInputDevice &) override { throw std::runtime_error("paint"); }
	};
	SolidPic("red", 10, 10, uitest::Red);
	SolidPic("blue", 10, 10, uitest::Blue);
	TJarvo_Form *w = PlainWindow(*this, handler);
	auto *sibling = Make<TJarvo_Image>(w); // painted after the panel (children go last first)
	auto *panel = Make<TJarvo_Image>(w);
	auto *skipped = Make<TJarvo_Image>(panel);
	Make<Throwing>(panel);
	sibling->Setup("red", 0, 0, 10, 10);
	panel->Setup("", 50, 0, 40, 40);
	skipped->Setup("blue", 0, 0, 10, 10);
	EXPECT_NO_THROW(Frame());
	EXPECT_EQ(At(105, 105), uitest::Red);
	EXPECT_EQ(At(155, 105), Background);
}

// Counts its paints and answers for itself as idle while hidden, as the framework's own
// plain classes do; a hook runs inside its paint.
struct CountedKid : TJarvo_Component {
	using TJarvo_Component::TJarvo_Component;
	void Paint(TJarvo_HInputDevice &Input) override
	{
		++paints;
		if (onPaint) std::exchange(onPaint, {})();
		TJarvo_Component::Paint(Input);
	}
	const std::type_info *IdleWhileHiddenClass() const override { return &typeid(CountedKid); }
	int paints = 0;
	std::function<void()> onPaint; // once
};
// A derived class that does not answer for itself.
struct DerivedKid : CountedKid {
	using CountedKid::CountedKid;
};

// A window with enough children for its paint to plan which to pass over: once its
// children stayed as they were from one frame to the next, a hidden idle child is painted
// once hidden, then passed over until a child's shown flag or the children change; a paint
// that changes them mid-pass leaves the rest read as they stand.
TEST_F(BaseTest, AHiddenIdleChildIsPaintedOnceUntilTheChildrenChange)
{
	struct Case {
		const char *what;
		// Run before the third of six frames; `first` is painted last in a pass.
		std::function<void(TJarvo_Form &, CountedKid &probe, CountedKid &first, CountedKid &last)> before3;
		int probePaints;
		bool probeShown;
	};
	const Case cases[] = {
		{ "nothing changes", [](auto &, auto &, auto &, auto &) {}, 2, false },
		{ "a sibling hidden", [](auto &, auto &, auto &first, auto &) { first.Visible = false; }, 4, false },
		{ "a child added", [](auto &w, auto &, auto &, auto &) { Make<TJarvo_Image>(&w); }, 4, false },
		{ "a child taken away", [](auto &, auto &, auto &first, auto &) { delete &first; }, 4, false },
		{ "a flag set to what it is", [](auto &, auto &, auto &first, auto &) { first.Visible = true; }, 2, false },
		{ "shown by an earlier sibling's paint",
		    [](auto &, auto &probe, auto &, auto &last) { last.onPaint = [&probe] { probe.Visible = true; }; }, 6,
		    true },
		{ "given the pointer by an earlier sibling's paint",
		    [this](auto &, auto &probe, auto &, auto &last) { last.onPaint = [this, &probe] { router.SetFocus(&probe); }; },
		    4, false },
	};
	for (const Case &c : cases) {
		TJarvo_Form *w = PlainWindow(*this, handler);
		auto *first = Make<CountedKid>(w);
		auto *probe = Make<CountedKid>(w);
		auto *derived = Make<DerivedKid>(w);
		for (int k = 0; k < 6; ++k)
			Make<CountedKid>(w);
		auto *last = Make<CountedKid>(w);
		probe->Visible = derived->Visible = false;
		for (int f = 1; f <= 6; ++f) {
			if (f == 3) c.before3(*w, *probe, *first, *last);
			Frame();
		}
		EXPECT_EQ(probe->paints, c.probePaints) << c.what;
		EXPECT_EQ(static_cast<bool>(probe->Visible), c.probeShown) << c.what;
		EXPECT_EQ(derived->paints, 6) << c.what << ": a class that does not answer for itself";
		EXPECT_EQ(last->paints, 6) << c.what;
		handler.RemoveWindow(w);
		delete w;
	}
}

// A hidden panel among many children ends each frame in the state a paint every frame
// gives it: its hover dropped once hidden, and taken while it holds the pointer.
TEST_F(BaseTest, AHiddenPanelPassedOverKeepsTheStateEveryPaintWouldGiveIt)
{
	TJarvo_Form *w = PlainWindow(*this, handler);
	auto *panel = Make<TJarvo_panel>(w);
	panel->Setup("", 0, 0, 50, 50);
	panel->PixelHitTest = false;
	for (int k = 0; k < 8; ++k)
		Make<CountedKid>(w);
	auto *last = Make<CountedKid>(w); // painted first
	MoveTo(120, 120);
	ASSERT_EQ(panel->State, 1);
	panel->Visible = false;
	std::vector<int> states;
	for (int f = 0; f < 5; ++f) {
		if (f == 2) last->onPaint = [this, panel] { router.SetFocus(panel); };
		Frame();
		states.push_back(panel->State);
	}
	EXPECT_EQ(states, (std::vector<int> { 0, 0, 1, 0, 0 }));
}

} // namespace
} // namespace orvel
