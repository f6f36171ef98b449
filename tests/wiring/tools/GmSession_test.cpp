// The reply-mail queue against the scripted server: replies to player 2 stored in entries 1,
// 4 and then 2 (entry 3 another player's) go out as three 199/3 in entry order once the
// server's 199/1 names player 2; each 199/7 frees its entry, one naming another player none.
// An armed mute acts on every click and is logged; a question during a battle makes the
// first side-2 fighter its speaker and sets the field's question flag. A reply not yet taken
// outlives the return to the login screen.
#include <cstring>
#include <string>

#include "battle/TFightField.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/FrameEffects.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WorldSession.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Brelo_Question.h"
#include "tools/Hobra_GmManage.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

class GmSessionTest : public test::WorldWindowTest {
protected:
	~GmSessionTest() override
	{
		GmForm = nullptr;
		net::MaySend = 0;
	}
	void Enter(scripted::ScriptedServer &server)
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return FCtrl != nullptr && FCtrl->InGame != 0; }));
		ASSERT_NE(GmManage, nullptr);
		ASSERT_NE(GMTargets, nullptr);
	}
	bool Received(scripted::ScriptedServer &server, const std::string &bytes)
	{
		return test::ServerReceived(headless, server, bytes);
	}
	TStartupLoader loader;
	TGmForm window;
};

std::string GmRecordBytes(std::uint16_t mail, const char *text)
{
	std::string b = test::Hex("C7 03 01 00 00 00") + std::string { static_cast<char>(mail), 0, 2, 0, 0, 0 };
	const double time = 46000.5;
	char bytes[8];
	std::memcpy(bytes, &time, 8);
	return b + std::string(bytes, 8) + text;
}

TEST_F(GmSessionTest, QueuedRepliesGoOutWhenTheServerNamesThePlayer)
{
	scripted::ScriptedServer server;
	server.Answer(scripted::KindSub(199, 1), { test::Hex("C7 01 02 00 00 00") }, 1);
	server.Answer(scripted::KindSub(199, 3),
	    { test::Hex("C7 07 05 00 00 00 01 00"), test::Hex("C7 07 02 00 00 00 01 00"), test::Hex("C7 07 02 00 00 00 02 00"),
	        test::Hex("C7 07 02 00 00 00 04 00") },
	    1);
	Enter(server);
	GmForm = &window;
	TGmManage &manage = *GmManage;
	manage.StoreMail(2, "a", 46000.5); // 1
	manage.StoreMail(2, "b", 46000.5); // 2
	manage.StoreMail(5, "c", 46000.5); // 3
	manage.StoreMail(2, "d", 46000.5); // 4
	manage.Mails[2] = MailRd {};
	manage.StoreMail(2, "e", 46000.5); // 2 again
	GMTargets->TargetId = 2;
	net::FConnect->SendMessage(199, 1, 0);
	EXPECT_TRUE(Received(server, test::Hex("C7 01 02 00 00 00 01 00 00 00")));
	EXPECT_TRUE(Received(server, GmRecordBytes(1, "a")));
	EXPECT_TRUE(Received(server, GmRecordBytes(2, "e")));
	EXPECT_TRUE(Received(server, GmRecordBytes(4, "d")));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return manage.Mails[4].Id == 0; }));
	EXPECT_EQ(manage.Mails[1].Id, 0);
	EXPECT_EQ(manage.Mails[2].Id, 0);
	EXPECT_EQ(manage.Mails[3].Id, 3); // player 5's, whose mail 1 was none of its
}

// A reply the server has not taken yet outlives the return to the login screen: the same
// table holds it, and after the next sign-in the server's 199/1 for its player releases it.
TEST_F(GmSessionTest, AQueuedReplyOutlivesTheReturnToLogin)
{
	scripted::ScriptedServer first;
	Enter(first);
	GmForm = &window;
	TGmManage *manage = GmManage;
	manage->StoreMail(2, "a", 46000.5);
	ResetGameSession();
	ASSERT_EQ(FCtrl->InGame, 0);
	ASSERT_EQ(GmManage, manage);
	EXPECT_EQ(manage->Mails[1].Id, 1);
	EXPECT_EQ(manage->Mails[1].PlayerId, 2);
	EXPECT_EQ(manage->Mails[1].Text, "a");
	EXPECT_EQ(manage->FindFreeMail(), 2);

	scripted::ScriptedServer second;
	second.Answer(scripted::KindSub(199, 1), { test::Hex("C7 01 02 00 00 00") }, 1);
	ASSERT_TRUE(second.Start()) << second.ErrorText();
	ConnectAndSignIn(second, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return FCtrl->InGame != 0; }));
	GMTargets->TargetId = 2;
	net::FConnect->SendMessage(199, 1, 0);
	EXPECT_TRUE(Received(second, GmRecordBytes(1, "a")));
}

// With every entry of the table in use, a reply still asks for its player (199/1); the
// reply itself lands in entry 0, which is never sent.
TEST_F(GmSessionTest, AReplyToAFullTableStillAsksForThePlayer)
{
	scripted::ScriptedServer server;
	Enter(server);
	GmForm = &window;
	TGmManage &manage = *GmManage;
	for (std::uint16_t i = 1; i <= kGmLastMail; ++i)
		manage.Mails[i].Id = i;
	window.RecipientList = { "2" };
	window.Edit("Edit4").SetText("ok");
	window.Button46Click();
	EXPECT_TRUE(Received(server, test::Hex("C7 01 02 00 00 00 01 00 00 00")));
	EXPECT_EQ(manage.Mails[0].Id, 0);
	EXPECT_EQ(manage.Mails[0].PlayerId, 2);
	EXPECT_EQ(manage.Mails[0].Text, "ok");
}

// A timed broadcast started with the interval 0 is taken and goes out from the main loop's
// frame as soon as the tick count has moved on.
TEST_F(GmSessionTest, ABroadcastOfIntervalZeroGoesOutFromTheFrame)
{
	scripted::ScriptedServer server;
	Enter(server);
	GmForm = &window;
	window.Edit("MsgEdit1").SetText("hi");
	window.Edit("TimeEdit1").SetText("0");
	window.BtnStartClick(1);
	ASSERT_TRUE(window.Dialog().Asking());
	window.Dialog().PressYes();
	EXPECT_TRUE(window.SlotRunning(1));
	EXPECT_TRUE(Received(server, test::Hex("C7 06 01 00 00 00 68 69")));
}

TEST_F(GmSessionTest, AnArmedMuteActsOnEveryClickAndIsLogged)
{
	scripted::ScriptedServer server;
	Enter(server);
	GmForm = &window;
	MouseMode = kGmMuteAction;
	GmMuteAction(9);
	GmMuteAction(10);
	EXPECT_TRUE(Received(server, test::Hex("10 03 09 00 00 00 00 00 00 00 00")));
	EXPECT_TRUE(Received(server, test::Hex("10 03 0A 00 00 00 00 00 00 00 00")));
	EXPECT_EQ(MouseMode, kGmMuteAction);
	MouseMode = kGmAskQuestionAction;
	GmAskQuestionAction(12);
	MouseMode = 0;
	EXPECT_EQ(GMTargets->QuestionTarget, 12);
	EXPECT_EQ(window.Memo("Memo5").Lines(),
	    (std::vector<std::string> { "玩家 9 被禁言", "玩家 10 被禁言", "對玩家 12 問問題" }));
}

TEST_F(GmSessionTest, AQuestionInBattleHasTheFirstSide2FighterSpeak)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(QuestionWindow, nullptr);
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	FighterValues v;
	v.MaxHp = v.Hp = 50;
	v.Side = 2;
	std::uint8_t entry = 1;
	ASSERT_NE(field.AddNpcFighter(10003, 3, 15, 7, 0, false, v, entry), 0);
	server.SendBody(std::string { 16, 1, 1, 2, 'Q', '?', 1, 'A', 1, 'B', 1, 'C', 'D' });
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return QuestionWindow->Visible; }));
	if (QuestionWindow->Pending) QuestionWindow->Draw();
	EXPECT_FALSE(QuestionWindow->Pending);
	EXPECT_EQ(field.QuestionFlag, 1);
}

} // namespace
} // namespace orvel
