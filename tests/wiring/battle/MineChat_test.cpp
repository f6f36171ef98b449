// A mine blowing under the player's own fighter as the running client tells it: the line lands
// in the main chat box, its parts cut so a long name keeps the line short.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/CharacterStart.h"
#include "shell/ShellBattleField.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

class MineChatTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	static std::string LastLine()
	{
		const TJarvo_CharMsg &pane = *HudWindows().TalkMsgForm->Pane;
		return pane.GetCount() == 0 ? std::string {} : pane.GetItem(pane.GetCount() - 1);
	}
	TStartupLoader loader;
};

TEST_F(MineChatTest, TheOwnFightersMineLineReachesTheChatBoxCut)
{
	struct Case {
		const char *name, *line;
	} cases[] = {
		{ "Sample", "(System):Samplemineblowndamaged" },
		{ "Abcdefghijklmnopqrst", "(System):Abcdefghijklmnopqrstminebdama" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightField field(ShellFightFieldHost(), 0, false, false, 0);
		FightField = &field;
		TPlayer &me = LocalPlayer();
		me.Id = 42;
		me.Name = c.name;
		const std::int32_t slot = test::AddLocalFighter(field, me);
		ASSERT_GE(slot, 1);
		TFightHum &f = field.Fighter(slot);
		f.MineEffects[0] = { 25, 33, static_cast<std::uint16_t>(f.CellX), static_cast<std::uint16_t>(f.CellY) };
		f.ShowArrivalEffects();
		EXPECT_EQ(f.Hp, 0);
		EXPECT_EQ(LastLine(), c.line);
		FightField = nullptr;
	}
}

// A partner of the player: the line names its NPC record, cut shorter than the player's.
TEST_F(MineChatTest, APartnersMineLineNamesItsNpcCutShorter)
{
	struct Case {
		const char *npcName, *line;
	} cases[] = {
		{ "Ann", "(System):Annmineblowndamaged" },
		{ "Abcdefghij", "(System):Abcdefghijmineblowdama" }, // the longest name the table holds
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.npcName);
		rNpcRec partner;
		partner.Id = 12001;
		partner.Name = c.npcName;
		test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { partner });
		TFNpc npcs;
		ASSERT_TRUE(npcs.ReadFile());
		TFNpc *const before = FNpc;
		FNpc = &npcs;
		TFightField field(ShellFightFieldHost(), 0, false, false, 0);
		FightField = &field;
		TPlayer &me = LocalPlayer();
		me.Id = 42;
		FighterValues v;
		v.MaxHp = v.Hp = 50;
		v.Side = 1;
		std::uint8_t entry = 1;
		const std::int32_t slot = field.AddNpcFighter(12001, 5, 14, 4, me.Id, false, v, entry, 0);
		ASSERT_GE(slot, 1);
		TFightHum &f = field.Fighter(slot);
		f.MineEffects[0] = { 26, 12, static_cast<std::uint16_t>(f.CellX), static_cast<std::uint16_t>(f.CellY) };
		f.ShowArrivalEffects();
		EXPECT_EQ(LastLine(), c.line);
		FightField = nullptr;
		FNpc = before;
	}
}

} // namespace
} // namespace orvel
