// The placed utensils under the mouse: the reach of a click, the seats of a two-seat piece,
// a release where the press was against one a few pixels off, the move request and the
// investment question; the doors, wall extensions and cabinet; standing behind a piece.
#include <functional>

#include <gtest/gtest.h>

#include "gfx/PicCacheTestKit.h"
#include "platform/Clock.h"

#include "UtensilTestSupport.h"
#include "items/Kestu_PillarManage.h"
#include "items/UtensilPerson.h"
#include "items/UtensilSendSource.h"
#include "net/Kestu_Connect_Send_Furniture.h"

namespace orvel::test {
namespace {

// The player as the pieces see him. A test sets the answers through the public fields, at any time
// up to the call it tests, and reads what the pieces asked him to do from uses, windows,
// restOrders and maidTalksEnded. Queries that no test here varies return a fixed quiet answer: not
// riding, not walking, no craft running, maid not busy.
class FakePerson : public UtensilPerson {
public:
	std::int32_t MapX() const override { return x; }
	std::int32_t MapY() const override { return y; }
	std::int32_t Gold() const override { return gold; }
	std::uint16_t SeatPiece() const override { return seatPiece; }
	std::uint8_t Seat() const override { return seat; }
	std::uint16_t BathPiece() const override { return 0; }
	bool StallOpen() const override { return stallOpen; }
	std::uint8_t RidingPetSlot() const override { return ridingPet; }
	std::uint16_t SeatPieceOf(std::int32_t) const override { return 0; }
	void OrderPetRest(std::uint8_t slot) override { restOrders.push_back(slot); }
	std::vector<std::pair<std::uint16_t, std::uint8_t>> OthersSeated() const override { return others; }
	int TeamState() const override { return team; }
	bool Riding() const override { return false; }
	bool Walking() const override { return false; }
	bool PerformingAction() const override { return false; }
	int MapKind() const override { return mapKind; }
	bool CraftSettingUp() const override { return false; }
	bool CraftRunning() const override { return false; }
	bool CraftPartnerAssigned() const override { return false; }
	bool MaidBusy() const override { return false; }
	void EndMaidTalk() override { ++maidTalksEnded; }
	// Locks one action number at a time. With the default 0, an action of any other number is
	// free; the recycling test sets 5 to lock that one.
	bool ItemActionLocked(int action) override { return action == lockedAction; }
	bool PianoPlaying() const override { return false; }
	bool Unattended() const override { return unattended; }
	void SetPianoPlaying(bool) override { }
	bool UseUtensil(std::uint16_t fur, std::uint8_t s) override
	{
		// Recorded as furniture number and seat, then accepted. The seat test reads the pair back,
		// because the message sent is the same for both seats.
		uses.emplace_back(fur, s);
		return true;
	}
	// The name arrives as a view and is stored as a string of its own, so the list stays valid
	// after the caller's text is gone. The order of the calls is kept, and tests compare it.
	void ShowHouseWindow(std::string_view name, std::uint16_t fur) override { windows.emplace_back(name, fur); }
	void HideHouseWindow(std::string_view) override { }
	void PlaySound(std::string_view) override { }
	void StopMusic() override { }
	// The view's corner is off zero on purpose of the checks: map and screen positions differ by
	// 100 across and 50 down, so code that mixes the two gives a wrong result. A map x of 320 is
	// screen x 220.
	std::int32_t ViewLeft() const override { return 100; }
	std::int32_t ViewTop() const override { return 50; }
	std::int32_t PointerX() const override { return px; }
	std::int32_t PointerY() const override { return py; }

	// Enough gold for the 50 gold investment by default; the investment test lowers it. x and y
	// are map positions, px and py the pointer on the screen.
	std::int32_t x = 0, y = 0, gold = 100, px = 0, py = 0;
	int mapKind = 0;
	int lockedAction = 0;
	int maidTalksEnded = 0;
	std::uint16_t seatPiece = 0;
	std::uint8_t seat = 0;
	bool stallOpen = false;
	bool unattended = false;
	int team = 0;
	std::uint8_t ridingPet = 0;
	std::vector<std::uint8_t> restOrders;
	std::vector<std::pair<std::uint16_t, std::uint8_t>> others;
	std::vector<std::pair<std::uint16_t, std::uint8_t>> uses;
	std::vector<std::pair<std::string, std::uint16_t>> windows;
};

// A house with a sofa as piece 1 and a table as piece 2, and the player standing exactly on piece
// 1, so the reach check passes unless a test moves him. The placing is done once, here: a test
// that loads another house has to set person.x and person.y again from the new piece.
struct UseWorld : HouseWorld {
	FakePerson person;
	TJarvo_DragItem drag;
	UseWorld()
	{
		// The addresses of two members of this object are handed over, so a UseWorld has to stay
		// where it was built; a copy would still be wired to the person and drag of the first one.
		u.SetPerson(&person);
		u.Drag = &drag;
		LoadHouse({ Piece(Sofa, 30, 40), Piece(Table, 32, 42) });
		person.x = Of(1).PosX;
		person.y = Of(1).PosY;
	}
	// Press at one screen point and release at another, the drag carrying no new cell.
	void PressAndRelease(
	    TGdUtensil &piece, std::int32_t pressX, std::int32_t pressY, std::int32_t relX, std::int32_t relY)
	{
		// The press has to come first, since the release is judged against its point. The pointer
		// is moved through the person, because DropItem gets no position of its own: 300,200 to
		// 300,200 is a use in place, 300,200 to 303,201 is nothing.
		piece.MouseDown(platform::ssLeft, pressX, pressY);
		person.px = relX;
		person.py = relY;
		u.DropItem(drag, nullptr);
	}
};

TEST(UtensilClick, ReachIs170PixelsEachWay)
{
	struct Case {
		std::int32_t dx, dy;
		bool used;
	};
	// The axes are measured apart, not as a straight distance: 170,170 is about 240 pixels away
	// and still counts. One pixel more on either axis, 171 or -171, is out of reach, and the click
	// then ends without a notice.
	for (const Case c : { Case { 170, 170, true }, { -170, 0, true }, { 171, 0, false }, { 0, -171, false } }) {
		UseWorld w;
		w.person.x = w.Of(1).PosX + c.dx;
		w.person.y = w.Of(1).PosY + c.dy;
		w.Of(1).Click();
		EXPECT_EQ(!w.host.sent.empty(), c.used) << c.dx << "," << c.dy;
		EXPECT_TRUE(w.host.notices.empty());
	}
}

// The right click's piece menu: turning is offered only for a piece with a turned picture
// that does not hang on a wall; its buttons run the adjust window's turn and take-back.
TEST(UtensilClick, RightClickOffersTurnOnlyWhereThePieceCanTurn)
{
	struct Case {
		std::uint16_t item;
		const char *text;
		bool turns;
	};
	// Shelf is a case of its own because it does have a second picture, 5082 in the drag test
	// below, and is still refused the turn for hanging on a wall.
	for (const Case c : { Case { Sofa, "Selected #R#BSofa/#R/#B,  to..", true },
	         { Shelf, "Selected #R#BShelf/#R/#B,  to..", false }, { Rug, "Selected #R#BRug/#R/#B,  to..", false } }) {
		UseWorld w;
		w.LoadHouse({ Piece(c.item, 30, 40) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		std::vector<std::string> done;
		// Both hooks only note their name, so the list shows which ran and in what order. They are
		// set before the right click, and the checks below make sure the menu merely stores its
		// buttons.
		w.u.GatherSelected = [&done] { done.emplace_back("gather"); };
		w.u.RotateSelected = [&done] { done.emplace_back("rotate"); };
		w.Of(1).RightMouseUp({}, 0, 0);
		ASSERT_EQ(w.house.pieceMenus, (std::vector<std::string> { c.text })) << c.item;
		EXPECT_EQ(w.u.SelectedSlot, 1) << c.item;
		EXPECT_EQ(static_cast<bool>(w.house.onTurn), c.turns) << c.item;
		ASSERT_TRUE(w.house.onGather) << c.item;
		EXPECT_TRUE(done.empty()) << "nothing runs before a button";
		w.house.onGather();
		// For a piece that cannot turn the menu leaves this callback empty, so it is tested before
		// it is called.
		if (w.house.onTurn) w.house.onTurn();
		EXPECT_EQ(done, c.turns ? (std::vector<std::string> { "gather", "rotate" }) : std::vector<std::string> { "gather" })
		    << c.item;
	}
}

// The right click's refusals and hand-backs before the menu: a cupboard holding items, the
// display case with a vehicle on it (62/49 with the exhibit's number instead of the menu),
// and the maps of kinds 105 to 107, which give no menu.
TEST(UtensilClick, RightClickRefusalsBeforeTheMenu)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		std::function<void(UseWorld &)> setUp;
		std::vector<ShownText> notices;
		std::vector<SentMessage> sent;
		std::vector<std::uint16_t> apronStops;
		bool menu;
	};
	// Calling an empty std::function throws, and the loop calls setUp without a test, so rows with
	// nothing to prepare carry this no-op.
	const auto none = [](UseWorld &) {};
	const std::vector<Case> cases {
		{ "an empty cupboard", Wardrobe, none, {}, {}, {}, true },
		{ "a cupboard with an item in place 7", Wardrobe, [](UseWorld &w) { w.Of(1).Goods[7] = 2; },
		    { { "Clear inv before recycling", 1500 } }, {}, {}, false },
		{ "the display case without a vehicle", CarCase, none, {}, {}, {}, true },
		{ "the display case showing a vehicle", CarCase,
		    [](UseWorld &w) {
		        // An item on show counts for the case only together with its furniture number: 1
		        // is the piece that gets the right click, and the same 1 is expected back in
		        // apronStops.
		        w.u.DisplayItem.ItemId = 48013;
		        w.u.DisplayItem.FurnitureNo = 1;
		    },
		    {}, { { 62, 49, 0 } }, { 1 }, false },
		{ "a map of kind 106", Sofa, [](UseWorld &w) { w.person.mapKind = 106; }, {}, {}, {}, false },
		{ "a map of kind 108", Sofa, [](UseWorld &w) { w.person.mapKind = 108; }, {}, {}, {}, true },
	};
	for (const Case &c : cases) {
		UseWorld w;
		w.LoadHouse({ Piece(c.item, 30, 40) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		// Runs after the house is loaded, since some rows change piece 1 itself, which the load
		// has just created. The map kinds are picked at the edge of the rule: 106 lies inside 105
		// to 107, 108 is the first number past it.
		c.setUp(w);
		w.Of(1).RightMouseUp({}, 0, 0);
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.house.apronStops, c.apronStops) << c.what;
		EXPECT_EQ(w.house.pieceMenus.size(), c.menu ? 1u : 0u) << c.what;
	}
}

TEST(UtensilClick, TwoSeatPieceChoosesTheFreeSeat)
{
	struct Case {
		std::vector<std::pair<std::uint16_t, std::uint8_t>> others;
		std::uint16_t ownPiece;
		std::uint8_t ownSeat;
		int expectedSeat; // 0: nothing sent
	};
	// Each pair in others is a furniture number and a seat. With 1,1 taken the click gives seat 2;
	// with both taken it gives none. A player already on seat 1 changes to seat 2, but stays on 1
	// when another has 2, since his own seat does not count as taken. The pair 2,1 belongs to the
	// other piece and blocks nothing.
	const Case cases[] = {
		{ {}, 0, 0, 1 },
		{ { { 1, 1 } }, 0, 0, 2 },
		{ { { 1, 1 }, { 1, 2 } }, 0, 0, 0 },
		{ {}, 1, 1, 2 },
		{ { { 1, 2 } }, 1, 1, 1 },
		{ { { 2, 1 } }, 0, 0, 1 },
	};
	for (const Case &c : cases) {
		UseWorld w;
		w.person.others = c.others;
		w.person.seatPiece = c.ownPiece;
		w.person.seat = c.ownSeat;
		w.Of(1).Click();
		// A full piece must neither seat the player locally nor tell the server; doing just one of
		// them would leave the two apart.
		if (c.expectedSeat == 0) {
			EXPECT_TRUE(w.person.uses.empty());
			EXPECT_TRUE(w.host.sent.empty());
			continue;
		}
		ASSERT_EQ(w.person.uses.size(), 1u);
		EXPECT_EQ(w.person.uses[0].second, c.expectedSeat);
		EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 71, 0 } }));
	}
}

// The drag carries the piece's picture of its direction; a piece hung on a wall carries its
// first picture whichever wall it hangs on.
TEST(UtensilDrop, ThePressGivesTheDragThePicturesOfThePiece)
{
	struct Case {
		std::uint16_t item;
		std::uint8_t facing;
		std::int32_t shown, dragged;
	};
	// The last row is the one where the two differ: a shelf with facing 1 is shown with 182 but
	// dragged with 181.
	for (const Case c : { Case { Sofa, 0, 191, 191 }, { Sofa, 1, 192, 192 }, { Shelf, 1, 182, 181 } }) {
		UseWorld w;
		// The pictures are entered before the load because the pieces look theirs up while
		// loading: PicIndex is checked right after it. The house from the constructor was loaded
		// without these names, so it cannot be used here.
		w.house.pictures.insert({ { "5081", 181 }, { "5082", 182 }, { "5091", 191 }, { "5092", 192 } });
		w.LoadHouse({ Piece(c.item, 30, 40, 1, c.facing) });
		ASSERT_EQ(w.Of(1).PicIndex, c.shown) << c.item;
		w.Of(1).MouseDown(platform::ssLeft, 300, 200);
		EXPECT_EQ(w.drag.PicIndex, c.dragged) << c.item << " facing " << int(c.facing);
	}
}

TEST(UtensilDrop, ReleaseAtThePressPointUsesInPlaceAFewPixelsOffDoesNothing)
{
	UseWorld w;
	w.PressAndRelease(w.Of(2), 300, 200, 300, 200);
	EXPECT_EQ(w.person.windows.size(), 1u);
	// SelectedSlot is a place in the list of pieces, so furniture number 2 is put through
	// IndexOfId before the two are compared.
	EXPECT_EQ(w.u.SelectedSlot, w.u.IndexOfId(2));
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_EQ(w.drag.Source, nullptr);
	EXPECT_TRUE(w.Of(2).Visible);

	UseWorld off;
	// Three pixels across and one down is already a different point, so there is no use in place;
	// and as the drag has no target cell there is no move either. The drag still has to be ended,
	// or the piece would stay attached to it.
	off.PressAndRelease(off.Of(2), 300, 200, 303, 201);
	EXPECT_TRUE(off.person.windows.empty());
	EXPECT_TRUE(off.host.sent.empty());
	EXPECT_EQ(off.drag.Source, nullptr);
}

TEST(UtensilDrop, UsedInPlaceTheSignAsksTheGiftBoxNeedsASlotAndTheOvenOpensTheCraftingWindowToo)
{
	// Goes the whole way of press and release instead of calling UseInPlace, so these cases also
	// cover the step from DropItem to the use. Whatever a case needs, such as the access state or
	// a full bag, is set before this is called.
	const auto useInPlace = [](UseWorld &w, std::uint16_t item) {
		w.LoadHouse({ Piece(item, 30, 40) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.PressAndRelease(w.Of(1), 300, 200, 300, 200);
	};
	for (const std::uint8_t access : { 0, 1 }) {
		UseWorld w;
		w.u.Player().HouseAccess = access;
		useInPlace(w, VisitSign);
		ASSERT_EQ(w.host.questions.size(), 1u);
		EXPECT_EQ(w.host.questions[0],
		    access == 0 ? "House is #Ropen to visit/#R. Want to #Rforbid it/#R?"
		                : "House is #Rforbidden to visit/#R. Want to #Rallow it/#R?");
		// The answer is given by hand. The question always offers the opposite of the present
		// state: access 0 is open and the answer sends 65/4, access 1 is forbidden and it sends
		// 65/3. The exact comparison after it also shows that the message goes out once.
		w.host.ok();
		EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 65, static_cast<std::uint8_t>(access == 0 ? 4 : 3), 0 } }));
		EXPECT_TRUE(w.person.windows.empty());
	}
	// Any other access state the server sends asks nothing at the sign.
	{
		UseWorld w;
		w.u.Player().HouseAccess = 2;
		useInPlace(w, VisitSign);
		EXPECT_TRUE(w.host.questions.empty());
		EXPECT_TRUE(w.host.sent.empty());
	}
	UseWorld full;
	// Bag slots count from 1 and kBagSlots is itself a slot, hence the closed upper bound. One
	// slot left empty would be enough for the use to go through.
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
		full.lists.Bag(slot).ItemId = Herb;
	useInPlace(full, Wardrobe2);
	EXPECT_EQ(full.host.notices.back(), (ShownText { "No space1 slot, unavailable", 1000 }));
	EXPECT_TRUE(full.host.sent.empty());
	EXPECT_TRUE(full.person.windows.empty());
	UseWorld room;
	useInPlace(room, Wardrobe2);
	// With a free slot the same piece sends its request and opens the crafting window, so the
	// refusal above comes from the bag and from nothing else in the setup.
	EXPECT_EQ(room.host.sent, (std::vector<SentMessage> { { 62, 62, 1 } }));
	EXPECT_EQ(room.person.windows, (std::vector<std::pair<std::string, std::uint16_t>> { { "TZello_MakeThingForm", 1 } }));
	UseWorld oven;
	useInPlace(oven, Oven);
	EXPECT_EQ(oven.person.windows, (std::vector<std::pair<std::string, std::uint16_t>> {
	                                   { "TOvenForm", 1 }, { "TZello_MakeThingForm", 1 } }));
}

// The video player in the own house plays (23/80) on a television within two cells of it,
// either kind; farther away, or with none, "No TV around".
TEST(UtensilDrop, TheVideoPlayerNeedsATelevisionWithinTwoCells)
{
	struct Case {
		std::uint16_t tv;
		std::int32_t x, y;
		bool plays;
	};
	// The two offsets are judged together: 31,41 and 30,42 are two steps from the player at 30,40
	// and play, while 32,41 is no more than two cells off on either axis but three steps in all,
	// and is refused. A tv of 0 means a house without any.
	for (const Case c : { Case { Television, 31, 41, true }, { WideTelevision, 30, 42, true },
	         { Television, 32, 41, false }, { 0, 0, 0, false } }) {
		UseWorld w;
		std::vector<rPlacedFurnitureRec> pieces { Piece(VideoPlayer, 30, 40) };
		if (c.tv != 0) pieces.push_back(Piece(c.tv, c.x, c.y));
		w.LoadHouse(pieces);
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.PressAndRelease(w.Of(1), 300, 200, 300, 200);
		if (c.plays) {
			EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 80, 1 } })) << c.x << "," << c.y;
		} else {
			EXPECT_TRUE(w.host.sent.empty()) << c.x << "," << c.y;
			EXPECT_EQ(w.host.notices.back(), (ShownText { "No TV around", 1000 }));
		}
	}
}

// The game machine asks in the house's question box with the player speaking; a game
// chosen is asked for 50 ms later (62/54), a line beyond the seven asks for nothing.
TEST(UtensilDrop, TheGameMachineAsksForTheChosenGameOnTheTelevision)
{
	struct Case {
		int line;
		std::uint8_t game;
	};
	for (const Case c : { Case { 0, 9 }, { 6, 19 }, { 7, 0 }, { -1, 0 } }) {
		UseWorld w;
		w.LoadHouse({ Piece(GameMachine, 30, 40), Piece(Television, 31, 41) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.PressAndRelease(w.Of(1), 300, 200, 300, 200);
		ASSERT_EQ(w.house.askedAsPlayer, (std::vector<std::string> { "Choose to play mini-game" }));
		EXPECT_TRUE(w.house.asked.empty()) << "not the main dialogue box";
		w.house.onChoice(c.line);
		EXPECT_EQ(w.u.MinigameNumber, c.game) << c.line;
		// Checked for the refused lines as well: the television is noted whether or not a game
		// gets chosen.
		EXPECT_EQ(w.u.TvIndex, 2) << "the television's furniture number";
		if (c.game == 0) {
			EXPECT_TRUE(w.host.timers.empty()) << c.line;
			continue;
		}
		// The request waits in a timer, which the test fires by hand. Before that nothing may have
		// been sent, so the two checks of sent on either side of the call belong together.
		ASSERT_EQ(w.host.timers.size(), 1u);
		EXPECT_EQ(w.host.timers[0].first, 50);
		EXPECT_TRUE(w.host.sent.empty());
		w.host.timers[0].second();
		EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 62, 54, 0 } })) << c.line;
	}
}

TEST(UtensilDrop, AnotherCellIsAMoveRequestWithItsBytes)
{
	UseWorld w;
	TGdUtensil &table = w.Of(2);
	table.MouseDown(platform::ssLeft, 300, 200);
	w.drag.TargetCell.X = 35;
	w.drag.TargetCell.Y = 40;
	w.drag.TargetCell.Layer = 1;
	w.u.DropItem(w.drag, nullptr);
	// The message list holds only the numbers of the request; the target stays behind in the
	// manager, and the sender reads it from there when it builds the bytes. That is why MoveX is
	// checked and the request then built from the same object.
	ASSERT_EQ(w.host.sent, (std::vector<SentMessage> { { 62, 3, 0 } }));
	EXPECT_EQ(w.u.MoveX, 35);
	UtensilFurnitureSend send { w.u, w.house };
	const net::FurnitureRequest r = send.Request();
	// The length 17 has to be given: the data holds zero bytes, and a string made from the pointer
	// alone would end at the first of them, after three bytes.
	EXPECT_EQ(net::EncodeFurnitureMove(r.reqNo, r.dropX, r.dropY, r.dropLayer, r.dropFacing),
	    std::string("\x3E\x03\x02\x00\x23\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x00", 17));
	EXPECT_EQ(w.drag.Source, nullptr);
}

TEST(UtensilDrop, ACellOutsideTheAreaEndsSilently)
{
	UseWorld w;
	w.Of(2).MouseDown(platform::ssLeft, 300, 200);
	// The column and layer are those of the move accepted in the test above; only the row differs,
	// 25 instead of 40, so the row alone is what puts the cell outside.
	w.drag.TargetCell.X = 35;
	w.drag.TargetCell.Y = 25;
	w.drag.TargetCell.Layer = 1;
	w.u.DropItem(w.drag, nullptr);
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(w.drag.Source, nullptr);
}

// A piece dropped on a recycling machine: the refusals before the question, and the
// question by the piece (recycled into scrap, which needs a bag cell, or destroyed).
TEST(UtensilDrop, OnARecyclingMachineTheRefusalsComeBeforeTheQuestion)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		std::function<void(UseWorld &)> setUp;
		std::vector<ShownText> notices;
		std::vector<std::string> questions;
	};
	const auto none = [](UseWorld &) {};
	const std::vector<Case> cases {
		{ "a plain piece", Sofa, none, {}, { "Item will be #R#Bdestoryed/#R/#B. Are you sure?" } },
		{ "a piece of grade 2 with a recycle word", Statue, none, {}, { "Item will be #R#Brecycled/#R/#B. Sure?" } },
		{ "the same with a full bag", Statue,
		    [](UseWorld &w) {
		        // All 50 cells are filled, as one free cell would be enough for the scrap. AddItem
		        // gets the cell in a variable of its own, so the loop counter keeps its value
		        // whatever the call does to its argument.
		        for (int cell = 1; cell <= 50; ++cell) {
			        int at = cell;
			        w.lists.Grid().AddItem(EggBox, 1, at);
		        }
		    },
		    { { "Not enough inv space to recycle", 1500 } }, {} },
		{ "a piece never recycled", Lantern, none, { { "Lanternnot allowed", 1500 } }, {} },
		{ "a piece with another on it", Table,
		    [](UseWorld &w) { w.LoadHouse({ Piece(Table, 30, 40), Piece(Recycler, 33, 40), Piece(Vase, 30, 40, 2) }); },
		    { { "Remove stacked items ", 2000 } }, {} },
		{ "while recycling is locked", Sofa, [](UseWorld &w) { w.person.lockedAction = 5; }, {}, {} },
	};
	for (const Case &c : cases) {
		UseWorld w;
		w.LoadHouse({ Piece(c.item, 30, 40), Piece(Recycler, 33, 40) });
		// Has to run before the player is placed and the piece pressed, because the row with the
		// vase loads a new house. That house keeps the table as piece 1 and the recycler as piece
		// 2, the order the drop below counts on; the vase comes third, on layer 2 of the table's
		// cell.
		c.setUp(w);
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.Of(1).MouseDown(platform::ssLeft, 300, 200);
		w.u.DropItem(w.drag, &w.Of(2));
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		EXPECT_EQ(w.host.questions, c.questions) << c.what;
		EXPECT_EQ(w.drag.Source, nullptr) << c.what;
		// The refused rows end here. For the others nothing may be sent while the question is
		// open; only the answer sends 62/6.
		if (c.questions.empty()) continue;
		EXPECT_TRUE(w.host.sent.empty()) << c.what;
		w.host.ok();
		EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 62, 6, 0 } })) << c.what;
		// The two numbers tell the pieces apart: 1 is the piece that was dropped, 2 the machine it
		// was dropped on. Swapping them would name the machine as the piece to recycle.
		EXPECT_EQ(w.u.RecycleSlot, 1) << c.what;
		EXPECT_EQ(w.u.RequestNumber, 2) << c.what;
	}
}

// A move the furniture manager would refuse is never asked for: a piece carrying another,
// a cell another piece takes; a piece dropped on a piece that is no machine is a move.
TEST(UtensilDrop, AMoveIsCheckedBeforeItIsSent)
{
	struct Case {
		const char *what;
		std::vector<rPlacedFurnitureRec> pieces;
		std::int32_t toX, toY;
		bool onSecond;
		std::vector<ShownText> notices;
		bool sent;
	};
	// The two refusals differ in what the player is told: a table with something on it gives a
	// notice, a taken cell gives none. In the last row the piece under the pointer is the sofa,
	// but the cell asked for is the free 33,40, so it is sent like the first row.
	const std::vector<Case> cases {
		{ "to a free cell", { Piece(Table, 30, 40), Piece(Sofa, 36, 42) }, 33, 40, false, {}, true },
		{ "a table carrying a vase", { Piece(Table, 30, 40), Piece(Vase, 30, 40, 2) }, 33, 40, false,
		    { { "Remove stacked items ", 2000 } }, false },
		{ "onto the cell of another piece", { Piece(Table, 30, 40), Piece(Sofa, 36, 42) }, 36, 42, false, {}, false },
		{ "dropped on a piece that recycles nothing", { Piece(Table, 30, 40), Piece(Sofa, 36, 42) }, 33, 40, true, {},
		    true },
	};
	for (const Case &c : cases) {
		UseWorld w;
		w.LoadHouse(c.pieces);
		w.Of(1).MouseDown(platform::ssLeft, 300, 200);
		w.drag.TargetCell.X = c.toX;
		w.drag.TargetCell.Y = c.toY;
		w.drag.TargetCell.Layer = 1;
		w.u.DropItem(w.drag, c.onSecond ? &w.Of(2) : nullptr);
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
		const std::vector<SentMessage> move { { 62, 3, 0 } };
		EXPECT_EQ(w.host.sent, c.sent ? move : std::vector<SentMessage> {}) << c.what;
		EXPECT_EQ(w.drag.Source, nullptr) << c.what;
	}
}

// On floor 5 the one wall extension of area 5's passage row (27) stays in its row while the
// player stands in another area of the floor; along the row, or from inside area 5, it moves.
TEST(UtensilDrop, TheLastWallExtensionOfAPassageKeepsItsRowFromTheOtherSide)
{
	struct Case {
		const char *what;
		std::int32_t standY, toX, toY;
		bool sent;
	};
	// The first and last rows ask for the same cell, 35,30, and differ only in where the player
	// stands: refused from row 45, sent from row 32. The middle row is sent from 45 too, since
	// 38,27 is still in row 27 and the passage stays open.
	const Case cases[] = {
		{ "to another row from area 4", 45, 35, 30, false },
		{ "along the row from area 4", 45, 38, 27, true },
		{ "to another row from area 5", 32, 35, 30, true },
	};
	for (const Case &c : cases) {
		UseWorld w;
		// Built from parts of w, so it is declared after w and is gone before it; each case gets a
		// fresh pair.
		TPillarManage pillars { w.u, w.tables.Items(), w.host, w.house };
		w.u.SetPillars(&pillars);
		w.LoadHouse({ Piece(WallExtension, 35, 27, 1, 0, 5) });
		w.house.area = 5;
		// Row 26 is all pillars: the passage stands open only through the extension.
		for (std::int32_t x = 31; x <= 42; ++x)
			w.u.Furniture().SetGridCell({ x, 26, 1 }, kPillarGridCode, 5);
		const HousePoint at = w.u.Furniture().CellToPixel(35, c.standY);
		w.person.x = at.X;
		w.person.y = at.Y + 15;
		w.Of(1).MouseDown(platform::ssLeft, 300, 200);
		w.drag.TargetCell.X = c.toX;
		w.drag.TargetCell.Y = c.toY;
		w.drag.TargetCell.Layer = 1;
		w.u.DropItem(w.drag, nullptr);
		const std::vector<SentMessage> move { { 62, 3, 0 } };
		EXPECT_EQ(w.host.sent, c.sent ? move : std::vector<SentMessage> {}) << c.what;
		const std::vector<ShownText> refused { { "Keep passage clear", 1000 } };
		EXPECT_EQ(w.host.notices, c.sent ? std::vector<ShownText> {} : refused) << c.what;
	}
}

TEST(UtensilLabel, RemainingUsesOfTheLimitedPieces)
{
	struct Case {
		std::uint16_t item, uses;
		std::uint8_t wear;
		const char *text;
	};
	// The figures agree with 250 minus the wear, divided by a step of 250 div uses. For 10 uses
	// the step is 25: wear 0 leaves 250 div 25 = 10, wear 125 leaves 125 div 25 = 5. An item with
	// 0 uses shows its bare name, so the division by zero never comes up, and so does 39078,
	// whatever uses it is given.
	const Case cases[] = {
		{ 39074, 10, 0, "Hourglass(Remains: 10use)" },
		{ 39074, 10, 125, "Hourglass(Remains: 5use)" },
		// 250 div 300 is 0: the step is taken as one use.
		{ 39097, 300, 0, "Hourglass(Remains: 250use)" },
		{ 39074, 0, 0, "Hourglass" },
		{ 39078, 10, 0, "Hourglass" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(UtensilLabelText("Hourglass", c.item, c.uses, c.wear), c.text) << c.uses;
}

TEST(UtensilInvest, GoldDecidesAndTheAnswerCarriesOwnerAndWord)
{
	UseWorld poor;
	// One below the price, so the question is not even asked.
	poor.person.gold = 49;
	poor.u.RevInvestPrompt();
	EXPECT_EQ(poor.host.notices, (std::vector<ShownText> { { "Not enough gold", 2000 } }));
	EXPECT_TRUE(poor.house.timedAsks.empty());

	// The main dialogue box asks for 5 seconds.
	UseWorld w;
	w.u.InvestWord = 0x0102;
	w.u.RevInvestPrompt();
	ASSERT_EQ(w.house.timedAsks, (std::vector<std::pair<std::string, std::int32_t>> { { "Invest 50g", 5000 } }));
	EXPECT_TRUE(w.host.questions.empty());
	// Gold is looked at again when the answer comes, as it may have been spent while the box was
	// open: with 10 the answer sends nothing, with exactly 50 it does.
	w.person.gold = 10;
	w.house.onOk();
	EXPECT_TRUE(w.host.sent.empty());
	w.person.gold = 50;
	w.house.onOk();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 69, 0 } }));
	// The owner comes first in four bytes, low byte first: 0x4D is 77, the owner these tests use
	// for the player's own house. InvestWord follows the same way, so 0x0102 stands as 02 01. The
	// length 6 is given because of the zero bytes.
	EXPECT_EQ(w.u.RequestText, std::string("\x4D\x00\x00\x00\x02\x01", 6));
}


// A door, wall extension or cabinet as piece 1 (a barrier before its opening as piece 2 when
// asked), the player standing on a cell of its house area.
struct DoorWorld : UseWorld {
	DoorWorld(std::uint16_t item, std::int32_t row, std::uint8_t houseArea, bool visitor, bool barrier,
	    std::uint8_t facing = 0)
	{
		// Floor 5's back room (area 6) holds every row the cases use.
		std::vector<rPlacedFurnitureRec> pieces { Piece(item, 35, row, 1, facing, 5) };
		// The door opens at its side, the others at their front.
		if (barrier)
			pieces.push_back(item == Door ? Piece(Barrier, 36, row, 1, 1, 5) : Piece(Barrier, 35, row + 1, 1, 0, 5));
		// Replaces the house the base constructor loaded. The second argument is the owner: 77 is
		// the player himself, any other number, such as 5, makes him a visitor. The area is set
		// apart from the floor, so a case can claim area 1 or 2 with its pieces on floor 5.
		LoadHouse(pieces, visitor ? 5 : 77);
		house.area = houseArea;
		StandOn(35, row + 3);
	}
	// Puts the player on a cell, converted to map pixels and 15 lower. The constructor calls it
	// last, with three rows below the piece, which is within reach of a click; a case may call it
	// again to move him.
	void StandOn(std::int32_t x, std::int32_t y)
	{
		const HousePoint at = u.Furniture().CellToPixel(x, y);
		person.x = at.X;
		person.y = at.Y + 15;
	}
	// True only when the opening request is the one message sent, so an extra message also counts
	// as not opened.
	bool Opened() const { return host.sent == std::vector<SentMessage> { { 62, 14, 0 } }; }
};

TEST(UtensilClick, DoorsOfTheBigHouseOpenInRow39FromInsideTheirRoom)
{
	// In area 5 both the row and the player's place count: from row 42 the door in row 39 opens,
	// from row 35 it does not, and in row 38 it stays shut even from three rows below. Area 6
	// opens from row 35 as well, which also shows that 35 is not simply out of reach. Only the
	// last two rows have a barrier, and it stops the visitor but not the owner.
	struct Case {
		const char *name;
		std::int32_t row;
		std::uint8_t area;
		std::int32_t standY; // 0: three rows below the door
		bool visitor, barrier, opened;
		const char *notice;
	} cases[] = {
		{ "a small house's door", 30, 1, 0, false, false, true, nullptr },
		{ "area 5 inside the area-4 room", 39, 5, 0, false, false, true, nullptr },
		{ "area 5 outside it", 39, 5, 35, false, false, false, nullptr },
		{ "area 6 tests no room", 39, 6, 35, false, false, true, nullptr },
		{ "another row", 38, 5, 0, false, false, false, nullptr },
		{ "another area", 39, 2, 0, false, false, false, nullptr },
		{ "a visitor at a barred door", 39, 6, 0, true, true, false, "House access forbidden" },
		{ "the owner at a barred door", 39, 6, 0, false, true, true, nullptr },
	};
	for (const Case &c : cases) {
		DoorWorld w(Door, c.row, c.area, c.visitor, c.barrier);
		if (c.standY != 0) w.StandOn(35, c.standY);
		w.Of(1).Click();
		EXPECT_EQ(w.Opened(), c.opened) << c.name;
		// Checked for the refused doors too: the talk ends once per click, before it is decided
		// whether the door opens.
		EXPECT_EQ(w.person.maidTalksEnded, 1) << "a door ends the maid's talk first: " << c.name;
		if (c.notice != nullptr)
			EXPECT_EQ(w.host.notices.back(), (ShownText { c.notice, 1500 })) << c.name;
		else
			EXPECT_TRUE(w.host.notices.empty()) << c.name;
	}
}

TEST(UtensilClick, WallExtensionsOpenSpaceOnlyOnTheWallsOfArea5)
{
	struct Case {
		const char *name;
		std::int32_t row;
		std::uint8_t area, facing;
		bool visitor, barrier, opened;
		std::string notice;
	} cases[] = {
		{ "outside area 5", 30, 1, 0, false, false, false,
		    "\xB1\x4E" "ExtensionPlace on House wall to open more space." },
		{ "turned", 30, 5, 1, false, false, false, "\xB1\x4E" "ExtensionPlace on House wall to open more space." },
		{ "a visitor outside area 5", 30, 1, 0, true, false, false, "" },
		{ "row 15", 15, 5, 0, false, false, false, "Max house space opened" },
		{ "a wall of area 5", 30, 5, 0, false, false, true, "" },
		{ "a visitor at a barred one", 30, 5, 0, true, true, false, "House access forbidden" },
	};
	for (const Case &c : cases) {
		DoorWorld w(WallExtension, c.row, c.area, c.visitor, c.barrier, c.facing);
		w.Of(1).Click();
		EXPECT_EQ(w.Opened(), c.opened) << c.name;
		// An empty text stands for no notice at all. That covers the opening that succeeds and
		// also the visitor outside area 5, who is refused without the hint the owner gets.
		if (!c.notice.empty())
			EXPECT_EQ(w.host.notices.back(), (ShownText { c.notice, 1500 })) << c.name;
		else
			EXPECT_TRUE(w.host.notices.empty()) << c.name;
	}
}

// The timed machines start from their own state only, and only then check the player: a
// machine in another state is not used and says nothing; the switch machine rests while its
// record's state byte is 1 and asks no busy check.
TEST(UtensilClick, TimedMachinesStartFromTheirStateBeforeAnyCheck)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		std::uint8_t state, stateByte;
		int team;
		std::uint16_t seat;
		std::vector<SentMessage> sent;
		std::vector<ShownText> notices;
	};
	// Team 2 is the state that blocks a start, and the rows use it to show the order: with state 0
	// it brings the notice, with state 1 the click ends before the team is looked at, so nothing
	// is said. The switch machine starts although the player is seated on piece 9, and with its
	// byte at 1 team 2 again goes unmentioned.
	const std::vector<Case> cases {
		{ "an idle machine starts", Timer, 0, 0, 0, 0, { { 62, 63, 0 } }, {} },
		{ "an idle machine in a led team", Timer, 0, 0, 2, 0, {}, { { "Cant do in team", 2000 } } },
		{ "a running machine in a led team", Timer, 1, 0, 2, 0, {}, {} },
		{ "the switch machine while seated", SwitchLamp, 0, 0, 0, 9, { { 62, 66, 0 } }, {} },
		{ "the switch machine while its state byte is 1", SwitchLamp, 0, 1, 2, 0, {}, {} },
	};
	for (const Case &c : cases) {
		UseWorld w;
		w.LoadHouse({ Piece(c.item, 30, 40) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.person.team = c.team;
		w.person.seatPiece = c.seat;
		// A machine has two states, one on the drawn piece and one in its furniture record; each
		// row sets both, after the load that creates them.
		w.Of(1).AnimState = c.state;
		w.u.Furniture().Record(1).SetMachineStage(c.stateByte);
		w.Of(1).Click();
		EXPECT_EQ(w.host.sent, c.sent) << c.what;
		EXPECT_EQ(w.host.notices, c.notices) << c.what;
	}
}

TEST(UtensilClick, TheCabinetAsksItsOwnerAndExchangesAtOnceForAVisitor)
{
	DoorWorld own(Cabinet, 30, 1, false, false);
	own.Of(1).Click();
	ASSERT_EQ(own.house.askedAsPlayer, (std::vector<std::string> { "What to use?" }));
	EXPECT_TRUE(own.house.asked.empty());
	own.house.onChoice(1);
	EXPECT_EQ(own.person.windows, (std::vector<std::pair<std::string, std::uint16_t>> { { "TATMTransferForm", 0 } }));
	EXPECT_TRUE(own.host.sent.empty());
	own.house.onChoice(2);
	EXPECT_EQ(own.host.sent, (std::vector<SentMessage> { { 62, 60, 0 } }));

	DoorWorld visit(Cabinet, 30, 1, true, false);
	visit.Of(1).Click();
	EXPECT_TRUE(visit.house.askedAsPlayer.empty());
	EXPECT_EQ(visit.host.sent, (std::vector<SentMessage> { { 62, 60, 0 } }));
}


// The crafting machine piles up the product's icons as the order runs: one from a tenth
// done, two from 41 percent (the second 17 pixels higher), three above 70 (the third 20
// right and 5 lower); none before, or while the timer has no total.
TEST(UtensilDraw, TheCraftingMachineShowsTheOrdersProgressInIcons)
{
	struct Case {
		std::int32_t total, remaining;
		std::vector<TPoint> icons;
	};
	const TPoint first { 57, 210 }, second { 57, 193 }, third { 77, 215 };
	// Rows come in pairs on both sides of a limit. With a total of 100, remaining 91 is 9 percent
	// done and 90 is 10; 60 is 40 percent and 59 is 41; 30 is exactly 70 and still two icons, 29
	// is 71 and three. A total of 0 must return before any percentage is worked out, as it would
	// divide by zero.
	const std::vector<Case> cases {
		{ 100, 91, {} },
		{ 100, 90, { first } },
		{ 100, 60, { first } },
		{ 100, 59, { first, second } },
		{ 100, 30, { first, second } },
		{ 100, 29, { first, second, third } },
		{ 0, 0, {} },
	};
	for (const Case &c : cases) {
		const std::vector<TPoint> at = CraftProgressIcons(c.total, c.remaining, 100, 200);
		ASSERT_EQ(at.size(), c.icons.size()) << c.remaining;
		for (std::size_t i = 0; i < at.size(); ++i) {
			EXPECT_EQ(at[i].X, c.icons[i].X) << c.remaining << " icon " << i;
			EXPECT_EQ(at[i].Y, c.icons[i].Y) << c.remaining << " icon " << i;
		}
	}
}

TEST(UtensilDraw, ThePlayerStandsBehindAPieceAtItsPointOr14PixelsAside)
{
	UseWorld w;
	TGdUtensil &piece = w.Of(1);
	piece.SetPosition(200, 100);
	piece.SetSize(40, 80);
	struct Case {
		std::int32_t screenX;
		// The piece covers 200 to 239 across, and the player counts as behind it if his point or
		// one 14 pixels to either side falls inside. 186 + 14 is 200, the first column, and 185 +
		// 14 misses it; 253 - 14 is 239, the last column, and 254 - 14 is just past it.
		bool behind;
	} cases[] = { { 220, true }, { 186, true }, { 185, false }, { 253, true }, { 254, false } };
	for (const Case &c : cases) {
		// PlayerBehind gets the player in map pixels while the piece sits at a screen position, so
		// the view's corner is added here. Screen row 150 is inside the piece, leaving only the
		// column to decide.
		w.person.x = c.screenX + w.person.ViewLeft();
		w.person.y = 150 + w.person.ViewTop();
		EXPECT_EQ(piece.PlayerBehind(w.person), c.behind) << c.screenX;
	}
}

TEST(UtensilDraw, AMachineOverlayRunsOnceOrTowardsFinishedStepping200Ms)
{
	platform::FakeClock clock;
	platform::SetClock(&clock);
	UseWorld w;
	TGdUtensil &piece = w.Of(1);
	piece.FrameCount = 4;
	piece.AnimState = 1; // running once
	piece.AnimFrame = 0;
	piece.AnimStart = clock.Now();
	// No time has passed since AnimStart, so the frame must hold; the first step is due at 200 ms.
	piece.StepOverlay();
	EXPECT_EQ(piece.AnimFrame, 0);
	clock.Advance(200);
	for (int step = 1; step <= 3; ++step) {
		piece.StepOverlay();
		EXPECT_EQ(piece.AnimFrame, step);
		clock.Advance(200);
	}
	piece.StepOverlay(); // the last frame restarts and the run ends
	EXPECT_EQ(piece.AnimFrame, 0);
	EXPECT_EQ(piece.AnimState, 0);
	clock.Advance(200);
	piece.StepOverlay();
	EXPECT_EQ(piece.AnimFrame, 0);

	// The clock is not moved here: the 200 ms advanced before the idle call are still due, since a
	// machine at rest does not use them up. From the last of four frames this run wraps to 0 like
	// the other, but ends in state 3, not 0.
	piece.AnimState = 4; // running towards finished
	piece.AnimFrame = 3;
	piece.StepOverlay();
	EXPECT_EQ(piece.AnimState, 3);
	EXPECT_EQ(piece.AnimFrame, 0);
	// The clock is a local of this test, so it is taken out again before it goes out of scope;
	// otherwise later tests would read through a dead pointer.
	platform::SetClock(nullptr);
}

// The overlay shows the running frame of its strip; the clock also lays its picture's first
// 65 x 82 pixels over it.
struct OverlayDrawTest : testkit::PicCacheTest {
	// The strip is 312 pixels wide, four frames of 78, in a pattern where a pixel's colour tells
	// its place in the picture. The cache is set for the life of the fixture only and taken out in
	// the destructor, since it belongs to the fixture.
	OverlayDrawTest()
	    : PicCacheTest(120, 90)
	{
		SetPicCache(&cache);
		dir.Write("pic/Strip.bmp", testkit::PatternBmp(312, 82));
		cache.LoadPicFile("pic\\", "Strip", 0, true);
	}
	~OverlayDrawTest() override { SetPicCache(nullptr); }
};

TEST_F(OverlayDrawTest, TheClockDrawsItsFixedRectangleOverTheFrame)
{
	struct Case {
		const char *what;
		std::int32_t item;
		std::int32_t sourceX; // of the pixel at the overlay's left
	};
	for (const Case &c : { Case { "a machine", Sofa, 78 }, { "the clock", Timer, 0 } }) {
		UseWorld w;
		ClearBack();
		TGdUtensil &piece = w.Of(1);
		piece.ItemId = c.item;
		piece.AnimPic = cache.GetPicIndex("Strip");
		ASSERT_GE(piece.AnimPic, 0);
		piece.AnimState = 3;
		piece.AnimFrame = 1;
		piece.FrameCount = 4;
		piece.FrameWidth = 78;
		piece.FrameHeight = 82;
		piece.PicWidth = piece.PicHeight = 0;
		piece.AnimOffsetX = piece.AnimOffsetY = 0;
		piece.DrawX = 10;
		// With no picture height and no offset, -15 puts the overlay's top on row 0 of the back,
		// so row 5 there shows row 5 of the strip.
		piece.DrawY = -15;
		piece.DrawOverlay(0, 0);
		// Frame 1 begins at 78 in the strip, so the machine shows that column at its left edge. On
		// the clock the fixed rectangle lies on top, and column 0 shows instead.
		EXPECT_EQ(At(10, 5), testkit::PatternPixel(c.sourceX, 5)) << c.what;
		// 70 pixels in is past the 65 of the fixed rectangle, so both rows show the running frame
		// there, column 148 of the strip. This proves the clock draws over its frame and not in
		// place of it.
		EXPECT_EQ(At(10 + 70, 5), testkit::PatternPixel(78 + 70, 5)) << c.what;
	}
}

TEST(UtensilDraw, AnimatedPiecesCycleTheirPictures)
{
	platform::FakeClock clock;
	platform::SetClock(&clock);
	UseWorld w;
	TGdUtensil &piece = w.Of(1);
	// Each picture gets its own name as its index, so the numbers expected below can be read as
	// picture names.
	for (const char *name : { "7101", "7103", "7105", "7107", "7116", "7118", "7130" })
		w.house.pictures[name] = std::stoi(name);
	piece.ItemId = 39489;
	piece.PicIndex = 5; // not in the cycle: the first picture
	piece.StepPictureCycle();
	EXPECT_EQ(piece.PicIndex, 7101);
	piece.StepPictureCycle(); // too soon
	EXPECT_EQ(piece.PicIndex, 7101);
	// One picture per 300 ms, and after 7107 the cycle returns to 7101.
	for (std::int32_t pic : { 7103, 7105, 7107, 7101 }) {
		clock.Advance(300);
		piece.StepPictureCycle();
		EXPECT_EQ(piece.PicIndex, pic);
	}

	piece.ItemId = 39503; // the firecracker stand: only while running, once through
	piece.PicIndex = 7130;
	piece.AnimState = 0;
	clock.Advance(300);
	piece.StepPictureCycle();
	EXPECT_EQ(piece.PicIndex, 7130);
	piece.AnimState = 4;
	// 7130 is the last picture of this run, so the step goes back to 7116 and ends the run by
	// setting the state to 0. No further time is needed, because the call at rest left the 300 ms
	// unused.
	piece.StepPictureCycle();
	EXPECT_EQ(piece.PicIndex, 7116);
	EXPECT_EQ(piece.AnimState, 0);
	platform::SetClock(nullptr);
}

TEST(UtensilUseInPlace, TheBathRefusesAnOpenStallAndRemembersTheRidingPet)
{
	const auto useInPlace = [](UseWorld &w) {
		w.LoadHouse({ Piece(Bath, 30, 40) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.PressAndRelease(w.Of(1), 300, 200, 300, 200);
	};
	UseWorld stall;
	stall.person.stallOpen = true;
	useInPlace(stall);
	EXPECT_EQ(stall.host.notices, (std::vector<ShownText> { { "Can't shower now", 2000 } }));
	EXPECT_TRUE(stall.host.sent.empty());
	EXPECT_TRUE(stall.person.restOrders.empty());

	UseWorld riding;
	riding.person.ridingPet = 3;
	useInPlace(riding);
	// The pet's slot is kept as well as sent to rest, so it is still known once the pet is no
	// longer ridden.
	EXPECT_EQ(riding.u.BathRidePet, 3);
	EXPECT_EQ(riding.person.restOrders, std::vector<std::uint8_t> { 3 });
	EXPECT_EQ(riding.host.sent, (std::vector<SentMessage> { { 23, 55, 1 } }));
}

// Every row of a use in place: the windows it shows (by class, with the furniture number),
// what it sends and says, and whether it stops before the crafting window of the last row.
TEST(UtensilUseInPlace, EachRowActsAndOnlyTheStoppingRowsKeepTheCraftingWindowAway)
{
	using Windows = std::vector<std::pair<std::string, std::uint16_t>>;
	struct Case {
		std::uint16_t item;
		bool own;
		Windows windows;
		std::vector<SentMessage> sent = {};
		std::vector<ShownText> notices = {};
		std::function<void(UseWorld &)> setUp = {};
	};
	const std::pair<std::string, std::uint16_t> craft { "TZello_MakeThingForm", 1 };
	const auto one = [](const char *w) { return std::pair<std::string, std::uint16_t> { w, 1 }; };
	// A row whose windows end with craft went on to the last row of the use; a row without it
	// stopped earlier. The list is compared in order, the piece's own window before the crafting
	// one. Some pieces occur more than once to show what decides: the maid piece with team 2 gives
	// only the crafting window, a visited egg machine with team 2 gives nothing, and a visited
	// television skips its own window but not the crafting one.
	const std::vector<Case> cases {
		{ 39023, true, { one("TMorla_IceBoxForm") } },
		{ 39219, true, { one("TMorla_IceBoxForm") } },
		{ 39030, true, { one("TZello_GarageForm") } },
		{ 39065, true, { one("TZello_HomeAdornForm") } },
		{ MaidPiece, true, { one("TMorla_MaidManager") } },
		// Following a team leader the maid stays away and the crafting window opens.
		{ MaidPiece, true, { craft }, {}, {}, [](UseWorld &w) { w.person.team = 2; } },
		{ EggMachine, true, { one("TCirva_SellEggMachineForm") } },
		{ EggMachine, false, { one("TCirva_BuyEggMachineForm") } },
		{ EggMachine, false, {}, {}, {}, [](UseWorld &w) { w.person.team = 2; } },
		{ Blackboard, true, { one("Cirva_BlackBoardForm"), craft }, { { 72, 1, 0 } } },
		{ SalesMachine, true, { one("TCirva_VendingmachineForm"), craft } },
		{ GarageUtensil, true, { one("TUseCarCaseForm"), craft }, { { 62, 51, 0 } } },
		{ CarCase, true, { one("TUseApronForm"), craft }, { { 62, 55, 0 } } },
		{ FishBowl, true, { craft }, { { 62, 56, 0 } } },
		{ Wardrobe, true, { one("TCirva_UseCupboardForm"), craft } },
		{ 39179, true, { one("TwasherForm"), craft } },
		{ 39002, true, { one("TBeerForm"), craft } },
		{ PhotoBook, true, { one("TPotoBookForm") } },
		{ Oven, true, { one("TOvenForm"), craft } },
		{ 39121, true, { one("TPiggyForm"), craft } },
		{ 39448, true, { one("TPiggyForm"), craft } },
		{ Transfusion, true, {}, {}, { { "To transfuse HP and SP Empty Bottles needed", 1500 } } },
		{ Transfusion, true, { one("TBalanceForm"), craft }, {}, {},
		    [](UseWorld &w) {
			    // Both items are put in the bag for the row that succeeds; the row above it has
			    // neither and gets the notice, with no window at all.
			    w.lists.Bag(3).ItemId = 34284;
			    w.lists.Bag(4).ItemId = 34286;
		    } },
		{ Bath, true, {}, { { 23, 55, 1 } } },
		{ Piano, true, { one("TPianoForm"), craft }, { { 23, 99, 1 } } },
		{ Cot, true, { one("TCirva_UseBedForm"), craft } },
		{ 39008, true, { one("Cirva_ComputerForm"), craft } },
		{ Television, true, { one("TForm2"), craft } },
		{ Television, false, { craft } },
		{ WideTelevision, true, { one("TJarvo_SelectServer"), craft } },
		{ 39115, true, { one("TMusicCenter"), craft } },
		{ 39054, true, { one("TCirva_UseBookCaseForm"), craft } },
		{ 39020, true, { one("TCirva_UseBookDeskForm"), craft } },
		{ 39056, true, { one("Cirva_doorplateInPutForm"), craft } },
		{ 39488, true, { one("Cirva_doorplateInPutForm"), craft } },
		{ 39092, true, { one("TGlobaForm"), craft } },
		{ Telescope, true, { craft } },
		{ Telescope, true, {}, {}, { { "Can't display. Hanged", 1000 } }, [](UseWorld &w) { w.person.unattended = true; } },
	};
	for (const Case &c : cases) {
		UseWorld w;
		// 77 is the player's own house, as in the other tests here, and 78 somebody else's.
		w.LoadHouse({ Piece(c.item, 30, 40) }, c.own ? 77 : 78);
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		if (c.setUp) c.setUp(w);
		// Called directly, without a press and release, so the table tests only the use itself and
		// not how a click leads to it.
		w.u.UseInPlace(w.Of(1));
		EXPECT_EQ(w.person.windows, c.windows) << c.item << (c.own ? " own" : " visited");
		EXPECT_EQ(w.host.sent, c.sent) << c.item;
		EXPECT_EQ(w.host.notices, c.notices) << c.item;
	}
}

// The telescope shows the star sky with a sky chart two layers above the cell in front of
// it: below it unturned, to its right turned.
TEST(UtensilUseInPlace, TheTelescopeNeedsASkyChartTwoLayersUpInFront)
{
	struct Case {
		std::uint8_t facing;
		std::int32_t x, y, layer;
		bool sky;
	};
	// For a telescope at 30,40 on layer 1 the chart has to be on layer 3, at 30,41 unturned or
	// 31,40 turned. The last two rows each break one part: the chart to the right of an unturned
	// telescope, and the right cell one layer too low.
	for (const Case c : { Case { 0, 30, 41, 3, true }, { 1, 31, 40, 3, true }, { 0, 31, 40, 3, false },
	         { 0, 30, 41, 2, false } }) {
		UseWorld w;
		w.LoadHouse({ Piece(Telescope, 30, 40, 1, c.facing), Piece(SkyChart, c.x, c.y, c.layer) });
		w.person.x = w.Of(1).PosX;
		w.person.y = w.Of(1).PosY;
		w.u.UseInPlace(w.Of(1));
		// Only the first window is looked at, since without a chart the crafting window opens, as
		// the table above shows. The test for an empty list comes first, because reading element 0
		// of one is undefined.
		const bool shown = !w.person.windows.empty() && w.person.windows[0].first == "Fivra_StarSystem";
		EXPECT_EQ(shown, c.sky) << int(c.facing) << " " << c.x << "," << c.y << "," << c.layer;
	}
}

} // namespace
} // namespace orvel::test
