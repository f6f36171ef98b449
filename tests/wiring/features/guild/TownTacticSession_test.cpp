// The town tactics window against the scripted server: a tactic goes out as 90/33 with the
// unit's building and code, and retreat asks first in the main window's dialogue box.
#include <string>

#include "features/guild/TownTacticForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class TownTacticSessionTest : public test::WorldWindowTest {
protected:
	~TownTacticSessionTest() override { net::MaySend = 0; }
	bool Received(scripted::ScriptedServer &server, const std::string &body)
	{
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    return server.WaitForBody([&](std::string_view b) { return b == body; }, scripted::Millis(1)).has_value();
		    });
	}
	TStartupLoader loader;
};

TEST_F(TownTacticSessionTest, TacticsGoOutAndRetreatAsksInTheDialogueBox)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	Create(&loader);
	ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return FCtrl != nullptr && FCtrl->InGame == 1 && TownTacticForm != nullptr; }));
	TTownTacticForm &form = *TownTacticForm;
	Windows().Show("TownTacticForm");
	headless.RunFrames(1);
	form.SlotClick(3);
	form.TacticClick(2);
	EXPECT_TRUE(Received(server, test::Hex("5a 21 01 8e 00 02")));

	form.SlotClick(1);
	form.TacticClick(4);
	auto *asked = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(asked, nullptr);
	EXPECT_TRUE(asked->Visible);
	ASSERT_FALSE(asked->Lines.empty());
	EXPECT_EQ(asked->Lines.front(), "Want to retreat?");
	EXPECT_FALSE(TalkBoxes().MainDialogue != asked && TalkBoxes().MainDialogue->Visible) << "one box asks";
	asked->ClickOk();
	EXPECT_TRUE(Received(server, test::Hex("5a 21 01 89 00 04")));
}

} // namespace
} // namespace orvel
