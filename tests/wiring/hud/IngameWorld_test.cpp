// The shell's answers to the in-game windows come from the item model and the item table.
#include <array>
#include <memory>
#include <string>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/trade/MoneyCommon.h"
#include "hud/CharacterWindows.h"
#include "hud/HudWindows.h"
#include "hud/Kestu_DebugMenu.h"
#include "hud/HudWorld.h"
#include "hud/Calculators.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/Zello_FuncBtnForm.h"
#include "login/LoginState.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/Niska_BtnForm.h"
#include "items/windows/Sarni_Menu.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "rules/RouteWalk.h"
#include "shell/Kestu_Ctrl.h"
#include "login/ServerIni.h"
#include "net/Kestu_Connect.h"
#include "platform/Keys.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "platform/System.h"
#include "scripted_server/ScriptedServer.h"
#include "support/ByteString.h"
#include "platform/Forms.h"
#include "rules/TimedEffects.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Browser.h"
#include "shell/StartupLoader.h"
#include "shell/WindowGroups.h"
#include "tools/Brelo_Question.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "wiring/SignedInSessionTest.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {
namespace {

class IngameAnswersTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { Items().Lists().Bag(3).Clear(); }
};

class IngameStoryTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(IngameAnswersTest, TheBagAndTheMapItemComeFromTheItemModel)
{
	TThing &slot = Items().Lists().Bag(3);
	slot.ItemId = 34004;
	slot.Count = 2;
	IngameWorld &game = Ingame();
	EXPECT_EQ(game.BagItem(3), (std::optional<std::pair<std::uint16_t, std::uint8_t>> { { 34004, 2 } }));
	EXPECT_FALSE(game.BagItem(4).has_value());
	EXPECT_FALSE(game.BagItem(51).has_value());
	EXPECT_EQ(game.ItemSlotOf(34004), 3);
	EXPECT_EQ(game.ItemSlotOf(0), 0);
	// The map word holds 58001 in its sixteen bits.
	EXPECT_EQ(game.ItemMapLink(34004), 58001);
	EXPECT_EQ(game.ItemMapLink(34005), 0);
}

// A partner's page shows its own level, element and experience (attribute 36).
TEST_F(IngameAnswersTest, APartnersElementAndExperienceAreItsOwn)
{
	LocalPlayer().Element = 1;
	LocalPlayer().PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	TFollowNpc &held = *LocalPlayer().PartnerSlot[2];
	held.Id = 12009;
	held.Level = 7;
	held.Element = 3;
	held.AttrValues[36] = 4321;
	const std::optional<IngamePartner> partner = Ingame().Partner(2);
	ASSERT_TRUE(partner.has_value());
	EXPECT_EQ(partner->Level, 7);
	EXPECT_EQ(partner->Element, 3);
	EXPECT_EQ(partner->Exp, 4321u);
	LocalPlayer().PartnerSlot[2].reset();
	LocalPlayer().Element = 0;
}

TEST_F(IngameAnswersTest, TheMenusUseFieldsAreTheItemModels)
{
	Ingame().SetItemUseParams(7, 2, 1, 5);
	const TThingManage &things = Items().Things();
	EXPECT_EQ((std::array { things.UseSlot, things.UseCount, things.UseTarget, things.UseMode }),
	    (std::array<std::uint8_t, 4> { 7, 2, 1, 5 }));
}

// The own chat name's tag is the own server's name, looked up as other players' tags are.
TEST_F(IngameAnswersTest, TheOwnTagIsTheServerNameOfThePlayersNumber)
{
	ASSERT_NE(Player, nullptr);
	login::ServerNames[1] = "Alpha";
	login::ServerNames[8] = "Gamma";
	const struct {
		std::uint16_t server;
		const char *tag;
	} cases[] = { { 0, "Alpha" }, { 7, "Gamma" }, { 100, "" } };
	for (const auto &c : cases) {
		Player->ServerNumber = c.server;
		EXPECT_EQ(Hud().PlayerTagText(), c.tag) << c.server;
	}
	Player->ServerNumber = 0;
	login::ServerNames[1].clear();
	login::ServerNames[8].clear();
}

// The bar's buttons and walking read one blocking flag (20/58's open level offer).
TEST_F(IngameAnswersTest, TheBarsBlockingFlagIsTheWalkingOne)
{
	for (const std::uint8_t open : { 1, 0 }) {
		PlayerMoney().LevelOfferOpen = open;
		EXPECT_EQ(Hud().PlayerBlocked(), open != 0);
	}
}

// The function bar's refusals read the running client: the player's map, a game master's
// id, the walking block, the city war on a castle map and the interserver flag.
TEST_F(IngameAnswersTest, TheFunctionBarsRefusalsReadThePlayersPlaceAndState)
{
	std::unique_ptr<TZello_FuncBtnForm> own;
	TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm;
	if (bar == nullptr) {
		own = std::make_unique<TZello_FuncBtnForm>();
		bar = own.get();
	}
	TPlayer &me = LocalPlayer();
	const auto reset = [&me] {
		me.MapNo = 1;
		me.Id = 70001;
		me.WarFlag = 0;
		PlayerMoney().LevelOfferOpen = 0;
		login::SystemForm().InterserverFlag = 0;
	};
	struct Case {
		const char *what;
		std::int32_t tag;
		std::function<void()> set;
		const char *notice; // empty: no refusal
	} cases[] = {
		{ "friends on map 10701", 5, [&me] { me.MapNo = 10701; }, "Temporarily unavailable here:1200" },
		{ "a team on map 10701", 4, [&me] { me.MapNo = 10701; }, "Temporarily unavailable here:1200" },
		{ "PK as a game master", 1, [&me] { me.Id = 150; }, "Unable to use:1200" },
		{ "spectating as a game master", 3, [&me] { me.Id = 150; }, "" },
		{ "join while the walk is blocked", 2, [] { PlayerMoney().LevelOfferOpen = 1; }, "Unable to use:1200" },
		{ "join in a city war", 2,
		    [&me] {
			    me.MapNo = 10065;
			    me.WarFlag = 1;
		    },
		    "Can't use in spectator mode:1200" },
		{ "spectating in a city war", 3,
		    [&me] {
			    me.MapNo = 10065;
			    me.WarFlag = 1;
		    },
		    "" },
		{ "friends on an interserver", 5, [] { login::SystemForm().InterserverFlag = 1; },
		    "Doesn't work on Interserver:3000" },
		{ "friends on map 10072", 5, [&me] { me.MapNo = 10072; }, "Can't be used here:1000" },
		{ "business on map 10072", 6, [&me] { me.MapNo = 10072; }, "Can't be used here:1000" },
	};
	for (const Case &c : cases) {
		reset();
		c.set();
		hooks.Clear();
		bar->ButtonClick(c.tag);
		std::vector<std::string> notices;
		for (const std::string &call : hooks.calls)
			if (call.starts_with("ShowNotice:")) notices.push_back(call.substr(11));
		EXPECT_EQ(notices, *c.notice ? std::vector<std::string> { c.notice } : std::vector<std::string> {}) << c.what;
	}
	reset();
}

// The item pop-up's stored amounts are the counters the server last gave.
TEST_F(IngameAnswersTest, TheStoredAmountsAreThePlayersCounters)
{
	ASSERT_NE(Player, nullptr);
	const PopInfoFacts *facts = GetPopInfoFacts();
	ASSERT_NE(facts, nullptr);
	Player->HpBottle = 1200000;
	Player->SpBottle = 34;
	TPuppetStoreForm *const before = PuppetStoreForm;
	TPuppetStoreForm puppets;
	PuppetStoreForm = &puppets;
	puppets.StoredCount = 512;
	const struct {
		std::uint16_t item;
		std::int64_t amount;
	} cases[] = { { 34284, 1200000 }, { 34286, 34 }, { 34453, 512 }, { 30000, 0 } };
	for (const auto &c : cases) EXPECT_EQ(facts->StoredAmount(c.item), c.amount) << c.item;
	PuppetStoreForm = before;
	Player->HpBottle = Player->SpBottle = 0;
}

// The message panels keep their lowest top clear of the battle's top bar while the player's
// battle state byte is set.
TEST_F(IngameAnswersTest, ThePanelsLowestTopFollowsTheBattleStateByte)
{
	ASSERT_NE(Player, nullptr);
	for (const std::uint8_t state : { 0, 2, 4, 0 }) {
		Player->FightState = state;
		EXPECT_EQ(TalkHost().PlayerOnSkyMap(), state != 0) << int(state);
	}
}

// The dialogue boxes read an NPC speaker's portrait, raised and tall figure from its record.
TEST_F(IngameAnswersTest, TheDialogueBoxesNpcFactsComeFromTheNpcTable)
{
	const struct {
		std::uint16_t id;
		std::uint8_t byte56, byte93;
		std::uint16_t word120;
	} records[] = { { 13001, 1, 0, 57 }, { 13002, 0, 1, 0 }, { 13003, 2, 0, 65535 } };
	std::vector<rNpcRec> table;
	for (const auto &r : records) {
		rNpcRec &n = table.emplace_back();
		n.Id = r.id;
		n.Name = "Npc";
		n.Byte56 = r.byte56;
		n.Byte93 = r.byte93;
		n.Word120 = r.word120;
	}
	test::WriteTable(dir, TFNpc::Spec, table);
	TFNpc npcs;
	ASSERT_TRUE(npcs.ReadFile());
	TFNpc *const before = FNpc;
	FNpc = &npcs;
	const struct {
		std::int32_t id;
		bool found, raised, tall;
		std::int16_t portrait;
	} cases[] = { { 13001, true, true, false, 57 }, { 13002, true, false, true, 0 },
		{ 13003, true, false, false, -1 }, { 13009, false, false, false, 0 } };
	for (const auto &c : cases) {
		const TNpcTalkInfo info = TalkHost().NpcInfo(c.id);
		EXPECT_EQ((std::array { info.Found, info.RaisedFigure, info.TallFigure }),
		    (std::array { c.found, c.raised, c.tall }))
		    << c.id;
		EXPECT_EQ(info.PortraitNo, c.portrait) << c.id;
		// A box other than the main one shows an NPC's portrait only when the record has one.
		TJarvo_TalkMsgFormPlus box(nullptr);
		TTalkSpeaker speaker;
		speaker.Id = c.id;
		box.SetSpeaker(&speaker, true, true);
		EXPECT_EQ(box.PortraitShown, c.portrait > 0) << c.id;
	}
	FNpc = before;
}

// A battle target's pointer stays over the character figure of the equipment window and of
// the status window, each only while its window is shown.
TEST_F(IngameAnswersTest, ThePointerIsOverAShownFigureOfEitherCharacterWindow)
{
	TJarvo_EquipForm2 *const equipBefore = Jarvo_EquipForm2;
	TJarvo_StatusInfoForm *const statusBefore = IngameWindows().StatusInfoForm;
	TJarvo_EquipForm2 equip;
	TJarvo_StatusInfoForm status;
	Jarvo_EquipForm2 = &equip;
	IngameWindows().StatusInfoForm = &status;
	const struct {
		bool equipShown, equipHovered, statusShown, statusPointed, over;
	} cases[] = {
		{ false, false, false, false, false },
		{ true, true, false, false, true },
		{ false, true, false, false, false },
		{ false, false, true, true, true },
		{ false, false, false, true, false },
		{ true, false, true, false, false },
	};
	for (const auto &c : cases) {
		equip.Visible = c.equipShown;
		equip.FigureHovered = c.equipHovered;
		status.Visible = c.statusShown;
		status.FigurePointed = c.statusPointed;
		EXPECT_EQ(UiHooks().PointerOverShownFigure(), c.over)
		    << c.equipShown << c.equipHovered << c.statusShown << c.statusPointed;
	}
	Jarvo_EquipForm2 = equipBefore;
	IngameWindows().StatusInfoForm = statusBefore;
}

// The status bar's rank, exploit, power and EXP flag are those 5/3 gives the player.
TEST_F(IngameAnswersTest, TheStatusValuesAreThoseTheAttributeRecordGives)
{
	ASSERT_NE(net::FConnect, nullptr);
	const auto put = [](std::string &b, std::uint32_t v, int bytes) {
		for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
	};
	std::string body { '\x03', '\0' };
	put(body, 120, 2), put(body, 40, 2), body += std::string(10, '\0'), body.push_back(2);
	put(body, 200, 4), body += std::string(4, '\0'), put(body, 150, 2), put(body, 60, 2);
	body += std::string(25, '\0');
	body.push_back(2); // the rank
	put(body, 150, 2); // the power
	body.push_back(0);
	put(body, 1234, 4); // the exploit points
	body += std::string(10, '\0');
	body.push_back(1); // the second-career flag
	body += std::string(11, '\0');
	net::FConnect->ReceiveMessage(5, body);
	const IngamePlayer p = Ingame().Player();
	EXPECT_EQ((std::array<std::int32_t, 4> { p.MilitaryRank, p.Exploit, p.Power, p.ExpFlag }),
	    (std::array<std::int32_t, 4> { 2, 1234, 150, 1 }));
	Player->SecondCareer = 0;
	Player->AttrValues[66] = Player->AttrValues[67] = Player->AttrValues[69] = 0;
}

// The busy states that close the player menu and skip the password change's transitions
// come from the battle state, the event manager and the route walker.
TEST_F(IngameAnswersTest, TheBusyStatesComeFromTheirOwners)
{
	ASSERT_NE(Player, nullptr);
	TEventManage *const eventsBefore = EventManage;
	TEventManage events(false);
	EventManage = &events;
	TPlayerRoute &route = PlayerRoute();
	const struct {
		std::uint8_t battle, event, routeActive, travelMode;
		bool stateSet, spectator, inEvent, travelling;
	} cases[] = {
		{ 0, 0, 0, 0, false, false, false, false },
		{ 2, 0, 0, 0, true, false, false, false },
		{ 4, 0, 0, 0, true, true, false, false },
		{ 0, 1, 0, 0, false, false, true, false },
		{ 0, 0, 1, 1, false, false, false, true },
		// A stored route walked point by point, or a travel that ended, is no travel.
		{ 0, 0, 1, 0, false, false, false, false },
		{ 0, 0, 0, 1, false, false, false, false },
	};
	for (const auto &c : cases) {
		Player->FightState = c.battle;
		events.EventRunning = c.event;
		route.RouteActive = c.routeActive;
		route.TravelMode = c.travelMode;
		const IngamePlayer p = Ingame().Player();
		EXPECT_EQ((std::array { p.StateSet, p.SpectatorMode, p.InEvent, p.AutoTravelling }),
		    (std::array { c.stateSet, c.spectator, c.inEvent, c.travelling }))
		    << int(c.battle) << int(c.event) << int(c.routeActive) << int(c.travelMode);
	}
	Player->FightState = 0;
	route.RouteActive = route.TravelMode = 0;
	EventManage = eventsBefore;
}

// The windows the loader makes (the item bags among them), as the running client has them.
class IngameLoadedTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

// An item held only in an item bag counts as held: the menus' share entries and the hot-key
// bar look through the three bags as well as the inventory.
TEST_F(IngameLoadedTest, AnItemInAnItemBagIsHeld)
{
	ASSERT_NE(ToolsBagForm, nullptr);
	ToolsBagForm->SetupBag(); // as the bag's first message does
	PlayerBags().Entries[0][4] = { 34440, 1 };
	EXPECT_EQ(Ingame().ItemSlotOf(34440), BagSlotNumber(1, 4));
	// An empty cell that names the item holds none.
	PlayerBags().Entries[0][4].Count = 0;
	EXPECT_EQ(Ingame().ItemSlotOf(34440), 0);
	PlayerBags().Entries[0][4] = {};
}

// The world map opened from the hot-key bar refuses a locked map item with the lock's own
// notice, as the bag's use does before it.
TEST_F(IngameLoadedTest, ALockedMapItemSaysWhyTheWorldMapStaysShut)
{
	const auto *notice = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(notice, nullptr);
	TThing &slot = Items().Lists().Bag(3);
	slot.ItemId = 34004;
	slot.Count = 1;
	std::uint8_t &lock = Items().Lists().SlotState(3).LockCode;
	lock = 2;
	TMorla_WorldMapForm map;
	map.OpenFromItem(3);
	EXPECT_FALSE(map.Visible);
	ASSERT_GE(notice->QueueCount, 1);
	EXPECT_EQ(notice->Queue[notice->QueueCount].Text, "Item selected for trade");
	lock = 0;
	slot.Clear();
}

// The password change's reset puts back the default code a return to the login writes.
// The leave question hides a pending game-master question with the talk windows; saying
// no to it shows the question again, but only while it is still pending.
TEST_F(IngameAnswersTest, ACancelledLeaveShowsThePendingQuestionAgain)
{
	TJarvo_Form &question = AddWindow("Brelo_Question", true, "TBrelo_Question");
	ASSERT_NE(AllFormManager(), nullptr);
	TJarvo_SystemForm system;
	struct Case {
		const char *what;
		std::uint8_t pendingAtCancel;
		bool shown;
	} cases[] = { { "still pending", 1, true }, { "answered meanwhile", 0, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		question.Visible = true;
		PlayerQuestionMode = 1;
		Ingame().HideBattleWindows(); // what the leave question does first
		ASSERT_FALSE(question.Visible);
		PlayerQuestionMode = c.pendingAtCancel;
		system.CancelLeave();
		EXPECT_EQ(question.Visible, c.shown);
		EXPECT_EQ(AllFormManager()->QuestionBoxHidden, c.shown ? 0 : 1);
	}
	PlayerQuestionMode = 0;
}

TEST_F(IngameAnswersTest, ThePasswordChangePutsBackTheDefaultCode)
{
	ASSERT_NE(Player, nullptr);
	Player->CodeText = "changed";
	Ingame().ResetLockCode();
	EXPECT_EQ(Player->CodeText, net::DefaultSecondPassInUse());
	EXPECT_NE(Player->CodeText, "changed");
}

// The spa pack 5/16 starts (mode 1) is the hot-spring bag the hot-key bar refuses to use
// again; its end (mode 2) lets it go.
TEST_F(IngameAnswersTest, TheSpaPackInUseIsTheHotSpringBag)
{
	ASSERT_NE(net::FConnect, nullptr);
	for (const auto &[mode, used] : { std::pair<char, bool> { 1, true }, { 2, false }, { 1, true }, { 0, false } }) {
		net::FConnect->ReceiveMessage(5, std::string { '\x10', mode });
		EXPECT_EQ(Hud().SprintBagUsed(), used) << int(mode);
	}
	PlayerEffects().SpaState = 0;
}

// The debug window's story player holds the action state as a story (3) while the script
// plays; a second start meanwhile does nothing and the window's visible flag is off.
// The system menu's website and top-up buttons show the game's web window under its
// caption, modally only in full screen.
TEST_F(IngameStoryTest, TheSystemMenusWebButtonsShowTheWebWindow)
{
	TJarvo_SystemForm *menu = IngameWindows().SystemForm;
	ASSERT_NE(menu, nullptr);
	TForm2 *const made = Form2;
	const std::uint8_t screenMode = form->ScreenMode;
	TForm2 web;
	Form2 = &web;
	struct Case {
		std::int32_t tag;
		std::uint8_t screenMode;
		const char *address;
		bool modal;
	};
	for (const Case c : { Case { 1, 2, "http://www.orvel.com.tw/", false },
	         Case { 6, 2, "http://www.orvel.com.tw/left_5.asp", false },
	         Case { 1, 1, "http://www.orvel.com.tw/", true } }) {
		SCOPED_TRACE(c.tag);
		web.Form().Hide();
		web.Form().SetCaption({});
		form->ScreenMode = c.screenMode;
		bool shownModal = false;
		if (c.modal)
			platform::QueueHeadlessModalScript([&](platform::DesktopForm &f) {
				shownModal = f.Modal() && f.Visible();
				f.Close();
			});
		menu->ButtonClick(c.tag);
		EXPECT_EQ(web.Form().Caption(), "Orvel website is ");
		EXPECT_EQ(web.WebBrowser1.Address(), c.address);
		EXPECT_EQ(shownModal, c.modal);
		EXPECT_EQ(web.Form().Visible(), !c.modal); // a modal showing ends when it is closed
	}
	platform::ClearHeadlessModalScripts();
	form->ScreenMode = screenMode;
	Form2 = made;
}

TEST_F(IngameStoryTest, TheDebugStoryHoldsTheStoryStateAndRefusesASecondStart)
{
	TKestu_DebugMenu *menu = HudWindows().DebugMenu;
	ASSERT_NE(menu, nullptr);
	ASSERT_NE(FCtrl, nullptr);
	LocalPlayer().MapNo = 10; // a developer's map, where the story rule holds
	ASSERT_TRUE(IdAllowsAction(LocalPlayer().MapNo, 105));
	menu->Show();
	menu->PlayStory();
	EXPECT_EQ(FCtrl->DisplayMode, 3);
	EXPECT_FALSE(menu->Visible);
	menu->Show();
	menu->PlayStory();
	EXPECT_TRUE(menu->Visible);
	FCtrl->DisplayMode = DisplayMap;
	LocalPlayer().MapNo = 0;
	menu->Hide();
}

// Ctrl+F8 runs the debug window's story player though the window was never opened, only
// where the story rule holds, and not again while the story holds the state.
TEST_F(IngameStoryTest, CtrlF8PlaysTheDebugStoryWithTheWindowClosed)
{
	TKestu_DebugMenu *menu = HudWindows().DebugMenu;
	ASSERT_NE(menu, nullptr);
	ASSERT_FALSE(menu->Visible);
	const auto ctrlF8 = [this] {
		std::uint16_t key = platform::VK_F8;
		form->FormKeyDown(key, platform::ssCtrl);
	};
	LocalPlayer().MapNo = 0;
	ASSERT_FALSE(IdAllowsAction(LocalPlayer().MapNo, 105));
	ctrlF8();
	EXPECT_NE(FCtrl->DisplayMode, 3);
	LocalPlayer().MapNo = 10;
	ctrlF8();
	EXPECT_EQ(FCtrl->DisplayMode, 3);
	EXPECT_FALSE(menu->Visible);
	FCtrl->DisplayMode = DisplayMap;
	LocalPlayer().MapNo = 0;
}

// The debug window's raw bodies reach the wire through the protocol layer: "DC " with the
// editor's number as one byte after 67/1, "Add bloo" the player's values after 8/2.
class DebugSendsTest : public test::SignedInSessionTest {};

TEST_F(DebugSendsTest, TheDebugWindowsBodiesFollowTheirKinds)
{
	SignIn();
	if (HasFatalFailure()) return;
	TKestu_DebugMenu *menu = HudWindows().DebugMenu;
	ASSERT_NE(menu, nullptr);
	LocalPlayer().MapNo = 10;
	const auto received = [&](const std::string &bytes) {
		const auto same = [&](std::string_view b) { return b == bytes; };
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] { return server.WaitForBody(same, scripted::Millis(1)).has_value(); });
	};
	// The skill study and partner tests build no message: nothing of kind 28 or 15 goes out
	// before the "DC " that follows them.
	menu->Editor->SetText("10500");
	for (const char *button : { "Acquired", "Skill+1", "Del all", "Some skills", "testing" })
		menu->Button(button)->OnMouseUp();
	menu->Show();
	menu->Editor->SetText("7");
	menu->Button("DC ")->OnMouseUp();
	EXPECT_TRUE(received(test::Hex("43 01 07")));
	for (const std::string &body : server.Bodies())
		EXPECT_TRUE(body.empty() || (body[0] != 28 && body[0] != 15)) << int(body[0]) << "/" << (body.size() > 1 ? int(body[1]) : -1);
	LocalPlayer().MaxHp = 0x0123;
	LocalPlayer().MaxSp = 0x45;
	menu->Button("Add bloo")->OnMouseUp();
	const std::string blood = test::Hex("08 02 00 03 19 23 01 00 00 1A 45 00 00 00 42 C8 00 00 00");
	EXPECT_TRUE(received(blood));
	LocalPlayer().MapNo = 0;
}

// The server calculator's answers through the running client's routes: 78/1 puts the
// result on the display and into the accumulator, 78/2 tells the division by zero.
TEST_F(DebugSendsTest, TheServerCalculatorTakesTheServersAnswers)
{
	SignIn();
	if (HasFatalFailure()) return;
	TUlvo_ComputerForm1 *calc = IngameWindows().ComputerForm;
	ASSERT_NE(calc, nullptr);
	calc->Operand = 4;
	server.SendBody(test::Hex("4E 01 00 00 00 00 00 00 1E 40")); // 7.5
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return calc->Display->Text == "7.5"; }));
	EXPECT_EQ(calc->Accumulator, 7.5);
	EXPECT_EQ(calc->Operand, 0);
	EXPECT_EQ(CalcEntry, " ");
	const auto shown = [] {
		for (const std::string &m : platform::HeadlessShownMessages())
			if (m == "Can't divide 0") return true;
		return false;
	};
	server.SendBody(test::Hex("4E 02"));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, shown));
}

} // namespace
} // namespace orvel
