// The team manager: the apply and invite checks, the team copies kept from the server's
// team messages, the refusals, and the request box's time-out.
#include "TeamTestKit.h"

#include "features/party/Team_Recv.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel::test {
namespace {

// Starts each test with the local player, id 1, and one other player, Ally, with id 20 in slot 5.
// Messages name ids while the chosen target is given by slot, so the two numbers are kept apart.
class TeamManageTest : public TeamTest {
protected:
	void SetUp() override
	{
		TeamTest::SetUp();
		target = &Other(5, 20, "Ally");
		// A request makes the local player walk to the target's walk target, so these values show
		// whose place was taken.
		target->WalkTargetX = 300;
		target->WalkTargetY = 310;
		manage->Chosen.Index = 5;
		player->MapNo = 10001;
	}
	// Builds the join message and hands it straight to the manager, without the dispatcher. The
	// last byte decides on the welcome line in the chat; tests that only need a team leave it at
	// 0.
	void Join(std::uint32_t leader, std::uint32_t joiner, bool show = false)
	{
		std::string b = Body({ 5 });
		PutId(b, leader);
		PutId(b, joiner);
		b.push_back(show ? 1 : 0);
		team.RevJoin(b);
	}
	TPlayers *target = nullptr;
};

// Each state of the local player or the target, alone, gives the first notice of its check.
TEST_F(TeamManageTest, ApplyAndInviteChecksGiveTheirNoticeInOrder)
{
	struct Case {
		const char *name;
		std::function<void(TPlayer &, TPlayers &)> set;
		const char *apply; // nullptr: not a check of this request
		const char *invite;
	};
	const std::vector<Case> cases {
		{ "no interaction map", [](TPlayer &me, TPlayers &) { me.MapNo = 10079; }, "Can't team here", "Can't team here" },
		{ "own stall", [](TPlayer &me, TPlayers &) { me.PetStallOpen = 1; }, "Unable to team", "Unable to team" },
		{ "own fishing", [](TPlayer &me, TPlayers &) { me.Fishing = 1; }, "Fishing now", "Fishing now" },
		{ "target in bath", [](TPlayer &, TPlayers &t) { t.Bathing = 1; }, "Can't do, player in bath",
		    "Can't do, player in bath" },
		{ "own bath", [](TPlayer &me, TPlayers &) { me.InBath = 1; }, "Can't do in bath", "Can't do in bath" },
		{ "target mining", [](TPlayer &, TPlayers &t) { t.Mining = 1; }, "Mining now", "Mining now" },
		{ "target quest lock", [](TPlayer &, TPlayers &t) { t.QuestLock = 1; }, "Unable to apply, player is busy",
		    "Unable to apply, player is busy" },
		{ "target stall", [](TPlayer &, TPlayers &t) { t.ItemStallOpen = 1; }, "Unable to team", "Unable to team" },
		{ "target in vehicle", [](TPlayer &, TPlayers &t) { t.VehicleState = 2; }, nullptr, "Player is in vehicle" },
		{ "target spectating", [](TPlayer &, TPlayers &t) { t.FightState = 4; }, "Player is spectating!",
		    "Player is spectating!" },
		{ "target fighting", [](TPlayer &, TPlayers &t) { t.FightState = 1; }, "Target is in battle",
		    "Target is in battle" },
		{ "game master", [](TPlayer &, TPlayers &t) { t.Id = 150; }, "Unable to team", "Unable to team" },
		{ "own vehicle", [](TPlayer &me, TPlayers &) { me.VehicleState = 2; }, "Exit vehicle first", nullptr },
		// Two states at once: the earlier check wins.
		{ "bath and fishing", [](TPlayer &me, TPlayers &t) {
		     me.Fishing = 1;
		     t.Bathing = 1;
		 }, "Fishing now", "Fishing now" },
		{ "own stall and target fishing", [](TPlayer &me, TPlayers &t) {
		     me.UtensilStallOpen = 1;
		     t.Fishing = 1;
		 }, "Unable to team", "Unable to team" },
	};
	for (const Case &c : cases) {
		for (const bool invite : { false, true }) {
			const char *expected = invite ? c.invite : c.apply;
			// The two requests differ in the vehicle check: applying looks at the player's own
			// vehicle, inviting at the target's. The other half of each case is skipped.
			if (expected == nullptr) continue;
			SCOPED_TRACE(std::string(c.name) + (invite ? " (invite)" : " (apply)"));
			// Each pass gets a new player, so no state of the case before is left. The global
			// pointer must follow at once, as the assignment destroys the old object.
			player = std::make_unique<TPlayer>();
			Player = player.get();
			player->Id = 1;
			player->MapNo = 10001;
			// The slot is freed and filled again for the same reason. From here on the loop works
			// with t and not with the fixture's target.
			Players.Free(5);
			TPlayers &t = Other(5, 20, "Ally");
			c.set(*player, t);
			teamHost.notices.clear();
			teamHost.sent.clear();
			if (invite) {
				// Inviting is tried as the leader of a team, state 1, so that the state set by the
				// case is what stops it.
				player->TeamState = 1;
				teamHost.pending = 16;
				team.InviteToTeam();
			} else {
				teamHost.pending = 2;
				team.ApplyToJoin();
			}
			// The first notice counts, since it shows which check came first when two states are
			// set.
			EXPECT_EQ(teamHost.FirstNotice(), expected);
			EXPECT_TRUE(teamHost.sent.empty());
		}
	}
}

TEST_F(TeamManageTest, ApplyToAMemberAsksItsLeader)
{
	TPlayers &leader = Other(7, 30, "Boss");
	leader.WalkTargetX = 500;
	leader.WalkTargetY = 520;
	// Ally is a member, state 2, under leader 30. The request has to go past the clicked player to
	// Boss in slot 7.
	target->TeamState = 2;
	target->TeamLeaderId = 30;
	teamHost.pending = 2;
	team.ApplyToJoin();
	ASSERT_EQ(teamHost.walkedTo.size(), 1u);
	EXPECT_EQ(teamHost.walkedTo[0], std::make_pair(500, 520));
	EXPECT_EQ(team.TargetId, 30);
	ASSERT_EQ(teamHost.sent.size(), 1u);
	// 0x1e is 30, the leader's id, in four bytes with the low byte first.
	EXPECT_EQ(teamHost.sent[0].body, Hex("0d011e000000"));
}

TEST_F(TeamManageTest, AWalkThatCannotStartSendsNothing)
{
	teamHost.walks = false;
	teamHost.pending = 2;
	// An old target id is set beforehand to show that the failed walk clears it.
	team.TargetId = 99;
	team.ApplyToJoin();
	EXPECT_EQ(teamHost.notices, std::vector<std::string> { "Can't join!!" });
	EXPECT_EQ(team.TargetId, 0);
	EXPECT_TRUE(teamHost.sent.empty());
}

TEST_F(TeamManageTest, InviteOnlyPlayersInNoTeam)
{
	player->TeamState = 1;
	teamHost.pending = 16;
	// A target with state 1 leads a team itself, so no invitation goes out. With state 0 the same
	// call sends one to id 20, 0x14.
	target->TeamState = 1;
	team.InviteToTeam();
	EXPECT_TRUE(teamHost.sent.empty());
	target->TeamState = 0;
	team.InviteToTeam();
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "13/7" });
	EXPECT_EQ(teamHost.sent[0].body, Hex("0d0714000000"));
}

TEST_F(TeamManageTest, JoinCopiesTheLeadersListToEveryMember)
{
	Join(20, 1, true);
	EXPECT_EQ(target->TeamState, 1);
	// The count leaves out the leader: after one join it is 1, and the list starts with the joined
	// player.
	EXPECT_EQ(target->TeamMemberCount, 1);
	EXPECT_EQ(player->TeamState, 2);
	EXPECT_EQ(player->TeamLeaderId, 20u);
	EXPECT_EQ(player->TeamMember[0].Id, 1u);
	// The local player's own entry carries slot 0.
	EXPECT_EQ(player->TeamMember[0].Slot, 0);
	EXPECT_EQ(teamHost.chat, std::vector<std::string> { "10:Welcome[Hero] joined team" });
}

TEST_F(TeamManageTest, JoinToAFullTeamChangesNothing)
{
	target->TeamState = 1;
	target->TeamMemberCount = 3;
	// Three members besides the leader fill a team. The join must leave both sides alone, so the
	// player does not become a member of a team that has no entry for him.
	target->TeamMember = { TeamMemberRef { 41, 0 }, TeamMemberRef { 42, 0 }, TeamMemberRef { 43, 0 } };
	Join(20, 1);
	EXPECT_EQ(target->TeamMemberCount, 3);
	EXPECT_EQ(player->TeamState, 0);
}

// Starts from a full set of copies: Ally leads, the local player is entry 0 and Bard, id 21, is
// entry 1. The order of the two joins fixes the order of the entries.
class TeamLeaveTest : public TeamManageTest {
protected:
	void SetUp() override
	{
		TeamManageTest::SetUp();
		member = &Other(6, 21, "Bard");
		Join(20, 1);
		Join(20, 21);
	}
	TPlayers *member = nullptr;
};

TEST_F(TeamLeaveTest, TheLeaderLeavingEndsTheTeamForEveryone)
{
	// The marks and the pending id are set first; otherwise finding them at 0 after the team's end
	// would say nothing.
	player->FanMark = member->FanMark = 1;
	player->TeamPendingId = 99;
	team.RevLeave(20, true);
	EXPECT_EQ(player->TeamPendingId, 0u);
	EXPECT_EQ(player->TeamMemberCount, 0);
	EXPECT_EQ(player->TeamMember[0].Id, 0u);
	// The local player and the others have different classes, so the list needs the casts to their
	// common base.
	for (const TBasePlayer *c : { static_cast<TBasePlayer *>(player.get()), static_cast<TBasePlayer *>(target),
	         static_cast<TBasePlayer *>(member) }) {
		EXPECT_EQ(c->TeamState, 0);
		EXPECT_EQ(c->FanMark, 0);
	}
	EXPECT_EQ(player->TeamLeaderId, 0u);
	EXPECT_EQ(teamHost.notices, std::vector<std::string> { "Ally team ended" });
	EXPECT_EQ(teamHost.chat, std::vector<std::string> { "10:Ally team ended" });
}

TEST_F(TeamLeaveTest, TheLastMemberLeavingLeavesTheLeaderAlone)
{
	team.RevLeave(21, false);
	EXPECT_EQ(target->TeamMemberCount, 1);
	// The player's copy shrinks together with the leader's list, and the remaining entry is still
	// his own.
	EXPECT_EQ(player->TeamMemberCount, 1);
	EXPECT_EQ(player->TeamMember[0].Id, 1u);
	EXPECT_EQ(member->TeamState, 0);
	team.RevLeave(1, false);
	EXPECT_EQ(target->TeamMemberCount, 0);
	// With no member left the leader goes back to state 0 as well, so a team of one does not
	// remain.
	EXPECT_EQ(target->TeamState, 0);
	EXPECT_EQ(player->TeamState, 0);
}

// A leave naming an id in no entry still lowers the leader's count: the last entry drops
// off every copy, though its member is not cleared.
TEST_F(TeamLeaveTest, ALeaveOfAnIdInNoEntryStillLowersTheCount)
{
	// Only the leader id ties this player to the team; no list names him.
	Other(8, 77, "Stranger").TeamLeaderId = 20;
	team.RevLeave(77, true);
	// The count falls from 2 to 1 and entry 1, Bard's, is emptied. Bard keeps state 2, because the
	// leave named 77 and not him.
	EXPECT_EQ(target->TeamMemberCount, 1);
	EXPECT_EQ(target->TeamMember[1].Id, 0u);
	EXPECT_EQ(player->TeamMemberCount, 1);
	EXPECT_EQ(player->TeamMember[0].Id, 1u);
	EXPECT_EQ(player->TeamState, 2);
	EXPECT_EQ(member->TeamState, 2);
}

TEST_F(TeamManageTest, TeamListStopsAtARecordOfMoreThanThreeMembers)
{
	Other(6, 21, "Bard");
	// The first record is complete: leader 20 with one member, 21. The second names 21 as leader
	// with a count of 4, which is over the limit and ends the reading.
	std::string b = Body({ 6 });
	PutId(b, 20);
	b.push_back(1);
	PutId(b, 21);
	PutId(b, 21);
	b.push_back(4);
	team.RevTeamList(b);
	EXPECT_EQ(target->TeamState, 1);
	EXPECT_EQ(target->TeamMemberCount, 1);
	// Bard stays a member from the first record. State 1 here would mean that the second record
	// had been applied before its count was tested.
	EXPECT_EQ(Players.At(6)->TeamState, 2);
}

TEST_F(TeamManageTest, RefusalsFourAndFiveDependOnTheMap)
{
	struct Case {
		std::uint16_t map;
		std::uint8_t code;
		const char *notice;
	};
	// Codes 4 and 5 have a text of their own on each of two maps. On an ordinary map such as 10001
	// they stay silent, which the nullptr cases expect as an empty list.
	for (const Case &c : { Case { 10991, 4, "Can't team, player won more than you" },
	         Case { 10991, 5, "Don't recruit players with less wins" },
	         Case { 12925, 4, "Can't team up, you haven't reached this floor yet" },
	         Case { 12925, 5, "Can't team, player has less wins" }, Case { 10001, 4, nullptr },
	         Case { 10001, 5, nullptr } }) {
		SCOPED_TRACE(std::to_string(c.map) + " code " + std::to_string(c.code));
		teamHost.notices.clear();
		player->MapNo = c.map;
		team.RevRefusal(Body({ 13, c.code }));
		EXPECT_EQ(teamHost.notices, c.notice != nullptr ? std::vector<std::string> { c.notice } : std::vector<std::string> {});
	}
}

TEST_F(TeamManageTest, MarkersClearTheTeamsMembersButNotTheLeader)
{
	Other(6, 21, "Bard");
	Join(20, 1);
	Join(20, 21);
	target->FanMark = player->FanMark = 1;
	// A message without an id changes nothing, so the player's mark is still set.
	team.RevSetFanMarker(Body({ 11 }));
	EXPECT_EQ(player->FanMark, 1);
	std::string b = Body({ 11 });
	PutId(b, 21);
	// Naming Bard takes the marks from the members of his team and then sets his own. The player's
	// falls to 0, while Ally's stays at 1, as the leader is not in the member list.
	team.RevSetFanMarker(b);
	EXPECT_EQ(player->FanMark, 0);
	EXPECT_EQ(target->FanMark, 1);
	EXPECT_EQ(Players.At(6)->FanMark, 1);
}

class TeamBoxTest : public TeamManageTest {
protected:
	ScopedWindow<THobra_AskTeamMenu> ask { Hobra_AskTeamMenu };
	ScopedWindow<THobra_InviteTeamMenu> invite { Hobra_InviteTeamMenu };
	ScopedWindow<THobra_FNpcTeamMenu> menu { Hobra_FNpcTeamMenu };
	TJarvo_HInputDevice input;
};

TEST_F(TeamBoxTest, ARequestLeftAloneAnswersThreeOnce)
{
	std::string b = Body({ 1 });
	PutId(b, 20);
	b.push_back(2);
	ask->ShowRequest(b);
	ASSERT_TRUE(ask->Visible);
	// The limit is 5,000 ms: at 4,999 the box still waits and one tick later it answers.
	teamHost.tick += 4999;
	ask->Paint(input);
	EXPECT_TRUE(teamHost.sent.empty());
	teamHost.tick += 1;
	ask->Paint(input);
	// The second paint comes after the box has timed out and must not send the answer again.
	ask->Paint(input);
	EXPECT_FALSE(ask->Visible);
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "13/3" });
	// The third byte, 3, is the answer for no reply, followed by the id of the player who asked,
	// 20.
	EXPECT_EQ(teamHost.sent[0].body, Hex("0d030314000000"));
	EXPECT_EQ(teamHost.notices, std::vector<std::string> { "Haven't responded for too long" });
}

TEST_F(TeamBoxTest, TheTimeOutCountsAcrossTheTickWrap)
{
	// The tick is an unsigned 32-bit count that starts again at 0. From 0xFFFFF000 to 0x500 it is
	// 0x1000 + 0x500 = 0x1500, so the time passed has to be taken as an unsigned difference.
	teamHost.tick = 0xFFFFF000u;
	std::string b = Body({ 9 });
	PutId(b, 20);
	invite->ShowInvite(b);
	teamHost.tick = 0x00000500u; // 5,376 ms later
	invite->Paint(input);
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "13/8" });
	EXPECT_EQ(teamHost.sent[0].body, Hex("0d080314000000"));
}

TEST_F(TeamBoxTest, AnAcceptedApplicationAnswersWithTen)
{
	std::string b = Body({ 1 });
	PutId(b, 20);
	b.push_back(2);
	ask->ShowRequest(b);
	ask->Accept();
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "13/10" });
	// Accepting clears the kind of request. That keeps the later paint, 6,000 ms on, from sending
	// a time-out answer for a request already settled.
	EXPECT_EQ(ask->RequestKind, 0);
	teamHost.tick += 6000;
	ask->Paint(input);
	EXPECT_EQ(teamHost.sent.size(), 1u);
}

TEST_F(TeamBoxTest, AnswerNoticesNameThePlayerAsked)
{
	// The menu's slot 5 and the id 20 in the message both lead to Ally, whose name starts the
	// notice.
	menu->TargetSlot = 5;
	team.TargetId = 20;
	std::string b = Body({ 3, 3 });
	PutId(b, 20);
	team.RevAnswer(b);
	EXPECT_EQ(teamHost.notices, std::vector<std::string> { "Ally ignore" });
	// The answer from the message is also kept in the request box.
	EXPECT_EQ(ask->Answer, 3);
}

TEST_F(TeamManageTest, MapNpcStateOutsideTheTableChangesNothing)
{
	// 101 and 0 lie just outside the table at either end. A sound would show that an entry had
	// been changed.
	team.RevMapNpcShowState(Body({ 1, 101, 0, 1 }));
	team.RevMapNpcShowState(Body({ 1, 0, 0, 1 }));
	EXPECT_TRUE(teamHost.sounds.empty());
}

// The routes: a player leaving the map (1/1) first leaves the team copies; the leave of the
// local player's last member (13/4) puts the function buttons back to no team.
TEST_F(TeamLeaveTest, TheRoutesApplyTheTeamMessages)
{
	net::ReceiveDispatcher receiver;
	RegisterTeamReceive(receiver.Registry());
	// The empty handler takes the place of the one that removes a player from the map. The team
	// copies must be updated although it does nothing itself.
	receiver.Registry().Register(1, 1, [](net::BodyReader &) {});
	std::string gone = Body({ 1 });
	PutId(gone, 21);
	EXPECT_EQ(receiver.ReceiveMessage(1, gone), net::DispatchResult::Handled);
	// Bard's going leaves only the local player in Ally's list, which makes him the last member
	// for the message that follows.
	EXPECT_EQ(target->TeamMemberCount, 1);
	std::string left = Body({ 4 });
	PutId(left, 1);
	left.push_back(1);
	EXPECT_EQ(receiver.ReceiveMessage(13, left), net::DispatchResult::Handled);
	EXPECT_EQ(player->TeamState, 0);
	EXPECT_EQ(teamHost.teamMode, 1);
	// Refusals take the same route: code 3 of 13/14 ends in its notice, here compared with the
	// newest one because the leave before may have added its own.
	EXPECT_EQ(receiver.ReceiveMessage(13, Body({ 14, 3 })), net::DispatchResult::Handled);
	EXPECT_EQ(teamHost.notices.back(), "Can't use bath");
}

} // namespace
} // namespace orvel::test
