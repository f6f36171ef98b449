// The house pillars: corner numbers, the server's tables (65/11, 65/13), editing and the
// change list sent when editing ends.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UtensilTestSupport.h"
#include "items/Kestu_PillarManage.h"

namespace orvel::test {
namespace {

struct PillarWorld : HouseWorld {
	TPillarManage pillars { u, tables.Items(), host, house };
	PillarWorld()
	{
		// The pillar items are the walls' borders: the main floor's, room 1's and room 4's.
		u.BorderItems[0] = u.BorderItems[1] = u.BorderItems[4] = Vase;
		u.OwnerId = house.playerId;
		house.area = 1;
	}
	void Feed(Body &body)
	{
		net::BodyReader &r = body.Reader();
		if (r.SubCode() == 11) pillars.RevPillarData(r);
		if (r.SubCode() == 13) pillars.RevPillarUpdate(r);
	}
	bool Stands(int floor, int x, int y) const { return pillars.Pillar(floor, x, y)->ItemId != 0; }
	int Standing(int floor) const
	{
		int n = 0;
		for (int x = 1; x <= 18; ++x)
			for (int y = 1; y <= 36; ++y)
				n += Stands(floor, x, y) ? 1 : 0;
		return n;
	}
};

TEST(PillarNumbers, CornersAndBack)
{
	struct Case {
		int x, y;
		std::uint16_t n;
	};
	for (const Case c :
	    { Case { 1, 1, 1 }, { 18, 1, 18 }, { 1, 2, 19 }, { 18, 36, 648 }, { 0, 1, 0 }, { 19, 1, 0 }, { 1, 37, 0 } }) {
		EXPECT_EQ(PillarNo(c.x, c.y), c.n) << c.x << "," << c.y;
		if (c.n != 0) {
			EXPECT_EQ(PillarCorner(c.n), (HousePoint { c.x, c.y }));
		}
	}
}

TEST(PillarData, DenseAndSparseGroupsPlacePillarsOfTheirFloor)
{
	PillarWorld w;
	Body body(65, 11);
	// Layout 1 dense: table byte 53 (base 52 + 1) holds bits 1 and 3: pillars 417 and 419.
	body.U8(1).U8(1).U8(1).U8(0x05);
	// Layout 0 sparse: byte index 1 bit 2 (pillar 2), byte index 3 bit 8 (pillar 24).
	body.U8(0).U8(2).U8(2).U8(1).U8(0x02).U8(3).U8(0x80);
	w.Feed(body);
	const HousePoint p417 = PillarCorner(417), p419 = PillarCorner(419);
	EXPECT_TRUE(w.Stands(1, p417.X, p417.Y));
	EXPECT_TRUE(w.Stands(1, p419.X, p419.Y));
	EXPECT_EQ(w.Standing(1), 2);
	EXPECT_TRUE(w.Stands(0, 2, 1));
	EXPECT_TRUE(w.Stands(0, 6, 2));
	EXPECT_EQ(w.Standing(0), 2);
	EXPECT_EQ((*w.pillars.Bits(1))[53], 0x05);
	EXPECT_EQ(w.u.Furniture().GetGridCell(2 + 26, 1 + 14, 1, 0), kPillarGridCode);
}

// A sparse group sets the grid edges from the house's layout bytes (1, 1, 6 and 7 after a
// house load): the main floor keeps its furnishable rectangle, where layout number 0 names
// none.
TEST(PillarData, ASparseGroupKeepsEachAreasEdgeOfItsLayout)
{
	PillarWorld w;
	Body body(65, 11);
	body.U8(0).U8(2).U8(1).U8(1).U8(0x02);
	w.Feed(body);
	for (const int area : { 0, 1, 5, 6 }) {
		const HouseRect edge = w.u.Furniture().FloorRect(area), expected = GetHouseAreaRect(w.u.HouseLayoutOf(area));
		EXPECT_EQ(edge.Left, expected.Left) << area;
		EXPECT_EQ(edge.Top, expected.Top) << area;
		EXPECT_EQ(edge.Right, expected.Right) << area;
		EXPECT_EQ(edge.Bottom, expected.Bottom) << area;
	}
	EXPECT_EQ(w.u.Furniture().FloorRect(0).Left, GetHouseAreaRect(1).Left);
	EXPECT_NE(w.u.Furniture().FloorRect(0).Right, 0);
}

TEST(PillarData, OneByteBodyKeepsPillarsALongerOneClearsFirst)
{
	PillarWorld w;
	ASSERT_TRUE(w.pillars.PlacePillar(3, 3, 1));
	Body one(65, 11);
	w.Feed(one);
	EXPECT_TRUE(w.Stands(1, 3, 3));
	Body empty(65, 11);
	empty.U8(1).U8(0);
	w.Feed(empty);
	EXPECT_FALSE(w.Stands(1, 3, 3));
	EXPECT_EQ(w.u.Furniture().GetGridCell(3 + 26, 3 + 14, 1, 1), 0);
}

TEST(PillarData, OutsideBytesAndCountsAreIgnored)
{
	PillarWorld w;
	Body body(65, 11);
	// Layout 1 dense with 40 entries: base 52 + 40 passes byte 84; only 1..32 are written.
	body.U8(1).U8(1).U8(40);
	for (int i = 0; i < 40; ++i)
		body.U8(0xFF);
	// A count far beyond the body, then an unknown layout code that ends the reading.
	body.U8(0).U8(2).U8(200).U8(250).U8(0xFF);
	w.Feed(body);
	EXPECT_EQ((*w.pillars.Bits(1))[84], 0xFF);
	EXPECT_EQ(w.Standing(0), 0);
	Body unknown(65, 11);
	unknown.U8(3).U8(1).U8(1).U8(0xFF);
	w.Feed(unknown);
	EXPECT_EQ(w.Standing(1), 0);
}

TEST(PillarData, OnFloorFiveASparseGroupSetsUpTheFrontRoom)
{
	struct Case {
		const char *name;
		std::uint8_t area;
		std::uint8_t form;
		bool setUp;
	};
	for (const Case c : { Case { "floor 5, sparse", 5, 2, true }, { "floor 5, dense", 5, 1, false },
	         { "floor 1, sparse", 1, 2, false } }) {
		PillarWorld w;
		w.house.area = c.area;
		Body body(65, 11);
		body.U8(5).U8(c.form).U8(0);
		w.Feed(body);
		EXPECT_EQ(w.house.backgrounds, c.setUp ? std::vector<std::uint16_t> { 10191 } : std::vector<std::uint16_t> {})
		    << c.name;
	}
}

TEST(PillarUpdate, ChangedBitsPlaceAndRemove)
{
	PillarWorld w;
	Body first(65, 11);
	first.U8(0).U8(1).U8(1).U8(0x03);
	w.Feed(first);
	Body update(65, 13);
	// Byte 1 goes 0x03 -> 0x06: pillar 1 goes, 2 stays, 3 comes; byte 2 repeats 0.
	update.U8(0).U8(1).U8(0x06).U8(0x00);
	w.Feed(update);
	EXPECT_FALSE(w.Stands(0, 1, 1));
	EXPECT_TRUE(w.Stands(0, 2, 1));
	EXPECT_TRUE(w.Stands(0, 3, 1));
	Body sparse(65, 13);
	sparse.U8(0).U8(2).U8(1).U8(0x02);
	w.Feed(sparse);
	EXPECT_FALSE(w.Stands(0, 3, 1));
	EXPECT_EQ((*w.pillars.Bits(0))[1], 0x02);
}

TEST(PillarPlace, RefusedOutsideTheGridOnTakenCellsAndWithoutItem)
{
	PillarWorld w;
	EXPECT_FALSE(w.pillars.PlacePillar(0, 1, 1));
	EXPECT_FALSE(w.pillars.PlacePillar(19, 1, 1));
	EXPECT_TRUE(w.pillars.PlacePillar(4, 4, 1));
	EXPECT_FALSE(w.pillars.PlacePillar(4, 4, 1));
	EXPECT_FALSE(w.pillars.PlacePillar(4, 4, 3));
	// Floor 5 has items only inside its three regions.
	EXPECT_FALSE(w.pillars.PlacePillar(1, 1, 5));
	EXPECT_TRUE(w.pillars.PlacePillar(5, 24, 5));
}

// The wallpaper of a place (62/15) brings the border that its floor's pillars stand in: the
// main floor's for floors 0 and 1, rooms 1 to 3 for the regions of floor 5, room 4 for
// floor 6; a cleared wallpaper leaves the plain pillar 39300.
TEST(PillarItems, TheWallBorderOfTheCornersPlaceNamesThePillar)
{
	struct Case {
		const char *name;
		std::uint8_t place;
		int x, y, floor;
	};
	for (const Case c :
	    { Case { "main floor", 0, 4, 4, 1 }, Case { "floor 0", 0, 4, 4, 0 }, Case { "room 1", 1, 5, 24, 5 },
	        Case { "room 2", 2, 5, 12, 5 }, Case { "room 3", 3, 5, 1, 5 }, Case { "room 4", 4, 3, 9, 6 } }) {
		HouseWorld w;
		TPillarManage pillars { w.u, w.tables.Items(), w.host, w.house };
		Body wall(62, 15);
		wall.U16(Paper).U8(c.place);
		w.Receive(wall);
		ASSERT_TRUE(pillars.PlacePillar(c.x, c.y, c.floor)) << c.name;
		EXPECT_EQ(pillars.Pillar(c.floor, c.x, c.y)->ItemId, Border) << c.name;
	}
	HouseWorld w;
	TPillarManage pillars { w.u, w.tables.Items(), w.host, w.house };
	Body cleared(62, 15);
	cleared.U16(0).U8(0);
	w.Receive(cleared);
	ASSERT_TRUE(pillars.PlacePillar(4, 4, 1));
	EXPECT_EQ(pillars.Pillar(1, 4, 4)->ItemId, TUtensilManage::kNoBorder);
	// Floor 5 outside its three regions has no pillar item.
	EXPECT_FALSE(pillars.PlacePillar(1, 1, 5));
}

// In house areas 5 and 6 the floor-5 pillars of furniture row 38 are drawn once more in
// room 1's pillar picture at their corner's point; other areas and rows draw none.
TEST(PillarDrawing, TheWallRowOfRoomOneInAreasFiveAndSix)
{
	PillarWorld w;
	w.house.pictures[std::to_string(w.tables.Items()->GetItemRecord(Border).BodyPic[0])] = 403;
	w.u.BorderItems[1] = Border;
	ASSERT_TRUE(w.pillars.PlacePillar(7, 24, 5)); // furniture cell (33, 38)
	ASSERT_TRUE(w.pillars.PlacePillar(7, 30, 5)); // row 44: not the wall row
	w.house.area = 1;
	w.pillars.DrawWallRow();
	EXPECT_TRUE(w.house.drawn.empty());
	w.house.area = 5;
	w.pillars.DrawWallRow();
	const HousePoint at = w.u.Furniture().CellToPixel(33, 38, 1);
	ASSERT_EQ(w.house.drawn.size(), 1u);
	EXPECT_EQ(w.house.drawn[0].pic, 403);
	EXPECT_EQ(w.house.drawn[0].x, at.X - 30);
	EXPECT_EQ(w.house.drawn[0].y, at.Y - 15 + 15);
}

// Mode 1 keeps the cell and corner under the pointer; in mode 3 the pillar that would be
// placed is drawn there, unless the pointer rests on a pillar or the corner is off the grid.
TEST(PillarDrawing, TheGhostStandsAtThePointedCorner)
{
	PillarWorld w;
	w.house.pictures[std::to_string(w.tables.Items()->GetItemRecord(Vase).BodyPic[0])] = 404;
	const HousePoint at = w.u.Furniture().CellToPixel(4 + 26, 6 + 14, 1);
	w.pillars.SetEditMode(1);
	w.pillars.TrackPointer(at.X, at.Y);
	EXPECT_EQ(w.pillars.PointerCell.X - w.pillars.PointerCorner.X, 26);
	const HousePoint corner = w.pillars.PointerCorner;
	ASSERT_NE(PillarNo(corner.X, corner.Y), 0);
	w.pillars.SetEditMode(3);
	w.pillars.TrackPointer(-500, -500); // over no pillar
	EXPECT_TRUE(w.pillars.GhostAt(corner.X + 26, corner.Y + 14, 1));
	EXPECT_FALSE(w.pillars.GhostAt(corner.X + 26, corner.Y + 14, 2));
	w.pillars.DrawGhost();
	const HousePoint point = w.u.Furniture().CellToPixel(corner.X + 26, corner.Y + 14, 1);
	ASSERT_EQ(w.house.drawn.size(), 1u);
	EXPECT_EQ(w.house.drawn[0], (Drawn { 404, point.X - 30, point.Y - 15 + 15, false }));
	// The pointer on a placed pillar draws no ghost.
	ASSERT_TRUE(w.pillars.PlacePillar(9, 9, 1));
	const THomePillar &p = *w.pillars.Pillar(1, 9, 9);
	w.pillars.TrackPointer(p.MapX, p.MapY);
	EXPECT_FALSE(w.pillars.GhostAt(corner.X + 26, corner.Y + 14, 1));
}

// The player behind a wall of area 5 sees it through: the pillar its screen point falls
// on and every pillar joined to it inside the area's bounds; a lone pillar elsewhere and a
// player of area 4 on row 38 keep them plain; editing shows none.
TEST(PillarDrawing, WallsThePlayerStandsBehindTurnSeeThrough)
{
	PillarWorld w;
	w.u.BorderItems[2] = w.u.BorderItems[3] = Vase;
	w.house.area = 5;
	for (const int y : { 12, 13, 14 })
		ASSERT_TRUE(w.pillars.PlacePillar(6, y, 5));
	ASSERT_TRUE(w.pillars.PlacePillar(10, 3, 5)); // not joined
	const THomePillar &hit = *w.pillars.Pillar(5, 6, 13);
	const auto opaque = [](std::int32_t, std::int32_t, std::int32_t) { return true; };
	const auto seeThrough = [&](int x, int y) { return w.pillars.Pillar(5, x, y)->SeeThrough != 0; };
	w.pillars.SeeThroughWalls(5, 5, hit.MapX, hit.MapY, opaque);
	EXPECT_EQ(w.pillars.SeeThroughOn, 1);
	EXPECT_TRUE(seeThrough(6, 12) && seeThrough(6, 13) && seeThrough(6, 14));
	EXPECT_FALSE(seeThrough(10, 3));
	// Off every pillar: the flag clears (the marks stay until drawn plainly).
	w.pillars.SeeThroughWalls(5, 5, -400, -400, opaque);
	EXPECT_EQ(w.pillars.SeeThroughOn, 0);
	w.pillars.SetEditMode(1);
	w.pillars.SeeThroughWalls(5, 5, hit.MapX, hit.MapY, opaque);
	EXPECT_EQ(w.pillars.SeeThroughOn, 0);
	w.pillars.EditMode = 0;
	// Row 38 (corner row 24) seen from area 4 stays plain.
	w.u.BorderItems[1] = Vase;
	ASSERT_TRUE(w.pillars.PlacePillar(8, 24, 5));
	const THomePillar &low = *w.pillars.Pillar(5, 8, 24);
	w.pillars.SeeThroughWalls(5, 4, low.MapX, low.MapY, opaque);
	EXPECT_FALSE(seeThrough(8, 24));
}

// A house loaded by 62/4 starts without the pillars of the house before.
TEST(PillarReset, AHouseLoadRemovesEveryPlacedPillar)
{
	PillarWorld w;
	w.u.SetPillars(&w.pillars);
	ASSERT_TRUE(w.pillars.PlacePillar(4, 4, 1));
	ASSERT_TRUE(w.pillars.PlacePillar(5, 24, 5));
	w.LoadHouse({});
	EXPECT_EQ(w.Standing(1), 0);
	EXPECT_EQ(w.Standing(5), 0);
	for (const std::uint8_t b : *w.pillars.Bits(1))
		EXPECT_EQ(b, 0);
	EXPECT_TRUE(w.pillars.PlacePillar(4, 4, 1)); // its grid cell is free again
}

TEST(PillarRemove, AWallPieceLeaningOnItKeepsIt)
{
	struct Case {
		int gx, gy;
		std::uint8_t facing;
		bool removed;
	};
	// The shelf leans on the pillar from (x + 1, y) facing 1 or from (x, y + 1) facing 0.
	for (const Case c : { Case { 5, 25, 1, false }, { 4, 26, 0, false }, { 5, 25, 0, true }, { 4, 26, 1, true } }) {
		PillarWorld w;
		w.LoadHouse({ Piece(Shelf, c.gx + 26, c.gy + 14, 1, c.facing) });
		ASSERT_TRUE(w.pillars.PlacePillar(4, 25, 1));
		EXPECT_EQ(w.pillars.RemovePillar(4, 25, 1), c.removed) << c.gx << "," << c.gy;
		EXPECT_EQ(w.Stands(1, 4, 25), !c.removed);
		EXPECT_EQ(w.host.notices.empty(), c.removed);
	}
}

TEST(PillarEditing, ChangeListSparseUpTo42BytesDenseAbove)
{
	struct Case {
		int changedBytes;
		char form;
		std::size_t size;
	};
	for (const Case c : { Case { 1, 2, 3 }, { 42, 2, 85 }, { 43, 1, 85 } }) {
		PillarWorld w;
		w.house.area = 0;
		w.pillars.SetEditMode(1);
		for (int t = 1; t <= c.changedBytes; ++t) {
			const HousePoint corner = PillarCorner((t - 1) * 8 + 1);
			ASSERT_TRUE(w.pillars.PlacePillar(corner.X, corner.Y, 0)) << t;
		}
		w.pillars.SetEditMode(0);
		ASSERT_EQ(w.host.sent.size(), 1u) << c.changedBytes;
		EXPECT_EQ(w.host.sent[0].kind, 65);
		EXPECT_EQ(w.host.sent[0].sub, 11);
		EXPECT_EQ(w.pillars.PillarText[0], c.form);
		EXPECT_EQ(w.pillars.PillarText.size(), c.size);
		if (c.form == 2) {
			EXPECT_EQ(w.pillars.PillarText.substr(1, 2), std::string("\x01\x01", 2));
		}
		EXPECT_EQ(w.pillars.EditMode, 0);
	}
}

TEST(PillarEditing, NothingChangedSendsNothingAndTheSparseIndexDropsTheBase)
{
	PillarWorld w;
	w.pillars.SetEditMode(1);
	w.pillars.SetEditMode(2);
	w.pillars.SetEditMode(0);
	EXPECT_TRUE(w.host.sent.empty());
	w.pillars.SetEditMode(3);
	ASSERT_TRUE(w.pillars.PlacePillar(1, 1, 1)); // floor 1: table byte 1 is index 1 - 52
	w.pillars.SetEditMode(0);
	ASSERT_EQ(w.pillars.PillarText.size(), 3u);
	EXPECT_EQ(static_cast<std::uint8_t>(w.pillars.PillarText[1]), static_cast<std::uint8_t>(1 - 52));
}

// On floor 5, editing ends only while a way between the areas stays open: a whole row of
// pillars across area 4's passage (row 38) shuts it for a player outside area 4, across area
// 5's (row 26) for a player in area 6; a wall extension in the row beyond keeps it open.
TEST(PillarEditing, LeavingKeepsThePassageBetweenTheAreasOpen)
{
	struct Case {
		const char *what;
		std::int32_t standY; // the player's cell row, column 35
		int fullRow; // 38, 26 or 0: the row of pillars from column 31 to 42
		bool refused;
	};
	const Case cases[] = {
		{ "area 5 behind a shut area 4 passage", 30, 38, true },
		{ "area 4 itself", 45, 38, false },
		{ "area 5 with a gap in the row", 30, 0, false },
		{ "area 6 behind a shut area 5 passage", 20, 26, true },
		{ "area 5 beside a shut area 5 passage", 30, 26, false },
	};
	for (const Case &c : cases) {
		PillarWorld w;
		w.house.area = 5;
		w.u.BorderItems[2] = Vase;
		const HousePoint at = w.u.Furniture().CellToPixel(35, c.standY, 1);
		w.pillars.PlayerMapPoint = [at] { return at; };
		w.pillars.SetEditMode(1);
		if (c.fullRow != 0)
			for (int x = 31; x <= 42; ++x)
				ASSERT_TRUE(w.pillars.PlacePillar(x - 26, c.fullRow - 14, 5)) << c.what << " " << x;
		ASSERT_TRUE(w.pillars.PlacePillar(9, 30, 5)) << c.what; // a change to send either way
		w.pillars.SetEditMode(0);
		const std::vector<ShownText> refusal { { "Keep passage clear", 1000 } };
		EXPECT_EQ(w.host.notices, c.refused ? refusal : std::vector<ShownText> {}) << c.what;
		EXPECT_EQ(w.host.sent.size(), c.refused ? 0u : 1u) << c.what;
		EXPECT_EQ(w.pillars.EditMode, c.refused ? 1 : 0) << c.what;
	}
}

// Placing mode: a click on a free corner tries a pillar there and goes on in moving mode,
// whether the furniture let it stand or not; a taken corner or one outside the grid changes
// nothing. Removing mode: a press on a pillar takes it away.
TEST(PillarEditing, TheClicksOfThePlacingAndRemovingModes)
{
	struct Case {
		const char *what;
		int x, y;
		bool furnitureThere, pillarThere;
		bool stands;
		std::uint8_t mode;
	};
	const Case cases[] = {
		{ "a free corner", 4, 5, false, false, true, 3 },
		{ "a corner the furniture holds", 4, 5, true, false, false, 3 },
		{ "a corner with a pillar", 4, 5, false, true, true, 1 },
		{ "outside the grid", 19, 5, false, false, false, 1 },
	};
	for (const Case &c : cases) {
		PillarWorld w;
		w.house.inHouse = true;
		if (c.pillarThere) ASSERT_TRUE(w.pillars.PlacePillar(c.x, c.y, 1)) << c.what;
		if (c.furnitureThere) w.u.Furniture().SetGridCell({ c.x + 26, c.y + 14, 1 }, 7, 1);
		w.pillars.SetEditMode(1);
		const HousePoint at = w.u.Furniture().CellToPixel(c.x + 26, c.y + 14, 1);
		w.pillars.PlaceAtPointer(at.X - w.house.ViewLeft(), at.Y - w.house.ViewTop());
		EXPECT_EQ(c.x <= 18 && w.Stands(1, c.x, c.y), c.stands) << c.what;
		EXPECT_EQ(w.pillars.EditMode, c.mode) << c.what;
	}
	PillarWorld w;
	w.house.inHouse = true;
	ASSERT_TRUE(w.pillars.PlacePillar(4, 5, 1));
	w.pillars.SetEditMode(2);
	w.pillars.PillarPressed(*w.pillars.Pillar(1, 4, 5), 0, 0);
	EXPECT_FALSE(w.Stands(1, 4, 5));
	EXPECT_EQ(w.u.Furniture().GetGridCell(4 + 26, 5 + 14, 1, 1), 0);
}

TEST(PillarMove, RulesOfTheTwoCorners)
{
	PillarWorld w;
	ASSERT_TRUE(w.pillars.PlacePillar(2, 2, 1));
	EXPECT_FALSE(w.pillars.MovePillar(2, 2, 2, 2, 1));
	EXPECT_FALSE(w.pillars.MovePillar(2, 2, 0, 2, 1));
	EXPECT_FALSE(w.pillars.MovePillar(3, 3, 4, 4, 1));
	EXPECT_FALSE(w.pillars.MovePillar(2, 2, 19, 2, 1));
	EXPECT_TRUE(w.pillars.MovePillar(2, 2, 5, 6, 1));
	EXPECT_FALSE(w.Stands(1, 2, 2));
	EXPECT_TRUE(w.Stands(1, 5, 6));
}

// The see-through mark spreads over the joined pillars of floor 5 within its bounds; a
// pillar draws its wall style's face and joint, or its own picture, see-through at 60.
TEST(PillarDrawing, JoinedMarksAndThePicturesDrawn)
{
	PillarWorld w;
	w.house.area = 5;
	for (const int x : { 5, 6, 7, 9 })
		ASSERT_TRUE(w.pillars.PlacePillar(x, 30, 5)) << x;
	w.pillars.Pillar(5, 4, 30)->ItemId = Vase; // beside the floor's pillar columns
	w.pillars.MarkSeeThrough(6, 30);
	for (const auto &[x, marked] : { std::pair { 4, false }, { 5, true }, { 6, true }, { 7, true }, { 9, false } })
		EXPECT_EQ(w.pillars.Pillar(5, x, 30)->SeeThrough != 0, marked) << x; // column 4 lies outside 5..16

	THomePillar &p = *w.pillars.Pillar(5, 6, 30);
	struct Case {
		const char *what;
		std::uint8_t seeThrough;
		std::int32_t seePic, first, second;
		std::vector<std::pair<std::int32_t, int>> drawn; // picture, alpha
	} cases[] = {
		{ "the style's face and joint", 0, -1, 10, 11, { { 10, 255 }, { 11, 255 } } },
		{ "a face without a joint", 0, -1, 10, 10, { { 10, 255 } } },
		{ "no style: its own picture", 0, -1, -1, -1, { { p.PicIndex, 255 } } },
		{ "see-through without its picture", 1, -1, 10, 11, { { 10, 60 }, { 11, 60 } } },
		{ "see-through with its picture", 1, 77, 10, 11, { { 77, 60 } } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		w.house.drawn.clear();
		p.SeeThrough = 1;
		w.pillars.SeeThroughOn = c.seeThrough;
		w.pillars.PillarSeePic = c.seePic;
		w.pillars.DrawPillar(p, c.first, c.second);
		std::vector<std::pair<std::int32_t, int>> drawn;
		for (const Drawn &d : w.house.drawn)
			drawn.emplace_back(d.pic, d.alpha);
		EXPECT_EQ(drawn, c.drawn);
		EXPECT_EQ(p.SeeThrough, c.seeThrough); // a mark without the manager's flag is dropped
	}
}

} // namespace
} // namespace orvel::test
