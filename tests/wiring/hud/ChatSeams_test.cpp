// The chat boxes, bars and the separate window as the running client wires them, with every
// window made: the window's social keys, the "(All)" line of the worn charm, the names the
// friend and guild lists give, the blacklist's name box, the emoji panel's targets and the
// announcement ticker emptied with the chat box.
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "actors/Kestu_WorldPlayer.h"
#include "features/guild/Hobra_Organ.h"
#include "features/housing/TFurMailForms.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/skills/ShopSysMsgForm.h"
#include "gfx/TextRecord.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "hud/ChatBarWorld.h"
#include "hud/ChatWindow.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/PlayerMenus.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/ChatWindows.h"
#include "login/LoginState.h"
#include "login/ServerIni.h"
#include "platform/Keys.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellChatWorld.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Memo.h"
#include "wiring/hud/HudWorldHotKeys.h"

namespace orvel {
namespace {

class ChatSeamTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		LocalPlayer().Id = kMe;
		LocalPlayer().Name = "Sample";
	}
	void TearDown() override
	{
		CurrentServerFlag = 0;
		ClearFriends();
		GuildMemberCount = 0;
		for (std::size_t slot = 1; slot <= 12; ++slot)
			LocalPlayer().EquipSlotAt(slot).ItemId = 0;
	}
	static TTalkMsgForm &Box() { return *HudWindows().TalkMsgForm; }
	static std::string LastLine()
	{
		const TJarvo_CharMsg &pane = *Box().Pane;
		return pane.GetCount() == 0 ? std::string {} : pane.GetItem(pane.GetCount() - 1);
	}
	static void Key(std::uint16_t key, platform::ShiftState shift)
	{
		ChatWindowKeyDown(*ChatInputDevice(), key, shift);
	}
	// A press and release on emoji n (1..30) of the main bar's open panel.
	static void PickEmoji(TJarvo_InputBar &bar, std::size_t n)
	{
		const TRect icon = bar.EmojiIcons[n]->GetScreenBounds();
		bar.EmojiMouseDown(icon.Left + 2, icon.Top + 2);
		bar.EmojiMouseUp(icon.Left + 2, icon.Top + 2);
	}

	static constexpr std::int32_t kMe = 1;
	TStartupLoader loader;
};

// Alt+1..5 puts a quick phrase into the chat line, Ctrl+1..8 plays an emote slot and leaves
// no slot picked; Alt+6 and Ctrl+9 are no shortcuts.
TEST_F(ChatSeamTest, TheSeparateWindowsKeysReachTheSocialWindow)
{
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	ASSERT_NE(ChatInputDevice(), nullptr);
	TJarvo_InputBar &bar = *MainInputBar();
	Jarvo_EmotiomForm->QuickPhrase[3]->SetText("on my way");
	Key('6', platform::ssAlt);
	EXPECT_EQ(bar.Editor->Text, "");
	Key('3', platform::ssAlt);
	EXPECT_EQ(bar.Editor->Text, "on my way");
	Jarvo_EmotiomForm->SlotKind[7] = 1; // an emote
	Jarvo_EmotiomForm->SlotImages[7]->SlotNumber = 5;
	Key('9', platform::ssCtrl);
	EXPECT_EQ(Jarvo_EmotiomForm->ExpressionCode, 0);
	Key('7', platform::ssCtrl);
	EXPECT_EQ(Jarvo_EmotiomForm->ExpressionCode, 105);
	EXPECT_FALSE(Jarvo_EmotiomForm->SlotPicked);
}

// The charm worn among slots 1..12 makes the player's own world lines "(All)" lines: 34132
// and 34266 are of level 3, 34076 of level 2 and, worn, it is the one that counts.
TEST_F(ChatSeamTest, TheWornCharmMakesOwnWorldLinesAllLines)
{
	struct Case {
		std::uint16_t charm, other;
		const char *want;
	} cases[] = {
		{ 0, 0, "(World)Sample:hi" },
		{ 34132, 0, "(All)Sample:hi" },
		{ 34266, 0, "(All)Sample:hi" },
		{ 34076, 0, "(World)Sample:hi" },
		{ 34132, 34076, "(World)Sample:hi" },
	};
	for (const Case &c : cases) {
		LocalPlayer().EquipSlotAt(7).ItemId = c.charm;
		LocalPlayer().EquipSlotAt(2).ItemId = c.other;
		Box().AddMessage(kMe, "hi", 1);
		EXPECT_EQ(LastLine(), c.want) << c.charm << " with " << c.other;
	}
	LocalPlayer().EquipSlotAt(7).ItemId = 34132;
	Box().AddMessage(77, "hi", 1); // another's line stays a world line
	EXPECT_EQ(LastLine(), "(World):hi");
}

// A speaker the world list does not know takes the friend's name, else the guild member's,
// only while the server-group flag of the login reply is set.
TEST_F(ChatSeamTest, UnknownSpeakersAreNamedFromTheFriendAndGuildListsOfAServerGroup)
{
	FriendCount = 1;
	FriendTable[1].PlayerId = 501;
	FriendTable[1].Name = "Pal";
	GuildMemberCount = 1;
	GuildMembers[1].Id = 502;
	GuildMembers[1].Name = "Mate";
	struct Case {
		std::uint8_t flag;
		std::int32_t speaker;
		const char *want;
	} cases[] = {
		{ 1, 501, "(Local)Pal:yo" },
		{ 1, 502, "(Local)Mate:yo" },
		{ 1, 503, "(Local):yo" },
		{ 0, 501, "(Local):yo" },
		{ 0, 502, "(Local):yo" },
	};
	for (const Case &c : cases) {
		CurrentServerFlag = c.flag;
		Box().AddMessage(c.speaker, "yo", 2);
		EXPECT_EQ(LastLine(), c.want) << int(c.flag) << " " << c.speaker;
	}
}

// Resizing the separate window closes only its own menu on speakers; the main window's
// player menu stays open.
TEST_F(ChatSeamTest, ResizingTheSeparateWindowClosesOnlyItsOwnPlayerMenu)
{
	ASSERT_NE(IngameWindows().PlayerMenu, nullptr);
	ASSERT_NE(IngameWindows().PlayerMenu2, nullptr);
	OpenPlayerMenu(false, 77, 1, 100, 100);
	OpenPlayerMenu(true, 78, 4, 50, 50);
	ChatWindowResized();
	EXPECT_TRUE(IngameWindows().PlayerMenu->Open);
	EXPECT_TRUE(IngameWindows().PlayerMenu->Visible);
	EXPECT_FALSE(IngameWindows().PlayerMenu2->Open);
	EXPECT_FALSE(IngameWindows().PlayerMenu2->Visible);
	IngameWindows().PlayerMenu->Hide();
}

// The chat switch closes the main window's open player menu for good (its next frame keeps
// it hidden), in full screen too, where the chat stays in the main window; the separate
// window's menu on speakers closes when the chat comes back from that window.
TEST_F(ChatSeamTest, TheChatSwitchClosesThePlayerMenus)
{
	TJarvo_InputBar *bar = MainInputBar();
	TPlayerRBForm *menu = IngameWindows().PlayerMenu;
	TPlayerRBForm *speakerMenu = IngameWindows().PlayerMenu2;
	ASSERT_NE(bar, nullptr);
	ASSERT_NE(menu, nullptr);
	ASSERT_NE(speakerMenu, nullptr);
	const std::uint8_t screenMode = form->ScreenMode;
	for (const std::uint8_t mode : { 1, 2 }) {
		SCOPED_TRACE(static_cast<int>(mode));
		form->ScreenMode = mode;
		OpenPlayerMenu(false, 77, 1, 100, 100);
		bar->SwitchMsgForm();
		EXPECT_FALSE(menu->Open);
		EXPECT_FALSE(menu->Visible);
		EXPECT_EQ(Box().FormMode == 2, mode == 2);
	}
	OpenPlayerMenu(true, 78, 4, 50, 50);
	bar->SwitchMsgForm(); // back from the separate window
	EXPECT_NE(Box().FormMode, 2);
	EXPECT_FALSE(speakerMenu->Open);
	EXPECT_FALSE(speakerMenu->Visible);
	form->ScreenMode = screenMode;
}

// The separate window first opens beside the main window, as high as it and as wide as the
// rest of the desktop (within the window's limits); later it keeps its place and size, never
// under 210 x 220 nor over 800 x 700; its close button puts the chat back into the main window.
TEST_F(ChatSeamTest, TheSeparateWindowsPlaceSizeAndCloseButton)
{
	TJarvo_InputBar *bar = MainInputBar();
	ASSERT_NE(bar, nullptr);
	const std::uint8_t screenMode = form->ScreenMode;
	form->ScreenMode = 2; // in a window
	platform::HeadlessChatWindow &window = headless.Chat();
	const platform::Rect main = headless.GetDisplay().GetWindowBounds();
	headless.Screen().SetDesktopSize({ main.width + 300, 1000 });
	bar->SwitchMsgForm();
	ASSERT_TRUE(window.IsVisible());
	EXPECT_EQ(window.GetBounds(), (platform::Rect { main.x + main.width, main.y, 300, main.height }));
	const struct {
		platform::Size to, want;
	} sizes[] = { { { 100, 100 }, { 210, 220 } }, { { 2000, 2000 }, { 800, 700 } }, { { 400, 300 }, { 400, 300 } } };
	for (const auto &c : sizes) {
		window.ResizeTo(c.to);
		EXPECT_EQ(window.GetBounds().width, c.want.width) << c.to.width;
		EXPECT_EQ(window.GetBounds().height, c.want.height) << c.to.height;
	}
	window.PressClose();
	EXPECT_FALSE(window.IsVisible());
	EXPECT_NE(Box().FormMode, 2);
	bar->SwitchMsgForm(); // the second showing keeps the last place and size
	EXPECT_EQ(window.GetBounds(), (platform::Rect { main.x + main.width, main.y, 400, 300 }));
	window.PressClose();
	form->ScreenMode = screenMode;
}

// The separate chat pane: a window not in front scrolls on to a new line though its thumb
// was left dragged, and the announcement ticker runs 108 above the drawing surface's
// bottom (142 above the whole window's).
TEST_F(ChatSeamTest, TheSeparatePaneScrollsOnWhenInactiveAndPlacesItsTicker)
{
	TWenkiTalkMsgForm &pane = *ChatWindows().ChatPane;
	ASSERT_FALSE(ChatWorld().ChatWindowActive());
	for (int k = 0; k < 30; ++k)
		pane.AddMessage(77, "line " + std::to_string(k), 2, 2, false);
	pane.Lines->ScrollTo(0);
	pane.ScrollBar->ThumbDragging = true;
	pane.AddMessage(77, "news", 2, 2, false);
	EXPECT_GT(pane.Lines->TopIndex, 0);
	pane.ScrollBar->ThumbDragging = false;

	SetTextRecording(true);
	TakeDrawnTexts();
	pane.Show();
	pane.TickerQueue.push_back("(Announce):Sale at the harbour");
	std::vector<DrawnText> ticker;
	for (int frame = 0; frame < 3 && ticker.empty(); ++frame) {
		pane.Paint(*ChatInputDevice());
		for (DrawnText &t : TakeDrawnTexts())
			if (t.X == 20 && !t.Text.empty()) ticker.push_back(t);
	}
	SetTextRecording(false);
	pane.Hide();
	ASSERT_FALSE(ticker.empty());
	EXPECT_EQ(ticker.front().Y, ChatWorld().ChatSurfaceHeight() - 108);
}

// The auto heal pill badge: its count beside the picture at the battle field layout's place,
// drawn by the main bar whether the chat box is open or collapsed.
TEST_F(ChatSeamTest, TheHealPillCountShowsInBattleWithTheChatOpenOrCollapsed)
{
	TJarvo_InputBar &bar = *MainInputBar();
	test::TestBattleField battle;
	Player->AutoHealPills = 7;
	struct Case {
		std::uint8_t chatMode, layout;
		std::int32_t x;
	} cases[] = { { 0, 0, 569 }, { 3, 0, 569 }, { 0, 1, 671 }, { 3, 1, 671 } };
	SetTextRecording(true);
	for (const Case &c : cases) {
		Box().FormMode = c.chatMode;
		battle.Field().LayoutFlag = c.layout;
		TakeDrawnTexts();
		bar.Draw();
		bool shown = false;
		for (const DrawnText &t : TakeDrawnTexts())
			shown = shown || (t.Text == "7" && t.X == c.x && t.Y == 535);
		EXPECT_TRUE(shown) << "chat mode " << int(c.chatMode) << ", layout " << int(c.layout);
	}
	SetTextRecording(false);
	Player->AutoHealPills = 0;
	Box().FormMode = 0;
}

// A whisper name off this map resolves through the friend's presence byte and the guild
// member's state: an online friend elsewhere is whispered, an offline record of the name in
// either list wins.
TEST_F(ChatSeamTest, AWhisperNameOffTheMapGoesByPresenceAndOfflineWins)
{
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	ASSERT_TRUE(ChatWorld().SocialListsLoaded());
	TJarvo_InputBar &bar = *MainInputBar();
	FriendCount = 1;
	FriendTable[1].PlayerId = 601;
	FriendTable[1].Name = "Pal";
	GuildMemberCount = 1;
	GuildMembers[1].Id = 602;
	struct Case {
		const char *what;
		const char *name;
		std::uint8_t friendPresence;
		const char *memberName;
		std::uint8_t memberState;
		std::int32_t target;
		const char *line;
	} cases[] = {
		{ "online friend elsewhere", "Pal", 0, "Mate", 0, 601, "Whisper <<Pal>>" },
		{ "offline friend", "Pal", 3, "Mate", 0, 0, "Player offline" },
		{ "online friend, offline member of that name", "Pal", 0, "Pal", 3, 0, "Player offline" },
		{ "online member", "Mate", 3, "Mate", 0, 602, "Whisper <<Mate>>" },
		{ "offline member", "Mate", 3, "Mate", 3, 0, "Player offline" },
	};
	for (const Case &c : cases) {
		Jarvo_EmotiomForm->FriendPresence[1] = c.friendPresence;
		GuildMembers[1].Name = c.memberName;
		GuildMembers[1].State = c.memberState;
		bar.WhisperTarget = 0;
		bar.SetChannel(2);
		bar.NameEditor->SetText(c.name);
		bar.ResolveWhisperName();
		EXPECT_EQ(bar.WhisperTarget, c.target) << c.what;
		EXPECT_EQ(LastLine(), c.line) << c.what;
	}
	GuildMembers[1] = {};
}

// Names carry their server's tag only with the system window's tag option, never from the
// server-group flag alone: the own name, another's line and the whisper notice alike.
TEST_F(ChatSeamTest, NamesCarryServerTagsOnlyWithTheSystemWindowsOption)
{
	TWorldPlayer echo;
	echo.Id = 601;
	echo.Name = "Echo";
	echo.ServerNumber = 3;
	ASSERT_NE(WHumManage, nullptr);
	WHumManage->Store(echo);
	LocalPlayer().ServerNumber = 3;
	login::ServerNames.at(4) = "Orvel";
	TJarvo_SystemForm &system = *SystemWindow();
	struct Case {
		std::uint8_t flag, option;
		const char *own, *other, *whisper;
	} cases[] = {
		{ 0, 0, "(Local)Sample:yo", "(Local)Echo:yo", "Whisper <<Echo>>" },
		{ 1, 0, "(Local)Sample:yo", "(Local)Echo:yo", "Whisper <<Echo>>" },
		{ 0, 1, "(Local)[Or]Sample:yo", "(Local)[Or]Echo:yo", "Whisper <<[Or]Echo>>" },
	};
	for (const Case &c : cases) {
		CurrentServerFlag = c.flag;
		system.ShowServerTags = c.option;
		Box().AddMessage(kMe, "yo", 2);
		EXPECT_EQ(LastLine(), c.own) << int(c.flag) << int(c.option);
		Box().AddMessage(601, "yo", 2);
		EXPECT_EQ(LastLine(), c.other) << int(c.flag) << int(c.option);
		MainInputBar()->SetWhisperTarget(0);
		MainInputBar()->SetChannel(2);
		MainInputBar()->SetWhisperTarget(601);
		EXPECT_EQ(LastLine(), c.whisper) << int(c.flag) << int(c.option);
	}
	system.ShowServerTags = 0;
	LocalPlayer().ServerNumber = 0;
	WHumManage->Remove(601);
}

// Two players named Cara on servers 2 and 5; server 2's name begins with "Sa". On the
// interserver a whisper name finds its player only with its server's tag (letters in
// either case); at home the tagged form is one whole name and the lower slot wins.
TEST_F(ChatSeamTest, OnTheInterserverAWhisperNameFindsThePlayerOfItsTag)
{
	ASSERT_NE(WHumManage, nullptr);
	const std::string kept[] = { login::ServerNames.at(3), login::ServerNames.at(6) };
	login::ServerNames.at(3) = "Sapphire";
	login::ServerNames.at(6) = "sable";
	for (const auto &[id, server] : { std::pair { 701, 2 }, std::pair { 702, 5 } }) {
		TWorldPlayer cara;
		cara.Id = id;
		cara.Name = "Cara";
		cara.ServerNumber = static_cast<std::uint16_t>(server);
		WHumManage->Store(cara);
	}
	TJarvo_InputBar &bar = *MainInputBar();
	struct Case {
		bool interserver;
		const char *name;
		std::int32_t target;
	} cases[] = {
		{ true, "[Sa]Cara", 701 },
		{ true, "[sA]Cara", 701 },
		{ true, "Cara", 0 },
		{ true, "[Xy]Cara", 0 },
		{ false, "Cara", 701 },
		{ false, "[Sa]Cara", 0 },
	};
	for (const Case &c : cases) {
		login::SystemForm().InterserverFlag = c.interserver ? 1 : 0;
		bar.WhisperTarget = 0;
		bar.SetChannel(2);
		bar.NameEditor->SetText(c.name);
		bar.ResolveWhisperName();
		EXPECT_EQ(bar.WhisperTarget, c.target) << c.name << (c.interserver ? " on the interserver" : " at home");
	}
	login::SystemForm().InterserverFlag = 0;
	WHumManage->Remove(701);
	WHumManage->Remove(702);
	login::ServerNames.at(3) = kept[0];
	login::ServerNames.at(6) = kept[1];
}

// In the separate window too, the double click after a click that started an NPC's event
// is swallowed (the flag cleared, the name under the pointer not taken); the next one acts.
TEST_F(ChatSeamTest, TheSeparateWindowSwallowsTheDoubleClickOfAnEventsClick)
{
	TWorldPlayer echo;
	echo.Id = 602;
	echo.Name = "Echo";
	WHumManage->Store(echo);
	TWenkiTalkMsgForm &pane = *ChatWindows().ChatPane;
	TWenki_InputBar &bar = *ChatWindows().SecondBar;
	pane.ClearLines();
	Box().AddMessage(602, "hi", 2); // mirrored into the pane
	ASSERT_EQ(pane.Lines->GetCount(), 1);
	pane.Lines->ScrollToTop();
	pane.Lines->CurrentRow = 0;
	ChatInputDevice()->FStopObject = pane.Lines;
	platform::ChatWindow &window = form->GetPlatform().GetChatWindow();
	window.Show();
	ASSERT_NE(EventManage, nullptr);
	EventManage->ClickConsumed = 1;
	platform::InputEvent dbl;
	dbl.kind = platform::InputKind::DoubleClick;
	dbl.window = platform::WindowId::Chat;
	HandleChatWindowEvent(dbl);
	EXPECT_EQ(EventManage->ClickConsumed, 0);
	EXPECT_EQ(bar.WhisperTarget, 0);
	HandleChatWindowEvent(dbl);
	EXPECT_EQ(bar.WhisperTarget, 602);
	window.Hide();
	ChatInputDevice()->FStopObject = nullptr;
	WHumManage->Remove(602);
}

// A double-clicked name fills the shown blacklist window's name box and sets the whisper.
TEST_F(ChatSeamTest, ADoubleClickedNameFillsTheShownBlacklist)
{
	TWorldPlayer bob;
	bob.Id = 77;
	bob.Name = "Bob";
	ASSERT_NE(WHumManage, nullptr);
	WHumManage->Store(bob);
	TMorla_BlackNameListForm &list = *Morla_BlackNameListForm;
	Box().AddMessage(77, "hello", 2);
	const std::int32_t line = Box().Pane->GetCount() - 1;
	Box().OnNameDblClick(line);
	EXPECT_EQ(list.NameEdit->Text, "") << "a hidden list takes nothing";
	EXPECT_EQ(MainInputBar()->WhisperTarget, 77);
	list.Show();
	Box().OnNameDblClick(line);
	EXPECT_EQ(list.NameEdit->Text, "Bob");
	// With the server tags shown, the name goes with its tag, as the lines show it.
	bob.ServerNumber = 3;
	WHumManage->Store(bob);
	login::ServerNames.at(4) = "Orvel";
	SystemWindow()->ShowServerTags = 1;
	Box().OnNameDblClick(line);
	EXPECT_EQ(list.NameEdit->Text, "[Or]Bob");
	SystemWindow()->ShowServerTags = 0;
	list.Hide();
	WHumManage->Remove(77);
}

// The emoji panel writes into the mail window's text while it is shown, into the furniture
// mailbox's letter while that is open, and into the chat line again once they close.
TEST_F(ChatSeamTest, TheEmojiPanelWritesWhereTheOpenLetterIs)
{
	TJarvo_InputBar &bar = *MainInputBar();
	bar.Show();
	bar.ToggleEmojiPanel();
	ASSERT_TRUE(bar.EmojiPanel->Visible);
	Jarvo_SendMailForm->Show();
	EXPECT_EQ(bar.EmojiTarget, 1);
	EXPECT_EQ(SecondInputBar()->EmojiTarget, 1);
	PickEmoji(bar, 13);
	EXPECT_EQ(Jarvo_SendMailForm->MemoText(), ":)");
	EXPECT_EQ(bar.Editor->Text, "");
	Jarvo_SendMailForm->Hide();
	EXPECT_EQ(bar.EmojiTarget, 2);
	FurMailBoxForm->Show();
	EXPECT_EQ(bar.EmojiTarget, 3);
	PickEmoji(bar, 7);
	EXPECT_EQ(FurMailBoxForm->Memo->FullText, ":D");
	FurMailBoxForm->Hide();
	PickEmoji(bar, 13);
	EXPECT_EQ(bar.Editor->Text, ":)");
}

// Clearing the chat box empties the announcement ticker too.
// A full pane's tagged row without a colon: the main chat box draws its emoji, the
// separate window's pane keeps the whole row as text.
TEST_F(ChatSeamTest, ATaggedRowWithoutAColonShowsEmojiOnlyInTheMainBox)
{
	struct Case {
		const char *what;
		TJarvo_CharMsg *pane;
		const char *shown;
	} cases[] = { { "main chat box", Box().Pane, "(Note hi   " },
		{ "separate chat pane", ChatWindows().ChatPane->Lines, "(Note hi XD" } };
	SetTextRecording(true);
	for (const Case &c : cases) {
		for (int k = 0; k < 30; ++k)
			c.pane->AddText("line " + std::to_string(k), 2, true, 0);
		c.pane->AddText("(Note hi XD", 10, true, 0);
		ASSERT_GE(c.pane->GetCount(), c.pane->VisibleRows) << c.what;
		c.pane->ScrollToEnd();
		TakeDrawnTexts();
		c.pane->Draw();
		bool shown = false;
		for (const DrawnText &t : TakeDrawnTexts())
			shown = shown || t.Text == c.shown;
		EXPECT_TRUE(shown) << c.what;
		c.pane->ClearAll();
	}
	SetTextRecording(false);
}

// A speaker off the map gets a figure from the world player list (its head model the
// record's figure byte), else on a server group from an online friend's record (the
// friend's look style); an offline friend, a guild member and a speaker outside any list
// get none.
TEST_F(ChatSeamTest, SpeakersOffTheMapAreDressedFromTheWorldAndFriendLists)
{
	auto *world = dynamic_cast<ShellHotKeyWorld *>(&Hud());
	ASSERT_NE(world, nullptr);
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	TWorldPlayer listed;
	listed.Id = 701;
	listed.Name = "Far";
	listed.BodyType = 4;
	listed.FigureNo = 1;
	WHumManage->Store(listed);
	FriendCount = 1;
	FriendTable[1].PlayerId = 702;
	FriendTable[1].Name = "Pal";
	FriendTable[1].BodyType = 3;
	FriendTable[1].LookStyle = 2;
	GuildMemberCount = 1;
	GuildMembers[1].Id = 703;
	GuildMembers[1].Name = "Mate";
	struct Case {
		const char *what;
		std::int32_t speaker;
		std::uint8_t serverGroup, presence;
		int body; // 0: no figure
		int headModel;
	} cases[] = {
		{ "world list", 701, 0, 0, 4, 1 },
		{ "online friend on a server group", 702, 1, 0, 3, 2 },
		{ "friend without a server group", 702, 0, 0, 0, 0 },
		{ "offline friend", 702, 1, 3, 0, 0 },
		{ "guild member", 703, 1, 0, 0, 0 },
		{ "nobody known", 704, 1, 0, 0, 0 },
	};
	for (const Case &c : cases) {
		CurrentServerFlag = c.serverGroup;
		Jarvo_EmotiomForm->FriendPresence[1] = c.presence;
		const THuman *figure = world->DressSpeakerFigure(c.speaker, 2);
		EXPECT_EQ(figure != nullptr ? figure->BodyType : 0, c.body) << c.what;
		if (figure == nullptr) continue;
		EXPECT_EQ(static_cast<std::int32_t>(figure->Id), c.speaker) << c.what;
		EXPECT_EQ(figure->NpcLookByte, c.headModel) << c.what;
	}
	EXPECT_EQ(world->DressSpeakerFigure(701, 10), nullptr) << "a notice's line";
	WHumManage->Remove(701);
	GuildMembers[1] = {};
}

// The strip is a top-most overlay: a question box that hides the interface does not stop it.
TEST_F(ChatSeamTest, TheTickerScrollsWhileTheInterfaceIsHidden)
{
	ASSERT_NE(ShopSysMsgForm, nullptr);
	ASSERT_FALSE(ShopSysMsgForm->Visible) << "hidden until a text comes";
	MainUIHandler()->SetHideUI(true);
	ShopSysMsgForm->AddMessage("Sale at the harbour", 0);
	MainUIHandler()->Paint();
	MainUIHandler()->SetHideUI(false);
	EXPECT_TRUE(ShopSysMsgForm->Visible);
	EXPECT_NE(ShopSysMsgForm->DisplayText.find("Sale at the harbour"), std::string::npos);
	Box().ClearAll();
}

// The strip has no picture: the pointer over its band finds what lies beneath, and Escape
// hides other windows, never the strip.
TEST_F(ChatSeamTest, TheTickerTakesNoPointerAndNoEscape)
{
	ASSERT_NE(ShopSysMsgForm, nullptr);
	ShopSysMsgForm->AddMessage("Sale at the harbour", 0);
	TJarvo_HInputDevice &input = *MainUIHandler()->InputDevice;
	for (const TPoint at : { TPoint { 266, 56 }, TPoint { 530, 65 }, TPoint { 799, 74 } }) {
		input.X = at.X;
		input.Y = at.Y;
		MainUIHandler()->Paint();
		ASSERT_TRUE(ShopSysMsgForm->Visible);
		EXPECT_NE(input.FStopObject, ShopSysMsgForm) << at.X << "," << at.Y;
	}
	MainUIHandler()->CloseTopWindow();
	EXPECT_TRUE(ShopSysMsgForm->Visible);
	Box().ClearAll();
}

TEST_F(ChatSeamTest, ClearingTheChatBoxEmptiesTheTicker)
{
	ASSERT_NE(ShopSysMsgForm, nullptr);
	ShopSysMsgForm->AddMessage("Sale at the harbour", 0);
	ASSERT_FALSE(ShopSysMsgForm->Messages.empty());
	Box().ClearAll();
	EXPECT_TRUE(ShopSysMsgForm->Messages.empty());
}

} // namespace
} // namespace orvel
