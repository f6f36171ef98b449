// The characters' world as the running client answers it: an attribute change reaches the
// windows that show it; the paged character window hides the figures.
#include <array>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Player.h"
#include "features/trade/ServiceWindows.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "shell/CharacterStart.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class ActorWorldTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { Doska_AttrRegressForm = nullptr; }
};

// Statistics 27 to 30 reset the shown attribute-reset window; other codes, or the window
// hidden, leave its choice.
TEST_F(ActorWorldTest, TheFourStatisticsResetTheShownAttributeResetWindow)
{
	TDoska_AttrRegressForm window;
	Doska_AttrRegressForm = &window;
	struct Case {
		std::uint8_t code;
		bool shown;
		std::uint16_t chosenAfter;
	} cases[] = { { 27, true, 0 }, { 30, true, 0 }, { 31, true, 12 }, { 26, true, 12 }, { 28, false, 12 } };
	for (const Case &c : cases) {
		window.Visible = c.shown;
		window.ChosenSkill = 12;
		LocalPlayer().SetAttr(c.code, 5, 0);
		EXPECT_EQ(window.ChosenSkill, c.chosenAfter) << int(c.code) << " " << c.shown;
	}
}

// A level change of the own character drops the status window's unsent attribute points;
// another attribute, or another character's level, keeps them.
TEST_F(ActorWorldTest, TheOwnNewLevelDropsTheUnsentAttributePoints)
{
	auto form = std::make_unique<TJarvo_EquipForm2>();
	TJarvo_EquipForm2 *was = std::exchange(Jarvo_EquipForm2, form.get());
	const std::array<std::uint16_t, 6> pending { 0, 2, 0, 1, 0, 3 };
	form->PendingPoints = pending;
	TFollowNpc partner(0, 0);
	partner.SetAttr(35, 20, 0);
	LocalPlayer().SetAttr(24, 2, 0);
	EXPECT_EQ(form->PendingPoints, pending);
	LocalPlayer().SetAttr(35, 12, 0);
	EXPECT_EQ(form->PendingPoints, (std::array<std::uint16_t, 6> {}));
	Jarvo_EquipForm2 = was;
}

// Every figure asks each frame whether the paged character window covers the scene: a
// window made after the first question is found, and its flag is read as it stands.
TEST_F(ActorWorldTest, ThePagedCharacterWindowIsFoundOnceMadeAndReadLive)
{
	const ActorWorld &w = ActorsWorld();
	EXPECT_FALSE(w.HumInfoPagesShown());
	TJarvo_Form &pages = AddWindow("Cirva_SHowHumInfoForm", true, "TCirva_SHowHumInfoForm");
	EXPECT_TRUE(w.HumInfoPagesShown());
	pages.Visible = false;
	EXPECT_FALSE(w.HumInfoPagesShown());
}

// On furniture the own character turns towards a click only on the piece 39116, found by
// its placed number among the house's pieces.
TEST_F(ActorWorldTest, OnFurnitureOnlyThePieceThatTurnsLetsTheCharacterTurn)
{
	TGdUtensil &piece = Utensils().Utensil(5);
	const std::int32_t itemWas = piece.ItemId;
	const std::uint16_t numberWas = piece.FurnitureNo;
	piece.FurnitureNo = 12;
	TPlayer &me = LocalPlayer();
	me.ScreenX = 400;
	me.ScreenY = 300;
	me.ActionCode = 28;
	const struct {
		std::int32_t item;
		std::uint8_t motion;
	} cases[] = { { 39101, 28 }, { 39116, 29 } };
	for (const auto &c : cases) {
		piece.ItemId = c.item;
		me.RidingFlag = 12;
		me.Motion = 28;
		me.TurnToScreenPoint(500, 400);
		EXPECT_EQ(me.Motion, c.motion) << c.item;
	}
	me.RidingFlag = 0;
	piece.ItemId = itemWas;
	piece.FurnitureNo = numberWas;
}

} // namespace
} // namespace orvel
