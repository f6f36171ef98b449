// The scene lights in the running client: a light between two city building cells finds
// their pixel points in the local player's building placement grid, and a cell outside
// that grid has none.
#include "features/village/Yorva_Architecture.h"
#include "shell/WorldTestSupport.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/LightHost.h"

namespace orvel {
namespace {

class SceneLightTest : public test::WorldWindowTest {};

TEST_F(SceneLightTest, BuildingCellsArePlacedByTheCityGrid)
{
	CreateBare();
	const TArchitectureMng *grid = WiredArchitecture();
	ASSERT_NE(grid, nullptr);
	const std::int32_t w = grid->Grid().XCount, h = grid->Grid().YCount;
	ASSERT_GT(w, 1);
	ASSERT_GT(h, 1);
	struct Case {
		std::int32_t x, y;
		bool inside;
	} cases[] = {
		{ 1, 1, true },
		{ w, h, true },
		{ w / 2, h / 3, true },
		{ 0, 1, false },
		{ 1, 0, false },
		{ w + 1, 1, false },
		{ 1, h + 1, false },
		{ -1, -1, false },
		{ 70000, 1, false }, // beyond 16 bits
	};
	for (const Case &c : cases) {
		const ScreenPoint p = GetLightHost().BuildingCellToPixel(c.x, c.y);
		if (!c.inside) {
			EXPECT_EQ(p.X, -1) << c.x << "," << c.y;
			EXPECT_EQ(p.Y, -1) << c.x << "," << c.y;
			continue;
		}
		const GridPoint want = grid->CellToPixel({ c.x, c.y });
		EXPECT_EQ(p.X, want.X) << c.x << "," << c.y;
		EXPECT_EQ(p.Y, want.Y) << c.x << "," << c.y;
	}
}

} // namespace
} // namespace orvel
