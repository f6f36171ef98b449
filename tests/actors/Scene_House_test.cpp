// The house scene and the use of furniture: the grid walk's order around a multi-cell
// piece, a one-cell piece drawn once, the dragged piece's slices, a seated player, the
// furniture rules by item, picture parity and seat, and 23/75 and 23/160 as received.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestSupport.h"
#include "SceneTestKit.h"
#include "actors/Scene_Recv.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "net/ReceiveRegistry.h"
#include "support/ByteString.h"
#include "support/NeutralSceneHouse.h"

namespace orvel::test {

namespace {

// A house with a grid per area, its pieces and its drag item; draws are noted in the
// scene host's call list.
class FakeHouse : public test::NeutralSceneHouse {
public:
	explicit FakeHouse(RecordingSceneHost &host_)
	    : host(host_)
	{
	}
	HousePiece Utensil(std::int32_t g) const override
	{
		const auto it = pieces.find(g);
		return it != pieces.end() ? it->second : HousePiece {};
	}
	std::uint32_t OwnerId() const override { return owner; }
	bool UtensilVisible(std::int32_t g) const override { return !hidden.contains(g); }
	void SetPlayerArea(std::uint8_t a) override { playerArea = a; }
	void SetDoorInPassage(std::uint8_t d) override
	{
		doorInPassage = d;
		SceneNote("door " + std::to_string(d));
	}
	std::uint8_t playerArea = 0, doorInPassage = 0;

	// The room set-up: the part of the house under a cell by its row, the blocked passages,
	// the layout rectangles, the room pictures the archives hold and the carpets.
	std::uint8_t AreaAt(std::int32_t, std::int32_t row, std::uint8_t) const override
	{
		const auto it = areaByRow.find(row);
		return it != areaByRow.end() ? it->second : 0;
	}
	bool PassageBlocked(std::uint8_t area) const override { return blocked.contains(area); }
	TRect LayoutRect(int n) const override
	{
		const auto it = layout.find(n);
		return it != layout.end() ? it->second : TRect {};
	}
	void SetGridEdge(std::uint8_t area, const TRect &r) override
	{
		SceneNote("edge " + std::to_string(area) + " " + std::to_string(r.Left));
	}
	bool SwitchRoomPicture(std::int32_t n) override
	{
		SceneNote("room " + std::to_string(n));
		if (missingRooms.contains(n)) return false;
		room = n;
		return true;
	}
	std::int32_t RoomPicture() const override { return room; }
	void MoveViewIntoUpperRoom() override { SceneNote("camera"); }
	void SeeThroughWalls(std::uint8_t area, std::int32_t column, std::int32_t row) override
	{
		SceneNote("see-through " + std::to_string(area) + " " + std::to_string(column) + "," + std::to_string(row));
	}
	void PlayPoseSound() override { host.Note("pose sound"); }
	std::int32_t FloorUtensilCount() const override { return carpetCount; }
	std::int32_t FloorUtensil(std::int32_t slot) const override
	{
		return slot >= 1 && slot <= static_cast<std::int32_t>(carpets.size()) ? carpets[slot - 1] : 0;
	}
	bool CarpetOption() const override { return carpetOption; }
	void SceneNote(std::string line)
	{
		if (noteSetUp) host.Note(std::move(line));
	}
	std::map<std::int32_t, std::uint8_t> areaByRow;
	std::map<std::uint8_t, TRect> areaRects; // the whole grid when not given
	std::set<std::uint8_t> blocked;
	std::map<int, TRect> layout;
	std::set<std::int32_t> missingRooms, hidden;
	std::int32_t room = 0;
	std::vector<std::int32_t> carpets; // the carpet slots 1.. in order, 0 for an empty slot
	std::int32_t carpetCount = 0;
	bool carpetOption = false;
	bool noteSetUp = false; // the room set-up's calls go into the host's list too
	std::uint8_t GridCell(std::uint8_t, std::int32_t x, std::int32_t y, std::int32_t l) const override
	{
		const auto it = grid.find({ x, y, l });
		return it != grid.end() ? it->second : 0;
	}
	TRect AreaRect(std::uint8_t area) const override
	{
		const auto it = areaRects.find(area);
		return it != areaRects.end() ? it->second : TRect { 27, 15, 44, 50 };
	}
	HouseDrag Drag() const override { return drag; }
	void DrawPiece(std::int32_t g, std::int32_t dx, std::int32_t dy) override
	{
		host.Note("piece " + std::to_string(g) + " " + std::to_string(dx) + "," + std::to_string(dy));
	}
	void DrawPieceFront(std::int32_t g, const TRect &part, std::int32_t x, std::int32_t y) override
	{
		host.Note("front " + std::to_string(g) + " " + std::to_string(part.Left) + ".." + std::to_string(part.Right)
		    + " " + std::to_string(part.Bottom) + " at " + std::to_string(x) + "," + std::to_string(y));
	}
	void DrawFigure(THuman &f) override
	{
		host.Note("figure " + std::to_string(f.Id) + " " + std::to_string(f.MapX) + "," + std::to_string(f.MapY)
		    + " pose " + std::to_string(f.Motion) + (f.Bathing != 0 ? " bathing" : ""));
	}
	void DrawDragSlice(std::int32_t dx, std::int32_t dy) override
	{
		host.Note("drag " + std::to_string(dx) + "," + std::to_string(dy));
	}
	std::int32_t WallStyle(int n) const override { return 39200 + n; }
	void DrawWall(std::uint8_t area, std::int32_t x, std::int32_t y, std::int32_t style, bool joined) override
	{
		host.Note("wall " + std::to_string(area) + " " + std::to_string(x) + "," + std::to_string(y) + " "
		    + std::to_string(style) + (joined ? " joined" : ""));
	}
	void ShowTransmitter(bool move) override { host.Note(move ? "transmitter move" : "transmitter"); }
	void ShowSpecialFloorThing(bool shown) override { host.Note(shown ? "floor shown" : "floor hidden"); }
	void PlaceSpecialFloorThing(std::uint16_t id, std::int32_t x, std::int32_t y, std::uint16_t map) override
	{
		host.Note("floor " + std::to_string(id) + " " + std::to_string(x) + "," + std::to_string(y) + " "
		    + std::to_string(map));
	}

	// A piece of items placed at a cell with a footprint, on every cell it covers.
	void Place(std::int32_t g, std::uint16_t item, std::int32_t column, std::int32_t row, std::int32_t columns,
	    std::int32_t rows, std::uint8_t layer = 1, int layers = 1)
	{
		HousePiece p;
		p.Placed = true;
		p.Item = item;
		p.Column = column;
		p.Row = row;
		p.Columns = columns;
		p.Rows = rows;
		p.Layer = layer;
		p.MapX = 600;
		p.MapY = 600;
		p.Area = 1;
		p.DrawX = 400;
		p.DrawY = 300;
		pieces[g] = p;
		for (std::int32_t x = column; x < column + columns; ++x)
			for (std::int32_t y = row; y < row + rows; ++y)
				for (int l = layer; l < layer + layers; ++l)
					grid[{ x, y, l }] = static_cast<std::uint8_t>(g);
	}

	RecordingSceneHost &host;
	std::map<std::int32_t, HousePiece> pieces;
	std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::uint8_t> grid;
	HouseDrag drag;
	std::uint32_t owner = 0;
};

// The partner family as an empty window answers it.
class EmptyPartnerState final : public net::PartnerSendState {
public:
	std::uint8_t TeamFormPartnerSlot() override { return 0; }
	std::string TeamFormPartnerName() override { return {}; }
	std::uint8_t RidingMenuPartnerSlot() override { return 0; }
	std::uint8_t PlayerPartnerSlot() override { return 0; }
	std::int32_t PartnerId(std::uint8_t) override { return 0; }
	std::uint8_t CurrentVehicleSlot() override { return 0; }
	net::VehicleFields Vehicle(std::uint8_t) override { return {}; }
	std::uint8_t VehicleRequestSlot() override { return 0; }
	std::uint16_t VehicleRequestItem() override { return 0; }
	std::int32_t VehicleRequestId() override { return 0; }
	net::StarSkyChoice StarSky() override { return {}; }
	std::string InnRequestText() override { return {}; }
};

class HouseHost : public RecordingSceneHost {
public:
	SceneHouse *House() override { return house; }
	void ShowNotice(std::string_view text, std::int32_t ms) override
	{
		Note("notice " + std::string(text) + " " + std::to_string(ms));
	}
	void PlayMusicAfter(std::uint32_t ms, std::string name) override
	{
		Note("music " + name + " " + std::to_string(ms));
	}
	std::uint8_t NpcByte89(std::uint32_t id) const override { return hiddenInBath != 0 && id == hiddenInBath ? 1 : 0; }
	SceneHouse *house = nullptr;
	std::uint32_t hiddenInBath = 0; // the NPC whose record keeps it out of the bath picture
};

} // namespace

class HouseSceneTest : public SceneTest {
protected:
	void SetUp() override
	{
		SceneTest::SetUp();
		houseHost.map = map.get();
		houseHost.house = &house;
		SetSceneHost(&houseHost);
		player->MapNo = 63600;
		player->HouseArea = 1;
	}
	// Stands the local player on a grid cell (the default cell size is 60 by 30).
	void StandOn(std::int32_t column, std::int32_t row)
	{
		player->MapX = column * 60 + 1;
		player->MapY = row * 30 + 1;
	}
	// The drawing calls of one scene drawing that start with the word.
	std::vector<std::string> Drawn(std::string_view word)
	{
		houseHost.calls.clear();
		manage->DrawScene();
		std::vector<std::string> out;
		for (const std::string &line : houseHost.calls)
			if (line.starts_with(word)) out.push_back(line);
		return out;
	}
	// Another player of slot 1 away from the local player's area, with a helper figure and
	// its active partner 13007 in partner slot 1.
	TPlayers &OtherOwner()
	{
		TPlayers &o = AddPlayer(1, 11, 0);
		o.HouseArea = 2;
		o.MapObjectCode = 1501;
		o.AuxFigure = std::make_unique<THuman>(0);
		o.PartnerSlot[1] = std::make_unique<TFollowNpc>(0, 4);
		o.PartnerSlot[1]->Id = 13007;
		o.ActivePartner = 1;
		o.ActivePartnerId = 13007;
		house.owner = 11;
		return o;
	}
	HouseHost houseHost;
	FakeHouse house { houseHost };
};

TEST_F(HouseSceneTest, CharactersStandBeforeOrBehindAMultiCellPiece)
{
	house.Place(1, 39300, 30, 20, 2, 2);
	StandOn(31, 22);
	manage->DrawScene();
	EXPECT_EQ(houseHost.calls,
	    (std::vector<std::string> { "managers", "piece 1 1,1", "piece 1 2,1", "piece 1 1,2", "local" }));

	houseHost.calls.clear();
	StandOn(31, 19);
	manage->DrawScene();
	EXPECT_EQ(houseHost.calls,
	    (std::vector<std::string> { "managers", "local", "piece 1 1,1", "piece 1 2,1", "piece 1 1,2" }));
}

TEST_F(HouseSceneTest, AOneCellPieceIsDrawnOnceOverItsLayers)
{
	house.Place(2, 39300, 35, 30, 1, 1, 1, 3);
	StandOn(27, 15);
	manage->DrawScene();
	EXPECT_EQ(houseHost.calls, (std::vector<std::string> { "managers", "local", "piece 2 0,0" }));
}

// Wall pieces are drawn cell by cell in the grid's order, so a character in front of a wall
// covers it and one behind it is covered; each takes its area's style and knows whether a
// wall piece joins it on the right.
TEST_F(HouseSceneTest, WallPiecesAreDrawnCellByCellWithTheirStyle)
{
	house.grid[{ 30, 20, 1 }] = 201;
	house.grid[{ 31, 20, 1 }] = 201;
	StandOn(31, 22);
	manage->DrawScene();
	EXPECT_EQ(houseHost.calls,
	    (std::vector<std::string> { "managers", "wall 1 30,20 39201 joined", "wall 1 31,20 39201", "local" }));

	houseHost.calls.clear();
	StandOn(31, 19);
	manage->DrawScene();
	EXPECT_EQ(houseHost.calls,
	    (std::vector<std::string> { "managers", "local", "wall 1 30,20 39201 joined", "wall 1 31,20 39201" }));

	// In the big house the region of the cell chooses: rows 38..50 of columns 31..42 take
	// the second style, rows 26..37 the third, and a cell outside them keeps the last one.
	house.grid.clear();
	house.grid[{ 31, 40, 1 }] = 201;
	house.grid[{ 31, 30, 1 }] = 201;
	house.grid[{ 28, 45, 1 }] = 201;
	player->HouseArea = 5;
	houseHost.calls.clear();
	StandOn(27, 15);
	manage->DrawScene();
	const std::vector<std::string> walls(houseHost.calls.begin() + 2, houseHost.calls.end());
	EXPECT_EQ(walls, (std::vector<std::string> { "wall 5 31,30 39203", "wall 5 31,40 39202", "wall 5 28,45 39202" }));
}

TEST_F(HouseSceneTest, TheDraggedPieceIsSlicedFromItsLayerToItsTop)
{
	house.drag = { true, 40, 40, 1, 2, 1, 2 };
	StandOn(27, 15);
	manage->DrawScene();
	const std::vector<std::string> expected
	    = { "managers", "local", "drag 1,1", "drag 1,1", "drag 1,1", "drag 1,1", "drag 1,1", "drag 2,1", "drag 2,1" };
	EXPECT_EQ(houseHost.calls, expected);
}

TEST_F(HouseSceneTest, ASeatedPlayerIsDrawnAtItsPiecesFarCorner)
{
	house.Place(3, 39060, 32, 25, 2, 3);
	house.owner = player->Id;
	player->Name = "Tester";
	EXPECT_TRUE(player->UseUtensil(3, 1));
	player->UtensilMark = 3; // bound to the piece
	manage->DrawScene();
	// The far corner (33, 27) lies after every slice of the piece.
	EXPECT_EQ(houseHost.calls.back(), "local");
	EXPECT_EQ(manage->House.Cells.front().Column, 33);
	EXPECT_EQ(manage->House.Cells.front().Row, 27);
	houseHost.calls.clear();
	player->MoveMode = 1;
	manage->LateCharacterPass();
	EXPECT_EQ(houseHost.texts.size(), 1u);
	EXPECT_EQ(manage->House.Cells.front().Drawn, 3);
}

// The seat 39025 of two by two cells: while its owner sits in it, the cells off its
// diagonal draw 30-pixel strips of its front picture, and a sitter on the diagonal the
// 60-pixel middle after its figure. The owner's team members get the middle too.
TEST_F(HouseSceneTest, TheSeatsFrontCoversItsSitters)
{
	house.Place(7, 39025, 30, 20, 2, 2);
	house.owner = player->Id;
	player->SittingUtensil = 7;
	player->UtensilMark = 7;
	// Strips of the front at (400 - 150 + left, 300 - 150 + 15): (2, 1) from 180, (1, 2)
	// from 90; the local player sits at the first cell, so its middle comes after it.
	houseHost.calls.clear();
	manage->DrawScene();
	const std::vector<std::string> own = { "managers", "piece 7 1,1", "local", "front 7 120..180 300 at 370,165",
		"piece 7 2,1", "front 7 180..210 300 at 430,165", "piece 7 1,2", "front 7 90..120 300 at 340,165" };
	EXPECT_EQ(houseHost.calls, own);
	// Nobody sitting: no front at all.
	player->SittingUtensil = 0;
	EXPECT_TRUE(Drawn("front").empty());

	// Another player's seat, with its owner and a member of its team sitting on the diagonal;
	// a player of another team sitting there gets no middle.
	player->UtensilMark = 0;
	house.owner = 11;
	TPlayers &owner = AddPlayer(1, 11, 0);
	TPlayers &member = AddPlayer(2, 12, 0);
	TPlayers &stranger = AddPlayer(3, 13, 0);
	for (TPlayers *p : { &owner, &member, &stranger }) {
		p->HouseArea = 1;
		p->UtensilMark = 7;
	}
	member.TeamLeaderId = 11;
	stranger.TeamLeaderId = 99;
	// They sit at the seat's far corner, on the diagonal too.
	EXPECT_EQ(Drawn("front"),
	    (std::vector<std::string> { "front 7 180..210 300 at 430,165", "front 7 90..120 300 at 340,165",
	        "front 7 120..180 300 at 370,165", "front 7 120..180 300 at 370,165" }));
}

// The helper figure posed at a piece its owner uses, by item, picture parity and owner;
// posed at every cell of a two-cell piece. An owner found nowhere poses nothing.
TEST_F(HouseSceneTest, FurnitureUsersArePosedByItemAndOwner)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		bool even, localOwner, inUse;
		std::uint8_t team;
		const char *figure; // empty: none drawn
	} const cases[] = {
		{ "training, even", 39105, true, false, true, 0, "figure 0 587,608 pose 7" },
		{ "training, odd", 39105, false, false, true, 0, "figure 0 616,608 pose 1" },
		{ "training, own", 39105, true, true, true, 0, "" },
		{ "couch, even", 39132, true, false, true, 0, "figure 13007 610,620 pose 27" },
		{ "couch 39493, odd", 39493, false, false, true, 0, "figure 13007 594,630 pose 26" },
		{ "couch, own: as it stands", 39132, true, true, true, 0, "figure 0 0,0 pose 0" },
		{ "bath 39024, even", 39024, true, false, false, 0, "figure 13007 635,630 pose 67 bathing" },
		{ "bath 39470, odd", 39470, false, false, false, 0, "figure 13007 565,630 pose 73 bathing" },
		{ "bath 39177, odd", 39177, false, false, false, 0, "figure 13007 580,610 pose 73 bathing" },
		{ "bath 39433, even", 39433, true, false, false, 0, "figure 13007 619,594 pose 67 bathing" },
		{ "bath 39433, odd", 39433, false, false, false, 0, "figure 13007 585,595 pose 73 bathing" },
		{ "bath 39031, odd", 39031, false, false, false, 0, "figure 13007 590,620 pose 73 bathing" },
		{ "bath 39005, even", 39005, true, false, false, 0, "figure 13007 615,602 pose 67 bathing" },
		{ "bath, owner in a team", 39022, true, false, false, 1, "" },
		{ "bath, own", 39564, true, true, false, 0, "figure 0 0,0 pose 0 bathing" },
		{ "bath, own in a team", 39564, true, true, false, 2, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		Players.FreeAll();
		manage->PlayerCount = 0;
		house.Place(8, c.item, 30, 20, 2, 1);
		house.pieces[8].Even = c.even;
		TBasePlayer *owner = &OtherOwner();
		if (c.localOwner) {
			owner = player.get();
			house.owner = player->Id = 5;
			player->AuxFigure = std::make_unique<THuman>(0);
			player->ActivePartner = 1;
		}
		owner->TeamState = c.team;
		(c.inUse ? owner->UtensilInUse : owner->UtensilMark) = 8;
		const std::vector<std::string> expected
		    = *c.figure != 0 ? std::vector<std::string>(2, c.figure) : std::vector<std::string> {};
		EXPECT_EQ(Drawn("figure"), expected);
		owner->UtensilInUse = owner->UtensilMark = 0;
		owner->TeamState = 0;
		player->AuxFigure.reset();
		player->Id = 0;
	}
	// A partner whose record keeps it out stays undrawn in its owner's own bath.
	house.owner = player->Id = 5;
	player->AuxFigure = std::make_unique<THuman>(0);
	player->AuxFigure->Id = 13007;
	player->ActivePartner = 1;
	player->UtensilMark = 8;
	houseHost.hiddenInBath = 13007;
	EXPECT_TRUE(Drawn("figure").empty());
	// An owner neither local nor among the other players.
	house.owner = 77;
	houseHost.hiddenInBath = 0;
	EXPECT_TRUE(Drawn("figure").empty());
}

// A one-cell piece of the bed group is drawn with its user right after it: the local
// player or the other player using it, while it has a helper figure.
TEST_F(HouseSceneTest, ABedsUserIsDrawnWithIt)
{
	house.Place(9, 39166, 35, 30, 1, 1);
	StandOn(27, 15);
	house.owner = player->Id = 5;
	player->UtensilInUse = 9;
	EXPECT_EQ(Drawn(""), (std::vector<std::string> { "managers", "local", "piece 9 0,0", "local" }));
	const std::unique_ptr<THuman> figure = std::move(player->AuxFigure);
	EXPECT_EQ(Drawn(""), (std::vector<std::string> { "managers", "local", "piece 9 0,0" }));
	player->UtensilInUse = 0;
	OtherOwner().UtensilInUse = 9;
	EXPECT_EQ(Drawn(""), (std::vector<std::string> { "managers", "local", "piece 9 0,0", "other 1501" }));
	// In another area the piece is drawn without its user.
	house.pieces[9].Area = 2;
	EXPECT_EQ(Drawn(""), (std::vector<std::string> { "managers", "local", "piece 9 0,0" }));
}

// The room is decided by the leader's cell for a team member, the local player's own
// otherwise; on row 39 of part 4 and row 27 of part 5 a blocked passage moves it on.
TEST_F(HouseSceneTest, TheRoomUnderThePlayersCell)
{
	house.noteSetUp = true;
	house.areaByRow = { { 20, 2 }, { 30, 3 }, { 39, 4 }, { 38, 4 }, { 27, 5 } };
	StandOn(30, 20);
	TPlayers &leader = AddPlayer(1, 11, 0);
	leader.MapX = 31 * 60 + 1;
	leader.MapY = 30 * 30 + 1;
	player->Id = 5;
	struct Case {
		const char *what;
		std::uint32_t leaderId;
		std::int32_t ownRow;
		bool blocked;
		std::uint8_t area;
		const char *seeThrough;
	} const cases[] = {
		{ "alone", 0, 20, false, 2, "see-through 1 30,20" },
		{ "its own leader", 5, 20, false, 2, "see-through 1 30,20" },
		{ "a team member", 11, 20, false, 3, "see-through 1 31,30" },
		{ "a leader not on the map", 12, 20, false, 2, "see-through 1 30,20" },
		{ "row 39, blocked", 0, 39, true, 5, "see-through 1 30,39" },
		{ "row 39, open", 0, 39, false, 4, "see-through 1 30,39" },
		{ "row 38, blocked", 0, 38, true, 4, "see-through 1 30,38" },
		{ "row 27, blocked", 0, 27, true, 6, "see-through 1 30,27" },
		{ "row 27, open", 0, 27, false, 5, "see-through 1 30,27" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		player->TeamLeaderId = c.leaderId;
		StandOn(30, c.ownRow);
		house.blocked.clear();
		if (c.blocked) house.blocked.insert(0);
		EXPECT_EQ(Drawn("see-through"), (std::vector<std::string> { c.seeThrough }));
		EXPECT_EQ(house.playerArea, c.area);
	}
}

// The carpets: without the developer option those of the player's area, with it those
// visible, in slot order and no more than the carpet count.
TEST_F(HouseSceneTest, CarpetsByAreaOrByVisibility)
{
	StandOn(27, 15);
	for (std::int32_t g : { 1, 2, 3 }) {
		HousePiece carpet;
		carpet.Placed = true;
		carpet.Area = g == 2 ? 2 : 1;
		house.pieces[g] = carpet;
	}
	house.carpets = { 0, 1, 2, 3 };
	house.carpetCount = 2;
	house.hidden = { 1 };
	EXPECT_EQ(Drawn("piece"), (std::vector<std::string> { "piece 1 0,0" }));
	house.carpetOption = true;
	EXPECT_EQ(Drawn("piece"), (std::vector<std::string> { "piece 2 0,0" }));
	house.carpetCount = 3;
	EXPECT_EQ(Drawn("piece"), (std::vector<std::string> { "piece 2 0,0", "piece 3 0,0" }));
}

// The second pass and the room pictures of the big house: the rooms of part 5 by the part
// under the player's cell and its row, the passage and the pending upper room; the area
// switch between parts 5 and 6 draws its pass only over room picture 10003.
TEST_F(HouseSceneTest, TheSecondPassAndItsRoomPictures)
{
	house.noteSetUp = true;
	house.layout = { { 4, { 4, 15, 44, 50 } }, { 5, { 5, 0, 0, 0 } }, { 6, { 6, 0, 0, 0 } }, { 7, { 7, 15, 44, 50 } } };
	house.areaByRow = { { 30, 4 }, { 39, 5 }, { 27, 5 }, { 20, 3 }, { 35, 5 } };
	using Notes = std::vector<std::string>;
	struct Case {
		const char *what;
		std::uint8_t houseArea;
		std::int32_t row;
		bool blocked, pending;
		std::int32_t room; // the room picture before
		Notes notes;
		std::uint8_t pendingAfter;
	} const cases[] = {
		{ "part 4 off row 39: its edge, then the switch to part 6", 5, 30, false, false, 0,
		    { "see-through 5 30,30", "edge 5 4", "room 10191", "door 0" }, 0 },
		{ "row 27, open", 5, 27, false, false, 0, { "see-through 5 30,27", "door 0" }, 0 },
		{ "row 27, blocked: the upper room", 5, 27, true, false, 0,
		    { "see-through 5 30,27", "edge 5 6", "room 10196", "door 0" }, 0 },
		{ "upper room pending: cleared by the change", 5, 20, false, true, 0,
		    { "see-through 5 30,20", "edge 5 6", "room 10196", "door 0" }, 0 },
		{ "upper room pending, picture already up", 5, 20, false, true, 10196,
		    { "see-through 5 30,20", "edge 5 6", "room 10196", "door 0" }, 1 },
		{ "the middle room", 5, 35, false, false, 0, { "see-through 5 30,35", "edge 5 5", "room 10193", "door 0" },
		    0 },
		{ "row 39, blocked", 5, 39, true, false, 0, { "see-through 5 30,39", "edge 5 5", "room 10193", "door 0" }, 0 },
		{ "row 39, open: the switch", 5, 39, false, false, 0, { "see-through 5 30,39", "room 10191", "door 0" }, 0 },
		{ "part 6: the switch to part 5 draws", 6, 30, false, false, 0,
		    { "see-through 6 30,30", "room 10003", "see-through 5 30,30", "door 0" }, 0 },
		{ "part 6 with the upper room pending: the camera steps in", 6, 30, false, true, 0,
		    { "camera", "see-through 6 30,30", "room 10003", "see-through 5 30,30", "door 0" }, 0 },
		{ "an ordinary area: one pass", 1, 30, false, true, 0, { "see-through 1 30,30", "door 0" }, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		player->HouseArea = c.houseArea;
		player->UpperRoomPending = c.pending ? 1 : 0;
		house.room = c.room;
		house.blocked.clear();
		if (c.blocked) house.blocked.insert(0);
		StandOn(30, c.row);
		houseHost.calls.clear();
		manage->DrawScene();
		Notes notes;
		for (const std::string &line : houseHost.calls)
			if (line != "managers" && line != "local") notes.push_back(line);
		EXPECT_EQ(notes, c.notes);
		EXPECT_EQ(player->UpperRoomPending, c.pendingAfter);
	}
}

// A room picture the archives lack stops the scene for the frame: no second pass and no
// more of its end; the next frame tries again. The other player stands in the lower room,
// which only the second pass draws.
TEST_F(HouseSceneTest, AMissingRoomPictureStopsTheFrame)
{
	house.noteSetUp = true;
	house.areaRects[6] = { 27, 15, 35, 24 };
	house.layout = { { 4, { 27, 26, 44, 50 } } };
	house.areaByRow = { { 20, 6 } };
	house.missingRooms = { 10003 };
	player->HouseArea = 6;
	StandOn(30, 20);
	TPlayers &other = AddPlayer(1, 11, 0);
	other.HouseArea = 5;
	other.MapObjectCode = 1501;
	other.MapX = 32 * 60 + 1;
	other.MapY = 31 * 30 + 1;
	const std::vector<std::string> stopped = { "managers", "see-through 6 30,20", "local", "room 10003" };
	EXPECT_EQ(Drawn(""), stopped);
	EXPECT_EQ(Drawn(""), stopped);
	house.missingRooms.clear();
	EXPECT_EQ(Drawn(""),
	    (std::vector<std::string> { "managers", "see-through 6 30,20", "local", "room 10003", "see-through 5 30,20",
	        "other 1501", "door 0" }));
}

// The pose sound while the player holds a pose at a spot of its house: at most once in
// 2,500 ms, and not while it sits at or uses a piece.
TEST_F(HouseSceneTest, ThePoseSoundAtMostEveryTwoAndAHalfSeconds)
{
	house.Place(3, 39060, 40, 40, 1, 1);
	StandOn(30, 30);
	player->HousePoseFlag = 1;
	EXPECT_EQ(Drawn("pose"), (std::vector<std::string> { "pose sound" }));
	clock.Advance(2499);
	EXPECT_TRUE(Drawn("pose").empty());
	clock.Advance(1);
	EXPECT_EQ(Drawn("pose"), (std::vector<std::string> { "pose sound" }));
	clock.Advance(3000);
	player->UtensilMark = 3;
	EXPECT_TRUE(Drawn("pose").empty());
	player->UtensilMark = 0;
	player->UtensilInUse = 3;
	EXPECT_TRUE(Drawn("pose").empty());
	player->UtensilInUse = 0;
	player->HousePoseFlag = 0;
	EXPECT_TRUE(Drawn("pose").empty());
}

TEST_F(HouseSceneTest, OtherPlayersOfAnotherAreaStayOffTheGrid)
{
	AddPlayer(1, 11, 0).HouseArea = 2;
	AddPlayer(2, 12, 0).HouseArea = 5;
	manage->DrawScene();
	ASSERT_EQ(manage->House.Cells.size(), 2u);
	EXPECT_EQ(manage->House.Cells[1].Index, 2);
}

struct UseCase {
	const char *name;
	std::uint16_t item;
	bool even;
	std::uint8_t seat;
	std::int32_t x, y;
	std::uint8_t motion;
	std::vector<std::string> notes;
};

class UtensilUseTest : public HouseSceneTest, public ::testing::WithParamInterface<UseCase> { };

TEST_P(UtensilUseTest, PlacesAndPosesByItemParityAndSeat)
{
	const UseCase &c = GetParam();
	house.Place(4, c.item, 30, 30, 1, 1);
	house.pieces[4].Even = c.even;
	player->MapX = 1;
	player->MapY = 1;
	player->Motion = 0;
	EXPECT_TRUE(player->UseUtensil(4, c.seat));
	EXPECT_EQ(player->MapX, c.x);
	EXPECT_EQ(player->MapY, c.y);
	if (c.motion != 0) {
		EXPECT_EQ(player->Motion, c.motion);
	}
	EXPECT_EQ(player->UtensilInUse, 4);
	EXPECT_EQ(houseHost.calls, c.notes);
}

INSTANTIATE_TEST_SUITE_P(Furniture, UtensilUseTest,
    ::testing::Values(UseCase { "bench even", 39046, true, 1, 600, 600, 51, {} },
        UseCase { "bench odd", 39046, false, 1, 600, 600, 49, {} },
        UseCase { "sofa odd seat two", 39133, false, 2, 630, 616, 49, {} },
        UseCase { "sofa without that seat", 39133, true, 3, 1, 1, 0, {} },
        UseCase { "seat group other", 39116, true, 1, 600, 610, 51, {} },
        UseCase { "music box", 39487, true, 1, 610, 605, 23, { "music BGM0040 50" } },
        UseCase { "couch odd", 39427, false, 1, 620, 620, 51, {} },
        UseCase { "piano", 39110, true, 1, 645, 620, 49, {} }, UseCase { "bed", 39166, false, 1, 600, 590, 49, {} },
        UseCase { "transmitter", 39477, true, 1, 605, 635, 11, { "transmitter move" } }),
    [](const auto &info) {
	    std::string n = info.param.name;
	    std::erase(n, ' ');
	    return n;
    });

TEST_F(HouseSceneTest, TeamsDisguisesAndTrainingRefuse)
{
	house.Place(5, 39046, 30, 30, 1, 1);
	player->TeamState = 2;
	EXPECT_FALSE(player->UseUtensil(5, 1));
	EXPECT_EQ(player->UtensilInUse, 0);
	EXPECT_EQ(houseHost.calls, (std::vector<std::string> { "notice Can't use in team 2000" }));

	houseHost.calls.clear();
	player->TeamState = 1;
	player->TeamMemberCount = 1;
	player->TeamMember[0].Id = 11;
	AddPlayer(1, 11, 0).TransformNpcId = 20001;
	EXPECT_FALSE(player->UseUtensil(5, 1));
	EXPECT_TRUE(houseHost.calls.empty()); // a disguised member: no message at all

	player->TeamState = 0;
	house.Place(6, 39105, 31, 30, 1, 1);
	player->ActivePartner = 5;
	player->ActivePartnerId = 12001;
	player->PartnerAt(5).Id = 12001;
	EXPECT_FALSE(player->UseUtensil(6, 1));
	EXPECT_EQ(houseHost.calls, (std::vector<std::string> { "notice Can't use, nothing to train 1000" }));
	EXPECT_EQ(player->UtensilInUse, 0);
}

class UtensilMessagesTest : public HouseSceneTest {
protected:
	void SetUp() override
	{
		HouseSceneTest::SetUp();
		scene.connect.Sources().partner = &partners;
		RegisterSceneRoutes(registry);
	}
	void Receive(std::string_view body)
	{
		const std::uint8_t kind = static_cast<std::uint8_t>(body[0]);
		const std::uint8_t sub = static_cast<std::uint8_t>(body[1]);
		net::BodyReader reader(kind, body.substr(1));
		const net::ReceiveRegistry::Slot *slot = registry.SubSlot(kind, sub);
		if (slot != nullptr && slot->handler) {
			slot->handler(reader);
		} else if (registry.KindSlot(kind).handler) {
			registry.KindSlot(kind).handler(reader);
		}
		if (slot != nullptr)
			for (const auto &hook : slot->after)
				hook(reader);
	}
	// Only its recording connection is used; the globals are the fixture's own.
	ActorsScene scene;
	EmptyPartnerState partners;
	net::ReceiveRegistry registry;
};

TEST_F(UtensilMessagesTest, AnotherPlayersUseMovesOnlyItsFigure)
{
	house.Place(7, 39046, 30, 30, 1, 1);
	TPlayers &other = scene.OtherPlayer(1, 11);
	other.OnRidePet = 1;
	Receive(Hex("174b"
	            "0b000000"
	            "0700"
	            "01"));
	EXPECT_EQ(other.UtensilInUse, 7);
	EXPECT_EQ(other.MapX, 600);
	EXPECT_EQ(other.OnRidePet, 0);
	EXPECT_EQ(Player->UtensilInUse, 0);
	// Its riding pet's release sends the dismount as the local player's own would.
	const auto dismounts = [this] {
		int n = 0;
		for (const std::string &body : scene.SentHex())
			n += body.substr(0, 5) == "0F 0C" ? 1 : 0;
		return n;
	};
	EXPECT_EQ(dismounts(), 1);

	Player->OnRidePet = 1;
	Receive(Hex("174b"
	            "89130000"
	            "0700"
	            "01"));
	EXPECT_EQ(Player->OnRidePet, 0);
	EXPECT_EQ(dismounts(), 2);
}

// Another player stepping on the transmitter opens the window here too, and asks it to move
// the local player, who stands elsewhere.
TEST_F(UtensilMessagesTest, AnotherPlayerOnTheTransmitterOpensItsWindow)
{
	house.Place(9, 39477, 30, 30, 1, 1);
	TPlayers &other = scene.OtherPlayer(1, 11);
	Receive(Hex("174b"
	            "0b000000"
	            "0900"
	            "01"));
	EXPECT_EQ(other.MapX, 605);
	EXPECT_EQ(other.MapY, 635);
	EXPECT_EQ(houseHost.calls, (std::vector<std::string> { "transmitter move" }));
}

TEST_F(UtensilMessagesTest, TheLocalPlayersPianoTakesSeatOne)
{
	house.Place(8, 39110, 30, 30, 1, 1);
	Player->OnRidePet = 0;
	Receive(Hex("174b"
	            "89130000"
	            "0800"
	            "02"));
	EXPECT_EQ(Player->UtensilSeat, 1);
	EXPECT_EQ(Player->PlayingPiano, 1);
	EXPECT_EQ(Player->MapX, 645);
}

TEST_F(UtensilMessagesTest, SpecialFloorThingByFloorAndSpot)
{
	Player->HouseArea = 2;
	Receive(Hex("17a0"
	            "0d"
	            "01"
	            "02"
	            "3412"
	            "01"));
	EXPECT_EQ(houseHost.calls, (std::vector<std::string> { "floor shown", "floor 4660 702,605 10081" }));
	houseHost.calls.clear();
	Receive(Hex("17a0"
	            "0d"
	            "02"
	            "02"
	            "3412"
	            "01")); // floor 2 while standing in area 2
	Receive(Hex("17a0"
	            "05"
	            "01"
	            "02"
	            "3412"
	            "01")); // a fish bowl code
	EXPECT_TRUE(houseHost.calls.empty());
	EXPECT_THROW(Receive(Hex("17a0"
	                         "0d"
	                         "01")),
	    std::out_of_range);
}

TEST_F(UtensilMessagesTest, ChatLinesGiveTheirSenderABalloon)
{
	TPlayers &other = scene.OtherPlayer(1, 11);
	Receive(Hex("0202"
	            "0b000000")
	    + "hi:)there");
	EXPECT_EQ(other.BubbleText, "hi:)there");
	Receive(Hex("0214"
	            "0b000000")
	    + "later");
	EXPECT_EQ(other.BubbleText, "later");
	Receive(Hex("0202"
	            "63000000")
	    + "nobody"); // a sender not on the map
	EXPECT_EQ(other.BubbleText, "later");
}

} // namespace orvel::test
