// The separate chat window: its panes' rows by channel and speaker, the world split, the
// announcements and the ticker on the fake clock, the lock and zoom buttons, name clicks
// and double clicks, the bar's layout on the window's surface, and the window's pace.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeChat.h"
#include "FakeHud.h"
#include "hud/ChatWindow.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/PlayerMenus.h"
#include "hud/TalkForm.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "platform/Clipboard.h"
#include "platform/Keys.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

struct PanesFixture : ::testing::Test {
	test::FakeHud hud;
	test::FakeChat chat;
	std::unique_ptr<TWorldMsgForm> world = std::make_unique<TWorldMsgForm>();
	std::unique_ptr<TTalkMsgForm> main = std::make_unique<TTalkMsgForm>();
	TWenkiTalkMsgForm pane;
	TWenki_WorldMsgForm worldPane;
	TJarvo_InputBar bar;
	TWenki_InputBar second;
	TJarvo_HInputDevice router;
	TPlayerRBForm menu, menu2; // the main window's and the separate window's player menus

	PanesFixture()
	{
		hud.names = { { 77, "Bob" }, { 150, "Gm" } };
		chat.onMap = { { "Bob", 77 } };
		pane.Visible = true;
		pane.Relayout();
	}
	static std::string Last(const TWenkiTalkMsgForm &p)
	{
		return p.Lines->GetCount() == 0 ? std::string {} : p.Lines->GetItem(p.Lines->GetCount() - 1);
	}
	static std::uint8_t LastChannel(const TWenkiTalkMsgForm &p)
	{
		return p.Lines->LineChannel(p.Lines->GetCount() - 1);
	}
	// The bottom row's y and the x of its name part on the window's surface.
	std::int32_t RowY() const { return pane.Lines->GetScreenBounds().Bottom - 10; }
	std::int32_t NameX() const { return pane.Lines->GetScreenBounds().Left + 10; }
};

TEST_F(PanesFixture, RowsByChannelAndSpeaker)
{
	struct Case {
		std::int32_t speaker;
		std::uint8_t channel;
		std::int8_t colour;
		std::string want;
		std::uint8_t shownIn;
	};
	const Case cases[] = {
		{ 0, 0, -1, "(System):Hi", 0 },
		{ 77, 0, -1, "Hi", 0 },
		{ 77, 1, -1, "(World)Bob:Hi", 1 },
		{ 77, 2, -1, "(Local)Bob:Hi", 2 },
		{ 77, 3, -1, "(Whisp)Bob:Hi", 3 },
		{ 77, 5, -1, "(Team)Bob:Hi", 5 },
		{ 77, 6, -1, "(Guild)Bob:Hi", 6 },
		{ 77, 7, -1, "Hi", 7 },
		{ 77, 8, -1, "Bob", 8 },
		{ 77, 10, 3, "Hi", 3 }, // a colour channel of its own
		{ 150, 2, -1, "(Local)Cupid150 Mutter:Hi", 4 },
		{ 150, 3, -1, "(GM)Cupid150Whisper:Hi", 4 },
	};
	for (const Case &c : cases) {
		pane.AddMessage(c.speaker, "Hi", c.channel, c.colour, false);
		EXPECT_EQ(Last(pane), c.want) << int(c.channel) << " from " << c.speaker;
		EXPECT_EQ(LastChannel(pane), c.shownIn) << c.want;
	}
	// A received whisper's name goes to the separate bar's recent names.
	EXPECT_EQ(second.RecentNames, std::vector<std::string> { "Bob" });
	// No colour past the twelve: such lines are dropped.
	const std::int32_t rows = pane.Lines->GetCount();
	pane.AddMessage(77, "Hi", 12, -1, false);
	pane.AddMessage(77, "Hi", 2, 12, false);
	EXPECT_EQ(pane.Lines->GetCount(), rows);
}

TEST_F(PanesFixture, TheMainBoxesLinesReachTheirPanes)
{
	main->AddMessage(77, "to all", 2);
	EXPECT_EQ(Last(pane), "(Local)Bob:to all");
	world->AddMessage(77, "far", 1);
	EXPECT_EQ(Last(worldPane), "(World)Bob:far");
}

TEST_F(PanesFixture, WorldSplitShowsWorldSystemAndAnnouncementsInTheWorldPaneOnly)
{
	main->ToggleWorldSplit();
	for (const std::uint8_t channel : { 0, 1, 11 })
		main->AddMessage(77, "w", channel, -1, false);
	main->AddMessage(77, "near", 2, -1, false);
	EXPECT_EQ(pane.Lines->GetCount(), 1);
	EXPECT_EQ(worldPane.Lines->GetCount(), 3);
	// The own world line spoken to all goes to the world pane, marked so.
	hud.chatItem = 3;
	main->AddMessage(hud.playerId, "all", 1);
	EXPECT_EQ(pane.Lines->GetCount(), 1);
	EXPECT_EQ(Last(worldPane), "(All)Me:all");
}

TEST_F(PanesFixture, AnnouncementsInPartsAndTheTicker)
{
	pane.AddMessage(0, "X", 11, -1, true);
	pane.AddMessage(0, "Y#endZ", 11, -1, true);
	EXPECT_EQ(pane.Lines->GetItem(0), "(Announce):X");
	EXPECT_EQ(pane.Lines->GetItem(1), "Y");
	ASSERT_EQ(pane.TickerQueue.size(), 1u);
	EXPECT_EQ(pane.TickerQueue.front(), "(Announce):XY");
	pane.AddMessage(0, "later#end", 11, -1, true);
	EXPECT_EQ(Last(pane), "later"); // only the first part since start carries the tag
}

TEST_F(PanesFixture, TickerPaceOnTheFakeClock)
{
	pane.AddMessage(0, "ab", 0, -1, true);
	ASSERT_EQ(pane.TickerQueue.front(), "(System):ab");
	pane.TickerQueue = { "a\xA4\xA5"
		                 "b" };
	pane.TickerStep(1000);
	EXPECT_EQ(pane.TickerText.size(), 59u); // 60 blanks, the first already gone
	pane.TickerStep(1050);
	EXPECT_EQ(pane.TickerText.size(), 59u); // within 100 ms
	std::uint32_t t = 1000;
	while (pane.TickerText.find('a') == std::string::npos)
		pane.TickerStep(t += 101);
	// Once the line is short enough each step drops a blank and takes one character: "a",
	// then the pair whole.
	EXPECT_EQ(pane.TickerText.back(), 'a');
	pane.TickerStep(t += 101);
	EXPECT_EQ(pane.TickerText.substr(pane.TickerText.size() - 2), "\xA4\xA5");
	// The text runs once; at its second start with nothing waiting it leaves the queue.
	for (int i = 0; i < 200 && !pane.TickerText.empty(); ++i)
		pane.TickerStep(t += 201);
	pane.TickerStep(t += 201);
	EXPECT_TRUE(pane.TickerQueue.empty());
}

TEST_F(PanesFixture, LockKeepsTheViewUntilTheOwnPlayerSpeaks)
{
	pane.ToggleLock();
	EXPECT_EQ(pane.BtnLock->PicName, "Btn_MsgLock_2");
	EXPECT_EQ(pane.BtnLock->Hint, "Chatbox: Locked");
	for (int i = 0; i < 40; ++i)
		pane.AddMessage(77, "line " + std::to_string(i), 2, -1, false);
	pane.Lines->ScrollTo(3);
	pane.AddMessage(77, "other", 2, -1, false);
	EXPECT_EQ(pane.Lines->TopIndex, 3);
	pane.AddMessage(hud.playerId, "mine", 2, -1, false);
	EXPECT_FALSE(pane.Locked);
	EXPECT_EQ(pane.BtnLock->PicName, "Btn_MsgLock_1");
	EXPECT_EQ(pane.BtnLock->Hint, "Chatbox: Unlocked");
	EXPECT_EQ(pane.Lines->TopIndex + pane.Lines->VisibleRows, pane.Lines->GetCount());
}

TEST_F(PanesFixture, ZoomSplitsTheWorldOffWithOnePictureRule)
{
	pane.ZoomClick();
	EXPECT_TRUE(main->WorldMsg);
	EXPECT_TRUE(worldPane.Visible);
	EXPECT_EQ(pane.BtnZoom->PicName, "btn_ZoomOut");
	EXPECT_EQ(main->BtnWorld->PicName, "btn_ZoomOut");
	EXPECT_EQ(pane.Top, (464 - 83) / 2); // the chat pane takes the lower half
	pane.ZoomClick();
	EXPECT_EQ(pane.BtnZoom->PicName, "btn_ZoomIn");
	EXPECT_EQ(pane.Top, 0);
}

TEST_F(PanesFixture, DoubleClickingANameWhispers)
{
	pane.AddMessage(hud.playerId, "me", 2, -1, false);
	pane.SpeakerDblClick(0);
	EXPECT_EQ(pane.SelectedSpeaker, 0);
	EXPECT_EQ(second.WhisperTarget, 0);
	pane.AddMessage(77, "bob", 2, -1, false);
	pane.SpeakerDblClick(1);
	EXPECT_EQ(second.WhisperTarget, 77);
	EXPECT_EQ(Last(pane), "Whisper <<Bob>>");
}

// Near the top of the screen the pop-up's buttons stand partly above it; nothing moves them back.
TEST(ChatCopyPopup, NearTheTopTheButtonsAreNotMovedBack)
{
	TTalkForm popup;
	popup.PopupAt(40, 30);
	EXPECT_EQ(popup.CopyButton->GetScreenBounds().Top, -20);
	EXPECT_EQ(popup.CancelButton->GetScreenBounds().Top, 5);
	EXPECT_EQ(popup.CancelButton->GetScreenBounds().Left, 50);
}

TEST_F(PanesFixture, RightClickOpensTheCopyPopupAndItsCopyButtonCopiesTheWholeMessage)
{
	TTalkForm mainPopup, separatePopup; // made in the creation list's order
	SetChatWindowShown(true);
	pane.AddMessage(77, std::string(120, 'x'), 2, -1, false); // wraps over several rows
	ASSERT_GT(pane.Lines->GetCount(), 1);
	pane.Lines->RightMouseUp(0, NameX(), RowY());
	EXPECT_TRUE(separatePopup.Visible);
	EXPECT_FALSE(mainPopup.Visible);
	EXPECT_EQ(separatePopup.CopyLine, pane.Lines->GetCount() - 1);
	EXPECT_EQ(separatePopup.CopyFromSecond, 0);
	// The two buttons stand one above the other beside the list, the lower ending at the row.
	const std::int32_t x = pane.Lines->GetScreenPos().X + 50 + 10;
	const TRect copy = separatePopup.CopyButton->GetScreenBounds();
	const TRect cancel = separatePopup.CancelButton->GetScreenBounds();
	EXPECT_EQ(separatePopup.CopyButton->PicName, "Btn_Copy");
	EXPECT_EQ(separatePopup.CancelButton->PicName, "Btn_Cancel_4");
	EXPECT_EQ(copy.Left, x);
	EXPECT_EQ(cancel.Left, x);
	EXPECT_EQ(copy.Bottom, cancel.Top);
	EXPECT_EQ(cancel.Bottom - cancel.Top, TTalkForm::kButtonHeight);
	separatePopup.CopyButton->MouseDown(platform::ssLeft, copy.Left + 2, copy.Top + 2);
	separatePopup.CopyButton->MouseUp(platform::ssLeft, copy.Left + 2, copy.Top + 2);
	EXPECT_FALSE(separatePopup.Visible);
	EXPECT_EQ(platform::GetClipboardText(), pane.Lines->GetMessageText(separatePopup.CopyLine));
	EXPECT_NE(platform::GetClipboardText().find(std::string(100, 'x')), std::string::npos);
	// Cancel hides without copying; a second right click closes the pop-up instead of moving it.
	pane.Lines->RightMouseUp(0, NameX(), RowY());
	separatePopup.CancelButton->MouseDown(platform::ssLeft, cancel.Left + 2, cancel.Top + 2);
	separatePopup.CancelButton->MouseUp(platform::ssLeft, cancel.Left + 2, cancel.Top + 2);
	EXPECT_FALSE(separatePopup.Visible);
	pane.Lines->RightMouseUp(0, NameX(), RowY());
	pane.Lines->RightMouseUp(0, NameX(), RowY());
	EXPECT_FALSE(separatePopup.Visible);
	SetChatWindowShown(false);
}

// A right click as the main window routes it: the paint pass picks the element under the
// pointer, the release goes to it.
void RightClick(TJarvo_HInputDevice &router, TTalkMsgForm &box, std::int32_t x, std::int32_t y)
{
	router.ClearStopObject();
	router.X = x;
	router.Y = y;
	box.Paint(router);
	router.MouseUp(1, 0, x, y);
}

// In mode 0 only the main pane's left 80 pixels open the copy pop-up; in mode 1 the pane
// takes no click at all. The pop-up copies from the box it was opened on, and a move over
// the box without a drag closes it.
TEST_F(PanesFixture, OnlyTheMainPanesNameStripOpensTheCopyPopup)
{
	TTalkForm popup;
	main->Visible = true;
	main->AddMessage(77, "first line", 2, -1, false);
	world->AddMessage(77, "far away", 1, -1, false);
	const TRect text = main->Pane->GetScreenBounds();
	const std::int32_t y = text.Bottom - 10;
	struct Case {
		std::uint8_t mode;
		std::int32_t x; // from the pane's left edge
		bool opens;
	};
	for (const Case c : { Case { 0, 0, true }, Case { 0, 79, true }, Case { 0, 80, false }, Case { 0, 200, false },
	         Case { 1, 20, false } }) {
		main->FormMode = c.mode;
		main->Relayout();
		popup.Hide();
		RightClick(router, *main, text.Left + c.x, y);
		EXPECT_EQ(popup.Visible, c.opens) << "mode " << int(c.mode) << " at " << c.x;
	}
	main->FormMode = 0;
	main->Relayout();
	popup.Hide();
	RightClick(router, *main, text.Left + 20, y);
	ASSERT_TRUE(popup.Visible);
	EXPECT_EQ(popup.CopyFromSecond, 0);
	main->AddMessage(77, "second line", 2, -1, false); // a new row does not change the one to copy
	popup.CopyToClipboard();
	EXPECT_EQ(platform::GetClipboardText(), "first line");
	EXPECT_FALSE(popup.Visible);
	RightClick(router, *main, text.Left + 20, y);
	ASSERT_TRUE(popup.Visible);
	main->Dragging = true;
	main->MouseMove(0, text.Left + 200, y);
	EXPECT_TRUE(popup.Visible) << "a drag keeps it";
	main->Dragging = false;
	main->MouseMove(0, text.Left + 200, y);
	EXPECT_FALSE(popup.Visible);
}

// A full pane's rows count from its top; below its last whole row no row is hovered, even
// with a line below the rows in view.
TEST_F(PanesFixture, BelowTheLastWholeRowOfAFullPaneNoPopupOpens)
{
	TTalkForm popup;
	main->Visible = true;
	main->FormMode = 0;
	main->Relayout();
	for (const char *text : { "one", "two", "three" })
		main->AddMessage(77, text, 2, -1, false);
	main->Pane->ScrollUp(); // a line stands below the rows in view
	ASSERT_EQ(main->Pane->TopIndex + main->Pane->VisibleRows, main->Pane->GetCount() - 1);
	const TRect pane = main->Pane->GetScreenBounds();
	const std::int32_t rowsEnd = pane.Top + 20 * main->Pane->VisibleRows;
	ASSERT_LT(rowsEnd, pane.Bottom) << "the pane ends in a part of a row";
	RightClick(router, *main, pane.Left + 20, rowsEnd + 1);
	EXPECT_FALSE(popup.Visible);
	RightClick(router, *main, pane.Left + 20, rowsEnd - 1);
	ASSERT_TRUE(popup.Visible);
	EXPECT_EQ(popup.CopyLine, main->Pane->TopIndex + main->Pane->VisibleRows - 1);
}

TEST_F(PanesFixture, NearTheTopThePopupReachesAboveTheScreen)
{
	TTalkForm popup;
	main->Visible = true;
	main->Top = 0;
	main->FormMode = 0;
	main->Relayout();
	main->AddMessage(77, "first line", 2, -1, false);
	const TRect text = main->Pane->GetScreenBounds();
	RightClick(router, *main, text.Left + 20, text.Bottom - 10);
	ASSERT_TRUE(popup.Visible);
	EXPECT_LT(popup.CopyButton->GetScreenBounds().Top, 0);
}

// A press takes the speaker whose figure the list drew under the pointer; the name text
// alone is no speaker.
TEST_F(PanesFixture, PressingNamesInTheWindow)
{
	pane.AddMessage(77, "hey", 2, -1, false);
	pane.Lines->Draw();
	ChatWindowMouseDown(router, 1, 0, NameX(), RowY());
	EXPECT_EQ(menu2.TargetId, 0);
	EXPECT_FALSE(pane.NameHit);
	hud.pointedFigure = 77;
	pane.Lines->Draw();
	ChatWindowMouseDown(router, 1, 0, NameX(), RowY());
	EXPECT_EQ(menu2.TargetId, 77);
	EXPECT_EQ(menu2.MenuKind, 4);
	EXPECT_EQ(router.FFocusedObject, nullptr); // the press goes no further
	const std::int32_t rows = pane.Lines->GetCount();
	ChatWindowMouseDown(router, 0, 0, NameX(), RowY());
	EXPECT_EQ(second.WhisperTarget, 77);
	EXPECT_EQ(pane.Lines->GetCount(), rows); // a pressed name whispers without the line
	// One's own name does nothing; in a city war the chat pane's names do nothing.
	menu2.TargetId = 0;
	pane.AddMessage(hud.playerId, "me", 2, -1, false);
	hud.pointedFigure = hud.playerId;
	pane.Lines->Draw();
	ChatWindowMouseDown(router, 1, 0, NameX(), RowY());
	EXPECT_EQ(menu2.TargetId, 0);
	chat.cityWar = true;
	pane.AddMessage(77, "again", 2, -1, false);
	hud.pointedFigure = 77;
	pane.Lines->Draw();
	ChatWindowMouseDown(router, 1, 0, NameX(), RowY());
	EXPECT_EQ(menu2.TargetId, 0);
}

// Alt+1..5 and Ctrl+1..8 are the social window's shortcuts in the window too; the key goes
// on to the router all the same.
TEST_F(PanesFixture, TheWindowsSocialShortcuts)
{
	struct Case {
		std::uint16_t key;
		platform::ShiftState shift;
		const char *used; // nullptr: no shortcut
	} cases[] = {
		{ '1', platform::ssAlt, "phrase 1" },
		{ '5', platform::ssAlt, "phrase 5" },
		{ '6', platform::ssAlt, nullptr },
		{ '1', platform::ssCtrl, "emote 1" },
		{ '8', platform::ssCtrl, "emote 8" },
		{ '9', platform::ssCtrl, nullptr },
		{ '3', static_cast<platform::ShiftState>(platform::ssAlt | platform::ssCtrl), nullptr },
		{ '3', 0, nullptr },
	};
	router.SetFocus(second.Editor);
	for (const Case &c : cases) {
		chat.socialKeys.clear();
		std::uint16_t key = c.key;
		ChatWindowKeyDown(router, key, c.shift);
		EXPECT_EQ(chat.socialKeys,
		    c.used != nullptr ? std::vector<std::string> { c.used } : std::vector<std::string> {})
		    << char(c.key) << " with " << int(c.shift);
	}
}

// A double-clicked name goes to the blacklist window too (which takes it while shown).
TEST_F(PanesFixture, ADoubleClickedNameIsOfferedToTheBlacklist)
{
	main->AddMessage(77, "hi", 2);
	main->OnNameDblClick(main->Pane->GetCount() - 1);
	pane.SpeakerDblClick(pane.Lines->GetCount() - 1);
	EXPECT_EQ(hud.blacklistOffers, (std::vector<std::int32_t> { 77, 77 }));
	main->AddMessage(hud.playerId, "me", 2);
	main->OnNameDblClick(main->Pane->GetCount() - 1);
	EXPECT_EQ(hud.blacklistOffers.size(), 2u) << "one's own name is offered nowhere";
}

TEST_F(PanesFixture, DeleteOutsideAnEditorClearsTheMainBoxAndThePane)
{
	main->AddMessage(77, "x", 2);
	std::uint16_t key = platform::VK_DELETE;
	router.SetFocus(second.Editor);
	ChatWindowKeyDown(router, key, 0);
	EXPECT_EQ(pane.Lines->GetCount(), 1);
	router.SetFocus(nullptr);
	ChatWindowKeyDown(router, key, 0);
	EXPECT_EQ(pane.Lines->GetCount(), 0);
	EXPECT_EQ(main->Pane->GetCount(), 0);
}

TEST_F(PanesFixture, TheSeparateBarFollowsTheWindowsSurface)
{
	chat.width = 500;
	chat.height = 400;
	pane.Relayout();
	second.Relayout();
	EXPECT_EQ(second.Top, 400 - 83);
	EXPECT_EQ(second.EmojiIcons[1]->Left, 257);
	EXPECT_EQ(second.EmojiIcons[1]->Top, -87);
	EXPECT_EQ(second.EmojiIcons[30]->Left, 464);
	EXPECT_EQ(second.EmojiIcons[30]->Top, -47);
	EXPECT_EQ(second.EmojiPanel->Left, 244);
	EXPECT_EQ(second.Editor->Width, 500 - 37);
}

TEST(ChatWindowPace, EveryFrameWithTheFocusElseFourTimesASecond)
{
	struct Case {
		bool active;
		std::uint32_t since;
		bool due;
	};
	const Case cases[]
	    = { { true, 0, true }, { true, 30, true }, { false, 30, false }, { false, 250, false }, { false, 251, true } };
	for (const Case &c : cases)
		EXPECT_EQ(ChatWindowDrawDue(c.active, 10000 + c.since, 10000), c.due) << c.active << " " << c.since;
}

} // namespace
} // namespace orvel
