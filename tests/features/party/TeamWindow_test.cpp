// The team window: its partner rows' states, the partner actions, the member actions and
// the leadership question, and the partner menus.
#include "TeamTestKit.h"

#include <algorithm>
#include <map>

#include "actors/Kestu_WorldPlayer.h"
#include "rules/TCalculator.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

// The windows are members and so are built with the fixture, before SetUp sets the host and the
// managers. The helpers below fill the player and the member lines; a window shows such changes
// only after the test refreshes or draws it.
class TeamWindowTest : public TeamTest {
protected:
	ScopedWindow<TWenki_TeamForm> window { Wenki_TeamForm };
	ScopedWindow<THobra_FNpcTeamMenu> menu { Hobra_FNpcTeamMenu };
	ScopedWindow<THobra_FNpcManageMenu> list { Hobra_FNpcManageMenu };
	ScopedWindow<THobra_EditNameMenu> rename { Hobra_EditNameMenu };
	ScopedWindow<THobra_RidingMenu> riding { Hobra_RidingMenu };

	void Partners(int count)
	{
		// Slots start at 1. Odd slots get NPC 12004, the Puppy, and even ones 12002, the Kitty,
		// which is why later tests expect those names and ids. A second call with a larger count
		// fills the slots from 1 again.
		for (int i = 1; i <= count; ++i)
			AddPartner(static_cast<std::size_t>(i), static_cast<std::uint8_t>(i), i % 2 == 1 ? 12004 : 12002);
		player->PartnerCount = static_cast<std::uint8_t>(count);
	}
	// Member 21 in line 1, his world record held by the registry for the test's length.
	TWorldPlayer &Member(const TWorldPlayer &shape = {})
	{
		WHumManage = &registry;
		TWorldPlayer rec = shape;
		// The id is forced to 21 whatever the shape says, because the line below finds its record
		// by that id. Later changes must go through the returned reference, not through the
		// caller's shape.
		rec.Id = 21;
		TWorldPlayer *stored = registry.Store(rec);
		EXPECT_NE(stored, nullptr);
		window->MemberIds = { 0, 21, 0, 0 };
		return *stored;
	}
	void TearDown() override
	{
		// The registry is a member of this fixture, so the global must let go of it before the
		// fixture is destroyed.
		WHumManage = nullptr;
		TeamTest::TearDown();
	}
	TWHumManage registry;
	void LeadWith(std::initializer_list<std::uint32_t> members)
	{
		player->TeamState = 1;
		player->TeamLeaderId = player->Id;
		std::size_t i = 0;
		for (const std::uint32_t id : members) player->TeamMember[i++] = { id, 0 };
		player->TeamMemberCount = static_cast<std::uint8_t>(members.size());
	}
};

// The row state left after the rebuild follows the order of its steps: 0, 1, 2, 4, 3, 5, 9.
TEST_F(TeamWindowTest, RowStatesFollowTheOrderOfTheRebuild)
{
	struct Case {
		const char *name;
		std::function<void(TPlayer &, TFollowNpc &, FakeTeamHost &)> set;
		std::uint8_t state;
	};
	// Most cases set two neighbouring conditions and expect the later step to win. Crafting over
	// extra gives 3, not 4, so the result is decided by the order of the steps and not by the
	// highest number.
	const std::vector<Case> cases {
		{ "resting", [](TPlayer &, TFollowNpc &, FakeTeamHost &) {}, 0 },
		{ "battle partner", [](TPlayer &me, TFollowNpc &p, FakeTeamHost &) { me.ActivePartnerId = p.Id; }, 1 },
		{ "ridden beats battle", [](TPlayer &me, TFollowNpc &p, FakeTeamHost &) {
		     me.ActivePartnerId = p.Id;
		     p.Ridden = 1;
		 }, 2 },
		{ "extra beats ridden", [](TPlayer &me, TFollowNpc &p, FakeTeamHost &) {
		     p.Ridden = 1;
		     // Extra places hold the partner's slot, while ActivePartnerId and CraftingPartnerId
		     // hold its NPC id.
		     me.ExtraPartners[1] = 1;
		 }, 4 },
		{ "crafting beats extra", [](TPlayer &me, TFollowNpc &p, FakeTeamHost &) {
		     me.ExtraPartners[1] = 1;
		     me.CraftingPartnerId = p.Id;
		 }, 3 },
		{ "cannot fight beats crafting", [](TPlayer &me, TFollowNpc &p, FakeTeamHost &h) {
		     me.CraftingPartnerId = p.Id;
		     h.cannotFight = true;
		 }, 5 },
		{ "caged beats all", [](TPlayer &, TFollowNpc &p, FakeTeamHost &h) {
		     h.cannotFight = true;
		     p.Caged = 1;
		 }, 9 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Every case starts from a new player, or marks such as ExtraPartners would carry over.
		// The assignment destroys the old player, so the global Player must be pointed at the new
		// one before anything uses it.
		player = std::make_unique<TPlayer>();
		player->Id = 1;
		Player = player.get();
		// The host lives through all the cases, so its flag has to be put back by hand.
		teamHost.cannotFight = false;
		Partners(1);
		c.set(*player, player->PartnerAt(1), teamHost);
		window->RefreshRows();
		EXPECT_EQ(window->RowState[1], c.state);
	}
	// This looks at the last case, the caged partner: its row offers release in place of
	// dismissal.
	EXPECT_TRUE(window->ReleaseButtons[1]->Visible);
	EXPECT_FALSE(window->DismissButtons[1]->Visible);
}

// A member's maxima come from its world record at its total level: a reborn member's level
// counts 120 more. The 32-bit SP addition stays whole.
TEST_F(TeamWindowTest, AMembersMaximaCountItsRebirths)
{
	rFormulaRec formula;
	// With both factors at 1 the level adds exactly itself, so the total level can be read off the
	// sums: 10 + 120 = 130.
	formula.HpLevelFactor = 1;
	formula.SpLevelFactor = 1;
	TCalculator calculator(formula);
	Calculator = &calculator;
	TWorldPlayer rec;
	rec.Level = 10;
	rec.SecondCareer = 1;
	rec.Attr55 = 1000;
	rec.Attr48 = 200;
	rec.Attr207 = 30;
	// 70000 does not fit in 16 bits. A sum kept in 16 bits would lose 65536, and the expected
	// 70135 would come out as 4599.
	rec.Attr208 = 70000;
	rec.Attr49 = 5;
	const std::int32_t hp = TeamMemberMaxHp(rec), sp = TeamMemberMaxSp(rec);
	// The calculator is a local, so the global is cleared as soon as both values are taken.
	Calculator = nullptr;
	EXPECT_EQ(hp, 130 + 1000 + 200 + 30);
	EXPECT_EQ(sp, 130 + 70000 + 5);
}

// A member line's level follows its label picture.
TEST_F(TeamWindowTest, AMemberLinesLevelHasItsLabel)
{
	TWorldPlayer rec;
	rec.Level = 45;
	Member(rec);
	window->DrawMembers();
	// The position is counted from the window's corner, so the test holds wherever the window
	// opens. The whole drawing list is searched because other things are drawn too.
	const std::string level
	    = "Lv45 " + std::to_string(window->Left + 215) + "," + std::to_string(window->Top + 300) + " label";
	EXPECT_NE(std::find(host.drawn.begin(), host.drawn.end(), level), host.drawn.end()) << level;
}

// Pointing at a member's HP gauge first gives a record without its first HP addition 350
// there; its SP gauge leaves the record alone.
TEST_F(TeamWindowTest, PointingAtAMembersHpGivesAMissingAdditionItsStart)
{
	TWorldPlayer *stored = &Member();
	window->HoverAreas[12] = { 300, 300, 380, 310 }; // line 1, SP
	window->HoverAreas[11] = { 300, 200, 380, 210 }; // line 1, HP
	// The SP gauge is tried first, while the addition is still 0. After the HP gauge it would
	// already be 350, and an untouched record could not be told from a changed one.
	host.pointer = { 310, 305 };
	window->DrawValueHint();
	EXPECT_EQ(stored->Attr55, 0);
	host.pointer = { 310, 205 };
	window->DrawValueHint();
	EXPECT_EQ(stored->Attr55, 350);
	// Only a missing addition is replaced: 7 is left as it is, although it is far below 350.
	stored->Attr55 = 7;
	window->DrawValueHint();
	EXPECT_EQ(stored->Attr55, 7);
}

// A member's value hint is filled with 0xF98B3D, not with the frame's pure blue 0xFF0000.
TEST_F(TeamWindowTest, AMembersValueHintHasItsOrangeFill)
{
	Member().Attr25 = 40;
	// The window draws into this 16-bit surface, which starts as zeros, so any other value is a
	// pixel the hint has drawn.
	std::vector<std::uint16_t> back(static_cast<std::size_t>(800) * 600, 0);
	SetMainSurface({ back.data(), 800, 600 });
	window->HoverAreas[11] = { 300, 200, 380, 210 }; // line 1, HP
	host.pointer = { 310, 205 };
	window->DrawValueHint();
	// The surface is a local buffer and must be let go here, because the ASSERT below can leave
	// the test early.
	SetMainSurface({});
	// The fill is the box's most common colour.
	std::map<std::uint16_t, int> counts;
	for (const std::uint16_t p : back)
		if (p != 0) ++counts[p];
	ASSERT_FALSE(counts.empty());
	const std::uint16_t fill
	    = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second < b.second; })->first;
	// Splits a 5-6-5 pixel. Cut down to those bits, 0xF98B3D gives red 7, green 34 and blue 31,
	// while the frame's pure blue has no red or green and would fail the first two checks.
	const int red = fill >> 11, green = (fill >> 5) & 0x3F, blue = fill & 0x1F;
	EXPECT_GT(red, 0) << std::hex << fill;
	EXPECT_GT(green, 0) << std::hex << fill;
	EXPECT_GT(blue, red) << std::hex << fill; // red in the low byte: 0xF98B3D is mostly blue
}

// A member's figure follows his world record's look while he stays in his line.
TEST_F(TeamWindowTest, AMembersFigureTakesHisNewClothes)
{
	TWorldPlayer rec;
	rec.BodyType = 1;
	TWorldPlayer &stored = Member(rec);
	window->DrawMembers();
	ASSERT_TRUE(window->Figures[1]);
	// The record changes in place while the id and the line stay the same. A figure rebuilt only
	// when another member enters the line would keep the old body and colours.
	stored.BodyType = 2;
	stored.Look[7] = 9;
	window->DrawMembers();
	EXPECT_EQ(window->Figures[1]->BodyType, 2);
	EXPECT_EQ(window->Figures[1]->PartColour2[7], 9);
}

// Walks through the setup button's states: hidden outside a battle, shown in a battle of kind 8,
// replaced by its grey picture when the player does not command, and gone in battle state 4. Each
// change of the host needs a RefreshRows to show.
TEST_F(TeamWindowTest, TheSetupButtonShowsInABattleOfKindEight)
{
	window->RefreshRows();
	EXPECT_FALSE(window->OrganButton->Visible);
	teamHost.battle = 1;
	teamHost.kind = 8;
	window->RefreshRows();
	EXPECT_TRUE(window->OrganButton->Visible);
	teamHost.commands = false;
	window->RefreshRows();
	EXPECT_FALSE(window->OrganButton->Visible);
	EXPECT_TRUE(window->OrganGrey->Visible);
	teamHost.battle = 4;
	window->RefreshRows();
	EXPECT_FALSE(window->OrganGrey->Visible);
}

// Five partners fill one page, so page 2 is pulled back to 1. Seven need two pages, and the second
// click on next stays at 2. The name editors are numbered by partner, not by place on the page:
// partner 6 is the first on page 2. Toggling the window returns to page 1.
TEST_F(TeamWindowTest, PagesOfFivePartners)
{
	Partners(5);
	window->Page = 2;
	window->RefreshRows();
	EXPECT_EQ(window->Page, 1);
	EXPECT_FALSE(window->NextButton->Visible);
	Partners(7);
	window->RefreshRows();
	EXPECT_TRUE(window->NextButton->Visible);
	window->NextPageClick();
	window->NextPageClick();
	EXPECT_EQ(window->Page, 2);
	EXPECT_TRUE(window->NameEditors[6]->Visible);
	EXPECT_FALSE(window->NameEditors[1]->Visible);
	window->Toggle();
	EXPECT_EQ(window->Page, 1);
}

TEST_F(TeamWindowTest, RidingWhileFishingIsRefused)
{
	Partners(1);
	player->Fishing = 1;
	// The row state is set by hand to the role PartnerAction should carry out, here 2 for riding.
	// A RefreshRows in between would work the state out again and lose it.
	window->RowState[1] = 2;
	window->PartnerAction(1);
	EXPECT_EQ(teamHost.notices, std::vector<std::string> { "Fishing now" });
	EXPECT_TRUE(teamHost.sent.empty());
}

TEST_F(TeamWindowTest, RidingTheBattlePartnerWithdrawsItFirst)
{
	Partners(1);
	player->ActivePartner = 1;
	player->ActivePartnerId = 12004;
	window->RowState[1] = 2;
	window->PartnerAction(1);
	// The order counts: 19/2 withdraws the partner from battle before 15/11 asks to ride it. The
	// intent to ride is still noted on the row after both have gone out.
	EXPECT_EQ(teamHost.Sends(), (std::vector<std::string> { "19/2", "15/11" }));
	EXPECT_EQ(window->RideIntent[1], 1);
}

TEST_F(TeamWindowTest, FollowSendsThePartnersId)
{
	Partners(2);
	window->RowState[2] = 1;
	window->PartnerAction(2);
	ASSERT_FALSE(teamHost.sent.empty());
	EXPECT_EQ(teamHost.sent[0].what, "19/1");
	// 19 is 0x13, and the Kitty's id 12002 is 0x2EE2, sent lowest byte first as e2 2e 00 00.
	EXPECT_EQ(teamHost.sent[0].body, Hex("1301e22e0000"));
}

// The refusal is silent: neither a request nor a notice, unlike the fishing case.
TEST_F(TeamWindowTest, InABattleOnAnotherFightersTurnNothingHappens)
{
	Partners(1);
	teamHost.battle = 1;
	teamHost.commands = false;
	window->RowState[1] = 1;
	window->PartnerAction(1);
	EXPECT_TRUE(teamHost.sent.empty());
	EXPECT_TRUE(teamHost.notices.empty());
}

// In a battle the role action ends once a fighter commands: a rename in progress stays
// open; with no fighter commanding, fighter 0 is settled and the rename ends.
TEST_F(TeamWindowTest, InABattleARoleActionLeavesTheRenameWhileAFighterCommands)
{
	Partners(2);
	player->ActivePartner = 0;
	player->PartnerAt(2).HireKind = 1;
	teamHost.battle = 1;
	for (const bool commanding : { true, false }) {
		SCOPED_TRACE(commanding ? "a fighter commands" : "no fighter commands");
		teamHost.fighterCommands = commanding;
		teamHost.settles = 0;
		window->BeginRename(2);
		ASSERT_EQ(window->RenameRow, 2);
		window->RowState[1] = 1;
		window->PartnerAction(1);
		EXPECT_EQ(teamHost.settles, 1);
		EXPECT_EQ(window->RenameRow, commanding ? 2 : 0);
		// Closes the rename that the first pass leaves open, so that the second starts without
		// one.
		window->EndRename();
	}
}

// The click alone sends nothing; only the answer ok does. The body then holds 15, 2 and the
// partner's slot 2.
TEST_F(TeamWindowTest, DismissAsksThenSendsTheSlot)
{
	Partners(2);
	window->DismissClick(2);
	ASSERT_EQ(teamHost.asked.size(), 1u);
	EXPECT_EQ(teamHost.asked[0], "Dismiss Kitty\xA1\x48");
	teamHost.ok();
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "15/2" });
	EXPECT_EQ(teamHost.sent[0].body, Hex("0f0202"));
}

TEST_F(TeamWindowTest, RenameSendsOnlyANewCleanName)
{
	Partners(1);
	// Four renames, one request: the empty name, the unchanged "Puppy" and "bad dog", which the
	// host's filter refuses, are all dropped, and only "Rex" goes out.
	for (const char *typed : { "", "Puppy", "bad dog", "Rex" }) {
		window->RefreshRows(); // the editor shows the partner's name again
		window->BeginRename(1);
		window->NameEditors[1]->Text = typed;
		window->EndRename();
	}
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "15/6" });
	EXPECT_EQ(window->RenameRow, 0);
}

TEST_F(TeamWindowTest, TheKickQuestionIsCutAt27And43)
{
	EXPECT_EQ(KickQuestion("Ann"), "Want Ann to leave team?");
	// "Want " takes 5 of the first 27 bytes, which leaves 22 for the name. The ending adds 15
	// more, 42 in all, and so stays within 43.
	EXPECT_EQ(KickQuestion(std::string(30, 'x')), "Want " + std::string(22, 'x') + " to leave team?");
	// A Big5 pair across the cut is dropped whole.
	EXPECT_EQ(KickQuestion(std::string(21, 'x') + "\xA4\x40"), "Want " + std::string(21, 'x') + " to leave team?");
}

TEST_F(TeamWindowTest, LeaderActionsSendTheirBodies)
{
	Other(3, 21, "Bard");
	LeadWith({ 20, 21 });
	window->ChangeLeaderClick(2);
	ASSERT_EQ(teamHost.Sends(), std::vector<std::string> { "13/14" });
	EXPECT_EQ(teamHost.sent[0].body, Hex("0d0e0100000015000000"));
	window->RefreshRows();
	window->KickClick(2);
	ASSERT_EQ(teamHost.asked, std::vector<std::string> { "Want Bard to leave team?" });
	teamHost.ok();
	EXPECT_EQ(teamHost.sent.back().body, Hex("0d0915000000"));
}

// In team state 2 the player is a plain member. KickConfirmed is called directly, without its
// question, to show that the confirmation itself also checks for the leader. Leaving remains
// possible and sends the leader's id 20.
TEST_F(TeamWindowTest, AMemberChangesNoLeader)
{
	player->TeamState = 2;
	player->TeamLeaderId = 20;
	player->TeamMember[0] = { 1, 0 };
	player->TeamMemberCount = 1;
	window->ChangeLeaderClick(1);
	window->KickConfirmed();
	EXPECT_TRUE(teamHost.sent.empty());
	window->LeaveClick();
	EXPECT_EQ(teamHost.asked, std::vector<std::string> { "Leave this team?" });
	teamHost.ok();
	EXPECT_EQ(teamHost.sent.back().body, Hex("0d0414000000"));
}

TEST_F(TeamWindowTest, TheLeadershipOfferIsAnsweredOnce)
{
	std::string offer = Body({ 35, 1 });
	PutId(offer, 20);
	PutId(offer, 1);
	window->RevLeaderOffer(offer);
	teamHost.ok();
	// A question that was answered is also hidden afterwards, and that second callback must not
	// send another answer.
	teamHost.hidden();
	ASSERT_EQ(teamHost.Sends(), std::vector<std::string> { "13/15" });
	EXPECT_EQ(teamHost.sent[0].body, Hex("0d0f011400000001000000"));
	window->RevLeaderOffer(offer);
	teamHost.hidden();
	// A new offer can be answered again. Hiding it unanswered sends answer 3 where ok sent 1,
	// followed by the same two ids: the leader's 20 and the player's 1.
	EXPECT_EQ(teamHost.sent.back().body, Hex("0d0f031400000001000000"));
}

// Five messages go in and three notices come out, so two of them pass without a word. The name in
// the first notice is found through id 21, which is why that player must be on the map. The two
// refusal texts differ only in a trailing space, and the comparison is exact.
TEST_F(TeamWindowTest, LeadershipResults)
{
	Other(3, 21, "Bard");
	for (const int code : { 2, 8, 12, 15 }) {
		std::string b = Body({ 35, 2, code });
		PutId(b, 21);
		window->RevLeaderResult(b);
	}
	window->RevLeaderResult(Body({ 35, 2 }));
	EXPECT_EQ(teamHost.notices,
	    (std::vector<std::string> { "Bard is team leader", "Can't change leader ", "Can't change leader" }));
}

TEST_F(TeamWindowTest, ThePartnerListMarksTheActivePartner)
{
	Partners(2);
	player->ActivePartner = 2;
	list->Refresh();
	list->SelectPartner(1);
	EXPECT_TRUE(menu->FightButton->Visible);
	EXPECT_FALSE(menu->PlayButton->Visible);
	list->SelectPartner(0);
	EXPECT_TRUE(menu->PlayButton->Visible);
	EXPECT_TRUE(menu->LeaveButton->Visible);
	EXPECT_EQ(menu->Prompt->Text, PartnerCommandPrompt("Puppy"));
}

TEST_F(TeamWindowTest, ThePromptKeepsWholeBig5Pairs)
{
	const std::string prompt = PartnerCommandPrompt(std::string(20, 'n'));
	// Four leading bytes, the name cut to 17, and an ending of 11 bytes: 32 in all for a name of
	// 20.
	EXPECT_EQ(prompt.size(), 4u + 17u + 11u);
	EXPECT_EQ(prompt.substr(0, 4), "\xAD\x6E\xB9\xEF");
}

// An empty name or the one given last neither sends nor closes; a new one sends 18/1 once.
TEST_F(TeamWindowTest, TheRenameBoxSendsOnlyANewName)
{
	rename->Show();
	rename->OkClick();
	EXPECT_TRUE(rename->Visible);
	rename->Input->Text = "Rex";
	rename->OkClick();
	EXPECT_FALSE(rename->Visible);
	rename->Show();
	// Nothing new is typed after the box is shown again, so this press is refused whether the
	// input is empty or still holds the name given last.
	rename->OkClick();
	EXPECT_TRUE(rename->Visible);
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "18/1" });
}

TEST_F(TeamWindowTest, TheRidingMenuAsksForItsSlot)
{
	riding->PartnerSlot = 3;
	riding->FirstClick();
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "15/4" });
}

} // namespace
} // namespace orvel::test
