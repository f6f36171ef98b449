// The potential window and the enhancement: pages and rows, the icon row and counts, the
// figure's lift, the base attributes, Strengthen's kind cycling and the three actions'
// check orders, the request and the answer with its sounds.
#include <algorithm>

#include "features/party/PetTrainTestKit.h"
#include "support/ByteString.h"

namespace orvel::test {
namespace {

class PotentialTest : public PetTrainTest {
protected:
	ScopedWindow<TPotentialForm> form { PotentialForm };
	TJarvo_HInputDevice input;
	void SetUp() override
	{
		PetTrainTest::SetUp();
		std::vector<rNpcRec> npcs;
		for (std::uint16_t i = 0; i < 10; ++i)
			npcs.push_back(PartyNpc(static_cast<std::uint16_t>(13001 + i), "P" + std::to_string(i + 1), 0));
		rNpcRec flat = PartyNpc(14001, "Flat", 0);
		flat.Byte56 = 1;
		rNpcRec merc = PartyNpc(14002, "Merc", 0);
		merc.MercenaryCode = 3;
		npcs.push_back(flat);
		npcs.push_back(merc);
		npcs.push_back(PartyNpc(12002, "Kitty"));
		UseNpcs(npcs);
		UseItems({ PartyItem(34214, "Stone A"), PartyItem(34213, "Stone B"), PartyItem(34342, "Stone C"),
		    PartyItem(34346, "Stone D"), PartyItem(34426, "Stone E"), PartyItem(34472, "Stone F") });
	}
	void TenPartners()
	{
		for (std::uint8_t n = 1; n <= 10; ++n)
			AddPartner(n, n, static_cast<std::uint32_t>(13000 + n));
	}
	void Choose(std::uint8_t partnerNo)
	{
		form->SetItemMode(2);
		form->OpenPotential(partnerNo);
	}
	std::vector<std::string> Sent() const { return pets.Sends(); }
};

TEST_F(PotentialTest, TenPartnersMakeThreePages)
{
	TenPartners();
	form->Show();
	form->Draw();
	EXPECT_EQ(form->PageCount, 3);
	EXPECT_EQ(form->RowList->GetCount(), 5); // the player and partners 1..4
	form->PrevPageClick();
	EXPECT_EQ(form->Page, 1);
	form->NextPageClick();
	form->NextPageClick();
	EXPECT_EQ(form->Page, 3);
	EXPECT_EQ(form->RowList->GetCount(), 1); // partner 10 alone
	form->NextPageClick();
	EXPECT_EQ(form->Page, 3);
}

TEST_F(PotentialTest, AlonePlayerHasOnePage)
{
	form->Show();
	form->Draw();
	EXPECT_EQ(form->PageCount, 1);
	EXPECT_EQ(form->RowList->GetCount(), 1);
}

// The player's row, on the first page only, carries the player's head portrait at its
// panel + (16, -3).
TEST_F(PotentialTest, ThePlayersRowShowsTheHeadPortrait)
{
	for (std::uint8_t n = 1; n <= 5; ++n)
		AddPartner(n, n, static_cast<std::uint32_t>(13000 + n));
	form->Show();
	form->Paint(input);
	const TPoint row = form->RowPanels[0]->GetScreenPos();
	EXPECT_EQ(train.playerHeads, (std::vector<TPoint> { TPoint { row.X + 16, row.Y - 3 } }));
	form->NextPageClick();
	form->Paint(input);
	EXPECT_EQ(train.playerHeads.size(), 1u);
}

// The hovered row and the chosen one lie under a half-transparent fill of the selection
// colour: neither the untouched background nor the colour itself.
TEST_F(PotentialTest, HoveredAndChosenRowsAreHalfFilled)
{
	AddPartner(1, 1, 13001);
	AddPartner(2, 2, 13002);
	PartyPictures pictures { dir };
	Choose(1); // row 1 chosen
	const std::uint16_t solid = test::Rgb565(0xA6, 0xCA, 0xF0);
	struct Case {
		const char *what;
		std::int32_t row, pointer;
		bool filled;
	};
	for (const Case c : { Case { "hovered", 2, 2, true }, Case { "chosen", 1, -1, true }, Case { "neither", 2, -1, false } }) {
		SCOPED_TRACE(c.what);
		const std::uint16_t pixel = ListRowPixel(pictures, *form->RowList, c.row, c.pointer);
		EXPECT_NE(pixel, solid);
		EXPECT_EQ(pixel != testkit::Untouched, c.filled);
	}
}

// The player's copy in the window is shown even while the player is hidden, and neither
// riding nor driving.
TEST_F(PotentialTest, ThePlayersCopyIsShownAndOnFoot)
{
	player->RidingFlag = 1;
	player->VehicleState = 2;
	player->Shown = 0;
	Choose(0);
	const THuman &copy = *form->WindowFigure;
	EXPECT_EQ(copy.RidingFlag, 0);
	EXPECT_EQ(copy.VehicleState, 0);
	EXPECT_EQ(copy.Shown, 1);
	EXPECT_EQ(copy.Motion, 49);
}

TEST_F(PotentialTest, ShownCharacterGivesPageAndRow)
{
	TenPartners();
	struct Place {
		std::uint8_t no;
		std::int32_t page, row;
	};
	for (const Place p : { Place { 0, 1, 0 }, Place { 3, 1, 3 }, Place { 5, 2, 0 }, Place { 7, 2, 2 }, Place { 10, 3, 0 } }) {
		SCOPED_TRACE(p.no);
		Choose(p.no);
		EXPECT_EQ(form->Page, p.page);
		EXPECT_EQ(form->RowList->ItemIndex, p.row);
		EXPECT_EQ(form->SelectedPos, p.no);
		EXPECT_TRUE(form->Visible);
	}
	EXPECT_EQ(form->FindPartnerPosition(13008), 8);
	EXPECT_EQ(form->FindPartnerPosition(99), 0);
}

TEST_F(PotentialTest, IconRowAndCounts)
{
	form->Show();
	form->Paint(input);
	EXPECT_TRUE(form->ItemIcons[1]->Visible); // 34214 with count 0
	EXPECT_EQ(form->ItemIcons[1]->Left, 35);
	EXPECT_EQ(form->ItemIcons[1]->Count, 0);
	EXPECT_FALSE(form->ItemIcons[2]->Visible);
	EXPECT_EQ(form->ItemFrames[2], -1);

	Bag(1, 34213, 2);
	Bag(4, 34342, 1);
	form->Paint(input);
	EXPECT_EQ(form->ItemIcons[2]->Left, 35);
	EXPECT_EQ(form->ItemIcons[1]->Left, 75);
	EXPECT_EQ(form->ItemIcons[3]->Left, 115);

	for (int s = 10; s < 16; ++s)
		Bag(s, 34426, 200);
	pets.locks[4] = 2; // a locked stack does not count, and its test shows the lock notice
	pets.notices.clear();
	form->Paint(input);
	EXPECT_EQ(form->ItemIcons[5]->Count, 999);
	EXPECT_FALSE(form->ItemIcons[3]->Visible);
	EXPECT_EQ(pets.notices, std::vector<std::string> { "locked" });
}

// The first item held in the order 34214, 34213, 34426, 34342, 34346, 34472 shows its own
// Strengthen button (34346 and 34472 share D); the other four hide.
TEST_F(PotentialTest, FirstHeldItemPicksTheStrengthenButton)
{
	struct Case {
		std::vector<std::uint16_t> held;
		std::size_t button;
	};
	const Case cases[] { { { 34342, 34426 }, 4 }, { { 34346, 34342 }, 2 }, { { 34472 }, 3 }, { { 34346 }, 3 },
		{ { 34426, 34213 }, 1 }, { { 34213, 34214 }, 0 } };
	for (const Case &c : cases) {
		for (int s = 1; s <= 2; ++s)
			Bag(s, 0, 0);
		int slot = 1;
		for (const std::uint16_t item : c.held)
			Bag(slot++, item, 1);
		Choose(0);
		form->Paint(input);
		for (std::size_t b = 0; b < form->StrengthenButtons.size(); ++b)
			EXPECT_EQ(form->StrengthenButtons[b]->Visible, b == c.button) << c.held.front() << " button " << b;
	}
}

// The chosen character stands as the map draws it, in its window motion, lifted by its shape.
TEST_F(PotentialTest, FigureLiftByShape)
{
	AddPartner(1, 1, 14001).FigureHeight = 100;
	AddPartner(2, 2, 13002).FigureHeight = 150;
	AddPartner(3, 3, 13003).FigureHeight = 80;
	struct Lift {
		std::uint8_t no;
		std::int32_t lift;
		std::uint32_t id;
	};
	for (const Lift l : { Lift { 1, -20, 14001 }, Lift { 2, 60, 13002 }, Lift { 3, 0, 13003 } }) {
		SCOPED_TRACE(int(l.no));
		Choose(l.no);
		EXPECT_EQ(form->FigureLift, l.lift);
		pets.drawn.clear();
		form->Paint(input);
		const TPoint at = form->GetScreenPos();
		const std::string figure = "figure " + std::to_string(l.id) + " " + std::to_string(at.X + 180) + ","
		    + std::to_string(at.Y + 380 + l.lift) + " motion 49";
		EXPECT_NE(std::find(pets.drawn.begin(), pets.drawn.end(), figure), pets.drawn.end());
	}
}

TEST_F(PotentialTest, PetBaseAttributesLeaveOutBothBonuses)
{
	TFollowNpc &kitty = AddPartner(1, 1, 12002);
	kitty.Potential = 8;
	kitty.AttrValues[28] = 100; // STR
	kitty.AttrValues[29] = 80; // CON
	Stat(12002, 7, 35); // Military
	Stat(12002, 10, 20); // Fencing
	Stat(12002, 9, 45); // Fight
	Choose(1);
	EXPECT_EQ(form->ShownPotential, 8);
	EXPECT_EQ(form->Stats[0], 100 - 10 - 5);
	EXPECT_EQ(form->Stats[1], 80 - 10 - 4);
}

TEST_F(PotentialTest, StrengthenCyclesTheKindsOnce)
{
	Choose(0);
	form->StrengthenClick();
	EXPECT_TRUE(pets.sent.empty());
	EXPECT_EQ(form->ItemMode, 3);
	EXPECT_EQ(form->CycleDone, 0);

	Bag(6, 34214, 1);
	Choose(0);
	form->StrengthenClick();
	EXPECT_EQ(form->ItemMode, 1);
	ASSERT_EQ(Sent(), std::vector<std::string> { "23/131" });
	EXPECT_EQ(pets.sent[0].body, Bytes({ 23, 131, 6, 0 }));
	EXPECT_TRUE(form->RequestBody.empty());
}

TEST_F(PotentialTest, NoCyclingAfterAnIconClickOrABagUse)
{
	Bag(6, 34214, 1);
	Choose(0);
	form->ItemModeClick(2);
	EXPECT_EQ(form->ItemMode, 2);
	EXPECT_TRUE(pets.sent.empty());
	form->BagUseFlag = 1;
	form->StrengthenClick();
	EXPECT_EQ(form->ItemMode, 2);
	EXPECT_TRUE(pets.sent.empty());
}

TEST_F(PotentialTest, ChecksOfTheThreeActions)
{
	Bag(6, 34213, 1);
	TFollowNpc &merc = AddPartner(4, 1, 14002);
	merc.Caged = 1;
	merc.Potential = 10;
	Choose(0);
	form->SelectedPos = 1;
	form->RowPanels[1]->SlotNo = 4;
	form->ItemMode = 2;
	form->StrengthenClick();
	EXPECT_EQ(pets.LastNotice(), "Cant upgrade pet in cage");
	form->UsePointClick();
	EXPECT_EQ(pets.LastNotice(), "Mercenary can't use");
	merc.Caged = 0;
	form->StrengthenClick();
	EXPECT_EQ(pets.LastNotice(), "Reached max potential");
	form->BagSlot = 6;
	form->SendEnhance();
	EXPECT_EQ(pets.LastNotice(), "Mercenary can't use");
	EXPECT_TRUE(pets.sent.empty());

	// The player at 9 can still be raised; a running point-spending run stops the send.
	player->Potential = 9;
	form->SelectedPos = 0;
	train.pointShown = train.pointRuns = true;
	form->StrengthenClick();
	EXPECT_EQ(pets.LastNotice(), "Stop forging first");
	train.pointRuns = false;
	form->StrengthenClick();
	EXPECT_EQ(Sent(), std::vector<std::string> { "23/131" });
	form->UsePointClick();
	EXPECT_EQ(train.pointOpened, (std::vector<std::pair<int, int>> { { 0, 2 } }));
}

// The question always names the first stone (34214), also when another one is used.
TEST_F(PotentialTest, UntradeableQuestionNamesTheFirstStone)
{
	AddPartner(2, 1, 13001);
	Bag(3, 34213, 1);
	Choose(1);
	form->StrengthenClick();
	ASSERT_EQ(train.asked, std::vector<std::string> { "Potential makes partner #Runtradeable/#R.\rUse Stone A?" });
	EXPECT_EQ(form->BagSlot, 3);
	train.cancel();
	EXPECT_EQ(form->BagSlot, 0);
	form->StrengthenClick();
	train.ok();
	ASSERT_EQ(Sent(), std::vector<std::string> { "23/131" });
	EXPECT_EQ(pets.sent[0].body, Bytes({ 23, 131, 3, 2 }));
}

TEST_F(PotentialTest, ChoosingWhilePointSpendingIsOpen)
{
	AddPartner(2, 1, 13001);
	train.pointShown = train.pointRuns = true;
	Choose(1);
	EXPECT_EQ(pets.LastNotice(), "Stop enhance");
	train.pointRuns = false;
	form->SelectRow(1);
	EXPECT_EQ(train.pointHides, 1);
	EXPECT_EQ(train.pointOpened, (std::vector<std::pair<int, int>> { { 2, 2 } }));
}

TEST_F(PotentialTest, AnswerStoresTheValueWithItsSound)
{
	TFollowNpc &p = AddPartner(2, 1, 13001);
	Choose(1);
	form->HandlePotentialResult(Bytes({ 238, 1, 2, 1 }));
	EXPECT_EQ(p.Potential, 1);
	EXPECT_EQ(form->ShownPotential, 1);
	EXPECT_EQ(pets.sounds, std::vector<std::string> { "sound\\SEB0300.wav" });
	EXPECT_EQ(form->FlameTicks[1], 0);

	form->HandlePotentialResult(Bytes({ 238, 1, 2, 1 })); // no rise: a failure
	EXPECT_EQ(pets.LastNotice(), "Potential failure");
	EXPECT_EQ(train.laterSounds, (std::vector<std::pair<std::string, std::uint32_t>> { { "sound\\wav1607.wav", 50 } }));
	pets.notices.clear();
	form->HandlePotentialResult(Bytes({ 238, 1, 2, 0 })); // a failure back at 0 is silent
	EXPECT_TRUE(pets.notices.empty());

	form->HandlePotentialResult(Bytes({ 238, 1, 0, 4 })); // the player while a partner is chosen
	EXPECT_EQ(player->Potential, 4);
	EXPECT_EQ(form->ShownPotential, 0);
	EXPECT_TRUE(pets.notices.empty());

	for (const std::string &b : { Bytes({ 238, 2, 2, 5 }), Bytes({ 238, 1, 11, 5 }), Bytes({ 238, 1, 2 }) })
		form->HandlePotentialResult(b);
	EXPECT_EQ(p.Potential, 0);
}

TEST_F(PotentialTest, PlayerFailureShowsAlsoAtZero)
{
	Choose(0);
	form->HandlePotentialResult(Bytes({ 238, 1, 0, 0 }));
	EXPECT_EQ(pets.LastNotice(), "Potential failure");
}

TEST_F(PotentialTest, FlamesOfTheShownPotential)
{
	AddPartner(2, 1, 13001).Potential = 9;
	Choose(1);
	form->FlameTicks = {};
	form->FlameTicks[3] = 11;
	form->Paint(input);
	EXPECT_EQ(form->FlameTicks[1], 1);
	EXPECT_EQ(form->FlameTicks[3], 0); // back to 0 at 12
	EXPECT_EQ(form->FlameTicks[10], 0); // the small flame needs its picture
}

} // namespace
} // namespace orvel::test
