// The money services' dialogue boxes as the running client shows them (every window made):
// the lottery's bet details in a three-button box whose OK and third buttons carry the
// change and withdraw pictures, each leading to its own question in the general box
// (Cancel asks nothing); the points store's level offer spoken by the player and its
// training refusal by the store keeper, the interface hidden.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/trade/EightTwelveForm.h"
#include "features/trade/LuckyStar.h"
#include "features/trade/MoneyCommon.h"
#include "net/BodyReader.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class MoneyBoxTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		PlayerMoney().LuckyStarSign = 3;
		PlayerMoney().LuckyStarRatio = 4;
		PlayerMoney().LuckyStarChanged = 0;
	}
	static TJarvo_TalkMsgFormPlus *Box(const char *global)
	{
		return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
	}
	static void ReceiveDetails()
	{
		const std::string rest { 4, 9 }; // sub-code 4, gained ratio 9
		net::BodyReader body(102, rest);
		ASSERT_NE(OrvelLuckyStarBetInfo, nullptr);
		OrvelLuckyStarBetInfo->RevBetInfo(body);
	}
	TStartupLoader loader;
};

TEST_F(MoneyBoxTest, TheDetailsOfferChangeAndWithdrawAsButtons)
{
	TJarvo_TalkMsgFormPlus *details = Box("Jarvo_TalkMsgFormPlus2");
	TJarvo_TalkMsgFormPlus *question = Box("Jarvo_TalkMsgFormPlus24");
	ASSERT_NE(details, nullptr);
	ASSERT_NE(question, nullptr);
	struct Case {
		const char *answer;
		void (TJarvo_TalkMsgFormPlus::*press)();
		const char *asked; // a plain part of the question; empty: nothing asked
	};
	const Case cases[] = {
		{ "OK", &TJarvo_TalkMsgFormPlus::ClickOk, "Changing bet" },
		{ "third", &TJarvo_TalkMsgFormPlus::Close, "will not be returned" },
		{ "Cancel", &TJarvo_TalkMsgFormPlus::ClickCancel, "" },
	};
	for (const Case &c : cases) {
		question->Hide();
		ReceiveDetails();
		ASSERT_TRUE(details->Visible) << c.answer;
		EXPECT_FALSE(details->IsChoiceBox) << "buttons, not choice lines";
		EXPECT_EQ(details->OkButton->PicName, "Btn_ChangBet");
		EXPECT_EQ(details->CloseButton->PicName, "Btn_RepealBet");
		EXPECT_EQ(details->OkButton->Width, 88);
		EXPECT_EQ(details->CloseButton->Width, 88);
		(details->*c.press)();
		const std::string asked = c.asked;
		EXPECT_EQ(question->Visible, !asked.empty()) << c.answer;
		if (!asked.empty()) {
			std::string shown;
			for (const std::string &line : question->Lines)
				shown += line;
			EXPECT_NE(shown.find(asked), std::string::npos) << c.answer << ": " << shown;
		}
	}
}

// The bet details place their two wide buttons for their width; the box's next question
// (the skill forgetting asks there too) has the standard buttons in the standard places.
TEST_F(MoneyBoxTest, TheNextQuestionInTheDetailsBoxHasTheStandardButtons)
{
	TJarvo_TalkMsgFormPlus *box = Box("Jarvo_TalkMsgFormPlus2");
	ASSERT_NE(box, nullptr);
	ReceiveDetails();
	ASSERT_TRUE(box->Visible);
	EXPECT_EQ(box->OkButton->Left, box->BoxWidth / 2 - 88 / 2 - 20 - 88);
	EXPECT_EQ(box->CloseButton->Left, (box->BoxWidth - 88) / 2);
	EXPECT_EQ(box->CancelButton->Left, box->BoxWidth / 2 + 88 / 2 + 20);
	box->ClickCancel();
	box->ShowMessage("Skill Level3->1Forget", false, [] { }, [] { });
	EXPECT_EQ(box->OkButton->PicName, "btn_ok_2");
	EXPECT_EQ(box->OkButton->Width, 67);
	EXPECT_EQ(box->OkButton->Left, box->BoxWidth / 2 - 20 - 67);
	EXPECT_EQ(box->CancelButton->Left, box->BoxWidth / 2 + 20);
	// A three-button question of another caller keeps the standard third button too.
	box->ShowMessage3("Sure?", false, [] { }, [] { }, [] { });
	EXPECT_EQ(box->OkButton->Width, 67);
	EXPECT_EQ(box->CloseButton->Width, 67);
	EXPECT_EQ(box->CloseButton->PicName, "Btn_Close_2");
	EXPECT_EQ(box->OkButton->Left, box->BoxWidth / 2 - 67 / 2 - 20 - 67);
}

TEST_F(MoneyBoxTest, LevelOffersAndTheRefusalShowTheirSpeakers)
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	ASSERT_NE(Player, nullptr);
	Player->Id = 77;
	box->SetHideUI(false);
	const std::string offer { 58, 3 }, refusal { 58, 6, 1 };
	net::BodyReader offered(20, offer);
	ReceiveLevelOffer(offered);
	ASSERT_TRUE(box->Visible);
	EXPECT_EQ(box->SpeakerFigure->Id, static_cast<std::int32_t>(Player->Id)) << "the player offers its own level";
	EXPECT_TRUE(box->HideUIOnShow);
	box->ClickCancel();
	box->SetHideUI(false);
	net::BodyReader refused(20, refusal);
	ReceiveLevelOffer(refused);
	ASSERT_TRUE(box->Visible);
	EXPECT_EQ(box->SpeakerFigure->Id, 14273) << "the store keeper refuses";
	EXPECT_TRUE(box->HideUIOnShow);
	EXPECT_FALSE(box->OkButton->Visible);
}

} // namespace
} // namespace orvel
