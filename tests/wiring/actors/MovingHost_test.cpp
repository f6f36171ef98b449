// The moving host of the running client: clicks hand over to the battle manager and the
// hot-key bar, each acting only with its own pending action.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "battle/TFightManage.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/housing/Zello_Furniture.h"
#include "features/guild/SummonMercenaryForm.h"
#include "features/skills/TBrManage.h"
#include "features/social/BlackNameListForm.h"
#include "features/party/PartnerMenus.h"
#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/PlayerMenus.h"
#include "items/Kestu_ThingLists.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "rules/MallAndCouple.h"
#include "shell/FrameEffects.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHelpers.h"
#include "shell/UtensilShell.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/WorldTestSupport.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class MovingShellTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override
	{
		HudWindows().HotKeyForm = nullptr;
		IngameWindows().PlayerMenu = shownMenu;
	}
	// Another player (id 70) in slot 5 of a ready scene, whose right-click menu is `menu`.
	static TPlayers &MenuTarget(TPlayerRBForm &menu)
	{
		test::MarkSceneReady(1);
		IngameWindows().PlayerMenu = &menu;
		TPlayers &other = Players.Make(5);
		other.Id = 70;
		HumManage->PlayerCount = std::max(HumManage->PlayerCount, 5);
		return other;
	}
	static void RightClickTarget(TPlayerRBForm &menu)
	{
		menu.Open = false;
		menu.MenuKind = 0;
		HumManage->SetPointedTarget(5);
		HumManage->RightClickTarget();
	}
	TPlayerRBForm *shownMenu = IngameWindows().PlayerMenu;
};

// A right click opens the menu for the target at the press the mouse state kept.
TEST_F(MovingShellTest, TargetMenuOpensAtTheKeptPress)
{
	ASSERT_NE(Form1, nullptr);
	ASSERT_TRUE(Form1->MouseInfo);
	TPlayerRBForm menu;
	IngameWindows().PlayerMenu = &menu;
	Form1->MouseInfo->X = 123;
	Form1->MouseInfo->Y = 45;
	MovingHosts().OpenTargetMenu(77, 5);
	EXPECT_EQ(menu.TargetId, 77);
	EXPECT_EQ(menu.MenuKind, 5);
	EXPECT_TRUE(menu.Open);
	EXPECT_TRUE(menu.Visible);
}

// A click on a siege marker (kind 34) joins with pending action 4 and watches with 3.
TEST_F(MovingShellTest, SiegeMarkerClicksReachTheBattleManager)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FightManage, nullptr);
	test::MarkSceneReady(1); // the character manager holds the chosen target
	HumManage->Chosen.Kind = 34;
	for (const auto &[pending, kind] : { std::pair { 4, 43 }, { 3, 44 }, { 0, 0 } }) {
		FightManage->ApplyKind = 0;
		FightManage->ApplyTargetId = 0;
		MouseMode = static_cast<std::uint8_t>(pending);
		EXPECT_EQ(MovingHosts().PendingPlayerAction(), pending);
		MovingHosts().OfferSiegeMarker(*Player);
		EXPECT_EQ(FightManage->ApplyKind, kind) << pending;
		EXPECT_EQ(FightManage->ApplyTargetId, kind != 0 ? 1 : 0) << pending;
	}
	MouseMode = 0;
	HumManage->Chosen.Kind = 0;
}

// In a city war the castle host says the player fights: a right click on a free player
// opens nothing, one on a player in battle opens the menu with kind 2.
TEST_F(MovingShellTest, RightClicksInACityWarOpenOnlyBusyPlayersMenus)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FCtrl, nullptr);
	TPlayerRBForm menu;
	TPlayers &other = MenuTarget(menu);
	const std::uint16_t map = Player->MapNo;
	const std::uint8_t inGame = FCtrl->InGame;
	FCtrl->InGame = 1;
	struct Case {
		const char *what;
		std::uint16_t map;
		std::uint8_t war, work;
		bool open;
		std::uint8_t kind;
	} cases[] = {
		{ "no war", 10001, 0, 0, true, 1 },
		{ "a free player in the war", 10065, 1, 0, false, 0 },
		{ "a player in battle in the war", 10065, 1, 1, true, 2 },
		{ "the war flag off a castle map", 10001, 1, 0, true, 1 },
	};
	for (const Case &c : cases) {
		Player->MapNo = c.map;
		Player->WarFlag = c.war;
		other.FightState = c.work;
		RightClickTarget(menu);
		EXPECT_EQ(menu.Open, c.open) << c.what;
		EXPECT_EQ(menu.MenuKind, c.kind) << c.what;
	}
	Player->WarFlag = 0;
	Player->MapNo = map;
	FCtrl->InGame = inGame;
	HumManage->SetChosenTarget(-1);
	Players.Free(5);
}

// The battle state the server gives another player (11/4) is the one its right-click menu
// reads: kind 2 while it is in a battle, kind 1 again once the state is back to 0.
TEST_F(MovingShellTest, AnotherPlayersBattleStateFromTheServerChoosesItsMenu)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FCtrl, nullptr);
	ASSERT_NE(net::FConnect, nullptr);
	TPlayerRBForm menu;
	TPlayers &other = MenuTarget(menu);
	const std::uint8_t inGame = FCtrl->InGame;
	FCtrl->InGame = 1;
	// One record: kind 2, the id, an unused word, the state and the battle number.
	const auto states = [](std::uint8_t state) {
		return std::string { 4, 2, 70, 0, 0, 0, 0, 0, static_cast<char>(state), 7, 0 };
	};
	for (const auto &[state, kind] : { std::pair { 2, 2 }, std::pair { 0, 1 } }) {
		net::FConnect->ReceiveMessage(11, states(static_cast<std::uint8_t>(state)));
		EXPECT_EQ(other.FightState, state);
		RightClickTarget(menu);
		EXPECT_TRUE(menu.Open) << state;
		EXPECT_EQ(menu.MenuKind, kind) << state;
	}
	FCtrl->InGame = inGame;
	HumManage->SetChosenTarget(-1);
	Players.Free(5);
}

// A right click on each siege marker of the siege map opens the menu for that marker with
// kind 2 and ends the press, so that the held button does not walk on.
TEST_F(MovingShellTest, RightClicksOnSiegeMarkersOpenTheirMenu)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FCtrl, nullptr);
	ASSERT_NE(fMouse, nullptr);
	test::MarkSceneReady(1);
	TSummonMercenaryForm summon;
	TRuvo_JoinWarForm list;
	SummonMercenaryForm = &summon;
	Ruvo_JoinWarForm = &list;
	list.SiegeOn = 1;
	for (std::uint16_t n : { 1, 2 })
		summon.MercBattles[n] = { n, 1, 0, 0 };
	const std::uint16_t map = Player->MapNo;
	const std::uint8_t inGame = FCtrl->InGame;
	Player->MapNo = kSiegeMap;
	FCtrl->InGame = 1;
	TPlayerRBForm menu;
	IngameWindows().PlayerMenu = &menu;
	for (int n = 0; n < kBattleMarkers; ++n) {
		THuman &marker = *list.Markers[static_cast<std::size_t>(n)];
		marker.Id = 100 + static_cast<std::uint32_t>(n);
		menu.Open = false;
		menu.MenuKind = 0;
		fMouse->Pressed = 1;
		HumManage->SetPointedTarget(kBattleMarkerCode + n);
		HumManage->RightClickTarget();
		EXPECT_EQ(menu.TargetId, 100 + n) << n;
		EXPECT_EQ(menu.MenuKind, 2) << n;
		EXPECT_TRUE(menu.Open) << n;
		EXPECT_EQ(marker.Chosen, 1) << n;
		EXPECT_EQ(fMouse->Pressed, 0) << n;
	}
	FCtrl->InGame = inGame;
	Player->MapNo = map;
	HumManage->SetChosenTarget(-1);
}

// The update pass walks the markers: the siege marker while the siege is on, the mercenary
// markers while the summoning window lists a battle, each towards its point of the map
// when the map has one; elsewhere they keep their own walk target.
TEST_F(MovingShellTest, TheUpdatePassWalksTheBattleMarkersToTheirPoints)
{
	ASSERT_NE(Player, nullptr);
	test::MarkSceneReady(1);
	TSummonMercenaryForm summon;
	TRuvo_JoinWarForm list;
	SummonMercenaryForm = &summon;
	Ruvo_JoinWarForm = &list;
	const std::uint16_t map = Player->MapNo;
	const auto target = [&list](int n) {
		const THuman &m = *list.Markers[static_cast<std::size_t>(n)];
		return std::pair { m.WalkTargetX, m.WalkTargetY };
	};
	struct Case {
		const char *name;
		std::uint16_t map;
		std::uint8_t siege;
		std::uint16_t battles;
		std::pair<std::int32_t, std::int32_t> siegeAt, firstAt, secondAt;
	} cases[] = {
		{ "nothing runs", kSiegeMap, 0, 0, { 7, 7 }, { 7, 7 }, { 7, 7 } },
		{ "the siege on its map", kSiegeMap, 1, 0, { 523, 366 }, { 7, 7 }, { 7, 7 } },
		{ "both on the castle city", kSiegeMap, 1, 1, { 523, 366 }, { 523, 366 }, { 590, 330 } },
		{ "the battles on 10066", 10066, 1, 2, { 7, 7 }, { 752, 588 }, { 824, 555 } },
		{ "the battles on 10068", 10068, 0, 1, { 7, 7 }, { 787, 571 }, { 866, 533 } },
		{ "another map", 10001, 1, 1, { 7, 7 }, { 7, 7 }, { 7, 7 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		for (auto &m : list.Markers) {
			m->MapX = m->WalkTargetX = 7;
			m->MapY = m->WalkTargetY = 7;
		}
		Player->MapNo = c.map;
		list.SiegeOn = c.siege;
		summon.MercBattleCount = c.battles;
		HumManage->UpdateAll();
		EXPECT_EQ(target(0), c.siegeAt);
		EXPECT_EQ(target(1), c.firstAt);
		EXPECT_EQ(target(2), c.secondAt);
	}
	Player->MapNo = map;
	Ruvo_JoinWarForm = nullptr;
	SummonMercenaryForm = nullptr;
}

// The player menu's duel button reaches the battle manager: the menu's picked interaction
// is the one the duel checks, and it is dropped again after the click.
TEST_F(MovingShellTest, ThePlayerMenusDuelIsApplied)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FightManage, nullptr);
	test::MarkSceneReady(1);
	TPlayers &visitor = Players.Make(3);
	visitor.Id = 4321;
	visitor.MapX = Player->MapX + 30;
	visitor.MapY = Player->MapY;
	HumManage->Chosen.Kind = KindOtherPlayer;
	HumManage->Chosen.Index = 3;
	TPlayerRBForm menu;
	IngameWindows().PlayerMenu = &menu;
	menu.OpenFor(4321, 1, 100, 100);
	FightManage->ApplyKind = 0;
	FightManage->ApplyTargetId = 0;
	menu.MenuClick(1);
	EXPECT_EQ(FightManage->ApplyKind, 2);
	EXPECT_EQ(FightManage->ApplyTargetId, 4321);
	EXPECT_EQ(MouseMode, 0);
	HumManage->Chosen = {};
	Players.Free(3);
}

// A double click on another player: during the battle royale a PK challenge, unless a
// battle is being entered; elsewhere the chat bar whispers to it and the shown blacklist
// takes its name. A click's duel offer leaves the challenge to the double click.
TEST_F(MovingShellTest, ADoubleClickOnAPlayerChallengesOnlyDuringTheBattleRoyale)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FightManage, nullptr);
	ASSERT_NE(FCtrl, nullptr);
	test::MarkSceneReady(1);
	const std::uint8_t inGame = FCtrl->InGame;
	FCtrl->InGame = 1; // the double click acts only in the game
	TBrManage royale;
	TBrManage *installed = BrManage;
	BrManage = &royale;
	TJarvo_InputBar bar;
	ChatWindows().InputBar = &bar;
	TMorla_BlackNameListForm blacklist;
	blacklist.Visible = true;
	Morla_BlackNameListForm = &blacklist;
	TPlayers &visitor = Players.Make(3);
	visitor.Id = 4321;
	visitor.Name = "Visitor";
	visitor.MapX = Player->MapX + 200; // within a click's reach, beyond the menu duel's
	visitor.MapY = Player->MapY;
	const std::uint16_t map = Player->MapNo;
	struct Case {
		const char *name;
		std::uint16_t map;
		std::uint8_t royale, held;
		bool challenged;
	} cases[] = { { "the event's map while it runs", 10072, 1, 0, true },
		{ "a battle being entered", 10072, 1, 1, false }, { "the event's map after it", 10072, 0, 0, false },
		{ "another map", 10001, 1, 0, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Player->MapNo = c.map;
		royale.Active = c.royale;
		FCtrl->BattleSceneFlag = c.held;
		FightManage->ApplyKind = 0;
		FightManage->ApplyTargetId = 0;
		bar.WhisperTarget = 0;
		blacklist.NameEdit->SetText("");
		HumManage->Pointed.Active = 1;
		HumManage->Pointed.Code = 3;
		HumManage->ClickPointed();
		EXPECT_EQ(FightManage->ApplyKind, c.challenged ? 2 : 0);
		EXPECT_EQ(FightManage->ApplyTargetId, c.challenged ? 4321 : 0);
		const bool named = !c.challenged && c.held == 0;
		EXPECT_EQ(bar.WhisperTarget, named ? 4321 : 0);
		EXPECT_EQ(blacklist.NameEdit->Text, named ? "Visitor" : "");
	}
	FCtrl->BattleSceneFlag = 0;
	Player->MapNo = 10072;
	royale.Active = 1;
	FightManage->ApplyKind = 0;
	HumManage->Chosen.Kind = KindOtherPlayer;
	HumManage->Chosen.Index = 3;
	MovingHosts().OfferPlayerClick(PlayerClickOffer::Duel, visitor); // no duel picked from the menu
	EXPECT_EQ(FightManage->ApplyKind, 0);
	Player->MapNo = map;
	HumManage->Chosen = {};
	HumManage->Pointed = {};
	Players.Free(3);
	Morla_BlackNameListForm = nullptr;
	ChatWindows().InputBar = nullptr;
	BrManage = installed;
	FCtrl->InGame = inGame;
}

// A click acted on ends the press, so that the held button does not walk on past the
// character it reached; the marks of the last click, a shown vehicle's among them, go.
TEST_F(MovingShellTest, AClickActedOnEndsThePress)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FCtrl, nullptr);
	ASSERT_NE(fMouse, nullptr);
	ASSERT_NE(TrafficManage, nullptr);
	test::MarkSceneReady(1);
	const std::uint8_t inGame = FCtrl->InGame;
	FCtrl->InGame = 1;
	Fivra_TTrafficTool &parked = TrafficManage->VehicleAt(1);
	parked.VehicleShown = 1;
	parked.Chosen = 1;
	fMouse->Pressed = 1;
	HumManage->SetPointedTarget(0);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(fMouse->Pressed, 0);
	EXPECT_EQ(Player->Chosen, 1);
	EXPECT_EQ(parked.Chosen, 0);
	parked.VehicleShown = 0;
	HumManage->SetChosenTarget(-1);
	HumManage->SetPointedTarget(-1);
	FCtrl->InGame = inGame;
}

// A parked or driven vehicle marks its bag item and the item's icon, which refuses drops
// and discards while it is set.
TEST_F(MovingShellTest, AVehicleMarksTheBagItemAndItsIcon)
{
	MovingHosts().SetBagVehicleMark(4, 1);
	EXPECT_EQ(Items().Lists().Bag(4).Deployed, 1);
	EXPECT_EQ(Items().Lists().SlotState(4).InTransport, 1);
	MovingHosts().SetBagVehicleMark(4, 0);
	EXPECT_EQ(Items().Lists().Bag(4).Deployed, 0);
	EXPECT_EQ(Items().Lists().SlotState(4).InTransport, 0);
	// Each mark alone, read back apart.
	MovingHosts().SetBagVehicleMarkOf(4, true, 2);
	EXPECT_EQ(MovingHosts().BagSlot(4).IconMark, 2);
	EXPECT_EQ(MovingHosts().BagSlot(4).Mark, 0);
	MovingHosts().SetBagVehicleMarkOf(4, false, 1);
	EXPECT_EQ(MovingHosts().BagSlot(4).Mark, 1);
	EXPECT_EQ(MovingHosts().BagSlot(4).IconMark, 2);
	MovingHosts().SetBagVehicleMark(4, 0);
}

// The hot-key bar is offered a click only while it holds a pending item or skill; applying
// it ends the target choice.
TEST_F(MovingShellTest, HotKeyClicksApplyOnlyAPendingKey)
{
	EXPECT_FALSE(MovingHosts().HotKeyPending()); // no bar
	TJarvo_HotKeyForm bar;
	HudWindows().HotKeyForm = &bar;
	EXPECT_FALSE(MovingHosts().HotKeyPending());
	MovingHosts().HotKeyToSelf(); // nothing pending: nothing to end
	bar.PendingKind = HotKeyKind::Item;
	bar.PendingId = 5;
	EXPECT_TRUE(MovingHosts().HotKeyPending());
	MovingHosts().HotKeyToSelf();
	EXPECT_EQ(bar.PendingKind, HotKeyKind::Empty);
	EXPECT_EQ(bar.PendingId, 0);
}

// Riding a partner: the riding menu keeps the slot and the dialogue box asks "Want to ride?"
// with the partner speaking; its OK sends 15/4.
TEST_F(MovingShellTest, RidingAsksInTheDialogueBoxAndItsOkSendsTheRide)
{
	auto box = std::make_unique<TJarvo_TalkMsgFormPlus>(nullptr);
	THobra_RidingMenu menu;
	THobra_RidingMenu *shown = Hobra_RidingMenu;
	TalkBoxes().MainDialogue = box.get();
	Hobra_RidingMenu = &menu;
	TFollowNpc steed(-1, 0);
	steed.Name = "Steed";
	net::MaySend = 1;
	form->Connection().SendQueue().clear();
	MovingHosts().AskToRide(3, steed);
	EXPECT_EQ(menu.PartnerSlot, 3);
	EXPECT_FALSE(menu.Visible);
	EXPECT_TRUE(box->Visible);
	std::string asked;
	for (const std::string &line : box->Lines)
		asked += line;
	EXPECT_EQ(asked, "Want to ride?");
	const auto *speaker = dynamic_cast<const TCharacterTalkFigure *>(box->SpeakerFigure.get());
	ASSERT_NE(speaker, nullptr);
	EXPECT_EQ(speaker->Character().Name, "Steed");
	// OK and Cancel: a box without a Cancel handler shows no Cancel button.
	EXPECT_TRUE(box->OnCancel);
	ASSERT_TRUE(box->OnOk);
	box->OnOk();
	int rides = 0;
	for (const std::string &frame : form->Connection().SendQueue()) {
		const std::string_view body = std::string_view(frame).substr(FrameHeaderSize);
		if (body.size() >= 2 && body[0] == 15 && body[1] == 4) ++rides;
	}
	EXPECT_EQ(rides, 1);
	net::MaySend = 0;
	Hobra_RidingMenu = shown;
	TalkBoxes().MainDialogue = nullptr;
}

// A walk's end of the couple pose reaches the pose's owner: both marks clear, and 45/8
// carries the player's id only while the player is married.
TEST_F(MovingShellTest, AWalkEndsTheCouplePoseThroughItsOwner)
{
	ASSERT_NE(Player, nullptr);
	const std::uint32_t id = Player->Id;
	net::MaySend = 1;
	for (const std::int32_t token : { 9, 0 }) {
		form->Connection().SendQueue().clear();
		Player->Id = 0x01020304;
		Player->MarryToken = token;
		Player->CouplePose = 1;
		PlayerMall().CouplePose = 1;
		Player->ClearServerMark();
		EXPECT_EQ(Player->CouplePose, 0) << token;
		EXPECT_EQ(PlayerMall().CouplePose, 0) << token;
		int ends = 0;
		for (const std::string &frame : form->Connection().SendQueue())
			if (std::string_view(frame).substr(FrameHeaderSize) == std::string_view("\x2D\x08\x04\x03\x02\x01", 6)) ++ends;
		EXPECT_EQ(ends, token != 0 ? 1 : 0) << token;
	}
	net::MaySend = 0;
	Player->MarryToken = 0;
	Player->Id = id;
}

// In a house each player walks the floor of its own house area: floor 0 holds both points,
// floor 5 lies elsewhere, so a player standing in area 0 finds a way and one in area 5 none.
TEST_F(MovingShellTest, AHouseWalkTakesTheWalkersOwnFloor)
{
	ASSERT_NE(Player, nullptr);
	TZello_FurnitureMng &furniture = Utensils().Furniture();
	const HouseRect kept0 = furniture.FloorRect(0), kept5 = furniture.FloorRect(5);
	furniture.SetFloorRect({ 27, 35, 31, 40 }, 0); // in the view at its origin
	furniture.SetFloorRect({ 40, 15, 44, 20 }, 5);
	const GridPoint from = furniture.CellToPixel(27, 35), to = furniture.CellToPixel(31, 40);
	Player->HouseArea = 5; // the local player's area is not the walker's
	for (const std::uint8_t area : { 0, 5 }) {
		SCOPED_TRACE(area);
		TPlayers walker(1);
		walker.HouseArea = area;
		walker.MapX = from.X;
		walker.MapY = from.Y + 15;
		walker.WalkTargetX = to.X;
		walker.WalkTargetY = to.Y + 15;
		EXPECT_EQ(MovingHosts().PlanHouseOrCityRoute(walker, true), area == 0);
		EXPECT_EQ(walker.RouteLength > 0, area == 0);
	}
	Player->HouseArea = 0;
	furniture.SetFloorRect(kept0, 0);
	furniture.SetFloorRect(kept5, 5);
}

} // namespace
} // namespace orvel
