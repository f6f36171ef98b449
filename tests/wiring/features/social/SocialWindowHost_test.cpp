// The social window as the running client has it (every window made): the leave and
// disband questions' time limit, answers and speaker, and a press closing the pet status
// window, and the game buttons' level test by the level the rules count.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/MailSaveBox.h"
#include "features/social/SocialHost.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "battle/TFightHum.h"
#include "net/Kestu_Connect.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

class SocialWindowHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(SocialWindowHostTest, LeavingLapsesAfterFiveSecondsAndDisbandingIsThePlayersQuestion)
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	ASSERT_NE(Player, nullptr);
	Player->Id = 4321;
	Jarvo_EmotiomForm->AskLeaveGuild();
	EXPECT_TRUE(box->Visible);
	EXPECT_TRUE(box->Timed);
	EXPECT_EQ(box->DurationMs, 5000);
	EXPECT_TRUE(box->OnOk && box->OnCancel && box->OnHide) << "Cancel and the lapse are answered";

	Jarvo_EmotiomForm->AskDisbandGuild();
	EXPECT_TRUE(box->Visible);
	EXPECT_FALSE(box->Timed) << "the disband question waits for its answer";
	EXPECT_EQ(box->SpeakerFigure->Id, 4321);
	EXPECT_FALSE(box->HasPortrait);
}

TEST_F(SocialWindowHostTest, APressInTheSocialWindowClosesThePetStatusWindow)
{
	ASSERT_NE(PetStatusForm, nullptr);
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	Jarvo_EmotiomForm->Show();
	PetStatusForm->Show();
	ASSERT_TRUE(PetStatusForm->Visible);
	const TPoint at = Jarvo_EmotiomForm->GetScreenPos();
	Jarvo_EmotiomForm->MouseDown({}, at.X + 40, at.Y + 40);
	EXPECT_FALSE(PetStatusForm->Visible);
}

// A reborn job counts 120 levels more, so a reborn player below level 10 may ask for the
// game activities; another job at that level is refused and nothing is sent.
TEST_F(SocialWindowHostTest, TheGameButtonsTestTheLevelTheRulesCount)
{
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	ASSERT_NE(Player, nullptr);
	net::MaySend = 1;
	const std::string request("\x39\x0B\x00", 3); // 57/11
	auto sent = [&] {
		std::size_t count = 0;
		for (const std::string &frame : form->Connection().SendQueue())
			if (frame.find(request) != std::string::npos) ++count;
		return count;
	};
	Player->Level = 5;
	Player->OnlineTimeReached = 1;
	struct Case {
		std::uint8_t job;
		std::size_t sent;
	};
	for (const Case c : { Case { 1, 0 }, Case { 7, 1 }, Case { 10, 1 } }) {
		const std::size_t before = sent();
		Player->Job = c.job;
		Jarvo_EmotiomForm->GameButtonClick(1);
		EXPECT_EQ(sent() - before, c.sent) << "job " << int { c.job };
	}
	net::MaySend = 0;
}


// The private-settings page names the player's guild post by the place of the player's
// name in the member records, whatever ids the records carry.
TEST_F(SocialWindowHostTest, TheGuildPostIsThePlaceOfThePlayersNameAmongTheMembers)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Hobra_OrganManage, nullptr);
	SocialHost *host = GetSocialHost();
	ASSERT_NE(host, nullptr);
	Player->Id = 4321;
	Player->Name = "Mia";
	Player->GuildId = 9;
	struct Case {
		int place;
		const char *post;
	};
	for (const Case &c : { Case { 1, "Leader" }, Case { 5, "Vice" }, Case { 6, "" }, Case { 100, "" } }) {
		GuildMembers.fill(rGuildMemberRec {});
		GuildMembers[1] = { .Id = 4321, .Name = "Ari" }; // the player's id under another name
		GuildMembers[static_cast<std::size_t>(c.place)].Name = "Mia";
		EXPECT_EQ(host->PlayerCard().guildPosition, c.post) << "place " << c.place;
	}
	GuildMembers.fill(rGuildMemberRec {});
	Player->GuildId = 0;
}

// The saved mail box's write button toggles the letter window as windows toggle: on the map
// where windows are unavailable it only says so.
TEST_F(SocialWindowHostTest, TheMailBoxsWriteButtonTogglesTheLetterWindowAsWindowsDo)
{
	ASSERT_NE(MailBox, nullptr);
	ASSERT_NE(Player, nullptr);
	TJarvo_GrBasic *letters = Windows().Find("FurMailBoxForm");
	ASSERT_NE(letters, nullptr);
	TJarvo_FixedButton *write = nullptr;
	for (TJarvo_GrBasic *c : MailBox->Children)
		if (auto *b = dynamic_cast<TJarvo_FixedButton *>(c); b != nullptr && b->PicName == "Btn_sendMail_2") write = b;
	ASSERT_NE(write, nullptr);
	const std::uint16_t savedMap = Player->MapNo;
	Player->MapNo = 10701;
	test::ClearQueuedNotices();
	write->OnMouseUp();
	EXPECT_FALSE(letters->Visible);
	EXPECT_TRUE(test::NoticeQueued("Temporarily unavailable here"));
	Player->MapNo = 10001;
	write->OnMouseUp();
	EXPECT_TRUE(letters->Visible);
	write->OnMouseUp();
	EXPECT_FALSE(letters->Visible);
	Player->MapNo = savedMap;
}

// In a battle the map figure is not drawn, so an emote shows over the player's own fighter;
// out of the battle over the player.
TEST_F(SocialWindowHostTest, AnEmoteInBattleShowsOverThePlayersFighter)
{
	ASSERT_NE(Jarvo_EmotiomForm, nullptr);
	ASSERT_NE(Player, nullptr);
	Player->Id = 4321;
	{
		test::TestBattleField battle;
		const std::int32_t slot = test::AddLocalFighter(battle.Field(), *Player);
		ASSERT_GT(slot, 0);
		Jarvo_EmotiomForm->EmoteClick(3);
		EXPECT_EQ(battle.Field().Fighter(slot).EmoteCode, 103);
		EXPECT_EQ(Player->EmoteCode, 0);
	}
	Jarvo_EmotiomForm->EmoteClick(4);
	EXPECT_EQ(Player->EmoteCode, 104);
}

} // namespace
} // namespace orvel
