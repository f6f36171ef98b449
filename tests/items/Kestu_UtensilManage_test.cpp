// The house utensils: look-ups, the house load and its record counts, placing, stacking,
// moving with goods, removing a piece in use, the storage, sales, egg, cupboard, bed and
// garage messages, doorplates, the item finder, music and leases.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UtensilTestSupport.h"
#include "support/LogCapture.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

class UtensilTest : public testing::Test {
protected:
	HouseWorld w;
	TUtensilManage &u = w.u;
};

TEST_F(UtensilTest, LookUpsOutsideTheNumbersAndKindsInPairs)
{
	EXPECT_EQ(u.IndexOfId(0), 0);
	EXPECT_EQ(u.IndexOfId(131), 0);
	w.LoadHouse({ Piece(Bench1, 30, 40), Piece(Vending, 32, 40), Piece(Bench2, 34, 40) });
	// Pieces 1 and 3 are one kind; either member asks for both, lowest number first.
	struct Case {
		std::uint16_t item;
		std::uint8_t n;
		std::uint16_t number;
	} cases[] = { { Bench2, 1, 1 }, { Bench1, 2, 3 }, { Bench2, 3, 0 }, { Vending, 1, 2 }, { Cot, 1, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(u.NthUtensilOfKind(c.item, c.n), c.number) << c.item << " #" << int(c.n);
	EXPECT_EQ(u.NthPlacedUtensil(2), u.IndexOfId(2));
}

TEST_F(UtensilTest, CupboardRoomEndsAtFortyOneRecords)
{
	for (int r = 1; r <= 40; ++r)
		u.Cupboard[static_cast<std::size_t>(r)].FurnitureNo = 1;
	EXPECT_TRUE(u.CupboardHasRoom());
	u.Cupboard[41].FurnitureNo = 1;
	EXPECT_FALSE(u.CupboardHasRoom());
}

TEST_F(UtensilTest, HouseLoadCountsWholeEntriesAndResetsFirst)
{
	u.FloorItems[0] = Carpet;
	Body empty(62, 4);
	empty.I32(77);
	w.Receive(empty);
	EXPECT_EQ(u.OwnerId, 77);
	EXPECT_EQ(u.PlacedCount, 0);
	EXPECT_EQ(u.FloorItems[0], 0);
	EXPECT_EQ(u.Furniture().FloorRect(0), GetHouseAreaRect(1));
	EXPECT_EQ(u.Furniture().FloorRect(6), GetHouseAreaRect(7));

	// 6 + 59 x 3 + 10 bytes: three pieces, the trailing part ignored.
	Body three(62, 4);
	three.I32(77);
	for (std::uint16_t n = 1; n <= 3; ++n)
		Bytes(three.U16(n), Piece(Vending, 29 + 2 * n, 40));
	three.Zeros(10);
	w.Receive(three);
	EXPECT_EQ(u.PlacedCount, 3);
	EXPECT_EQ(u.Furniture().Count(), 3);
	EXPECT_EQ(w.Of(3).ItemId, Vending);
	EXPECT_EQ(u.Player().OwnHouseCount, 3);
}

TEST_F(UtensilTest, HouseLoadOnFloorFiveOpensOnlyTheFrontRoom)
{
	for (const std::uint8_t area : { std::uint8_t { 1 }, std::uint8_t { 5 } }) {
		w.house.area = area;
		w.house.backgrounds.clear();
		w.LoadHouse({});
		const bool five = area == 5;
		EXPECT_EQ(u.Furniture().FloorRect(5), GetHouseAreaRect(five ? 4 : 6)) << int { area };
		EXPECT_EQ(w.house.backgrounds, five ? std::vector<std::uint16_t> { 10191 } : std::vector<std::uint16_t> {})
		    << int { area };
	}
}

TEST_F(UtensilTest, PlacementOfStoredAnimatedSwitchedAndStackedPieces)
{
	w.LoadHouse({});
	rPlacedFurnitureRec boxed = Piece(Vending, 30, 40);
	boxed.SetContainer(5);
	EXPECT_EQ(u.AddUtensil(boxed, 9, 0), 0);
	EXPECT_EQ(u.Furniture().Record(9).ItemId(), Vending);
	EXPECT_EQ(u.PlacedCount, 0);

	const std::uint16_t oven = u.AddUtensil(Piece(Oven, 32, 40, 1, 1), 1, 0);
	ASSERT_NE(oven, 0);
	const TGdUtensil &o = u.Utensil(oven);
	EXPECT_EQ(w.house.loaded.back(), "OvenAct_R");
	EXPECT_EQ(std::make_pair(o.AnimOffsetX, o.AnimOffsetY), std::make_pair(-56, -38));
	EXPECT_EQ(o.FrameCount, 4);
	EXPECT_EQ(o.FrameWidth, 80);

	rPlacedFurnitureRec lamp = Piece(SwitchLamp, 34, 40, 1, 1);
	lamp.SetSwitchState(1);
	EXPECT_EQ(u.Utensil(u.AddUtensil(lamp, 2, 0)).PicIndex, 347);

	const std::uint16_t table = u.AddUtensil(Piece(Table, 36, 42), 3, 0);
	const std::uint16_t vase = u.AddUtensil(Piece(Vase, 36, 42, 2), 4, 0);
	EXPECT_EQ(u.Utensil(table).StackCount, 1);
	EXPECT_EQ(u.Utensil(vase).StackCount, 200);
	EXPECT_EQ(u.NumberToIndex[4], vase);
}

// A number outside the table or an item the table lacks shows nothing and keeps nothing.
TEST_F(UtensilTest, PlacementRefusesBadNumbersAndUnknownItems)
{
	w.LoadHouse({});
	const struct {
		const char *what;
		std::uint16_t item, number;
	} cases[] = { { "number 0", Vending, 0 }, { "number 131", Vending, 131 }, { "unknown item", 39999, 5 } };
	for (const auto &c : cases) {
		EXPECT_EQ(u.AddUtensil(Piece(c.item, 30, 40), c.number, 0), 0) << c.what;
		EXPECT_EQ(u.PlacedCount, 0) << c.what;
	}
	EXPECT_EQ(u.Furniture().Record(5).ItemId(), 0);
}

// Only the one piece takes an overlay; its name follows the facing's main picture.
TEST_F(UtensilTest, TheOverlayBelongsToOnePieceAndFollowsItsFacing)
{
	w.LoadHouse({});
	w.house.pictures["5371_a"] = 371;
	w.house.pictures["5372_a"] = 372;
	w.house.pictures["5001_a"] = 501;
	const struct {
		const char *what;
		rPlacedFurnitureRec piece;
		std::int32_t overlay;
	} cases[] = {
		{ "facing 0", Piece(Overlaid, 30, 40), 371 },
		{ "facing 1", Piece(Overlaid, 30, 40, 1, 1), 372 },
		{ "another piece", Piece(Vending, 30, 40), -1 },
	};
	std::uint16_t number = 1;
	for (const auto &c : cases) {
		u.Utensil(number).OverlayPic = 7;
		const std::uint16_t slot = u.AddUtensil(c.piece, number, number);
		ASSERT_EQ(slot, number) << c.what;
		EXPECT_EQ(u.Utensil(slot).OverlayPic, c.overlay) << c.what;
		EXPECT_EQ(u.Utensil(slot).AnimPic, -1) << c.what;
		u.RemoveUtensil(number++);
	}
}

// A facing other than the two shows no picture and leaves the overlay and animation alone.
TEST_F(UtensilTest, AnOddFacingShowsNoPicture)
{
	w.LoadHouse({});
	u.Utensil(1).OverlayPic = 12;
	u.Utensil(1).AnimPic = 13;
	ASSERT_EQ(u.AddUtensil(Piece(Oven, 32, 40, 1, 2), 1, 1), 1);
	const TGdUtensil &o = u.Utensil(1);
	EXPECT_EQ(o.PicIndex, -1);
	EXPECT_EQ(o.OverlayPic, 12);
	EXPECT_EQ(o.AnimPic, 13);
	EXPECT_EQ(o.FrameCount, 0);
	EXPECT_EQ(u.NumberToIndex[1], 1);
}

TEST_F(UtensilTest, APlacedPieceUnderThePointerLeavesTheCursorAsItWas)
{
	w.LoadHouse({});
	const std::uint16_t slot = u.AddUtensil(Piece(Table, 36, 42), 3, 0);
	ASSERT_NE(slot, 0);
	TJarvo_HInputDevice router;
	TJarvo_UIHandler handler(&router);
	TMouseInfo mouse;
	handler.MouseInfo = &mouse;
	mouse.SetCursorKind(7); // the features' kind, over no element
	mouse.HoverKind = 5;
	router.FStopObject = &u.Utensil(slot); // as the scene pass found it under the pointer
	handler.Paint();
	EXPECT_EQ(mouse.OverElement, 0);
	EXPECT_EQ(mouse.HoverKind, 5);
	EXPECT_EQ(mouse.BaseKind, 7);
}

TEST_F(UtensilTest, StackOffsetsCountEachCarrierOnce)
{
	// A vase on layer 3 over a table on each lower layer: 2 x 25 pixels; the table's two
	// cells under it count once per piece.
	w.LoadHouse({ Piece(Table, 36, 42, 1), Piece(Table, 36, 42, 2), Piece(Vase, 36, 42, 3), Piece(Vase, 40, 44, 1) });
	const HousePoint at = u.Furniture().CellToPixel(36, 42, 3);
	EXPECT_EQ(w.Of(3).PosY, at.Y + 50);
	EXPECT_EQ(w.Of(3).StackOffsetY, 50);
	EXPECT_EQ(w.Of(4).StackOffsetY, 0); // layer 1 keeps its place
}

TEST_F(UtensilTest, GoodsFollowTheMachineInBothOrientations)
{
	struct Case {
		std::uint8_t facing;
		std::int32_t x, y;
	} cases[] = { { 0, 464, 300 }, { 1, 439, 255 } };
	for (const Case &c : cases) {
		HouseWorld fresh;
		fresh.LoadHouse({ Piece(Vending, 30, 40, 1, c.facing) });
		TGdUtensil &machine = fresh.Of(1);
		machine.PosX = 400;
		machine.PosY = 300;
		rStoredItemRec item;
		item.Bytes[1] = Herb & 0xFF;
		item.Bytes[2] = Herb >> 8;
		EXPECT_TRUE(fresh.u.PlaceGoodsOnFurniture(1, 3, item, 7));
		EXPECT_EQ(fresh.u.SaleGoods[7]->ScreenX, c.x) << int(c.facing);
		EXPECT_EQ(fresh.u.SaleGoods[7]->ScreenY, c.y) << int(c.facing);
		EXPECT_EQ(machine.Goods[3], 7);
		// Moved by one cell: the goods go along, the same offsets from the new place.
		Body move(62, 3);
		move.U16(1).I32(31).I32(40).I32(1).U8(c.facing);
		fresh.Receive(move);
		const TGdUtensil &moved = fresh.Of(1);
		EXPECT_EQ(moved.Goods[3], 7);
		EXPECT_EQ(fresh.u.SaleGoods[7]->ScreenX - moved.PosX, c.x - 400);
		EXPECT_EQ(fresh.u.SaleGoods[7]->ScreenY - moved.PosY, c.y - 300);
	}
}

// A piece in use stays where it is, even when the server removes or moves it; only the own
// house tells the player why.
TEST_F(UtensilTest, APieceInUseStaysPut)
{
	const auto message = [](bool move) {
		Body body(62, move ? 3 : 2);
		body.U16(1);
		if (move) body.I32(33).I32(40).I32(1).U8(0);
		return body;
	};
	struct Case {
		const char *what;
		std::int32_t owner;
		bool usedByOwnPlayer, usedByOwner;
		bool refused, told;
	} cases[] = {
		{ "own house, own use", 77, true, false, true, true },
		{ "another's house, the owner uses it", 5, false, true, true, false },
		{ "another's house, nobody uses it", 5, true, false, false, false },
	};
	for (const Case &c : cases) {
		for (const bool isMove : { false, true }) {
			HouseWorld fresh;
			fresh.LoadHouse({ Piece(Cot, 30, 40) }, c.owner);
			fresh.house.inUse = c.usedByOwnPlayer ? 1 : 0;
			if (c.usedByOwner) fresh.house.othersInUse[5] = 1;
			Body body = message(isMove);
			fresh.Receive(body);
			const std::string what = std::string(c.what) + (isMove ? ", moved" : ", removed");
			const std::uint16_t slot = fresh.u.IndexOfId(1);
			if (c.refused) {
				EXPECT_EQ(fresh.u.PlacedCount, 1) << what;
				ASSERT_NE(slot, 0) << what;
				EXPECT_EQ(fresh.u.Furniture().Record(1).X(), 30) << what;
			} else if (isMove) {
				EXPECT_EQ(fresh.u.Furniture().Record(1).X(), 33) << what;
			} else {
				EXPECT_EQ(slot, 0) << what;
				EXPECT_EQ(fresh.u.PlacedCount, 0) << what;
			}
			const std::vector<ShownText> told { { "Currently in use", 2000 } };
			EXPECT_EQ(fresh.host.notices, c.told ? told : std::vector<ShownText> {}) << what;
		}
	}
	// A piece gone from the house may have been a counted material.
	w.LoadHouse({ Piece(Cot, 30, 40) });
	Body removed = message(false);
	w.Receive(removed);
	EXPECT_EQ(w.house.materialRefreshes, 1);
}

TEST_F(UtensilTest, StoringAndTakingOutRelinksTheCupboard)
{
	w.LoadHouse({ Piece(Wardrobe, 30, 40) });
	Body store(62, 41);
	store.U16(1).U8(2).U8(5).Zeros(50);
	w.Receive(store);
	EXPECT_EQ(w.Of(1).Goods[2], 5);
	const auto away = [this] {
		Body body(62, 16);
		body.U16(1).U8(1);
		w.Receive(body);
	};
	away();
	EXPECT_EQ(u.IndexOfId(1), 0);
	EXPECT_EQ(u.Furniture().Record(1).Stored(), 1);
	// The same flag again changes nothing.
	away();
	EXPECT_EQ(u.Furniture().Record(1).Stored(), 1);
	Body back(62, 17);
	back.U16(1).I32(33).I32(41).I32(1).U8(0).U8(1);
	w.Receive(back);
	EXPECT_EQ(w.Of(1).Goods[2], 5);
	EXPECT_EQ(u.Furniture().Record(1).X(), 33);
}

TEST_F(UtensilTest, StorageMessagesCheckTheirRanges)
{
	w.LoadHouse({ Piece(Wardrobe, 30, 40), Piece(Cot, 32, 40), Piece(Vending, 34, 40) });
	struct Case {
		const char *name;
		Body body;
		bool applies;
	};
	std::vector<Case> cases;
	cases.push_back({ "cupboard record 51", std::move(Body(62, 41).U16(1).U8(1).U8(51).Zeros(50)), false });
	cases.push_back({ "cupboard position 1", std::move(Body(62, 41).U16(1).U8(1).U8(3).Zeros(50)), true });
	cases.push_back({ "cupboard position 1 again", std::move(Body(62, 41).U16(1).U8(1).U8(4).Zeros(50)), false });
	cases.push_back({ "bed place 3 of 2", std::move(Body(62, 43).U16(2).U8(3).U8(1).Zeros(786)), false });
	cases.push_back({ "bed place 2", std::move(Body(62, 43).U16(2).U8(2).U8(1).Zeros(10)), true });
	cases.push_back({ "egg of 2 that does not stack",
	    std::move(Body(62, 31).I32(77).U16(3).U8(1).U16(EggBox).U8(2).U8(1)), false });
	cases.push_back({ "eggs of a stack", std::move(Body(62, 31).I32(77).U16(3).U8(1).U16(Herb).U8(2).U8(1)), true });
	for (Case &c : cases) {
		const auto parts = w.house.windowParts.size();
		const auto goods = std::make_tuple(w.Of(1).Goods, w.Of(2).Goods, w.Of(3).Goods);
		w.Receive(c.body);
		const bool changed = goods != std::make_tuple(w.Of(1).Goods, w.Of(2).Goods, w.Of(3).Goods);
		EXPECT_EQ(changed, c.applies) << c.name;
		(void)parts;
	}
	EXPECT_EQ(u.MachineEntries[1].ItemId, Herb);
	// A record for a cupboard that does not stand in the house is kept, and the cupboard
	// window, which shows its answers whatever cupboard they name, is not told.
	const auto parts = w.house.windowParts.size();
	w.Receive(Body(62, 41).U16(9).U8(2).U8(7).U8(0).U16(Herb).Zeros(47));
	EXPECT_EQ(u.Cupboard[7].FurnitureNo, 9);
	EXPECT_EQ(u.Cupboard[7].Item.ItemId(), Herb);
	EXPECT_EQ(w.house.windowParts.size(), parts);
	// An egg taken from a machine without a price clears its entry without counting down.
	Body taken(62, 33);
	taken.U16(3).U8(1);
	w.Receive(taken);
	EXPECT_EQ(u.MachineEntries[1].ItemId, 0);
	EXPECT_EQ(w.Of(3).Goods[1], 0);
	// The display needs a garage.
	Body display(62, 54);
	display.U8(1);
	w.Receive(display);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Display requires garage", 2000 }));
}

TEST_F(UtensilTest, APartnerGettingUpTakesBackItsRecord)
{
	w.LoadHouse({ Piece(Cot, 30, 40) });
	std::array<std::uint8_t, 786> record {};
	const auto put16 = [&record](std::size_t at, int v) {
		record[at] = static_cast<std::uint8_t>(v & 0xFF);
		record[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
	};
	put16(0, 12003);
	record[2] = 4;
	std::copy_n("Momo", 4, record.begin() + 3);
	// The words go to the seven values in the order 13, 15, 21, 17, 19, 25, 23.
	for (const auto &[at, value] : std::vector<std::pair<std::size_t, int>> {
	         { 13, 101 }, { 15, 102 }, { 21, 103 }, { 17, 104 }, { 19, 105 }, { 25, 106 }, { 23, 107 } })
		put16(at, value);
	put16(105, Herb); // look item 1: wear at +2, forge level at +9, look override at +22
	record[107] = 40;
	record[114] = 3;
	put16(127, 555);
	put16(313 + 34 * 7, 1234); // equipment item 7
	Body down(62, 43);
	down.U16(1).U8(2).U8(4);
	for (const std::uint8_t b : record)
		down.U8(b);
	w.Receive(down);
	ASSERT_EQ(w.Of(1).Goods[2], 4);
	// A partner slot outside 1..10 ends the message: the bed keeps its partner.
	Body stray(62, 44);
	stray.U16(1).U8(2).U8(4).U8(11);
	w.Receive(stray);
	EXPECT_EQ(w.Of(1).Goods[2], 4);
	EXPECT_TRUE(w.house.bedPartners.empty());
	Body up(62, 44);
	up.U16(1).U8(2).U8(4).U8(3);
	w.Receive(up);
	EXPECT_EQ(w.Of(1).Goods[2], 0);
	EXPECT_EQ(u.Beds[4].FurnitureNo, 0);
	ASSERT_EQ(w.house.bedPartners.size(), 1u);
	const auto &[slot, partner] = w.house.bedPartners[0];
	EXPECT_EQ(slot, 3);
	EXPECT_EQ(partner.Id, 12003);
	EXPECT_EQ(partner.Name, "Momo");
	EXPECT_EQ(partner.Attributes, (std::array<std::int32_t, 7> { 101, 102, 103, 104, 105, 106, 107 }));
	EXPECT_EQ(partner.Looks[0].ItemId, Herb);
	EXPECT_EQ(partner.Looks[0].Damage, 40);
	EXPECT_EQ(partner.Looks[0].ForgeLevel, 3);
	EXPECT_EQ(partner.Looks[0].ModelItemId, 555);
	EXPECT_EQ(partner.Equips[6].ItemId, 1234);
	EXPECT_EQ(partner.Equips[0].ItemId, 0);
}

TEST_F(UtensilTest, GoodsSoldAndWithdrawn)
{
	w.LoadHouse({ Piece(Vending, 30, 40) });
	const auto putOnSale = [this](std::int32_t seller, int g, int position, int count) {
		Body sale(62, 21);
		sale.I32(seller).U16(g).U16(1).U8(position).U8(4).U8(count).I32(90).U8(0).U16(Herb).U8(count).Zeros(46);
		w.Receive(sale);
	};
	putOnSale(77, 2, 1, 5);
	EXPECT_EQ(u.SaleGoods[2]->SellerSlot, 4);
	EXPECT_NE(w.lists.SlotState(4).BusyMarks[TUtensilManage::kFurnitureSaleMark], 0);
	Body sold(62, 24);
	sold.I32(77).U16(2).U8(3).U16(1);
	w.Receive(sold);
	EXPECT_EQ(u.SaleGoods[2]->Count, 2);
	Body soldOut(62, 24);
	soldOut.I32(77).U16(2).U8(2).U16(1);
	w.Receive(soldOut);
	EXPECT_EQ(u.SaleGoods[2]->ItemId, 0);
	EXPECT_EQ(w.Of(1).Goods[1], 0);
	EXPECT_EQ(w.lists.SlotState(4).BusyMarks[TUtensilManage::kFurnitureSaleMark], 0);

	// Another seller's goods withdrawn while the buyer looks at exactly them.
	putOnSale(5, 3, 2, 1);
	w.house.buyWindow = { 1, 3 };
	const auto withdraw = [this] {
		Body other(62, 22);
		other.I32(5).U16(3).U16(1);
		w.Receive(other);
	};
	withdraw();
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(u.SaleGoods[3]->ItemId, 0);
	putOnSale(5, 3, 2, 1);
	w.house.buyWindow = { 1, 2 };
	withdraw();
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Player removed items", 2000 } }));
}

TEST_F(UtensilTest, ItemFinderCountsAndFullIds)
{
	Body four(62, 7);
	four.U16(0x0506);
	w.Receive(four);
	EXPECT_TRUE(w.house.finder.empty());
	EXPECT_EQ(u.ItemFinderNumber, 0x0506);
	Body two(62, 7);
	two.U8(1).U16(Herb).U8(3).Zeros(25).U8(0).U16(Stew).U8(1).Zeros(25).U16(9);
	w.Receive(two);
	ASSERT_EQ(w.house.finder.size(), 2u);
	EXPECT_EQ(w.house.finder[1].ItemId, Stew);
	EXPECT_EQ(u.ItemFinderNumber, 9);
	Body take(62, 12);
	take.U16(Stew).U8(1);
	w.Receive(take);
	EXPECT_EQ(w.house.removed, (std::vector<std::pair<int, int>> { { Stew, 1 } }));
}

TEST_F(UtensilTest, DoorplatesEndAtAnUnknownIdAndAreCut)
{
	w.house.known[5] = true;
	Body list(62, 46);
	list.I32(77).U8(3).U8('A').U8('n').U8('n').I32(5).U8(16);
	for (const char c : std::string("Sixteen letters!"))
		list.U8(c);
	list.I32(1234).U8(2).U8('X').U8('Y').I32(77).U8(2).U8('Z').U8('Z');
	w.Receive(list);
	// The unknown id ends the list: the own plate after it is not read.
	EXPECT_EQ(w.house.doorplates, (std::map<std::int32_t, std::string> { { 77, "Ann" }, { 5, "Sixteen letter" } }));
	// A two-byte character across the fourteenth byte is left out whole.
	Body wide(62, 46);
	wide.I32(77).U8(15);
	for (const char c : std::string("Thirteen char\xA4\x40"))
		wide.U8(c);
	w.Receive(wide);
	EXPECT_EQ(w.house.doorplates[77], "Thirteen char");
	// 62/45 empties the named player's plate.
	Body cleared(62, 45);
	cleared.I32(5);
	w.Receive(cleared);
	EXPECT_EQ(w.house.doorplates[5], "");
}

TEST_F(UtensilTest, MusicSwitchesAreDebouncedAndPlayTheListsOwnTrack)
{
	const auto play = [this](std::int32_t track, const std::string &name) {
		Body body(62, 59);
		body.U8(1).I32(track);
		for (const char c : name)
			body.U8(c);
		w.Receive(body);
	};
	w.house.files["sound\\Harbour.wav"] = "";
	play(5, "harbour");
	EXPECT_EQ(u.Player().MusicTrack, 2); // its place in the list
	play(1, "Rain"); // 0 ms later: only the number is kept
	EXPECT_EQ(u.Player().MusicTrack, 1);
	play(9, "Rain"); // past the two-track list: the first
	EXPECT_EQ(u.Player().MusicTrack, 1);
	w.host.Advance(50);
	EXPECT_EQ(w.house.music, (std::vector<std::string> { "stop", "sound\\Harbour.wav" }));
	w.host.Advance(1000);
	play(3, "..\\..\\evil");
	w.host.Advance(50);
	EXPECT_EQ(w.house.music.back(), "sound\\BGM0011.wav");
	EXPECT_EQ(u.Player().MusicTrack, 1);
	w.host.Advance(1000);
	play(0, "");
	// The music centre hears of each switch acted on.
	EXPECT_EQ(w.house.musicAnswers, (std::vector<std::int32_t> { 2, 1, 0 }));
	// The saved track: the file's first number when it names a track or none, 1 for a
	// missing file or one without a number; a number outside the list sends nothing.
	// A missing file is no damage; every other fallback is noted.
	const std::string damaged = "saved file User\\77MC.Txt is damaged: ";
	const struct {
		std::optional<std::string> text;
		int track;
		std::string logged;
	} saved[] = {
		{ "2\r\n", 2, "" },
		{ "0\r\n", 0, "" },
		{ " 1 and more", 1, "" },
		{ "9\n", 3, damaged + "track 9 is outside the list: sent nothing" },
		{ "-1\r\n", 3, damaged + "track -1 is outside the list: sent nothing" },
		{ "x", 1, damaged + "no track number: took the first" },
		{ "", 1, damaged + "no track number: took the first" },
		{ std::nullopt, 1, "" },
	};
	for (const auto &[text, track, logged] : saved) {
		if (text) w.house.files["User\\77MC.Txt"] = *text;
		else w.house.files.erase("User\\77MC.Txt");
		u.Player().MusicTrack = 3; // a marker: kept only when nothing is sent
		w.host.sent.clear();
		Body restore(62, 59);
		restore.U8(2);
		test::LogCapture log;
		w.Receive(restore);
		const std::string what = text.value_or("(missing)");
		EXPECT_EQ(u.Player().MusicTrack, track) << what;
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(logged)) << what;
		const bool sent = logged.find("sent nothing") == std::string::npos;
		EXPECT_EQ(w.host.sent, sent ? std::vector<SentMessage>(1, SentMessage { 62, 61, 0 }) : std::vector<SentMessage>())
		    << what;
	}
}

// 62/52: a number already taken is given the new piece only in the own house while the
// depot stands empty; a free number only with the fill flag.
TEST_F(UtensilTest, APieceAddedToTheHouseInventory)
{
	struct Case {
		const char *what;
		std::int32_t owner;
		bool depotInUse;
		std::uint16_t number;
		std::uint8_t fill;
		std::uint16_t kept;
	} cases[] = {
		{ "taken, own house, empty depot", 77, false, 1, 0, Carpet },
		{ "taken, own house, depot in use", 77, true, 1, 0, Cot },
		{ "taken, another's house", 5, false, 1, 0, Cot },
		{ "free, fill flag", 5, false, 2, 1, Carpet },
		{ "free, no fill flag", 77, false, 2, 0, 0 },
	};
	for (const Case &c : cases) {
		HouseWorld fresh;
		fresh.LoadHouse({ Piece(Cot, 30, 40) }, c.owner);
		fresh.house.depotInUse = c.depotInUse;
		Body body(62, 52);
		body.U16(c.number).U8(1).U16(Carpet).U8(c.fill);
		fresh.Receive(body);
		EXPECT_EQ(fresh.u.Furniture().Record(c.number).ItemId(), c.kept) << c.what;
		EXPECT_EQ(fresh.host.notices.back().text, fresh.tables.Items()->GetItemName(Carpet) + " Added to House inventory")
		    << c.what;
	}
}

TEST_F(UtensilTest, LeaseTimeLeft)
{
	struct Case {
		std::int32_t used;
		const char *ends;
	} cases[] = { { 43100, " time remain 1hr 40min" }, { 0, " time remain 30Day 0hr 0min" } };
	for (const Case &c : cases) {
		w.host.systemLines.clear();
		Body lease(62, 56);
		lease.U8(5).U8(1).I32(c.used);
		w.Receive(lease);
		ASSERT_EQ(w.host.systemLines.size(), 1u);
		const std::string &line = w.host.systemLines[0];
		EXPECT_TRUE(line.ends_with(c.ends)) << line;
	}
	EXPECT_TRUE(w.host.chat.empty());
}

// The lease lines are the system's; only the pickup hint after a delivery is the player's.
TEST_F(UtensilTest, LeaseLinesSpeakAsTheSystem)
{
	Body delivered(62, 56);
	delivered.U8(1).U16(Cot);
	w.Receive(delivered);
	Body ended(62, 56);
	ended.U8(2).U16(Cot);
	w.Receive(ended);
	const std::string name = w.tables.Items()->GetItemName(Cot);
	EXPECT_EQ(w.host.systemLines,
	    (std::vector<std::string> { "Leased" + name + ", valid 30 days", "Furniture has expired: " + name }));
	EXPECT_EQ(w.host.chat, (std::vector<ShownText> { { "Furniture in House pickup", 0 } }));
	EXPECT_EQ(w.host.sounds, (std::vector<std::string> { "sound\\wav0152.wav" }));
}

// The sale and storage notices of 62/25 by their code, nothing for other codes; an item
// sent to the item finder with its notice flag is named with its count.
TEST_F(UtensilTest, StorageNoticesByCodeAndTheItemFinderArrival)
{
	const char *const texts[] = { "", "Machine sales has reached limit", "No eggs remaining", "Seller changed amount",
		"Machine suspended", "Cabinet is full", "Bed is full", "Garage is full, can't store", "" };
	for (std::uint8_t code = 0; code <= 8; ++code) {
		w.host.notices.clear();
		Body notice(62, 25);
		notice.U8(code);
		w.Receive(notice);
		const std::vector<ShownText> want = *texts[code] != 0 ? std::vector<ShownText> { { texts[code], 2000 } }
		                                                      : std::vector<ShownText> {};
		EXPECT_EQ(w.host.notices, want) << int(code);
	}
	w.host.notices.clear();
	Body added(62, 11);
	added.U16(Cot).U8(3).U8(0).U8(0).U8(0).I32(0).U16(0).U8(4).U16(0).F64(0).U8(0).U8(0).U16(0).U16(0).U8(1);
	w.Receive(added);
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "[Cot] 3 pcs gone to Item Finder", 1500 } }));
}

// A broken piece is named by its own utensil, the notice cut to 30 characters.
TEST_F(UtensilTest, ABrokenPieceIsNamedForThreeSeconds)
{
	w.LoadHouse({ Piece(Cot, 30, 40), Piece(Bench1, 32, 40) });
	Body broke(62, 49);
	broke.U8(2);
	w.Receive(broke);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Bench got broken!", 3000 }));
}

TEST_F(UtensilTest, ShortBodiesStopAtTheFirstMissingByte)
{
	w.LoadHouse({ Piece(SwitchLamp, 30, 40) });
	// A floor covering without its area byte goes to area 0.
	Body floor(62, 14);
	floor.U16(Carpet);
	w.Receive(floor);
	EXPECT_EQ(u.FloorItems[0], Carpet);
	// 62/61 names a slot directly; one beyond the slots is ignored.
	Body anim(62, 61);
	anim.U16(131);
	w.Receive(anim);
	Body move(62, 3);
	move.U16(1).I32(31);
	EXPECT_THROW(w.Receive(move), std::exception);
	EXPECT_EQ(w.Of(1).ItemId, SwitchLamp);
}

} // namespace
} // namespace orvel::test

// Record 0 is never a piece: a house whose 130 records are all taken has no room even though
// record 0 is empty.
TEST(HousePlayerStateTest, AFreeOwnHouseRecordIsOneOfTheNumberedOnes)
{
	struct Case {
		const char *name;
		std::vector<std::size_t> taken;
		bool free;
	};
	std::vector<std::size_t> all;
	for (std::size_t n = 1; n <= 130; ++n) all.push_back(n);
	std::vector<std::size_t> allButLast(all.begin(), all.end() - 1);
	const Case cases[] = {
		{ "empty house", {}, true },
		{ "every record taken", all, false },
		{ "the last record free", allButLast, true },
	};
	for (const Case &c : cases) {
		orvel::HousePlayerState state;
		for (const std::size_t n : c.taken) state.OwnHouse[n].SetItemId(39001);
		EXPECT_EQ(state.OwnHouseRecordFree(), c.free) << c.name;
	}
}
