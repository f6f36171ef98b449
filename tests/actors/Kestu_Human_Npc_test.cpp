// Dressing a character as an NPC of the table: the heights its first frame gives, read from
// a small sprite set, and the fixed heights of the castles' guards and defenders.
#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "support/FixtureTables.h"
#include "support/NeutralSceneHost.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kPicture = 1005; // action 5 of "001"

// The castles' figures: guards 12083..12085, defenders 20158..20160 of which the gates are
// 20158 and 20160; the rest neutral.
class CastleScene : public NeutralSceneHost {
public:
	bool IsCityGuardNpc(std::uint32_t id) const override { return id >= 12083 && id <= 12085; }
	bool IsCastleDefenceNpc(std::uint32_t id) const override { return id >= 20158 && id <= 20160; }
	bool IsCastleGateNpc(std::uint32_t id) const override { return id == 20158 || id == 20160; }
};

rNpcRec FigureNpc(std::uint16_t id, std::uint8_t sizeClass, std::uint8_t tall)
{
	rNpcRec n;
	n.Id = id;
	n.PicWord = kPicture;
	n.Byte56 = sizeClass;
	n.Byte93 = tall;
	return n;
}

class NpcFigureTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		FixtureSpriteSet npcs;
		npcs.Actions.resize(6);
		FixtureFrame frame = FixtureFrame::Solid(20, 30, 20);
		frame.Top = 30;
		npcs.Actions[5].Palette.Set(20, 200, 100, 40);
		npcs.Actions[5].Strips[0].push_back(frame);
		npcs.Actions[5].Strips[8].push_back(frame); // it stands too
		WriteSpriteFiles(dir, "001", npcs);
		MakeCatalogue();
		WriteTable(dir, TFNpc::Spec,
		    std::vector<rNpcRec> { FigureNpc(13010, 0, 1), FigureNpc(12083, 0, 1), FigureNpc(12085, 0, 0),
		        FigureNpc(20158, 0, 1), FigureNpc(20159, 0, 1), FigureNpc(20160, 0, 1), FigureNpc(13011, 1, 0) });
		ASSERT_TRUE(table.ReadFile());
		FNpc = &table;
		SetSceneHost(&castle);
	}
	void TearDown() override
	{
		SetSceneHost(nullptr);
		FNpc = nullptr;
		ActorsTest::TearDown();
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	TFNpc table;
	CastleScene castle;
};

TEST_F(NpcFigureTest, HeightsByTheSizeClassAndTheCastlesFigures)
{
	struct Case {
		const char *what;
		std::uint32_t npc;
		std::uint16_t height;
	};
	const Case cases[] = {
		{ "a tall figure: 166 less the picture's top", 13010, 136 },
		{ "a city guard", 12083, 146 },
		{ "a city guard not tall: 106 less the top", 12085, 76 },
		{ "a castle gate", 20158, 96 },
		{ "the other castle defender", 20159, 126 },
		{ "the second castle gate", 20160, 96 },
		{ "size class 1: twice the picture's height", 13011, 60 },
	};
	for (const Case &c : cases) {
		THuman h(0);
		h.SetNpc(c.npc);
		EXPECT_EQ(h.FigureHeight, c.height) << c.what;
		EXPECT_EQ(h.StandHeight, c.height) << c.what;
	}
}

} // namespace
} // namespace orvel::test
