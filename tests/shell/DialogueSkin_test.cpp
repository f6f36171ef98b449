// Entering the world loads the character's dialogue skin into the main dialogue box and
// the second talk box; a character without a skin file gets skin 1 and the file.
#include <string>

#include "WorldTestSupport.h"
#include "actors/Kestu_Player.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/StartupLoader.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class DialogueSkinTest : public test::WorldWindowTest {
protected:
	~DialogueSkinTest() override { net::MaySend = 0; }
	void Enter()
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(
		    test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->Id == 1; }));
	}
	scripted::ScriptedServer server;
	TStartupLoader loader;
};

TEST_F(DialogueSkinTest, TheEntryLoadsTheCharactersSkin)
{
	dir.Write("user/1MsgSkin.txt", "3\r\n");
	Enter();
	for (TJarvo_TalkMsgFormPlus *box : { TalkBoxes().MainDialogue, TalkBoxes().Talk }) {
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->Skin, 3);
	}
}

TEST_F(DialogueSkinTest, WithoutAFileTheSkinIsOneAndTheFileWritten)
{
	dir.Write("user/keep.txt", "");
	Enter();
	ASSERT_NE(TalkBoxes().MainDialogue, nullptr);
	EXPECT_EQ(TalkBoxes().MainDialogue->Skin, 1);
	EXPECT_EQ(dir.Read("user/1MsgSkin.txt"), "1\r\n");
}

} // namespace
} // namespace orvel
