// The model a window's figure is drawn with, in the running client: the replacement id of
// an NPC figure, the game-master model, the utensil figures and the NPC pictures drawn in
// place of others.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel {
namespace {

class RoleImageModelTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		ASSERT_NE(FCtrl, nullptr);
		rNpcRec plain, shop;
		plain.Id = 7;
		plain.PicWord = 8050;
		shop.Id = 9;
		shop.PicWord = 8004;
		test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { plain, shop });
		ASSERT_TRUE(npcs.ReadFile());
		previous = FNpc;
		FNpc = &npcs;
	}
	void TearDown() override
	{
		FNpc = previous;
		FCtrl->LoggedIn = 0;
		LocalPlayer().SecondMapNo = 0;
	}
	TFNpc npcs;
	TFNpc *previous = nullptr;
};

TEST_F(RoleImageModelTest, TheModelByBodyTypeAndId)
{
	using Model = std::optional<RoleModelDraw>;
	struct Case {
		std::uint8_t bodyType;
		std::uint32_t id;
		std::uint16_t replacement;
		std::uint8_t loggedIn;
		std::uint16_t secondMap;
		Model model;
	} cases[] = {
		{ 3, 0, 0, 1, 0, RoleModelDraw { 4603, "004f" } },
		{ 4, 0, 0, 1, 0, RoleModelDraw { 5603, "005f" } },
		{ 0, 7, 0, 1, 0, RoleModelDraw { 8050, "008" } },
		{ 0, 9, 0, 1, 0, RoleModelDraw { 8181, "008" } },
		{ 0, 7, 9, 1, 0, RoleModelDraw { 8181, "008" } }, // the replacement's picture
		{ 0, 8, 0, 1, 0, std::nullopt }, // not in the table
		{ 0, 150, 0, 1, 0, RoleModelDraw { 8099, "008", true } },
		{ 0, 7, 400, 1, 0, RoleModelDraw { 8099, "008", true } },
		{ 0, 7, 0, 0, 150, RoleModelDraw { 8099, "008", true } }, // logged out on a staff number
		{ 0, 7, 0, 1, 150, RoleModelDraw { 8050, "008" } },
		{ 0, 7, 0, 0, 600, RoleModelDraw { 8050, "008" } },
		{ 250, 39117, 0, 1, 0, RoleModelDraw { 9054, "009" } }, // utensil 3
		{ 250, 39438, 0, 1, 0, RoleModelDraw { 9105, "009" } }, // utensil 12
		{ 250, 7, 0, 1, 0, RoleModelDraw { 9087, "009" } }, // no utensil
		{ 1, 7, 0, 1, 0, std::nullopt },
		{ 2, 7, 0, 1, 0, std::nullopt },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(::testing::Message()
		    << int(c.bodyType) << " " << c.id << " " << c.replacement << " " << int(c.loggedIn) << " " << c.secondMap);
		THuman figure { -2 };
		figure.BodyType = c.bodyType;
		figure.Id = c.id;
		figure.TransformNpcId = c.replacement;
		figure.NpcLookByte = 2;
		FCtrl->LoggedIn = c.loggedIn;
		LocalPlayer().SecondMapNo = c.secondMap;
		EXPECT_EQ(RoleImageModelOf(figure), c.model);
	}
}

TEST_F(RoleImageModelTest, TheGameMasterModelIsDrawnInTheDefaultColours)
{
	FCtrl->LoggedIn = 1;
	THuman figure { -2 };
	figure.BodyType = 0;
	for (const std::uint32_t id : { 7u, 150u }) {
		figure.Id = id;
		figure.PartColour2.fill(7);
		DrawRoleImageAt(figure, 10, 20);
		EXPECT_EQ(figure.PartColour2.front(), id == 150 ? 4 : 7) << id;
		EXPECT_EQ(figure.PartColour2.back(), id == 150 ? 4 : 7) << id;
	}
}

// A battle team head draws another player in its own colours; any other fighter from the
// plain colours, a pet kind (12004 is the second) in the local player's pet look of its kind.
TEST_F(RoleImageModelTest, ATeamHeadWearsThePlayersPetLook)
{
	LocalPlayer().PetCodes[2] = 123456789;
	std::array<std::uint8_t, 45> plain {}, pet {};
	plain.fill(4);
	pet.fill(4);
	for (const auto &[at, digits] : { std::pair { 39, 123 }, std::pair { 3, 456 }, std::pair { 6, 789 } })
		for (int i = 0; i < 3; ++i)
			pet[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(digits / (i == 0 ? 100 : i == 1 ? 10 : 1) % 10);
	std::array<std::uint8_t, 45> own {};
	own.fill(7);
	struct Case {
		const char *what;
		std::uint32_t id;
		bool otherPlayer;
		std::array<std::uint8_t, 45> look;
	};
	const Case cases[] = {
		{ "another player", 5, true, own },
		{ "a plain NPC", 7, false, plain },
		{ "a pet kind", 12004, false, pet },
	};
	for (const Case &c : cases) {
		THuman figure { -2 };
		figure.Id = c.id;
		figure.BodyType = c.otherPlayer ? 3 : 0;
		figure.PartColour2 = own;
		DrawTeamHeadAt(figure, c.otherPlayer, 10, 20);
		EXPECT_EQ(figure.PartColour2, c.look) << c.what;
	}
	LocalPlayer().PetCodes[2] = 444444444;
}

} // namespace
} // namespace orvel
