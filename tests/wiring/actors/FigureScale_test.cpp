// A figure's scale and its light as the running client answers for them: half size while the player walks
// the map (natural on the sky map), the figure's own drawing scale while the player works, actions are locked, a
// minigame runs or the quiz window shows, and natural size in a window preview whatever
// holds; a preview of a lit figure while the equipment window shows draws only its light; a
// pointed fighter is lit while the battle waits for no fighter's command.
#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "actors/ActorsTestKit.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellHelpers.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"

namespace orvel {
namespace {

// Set "007", action 1000: a 4 x 4 picture at (10, 20) of a 64 x 64 canvas.
class FigureScaleTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		test::FixtureAction action;
		action.Palette.Set(1, 40, 100, 100);
		test::FixtureFrame frame = test::FixtureFrame::Solid(4, 4, 1);
		frame.Left = 10;
		frame.Top = 20;
		action.Strips[12].push_back(frame);
		test::FixtureSpriteSet set;
		set.Actions = { action };
		test::WriteSpriteFiles(dir, "007", set);
		Create(&loader);
		MakeSpriteSet(SpriteSetPlaceOf("007"), SpriteMemoryMode::Full);
		show = FindSpriteSet("007");
		figure.ScreenX = 132;
		figure.ScreenY = 140;
		figure.Motion = 12;
		figure.Kind = KindOtherPlayer;
		figure.Id = 500;
		figure.MapObjectCode = 7;
		figure.DrawScaleX = 20;
		figure.DrawScaleY = 10;
	}
	// The drawn rectangle of the figure's colour (left, top, width, height), or all -1.
	std::array<int, 4> Drawn() const
	{
		const std::uint16_t colour = test::Rgb565(40, 100, 100);
		int left = 800, top = 600, right = -1, bottom = -1;
		for (int y = 0; y < 600; ++y)
			for (int x = 0; x < 800; ++x)
				if (form->BackBuffer[static_cast<std::size_t>(y) * 800 + x] == colour) {
					left = std::min(left, x);
					top = std::min(top, y);
					right = std::max(right, x);
					bottom = std::max(bottom, y);
				}
		if (right < 0) return { -1, -1, -1, -1 };
		return { left, top, right - left + 1, bottom - top + 1 };
	}
	std::array<int, 4> Draw(std::uint8_t scaleReset)
	{
		std::fill(form->BackBuffer.begin(), form->BackBuffer.end(), std::uint16_t { 0 });
		EXPECT_TRUE(show->ReadFrame(1000, 0, 12));
		show->ComposeLayers(1000, &figure, scaleReset, 1, 255, 0, false, 0, 0);
		return Drawn();
	}
	TStartupLoader loader;
	Trole_show *show = nullptr;
	THuman figure { 7 };
};

TEST_F(FigureScaleTest, TheScaleFollowsWhatHoldsThePlayer)
{
	ASSERT_TRUE(show != nullptr && Player != nullptr && SportManage != nullptr && ConundrumGame != nullptr);
	const std::array<int, 4> natural { 110, 128, 4, 4 }, half { 121, 134, 2, 2 }, own { 88, 116, 8, 8 };
	struct Case {
		const char *what;
		std::function<void(bool)> hold;
		std::array<int, 4> drawn;
	};
	const Case cases[] = {
		{ "walking the map", [](bool on) { Player->MoveMode = on ? 0 : 1; }, half },
		{ "walking the sky map",
		    [](bool on) {
			    Player->MoveMode = on ? 0 : 1;
			    Player->MapNo = on ? 58002 : 0;
		    },
		    natural },
		{ "in a battle", [](bool on) { Player->FightState = on ? 2 : 0; }, own },
		{ "actions locked", [](bool on) { FCtrl->DisplayMode = on ? 1 : 0; }, own },
		{ "a minigame", [](bool on) { SportManage->GameNo = on ? 3 : 0; }, own },
		{ "the quiz window", [](bool on) { ConundrumGame->Visible = on; }, own },
	};
	Player->MoveMode = 1;
	EXPECT_EQ(Draw(1), natural);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		c.hold(true);
		EXPECT_EQ(Draw(1), c.drawn);
		EXPECT_EQ(Draw(0), natural); // a window preview keeps the natural size
		c.hold(false);
	}
	EXPECT_EQ(Draw(1), natural);
}

// A window preview of a figure lit as its own, while the equipment window shows, draws its
// light alone (an additive pass, not the figure's colour) and never counts as pointed.
TEST_F(FigureScaleTest, ALitPreviewWhileTheEquipmentWindowShowsDrawsOnlyItsLight)
{
	ASSERT_TRUE(show != nullptr && Player != nullptr && Jarvo_EquipForm2 != nullptr);
	Player->MoveMode = 1;
	figure.HighlightOwn = 1;
	const std::array<int, 4> natural { 110, 128, 4, 4 }, none { -1, -1, -1, -1 };
	Jarvo_EquipForm2->Visible = false;
	EXPECT_EQ(Draw(0), natural);
	Jarvo_EquipForm2->Visible = true;
	EXPECT_EQ(Draw(0), none);
	EXPECT_NE(form->BackBuffer[static_cast<std::size_t>(129) * 800 + 111], 0); // the light
	Jarvo_EquipForm2->Visible = false;
}

// A fighter under the pointer is lit (an additive pass over its colour) only while a battle
// field runs and no fighter stands ready for its command.
TEST_F(FigureScaleTest, APointedFighterIsLitWhileNoFighterAwaitsItsCommand)
{
	ASSERT_TRUE(show != nullptr && Player != nullptr && fMouse != nullptr);
	Player->MoveMode = 1;
	figure.FighterSlot = 2;
	fMouse->X = 111;
	fMouse->Y = 129;
	const std::uint16_t colour = test::Rgb565(40, 100, 100);
	const auto pixel = [this] { return form->BackBuffer[static_cast<std::size_t>(129) * 800 + 111]; };
	Draw(1);
	EXPECT_EQ(pixel(), colour); // no battle field: the figure alone
	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	Draw(1);
	EXPECT_NE(pixel(), colour);
	EXPECT_NE(pixel(), 0);
	const std::int32_t slot = test::AddLocalFighter(field, LocalPlayer());
	ASSERT_GE(slot, 1);
	field.ActingSlot = slot;
	TFightHum &acting = field.Fighter(slot);
	acting.Active = 1;
	acting.ActionBusy = 0;
	acting.Commanded = 0;
	Draw(1);
	EXPECT_EQ(pixel(), colour); // the acting fighter awaits its command
	acting.Commanded = 1;
	Draw(1);
	EXPECT_NE(pixel(), colour);
	FightField = nullptr;
}

} // namespace
} // namespace orvel
