// The castle and guild-war state: the war notices and their effects, the owner results,
// the defender names, the enemy rule and the castle-city rules; the battle-royale notices,
// places and win count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/Castle_Manage.h"
#include "features/guild/FakeCastleHost.h"
#include "features/guild/FakeGuildHost.h"
#include "net/Kestu_Connect_Recv.h"

namespace orvel {
namespace {

using test::FakeCastleHost;
using test::GuildBody;
using Line = FakeCastleHost::Line;

// Feeds byte messages of kinds 70 and 77 through a dispatcher into a castle manager and compares
// what a recording host and the manager's own fields hold afterwards. The fixture wires the host,
// the global manager pointer and the routes first, so a test only builds a body and sends it. The
// host keeps adding to its lists, so a test that checks one message after others clears them in
// between. Rules that need no message, such as the enemy rule, are asked of the manager directly
// after the host's fields are set. The id below has to equal the fake host's default player id.
constexpr std::int32_t kCastleMe = 1;

class CastleTest : public ::testing::Test {
protected:
	// The manager gets its host before its routes are registered, so the first message already
	// finds somewhere to put its notices and lines.
	CastleTest()
	{
		castle.SetHost(&host);
		CastleManage = &castle;
		RegisterCastleRoutes(dispatcher.Registry(), castle);
	}
	// The global pointer aims at a member of this fixture, so it is cleared before that member is
	// destroyed.
	~CastleTest() override { CastleManage = nullptr; }

	// Splits the body the way the dispatcher takes it: the kind byte as a number, the rest as
	// text. Handled is expected even for a message that changes nothing, such as a list cut short;
	// a body that must fail goes to the dispatcher directly. A failed assertion ends only this
	// helper, and the test runs on.
	void Receive(const GuildBody &b)
	{
		ASSERT_EQ(dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest()),
		    net::DispatchResult::Handled);
	}
	// Fits the codes that carry nothing after the code byte; codes with more fields build their
	// body and use Receive.
	void Notice(std::uint8_t code) { Receive(GuildBody(70, 1).U8(code)); }
	// An expected chat line spoken by the local player, on channel 0.
	static Line Own(std::string text) { return { std::move(text), kCastleMe, 0 }; }
	// Speaker 0 marks a line that belongs to no player; comparing whole lines therefore also
	// checks who speaks.
	static Line System(std::string text) { return { std::move(text), 0, 0 }; }

	// Members are destroyed from last to first, so the dispatcher goes before the castle it routes
	// to, and the castle before the host whose address it was given.
	FakeCastleHost host;
	TCastleManage castle;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(CastleTest, PlainNoticesGoWhereTheirCodeSaysAndSetThePhase)
{
	// One code with everything it may leave behind: cursor is the number of cursor resets, phase
	// and war are the manager's state afterwards.
	struct Case {
		std::uint8_t code;
		std::vector<std::string> notices;
		std::vector<Line> lines;
		int cursor;
		std::uint8_t phase, war;
	};
	// Code 5 gives phase 3 and an active war, while 19 makes the war active and leaves the phase
	// at 0. Codes 43 and 44 put the same text in both a notice and a chat line. Codes 0 and 52
	// have no effect at all.
	const Case cases[] = {
		{ 1, { "Have to be in guild to enter" }, {}, 1, 0, 0 },
		{ 3, { "?reparing Guild War" }, {}, 0, 2, 0 },
		{ 4, {}, { Own("Weekly Guild War starts in 5 mins.") }, 0, 2, 0 },
		{ 5, {}, { Own("Guild War started!") }, 0, 3, 1 },
		{ 6, {}, { Own("Guild War ending in 5 min. Last chance to siege the Castle!") }, 0, 4, 0 },
		{ 19, {}, { Own("Guild War event has begun! Go to the battlefield to join!") }, 0, 0, 1 },
		{ 24, {}, { System("Please leave this venue 5mins before the event") }, 0, 0, 0 },
		{ 36, { "Less than 7 days " }, {}, 0, 0, 0 },
		{ 43, { "No action or standby timeout9round, you leave next turn due to idle" },
		    { System("No action or standby timeout9round, you leave next turn due to idle") }, 0, 0, 0 },
		{ 44, { "No action or standby timeout10round, leaving fight" },
		    { System("No action or standby timeout10round, leaving fight") }, 0, 0, 0 },
		{ 0, {}, {}, 0, 0, 0 },
		{ 52, {}, {}, 0, 0, 0 },
	};
	for (const Case &c : cases) {
		FakeCastleHost fresh;
		// Both objects are overwritten in place, so the global pointer and the registered routes
		// still reach the same castle. The new castle value has not been given a host, which is
		// why SetHost is called again.
		host = fresh;
		castle = TCastleManage {};
		castle.SetHost(&host);
		Notice(c.code);
		// The code is printed as an int because a std::uint8_t would come out as a character.
		EXPECT_EQ(host.notices, c.notices) << int(c.code);
		EXPECT_EQ(host.lines, c.lines) << int(c.code);
		EXPECT_EQ(host.cursorResets, c.cursor) << int(c.code);
		EXPECT_EQ(castle.WarPhase, c.phase) << int(c.code);
		EXPECT_EQ(castle.WarActive, c.war) << int(c.code);
	}
}

TEST_F(CastleTest, WarOverNamesTheDefenderOrTheNpcsAndStopsTheCountdown)
{
	// An empty name is how the message says that no guild defended, and it selects the NPC
	// sentence.
	for (const std::string name : { "Hawks", "" }) {
		host.lines.clear();
		// The previous pass ended the war, so each pass starts it again to give the message
		// something to stop.
		Notice(5);
		Receive(GuildBody(70, 1).U8(11).I32(30));
		// Without this check, the false expected at the end could also mean that the countdown
		// never started.
		ASSERT_TRUE(host.countdownRunning);
		// Drops the line that code 5 wrote, leaving just the two lines of the war's end.
		host.lines.clear();
		Receive(GuildBody(70, 1).U8(7).Text(name));
		const std::string first
		    = name.empty() ? "Guild War over! NPCs have defended!" : "Guild War over! Congrat Hawks defended Castle";
		EXPECT_EQ(host.LineTexts(), (std::vector<std::string> { first, "Welcome to join Guild War next time!" }));
		EXPECT_EQ(castle.WarActive, 0);
		EXPECT_EQ(castle.WarPhase, 0);
		EXPECT_FALSE(host.countdownRunning);
		// The countdown is set to 0 as well as stopped; it neither stays at 30 nor returns to the
		// fake's initial -1.
		EXPECT_EQ(host.countdown, 0);
	}
}

TEST_F(CastleTest, OwnerResultsSetTheOwnerByResult)
{
	struct Case {
		std::uint8_t code, result;
		std::vector<std::string> notices, lines;
		std::string owner;
	};
	// Code 10 answers with notices and code 8 with chat lines. Result 1 takes the name sent, 2 and
	// 3 empty it although the body still carries Hawks, and 9 under code 10 keeps the old name in
	// silence.
	const Case cases[] = {
		{ 10, 1, { "Grats HawksNew castle owner!" }, {}, "Hawks" },
		{ 10, 2, { "No guild own castle" }, {}, "" },
		{ 10, 3, { "No Guild War this week" }, {}, "" },
		{ 10, 9, {}, {}, "Old" },
		{ 8, 1, {}, { "Grats [Hawks]New castle owner!", "Guild War over! Come again next week" }, "Hawks" },
		{ 8, 2, {}, { "no Guild [Hawks ]City currently unoccupied", "Guild War over! Come again next week" }, "" },
		{ 8, 3, {}, {}, "" }, // no result line and no "Come again", yet the war ends
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.lines.clear();
		// A name that no message carries, so a kept owner can be told from a cleared or replaced
		// one.
		castle.OwnerGuildName = "Old";
		// With the war running, the zeros checked below are a change made by the message.
		Notice(5);
		host.lines.clear();
		Receive(GuildBody(70, 1).U8(c.code).U8(c.result).Text("Hawks").I32(5001));
		EXPECT_EQ(host.notices, c.notices) << int(c.code) << "/" << int(c.result);
		EXPECT_EQ(host.LineTexts(), c.lines) << int(c.code) << "/" << int(c.result);
		EXPECT_EQ(castle.OwnerGuildName, c.owner);
		// The id is expected whatever the result, even where the name is emptied or kept.
		EXPECT_EQ(castle.OwnerGuildId, 5001);
		EXPECT_EQ(castle.WarActive, 0);
		EXPECT_EQ(castle.WarPhase, 0);
	}
}

TEST_F(CastleTest, ANegativeGuildIdDropsTheOwnerMessages)
{
	castle.OwnerGuildName = "Old";
	castle.OwnerGuildId = 7;
	// An active war shows that a negative id drops the whole message: had code 8 or 10 been
	// carried out, the war would have ended.
	Notice(5);
	for (const std::uint8_t code : { 8, 10 })
		Receive(GuildBody(70, 1).U8(code).U8(1).Text("Hawks").I32(-1));
	// Code 23 has no result byte; the name follows the code at once.
	Receive(GuildBody(70, 1).U8(23).Text("Hawks").I32(-5));
	EXPECT_EQ(castle.OwnerGuildName, "Old");
	EXPECT_EQ(castle.OwnerGuildId, 7);
	EXPECT_EQ(castle.WarActive, 1);
	// A silent owner update with a valid id changes the owner and nothing else.
	host.lines.clear();
	Receive(GuildBody(70, 1).U8(23).Text("Wolves").I32(5002));
	EXPECT_EQ(castle.OwnerGuildName, "Wolves");
	EXPECT_EQ(castle.OwnerGuildId, 5002);
	EXPECT_EQ(castle.WarActive, 1);
	EXPECT_TRUE(host.lines.empty());
}

TEST_F(CastleTest, ReturnCountdownSpeaksOnlyWhileTheWarRuns)
{
	// No war has started yet: the countdown is taken over and runs, but the player is told
	// nothing.
	Receive(GuildBody(70, 1).U8(11).I32(45));
	EXPECT_EQ(host.countdown, 45);
	EXPECT_TRUE(host.countdownRunning);
	EXPECT_TRUE(host.notices2.empty());
	Notice(5);
	// The same code during a war also writes a notice with the seconds sent, here 20.
	Receive(GuildBody(70, 1).U8(11).I32(20));
	EXPECT_EQ(host.notices2, (std::vector<std::string> { "Left20sec to continue battle" }));
}

TEST_F(CastleTest, NamedLinesOfTheCastleAndTheSanctum)
{
	// The byte after the code counts the names that follow, and the names are joined by a comma
	// without a space.
	Receive(GuildBody(70, 1).U8(21).U8(2).Text("Ann").Text("Bob"));
	Receive(GuildBody(70, 1).U8(22).U8(1).Text("Cid"));
	Receive(GuildBody(70, 1).U8(21).U8(3).Text("Ann")); // cut short: nothing
	// Code 15 has one byte before the name, while code 33 goes straight to the name.
	Receive(GuildBody(70, 1).U8(15).U8(0).Text("Hawks"));
	Receive(GuildBody(70, 1).U8(33).Text("Hawks"));
	// Five messages give four lines, as the one that promises three names and brings one writes
	// nothing, not even a shorter list.
	EXPECT_EQ(host.LineTexts(),
	    (std::vector<std::string> { "Ann,Bob  in Castle!", "Cid  in Sanctum!", "Grats [Hawks ]Castle been defended",
	        "Guild War starting. Defender guild: Hawks and its allies, prepare yourselves!" }));
}

TEST_F(CastleTest, StructureBrokenKeepsItsFieldsWithinOneBytePositions)
{
	host.npcNames[20159] = "Gate";
	// Counted from the kind byte at 0, the id starts at 5 + firstLength + secondLength: three
	// leading bytes and two length bytes come before it. Lengths 200 and 50 put it at 255, 200 and
	// 51 at 256, 252 and 0 at 257. The returned line count is 1 when the message was accepted and
	// 0 when it was dropped.
	const auto broken = [this](std::size_t firstLength, std::size_t secondLength, std::uint16_t npc) {
		host.lines.clear();
		Receive(GuildBody(70, 1).U8(51).Text(std::string(firstLength, 'a')).Text(std::string(secondLength, 'b')).U16(npc));
		return host.lines.size();
	};
	EXPECT_EQ(broken(3, 2, 20159), 1u);
	EXPECT_EQ(host.lines[0].text, "Gate of [aaa] of bb broken");
	// The NPC id's place at 255 is the last one a byte can hold; 256 drops the message.
	EXPECT_EQ(broken(200, 50, 20159), 1u);
	EXPECT_EQ(broken(200, 51, 20159), 0u);
	EXPECT_EQ(broken(252, 0, 20159), 0u);
	// An NPC record past the table's limit drops it; an unknown NPC gives an empty name.
	EXPECT_EQ(broken(3, 2, 60000), 0u);
	// The fake answers an unlisted id with an empty name rather than with nothing, so the line is
	// written and begins with a space.
	EXPECT_EQ(broken(3, 2, 1234), 1u);
	EXPECT_EQ(host.lines[0].text, " of [aaa] of bb broken");
}

TEST_F(CastleTest, SiegeDamageEvents)
{
	// These messages carry no NPC id, so the names are listed here for the host to answer with.
	host.npcNames = { { 20160, "Gate" }, { 12083, "Guard" } };
	Receive(GuildBody(70, 6).U8(1).Text("Wolves"));
	Receive(GuildBody(70, 6).U8(2).Text("Guard A"));
	// An empty name under code 2 changes the wording to the sentence without a name.
	Receive(GuildBody(70, 6).U8(2).Text(""));
	// Code 3 adds neither a line nor a notice, as the totals below confirm.
	Receive(GuildBody(70, 6).U8(3).Text("x"));
	EXPECT_EQ(host.LineTexts(), (std::vector<std::string> { "Gate by Wolves broken, GuardDefense deducted" }));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "City guard is Guard A broken", "Guard has been destoryed" }));
}

TEST_F(CastleTest, DefenderNamesReplacedOrSetAndCut)
{
	// 70/4 sends the count before the map selector, 70/3 the selector before the count. Here two
	// names go to selector 1, which is map 10065, in slots 1 and 3.
	Receive(GuildBody(70, 4).U8(2).U8(1).U8(1).Text("A").U8(3).Text("C"));
	EXPECT_EQ(castle.GetDefenderName(10065, 1), "A");
	// GetDefenderName counts filled slots, not slot numbers: C sits in slot 3 but is the second
	// name, and there is no third.
	EXPECT_EQ(castle.GetDefenderName(10065, 2), "C");
	EXPECT_EQ(castle.GetDefenderName(10065, 3), "");
	EXPECT_EQ(castle.GetDefenderName(10066, 1), "");
	// 70/4 with count 0 changes nothing; 70/3 with count 0 empties the map's slots.
	Receive(GuildBody(70, 4).U8(0).U8(1));
	EXPECT_EQ(castle.GetDefenderName(10065, 1), "A");
	Receive(GuildBody(70, 3).U8(1).U8(0));
	EXPECT_EQ(castle.GetDefenderName(10065, 1), "");
	// A name of 20 characters keeps its first 17; a slot outside 1..4 is read and skipped.
	Receive(GuildBody(70, 3).U8(3).U8(3).U8(5).Text("skipped").U8(2).Text("ABCDEFGHIJKLMNOPQRST").U8(4).Text("D"));
	// The array is read by selector and real slot: A to T is cut after Q. Slot 4 holds D, which
	// the next line finds as the second name.
	EXPECT_EQ(castle.DefenderNames[3][2], "ABCDEFGHIJKLMNOPQ");
	EXPECT_EQ(castle.GetDefenderName(10068, 2), "D");
	// A selector outside 1..3 changes nothing.
	Receive(GuildBody(70, 3).U8(4).U8(0));
	// 70/5 empties one slot, given by selector and slot number: slot 4 goes, so map 10068 has no
	// second name left.
	Receive(GuildBody(70, 5).U8(3).U8(4));
	EXPECT_EQ(castle.GetDefenderName(10068, 2), "");
	// Slot 5 is out of range, so the name in slot 2 stays and is the first one counted.
	Receive(GuildBody(70, 5).U8(3).U8(5));
	EXPECT_EQ(castle.GetDefenderName(10068, 1), "ABCDEFGHIJKLMNOPQ");
}

TEST_F(CastleTest, ThePhaseMessageSetsThePhaseOnly)
{
	// The value is stored as sent: 9 is not among the phases the plain notices set, and the war
	// does not become active through it.
	Receive(GuildBody(70, 11).U8(9));
	EXPECT_EQ(castle.WarPhase, 9);
	EXPECT_EQ(castle.WarActive, 0);
}

TEST_F(CastleTest, EnemyPlayerTruthTable)
{
	struct Case {
		std::uint16_t map;
		std::uint32_t id;
		std::uint8_t warFlag, team;
		std::uint32_t otherLeader, ownLeader;
		bool enemy;
	};
	// The war flag in the table is the other player's. Team state 1 compares the other player's
	// own id with the local leader, and state 2 compares the leader ids, so 7 against 9 is an
	// enemy and 9 against 9 is not. In the last row a member has leader 0, and a team that cannot
	// be told is not treated as hostile.
	const Case cases[] = {
		{ 10065, 7, 1, 0, 0, 0, true }, // flagged, in no team
		{ 10067, 7, 1, 0, 0, 0, false }, // not a castle city
		{ 10065, kCastleMe, 1, 0, 0, 0, false }, // the local player
		{ 10065, 8, 1, 0, 0, 0, false }, // not on the map
		{ 10065, 7, 0, 0, 0, 0, false }, // no war flag
		{ 10065, 7, 1, 1, 7, 7, false }, // leads the local player's team
		{ 10065, 7, 1, 1, 7, 9, true }, // leads another team
		{ 10065, 7, 1, 2, 9, 9, false }, // a member of the local player's team
		{ 10065, 7, 1, 2, 3, 9, true }, // a member of another team
		{ 10065, 7, 1, 2, 0, 9, false },
	};
	for (const Case &c : cases) {
		host.map = c.map;
		host.leaderId = c.ownLeader;
		// The listed player has id 7 in each row, so asking for 8 finds nobody and asking for
		// kCastleMe meets the local player.
		CastlePlayer p;
		p.Id = 7;
		p.WarFlag = c.warFlag;
		p.TeamState = c.team;
		p.TeamLeaderId = c.otherLeader;
		host.players = { p };
		EXPECT_EQ(castle.IsEnemyPlayer(c.id), c.enemy)
		    << c.map << " " << c.id << " " << int(c.team) << " " << c.otherLeader << " " << c.ownLeader;
	}
}

TEST_F(CastleTest, CastleCityRules)
{
	// 10067 lies between the castle maps by number but is not one of them, so a plain range check
	// would be wrong. A trade allowed there gives no notice.
	EXPECT_FALSE(castle.RefuseTradeOnCastleMap(10067));
	EXPECT_TRUE(host.notices.empty());
	EXPECT_TRUE(castle.RefuseTradeOnCastleMap(10068));
	EXPECT_TRUE(castle.RefuseStallOnCastleMap(10065));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Can't trade here", "Stalls not allowed" }));
	// Being in the city war needs both the local player's war flag and a castle map; with the flag
	// still set, 10067 gives false.
	host.warFlag = 1;
	host.map = 10066;
	EXPECT_TRUE(castle.IsPlayerInCityWar());
	host.map = 10067;
	EXPECT_FALSE(castle.IsPlayerInCityWar());
	// The fake returns this NPC for whatever cell is asked, so the cell 1, 1 has no meaning. 20160
	// counts as a defence and a siege NPC, but not as a city guard.
	host.fighterNpc = 20160;
	EXPECT_TRUE(castle.IsDefenceNpcAtCell(1, 1));
	EXPECT_FALSE(castle.IsCityGuardAtCell(1, 1));
	EXPECT_TRUE(castle.IsSiegeNpcAtCell(1, 1));
	host.fighterNpc = 12085;
	EXPECT_TRUE(castle.IsCityGuardAtCell(1, 1));
	// Static and decided by the number alone: the name Gate given to 20159 in another test has no
	// bearing on it.
	EXPECT_FALSE(TCastleManage::IsCastleGateNpc(20159));
	EXPECT_TRUE(TCastleManage::IsCastleGateNpc(20158));
}

TEST_F(CastleTest, RoyaleNoticesSwitchTheEventAndResetTheCursor)
{
	Receive(GuildBody(77, 3).U8(0)); // cut short
	// The fake starts at 99, so this 0 was written: a body too short for the two-byte count sets
	// the wins to 0 instead of leaving them.
	EXPECT_EQ(host.royaleWins, 0);
	Receive(GuildBody(77, 3).U16(12));
	EXPECT_EQ(host.royaleWins, 12);
	Receive(GuildBody(77, 1).U8(3)); // the end without a start still speaks
	// The optional is empty until the host is called, so false here proves that the end was passed
	// on.
	EXPECT_EQ(host.royaleRunning, std::optional<bool>(false));
	Receive(GuildBody(77, 1).U8(1));
	EXPECT_EQ(host.royaleRunning, std::optional<bool>(true));
	Receive(GuildBody(77, 1).U8(9));
	Receive(GuildBody(77, 1).U8(16));
	// Nothing is cleared between the messages, so the lines, notices and cursor resets are totals
	// over codes 3, 1, 9 and 16.
	EXPECT_EQ(host.lines.size(), 2u);
	EXPECT_EQ(host.lines[0], Own("Battle Royale has ended. Thanks for participation!"));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Loser can't PK" }));
	EXPECT_EQ(host.cursorResets, 1);
}

TEST_F(CastleTest, RoyaleResultsWriteThreeLinesOnlyWhenAllListsArrived)
{
	// Three lists follow each other, each a four-byte count and then its names. Each name is
	// written with a comma after it, and the count closes the line, so an empty list still gives a
	// line with 0.
	Receive(GuildBody(77, 2).I32(1).Text("Ann").I32(0).I32(2).Text("Bob").Text("Cid"));
	EXPECT_EQ(host.lines, (std::vector<Line> { System("First place: Ann,(1 "), System("Second place: (0 "),
	                          System("Third place: Bob,Cid,(2 ") }));
	host.lines.clear();
	// A count far beyond the names ends at the first missing name: no line at all.
	GuildBody cut(77, 2);
	// The huge count must not drive a loop or an allocation. The first list is complete, yet its
	// line is held back until the third has been read.
	cut.I32(1).Text("Ann").I32(2000000000).Text("Bob");
	// Called directly because Receive would insist on Handled.
	EXPECT_EQ(dispatcher.ReceiveMessage(77, cut.Rest()), net::DispatchResult::Failed);
	EXPECT_TRUE(host.lines.empty());
}

} // namespace
} // namespace orvel
