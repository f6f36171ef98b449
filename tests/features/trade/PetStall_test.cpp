// The pet stall windows: the seller's checks for a partner and for the opening, the 23/60
// body, the arrows, the stop of a stall the server never confirmed, sales; the buyer's
// window size by partner count, the 23/113 limits, the purchase checks and the 23/63 body.
#include "StallNameCases.h"
#include "TradeWindowKit.h"

#include "actors/Kestu_Player.h"
#include "data/DataTestSupport.h"
#include "data/TFNpc.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/StallHost.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "net/NetErrors.h"
#include "support/NeutralActorWorld.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kWolf = 500, kBear = 501, kShy = 502, kHired = 503, kOwl = 504, kFox = 505;

class PetNpcs {
public:
	PetNpcs()
	{
		std::vector<rNpcRec> npcs(6);
		const std::uint16_t ids[] { kWolf, kBear, kShy, kHired, kOwl, kFox };
		const char *names[] { "Wolfy", "Bear", "Shy", "Hired", "Owl", "Fox" };
		for (std::size_t i = 0; i < npcs.size(); ++i) {
			npcs[i].Id = ids[i];
			npcs[i].Name = names[i];
		}
		npcs[2].Byte105 = 1; // not for sale
		npcs[3].MercenaryCode = 4;
		npcs[5].Element = 3;
		WriteTable(dir, TFNpc::Spec, npcs);
		ScopedGameFolder scope(dir.Path());
		table.ReadFile();
		FNpc = &table;
	}
	~PetNpcs() { FNpc = nullptr; }
	TempDir dir;
	TFNpc table;
};

// The figures drawn by a window's pass ask the map's world.
struct ActorWorldScope {
	NeutralActorWorld world;
	ActorWorldScope() { SetActorWorld(&world); }
	~ActorWorldScope() { SetActorWorld(nullptr); }
};

class PetNames : public StallHost {
public:
	bool IsNameAllowed(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	bool SupplyFurniture() const override { return false; }
	StallBlockers Blockers() const override { return blockers; }
	void DrawLevelAt(int, std::int32_t, std::int32_t) override { }
	void DrawValuePairAt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
	StallBlockers blockers;
};

class PetStallTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	PetNpcs npcs;
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	PetNames names;
	std::unique_ptr<TCirva_PetStallForm> stall;
	PetStallTest()
	{
		SetStallHost(&names);
		w.player.Id = 77;
		w.player.MapNo = 1;
		Partner(2, 1, kWolf);
		Partner(5, 2, kBear);
		stall = std::make_unique<TCirva_PetStallForm>();
	}
	~PetStallTest() override { SetStallHost(nullptr); }
	TFollowNpc &Partner(std::uint8_t slot, std::uint8_t no, std::uint16_t npc)
	{
		w.player.PartnerSlot[slot] = std::make_unique<TFollowNpc>(-2, 0);
		TFollowNpc &p = *w.player.PartnerSlot[slot];
		p.PartnerNo = no;
		p.PartnerInUse = 1;
		p.Id = npc;
		p.AttrValues[65] = 3; // lives
		w.player.PartnerCount = std::max<std::uint8_t>(w.player.PartnerCount, no);
		return p;
	}
	// Puts partner number no on the stall at the price.
	void Put(std::uint8_t no, const char *price)
	{
		stall->BrowsePos = static_cast<std::uint8_t>(no - 1);
		stall->NextPartnerClick();
		stall->CurrentPriceEditor->SetText(price);
		stall->PutOnStallClick();
	}
	std::vector<int> Slots()
	{
		return { stall->StallPets[1].PartnerSlot, stall->StallPets[2].PartnerSlot, stall->StallPets[3].PartnerSlot };
	}
};

TEST_F(PetStallTest, TheTitleGoesIntoTheSecondLineOfAGoodFileOnly)
{
	ExpectStallTitleSaves(dir, 2, [this](std::string_view title) {
		stall->NameEditor->SetText(std::string(title));
		stall->SaveStallName();
	});
}

TEST_F(PetStallTest, ShowingWithoutPartnersRefusesAndHides)
{
	w.player.PartnerSlot = {};
	w.player.PartnerCount = 0;
	stall->Show();
	EXPECT_EQ(w.LastNotice(), "Can't set stall, no pets");
	EXPECT_FALSE(stall->Visible);
	w.player.PartnerCount = 0;
}

TEST_F(PetStallTest, ThePartnerChecksComeInOrder)
{
	struct Case {
		const char *what;
		std::function<void(TFollowNpc &, TPlayer &)> set;
		const char *price;
		std::string notice;
	};
	const Case cases[] {
		{ "uncaged with potential", [](TFollowNpc &p, TPlayer &) { p.Potential = 2; }, "10", "Can't sell  w/Potential" },
		{ "caged with potential", [](TFollowNpc &p, TPlayer &) { p.Potential = 2, p.Caged = 1; }, "10", "" },
		{ "uncaged altered", [](TFollowNpc &p, TPlayer &) { p.AlteredLookId = kBear; }, "10",
		    "Use Pet Cage for altered pet" },
		{ "no lives before a price", [](TFollowNpc &p, TPlayer &) { p.AttrValues[65] = 0; }, "", "Partner's life is 0!" },
		{ "empty price", [](TFollowNpc &, TPlayer &) {}, "", "Can't be 0" },
		{ "zeros", [](TFollowNpc &, TPlayer &) {}, "00", "Can't be 0" },
		{ "crafting", [](TFollowNpc &, TPlayer &pl) { pl.CraftingPartnerId = kWolf; }, "5", "Can't trade crafting partner" },
		{ "ridden", [](TFollowNpc &p, TPlayer &pl) { p.Ridden = 1, pl.RidePetSlot = 2; }, "5", "Can't sell while riding" },
		{ "in battle", [](TFollowNpc &, TPlayer &pl) { pl.ActivePartner = 2; }, "5", "Partner in battle mode" },
		{ "the largest price", [](TFollowNpc &, TPlayer &) {}, "99999999", "" },
	};
	for (const Case &c : cases) {
		stall->ResetStall();
		w.player.CraftingPartnerId = 0;
		w.player.RidePetSlot = 0;
		w.player.ActivePartner = 0;
		TFollowNpc &p = Partner(2, 1, kWolf);
		c.set(p, w.player);
		w.Notices().clear();
		Put(1, c.price);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(stall->StallCount, c.notice.empty() ? 1 : 0) << c.what;
	}
}

TEST_F(PetStallTest, KindsThatMayNotBeSold)
{
	Partner(3, 3, kShy);
	Partner(4, 4, kHired);
	Put(3, "10");
	EXPECT_EQ(w.LastNotice(), "Can't be sold");
	Put(4, "10");
	EXPECT_EQ(w.LastNotice(), "\xB6\xC4\xA7\x4C\xB5\x4C\xAA\x6B\xB6\x69\xA6\xE6\xA5\xE6\xA9\xF6\xC2\xE0\xB2\xBE");
	EXPECT_EQ(stall->StallCount, 0);
}

TEST_F(PetStallTest, AWornItemThatMayNotChangeHandsIsNamed)
{
	TFollowNpc &p = *w.player.PartnerSlot[2];
	p.EquipSlotAt(12).ItemId = WoodSword; // never tested
	p.EquipSlotAt(12).ForgeLevel = 3;
	p.EquipSlotAt(8).ItemId = WoodSword;
	p.EquipSlotAt(8).ForgeLevel = 1;
	Put(1, "10");
	EXPECT_EQ(w.LastNotice(), "Inventory[ Wood Sword ]Item is non-tradeable");
	p.EquipSlotAt(8).ForgeLevel = 0;
	p.LookSlotAt(3).ItemId = RedHerb50;
	p.LookSlotAt(3).SocketItemId = 9; // a gem counts on a look item
	Put(1, "10");
	EXPECT_EQ(w.LastNotice(), "Inventory[ Red Herb ]Item is non-tradeable");
	p.LookSlotAt(3).SocketItemId = 0;
	p.EquipSlotAt(9).ItemId = RedHerb50;
	p.EquipSlotAt(9).SocketItemId = 9; // not on equipment
	Put(1, "10");
	EXPECT_EQ(stall->StallCount, 1);
}

TEST_F(PetStallTest, ThePositionsFillOnceAndAFourthIsRefused)
{
	Partner(7, 3, kOwl);
	Partner(8, 4, kFox);
	Put(1, "100");
	Put(1, "200");
	EXPECT_EQ(Slots(), (std::vector<int> { 2, 0, 0 })) << "a partner already up is not put up again";
	EXPECT_EQ(w.player.PartnerSlot[2]->StallMark, 1);
	Put(2, "0050");
	Put(3, "7");
	Put(4, "8");
	EXPECT_EQ(w.LastNotice(), "Not enough space to sell!");
	EXPECT_EQ(Slots(), (std::vector<int> { 2, 5, 7 }));
	Put(2, "1");
	stall->TakeOffStallClick();
	EXPECT_EQ(Slots(), (std::vector<int> { 2, 0, 7 }));
	EXPECT_EQ(w.player.PartnerSlot[5]->StallMark, 0);
	EXPECT_EQ(stall->PriceEditors[2]->Text, "0");
	EXPECT_EQ(stall->StallCount, 2);
}

TEST_F(PetStallTest, TheArrowsWrapSkipAndStopAfterACycle)
{
	w.player.PartnerCount = 3; // number 3 has no partner
	std::vector<int> seen;
	for (int i = 0; i < 4; ++i) {
		stall->NextPartnerClick();
		seen.push_back(stall->ChosenSlot);
	}
	EXPECT_EQ(seen, (std::vector<int> { 2, 5, 2, 5 }));
	stall->PrevPartnerClick();
	EXPECT_EQ(stall->ChosenSlot, 2);
	stall->PrevPartnerClick();
	EXPECT_EQ(stall->ChosenSlot, 5) << "before the first comes the last";
	w.player.PartnerSlot[2]->PartnerInUse = 0;
	w.player.PartnerSlot[5]->PartnerInUse = 0;
	stall->NextPartnerClick();
	EXPECT_EQ(stall->ChosenSlot, 0);
	EXPECT_EQ(stall->BrowsePos, 0);
}

TEST_F(PetStallTest, OpeningSendsTheRecordsAndAStrayPriceOnlyResets)
{
	Put(1, "300");
	Put(2, "0050");
	stall->TakeOffStallClick(); // the second partner, still the chosen one
	stall->PriceEditors[2]->SetText("9");
	stall->NameEditor->SetText("Pets");
	stall->OpenStallClick();
	EXPECT_TRUE(w.TakeSent().empty());
	EXPECT_EQ(stall->PriceEditors[2]->Text, "0");
	stall->OpenStallClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 60, 0 } }));
	EXPECT_EQ(net::EncodeOpenPetStall({ stall->NameEditor->Text, static_cast<std::uint8_t>(stall->StallCount),
	              stall->StallRecords }),
	    Bytes({ 23, 60, 4, 'P', 'e', 't', 's', 1, 2, 0x2C, 1, 0, 0 }));
	EXPECT_TRUE(stall->StallOpen);
	EXPECT_EQ(w.player.PetStallOpen, 1);
	EXPECT_EQ(w.player.StallTitle, "Pets");
	Put(2, "5");
	EXPECT_EQ(w.LastNotice(), "Cancel stall first");
}

// The opening's checks in their order: each case also holds every later case's
// condition, so its text must win over theirs.
TEST_F(PetStallTest, OpeningChecksInOrder)
{
	const OrderedRefusal cases[] {
		{ "arena map", [this] { w.player.MapNo = 12064; }, "Can't sell here" },
		{ "stall-free scene", [this] { w.store.sceneFlags = 2; }, "Can't use stall" },
		{ "remote control", [this] { names.blockers.RemoteControl = true; }, "Can't perform during remote control" },
		{ "stall refused", [this] { names.blockers.Refused = true; }, "Can't use stall" },
		{ "riding", [this] { names.blockers.Riding = true; }, "Cant do while riding" },
		{ "vehicle out", [this] { names.blockers.VehicleOut = true; }, "Collect vehicle before set stall" },
		{ "another stall", [this] { w.player.UtensilStallOpen = 1; }, "Can't set two stalls at once" },
		{ "empty title", [this] { stall->NameEditor->SetText(""); }, "Enter a name" },
		{ "sworn title", [this] { stall->NameEditor->SetText("bad pets"); }, "Don't swear!" },
		{ "no partner", [this] { stall->TakeOffStallClick(); }, "Use at least 1 partner" },
		{ "fishing", [this] { names.blockers.Fishing = true; }, "Fishing. Can't use" },
		{ "stall busy", [this] { names.blockers.Busy = true; }, "Can't set stall now" },
		{ "stall blocked", [this] { names.blockers.Blocked = true; }, "Can't set a stall " },
		{ "zero price", [this] { stall->PriceEditors[1]->SetText("0"); }, "Can't be 0" },
	};
	const auto prepare = [this] {
		stall->ResetStall();
		w.player.MapNo = 1;
		w.player.UtensilStallOpen = 0;
		w.store.sceneFlags = 0;
		names.blockers = {};
		stall->NameEditor->SetText("Pets");
		Put(1, "10");
	};
	CheckRefusalOrder(w, cases, prepare, [this] { stall->OpenStallClick(); });
}

TEST_F(PetStallTest, StoppingAStallTheServerNeverConfirmedClearsTheFlag)
{
	for (const bool confirmed : { false, true }) {
		w.player.PetStallOpen = 0;
		Put(1, "10");
		stall->OpenStallClick();
		if (confirmed) stall->ConfirmStall();
		w.TakeSent();
		stall->StopStallClick();
		EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 61, 0 } }));
		EXPECT_FALSE(stall->StallOpen);
		EXPECT_EQ(stall->StallCount, 0);
		EXPECT_EQ(w.player.PartnerSlot[2]->StallMark, 0);
		EXPECT_EQ(w.player.PetStallOpen, confirmed ? 1 : 0) << "a confirmed stall waits for 23/112";
	}
}

TEST_F(PetStallTest, AnOpenStallKeepsTheTakeOffButtonWhichRefuses)
{
	const ActorWorldScope actors;
	stall->Show();
	Put(1, "10");
	stall->Draw();
	ASSERT_TRUE(stall->TakeOffButton->Visible);
	ASSERT_FALSE(stall->PutButton->Visible);
	stall->OpenStallClick();
	stall->Show(); // the own stall double-clicked on the map
	stall->Draw();
	EXPECT_TRUE(stall->TakeOffButton->Visible);
	EXPECT_FALSE(stall->TakeOffGreyFace->Visible);
	stall->TakeOffButton->OnMouseUp();
	EXPECT_EQ(w.LastNotice(), "Cancel stall first");
	EXPECT_EQ(stall->StallCount, 1);
}

TEST_F(PetStallTest, ClosingKeepsAnOpenStallAndDropsAPreparedOne)
{
	Put(1, "10");
	stall->Hide();
	EXPECT_EQ(stall->StallCount, 1) << "a plain hide keeps what was prepared";
	stall->CloseClick();
	EXPECT_EQ(stall->StallCount, 0);
	EXPECT_EQ(w.player.PartnerSlot[2]->StallMark, 0);
	Put(1, "10");
	stall->OpenStallClick();
	stall->CloseClick();
	EXPECT_EQ(stall->StallCount, 1);
	EXPECT_TRUE(stall->StallOpen);
}

TEST_F(PetStallTest, SalesEmptyTheirPositionAndAlwaysAddTheGold)
{
	Put(1, "10");
	Put(2, "20");
	stall->OpenStallClick();
	TradeBody sold(23, Bytes({ 114, 1 }) + Le16(kBear) + Bytes({ 0 }) + Le32(20));
	stall->RevSold(sold.Reader());
	TradeBody card(23, Bytes({ 114, 2 }) + Le16(999) + Bytes({ 0 }) + Le32(5));
	stall->RevSold(card.Reader());
	EXPECT_EQ(Slots(), (std::vector<int> { 2, 0, 0 }));
	EXPECT_EQ(stall->StallCount, 1);
	EXPECT_EQ(w.player.PartnerSlot[5]->StallMark, 0);
	EXPECT_EQ(stall->Takings, 25);
	EXPECT_EQ(w.store.chat, (std::vector<std::string> { "Sell Bear|77|10", "Sell Tembra Dorrin|77|10" }));
}

// One 23/113 partner record: slot, NPC, price, level and lives; no items.
std::string PetRecord(std::uint8_t slot, std::uint16_t npc, std::int32_t price, std::uint8_t lives)
{
	std::string r = Bytes({ slot }) + Le16(npc) + Le32(price) + Bytes({ 12 }) + Le16(80) + Le16(100) + Le16(40)
	    + Bytes({ lives, 0, 0, 0 }) + Le16(0);
	r.resize(1148, '\0');
	return r;
}

std::string StallPetsBody(std::initializer_list<std::string> records)
{
	std::string b = Bytes({ 113 }) + Le32(9);
	for (const std::string &r : records)
		b += r;
	return b;
}

class BuyPetStallTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	PetNpcs npcs;
	std::unique_ptr<TCirva_BuyPetSallForm> buy = std::make_unique<TCirva_BuyPetSallForm>();
	void Receive(const std::string &bytes)
	{
		TradeBody body(23, bytes);
		buy->RevStallPets(body.Reader());
	}
};

TEST_F(BuyPetStallTest, TheWindowNarrowsToThePartnersReceived)
{
	struct Case {
		int n;
		std::int32_t left, width, buyLeft, closeLeft, smallLeft;
	};
	const Case cases[] { { 1, 294, 211, 39, 111, 189 }, { 2, 206, 388, 123, 204, 366 }, { 3, 112, 575, 218, 299, 553 } };
	for (const Case &c : cases) {
		std::string b = Bytes({ 113 }) + Le32(9);
		for (int k = 0; k < c.n; ++k)
			b += PetRecord(static_cast<std::uint8_t>(k + 1), kWolf, 10, 1);
		Receive(b);
		EXPECT_EQ(buy->ShownCount, c.n);
		EXPECT_EQ(buy->Left, c.left) << c.n;
		EXPECT_EQ(buy->Width, c.width) << c.n;
		EXPECT_EQ(buy->BuyButton->Left, c.buyLeft) << c.n;
		EXPECT_EQ(buy->CloseButton->Left, c.closeLeft) << c.n;
		EXPECT_EQ(buy->SmallCloseButton->Left, c.smallLeft) << c.n;
		EXPECT_TRUE(buy->Visible);
	}
	EXPECT_EQ(buy->StallPets[1].Name, "Wolfy");
	EXPECT_EQ(buy->StallPets[1].Level, 12);
	EXPECT_EQ(buy->StallPets[1].MaxHp, 100);
}

TEST_F(BuyPetStallTest, AFourthRecordEndsBeforeShowingAndACutOneIsNotCounted)
{
	const std::string four = StallPetsBody({ PetRecord(1, kWolf, 1, 1), PetRecord(2, kBear, 1, 1), PetRecord(3, kOwl, 1, 1),
	    PetRecord(4, kShy, 1, 1) });
	EXPECT_THROW(Receive(four), net::RangeError);
	EXPECT_FALSE(buy->Visible);
	EXPECT_EQ(buy->StallPets[3].Id, kOwl) << "what came before stays";
	std::string cut = StallPetsBody({ PetRecord(1, kWolf, 1, 1), PetRecord(2, kBear, 1, 1) });
	cut.resize(cut.size() - 700);
	Receive(cut);
	EXPECT_EQ(buy->ShownCount, 1);
	EXPECT_FALSE(buy->StallPets[2].Filled());
}

TEST_F(BuyPetStallTest, TheBuyingChecksInOrderAndTheBody)
{
	Receive(StallPetsBody({ PetRecord(4, kWolf, 99999999, 1), PetRecord(6, kBear, 99999999, 0),
	    PetRecord(8, kOwl, 99999999, 2) }));
	buy->ChoosePosition(2);
	EXPECT_EQ(w.LastNotice(), "Life is not 0!");
	EXPECT_FALSE(buy->StallPets[2].Selected);
	buy->BuyClick();
	EXPECT_EQ(w.LastNotice(), "Select partner to buy");
	buy->ChoosePosition(1);
	buy->ChoosePosition(3);
	w.player.Gold = 9999999;
	buy->BuyClick();
	EXPECT_EQ(w.LastNotice(), "Not enough gold") << "the total passes 2^31 only in 64 bits";
	buy->StallPets[1].Price = 300;
	buy->StallPets[3].Price = 200;
	w.store.minigame = 3;
	buy->BuyClick();
	EXPECT_EQ(w.LastNotice(), "Disabled for now");
	w.store.minigame = 0;
	w.player.PartnerSlot[1] = std::make_unique<TFollowNpc>(-2, 0);
	w.player.PartnerSlot[1]->Id = kOwl;
	buy->BuyClick();
	EXPECT_EQ(w.LastNotice(), "Can't buy same partner");
	w.player.PartnerSlot[1]->Id = 1;
	w.player.PartnerCount = 9;
	buy->BuyClick();
	EXPECT_EQ(w.LastNotice(), "No space to get partner");
	w.player.PartnerCount = 8;
	w.TakeSent();
	buy->BuyClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 23, 63, 0 } }));
	EXPECT_EQ(buy->BuyBody, Bytes({ 23, 63, 9, 0, 0, 0, 4, 8 })) << "the seller's slots in position order";
	EXPECT_FALSE(buy->Visible);
	w.player.PartnerCount = 0;
}

// Each partner on offer shows its element from the NPC table, hidden again once bought or
// closed, and its level and HP in the status bar's digits, as the seller's window does.
TEST_F(BuyPetStallTest, PartnersShowTheirElementAndTheirValuesInTheStatusDigits)
{
	struct Digits final : PetNames {
		void DrawLevelAt(int level, std::int32_t x, std::int32_t y) override
		{
			drawn.push_back("LV" + std::to_string(level) + "@" + std::to_string(x) + "," + std::to_string(y));
		}
		void DrawValuePairAt(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) override
		{
			drawn.push_back(std::to_string(value) + "/" + std::to_string(maximum) + "@" + std::to_string(x) + ","
			    + std::to_string(y));
		}
		std::vector<std::string> drawn;
	} digits;
	SetStallHost(&digits);
	const ActorWorldScope actors;
	Receive(StallPetsBody({ PetRecord(4, kWolf, 5, 1), PetRecord(6, kFox, 7, 1) }));
	for (std::size_t i = 1; i <= 3; ++i) {
		EXPECT_EQ(buy->ElementIcons[i]->Visible, i <= 2) << i;
		if (i <= 2) EXPECT_EQ(buy->ElementIcons[i]->Tag, buy->StallPets[i].Element + 1) << i;
	}
	EXPECT_EQ(buy->StallPets[2].Element, 3);
	buy->Draw();
	const std::int32_t x = buy->Left, y = buy->Top;
	const auto at = [](std::int32_t px, std::int32_t py) { return "@" + std::to_string(px) + "," + std::to_string(py); };
	EXPECT_EQ(digits.drawn, (std::vector<std::string> { "LV12" + at(x + 63, y + 57), "80/100" + at(x + 39, y + 305),
	                            "LV12" + at(x + 245, y + 57), "80/100" + at(x + 221, y + 305) }));
	buy->ChoosePosition(2);
	w.player.Gold = 100;
	buy->BuyClick();
	EXPECT_TRUE(buy->ElementIcons[1]->Visible) << "not chosen";
	EXPECT_FALSE(buy->ElementIcons[2]->Visible) << "bought";
	buy->CloseClick();
	EXPECT_FALSE(buy->ElementIcons[1]->Visible);
	SetStallHost(nullptr);
}

TEST_F(BuyPetStallTest, ClosingEmptiesTheWindow)
{
	Receive(StallPetsBody({ PetRecord(4, kWolf, 5, 1) }));
	buy->ChoosePosition(1);
	EXPECT_EQ(buy->ChosenTotal(), 5);
	buy->CloseClick();
	EXPECT_FALSE(buy->Visible);
	EXPECT_FALSE(buy->StallPets[1].Filled());
	EXPECT_EQ(buy->ChosenTotal(), 0);
}

} // namespace
} // namespace orvel::test
