// The minigames' dialogue boxes as the running client wires them (every window made): the
// betting hall tells a table taken meanwhile in the box it names, not in the notice box,
// and the third slot machine's points question without tokens comes in the choice box with
// that box's hide-UI mode left as it is. The machines' and the hall's questions are modal,
// so the game's own buttons wait for the answer; the third slot machine's points question
// alone is not. A cat-and-dog start request or leave whose player id is cut short asks and
// tells nothing, where a whole one asks "Start the game?" or says "Player left!".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "minigames/BettingHall.h"
#include "minigames/MachineHost.h"
#include "minigames/SportCatAndDog.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportSlotmach.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/TSportManage.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/minigames/MinigameWindowTest.h"

namespace orvel {
namespace {

class MinigameBoxTest : public test::MinigameWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	static TJarvo_TalkMsgFormPlus *Box(const char *global)
	{
		return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
	}
};

TEST_F(MinigameBoxTest, ATableTakenMeanwhileIsToldInTheHallsDialogueBox)
{
	Start(44);
	TTouchMain *game = RunningTouchMain();
	ASSERT_NE(game, nullptr);
	ASSERT_NE(TouchForm, nullptr);
	game->Tables[6].Seat2Id = LocalPlayer().Id + 1;
	TouchForm->PendingTable = 6;
	TouchForm->AnteOpen = true;
	TouchForm->AnteForm->AmountEdit->SetText("     0");
	TouchForm->AnteForm->OkClick();
	TJarvo_TalkMsgFormPlus *box = Box("Jarvo_TalkMsgFormPlus19");
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->Visible);
	EXPECT_EQ(box->Lines, std::vector<std::string> { "Players started" });
	EXPECT_EQ(TouchForm->CurrentTable, 0);
	EXPECT_FALSE(TouchForm->AnteOpen);
}

TEST_F(MinigameBoxTest, WithoutTokensThePointsQuestionKeepsTheChoiceBoxMode)
{
	ASSERT_NE(TrunEggForm, nullptr);
	Start(19);
	ASSERT_NE(SportManage->GameAs<TSlotmach3Game>(19), nullptr);
	TJarvo_TalkMsgFormPlus *choice = Box("Jarvo_TalkMsgFormPlus18");
	ASSERT_NE(choice, nullptr);
	choice->SetHideUI(true);
	TrunEggForm->PlayClick();
	EXPECT_TRUE(choice->Visible);
	EXPECT_TRUE(choice->HideUIOnShow);
}

// Each question: the game started, what puts the question, the box it must show in and
// whether it holds the other windows until it is answered.
struct QuestionCase {
	const char *name;
	std::uint8_t game;
	std::function<void()> ask;
	const char *box;
	bool modal;
};

TEST_F(MinigameBoxTest, QuestionsAreModalWhereTheGamesAskThem)
{
	ASSERT_NE(TrunEggForm, nullptr);
	const auto crane = [] { return SportManage->GameAs<TSportCatchDoll>(TSportCatchDoll::kGame); };
	const auto boxing = [] { return SportManage->GameAs<TSportBoxing>(TSportBoxing::kGame); };
	const auto slot3 = [] { return SportManage->GameAs<TSlotmach3Game>(19); };
	const std::vector<QuestionCase> cases = {
		{ "crane payment", 7, [&] { crane()->ButtonPress(1); }, "Jarvo_TalkMsgFormPlus18", true },
		{ "crane leave",
		    7,
		    [&] {
			    crane()->Playing = true;
			    crane()->ExitClick();
		    },
		    "Jarvo_TalkMsgFormPlus18", true },
		{ "boxing leave",
		    9,
		    [&] {
			    boxing()->Playing = true;
			    boxing()->ExitClick();
		    },
		    "Jarvo_TalkMsgFormPlus18", true },
		{ "slot points without tokens", 19, [] { TrunEggForm->PlayClick(); }, "Jarvo_TalkMsgFormPlus18", false },
		{ "slot points chosen", 19, [&] { slot3()->ConfirmPayment(0); }, "Jarvo_TalkMsgFormPlus24", false },
		{ "slot tokens chosen", 19, [&] { slot3()->ConfirmPayment(1); }, "Jarvo_TalkMsgFormPlus24", true },
		{ "slot how to pay",
		    19,
		    [] {
			    TThing &slot = Items().Lists().Bag(3);
			    slot.ItemId = kTokenItem;
			    slot.Count = 20;
			    TrunEggForm->PlayClick();
			    slot.Clear();
		    },
		    "Jarvo_TalkMsgFormPlus18", true },
	};
	for (const QuestionCase &c : cases) {
		SCOPED_TRACE(c.name);
		Start(c.game);
		c.ask();
		TJarvo_TalkMsgFormPlus *box = Box(c.box);
		ASSERT_NE(box, nullptr);
		EXPECT_TRUE(box->Visible);
		EXPECT_EQ(box->Modal, c.modal);
		box->Finish();
		SportManage->EndSport();
	}
}

TEST_F(MinigameBoxTest, TheFirstSeatIsAskedToStartInTheChoiceBoxModally)
{
	Start(41);
	TWaterMain *game = RunningWaterMain();
	ASSERT_NE(game, nullptr);
	LocalPlayer().Id = 4711;
	const std::uint32_t me = LocalPlayer().Id, other = me + 1;
	const auto seat = [game](std::uint8_t side, std::uint32_t id) {
		// 106/11 operation 3 at table 4: the side and the player id.
		const std::string rest { '\x0B', '\x03', '\x04', static_cast<char>(side), static_cast<char>(id & 0xFF),
			static_cast<char>(id >> 8 & 0xFF), static_cast<char>(id >> 16 & 0xFF), static_cast<char>(id >> 24) };
		net::BodyReader reader(106, rest);
		game->RevMessage(reader);
	};
	seat(1, me);
	seat(2, other);
	TJarvo_TalkMsgFormPlus *box = Box("Jarvo_TalkMsgFormPlus18");
	ASSERT_NE(box, nullptr);
	EXPECT_TRUE(box->Visible);
	EXPECT_TRUE(box->Modal);
	EXPECT_EQ(box->Lines, std::vector<std::string> { "Start the game?" });
}

TEST_F(MinigameBoxTest, ACatAndDogIdCutShortAsksAndTellsNothing)
{
	Start(42);
	ASSERT_NE(RunningCatAndDog(), nullptr);
	ASSERT_NE(net::FConnect, nullptr);
	net::ReceiveDispatcher &in = net::FConnect->Receiver();
	TJarvo_TalkMsgFormPlus *dialogue = TalkBoxes().MainDialogue;
	auto *notice = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(dialogue, nullptr);
	ASSERT_NE(notice, nullptr);
	notice->ClearQueue();
	const std::uint32_t other = LocalPlayer().Id + 1;
	const std::string id { static_cast<char>(other & 0xFF), static_cast<char>(other >> 8 & 0xFF),
		static_cast<char>(other >> 16 & 0xFF), static_cast<char>(other >> 24) };
	// 104/11 operation 2 asks to start; 104/12 operation 254 is a player leaving.
	const std::string start("\x0B\x02", 2), leave("\x0C\xFE", 2);
	const std::uint64_t failed = in.FailedCount();
	in.ReceiveMessage(104, start + id.substr(0, 2));
	in.ReceiveMessage(104, leave + id.substr(0, 3));
	EXPECT_FALSE(dialogue->Visible);
	EXPECT_EQ(notice->QueueCount, 0);
	EXPECT_EQ(in.FailedCount(), failed) << "a cut field ends the operation quietly";
	in.ReceiveMessage(104, start + id);
	EXPECT_TRUE(dialogue->Visible);
	EXPECT_EQ(dialogue->Lines, std::vector<std::string> { "Start the game?" });
	in.ReceiveMessage(104, leave + id);
	ASSERT_EQ(notice->QueueCount, 1);
	EXPECT_EQ(notice->Queue[1].Text, "Player left!");
}

} // namespace
} // namespace orvel
