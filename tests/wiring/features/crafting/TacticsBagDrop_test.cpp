// The tactics bags' windows in the running client: an item dropped from the bag on a
// position icon goes into the bag of the window holding that icon, window 0's included,
// whose icons carry the same tags as window 1's.
#include <gtest/gtest.h>

#include "features/crafting/TacticsBag.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class TacticsBagDropTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(TacticsBagDropTest, ADropGoesIntoTheBagOfTheWindowHoldingTheIcon)
{
	ASSERT_NE(Ruvo_TacticsBagManage, nullptr);
	ItemWindowHost *host = ItemWindows().Host;
	ASSERT_NE(host, nullptr);
	for (const int window : { 0, 1, 2 }) {
		SCOPED_TRACE(window);
		for (TRuvo_TacticsBagForm *w : Ruvo_TacticsBagManage->Windows) {
			w->LastSlot = 0;
			w->Visible = true;
		}
		TRuvo_TacticsBagForm &into = *Ruvo_TacticsBagManage->Windows[static_cast<std::size_t>(window)];
		const THobra_EquipImage &icon = *into.Icons[2];
		EXPECT_EQ(icon.Tag, window == 0 ? 2 : (window - 1) * 5 + 2);
		EXPECT_TRUE(host->DropOnElement(icon, 7, 1605));
		for (TRuvo_TacticsBagForm *w : Ruvo_TacticsBagManage->Windows)
			EXPECT_EQ(w->LastSlot, w == &into ? 7 : 0) << "window " << w->Index();
	}
	// A hidden window takes nothing; nor does the window's own picture.
	TRuvo_TacticsBagForm &first = *Ruvo_TacticsBagManage->Windows[1];
	first.LastSlot = 0;
	host->DropOnElement(first, 7, 1605);
	EXPECT_EQ(first.LastSlot, 0);
	first.Visible = false;
	host->DropOnElement(*first.Icons[1], 7, 1605);
	EXPECT_EQ(first.LastSlot, 0);
	for (TRuvo_TacticsBagForm *w : Ruvo_TacticsBagManage->Windows)
		w->Visible = false;
}

} // namespace
} // namespace orvel
