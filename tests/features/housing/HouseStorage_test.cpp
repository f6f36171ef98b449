// The house's storage windows: the cupboard's layouts, puts and takes, the bookcase and
// book desk, the door plate, the parking places and their results, and the
// transformation item's checks, questions and restored look.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "actors/Kestu_Human.h"
#include "data/DataTables.h"
#include "features/housing/Cirva_StorageForms.h"
#include "features/housing/HousingStart.h"
#include "features/housing/TChangeBody.h"
#include "features/housing/TChangeCampForm.h"
#include "features/housing/TParkForm.h"
#include "items/ItemTestSupport.h"
#include "items/Kestu_ThingManage.h"
#include "items/UtensilTestSupport.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "rules/PlayerSmallHandlers.h"

namespace orvel {
namespace {

using test::Body;
using test::Bytes;
using test::Hex;

// The enumerators convert straight to the 16-bit ids that the records, the bag and the messages
// take, so one value serves as table key, stored goods and expected icon content.
enum StorageItem : std::uint16_t {
	SmallCupboard = 3301, // sub-kind 109, three places
	BigCupboard = 3302, // ten places
	OddCupboard = 3303, // seven places
	Design = 2301, // sub-kind 103
	Stone = 10001,
	Scooter = 2302, // class 39
	LongCar = 2303, // a name of 14 characters
};

std::vector<rItemRec> StorageItems()
{
	// Order matters here: the lines below adjust kind, grade and class by position, so a record
	// inserted in the middle would move them onto the wrong items. Index 4, the Stone, stays
	// plain, which makes it the neutral filler for the bag and the cupboards.
	std::vector<rItemRec> items { test::FurnitureRecord(SmallCupboard, "Cupboard", 5001),
		test::FurnitureRecord(BigCupboard, "Wardrobe", 5011), test::FurnitureRecord(OddCupboard, "Chest", 5021),
		test::TestRecord(Design, "Design", 0), test::TestRecord(Stone, "Stone", 0),
		test::TestRecord(Scooter, "Scooter", 0), test::TestRecord(LongCar, "Jet Ski Deluxe", 0) };
	items[0].SubKind = 109, items[0].Grade = 3;
	items[1].SubKind = 109, items[1].Grade = 10;
	items[2].SubKind = 109, items[2].Grade = 7;
	items[3].SubKind = 103;
	items[5].Class = 39, items[6].Class = 39;
	return items;
}

// The own house with a cupboard of three places (1), one of ten (2) and one of seven (3).
class HouseStorageTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	// The order of this list sets the utensil numbers, since the base numbers the pieces from 1.
	// Swapping two ids would change which cupboard the tests mean by 1, 2 or 3.
	HouseStorageTest()
	    : OwnHouseWorld(StorageItems(), { SmallCupboard, BigCupboard, OddCupboard })
	{
	}
	// The windows are members of the derived class, so they are built after OwnHouseWorld has
	// filled the shared housing context and destroyed before its destructor empties it.
	TCirva_UseCupboardForm cupboard;
	TCirva_UseBookCaseForm bookcase;
	TCirva_UseBookDeskForm desk;
	Cirva_doorplateInPutForm plate;
	TParkForm park;

	void SetUp() override
	{
		// The recording host calls this inside Send, so it copies the field of the window that
		// owns that request at the moment of sending. A sub not listed, such as 45 for clearing
		// the door plate, is recorded with an empty body.
		host.bodyOf = [this](std::uint8_t sub) -> std::string {
			if (sub == 41 || sub == 42) return cupboard.Param;
			if (sub == 9 || sub == 10) return bookcase.Param;
			if (sub == 11 || sub == 12) return desk.Param;
			if (sub == 92 || sub == 93) return park.RequestText;
			if (sub == 46) return plate.TextEditor->Text;
			return {};
		};
		// The book lists are reached through PlayerSmall() and not through the fixture, so books
		// from one test would still be there in the next. They are emptied before and after for
		// that reason.
		PlayerSmall().BookCaseItems = {};
		PlayerSmall().BookDeskItems = {};
	}
	void TearDown() override
	{
		PlayerSmall().BookCaseItems = {};
		PlayerSmall().BookDeskItems = {};
	}
	void FillBag()
	{
		for (int s = 1; s <= 50; ++s)
			Hold(s, Stone, 1);
		// Proves that the bag really has no cell left, as 0 means none found. A failed ASSERT here
		// leaves just this helper; the calling test goes on.
		ASSERT_EQ(things.FindFreeGridCell(Stone), 0);
	}
	// The server's 62/41 for cupboard n: slot p takes record r.
	void Stored(std::uint16_t n, std::uint8_t p, std::uint8_t r, std::uint16_t item)
	{
		// Builds the cupboard number, place and record number, then 50 bytes of item data: a zero,
		// the two id bytes, a 4 and 46 zeros. The loop starts at 4 because four of the 50 are
		// already written.
		Body answer(62, 41);
		answer.U16(n).U8(p).U8(r).U8(0).U16(item).U8(4);
		for (int i = 4; i < 50; ++i)
			answer.U8(0);
		// One reader serves both calls: the item model takes the message first, then the window
		// gets its payload. A test that needs the piece's slot bytes and the icons to agree has to
		// feed both.
		net::BodyReader &reader = answer.Reader();
		u.RevUtensilMessage(reader);
		cupboard.RevCupboard(reader.Payload());
	}
	void Open(std::uint16_t n, std::uint8_t capacity)
	{
		// Number and capacity are set before Show, because the layout checks read the picture and
		// the icon positions straight afterwards.
		cupboard.CupboardId = n;
		cupboard.Capacity = capacity;
		cupboard.Show();
	}
};

// A single row is centred with a pitch of 34 pixels: one place starts at 93, three at 93 - 34 = 59
// and five at 59 - 34 = 25. Seven and ten places share one picture and also start at 25.
TEST_F(HouseStorageTest, CupboardLaysItsPlacesOutByCapacity)
{
	struct Case {
		std::uint16_t number;
		std::uint8_t capacity;
		const char *picture;
		std::int32_t firstX;
		int shown;
	};
	for (const Case &c : { Case { 1, 3, "Form_Cupboard_1_3", 59, 3 }, Case { 1, 1, "Form_Cupboard_1_1", 93, 1 },
	         Case { 1, 5, "Form_Cupboard_1_5", 25, 5 }, Case { 2, 10, "Form_Materials_1", 25, 10 },
	         Case { 3, 7, "Form_Materials_1", 25, 7 } }) {
		// The same window is reopened for every case, so icons shown for ten places must be hidden
		// again when seven follow.
		Open(c.number, c.capacity);
		EXPECT_EQ(cupboard.PicName, c.picture) << int(c.capacity);
		EXPECT_EQ(cupboard.SlotIcons[1]->Left, c.firstX) << int(c.capacity);
		int shown = 0;
		for (int k = 1; k <= 10; ++k)
			shown += cupboard.SlotIcons[static_cast<std::size_t>(k)]->Visible ? 1 : 0;
		EXPECT_EQ(shown, c.shown) << int(c.capacity);
	}
	// The last case had seven places, so the sixth icon opens the second row, one pitch of 34
	// below the first row's 57.
	EXPECT_EQ(cupboard.SlotIcons[6]->Top, 57 + 34);
}

TEST_F(HouseStorageTest, CupboardPutsIntoTheFirstFreePlaceAndRefusesWhenFull)
{
	Hold(4, Stone, 3);
	Open(1, 3);
	Stored(1, 1, 7, Stone);
	EXPECT_EQ(cupboard.SlotIcons[1]->ItemId, Stone);
	cupboard.PutItem(4, 1); // taken: the first free place
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 41);
	// Little-endian cupboard number 1 (0100), bag slot 04, then place 02: place 1 was asked for
	// but holds record 7, so the request moves on to the next free one.
	EXPECT_EQ(Hex(host.sent[0].body), "01000402");
	Stored(1, 2, 8, Stone);
	Stored(1, 3, 9, Stone);
	// Three places of three used: the piece's fourth slot byte is still free, so a drop on
	// an occupied icon asks the server for slot 4.
	EXPECT_EQ(cupboard.FirstFreeSlot(), 4);
	cupboard.PutItem(4, 2);
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(Hex(host.sent[1].body), "01000404");
	EXPECT_TRUE(host.notices.empty());
	// Only all ten slot bytes taken make a cupboard full.
	Open(2, 10);
	// Records 11 to 20 go into places 1 to 10, so that no slot byte is left at 0.
	for (std::uint8_t p = 1; p <= 10; ++p)
		Stored(2, p, static_cast<std::uint8_t>(10 + p), Stone);
	EXPECT_EQ(cupboard.FirstFreeSlot(), 0);
	// The refusal comes before anything is sent, so the count stays at the two requests made for
	// the first cupboard.
	cupboard.PutItem(4, 2);
	EXPECT_EQ(host.sent.size(), 2u);
	ASSERT_FALSE(host.notices.empty());
	EXPECT_EQ(host.notices.back(), "It's full, can't add");
}

TEST_F(HouseStorageTest, CupboardTakesOutOnlyWithRoomInTheBag)
{
	Open(2, 10);
	Stored(2, 4, 3, Stone);
	cupboard.TakeItem(5); // empty
	EXPECT_TRUE(host.sent.empty());
	cupboard.TakeItem(4);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 42);
	// Cupboard 2 as 0200, then place 04. The bag slot is not named in the request.
	EXPECT_EQ(Hex(host.sent[0].body), "020004");
	FillBag();
	// No 62/42 answer has arrived, so place 4 still holds its stone. The full bag is therefore the
	// one thing that has changed since the request that went out.
	cupboard.TakeItem(4);
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.notices.back(), "Inv. is full");
}

TEST_F(HouseStorageTest, CupboardAnswersFillAndEmptyThisWindowsIconsWhateverCupboardTheyName)
{
	Open(1, 3);
	// The window is open on cupboard 1 while this answer names cupboard 2. The model files record
	// 5 under piece 2, yet icon 1 of the open window is filled, because the window goes by the
	// place alone.
	Stored(2, 1, 5, Stone);
	EXPECT_EQ(u.Utensil(u.IndexOfId(2)).Goods[1], 5);
	EXPECT_EQ(cupboard.SlotIcons[1]->ItemId, Stone);
	Stored(1, 2, 6, Stone);
	EXPECT_EQ(cupboard.SlotIcons[2]->ItemId, Stone);
	struct Case {
		std::uint16_t cupboard;
		std::uint8_t slot, record;
	};
	// The second case again names the cupboard that is not open, and its icon is emptied all the
	// same. An empty icon has item 0 and picture -1.
	for (const Case &c : { Case { 1, 2, 6 }, Case { 2, 1, 5 } }) {
		Body taken(62, 42);
		taken.U16(c.cupboard).U8(c.slot).U8(c.record);
		net::BodyReader &reader = taken.Reader();
		u.RevUtensilMessage(reader);
		cupboard.RevCupboard(reader.Payload());
		EXPECT_EQ(cupboard.SlotIcons[c.slot]->ItemId, 0) << c.cupboard;
		EXPECT_EQ(cupboard.SlotIcons[c.slot]->PicIndex, -1) << c.cupboard;
	}
}

TEST_F(HouseStorageTest, BookShelvesPutIntoTheLowestFreeSlotAndTakeWhatIsThere)
{
	Hold(6, Design, 1);
	struct Case {
		TCirva_BookShelfForm *window;
		std::array<std::uint16_t, 11> *books;
		std::uint8_t put, take;
	};
	// Both shelves run through the shared base class with their own list and their own pair of
	// request numbers. The lists have eleven entries so that places 1 to 10 can be used directly
	// as the index.
	for (const Case &c : { Case { &bookcase, &PlayerSmall().BookCaseItems, 9, 10 },
	         Case { &desk, &PlayerSmall().BookDeskItems, 11, 12 } }) {
		// Both rounds share one host, so the requests of the bookcase must go before those of the
		// desk are counted.
		host.sent.clear();
		(*c.books)[1] = Design;
		(*c.books)[2] = Design;
		// Place 2 is asked for, but 1 and 2 are taken, so the body reads 0603: bag slot 6, place
		// 3. Of the three takes that follow, place 1 alone holds a book, which makes two requests
		// in all.
		c.window->PutBook(6, 2);
		c.window->TakeBook(0);
		c.window->TakeBook(3); // empty
		c.window->TakeBook(1);
		ASSERT_EQ(host.sent.size(), 2u);
		EXPECT_EQ(host.sent[0].kind, 5);
		EXPECT_EQ(host.sent[0].sub, c.put);
		EXPECT_EQ(Hex(host.sent[0].body), "0603");
		EXPECT_EQ(host.sent[1].sub, c.take);
		EXPECT_EQ(Hex(host.sent[1].body), "01");
		// With every entry set there is no lower free slot to fall back on, so the put ends in a
		// notice and the count stays at 2.
		c.books->fill(Design);
		c.window->PutBook(6, 4);
		EXPECT_EQ(host.sent.size(), 2u);
		EXPECT_EQ(host.notices.back(), "It's full, can't add");
	}
}

TEST_F(HouseStorageTest, ABookComesOutOnlyIntoABagWithRoom)
{
	PlayerSmall().BookCaseItems[1] = Design;
	for (int slot = 1; slot <= 50; ++slot)
		Hold(slot, Stone, 1);
	bookcase.TakeBook(1);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.back(), "Inv. is full");
}

TEST_F(HouseStorageTest, BookUpdatesSetTheIconAndAnEmptyOneClearsIt)
{
	// The handlers report an accepted change through this callback, which passes it to the
	// window's icon. The cast gives both branches of the conditional the common base type.
	PlayerSmall().BookItemSet = [this](bool isDesk, int slot, std::uint16_t id) {
		(isDesk ? static_cast<TCirva_BookShelfForm &>(desk) : bookcase).SetIcon(slot, id);
	};
	TFItem *saved = FItem;
	// The global item table is pointed at the test's own table, so the ids in these messages mean
	// the items defined above. The checks below are all EXPECT, so a failing one still reaches the
	// line that puts the old pointer back.
	FItem = const_cast<TFItem *>(table.Items());
	const auto update = [](std::uint8_t sub, std::uint8_t slot, std::uint16_t id) {
		Body b(5, sub);
		b.U8(slot).U16(id);
		net::BodyReader r = b.Reader();
		// Sub 13 goes to the bookcase and the other one used here, 24, to the desk. Both bodies
		// have the same form: a place byte and a 16-bit item id.
		if (sub == 13) PlayerSmall().RevBookCaseItem(r);
		else PlayerSmall().RevBookDeskItem(r);
	};
	update(13, 3, Design);
	update(24, 4, Design);
	update(13, 5, Stone); // not a design item
	EXPECT_EQ(bookcase.SlotIcons[3]->ItemId, Design);
	EXPECT_EQ(bookcase.SlotIcons[3]->Count, 1);
	EXPECT_EQ(desk.SlotIcons[4]->ItemId, Design);
	// A refused id must leave the list as well as the icon untouched, or the two would disagree
	// about place 5.
	EXPECT_EQ(PlayerSmall().BookCaseItems[5], 0);
	EXPECT_EQ(bookcase.SlotIcons[5]->ItemId, 0);
	update(13, 3, 0);
	EXPECT_EQ(bookcase.SlotIcons[3]->ItemId, 0);
	EXPECT_EQ(bookcase.SlotIcons[3]->Count, 0);
	EXPECT_EQ(bookcase.SlotIcons[3]->PicIndex, -1);
	FItem = saved;
	PlayerSmall().BookItemSet = nullptr;
}

TEST_F(HouseStorageTest, DoorPlateClearsSetsOrRefusesItsText)
{
	host.doorplate = "Old";
	plate.Show();
	EXPECT_EQ(plate.TextEditor->Text, "Old");
	plate.TextEditor->SetText("");
	plate.ConfirmText(); // even with a text on the house, an empty one clears it
	plate.Show();
	// The fake host rejects a text containing "damn". The window stays open with a notice and
	// nothing is sent, so the player can correct the text.
	plate.TextEditor->SetText("damn house");
	plate.ConfirmText();
	EXPECT_TRUE(plate.Visible);
	EXPECT_EQ(host.notices.back(), "Don't swear!");
	plate.TextEditor->SetText("Home");
	plate.ConfirmText();
	// Three confirmations give two requests: 45 for the empty text and 46 for "Home". The refused
	// one in between leaves no trace.
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 45);
	EXPECT_EQ(host.sent[1].sub, 46);
	EXPECT_EQ(host.sent[1].body, "Home");
	EXPECT_FALSE(plate.Visible);
	EXPECT_EQ(plate.TextEditor->MaxLength, 14);
	// Reopening shows the confirmed text, not the typed one.
	plate.Show();
	EXPECT_EQ(plate.TextEditor->Text, "Old");
}

std::string ParkRecord(std::int32_t item, std::uint8_t place, std::int32_t v32, std::uint16_t v16)
{
	// One record is 11 bytes: a 32-bit item id, the place, a 32-bit value and a 16-bit value.
	return base::ByteWriter().I32(item).U8(place).I32(v32).U16(v16).Take();
}

TEST_F(HouseStorageTest, ParkingFillsItsPlacesFromTheServer)
{
	// The full list is one leading byte and four records. Every place byte in it is 0, so the
	// place comes from the record's position: the second record, with item 0, ends up in place 2.
	std::string all(1, '\x99');
	for (int k = 1; k <= 4; ++k)
		all += ParkRecord(k == 2 ? 0 : Scooter, 0, 100 * k, static_cast<std::uint16_t>(k));
	park.SetPlaces(all);
	EXPECT_EQ(park.Places[1]->ItemId, Scooter);
	EXPECT_EQ(park.Places[2]->ItemId, 0);
	EXPECT_EQ(park.Places[2]->Count, 1); // an empty record still counts one
	EXPECT_EQ(park.Values[3].Value32, 300);
	// Place 2 is found although its count is 1, so a place is free by its item id and not by its
	// count.
	EXPECT_EQ(park.FindFreePlace(), 2);
	// A single update, unlike the full list, is filed by its own place byte, here 2.
	park.SetPlace(std::string(1, '\x9a') + ParkRecord(LongCar, 2, 5, 6));
	EXPECT_EQ(park.Places[2]->ItemId, LongCar);
	park.SetPlace(std::string(1, '\x9a') + ParkRecord(Scooter, 5, 5, 6)); // beyond place 4
	// Places 1 to 4 are now taken and the record for place 5 has changed nothing, so 0 means no
	// free place.
	EXPECT_EQ(park.FindFreePlace(), 0);
	park.ClearPlaces();
	EXPECT_EQ(park.FindFreePlace(), 1);
}

TEST_F(HouseStorageTest, ParkingRequestsCarryTheirPlacesAndRefuseWhenFull)
{
	Hold(7, Scooter, 1);
	std::string all(1, '\x99');
	for (int k = 1; k <= 4; ++k)
		all += ParkRecord(k == 4 ? 0 : Scooter, 0, 0, 0);
	park.SetPlaces(all);
	park.ParkVehicle(7, 1); // taken: the first free place
	park.TakeOut(4); // empty
	park.TakeOut(3);
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 92);
	// The last two bytes are bag slot 7 and place 4. Place 1 was asked for but is taken, and 4 is
	// the one empty record in the list.
	EXPECT_EQ(Hex(host.sent[0].body), "00000704");
	EXPECT_EQ(host.sent[1].sub, 93);
	EXPECT_EQ(Hex(host.sent[1].body), "0300");
	// The server's update fills the last free place, so the same call as before is now refused.
	park.SetPlace(std::string(1, '\x9a') + ParkRecord(Scooter, 4, 0, 0));
	park.ParkVehicle(7, 1);
	EXPECT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.notices.back(), "It's full, can't add");
	// One sound in the whole test: the two requests and the press on an empty place are silent,
	// and the refusal plays it.
	ASSERT_EQ(host.sounds.size(), 1u);
	EXPECT_EQ(host.sounds[0], "sound\\wav0152.wav");
}

// A full parking refuses a drop before the dropped item is looked at; a vehicle comes out
// only into a bag with room.
TEST_F(HouseStorageTest, AFullParkingRefusesFirstAndAFullBagTakesNothingOut)
{
	TParkForm *const before = ParkForm;
	// HousingStorageHasRoom is handed a number and no window, so the parking has to be reachable
	// through the global. It is put back at the end, because this window dies with the fixture.
	ParkForm = &park;
	std::string all(1, '\x99');
	for (int k = 1; k <= 4; ++k)
		all += ParkRecord(Scooter, 0, 0, 0);
	park.SetPlaces(all);
	EXPECT_FALSE(HousingStorageHasRoom(19));
	EXPECT_EQ(host.notices.back(), "It's full, can't add");
	EXPECT_EQ(host.sounds, std::vector<std::string> { "sound\\wav0152.wav" });
	for (int slot = 1; slot <= 50; ++slot)
		Hold(slot, Stone, 1);
	park.TakeOut(2);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.back(), "Inv. is full");
	ParkForm = before;
}

TEST_F(HouseStorageTest, ParkingResultsCutTheirNotices)
{
	// Builds the result message and returns the newest notice. A code without a notice would
	// return the previous one, which is why the list is cleared before code 7.
	const auto result = [this](std::uint8_t code, std::int32_t item) {
		park.ShowResult(base::ByteWriter().U8(155).U8(code).I32(item).Take());
		return host.notices.empty() ? std::string() : host.notices.back();
	};
	// Both notices end at 30 characters. Here the 14 of the name leave 16 of the text; below,
	// "Vehicle taken " and the name make 28, are cut to 26, and four more follow.
	EXPECT_EQ(result(1, LongCar), "Jet Ski DeluxePlaced in parkin");
	EXPECT_EQ(result(3, LongCar), "Vehicle taken Jet Ski Delusucc");
	EXPECT_EQ(host.sounds.size(), 1u);
	EXPECT_EQ(result(5, 0), "Not available in trasport");
	host.notices.clear();
	EXPECT_EQ(result(7, 0), "");
}

TEST_F(HouseStorageTest, ShapeArrowsWrapRoundTheirLists)
{
	TChangeCampForm shape;
	struct Case {
		int kind, from, delta;
		std::int32_t index, look;
	};
	// List 1 has 11 shapes and list 2 has 18, so stepping back from 1 lands on 11 or 18 and
	// stepping on from the last lands on 1. The fifth case is a plain step without a wrap.
	for (const Case &c : { Case { 1, 1, -1, 11, 9036 }, Case { 1, 11, 1, 1, 9001 }, Case { 2, 18, 1, 1, 9001 },
	         Case { 2, 1, -1, 18, 9109 }, Case { 2, 2, 1, 3, 9041 } }) {
		shape.Open(4, c.kind);
		// Open comes first and the index is then set directly, so that a case can start at the end
		// of a list without stepping there.
		shape.Index = c.from;
		if (c.delta < 0) shape.PrevShape();
		else shape.NextShape();
		EXPECT_EQ(shape.Index, c.index) << c.kind << " " << c.from;
		EXPECT_EQ(shape.Look, c.look) << c.kind << " " << c.from;
	}
	// An index past the end of list 1 and a list number without shapes both give look 0, so the
	// lookup can be called with either.
	EXPECT_EQ(LookOf(12, 1), 0);
	EXPECT_EQ(LookOf(1, 3), 0);
}

// The shape window opens beside the status window, left of it when there is room, and
// pushes both 20 pixels clear of the right edge when it would reach it.
TEST_F(HouseStorageTest, TheShapeWindowOpensBesideTheStatusWindow)
{
	TJarvo_EquipForm2 equip;
	TJarvo_EquipForm2 *const before = Jarvo_EquipForm2;
	Jarvo_EquipForm2 = &equip;
	struct Case {
		// The first case shows a window width of 400 - 157 = 243. With the status window at 200
		// there is no room on the left, so it goes to 580 and would end at 823; moved 43 left it
		// ends at 537 + 243 = 780.
		std::int32_t equipLeft;
		std::int32_t left, equipAfter;
	} const cases[] = {
		{ 400, 157, 400 }, // left of it
		{ 100, 100 + 380, 100 }, // no room on the left: right of it
		{ 200, 537, 157 }, // right of it would reach 823: both 43 to the left
	};
	for (const Case &c : cases) {
		// The place is set again for every case, because opening the shape window may itself move
		// the status window, as the third case does.
		equip.Left = c.equipLeft;
		equip.Top = 30;
		equip.Width = 380;
		TChangeCampForm shape;
		shape.Open(4, 1);
		EXPECT_EQ(shape.Left, c.left) << c.equipLeft;
		EXPECT_EQ(shape.Top, 30) << c.equipLeft;
		EXPECT_EQ(equip.Left, c.equipAfter) << c.equipLeft;
	}
	Jarvo_EquipForm2 = before;
}

TEST_F(HouseStorageTest, ShapeItemsLockTheirCellUntilConfirmedOrReplaced)
{
	TChangeCampForm shape;
	ChangeCampForm = &shape;
	shape.Open(4, 2);
	// Opening the window locks the bag cell of the item in use with code 14. Each way out tested
	// below, whether confirming, replacing or cancelling, has to bring the code back to 0.
	EXPECT_EQ(lists.SlotState(4).LockCode, 14);
	shape.NextShape();
	shape.Confirm();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].kind, 65);
	EXPECT_EQ(host.sent[0].sub, 12);
	EXPECT_EQ(lists.SlotState(4).LockCode, 0);
	EXPECT_FALSE(shape.Visible);
	shape.Open(5, 1);
	shape.RequestShapes(6, 2); // a second item releases the first one's cell
	EXPECT_EQ(lists.SlotState(5).LockCode, 0);
	EXPECT_EQ(host.sent.back().sub, 94);
	shape.Open(7, 2);
	shape.Index = 19; // outside the list: nothing goes out and the window stays
	shape.Confirm();
	// Still the two requests from before: the confirmed shape (12) and the query for the second
	// item's shapes (94).
	EXPECT_EQ(host.sent.size(), 2u);
	EXPECT_TRUE(shape.Visible);
	shape.ShowResult(4);
	EXPECT_FALSE(shape.Visible);
	shape.Open(7, 2);
	shape.ShowResult(3);
	EXPECT_EQ(host.notices.back(), "New shape is the same");
	// Cancel lets the cell go and sends nothing.
	shape.Open(8, 1);
	shape.NextShape();
	shape.Cancel();
	EXPECT_EQ(lists.SlotState(8).LockCode, 0);
	EXPECT_EQ(shape.Index, 1);
	EXPECT_EQ(shape.Look, 9001);
	EXPECT_FALSE(shape.Visible);
	// A list without shapes, as the server may name it: OK sends nothing but closes.
	shape.Open(9, 3);
	// List 3 has no shapes, so nothing can be sent, but unlike the bad index 19 in list 2 above
	// the window closes.
	shape.Confirm();
	EXPECT_EQ(host.sent.size(), 2u);
	EXPECT_FALSE(shape.Visible);
	ChangeCampForm = nullptr;
}

// Stands in for the game around TChangeBody. Questions do not answer themselves: the yes action is
// kept in ok until a test calls it, so what happens before and after the player agrees can be
// checked apart.
class FakeChangeBodyHost final : public ChangeBodyHost {
public:
	ChangeBodyPlayer player;
	// The one copy of the transform state: tests set it directly and TChangeBody reads and writes
	// it through the two overrides. In these tests 0 is off, 1 is on and 2 is held.
	std::uint8_t state = 0;
	std::vector<std::string> notices, questions;
	std::vector<int> sent;
	std::function<void()> ok;
	int useSlot = 0, refreshed = 0;
	bool usable = true;
	void Notice(std::string_view text, int) override { notices.emplace_back(text); }
	void Ask(std::string_view text, int, std::function<void()> yes) override
	{
		questions.emplace_back(text);
		ok = std::move(yes);
	}
	// Stored as int, so that the lists compare with plain numbers and a failure prints digits
	// instead of characters.
	void Send(std::uint8_t param) override { sent.push_back(param); }
	ChangeBodyPlayer Player() const override { return player; }
	std::uint8_t TransformState() const override { return state; }
	void SetTransformState(std::uint8_t s) override { state = s; }
	bool SlotUsable(int) override { return usable; }
	void SetEquipUseSlot(int slot) override { useSlot = slot; }
	void RefreshStatusFigure() override { ++refreshed; }
};

TEST(TransformTime, ShowsHoursAndMinutesWithTheEnding)
{
	EXPECT_EQ(TransformTimeText(125, false), "Transform Time: 2hr5min, use it?");
	EXPECT_EQ(TransformTimeText(61, true), "Transform Time: 1hr1min, turn off?");
	EXPECT_EQ(TransformTimeText(59, false), "Transform Time: 0hr59min, use it?");
	// 18000 minutes stay 300 hours: the hours are not capped and do not turn into days.
	EXPECT_EQ(TransformTimeText(300 * 60, false), "Transform Time: 300hr0min, use it?");
}

TEST(ChangeBody, UseChecksRefuseInTheirOrder)
{
	struct Case {
		ChangeBodyPlayer player;
		const char *useText, *timerText;
	};
	ChangeBodyPlayer seated;
	seated.UtensilInUse = 3;
	ChangeBodyPlayer bath;
	bath.InBath = true;
	// Riding is set along with the bath so that the case proves an order: the bath text must win
	// over whatever riding would give.
	bath.Riding = true;
	ChangeBodyPlayer water;
	water.MoveState = 8;
	ChangeBodyPlayer transport;
	transport.VehicleState = 2;
	ChangeBodyPlayer floor7;
	floor7.HouseFloor = 7;
	for (const Case &c : { Case { seated, "Can't use here", "Can't transform" },
	         Case { bath, "Can't use in bath", "Can't use in bath" },
	         Case { water, "Can't use in water", "Can't use in water" },
	         Case { transport, "Unavailable in transport", "Unavailable in transport" },
	         Case { floor7, "Not available", "Not available" } }) {
		FakeChangeBodyHost host;
		host.player = c.player;
		TChangeBody body(host);
		// Using the item and asking for the time run the same checks. The wording differs just for
		// the seated player, hence two expected texts in each case.
		body.UseItem(4);
		body.AskRemainingTime();
		ASSERT_EQ(host.notices.size(), 2u);
		EXPECT_EQ(host.notices[0], c.useText);
		EXPECT_EQ(host.notices[1], c.timerText);
		EXPECT_TRUE(host.sent.empty());
	}
}

TEST(ChangeBody, ASecondItemAsksBeforeTheTimerStarts)
{
	FakeChangeBodyHost host;
	TChangeBody body(host);
	body.UseItem(4);
	EXPECT_EQ(host.sent, std::vector<int> { 1 });
	EXPECT_EQ(host.useSlot, 4);
	// With a state of 2 the second item no longer sends at once. The request count stays at 1
	// until ok runs, and then the same request, 1, goes out again.
	host.state = 2;
	body.UseItem(5);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0], "Using will start transform timer");
	EXPECT_EQ(host.sent.size(), 1u);
	host.ok();
	EXPECT_EQ(host.sent, (std::vector<int> { 1, 1 }));
	host.usable = false;
	body.UseItem(6);
	EXPECT_EQ(host.questions.size(), 1u);
}

TEST(ChangeBody, SwitchingOnFromHeldIsBarredWhereSwitchingOffIsNot)
{
	FakeChangeBodyHost host;
	host.player.MapNo = 10085;
	TChangeBody body(host);
	host.state = 2;
	body.RevTransformTime(30);
	// The question is still asked on this map; the bar applies when the player agrees. Switching
	// off from state 1 passes the same point and sends 4.
	host.ok();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.back(), "Not available");
	host.state = 1;
	body.RevTransformTime(30);
	EXPECT_EQ(host.questions.back(), "Transform Time: 0hr30min, turn off?");
	host.ok();
	EXPECT_EQ(host.sent, std::vector<int> { 4 });
	// No time left asks nothing, so the count stays at the two questions above.
	body.RevTransformTime(0);
	EXPECT_EQ(host.questions.size(), 2u);
}

TEST(ChangeBody, StateAndRefusalAnswersShowTheirNotices)
{
	FakeChangeBodyHost host;
	TChangeBody body(host);
	body.RevTransformState(1);
	EXPECT_EQ(host.state, 1);
	// Answer 3 is stored as state 2 and shows no notice, so three answers give two notices.
	body.RevTransformState(3);
	EXPECT_EQ(host.state, 2);
	body.RevTransformState(0);
	EXPECT_EQ(host.state, 0);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Transformed", "Time's up. Transf reset" }));
	EXPECT_EQ(host.refreshed, 2);
	body.RevTransformRefusal(3);
	body.RevTransformRefusal(9);
	EXPECT_EQ(host.notices.back(), "Transforming now");
	// The two refusal codes together add a single notice to the two from the state answers.
	EXPECT_EQ(host.notices.size(), 3u);
}

TEST(ChangeBody, RestoreBodyPutsTheSavedLookBack)
{
	FakeChangeBodyHost host;
	TChangeBody body(host);
	THuman character(0);
	character.BodyType = 0;
	// A TransformNpcId of 0 means that no look is saved, so the call does nothing even with
	// sending allowed.
	body.RestoreBody(character, true); // nothing saved: nothing sent
	EXPECT_TRUE(host.sent.empty());
	character.TransformNpcId = 501;
	character.TransformBodyType = 2;
	character.TransformFigureNo = 7;
	character.TransformLook.fill(9);
	body.RestoreBody(character, true);
	EXPECT_EQ(host.sent, std::vector<int> { 4 });
	EXPECT_EQ(character.BodyType, 2);
	EXPECT_EQ(character.FigureNo, 7);
	EXPECT_EQ(character.PartColour2[0], 9);
	EXPECT_EQ(character.TransformNpcId, 0);
	EXPECT_EQ(character.TransformLook, THuman::MakeFourLook());
	// The restore above cleared the id, so it is set again. Otherwise the last call would send
	// nothing for want of a saved look and would not test the false argument.
	character.TransformNpcId = 501;
	body.RestoreBody(character, false);
	EXPECT_EQ(host.sent.size(), 1u);
}

} // namespace
} // namespace orvel
