// The small windows' and the team and social requests as the running client fills them:
// each field comes from its own window or manager, and the server receives exactly the
// bytes the request carries.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/party/TeamManage.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/Brelo_ICQList.h"
#include "hud/Jarvo_SystemForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

class WindowSendsTest : public test::SignedInSessionTest {
protected:
	// The bodies of kinds 5, 8, 13 and 14 the server has received, in order, until `count`;
	// the presence (5/7) that entering the world sends is left out.
	std::vector<std::string> Received(std::size_t count)
	{
		std::vector<std::string> got;
		test::PumpUntil([this] { headless.RunFrames(1); }, [&] {
			got.clear();
			for (const std::string &body : server.Bodies())
				if (!body.empty() && (body[0] == 5 || body[0] == 8 || body[0] == 13 || body[0] == 14)
				    && body.rfind(std::string("\x05\x07", 2), 0) != 0)
					got.push_back(test::ToHex(body));
			return got.size() >= count;
		});
		return got;
	}
};

// The timed-effect bar sets its switch to 1 before 5/14 and 5/20; the system window's
// return point goes after the team leave (its leader's id), carrying the chosen point.
TEST_F(WindowSendsTest, TheSmallWindowsSendTheirOwnFields)
{
	SignIn();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(TimeEffectStatusForm != nullptr && SystemWindow() != nullptr);
	for (const std::int32_t icon : { 2, 4, 27, 28 })
		TimeEffectStatusForm->IconMouseUp(icon);
	LocalPlayer().TeamState = 2;
	LocalPlayer().TeamLeaderId = 7;
	SystemWindow()->ChooseReturnPoint(0);
	net::FConnect->SendMessage(5, 22, 0);
	net::FConnect->SendMessage(12, 1, 0);
	EXPECT_EQ(Received(7), (std::vector<std::string> { "05 0E 01", "05 10", "05 13", "05 14 01", "0D 04 07 00 00 00",
	                           "05 11 01", "05 16" }));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] {
		return server.WaitForBody([](std::string_view b) { return b == test::Hex("0C 01"); }, scripted::Millis(1))
		    .has_value();
	}));
	LocalPlayer().TeamState = 0;
	LocalPlayer().TeamLeaderId = 0;
}

// The team manager, its two question boxes, the friend list and the blacklist hold the
// ids and answers the requests read.
TEST_F(WindowSendsTest, TheTeamAndSocialRequestsReadTheirWindows)
{
	SignIn();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(Hobra_TeamManage && Hobra_AskTeamMenu && Hobra_InviteTeamMenu && Brelo_ICQList
	    && Morla_BlackNameListForm);
	Hobra_TeamManage->TargetId = 0x21;
	Hobra_TeamManage->RequesterId = 0x22;
	Hobra_AskTeamMenu->Answer = 3;
	Hobra_InviteTeamMenu->Answer = 1;
	Hobra_InviteTeamMenu->InviterId = 0x23;
	Brelo_ICQList->RequesterId = 0x24;
	Morla_BlackNameListForm->PendingId = 0x25;
	Morla_BlackNameListForm->PendingName = "Rex";
	const struct {
		std::uint8_t kind, sub;
		std::int32_t param;
	} sends[] = { { 13, 7, 0 }, { 13, 3, 0 }, { 13, 10, 0 }, { 13, 8, 0 }, { 13, 2, 0 }, { 14, 2, 0 }, { 14, 5, 2 },
		{ 14, 5, 4 }, { 14, 5, 5 }, { 14, 5, 0 }, { 14, 1, 0 } };
	for (const auto &s : sends)
		net::FConnect->SendMessage(s.kind, s.sub, s.param);
	// 13/2 and the blacklist's actions 5 and 0 send nothing; 14/1 (the empty mail window) closes the list.
	EXPECT_EQ(Received(8), (std::vector<std::string> { "0D 07 21 00 00 00", "0D 03 03 22 00 00 00",
	                           "0D 0A 03 22 00 00 00", "0D 08 01 23 00 00 00", "0E 02 24 00 00 00",
	                           "0E 05 02 25 00 00 00 03 52 65 78", "0E 05 04 03 52 65 78", "0E 01" }));
	Brelo_ICQList->RequesterId = 0;
	Morla_BlackNameListForm->PendingId = 0;
	Morla_BlackNameListForm->PendingName.clear();
}

} // namespace
} // namespace orvel
