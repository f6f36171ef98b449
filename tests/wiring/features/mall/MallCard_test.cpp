// The mall's status card and dressing model as the running client fills them from the
// local player: the stats without the equipment totals, the attributes, free points,
// power, rank and EXP flag, and the player's own look on the model.
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "features/housing/TChangeBody.h"
#include "features/mall/MallHost.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class MallCardTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
};

TEST_F(MallCardTest, TheCardReadsTheStatsLessTheEquipmentTotalsAndThePlayersGrowth)
{
	ASSERT_NE(Player, nullptr);
	TPlayer &me = *Player;
	me.MaxHp = 500;
	me.AttrValues[207] = 40; // the equipment totals of max HP and SP
	me.MaxSp = 300;
	me.AttrValues[208] = 25;
	me.AttrValues[210] = 20; // of ATK, DEF, MATK, MDEF, SPD
	me.AttrValues[211] = 21;
	me.AttrValues[215] = 22;
	me.AttrValues[216] = 23;
	me.AttrValues[214] = 24;
	for (std::size_t extra : { 57, 51, 52, 53, 54 }) // what ATK .. SPD add of their own
		me.AttrValues[extra] = 100;
	me.AttrValues[28] = 11; // STR, CON, INT, WIS, AGI
	me.AttrValues[29] = 12;
	me.AttrValues[27] = 13;
	me.AttrValues[33] = 14;
	me.AttrValues[30] = 15;
	me.AttrValues[37] = 6; // free points
	me.AttrValues[66] = 150; // power
	me.AttrValues[67] = 3; // rank
	me.SecondCareer = 1;
	const MallPlayerCard card = Mall()->Card();
	EXPECT_EQ(card.Stat[0], 460);
	EXPECT_EQ(card.Stat[1], 275);
	const int stats[5] = { 41, 42, 43, 44, 45 };
	const int totals[5] = { 20, 21, 22, 23, 24 };
	for (std::size_t i = 0; i < 5; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(card.Stat[i + 2], me.GetAttr(static_cast<std::uint8_t>(stats[i])) - totals[i]);
	}
	const std::int32_t attributes[5] = { 11, 12, 13, 14, 15 };
	for (std::size_t i = 0; i < 5; ++i)
		EXPECT_EQ(card.Attr[i], attributes[i]) << i;
	EXPECT_EQ(card.FreePoints, 6);
	EXPECT_EQ(card.Pow, 150);
	EXPECT_EQ(card.RankIcon, 3);
	EXPECT_EQ(card.ExpFlag, 1);
}

TEST_F(MallCardTest, TheModelWearsThePlayersOwnLookOutOfATransformation)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(ChangeBody, nullptr);
	TPlayer &me = *Player;
	me.BodyType = 7; // the transformation's body
	me.TransformNpcId = 3001;
	me.TransformBodyType = 2; // the player's own
	THuman model(-2);
	Mall()->CopyPlayerLook(model);
	EXPECT_EQ(model.TransformNpcId, 0);
	EXPECT_EQ(model.BodyType, 2);
	EXPECT_EQ(me.TransformNpcId, 3001); // the player stays transformed
}

} // namespace
} // namespace orvel
