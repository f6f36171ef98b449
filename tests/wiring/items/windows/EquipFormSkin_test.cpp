// The status window as the running client makes it: a skin's text colour, given to every
// window through the window handler, reaches the window's inventory cells and its worn
// icons, whose counts and names are drawn in it; a later skin replaces the colour.
#include <gtest/gtest.h>

#include "items/windows/Jarvo_EquipForm2.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

class EquipFormSkinTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(EquipFormSkinTest, TheSkinColourReachesTheCellsAndTheWornIcons)
{
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	ASSERT_NE(MainUIHandler(), nullptr);
	for (const TColor colour : { TColor { 0x00FFFF }, TColor { 0x102030 } }) {
		MainUIHandler()->SetFontColor(colour);
		EXPECT_EQ(Jarvo_EquipForm2->FontColor, colour);
		for (std::size_t i = 0; i < Jarvo_EquipForm2->Cells.size(); ++i)
			EXPECT_EQ(Jarvo_EquipForm2->Cells[i]->FontColor, colour) << "cell " << i;
		for (std::size_t i = 0; i < Jarvo_EquipForm2->LookIcons.size(); ++i)
			EXPECT_EQ(Jarvo_EquipForm2->LookIcons[i]->FontColor, colour) << "worn icon " << i;
	}
}

} // namespace
} // namespace orvel
