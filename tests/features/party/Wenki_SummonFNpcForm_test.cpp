// Summoning a partner into the battle, and the pet cage.
#include "features/party/Wenki_SummonFNpcForm.h"

#include "features/party/FNpcManage.h"
#include "features/party/PartyTestKit.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "support/ByteString.h"

namespace orvel::test {
namespace {

class SummonTest : public PartyTest {
protected:
	ScopedWindow<TWenki_SummonFNpcForm> form { Wenki_SummonFNpcForm };
	void SetUp() override
	{
		PartyTest::SetUp();
		host.battle = { true, 1, true };
		AddPartner(2, 1, 12004);
		AddPartner(5, 2, 12002);
		form->ItemSlot = 7;
	}
	// Lays out the rows as a frame does, then clicks line.
	void Pick(int line)
	{
		form->Show();
		TJarvo_HInputDevice input;
		form->Paint(input);
		form->SummonSelected(line);
	}
};

TEST_F(SummonTest, ChosenPartnerIsSummonedWithTheItemSlot)
{
	Pick(1);
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "86/16" });
	// After 86 and 16 come the partner's slot 5 and the item slot 7. The form sets its item slot
	// back to 0 afterwards, so the body must be made before that.
	EXPECT_EQ(host.sent[0].body, Bytes({ 86, 16, 5, 7 }));
	EXPECT_EQ(host.summonCommands, 1);
	EXPECT_FALSE(form->Visible);
	EXPECT_EQ(form->ItemSlot, 0);
}

TEST_F(SummonTest, ChecksRefuseInOrder)
{
	struct Case {
		const char *name;
		std::function<void(TPlayer &, FakePartyHost &)> arrange;
		const char *notice;
	};
	const std::vector<Case> cases {
		{ "already the main partner", [](TPlayer &pl, [[maybe_unused]] FakePartyHost &h) { pl.ActivePartnerId = 12002; }, "Already out" },
		{ "no lives", [](TPlayer &pl, [[maybe_unused]] FakePartyHost &h) { pl.PartnerSlot[5]->AttrValues[65] = 0; }, "Cant fight with 0 lives!" },
		{ "caged", [](TPlayer &pl, [[maybe_unused]] FakePartyHost &h) { pl.PartnerSlot[5]->Caged = 1; }, "Pet is in cage" },
		{ "hate 80", []([[maybe_unused]] TPlayer &pl, FakePartyHost &h) { h.hate[12002] = 80; }, "Partner hate is over 80" },
		{ "in an extra place", [](TPlayer &pl, [[maybe_unused]] FakePartyHost &h) { pl.ExtraPartners[3] = 5; }, "Already out" },
		{ "four extra places taken",
		    [](TPlayer &pl, [[maybe_unused]] FakePartyHost &h) {
			    // All four places name slot 2, not the chosen slot 5. Otherwise the answer would
			    // be "Already out", as in the case above, and not the limit.
			    pl.ExtraPartners = { 0, 2, 2, 2, 2 };
		    },
		    "Reached max partners" },
		{ "crafting", [](TPlayer &pl, [[maybe_unused]] FakePartyHost &h) { pl.CraftingPartnerId = 12002; }, "Partner busy with craft" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// The fixture is run again by hand so that each case has a new player and host. The host
		// is emptied before SetUp, because SetUp writes the battle into it.
		TearDown();
		host = {};
		SetUp();
		form->Show();
		TJarvo_HInputDevice input;
		form->Paint(input);
		// The state changes only after the rows are laid out, so the refusal comes from the check
		// made at the click and not from a list that had left the partner out.
		c.arrange(*player, host);
		form->SummonSelected(1);
		EXPECT_TRUE(host.sent.empty());
		EXPECT_EQ(host.LastNotice(), c.notice);
	}
}

// When another fighter acts, it is the pick that closes the window. In a battle of kind 9, Show
// itself gives the notice and the window does not stay open.
TEST_F(SummonTest, GroupFightsAndOtherFightersCloseTheWindow)
{
	form->Show();
	host.battle.actingIsPlayer = false;
	form->SummonSelected(0);
	EXPECT_FALSE(form->Visible);
	host.battle = { true, 9, true };
	form->Show();
	EXPECT_EQ(host.LastNotice(), "Cant use in GroupPVP");
	EXPECT_FALSE(form->Visible);
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(SummonTest, EmptyListPicksNothing)
{
	// An id of 0 marks a slot as empty, although the partner object is still there.
	player->PartnerSlot[2]->Id = 0;
	player->PartnerSlot[5]->Id = 0;
	form->Show();
	EXPECT_FALSE(form->Visible);
	form->SummonSelected(0);
	EXPECT_TRUE(host.sent.empty());
}

// An NPC the table lacks ends the list's fill there, while the rows' pass skips it and
// goes on: the partner after it shows in a row that has no line to click.
TEST_F(SummonTest, AnUnknownNpcEndsTheListButNotTheRows)
{
	AddPartner(3, 3, 19999); // not in the NPC table
	AddPartner(4, 4, 13001);
	int count = 0;
	// The slots come back as 2, 5, 4: in the order of AddPartner's second argument, not by slot
	// number, and with the unknown slot 3 left out.
	const auto rows = ListedPartnerSlots(false, count, false);
	ASSERT_EQ(count, 3);
	EXPECT_EQ(rows[0], 2);
	EXPECT_EQ(rows[1], 5);
	EXPECT_EQ(rows[2], 4);
	ListedPartnerSlots(true, count, false);
	EXPECT_EQ(count, 2); // the human partner is no pet
	ListedPartnerSlots(false, count, true);
	EXPECT_EQ(count, 2);
	Pick(2);
	EXPECT_EQ(form->PartnerList->GetCount(), 2);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(form->Rows[3]->SlotNo, 4);
	EXPECT_TRUE(form->Rows[3]->Visible);
}

TEST_F(SummonTest, MaxPlayersAnswer)
{
	form->RevSummonResult(Bytes({ 20, 1 }));
	EXPECT_EQ(host.LastNotice(), "Reached max players");
	// The notices are emptied first, so the check covers both the answer 0 and the message that
	// ends before its answer byte.
	host.notices.clear();
	form->RevSummonResult(Bytes({ 20, 0 }));
	form->RevSummonResult(Bytes({ 20 }));
	EXPECT_TRUE(host.notices.empty());
}

class CageTest : public PartyTest {
protected:
	ScopedWindow<TWenki_NPCCageForm> cage { Wenki_NPCCageForm };
	void SetUp() override
	{
		PartyTest::SetUp();
		// The partner needs potential from the start, since 0 is a reason to refuse the cage.
		AddPartner(2, 1, 12004).Potential = 1;
		cage->ItemSlot = 9;
		// The qualified name calls the base class's Show directly and passes by any override. The
		// list and the layout are therefore brought up by hand below.
		cage->TJarvo_FixedForm::Show();
		cage->RefreshList();
		TJarvo_HInputDevice input;
		cage->Paint(input);
	}
};

TEST_F(CageTest, CagingSendsTheSlotsAndStaysOpen)
{
	cage->SummonSelected(0);
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "19/7" });
	// The partner's slot 2 comes first, then the item slot 9. Unlike the summon form, this window
	// waits for the server's result before it closes.
	EXPECT_EQ(host.sent[0].body, Bytes({ 19, 7, 2, 9 }));
	EXPECT_TRUE(cage->Visible);
}

TEST_F(CageTest, StateOfThePartnerRefuses)
{
	player->PartnerSlot[2]->Caged = 1;
	cage->SummonSelected(0);
	EXPECT_EQ(host.LastNotice(), "Pet in cage");
	// The first reason is taken away again, so that the second refusal can only come from the
	// partner having no lives.
	player->PartnerSlot[2]->Caged = 0;
	player->PartnerSlot[2]->AttrValues[65] = 0;
	cage->SummonSelected(0);
	EXPECT_EQ(host.LastNotice(), "No Life, cant use Cage");
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(CageTest, RecordBytesAndPotentialRefuse)
{
	player->PartnerSlot[2]->Potential = 0;
	cage->SummonSelected(0);
	EXPECT_EQ(host.LastNotice(), "Partner doesnt have potential");
	UseNpcs({ PartyNpc(12004, "Puppy", 0) }); // record byte 89 clear
	// Potential is given back, so what refuses now is the NPC record and not the partner.
	player->PartnerSlot[2]->Potential = 1;
	cage->SummonSelected(0);
	EXPECT_EQ(host.LastNotice(), "Cant be applied");
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(CageTest, CageResultsMarkThePartner)
{
	TFNpcManage partners;
	FNpcManage = &partners;
	// After the 12, a 1 means caged and a 2 released, and the last byte is the partner's slot.
	// Only the caging closes the window.
	cage->RevCageResult(Bytes({ 12, 1, 2 }));
	EXPECT_EQ(player->PartnerSlot[2]->Caged, 1);
	EXPECT_FALSE(cage->Visible);
	EXPECT_EQ(host.LastNotice().rfind("Puppy", 0), 0u);
	EXPECT_EQ(host.LastNotice(), "Puppy\xA4\x77\xA9\xF1\xA4\x4A\xC3\x64\xAA\xAB\xC5\xA2"); // has been put into the pet cage
	// A release leaves the window as it is.
	cage->TJarvo_FixedForm::Show();
	cage->RevCageResult(Bytes({ 12, 2, 2 }));
	EXPECT_EQ(player->PartnerSlot[2]->Caged, 0);
	EXPECT_TRUE(cage->Visible);
	EXPECT_EQ(host.LastNotice(), "Puppy\xA4\x77\xB1\x71\xC5\xA2\xA4\x6C\xA4\xA4\xA9\xF1\xA5\x58"); // released from the cage
	// A slot of 11, an unknown result 3 and a body that ends before its slot must all leave the
	// partner as it was.
	for (const std::string &body : { Bytes({ 12, 1, 11 }), Bytes({ 12, 3, 2 }), Bytes({ 12, 1 }) }) {
		cage->RevCageResult(body);
		EXPECT_EQ(player->PartnerSlot[2]->Caged, 0);
	}
	// The manager is a local of this test, so the global is cleared before it goes out of scope.
	FNpcManage = nullptr;
}

} // namespace
} // namespace orvel::test
