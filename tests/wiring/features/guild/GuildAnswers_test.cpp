// The guild's answers to the send family and the right-click menu: the command window's
// rights change taken once, the alliance answer's values, the invitation entry by post
// and right, and the guild's part of the main window's steps.
#include <gtest/gtest.h>

#include <string>

#include "features/guild/GuildSteps.h"
#include "features/guild/Hobra_Organ.h"
#include "wiring/features/guild/GuildAnswers.h"

namespace orvel {
namespace {

TEST(GuildAnswers, TheRightsChangeGoesOutOnceWithItsOnePair)
{
	THobra_OrganManage &m = WiredGuildManager();
	m.PendingPermission = THobra_OrganManage::PermissionChange { 301, 4, 1 };
	const std::optional<net::GuildRights> rights = GuildSendTakeRights();
	ASSERT_TRUE(rights);
	EXPECT_EQ(rights->memberId, 301);
	ASSERT_EQ(rights->rights.size(), 1u);
	EXPECT_EQ(rights->rights[0].first, 4);
	EXPECT_EQ(rights->rights[0].second, 1);
	EXPECT_FALSE(GuildSendTakeRights());
}

TEST(GuildAnswers, AllianceAnswerCarriesTheAsker)
{
	THobra_OrganManage &m = WiredGuildManager();
	m.AllyTarget = 5002;
	m.AllyAskerId = 3;
	m.AllyAskerExtra = 7;
	const net::AllyValues v = GuildSendAllyValues();
	EXPECT_EQ(v.a, 3);
	EXPECT_EQ(v.b, 7);
	EXPECT_EQ(GuildSendAllyTarget(), 5002);
	EXPECT_EQ(GuildSendTakeAllyTarget(), 5002);
	EXPECT_EQ(GuildSendAllyTarget(), 0);
	m.AllyAskerId = m.AllyAskerExtra = 0;
}

TEST(GuildAnswers, NoGuildNoInvitationAndNoArmy)
{
	THobra_OrganManage &m = WiredGuildManager();
	m.GuildLeaderId = 0;
	EXPECT_FALSE(GuildInviteSwitchOn());
	EXPECT_EQ(GuildInArmy(), 0);
	m.GuildLeaderId = 77;
	EXPECT_EQ(GuildInArmy(), 1);
	EXPECT_EQ(GuildArmyLeaderId(), 77);
	m.GuildLeaderId = 0;
}

TEST(GuildSteps, DescribeListsTheFilledRows)
{
	THobra_OrganManage &m = WiredGuildManager();
	THobra_OrganManage *before = Hobra_OrganManage;
	Hobra_OrganManage = &m;
	m.GuildName = "Hawks";
	GuildMemberCount = 6;
	GuildMembers[1].Id = 1;
	GuildMembers[6].Id = 12;
	std::string out;
	DescribeGuild(out);
	EXPECT_NE(out.find("guild members 6 vices 0"), std::string::npos);
	EXPECT_NE(out.find("guild row 6 id 12"), std::string::npos);
	EXPECT_EQ(out.find("guild row 2 "), std::string::npos);
	m.Reset();
	Hobra_OrganManage = before;
}

} // namespace
} // namespace orvel
