// The oven and the beer barrel: the strengths their ingredients add up to, the refusals
// of a drop, the bag room for the products and the requests with the slots they keep.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/TOvenForm.h"

namespace orvel {
namespace {

using test::Hex;

enum BrewItem : std::uint16_t {
	Oven = 39125,
	Barrel = 39002,
	Flour = 2501, // effect kind 25 at 300
	Malt = 2502, // effect kind 26 at 300
	Pebble = 2503, // an effect of 0
	Filler = 2504,
};

std::vector<rItemRec> BrewItems()
{
	// The indexes used below follow this order: 2 is Flour, 3 is Malt and 4 is Pebble, so a record
	// inserted before them would give the effects to the wrong items.
	std::vector<rItemRec> items { test::FurnitureRecord(Oven, "Oven", 5001),
		test::FurnitureRecord(Barrel, "Barrel", 5011), test::TestRecord(Flour, "Flour", 0),
		test::TestRecord(Malt, "Malt", 0), test::TestRecord(Pebble, "Pebble", 0), test::TestRecord(Filler, "Filler", 0),
		test::TestRecord(32407, "Bread", 0), test::TestRecord(32029, "Beer", 0) };
	// The stored value is 100 above the strength the windows count: 400 gives 300, and Pebble's
	// 100 gives 0.
	items[2].EffectKind[0] = 25, items[2].EffectValue[0] = 400;
	items[3].EffectKind[0] = 26, items[3].EffectValue[0] = 400;
	items[4].EffectKind[0] = 25, items[4].EffectValue[0] = 100;
	return items;
}

// The own house with an oven (1) and a beer barrel (2).
class OvenBeerTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	OvenBeerTest()
	    : OwnHouseWorld(BrewItems(), { Oven, Barrel })
	{
	}
	TOvenForm oven;
	TBeerForm beer;

	void SetUp() override
	{
		// Sub 164 is the oven's send; any other reads the barrel's request. The fake thus records
		// the body as it stands at the moment of the send.
		host.bodyOf = [this](std::uint8_t sub) { return sub == 164 ? oven.Request : beer.Request; };
		// PieceSlot names the piece by its place in the constructor's list, counted from 1, and is
		// set before Show.
		oven.PieceSlot = 1;
		oven.Show();
		beer.PieceSlot = 2;
		beer.Show();
	}
};

TEST_F(OvenBeerTest, StrengthsCountTheirHalfKindAtHalf)
{
	struct Case {
		std::uint16_t item;
		std::int64_t ovenTotal, beerTotal;
	};
	// Two Flour make 2 * 300 = 600 in the oven, which counts kind 25 in full, but 300 in the
	// barrel, which halves it. Malt, kind 26, goes the other way round.
	for (const Case &c : { Case { Flour, 600, 300 }, Case { Malt, 300, 600 } }) {
		Hold(3, c.item, 2);
		oven.AddIngredient(3);
		oven.UpdateTotals();
		// Adding both totals leaves open which of the two labels a kind is shown in.
		EXPECT_EQ(EditorNumber(oven.Total1->Text) + EditorNumber(oven.Total2->Text), c.ovenTotal) << c.item;
		// A loaf takes 400, rounded down: 600 gives 1 and 300 gives 0. A beer takes 300, so the
		// barrel shows 1 and 2.
		EXPECT_EQ(oven.Products->Text, c.ovenTotal / 400 == 1 ? "1" : "0");
		// The oven lets go of bag slot 3 first, because a slot still locked by one drop is refused
		// for another.
		oven.RemoveCell(1);
		beer.AddIngredient(3);
		beer.UpdateTotals();
		EXPECT_EQ(EditorNumber(beer.Total1->Text) + EditorNumber(beer.Total2->Text), c.beerTotal) << c.item;
		EXPECT_EQ(beer.Products->Text, std::to_string(c.beerTotal / 300));
		// Hiding the barrel releases its lock on slot 3 before the next item is put there.
		beer.Hide();
		beer.PieceSlot = 2;
		beer.Show();
		lists.Bag(3).Clear();
	}
	EXPECT_TRUE(oven.Visible);
	EXPECT_TRUE(beer.Visible);
}

TEST_F(OvenBeerTest, DropsAreRefusedWithoutStrengthOrTwiceFromOneSlot)
{
	// Pebble has the same effect kind as Flour, so it is the strength of 0 that gets it refused.
	Hold(4, Pebble, 1);
	oven.AddIngredient(4);
	EXPECT_EQ(host.notices.back(), "Can't place");
	EXPECT_EQ(oven.Cells[1]->ItemId, 0);
	Hold(5, Flour, 1);
	oven.AddIngredient(5);
	EXPECT_EQ(lists.SlotState(5).LockCode, 25);
	oven.AddIngredient(5); // the slot's lock refuses the second drop
	EXPECT_EQ(oven.Cells[2]->ItemId, 0);
}

TEST_F(OvenBeerTest, ACellCopiesTheItemsAttributesAndEmptyingClearsThem)
{
	for (TBrewForm *window : { static_cast<TBrewForm *>(&oven), static_cast<TBrewForm *>(&beer) }) {
		Hold(3, Flour, 2);
		TThing &t = lists.Bag(3);
		// Every attribute gets its own value, so a mixed-up copy shows. AttrB arrives in the cell
		// as CarryA and AttrC as CarryB.
		t.Damage = 3, t.ForgeLevel = 4, t.AttrB = 77, t.AttrC = 5, t.SocketItemId = Pebble;
		t.ExpireTime = 45000.5, t.PlusLevel = 2, t.ModelItemId = Malt, t.ContentItemId = Filler;
		window->AddIngredient(3);
		// A reference, so the checks after RemoveCell read the emptied cell and not an earlier
		// copy.
		const THobra_EquipImage &cell = *window->Cells[1];
		EXPECT_EQ(cell.ItemId, Flour) << window->ClassText;
		EXPECT_EQ(cell.Damage, 3) << window->ClassText;
		EXPECT_EQ(cell.ForgeLevel, 4) << window->ClassText;
		EXPECT_EQ(cell.CarryA, 77) << window->ClassText;
		EXPECT_EQ(cell.CarryB, 5) << window->ClassText;
		EXPECT_EQ(cell.SocketItemId, Pebble) << window->ClassText;
		EXPECT_EQ(cell.ExpireTime, 45000.5) << window->ClassText;
		EXPECT_EQ(cell.PlusLevel, 2) << window->ClassText;
		EXPECT_EQ(cell.ModelItemId, Malt) << window->ClassText;
		EXPECT_EQ(cell.ContentItemId, Filler) << window->ClassText;
		window->RemoveCell(1);
		EXPECT_EQ(cell.ForgeLevel, 0) << window->ClassText;
		EXPECT_EQ(cell.ExpireTime, 0) << window->ClassText;
		EXPECT_EQ(cell.SocketItemId, 0) << window->ClassText;
		EXPECT_EQ(cell.ContentItemId, 0) << window->ClassText;
		lists.Bag(3).Clear();
	}
}

TEST_F(OvenBeerTest, RoomCountsEmptySlotsAndWhatAStackLacks)
{
	// With all 50 slots holding Filler there is neither an empty slot nor a bread stack to top up,
	// so one loaf fails while none still fits.
	for (int s = 1; s <= 50; ++s)
		Hold(s, Filler, 1);
	EXPECT_FALSE(oven.HasRoomFor(32407, 1));
	EXPECT_TRUE(oven.HasRoomFor(32407, 0));
	lists.Bag(50).Clear();
	// The bread stack ends at 50: 45 + 5 fits, 45 + 6 does not.
	Hold(50, 32407, 45);
	EXPECT_TRUE(oven.HasRoomFor(32407, 5));
	EXPECT_FALSE(oven.HasRoomFor(32407, 6));
	// The count is written by hand, with no ingredients, so that OKClick meets the room check with
	// 6 loaves and stops before sending.
	oven.Products->SetText("6");
	oven.OKClick();
	EXPECT_EQ(host.notices.back(), "No inventory space");
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(OvenBeerTest, OkSendsTheCellsAndTheOvenReleasesItsSlotsAtOnce)
{
	Hold(6, Flour, 3);
	Hold(7, Malt, 2);
	// SetUp showed the oven before this selection, so it is hidden and shown again with slot 1
	// selected.
	u.SelectedSlot = 1;
	oven.Hide();
	oven.PieceSlot = 1;
	oven.Show();
	oven.AddIngredient(6);
	beer.AddIngredient(7);
	oven.OKClick();
	beer.OKClick();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 164);
	// Piece slot 1, item 2501 low byte first (c509), count 3, bag slot 6, then the piece in use as
	// two bytes. The barrel's body has no such ending.
	EXPECT_EQ(Hex(host.sent[0].body), "01" "c509" "03" "06" "0100");
	EXPECT_EQ(host.sent[1].sub, 130);
	EXPECT_EQ(Hex(host.sent[1].body), "02" "c609" "02" "07");
	EXPECT_EQ(lists.SlotState(6).LockCode, 0);
	EXPECT_EQ(lists.SlotState(7).LockCode, 18); // the barrel's stays until it hides
	Hold(8, Malt, 1);
	beer.AddIngredient(8); // the cell that named slot 7 lets it go first
	EXPECT_EQ(lists.SlotState(7).LockCode, 0);
	EXPECT_EQ(lists.SlotState(8).LockCode, 18);
	beer.Hide();
	EXPECT_EQ(lists.SlotState(8).LockCode, 0);
	oven.OKClick(); // no cell filled: the piece and the piece in use only
	EXPECT_EQ(Hex(host.sent.back().body), "010100");
}

} // namespace
} // namespace orvel
