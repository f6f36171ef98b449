// The alliance window: its buttons by the player's post and the number of allies, the
// stronghold table's messages, the player's stay in a stronghold, dissolving and the trip request;
// the contribution window.
#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/ContributiveInfoForm.h"
#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/SocialTestKit.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// Drives an alliance window against fake hosts and checks what it shows, what it stores from
// server bodies and what it sends. The fixture fills one manager with allies and a leader id and
// publishes it through the global Hobra_OrganManage, so the window works on the same data the test
// sets. Server answers go in through Receive, while clicks are called directly on the window.
// Results are read from the window's fields and from the hosts' records of requests, questions and
// notices. The last test borrows the fixture for the contribution window, which takes its values
// from the global GuildMembers.
class AllianceTest : public test::SocialTest {
protected:
	AllianceTest()
	    : guildHost(manager)
	{
		// The button test makes the local player leader by setting GuildLeaderId to this same 7,
		// and a plain member by setting 8.
		guildHost.playerId = 7;
		Hobra_OrganManage = &manager;
	}
	// The destructor body runs before the members are destroyed, so the global is already null
	// when manager goes.
	~AllianceTest() override { Hobra_OrganManage = nullptr; }

	void Allies(std::size_t n)
	{
		// The list is rebuilt on each call, so a row asking for two allies gets exactly 6001 and
		// 6002, whatever the row before it left.
		manager.AllyList.clear();
		for (std::size_t i = 0; i < n; ++i) {
			auto rec = std::make_unique<rAllyGuildRec>();
			rec->GuildId = 6001 + static_cast<std::uint32_t>(i);
			rec->LeaderId = 0; // no leader to mail
			manager.AllyList.push_back(std::move(rec));
		}
	}
	void Receive(void (TAllianceInfoForm::*handler)(net::BodyReader &), std::uint8_t kind, const std::string &payload)
	{
		net::BodyReader body(kind, payload);
		(window.*handler)(body);
	}

	// Must stay above guildHost: members are built in declaration order, and guildHost's
	// constructor is given this manager.
	THobra_OrganManage manager;
	test::FakeGuildHost guildHost;
	TAllianceInfoForm window;
};

TEST_F(AllianceTest, ButtonsFollowThePostAndTheNumberOfAllies)
{
	struct Case {
		bool leader;
		std::size_t allies;
		bool alliance1, alliance2, dissolve, mail1, mail2;
		const char *mail2Picture;
	};
	// A leader loses one alliance button per ally, from the first on, and keeps the dissolve
	// button even with none. A plain member gets neither, but sees both mail icons whatever the
	// number of allies. The second icon's picture differs in one row alone, the leader with a
	// single ally.
	const std::vector<Case> cases {
		{ true, 0, true, true, true, false, false, "icon_mail_1" },
		{ true, 1, false, true, true, true, true, "icon_mailGary_1" },
		{ true, 2, false, false, true, true, true, "icon_mail_1" },
		{ false, 0, false, false, false, true, true, "icon_mail_1" },
		{ false, 2, false, false, false, true, true, "icon_mail_1" },
	};
	for (const Case &c : cases) {
		manager.GuildLeaderId = c.leader ? 7 : 8;
		Allies(c.allies);
		// Held at 1 for every row, so that the first stronghold button varies with the number of
		// allies alone.
		window.CanEnter1 = 1;
		window.UpdateButtons();
		const std::string what = std::string(c.leader ? "leader" : "member") + " with " + std::to_string(c.allies);
		EXPECT_EQ(bool(window.AllianceButtons[1]->Visible), c.alliance1) << what;
		EXPECT_EQ(bool(window.AllianceButtons[2]->Visible), c.alliance2) << what;
		EXPECT_EQ(bool(window.DissolveButton->Visible), c.dissolve) << what;
		EXPECT_EQ(bool(window.MailIcons[1]->Visible), c.mail1) << what;
		EXPECT_EQ(bool(window.MailIcons[2]->Visible), c.mail2) << what;
		EXPECT_EQ(window.MailIcons[2]->PicName, c.mail2Picture) << what;
		// The stronghold button needs an ally and the state of the frame before.
		EXPECT_EQ(bool(window.StrongholdButtons[1]->Visible), c.allies >= 1) << what;
		EXPECT_FALSE(window.StrongholdButtons[2]->Visible) << what;
	}
	// The window still stands as the last row left it: a plain member with two allies, both given
	// LeaderId 0.
	window.MailClick(2); // no second ally behind it
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(AllianceTest, TheStrongholdTableTakesThreeGuildsAndTheirUpdates)
{
	// Guild 5000 + g lands in slot g, counted from 1. The fourth call finds the three slots taken
	// and 5004 gets none, which the stranger message below depends on.
	for (std::uint32_t g = 1; g <= 4; ++g)
		window.AddStronghold(5000 + g, 1, 2, 300, 1, static_cast<std::uint16_t>(100 + g));
	EXPECT_EQ(window.Strongholds[3].GuildId, 5003u);
	base::ByteWriter update;
	// After the leading 8 come the guild id, the count, a signed value, the enter state and the
	// stronghold number. The -5 shows that the value is read with its sign.
	update.U8(8).U32(5002).U8(12).I32(-5).U8(2).U16(12010);
	Receive(&TAllianceInfoForm::UpdateStronghold, 43, update.Take());
	// A reference and not a copy, so the Level check after the second message sees the changed
	// slot.
	const rAllianceStrongholdRec &s = window.Strongholds[2];
	EXPECT_EQ(s.Count, 12);
	EXPECT_EQ(s.StrongholdValue, -5);
	EXPECT_EQ(s.EnterState, 2);
	EXPECT_EQ(s.StrongholdNo, 12010);
	// The update carries no level, so the 2 given to AddStronghold stays until a message starting
	// with 9 replaces it.
	EXPECT_EQ(s.Level, 2);
	base::ByteWriter level;
	level.U8(9).U32(5002).U8(6);
	Receive(&TAllianceInfoForm::SetStrongholdLevel, 43, level.Take());
	EXPECT_EQ(s.Level, 6);
	// A guild without a slot and a body cut short change nothing.
	base::ByteWriter stranger;
	stranger.U8(9).U32(5004).U8(9);
	Receive(&TAllianceInfoForm::SetStrongholdLevel, 43, stranger.Take());
	// The bytes 8A 13 are the low half of 5002 (0x138A): the body points at slot 2 but ends inside
	// the guild id.
	Receive(&TAllianceInfoForm::UpdateStronghold, 43, std::string("\x08\x8a\x13", 3));
	EXPECT_EQ(window.Strongholds[2].Count, 12);
	window.UpdateStatus(5001, 900, 4, 777); // 39/64
	EXPECT_EQ(window.Strongholds[1].StrongholdValue, 900);
	EXPECT_EQ(window.Strongholds[1].StrongholdNo, 777);
}

TEST_F(AllianceTest, TheLeftNoticeComesOncePerStay)
{
	const auto code = [this](std::string payload) { Receive(&TAllianceInfoForm::StrongholdStateMsg, 39, payload); };
	// EA 2E is 12010 with the low byte first (0x2EEA).
	code(std::string("\x42\x01\x01\xea\x2e", 5));
	EXPECT_EQ(window.InStronghold, 1);
	EXPECT_EQ(window.StrongholdNo, 12010);
	code(std::string("\x42\x02", 2));
	// The player is already outside by now, so this repeat adds no notice to the one from the
	// first leave.
	code(std::string("\x42\x02", 2));
	EXPECT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(window.InStronghold, 0);
	// A new stay, opened by a \x41 body this time, lets the next leave notify again. The length of
	// 5 is needed because the body ends in a zero byte, which a plain C string would lose.
	code(std::string("\x41\x01\x01\x01\x00", 5));
	code(std::string("\x42\x02", 2));
	EXPECT_EQ(host.notices.size(), 2u);
}

TEST_F(AllianceTest, DissolvingAsksFirstAndLeavesTheAllianceOnOk)
{
	window.DissolveClick();
	ASSERT_EQ(host.questions, std::vector<std::string> { "Dissolve alliance?" });
	EXPECT_TRUE(guildHost.sent.empty()) << "nothing before the answer";
	// Plays the player's OK. The click only left its action in pendingOk; running that action is
	// what sends 43/3 through the guild host.
	host.pendingOk();
	ASSERT_EQ(guildHost.sent.size(), 1u);
	EXPECT_EQ(guildHost.sent[0].kind, 43);
	EXPECT_EQ(guildHost.sent[0].sub, 3);
}

TEST_F(AllianceTest, TheTripGoesToTheShownStrongholdOnlyFromOutside)
{
	window.ShownStrongholdNos[1] = 12010;
	window.EnterStrongholdClick(1);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].kind, 39);
	EXPECT_EQ(host.sent[0].sub, 57);
	EXPECT_EQ(window.TargetStronghold, 12010);
	window.ShownStrongholdNos[2] = 0; // an ally without a stronghold
	window.EnterStrongholdClick(2);
	EXPECT_EQ(host.sent.size(), 1u);
	// Being inside a stronghold blocks the trip even though button 1 still has a number behind it:
	// the count of requests stays at 1.
	window.InStronghold = 1;
	window.EnterStrongholdClick(1);
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.notices.size(), 1u);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(AllianceTest, TheContributionWindowReadsTheMemberEveryFrame)
{
	GuildMembers[4].Id = 44;
	GuildMembers[4].Name = "Ann";
	GuildMembers[4].LevelExtra = 3; // rank "PFC"
	GuildMembers[4].Contribution = 10;
	GuildMembers[4].Value2 = -2;
	GuildMembers[4].Value3 = 30;
	guildHost.prosperity["Ann"] = 512;
	// Hides the fixture's alliance window of the same name for the rest of this test.
	TContributiveInfoForm window;
	window.MemberIndex = 4;
	// A stale name, which RefreshValues must replace with the one in row 4. The prosperity of 512
	// is stored under "Ann" as well.
	window.MemberName = "from the row";
	window.RefreshValues();
	EXPECT_EQ(window.MemberName, "Ann");
	EXPECT_EQ(window.ShownRank, 3);
	std::vector<std::string> shown;
	for (std::size_t i = 1; i <= 4; ++i)
		shown.push_back(window.ValueEditors[i]->Text);
	// From editor 1 to 4 these are Value3, Value2, the host's prosperity and Contribution, not the
	// order of the row's fields.
	EXPECT_EQ(shown, (std::vector<std::string> { "30", "-2", "512", "10" }));
	GuildMembers[4].Contribution = 11;
	window.RefreshValues();
	EXPECT_EQ(window.ValueEditors[4]->Text, "11");
	// The member is the local player: the rank is the player's own, not the row's.
	TPlayer own;
	// The same id as row 4, so the rank switches from the row's 3 to the player's 9. With 45
	// below, it falls back to 3.
	own.Id = 44;
	own.AttrValues[67] = 9; // the army rank
	Player = &own;
	window.RefreshValues();
	EXPECT_EQ(window.ShownRank, 9);
	own.Id = 45;
	window.RefreshValues();
	EXPECT_EQ(window.ShownRank, 3);
	// Player points at a local that dies with this test, and GuildMembers is global, so both are
	// reset here. The checks above are EXPECTs, which carry on after a failure; a failing ASSERT
	// would leave before this cleanup.
	Player = nullptr;
	GuildMembers.fill(rGuildMemberRec {});
	EXPECT_EQ(ArmyRankNames[0], "");
	EXPECT_EQ(ArmyRankNames[11], "Colonel");
}

} // namespace
} // namespace orvel
