// The feather's message entry against the scripted server: a message under way belongs to
// the character that sent it, so one left unanswered at the return to the login screen
// does not stop the next character's messages.
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/travel/TGodFeatherForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/StartupLoader.h"
#include "shell/WorldSession.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Memo.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

class FeatherSessionTest : public test::WorldWindowTest {
protected:
	~FeatherSessionTest() override { net::MaySend = 0; }
	void Enter(scripted::ScriptedServer &server)
	{
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return FCtrl != nullptr && FCtrl->InGame != 0; }));
		ASSERT_NE(GodFeatherForm, nullptr);
		ASSERT_NE(EnterMsgForm, nullptr);
	}
	// The entry's OK with "abc" for player 20 from bag cell 3.
	void SendAbc()
	{
		GodFeatherForm->ItemSlot = 3;
		GodFeatherForm->TargetId = 20;
		EnterMsgForm->Show();
		EnterMsgForm->MessageMemo->Clear(false);
		EnterMsgForm->MessageMemo->AddLine("abc");
		EnterMsgForm->SendMessageClick();
	}
	bool Received(scripted::ScriptedServer &server, const std::string &bytes)
	{
		return test::ServerReceived(headless, server, bytes);
	}
	TStartupLoader loader;
};

TEST_F(FeatherSessionTest, AnUnansweredMessageDoesNotOutliveTheCharacter)
{
	Create(&loader);
	const std::string abc = test::Hex("17 9C 03 14 00 00 00 03 61 62 63 0D 0A");
	scripted::ScriptedServer first;
	Enter(first);
	SendAbc();
	EXPECT_TRUE(Received(first, abc));
	// No answer: a second OK sends nothing.
	SendAbc();
	EXPECT_EQ(EnterMsgForm->MessageText(), "abc\r\n");

	ResetGameSession();
	ASSERT_EQ(FCtrl->InGame, 0);
	scripted::ScriptedServer second;
	Enter(second);
	SendAbc();
	EXPECT_TRUE(Received(second, abc));
}

} // namespace
} // namespace orvel
