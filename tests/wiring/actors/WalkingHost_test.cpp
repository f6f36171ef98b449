// The walking seams of the running client: the character switches read from the options
// window, and the discard and drop requests' pending fields kept in the equipment manager.
#include <memory>

#include "actors/ActorWorld.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/trade/MoneyAccountForm.h"
#include "features/travel/TfirstBookForm.h"
#include "features/trade/ServiceWindows.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "actors/Kestu_Player.h"
#include "actors/WalkingHost.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_ThingLists.h"
#include "net/Kestu_Connect.h"
#include "items/windows/Hobra_Trade.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "shell/WalkingShell.h"
#include "shell/WorldLinks.h"
#include "world/Kestu_Light.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class WalkingShellTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { IngameWindows().HuminfoForm = nullptr; }
};

TEST_F(WalkingShellTest, CharacterSwitchesComeFromTheOptionsWindow)
{
	// Before the window exists every switch answers on, as its settings default.
	EXPECT_TRUE(ActorsWorld().HumInfoOption(9));
	TCirva_HuminfoForm info;
	info.InfoSwitches[8] = false;
	IngameWindows().HuminfoForm = &info;
	EXPECT_FALSE(ActorsWorld().HumInfoOption(9));
	EXPECT_TRUE(ActorsWorld().HumInfoOption(1));
	EXPECT_TRUE(ActorsWorld().HumInfoOption(12)); // no such switch
}

// The figure drawing's questions answered by their owners: the in-battle and event-busy
// flags of the world, the control object's action lock and the window's memory mode.
TEST_F(WalkingShellTest, FigureQuestionsFollowTheirOwners)
{
	ASSERT_NE(FCtrl, nullptr);
	const ActorWorld &w = ActorsWorld();
	EXPECT_FALSE(w.InBattle());
	Player->FightState = 4;
	EXPECT_TRUE(w.InBattle());
	Player->FightState = 0;
	EXPECT_FALSE(w.EventBusy());
	TEventManage events(false);
	EventManage = &events;
	events.EventRunning = 1;
	EXPECT_TRUE(w.EventBusy());
	EventManage = nullptr;
	for (const auto &[mode, locked] : { std::pair { 0, false }, { 1, true }, { 2, false }, { 3, true }, { 4, true } }) {
		FCtrl->DisplayMode = static_cast<std::uint8_t>(mode);
		EXPECT_EQ(w.IsActionLocked(), locked) << mode;
	}
	FCtrl->DisplayMode = 0;
	for (const auto &[memory, isShort] : { std::pair { 0, false }, { 1, false }, { 2, true } }) {
		form->MemoryMode = static_cast<std::uint8_t>(memory);
		EXPECT_EQ(w.ShortMemoryMode(), isShort) << memory;
	}
	form->MemoryMode = 0;
	EXPECT_FALSE(w.NoDrawJma()); // the developer panel's box starts clear
}

// The item use's lock 9 goes when a walk leaves the use, other locks stay; auto-play's
// option 2 is the walk while waiting.
TEST_F(WalkingShellTest, TheWalkRequestsReadTheBagLocksAndAutoPlay)
{
	TBagSlotState &state = Items().Lists().SlotState(7);
	for (const auto &[code, after] : { std::pair { 9, 0 }, { 38, 38 }, { 0, 0 } }) {
		state.LockCode = static_cast<std::uint8_t>(code);
		WalkingHosts().ClearItemUseLock(7);
		EXPECT_EQ(state.LockCode, after) << code;
	}
	ASSERT_NE(Player, nullptr);
	Player->AutoPlay.AutoOptions[2] = 1;
	EXPECT_TRUE(WalkingHosts().AutoWalkOption());
	Player->AutoPlay.AutoOptions[2] = 0;
	EXPECT_FALSE(WalkingHosts().AutoWalkOption());
}

TEST_F(WalkingShellTest, DiscardRequestsKeepTheirSlotsInTheEquipmentManager)
{
	WalkingHosts().SetPendingEquip(4, 2);
	EXPECT_EQ(Items().Equip().Position, 4);
	EXPECT_EQ(Items().Equip().PartnerSlot, 2);
}

// The item stall purchase window shows the stall whose goods it lists, 0 while hidden.
TEST_F(WalkingShellTest, TheStallPurchaseWindowShowsTheAskedStall)
{
	TZello_BuyItemStallForm window;
	ASSERT_EQ(Zello_BuyItemStallForm, &window);
	EXPECT_EQ(WalkingHosts().ItemStallBuyerShows(), 0u);
	Zello_BuyItemStallForm->Show();
	Zello_BuyItemStallForm->OwnerId = 42;
	EXPECT_EQ(WalkingHosts().ItemStallBuyerShows(), 42u);
	WalkingHosts().HideItemStallBuyer();
	EXPECT_FALSE(Zello_BuyItemStallForm->Visible);
	EXPECT_EQ(WalkingHosts().ItemStallBuyerShows(), 0u);
}

// The gold notices of 26/1 and 29/1 stay away while either window that shows the sums is
// open.
TEST_F(WalkingShellTest, GoldNoticesWaitForTheMoneyWindows)
{
	ASSERT_NE(Player, nullptr);
	TMoneyAccountForm money;
	TInterForm inter;
	ASSERT_EQ(MoneyAccountForm, &money);
	ASSERT_EQ(InterForm, &inter);
	money.Hide();
	inter.Hide();
	EXPECT_TRUE(Player->MayShowMoneyNotice());
	for (TJarvo_GrBasic *window : { static_cast<TJarvo_GrBasic *>(&money), static_cast<TJarvo_GrBasic *>(&inter) }) {
		window->Show();
		EXPECT_FALSE(Player->MayShowMoneyNotice()) << window->ClassText;
		window->Hide();
	}
	EXPECT_TRUE(Player->MayShowMoneyNotice());
}

// 23/42 turns the three old item numbers into 20747 wherever the player holds them: the
// bag, the two extra stores of 50 slots and the worn looks.
TEST_F(WalkingShellTest, TheItemReplacementReachesTheBagTheStoresAndTheLooks)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(net::FConnect, nullptr);
	TPlayerItems &lists = Items().Lists();
	lists.Bag(5).ItemId = 20750;
	lists.Bag(6).ItemId = 20751;
	lists.List(TThingList::Ware, 3)->ItemId = 20748;
	lists.List(TThingList::Store, 50)->ItemId = 20749;
	Player->LookSlotAt(1).ItemId = 20749;
	EXPECT_EQ(net::FConnect->ReceiveMessage(23, std::string { '\x2A' }), net::DispatchResult::Handled);
	EXPECT_EQ(lists.Bag(5).ItemId, 20747);
	EXPECT_EQ(lists.Bag(6).ItemId, 20751);
	EXPECT_EQ(lists.List(TThingList::Ware, 3)->ItemId, 20747);
	EXPECT_EQ(lists.List(TThingList::Store, 50)->ItemId, 20747);
	EXPECT_EQ(Player->LookSlotAt(1).ItemId, 20747);
	for (int slot : { 5, 6 })
		lists.Bag(slot).ItemId = 0;
	lists.List(TThingList::Ware, 3)->ItemId = 0;
	lists.List(TThingList::Store, 50)->ItemId = 0;
	Player->LookSlotAt(1).ItemId = 0;
}

// The follow light is placed on the player each frame of the main timer, also while the
// bottom position line is hidden (here by a scene that hides the player).
TEST_F(WalkingShellTest, TheFollowLightStaysWhileThePositionLineIsHidden)
{
	ASSERT_NE(Player, nullptr);
	test::MarkSceneReady(1);
	HumManage->FollowLight = std::make_unique<TLight>();
	Player->ScreenX = 321;
	Player->ScreenY = 222;
	Player->SceneHidden = 1;
	DrawPositionLine();
	EXPECT_EQ(HumManage->FollowLight->X, 0); // the light is off
	Player->FollowLightOn = 1;
	DrawPositionLine();
	EXPECT_EQ(HumManage->FollowLight->X, 321);
	EXPECT_EQ(HumManage->FollowLight->Y, 222);
	Player->FollowLightOn = 0;
	Player->SceneHidden = 0;
	HumManage->FollowLight.reset();
}

// The instance status at the top right goes with the position line: not while the line is
// hidden, not over the guide book's full-screen maps, not in a battle.
TEST_F(WalkingShellTest, TheInstanceStatusGoesWithThePositionLine)
{
	ASSERT_NE(Player, nullptr);
	test::MarkSceneReady(1);
	TfirstBookForm *was = firstBookForm;
	auto book = std::make_unique<TfirstBookForm>();
	firstBookForm = book.get();
	struct Case {
		const char *name;
		void (*set)(std::uint8_t on);
	};
	const Case cases[] = {
		{ "a scene hiding the player", [](std::uint8_t on) { Player->SceneHidden = on; } },
		{ "the guide book open", [](std::uint8_t on) { firstBookForm->Visible = on != 0; } },
		{ "a battle", [](std::uint8_t on) { Player->FightState = on; } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_TRUE(InstanceStatusShown());
		c.set(1);
		EXPECT_FALSE(InstanceStatusShown());
		c.set(0);
	}
	book.reset();
	firstBookForm = was;
}

} // namespace
} // namespace orvel
