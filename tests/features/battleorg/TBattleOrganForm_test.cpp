// The battle organisation: its messages through the receive dispatcher, the choice rules,
// the confirmation and recovery, and "BattleOrg.Dat".
#include "features/battleorg/TBattleOrganForm.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "features/battleorg/BattleOrg_Recv.h"
#include "features/battleorg/BattleStatusPopups.h"
#include "features/battleorg/BattleOrgFakes.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Files.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"
#include "support/ByteString.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using test::OrgSent;

using test::Bytes;

class BattleOrgTest : public ::testing::Test {
protected:
	BattleOrgTest()
	    : folder(dir.Path())
	{
		host.form = &form;
		form.SetHost(&host);
		form.SetPopups(&pet, &help);
		pet.Bind(&form, &host);
		help.Bind(&form);
		RegisterBattleOrgReceive(dispatcher.Registry(), { [this] { return &form; }, [] { return 500u; } });
		// Partner numbers differ from their slots: slot 1 holds number 3, slot 2 number 1,
		// slot 3 number 2.
		host.AddPartner(1, 3, 10003, "Slime");
		host.AddPartner(2, 1, 10005, "Pony");
		host.AddPartner(3, 2, 10002, "Merchant");
	}
	void Receive(const std::string &rest) { ASSERT_EQ(dispatcher.ReceiveMessage(86, rest), net::DispatchResult::Handled); }

	test::TempDir dir;
	test::ScopedGameFolder folder;
	test::FakeOrgHost host;
	TBattleOrganForm form;
	TBattlePetStatusForm pet;
	TBattleHelpStatusForm help;
	net::ReceiveDispatcher dispatcher;
};

TEST(BattleOrgRules, AllowedCountByTeamSize)
{
	const std::pair<int, int> cases[] = { { 0, 4 }, { 1, 4 }, { 2, 3 }, { 3, 2 }, { 4, 1 }, { 5, 0 }, { 6, 4 }, { 255, 4 } };
	for (const auto &[size, allowed] : cases)
		EXPECT_EQ(TBattleOrganForm::AllowedForTeamSize(static_cast<std::uint8_t>(size)), allowed) << size;
}

// The new player's pointer: on map 11110 once mark 13011's flag is set and 13015's is not;
// on map 11107, aimed at partner 12017, while 12001's flag is clear and 12000 is counted.
// A mark whose record holds no flag number is neither set nor clear.
TEST_F(BattleOrgTest, GuideFollowsTheFlagsOfTheMarks)
{
	using Flags = std::map<std::uint16_t, std::optional<bool>>;
	struct Case {
		const char *name;
		std::uint16_t map;
		Flags flags;
		std::uint8_t count12000;
		std::uint8_t on, aimed;
	};
	const Case cases[] = {
		{ "first steps", 11110, { { 13011, true }, { 13015, false } }, 0, 1, 0 },
		{ "already done", 11110, { { 13011, true }, { 13015, true } }, 0, 0, 0 },
		{ "not started", 11110, { { 13011, false }, { 13015, false } }, 0, 0, 0 },
		{ "done mark without a flag", 11110, { { 13011, true } }, 0, 0, 0 },
		{ "elsewhere", 10001, { { 13011, true }, { 13015, false } }, 0, 0, 0 },
		{ "partner to choose", 11107, { { 12001, false } }, 1, 1, 1 },
		{ "partner chosen", 11107, { { 12001, true } }, 1, 0, 0 },
		{ "no partner mark", 11107, { { 12001, false } }, 0, 0, 0 },
		{ "partner mark without a flag", 11107, {}, 1, 0, 0 },
	};
	for (const Case &c : cases) {
		host.map = c.map;
		host.markFlags = c.flags;
		host.markCounts = { { 12000, c.count12000 } };
		form.GuideOn = form.GuidePartner = 1;
		form.UpdateGuideFlags();
		EXPECT_EQ(form.GuideOn, c.on) << c.name;
		EXPECT_EQ(form.GuidePartner, c.aimed) << c.name;
	}
}

TEST_F(BattleOrgTest, OpenForTeamShowsTheWindowWithTheAllowedCount)
{
	Receive(Bytes({ 13, 2 }));
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(form.AllowedCount, 3);
	EXPECT_EQ(form.ResetOnLeave, 1);
	EXPECT_EQ(form.RefusalNotice, 1);
}

TEST_F(BattleOrgTest, ForcedAllyIsChosenBySlotAndLocked)
{
	// Two allies: 10005 forced (mode 2), 10003 offered (mode 1); a third not in the table.
	Receive(Bytes({ 11, 3, 0x15, 0x27, 0, 2, 0x13, 0x27, 7, 1, 0x0F, 0x27, 0, 2 }));
	EXPECT_EQ(form.AllyCount, 2);
	EXPECT_EQ(form.Allies[1].locked, 1);
	EXPECT_EQ(form.Allies[2].locked, 0);
	EXPECT_EQ(form.Allies[2].requestedLevel, 7);
	EXPECT_EQ(form.Chosen[2], 10005); // slot 2 holds partner number 1
	EXPECT_TRUE(form.IsLockedAlly(10005));
	form.RefreshRowStates();
	EXPECT_EQ(form.RowState[1], 6); // by number: Pony's row
	EXPECT_TRUE(TBattleOrganForm::StateChecked(form.RowState[1]));
	EXPECT_EQ(form.RowState[3], 0);
}

TEST_F(BattleOrgTest, ChosenPartnersStandInTheListWithTheMainPartnerApart)
{
	// Numbers 1 and 2 (slots 2 and 3) chosen; slot 2 is the main partner.
	form.AllowedCount = 3;
	form.ToggleChosen(1, false, false);
	form.ToggleChosen(2, false, false);
	form.RefreshRowStates();
	host.mainSlot = 2;
	form.DrawChosenList(100, 50);
	EXPECT_EQ(host.figures, (std::vector<std::string> { "2 43,211 stance", "3 107,273" }));
	EXPECT_EQ(host.panels, (std::vector<std::string> { "2 137,126", "3 137,164" })); // places 1 and 2
	host.figures.clear();
	host.mainSlot = 0; // both in the lower row, 60 pixels apart
	form.DrawChosenList(100, 50);
	EXPECT_EQ(host.figures, (std::vector<std::string> { "2 107,273", "3 167,273" }));
}

TEST_F(BattleOrgTest, AllyListReadsOnlyWholeEntries)
{
	Receive(Bytes({ 11, 5, 0x15, 0x27, 0, 1, 0x13, 0x27 }));
	EXPECT_EQ(form.AllyCount, 1);
}

TEST_F(BattleOrgTest, ShorterForbiddenListKeepsThePlacesPastIt)
{
	Receive(Bytes({ 12, 2, 0, 0x13, 0x27, 0x15, 0x27 }));
	EXPECT_TRUE(form.IsForbidden(10003));
	EXPECT_TRUE(form.IsForbidden(10005));
	Receive(Bytes({ 12, 1, 0, 0x12, 0x27 }));
	EXPECT_TRUE(form.IsForbidden(10002));
	EXPECT_FALSE(form.IsForbidden(10003));
	EXPECT_TRUE(form.IsForbidden(10005)); // place 2 is past the new list
	// A list promising more than it carries stores only the words present.
	Receive(Bytes({ 12, 3, 0, 0x13, 0x27, 0x14 }));
	EXPECT_TRUE(form.IsForbidden(10003));
	EXPECT_FALSE(form.IsForbidden(10002));
	EXPECT_TRUE(form.IsForbidden(10005));
	EXPECT_EQ(form.Forbidden[3], 0);
	// The reset empties every place.
	Receive(Bytes({ 14 }));
	EXPECT_FALSE(form.IsForbidden(10005));
	Receive(Bytes({ 12, 0, 2 }));
	EXPECT_TRUE(form.IsForbidden(10002)); // mode 2 forbids everyone
}

TEST_F(BattleOrgTest, OkSendsTheChosenPartnersAndSavesTheFile)
{
	Receive(Bytes({ 11, 2, 0x15, 0x27, 0, 2, 0x13, 0x27, 0, 1 }));
	Receive(Bytes({ 12, 0, 0 }));
	Receive(Bytes({ 13, 2 }));
	host.mainSlot = 3;
	host.mainPet = 10002;
	form.RefreshRowStates();
	form.PartnerCheckClick(3); // number 3 is slot 1: Slime
	EXPECT_EQ(form.Chosen[1], 10003);
	form.OkClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0], (OrgSent { 86, 12, 0, Bytes({ 2, 0x13, 0x27, 0x15, 0x27 }) }));
	EXPECT_EQ(form.RowState[2], 1); // the main pet's row
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(form.Chosen[1], 0);
	EXPECT_TRUE(platform::GameFileExists(TBattleOrganForm::FileName(77)));
}

TEST_F(BattleOrgTest, ConfirmingTwiceInABattleReportsEachPartnerOnce)
{
	host.battleState = 1;
	form.AllowedCount = 4;
	form.ToggleChosen(3, false, false);
	form.Confirm();
	form.ToggleChosen(3, false, false);
	form.ToggleChosen(2, false, false);
	form.Confirm();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].text, Bytes({ 1, 0x13, 0x27 }));
	EXPECT_EQ(host.sent[1].text, Bytes({ 1, 0x12, 0x27 }));
}

TEST_F(BattleOrgTest, ConfirmOnAnotherFightersTurnDoesNothing)
{
	host.battleState = 1;
	host.ourTurn = false;
	form.AllowedCount = 4;
	form.ToggleChosen(3, false, false);
	form.Confirm();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(form.Chosen[1], 10003);
}

TEST_F(BattleOrgTest, EmptyConfirmReportsOnlyAfterOpenForEvent)
{
	form.Confirm();
	EXPECT_TRUE(host.sent.empty());
	Receive(Bytes({ 31, 3 }));
	EXPECT_EQ(form.AllowedCount, 2);
	form.Confirm();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0], (OrgSent { 86, 12, 0, std::string(3, '\0') }));
}

TEST_F(BattleOrgTest, DoneReportAddsItsMessageUntilWithdrawn)
{
	Receive(Bytes({ 31, 2 }));
	Receive(Bytes({ 18 }));
	form.Confirm();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[1].kind * 100 + host.sent[1].sub, 8614);
	Receive(Bytes({ 15 }));
	host.sent.clear();
	form.Confirm();
	ASSERT_EQ(host.sent.size(), 1u);
	Receive(Bytes({ 14 }));
	EXPECT_EQ(form.ReportEmpty, 0);
}

TEST_F(BattleOrgTest, LeavingOutsideABattleSendsTheLeaveAndForgets)
{
	Receive(Bytes({ 13, 2 }));
	form.AllowedCount = 3;
	form.ToggleChosen(3, false, false);
	host.story = true;
	form.CloseClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0], (OrgSent { 86, 13, 0, Bytes({ 1 }) }));
	EXPECT_EQ(form.Chosen[1], 0);
	EXPECT_EQ(form.AllowedCount, 0);
	EXPECT_FALSE(form.Visible);
}

TEST_F(BattleOrgTest, RecoveryQuestionAfterTheTeamStatus)
{
	Receive(Bytes({ 13, 2 }));
	form.HealAllClick();
	EXPECT_EQ(host.sent.back(), (OrgSent { 34, 1, 1, "" }));
	host.slots[2].hp = 10;
	host.slots[2].maxHp = 20;
	host.points = 1;
	dispatcher.ReceiveMessage(35, Bytes({ 4 }));
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0], "Do you want to spend 1 Point to fully recover?");
	host.lastOk();
	EXPECT_EQ(host.sent.back(), (OrgSent { 88, 21, 0, "" }));
	// Asked once: a second team status without the button asks nothing.
	dispatcher.ReceiveMessage(35, Bytes({ 4 }));
	EXPECT_EQ(host.questions.size(), 1u);
	// A full team costs nothing; no points, no question.
	host.slots[2].hp = 20;
	form.HealAllClick();
	dispatcher.ReceiveMessage(35, Bytes({ 4 }));
	EXPECT_EQ(host.notices.back(), "Team's HP and SP full. Recovery not needed.");
	host.slots[2].hp = 1;
	host.points = 0;
	form.HealAllClick();
	dispatcher.ReceiveMessage(35, Bytes({ 4 }));
	EXPECT_EQ(host.notices.back(), "No enough points for recovery");
	EXPECT_EQ(host.questions.size(), 1u);
}

TEST_F(BattleOrgTest, RoomForPartnersFollowsTheAllowedCount)
{
	host.AddPartner(4, 4, 10001);
	host.AddPartner(5, 5, 10004);
	host.AddPartner(6, 6, 1);
	form.AllowedCount = 0;
	form.ToggleChosen(3, false, false);
	EXPECT_EQ(form.Chosen[1], 0);
	EXPECT_EQ(host.notices.back(), "Max number of players");
	form.AllowedCount = 4;
	for (std::uint8_t no = 1; no <= 5; ++no)
		form.ToggleChosen(no, false, false);
	int chosen = 0;
	for (std::uint16_t c : form.Chosen)
		chosen += c != 0;
	EXPECT_EQ(chosen, 4);
	// The choice toggles: choosing again takes the partner out.
	form.ToggleChosen(1, false, false);
	EXPECT_EQ(form.Chosen[2], 0);
}

TEST_F(BattleOrgTest, MainPetRequestSendsRestOutsideABattle)
{
	host.mainSlot = 2;
	host.mainPet = 10005;
	form.AllowedCount = 4;
	form.ToggleChosen(1, false, true);
	EXPECT_EQ(host.sent.back(), (OrgSent { 19, 2, 0, "" }));
	EXPECT_EQ(form.Chosen[2], 0);
}

TEST_F(BattleOrgTest, PetPopupRefusesTheMainPetChoiceInABattle)
{
	host.battleState = 1;
	pet.Row = 1;
	pet.Choose(2);
	EXPECT_EQ(host.notices.back(), "Set from team menu");
	form.AllowedCount = 4;
	pet.Row = 3;
	pet.Choose(3);
	EXPECT_EQ(form.Chosen[1], 10003);
}

TEST_F(BattleOrgTest, FileRoundTrip)
{
	Receive(Bytes({ 11, 2, 0x15, 0x27, 0, 2, 0x12, 0x27, 0, 1 }));
	form.Allies[2].selected = 1;
	form.AllowedCount = 4;
	form.ToggleChosen(3, false, false);
	form.SetRowAuto(2, true);
	const std::string file = form.BuildFile();
	ASSERT_EQ(file.size(), kOrgFileSize);
	// The forced ally is written as not chosen; the offered one as chosen.
	EXPECT_EQ(file.substr(0, 6), Bytes({ 0x15, 0x27, 0, 0x12, 0x27, 1 }));
	// Partner numbers 1..3: Pony (slot 2, the forced ally: chosen), Merchant (auto), Slime.
	EXPECT_EQ(file.substr(30, 12), Bytes({ 0x15, 0x27, 1, 0, 0x12, 0x27, 0, 1, 0x13, 0x27, 1, 0 }));
	EXPECT_EQ(file.substr(42), std::string(28, '\0'));

	form.SaveBattleOrg();
	form.Reset();
	Receive(Bytes({ 11, 2, 0x15, 0x27, 0, 2, 0x12, 0x27, 0, 1 }));
	form.AllowedCount = 4;
	form.LoadBattleOrg();
	EXPECT_EQ(form.Allies[2].selected, 1);
	EXPECT_EQ(form.RowAuto[2], 3);
	EXPECT_EQ(form.Chosen[1], 10003);
	EXPECT_EQ(form.Chosen[2], 10005);
}

TEST_F(BattleOrgTest, ShortFileCountsTheRestAsZero)
{
	Receive(Bytes({ 11, 1, 0x12, 0x27, 0, 1 }));
	form.Allies[1].selected = 1;
	form.AllowedCount = 4;
	form.ApplyFile(Bytes({ 0x12, 0x27 })); // the flag byte is missing
	EXPECT_EQ(form.Allies[1].selected, 0);
	EXPECT_EQ(form.Chosen[1], 0);
	// A partner the player no longer has changes nothing.
	std::string file(kOrgFileSize, '\0');
	file[30] = 0x0F;
	file[31] = 0x27;
	file[32] = 1;
	form.ApplyFile(file);
	for (std::uint16_t c : form.Chosen)
		EXPECT_EQ(c, 0);
}

// A file of another size than 70 bytes is read as the short-file rule says and noted once.
TEST_F(BattleOrgTest, AFileOfAnotherSizeIsLoggedOnce)
{
	Receive(Bytes({ 11, 1, 0x12, 0x27, 0, 1 }));
	std::string whole(kOrgFileSize, '\0');
	whole[0] = 0x12;
	whole[1] = 0x27;
	whole[2] = 1;
	const std::string name = TBattleOrganForm::FileName(77);
	const std::string prefix = "saved file " + name + " is damaged: ";
	struct Case {
		std::string bytes;
		std::uint8_t selected;
		std::string line;
	};
	const Case cases[] = {
		{ whole, 1, "" },
		{ whole.substr(0, 30), 1, prefix + "30 of 70 bytes, counted the missing entries as zero" },
		{ whole.substr(0, 2), 0, prefix + "2 of 70 bytes, counted the missing entries as zero" },
		{ whole + "zz", 1, prefix + "ignored the rest after byte 70" },
	};
	for (const Case &c : cases) {
		EXPECT_TRUE(platform::WriteGameFile(name, c.bytes));
		form.Allies[1].selected = 5;
		test::LogCapture log;
		form.LoadBattleOrg();
		EXPECT_EQ(form.Allies[1].selected, c.selected) << c.bytes.size();
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.bytes.size();
	}
}

TEST_F(BattleOrgTest, AFullDiskKeepsTheOldFileAndTellsThePlayer)
{
	Receive(Bytes({ 11, 2, 0x15, 0x27, 0, 2, 0x12, 0x27, 0, 1 }));
	form.SaveBattleOrg();
	form.SetRowAuto(2, true);
	host.notices.clear();
	test::ExpectFullDiskTold(TBattleOrganForm::FileName(77), [&] { form.SaveBattleOrg(); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

TEST_F(BattleOrgTest, CharacterDeletionRemovesThatPlacesFile)
{
	const std::string first = TBattleOrganForm::FileName(500), second = TBattleOrganForm::FileName(4500500);
	EXPECT_TRUE(platform::WriteGameFile(first, "x"));
	EXPECT_TRUE(platform::WriteGameFile(second, "x"));
	// Result byte, then slot: a slot outside the account's two and a refused deletion
	// (result 2, which once read as place 2) remove nothing.
	dispatcher.ReceiveMessage(35, Bytes({ 2, 1, 3 }));
	dispatcher.ReceiveMessage(35, Bytes({ 2, 2, 2 }));
	EXPECT_TRUE(platform::GameFileExists(first));
	EXPECT_TRUE(platform::GameFileExists(second));
	dispatcher.ReceiveMessage(35, Bytes({ 2, 1, 2 }));
	EXPECT_FALSE(platform::GameFileExists(second));
	EXPECT_TRUE(platform::GameFileExists(first)) << "slot 2 deleted: slot 1's file stays";
	dispatcher.ReceiveMessage(35, Bytes({ 2, 1, 1 }));
	EXPECT_FALSE(platform::GameFileExists(first));
}

TEST_F(BattleOrgTest, AutomaticRowsGoToTheCommandBarOnce)
{
	host.field = true;
	host.mainSlot = 2;
	form.SetRowAuto(1, true);
	form.SetRowAuto(3, true);
	form.ApplyAutoModes();
	form.ApplyAutoModes();
	ASSERT_EQ(host.autoApplied.size(), 2u);
	EXPECT_EQ(host.autoApplied[0], (std::pair<int, int> { 4, 2 }));
	EXPECT_EQ(host.autoApplied[1], (std::pair<int, int> { 24, 1 }));
}


// OK on the event maps 10507..10511 asks before a party of fewer than three partners goes
// out; the battle partner counts once more even when it is chosen too.
TEST_F(BattleOrgTest, OkAsksOnEventMapsBelowThreePartners)
{
	struct Case {
		std::uint16_t map;
		int chosen;
		bool battlePartner;
		bool asks;
	};
	const Case cases[] = {
		{ 10506, 0, false, false }, { 10512, 0, false, false }, { 10506, 2, true, false },
		{ 10507, 0, false, true }, { 10507, 2, false, true }, { 10507, 2, true, false }, { 10507, 3, false, false },
		{ 10511, 0, false, true }, { 10511, 0, true, true }, { 10511, 3, true, false }, { 10512, 2, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.map) + " chosen " + std::to_string(c.chosen) + (c.battlePartner ? " +battle" : ""));
		host.questions.clear();
		host.modalQuestions.clear();
		host.sent.clear();
		host.map = c.map;
		// The battle partner's id is 32-bit: one above 65535 counts too.
		host.battlePartner = c.battlePartner ? 70005 : 0;
		form.ClearChosen();
		form.Sent.fill(0);
		form.ReportEmpty = 1; // the confirm step reports even an empty party (86/12)
		for (int s = 1; s <= c.chosen; ++s) form.Chosen[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(10000 + s);
		form.OkClick();
		EXPECT_EQ(!host.questions.empty(), c.asks);
		if (c.asks) {
			EXPECT_EQ(host.questions[0], "This event can use upto 3 partners. Are you sure to use less than 3?");
			EXPECT_TRUE(host.modalQuestions[0]) << "no other window reacts while it is open";
			EXPECT_TRUE(host.sent.empty());
			host.lastOk();
		}
		EXPECT_FALSE(host.sent.empty());
	}
}

} // namespace
} // namespace orvel
