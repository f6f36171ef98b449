// The guild's timed questions and their answer codes, the alliance list message and its
// order, the command window's rights request and the state choice of the member list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyCommand.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel {
namespace {

using test::GuildBody;

// Feeds question and alliance messages through the dispatcher and plays the player's part by
// calling the question's handlers. The fake host keeps the questions, the notices and the sent
// answers for checking.
class GuildQuestionsTest : public ::testing::Test {
protected:
	GuildQuestionsTest()
	    : host(manager)
	{
		Hobra_OrganManage = &manager;
		RegisterGuildRoutes(dispatcher.Registry(), manager);
		// Player 500 is in the world, so the tests can use that id as an asker who is present.
		host.AddWorld(500, "Inviter");
	}
	// The global must not outlive the manager member it points to.
	~GuildQuestionsTest() override { Hobra_OrganManage = nullptr; }

	void Receive(const GuildBody &b)
	{
		ASSERT_EQ(dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest()),
		    net::DispatchResult::Handled);
	}
	// The reference points into host.questions, so clearing that list ends it; fetch it again
	// after each message. A question must have been received first.
	GuildQuestion &LastQuestion()
	{
		EXPECT_FALSE(host.questions.empty());
		return host.questions.back();
	}

	THobra_OrganManage manager;
	test::FakeGuildHost host;
	net::ReceiveDispatcher dispatcher;
};

// These values go out as the answer itself, so the numbers are fixed here apart from the names.
TEST(GuildAnswerCodes, OkCancelAndTimeOut)
{
	EXPECT_EQ(kAnswerOk, 1);
	EXPECT_EQ(kAnswerCancel, 2);
	EXPECT_EQ(kAnswerTimedOut, 3);
}

TEST_F(GuildQuestionsTest, EachQuestionAnswersByItsButton)
{
	struct Case {
		GuildBody body;
		std::uint8_t sendKind, sendSub;
		std::uint32_t durationMs;
	};
	GuildMembers[1].Id = 500;
	GuildMembers[1].Name = "Leader";
	GuildMemberCount = 1;
	// The reply's sub number is not the question's own: 18 is answered by 14 and 19 by 13. The
	// alliance question also stays open twice as long, 10 seconds.
	const Case cases[] = {
		{ GuildBody(39, 3).I32(500), 39, 3, 5000 }, // the guild invitation
		{ GuildBody(39, 18).I32(500), 39, 14, 5000 }, // asked to be a vice
		{ GuildBody(39, 19).I32(500), 39, 13, 5000 }, // asked to be the leader
		{ GuildBody(43, 1).U32(77).I32(500).I32(9), 43, 2, 10000 }, // asked to ally
	};
	using Pick = std::function<void()> GuildQuestion::*;
	// Pointers to the three handlers let one loop try each of them on each question, 12 rounds in
	// all. OnHide stands for the time running out.
	const std::pair<Pick, std::uint8_t> answers[] = { { &GuildQuestion::OnOk, 1 }, { &GuildQuestion::OnCancel, 2 },
		{ &GuildQuestion::OnHide, 3 } };
	for (const Case &c : cases) {
		for (const auto &[pick, code] : answers) {
			// Cleared each round, so exactly one answer must come from this handler.
			host.questions.clear();
			host.sent.clear();
			Receive(c.body);
			GuildQuestion &q = LastQuestion();
			EXPECT_EQ(q.DurationMs, c.durationMs);
			(q.*pick)();
			ASSERT_EQ(host.sent.size(), 1u) << int(c.sendSub);
			EXPECT_EQ(host.sent[0].kind, c.sendKind);
			EXPECT_EQ(host.sent[0].sub, c.sendSub);
			EXPECT_EQ(host.sent[0].answer, code) << int(c.sendSub);
		}
	}
	// The member table is global, and a count left behind would reach the next test.
	GuildMemberCount = 0;
}

TEST_F(GuildQuestionsTest, TheInvitationNamesItsSenderAndTargetsIt)
{
	Receive(GuildBody(39, 3).I32(500));
	GuildQuestion &q = LastQuestion();
	EXPECT_NE(q.Text.find("Inviter"), std::string::npos);
	EXPECT_EQ(q.SpeakerId, 500);
	// Letting the question run out still sends an answer, addressed to the inviter.
	q.OnHide();
	EXPECT_EQ(host.sent.back().target, 500);
}

TEST_F(GuildQuestionsTest, AllyAnswerWhenTheAskerLeftSendsNothing)
{
	// Player 600 was never added to the world, so the answer has nobody to go to: a notice
	// replaces it and the stored target is cleared.
	Receive(GuildBody(43, 1).U32(77).I32(600).I32(9));
	LastQuestion().OnHide();
	EXPECT_TRUE(host.sent.empty());
	ASSERT_FALSE(host.notices.empty());
	EXPECT_EQ(host.notices.back(), "Leader offline");
	EXPECT_EQ(manager.AllyTarget, 0u);
}

// Appends one guild's record and returns the body. Only the alliance, guild, leader, name and sort
// key vary; the remaining fields are empty or zero.
GuildBody &AllyRecord(GuildBody &b, std::uint32_t alliance, std::uint32_t guild, std::int32_t leader,
    std::string_view name, std::uint8_t sortKey)
{
	return b.U32(alliance).U32(guild).I32(leader).Text("").Text(name).U8(sortKey).U8(0).U8(0).I32(0).U8(0).U16(0);
}

TEST_F(GuildQuestionsTest, AllyListKeepsTheOwnRecordApartAndSortsTheOthers)
{
	// Set before the message arrives: the record whose leader is 100 is taken as the own guild's.
	manager.GuildLeaderId = 100;
	GuildBody b(43, 4);
	AllyRecord(b, 0, 11, 201, "Low", 1);
	AllyRecord(b, 5, 12, 202, "Allied", 0);
	AllyRecord(b, 0, 13, 203, "High", 9);
	AllyRecord(b, 5, 10, 100, "Own", 3); // the own guild's record comes last
	Receive(b);
	EXPECT_EQ(manager.OwnAlliance.GuildId, 10u);
	EXPECT_EQ(manager.OwnAlliance.AllianceId, 5u);
	std::vector<std::string> names;
	for (const auto &r : manager.AllyList)
		names.push_back(r->GuildName);
	// The own alliance goes first, so Allied leads despite its sort key of 0. The others follow by
	// falling key, 9 before 1.
	EXPECT_EQ(names, (std::vector<std::string> { "Allied", "High", "Low" }));
	EXPECT_TRUE(manager.IsAllyLeader(203));
	// The own leader is no ally leader, as the own record is kept out of the list.
	EXPECT_FALSE(manager.IsAllyLeader(100));
	EXPECT_EQ(manager.KeepOwnAlliance(), 1);
}

TEST_F(GuildQuestionsTest, CommandWindowSendsItsOwnPairOnce)
{
	TJarvo_ArmyCommand command;
	host.playerId = 100;
	host.AddWorld(301, "Ann");
	GuildMemberCount = 6;
	GuildMembers[6].Id = 301;
	GuildMembers[6].CommandFlags = {};
	GuildMembers[6].CommandFlags[3] = 1; // army type 2
	// The window is given the table row, 6, while the request must carry the member's id, 301.
	command.ShowForMember(6);
	struct Case {
		std::int32_t tag;
		std::uint8_t a, b;
	};
	const Case cases[] = { { 0, 1, 1 }, { 1, 4, 1 } };
	for (const Case &c : cases) {
		host.sent.clear();
		command.CommandClick(c.tag);
		ASSERT_EQ(host.sent.size(), 1u);
		EXPECT_EQ(host.sent[0].sub, 16);
		// Asserted, not just expected, because the next lines read through it.
		ASSERT_TRUE(host.sent[0].permission);
		EXPECT_EQ(host.sent[0].permission->MemberId, 301);
		EXPECT_EQ(host.sent[0].permission->A, c.a) << c.tag;
		EXPECT_EQ(host.sent[0].permission->B, c.b) << c.tag;
		// The pair is used up by sending, so a later request cannot carry it again.
		EXPECT_FALSE(manager.PendingPermission);
	}
	// The row is global too and is put back to its default state.
	GuildMembers[6] = rGuildMemberRec {};
	GuildMemberCount = 0;
}

TEST_F(GuildQuestionsTest, KickAndPostRequestsCarryTheirMember)
{
	struct Case {
		// The four requests share one signature, so a member pointer picks the sender and only the
		// sub number differs.
		void (THobra_OrganManage::*send)(std::int32_t);
		std::uint8_t sub;
	};
	const Case cases[] = { { &THobra_OrganManage::SendKick, 7 }, { &THobra_OrganManage::SendMakeVice, 10 },
		{ &THobra_OrganManage::SendRemoveVice, 11 }, { &THobra_OrganManage::SendGiveLeader, 12 } };
	for (const Case &c : cases) {
		host.sent.clear();
		(manager.*c.send)(301);
		ASSERT_EQ(host.sent.size(), 1u);
		EXPECT_EQ(host.sent[0].sub, c.sub);
		EXPECT_EQ(host.sent[0].target, 301);
		// The target is held only while the request is sent and is zero again afterwards.
		EXPECT_EQ(manager.TargetId, 0);
	}
}

TEST_F(GuildQuestionsTest, InvitationFromTheMenuChecksTheTarget)
{
	host.clickAction = 18;
	struct Case {
		std::int32_t id;
		bool busy;
		std::uint16_t map;
		bool sends;
	};
	// The first case passes, and each of the others changes a single value, so a refusal can only
	// come from that one.
	const Case cases[] = {
		{ 500, false, 1, true },
		{ 500, true, 1, false }, // busy
		{ 150, false, 1, false }, // a Cupid
		{ 500, false, 10079, false }, // a map without invitations
	};
	for (const Case &c : cases) {
		host.sent.clear();
		host.map = c.map;
		host.inviteTarget = GuildMapPlayer { c.id, nullptr, nullptr, nullptr, c.busy };
		manager.InviteFromMenu();
		// The sent list is cleared for each case, so anything in it comes from this call.
		EXPECT_EQ(!host.sent.empty(), c.sends) << c.id << " " << c.busy << " " << c.map;
		if (c.sends) {
			EXPECT_EQ(host.sent[0].target, c.id);
		}
	}
}

} // namespace
} // namespace orvel
