// The city's test fixture: a recording host, a grid on plain square cells, a generated
// building table of a dozen records and an NPC table with the guard, the scene elements of
// their looks, and helpers that build message bodies from their fields.
#pragma once

#include <bit>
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
#include "world/WorldTestKit.h"

namespace orvel::test {

class FakeCityHost final : public CityHost {
public:
	std::int32_t PlayerId() const override { return playerId; }
	std::uint16_t PlayerMap() const override { return map; }
	std::int32_t PlayerX() const override { return x; }
	std::int32_t PlayerY() const override { return y; }
	void PutPlayer(std::int32_t X, std::int32_t Y) override
	{
		x = X;
		y = Y;
		puts.push_back({ X, Y });
	}
	bool FireBrigadeOut() const override { return brigade; }
	void SetFireBrigadeOut(bool Out) override { brigade = Out; }
	void SetProtection(bool, bool) override { }
	void SetProtectionSecond(bool) override { }
	std::uint8_t PlayerMode() const override { return 0; }
	bool PlayerArrived() const override { return arrived; }
	bool WorldVillageMode() const override { return villageMode; }
	bool TeleportBlocked() const override { return teleportBlocked; }
	bool InTeam() const override { return inTeam; }
	std::int32_t TotalLevel() const override { return totalLevel; }
	bool InCastleSiegeBattle() const override { return siege; }
	void StopWalking() override { ++stops; }
	void Ask(std::string_view Text, std::function<void()> OnOk) override
	{
		asked.emplace_back(Text);
		answer = std::move(OnOk);
	}
	std::int32_t GrownGuardLevel(std::uint16_t, std::int32_t Level) override { return Level; }
	std::uint8_t CityStage() const override { return stage; }
	void SetCityStage(std::uint8_t Stage) override { stage = Stage; }
	void LoadGround(std::string_view Name) override { ground = std::string(Name); }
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
	void Send(std::uint8_t Kind, std::uint8_t Sub) override { sent.push_back({ Kind, Sub }); }
	void Event(CityEvent, std::int32_t) override { }
	void Forward(CityRoute Route, net::BodyReader &) override { forwarded.push_back(Route); }
	bool ActionWindowShown() const override { return false; }
	void DrawTextBox(std::int32_t, std::int32_t, std::int32_t, std::uint32_t, std::string_view) override { }
	std::int32_t ViewLeft() const override { return 0; }
	std::int32_t ViewTop() const override { return 0; }
	std::int32_t TaskWindowSlot() const override { return 0; }
	std::string ItemName(std::uint16_t) const override { return "Shield"; }
	std::string NpcName(std::uint16_t) const override { return "Hades"; }
	std::uint16_t CityCardItem(std::uint16_t) const override { return 0; }
	std::string ResourceText(std::int32_t) const override { return {}; }
	double Now() const override { return now; }
	std::uint32_t FrameTick() const override { return tick; }

	bool arrived = false, villageMode = true, teleportBlocked = false, inTeam = false, siege = false;
	std::int32_t totalLevel = 20;
	int stops = 0;
	std::vector<std::string> asked;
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
	void Clear() override
	{
		records.clear();
		cells.clear();
	}
	void Store(int Position, const rPlacedBuildingRec &Record, const TSceElementRec &Look, int) override
	{
		Forget(Position);
		records[Position] = Record;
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
		return it != cells.end() ? it->second : 0;
	}
	GridCell Step(GridCell C, int Dir) const override
	{
		switch (Dir) {
		case 1: return { C.X, C.Y - 1 };
		case 2: return { C.X + 1, C.Y };
		case 3: return { C.X - 1, C.Y };
		case 4: return { C.X, C.Y + 1 };
		default: return C;
		}
	}
	bool StageAccepts(int Column, int Row, int) const override { return !outside.contains({ Column, Row }); }
	ScreenPoint CellPixel(int X, int Y) const override { return { X * 10, Y * 10 }; }
	void SetGridEdge(int) override { }

	std::map<int, rPlacedBuildingRec> records;
	std::map<std::pair<int, int>, int> cells;
	std::set<std::pair<int, int>> outside;
};

// Little-endian body writer for the kind-92 messages.
class Body {
public:
	Body(std::uint8_t kind, std::uint8_t sub) { bytes_ = { static_cast<char>(kind), static_cast<char>(sub) }; }
	Body &U8(int v)
	{
		bytes_.push_back(static_cast<char>(v));
		return *this;
	}
	Body &U16(int v) { return U8(v & 0xFF).U8(v >> 8 & 0xFF); }
	Body &I32(std::int32_t v) { return U16(v & 0xFFFF).U16(static_cast<std::uint32_t>(v) >> 16); }
	Body &F32(float v)
	{
		const auto u = std::bit_cast<std::uint32_t>(v);
		return U16(static_cast<int>(u & 0xFFFF)).U16(static_cast<int>(u >> 16));
	}
	Body &Bytes(const std::string &b)
	{
		bytes_ += b;
		return *this;
	}
	const std::string &Str() const { return bytes_; }

private:
	std::string bytes_;
};

std::string PlacedBytes(std::uint16_t id, int x, int y, int level, int state, int durability, int fire = 0, int variant = 0);

} // namespace orvel::test
