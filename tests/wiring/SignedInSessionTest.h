// The running client signed in against a scripted server with the sample's own character,
// for the session tests: the fixture writes its tables, then signs in.
#pragma once

#include <string>

#include "actors/Kestu_Player.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "wiring/SessionChecks.h"

namespace orvel::test {

class SignedInSessionTest : public WorldWindowTest {
protected:
	~SignedInSessionTest() override { net::MaySend = 0; }

	void SignIn()
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(
		    server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(Until([] { return Player != nullptr && Player->Id != 0; }));
	}
	template <class F> bool Until(F done)
	{
		return PumpUntil([this] { headless.RunFrames(1); }, done);
	}
	bool Received(const std::string &bytes) { return ServerReceived(headless, server, bytes); }

	scripted::ScriptedServer server;
	TStartupLoader loader;
};

} // namespace orvel::test
