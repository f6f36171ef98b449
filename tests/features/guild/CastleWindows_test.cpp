// The mercenary summoning window and its battle list, the siege battle list's entries,
// pages and applications, and the bulletin.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "features/guild/BulletinForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/FakeCastleHost.h"
#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/guild/SummonMercenaryForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Battle.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

using test::FakeCastleHost;
using test::GuildBody;
using App = FakeCastleHost::Application;

// The values fill the record by position, so this order has to match the order of its members:
// number, kind, guild, param.
rMercBattleRec Battle(std::uint16_t number, std::uint8_t kind, std::int32_t guild, std::uint8_t param)
{
	return { number, kind, guild, param };
}

// Builds a 70/9 body: one byte for the number of groups, then for each group a byte with its
// number of fights and one state byte per fight. {{1, 0, 1}} becomes 1, 3, 1, 0, 1 after the two
// type bytes. Both counts are single bytes, so neither may pass 255.
GuildBody FightList(const std::vector<std::vector<std::uint8_t>> &groups)
{
	GuildBody b(70, 9);
	b.U8(static_cast<std::uint32_t>(groups.size()));
	for (const auto &g : groups) {
		b.U8(static_cast<std::uint32_t>(g.size()));
		for (std::uint8_t s : g)
			b.U8(s);
	}
	return b;
}

// One layout serves two messages: with sub 14 the record is added to the battles, with sub 13 it
// is removed from them.
GuildBody Record(std::uint8_t sub, const rMercBattleRec &r)
{
	GuildBody b(70, sub);
	b.U16(r.Number).U8(r.Kind).I32(r.GuildId).U8(r.Param);
	return b;
}

// Joins the real windows and managers to fake hosts. A test hands a message to the dispatcher,
// whose castle routes change the windows through the globals set here, and then reads the windows'
// fields or what the hosts recorded. The destructor clears the globals because they point at
// members of the fixture, which are gone before the next test starts.
class CastleWindowsTest : public ::testing::Test {
protected:
	CastleWindowsTest()
	    : guildHost(guild)
	{
		castle.SetHost(&host);
		CastleManage = &castle;
		Hobra_OrganManage = &guild;
		SummonMercenaryForm = &summon;
		Ruvo_JoinWarForm = &list;
		BulletinForm = &bulletin;
		RegisterCastleRoutes(dispatcher.Registry(), castle);
	}
	~CastleWindowsTest() override
	{
		CastleManage = nullptr;
		Hobra_OrganManage = nullptr;
		SummonMercenaryForm = nullptr;
		Ruvo_JoinWarForm = nullptr;
		BulletinForm = nullptr;
	}

	// The first byte picks the route and is passed apart from the rest, as the dispatcher expects
	// it.
	net::DispatchResult Receive(const GuildBody &b)
	{
		return dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest());
	}
	// Entries count from 1 and slot 0 is left out. The copy goes as far as MercBattleCount, so it
	// can hold empty entries that the count still covers.
	std::vector<rMercBattleRec> Battles() const
	{
		std::vector<rMercBattleRec> out;
		for (int i = 1; i <= summon.MercBattleCount; ++i)
			out.push_back(summon.MercBattles[static_cast<std::size_t>(i)]);
		return out;
	}
	// The player as a member with the mercenary right and both kinds hired.
	void MemberWithMercRight()
	{
		guildHost.playerId = 1;
		GuildMemberCount = 1;
		GuildMembers[1] = {};
		GuildMembers[1].Id = 1;
		GuildMembers[1].Permissions[7] = 1;
		// Index 1 holds five mercenaries and index 2 none. That lets Summon(1) through to its
		// later checks, while Summon(4) is answered with "Not enough mercs".
		guild.MercTotals = { 0, 5, 0 };
	}

	FakeCastleHost host;
	TCastleManage castle;
	// Has to stay above guildHost, whose constructor takes it.
	THobra_OrganManage guild;
	test::FakeGuildHost guildHost;
	TSummonMercenaryForm summon;
	TRuvo_JoinWarForm list;
	TBulletinForm bulletin;
	// Declared after castle, so it is destroyed first and its routes do not outlive the manager
	// they were registered with.
	net::ReceiveDispatcher dispatcher;
};

TEST_F(CastleWindowsTest, FightListsOfNoneOrTooManyGroups)
{
	// A list of zero groups is still a valid answer: the window becomes ready, with nothing to
	// choose from.
	ASSERT_EQ(Receive(FightList({})), net::DispatchResult::Handled);
	EXPECT_EQ(summon.Ready, 1);
	EXPECT_EQ(summon.GroupCount, 0);
	for (int g = 1; g <= 3; ++g)
		EXPECT_EQ(summon.Combos[static_cast<std::size_t>(g)]->List->GetCount(), 0);
	// Four groups are one more than the three rows. The list is refused as a whole, and Ready
	// falls back from the 1 that the empty list had set.
	Receive(FightList({ { 1 }, { 1 }, { 1 }, { 1 } }));
	EXPECT_EQ(summon.Ready, 0);
	EXPECT_EQ(summon.GroupCount, 0);
}

TEST_F(CastleWindowsTest, FightListFillsTheRowsAndStatesFollow)
{
	Receive(FightList({ { 1, 0, 1 } }));
	ASSERT_EQ(summon.GroupCount, 1);
	EXPECT_EQ(summon.FightStates[1], (std::vector<std::uint8_t> { 1, 0, 1 }));
	EXPECT_EQ(summon.Combos[1]->List->GetCount(), 3);
	// 70/10 for map 10066 while one group is known, and a fight past the count: nothing.
	Receive(GuildBody(70, 10).U16(10066).U8(0).U8(1));
	Receive(GuildBody(70, 10).U16(10065).U8(0).U8(4));
	EXPECT_EQ(summon.FightStates[1], (std::vector<std::uint8_t> { 1, 0, 1 }));
	// The body is map, state, fight number. Fights count from 1 in the message and from 0 inside
	// FightStates[1], so state 1 for fight 2 lands at index 1, which held 0.
	Receive(GuildBody(70, 10).U16(10065).U8(1).U8(2));
	EXPECT_EQ(summon.FightStates[1][1], 1);
	// Typing 9 into a row of three fights shows 3; typing 0 empties it.
	summon.Combos[1]->SetText("9");
	summon.ClampFightNo();
	EXPECT_EQ(summon.Combos[1]->Text, "3");
	summon.Combos[1]->SetText("0");
	summon.ClampFightNo();
	EXPECT_EQ(summon.Combos[1]->Text, "");
}

TEST_F(CastleWindowsTest, SummonRefusalsAndTheRequestBody)
{
	// Group 1 has two fights and group 2 has one. The "1to1" in the third notice below is the
	// range of group 2, which the typed 5 exceeds.
	Receive(FightList({ { 1, 1 }, { 1 } }));
	summon.Summon(1); // no mercenary right: nothing
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(host.notices.empty());
	MemberWithMercRight();
	summon.Summon(4);
	summon.Summon(1); // the row's box is empty
	summon.Combos[2]->SetText("5");
	summon.Summon(2);
	summon.Summon(3); // row 3 is beyond the groups
	// Four calls give three notices: row 3 has no group behind it and stays silent.
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Not enough mercs", "Select fight or enter no",
	                            "Enter (Choose) 1to1's fight no." }));
	summon.Combos[1]->SetText("2");
	std::string sentBody;
	host.sent.clear();
	summon.Summon(1);
	ASSERT_EQ(host.sent, (std::vector<std::pair<std::uint8_t, std::uint8_t>> { { 70, 13 } }));
	// The request is emptied once it is sent, so its bytes can be read only while Send runs. The
	// capturing host below copies them at that moment.
	EXPECT_TRUE(summon.Request.empty());
	// The body the village family sends for 70/13: kind, group, fight number.
	struct Capture : FakeCastleHost {
		std::string body;
		void Send(std::uint8_t, std::uint8_t) override { body = SummonMercenaryForm->Request; }
	} capture;
	castle.SetHost(&capture);
	summon.Summon(1);
	EXPECT_EQ(capture.body, std::string("\x01\x01\x02", 3));
	// The capturing host is a local of this test and ends before the castle manager does, so the
	// pointer must go back to the fixture's host.
	castle.SetHost(&host);
}

TEST_F(CastleWindowsTest, SummonRefusalCodes)
{
	// Only two of the four codes have a text. Comparing the whole list of notices also proves that
	// the other two stay silent.
	for (std::uint8_t code : { 0, 1, 6, 7 })
		Receive(GuildBody(70, 12).U8(code));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Can't summon, battle is full", "Go to branch 1 for Guild War" }));
}

TEST_F(CastleWindowsTest, AnEntryWithAnyFieldZeroIsTakenByTheNextBattle)
{
	// The param of 0 makes this entry count as free, though its other three fields are set. The
	// second battle therefore overwrites it, and the count stays at 1 after two additions.
	summon.AddMercBattle(Battle(1, 1, 5001, 0));
	summon.AddMercBattle(Battle(2, 2, 5002, 3));
	EXPECT_EQ(Battles(), (std::vector<rMercBattleRec> { Battle(2, 2, 5002, 3) }));
	EXPECT_EQ(summon.MercBattleCount, 1);
	// A full entry keeps its place.
	summon.AddMercBattle(Battle(3, 1, 5001, 4));
	EXPECT_EQ(Battles(), (std::vector<rMercBattleRec> { Battle(2, 2, 5002, 3), Battle(3, 1, 5001, 4) }));
}

TEST_F(CastleWindowsTest, RemovingTheSecondOfThreeMovesTheThirdUp)
{
	for (std::uint16_t n : { 1, 2, 3 })
		Receive(Record(14, Battle(n, 1, 5001, static_cast<std::uint8_t>(n))));
	// The entries are written by hand because the list window is never shown here. The removal has
	// to reach both windows: the record leaves the battles and "OrgMercenary2" leaves the entries,
	// while the texts that remain keep their numbers.
	list.Entries = { "OrgMercenary1", "OrgMercenary2", "OrgMercenary3" };
	list.MercenaryCount = 3;
	Receive(Record(13, Battle(2, 1, 5001, 2)));
	EXPECT_EQ(summon.MercBattleCount, 3); // still covering one empty entry at the end
	EXPECT_EQ(summon.MercBattles[2], Battle(3, 1, 5001, 3));
	EXPECT_TRUE(summon.MercBattles[3].Empty());
	EXPECT_EQ(list.Entries, (std::vector<std::string> { "OrgMercenary1", "OrgMercenary3" }));
	EXPECT_EQ(list.MercenaryCount, 2);
	// A removal that matches nothing changes nothing.
	Receive(Record(13, Battle(9, 1, 5001, 2)));
	// The record shares its kind and guild with the battles that are left, so a different number
	// is enough to miss them.
	EXPECT_EQ(summon.MercBattles[2], Battle(3, 1, 5001, 3));
}

TEST_F(CastleWindowsTest, RemovalByNumberTakesEveryEntryOfThatNumber)
{
	// Number 1 stands in slots 1 and 3 with different kinds, guilds and params. 70/16 carries only
	// the number, so both must go, and the battle between them moves up to slot 1.
	for (const rMercBattleRec &b : { Battle(1, 1, 5001, 1), Battle(2, 1, 5001, 2), Battle(1, 2, 5002, 3) })
		Receive(Record(14, b));
	Receive(GuildBody(70, 16).U16(1));
	EXPECT_EQ(summon.MercBattles[1], Battle(2, 1, 5001, 2));
	EXPECT_TRUE(summon.HasBattleNumber(2));
	EXPECT_FALSE(summon.HasBattleNumber(1));
}

TEST_F(CastleWindowsTest, ReplacementIsLimitedByTheGroupsFights)
{
	// The body is a group byte, a 32-bit count, then the records in the same layout that 70/13 and
	// 70/14 use.
	GuildBody before(70, 15);
	before.U8(1).I32(1).U16(1).U8(1).I32(5001).U8(1);
	Receive(before); // not ready: ignored
	EXPECT_EQ(summon.MercBattleCount, 0);
	Receive(FightList({ { 1 }, { 1, 1, 1, 1 } }));
	GuildBody full(70, 15);
	// Group 2 has four fights, which gives a limit of 60 here. Of the 70 records ten are left out,
	// and the message still counts as handled.
	full.U8(2).I32(70);
	for (int k = 1; k <= 70; ++k)
		full.U16(static_cast<std::uint32_t>(k)).U8(1).I32(5001).U8(1);
	ASSERT_EQ(Receive(full), net::DispatchResult::Handled);
	EXPECT_EQ(summon.MercBattleLimit, 60);
	EXPECT_EQ(summon.MercBattleCount, 60);
	// A count far past the records reads what is there; a cut record ends the message.
	GuildBody cut(70, 15);
	// The second record stops after its kind, with no guild or param. Battle 7 was read whole and
	// stays although the message fails, and the 60 battles from before are already gone.
	cut.U8(1).I32(2000000000).U16(7).U8(1).I32(5001).U8(1).U16(8).U8(1);
	EXPECT_EQ(Receive(cut), net::DispatchResult::Failed);
	EXPECT_EQ(Battles(), (std::vector<rMercBattleRec> { Battle(7, 1, 5001, 1) }));
	// Group 0 or a count below 1 only empties the list.
	GuildBody none(70, 15);
	none.U8(0).I32(1).U16(1).U8(1).I32(5001).U8(1);
	Receive(none);
	EXPECT_EQ(summon.MercBattleCount, 0);
}

TEST_F(CastleWindowsTest, TheWarsEndForgetsTheFightsButNotTheBattles)
{
	Receive(FightList({ { 1 } }));
	Receive(Record(14, Battle(1, 1, 5001, 1)));
	// Ending the war takes back only what the fight list gave. The battles are kept, so the list
	// window can still show them.
	castle.SetWarActive(false);
	EXPECT_EQ(summon.Ready, 0);
	EXPECT_EQ(summon.MercBattleCount, 1);
	summon.Show();
	EXPECT_EQ(host.sent, (std::vector<std::pair<std::uint8_t, std::uint8_t>> { { 70, 12 }, { 39, 23 } }));
}

// ---- The siege battle list.

CastlePlayer InBattle(std::uint32_t id, std::uint8_t state = 2)
{
	// State 2, the default, is the one that gets a player listed. Tests pass 0 or 4 for a player
	// who must be left out.
	CastlePlayer p;
	p.Id = id;
	p.Name = "P" + std::to_string(id);
	p.BattleState = state;
	p.Level = 10;
	return p;
}

TEST_F(CastleWindowsTest, ShowListsTheSiegeTheMercenaryBattlesAndPlayersInBattle)
{
	castle.WarActive = 1;
	list.SiegeOn = 1;
	summon.AddMercBattle(Battle(1, 1, 5001, 7));
	summon.AddMercBattle(Battle(2, 2, 5002, 9));
	host.players = { InBattle(11), InBattle(12, 4), InBattle(13, 0), InBattle(14) };
	list.Show();
	EXPECT_TRUE(list.Visible);
	// The order is fixed: the siege, the mercenary battles, then the players by id. Players 12 and
	// 13 are missing because their states are 4 and 0.
	EXPECT_EQ(list.Entries, (std::vector<std::string> { "OrgNPCAtk", "OrgMercenary1", "OrgMercenary2", "11", "14" }));
	EXPECT_EQ(list.MercenaryCount, 2);
	// The argument is an index from 0, so 1 means the second entry. An entry that is not a
	// mercenary battle gives 0, and so does an index past the end.
	EXPECT_EQ(list.MercenaryNoOfEntry(1), 1);
	EXPECT_EQ(list.MercenaryNoOfEntry(3), 0);
	EXPECT_EQ(list.MercenaryNoOfEntry(9), 0);
	// The number is read from the entry's text, without regard to upper or lower case and with
	// more than one digit.
	list.Entries[1] = "orgmercenary12";
	EXPECT_EQ(list.MercenaryNoOfEntry(1), 12);
	// Off a castle map the mercenary battles are not listed at opening.
	host.map = 10067;
	list.Show();
	EXPECT_EQ(list.Entries, (std::vector<std::string> { "OrgNPCAtk", "11", "14" }));
	// In a battle the list does not open.
	list.Hide();
	host.states.BattleState = 2;
	list.Show();
	EXPECT_FALSE(list.Visible);
}

TEST_F(CastleWindowsTest, DrawingKeepsTheEntriesInStepAndTheSiegeFirst)
{
	// The window opens with nothing to list, so all the entries below are added by Draw and not by
	// Show.
	list.Show();
	list.SiegeOn = 1;
	summon.AddMercBattle(Battle(1, 1, 5001, 7));
	host.players = { InBattle(11) };
	list.Draw();
	EXPECT_EQ(list.Entries, (std::vector<std::string> { "OrgNPCAtk", "OrgMercenary1", "11" }));
	// The buttons are indexed by row from 1, whatever the row holds: the siege is row 1, the
	// battle row 2 and the player row 3.
	EXPECT_TRUE(list.SiegeGuestButton->Visible);
	EXPECT_TRUE(list.MercGuestButtons[2]->Visible);
	EXPECT_TRUE(list.PlayerJoinButtons[3]->Visible);
	// The player leaves the battle (state 4), the battle's kind empties, the siege ends.
	host.players[0].BattleState = 4;
	host.players[0].GuestMark = true;
	summon.MercBattles[1].Kind = 0;
	list.SiegeOn = 0;
	list.Draw();
	EXPECT_TRUE(list.Entries.empty());
	// Dropping a player's entry also takes back the mark set on that player.
	EXPECT_FALSE(host.players[0].GuestMark);
	EXPECT_FALSE(list.PrevPageButton->Visible);
	EXPECT_FALSE(list.SiegeGuestButton->Visible);
}

TEST_F(CastleWindowsTest, PagesOfFifteen)
{
	list.Show();
	for (std::uint32_t id = 1; id <= 15; ++id)
		host.players.push_back(InBattle(100 + id));
	list.Draw();
	EXPECT_EQ(list.PageCount(), 1);
	host.players.push_back(InBattle(200));
	list.Draw();
	EXPECT_EQ(list.PageCount(), 2);
	list.NextPageClick();
	EXPECT_EQ(list.Page, 2);
	list.NextPageClick();
	// A further click on the last page stays there.
	EXPECT_EQ(list.Page, 2);
	list.Draw();
	// Button indexes start again on each page: the sixteenth entry is row 1 of page 2.
	EXPECT_TRUE(list.PlayerGuestButtons[1]->Visible);
	EXPECT_FALSE(list.PlayerGuestButtons[2]->Visible);
	// Entries going while the last page shows: the page falls back in the same pass.
	host.players.back().BattleState = 0;
	list.Draw();
	EXPECT_EQ(list.Page, 1);
	list.PrevPageClick();
	EXPECT_EQ(list.Page, 1);
}

TEST_F(CastleWindowsTest, NoJoinButtonsWhileInTheCityWar)
{
	// The flag hides the join button on all three kinds of row but leaves the guest button, so
	// watching stays possible.
	host.warFlag = 1;
	list.Show();
	list.SiegeOn = 1;
	summon.AddMercBattle(Battle(1, 1, 5001, 7));
	host.players = { InBattle(11) };
	list.Draw();
	EXPECT_TRUE(list.SiegeGuestButton->Visible);
	EXPECT_FALSE(list.SiegeJoinButton->Visible);
	EXPECT_TRUE(list.MercGuestButtons[2]->Visible);
	EXPECT_FALSE(list.MercJoinButtons[2]->Visible);
	EXPECT_TRUE(list.PlayerGuestButtons[3]->Visible);
	EXPECT_FALSE(list.PlayerJoinButtons[3]->Visible);
}

TEST_F(CastleWindowsTest, TheSixButtonsSendTheirApplications)
{
	castle.WarActive = 1;
	list.SiegeOn = 1;
	summon.AddMercBattle(Battle(2, 1, 5001, 7));
	CastlePlayer leader = InBattle(11);
	// With TeamState 2 the application names the team's leader, 30, and not the player's own id,
	// 11.
	leader.TeamState = 2;
	leader.TeamLeaderId = 30;
	host.players = { leader };
	struct Case {
		void (TRuvo_JoinWarForm::*click)(int);
		int row;
		App app;
		bool spectator;
	};
	// Row 2 is the mercenary battle, whose number 2 and param 7 go into the application. Row 3 is
	// the player. Only the two guest clicks turn the spectator flag on.
	const Case rows[] = {
		{ &TRuvo_JoinWarForm::GuestMercenaryClick, 2, App { 42, 2, 7 }, true },
		{ &TRuvo_JoinWarForm::JoinMercenaryClick, 2, App { 41, 2, 7 }, false },
		{ &TRuvo_JoinWarForm::GuestPlayerClick, 3, App { 4, 30, 0 }, true },
		{ &TRuvo_JoinWarForm::JoinPlayerClick, 3, App { 5, 30, 0 }, false },
	};
	for (const Case &c : rows) {
		host.applications.clear();
		host.spectator = false;
		// Each click closes the window, so it has to be opened again for the next case.
		list.Show();
		(list.*c.click)(c.row);
		EXPECT_EQ(host.applications, std::vector<App> { c.app }) << std::get<0>(c.app);
		EXPECT_EQ(host.spectator, c.spectator) << std::get<0>(c.app);
		EXPECT_FALSE(list.Visible);
	}
	EXPECT_TRUE(host.players[0].GuestMark);
	// The siege buttons' two applications, as the battle family encodes them.
	host.applications.clear();
	list.Show();
	list.GuestSiegeClick();
	list.Show();
	list.JoinSiegeClick();
	ASSERT_EQ(host.applications.size(), 2u);
	std::vector<std::string> bodies;
	for (const App &a : host.applications)
		bodies.push_back(net::EncodeBattleApplication(
		    net::BattleEntrySub::Apply, { std::get<0>(a), std::get<1>(a), std::get<2>(a) }));
	// The two bodies differ only in their third byte, 0x2c for watching and 0x2b for joining. The
	// length is given because the strings contain zero bytes.
	EXPECT_EQ(bodies, (std::vector<std::string> { std::string("\x0b\x02\x2c\x01\x00\x00\x00\x00\x00", 9),
	                      std::string("\x0b\x02\x2b\x01\x00\x00\x00\x00\x00", 9) }));
	// After the siege ended its buttons send nothing.
	host.applications.clear();
	list.SiegeOn = 0;
	list.GuestSiegeClick();
	EXPECT_TRUE(host.applications.empty());
}

TEST_F(CastleWindowsTest, ApplicationRefusals)
{
	summon.AddMercBattle(Battle(1, 1, 5001, 7));
	CastlePlayer p = InBattle(11);
	struct Case {
		bool otherBath, ownBath, fishing, questLock;
		bool join;
		std::string notice;
	};
	// Several states are set at once to fix which one is reported. For a join, fishing comes
	// before the baths. The other player's bath comes before the player's own. The quest lock
	// stops a join but not watching.
	const Case cases[] = {
		{ true, true, false, false, false, "Can't do, player in bath" },
		{ false, true, true, false, false, "Can't do in bath" },
		{ true, true, true, false, true, "Fishing now" },
		{ true, true, false, false, true, "Can't do, player in bath" },
		{ false, false, false, true, true, "Unable to apply, player is busy" },
		{ false, false, false, true, false, "" }, // watching a busy player is allowed
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.applications.clear();
		p.InBath = c.otherBath;
		p.QuestLock = c.questLock;
		host.players = { p };
		host.states = {};
		host.states.InBath = c.ownBath;
		host.states.Fishing = c.fishing;
		host.map = 10067; // no mercenary rows: the player is row 1
		list.Show();
		if (c.join)
			list.JoinPlayerClick(1);
		else
			list.GuestPlayerClick(1);
		EXPECT_EQ(host.notices, c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice });
		EXPECT_EQ(host.applications.size(), c.notice.empty() ? 1u : 0u);
	}
	// The mercenary rows check only the player's own states.
	host.map = 10065;
	// Back on a castle map with the war on, the mercenary battle is listed again as row 1 and the
	// player moves to row 2.
	castle.WarActive = 1;
	host.notices.clear();
	host.states = {};
	host.states.Mining = true;
	host.applications.clear();
	list.Show();
	list.JoinMercenaryClick(1);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Mining now" }));
	EXPECT_TRUE(host.applications.empty());
	// A player who left the battle before the click: nothing, no text.
	host.states = {};
	host.notices.clear();
	// No Draw runs before the click, so row 2 still holds this player's entry. The click has to
	// test the state again and not rely on the row.
	host.players[0].BattleState = 0;
	list.GuestPlayerClick(2);
	EXPECT_TRUE(host.notices.empty());
	EXPECT_TRUE(host.applications.empty());
}

TEST_F(CastleWindowsTest, SiegeMessage)
{
	// Four messages leave one line of text, so three of these codes show nothing, and the siege is
	// still on after the last of them.
	for (std::uint8_t code : { 1, 0, 3, 2 })
		Receive(GuildBody(39, 74).U8(code));
	EXPECT_EQ(list.SiegeOn, 1);
	ASSERT_EQ(host.lines.size(), 1u);
	EXPECT_EQ(host.lines[0], (FakeCastleHost::Line { "Monsters rallied near Castle to attack", 1, 10 }));
}

TEST_F(CastleWindowsTest, BulletinModes)
{
	// Mode 1 adds a text after those already there, mode 2 leaves the memo alone and mode 0
	// empties it. The texts arrive without opening the window.
	Receive(GuildBody(2, 9).U8(1).Raw("First"));
	Receive(GuildBody(2, 9).U8(1).Raw("Second"));
	Receive(GuildBody(2, 9).U8(2).Raw("Ignored"));
	EXPECT_EQ(bulletin.Memo->AddedTexts, (std::vector<std::string> { "First", "Second" }));
	EXPECT_FALSE(bulletin.Visible);
	Receive(GuildBody(2, 9).U8(0));
	EXPECT_TRUE(bulletin.Memo->FullText.empty());
}

} // namespace
} // namespace orvel
