// The partner windows' questions as the running client asks them: each in the dialogue box
// its window names, the gift's with the local player speaking, the training stone's timed
// one in its own box.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorsTestKit.h"
#include "support/FixtureBmp.h"

#include "actors/Kestu_Player.h"
#include "features/party/ExchangeExpForm.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTrainHost.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/features/party/PetTrainWiring.h"

namespace orvel {
namespace {

class PartyQuestionsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		player.Name = "Hero";
		Player = &player;
		FreshBoxes();
	}
	// New boxes, so that no speaker or text of an earlier question remains.
	void FreshBoxes()
	{
		Windows().Clear();
		TalkBoxes().MainDialogue = nullptr;
		for (auto *box : { &main, &second, &timed, &details })
			*box = std::make_unique<TJarvo_TalkMsgFormPlus>(nullptr);
		TalkBoxes().MainDialogue = main.get();
		Windows().Add({ "Jarvo_TalkMsgFormPlus2", "TJarvo_TalkMsgFormPlus", 3, details.get(), nullptr, false });
		Windows().Add({ "Jarvo_TalkMsgFormPlus18", "TJarvo_TalkMsgFormPlus", 3, second.get(), nullptr, false });
		Windows().Add({ "Jarvo_TalkMsgFormPlus19", "TJarvo_TalkMsgFormPlus", 3, timed.get(), nullptr, false });
	}
	void TearDown() override
	{
		Windows().Clear();
		TalkBoxes().MainDialogue = nullptr;
		Player = nullptr;
	}
	static std::string Shown(const TJarvo_TalkMsgFormPlus &box)
	{
		std::string text;
		for (const std::string &line : box.Lines)
			text += line;
		return text;
	}

	TPlayer player;
	std::unique_ptr<TJarvo_TalkMsgFormPlus> main, second, timed, details;
	PartyHost &host = ShellPartyHostInstance();
};

TEST_F(PartyQuestionsTest, EachQuestionGoesToItsBox)
{
	enum Box { Main, Second, Details };
	struct Case {
		PartyAsk which;
		Box box;
		bool modal, playerSpeaks;
	};
	for (const Case c : { Case { PartyAsk::Main, Main, false, false },
	         Case { PartyAsk::MainPlayerSpeaks, Main, false, true }, Case { PartyAsk::Second, Second, false, false },
	         Case { PartyAsk::SecondModal, Second, true, false }, Case { PartyAsk::Plus2, Details, false, false } }) {
		SCOPED_TRACE(static_cast<int>(c.which));
		FreshBoxes();
		const std::array<TJarvo_TalkMsgFormPlus *, 3> boxes { main.get(), second.get(), details.get() };
		TJarvo_TalkMsgFormPlus *box = boxes[c.box];
		int answered = 0;
		host.Ask("Sure?", [&answered] { ++answered; }, [] {}, c.which);
		ASSERT_TRUE(box->Visible);
		for (const TJarvo_TalkMsgFormPlus *other : boxes)
			if (other != box) EXPECT_FALSE(other->Visible);
		EXPECT_EQ(Shown(*box), "Sure?");
		EXPECT_EQ(box->Modal, c.modal);
		EXPECT_EQ(box->SpeakerFigure->Name == "Hero", c.playerSpeaks);
		ASSERT_TRUE(box->OnOk);
		box->OnOk();
		EXPECT_EQ(answered, 1);
	}
}

// The conversion window's refusal during a trade holds the notice window modal.
TEST_F(PartyQuestionsTest, TheTradeRefusalIsAModalNotice)
{
	TJarvo_TalkMsgFormPlus notice(nullptr);
	TalkBoxes().Notice = &notice;
	SetPartyHost(&host);
	TExchangeExpForm::TradeRefusal(std::string("\x25\x01", 2));
	SetPartyHost(nullptr);
	TalkBoxes().Notice = nullptr;
	EXPECT_TRUE(notice.Visible);
	EXPECT_TRUE(notice.Modal);
	EXPECT_EQ(Shown(notice), "Can't use during trade");
}

TEST_F(PartyQuestionsTest, TheTicketsChoicesAndTheStonesQuestionUseTheirOwnBoxes)
{
	int chosen = -1;
	host.Choose("Which?", "one\rtwo", [&chosen](int line) { chosen = line; }, [] {});
	EXPECT_FALSE(main->Visible);
	ASSERT_TRUE(second->Visible);
	ASSERT_NE(second->ChoiceList, nullptr);
	EXPECT_EQ(second->ChoiceList->GetCount(), 2);
	second->TakeChoice(1);
	EXPECT_EQ(chosen, 1);

	SetPetTrainHost(&ShellPetTrainHostInstance());
	PetTrain()->AskTimed("Use stone?", 5000, [] {}, [] {});
	EXPECT_TRUE(timed->Visible);
	EXPECT_EQ(Shown(*timed), "Use stone?");
	EXPECT_EQ(timed->DurationMs, 5000);
	SetPetTrainHost(nullptr);
}

// A partner's figure in the partner windows comes from the animation set of its NPC
// record's picture number word, not from its figure action word.
class PartyFigureTest : public test::NpcTableTest {};

TEST_F(PartyFigureTest, AFigureIsDrawnByItsPictureNumberWord)
{
	// Two actions of the NPC figure set told apart by where their frame stands.
	test::FixtureSpriteSet base;
	base.Actions.resize(8);
	base.Actions[5] = test::BlockColourAction(200); // 8005, its frame 30 pixels in
	base.Actions[6] = test::BlockColourAction(200); // 8006, its frame 10 pixels in
	for (auto &strip : base.Actions[6].Strips)
		for (auto &frame : strip)
			frame.Left = 10;
	test::WriteSpriteFiles(dir, "008", base);
	test::MakeCatalogue();
	rNpcRec first, second;
	first.Id = 12004;
	first.PicWord = 8005; // the figure action word
	first.PicWord2 = 8006; // the picture number word
	second.Id = 12002;
	second.PicWord = 8006;
	second.PicWord2 = 8005;
	UseNpcs({ first, second });
	world.UseSurface();
	const auto leftOf = [&](std::uint16_t npc) {
		world.blits.clear();
		ShellPartyHostInstance().DrawStandingNpc(npc, 20, 20, false);
		return world.blits.empty() ? -1 : world.blits.front().Dest.Left;
	};
	const std::int32_t byFirst = leftOf(12004), bySecond = leftOf(12002);
	ASSERT_NE(byFirst, -1);
	ASSERT_NE(bySecond, -1);
	EXPECT_EQ(bySecond - byFirst, 20); // the first drawn by 8006, the second by 8005
}

// The foraging searcher is action 1000 + its look byte of the base set "001", drawn in the
// group of its motion: 11 before a run, 3 during one.
TEST_F(PartyFigureTest, TheBaseActionFollowsTheLookByteAndTheMotion)
{
	test::FixtureSpriteSet base;
	base.Actions.resize(4);
	base.Actions[3] = test::BlockColourAction(200); // 1003, its frame 30 pixels in
	for (auto &frame : base.Actions[3].Strips[11])
		frame.Left = 10; // motion 11's frame 10 pixels in
	test::WriteSpriteFiles(dir, "001", base);
	test::MakeCatalogue();
	world.UseSurface();
	THuman figure(-2);
	figure.LookNo = 3;
	const auto leftIn = [&](std::uint8_t motion) {
		world.blits.clear();
		figure.Motion = motion;
		ShellPartyHostInstance().DrawRoleAction1000(figure, 20, 20);
		return world.blits.empty() ? -1 : world.blits.front().Dest.Left;
	};
	const std::int32_t standing = leftIn(11), searching = leftIn(3);
	ASSERT_NE(standing, -1);
	ASSERT_NE(searching, -1);
	EXPECT_EQ(searching - standing, 20);
	figure.LookNo = 2; // no action 1002
	EXPECT_EQ(leftIn(11), -1);
}

} // namespace
} // namespace orvel
