// The city's placing, moving and demolishing: the refusals in their order, the roads, the
// modes that stay on, the moves by item and for points, the wall chains of a gate and the
// reach of a footprint.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "features/village/CityFixture.h"

namespace orvel::test {
namespace {

class CityPlaceTest : public CityTest {
protected:
	void AdjustBuildings(std::vector<rBuildingRec> &b) override
	{
		b.push_back(Building(133, 2230, 1, kGuard)); // the training ground
		b.push_back(Building(149, 2240));
		b.back().MaxCount = 30;
		for (rBuildingRec &r : b)
			if (r.Id == kBarracks) r.MaxCount = 30;
	}
	void SetUp() override
	{
		CityTest::SetUp();
		// 92/7 carries the task window's text, the others the city's request body.
		cityHost.onSend = [this](int kind, int sub) {
			const std::string &body = sub == 7 ? cityHost.changeTexts.back() : city.RequestBody;
			requests.push_back(std::to_string(kind) + "/" + std::to_string(sub) + " " + Hex(body));
		};
	}
	static std::string Hex(const std::string &b)
	{
		static const char *digits = "0123456789abcdef";
		std::string out;
		for (const unsigned char c : b) {
			out.push_back(digits[c >> 4]);
			out.push_back(digits[c & 15]);
		}
		return out;
	}
	// A new city on a new grid for the next case of a table.
	void Fresh()
	{
		city.ResetCity();
		grid.Clear();
		grid.outside.clear();
		grid.roadPieces = 0;
		auto record = std::move(cityHost.onSend);
		cityHost = FakeCityHost {};
		cityHost.onSend = std::move(record);
		requests.clear();
	}
	void Rich() { Receive(Body(92, 10).F32(100000).F32(100000).F32(100000).F32(100000)); }
	// The fake grid's cells are 10 map pixels square and the view stands at 0, 0.
	void PlaceAt(std::uint16_t id, int x, int y, std::uint8_t variant = 0)
	{
		city.PlaceMode = 1;
		city.PlaceRec = { id, 0, variant };
		city.PlaceNewStruct(x * 10 + 5, y * 10 + 5);
	}
	std::string LastNotice() const { return cityHost.notices.empty() ? std::string() : cityHost.notices.back(); }

	std::vector<std::string> requests;
};

TEST_F(CityPlaceTest, PlacingRefusesInItsOrderAndSendsTheBuildingAndCell)
{
	struct Case {
		const char *name;
		std::function<void()> setUp;
		std::uint16_t id;
		std::string notice; // empty: sent
	};
	const std::vector<Case> cases {
		{ "attack first", [this] { cityHost.attacked = true; }, kMarket, "Can't build on attack" },
		{ "the first mine is free", [this] { Receive(Body(92, 10).F32(0).F32(0).F32(0).F32(0)); },
		    kMine, "" },
		{ "the second mine is not",
		    [this] {
			    Receive(Body(92, 10).F32(0).F32(0).F32(0).F32(0));
			    Place(9, kMine, 40, 40);
		    },
		    kMine, "Lack of ore" },
		{ "twenty defence buildings before the queue",
		    [this] {
			    for (int p = 1; p <= 20; ++p)
				    Place(10 + p, kBarracks, 22 + p, 44);
			    for (int k = 1; k <= TStructManage::MaxTasks; ++k)
				    city.Tasks[static_cast<std::size_t>(k)].Id = kMarket;
		    },
		    kBarracks, "Max number of soldiers!" },
		{ "a full queue",
		    [this] {
			    for (int k = 1; k <= TStructManage::MaxTasks; ++k)
				    city.Tasks[static_cast<std::size_t>(k)].Id = kMarket;
		    },
		    kMarket, "Queue is full, wait.." },
		{ "the count of its kind",
		    [this] {
			    for (int p = 0; p < 3; ++p)
				    Place(20 + p, kMarket, 40 + p, 40);
		    },
		    kMarket, "B109 max buildings" },
		{ "a taken cell", [this] { Place(9, kSmithy, 30, 30); }, kMarket, "Can't build here" },
		{ "a cell outside the stage", [this] { grid.outside.insert({ 10, 6 }); }, kMarket,
		    "Can't build here" },
		{ "prosperity below 200", [this] { city.CityStats[5] = 199; }, 149, "Required prosperity 200" },
		{ "prosperity 200", [this] { city.CityStats[5] = 200; }, 149, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Fresh();
		Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) } });
		Rich();
		c.setUp();
		requests.clear();
		cityHost.notices.clear();
		PlaceAt(c.id, 30, 30);
		if (c.notice.empty()) {
			ASSERT_EQ(requests.size(), 1u);
			const std::string id = Hex(std::string { static_cast<char>(c.id & 0xFF), static_cast<char>(c.id >> 8) });
			EXPECT_EQ(requests[0], "92/3 " + id + "1e1e00");
			EXPECT_EQ(city.PlaceMode, 0);
			EXPECT_EQ(cityHost.sounds.back(), "sound\\wav0200.wav");
		} else {
			EXPECT_TRUE(requests.empty());
			EXPECT_EQ(LastNotice(), c.notice);
			EXPECT_EQ(city.PlaceMode, 1) << "a refusal keeps the placing on";
		}
	}
}

TEST_F(CityPlaceTest, ARoadGoesOnAFreeCellOnlyAndKeepsThePlacing)
{
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) } });
	Rich();
	PlaceAt(kRoad, 31, 32);
	EXPECT_EQ(requests, std::vector<std::string> { "92/12 1f20" });
	EXPECT_EQ(city.PlaceMode, 1);
	// Every piece is of the one road kind: a cell with a piece is refused, nothing replaces it.
	grid.cells[{ 33, 32 }] = 105;
	requests.clear();
	PlaceAt(kRoad, 33, 32);
	EXPECT_TRUE(requests.empty());
	EXPECT_EQ(LastNotice(), "Can't build here");
	EXPECT_EQ(cityHost.sounds.back(), "sound\\wav0154.wav");
	grid.roadPieces = 100;
	PlaceAt(kRoad, 34, 32);
	EXPECT_TRUE(requests.empty());
	EXPECT_EQ(LastNotice(), "Max roads number");
}

TEST_F(CityPlaceTest, WallsRoadsAndSupportsKeepThePlacingOn)
{
	struct Case {
		std::uint16_t id;
		int modeAfter;
	};
	for (const Case &c : std::vector<Case> { { kWall, 1 }, { kRoad, 1 }, { kSupport, 1 }, { kMarket, 0 }, { kMine, 0 } }) {
		Fresh();
		Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) } });
		Rich();
		PlaceAt(c.id, 30, 30);
		EXPECT_EQ(requests.size(), 1u) << c.id;
		EXPECT_EQ(city.PlaceMode, c.modeAfter) << c.id;
	}
}

TEST_F(CityPlaceTest, TroopsPlacedOnTheTrainingGroundTrainThere)
{
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(133, 30, 30, 1, 1, 100) } });
	Rich();
	PlaceAt(kBarracks, 30, 30);
	EXPECT_EQ(requests, std::vector<std::string> { "92/14 01" });
	EXPECT_EQ(city.PlaceMode, 0);
	city.Training[0] = 10; // full: only the refusal sound
	requests.clear();
	PlaceAt(kBarracks, 30, 30);
	EXPECT_TRUE(requests.empty());
	EXPECT_EQ(cityHost.sounds.back(), "sound\\wav0154.wav");
}

// The preview of troops (a building of the block flag) over the training ground stands 100
// pixels higher in the ground's door light; elsewhere, or for another building, on the cell.
TEST_F(CityPlaceTest, TroopsPreviewedOverTheTrainingGroundStandHigher)
{
	Load(7, { { 2, PlacedBytes(133, 30, 30, 1, 1, 100) } });
	struct Case {
		const char *what;
		std::uint16_t id;
		GridCell cell;
		std::int32_t mapY;
		bool lit;
	} cases[] = {
		{ "troops over the ground", kBarracks, { 30, 30 }, 300 - 60 + 50 - 100, true },
		{ "troops beside it", kBarracks, { 31, 30 }, 300 - 60 + 50, false },
		{ "a market over the ground", kMarket, { 30, 30 }, 300 - 60 + 50, false },
	};
	for (const Case &c : cases) {
		city.PlaceRec = { c.id, 0, 0 };
		const TStructManage::PlacingPreview p = city.PreviewAt(c.cell, 40, 60);
		EXPECT_EQ(p.MapX, c.cell.X * 10 - 20 + 50) << c.what;
		EXPECT_EQ(p.MapY, c.mapY) << c.what;
		EXPECT_EQ(p.OverTrainingGround, c.lit) << c.what;
		if (c.lit) {
			EXPECT_EQ(p.LightX, c.cell.X * 10 + 50) << c.what;
			EXPECT_EQ(p.LightY, c.mapY + 60 + 35) << c.what;
		}
	}
}

TEST_F(CityPlaceTest, AMoveByItemGoesToTheNewCell)
{
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
	city.ItemMode = 5;
	city.ItemSlot = 3;
	city.DropItem(city.SlotOfPos(2));
	EXPECT_EQ(city.PlaceMode, 5);
	EXPECT_EQ(city.ItemMode, 0);
	city.PlaceMovedByItem(355, 355); // cell 35, 35
	EXPECT_EQ(requests, std::vector<std::string> { "92/40 0302" "2323" });
	EXPECT_EQ(city.PlaceMode, 0);
	EXPECT_EQ(city.ItemSlot, 0);
	EXPECT_EQ(city.MovingPos, 0);
}

TEST_F(CityPlaceTest, AMoveForPointsIsSentOnlyAfterTheQuestion)
{
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
	city.ClickedSlot = city.SlotOfPos(2);
	city.StartMove();
	ASSERT_EQ(city.PlaceMode, 7);
	city.PlaceMovedForPoints(355, 355);
	EXPECT_TRUE(requests.empty());
	ASSERT_EQ(cityHost.asked.size(), 1u);
	EXPECT_EQ(cityHost.asked[0], "Move B109 Cost: 2Points. Sure?");
	EXPECT_EQ(cityHost.askedBoxes[0], CityQuestionBox::MoveForPoints) << "a box of its own, not the main one";
	ASSERT_FALSE(cityHost.sounds.empty());
	EXPECT_EQ(cityHost.sounds.back(), "sound\\wav0200.wav") << "the accept sound with the question";
	EXPECT_EQ(city.ItemMode, 7) << "the move's mark stays for the cancel sound";
	cityHost.answer();
	EXPECT_EQ(requests, std::vector<std::string> { "92/44 022323" });
	EXPECT_TRUE(city.RequestBody.empty());
	// Declined: nothing goes out and the body is emptied.
	city.ClickedSlot = city.SlotOfPos(2);
	city.StartMove();
	city.PlaceMovedForPoints(355, 355);
	cityHost.decline();
	EXPECT_EQ(requests.size(), 1u);
	EXPECT_TRUE(city.RequestBody.empty());
}

TEST_F(CityPlaceTest, BusyBuildingsAreNotMoved)
{
	struct Case {
		int state;
		int mode;
		const char *notice;
	};
	for (const Case &c : std::vector<Case> { { 5, 7, "Can't move now" }, { 7, 7, "Busy, can't move" },
	         { 7, 3, "Can't move now" }, { 9, 3, "Busy, can't move" } }) {
		Fresh();
		const std::uint16_t id = c.mode == 3 ? kBarracks : kMarket;
		Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(id, 30, 30, 1, c.state, 100) } });
		requests.clear(); // the city's own repair request
		city.PlaceMode = static_cast<std::uint8_t>(c.mode);
		city.MovingPos = 2;
		if (c.mode == 3)
			city.PlaceMovedDefence(355, 355);
		else
			city.PlaceMovedForPoints(355, 355);
		EXPECT_TRUE(requests.empty());
		EXPECT_EQ(LastNotice(), c.notice) << c.state << " " << c.mode;
	}
}

TEST_F(CityPlaceTest, CancellingPlaysTheRefusalSoundOnlyWhenAModeWasOn)
{
	city.CancelPlacement();
	EXPECT_TRUE(cityHost.sounds.empty());
	city.ItemMode = 7;
	city.CancelPlacement();
	EXPECT_EQ(cityHost.sounds, std::vector<std::string> { "sound\\wav0154.wav" });
	EXPECT_EQ(city.ItemMode, 0);
}

// A gate at (30, 30): wall piece A below it (side 1), B to its right (side 2), C below A.
class CityGateTest : public CityPlaceTest {
protected:
	void LoadGate(int gateState)
	{
		Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 30, 30, 1, gateState, 100) },
		            { 3, PlacedBytes(kGate, 30, 31, 1, 1, 100) }, { 4, PlacedBytes(kGate, 31, 30, 1, 5, 100) },
		            { 5, PlacedBytes(kGate, 30, 32, 1, 1, 100) } });
	}
};

TEST_F(CityGateTest, CancellingAnUnfinishedGateDemolishesItsWallChains)
{
	LoadGate(2);
	EXPECT_EQ(city.FindWallNeighbour(2), 3);
	ASSERT_TRUE(city.AskAbortTask(305, 305));
	EXPECT_EQ(cityHost.asked.back(), "If abortB109 of buildingGate will be destroyed. Sure?");
	cityHost.answer();
	// The gate's cancel, then A, the busy B's cancel and demolition, C after A, the gate last.
	EXPECT_EQ(cityHost.changeTexts, (std::vector<std::string> { std::string("\x6d\x00\x02", 3), std::string("\x75\x00\x04", 3) }));
	EXPECT_EQ(requests, (std::vector<std::string> { "92/7 6d0002", "92/4 750003", "92/4 750005", "92/7 750004",
	                        "92/4 750004", "92/4 6d0002" }));
}

TEST_F(CityGateTest, AnIdleGateAsksOnlyToCancelNothing)
{
	LoadGate(1);
	EXPECT_FALSE(city.AskAbortTask(305, 305)) << "an idle building has no task to cancel";
	LoadGate(6);
	ASSERT_TRUE(city.AskAbortTask(305, 305));
	EXPECT_EQ(cityHost.asked.back(), "CancelB109 of Upgradeis");
}

TEST_F(CityGateTest, PiecesCoveringTheirOwnOrEachOthersNeighboursAreRequestedOnce)
{
	LoadGate(1);
	// A reaches two cells deep: its own piece covers its side-1 neighbour, the gate's cell.
	grid.cells[{ 30, 30 }] = 3;
	EXPECT_EQ(city.FindWallNeighbour(3), 4) << "B, whose side-2 neighbour is now A, never A itself";
	city.DemolishWallChain(3, 0);
	EXPECT_EQ(requests, (std::vector<std::string> { "92/4 750004", "92/4 750005" }));
	// A and B each cover the other's side-1 neighbour.
	Fresh();
	LoadGate(1);
	grid.cells[{ 30, 30 }] = 4;
	grid.cells[{ 31, 29 }] = 3;
	requests.clear();
	city.DemolishWallChain(3, 0);
	EXPECT_EQ(requests, (std::vector<std::string> { "92/4 750004", "92/4 750005" }));
}

TEST_F(CityPlaceTest, AFootprintIsInRangeWhenACornerLiesInTheSquare)
{
	Load(7, { { 1, PlacedBytes(kFort, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 40, 40, 1, 1, 100) } });
	// The fort is two across (30..31, 30); the square of range R runs Corner.x .. +2R+1 and
	// Corner.y - (2R+1) .. Corner.y.
	struct Case {
		int position;
		GridCell corner;
		int range;
		bool in;
	};
	for (const Case &c : std::vector<Case> { { 1, { 30, 30 }, 0, true }, { 1, { 29, 31 }, 0, true },
	         { 1, { 32, 30 }, 0, false }, { 1, { 32, 31 }, 0, false }, { 1, { 28, 30 }, 0, false },
	         { 1, { 31, 33 }, 1, true }, { 1, { 31, 34 }, 1, false }, { 1, { 26, 30 }, 1, false },
	         { 1, { 27, 30 }, 1, true }, { 2, { 40, 40 }, 0, true }, { 101, { 30, 30 }, 4, false },
	         { 3, { 30, 30 }, 4, false } })
		EXPECT_EQ(city.FootprintInRange(c.position, c.corner, c.range), c.in)
		    << c.position << " " << c.corner.X << "," << c.corner.Y << " r" << c.range;
}

TEST_F(CityPlaceTest, DemolishingAsksAndSendsTheBuildingAndItsPosition)
{
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
	ASSERT_TRUE(city.RightPress(305, 305));
	EXPECT_EQ(cityHost.asked.back(), "Selected #R#BB109/#R/#B,  to..");
	EXPECT_EQ(cityHost.askedBoxes.back(), CityQuestionBox::Strategy);
	EXPECT_EQ(cityHost.okPicture, "Btn_Destroy");
	EXPECT_TRUE(static_cast<bool>(cityHost.third)) << "a plain building can be moved too";
	cityHost.answer();
	EXPECT_EQ(cityHost.asked.back(), "Destroy #R#BB109/#R/#B ?");
	EXPECT_EQ(cityHost.askedBoxes.back(), CityQuestionBox::Demolish);
	EXPECT_TRUE(requests.empty());
	cityHost.answer();
	EXPECT_EQ(requests, std::vector<std::string> { "92/4 6d0002" });
	// Elsewhere than the own city nothing is asked.
	Load(8, { { 2, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
	EXPECT_FALSE(city.RightPress(305, 305));
}

// The pointer at (305, 305) lies on the market's cell while the fort's picture, reaching
// over it, is the one hovered.
TEST_F(CityPlaceTest, ATallPictureOverAnotherBuildingAsksWhichIsMeant)
{
	struct Case {
		std::uint8_t layer;
		int choice; // 0: no choice offered
		std::string question; // the action question then asked
	};
	for (const Case &c : std::vector<Case> { { 2, 0, "Selected #R#BB100" }, { 3, 1, "Selected #R#BB100" },
	         { 3, 2, "Selected #R#BB109" } }) {
		Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 30, 30, 1, 1, 100) } });
		cityHost.choices.clear();
		cityHost.asked.clear();
		city.HoverSlot = city.SlotOfPos(1);
		city.StructAt(city.HoverSlot)->Element.ExtraD = c.layer;
		ASSERT_TRUE(city.RightPress(305, 305));
		EXPECT_EQ(city.StructAt(city.HoverSlot)->AltSlot, city.SlotOfPos(2));
		if (c.choice != 0) {
			EXPECT_EQ(cityHost.choices, std::vector<std::string> { "B100|B109" }) << "the pressed building first";
			EXPECT_TRUE(cityHost.asked.empty());
			cityHost.choose(c.choice);
		} else {
			EXPECT_TRUE(cityHost.choices.empty());
		}
		ASSERT_EQ(cityHost.asked.size(), 1u) << int(c.layer) << " " << c.choice;
		EXPECT_EQ(cityHost.asked[0].substr(0, c.question.size()), c.question) << int(c.layer) << " " << c.choice;
	}
	// A left press selects the pressed building; the second choice selects the other.
	city.StructAt(city.HoverSlot)->Element.ExtraD = 3;
	cityHost.choices.clear();
	ASSERT_TRUE(city.PressBuilding(305, 305));
	EXPECT_EQ(city.ClickedSlot, city.SlotOfPos(1));
	ASSERT_EQ(cityHost.choices.size(), 1u);
	cityHost.choose(2);
	EXPECT_EQ(city.ClickedSlot, city.SlotOfPos(2));
}

TEST_F(CityPlaceTest, APressSelectsTheBuildingAndListsItsProductsWhenIdle)
{
	Load(7, { { 1, PlacedBytes(kFort, 25, 26, 1, 1, 100) }, { 2, PlacedBytes(kMarket, 30, 30, 1, 6, 100) } });
	EXPECT_TRUE(city.PressBuilding(255, 265));
	EXPECT_EQ(city.ClickedSlot, city.SlotOfPos(1));
	EXPECT_FALSE(city.PressBuilding(500, 100)) << "no building under the pointer";
}

// A press on a road piece of the own city walks the player there as well as taking the
// piece; another's city leaves every press to the map's own walking.
TEST_F(CityPlaceTest, APressOnAnOwnRoadPieceWalksThere)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::int32_t owner;
		bool taken;
		int walks;
	};
	const Case cases[] = {
		{ "own road piece", kRoad, 7, true, 1 },
		{ "own fort", kFort, 7, true, 0 },
		{ "another's road piece", kRoad, 8, false, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		cityHost.pointerWalks = 0;
		Load(c.owner, { { 1, PlacedBytes(c.id, 25, 26, 1, 1, 100) } });
		EXPECT_EQ(city.PressBuilding(255, 265), c.taken);
		EXPECT_EQ(cityHost.pointerWalks, c.walks);
	}
}

} // namespace
} // namespace orvel::test
