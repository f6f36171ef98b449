// The building placement manager's test fixture: a building table with placement bytes
// for the buildings the city's own rules name (98 to 140), the scene elements of their
// looks and of the road pictures, and a manager set up as the world entry does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/TFBuilding.h"
#include "data/TFItem.h"
#include "features/village/Yorva_Architecture.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "world/Hobra_Swm.h"
#include "world/WorldTestKit.h"

namespace orvel::test {

struct LookSize {
	std::uint16_t id;
	std::uint8_t rows, columns;
};
// Building 100 stands on two rows of three cells, 102 on no rows of two and 103 on two rows
// of none; the others on one cell.
constexpr std::array kArchitectureLooks { LookSize { 98, 1, 1 }, LookSize { 99, 1, 1 }, LookSize { 100, 2, 3 },
	LookSize { 102, 0, 2 }, LookSize { 103, 2, 0 }, LookSize { 122, 1, 1 }, LookSize { 124, 1, 1 },
	LookSize { 136, 1, 1 }, LookSize { 138, 1, 1 }, LookSize { 140, 1, 1 } };

// The road pictures chosen by a road's neighbours.
constexpr std::array kRoadLooks { 20240, 20241, 20250, 20251, 20260, 20261, 20270, 20271, 20280, 20281, 20290, 20291,
	20292, 20293, 20300 };

inline rPlacedBuildingRec Placed(std::uint16_t id, int x, int y, int level = 1)
{
	rPlacedBuildingRec r;
	r.Id = id;
	r.X = static_cast<std::uint8_t>(x);
	r.Y = static_cast<std::uint8_t>(y);
	r.Level = static_cast<std::uint8_t>(level);
	return r;
}

class ArchitectureTest : public testkit::WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		std::vector<rBuildingRec> table;
		std::vector<PackMember> looks;
		for (const LookSize &l : kArchitectureLooks) {
			rBuildingRec b;
			b.Id = l.id;
			b.Name = "B" + std::to_string(l.id);
			const auto pic = static_cast<std::uint16_t>(l.id * 10);
			b.LevelPics = { pic, pic, pic };
			table.push_back(b);
			SwmSpec s;
			s.pictureNumber = pic * 10;
			s.footprint = { { 0, 0 } };
			s.columns = { 0 };
			s.sizeX = l.rows;
			s.sizeY = l.columns;
			looks.push_back({ std::to_string(s.pictureNumber) + ".swm", SwmEntryBytes(s) });
		}
		WriteTable(dir, TFBuilding::Spec, table);
		ASSERT_TRUE(buildings.ReadFile());
		for (const int picture : kRoadLooks) {
			SwmSpec s;
			s.pictureNumber = picture;
			s.footprint = { { 0, 0 } };
			s.columns = { 0 };
			looks.push_back({ std::to_string(picture) + ".swm", SwmEntryBytes(s) });
		}
		elements.LoadAll(WritePack("Data/Swm.dat", looks));
		m.SetLooks(&buildings, &elements);
		m.SetUpForEntry(&items);
	}

	int PathLength(GridPoint from, GridPoint to, int floor = 3)
	{
		const GridPoint a = m.Grid().CellCentre(from.X, from.Y), b = m.Grid().CellCentre(to.X, to.Y);
		std::array<GridPoint, 71> path {};
		int count = 0;
		m.FindPath({ a.X - m.Grid().OX, a.Y - m.Grid().OY }, { b.X - m.Grid().OX, b.Y - m.Grid().OY }, 1, 70, count,
		    path, floor);
		return count;
	}

	TFBuilding buildings;
	TSwmData elements;
	TFItem items;
	TArchitectureMng m;
};

} // namespace orvel::test
