// Items and money on the ground: arrival, pick-up requests and removal.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "items/Kestu_GdThing.h"
#include "platform/Clock.h"
#include "support/NeutralLightHost.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

// Stands in for the scene the ground items ask about view, player and map. Its view starts at map
// point (100, 50), so an item laid at (600, 450) has the screen point (500, 400) that many tests
// below expect. Flags such as sky and hasFoot let a test switch an answer between two calls.
class FakeScene : public GroundScene {
public:
	std::int32_t ViewLeft() const override { return 100; }
	std::int32_t ViewTop() const override { return 50; }
	std::int32_t PlayerScreenX() const override { return 400; }
	std::int32_t PlayerScreenY() const override { return 300; }
	std::int32_t PlayerFigureHeight() const override { return 80; }
	bool EventNpcPoint(std::int32_t &x, std::int32_t &y, std::int32_t &h) const override
	{
		if (!eventNpc) return false;
		x = 200, y = 250, h = 60;
		return true;
	}
	bool eventNpc = false;
	// Keeps the item and its table index but drops the position, so tests can check which item
	// asked for a particle, not where.
	void AddBribe(std::uint32_t itemId, int index, std::int32_t, std::int32_t) override
	{
		bribes.emplace_back(itemId, index);
	}
	bool SkyMap() const override { return sky; }
	// A stand-in perspective: everything 10 pixels right and 20 down.
	void Perspective(std::int32_t &x, std::int32_t &y) const override
	{
		// The point is recorded before it is shifted, so a test can check both what was passed in
		// and how often the perspective was asked.
		perspectiveFrom.emplace_back(x, y);
		x += 10;
		y += 20;
	}
	bool ItemFootprint(std::uint16_t, TRect &rect) const override
	{
		// The rectangle is filled in even when the answer is false, so the caller has to go by the
		// return value and not by the contents of rect.
		rect = foot;
		return hasFoot;
	}
	std::vector<std::pair<std::uint32_t, int>> bribes;
	bool sky = false;
	bool hasFoot = false;
	TRect foot;
	mutable std::vector<std::pair<std::int32_t, std::int32_t>> perspectiveFrom;
};

// Shared set-up for the ground tests: an item world whose ground reads FakeScene, and a clock that
// moves when a test advances it, so flights take the same course on each run.
class GroundTest : public ::testing::Test {
protected:
	ItemWorld w;
	FakeScene scene;
	platform::FakeClock clock { 1000 };
	GroundTest()
	{
		platform::SetClock(&clock);
		w.ground.SetScene(&scene);
	}
	// The clock was installed by pointer and is a member of this fixture, so it is taken out
	// before the member is destroyed; otherwise the platform would keep pointing at a dead clock.
	~GroundTest() override { platform::SetClock(nullptr); }
	// Frames of 30 ms, each stepping the flights as the scene pass does.
	void RunFrames(int frames)
	{
		for (int i = 0; i < frames; ++i) {
			clock.Advance(30);
			w.ground.UpdateFlights();
		}
	}

	// Builds the 23/3 body: id, map x, map y, a depth offset of 0 and, when mode is not negative,
	// one more byte. Without that byte the item lies settled at once; the tests use 1 for an item
	// that flies in and 3 for one that waits for its particle.
	void Lay(std::uint16_t id, int x, int y, int mode = -1)
	{
		Body b(23, 3);
		b.U16(id).U16(x).U16(y).I32(0);
		if (mode >= 0) b.U8(mode);
		w.ground.RevGroundItem(b.Reader());
	}
};

TEST_F(GroundTest, AnItemLiesSettledAtItsPlaceOrWaitsForItsFlight)
{
	Lay(BlueHerb, 600, 450);
	const TGdThing *thing = w.ground.At(1);
	ASSERT_NE(thing, nullptr);
	EXPECT_TRUE(thing->Settled);
	EXPECT_EQ(thing->ScreenX, 500);
	EXPECT_EQ(thing->ScreenY, 400);
	EXPECT_EQ(thing->PicIndex, 11);
	EXPECT_EQ(thing->HintText(w.items.Table()), "Blue Herb");

	Lay(BlueHerb, 600, 450, 1);
	EXPECT_FALSE(w.ground.At(2)->Settled);
	// The list holds exactly one message after two arrivals: the settled item sent nothing, and
	// the flying one sent 23/1.
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 1, 0 } }));
	// From the player's chest (400, 260) to (500, 400): 140 pixels down at about 7 a frame.
	RunFrames(15);
	// At about 7 pixels a frame the flight needs some 20 frames. After 15 it has covered about 105
	// of the 140 pixels; the 10 frames that follow take it past the end.
	EXPECT_FALSE(w.ground.At(2)->Settled) << "still on its way";
	EXPECT_EQ(w.ground.Flights().size(), 1u);
	RunFrames(10);
	EXPECT_TRUE(w.ground.At(2)->Settled);
	EXPECT_TRUE(w.ground.Flights().empty());
	EXPECT_EQ(w.ground.Count, 2);
}

// A multi-cell item shows the footprint part of its picture and tests its pixels; a
// one-cell item, a missing footprint or a missing picture keep 32 x 32 from the corner.
TEST_F(GroundTest, AMultiCellItemTakesItsFootprintPart)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		bool picture, foot;
		std::int32_t width, height, srcX, srcY;
		bool pixelTest;
	};
	const Case cases[] = {
		{ "two cells across", WidePlank, true, true, 66, 30, 2, 1, true },
		{ "no footprint", WidePlank, true, false, 32, 32, 0, 0, true },
		{ "the fallback picture", WidePlank, false, true, 32, 32, 0, 0, true },
		{ "one cell", Sword, true, true, 32, 32, 0, 0, false },
	};
	for (const Case &c : cases) {
		w.ground.Clear();
		// Pictures are keyed by item id plus 1000. The plank appears in three cases, so a picture
		// left by an earlier one would spoil the fallback case; Clear likewise makes each item
		// take index 1 again.
		w.host.pictures.erase(std::to_string(c.id + 1000));
		if (c.picture) w.host.pictures[std::to_string(c.id + 1000)] = 20;
		scene.hasFoot = c.foot;
		// Left 2, top 1, right 68 and bottom 31 give a part 66 wide and 30 high that starts at (2,
		// 1) in the picture, as the first case expects.
		scene.foot = { 2, 1, 68, 31 };
		Lay(c.id, 600, 450);
		const TGdThing *thing = w.ground.At(1);
		ASSERT_NE(thing, nullptr) << c.what;
		EXPECT_EQ(std::make_pair(thing->Width, thing->Height), std::make_pair(c.width, c.height)) << c.what;
		EXPECT_EQ(std::make_pair(thing->SrcX, thing->SrcY), std::make_pair(c.srcX, c.srcY)) << c.what;
		EXPECT_EQ(thing->HalfW, c.width / 2) << c.what;
		EXPECT_EQ(thing->PixelHitTest, c.pixelTest) << c.what;
		// Outside the part nothing is hit, whatever the picture holds.
		EXPECT_FALSE(thing->HitTest(500 - c.width / 2 - 1, 400)) << c.what;
		// The part is centred on x 500. With width 66 it covers 467 to 532, so the two probes are
		// 466 and 533, the nearest columns outside; with width 32 they are 483 and 516.
		EXPECT_FALSE(thing->HitTest(500 + c.width - c.width / 2, 400)) << c.what;
	}
}

TEST_F(GroundTest, ADroppedItemTheDiscardListNamesCountsItDownInsteadOfSending)
{
	// One noted discard matches the one herb that arrives. The arrival uses the entry up, leaving
	// item id 0 in it, and the usual 23/1 message is not sent.
	w.lists.NoteDiscardedItem(BlueHerb, 1);
	Lay(BlueHerb, 600, 450, 1);
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_EQ(w.lists.Discarded()[0].ItemId, 0);
}

TEST_F(GroundTest, ParticleItemsWaitForTheirParticle)
{
	Lay(BlueHerb, 600, 450, 3);
	EXPECT_FALSE(w.ground.At(1)->Settled);
	EXPECT_EQ(scene.bribes, (std::vector<std::pair<std::uint32_t, int>> { { BlueHerb, 1 } }));
}

TEST_F(GroundTest, MoneyPicturesByAmount)
{
	struct Case {
		std::int32_t amount;
		const char *picture;
	};
	// The amounts sit on the edges: 99 and 100 fall on either side of one step, 99999 and 100000
	// of another. Zero does not count as a small sum but gets the last picture.
	for (const Case c : { Case { 99, "GdMoney1" }, { 100, "GdMoney2" }, { 9999, "GdMoney3" }, { 99999, "GdMoney4" },
	         { 100000, "GdMoney5" }, { 0, "GdMoney5" } })
		EXPECT_STREQ(GroundMoneyPicture(c.amount), c.picture) << c.amount;
	Body b(23, 18);
	b.I32(1500).U16(600).U16(450);
	w.ground.RevGroundMoney(b.Reader());
	EXPECT_TRUE(w.ground.At(1)->Settled);
	EXPECT_EQ(w.ground.At(1)->HintText(w.items.Table()), "1500gold");
	// Money has no depth offset in its body, so the optional byte follows y directly. Its
	// presence, even as 0, makes the heap fly in.
	Body flying(23, 18);
	flying.I32(5).U16(600).U16(450).U8(0);
	w.ground.RevGroundMoney(flying.Reader());
	EXPECT_FALSE(w.ground.At(2)->Settled);
}

TEST_F(GroundTest, MoneyFlightsFallBackToThePlainPictureWhenTheirsIsMissing)
{
	// The middle heap's picture is missing: it flies as "1000".
	w.host.pictures.erase("GdMoney3");
	for (const std::int32_t amount : { 5, 5000 }) {
		Body b(23, 18);
		b.I32(amount).U16(600).U16(450).U8(0);
		w.ground.RevGroundMoney(b.Reader());
	}
	ASSERT_EQ(w.ground.Flights().size(), 2u);
	EXPECT_EQ(w.ground.Flights()[0].PicName, "GdMoney1");
	EXPECT_EQ(w.ground.Flights()[1].PicName, "1000");
	// Taking heap 2 away with the extra byte starts a third flight. No frame has run, so the two
	// arrival flights are still listed before it, and the missing picture is replaced on the way
	// out as well.
	Body picked(23, 2);
	picked.U16(2).U8(0);
	w.ground.RevRemoveGroundItem(picked.Reader());
	ASSERT_EQ(w.ground.Flights().size(), 3u);
	EXPECT_EQ(w.ground.Flights()[2].PicName, "1000");
}

TEST_F(GroundTest, PickUpReachIs170PixelsEachWay)
{
	struct Case {
		int dx, dy;
		bool sent;
	};
	// Offsets count from the player's map point (500, 500). Each axis is checked by itself and 170
	// is still in reach, so (170, 170) passes although it is about 240 pixels away in a straight
	// line.
	for (const Case c : { Case { 170, 170, true }, { 171, 0, false }, { 0, -171, false }, { -170, 0, true } }) {
		w.ground.Clear();
		w.host.sent.clear();
		w.host.notices.clear();
		Lay(BlueHerb, 500 + c.dx, 500 + c.dy);
		w.ground.ClickItem(1);
		if (c.sent) {
			EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 2, 0 } })) << c.dx << "," << c.dy;
			EXPECT_EQ(w.ground.PickIndex, 1);
		} else {
			EXPECT_TRUE(w.host.sent.empty()) << c.dx << "," << c.dy;
			EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Too far away", 1500 } }));
		}
	}
}

TEST_F(GroundTest, RoomForAPickUpMoneyAlwaysAStackWithRoomOrFreeCells)
{
	// All 50 slots are taken and slot 20 holds 49 herbs. The herb still fits on that stack, the
	// sword finds no free cell and gives the notice, and the money needs no room, hence two
	// requests and one notice.
	for (int slot = 1; slot <= 50; ++slot)
		w.Hold(slot, slot == 20 ? BlueHerb : Sword, slot == 20 ? 49 : 1);
	Lay(BlueHerb, 500, 500);
	Lay(Sword, 500, 500);
	Body money(23, 18);
	money.I32(10).U16(500).U16(500);
	w.ground.RevGroundMoney(money.Reader());
	for (int index : { 1, 2, 3 })
		w.ground.ClickItem(index);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 2, 0 }, { 23, 2, 0 } }));
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Not enough space", 1200 } }));
	EXPECT_EQ(w.ground.PickIndex, 3);
}

TEST_F(GroundTest, ClicksOnMapsOfKinds105To107DoNothing)
{
	// The item lies 400 pixels from the player on each axis, so a click that got as far as the
	// reach check would show a notice. Both lists staying empty shows that the map kind ends the
	// click before that.
	for (int kind : { 105, 106, 107 }) {
		w.player.mapKind = kind;
		Lay(BlueHerb, 900, 900);
		w.ground.ClickItem(1);
	}
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_TRUE(w.host.notices.empty());
}

TEST_F(GroundTest, TheTableHolds255AndIgnoresTheNext)
{
	// New things take indices 1 to 255. The 256th finds no free index, which FindFreeIndex reports
	// as 0, and leaves the table as it was.
	for (int i = 0; i < 256; ++i)
		Lay(Sword, 500, 500);
	EXPECT_EQ(w.ground.Count, 255);
	EXPECT_EQ(w.ground.FindFreeIndex(), 0);
	EXPECT_NE(w.ground.At(255), nullptr);
}

TEST_F(GroundTest, RemovalWithAndWithoutThePickUpFlight)
{
	Lay(BlueHerb, 600, 450);
	Lay(Sword, 600, 450);
	Body quiet(23, 2);
	quiet.U16(1);
	w.ground.RevRemoveGroundItem(quiet.Reader());
	EXPECT_EQ(w.ground.At(1), nullptr);
	EXPECT_TRUE(w.ground.Flights().empty());
	Body picked(23, 2);
	picked.U16(2).U8(0);
	w.ground.RevRemoveGroundItem(picked.Reader());
	EXPECT_EQ(w.ground.At(2), nullptr);
	EXPECT_EQ(w.ground.Flights().size(), 1u);
	// A pick-up flight is no longer part of the table: Count is already 0 while the sword is still
	// on its way.
	EXPECT_EQ(w.ground.Count, 0);
	Body nothing(23, 2);
	// Index 300 lies past the table's last index, 255, and must change nothing, the count
	// included.
	nothing.U16(300);
	w.ground.RevRemoveGroundItem(nothing.Reader());
	EXPECT_EQ(w.ground.Count, 0);
}

TEST_F(GroundTest, AGroundListStoresOverItsIndicesAndCountsItsRecords)
{
	Lay(BlueHerb, 600, 450); // index 1
	Lay(BlueHerb, 600, 450); // index 2
	TJarvo_HInputDevice router;
	w.ground.SetInput(&router);
	// Both router pointers name the thing at index 2, which the first record replaces. Storing
	// over it has to clear them, or the router would go on naming a thing the table no longer
	// holds.
	router.FStopObject = w.ground.At(2);
	router.FFocusedObject = w.ground.At(2);
	Body b(23, 4);
	// A record is a kind byte, the index, the item id or amount, x, y and the depth offset. Kind 1
	// is an item and kind 2 is money.
	b.U8(1).U16(2).I32(Sword).U16(700).U16(500).I32(0);
	b.U8(2).U16(9).I32(250).U16(700).U16(500).I32(3);
	b.U8(1).U16(0).I32(Sword).U16(700).U16(500).I32(0); // stored over the placeholder
	w.ground.RevGroundItems(b.Reader());
	EXPECT_EQ(w.ground.At(2)->ItemId, Sword);
	EXPECT_EQ(w.ground.At(9)->Amount, 250);
	EXPECT_EQ(w.ground.At(9)->DepthOffset, 3);
	EXPECT_EQ(w.ground.At(0)->ItemId, Sword);
	// Count becomes the number of records in the list, not of filled places: it is 3 although
	// index 1 still holds its herb beside 0, 2 and 9.
	EXPECT_EQ(w.ground.Count, 3);
	EXPECT_EQ(router.FStopObject, nullptr);
	EXPECT_EQ(router.FFocusedObject, nullptr);
	// The router is local to this test and dies before the fixture's ground does, so it is
	// detached first.
	w.ground.SetInput(nullptr);
	Body one(23, 4); // the table holds three items, the list names one
	one.U8(1).U16(5).I32(Sword).U16(700).U16(500).I32(0);
	w.ground.RevGroundItems(one.Reader());
	EXPECT_EQ(w.ground.At(1)->ItemId, BlueHerb);
	EXPECT_EQ(w.ground.Count, 1);
	// The server may take index 0 up too: its item flies to the player like any other.
	Body picked(23, 2);
	picked.U16(0).U8(0);
	w.ground.RevRemoveGroundItem(picked.Reader());
	EXPECT_EQ(w.ground.At(0), nullptr);
	ASSERT_EQ(w.ground.Flights().size(), 1u);
	EXPECT_EQ(w.ground.Flights()[0].Index, 10);
}

TEST_F(GroundTest, DepthOffsetsPastTheWordAddNothingAndNegativeOnesAreKept)
{
	Body b(23, 3);
	// 65536 is one more than 16 bits can hold, and the whole item is refused, not just its offset.
	b.U16(BlueHerb).U16(1).U16(1).I32(65536);
	w.ground.RevGroundItem(b.Reader());
	EXPECT_EQ(w.ground.Count, 0);
	Body below(23, 3);
	below.U16(BlueHerb).U16(1).U16(1).I32(-20);
	w.ground.RevGroundItem(below.Reader());
	ASSERT_EQ(w.ground.Count, 1);
	EXPECT_EQ(w.ground.At(1)->DepthOffset, -20);
}

TEST_F(GroundTest, ThePointerFindsOnlySettledItems)
{
	Lay(BlueHerb, 600, 450);
	Lay(Sword, 600, 450, 1);
	// Both items cover this point, but the sword is still flying, so the herb is found.
	EXPECT_EQ(w.ground.ItemAt(500, 400), 1);
	EXPECT_EQ(w.ground.ItemAt(484, 384), 1);
	// The 32-pixel square around x 500 runs from 484 to 515: its first column hits and 516 is the
	// first to miss.
	EXPECT_EQ(w.ground.ItemAt(516, 400), 0);
}

} // namespace
} // namespace orvel::test

namespace orvel::test {
namespace {

TEST_F(GroundTest, ThePaintPassPointsAtSettledItemsAndTheReleaseAsksForThePickUp)
{
	TJarvo_HInputDevice router;
	w.ground.SetInput(&router);
	Lay(BlueHerb, 600, 450); // drawn at 484..515, 384..415
	Lay(Sword, 610, 450, 1); // still flying
	// The pointer has to be set before PaintAll, because the painting pass is what chooses the
	// item under it. The sword's square would cover this point too, but it has not settled.
	router.SetMousePos(500, 400);
	w.ground.PaintAll(router);
	EXPECT_EQ(router.FStopObject, w.ground.At(1));
	w.ground.At(1)->MouseDown(platform::ssLeft, 500, 400);
	EXPECT_TRUE(w.ground.GroundClicked);
	// The sword's arrival has already sent 23/1, so the list is emptied to leave the release's own
	// request alone in it.
	w.host.sent.clear();
	w.ground.At(1)->MouseUp(platform::ssLeft, 500, 400);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 2, 0 } }));
	router.SetMousePos(700, 400);
	// The old target is dropped before painting, so the null afterwards shows that this pass found
	// nothing at x 700.
	router.ClearStopObject();
	w.ground.PaintAll(router);
	EXPECT_EQ(router.FStopObject, nullptr);
	w.ground.SetInput(nullptr);
}

TEST_F(GroundTest, SparklingItemsShowElevenOfEvery101Frames)
{
	Lay(BlueHerb, 600, 450);
	TGdThing &thing = *w.ground.At(1);
	thing.BlinkFrame = 95;
	TJarvo_HInputDevice router;
	// Six paints take the counter from 95 through 100 and back to 0, which makes the cycle 101
	// frames long.
	for (int i = 0; i < 6; ++i)
		thing.Paint(router);
	EXPECT_EQ(thing.BlinkFrame, 0);
	for (int i = 0; i < 11; ++i)
		thing.Paint(router);
	EXPECT_EQ(thing.BlinkFrame, 11);
}

} // namespace
} // namespace orvel::test

namespace orvel::test {
namespace {

// The large screen mode shows items down to its last line 747.
TEST(SkyGroundScaleTest, FullSizeAt542AndNothingAbove100)
{
	const std::pair<std::int32_t, std::int32_t> cases[] {
		{ 99, -1 }, { 100, 47 }, { 542, 100 }, { 300, 71 }, { 599, 107 }, { 600, 107 }, { 747, 124 }, { 748, -1 },
	};
	for (auto [y, scale] : cases)
		EXPECT_EQ(SkyGroundScale(y), scale) << y;
}

// On a sky map the item's centre goes through the perspective before it is placed.
TEST_F(GroundTest, OnASkyMapTheItemStandsAtItsPerspectivePoint)
{
	Lay(BlueHerb, 600, 450);
	TGdThing *thing = w.ground.At(1);
	ASSERT_NE(thing, nullptr);
	TJarvo_HInputDevice input;
	scene.sky = true;
	thing->Paint(input);
	ASSERT_EQ(scene.perspectiveFrom.size(), 1u);
	EXPECT_EQ(scene.perspectiveFrom[0], std::make_pair(500 + thing->Width / 2, 400 + thing->Height / 2));
	// For a 32-pixel item the centre (516, 416) becomes (526, 436); taking half the size off again
	// gives (510, 420).
	EXPECT_EQ(thing->ScreenX, 510);
	EXPECT_EQ(thing->ScreenY, 420);
	scene.sky = false;
	w.ground.UpdatePositions();
	thing->Paint(input);
	EXPECT_EQ(thing->ScreenX, 500);
	EXPECT_EQ(scene.perspectiveFrom.size(), 1u);
}

// An event's item flies from its NPC's middle to the player's chest; no NPC, no flight.
TEST_F(GroundTest, AnEventItemFliesFromTheEventsNpcToThePlayer)
{
	w.ground.StartEventItemFlight(BlueHerb);
	EXPECT_TRUE(w.ground.Flights().empty());
	scene.eventNpc = true;
	w.ground.StartEventItemFlight(BlueHerb);
	ASSERT_EQ(w.ground.Flights().size(), 1u);
	const auto &f = w.ground.Flights()[0];
	// The NPC stands at y 250 and is 60 high, so its middle is 250 - 30 = 220.
	EXPECT_EQ(std::make_pair(f.FromX, f.FromY), std::make_pair(200, 220));
	EXPECT_EQ(std::make_pair(f.ToX, f.ToY), std::make_pair(400, 284));
	EXPECT_FALSE(f.Arrival);
}

} // namespace
} // namespace orvel::test
