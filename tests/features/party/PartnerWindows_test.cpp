// The inn, gift and upgrade windows: what each offers and the one request it makes.
#include "features/party/INNFNpcForm.h"
#include "features/party/Team_Recv.h"
#include "features/party/INNManage.h"
#include "features/party/PetGiftForm.h"
#include "features/party/PartyTestKit.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel::test {
namespace {

// ---- The side-by-side inn window.

class InnSideTest : public InnPartyTest {
protected:
	ScopedWindow<TINNFNpcForm> form { INNFNpcForm };
};

TEST_F(InnSideTest, ChoosingAPartnerOrARecord)
{
	AddPartner(1, 1, 12004);
	AddPartner(2, 2, 12002).HireKind = 0; // a quest companion
	AddPartner(3, 3, 12003, 40, 0, 0);
	player->PartnerDead[3] = 1;
	inn.SetRecord(2, Bytes({ 0x01, 0x2F, 0 }));
	struct Case {
		const char *name;
		bool partner;
		int row;
		std::uint8_t chosen;
		const char *notice;
	};
	// The rows run in order on one window and build on each other. The second press of row 1 takes
	// the choice back, and the empty record at the end leaves record 2 chosen from the row before.
	const Case cases[] = {
		{ "a storable partner", true, 1, 1, "" },
		{ "the same row again", true, 1, 0, "" },
		{ "a quest companion", true, 2, 0, "Kitty \xB5\x4C\xAA\x6B\xA6\x73\xA9\xF1\xA6\x62\xAB\xC8\xB4\xCC\xB8\xCC" },
		{ "a dead partner", true, 3, 0, "Can't move dead partner" },
		{ "an empty partner place", true, 4, 0, "" },
		{ "a stored record", false, 2, 2, "" },
		{ "an empty record", false, 1, 2, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.notices.clear();
		if (c.partner)
			form->PartnerRowPress(c.row);
		else
			form->StoredRowPress(c.row);
		// Partners and stored records are chosen separately, so each row checks only the side it
		// pressed.
		EXPECT_EQ(c.partner ? form->SelectedPartner : form->SelectedStored, c.chosen);
		EXPECT_EQ(host.LastNotice(), c.notice);
	}
	// Out of lives counts for nothing: only the player's dead byte refuses the move.
	player->PartnerDead[3] = 0;
	form->PartnerRowPress(3);
	EXPECT_EQ(form->SelectedPartner, 3);
	// Hiding the window drops the choice, so the record chosen in the table above does not survive
	// to the next opening.
	form->Hide();
	EXPECT_EQ(form->SelectedStored, 0);
}

TEST_F(InnSideTest, TheInnsAnswersClearThePendingMoves)
{
	// The answers go through a real dispatcher with the team handlers registered, so the test
	// covers the routing of message 31 as well as what the handlers do.
	net::ReceiveDispatcher receiver;
	RegisterTeamReceive(receiver.Registry());
	// Both flags are raised together to show that each answer clears only its own: 31/8 the
	// partner's move and 31/9 the stored record's.
	form->PartnerMovePending = form->StoredMovePending = 1;
	inn.ScratchSlot = 3;
	const auto receive = [&receiver](std::uint8_t sub) {
		EXPECT_EQ(receiver.ReceiveMessage(31, std::string(1, static_cast<char>(sub))), net::DispatchResult::Handled);
	};
	receive(8);
	EXPECT_EQ(form->PartnerMovePending, 0);
	EXPECT_EQ(inn.ScratchSlot, 0);
	EXPECT_EQ(form->StoredMovePending, 1);
	receive(9);
	EXPECT_EQ(form->StoredMovePending, 0);
	// The scratch slot is filled again because 31/8 has already cleared it. Showing the window
	// must clear it too.
	inn.ScratchSlot = 2;
	form->Show();
	EXPECT_EQ(inn.ScratchSlot, 0);
	// The byte a new partner (15/1) filled is the one the box moves: 31/12 clears it too.
	inn.ScratchSlot = 4;
	receive(12);
	EXPECT_EQ(inn.ScratchSlot, 0);
}

// ---- The inn.

class InnTest : public InnPartyTest {
protected:
	ScopedWindow<TZello_InnForm> form { Zello_InnForm };
	// Fills the records from 1 up to the given number, leaving no gap, so that row n of the stored
	// list is record n.
	void StoreInInn(std::size_t records)
	{
		for (std::size_t r = 1; r <= records; ++r)
			inn.SetRecord(r, Bytes({ 0x01, 0x2F, 0 }));
	}
	void Mark(TZello_ImgListItem &list, std::initializer_list<std::size_t> rows)
	{
		// The flags are sized to the rows now in the list, so the window must have been shown
		// first. Earlier marks are dropped, and rows count from 1 while the flags count from 0.
		list.Flags.assign(static_cast<std::size_t>(list.GetCount()), false);
		for (const std::size_t r : rows)
			list.Flags[r - 1] = true;
	}
};

TEST_F(InnTest, NineStoredRefuseTwoMoreButExchangeGoes)
{
	StoreInInn(9);
	// The partners sit in slots 2 and 6 but are listed as rows 1 and 2. A mix-up of row and slot
	// would show in the request's body.
	AddPartner(2, 1, 12004);
	AddPartner(6, 2, 12002);
	form->Show();
	ASSERT_EQ(form->StoredList->GetCount(), 9);
	ASSERT_EQ(form->PartnerList->GetCount(), 2);
	// Nine stored records and two more would make eleven, so nothing may be sent.
	Mark(*form->PartnerList, { 1, 2 });
	form->StoreMarked();
	EXPECT_EQ(host.LastNotice(), "Not enough space");
	EXPECT_TRUE(host.sent.empty());

	// With a stored row marked as well, the same call becomes an exchange, which needs no free
	// record. Row 2 is partner slot 6, so the body reads one partner, 6, one record, 3.
	Mark(*form->PartnerList, { 2 });
	Mark(*form->StoredList, { 3 });
	form->StoreMarked();
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "31/4" });
	EXPECT_EQ(host.sent[0].body, Bytes({ 31, 4, 1, 6, 1, 3 }));
	EXPECT_EQ(form->Busy, 1);
	form->StoreMarked(); // busy: nothing more
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(InnTest, StoringAndTakingOutAlone)
{
	StoreInInn(2);
	AddPartner(4, 1, 12004);
	form->Show();
	Mark(*form->PartnerList, { 1 });
	form->StoreMarked();
	// The store request is still pending here, and a busy window sends nothing. It has to be ended
	// before the second move can go out.
	form->RequestDone();
	Mark(*form->PartnerList, {});
	Mark(*form->StoredList, { 2 });
	form->TakeOutMarked();
	ASSERT_EQ(host.Sends(), (std::vector<std::string> { "31/3", "15/20", "31/2" }));
	// The body carries partner slot 4, not list row 1.
	EXPECT_EQ(host.sent[0].body, Bytes({ 31, 3, 4 }));
	EXPECT_EQ(host.sent[2].body, Bytes({ 31, 2, 2 }));
}

// The server's refusals are notices only: the request stays pending, so the arrows send
// nothing until 31/12 ends it.
TEST_F(InnTest, RefusalsLeaveTheRequestPending)
{
	StoreInInn(1);
	AddPartner(4, 1, 12004);
	form->Show();
	Mark(*form->PartnerList, { 1 });
	form->StoreMarked();
	ASSERT_EQ(form->Busy, 1);
	for (const std::uint8_t sub : { 13, 14 }) {
		form->Refused(sub);
		EXPECT_EQ(form->Busy, 1);
		// The row is marked again before each try, so that an empty selection cannot be the reason
		// why nothing is sent.
		Mark(*form->PartnerList, { 1 });
		form->StoreMarked();
	}
	EXPECT_EQ(host.notices,
	    (std::vector<std::string> { "Identical pet at partner keeper", "Same pet stored in bed in House" }));
	EXPECT_EQ(host.sent.size(), 1u);
	form->RequestDone();
	EXPECT_EQ(form->Busy, 0);
}

TEST_F(InnTest, QuestCompanionsStayWithThePlayer)
{
	// HireKind 0 makes the partner a quest companion. The window refuses it by itself, before any
	// request.
	AddPartner(4, 1, 12004).HireKind = 0;
	form->Show();
	Mark(*form->PartnerList, { 1 });
	form->StoreMarked();
	EXPECT_EQ(host.LastNotice(), "Cant deposit NPC");
	EXPECT_TRUE(host.sent.empty());
}

// ---- Gifts.

class GiftTest : public PartyTest {
protected:
	ScopedWindow<TPetGiftForm> form { PetGiftForm };
	void SetUp() override
	{
		PartyTest::SetUp();
		UseItems({ PartyItem(34278, "Bone") });
		// Bag cell 12 must hold the item before the window is painted, because painting closes the
		// window once the item is gone.
		host.bag[12] = 34278;
		AddPartner(1, 1, 13001); // a human partner
		AddPartner(3, 2, 12004, 40).Name = "Puppy";
		// The value must be above 0 for a gift to be offered. At 0 the pet answers that it does
		// not dislike the player.
		host.hate[12004] = 30;
		form->GiftItemSlot = 12;
		form->MarkGiftItem(12);
		form->Show();
		TJarvo_HInputDevice input;
		form->Paint(input);
	}
};

TEST_F(GiftTest, OnlyPetsAreListedAndTheGiftGoesToThePickedOne)
{
	ASSERT_EQ(form->PartnerList->GetCount(), 1);
	// The list row counts from 0. Row 0 is the pet in partner slot 3, since the human partner in
	// slot 1 is not listed.
	form->GiftSelected(0);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_NE(host.asked[0].find("Bone"), std::string::npos);
	EXPECT_NE(host.asked[0].find("Puppy"), std::string::npos);
	EXPECT_EQ(host.askedIn, std::vector<PartyAsk> { PartyAsk::MainPlayerSpeaks }); // the player speaks
	host.ok();
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "23/15" });
	// The body holds bag cell 12 and partner slot 3, neither of which is the list row that was
	// picked.
	EXPECT_EQ(host.sent[0].body, Bytes({ 23, 15, 12, 1, 3, 0 }));
	EXPECT_TRUE(form->Visible);
}

TEST_F(GiftTest, APetThatLikesThePlayerWantsNoGift)
{
	// The value changes after the window was shown and still decides the answer, so it is read
	// when the pet is picked.
	host.hate[12004] = 0;
	form->GiftSelected(0);
	EXPECT_EQ(host.LastNotice(), "PuppyI dont dislike you");
	EXPECT_TRUE(host.asked.empty());
}

TEST_F(GiftTest, TheMarkGoesWithTheWindow)
{
	EXPECT_EQ(host.CellLock(12), 20);
	// Taking the item away does nothing by itself. The next paint finds the cell empty, hides the
	// window and releases the lock.
	host.bag.erase(12);
	TJarvo_HInputDevice input;
	form->Paint(input);
	EXPECT_FALSE(form->Visible);
	EXPECT_EQ(host.CellLock(12), 0);
}

// ---- Upgrades.

class UpgradeTest : public PartyTest {
protected:
	ScopedWindow<TJarvo_NPCUpgradeForm> form { Jarvo_NPCUpgradeForm };
	void SetUp() override
	{
		PartyTest::SetUp();
		rItemRec item = PartyItem(34600, "Upgrade");
		item.Class = 37;
		// The item pairs two NPC ids: 12004 is the form it applies to and 12002 the form it leads
		// to.
		item.EffectKind[0] = 65;
		item.EffectKind[1] = 65;
		item.EffectValue[0] = 12004;
		item.EffectValue[1] = 12002;
		UseItems({ item });
		// The same item lies in two bag cells, which doubles the candidate list: two fitting
		// partners give four entries.
		host.bag[5] = 34600;
		host.bag[9] = 34600;
	}
	TFollowNpc &Candidate(std::size_t slot, std::uint8_t no, std::uint8_t level, std::int32_t friendship)
	{
		TFollowNpc &p = AddPartner(slot, no, 12004, level);
		p.FollowerAttr64 = static_cast<std::uint8_t>(friendship);
		return p;
	}
};

TEST_F(UpgradeTest, CandidatesNeedLevelThirtyAndFriendshipSixty)
{
	struct Case {
		std::uint8_t level;
		std::int32_t friendship;
		bool qualifies;
	};
	// Both limits are inclusive. Level 30 with friendship 60 passes, and one less of either fails.
	for (const Case c : { Case { 29, 60, false }, Case { 30, 59, false }, Case { 30, 60, true } }) {
		Candidate(2, 1, c.level, c.friendship);
		EXPECT_EQ(TJarvo_NPCUpgradeForm::Qualifies(2, 34600), c.qualifies) << int(c.level) << " " << c.friendship;
	}
	// Slot 2 still holds the partner that has just qualified, so this refusal is due to the item
	// id alone.
	EXPECT_FALSE(TJarvo_NPCUpgradeForm::Qualifies(2, 1234));
}

// OK asks once for each upgrade item of the shown partner's NPC, always for the first
// partner slot that qualifies, whichever candidate of that NPC is shown.
TEST_F(UpgradeTest, OkAsksOnceForEachItemOfTheShownPartner)
{
	Candidate(2, 1, 40, 80);
	Candidate(7, 2, 40, 80);
	form->Show();
	ASSERT_EQ(form->CandidatePartners.size(), 4u); // two partners for each of two items
	form->NextCandidate();
	// The second entry is the partner in slot 7, yet both requests below carry slot 2.
	EXPECT_EQ(form->CandidatePartners[1], 7);
	form->ConfirmUpgrade();
	ASSERT_EQ(host.Sends(), (std::vector<std::string> { "44/1", "44/1" }));
	EXPECT_EQ(host.sent[0].body, Bytes({ 44, 1, 2 }));
	EXPECT_EQ(host.sent[1].body, Bytes({ 44, 1, 2 }));
	EXPECT_TRUE(host.notices.empty());
	EXPECT_FALSE(form->Visible);
}

// The present form and the upgraded one list their attributes in one order, row by row.
TEST_F(UpgradeTest, BothFormsListTheAttributesInOneOrder)
{
	rNpcRec upgraded = PartyNpc(12002, "Kitty");
	// The record keeps its values in a different order from the partner's attribute codes. The
	// numbers are chosen so that a correct reordering gives 10 to 50 rising.
	upgraded.BaseStats = { 20, 30, 10, 50, 40 }; // STR, CON, INT, WIS, AGI
	UseNpcs({ PartyNpc(12004, "Puppy"), upgraded });
	TFollowNpc &p = Candidate(2, 1, 40, 80);
	const std::pair<std::size_t, std::int32_t> attrs[] = { { 27, 1 }, { 28, 2 }, { 29, 3 }, { 30, 4 }, { 33, 5 } };
	for (const auto &[code, value] : attrs) p.AttrValues[code] = value; // INT, STR, CON, AGI, WIS
	form->Show();
	// Place 0 is unused and stays 0, so the five attributes fill places 1 to 5. A swapped pair in
	// either form would break the rising row.
	const std::array<std::int32_t, 6> present { 0, 1, 2, 3, 4, 5 }, after { 0, 10, 20, 30, 40, 50 };
	EXPECT_EQ(form->Shown[0].attrs, present);
	EXPECT_EQ(form->Shown[1].attrs, after);
}

TEST_F(UpgradeTest, NoCandidateRefuses)
{
	// Friendship 80 is high enough, so only the level, one short of 30, keeps the list empty.
	Candidate(2, 1, 29, 80);
	form->Show();
	form->ConfirmUpgrade();
	EXPECT_EQ(host.LastNotice(), "Conditions not met");
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(UpgradeTest, ResultNotices)
{
	TJarvo_NPCUpgradeForm::RevUpgradeResult(Bytes({ 1 })); // too short: nothing
	EXPECT_TRUE(host.notices.empty());
}

} // namespace
} // namespace orvel::test
