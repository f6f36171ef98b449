// The battle organisation window as the running client answers it: showing it lets the next
// double click on the game screen work again, and the guide reads the flags the marks name;
// its questions and the status bar's, the memory card drive's worth of a card, the partner
// status pop-up's choices, and the minimap status icons put out on entering the world.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "features/battleorg/BattleStatusPopups.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "features/party/TeamWindow.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/Kestu_ThingLists.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {
namespace {

class BattleOrgHostTest : public test::WorldWindowTest {
protected:
	TStartupLoader loader;
};

TEST_F(BattleOrgHostTest, ShowingTheWindowClearsTheEventsClaimOnTheNextDoubleClick)
{
	Create(&loader);
	ASSERT_NE(BattleOrganForm, nullptr);
	ASSERT_NE(EventManage, nullptr);
	EventManage->ClickConsumed = 1;
	BattleOrganForm->Show();
	EXPECT_EQ(EventManage->ClickConsumed, 0);
	BattleOrganForm->Hide();
}

// These questions share no box with the NPC talk, whose next text would replace them.
TEST_F(BattleOrgHostTest, TheQuestionsAskInTheSecondDialogueBox)
{
	Create(&loader);
	ASSERT_NE(BattleOrganForm, nullptr);
	ASSERT_NE(TimeEffectStatusForm, nullptr);
	auto *second = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(second, nullptr);
	ASSERT_NE(TalkBoxes().MainDialogue, nullptr);
	ASSERT_NE(TalkBoxes().MainDialogue, second);
	struct Case {
		const char *shown;
		std::function<void()> ask;
	};
	const Case cases[] = {
		{ "upto 3 partners",
		    [] {
			    Player->MapNo = 10507;
			    BattleOrganForm->OkClick();
		    } },
		{ "Hypnotic Clock", [] { TimeEffectStatusForm->IconRightMouseDown(30); } },
		{ "Memory Booster", [] { TimeEffectStatusForm->IconRightMouseDown(31); } },
	};
	for (const Case &c : cases) {
		second->Lines.clear();
		TalkBoxes().MainDialogue->Lines.clear();
		c.ask();
		std::string text;
		for (const std::string &line : second->Lines)
			text += line;
		EXPECT_NE(text.find(c.shown), std::string::npos) << c.shown << ": " << text;
		EXPECT_TRUE(TalkBoxes().MainDialogue->Lines.empty()) << c.shown;
	}
}

// An amount card (34253) holds its worth in the bag item's value attribute; a count multiplies it.
TEST_F(BattleOrgHostTest, AnAmountCardIsWorthItsBagItemsValue)
{
	Create(&loader);
	SmallWindowsHost *host = SmallWindows();
	ASSERT_NE(host, nullptr);
	TThing &slot = Items().Lists().Bag(3);
	slot.ItemId = 34253;
	slot.Count = 2;
	slot.AttrC = 700;
	const BagSlotFacts facts = host->Bag(3);
	slot.Clear();
	EXPECT_EQ(facts.value, 700);
	EXPECT_EQ(TMemHddForm::SlotValue(facts, host->CardGrade(facts.item)), 1400);
}

// The marks hold flag numbers far below their own ids (13011 is past the player's 4000 flags).
TEST_F(BattleOrgHostTest, ShowingTheWindowOnTheGuideMapsReadsTheMarksFlagNumbers)
{
	const std::pair<std::uint16_t, std::uint16_t> marks[] = { { 13011, 5 }, { 13015, 6 }, { 12001, 7 } };
	std::vector<rMarkRec> records;
	for (const auto &[id, flag] : marks) {
		rMarkRec r;
		r.Id = id;
		r.FlagNo = flag;
		records.push_back(r);
	}
	test::WriteTable<rMarkRec>(dir, TFMark::Spec, records);
	Create(&loader);
	ASSERT_NE(BattleOrganForm, nullptr);
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FMark, nullptr);
	Player->SetMarkFlag(5, 1);
	Player->AddMarkCount(12000, 1);
	for (const std::uint16_t map : { 11110, 11107 }) {
		Player->MapNo = map;
		BattleOrganForm->RecoveryAsked = 1;
		ASSERT_NO_THROW(BattleOrganForm->Show()) << map;
		EXPECT_EQ(BattleOrganForm->GuideOn, 1) << map;
		EXPECT_EQ(BattleOrganForm->GuidePartner, map == 11107 ? 1 : 0) << map;
		// The rest of the show ran too.
		EXPECT_EQ(BattleOrganForm->RecoveryAsked, 0) << map;
		BattleOrganForm->Hide();
	}
}

// The days left of each blessing reach the notice box with their marks turned into colour:
// no mark is drawn as text and every count is drawn red.
TEST_F(BattleOrgHostTest, TheBlessingDaysShowInRedWithoutTheirMarks)
{
	Create(&loader);
	ASSERT_NE(BlessingInfo, nullptr);
	ASSERT_NE(TalkBoxes().Notice, nullptr);
	BlessingInfo->HandleMessage(std::string { '\x13', '\x02', '\x03', '\x04', '\x05', '\x07' });
	std::string drawn;
	std::vector<std::string> red;
	for (const TMsgDrawOp &op : TalkBoxes().Notice->BuildTextDraws()) {
		drawn += op.Text;
		if (op.Color == 0x0000FF) red.push_back(op.Text);
	}
	EXPECT_EQ(drawn.find('#'), std::string::npos) << drawn;
	EXPECT_EQ(red, (std::vector<std::string> { "3", "4", " 5", "7" })) << drawn;
}

// Entering the world puts out the blessing and the auto-teach icons a 104/19 or 104/25 lit
// in an earlier session: the icon neither draws nor asks until the server lights it again.
TEST_F(BattleOrgHostTest, EnteringTheWorldPutsOutTheMinimapStatusIcons)
{
	Create(&loader);
	ASSERT_TRUE(BlessingInfo != nullptr && AutoTeachInfo != nullptr);
	BlessingInfo->HandleMessage(std::string { '\x13', '\x01' });
	AutoTeachInfo->HandleAutoTeachMessage(std::string { '\x19', '\x01' });
	ASSERT_EQ(BlessingInfo->Active, 1);
	ASSERT_EQ(AutoTeachInfo->Active, 1);
	form->EnterWorld();
	EXPECT_EQ(BlessingInfo->Active, 0);
	EXPECT_EQ(AutoTeachInfo->Active, 0);
}

// The partner status pop-up as the running client answers it: it stands beside its row of
// the organisation window, puts the team window's role byte for its choice, is refused
// while the player uses a training piece in his own house, and in a battle leaves the main
// pet to the team menu.
TEST_F(BattleOrgHostTest, ThePartnerStatusPopUpAnswersThroughTheTeamWindowAndTheUtensils)
{
	Create(&loader);
	ASSERT_TRUE(BattleOrganForm != nullptr && BattlePetStatusForm != nullptr && Wenki_TeamForm != nullptr);
	const auto *notices = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(notices, nullptr);
	TPlayer &me = LocalPlayer();
	const auto lastNotice = [&]() -> std::string {
		return notices->QueueCount != 0 ? notices->Queue[notices->QueueCount].Text : std::string {};
	};
	// Partner number 3 in slot 2, the main pet in slot 1 (number 1).
	for (const auto &[slot, no, npc] : { std::tuple { 1, 1, 13001u }, std::tuple { 2, 3, 13002u } }) {
		auto &p = me.PartnerSlot[static_cast<std::size_t>(slot)];
		p = std::make_unique<TFollowNpc>(slot, 0);
		p->Id = npc;
		p->PartnerNo = static_cast<std::uint8_t>(no);
		p->PartnerInUse = 1;
	}
	me.ActivePartner = 1;
	me.ActivePartnerId = 13001;
	const std::uint32_t idWas = me.Id;
	me.Id = 77;
	BattleOrganForm->AllowedCount = 4;
	BattleOrganForm->Left = 100;
	BattleOrganForm->Top = 50;
	BattlePetStatusForm->Row = 3;
	BattlePetStatusForm->Draw();
	EXPECT_EQ(BattlePetStatusForm->Left, 474);
	EXPECT_EQ(BattlePetStatusForm->Top, 50 + 6 + 76 - BattlePetStatusForm->Height);

	struct Case {
		const char *what;
		int battle;
		std::int32_t piece; // the piece in use in the player's own house, 0 none
		std::uint8_t row;
		std::int32_t choice;
		std::uint8_t role; // the team window's role byte after it (9: untouched)
		const char *notice; // nullptr: none
		bool shown; // the pop-up after the choice
	};
	const Case cases[] = {
		{ "rest", 0, 0, 3, 1, 0, nullptr, false },
		{ "main pet", 0, 0, 3, 2, 1, nullptr, false },
		{ "fight", 0, 0, 3, 3, 4, nullptr, false },
		{ "a training piece", 0, 39105, 3, 3, 9, "Training now, can't replace", false },
		{ "the other training piece", 0, 39100, 3, 1, 9, "Training now, can't replace", false },
		{ "another piece", 0, 39101, 3, 3, 4, nullptr, false },
		{ "main pet in a battle", 1, 0, 3, 2, 1, "Set from team menu", true },
		{ "the main pet's rest in a battle", 1, 0, 1, 1, 0, "Set from team menu", true },
	};
	TGdUtensil &piece = Utensils().Utensil(5);
	const std::int32_t itemWas = piece.ItemId;
	const std::uint16_t numberWas = piece.FurnitureNo;
	const std::int32_t ownerWas = Utensils().OwnerId;
	piece.FurnitureNo = 12;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		me.FightState = static_cast<std::uint8_t>(c.battle);
		piece.ItemId = c.piece;
		me.UtensilInUse = c.piece != 0 ? 12 : 0;
		Utensils().OwnerId = static_cast<std::int32_t>(me.Id);
		Wenki_TeamForm->RowState[c.row] = 9;
		const std::uint8_t noticesBefore = notices->QueueCount;
		BattlePetStatusForm->Slot = c.row == 1 ? 1 : 2;
		BattlePetStatusForm->Row = c.row;
		BattlePetStatusForm->Show();
		BattlePetStatusForm->Choose(c.choice);
		EXPECT_EQ(Wenki_TeamForm->RowState[c.row], c.role);
		if (c.notice == nullptr)
			EXPECT_EQ(notices->QueueCount, noticesBefore);
		else
			EXPECT_EQ(lastNotice(), c.notice);
		EXPECT_EQ(BattlePetStatusForm->Visible, c.shown);
		BattlePetStatusForm->Hide();
		BattleOrganForm->Chosen = {};
	}
	me.FightState = 0;
	me.UtensilInUse = 0;
	piece.ItemId = itemWas;
	piece.FurnitureNo = numberWas;
	Utensils().OwnerId = ownerWas;
	me.Id = idWas;
}

// An ally announced at another level than its record's is the NPC grown to that level: its
// five base values shared out again (STR, CON, WIS, INT, AGI as listed).
TEST_F(BattleOrgHostTest, AnAllyGrowsToTheLevelTheServerGives)
{
	rNpcRec soldier;
	soldier.Id = 30010;
	soldier.Name = "Soldier";
	soldier.Level = 10;
	soldier.BaseStats = { 10, 20, 20, 30, 20 }; // STR, CON, INT, WIS, AGI
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { soldier });
	Create(&loader);
	ASSERT_NE(BattleOrganForm, nullptr);
	ASSERT_NE(FNpc, nullptr);
	struct Case {
		std::uint8_t asked, used;
		std::array<std::int32_t, 5> stats;
	};
	const Case cases[] = {
		{ 12, 12, { 10, 21, 33, 21, 21 } },
		{ 0, 10, { 10, 20, 30, 20, 20 } }, // the record's own level and values
		{ 10, 10, { 10, 20, 30, 20, 20 } },
	};
	for (const Case &c : cases) {
		BattleOrganForm->Reset();
		BattleOrganForm->AddAlly(30010, c.asked, 1);
		ASSERT_EQ(BattleOrganForm->AllyCount, 1) << int(c.asked);
		const OrgAlly &a = BattleOrganForm->Allies[1];
		EXPECT_EQ(a.level, c.used) << int(c.asked);
		EXPECT_EQ(a.requestedLevel, c.asked);
		EXPECT_EQ(a.stats, c.stats) << int(c.asked);
	}
}

} // namespace
} // namespace orvel
