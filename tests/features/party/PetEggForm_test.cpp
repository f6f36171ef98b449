// Pet fusion into an egg: the checks of OK in their order, the potential question, the
// seven frames at 300 ms, the request and the egg shown for 2 seconds.
#include "features/party/PetTrainTestKit.h"
#include "support/ByteString.h"

namespace orvel::test {
namespace {

// Drives the pet egg window through fake hosts and a fake clock, from the choice of two partners
// to the egg's disappearance. Show picks the pair from the occupied slots, so partners are added
// first. CheckAndStartFusion then ends in a notice, a question or a running fusion, told apart by
// the host's notices and by Fusing. Draw moves the animation by the clock and sends the request,
// and RevFusionResult takes the answer.
class PetEggTest : public PetTrainTest {
protected:
	ScopedWindow<TPetEggForm> form { PetEggForm };
	void SetUp() override
	{
		PetTrainTest::SetUp();
		rNpcRec beast = PartyNpc(13003, "Tiger", 0);
		beast.Byte105 = 1;
		UseNpcs({ PartyNpc(13001, "Guard", 0), PartyNpc(13002, "Wolf", 0), beast, PartyNpc(12002, "Kitty"),
		    PartyNpc(30001, "Egg", 0) });
	}
	void Pair()
	{
		AddPartner(2, 1, 13001);
		AddPartner(5, 2, 13002);
	}
};

// Arrow argument 1 moves the left side and 2 the right. Both wrap round the occupied slots and may
// land on the other side's partner: with slots 4 and 7, the right goes from 7 to 4 although the
// left is on 4.
TEST_F(PetEggTest, DefaultPairTakesTheFirstTwoOccupiedSlots)
{
	form->Show();
	EXPECT_EQ(form->LeftSlot, 0);
	EXPECT_EQ(form->RightSlot, 0);
	form->CheckAndStartFusion();
	EXPECT_EQ(pets.LastNotice(), "Not enough pets");

	AddPartner(4, 1, 13001);
	form->Show();
	EXPECT_EQ(form->LeftSlot, 4);
	EXPECT_EQ(form->RightSlot, 4); // one partner on both sides
	form->CheckAndStartFusion();
	EXPECT_EQ(pets.LastNotice(), "NPC is the same");

	AddPartner(7, 2, 13001); // the same NPC id in another slot can be fused
	form->Show();
	EXPECT_EQ(form->LeftSlot, 4);
	EXPECT_EQ(form->RightSlot, 7);
	form->NextPet(2);
	EXPECT_EQ(form->RightSlot, 4);
	form->PrevPet(1);
	EXPECT_EQ(form->LeftSlot, 7);
}

struct EggRefusal {
	const char *what;
	std::function<void()> make;
	const char *notice;
};

TEST_F(PetEggTest, ChecksRefuseInTheirOrder)
{
	// Each case spoils one condition of a pair that could otherwise fuse, Guard in slot 2 and Wolf
	// in slot 5. Following, crafting and stall are given as slots, delivery as an NPC id. The
	// human and beast cases also change the partner's Name, since the notice begins with it.
	const std::vector<EggRefusal> cases {
		{ "battle", [this] { player->FightState = 1; }, "Can't fuse here" },
		{ "human", [this] { player->PartnerSlot[5]->Id = 12002; player->PartnerSlot[5]->Name = "Kitty"; },
		    "KittyCan't fuse human partners" },
		{ "beast", [this] { player->PartnerSlot[2]->Id = 13003; player->PartnerSlot[2]->Name = "Tiger"; },
		    "TigerCan't fuse with beast pet" },
		{ "cage", [this] { player->PartnerSlot[5]->Caged = 1; }, "Pet is in cage" },
		{ "riding", [this] { player->PartnerSlot[5]->Ridden = 1; }, "WolfRiding, can't use" },
		{ "following", [this] { player->ActivePartner = 2; }, "GuardFollowing, cant use" },
		{ "crafting", [this] { train.craftingSlot = 5; }, "WolfCrafting, cant be used " },
		{ "stall", [this] { train.stall = { 0, 2, 0 }; }, "GuardSelling, can't use " },
		{ "delivery", [this] { pets.express = 13002; }, "WolfDelivering,cant use" },
		{ "dead", [this] { train.dead.insert(5); }, "WolfIs dead, cant use " },
		{ "worn", [this] { Slot(player->PartnerSlot[5]->EquipSlot[8]).ItemId = 5001; },
		    "Remove WolfPrepared, try again" },
	};
	for (const EggRefusal &c : cases) {
		SCOPED_TRACE(c.what);
		// The cases alter the partners and the player, so each starts from a new player, and the
		// global must be pointed at it because the old one is destroyed here. The host fakes
		// outlive the loop and are reset by hand.
		player = std::make_unique<TPlayer>();
		player->Level = 60;
		Player = player.get();
		pets.notices.clear();
		train.stall = {};
		train.dead.clear();
		train.craftingSlot = 0;
		pets.express = 0;
		Pair();
		form->Show();
		// The state changes after Show has fixed the pair, so the refusal proves that OK reads the
		// partners when pressed.
		c.make();
		form->CheckAndStartFusion();
		EXPECT_EQ(pets.LastNotice(), c.notice);
		EXPECT_FALSE(form->Fusing);
	}
}

TEST_F(PetEggTest, ForagingPartnerAndNativeOutfit)
{
	ScopedWindow<TForageForm> forage { ForageForm };
	Pair();
	form->Show();
	// The searcher is matched by NPC id, here that of Guard in slot 2; zero below means nobody is
	// searching.
	forage->Searcher->Id = 13001;
	form->CheckAndStartFusion();
	EXPECT_EQ(pets.LastNotice(), "GuardItem search, can't use ");
	forage->Searcher->Id = 0;

	// A built-in outfit item in a look slot counts only once its third byte is set.
	TEquip &look = Slot(player->PartnerSlot[2]->LookSlot[1]);
	look.ItemId = 6001;
	train.outfit.insert(6001);
	pets.notices.clear();
	form->CheckAndStartFusion();
	EXPECT_TRUE(pets.notices.empty());
	EXPECT_TRUE(form->Fusing);
	// The press before this started a fusion, so the window is shown afresh before OK is tried
	// again.
	form->Show();
	look.ForgeLevel = 1;
	form->CheckAndStartFusion();
	EXPECT_EQ(pets.LastNotice(), "Remove GuardPrepared, try again");
}

// Crafting is told by slot: the other partner of the crafting one's NPC may still be fused.
TEST_F(PetEggTest, OnlyTheCraftingSlotIsRefused)
{
	AddPartner(2, 1, 13002);
	AddPartner(5, 2, 13002);
	AddPartner(8, 3, 13001);
	train.craftingSlot = 2;
	player->CraftingPartnerId = 13002; // the partner at work, by its NPC
	// Show gives slots 2 and 5; the arrows then move left from 2 to 5 and right from 5 to 8. Slot
	// 5 holds the same NPC id as the crafting slot 2, so a check by id would refuse it.
	form->Show();
	form->NextPet(1);
	EXPECT_EQ(form->LeftSlot, 5);
	form->NextPet(2);
	EXPECT_EQ(form->RightSlot, 8);
	form->CheckAndStartFusion();
	EXPECT_TRUE(pets.notices.empty());
	EXPECT_TRUE(form->Fusing);
}

TEST_F(PetEggTest, PotentialAsksFirst)
{
	Pair();
	player->PartnerSlot[5]->Potential = 3;
	form->Show();
	form->CheckAndStartFusion();
	ASSERT_EQ(pets.asked, std::vector<std::string> { "Fusion will remove pets potential" });
	EXPECT_FALSE(form->Fusing);
	// The fake keeps both callbacks after one is called, so a single question serves for refusing
	// and then accepting.
	pets.cancel();
	EXPECT_FALSE(form->Fusing);
	pets.ok();
	EXPECT_TRUE(form->Fusing);
}

TEST_F(PetEggTest, SevenFramesThenTheRequestAndTheEggForTwoSeconds)
{
	Pair();
	form->Show();
	pets.drawn.clear();
	form->Draw(); // both partners stand as the map draws them, in the window motion
	const TPoint at = form->GetScreenPos();
	const auto figure = [at](std::uint32_t id, int x, int y) {
		return "figure " + std::to_string(id) + " " + std::to_string(at.X + x) + "," + std::to_string(at.Y + y)
		    + " motion 11";
	};
	EXPECT_EQ(pets.drawn, (std::vector<std::string> { figure(13001, 110, 200), figure(13002, 292, 200) }));
	form->CheckAndStartFusion();
	ASSERT_TRUE(form->Fusing);
	form->Draw();
	EXPECT_EQ(form->Frame, 1);
	// Six rounds of 301 ms lead from frame 1 to frame 7. The request waits until the seventh frame
	// has also had its time, 7 x 301 = 2107 ms after the first drawing.
	for (int f = 2; f <= 7; ++f) {
		clock.Advance(300);
		form->Draw(); // the same frame until more than 300 ms have passed
		EXPECT_EQ(form->Frame, f - 1);
		clock.Advance(1);
		form->Draw();
		EXPECT_EQ(form->Frame, f);
	}
	EXPECT_TRUE(pets.sent.empty());
	form->PrevPet(1); // the arrows rest while the egg forms
	EXPECT_EQ(form->LeftSlot, 2);
	clock.Advance(301);
	form->Draw();
	ASSERT_EQ(pets.Sends(), std::vector<std::string> { "94/1" });
	// The body is kind, sub, then the left and right slots, not NPC ids.
	EXPECT_EQ(pets.sent[0].body, Bytes({ 94, 1, 2, 5 }));
	clock.Advance(301);
	form->Draw();
	EXPECT_EQ(pets.sent.size(), 1u);

	// The egg's id comes low byte first: 0x31, 0x75 is 0x7531, or 30001. The answer also empties
	// the chosen pair, so OK finds too few pets although the partners still stand in their slots.
	form->RevFusionResult(Bytes({ 0x31, 0x75, 0, 0 }));
	EXPECT_TRUE(form->ResultShown);
	EXPECT_EQ(form->EggFigure->Id, 30001u);
	pets.drawn.clear();
	form->Draw();
	EXPECT_EQ(pets.drawn, std::vector<std::string> { figure(30001, 200, 425) });
	EXPECT_EQ(form->LeftSlot, 0);
	form->CheckAndStartFusion();
	EXPECT_EQ(pets.LastNotice(), "Not enough pets");
	clock.Advance(2000);
	form->Draw();
	EXPECT_TRUE(form->ResultShown);
	clock.Advance(1);
	form->Draw();
	EXPECT_FALSE(form->ResultShown);
}

// Two bytes are too few for the egg's id, so no result is shown.
TEST_F(PetEggTest, ShortAnswerChangesNothing)
{
	form->RevFusionResult(Bytes({ 1, 2 }));
	EXPECT_FALSE(form->ResultShown);
}

} // namespace
} // namespace orvel::test
