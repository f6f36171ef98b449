// Entering the world loads the character's dialogue skin into the main dialogue box and
// the second talk box; a character without a skin file gets skin 1 and the file.
#include <string>

#include "WorldTestSupport.h"
#include "actors/Kestu_Player.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "platform/Files.h"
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

// The skin window reads and sets the main dialogue box's skin; a skin number other than 1
// or 2 counts as skin 2, so confirming it unchanged writes 2, and the skin in use writes nothing.
TEST_F(DialogueSkinTest, TheSkinWindowChoosesTheDialogueBoxSkin)
{
	dir.Write("user/1MsgSkin.txt", "3\r\n");
	Enter();
	TCirva_MsgSkinsForm *skins = IngameWindows().MsgSkinsForm;
	ASSERT_NE(skins, nullptr);
	ASSERT_NE(TalkBoxes().MainDialogue, nullptr);
	const auto ticked = [skins] {
		return std::string(skins->SkinBoxes[1]->PicName) + " " + std::string(skins->SkinBoxes[2]->PicName);
	};
	skins->Show();
	EXPECT_EQ(ticked(), "btn_UnCheck_1 btn_Check_1");
	skins->Confirm();
	platform::FlushGameFileSaves();
	EXPECT_EQ(dir.Read("user/1MsgSkin.txt"), "2\r\n");
	EXPECT_EQ(TalkBoxes().MainDialogue->Skin, 2);
	EXPECT_FALSE(skins->Visible);

	dir.Write("user/1MsgSkin.txt", "kept");
	skins->Show();
	skins->Confirm();
	platform::FlushGameFileSaves();
	EXPECT_EQ(dir.Read("user/1MsgSkin.txt"), "kept");

	skins->Show();
	skins->CheckClick(1);
	EXPECT_EQ(ticked(), "btn_Check_1 btn_UnCheck_1");
	skins->Hide(); // cancelled: nothing changes
	EXPECT_EQ(TalkBoxes().MainDialogue->Skin, 2);
	skins->Show();
	skins->CheckClick(1);
	skins->Confirm();
	platform::FlushGameFileSaves();
	EXPECT_EQ(dir.Read("user/1MsgSkin.txt"), "1\r\n");
	EXPECT_EQ(TalkBoxes().MainDialogue->Skin, 1);
}

} // namespace
} // namespace orvel
