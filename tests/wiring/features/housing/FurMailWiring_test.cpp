// The mailbox's maid figure in the running client: the spare figure takes the maid NPC as
// a window figure and wears the look of the partner slot that holds her.
#include <memory>
#include <vector>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/housing/FurMailHost.h"
#include "features/housing/HousingHost.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

constexpr std::uint16_t kMaidNpc = 30021;

class MaidFigureTest : public test::WorldWindowTest {
protected:
	~MaidFigureTest() override
	{
		if (Player != nullptr) LocalPlayer().PartnerSlot[4].reset();
	}
	TStartupLoader loader;
};

TEST_F(MaidFigureTest, TheSpareFigureBecomesTheMaidInHerPartnersLook)
{
	rNpcRec maid;
	maid.Id = kMaidNpc;
	maid.Name = "Nell";
	test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { maid });
	Create(&loader);
	ASSERT_NE(FNpc, nullptr);
	FurMailHost *mail = HousingWindows().Mail;
	ASSERT_NE(mail, nullptr);
	THuman *figure = SpareFigure(1);
	ASSERT_NE(figure, nullptr);
	LocalPlayer().PartnerSlot[4] = std::make_unique<TFollowNpc>(4, 0);
	TFollowNpc &partner = *LocalPlayer().PartnerSlot[4];
	partner.Id = kMaidNpc;
	partner.PartColour2.fill(7);
	mail->DrawMaidFigure(kMaidNpc, 195, 291, true);
	EXPECT_EQ(figure->Id, kMaidNpc);
	EXPECT_EQ(figure->MapObjectCode, -2);
	EXPECT_EQ(figure->PartColour2, partner.PartColour2);
	// An NPC the table does not hold leaves the figure as it was.
	mail->DrawMaidFigure(kMaidNpc + 1, 195, 291, false);
	EXPECT_EQ(figure->Id, kMaidNpc);
}

} // namespace
} // namespace orvel
