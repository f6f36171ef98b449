// Crafting on the fake clock, the interruption question, house floors and walls, house
// access and layout, and the machine requests with the bytes the send builder makes of them.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UtensilTestSupport.h"
#include "items/Jarvo_ItemImage.h"
#include "items/UtensilSendSource.h"
#include "net/SendFixture.h"

namespace orvel::test {
namespace {

class CraftTest : public testing::Test {
protected:
	void SetUp() override
	{
		w.LoadHouse({ Piece(Oven, 30, 40) });
		u.MachineIndex = u.IndexOfId(1);
	}
	void Reply(int sub, int entry)
	{
		Body body(64, static_cast<std::uint8_t>(sub));
		body.U8(entry);
		w.Receive(body);
	}
	void List(
	    std::initializer_list<std::tuple<int, std::uint16_t, std::uint16_t, std::uint32_t, int>> records, int extra = 0)
	{
		Body body(64, 1);
		for (const auto &[e, product, machine, ms, mode] : records)
			body.U8(e).U16(product).U16(machine).I32(static_cast<std::int32_t>(ms)).U8(mode);
		body.Zeros(extra);
		w.Receive(body);
	}
	HouseWorld w;
	TUtensilManage &u = w.u;
};

TEST_F(CraftTest, StartedAnimatesTheMachineForTheRecipesTime)
{
	List({ { 1, Stew, Oven, 0, 1 } });
	Reply(2, 1);
	const TGdUtensil &oven = w.Of(1);
	EXPECT_EQ(oven.Animating, 1);
	EXPECT_EQ(oven.AnimMode, 2);
	EXPECT_EQ(oven.AnimDuration, 1805000); // 90 minutes: a third of the time and 5 s
	EXPECT_EQ(std::vector<std::string>(w.house.loaded.end() - 3, w.house.loaded.end()),
	    (std::vector<std::string> { "7000-04", "7000-05", "7000-06" }));
	EXPECT_EQ(u.Player().CurrentCraftEntry, 1);
	EXPECT_EQ(w.house.action, 46);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Crafting Fish Stew", 1500 }));
	EXPECT_EQ(u.FindCraftEntry(0), 1);
}

TEST_F(CraftTest, SuspendCountsAStartedMillisecondWhole)
{
	List({ { 2, Stew, Oven, 1000, 1 } });
	Reply(2, 2);
	w.host.nowMs += 2500.4;
	Reply(3, 2);
	EXPECT_EQ(u.CraftEntries[2].ElapsedMs, 1000u + 2501u);
	EXPECT_EQ(u.CraftEntries[2].Running, 0);
	EXPECT_EQ(w.Of(1).Animating, 0);
	EXPECT_EQ(w.host.notices.back().text, "Suspended Fish Stew");
	EXPECT_EQ(u.Player().CurrentCraftEntry, 0);
}

TEST_F(CraftTest, AWorkerIsAssignedReleasedAndFreedWhenTheOrderEnds)
{
	Body assign(64, 10);
	assign.U8(1).I32(900);
	w.Receive(assign);
	EXPECT_EQ(u.Player().CraftWorkerKind, 1);
	EXPECT_EQ(u.Player().CraftWorkerId, 900);
	// No worker before: the release finds nobody, then the partner goes to work.
	EXPECT_EQ(w.house.partnerWork, (std::vector<std::string> { "stand 0", "work 900" }));
	Body other(64, 10);
	other.U8(1).I32(901);
	w.Receive(other);
	EXPECT_EQ(std::vector<std::string>(w.house.partnerWork.begin() + 2, w.house.partnerWork.end()),
	    (std::vector<std::string> { "stand 900", "work 901" }));
	// An order done frees the worker without standing it up; 64/9 stands it up.
	List({ { 1, Stew, Oven, 0, 1 } });
	Reply(2, 1);
	Reply(4, 1);
	EXPECT_EQ(w.house.partnerWork.back(), "end 901");
	EXPECT_EQ(u.Player().CraftWorkerId, 0);
	Body again(64, 10);
	again.U8(1).I32(900);
	w.Receive(again);
	Body release(64, 9);
	w.Receive(release);
	EXPECT_EQ(w.house.partnerWork.back(), "stand 900");
	EXPECT_EQ(u.Player().CraftWorkerKind, 0);
}

// The player who works the order himself stops walking and auto-play; a partner's order
// leaves the player as he is.
TEST_F(CraftTest, WorkingAnOrderHimselfStopsThePlayersWalking)
{
	List({ { 1, Stew, Oven, 0, 1 }, { 2, Stew, Oven, 0, 1 } });
	Reply(2, 1);
	EXPECT_EQ(w.house.walkStops, 1);
	u.Player().CraftWorkerKind = 1;
	Reply(2, 2);
	EXPECT_EQ(w.house.walkStops, 1);
}

// The home computer's part: a suspend always resets its slots, the suspend request stops
// its queue, and an assigned partner goes to work only while the computer is not busy.
TEST_F(CraftTest, TheComputerQueueTakesItsPart)
{
	int resets = 0, stops = 0;
	bool busy = false;
	u.ComputerSuspended = [&resets] { ++resets; };
	u.ComputerQueueStopped = [&stops] { ++stops; };
	u.ComputerPartnerAssigned = [&busy] {
		if (busy) return false;
		busy = true;
		return true;
	};
	List({ { 1, Stew, Oven, 0, 1 } });
	Reply(2, 1);
	Reply(3, 1);
	EXPECT_EQ(resets, 1) << "without the queue too";

	u.Player().ComputerQueueOn = 1;
	const auto assign = [this](std::int32_t id) {
		Body body(64, 10);
		body.U8(1).I32(id);
		w.Receive(body);
	};
	assign(900);
	EXPECT_EQ(w.house.partnerWork.back(), "work 900");
	EXPECT_TRUE(busy);
	assign(901);
	EXPECT_EQ(w.house.partnerWork.back(), "stand 900") << "the busy computer sends nobody";
	EXPECT_EQ(u.Player().CraftWorkerId, 901);

	u.Player().ComputerSlotTimers = { 0, 3, 0, 0, 0, 0 };
	u.RequestNumber = 0;
	u.SuspendCraft();
	EXPECT_EQ(u.RequestNumber, 1);
	EXPECT_EQ(stops, 1);
	EXPECT_EQ(u.Player().ComputerQueueOn, 0);
	u.SuspendCraft();
	EXPECT_EQ(stops, 1) << "no queue to stop";
}

TEST_F(CraftTest, TheHouseEffectsClearTheScanAndRunItAgain)
{
	u.Player().HouseScan = { 4, 1 };
	Body effects(62, 53);
	effects.U8(2).U8(32);
	w.Receive(effects);
	EXPECT_EQ(u.Player().HouseEffectFlags, 32);
	EXPECT_EQ(u.Player().HouseEffectAny, 1);
	EXPECT_EQ(u.Player().HouseScan, (std::array<std::uint8_t, 2> { 0, 0 }));
	EXPECT_EQ(w.house.houseScans, 1);
	// A body that ends before the flags clears them.
	Body none(62, 53);
	none.U8(2);
	w.Receive(none);
	EXPECT_EQ(u.Player().HouseEffectAny, 0);
	EXPECT_EQ(w.house.houseScans, 2);
}

TEST_F(CraftTest, SuspendWithNoStartOnRecordAddsNothing)
{
	List({ { 2, Stew, Oven, 1000, 1 } });
	// The server suspends an order this client never saw start: the start time is 0, a
	// whole calendar of milliseconds away.
	w.host.nowMs += 5000;
	Reply(3, 2);
	EXPECT_EQ(u.CraftEntries[2].ElapsedMs, 1000u);
	EXPECT_EQ(u.CraftEntries[2].Running, 0);
}

TEST_F(CraftTest, ListKeepsUsedEntriesAndIgnoresAPartRecord)
{
	List({ { 1, Stew, Oven, 5, 1 } });
	// 25 bytes after the sub-code: two records and five bytes.
	List({ { 1, Herb, Oven, 9, 1 }, { 3, Herb, Oven, 7, 2 } }, 4);
	EXPECT_EQ(u.CraftEntries[1].ProductId, Stew);
	EXPECT_EQ(u.CraftEntries[3].ProductId, Herb);
	EXPECT_EQ(u.CraftEntries[3].ElapsedMs, 7u);
	EXPECT_EQ(u.FindFreeCraftEntry(), 2);
	// An entry number above 5 stops the list there.
	List({ { 6, Herb, Oven, 0, 1 }, { 4, Herb, Oven, 0, 1 } });
	EXPECT_EQ(u.CraftEntries[4].ProductId, 0);
}

TEST_F(CraftTest, CompleteAndAbandon)
{
	List({ { 1, Stew, Oven, 0, 3 }, { 2, Herb, Oven, 0, 1 } });
	Reply(2, 1);
	Reply(5, 2); // not the current order: only its entry goes
	EXPECT_EQ(u.CraftEntries[2].ProductId, 0);
	EXPECT_EQ(u.Player().CurrentCraftEntry, 1);
	EXPECT_EQ(w.Of(1).Animating, 1);
	Reply(4, 1);
	EXPECT_EQ(w.host.notices.back().text, "Craft Fish Stew6pcs Complete");
	EXPECT_TRUE(u.AllCraftEntriesFree());
	// Furniture standing by adds its pieces to the yield before the count multiplies it.
	w.house.outputBonus = 1;
	List({ { 1, Stew, Oven, 0, 3 } });
	Reply(4, 1);
	EXPECT_EQ(w.host.notices.back().text, "Craft Fish Stew9pcs Complete");
	EXPECT_EQ(w.Of(1).Animating, 0);
	EXPECT_EQ(w.house.action, 8);
}

TEST_F(CraftTest, TheInterruptionQuestionAndItsChoices)
{
	List({ { 4, Stew, Oven, 0, 1 } });
	Reply(2, 4);
	ASSERT_TRUE(u.CraftBlocksAction());
	u.AskStopCrafting("Moving will stop crafting");
	EXPECT_EQ(w.house.asked, (std::vector<std::string> { "Moving will stop crafting" }));
	EXPECT_EQ(u.RequestNumber, 4);
	w.house.onOk();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 64, 3, 0 } }));
	// Close asks about aborting; while that question is open no other prompt shows.
	w.house.onClose();
	EXPECT_EQ(w.host.questions.back(), "Aborting craft will terminate materials. Sure?");
	u.AskStopCrafting("Moving will stop crafting");
	EXPECT_EQ(w.house.asked.size(), 1u);
	w.host.ok();
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 64, 4, 0 }));
	EXPECT_EQ(u.PendingConfirm, 0);
}

TEST_F(CraftTest, InstantCompletionCostsAPointPerStartedMinute)
{
	List({ { 1, Stew, Oven, 0, 1 } });
	Reply(2, 1);
	for (const auto &[seconds, text] :
	    { std::pair<int, const char *> { 61, "Instant completion require 2Points. Sure?" },
	        { 60, "Instant completion require 1Points. Sure?" } }) {
		u.Player().CraftTimeShown = 1;
		u.Player().CraftRemainSeconds = seconds;
		u.AskInstantFinish();
		EXPECT_EQ(w.host.questions.back(), text);
	}
	w.host.ok();
	EXPECT_EQ(u.InstantFinishArg, "1");
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 148, 0 }));
}

class FloorTest : public testing::Test {
protected:
	HouseWorld w;
	TUtensilManage &u = w.u;
	std::vector<Drawn> Floors(std::int32_t pic)
	{
		std::vector<Drawn> out;
		for (const Drawn &d : w.house.drawn)
			if (d.pic == pic) out.push_back(d);
		return out;
	}
};

TEST_F(FloorTest, TilesFillWholeAndTheLastRowSitsOnTheBottomEdge)
{
	// Area 1: 16 x 13 cells; a covering 2 wide and 3 deep.
	w.LoadHouse({});
	u.SetFloorItem(Carpet, 0);
	u.DrawFloorsAndWalls();
	const std::vector<Drawn> tiles = Floors(210);
	ASSERT_EQ(tiles.size(), 8u * 4u + 8u);
	const HouseRect r = u.Furniture().FloorRect(1);
	const auto at = [&](std::int32_t x, std::int32_t y) {
		const HousePoint p = u.Furniture().CellToPixel(x, y);
		return std::make_pair(p.X - 30, p.Y - 15 + 25);
	};
	EXPECT_EQ(std::make_pair(tiles[0].x, tiles[0].y), at(r.Left, r.Top));
	EXPECT_EQ(std::make_pair(tiles[32].x, tiles[32].y), at(r.Left, r.Bottom - 2));
	// The plain floor draws nothing on the main floor.
	w.house.drawn.clear();
	u.SetFloorItem(Plain, 0);
	u.DrawFloorsAndWalls();
	EXPECT_TRUE(w.house.drawn.empty());
}

TEST_F(FloorTest, ACoveringWithoutATileSizeCountsOneCell)
{
	w.LoadHouse({});
	u.SetFloorItem(Herb, 0); // no size in its record
	w.house.pictures["0"] = 500;
	u.DrawFloorsAndWalls();
	EXPECT_EQ(Floors(500).size(), 16u * 13u);
}

TEST_F(FloorTest, RoomsFollowTheBackground)
{
	w.house.area = 5;
	w.LoadHouse({});
	struct Case {
		std::int32_t background;
		std::size_t rooms;
	} cases[] = { { 1, 1 }, { 3, 3 }, { 2, 2 }, { 0, 2 } };
	for (const Case &c : cases) {
		w.house.drawn.clear();
		w.house.background = c.background;
		u.DrawFloorsAndWalls();
		// A room without its covering shows the plain floor (1 x 1 tiles, 12 x 12 cells).
		EXPECT_EQ(Floors(220).size(), c.rooms * 144u) << c.background;
	}
}

TEST_F(FloorTest, WallpaperAndBorder)
{
	w.LoadHouse({ Piece(Table, 30, 40) });
	Body paper(62, 15);
	paper.U16(Paper).U8(0);
	w.Receive(paper);
	EXPECT_EQ(u.BorderItems[0], Border);
	EXPECT_EQ(u.BorderPicture, 203);
	u.DrawFloorsAndWalls();
	EXPECT_EQ(Floors(201).size(), 16u);
	EXPECT_EQ(Floors(202).size(), 13u);
	// Cleared: no strips and the plain border.
	Body clear(62, 15);
	clear.U16(0).U8(0);
	w.Receive(clear);
	EXPECT_EQ(u.BorderItems[0], TUtensilManage::kNoBorder);
	w.house.drawn.clear();
	u.DrawFloorsAndWalls();
	EXPECT_TRUE(w.house.drawn.empty());
}

// The preview is read from the drag item each frame: the dragged item's size (turned on
// the other wall) brightens the strip cells from the wall cell under the pointer.
TEST_F(FloorTest, TheDraggedItemBrightensTheWallCellsItWouldCover)
{
	w.LoadHouse({ Piece(Table, 30, 40) });
	Body paper(62, 15);
	paper.U16(Paper).U8(0);
	w.Receive(paper);
	const HouseRect r = u.Furniture().FloorRect(1);
	const std::int32_t L = r.Left - 27, T = r.Top - 15;
	TJarvo_ItemImage icon;
	icon.ItemId = Carpet; // 2 wide, 3 deep
	TJarvo_ItemImage unknownIcon;
	unknownIcon.ItemId = 12345;
	TJarvo_DragItem other; // neither a placed piece nor an icon
	TGdUtensil &table = u.Utensil(u.IndexOfId(1)); // 2 wide, 1 deep
	enum Source { IconSource, TableSource, OtherSource, UnknownSource };
	// The size counts from the wall cell on both strips: on the top wall line a piece
	// deeper than one cell also reaches into the left strip's first rows.
	struct Case {
		const char *what;
		Source source;
		std::uint8_t snap, side;
		std::int32_t x, y;
		std::vector<std::int32_t> top, left; // bright house columns of the top strip, rows of the left
	} cases[] = {
		{ "icon on the top wall", IconSource, 1, 0, 5, T, { 5, 6 }, { T + 1, T + 2 } },
		{ "icon turned on the top wall", IconSource, 1, 1, 5, T, { 5, 6, 7 }, { T + 1 } },
		{ "icon on the left wall", IconSource, 1, 0, L, T + 3, { L + 1 }, { T + 3, T + 4, T + 5 } },
		{ "placed piece on the top wall", TableSource, 1, 0, 8, T, { 8, 9 }, {} },
		{ "no snap", IconSource, 0, 0, 5, T, {}, {} },
		{ "off the wall lines", IconSource, 1, 0, 5, T + 2, {}, {} },
		{ "a source without an item", OtherSource, 1, 0, 5, T, {}, {} },
		{ "an item not in the table", UnknownSource, 1, 0, 5, T, {}, {} },
	};
	TJarvo_DragItem drag;
	u.Drag = &drag;
	for (const Case &c : cases) {
		drag.Source = c.source == IconSource ? static_cast<TJarvo_GrBasic *>(&icon)
		    : c.source == TableSource        ? static_cast<TJarvo_GrBasic *>(&table)
		    : c.source == OtherSource        ? static_cast<TJarvo_GrBasic *>(&other)
		                                     : static_cast<TJarvo_GrBasic *>(&unknownIcon);
		drag.SnapFlag = c.snap;
		drag.WallSide = c.side;
		drag.PillarCell.X = c.x;
		drag.PillarCell.Y = c.y;
		w.house.drawn.clear();
		u.DrawFloorsAndWalls();
		// The strips are drawn cell by cell in order; a bright copy repeats its cell additively.
		std::vector<Drawn> bright, expected;
		for (const Drawn &d : w.house.drawn)
			if (d.add) bright.push_back(d);
		const auto add = [&](std::int32_t pic, const std::vector<std::int32_t> &cells, std::int32_t first) {
			std::vector<Drawn> strip;
			for (const Drawn &d : w.house.drawn)
				if (d.pic == pic && !d.add) strip.push_back(d);
			for (const std::int32_t cell : cells) {
				const auto i = static_cast<std::size_t>(cell - first);
				ASSERT_LT(i, strip.size()) << c.what;
				expected.push_back(strip[i]);
				expected.back().add = true;
			}
		};
		add(201, c.top, L + 1);
		add(202, c.left, T + 1);
		EXPECT_EQ(bright, expected) << c.what;
	}
	u.Drag = nullptr;
}

TEST_F(FloorTest, AccessAndLayoutMessages)
{
	struct Case {
		int state, show;
		std::vector<ShownText> notices;
	} cases[] = { { 1, 0, {} }, { 0, 1, { { "House is #Ropen to visit/#R!", 1500 } } }, { 2, 1, {} } };
	for (const Case &c : cases) {
		w.host.notices.clear();
		Body access(65, 7);
		access.U8(c.state).U8(c.show);
		w.Receive(access);
		EXPECT_EQ(u.Player().HouseAccess, c.state);
		EXPECT_EQ(w.host.notices, c.notices);
	}
	// Another area's edges move, the background stays; in a special area nothing happens.
	Body other(65, 12);
	other.U8(5).U8(5);
	w.Receive(other);
	EXPECT_EQ(u.Furniture().FloorRect(5), GetHouseAreaRect(5));
	EXPECT_TRUE(w.house.backgrounds.empty());
	Body own(65, 12);
	own.U8(2).U8(1);
	w.Receive(own);
	EXPECT_EQ(w.house.backgrounds, (std::vector<std::uint16_t> { 10004 }));
	// A layout without a rectangle empties the area's edges.
	Body none(65, 12);
	none.U8(9).U8(5);
	w.Receive(none);
	EXPECT_EQ(u.Furniture().FloorRect(5), HouseRect {});
	w.house.area = 2;
	Body ignored(65, 12);
	ignored.U8(7).U8(2);
	w.Receive(ignored);
	EXPECT_EQ(u.Furniture().FloorRect(2), HouseRect {});
}

TEST_F(FloorTest, SmallMachineReplies)
{
	w.LoadHouse({ Piece(SwitchLamp, 30, 40, 1, 1) });
	Body state2(62, 65);
	state2.U8(1).U8(1).U8(2);
	w.Receive(state2);
	EXPECT_EQ(u.Furniture().Record(1).SwitchState(), 2);
	EXPECT_EQ(w.Of(1).PicIndex, 345); // the picture of state 0 stays
	Body on(62, 65);
	on.U8(1).U8(1).U8(1);
	w.Receive(on);
	EXPECT_EQ(w.Of(1).PicIndex, 347);
	Body elsewhere(62, 60);
	elsewhere.U8(1).U8(0).U8(1);
	w.Receive(elsewhere);
	EXPECT_TRUE(w.host.sounds.empty());
	Body time(62, 60);
	time.U8(2).F64(46373.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0);
	w.Receive(time);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Orvo Time 13:05:09", 2000 }));
}

// The requests through the real send builder, with the utensil manager's fields.
class RequestTest : public net::testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().furniture = &furniture;
		connect.Sources().house = &house;
		w.LoadHouse({ Piece(Oven, 30, 40), Piece(Vending, 32, 40) });
	}
	std::string Sent(std::uint8_t kind, std::uint8_t sub)
	{
		sink.bodies.clear();
		connect.SendMessage(kind, sub, 0);
		return sink.bodies.empty() ? std::string {} : sink.bodies.back();
	}
	HouseWorld w;
	UtensilFurnitureSend furniture { w.u, w.house };
	UtensilHouseSend house { w.u };
};

TEST_F(RequestTest, TheHouseRequestsCarryTheirFields)
{
	TUtensilManage &u = w.u;
	u.RecycleSlot = 7;
	u.RecycleCount = 2;
	u.RequestNumber = 2;
	EXPECT_EQ(Sent(62, 5), Hex("3E 05 07 02 02 00"));
	u.HourglassMachine = 9;
	u.UseHourglass();
	EXPECT_EQ(Sent(62, 53), Hex("3E 35 01 09"));
	u.RequestNumber = 3;
	EXPECT_EQ(Sent(64, 3), Hex("40 03 03"));
	EXPECT_EQ(Sent(64, 4), Hex("40 04 03"));
	u.MachineIndex = u.IndexOfId(2);
	EXPECT_EQ(Sent(65, 3), Hex("41 03 02 00"));
}

// The hourglass says what it does; while its effect still runs it is refused unsent.
TEST_F(RequestTest, TheHourglassIsRefusedWhileItsEffectRuns)
{
	TUtensilManage &u = w.u;
	u.Player().HouseEffectFlags = 32;
	u.UseHourglass();
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Not reusable. Effect is not used", 2000 } }));
	w.host.notices.clear();
	u.Player().HouseEffectFlags = 16;
	u.UseHourglass();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 62, 53, 0 } }));
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Hourglass decreases time", 2000 } }));
}

TEST_F(RequestTest, MinigamesWaitAndTheCashMachineExchanges)
{
	TUtensilManage &u = w.u;
	u.ChooseMinigame(5); // Claw
	EXPECT_EQ(u.MinigameNumber, 7);
	ASSERT_EQ(w.host.timers.size(), 1u);
	EXPECT_EQ(w.host.timers[0].first, 50);
	u.ChooseMinigame(9);
	EXPECT_EQ(u.MinigameNumber, 0);
	EXPECT_EQ(w.host.timers.size(), 1u);
	u.ChooseAtmService(2);
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 62, 60, 0 }));
	EXPECT_EQ(Sent(62, 60), Hex("3E 3C"));
}

TEST_F(RequestTest, RecyclingTestsTheBagCopyOnly)
{
	// A full bag; slot 1 holds three pieces.
	TUtensilManage &u = w.u;
	for (int slot = 1; slot <= 50; ++slot)
		w.lists.Bag(slot).AddItem(w.tables.Items(), &w.host, 0, Herb, slot == 1 ? 3 : 1, {});
	w.lists.RefreshCells();
	u.RecycleSource = 0;
	u.RecycleSlot = 1;
	u.RecycleCount = 1; // the stack stays: no room for the scrap
	u.RecycleItem();
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Not enough inv space to recycle", 1500 }));
	u.RecycleCount = 3; // the whole stack leaves its cell to the scrap
	u.RecycleItem();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 62, 5, 0 } }));
	EXPECT_EQ(w.lists.Grid().Cell(1).Count, 3); // the bag's own grid is untouched
}

} // namespace
} // namespace orvel::test
