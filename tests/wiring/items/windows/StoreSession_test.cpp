// A trade and an express delivery against the scripted server: the other player's trade
// request, offer and end reach the trade managers, which close the trade with the cancel
// action; a delivery of two items goes out with the courier, the receiver and the items,
// and the server's courier states end it, the receiver kept in the character's file; the
// replenish strip fills the magic bottle or the memory drive; the status window reads the
// shown character's values and its tabs reach their windows.
#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "battle/Wenki_BattleHeadForm.h"
#include "data/TFNpc.h"
#include "features/crafting/BalanceForm.h"
#include "features/crafting/ChangeColorForm.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/UtensilHost.h"
#include "items/GarageStore.h"
#include "items/windows/Zello_GarageForm.h"
#include "wiring/SessionChecks.h"
#include "world/Kestu_Map.h"
#include "shell/UtensilShell.h"
#include "items/Kestu_UtensilManage.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "features/crafting/BalanceForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/PiggyForm.h"
#include "features/trade/ServiceWindows.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "shell/HouseObjectsShell.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/crafting/EnhanceEquipForm.h"
#include "features/crafting/TacticsBag.h"
#include "features/party/PotentialForm.h"
#include "features/party/RidePetEXPChang.h"
#include "features/travel/Elko_Menu.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Hobra_MoneyMenu.h"
#include "items/windows/Hobra_Trade.h"
#include "items/windows/Hobra_WareMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Niska_BtnForm.h"
#include "items/windows/Niska_OrgStoreHouseForm.h"
#include "items/windows/Sarni_Menu.h"
#include "items/windows/ObtItemForm.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "items/windows/Tuskel_BtnForm.h"
#include "login/LoginState.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "rules/PetBonds.h"
#include "rules/Fishing.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/FrameEffects.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Game.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/ItemShell.h"
#include "shell/ShellStoreWindows.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

constexpr std::uint16_t kStoreHerb = 2001, kSword = 1001, kCard = 34356, kBottle = 34290, kGpsRecord = 34300;
constexpr std::uint16_t kHome = 36003, kPick = 2002, kSoother = 34354, kRod = 2008;
// A fatigue reducer (effect 70), and the first pill of the maid 12052's block.
constexpr std::uint16_t kRestPill = 2003, kMaidPill = 36136, kSpecialPet = 12052;
constexpr std::uint16_t kEscapeRope = 34164, kThrowItem = 33030, kSummonCard = 34301;
// Partner items by their first effect: 64, 65 (lives), 72 and 73 (pet care).
constexpr std::uint16_t kPartnerOnly = 2004, kLifePill = 2005, kCarePill = 2006, kFullCarePill = 2007;
constexpr std::uint16_t kTransfusion = 34619;
// Items used on a character clicked after: the first two variants and the third.
constexpr std::uint16_t kTargetItem = 34245, kThirdTargetItem = 34517;
// Wood of grade 2 (material 7): two units a piece for the guild's first resource.
constexpr std::uint16_t kTimber = 2009, kRemote = 2010;
// The puppet box, and the item that exchanges for 100 gold.
constexpr std::uint16_t kPuppetBox = 34453, kGoldToken = 30276;

rItemRec SessionItem(std::uint16_t id, const char *name, std::uint8_t kind)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Kind = kind;
	r.Class = 1;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	return r;
}

// The notice box's lines, joined.
std::string NoticeLines()
{
	std::string text;
	if (TalkBoxes().Notice != nullptr)
		for (const std::string &line : TalkBoxes().Notice->Lines)
			text += line + "|";
	return text;
}

class StoreSessionTest : public test::WorldWindowTest {
protected:
	~StoreSessionTest() override { net::MaySend = 0; }

	void Enter(scripted::ScriptedServer &server)
	{
		rItemRec bottle = SessionItem(kBottle, "Supply bottle", 9);
		rItemRec pick = SessionItem(kPick, "Pick", 9);
		pick.SubKind = 164;
		rItemRec home = SessionItem(kHome, "Home", 9);
		rItemRec rod = SessionItem(kRod, "Rod", 9);
		rod.SubKind = 107;
		rod.Grade = 3;
		rItemRec rest = SessionItem(kRestPill, "Rest pill", 9);
		rItemRec timber = SessionItem(kTimber, "Timber", 9);
		rItemRec remote = SessionItem(kRemote, "Remote", 9);
		remote.SubKind = 105;
		timber.MaterialWord = 7;
		timber.Grade = 2;
		rest.EffectKind[0] = 70;
		home.Class = 27;
		bottle.SubKind = 154;
		bottle.EffectKind[0] = 25;
		bottle.EffectValue[0] = 600;
		std::vector<rItemRec> partnerItems;
		for (const auto &[id, effect] : { std::pair { kPartnerOnly, 64 }, std::pair { kLifePill, 65 },
		         std::pair { kCarePill, 72 }, std::pair { kFullCarePill, 73 } }) {
			partnerItems.push_back(SessionItem(id, "Partner item", 9));
			partnerItems.back().EffectKind[0] = static_cast<std::uint16_t>(effect);
		}
		test::WriteTable<rItemRec>(dir, TFItem::Spec,
		    std::vector<rItemRec> { SessionItem(kStoreHerb, "Herb", 9), SessionItem(kSword, "Sword", 3),
		        SessionItem(kCard, "Memory card", 9), bottle, SessionItem(kGpsRecord, "GPS record", 9), home, pick,
		        SessionItem(kSoother, "Soother", 9), rest, SessionItem(kMaidPill, "Maid pill", 9),
		        SessionItem(kEscapeRope, "Rope", 9), SessionItem(kThrowItem, "Net", 9),
		        SessionItem(kSummonCard, "Summon card", 9), partnerItems[0], partnerItems[1], partnerItems[2],
		        partnerItems[3], SessionItem(kTransfusion, "Transfusion", 9),
		        SessionItem(kTargetItem, "Flower", 9), SessionItem(kThirdTargetItem, "Snowball", 9), rod, timber,
		        SessionItem(kPuppetBox, "Puppet box", 9), SessionItem(kGoldToken, "Gold token", 9), remote });
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(
		    test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id == 1; }));
		// The item lists outlive one case: each starts with an empty bag.
		TPlayerItems &lists = Items().Lists();
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
			lists.Bag(slot).Clear();
		lists.RefreshCells();
	}
	// One piece of an item into a bag slot, the cells following.
	static void Hold(int slot, std::uint16_t id)
	{
		TPlayerItems &lists = Items().Lists();
		lists.Bag(slot).AddItem(FItem, nullptr, 0, id, 1, {});
		lists.RefreshCells();
	}
	bool Received(scripted::ScriptedServer &server, const char *hex)
	{
		const std::string bytes = test::Hex(hex);
		return test::ServerReceived(headless, server, bytes);
	}
	TStartupLoader loader;
};

// An item used on a character from the bag arms the target: the bag manager keeps its slot
// and variant, the pointer takes the target mode and cursor of the variant.
TEST_F(StoreSessionTest, AnItemUsedOnACharacterArmsTheTargetCursor)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	ASSERT_TRUE(Form1 != nullptr && Form1->MouseInfo);
	struct Case {
		std::uint16_t item;
		std::uint8_t variant, mode;
		std::int32_t cursor;
	};
	for (const Case c : { Case { kTargetItem, 1, 20, 18 }, { kThirdTargetItem, 3, 22, 19 } }) {
		TPlayerItems &lists = Items().Lists();
		lists.Bag(5).Clear();
		Hold(5, c.item);
		Jarvo_EquipForm2->RefreshCells();
		Jarvo_EquipForm2->UseCellItem(5);
		EXPECT_EQ(Items().Things().UseSlot, 5) << c.item;
		EXPECT_EQ(Items().Things().ToolMode, c.variant) << c.item;
		EXPECT_EQ(MouseMode, c.mode) << c.item;
		EXPECT_EQ(Form1->MouseInfo->BaseKind, c.cursor) << c.item;
	}
	MouseMode = 0;
}

// A press on an item cell brings each open item window to the front once after it opened,
// in their order: the last of them ends in front; the next press raises none again.
TEST_F(StoreSessionTest, APressOnAnItemCellRaisesTheOpenItemWindowsOnce)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_TRUE(Jarvo_EquipForm2 != nullptr && Cirva_ChangeColorForm != nullptr && BalanceForm != nullptr
	    && GPS2Form != nullptr);
	Hold(5, kStoreHerb);
	Jarvo_EquipForm2->RefreshCells();
	BalanceForm->Show();
	Cirva_ChangeColorForm->Show();
	GPS2Form->Show();
	Jarvo_EquipForm2->SetActive(true);
	THobra_EquipImage &cell = *Jarvo_EquipForm2->Cells[5];
	cell.MouseDown(platform::ssLeft, cell.Left + 4, cell.Top + 4);
	EXPECT_TRUE(Cirva_ChangeColorForm->Raised);
	EXPECT_EQ(GPS2Form->RaisedOnce, 1);
	EXPECT_EQ(BalanceForm->RaisedOnce, 1);
	EXPECT_EQ(MainUIHandler()->ActiveWindow, BalanceForm);
	Items().Drag(0).Clear();
	Jarvo_EquipForm2->SetActive(true);
	cell.MouseDown(platform::ssLeft, cell.Left + 4, cell.Top + 4);
	EXPECT_EQ(MainUIHandler()->ActiveWindow, Jarvo_EquipForm2);
	Items().Drag(0).Clear();
}

// A purse used in a bag slot opens its window for that slot beside the equipment window;
// closing the equipment window takes the piggy bank with it but leaves the purse.
TEST_F(StoreSessionTest, ThePurseOpensForItsSlotAndTheEquipmentWindowTakesThePiggyBank)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_TRUE(PurseForm != nullptr && PiggyForm != nullptr && Jarvo_EquipForm2 != nullptr);
	ItemWindowHost &host = *ItemWindows().Host;
	Jarvo_EquipForm2->Top = 77;
	EXPECT_TRUE(host.HandTo(ItemHandOff::Purse, 7, 0));
	EXPECT_TRUE(PurseForm->Visible);
	EXPECT_EQ(PurseForm->Slot, 7);
	EXPECT_EQ(PurseForm->Top, 77);
	PiggyForm->Mode = 1;
	PiggyForm->Show();
	host.HandTo(ItemHandOff::BagWindow, 0, -1);
	EXPECT_FALSE(PiggyForm->Visible);
	EXPECT_TRUE(PurseForm->Visible);
	PurseForm->Hide();
}

// The interaction window's answer buttons answer the event with 20 + their number and its
// close with 40, waiting event or not; the close also ends the buy quantity prompt.
TEST_F(StoreSessionTest, TheInteractionWindowAnswersTheEventAndClosesItsPrompt)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_TRUE(InterForm != nullptr && ThingBuyQForm != nullptr);
	InterForm->Show();
	InterForm->QuantityEditor->SetText("9");
	InterForm->AnswerButtons[3]->OnMouseUp();
	EXPECT_TRUE(Received(server, "14 09 17"));
	EXPECT_FALSE(InterForm->Visible);
	EXPECT_EQ(InterForm->QuantityEditor->Text, "1") << "hiding resets the quantity";
	InterForm->Show();
	ThingBuyQForm->Show();
	ThingBuyQForm->RequestQuantity = 5;
	InterForm->CloseSmallButton->OnMouseUp();
	EXPECT_TRUE(Received(server, "14 09 28"));
	EXPECT_FALSE(InterForm->Visible);
	EXPECT_FALSE(ThingBuyQForm->Visible);
	EXPECT_EQ(ThingBuyQForm->RequestQuantity, 0);
}

// The store windows' log lines go to the main window's hidden log box; the client's own
// start-up installs the store host.
TEST_F(StoreSessionTest, ALogLineReachesTheHiddenLogBox)
{
	Create(&loader);
	ASSERT_NE(Form1, nullptr);
	ASSERT_NE(StoreHost(), nullptr);
	StoreHost()->LogLine("Item not selected");
	const std::vector<std::string> memo = Form1->Memo1();
	ASSERT_FALSE(memo.empty());
	EXPECT_EQ(memo.back(), "Item not selected");
}

TEST_F(StoreSessionTest, ATradeOfferRunsToItsEnd)
{
	scripted::ScriptedServer server;
	// The trade request of player 2001, its offer of 300 gold and five herbs, and the end.
	server.Answer(scripted::KindSub(23, 66),
	    { test::Hex("19 01 D1 07 00 00"), test::Hex("19 03 2C 01 00 00 D1 07 05") + std::string(25, '\0'),
	        test::Hex("19 02 04") });
	Enter(server);
	ASSERT_NE(TradeManage, nullptr);
	// "Trade complete" closes the trade, which tells the server with the cancel action.
	EXPECT_TRUE(Received(server, "19 03 02"));
}

TEST_F(StoreSessionTest, AnExpressDeliveryRunsToItsEndAndKeepsTheReceiver)
{
	scripted::ScriptedServer server;
	// The courier starts, the delivery arrives, the courier is back.
	server.Respond(scripted::KindSub(25, 20), [](std::string_view) -> std::vector<std::string> {
		return { test::Hex("19 14 E9 03 00 00 01"), test::Hex("19 17 02 4D 00 00 00 D1 07 05"),
			test::Hex("19 14 E9 03 00 00 02") };
	});
	Enter(server);
	TPlayer &me = *Player;
	const std::uint8_t slot = me.AddPartner(1001);
	ASSERT_NE(slot, 0);
	me.SetPartnerName(slot, "Ann");
	TWorldPlayer bob;
	bob.Id = 77;
	bob.Name = "Bob";
	ASSERT_NE(WHumManage, nullptr);
	WHumManage->Store(bob);
	TPlayerItems &lists = Items().Lists();
	lists.Bag(3).AddItem(FItem, nullptr, 0, kStoreHerb, 5, {});
	lists.Bag(17).AddItem(FItem, nullptr, 0, kSword, 1, {});
	lists.RefreshCells();
	TCirva_ExpressForm *express = Cirva_ExpressForm;
	ASSERT_NE(express, nullptr);
	express->Show();
	ASSERT_EQ(express->Courier.Id, 1001);
	for (int s : { 3, 17 }) {
		express->CellPressed(s);
		express->AddToSend(s);
	}
	express->ReceiverEdit->Text = "Bob";
	express->SendOut();
	EXPECT_TRUE(Received(server, "19 14 E9 03 00 00 4D 00 00 00 03 05 11 01"));
	// The courier's return releases the listed items.
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] { return express->FindFreeSendEntry() == 1 && lists.SlotState(3).LockCode == 0; }));
	EXPECT_EQ(dir.Read("User/SN1SendName.txt"), "Bob\r\n");
	// The player is told of each step: the arrival also stays in the chat, spoken by Bob.
	EXPECT_NE(NoticeLines().find("Ann finished"), std::string::npos) << NoticeLines();
	EXPECT_FALSE(StoreHost()->Player().Delivering);
	const std::string arrived = "Delivered to Bob " + FItem->GetItemName(kStoreHerb) + "5 pcs";
	bool chatted = false;
	for (const TChatEntry &e : HudWindows().TalkMsgForm->Pane->Store)
		chatted |= e.Text == arrived && e.SpeakerId == 77 && e.Channel == 10;
	EXPECT_TRUE(chatted) << arrived;
}

// A partner offered in the partner trade or searching for the foraging window carries no
// delivery; a free one becomes the courier.
TEST_F(StoreSessionTest, ABusyPartnerIsNoCourier)
{
	scripted::ScriptedServer server;
	Enter(server);
	const std::uint8_t slot = Player->AddPartner(1001);
	ASSERT_NE(slot, 0);
	const int no = Player->PartnerAt(slot).PartnerNo;
	ASSERT_NE(no, 0);
	ASSERT_NE(Hobra_TradeFNpcMenu, nullptr);
	ASSERT_NE(Cirva_ExpressForm, nullptr);
	bool taken = true;
	Hobra_TradeFNpcMenu->Visible = true;
	Hobra_TradeFNpcMenu->SelectedSlot = slot;
	StoreHandTo(ItemHandOff::Express, no, 1, taken);
	Hobra_TradeFNpcMenu->Visible = false;
	Hobra_TradeFNpcMenu->SelectedSlot = 0;
	EXPECT_FALSE(taken);
	EXPECT_NE(NoticeLines().find("Can't send during trade"), std::string::npos) << NoticeLines();
	EXPECT_NE(Cirva_ExpressForm->Courier.Id, 1001);
	StoreHandTo(ItemHandOff::Express, no, 1, taken);
	EXPECT_TRUE(taken);
	EXPECT_EQ(Cirva_ExpressForm->Courier.Id, 1001);
	Cirva_ExpressForm->Hide();
}

// The status window's rows and bars read the character's rank, power and combat values;
// the partner fighting beside the player is no courier, neither from the status window nor
// in the delivery window.
TEST_F(StoreSessionTest, TheStatusWindowReadsTheCharacterAndKnowsTheFightingPartner)
{
	scripted::ScriptedServer server;
	Enter(server);
	TPlayer &me = *Player;
	me.AttrValues[67] = 5;
	me.AttrValues[69] = 777;
	me.AttrValues[66] = 150;
	me.TimedStatBonuses[1] = 3;
	ItemWindowHost &host = *ItemWindows().Host;
	ShownCharacter ch;
	ASSERT_TRUE(host.Character(0, ch));
	EXPECT_EQ(ch.Rank, 5);
	EXPECT_EQ(ch.RankValue, 777);
	EXPECT_EQ(ch.Power, 150);
	for (int i = 1; i <= 5; ++i)
		EXPECT_EQ(ch.Combat[static_cast<std::size_t>(i)], me.GetAttr(static_cast<std::uint8_t>(40 + i))) << i;
	// The Defense row's timed bonus, shown beside the value it is taken from.
	EXPECT_EQ(ch.CombatExtra, (std::array<int, 6> { 0, 0, 3, 0, 0, 0 }));

	const std::uint8_t slot = me.AddPartner(1001);
	ASSERT_NE(slot, 0);
	me.SetPartnerName(slot, "Ann");
	const int no = me.PartnerAt(slot).PartnerNo;
	me.Level = 20;
	me.OnlineTimeReached = 1;
	TCirva_ExpressForm *express = Cirva_ExpressForm;
	ASSERT_NE(express, nullptr);
	bool taken = false;
	StoreHandTo(ItemHandOff::Express, no, 1, taken);
	ASSERT_TRUE(taken);
	me.ActivePartnerId = 1001;
	express->ReceiverEdit->Text = "Bob";
	express->SendOut();
	EXPECT_NE(NoticeLines().find("Partner in battle"), std::string::npos) << NoticeLines();
	express->Hide();
	TalkBoxes().Notice->Lines.clear();
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	Jarvo_EquipForm2->PartnerNo = static_cast<std::uint8_t>(no);
	Jarvo_EquipForm2->ExpressPartner();
	EXPECT_NE(NoticeLines().find("Partner in battle"), std::string::npos) << NoticeLines();
	EXPECT_FALSE(express->Visible);
	Jarvo_EquipForm2->PartnerNo = 0;
}

// In a battle the status window's leave-fight items ask "Leave fight?" and keep their slot
// with the player: the rope's yes sends 77 with the slot, the net's 23/136; a no clears it.
// The summon card refuses on a castle city's map.
TEST_F(StoreSessionTest, TheLeaveFightItemsAskAndSendTheirSlot)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	Hold(7, kEscapeRope);
	Hold(8, kThrowItem);
	Hold(9, kSummonCard);
	Jarvo_EquipForm2->RefreshCells();
	const auto asked = [box] {
		std::string text;
		for (const std::string &line : box->Lines)
			text += line;
		return text;
	};

	Jarvo_EquipForm2->UseCellItem(7);
	EXPECT_NE(NoticeLines().find("For use in battle"), std::string::npos) << NoticeLines();
	Player->FightState = 1;
	box->OnOk = nullptr;
	Jarvo_EquipForm2->UseCellItem(7);
	ASSERT_TRUE(box->OnOk && box->OnCancel);
	EXPECT_NE(asked().find("Rope"), std::string::npos) << asked();
	EXPECT_NE(asked().find("Leave fight?"), std::string::npos) << asked();
	EXPECT_EQ(Player->ItemUseSlot, 7);
	box->OnOk();
	EXPECT_TRUE(Received(server, "4D 07"));
	Jarvo_EquipForm2->UseCellItem(7);
	box->OnCancel();
	EXPECT_EQ(Player->ItemUseSlot, 0);

	Jarvo_EquipForm2->UseCellItem(8);
	EXPECT_EQ(Player->BattleItemSlot, 8);
	box->OnOk();
	EXPECT_TRUE(Received(server, "17 88 08"));

	Player->MapNo = 10065;
	Jarvo_EquipForm2->UseCellItem(9);
	EXPECT_NE(NoticeLines().find("Can't use in Guild War"), std::string::npos) << NoticeLines();
	Player->FightState = 0;
	Player->BattleItemSlot = Player->ItemUseSlot = 0;
}

// The status window's arrows close the window of a tactics bag the shown character wears
// before they show another.
TEST_F(StoreSessionTest, TheArrowsCloseTheWornTacticsBagsWindow)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	ASSERT_NE(Ruvo_TacticsBagManage, nullptr);
	TEquip bag(8);
	bag.ItemId = 25155;
	bag.AttrH = 2;
	Player->EquipSlotAt(8) = bag;
	Jarvo_EquipForm2->PartnerNo = 0;
	Jarvo_EquipForm2->RefreshEquipIcons();
	TRuvo_TacticsBagForm &window = *Ruvo_TacticsBagManage->Windows[2];
	window.Show();
	ASSERT_TRUE(window.Visible);
	Jarvo_EquipForm2->ShowNextCharacter();
	EXPECT_FALSE(window.Visible);
	Player->EquipSlotAt(8) = TEquip(8);
}

// A special pet (NPC byte 105, fixed list B) has a fatigue of its own that the fatigue
// reducer reads, and its maid counters stop a pill at 20: both from its partner record.
TEST_F(StoreSessionTest, ASpecialPetsFatigueAndMaidCountersComeFromItsRecord)
{
	rNpcRec pet;
	pet.Id = kSpecialPet;
	pet.Name = "Maid";
	pet.Byte105 = 1;
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { pet });
	scripted::ScriptedServer server;
	Enter(server);
	const std::uint8_t slot = Player->AddPartner(kSpecialPet);
	ASSERT_NE(slot, 0);
	Player->SetPartnerName(slot, "Ann");
	TFollowNpc &ann = Player->PartnerAt(slot);
	const int no = ann.PartnerNo;
	const auto clear = [] {
		if (TalkBoxes().Notice != nullptr) TalkBoxes().Notice->Lines.clear();
	};
	Hold(6, kRestPill);
	Hold(7, kMaidPill);

	ann.Fatigue = 0;
	Items().Things().UseItem(6, 1, no, 0, false);
	EXPECT_NE(NoticeLines().find("Ann has no Fatigue to reduce"), std::string::npos) << NoticeLines();
	clear();
	ann.Fatigue = 30;
	Items().Things().UseItem(6, 1, no, 0, false);
	EXPECT_EQ(NoticeLines(), "") << "a tired special pet takes the pill";

	ann.MaidCounters[0] = 20;
	Items().Things().UseItem(7, 1, no, 0, false);
	EXPECT_NE(NoticeLines().find("Reached limit"), std::string::npos) << NoticeLines();
	clear();
	ann.MaidCounters[0] = 19;
	Items().Things().UseItem(7, 1, no, 0, false);
	EXPECT_EQ(NoticeLines(), "");
}

// Used on the player, the lives, fatigue and pet care items are refused with the notice box
// held modal; the partner-only item's refusal (the same text as the fatigue item's) is a plain
// notice and lets the box go.
TEST_F(StoreSessionTest, OnlyTheLivesFatigueAndCareRefusalsHoldTheNoticeBox)
{
	scripted::ScriptedServer server;
	Enter(server);
	TJarvo_TalkMsgFormPlus &notice = *TalkBoxes().Notice;
	ASSERT_NE(notice.Handler, nullptr);
	const struct {
		std::uint16_t item;
		const char *text;
		bool modal;
	} cases[] = {
		{ kLifePill, "Can't apply ", true },
		{ kPartnerOnly, "Can't be used by player", false },
		{ kRestPill, "Can't be used by player", true },
		{ kCarePill, "Unable to apply", true },
		{ kPartnerOnly, "Can't be used by player", false },
		{ kFullCarePill, "Unable to apply", true },
	};
	for (const auto &c : cases) {
		notice.Lines.clear();
		Hold(9, c.item);
		Items().Things().UseItem(9, 1, 0, 0, false);
		EXPECT_NE(NoticeLines().find(c.text), std::string::npos) << c.item << ": " << NoticeLines();
		EXPECT_EQ(notice.Modal, c.modal) << c.item;
		EXPECT_EQ(notice.Handler->ModalWindow, c.modal ? &notice : nullptr) << c.item;
		Items().Lists().Bag(9).Clear();
	}
}

// A partner of an NPC of type 11 without a replacement word stands as its NPC picture;
// transformed, its information box names the kind of NPC it is.
TEST_F(StoreSessionTest, APartnerOfAPictureNpcNamesItsKindWhenTransformed)
{
	rNpcRec imp, shape;
	imp.Id = 1001;
	imp.Name = "Imp";
	imp.Type = 11;
	shape.Id = 1002;
	shape.Name = "Shape";
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { imp, shape });
	scripted::ScriptedServer server;
	Enter(server);
	const std::uint8_t slot = Player->AddPartner(1001);
	ASSERT_NE(slot, 0);
	Player->SetPartnerName(slot, "Ann");
	const int no = Player->PartnerAt(slot).PartnerNo;
	ItemWindowHost &host = *ItemWindows().Host;
	ShownCharacter ch;
	ASSERT_TRUE(host.Character(no, ch));
	EXPECT_TRUE(ch.SpriteFigure);
	EXPECT_FALSE(ch.Transformed);
	Player->PartnerAt(slot).TransformNpcId = 1002;
	ASSERT_TRUE(host.Character(no, ch));
	EXPECT_TRUE(ch.Transformed);
	const std::vector<InfoBox> boxes = CharacterInfoBoxes(ch, no, 300, 200);
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[1].Text, "Type:Imp");
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	Jarvo_EquipForm2->PartnerNo = static_cast<std::uint8_t>(no);
	Jarvo_EquipForm2->Visible = true;
	headless.RunFrames(2); // the sprite stands in the window's drawing without a fault
	Jarvo_EquipForm2->Visible = false;
	Jarvo_EquipForm2->PartnerNo = 0;
}

// The head window beside the status window shows the character shown: a partner's NPC
// picture and the player's own head model by its body family, kept while he is
// transformed; a form with no portrait leaves the last one.
TEST_F(StoreSessionTest, TheHeadWindowShowsTheCharacterShown)
{
	rNpcRec body, imp;
	body.Id = 1; // the sample player's id
	body.PicWord = 76;
	imp.Id = 1001;
	imp.Name = "Imp";
	imp.PicWord = 77;
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { body, imp });
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_EQ(Player->Id, 1u);
	ASSERT_EQ(Player->Kind, KindLocalPlayer);
	const std::uint8_t slot = Player->AddPartner(1001);
	ASSERT_NE(slot, 0);
	Player->SetPartnerName(slot, "Ann");
	const int no = Player->PartnerAt(slot).PartnerNo;
	ASSERT_NE(Wenki_BattleHeadForm, nullptr);
	const TWenki_BattleHeadForm &head = *Wenki_BattleHeadForm;
	ItemWindowHost &host = *ItemWindows().Host;
	host.ShowFigureHead(no, 300, 200, 240, false);
	EXPECT_EQ(head.Name, "Ann");
	EXPECT_EQ(head.PicNo, 77);
	EXPECT_EQ(head.UseSpriteSet, 0);
	EXPECT_EQ(head.Left, 300 - head.Width);
	LookDigits own = NeutralLookDigits();
	own[0] = 7;
	own[44] = 2;
	Player->PartColour2 = own;
	struct Case {
		const char *what;
		std::uint8_t body, transformBody;
		std::uint16_t transformNpc;
		std::uint8_t headModel;
		std::int32_t picture;
		bool spriteSet;
	};
	const Case cases[] = {
		{ "body family 3", 3, 0, 0, 2, 4603, true },
		{ "body family 4", 4, 0, 0, 0, 5601, true },
		{ "transformed: his own family", 0, 4, 1001, 1, 5602, true },
		{ "an NPC form: the NPC of his id", 0, 0, 0, 5, 76, false },
		{ "a form with no portrait", 1, 0, 0, 0, 77, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.ShowFigureHead(no, 300, 200, 240, false); // the partner's head comes first
		Player->BodyType = c.body;
		Player->TransformBodyType = c.transformBody;
		Player->TransformNpcId = c.transformNpc;
		Player->NpcLookByte = c.headModel;
		host.ShowFigureHead(0, 100, 200, 240, false);
		EXPECT_EQ(head.PicNo, c.picture);
		EXPECT_EQ(head.UseSpriteSet != 0, c.spriteSet);
		EXPECT_EQ(head.Name, c.picture == 77 ? "Ann" : Player->Name);
		if (c.spriteSet) EXPECT_EQ(head.Looks, own);
		EXPECT_EQ(head.Left, 340);
	}
}

// The status window's potential and equipment tabs and its riding-pet EXP button open
// their windows: the potential window in mode 2, the forging window with material mode 3,
// the conversion for the partner shown; a forging material opens the forging window instead
// of the potential window.
TEST_F(StoreSessionTest, TheStatusWindowsTabsReachTheirWindows)
{
	scripted::ScriptedServer server;
	Enter(server);
	ItemWindowHost &host = *ItemWindows().Host;
	ASSERT_NE(PotentialForm, nullptr);
	ASSERT_NE(EnhanceEquipForm, nullptr);
	ASSERT_NE(RidePetEXPChang, nullptr);
	EXPECT_TRUE(host.HandTo(ItemHandOff::PotentialFor, 0, 0));
	EXPECT_TRUE(PotentialForm->Visible);
	EXPECT_EQ(PotentialForm->ItemMode, 2);
	PotentialForm->Hide();
	EXPECT_TRUE(host.HandTo(ItemHandOff::EnhanceTab, 0, 0));
	EXPECT_TRUE(EnhanceEquipForm->Visible);
	EXPECT_EQ(EnhanceEquipForm->MaterialMode, 3);
	EnhanceEquipForm->Hide();
	// A forging material used from the bag: the potential window gives way to the forging window.
	PotentialForm->Show();
	MaterialChosenByUse = false;
	EXPECT_TRUE(host.HandTo(ItemHandOff::Enhance, 4, 2));
	EXPECT_FALSE(PotentialForm->Visible);
	EXPECT_TRUE(EnhanceEquipForm->Visible);
	EXPECT_EQ(EnhanceEquipForm->MaterialMode, 2);
	EXPECT_TRUE(MaterialChosenByUse);
	EnhanceEquipForm->Hide();
	MaterialChosenByUse = false;
	EXPECT_FALSE(host.HandTo(ItemHandOff::RideExpConvert, 3, 0)); // no such partner
	const std::uint8_t slot = Player->AddPartner(1001);
	ASSERT_NE(slot, 0);
	EXPECT_TRUE(host.HandTo(ItemHandOff::RideExpConvert, Player->PartnerAt(slot).PartnerNo, 0));
	EXPECT_TRUE(RidePetEXPChang->Visible);
	EXPECT_EQ(RidePetEXPChang->ReceiverSlot, slot);
	RidePetEXPChang->Hide();
}

// The replenish strip of a bag cell: a magic bottle's fills the bottle from the supply
// bottles in the bag (94/3), the memory drive's stores every memory card (94/10).
TEST_F(StoreSessionTest, TheReplenishStripFillsTheBottleOrTheDrive)
{
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::uint16_t item;
		const char *body;
	} cases[] = {
		{ "the magic bottle", 1, kBottle, "5E 03 01 04 00 00 00 00" },
		{ "the memory drive", 2, kCard, "5E 0A 01 04" },
	};
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Tuskel_BtnForm, nullptr);
	ASSERT_NE(MagicBottleForm, nullptr);
	TPlayerItems &lists = Items().Lists();
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		lists.Bag(4).Clear();
		lists.Bag(4).AddItem(FItem, nullptr, 0, c.item, 1, {});
		lists.RefreshCells();
		MagicBottleForm->BottleKind = 1;
		Tuskel_BtnForm->Mode = c.mode;
		Tuskel_BtnForm->ReplenishClick();
		EXPECT_TRUE(Received(server, c.body));
	}
}

// A bag item used in a battle reaches the battle field, which judges it for the fighter
// whose turn it is (a sword is no battle item); without a field the hand-over is refused.
TEST_F(StoreSessionTest, ABagItemUsedInABattleReachesTheBattleField)
{
	scripted::ScriptedServer server;
	Enter(server);
	Hold(4, kSword);
	ItemWindowHost &host = *ItemWindows().Host;
	EXPECT_FALSE(host.HandTo(ItemHandOff::BattleChooseItem, 4, kSword));
	test::TestBattleField field;
	EXPECT_TRUE(host.HandTo(ItemHandOff::BattleChooseItem, 4, kSword));
	EXPECT_TRUE(host.HandTo(ItemHandOff::BattleChooseItem, -1, kSword)); // the slot that holds it
	EXPECT_EQ(field.host.notices, (std::vector<std::string> { "Unavailable", "Unavailable" }));
	EXPECT_FALSE(host.HandTo(ItemHandOff::BattleChooseItem, -1, kStoreHerb)); // not in the bag
}

// The pointer on an item icon builds the item pop-up, but not on the utensil stall window's
// icon of the chosen utensil: there the box keeps what it showed.
TEST_F(StoreSessionTest, TheChosenUtensilOfTheStallWindowHasNoPopUp)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Cirva_UtensilStallForm, nullptr);
	ASSERT_NE(PopInfoForm, nullptr);
	THobra_EquipImage *chosen = Cirva_UtensilStallForm->CurrentImage;
	chosen->ItemId = kSword;
	PopupHoverDone(chosen);
	EXPECT_FALSE(PopInfoForm->Visible);
	Hold(4, kStoreHerb);
	Jarvo_EquipForm2->RefreshCells();
	PopupHoverDone(Jarvo_EquipForm2->Cells[4]);
	ASSERT_TRUE(PopInfoForm->Visible);
	const std::vector<std::string> herb = PopInfoForm->Lines;
	PopupHoverDone(chosen);
	EXPECT_TRUE(PopInfoForm->Visible);
	EXPECT_EQ(PopInfoForm->Lines, herb);
	PopInfoForm->Hide();
	chosen->ItemId = 0;
}

// The transfusion item double-clicked in a bag opens its window as its item does, and the
// status window steps aside; unlike the inventory's use it opens in battle too and leaves
// the raised mark as it was.
TEST_F(StoreSessionTest, TheTransfusionItemOfABagOpensItsWindow)
{
	scripted::ScriptedServer server;
	Enter(server);
	TSarni_Form *bag = MaterialsBagForm;
	ASSERT_NE(bag, nullptr);
	ASSERT_NE(BalanceForm, nullptr);
	const auto receive = [bag](std::initializer_list<int> payload) {
		std::string rest(1, '\xF6');
		for (int b : payload)
			rest += static_cast<char>(b);
		net::BodyReader reader(23, rest);
		bag->RevBag(reader);
	};
	receive({ 1, 0 });
	receive({ 3, 2, kTransfusion & 0xFF, kTransfusion >> 8, 1 });
	struct Case {
		const char *name;
		std::uint8_t fightState;
	};
	const Case cases[] { { "in peace", 0 }, { "in battle", 1 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Player->FightState = c.fightState;
		BalanceForm->RaisedOnce = 1;
		Jarvo_EquipForm2->Show();
		bag->UseCellItem(2);
		EXPECT_TRUE(BalanceForm->Visible);
		EXPECT_EQ(BalanceForm->Source, 1);
		EXPECT_EQ(BalanceForm->RaisedOnce, 1);
		EXPECT_FALSE(Jarvo_EquipForm2->Visible);
		BalanceForm->Hide();
	}
	Player->FightState = 0;
}

// A tactics bag used from a bag cell goes out as 99/5 with the cell, through the bag
// manager, which empties its request text again.
TEST_F(StoreSessionTest, ATacticsBagUsedFromTheBagAsksThroughItsManager)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Ruvo_TacticsBagManage, nullptr);
	net::MaySend = 1;
	EXPECT_TRUE(ItemWindows().Host->HandTo(ItemHandOff::TacticsBag, 4, 0));
	EXPECT_TRUE(Received(server, "630504"));
	EXPECT_TRUE(Ruvo_TacticsBagManage->SendParameter.empty());
}

// A full car case answers the item grid's room question itself, with its notice, before
// the dropped item's own checks run.
TEST_F(StoreSessionTest, AFullCarCaseSaysSoFirst)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(UseCarCaseForm, nullptr);
	UseCarCaseForm->UtensilNo = 4;
	ItemWindowHost &host = *ItemWindows().Host;
	EXPECT_FALSE(host.HandTo(ItemHandOff::StorageFull, -1, 16));
	TUtensilManage &u = Utensils();
	for (std::uint8_t k = 1; k <= 4; ++k)
		u.GarageSlots[k] = { 4, k, rStoredItemRec::From(test::Hex("00 51 08 01")) };
	EXPECT_TRUE(host.HandTo(ItemHandOff::StorageFull, -1, 16));
	EXPECT_NE(NoticeLines().find("It's full, can't add"), std::string::npos) << NoticeLines();
	u.GarageSlots.fill({});
	UseCarCaseForm->UtensilNo = 0;
}

// The item finder's removals (62/12 by item, 62/13 by cell) go through the garage window,
// whose own grid loses the pieces at once, not only at its next refresh.
TEST_F(StoreSessionTest, TheItemFindersRemovalsGoThroughTheGarageWindow)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Zello_GarageForm, nullptr);
	UtensilHost &house = UtensilShellHouse();
	house.ItemFinderClear();
	ItemFinderEntry herbs;
	herbs.ItemId = kStoreHerb;
	herbs.Count = 5;
	herbs.Cell = 3;
	ASSERT_TRUE(house.ItemFinderAdd(herbs));
	Zello_GarageForm->Refresh();
	house.ItemFinderRemoveAt(3, 2);
	EXPECT_EQ(Zello_GarageForm->Grid.Cell(3).Count, 3);
	EXPECT_EQ(Garage().Things[3].Count, 3);
	house.ItemFinderRemove(kStoreHerb, 1);
	EXPECT_EQ(Zello_GarageForm->Grid.Cell(3).Count, 2);
	EXPECT_EQ(Garage().Things[3].Count, 2);
	house.ItemFinderClear();
}

// The developer panel's warehouse button toggles the warehouse window, which opens with
// every mark cleared: a withdraw right after sends nothing.
TEST_F(StoreSessionTest, TheWarehouseButtonOpensTheWindowWithNoCellMarked)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Hobra_WareMenu, nullptr);
	const bool made = DevPanel() != nullptr;
	FreeDevPanel();
	TDevPanel &panel = MakeDevPanel(*form);
	platform::FormButton *button = panel.Panel().Find<platform::FormButton>("Button38");
	ASSERT_NE(button, nullptr);
	button->PressClick();
	EXPECT_TRUE(Hobra_WareMenu->Visible);
	for (int i = 1; i <= 50; ++i)
		EXPECT_EQ(Hobra_WareMenu->WareCells[static_cast<std::size_t>(i)]->Marked, 0) << i;
	button->PressClick();
	EXPECT_FALSE(Hobra_WareMenu->Visible);
	FreeDevPanel();
	if (made) MakeDevPanel(*form);
}

// The status window's Withdraw buttons toggle the extra-store window through the form's
// own toggle, which refuses on map 10701.
TEST_F(StoreSessionTest, TheWithdrawButtonTogglesTheExtraStoreButNotOnMap10701)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(ObtItemForm, nullptr);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	ObtItemForm->Hide();
	Player->MapNo = 10701;
	Jarvo_EquipForm2->WithdrawButton->OnMouseUp();
	EXPECT_FALSE(ObtItemForm->Visible);
	EXPECT_NE(NoticeLines().find("Temporarily unavailable here"), std::string::npos) << NoticeLines();
	Player->MapNo = 10001;
	Jarvo_EquipForm2->WithdrawButton->OnMouseUp();
	EXPECT_TRUE(ObtItemForm->Visible);
	ObtItemForm->Hide();
}

// The battle card and the victory medal read the running field: its kind, whether the
// commanding fighter has acted and, for the medal, the team leader's HP; the card's turn
// ends with a command from the fighter's own cell (50/2).
TEST_F(StoreSessionTest, TheBattleItemsReadTheRunningField)
{
	scripted::ScriptedServer server;
	Enter(server);
	ItemWindowHost &host = *ItemWindows().Host;
	EXPECT_EQ(host.BattleItems().MedalStop, 0); // no field
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	field.BattleKind = 9;
	FighterValues v;
	v.MaxHp = 100;
	v.Level = 1;
	v.Side = 1;
	std::uint8_t entry = 1;
	const std::int32_t me = field.AddFighter(*Player, 3, 14, 0, true, v, entry);
	ASSERT_GT(me, 0);
	field.ActingSlot = me;
	Player->TeamState = 1; // the player leads: a fighter of side 1 at 0 HP is the leader down
	const BattleItemView view = host.BattleItems();
	EXPECT_EQ(view.FieldKind, 9);
	EXPECT_FALSE(view.Acted);
	EXPECT_FALSE(view.OtherPlayerBusy);
	EXPECT_EQ(view.MedalStop, 2);
	field.Fighter(me).Hp = 100;
	EXPECT_EQ(host.BattleItems().MedalStop, 0);
	net::MaySend = 1;
	host.EndBattleItemTurn();
	EXPECT_EQ(field.Fighter(me).Commanded, 1);
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    return server
		        .WaitForBody([](std::string_view b) { return b.size() >= 2 && b[0] == 50 && b[1] == 2; },
		            scripted::Millis(1))
		        .has_value();
	    }));
	Player->TeamState = 0;
}

// The item rules ask the running client about the interserver: the GPS record refuses there.
// On a castle city's map the business menu's trade and stall entries refuse with the
// castle's own texts; elsewhere the trade entry arms the trade cursor.
TEST_F(StoreSessionTest, TheBusinessMenuRefusesTradeAndStallsInACastleCity)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Hobra_MoneyMenu, nullptr);
	const auto notices = NoticeLines;
	Player->Level = 20;
	Player->OnlineTimeReached = 1;
	Player->MapNo = 10065;
	Hobra_MoneyMenu->TradeClick(5);
	EXPECT_NE(notices().find("Can't trade here"), std::string::npos) << notices();
	EXPECT_NE(MouseMode, 5);
	Hobra_MoneyMenu->StallClick(THobra_MoneyMenu::Stall::Item);
	EXPECT_NE(notices().find("Stalls not allowed"), std::string::npos) << notices();
	EXPECT_EQ(Player->ItemStallOpen, 0);
}

TEST_F(StoreSessionTest, AnItemThatDoesNotWorkOnTheInterserverRefusesThere)
{
	scripted::ScriptedServer server;
	Enter(server);
	Hold(6, kGpsRecord);
	const std::uint8_t kept = login::SystemForm().InterserverFlag;
	login::SystemForm().InterserverFlag = 1;
	Items().Things().UseItem(6, 1, 0, 0, false);
	login::SystemForm().InterserverFlag = kept;
	const std::string notices = NoticeLines();
	EXPECT_NE(notices.find("Doesn't work on Interserver"), std::string::npos) << notices;
}

// The business menu's gated entries wait for the server's word that the player was online
// long enough (25/44).
TEST_F(StoreSessionTest, TheBusinessMenuWaitsForTheOnlineTime)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Hobra_MoneyMenu, nullptr);
	Player->Level = 20;
	Player->OnlineTimeReached = 0;
	Hobra_MoneyMenu->TradeClick(5);
	const std::string notices = NoticeLines();
	EXPECT_NE(notices.find("Blocked. Online time not enough"), std::string::npos) << notices;
	EXPECT_NE(MouseMode, 5);
	Player->OnlineTimeReached = 1;
	Hobra_MoneyMenu->TradeClick(5);
	EXPECT_EQ(MouseMode, 5);
}

// The right button on the cell of the placed home asks the server to take it back with the
// home's bag slot (65/2).
TEST_F(StoreSessionTest, APlacedHomeIsTakenBackFromItsCell)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	Hold(6, kHome);
	Player->Homes.HomeMap = Player->MapNo;
	Player->Homes.HomeItem = kHome;
	Jarvo_EquipForm2->RefreshCells();
	Jarvo_EquipForm2->ActivateCell(6);
	EXPECT_TRUE(Received(server, "41 02 06"));
	Player->Homes = {};
}

// The home used from the status window's grid through the running client: refused while an
// action of the player runs and on a taken cell beside the player; while it stands and
// crafting runs in the house it asks once, the running entry chosen, and not again while
// the crafting dialogue is open.
TEST_F(StoreSessionTest, TheHomeUsedFromTheGridNeedsAFreeCellAndAsksWhileCrafting)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	Hold(6, kHome);
	Jarvo_EquipForm2->RefreshCells();
	const auto refused = [] { return NoticeLines().find("Cant open house here") != std::string::npos; };
	TMap *map = SceneMap();
	ASSERT_NE(map, nullptr);
	// The cell right of and below the player's.
	const std::int32_t col = (Player->MapX - map->OffsetX) / 20 + 1, row = (Player->MapY - map->OffsetY) / 20 + 1;
	const std::uint8_t kept = map->Cell(col, row);
	map->SetCell(col, row, 0);
	Player->ActionLock = 1;
	Jarvo_EquipForm2->UseCellItem(6);
	EXPECT_TRUE(refused()) << NoticeLines();
	Player->ActionLock = 0;
	TalkBoxes().Notice->Lines.clear();
	map->SetCell(col, row, 1);
	Jarvo_EquipForm2->UseCellItem(6);
	EXPECT_TRUE(refused()) << NoticeLines();
	map->SetCell(col, row, 0);
	TalkBoxes().Notice->Lines.clear();

	TUtensilManage &u = Utensils();
	Player->Homes.HomeMap = 10001;
	Player->Homes.HomeItem = kHome;
	u.CraftEntries[2] = {};
	u.CraftEntries[2].Running = 1;
	u.CraftEntries[2].ProductId = kStoreHerb;
	box->Lines.clear();
	box->OnOk = nullptr;
	u.PendingConfirm = 1;
	Jarvo_EquipForm2->UseCellItem(6);
	EXPECT_FALSE(box->OnOk) << "the crafting dialogue is open";
	u.PendingConfirm = 0;
	u.RequestNumber = 0;
	Jarvo_EquipForm2->UseCellItem(6);
	ASSERT_TRUE(box->OnOk) << NoticeLines();
	std::string asked;
	for (const std::string &line : box->Lines)
		asked += line;
	EXPECT_NE(asked.find("Taking house back will stop crafting"), std::string::npos) << asked;
	EXPECT_EQ(u.RequestNumber, 2);
	EXPECT_TRUE(NoticeLines().empty()) << NoticeLines();
	u.CraftEntries[2] = {};
	Player->Homes = {};
	map->SetCell(col, row, kept);
}

// A rod used from the grid on open ground with water in reach casts: the server gets the
// rod's slot and grade and the cell is marked held; activating the held cell releases it (23/54).
TEST_F(StoreSessionTest, ARodNearWaterCastsWithItsSlotAndGradeAndItsCellReleasesIt)
{
	// The sample map as open ground, so that cells can be laid.
	test::MapEntrySpec ground;
	ground.fill = 0;
	dir.Write("Data/Ground.MMG",
	    test::PackFile(std::vector<test::PackMember> {
	        { std::to_string(sample::SampleOwnCharacter().map) + ".Map", test::MapEntryBytes(ground) } }));
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	TMap *map = SceneMap();
	ASSERT_NE(map, nullptr);
	net::MaySend = 1;
	Hold(4, kRod);
	Jarvo_EquipForm2->RefreshCells();
	// Water five cells to the left of the player's own entry.
	const std::int32_t col = (Player->MapX - map->OffsetX) / 20 + 1, row = (Player->MapY - map->OffsetY) / 20 + 1;
	ASSERT_GT(col, 5);
	ASSERT_TRUE(col <= map->CellCols && row <= map->CellRows);
	map->SetCell(col - 5, row, 2);
	Jarvo_EquipForm2->UseCellItem(4);
	EXPECT_EQ(Player->Fishing, 1) << NoticeLines();
	EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 9);
	EXPECT_TRUE(Received(server, "17 35 04 03")) << NoticeLines();
	EXPECT_EQ(Player->Fishing, 1);
	// The map entry released an earlier work item already: one more release is looked for.
	const auto releases = [&server] {
		const std::vector<std::string> bodies = server.Bodies();
		return std::count(bodies.begin(), bodies.end(), test::Hex("17 36"));
	};
	const auto before = releases();
	Jarvo_EquipForm2->ActivateCell(4);
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return releases() == before + 1; }));
	EXPECT_EQ(Player->Fishing, 0);
	EXPECT_EQ(Items().Lists().SlotState(4).LockCode, 0);
}

// On a fishing map the running client reports stepping onto a fishing spot (23/51) and off
// it (23/52), once each.
TEST_F(StoreSessionTest, AFishingSpotIsReportedOnAndOffOnAFishingMap)
{
	constexpr std::uint16_t kFishingMap = 11034;
	test::MapEntrySpec ground;
	ground.fill = 0;
	dir.Write("Data/Ground.MMG",
	    test::PackFile(std::vector<test::PackMember> { { std::to_string(kFishingMap) + ".Map", test::MapEntryBytes(ground) } }));
	Create(&loader);
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
	self.map = kFishingMap;
	ConnectAndSignIn(server,
	    { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, self), std::string("\x05\x04", 2) });
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id == 1 && PlayerFishing().FishingMap == 1; }));
	net::MaySend = 1;
	TMap *map = SceneMap();
	ASSERT_NE(map, nullptr);
	const std::int32_t col = (Player->MapX - map->OffsetX) / 20 + 1, row = (Player->MapY - map->OffsetY) / 20 + 1;
	const auto count = [&server](const char *hex) {
		const std::vector<std::string> bodies = server.Bodies();
		return std::count(bodies.begin(), bodies.end(), test::Hex(hex));
	};
	// The frame's spot check (the session's frames leave the in-game pass to the test).
	const auto frames = [this](int n) {
		for (int i = 0; i < n; ++i) {
			PlayerFishing().CheckFishingSpot();
			headless.RunFrames(1);
		}
	};
	map->SetCell(col, row, 8);
	frames(3);
	EXPECT_TRUE(Received(server, "17 33"));
	map->SetCell(col, row, 0);
	frames(3);
	EXPECT_TRUE(Received(server, "17 34"));
	// Whatever the frames sent came before the release: each report went once.
	EXPECT_EQ(count("17 33"), 1);
	EXPECT_EQ(count("17 34"), 1);
	PlayerFishing() = {};
}

// A mining item works only on a map whose scene lists mining spots.
TEST_F(StoreSessionTest, AMiningItemAsksTheScenesMiningSpots)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(EventManage, nullptr);
	Hold(6, kPick);
	const auto refused = [] { return NoticeLines().find("Unavailable here") != std::string::npos; };
	const std::uint16_t kept = EventManage->Scene.MineCount;
	EventManage->Scene.MineCount = 0;
	Items().Things().UseItem(6, 1, 0, 0, false);
	EXPECT_TRUE(refused());
	if (TalkBoxes().Notice != nullptr) TalkBoxes().Notice->Lines.clear();
	EventManage->Scene.MineCount = 1;
	Items().Things().UseItem(6, 1, 0, 0, false);
	EventManage->Scene.MineCount = kept;
	EXPECT_FALSE(refused());
}

// The hate soother works only while a pet kind holds a grudge in the player's bond table.
TEST_F(StoreSessionTest, TheHateSootherAsksThePetBonds)
{
	scripted::ScriptedServer server;
	Enter(server);
	Hold(6, kSoother);
	const auto refused = [] { return NoticeLines().find("None of partners hating you") != std::string::npos; };
	PetBondTable().Clear();
	Items().Things().UseItem(6, 1, 0, 0, false);
	EXPECT_TRUE(refused());
	if (TalkBoxes().Notice != nullptr) TalkBoxes().Notice->Lines.clear();
	PetBondTable().Set(3, 6, 5);
	Items().Things().UseItem(6, 1, 0, 0, false);
	PetBondTable().Clear();
	EXPECT_FALSE(refused());
}

// The guild storehouse through the running client: the server opens it and sends the
// guild's amounts; two marked stacks worth ten units show under the first amount and go
// out as 39/63 with their slots in order; the end of the request frees the slots, and the
// server's donation notice reads as the system writes it.
TEST_F(StoreSessionTest, TheGuildStorehouseSendsTheMarkedSlotsAndFollowsTheServer)
{
	scripted::ScriptedServer server;
	Enter(server);
	TNiska_OrgStoreHouseForm *&form = Niska_OrgStoreHouseForm;
	ASSERT_NE(form, nullptr);
	server.SendBody(test::Hex("68 08"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return form->Visible; }));
	server.SendBody(test::Hex("27 45 05000000 07000000 09000000"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return form->Amounts[2] == 9; }));
	TPlayerItems &lists = Items().Lists();
	lists.Bag(12).AddItem(FItem, nullptr, 0, kTimber, 2, {});
	lists.Bag(3).AddItem(FItem, nullptr, 0, kTimber, 3, {});
	lists.RefreshCells();
	form->ToggleDeposit(12);
	form->ToggleDeposit(3);
	EXPECT_EQ(lists.SlotState(3).LockCode, 32);
	// The window's drawing sums the marks; this harness skips the frames' drawing.
	form->Draw();
	EXPECT_EQ(form->AmountFields[0]->Text, "5");
	EXPECT_EQ(form->AmountFields[2]->Text, "9");
	EXPECT_EQ(form->SelectedFields[0]->Text, "10");
	EXPECT_EQ(form->SelectedFields[1]->Text, "0");
	form->DepositClick();
	EXPECT_TRUE(Received(server, "27 3F 03 0C"));
	server.SendBody(test::Hex("27 46"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return lists.SlotState(3).LockCode == 0; }));
	EXPECT_EQ(lists.SlotState(12).LockCode, 0);
	// The notice box wraps the line after "Guild ".
	server.SendBody(test::Hex("27 49 0C 0500 0700"));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return NoticeLines().find(" donate 5Guild mats, obtained7Guild |Deposit|") != std::string::npos; }))
	    << NoticeLines();
	form->Hide();
}

// The puppet box's button strip through the running client: it opens beside the pointer
// with the store picture, and its button sends the store request; for an exchange item it
// sends the exchange with the item's slot; the server's count is kept at the box's limit.
TEST_F(StoreSessionTest, ThePuppetStripStoresAndExchangesThroughTheServer)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_TRUE(PuppetButtonForm != nullptr && PuppetStoreForm != nullptr && MainInputDevice() != nullptr);
	Hold(4, kPuppetBox);
	Hold(5, kGoldToken);
	MainInputDevice()->X = 300;
	MainInputDevice()->Y = 200;
	ItemWindowHost &host = *ItemWindows().Host;
	EXPECT_TRUE(host.HandTo(ItemHandOff::PuppetButtons, 4, 1));
	TNiska_BtnForm &strip = *PuppetButtonForm;
	ASSERT_TRUE(strip.Visible);
	EXPECT_EQ(strip.ActionButton->PicName, "Btn_StorePuppet");
	EXPECT_EQ(std::pair(strip.ActionButton->Left, strip.ActionButton->Top), std::pair(310, 180));
	EXPECT_EQ(std::pair(strip.CancelButton->Left, strip.CancelButton->Top), std::pair(310, 205));
	strip.ActionButton->OnMouseUp();
	EXPECT_TRUE(Received(server, "17 AC 02"));
	EXPECT_FALSE(strip.Visible);

	EXPECT_TRUE(host.HandTo(ItemHandOff::PuppetButtons, 5, 2));
	EXPECT_EQ(strip.ActionButton->PicName, "Btn_ExchangeGold");
	strip.ActionButton->OnMouseUp();
	EXPECT_TRUE(Received(server, "17 AE 05"));

	server.SendBody(test::Hex("17 B2 FF FF"));
	EXPECT_TRUE(
	    test::PumpUntil([this] { headless.RunFrames(1); }, [] { return PuppetStoreForm->StoredCount == 40000; }));
}

// The remote control used from the bag: in a vehicle and while a stall is open it is
// refused with a notice and nothing is sent; otherwise its cell becomes the remote slot,
// 23/76 goes out with it, the auto-play tool window opens and the equipment window closes.
TEST_F(StoreSessionTest, TheRemoteControlOpensTheToolWindowOutsideAVehicleAndAStall)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	ASSERT_NE(Cirva_AutoPlayForm, nullptr);
	net::MaySend = 1;
	struct Case {
		const char *what;
		int slot;
		std::uint8_t vehicle, stall;
		const char *notice; // nullptr: the tool window opens
	};
	const Case cases[] = {
		{ "in a vehicle", 4, 2, 0, "In vehicle, cant use remote" },
		{ "with a stall open", 5, 0, 1, "Close stall to perform this" },
		{ "on foot", 6, 0, 0, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		TalkBoxes().Notice->Lines.clear();
		Hold(c.slot, kRemote);
		Player->VehicleState = c.vehicle;
		Player->ItemStallOpen = c.stall;
		Jarvo_EquipForm2->Show();
		Jarvo_EquipForm2->UseCellItem(c.slot);
		if (c.notice != nullptr) {
			EXPECT_NE(NoticeLines().find(c.notice), std::string::npos) << NoticeLines();
			EXPECT_FALSE(Cirva_AutoPlayForm->Visible);
			EXPECT_EQ(LocalAutoPlay()->RemoteSlot, 0);
			continue;
		}
		EXPECT_EQ(NoticeLines(), "");
		EXPECT_TRUE(Received(server, "17 4C 06"));
		EXPECT_EQ(LocalAutoPlay()->RemoteSlot, 6);
		EXPECT_TRUE(Cirva_AutoPlayForm->Visible);
		EXPECT_FALSE(Jarvo_EquipForm2->Visible);
	}
	for (const std::string &body : server.Bodies())
		EXPECT_TRUE(body.size() < 2 || body.substr(0, 2) != "\x17\x4C" || body == test::Hex("17 4C 06")) << test::ToHex(body);
	Cirva_AutoPlayForm->Hide();
	LocalAutoPlay()->RemoteSlot = 0;
	Player->VehicleState = 0;
	Player->ItemStallOpen = 0;
}

} // namespace
} // namespace orvel
