// The pet status pop-up in the running client: in the player's own house, while he uses a
// partner-training piece, every order is refused and the party window's order bytes stay.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/party/TeamWindow.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

// Runs one pet order through the pop-up for four pairings of furniture piece and house owner, and
// reads the result from the party window's row byte. The piece, the house owner and the player's
// furniture number are shared client state, so the test saves or resets them around the cases.
class PetStatusHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(PetStatusHostTest, TrainingInTheOwnHouseRefusesEveryOrder)
{
	ASSERT_NE(PetStatusForm, nullptr);
	ASSERT_NE(Wenki_TeamForm, nullptr);
	TPlayer &me = LocalPlayer();
	TGdUtensil &piece = Utensils().Utensil(5);
	const std::int32_t itemWas = piece.ItemId;
	const std::uint16_t numberWas = piece.FurnitureNo;
	const std::int32_t ownerWas = Utensils().OwnerId;
	piece.FurnitureNo = 12;
	// The piece counts as in use because this number matches its FurnitureNo, not its index 5.
	me.UtensilInUse = 12;
	struct Case {
		const char *what;
		std::int32_t item;
		bool ownHouse;
		bool refused;
	};
	const Case cases[] = {
		{ "the first training piece at home", 39105, true, true },
		{ "the second training piece at home", 39100, true, true },
		{ "a training piece in another's house", 39105, false, false },
		{ "another piece at home", 39101, true, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		piece.ItemId = c.item;
		// Any id other than the player's own makes it another's house; one higher will do.
		Utensils().OwnerId = c.ownHouse ? static_cast<std::int32_t>(me.Id) : static_cast<std::int32_t>(me.Id) + 1;
		// 9 is a marker set anew for each case: a refused order leaves it, an accepted order 1
		// overwrites it with 0.
		Wenki_TeamForm->RowState[3] = 9;
		PetStatusForm->Slot = 3;
		PetStatusForm->Show();
		PetStatusForm->SetPetOrder(1);
		// The pop-up closes either way, so only the row byte tells refusal from acceptance.
		EXPECT_FALSE(PetStatusForm->Visible);
		EXPECT_EQ(Wenki_TeamForm->RowState[3], c.refused ? 9 : 0);
	}
	piece.ItemId = itemWas;
	piece.FurnitureNo = numberWas;
	Utensils().OwnerId = ownerWas;
	me.UtensilInUse = 0;
}

} // namespace
} // namespace orvel
