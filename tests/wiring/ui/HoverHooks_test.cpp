// The hover and release rules the widget framework asks the running client's hosts about:
// a release the bag swallowed fires nothing once, a hint box steps clear of the item
// pop-up, a hint of a window the separate chat window hosts goes to that window's surface
// (and only while it is shown), and the instance window's room list shows its row pop-up
// only while the list itself is under the pointer.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "features/travel/Yorva_Menu.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

constexpr std::uint16_t kHintFrame = 0x001F; // the box's blue frame on the 16-bit surface

class HoverHooksTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		window = new TJarvo_Form();
		window->Setup("", 100, 100, 200, 150);
		window->PixelHitTest = false;
		element = new TJarvo_Component(window);
		element->Setup("", 300, 200, 24, 24); // on the screen at (400, 300)
		element->PixelHitTest = false;
		element->SetHint("Chair");
		MainUIHandler()->AddWindow(window);
		window->Show();
	}
	void TearDown() override
	{
		SetChatSurface({});
		SetChatWindowShown(false);
		form.reset();
	}
	void Frame(std::int32_t x, std::int32_t y)
	{
		MainInputDevice()->ClearStopObject();
		MainInputDevice()->SetMousePos(x, y);
		MainUIHandler()->Paint();
	}
	static void Clear(const UiSurface &s) { std::fill(s.Bits, s.Bits + s.Width * s.Height, std::uint16_t { 0 }); }
	static bool FrameAt(const UiSurface &s, std::int32_t x, std::int32_t y)
	{
		return s.Bits[std::size_t(y) * std::size_t(s.Width) + std::size_t(x)] == kHintFrame;
	}

	TStartupLoader loader;
	TJarvo_Form *window = nullptr;
	TJarvo_Component *element = nullptr;
};

TEST_F(HoverHooksTest, AReleaseTheBagSwallowedFiresNothingOnce)
{
	int ups = 0;
	element->OnMouseUp = [&] { ++ups; };
	Items().Things().SwallowClick = 1; // as a swap of two bag items leaves it
	element->MouseUp(0, 410, 310);
	EXPECT_EQ(ups, 0);
	EXPECT_EQ(Items().Things().SwallowClick, 0);
	element->MouseUp(0, 410, 310);
	EXPECT_EQ(ups, 1);
}

// The box of a 5-byte hint starts at (screen left - 1, screen top - 26); with the item pop-up
// shown right of and above the element it ends 31 pixels right of the element instead.
TEST_F(HoverHooksTest, AHintBoxStepsClearOfTheItemPopUp)
{
	ASSERT_NE(PopInfoForm, nullptr);
	struct Case {
		const char *what;
		bool shown;
		std::int32_t popX, popY, boxLeft;
	};
	const Case cases[] = {
		{ "no pop-up", false, 500, 100, 399 },
		{ "pop-up to the right, above", true, 500, 100, 384 },
		{ "pop-up to the left", true, 400, 100, 399 },
		{ "pop-up lower than the element's top - 3", true, 500, 298, 399 },
		{ "pop-up at the element's top - 3", true, 500, 297, 384 },
	};
	const UiSurface &surface = MainSurface();
	ASSERT_TRUE(surface.Usable());
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		PopInfoForm->Visible = c.shown;
		PopInfoForm->SetPosition(c.popX, c.popY);
		Clear(surface);
		element->DrawHint();
		// The box's left edge, a few rows below its top.
		EXPECT_TRUE(FrameAt(surface, c.boxLeft, 300 - 21));
		EXPECT_FALSE(FrameAt(surface, c.boxLeft == 399 ? 384 : 399, 300 - 21));
	}
	PopInfoForm->Visible = false;
}

TEST_F(HoverHooksTest, AChatHostedWindowsHintGoesToTheChatWindowWhileItIsShown)
{
	ASSERT_NE(ChatUIHandler(), nullptr);
	ASSERT_FALSE(ChatUIHandler()->Windows.empty());
	auto *hosted = new TJarvo_Component(ChatUIHandler()->Windows.front());
	hosted->SetHint("Chair");
	hosted->Setup("", 20, 40, 24, 24);
	const TPoint at = hosted->GetScreenPos();
	ASSERT_GE(at.X, 1);
	ASSERT_GE(at.Y - 26, 0);
	std::vector<std::uint16_t> chatBits(800 * 600, 0);
	const UiSurface chat { chatBits.data(), 800, 600 };
	SetChatSurface(chat);
	const UiSurface &main = MainSurface();
	for (const bool shown : { false, true }) {
		SCOPED_TRACE(shown ? "chat window shown" : "chat window hidden");
		SetChatWindowShown(shown);
		Clear(main);
		Clear(chat);
		hosted->DrawHint();
		EXPECT_EQ(FrameAt(chat, at.X - 1, at.Y - 21), shown);
		EXPECT_FALSE(FrameAt(main, at.X - 1, at.Y - 21));
	}
	delete hosted;
}

// The pop-up of a listed room follows the frame after the list was under the pointer; a
// join button over the row, or the map, takes the pointer and the pop-up goes.
TEST_F(HoverHooksTest, TheRoomListShowsItsPopUpOnlyWhileItIsUnderThePointer)
{
	TDupMisForm *rooms = DupMisForm;
	ASSERT_NE(rooms, nullptr);
	rooms->Show();
	rooms->SetPosition(100, 50);
	rooms->SelectTab(3);
	TDupOrderList &list = *rooms->RoomList;
	list.Titles = { "Meadow" };
	list.Creators = { "Echo" };
	list.Levels = { "10" };
	list.Maps = { "63001" };
	list.Extras = { "" };
	list.Players = { "1/4" };
	const TPoint row = list.GetScreenPos(); // row 0 from here, 59 high; its join button at (275, 33)
	struct Step {
		const char *what;
		std::int32_t x, y;
		bool popUp;
	};
	const Step steps[] = {
		{ "the row's text", row.X + 100, row.Y + 10, true },
		{ "the row's join button", row.X + 280, row.Y + 40, false },
		{ "the row's text again", row.X + 100, row.Y + 10, true },
		{ "the map", 790, 590, false },
	};
	for (const Step &s : steps) {
		SCOPED_TRACE(s.what);
		Frame(s.x, s.y);
		Frame(s.x, s.y);
		EXPECT_EQ(rooms->InfoPanel->Visible, s.popUp);
	}
}

} // namespace
} // namespace orvel
