// The city's test fixture: a recording host, a grid on plain square cells, a generated
// building table of a dozen records and an NPC table with the guard, the scene elements of
// their looks, and helpers that build message bodies from their fields.
#pragma once

#include <bit>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "features/village/CityGrid.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Village.h"
#include "net/BodyReader.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "world/Hobra_Swm.h"
#include "world/WorldTestKit.h"

namespace orvel::test {

// Surrounds a real TStructManage with a host that records its calls, a simple grid and real tables
// read from files written in SetUp. A test builds message bytes with Body and passes them to
// Receive; the city then works on the grid and calls the host, and the test reads the recorded
// vectors. Questions store their callbacks, so the test decides when and how they are answered.
// Settable fields stand for the player's state and the clocks.
class FakeCityHost final : public CityHost {
public:
	std::int32_t PlayerId() const override { return playerId; }
	std::uint16_t PlayerMap() const override { return map; }
	std::int32_t PlayerX() const override { return x; }
	std::int32_t PlayerY() const override { return y; }
	// Moves the player as well as recording the call, so the city reads the new place from
	// PlayerX() and PlayerY() afterwards.
	void PutPlayer(std::int32_t X, std::int32_t Y) override
	{
		x = X;
		y = Y;
		puts.push_back({ X, Y });
	}
	bool FireBrigadeOut() const override { return brigade; }
	void SetFireBrigadeOut(bool Out) override { brigade = Out; }
	std::vector<std::pair<std::int32_t, std::int32_t>> walkTargets;
	void SetRoadWalkTarget(std::int32_t X, std::int32_t Y) override { walkTargets.emplace_back(X, Y); }
	void SetProtection(bool, bool) override { }
	void SetProtectionSecond(bool) override { }
	std::uint8_t PlayerMode() const override { return 0; }
	bool PlayerArrived() const override { return arrived; }
	bool PlayerLocked() const override { return locked; }
	bool PlayerFighting() const override { return fighting; }
	bool CityAttacked() const override { return attacked; }
	std::int32_t PlayerMapKind() const override { return mapKind; }
	// Confirm, AskAction and Ask all write to answer, so only the latest question can be accepted.
	// Ask leaves decline and third from an earlier question in place and adds nothing to
	// askedBoxes, so asked and askedBoxes stop matching by index once Ask has been used.
	void Confirm(CityQuestionBox Box, std::string_view Text, std::function<void()> OnOk,
	    std::function<void()> OnCancel) override
	{
		askedBoxes.push_back(Box);
		asked.emplace_back(Text);
		answer = std::move(OnOk);
		decline = std::move(OnCancel);
	}
	void ChooseBuilding(std::string_view First, std::string_view Second, std::function<void(int)> OnChoose) override
	{
		// Both choices go into one string, "First|Second"; the test then calls choose with the
		// number it picks.
		choices.push_back(std::string(First) + "|" + std::string(Second));
		choose = std::move(OnChoose);
	}
	void AskAction(std::string_view Text, std::string_view OkPicture, std::function<void()> OnOk,
	    std::function<void()> OnMove) override
	{
		// This call names no box, so it is logged as Strategy. Its move button becomes the third
		// answer.
		askedBoxes.push_back(CityQuestionBox::Strategy);
		asked.emplace_back(Text);
		okPicture = OkPicture;
		answer = std::move(OnOk);
		third = std::move(OnMove);
	}
	void SendChangeText(std::string Body) override
	{
		// Stored before the Send, so an onSend hook can already read the text. The message also
		// appears in sent as 92, 7.
		changeTexts.push_back(Body);
		Send(92, 7);
	}
	bool WorldVillageMode() const override { return villageMode; }
	bool TeleportBlocked() const override { return teleportBlocked; }
	bool InTeam() const override { return inTeam; }
	std::int32_t TotalLevel() const override { return totalLevel; }
	bool InCastleSiegeBattle() const override { return siege; }
	void StopWalking() override { ++stops; }
	void WalkTowardsPointer() override { ++pointerWalks; }
	int pointerWalks = 0;
	void Ask(std::string_view Text, std::function<void()> OnOk) override
	{
		asked.emplace_back(Text);
		answer = std::move(OnOk);
	}
	// Returns the level unchanged, so a guard's level in a test is the one the city passed in.
	std::int32_t GrownGuardLevel(std::uint16_t, std::int32_t Level) override { return Level; }
	std::uint8_t CityStage() const override { return stage; }
	void SetCityStage(std::uint8_t Stage) override { stage = Stage; }
	void LoadGround(std::string_view Name) override { ground = std::string(Name); }
	// Only slot 1 ever has units; the other slots are empty whatever armyUnits says.
	std::int32_t ActiveArmyUnits(int Slot) const override { return Slot == 1 ? armyUnits : 0; }
	bool VillageFlagged(std::int32_t) const override { return false; }
	std::string OwnerName(std::int32_t) const override { return "Wolf"; }
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }
	void Notice2(std::string_view Text, std::int32_t) override { notices2.emplace_back(Text); }
	void ChatLine(std::string_view Text) override { chat.emplace_back(Text); }
	void TownLog(std::string_view Text, double) override { log.emplace_back(Text); }
	void AddTownTax(std::int32_t) override { }
	void AddTownPopulation(std::int32_t) override { }
	void PlaySound(std::string_view File) override { sounds.emplace_back(File); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		// Recorded before the hook runs, so the hook finds the message in sent. It can play the
		// server and deliver a reply while the city is still inside its own call.
		sent.push_back({ Kind, Sub });
		if (onSend) onSend(Kind, Sub);
	}
	void Event(CityEvent, std::int32_t) override { }
	// Keeps only the route; the rest of the body is left unread.
	void Forward(CityRoute Route, net::BodyReader &) override { forwarded.push_back(Route); }
	bool ActionWindowShown() const override { return false; }
	void AskBuy(std::string_view Text) override { buyAsked.emplace_back(Text); }
	void DrawTextBox(std::int32_t, std::int32_t, std::int32_t, std::uint32_t, std::string_view) override { }
	void DrawHintLine(std::int32_t, std::int32_t, std::string_view) override { }
	std::int32_t ViewLeft() const override { return 0; }
	std::int32_t ViewTop() const override { return 0; }
	std::int32_t TaskWindowSlot() const override { return 0; }
	std::string ItemName(std::uint16_t) const override { return "Shield"; }
	std::string NpcName(std::uint16_t) const override { return "Hades"; }
	std::uint16_t CityCardItem(std::uint16_t) const override { return 0; }
	std::string ResourceText(std::int32_t) const override { return {}; }
	// Time stands still until a test changes now or tick, so timed behaviour does not depend on
	// how fast the test runs.
	double Now() const override { return now; }
	std::uint32_t FrameTick() const override { return tick; }

	bool locked = false, fighting = false, attacked = false;
	std::int32_t mapKind = 0;
	std::function<void()> decline, third;
	std::vector<std::string> changeTexts;
	std::function<void(int, int)> onSend;
	bool arrived = false, villageMode = true, teleportBlocked = false, inTeam = false, siege = false;
	std::int32_t totalLevel = 20;
	int stops = 0;
	std::vector<std::string> asked, buyAsked, choices;
	std::vector<CityQuestionBox> askedBoxes;
	std::function<void(int)> choose;
	std::string okPicture;
	std::function<void()> answer;
	std::int32_t playerId = 7;
	std::uint16_t map = 61001;
	std::int32_t x = 100, y = 200;
	bool brigade = false;
	std::uint8_t stage = 1;
	std::string ground;
	std::int32_t armyUnits = 0;
	double now = 46000.5;
	std::uint32_t tick = 1000;
	std::vector<std::string> notices, notices2, chat, log, sounds;
	std::vector<std::pair<int, int>> sent, puts;
	std::vector<CityRoute> forwarded;
};

// Square cells: direction 1 up, 4 down, 2 right, 3 left; the stage takes every cell
// except those listed as outside.
class FakeCityGrid final : public CityGrid {
public:
	// Drops records and cells together, as a cell must not name a position without a record. The
	// outside set stays, since it describes the stage and not the buildings.
	void Clear() override
	{
		records.clear();
		cells.clear();
	}
	void Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &Look, int) override
	{
		// Storing a position again first frees its old cells; otherwise a moved building would
		// occupy both places.
		Forget(Position);
		records[Position] = Record;
		// Width runs along Y and height runs back along X. A look of 2 by 1 at (10, 20) takes (10,
		// 20) and (10, 21). Where two buildings overlap, the later one owns the cell.
		for (int w = 0; w < Look.SizeX; ++w)
			for (int h = 0; h < Look.SizeY; ++h)
				cells[{ Record.X - h, Record.Y + w }] = Position;
	}
	void Forget(int Position) override
	{
		records.erase(Position);
		std::erase_if(cells, [Position](const auto &e) { return e.second == Position; });
	}
	rPlacedBuildingRec *Record(int Position) override
	{
		// Null for an empty position. The pointer stays valid while other positions change, but
		// not once this one is stored again, forgotten or cleared.
		auto it = records.find(Position);
		return it != records.end() ? &it->second : nullptr;
	}
	const rPlacedBuildingRec *Record(int Position) const override
	{
		auto it = records.find(Position);
		return it != records.end() ? &it->second : nullptr;
	}
	int Occupancy(int X, int Y) const override
	{
		auto it = cells.find({ X, Y });
		// 0 means a free cell, so a building must not be stored at position 0.
		return it != cells.end() ? it->second : 0;
	}
	// Opposite directions add up to 5, so 5 - Dir turns round: 1 and 4, 2 and 3. Any other number
	// stays on the same cell.
	GridCell Step(GridCell C, int Dir) const override
	{
		switch (Dir) {
		case 1:
			return { C.X, C.Y - 1 };
		case 2:
			return { C.X + 1, C.Y };
		case 3:
			return { C.X - 1, C.Y };
		case 4:
			return { C.X, C.Y + 1 };
		default:
			return C;
		}
	}
	bool StageAccepts(int Column, int Row, int) const override { return !outside.contains({ Column, Row }); }
	ScreenPoint CellPixel(int X, int Y) const override { return { X * 10, Y * 10 }; }
	void SetGridEdge(int) override { }
	// The inverse of CellPixel with cells of 10 pixels: (37, 42) lies in cell (3, 4). The division
	// cuts toward zero, so -5 also falls into column 0.
	GridCell CellAt(std::int32_t MapX, std::int32_t MapY) const override { return { MapX / 10, MapY / 10 }; }
	int RoadAt(int X, int Y) const override
	{
		const int occupant = Occupancy(X, Y);
		// Positions above 100 are road pieces and give their piece number, 103 being piece 3.
		// Buildings and free cells both give 0.
		return occupant > 100 ? occupant - 100 : 0;
	}
	// Storing a road does not count here; a test sets roadPieces to 100 itself to use them up.
	bool HasFreeRoadPiece() const override { return roadPieces < 100; }
	// 0: the city asks the cells every time; a test that sets one moves it on itself.
	std::uint64_t Revision() const override { return revision; }
	int roadPieces = 0;
	std::uint64_t revision = 0;

	std::map<int, rPlacedBuildingRec> records;
	std::map<std::pair<int, int>, int> cells;
	std::set<std::pair<int, int>> outside;
};

// Little-endian body writer for the kind-92 messages.
class Body {
public:
	// Kind and sub always come first; Receive relies on that when it splits off the kind.
	Body(std::uint8_t kind, std::uint8_t sub) { bytes_ = { static_cast<char>(kind), static_cast<char>(sub) }; }
	// Keeps the low 8 bits, so 300 becomes 44. Returning the object lets the fields be chained in
	// message order.
	Body &U8(int v)
	{
		bytes_.push_back(static_cast<char>(v));
		return *this;
	}
	// The low byte goes first: 0x1234 is written as 34, 12. The shift binds tighter than the mask.
	Body &U16(int v) { return U8(v & 0xFF).U8(v >> 8 & 0xFF); }
	// Made unsigned before the shift so that a negative number gives a plain upper half: -1
	// becomes four FF bytes.
	Body &I32(std::int32_t v) { return U16(v & 0xFFFF).U16(static_cast<std::uint32_t>(v) >> 16); }
	Body &F32(float v)
	{
		// Copies the bits instead of converting the value, so even a NaN reaches the city as it
		// was given.
		const auto u = std::bit_cast<std::uint32_t>(v);
		return U16(static_cast<int>(u & 0xFFFF)).U16(static_cast<int>(u >> 16));
	}
	// Appends the bytes as they are, with no length in front.
	Body &Bytes(const std::string &b)
	{
		bytes_ += b;
		return *this;
	}
	const std::string &Str() const { return bytes_; }

private:
	std::string bytes_;
};

// Builds one placed-building record of 41 bytes: the id, x, y, level, variant, state and
// durability fill the first 9, the fire byte sits at offset 20 and the rest is zero. Variant is
// the last parameter but is written before the state.
inline std::string PlacedBytes(
    std::uint16_t id, int x, int y, int level, int state, int durability, int fire = 0, int variant = 0)
{
	Body b(0, 0);
	b.U16(id).U8(x).U8(y).U8(level).U8(variant).U8(state).U16(durability);
	// Cuts off the kind and sub that Body always writes, as a record has no header of its own.
	std::string r = b.Str().substr(2);
	r.resize(20, '\0');
	r.push_back(static_cast<char>(fire));
	r.resize(41, '\0');
	return r;
}

constexpr std::uint16_t kFort = 100, kMine = 101, kMarket = 109, kGate = 117, kWall = 120, kRoad = 122, kWorkshop = 128,
                        kBarracks = 137, kSupport = 140, kTower = 141, kGuard = 5000, kWeakGuard = 5001, kTavern = 150,
                        kSmithy = 151;

inline rBuildingRec Building(std::uint16_t id, std::uint16_t pic, std::uint8_t block = 0, std::uint16_t guard = 0)
{
	rBuildingRec r;
	r.Id = id;
	r.Name = "B" + std::to_string(id);
	// One picture for each of the three levels. The records in SetUp are spaced 10 apart, so these
	// numbers never collide: 2100 to 2102, then 2110 to 2112.
	r.LevelPics = { pic, static_cast<std::uint16_t>(pic + 1), static_cast<std::uint16_t>(pic + 2) };
	r.CostBase = 100;
	r.CostFactor = 0; // full durability 100 at every level
	r.MaxCount = 3;
	r.BlockFlag = block;
	r.GuardNpc = guard;
	r.Stats[0] = { 100, 0, 0 }; // gold
	r.Stats[1] = { 50, 0, 0 }; // ore
	r.Stats[2] = { 80, 0, 0 }; // grain
	r.Stats[3] = { 10, 0, 0 }; // minutes
	r.Stats[4] = { 5, 0, 0 }; // people
	return r;
}

class CityTest : public testkit::WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		// The order matters, because the prerequisites below are set by index: 10 is the tavern
		// and 11 the smithy.
		std::vector<rBuildingRec> b { Building(kFort, 2100), Building(kMine, 2110), Building(kMarket, 2120),
			Building(kGate, 2130), Building(kWall, 2140), Building(kRoad, 2150), Building(kWorkshop, 2160),
			Building(kBarracks, 2170, 1, kGuard), Building(kSupport, 2180), Building(kTower, 2190, 1, kWeakGuard),
			Building(kTavern, 2200), Building(kSmithy, 2210) };
		b[10].Producer = kFort; // the tavern needs a fort at level 2 and a mine
		b[10].PrereqLevel1 = 2;
		b[10].Prereq2 = kMine;
		b[10].PrereqLevel2 = 1;
		b[11].Producer = kSmithy; // the smithy needs itself at level 3
		b[11].PrereqLevel1 = 3;
		// Has to come before the table is written and the looks are built, as both are made from
		// this list; a record added later would have neither.
		AdjustBuildings(b);
		WriteTable(dir, TFBuilding::Spec, b);
		ASSERT_TRUE(buildings.ReadFile());
		rNpcRec guard;
		guard.Id = kGuard;
		guard.Name = "Guard";
		guard.Level = 10;
		guard.MaxHp = 800;
		rNpcRec weak = guard;
		weak.Id = kWeakGuard;
		weak.Level = 0;
		WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { guard, weak });
		ASSERT_TRUE(npcs.ReadFile());
		std::vector<PackMember> looks;
		for (const rBuildingRec &r : b)
			for (int l = 0; l < 3; ++l) {
				SwmSpec s;
				// The picture number is the level's picture times 10: the mine's first level,
				// 2110, becomes 21100 and the entry "21100.swm".
				s.pictureNumber = (r.LevelPics[0] + l) * 10;
				s.footprint = { { 0, 0 } };
				s.columns = { 0 };
				// The fort is the one building two cells wide, which gives the tests a case of
				// several cells with one occupant.
				s.sizeX = r.Id == kFort ? 2 : 1;
				s.sizeY = 1;
				looks.push_back({ std::to_string(s.pictureNumber) + ".swm", SwmEntryBytes(s) });
			}
		for (int look : { 20200, 20201, 20210, 20180, 20181, 20190, 20191 }) {
			SwmSpec s;
			s.pictureNumber = look;
			s.footprint = { { 0, 0 } };
			s.columns = { 0 };
			looks.push_back({ std::to_string(look) + ".swm", SwmEntryBytes(s) });
		}
		elements.LoadAll(WritePack("Data/Swm.dat", looks));
		city.SetHost(&cityHost);
		city.SetGrid(&grid);
		city.SetTables(&buildings, &npcs);
		// The same table is handed over twice, so what the city changes through this link is what
		// it reads through the other.
		city.SetMutableBuildings(&buildings);
		city.SetElements(&elements);
	}

	// Fixtures of more buildings add their records here.
	virtual void AdjustBuildings(std::vector<rBuildingRec> &) { }

	// Passes the kind on its own and the rest from the sub on. If the handler throws, the message
	// ends there and the changes it made so far remain.
	void Receive(const Body &b)
	{
		const std::string &s = b.Str();
		net::BodyReader reader(static_cast<std::uint8_t>(s[0]), std::string_view(s).substr(1), 2);
		try {
			city.ReceiveMessage(reader);
		} catch (const std::exception &) { // the dispatcher's guard: the handler ends there
		}
	}
	// Sends the whole village as message 92, 1: the owner, a one-byte count, so at most 255
	// entries, then a position and a record from PlacedBytes for each.
	void Load(std::int32_t owner, const std::vector<std::pair<int, std::string>> &entries)
	{
		Body b(92, 1);
		b.I32(owner).U8(static_cast<int>(entries.size()));
		for (const auto &[pos, rec] : entries)
			b.U8(pos).Bytes(rec);
		Receive(b);
	}
	// Sends a single building as message 92, 2, at durability 100, which is full at every level
	// here, and not on fire.
	void Place(int pos, std::uint16_t id, int x, int y, int level = 1, int state = 1, int variant = 0)
	{
		Receive(Body(92, 2).U8(pos).Bytes(PlacedBytes(id, x, y, level, state, 100, 0, variant)));
	}

	// The city holds pointers to all the members before it, so it is declared last and destroyed
	// first.
	TFBuilding buildings;
	TFNpc npcs;
	TSwmData elements;
	FakeCityHost cityHost;
	FakeCityGrid grid;
	TStructManage city;
};

} // namespace orvel::test
