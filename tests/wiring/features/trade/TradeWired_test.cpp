// The trade windows as the running client wires them (every window made): closing the NPC
// store, or a row click in it, hides the quantity prompt only when it was asked for a
// purchase (a prompt open to discard or drop a bag item stays), while the points store's
// closing or row click hides it whatever it was open for; closing a player or
// furniture trade turns the pointer back to the normal cursor. A store row's Ctrl is the
// one of the press on it, not of an item icon's press before it. The trade and store
// windows take a press over their whole rectangle.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "actors/Kestu_WorldPlayer.h"
#include "features/guild/Hobra_Organ.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/trade/Doska_ChartForms.h"
#include "features/social/FriendTable.h"
#include "features/trade/ATMForms.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/trade/MoneyHost.h"
#include "features/trade/ServiceWindows.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "features/trade/Zello_TradeItemForm.h"
#include "features/trade/Zello_TradeUtensilForm.h"
#include "items/windows/CtrlPressCases.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "net/Kestu_Connect.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "shell/CharacterStart.h"
#include "support/FixtureBmp.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class TradeWiredTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(TradeWiredTest, ClosingAStoreHidesTheQuantityPromptByItsOwnRule)
{
	struct Prompt {
		const char *name;
		void (*open)(THobra_ThrowThingNumMenu &);
		bool purchase;
	};
	const Prompt prompts[] {
		{ "a purchase", [](THobra_ThrowThingNumMenu &) { Money()->AskQuantity(1, 10, [](int) {}); }, true },
		{ "a discard", [](THobra_ThrowThingNumMenu &p) { p.OpenForDiscard(3); }, false },
		{ "a drop", [](THobra_ThrowThingNumMenu &p) { p.OpenForDrop(3); }, false },
	};
	struct Store {
		const char *name;
		void (*close)();
		bool anyPrompt; // hides a prompt of any mode, not only its purchase
	};
	const Store stores[] {
		{ "NPC store", [] { Zello_NpcStoreForm->Hide(); }, false },
		{ "points store", [] { EightTwelveForm->Hide(); }, true },
		{ "points store row", [] {
			 EightTwelveForm->Show();
			 EightTwelveForm->Offers.assign(1, PointsOffer { 1, 10, 5 }); // a bundle: no prompt of its own
			 EightTwelveForm->ArmClick();
			 EightTwelveForm->ListClick(0);
		 }, true },
	};
	ASSERT_NE(Zello_NpcStoreForm, nullptr);
	ASSERT_NE(EightTwelveForm, nullptr);
	ASSERT_NE(Hobra_ThrowThingNumMenu, nullptr);
	for (const Store &store : stores) {
		for (const Prompt &prompt : prompts) {
			SCOPED_TRACE(std::string(store.name) + ", " + prompt.name);
			prompt.open(*Hobra_ThrowThingNumMenu);
			ASSERT_TRUE(Hobra_ThrowThingNumMenu->Visible);
			store.close();
			EXPECT_EQ(Hobra_ThrowThingNumMenu->Visible, !store.anyPrompt && !prompt.purchase);
			Hobra_ThrowThingNumMenu->Hide();
		}
	}
}

TEST_F(TradeWiredTest, ClosingATradeBringsBackTheNormalCursor)
{
	struct Case {
		const char *name;
		void (*close)();
	};
	const Case cases[] {
		{ "player trade", [] { Zello_TradeItemForm->CloseTrade(); } },
		{ "furniture trade", [] { Zello_TradeUtensilForm->Hide(); } },
	};
	ASSERT_NE(Zello_TradeItemForm, nullptr);
	ASSERT_NE(Zello_TradeUtensilForm, nullptr);
	ASSERT_TRUE(form->MouseInfo);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		form->MouseInfo->SetCursorKind(9); // the trade request's pointer
		c.close();
		EXPECT_EQ(form->MouseInfo->BaseKind, 0);
	}
}

TEST_F(TradeWiredTest, AStoreRowTakesCtrlFromThePressOnIt)
{
	using namespace platform;
	THobra_EquipImage icon(nullptr);
	for (const test::CtrlPressCase &c : test::kCtrlPressCases) {
		SCOPED_TRACE(c.shift);
		// An item icon pressed before with the other Ctrl state.
		icon.MouseDown(c.ctrl ? ssLeft : ssCtrl | ssLeft, 0, 0);
		form->DXDraw1MouseDown((c.shift & ssRight) != 0 ? 1 : 0, c.shift, 5, 5);
		EXPECT_EQ(Money()->CtrlHeld(), c.ctrl);
	}
}

// A service window's closing lets the NPC's event go on; only the teller windows and the
// points store also stop the event's wait for an answer.
TEST_F(TradeWiredTest, ClosingAServiceWindowStopsTheWaitOnlyWhereItsRulesSaySo)
{
	TEventManage *const before = EventManage;
	TEventManage events(false);
	EventManage = &events;
	struct Case {
		const char *name;
		void (*close)();
		bool waitStopped;
	};
	const Case cases[] {
		{ "sell to the NPC", [] { Zello_SaleToNpcForm->Hide(); }, false },
		{ "bank gold", [] { MoneyAccountForm->CloseClick(); }, false },
		{ "consignment", [] { Hobra_SaleMenu->CloseClick(); }, false },
		{ "item sale", [] { ThingSaleForm->CloseClick(); }, false },
		{ "teller deposit", [] { ATMDepositForm->Hide(); }, true },
		{ "teller transfer", [] { ATMTransferForm->Hide(); }, true },
		{ "points store", [] { EightTwelveForm->Hide(); }, true },
	};
	for (const Case &c : cases) {
		events.EventRunning = 1;
		events.NextResultDue = 0;
		events.WaitingServer = 1;
		c.close();
		EXPECT_EQ(events.NextResultDue, 1) << c.name;
		EXPECT_EQ(events.WaitingServer, c.waitStopped ? 0 : 1) << c.name;
	}
	EventManage = before;
}

// The announcement through the installed routes: the window opened before any text shows
// an empty box; a text replaces the shown one at once and is kept while the window is
// hidden; either close button hides it and holds the NPC events.
TEST_F(TradeWiredTest, TheAnnouncementShowsTheLastTextAndClosingHoldsTheEvents)
{
	TEventManage *const before = EventManage;
	TEventManage events(false);
	EventManage = &events;
	ASSERT_NE(Doska_AnnounceForm, nullptr);
	ASSERT_NE(net::FConnect, nullptr);
	TDoska_AnnounceForm &w = *Doska_AnnounceForm;
	EXPECT_FALSE(w.Visible);
	EXPECT_EQ(w.CloseButton->Left, 112);
	EXPECT_EQ(w.CloseButton->Top, 266);
	EXPECT_EQ(w.CloseButton->Hint, "[ESC]");
	net::FConnect->ReceiveMessage(36, std::string(1, '\x01'));
	EXPECT_TRUE(w.Visible);
	EXPECT_EQ(w.TextMemo->Lines, (std::vector<std::string> { "" }));
	net::FConnect->ReceiveMessage(36, std::string(1, '\x02') + "Market day");
	net::FConnect->ReceiveMessage(36, std::string(1, '\x02') + "Harbour closed");
	EXPECT_EQ(w.TextMemo->Lines, (std::vector<std::string> { "Harbour closed" }));
	for (TJarvo_FixedButton *close : { w.CloseSmallButton, w.CloseButton }) {
		net::FConnect->ReceiveMessage(36, std::string(1, '\x01'));
		ASSERT_TRUE(w.Visible);
		events.EventRunning = 1;
		events.NextResultDue = 0;
		close->OnMouseUp();
		EXPECT_FALSE(w.Visible);
		EXPECT_EQ(events.NextResultDue, 1);
	}
	net::FConnect->ReceiveMessage(36, std::string(1, '\x02') + "Fair tomorrow");
	EXPECT_FALSE(w.Visible);
	net::FConnect->ReceiveMessage(36, std::string(1, '\x01'));
	EXPECT_EQ(w.TextMemo->Lines, (std::vector<std::string> { "Fair tomorrow" }));
	EventManage = before;
}

// The teller's receiver list from the client's own friend and guild lists: a friend who is
// also in the guild once, the own guild entry and an empty guild row never; a double click
// on an offline name keeps the list open with a notice, on an online one fills the receiver.
TEST_F(TradeWiredTest, TheTellerReceiverListComesFromTheFriendAndGuildLists)
{
	LocalPlayer().Id = 9;
	FriendCount = 2;
	FriendTable[1].PlayerId = 21;
	FriendTable[1].Name = "Ann";
	FriendTable[2].PlayerId = 22;
	FriendTable[2].Name = "Bob";
	GuildMemberCount = 4;
	GuildMembers[1].Id = 22;
	GuildMembers[1].Name = "Bob";
	GuildMembers[2].Id = 9;
	GuildMembers[2].Name = "Me";
	GuildMembers[3].Id = 0;
	GuildMembers[3].Name = "Gone";
	GuildMembers[4].Id = 23;
	GuildMembers[4].Name = "Cid";
	TWorldPlayer cid;
	cid.Id = 23;
	cid.Name = "Cid";
	ASSERT_NE(WHumManage, nullptr);
	WHumManage->Store(cid);
	ATMTransferForm->Show();
	ATMSubForm->Show();
	TJarvo_SelectText &list = *ATMSubForm->ReceiverList;
	ASSERT_EQ(list.GetCount(), 3);
	EXPECT_EQ(list.GetItem(0), "Ann");
	EXPECT_EQ(list.GetItem(1), "Bob");
	EXPECT_EQ(list.GetItem(2), "Cid");
	ATMSubForm->ReceiverChosen(0);
	const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(box, nullptr);
	ASSERT_GE(box->QueueCount, 1);
	EXPECT_EQ(box->Queue[box->QueueCount].Text, "Player offline or doesn't exist");
	EXPECT_TRUE(ATMSubForm->Visible);
	ATMSubForm->ReceiverChosen(2);
	EXPECT_FALSE(ATMSubForm->Visible);
	EXPECT_EQ(ATMTransferForm->ReceiverEditor->Text, "Cid");
	ATMTransferForm->Hide();
	WHumManage->Remove(23);
	FriendCount = 0;
	FriendTable[1] = {};
	FriendTable[2] = {};
	GuildMemberCount = 0;
	for (int r = 1; r <= 4; ++r)
		GuildMembers[static_cast<std::size_t>(r)] = {};
	LocalPlayer().Id = 0;
}

// The trade and store windows take a press anywhere on their rectangle, also where their
// pictures end short of the frame: there the press would otherwise reach the map below.
class TradeWindowHitTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		for (const char *name : { "Form_TradeItem_1", "Form_TradeUtensil_1", "Form_ThingStore_1", "Form_SaleThing_1" })
			dir.Write(std::string("menu/skins/default/") + name + ".bmp",
			    test::BmpFile24(8, 8, test::SolidPixels(8, 8, { 200, 160, 40 })));
		Create(&loader);
	}
	TStartupLoader loader;
};

TEST_F(TradeWindowHitTest, AWindowTakesThePressOverItsWholeRectangle)
{
	ASSERT_NE(Zello_NpcStoreForm, nullptr);
	Zello_NpcStoreForm->SetStoreKind(2); // the goods store's picture
	const std::pair<const char *, TJarvo_FixedForm *> windows[] = {
		{ "player trade", Zello_TradeItemForm },
		{ "furniture trade", Zello_TradeUtensilForm },
		{ "NPC store", Zello_NpcStoreForm },
		{ "sale to NPC", Zello_SaleToNpcForm },
	};
	TJarvo_HInputDevice &router = *MainInputDevice();
	// The element the frame's widget pass finds under the pointer.
	const auto underPointer = [&router](std::int32_t x, std::int32_t y) {
		router.ClearStopObject();
		router.SetMousePos(x, y);
		MainUIHandler()->Paint();
		return router.FStopObject;
	};
	for (const auto &[what, window] : windows) {
		SCOPED_TRACE(what);
		ASSERT_NE(window, nullptr);
		window->Show();
		underPointer(0, 0); // the first drawing finds the picture
		ASSERT_NE(window->PicIndex, -1);
		EXPECT_EQ(underPointer(window->Left + 4, window->Top + 4), window) << "on the picture";
		// The bottom right corner lies past the picture and under no button.
		EXPECT_EQ(underPointer(window->Left + window->Width - 1, window->Top + window->Height - 1), window)
		    << "past the picture";
		EXPECT_NE(underPointer(window->Left + window->Width, window->Top + window->Height - 1), window);
		window->Hide();
	}
}

} // namespace
} // namespace orvel
