// Tests of the input router and the window handler driven by real press, move and release
// sequences: focus moves, map presses, drag drops, wheel and character targets, activation
// order, hidden interface, Escape, failing windows and the hover work.
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "UiTestKit.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {
namespace {

class HandlerTest : public uitest::UiFrameTest {
protected:
	TJarvo_Form *Window(int x, int y, int w = 100, int h = 100, bool show = true)
	{
		auto *form = new TJarvo_Form(nullptr);
		form->Setup("", x, y, w, h);
		form->PixelHitTest = false;
		handler.AddWindow(form);
		if (show) form->Show();
		return form;
	}
};

// Records the events it receives.
struct Probe : TJarvo_Image {
	using TJarvo_Image::TJarvo_Image;
	void MouseDown(ShiftState s, std::int32_t x, std::int32_t y) override
	{
		log.push_back("down");
		TJarvo_Image::MouseDown(s, x, y);
	}
	void MouseUp(ShiftState s, std::int32_t x, std::int32_t y) override
	{
		log.push_back("up");
		TJarvo_Image::MouseUp(s, x, y);
	}
	void MouseMove(ShiftState, std::int32_t, std::int32_t) override { log.push_back("move"); }
	void MouseWheelDown(ShiftState, TPoint, bool &) override { log.push_back("wheel"); }
	void CharInput(std::uint16_t ch) override { chars.push_back(ch); }
	std::vector<std::string> log;
	std::vector<std::uint16_t> chars;
};

// An element of the map that the router does not press (an item lying on the ground).
struct GroundItem : TJarvo_GrBasic {
	using TJarvo_GrBasic::TJarvo_GrBasic;
	void MouseDown(ShiftState, std::int32_t, std::int32_t) override { ++downs; }
	int downs = 0;
};

TEST_F(HandlerTest, PressOverTheMapClearsTheFocusAndIsNotTaken)
{
	TJarvo_Form *w = Window(100, 100);
	MoveTo(150, 150);
	EXPECT_TRUE(router.MouseDown(0, platform::ssLeft, 150, 150));
	EXPECT_EQ(router.FFocusedObject, w);
	router.MouseUp(0, 0, 150, 150);
	MoveTo(10, 10);
	EXPECT_FALSE(router.MouseDown(0, platform::ssLeft, 10, 10));
	EXPECT_EQ(router.FFocusedObject, nullptr);
	EXPECT_FALSE(router.MouseDown(2, 0, 10, 10)); // other buttons are never taken
	EXPECT_EQ(hooks.presses, 3); // the context menus hear of every press
}

TEST_F(HandlerTest, ItemOnTheMapTakesThePressWithoutAMouseDown)
{
	auto *item = new GroundItem(nullptr);
	item->Setup("", 300, 300, 20, 20);
	item->PixelHitTest = false;
	auto *holder = Window(0, 0, 800, 575);
	holder->AddChild(item);
	MoveTo(310, 310);
	ASSERT_EQ(router.FStopObject, item);
	EXPECT_TRUE(router.MouseDown(0, platform::ssLeft, 310, 310));
	EXPECT_EQ(item->downs, 0);
}

TEST_F(HandlerTest, DragItemGetsTheReleaseBeforeTheElementUnderIt)
{
	TJarvo_Form *w = Window(100, 100);
	std::vector<std::string> order;
	auto *target = Make<Probe>(w);
	target->Setup("", 0, 0, 50, 50);
	target->PixelHitTest = false;
	Probe drag(nullptr);
	drag.Dragging = true;
	router.DragObject = &drag;
	MoveTo(110, 110);
	EXPECT_EQ(drag.log, (std::vector<std::string> { "move" }));
	target->log.clear();
	router.MouseUp(0, 0, 110, 110);
	EXPECT_EQ(drag.log, (std::vector<std::string> { "move", "up" }));
	EXPECT_EQ(target->log, (std::vector<std::string> { "up" }));
	router.DragObject = nullptr;
}

TEST_F(HandlerTest, WheelAndCharactersGoToTheFocusedElement)
{
	TJarvo_Form *w = Window(100, 100);
	auto *editor = Make<Probe>(w);
	auto *other = Make<Probe>(w);
	auto *button = Make<TJarvo_Button>(w);
	editor->Setup("", 0, 0, 40, 40);
	other->Setup("", 50, 0, 40, 40);
	button->Setup("", 0, 50, 40, 40);
	editor->PixelHitTest = other->PixelHitTest = button->PixelHitTest = false;
	bool handled = false;
	router.MouseWheelDown(0, {}, handled); // no focus: nothing
	ClickAt(110, 110); // focus the editor
	MoveTo(160, 110); // pointer over the other element
	router.MouseWheelDown(0, { 160, 110 }, handled);
	router.KeyPress('a');
	EXPECT_EQ(std::count(editor->log.begin(), editor->log.end(), "wheel"), 1);
	EXPECT_EQ(std::count(other->log.begin(), other->log.end(), "wheel"), 0);
	EXPECT_EQ(editor->chars, (std::vector<std::uint16_t> { 'a' }));
	ClickAt(110, 160); // a button has the focus: typed characters are dropped
	router.KeyPress('b');
	EXPECT_EQ(editor->chars.size(), 1u);
	EXPECT_EQ(router.FFocusedObject, button);
}

TEST_F(HandlerTest, HidingTheTopWindowActivatesTheHighestVisibleBelow)
{
	TJarvo_Form *a = Window(0, 0);
	TJarvo_Form *b = Window(200, 0);
	TJarvo_Form *c = Window(400, 0);
	EXPECT_EQ(handler.Windows, (std::vector<TJarvo_Component *> { a, b, c }));
	a->Hide(); // not on top: no order change
	EXPECT_EQ(handler.Windows, (std::vector<TJarvo_Component *> { a, b, c }));
	c->Hide();
	EXPECT_EQ(handler.Windows, (std::vector<TJarvo_Component *> { a, c, b }));
	EXPECT_EQ(handler.ActiveWindow, b);
	ClickAt(10, 10); // a hidden window is not hit: the press goes to the map
	EXPECT_EQ(handler.TopWindow(), b);
	a->Show();
	EXPECT_EQ(handler.TopWindow(), a);
}

TEST_F(HandlerTest, ShowingBringsAWindowAboveTheModalOneWhichStillBlocks)
{
	TJarvo_Form *modal = Window(0, 0);
	TJarvo_Form *other = Window(300, 0, 100, 100, false);
	handler.SetModal(true, modal);
	other->Show();
	EXPECT_EQ(handler.TopWindow(), other);
	auto *button = Make<TJarvo_Button>(other);
	other->SetHandler(&handler); // links the button added after registration
	button->Setup("", 0, 0, 50, 50);
	button->PixelHitTest = false;
	int clicks = 0;
	button->OnMouseUp = [&] { ++clicks; };
	ClickAt(310, 10);
	EXPECT_EQ(clicks, 0);
}

TEST_F(HandlerTest, HiddenInterfaceStillDrawsAndHitsTopMostPanels)
{
	SolidPic("solid", 10, 10, uitest::Yellow);
	TJarvo_Form *ordinary = Window(0, 0);
	ordinary->Setup("solid", 0, 0, 100, 100);
	ordinary->PixelHitTest = false;
	auto *top = new TJarvo_panel(nullptr);
	top->Setup("solid", 300, 0, 100, 100);
	top->PixelHitTest = false;
	top->TopMost = true;
	handler.AddWindow(top);
	handler.SetHideUI(true);
	MoveTo(50, 50);
	EXPECT_EQ(router.FStopObject, nullptr);
	EXPECT_EQ(At(5, 5), uitest::Background);
	MoveTo(350, 50);
	EXPECT_EQ(router.FStopObject, top);
	EXPECT_EQ(At(305, 5), uitest::Yellow);
}

TEST_F(HandlerTest, EscapeSkipsTheBarsAndStopsAtTheMinimap)
{
	TJarvo_Form *closable = Window(0, 0);
	TJarvo_Form *minimap = Window(200, 0);
	TJarvo_Form *chatBox = Window(400, 0);
	handler.SetEscapeExceptions({ chatBox, nullptr }, minimap);
	handler.CloseTopWindow(); // the chat box is passed over, the minimap stops it
	EXPECT_TRUE(closable->Visible);
	EXPECT_TRUE(minimap->Visible);
	minimap->Visible = false;
	handler.CloseTopWindow();
	EXPECT_FALSE(closable->Visible);
	EXPECT_TRUE(chatBox->Visible);
	ASSERT_EQ(sounds.size(), 1u);
	EXPECT_EQ(sounds[0].first, std::string(ReleaseSoundFile));
	handler.CloseTopWindow(); // only the chat box is left: nothing
	EXPECT_TRUE(chatBox->Visible);
}

TEST_F(HandlerTest, AWindowThatThrowsInItsPaintDoesNotStopTheOthers)
{
	struct Throwing : TJarvo_Form {
		using TJarvo_Form::TJarvo_Form;
		void Paint(TJarvo_HInputDevice &) override { throw std::runtime_error("paint"); }
	};
	SolidPic("solid", 10, 10, 0xF800);
	auto *bad = new Throwing(nullptr);
	handler.AddWindow(bad);
	bad->Show();
	TJarvo_Form *good = Window(200, 0);
	good->Setup("solid", 200, 0, 10, 10);
	EXPECT_NO_THROW(Frame());
	EXPECT_EQ(At(205, 5), 0xF800);
}

// Counts its paints; it may work while hidden and run something before it paints.
struct PaintCounter : TJarvo_Form {
	using TJarvo_Form::TJarvo_Form;
	void Paint(TJarvo_HInputDevice &Input) override
	{
		++paints;
		if (before) before();
		TJarvo_Form::Paint(Input);
	}
	bool PaintsWhileHidden() const override { return worksHidden; }
	int paints = 0;
	bool worksHidden = false;
	std::function<void()> before;
};

TEST_F(HandlerTest, AHiddenWindowIsPaintedOnceUnlessItWorksWhileHidden)
{
	auto *idle = new PaintCounter(nullptr);
	auto *working = new PaintCounter(nullptr);
	working->worksHidden = true;
	handler.AddWindow(idle);
	handler.AddWindow(working);
	for (int i = 0; i < 3; ++i)
		Frame();
	EXPECT_EQ(idle->paints, 1);
	EXPECT_EQ(working->paints, 3);
}

TEST_F(HandlerTest, EveryWayOfShowingAPassedOverWindowReachesTheNextFrame)
{
	SolidPic("solid", 10, 10, 0xF800);
	const std::vector<std::pair<const char *, std::function<void(TJarvo_Form &, const TJarvo_Form &)>>> shows = {
		{ "Show", [](TJarvo_Form &w, const TJarvo_Form &) { w.Show(); } },
		{ "assignment", [](TJarvo_Form &w, const TJarvo_Form &) { w.Visible = true; } },
		{ "SetVisible", [](TJarvo_Form &w, const TJarvo_Form &) { w.SetVisible(true); } },
		{ "copy of a shown flag", [](TJarvo_Form &w, const TJarvo_Form &shown) { w.Visible = shown.Visible; } },
	};
	TJarvo_Form *shown = Window(700, 500, 10, 10);
	for (const auto &[name, show] : shows) {
		SCOPED_TRACE(name);
		ClearBack();
		auto *w = new PaintCounter(nullptr);
		w->Setup("solid", 0, 0, 10, 10);
		handler.AddWindow(w);
		Frame();
		Frame();
		ASSERT_EQ(w->paints, 1);
		show(*w, *shown);
		Frame();
		EXPECT_EQ(w->paints, 2);
		EXPECT_EQ(At(5, 5), 0xF800);
		handler.RemoveWindow(w);
		delete w;
	}
}

TEST_F(HandlerTest, APaintThatShowsALaterWindowIsSeenInTheSameFrame)
{
	SolidPic("solid", 10, 10, 0xF800);
	auto *first = new PaintCounter(nullptr);
	auto *later = new PaintCounter(nullptr);
	later->Setup("solid", 300, 300, 10, 10);
	handler.AddWindow(first);
	handler.AddWindow(later);
	first->Visible = true; // Show would raise it above the later one
	Frame();
	Frame();
	ASSERT_EQ(later->paints, 1);
	first->before = [later] { later->Visible = true; };
	Frame();
	EXPECT_EQ(later->paints, 2);
	EXPECT_EQ(At(305, 305), 0xF800);
}

// A top-most panel that counts its paints.
struct TopPaintCounter : PaintCounter {
	using PaintCounter::PaintCounter;
	bool PaintsOnTop() const override { return true; }
};

TEST_F(HandlerTest, ATopPanelShownDuringEitherPassIsPaintedInTheSameFrame)
{
	SolidPic("solid", 10, 10, 0xF800);
	auto *ordinary = new PaintCounter(nullptr);
	auto *firstTop = new TopPaintCounter(nullptr);
	auto *laterTop = new TopPaintCounter(nullptr);
	firstTop->Setup("solid", 300, 300, 10, 10);
	laterTop->Setup("solid", 400, 400, 10, 10);
	handler.AddWindow(firstTop);
	handler.AddWindow(laterTop);
	handler.AddWindow(ordinary);
	ordinary->Visible = true;
	Frame();
	Frame();
	ASSERT_EQ(firstTop->paints, 1); // hidden and idle: passed over once settled
	ASSERT_EQ(laterTop->paints, 1);
	ordinary->before = [firstTop] { firstTop->Visible = true; }; // a first-pass paint shows one
	Frame();
	EXPECT_EQ(firstTop->paints, 2);
	EXPECT_EQ(At(305, 305), 0xF800);
	ordinary->before = nullptr;
	Frame();
	ClearBack();
	const int before = laterTop->paints;
	firstTop->before = [laterTop] { laterTop->Visible = true; }; // a top paint shows the next
	Frame();
	EXPECT_EQ(laterTop->paints, before + 1);
	EXPECT_EQ(At(405, 405), 0xF800);
}

TEST_F(HandlerTest, AHoveredPanelHiddenByItsFlagLosesItsHoverInTheNextFrame)
{
	auto *w = new TJarvo_panel(nullptr);
	w->Setup("", 100, 100, 100, 100);
	w->PixelHitTest = false;
	handler.AddWindow(w);
	w->Show();
	MoveTo(150, 150);
	ASSERT_EQ(w->State, 1);
	w->Visible = false;
	Frame();
	EXPECT_EQ(w->State, 0);
}

TEST_F(HandlerTest, RegistrationRefusesDuplicatesAndRemovalHandsTheWindowBack)
{
	TJarvo_Form *w = Window(0, 0);
	handler.AddWindow(w);
	EXPECT_EQ(handler.Count, 1);
	TJarvo_Form stranger(nullptr);
	EXPECT_FALSE(handler.RemoveWindow(&stranger));
	EXPECT_EQ(handler.Count, 1);
	router.SetFocus(w);
	handler.SetModal(true, w);
	ASSERT_TRUE(handler.RemoveWindow(w));
	EXPECT_EQ(handler.Count, 0);
	EXPECT_EQ(router.FFocusedObject, nullptr);
	EXPECT_EQ(handler.ModalWindow, nullptr);
	EXPECT_EQ(w->Handler, nullptr);
	delete w;
	// A registered window deleted by its owner leaves the handler too.
	TJarvo_Form *gone = Window(0, 0);
	delete gone;
	EXPECT_EQ(handler.Count, 0);
	EXPECT_NO_THROW(Frame());
}

TEST_F(HandlerTest, HoverWorkSetsTheCursorBattleFlagAndPopUps)
{
	TMouseInfo mouse;
	handler.MouseInfo = &mouse;
	TJarvo_Form *w = Window(100, 100, 300, 200);
	auto *button = Make<TJarvo_Button>(w);
	button->Setup("", 10, 10, 50, 20);
	button->PixelHitTest = false;
	button->CursorKind = 5;
	auto *tree = Make<TZello_TreeList>(w);
	tree->SetBounds(10, 50, 100, 100, 20, 0);

	MoveTo(120, 115);
	EXPECT_EQ(mouse.HoverKind, 5);
	EXPECT_EQ(mouse.OverElement, 1);
	EXPECT_EQ(hooks.pointerOver, true);
	MoveTo(250, 250); // the window: windows use kind 0
	EXPECT_EQ(mouse.HoverKind, 0);
	hooks.popVisible = true;
	MoveTo(130, 170); // the tree list shows its hovered line
	EXPECT_EQ(hooks.treeInfos, 1);
	EXPECT_TRUE(hooks.popVisible);
	MoveTo(10, 10); // over the map: the pop-up hides and the base kind returns
	EXPECT_FALSE(hooks.popVisible);
	EXPECT_EQ(mouse.OverElement, 0);
	EXPECT_EQ(hooks.pointerOver, false);
}

TEST_F(HandlerTest, PressResultAndFocusDependOnTheButton)
{
	TJarvo_Form *w = Window(100, 100);
	auto *probe = Make<Probe>(w);
	probe->Setup("", 0, 0, 50, 50);
	probe->PixelHitTest = false;
	int rightDowns = 0;
	probe->OnRightMouseDown = [&] { ++rightDowns; };
	struct Case {
		std::uint8_t button;
		bool overElement;
		bool taken;
		int downs, rightDowns;
	};
	const Case cases[] = {
		{ 0, true, true, 1, 0 }, { 0, false, false, 0, 0 }, { 1, true, true, 0, 1 }, { 1, false, false, 0, 0 },
		{ 2, true, false, 0, 0 }, // the middle button is never taken, but it moves the focus
	};
	for (const Case &c : cases) {
		probe->log.clear();
		rightDowns = 0;
		const int x = c.overElement ? 110 : 10;
		MoveTo(x, x);
		EXPECT_EQ(router.MouseDown(c.button, 0, x, x), c.taken) << int(c.button) << c.overElement;
		EXPECT_EQ(router.FFocusedObject, c.overElement ? probe : nullptr) << int(c.button) << c.overElement;
		EXPECT_EQ(std::count(probe->log.begin(), probe->log.end(), "down"), c.downs) << int(c.button);
		EXPECT_EQ(rightDowns, c.rightDowns) << int(c.button);
		router.MouseUp(c.button, 0, x, x);
	}
}

TEST_F(HandlerTest, PressingAWindowAboveTheModalOneBringsTheModalOneBack)
{
	TJarvo_Form *modal = Window(0, 0);
	TJarvo_Form *other = Window(300, 0, 100, 100, false);
	handler.SetModal(true, modal);
	other->Show();
	ASSERT_EQ(handler.TopWindow(), other);
	// The press first tells the window it is no longer active; being blocked it is not
	// activated again by its own press.
	ClickAt(350, 50);
	EXPECT_EQ(handler.TopWindow(), modal);
	EXPECT_EQ(handler.ActiveWindow, modal);
	handler.SetModal(false, nullptr);
	ClickAt(350, 50); // without a modal window the pressed window comes to the front
	EXPECT_EQ(handler.TopWindow(), other);
}

TEST_F(HandlerTest, ContextMenusHearOfThePressAfterTheFocusMovedAndBeforeItIsDelivered)
{
	struct MenuHooks : uitest::RecordingHooks {
		void BeforePress(TJarvo_HInputDevice &r) override
		{
			log->push_back(r.FFocusedObject == r.FStopObject ? "menu check" : "focus not moved");
			// The menu stays open only while the pointer is on it.
			if (r.FStopObject == nullptr || r.FStopObject->GetRoot() != menu) menu->Hide();
		}
		TJarvo_Form *menu = nullptr;
		std::vector<std::string> *log = nullptr;
	} menuHooks;
	SetUiHooks(&menuHooks);
	TJarvo_Form *w = Window(100, 100);
	auto *target = Make<Probe>(w);
	target->Setup("", 0, 0, 50, 50);
	target->PixelHitTest = false;
	TJarvo_Form *menu = Window(400, 100);
	auto *item = Make<Probe>(menu);
	item->Setup("", 0, 0, 50, 20);
	item->PixelHitTest = false;
	menuHooks.menu = menu;
	menuHooks.log = &target->log;

	ClickAt(410, 105); // one of its items: the menu stays
	EXPECT_TRUE(menu->Visible);
	EXPECT_EQ(item->log.front(), "down");
	ClickAt(110, 110); // elsewhere: hidden before the press reaches the element
	EXPECT_FALSE(menu->Visible);
	EXPECT_EQ(target->log, (std::vector<std::string> { "menu check", "menu check", "down", "up" }));
	menu->Show();
	ClickAt(10, 10, 1); // a right press over the map hides it too
	EXPECT_FALSE(menu->Visible);
	SetUiHooks(&hooks);
}

// Counts its updates; it may run something first.
struct UpdateCounter : TJarvo_Form {
	using TJarvo_Form::TJarvo_Form;
	void Update() override
	{
		++updates;
		if (before) before();
	}
	bool HasFrameUpdate() const override { return true; }
	int updates = 0;
	std::function<void()> before;
};

TEST_F(HandlerTest, TheUpdatePassAsksTheShownWindowsThatHaveAnUpdate)
{
	auto *first = new UpdateCounter(nullptr);
	auto *later = new UpdateCounter(nullptr);
	handler.AddWindow(first);
	handler.AddWindow(later);
	first->Visible = true;
	handler.Update();
	EXPECT_EQ(first->updates, 1);
	EXPECT_EQ(later->updates, 0); // hidden, its update would do nothing
	first->before = [later] { later->Visible = true; };
	handler.Update(); // shown by an earlier update: asked in the same pass
	EXPECT_EQ(later->updates, 1);
	first->Visible = false;
	handler.Update();
	EXPECT_EQ(first->updates, 2);
	EXPECT_EQ(later->updates, 2);
}

TEST_F(HandlerTest, ActivationModalColourAndAutoFocusRules)
{
	handler.SetFontColor(0x123456);
	auto *hidden = new TJarvo_Form(nullptr);
	handler.AddWindow(hidden);
	EXPECT_EQ(hidden->FontColor, 0x123456u); // registration hands the common colour over
	EXPECT_EQ(handler.TopWindow(), hidden); // registered on top, not active
	EXPECT_EQ(handler.ActiveWindow, nullptr);
	TJarvo_Form *a = Window(0, 0);
	TJarvo_Form *b = Window(200, 0);

	TJarvo_Form stranger(nullptr);
	handler.SetActiveWindow(&stranger, true); // not registered: only the active window changes
	EXPECT_EQ(handler.ActiveWindow, &stranger);
	EXPECT_EQ(handler.Windows, (std::vector<TJarvo_Component *> { hidden, a, b }));
	handler.SetModal(true, a); // the modal window comes to the top and is active
	EXPECT_EQ(handler.TopWindow(), a);
	EXPECT_EQ(handler.ActiveWindow, a);
	EXPECT_EQ(handler.ModalWindow, a);

	auto *first = Make<TJarvo_Image>(a);
	auto *second = Make<TJarvo_Image>(a);
	first->FocusCandidate = false;
	handler.SetAutoFocus(true); // the keyboard focus goes to the active window's focus child
	EXPECT_EQ(router.FFocusedObject, second);
	handler.SetAutoFocus(false);
}

} // namespace
} // namespace orvel
