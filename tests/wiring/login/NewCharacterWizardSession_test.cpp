// The new-character wizard as the running client makes it (nothing opens it, so the test
// shows it): its refusals in the notice box, the name check, the forward step's login
// background and the leaving request on the wire.
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "login/CreateCharacterForm.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/NewCharacterWizard.h"
#include "net/Kestu_Connect.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/StartupLoader.h"
#include "shell/WorldScene.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"
#include "world/Ground.h"

namespace orvel {
namespace {

class NewCharacterWizardSessionTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rNpcRec guard;
		guard.Id = 10001;
		guard.Name = "Guard";
		test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { guard });
		// The start makes the login background from its picture file.
		const std::vector<test::Rgb> grey(16, test::Rgb { 90, 90, 90 });
		dir.Write("pic/LogPic1.jpg", test::JpegFile(4, 4, grey));
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		form->Connection().Socket().Open("127.0.0.1", server.Port());
		ASSERT_TRUE(Until([this] { return form->Connection().Socket().Connected(); }));
		net::MaySend = 1;
	}
	template <class F> bool Until(F done)
	{
		return test::PumpUntil([this] { headless.RunFrames(1); }, done);
	}
	bool Received(const std::string &bytes) { return test::ServerReceived(headless, server, bytes); }
	static bool Noticed(std::string_view text) { return test::NoticeQueued(text); }
	static void ClearNotices() { test::ClearQueuedNotices(); }

	scripted::ScriptedServer server;
	TStartupLoader loader;
};

TEST_F(NewCharacterWizardSessionTest, ShownItRefusesAsksAndLeavesThroughTheRunningClient)
{
	ASSERT_NE(login::Pulvi_mansel, nullptr);
	ASSERT_NE(login::Zello_CreateCharacter, nullptr);
	login::TPulvi_mansel &wizard = *login::Pulvi_mansel;
	EXPECT_FALSE(wizard.Visible); // made at loading, hidden
	wizard.Show();
	wizard.NextClick();
	EXPECT_TRUE(Noticed("Enter a name"));
	for (const char *refused : { "Guard", "GameMaster" }) { // an NPC's name, a name word
		ClearNotices();
		wizard.NameBox->SetText(refused);
		wizard.NextClick();
		EXPECT_TRUE(Noticed("Name contains illegal words")) << refused;
	}

	// The name check carries the creation window's name, as its send path builds it. The
	// account word does not refuse a name here (the creation window's own check does).
	login::Zello_CreateCharacter->NameEditor->SetText("Other");
	wizard.NameBox->SetText("Hero\xB1\x62\xB8\xB9");
	wizard.NextClick();
	EXPECT_TRUE(Received(std::string("\x09\x02", 2) + "Other"));
	EXPECT_EQ(wizard.Page, 0);

	ASSERT_NE(LoginBackground(), nullptr);
	const std::int32_t picture = LoginBackground()->PicNo;
	wizard.NameAccepted = 1; // nothing in the client sets it
	wizard.NextClick();
	EXPECT_EQ(wizard.Page, 1);
	EXPECT_EQ(LoginBackground()->PicNo, picture + 1);
	wizard.NextClick();
	wizard.NextClick();
	EXPECT_TRUE(Noticed("Stats pts not spent"));

	wizard.BackClick();
	wizard.BackClick();
	wizard.BackClick();
	EXPECT_FALSE(wizard.Visible);
	EXPECT_TRUE(Received("\x3F\x03"));
	ASSERT_NE(login::Jarvo_SelectCharacter, nullptr);
	EXPECT_TRUE(login::Jarvo_SelectCharacter->Visible);
}

} // namespace
} // namespace orvel
