// The partner trade window and the partner information pop-up: the offer and its checks in
// order, the other side's offer (25/12) with records that have no cell, the ways of closing,
// and the pop-up's lines and box.
#include "TradeWindowKit.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTestSupport.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/party/ForageForm.h"
#include "features/trade/Hobra_PopFNpcInfoForm.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiTestKit.h"

namespace orvel::test {
namespace {

class NpcTables {
public:
	NpcTables()
	{
		std::vector<rNpcRec> npcs(3);
		npcs[0].Id = 1;
		npcs[0].Name = "Nobody";
		npcs[1].Id = 500;
		npcs[1].Name = "Wolfy";
		npcs[1].Element = 3;
		// The 0 in second place must be skipped and not end the list. The fourth word names a real
		// skill, so its absence from the text shows that only three words are read.
		npcs[1].Skills = { 700, 0, 701, 702, 0, 0 };
		npcs[2].Id = 501;
		npcs[2].Name = "Bear";
		WriteTable(dir, TFNpc::Spec, npcs);
		std::vector<rSkillRec> skills(3);
		skills[0].Id = 700;
		skills[0].Name = "Bite";
		skills[1].Id = 701;
		skills[1].Name = "Howl";
		skills[2].Id = 702;
		skills[2].Name = "Fourth";
		WriteTable(dir, TFSkill::Spec, skills);
		// The tables read from the folder set by this scope, so both must be read before the
		// constructor ends.
		ScopedGameFolder scope(dir.Path());
		npcTable.ReadFile();
		skillTable.ReadFile();
	}
	TempDir dir;
	TFNpc npcTable;
	TFSkill skillTable;
};

// Starts from an all-zero block, so a field not set here reads as 0. Ids take two bytes with the
// low one first: 500 becomes 244 and 1. The look sits near the end, at 125 and 126.
PartnerInfoBlock Block(std::uint16_t npc, std::uint16_t look)
{
	PartnerInfoBlock b {};
	b[0] = static_cast<std::uint8_t>(npc), b[1] = static_cast<std::uint8_t>(npc >> 8);
	b[13] = 120; // HP
	b[17] = 9; // STR
	b[27] = 12; // level
	b[35] = 80;
	b[125] = static_cast<std::uint8_t>(look), b[126] = static_cast<std::uint8_t>(look >> 8);
	return b;
}

TEST(PartnerInfoPopUp, LinesOfAKnownAndAnUnknownPartner)
{
	NpcTables t;
	// The two maxima are passed beside the block, which holds only the current values. The
	// partner's name, element and skills come from the tables by id.
	const auto known = PartnerInfoLines(Block(500, 501), 300, 90, &t.npcTable, &t.skillTable);
	EXPECT_EQ(known, (std::vector<std::string> { "[Wolfy]", "LV: 12", "HP: 120", "SP: 0", "Max HP:300", "Max SP:90",
	                     "Friend80", "STR:9", "CON:0", "INT:0", "WIS:0", "AGI:0", "Element:Fire", "Appear:Bear",
	                     "Skill:Bite Howl " }))
	    << "a skill word of 0 is skipped, the fourth is not read";
	// Id 999 is in no table, so the text ends with the element. The look line is missing too,
	// although the block names a look that the table knows.
	const auto unknown = PartnerInfoLines(Block(999, 501), 0, 0, &t.npcTable, &t.skillTable);
	ASSERT_EQ(unknown.size(), 13u);
	EXPECT_EQ(unknown.back(), "Element:None");
	const auto plain = PartnerInfoLines(Block(501, 0), 0, 0, &t.npcTable, &t.skillTable);
	EXPECT_EQ(plain.back(), "Skill:") << "no look and no skills";
}

TEST(PartnerInfoPopUp, TheBoxStaysOnTheScreen)
{
	struct Case {
		std::size_t lines;
		std::int32_t x, y;
		PopUpBox box;
	};
	// The height is 20 for each line and 30 more: 15 lines make 330 and 13 make 290. A box that
	// would pass 800 x 600 is pushed back: x 700 becomes 800 - 150 = 650, and y 400 becomes 600 -
	// 330 = 270. The last case touches both edges exactly and is not moved.
	const Case cases[] {
		{ 15, 100, 100, { 100, 100, 150, 330 } },
		{ 15, 700, 400, { 650, 270, 150, 330 } },
		{ 13, 650, 310, { 650, 310, 150, 290 } },
	};
	for (const Case &c : cases)
		EXPECT_EQ(PartnerInfoBox(c.lines, c.x, c.y), c.box) << c.x << "," << c.y;
}

// The pop-up is drawn by its owner while it stays hidden: its frame is the 50 x 50 "panel4"
// cut nine-slice around a box sized to its lines.
class PartnerInfoPopUpFrame : public uitest::UiFrameTest {};

TEST_F(PartnerInfoPopUpFrame, TheFrameSurroundsTheBoxOfItsLines)
{
	constexpr std::uint16_t Edge = uitest::Blue;
	// The border is 15 pixels wide on each side and the 20 x 20 middle stays clear, so a border
	// pixel on the screen tells which part of the picture was drawn there.
	std::vector<std::uint16_t> frame(50 * 50, uitest::Clear);
	for (int y = 0; y < 50; ++y)
		for (int x = 0; x < 50; ++x)
			if (x < 15 || y < 15 || x >= 35 || y >= 35) frame[std::size_t(y) * 50 + x] = Edge;
	AddPic("panel4", 50, 50, frame);
	THobra_PopFNpcInfoForm pop;
	pop.ShowInfo(Block(999, 0)); // no tables: thirteen lines, a box of 150 x 290
	pop.DrawAt(100, 100);
	// The box covers 100 to 249 across and 100 to 389 down. The points are its corners, the middle
	// of the top, the right side, and 114, the last column of the left border.
	for (const auto &[x, y] : { std::pair { 100, 100 }, std::pair { 249, 100 }, std::pair { 175, 100 },
	         std::pair { 100, 389 }, std::pair { 249, 389 }, std::pair { 249, 250 }, std::pair { 114, 250 } })
		EXPECT_EQ(At(x, y), Edge) << x << "," << y;
	EXPECT_NE(At(175, 250), Edge) << "the middle stays the translucent fill";
	// 250 and 390 are the first column and row outside, so a box one pixel too large is caught.
	EXPECT_EQ(At(250, 250), uitest::Background) << "nothing right of the box";
	EXPECT_EQ(At(175, 390), uitest::Background) << "nothing below the box";
	EXPECT_FALSE(pop.Visible);
}

class PartnerTradeTest : public ::testing::Test {
protected:
	TradeWindowWorld w;
	std::unique_ptr<THobra_TradeFNpcMenu> trade = std::make_unique<THobra_TradeFNpcMenu>();
	PartnerTradeTest()
	{
		w.player.Gold = 500;
		trade->Show();
	}
	TFollowNpc &Partner(std::uint8_t slot, std::uint8_t no)
	{
		// Replaces whatever stood in the slot, so a reference from an earlier call for the same
		// slot is dead afterwards.
		w.player.PartnerSlot[slot] = std::make_unique<TFollowNpc>(-2, 0);
		TFollowNpc &p = *w.player.PartnerSlot[slot];
		// The slot and the number are two different things: the slot is the place in the player's
		// array, the number is what the arrows walk by.
		p.PartnerNo = no;
		p.PartnerInUse = 1;
		p.Id = 500;
		// The offer refuses a partner with 0 lives, so a usable one needs some.
		p.AttrValues[65] = 2; // lives
		// The count only rises, to the highest number given out, so partners may be added in any
		// order.
		w.player.PartnerCount = std::max<std::uint8_t>(w.player.PartnerCount, no);
		return p;
	}
};

// The window opens for a player standing on the map, and only while neither side keeps a stall.
TEST_F(PartnerTradeTest, OpeningNeedsTheTraderAndNoStallOnEitherSide)
{
	// The global is pointed at a local object and must be put back before the test ends.
	THumManage *const before = HumManage;
	THumManage manage;
	HumManage = &manage;
	// The trader is made at index 3, which is what the window must report later; the id 900 only
	// serves to find him.
	TPlayers &trader = Players.Make(3);
	trader.Id = 900;
	trader.Name = "Trader";
	manage.PlayerCount = 3;
	trade->Hide();
	trade->OpenFor(901);
	EXPECT_FALSE(trade->Visible) << "no such player: not a word";
	EXPECT_TRUE(w.Notices().empty());
	// Both stalls are open at once, so the first notice shows that the player's own is checked
	// before the other side's.
	w.player.UtensilStallOpen = 1;
	trader.ItemStallOpen = 1;
	trade->OpenFor(900);
	EXPECT_EQ(w.Notices(), (std::vector<ShownText> { { "Can't do. Stall open", 2000 } }));
	w.player.UtensilStallOpen = 0;
	w.Notices().clear();
	trade->OpenFor(900);
	EXPECT_EQ(w.Notices(), (std::vector<ShownText> { { "Target is setting stall", 2000 } }));
	EXPECT_FALSE(trade->Visible);
	trader.ItemStallOpen = 0;
	trade->OpenFor(900);
	EXPECT_TRUE(trade->Visible);
	EXPECT_EQ(trade->OtherNameEditor->Text, "Trader");
	EXPECT_EQ(trade->OtherIndex, 3);
	// The list of players is global as well and would carry the trader into other tests.
	Players.FreeAll();
	HumManage = before;
}

TEST_F(PartnerTradeTest, GoldAloneIsOfferedAndTheArrowsStopAfterwards)
{
	// No partner is chosen and the gold box is empty: it is turned into 0 and the offer still goes
	// out.
	trade->OwnGoldEditor->SetText("");
	trade->OfferClick();
	EXPECT_EQ(trade->OwnGoldEditor->Text, "0");
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 11, 0 } }));
	EXPECT_EQ(trade->SelectedSlot, 0);
	// The partner is added only now, so that the arrow would have somebody to move to if the offer
	// did not stop it.
	Partner(4, 1);
	trade->NextPartnerClick();
	EXPECT_EQ(trade->SelectedSlot, 0) << "the offer is out";
}

TEST_F(PartnerTradeTest, TheArrowsWalkThePartnerNumbers)
{
	// Slots 4 and 6 hold the numbers 1 and 2, so the arrow must step over the empty slot between
	// them. The walk is a ring with "no partner" as one of its stops.
	Partner(4, 1);
	Partner(6, 2);
	trade->NextPartnerClick();
	EXPECT_EQ(trade->SelectedSlot, 4);
	trade->NextPartnerClick();
	EXPECT_EQ(trade->SelectedSlot, 6);
	trade->NextPartnerClick();
	EXPECT_EQ(trade->SelectedSlot, 0) << "past the last: no partner";
	trade->PrevPartnerClick();
	EXPECT_EQ(trade->SelectedSlot, 6) << "from none: the highest";
}

// Each case also holds every later case's condition, so its text must win over theirs.
TEST_F(PartnerTradeTest, TheOfferChecksInOrder)
{
	struct Case {
		const char *name;
		// Spoils one thing about an otherwise acceptable partner. The cases name slot 4 outright,
		// so the partner must stand there.
		std::function<void(TFollowNpc &, TPlayer &)> set;
		ShownText notice;
	};
	const Case cases[] {
		{ "own stall", [](TFollowNpc &, TPlayer &pl) { pl.PetStallOpen = 1; }, { "Can't do. Stall open", 2000 } },
		{ "crafting", [](TFollowNpc &, TPlayer &pl) { pl.CraftingPartnerId = 500; },
		    { "Can't trade crafting partner", 1200 } },
		{ "quest companion", [](TFollowNpc &p, TPlayer &) { p.HireKind = 0; }, { "Cant trade quest NPC", 1200 } },
		{ "fights beside the player", [](TFollowNpc &, TPlayer &pl) { pl.ActivePartner = 4; },
		    { "Partner in battle mode", 2000 } },
		{ "dead", [](TFollowNpc &, TPlayer &pl) { pl.PartnerDead[4] = 1; }, { "Unavailable to dead partners", 1200 } },
		{ "potential out of a cage", [](TFollowNpc &p, TPlayer &) { p.Potential = 2; },
		    { "Can't trade w/Potential", 1200 } },
		{ "altered out of a cage", [](TFollowNpc &p, TPlayer &) { p.AlteredLookId = 501; },
		    { "Use Pet Cage for altered pet", 1200 } },
		{ "no lives left", [](TFollowNpc &p, TPlayer &) { p.AttrValues[65] = 0; }, { "Partner's life is 0!", 1200 } },
		{ "ridden", [](TFollowNpc &p, TPlayer &pl) { p.Ridden = 1, pl.RidePetSlot = 4; },
		    { "Riding, can't trade", 1200 } },
		{ "a forged sword worn",
		    [](TFollowNpc &p, TPlayer &) {
			    p.LookSlotAt(3).ItemId = WoodSword;
			    p.LookSlotAt(3).ForgeLevel = 1;
		    },
		    { "Inventory[ Wood Sword ]Item is non-tradeable", 2000 } },
		{ "more gold than carried", [](TFollowNpc &, TPlayer &pl) { pl.Gold = 10; }, { "Not enough gold", 1200 } },
	};
	// Undoes everything the cases set on the player. What they set on the partner needs no
	// undoing, because a new one is made each time.
	const auto offerPartner = [this]() -> TFollowNpc & {
		w.player.Gold = 500;
		w.player.PetStallOpen = 0;
		w.player.CraftingPartnerId = 0;
		w.player.ActivePartner = 0;
		w.player.PartnerDead = {};
		w.player.RidePetSlot = 0;
		TFollowNpc &p = Partner(4, 1);
		trade->Show();
		// The browsing starts over, so a single step lands on partner number 1 again.
		trade->BrowsePos = 0;
		trade->NextPartnerClick();
		return p;
	};
	const std::size_t n = std::size(cases);
	for (std::size_t i = 0; i < n; ++i) {
		TFollowNpc &p = offerPartner();
		// 100 is within the 500 carried but above the 10 that the last case leaves, so only that
		// case makes the gold too much.
		trade->OwnGoldEditor->SetText("100");
		// Applies the cases from the last down to number i, its own last of all. For the forged
		// sword, last but one, that is first the missing gold and then the sword, and the sword's
		// text must be the one shown.
		for (std::size_t j = n; j-- > i;)
			cases[j].set(p, w.player);
		w.Notices().clear();
		trade->OfferClick();
		EXPECT_EQ(w.Notices(), (std::vector<ShownText> { cases[i].notice })) << cases[i].name;
		EXPECT_TRUE(w.TakeSent().empty()) << cases[i].name;
	}
	// The same steps with nothing spoiled: without this, an offer refused for some unrelated
	// reason could hide behind the cases above.
	offerPartner();
	trade->OfferClick();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 11, 0 } })) << "a clean partner goes";
}

// What a worn item keeps from changing hands differs between the offer and the
// confirmation: the confirmation lets a gem or a filled tactics bag through.
TEST_F(PartnerTradeTest, WornItemsRefusedByTheOfferAndByTheConfirmation)
{
	struct Case {
		const char *name;
		TEquip worn;
		// Chooses which of the partner's two sets wears the item, so that both are seen to be
		// searched.
		bool secondSet;
		bool offerRefused, confirmRefused;
	};
	const auto item = [](std::uint16_t id, std::uint8_t forge, std::uint16_t socket, std::uint16_t model) {
		TEquip e;
		e.ItemId = id;
		e.ForgeLevel = forge;
		e.SocketItemId = socket;
		e.ModelItemId = model;
		return e;
	};
	// A look counts against an item only when it is another item's: the sword with its own id as
	// model passes. Item 34194 passes even with a foreign look. The gem is the case where the two
	// answers part: the offer refuses it and the confirmation does not.
	const Case cases[] {
		{ "plain", item(WoodSword, 0, 0, 0), false, false, false },
		{ "forged", item(WoodSword, 1, 0, 0), false, true, true },
		{ "in another item's look", item(WoodSword, 0, 0, Lamp), true, true, true },
		{ "its own look", item(WoodSword, 0, 0, WoodSword), false, false, false },
		{ "the look item let through", item(34194, 0, 0, Lamp), false, false, false },
		{ "a gem set", item(WoodSword, 0, Lamp, 0), true, true, false },
	};
	for (const Case &c : cases) {
		w.player.PartnerSlot = {};
		TFollowNpc &p = Partner(4, 1);
		(c.secondSet ? p.EquipSlotAt(8) : p.LookSlotAt(2)) = c.worn;
		trade->Show();
		trade->BrowsePos = 0;
		trade->NextPartnerClick();
		trade->OwnGoldEditor->SetText("1");
		w.Notices().clear();
		trade->OfferClick();
		// Taking the sent messages empties the log, so what is found after the confirmation is its
		// own.
		EXPECT_EQ(w.TakeSent().empty(), c.offerRefused) << c.name;
		EXPECT_EQ(w.Notices().size(), c.offerRefused ? 1U : 0U) << c.name;
		// The confirmation is clicked even when the offer was refused, so its check of the worn
		// items is tested by itself.
		trade->ConfirmClick();
		EXPECT_EQ(w.TakeSent().empty(), c.confirmRefused) << c.name;
	}
}

TEST_F(PartnerTradeTest, TheConfirmationChecksInOrder)
{
	Partner(4, 1).LookSlotAt(1) = [] {
		TEquip e;
		e.ItemId = WoodSword;
		e.ForgeLevel = 2;
		return e;
	}();
	trade->NextPartnerClick();
	const ShownText forged { "Inventory[ Wood Sword ]Item is non-tradeable", 2000 };
	struct Step {
		const char *name;
		std::function<void()> clear;
		ShownText notice;
	};
	// Together with the forged sword all three obstacles stand from the start, and each step
	// removes only the one just reported. The order of the notices is therefore the order of the
	// checks.
	w.player.ItemStallOpen = 1;
	w.store.minigame = 1;
	const Step steps[] {
		{ "own stall", [this] { w.player.ItemStallOpen = 0; }, { "Can't do. Stall open", 2000 } },
		{ "minigame", [this] { w.store.minigame = 0; }, { "Feature disabled", 1200 } },
		{ "forged", [this] { w.player.PartnerSlot[4]->LookSlotAt(1).ForgeLevel = 0; }, forged },
	};
	for (const Step &s : steps) {
		w.Notices().clear();
		trade->ConfirmClick();
		EXPECT_EQ(w.Notices(), (std::vector<ShownText> { s.notice })) << s.name;
		EXPECT_TRUE(w.TakeSent().empty()) << s.name;
		s.clear();
	}
	trade->ConfirmClick();
	// Agreeing and cancelling both go out as 25/12; the answer tells them apart, 1 here and 2 for
	// the cancel button.
	EXPECT_EQ(trade->TradeAnswer, 1);
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 12, 0 } }));
}

// The partner's kind as the NPC table tells it: marked untradeable, reborn, or a mercenary.
TEST_F(PartnerTradeTest, TheNpcTableRefusesSomeKinds)
{
	struct Case {
		const char *name;
		void (*mark)(rNpcRec &);
		ShownText notice;
	};
	const Case cases[] {
		{ "marked", [](rNpcRec &r) { r.Byte105 = 1; }, { "Can't trade", 1200 } },
		{ "reborn", [](rNpcRec &r) { r.Type = 32; }, { "Can't trade reborn", 1200 } },
		{ "mercenary", [](rNpcRec &r) { r.MercenaryCode = 5; }, { "Can't trade mercenary", 1200 } },
	};
	TFNpc *const before = FNpc;
	for (const Case &c : cases) {
		std::vector<rNpcRec> npcs(1);
		npcs[0].Id = 600;
		npcs[0].Name = "Hound";
		c.mark(npcs[0]);
		TempDir dir;
		WriteTable(dir, TFNpc::Spec, npcs);
		TFNpc table;
		{
			// The folder is needed only while the table is read, so its scope ends before the
			// window is used.
			ScopedGameFolder scope(dir.Path());
			table.ReadFile();
		}
		// The global points at a table that lives for one round of the loop, so it is put back
		// right after the click.
		FNpc = &table;
		// The id must be the one in the table, or the kind would not be found.
		Partner(4, 1).Id = 600;
		trade->Show();
		trade->BrowsePos = 0;
		trade->NextPartnerClick();
		w.Notices().clear();
		trade->OfferClick();
		FNpc = before;
		EXPECT_EQ(w.Notices(), (std::vector<ShownText> { c.notice })) << c.name;
		EXPECT_TRUE(w.TakeSent().empty()) << c.name;
	}
}

// A partner busy foraging, or out delivering, stays home; a chosen courier not on its way may go.
TEST_F(PartnerTradeTest, APartnerAtWorkElsewhereIsNotOffered)
{
	TForageForm forage;
	TCirva_ExpressForm express;
	TForageForm *const forageBefore = ForageForm;
	TCirva_ExpressForm *const expressBefore = Cirva_ExpressForm;
	ForageForm = &forage;
	Cirva_ExpressForm = &express;
	const auto offer = [this] {
		Partner(4, 1);
		trade->Show();
		trade->BrowsePos = 0;
		trade->NextPartnerClick();
		w.Notices().clear();
		trade->OfferClick();
	};
	forage.Searcher = std::make_unique<TFollowNpc>(-2, 0);
	// The searcher is matched by id: 500 is the id that the fixture gives its partners.
	forage.Searcher->Id = 500;
	offer();
	EXPECT_EQ(w.Notices(), (std::vector<ShownText> { { "Remove equips first", 1200 } }));
	// Frees the partner from foraging, so the next refusal can only come from the delivery.
	forage.Searcher->Id = 0;
	express.Courier.Id = 500;
	w.store.player.Delivering = true;
	offer();
	EXPECT_EQ(w.Notices(), (std::vector<ShownText> { { "Delivering, can't use", 1200 } }));
	EXPECT_TRUE(w.TakeSent().empty());
	// The courier stays chosen and only the journey ends, which shows that the choice alone does
	// not refuse the offer.
	w.store.player.Delivering = false;
	offer();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 11, 0 } })) << "chosen but not on its way";
	// Both windows are locals of this test, so the globals are put back before they go.
	ForageForm = forageBefore;
	Cirva_ExpressForm = expressBefore;
}

// An item record of 19 bytes: the id and 17 zeros.
std::string OfferItem(std::uint16_t id) { return Le16(id) + std::string(17, '\0'); }

TEST_F(PartnerTradeTest, TheOtherOfferSkipsRecordsWithoutACellAndNeedsAWholeBlock)
{
	std::string body = Bytes({ 12 }) + Le32(250) + Le16(500) + Bytes({ 12 }) + Le16(300) + Le16(280) + Le16(90)
	    + Le16(80) + Bytes({ 2, 'x', 'y' }) + Bytes({ 70, 1, 0, 0, 1, 0 }) + Le16(0);
	// A count comes first, then the items. These name no cell; the sword ends up in cell 3 by its
	// kind.
	body += Bytes({ 2 }) + OfferItem(Lamp) + OfferItem(WoodSword); // kind 0 skipped, kind 3 kept
	// In the second list a cell number follows each item. 0 and 13 have no cell, yet their records
	// must be read through, or the crate for cell 8 would be taken from the wrong bytes.
	body += Bytes({ 3 }) + OfferItem(RedHerb50) + Bytes({ 0 }) + OfferItem(RedHerb50) + Bytes({ 13 })
	    + OfferItem(Crate2x2) + Bytes({ 8 });
	// 100 of the 132 bytes the information block needs. What stands before the block is still
	// taken over, but the offer does not count as received.
	const std::string shortBody = body + std::string(100, '\0');
	TradeBody cut(25, shortBody);
	trade->RevPartnerOffer(cut.Reader());
	EXPECT_EQ(trade->OtherGoldEditor->Text, "250");
	EXPECT_EQ(trade->OtherCells[3]->ItemId, WoodSword);
	EXPECT_TRUE(trade->OtherCells[3]->Visible);
	EXPECT_EQ(trade->OtherExtraCells[8]->ItemId, Crate2x2);
	EXPECT_EQ(trade->Other.Friendliness, 70);
	EXPECT_TRUE(trade->Other.InCage);
	EXPECT_EQ(trade->OfferReceived, 0) << "a short information block shows nothing";
	std::string block(132, '\0');
	block[0] = static_cast<char>(500 & 0xFF), block[1] = static_cast<char>(500 >> 8);
	TradeBody whole(25, body + block);
	trade->RevPartnerOffer(whole.Reader());
	EXPECT_EQ(trade->OfferReceived, 1);
	// The block was sent with 0 in this place, so the 70 was written in from the earlier part of
	// the message. The pop-up must be filled after that, or its line would read 0.
	EXPECT_EQ(trade->InfoBlock[35], 70) << "the friendliness of the message";
	EXPECT_EQ(trade->PopUp->InfoLines.at(6), "Friend70");
}

// A later offer while the window stays open changes only the cells it names.
TEST_F(PartnerTradeTest, ALaterOfferKeepsTheCellsItDoesNotName)
{
	// The first list fills cells by the kind of item and the second by the number after each item,
	// so the two calls below can name different cells.
	const auto offer = [this](const std::string &first, const std::string &second) {
		std::string body = Bytes({ 12 }) + Le32(10) + Le16(500) + Bytes({ 3 }) + Le16(50) + Le16(50) + Le16(9) + Le16(9)
		    + Bytes({ 0 }) + Bytes({ 1, 1, 0, 0, 0, 0 }) + Le16(0) + first + second + std::string(132, '\0');
		TradeBody b(25, body);
		trade->RevPartnerOffer(b.Reader());
	};
	offer(Bytes({ 1 }) + OfferItem(WoodSword), Bytes({ 1 }) + OfferItem(Crate2x2) + Bytes({ 9 }));
	// No item in the first list and only cell 7 in the second: the sword and the crate from before
	// must stay.
	offer(Bytes({ 0 }), Bytes({ 1 }) + OfferItem(RedHerb50) + Bytes({ 7 }));
	EXPECT_EQ(trade->OtherCells[3]->ItemId, WoodSword);
	EXPECT_EQ(trade->OtherExtraCells[9]->ItemId, Crate2x2);
	EXPECT_EQ(trade->OtherExtraCells[7]->ItemId, RedHerb50);
	trade->Show();
	EXPECT_EQ(trade->OtherCells[3]->ItemId, 0) << "a new opening starts empty";
}

TEST_F(PartnerTradeTest, TradeShowsOnlyAfterBothOffersAndConfirms)
{
	trade->OfferReceived = 1;
	// The button is shown or hidden while drawing, so a changed state is seen only after the next
	// frame.
	trade->Draw();
	EXPECT_FALSE(trade->TradeButton->Visible) << "the own offer is not out";
	trade->OfferClick();
	trade->Draw();
	EXPECT_TRUE(trade->TradeButton->Visible);
	// Drops the offer's own message, so that only the confirmation is left to compare.
	w.TakeSent();
	trade->ConfirmClick();
	EXPECT_EQ(trade->TradeAnswer, 1);
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 12, 0 } }));
}

TEST_F(PartnerTradeTest, EscapeClosesQuietlyTheButtonsCancel)
{
	// Set by hand as if the pointer rested on the figure when the window closed.
	trade->OtherFigure->PointerOver = 1;
	trade->OfferReceived = 1;
	trade->Hide(); // what Escape and the manager's close after a result do
	EXPECT_TRUE(w.TakeSent().empty());
	EXPECT_FALSE(trade->Visible);
	EXPECT_EQ(trade->OfferReceived, 0);
	EXPECT_EQ(trade->OtherFigure->PointerOver, 0) << "no pop-up left pointed";
	trade->Show();
	// Unlike the plain hiding above, the button tells the other side before it closes the window.
	trade->CancelButton->OnMouseUp();
	EXPECT_EQ(trade->TradeAnswer, 2);
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 12, 0 } }));
	EXPECT_FALSE(trade->Visible);
	// Both cancel buttons click when let go, not when pressed.
	EXPECT_TRUE(trade->CloseSmallButton->ReleaseSound);
	EXPECT_TRUE(trade->CancelButton->ReleaseSound);
	EXPECT_FALSE(trade->OkButton->ReleaseSound);
}

TEST_F(PartnerTradeTest, ABattleCancelsOnTheNextFrame)
{
	// The window learns of the battle only when it is drawn: setting the state does nothing until
	// then, and the drawing itself sends the message and closes.
	w.player.FightState = 1;
	trade->Draw();
	EXPECT_EQ(w.TakeSent(), (std::vector<SentMessage> { { 25, 12, 0 } }));
	EXPECT_FALSE(trade->Visible);
}

} // namespace
} // namespace orvel::test
