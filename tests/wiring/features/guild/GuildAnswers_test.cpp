// The guild's answers to the send family and the right-click menu: the command window's
// rights change taken once, the alliance answer's values, the invitation entry by post
// and right, and the guild's part of the main window's steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/ByteWriter.h"
#include "features/guild/GuildSteps.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/TempDir.h"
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

// A world player's message refreshes the shown alliance list when that player leads one of
// its guilds: 1/1 carries the id after its sub-code, kind 3 right after the kind.
TEST(GuildShellRoutes, AWorldPlayersMessageRefreshesTheAllianceListOfItsLeader)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	THobra_OrganManage &m = WiredGuildManager();
	auto guild = std::make_unique<rAllyGuildRec>();
	guild->GuildId = 61;
	guild->LeaderId = 5009;
	m.AllyList.push_back(std::move(guild));
	TJarvo_AllyListForm list;
	THobra_OrganManage *const manager = Hobra_OrganManage;
	Hobra_OrganManage = &m;
	const GuildWindowSet windows = m.Windows;
	m.Windows = {};
	m.Windows.AllyList = &list;
	list.Visible = true;
	net::ReceiveDispatcher dispatcher;
	RegisterGuildShellRoutes(dispatcher);
	const auto id = [](std::int32_t v) { return base::ByteWriter().I32(v).Take() + std::string(8, '\0'); };
	struct Case {
		const char *name;
		std::uint8_t kind;
		std::string rest;
		bool refreshed;
	};
	const Case cases[] {
		{ "1/1 of the leader", 1, std::string(1, '\1') + id(5009), true },
		{ "kind 3 of the leader", 3, id(5009), true },
		{ "kind 3 of another player", 3, id(5010), false },
		{ "kind 3 with the leader's id a byte on", 3, std::string(1, '\0') + id(5009), false },
	};
	for (const Case &c : cases) {
		list.Height = 0;
		dispatcher.ReceiveMessage(c.kind, c.rest);
		EXPECT_EQ(list.Height != 0, c.refreshed) << c.name;
	}
	m.Windows = windows;
	m.AllyList.clear();
	Hobra_OrganManage = manager;
}

} // namespace
} // namespace orvel
