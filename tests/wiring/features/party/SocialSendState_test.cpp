// The social family's answers: the team's values come from the team manager, its request
// boxes and the team window; the friend, mail, blacklist and mailbox members answer as their
// empty windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "net/Kestu_Connect_Send_Social.h"
#include "support/NeutralTalkUiHost.h"
#include "wiring/features/party/TeamWiring.h"

namespace orvel {
namespace {

TEST(SocialSendState, TeamValuesComeFromTheTeamObjects)
{
	net::SocialSendState &s = ShellSocialSendState();
	EXPECT_EQ(s.TeamTargetId(), 0);
	EXPECT_EQ(s.TeamRequestText(), "");
	THobra_TeamManage team;
	team.TargetId = 20;
	team.RequesterId = 21;
	auto window = std::make_unique<TWenki_TeamForm>();
	window->KickTargetId = 22;
	window->LeaderCode = "12345678";
	Hobra_TeamManage = &team;
	Wenki_TeamForm = window.get();
	EXPECT_EQ(s.TeamTargetId(), 20);
	EXPECT_EQ(s.TeamApplicantId(), 21);
	EXPECT_EQ(s.TeamMemberId(), 22);
	EXPECT_EQ(s.TeamRequestText(), "12345678");
	EXPECT_EQ(s.FriendTargetId(), 0);
	EXPECT_EQ(s.MailText(), "");
	Wenki_TeamForm = nullptr;
	Hobra_TeamManage = nullptr;
}

} // namespace
} // namespace orvel
