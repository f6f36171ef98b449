// The member table: the guild information message's rows, the shuffles of members leaving,
// vices removed and the leader's post passed on, the rights of reused rows, the guild's
// size and online count, the post buttons of the guild window, the look-ups, the reset and
// the upgrade request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

namespace orvel {
namespace {

using test::GuildBody;

using test::kMe;

struct Member {
	std::int32_t id;
	std::string name;
	std::uint8_t permissionByte = 0;
};

// 39/2: the name, the vice count, the row count, the records of the filled rows, then the
// declaration, dates and the guild's level fields.
GuildBody GuildInfo(std::uint8_t vices, std::uint8_t rows, const std::vector<Member> &members)
{
	GuildBody b(39, 2);
	b.Text("Hawks").U8(vices).U8(rows);
	for (const Member &m : members) {
		b.I32(m.id).Text(m.name).U8(30).U8(0).U8(2).U8(1).U8(2).U8(3).I32(111).I32(222).Text("");
		b.I32(5).I32(60).I32(7);
		for (int p = 1; p <= 7; ++p)
			b.U8(m.permissionByte);
		b.Zero(3);
	}
	b.Text("Be kind").F64(46001.0).F64(45000.0).U8(1).I32(1500).U8(2).U16(12).U8(1);
	return b;
}

class GuildMembersTest : public ::testing::Test {
protected:
	GuildMembersTest()
	    : host(manager)
	{
		Hobra_OrganManage = &manager;
		host.playerId = kMe;
		RegisterGuildRoutes(dispatcher.Registry(), manager);
	}
	~GuildMembersTest() override { Hobra_OrganManage = nullptr; }

	void Receive(const GuildBody &b)
	{
		ASSERT_EQ(dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest()),
		    net::DispatchResult::Handled);
	}
	// Seven rows, one vice: the leader (the player), the vice 201, members 301 and 302.
	void StandardGuild()
	{
		Receive(GuildInfo(1, 7, { { kMe, "Me" }, { 201, "Vice" }, { 301, "Ann" }, { 302, "Bob" } }));
	}
	std::vector<std::int32_t> Ids() const
	{
		std::vector<std::int32_t> ids;
		for (int r = 1; r <= GuildMemberCount; ++r)
			ids.push_back(GuildMembers[static_cast<std::size_t>(r)].Id);
		return ids;
	}

	THobra_OrganManage manager;
	test::FakeGuildHost host;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(GuildMembersTest, GuildInfoReadsTheLeaderTheVicesAndTheMemberRows)
{
	StandardGuild();
	EXPECT_EQ(Ids(), (std::vector<std::int32_t> { kMe, 201, 0, 0, 0, 301, 302 }));
	EXPECT_EQ(GuildMembers[6].Name, "Ann");
	EXPECT_EQ(GuildMembers[7].Contribution, 60);
	EXPECT_EQ(manager.GuildName, "Hawks");
	EXPECT_EQ(host.guildName, "Hawks");
	EXPECT_EQ(manager.ViceCount, 1);
	EXPECT_EQ(manager.PostHolders, (std::array<std::int32_t, 5> { kMe, 201, 0, 0, 0 }));
	EXPECT_EQ(manager.GuildLeaderId, kMe);
	EXPECT_EQ(manager.OwnMemberIndex, 1);
	EXPECT_TRUE(host.postFlag);
	EXPECT_EQ(manager.GuildText, "Be kind");
	EXPECT_EQ(manager.AllianceOff, 1);
	EXPECT_EQ(manager.GuildPoints, 1500);
	EXPECT_EQ(manager.GuildLevel, 2);
	EXPECT_EQ(manager.GuildLevelExtra, 12);
	EXPECT_EQ(manager.GuildWarFlag, 1);
	EXPECT_EQ(manager.FilledMemberCount(), 4);
	ASSERT_EQ(host.chat.size(), 1u); // the dissolve date's line
}

TEST_F(GuildMembersTest, AReusedRowKeepsNoEarlierMembersRights)
{
	Receive(GuildInfo(0, 6, { { kMe, "Me" }, { 301, "Ann", 1 } }));
	EXPECT_EQ(GuildMembers[6].Permissions[2], 1);
	// The row now holds another member whose bytes are not 1.
	Receive(GuildInfo(0, 6, { { kMe, "Me" }, { 302, "Bob", 2 } }));
	EXPECT_EQ(GuildMembers[6].Id, 302);
	for (int p = 1; p <= 7; ++p)
		EXPECT_EQ(GuildMembers[6].Permissions[static_cast<std::size_t>(p)], 0) << p;
}

// For the same member the information message only grants rights; the rights message takes
// them away.
TEST_F(GuildMembersTest, AGuildInfoByteOtherThanOneKeepsTheMembersRight)
{
	Receive(GuildInfo(0, 6, { { kMe, "Me" }, { 301, "Ann", 1 } }));
	Receive(GuildInfo(0, 6, { { kMe, "Me" }, { 301, "Ann", 0 } }));
	for (int p = 1; p <= 7; ++p)
		EXPECT_EQ(GuildMembers[6].Permissions[static_cast<std::size_t>(p)], 1) << p;
	Receive(GuildBody(39, 24).I32(301).U8(1).U8(2).U8(0));
	EXPECT_EQ(GuildMembers[6].Permissions[2], 0);
	EXPECT_EQ(GuildMembers[6].Permissions[1], 1);
}

TEST_F(GuildMembersTest, MemberLeavingShufflesTheTable)
{
	struct Case {
		std::int32_t id;
		std::vector<std::int32_t> after;
		std::uint8_t vices;
	};
	const Case cases[] = {
		{ 301, { kMe, 201, 0, 0, 0, 302 }, 1 }, // an ordinary member: the rows below move up
		{ 302, { kMe, 201, 0, 0, 0, 301 }, 1 },
		{ 201, { kMe, 0, 0, 0, 0, 301, 302 }, 0 }, // the vice: the places below move up
		{ 999, { kMe, 201, 0, 0, 0, 301, 302 }, 1 }, // not a member
	};
	for (const Case &c : cases) {
		StandardGuild();
		Receive(GuildBody(39, 6).I32(c.id));
		EXPECT_EQ(Ids(), c.after) << c.id;
		EXPECT_EQ(manager.ViceCount, c.vices) << c.id;
	}
}

TEST_F(GuildMembersTest, TheOwnLeavingLowersThePostFlag)
{
	StandardGuild();
	host.playerId = 301;
	host.postFlag = true;
	Receive(GuildBody(39, 6).I32(301));
	EXPECT_FALSE(host.postFlag);
}

TEST_F(GuildMembersTest, ViceRemovedGoesToTheEndOfTheTable)
{
	StandardGuild();
	Receive(GuildBody(39, 13).I32(201));
	EXPECT_EQ(Ids(), (std::vector<std::int32_t> { kMe, 0, 0, 0, 0, 301, 302, 201 }));
	EXPECT_EQ(manager.ViceCount, 0);
	EXPECT_EQ(manager.PostHolders[1], 0);
}

TEST_F(GuildMembersTest, PostChangeModes)
{
	struct Case {
		std::uint8_t mode;
		std::int32_t id;
		std::vector<std::int32_t> after;
		std::uint8_t vices;
	};
	const Case cases[] = {
		// 0: the new leader takes row 1, the old one is gone.
		{ 0, 301, { 301, 201, 0, 0, 0, 302 }, 1 },
		{ 0, 201, { 201, 0, 0, 0, 0, 301, 302 }, 0 },
		// 2: the old leader becomes a vice in the first free place.
		{ 2, 301, { 301, 201, kMe, 0, 0, 302 }, 2 },
		{ 2, 201, { 201, kMe, 0, 0, 0, 301, 302 }, 1 },
		// 3: the old leader becomes an ordinary member.
		{ 3, 301, { 301, 201, 0, 0, 0, kMe, 302 }, 1 },
		{ 3, 201, { 201, 0, 0, 0, 0, 301, 302, kMe }, 0 },
		// Not a member: nothing moves.
		{ 2, 999, { kMe, 201, 0, 0, 0, 301, 302 }, 1 },
	};
	for (const Case &c : cases) {
		StandardGuild();
		Receive(GuildBody(39, 14).U8(c.mode).I32(c.id));
		EXPECT_EQ(Ids(), c.after) << int(c.mode) << " " << c.id;
		EXPECT_EQ(manager.ViceCount, c.vices) << int(c.mode) << " " << c.id;
		if (c.id != 999) {
			EXPECT_EQ(manager.GuildLeaderId, c.id);
		}
	}
}

TEST_F(GuildMembersTest, GuildSizeOfALoneLeaderIsOne)
{
	Receive(GuildInfo(0, 5, { { kMe, "Me" } }));
	EXPECT_EQ(manager.FilledMemberCount(), 1);
	StandardGuild();
	EXPECT_EQ(manager.FilledMemberCount(), 4);
}

TEST_F(GuildMembersTest, OnlineCountAddsEveryListedRowOfTheTableToThePlayer)
{
	StandardGuild();
	manager.CountOnlineMembers();
	EXPECT_EQ(GuildOnlineCount, 1); // nobody listed: the player alone
	host.AddWorld(kMe, "Me"); // the player's own record is listed too
	host.AddWorld(301, "Ann");
	host.AddWorld(401, "Stranger");
	// A row beyond the member count names a listed player as well.
	GuildMembers[8].Id = 401;
	manager.CountOnlineMembers();
	EXPECT_EQ(GuildOnlineCount, 3); // the player once, Ann and row 8
}

TEST_F(GuildMembersTest, PostButtonsByPost)
{
	TJarvo_ArmyForm form;
	manager.Windows.Army = &form;
	struct Case {
		std::int32_t me;
		double dissolve;
		std::array<bool, 6> shown;
	};
	const Case cases[] = {
		{ kMe, 0, { true, true, false, true, true, false } }, // the leader
		{ kMe, 46001.0, { true, true, false, true, true, true } }, // the leader, a dissolve date set
		{ 201, 0, { true, true, true, false, true, false } }, // a vice
		{ 301, 0, { true, true, true, false, true, false } }, // an ordinary member
	};
	for (const Case &c : cases) {
		StandardGuild();
		host.playerId = c.me;
		manager.DissolveDate = c.dissolve;
		form.Page = 0;
		form.UpdatePostButtons();
		for (std::size_t i = 0; i < 6; ++i)
			EXPECT_EQ(form.MainButtons[i]->Visible, c.shown[i]) << c.me << " button " << i;
	}
	manager.Windows.Army = nullptr;
}

TEST_F(GuildMembersTest, PermissionsMessageSetsRightsByTheOneByte)
{
	StandardGuild();
	Receive(GuildBody(39, 24).I32(301).U8(3).U8(1).U8(1).U8(2).U8(5).U8(9).U8(1));
	EXPECT_EQ(GuildMembers[6].Permissions[1], 1);
	EXPECT_EQ(GuildMembers[6].Permissions[2], 0);
	host.arranged = -1;
	host.playerId = 301;
	Receive(GuildBody(39, 24).I32(301).U8(1).U8(2).U8(1));
	EXPECT_EQ(GuildMembers[6].Permissions[2], 1);
	EXPECT_EQ(host.arranged, 1);
}

TEST_F(GuildMembersTest, ACutGuildInfoNeverReadsPastTheBody)
{
	const std::string full = GuildInfo(1, 7, { { kMe, "Me" }, { 201, "Vice" } }).Rest();
	for (std::size_t n = 1; n < full.size(); n += 7)
		dispatcher.ReceiveMessage(39, full.substr(0, n));
	SUCCEED();
}

TEST_F(GuildMembersTest, LookUpsFollowTheTableNotTheirCache)
{
	StandardGuild();
	EXPECT_EQ(manager.FindMember(0), 0); // rows 3..5 hold id 0
	EXPECT_EQ(manager.GetOwnMemberIndex(), 1);
	std::swap(GuildMembers[1], GuildMembers[6]);
	EXPECT_EQ(manager.GetOwnMemberIndex(), 6);
	EXPECT_EQ(manager.IndexOfGuild(5), -1);
	EXPECT_EQ(manager.GetGuild(-1), nullptr);
}

TEST_F(GuildMembersTest, ResetEmptiesEveryRowAndTheLevelIsOne)
{
	StandardGuild();
	manager.GuildLevel = 3;
	manager.Resources[2] = 40;
	manager.Reset();
	EXPECT_EQ(GuildMemberCount, 0);
	EXPECT_EQ(manager.GuildLevel, 1);
	EXPECT_EQ(manager.Resources[2], 0);
	EXPECT_EQ(manager.PostHolders[0], 0);
	for (const rGuildMemberRec &row : GuildMembers) {
		EXPECT_EQ(row.Id, 0);
		EXPECT_EQ(row.State, 3);
	}
}

// 39/60 goes out once a second while the guild is at level 1 with 2,000 points, 20 members
// (leader included: the count less four plus the vices) and ten villages.
TEST_F(GuildMembersTest, TheUpgradeRequestNeedsEveryCondition)
{
	platform::FakeClock clock { 5000 };
	platform::SetClock(&clock);
	struct Case {
		std::uint8_t level;
		std::int32_t points, count;
		int villages;
		bool sends;
	};
	const Case cases[] = {
		{ 1, 2000, 23, 10, true },
		{ 1, 2000, 22, 10, false }, // 19 members
		{ 1, 1999, 23, 10, false },
		{ 2, 2000, 23, 10, false },
		{ 1, 2000, 23, 9, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.count);
		manager.GuildLevel = c.level;
		manager.GuildPoints = c.points;
		manager.ViceCount = 1;
		GuildMemberCount = c.count;
		host.villages = c.villages;
		manager.LastUpgradeCheck = 0;
		host.sent.clear();
		manager.UpgradeCheck(); // starts the second
		clock.Advance(999);
		manager.UpgradeCheck();
		EXPECT_TRUE(host.sent.empty());
		for (int second = 0; second < 2; ++second) {
			clock.Advance(1000);
			manager.UpgradeCheck();
		}
		EXPECT_EQ(host.sent.size(), c.sends ? 2u : 0u);
		for (const test::GuildSent &s : host.sent) {
			EXPECT_EQ(s.kind, 39);
			EXPECT_EQ(s.sub, 60);
		}
	}
	GuildMemberCount = 0;
	platform::SetClock(nullptr);
}

// The guild's goods: each message writes only the index it names.
TEST_F(GuildMembersTest, ResourceAndWeaponCountsLandOnTheirIndexes)
{
	Receive(GuildBody(39, 21).U8(3).I32(77));
	Receive(GuildBody(39, 21).U8(8).I32(5));
	Receive(GuildBody(39, 26).U8(4).I32(40));
	Receive(GuildBody(39, 26).U8(5).I32(9));
	Receive(GuildBody(39, 27).U8(1).I32(50));
	Receive(GuildBody(39, 27).U8(7).I32(110));
	Receive(GuildBody(39, 27).U8(8).I32(9));
	EXPECT_EQ(manager.Resources, (std::array<std::int32_t, 8> { 0, 0, 0, 77, 0, 0, 0, 0 }));
	EXPECT_EQ(manager.Weapons[4], 40);
	EXPECT_EQ(manager.Weapons[5], 50);
	EXPECT_EQ(manager.Weapons[11], 110);
	int set = 0;
	for (std::int32_t w : manager.Weapons)
		set += w != 0;
	EXPECT_EQ(set, 3);
}

// Hires and crafts by other members are told in a notice and the chat, their pieces joined
// as they stand; the player's own, other kinds and strangers tell nothing.
TEST_F(GuildMembersTest, HireAndCraftBroadcasts)
{
	StandardGuild();
	struct Case {
		const char *what;
		GuildBody body;
		std::string text;
		bool refreshed;
	};
	const Case cases[] = {
		{ "hire of kind 2", GuildBody(39, 71).U8(2).U16(9).I32(301).I32(3), "AnnUse guild mats Hired3withNpcMerc!", true },
		{ "hire of kind 1", GuildBody(39, 71).U8(1).U16(4).I32(301).I32(2), "AnnUse guild mats Hired2RankNpcMerc!", true },
		{ "own hire", GuildBody(39, 71).U8(1).U16(6).I32(kMe).I32(2), "", true },
		{ "stranger's hire", GuildBody(39, 71).U8(1).U16(7).I32(999).I32(2), "", false },
		{ "other kind", GuildBody(39, 71).U8(3).U16(7).I32(301).I32(2), "", true },
		{ "craft", GuildBody(39, 75).I32(302).U8(1).U16(5), "BobUse guild mats  crafted5pcs Item!", false },
		{ "craft of kind 2", GuildBody(39, 75).I32(302).U8(2).U16(5), "", false },
		{ "own craft", GuildBody(39, 75).I32(kMe).U8(1).U16(5), "", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.notices.clear();
		host.chat.clear();
		host.events.clear();
		Receive(c.body);
		const std::vector<std::string> told = c.text.empty() ? std::vector<std::string> {} : std::vector { c.text };
		EXPECT_EQ(host.notices, told);
		EXPECT_EQ(host.chat, told);
		EXPECT_EQ(host.events.size(), c.refreshed ? 1u : 0u);
	}
	EXPECT_EQ(manager.MercTotals[1], 7); // the stranger's total counts; only its text is dropped
	EXPECT_EQ(manager.MercTotals[2], 9);
}

TEST_F(GuildMembersTest, DonationResultsAndTheSiegeStockOfTheOwnLeader)
{
	StandardGuild();
	Receive(GuildBody(39, 22).U8(0));
	Receive(GuildBody(39, 22).U8(1));
	Receive(GuildBody(39, 22).U8(2));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Donated", "Can't donate" }));
	Receive(GuildBody(39, 72).I32(201).I32(1).I32(2).I32(3));
	EXPECT_EQ(host.siege, (std::array<std::uint32_t, 3> {}));
	Receive(GuildBody(39, 72).I32(kMe).I32(1).I32(2).I32(3));
	EXPECT_EQ(host.siege, (std::array<std::uint32_t, 3> { 1, 2, 3 }));
}

TEST_F(GuildMembersTest, MemberValuesBySelector)
{
	StandardGuild();
	const rGuildMemberRec &ann = GuildMembers[6];
	Receive(GuildBody(39, 23).U8(1).I32(301).I32(900));
	Receive(GuildBody(39, 23).U8(2).I32(301).I32(-4));
	Receive(GuildBody(39, 23).U8(3).I32(301).I32(12));
	Receive(GuildBody(39, 23).U8(4).I32(301).I32(200));
	Receive(GuildBody(39, 23).U8(1).I32(999).I32(1)); // no such member
	Receive(GuildBody(39, 23).U8(5).I32(301).I32(1)); // no such selector
	EXPECT_EQ(ann.Contribution, 900);
	EXPECT_EQ(ann.Value2, -4);
	EXPECT_EQ(ann.Value3, 12);
	EXPECT_EQ(ann.LevelExtra, 200);
	// A level byte that does not fit is the message's fault: nothing changes.
	EXPECT_EQ(dispatcher.ReceiveMessage(39, GuildBody(39, 23).U8(4).I32(301).I32(256).Rest()),
	    net::DispatchResult::Failed);
	EXPECT_EQ(ann.LevelExtra, 200);
}

TEST_F(GuildMembersTest, GuildStatusTakesTheLevelAndTellsOfAStronghold)
{
	Receive(GuildBody(39, 64).I32(0).I32(2500).I32(7).U8(2).U16(30).U8(0).U8(1));
	EXPECT_EQ(manager.GuildPoints, 2500);
	EXPECT_EQ(manager.GuildLevel, 2);
	EXPECT_EQ(manager.GuildLevelExtra, 30);
	EXPECT_EQ(manager.GuildWarFlag, 1);
	EXPECT_TRUE(host.notices.empty());
	Receive(GuildBody(39, 64).I32(0).I32(2600).I32(7).U8(2).U16(30).U8(1).U8(0));
	EXPECT_EQ(host.notices, (std::vector<std::string> { platform::Utf8ToBig5("恭喜貴軍團獲得據點") }));
	// A negative key is refused before anything is taken.
	EXPECT_EQ(dispatcher.ReceiveMessage(39, GuildBody(39, 64).I32(0).I32(1).I32(-1).U8(5).U16(1).U8(1).U8(0).Rest()),
	    net::DispatchResult::Failed);
	EXPECT_EQ(manager.GuildPoints, 2600);
	EXPECT_EQ(host.notices.size(), 1u);
}

} // namespace
} // namespace orvel
