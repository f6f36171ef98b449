// The castle editor's windows in the running client: the server's enter message shows both
// on the castle-editing map, and once the player stands elsewhere the next paint takes both
// away.
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/village/Drobi_CastleEditForms.h"
#include "net/Kestu_Connect.h"
#include "platform/Headless.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

constexpr std::uint16_t kCastleEditMap = 10504, kPlainMap = 61001;

class CastleSessionTest : public test::WorldWindowTest {
protected:
	~CastleSessionTest() override { net::MaySend = 0; }

	// Signed in on the castle-editing map.
	void Enter(scripted::ScriptedServer &server)
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
		self.map = kCastleEditMap;
		self.x = 400;
		self.y = 300;
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, self) });
	}

	TStartupLoader loader;
};

TEST_F(CastleSessionTest, LeavingTheCastleMapTakesBothEditorWindowsAway)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.RunFrames(1); }, [] { return Player != nullptr && Player->MapNo == kCastleEditMap; }));
	form->EnterWorld();
	ASSERT_EQ(FCtrl->InGame, 1);
	Player->MapNo = kCastleEditMap;
	// Building mode on castle map 1.
	server.SendBody(test::Hex("46 08 01 02 01"));
	ASSERT_NE(Drobi_CastleEditForm, nullptr);
	ASSERT_NE(Drobi_CastleResourceForm, nullptr);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return Drobi_CastleEditForm->Visible && Drobi_CastleResourceForm->Visible; }));
	// The window handler's paint pass, as the world frame runs it.
	TJarvo_UIHandler *handler = MainUIHandler();
	ASSERT_NE(handler, nullptr);
	handler->Paint();
	EXPECT_TRUE(Drobi_CastleEditForm->Visible) << "painted on the castle map, it stays";
	EXPECT_TRUE(Drobi_CastleResourceForm->Visible);

	Player->MapNo = kPlainMap;
	handler->Paint();
	EXPECT_FALSE(Drobi_CastleEditForm->Visible);
	EXPECT_FALSE(Drobi_CastleResourceForm->Visible);
}

} // namespace
} // namespace orvel
