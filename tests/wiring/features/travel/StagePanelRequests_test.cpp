// The stage module test panel's requests, byte for byte through the running client's send
// state: "Return 2" sends the places "Record 2" remembered, newest first, and then map 0
// at 0, 0; "Teleport" leaves the remembered places as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/Kestu_Player.h"
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/TravelFakes.h"
#include "net/SendFixture.h"
#include "shell/ShellRoute.h"
#include "shell/WalkingShell.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// Each test presses the panel's buttons directly and compares the bytes that reach the send
// fixture. The panel takes the player's and the NPCs' places from the fake host, so a test moves
// either by assigning to it. SetUp installs the send states, the player and the host before it
// makes the panel, and TearDown destroys the panel while the host is still set.
class StagePanelRequests : public net::testing::SendTest {
protected:
	TPlayer player;
	net::testing::SendingThrough<test::FakeTravelHost> host { connect };
	std::unique_ptr<TFaspo_MenuForm> panel;

	void SetUp() override
	{
		SendTest::SetUp();
		InstallTravelSendState(connect);
		InstallWalkingSendStates(connect);
		Player = &player;
		SetTravelHost(&host);
		panel = std::make_unique<TFaspo_MenuForm>();
		Faspo_MenuForm = panel.get();
	}
	void TearDown() override
	{
		panel.reset();
		SetTravelHost(nullptr);
		Player = nullptr;
		SendTest::TearDown();
	}
	// Taking empties the record, so a second call returns only what was sent since the first.
	std::string Sent() { return TakeSentHex(); }
};

TEST_F(StagePanelRequests, ReturnSendsTheRememberedPlacesNewestFirst)
{
	host.player = { 30, 40, 100 };
	panel->Record2Button->OnMouseDown();
	host.player = { 50, 60, 101 };
	panel->Record2Button->OnMouseDown();
	EXPECT_EQ(Sent(), "");
	// Two places are recorded, so the third press finds none left and yields the map 0 request.
	for (int i = 0; i < 3; ++i)
		panel->Return2Button->OnMouseDown();
	// After 58 02 come the map in four bytes, then x and y in two each, low byte first: 65 is map
	// 101, 32 is 50, 3C is 60.
	EXPECT_EQ(Sent(),
	    "58 02 65 00 00 00 32 00 3C 00 | 58 02 64 00 00 00 1E 00 28 00 | 58 02 00 00 00 00 00 00 00 00");
}

TEST_F(StagePanelRequests, TeleportNamesTheNpcsPlaceAndKeepsTheRememberedOnes)
{
	host.player = { 30, 40, 100 };
	panel->Record2Button->OnMouseDown();
	host.npcs[3] = { 70, 80 };
	host.npcs[4] = { 30, 40 }; // where the player stands
	EXPECT_EQ(panel->IndexField->Text, "NPCIDX");
	panel->TeleportButton->OnMouseDown();
	panel->IndexField->OnMouseDown();
	EXPECT_EQ(panel->IndexField->Text, "");
	panel->IndexField->SetText("4");
	panel->TeleportButton->OnMouseDown();
	// Covers both presses: the placeholder text and NPC 4 each send nothing.
	EXPECT_EQ(Sent(), "");
	panel->IndexField->SetText("3");
	panel->TeleportButton->OnMouseDown();
	// The NPC supplies only 70, 80 (46, 50); map 100 (64) is the player's.
	EXPECT_EQ(Sent(), "58 02 64 00 00 00 46 00 50 00");
	panel->Return2Button->OnMouseDown();
	EXPECT_EQ(Sent(), "58 02 64 00 00 00 1E 00 28 00");
}

TEST_F(StagePanelRequests, TheReleaseButtonsSendTheirBareRequests)
{
	panel->SuccessButton->OnMouseUp();
	panel->FailureButton->OnMouseUp();
	panel->ClearRecordButton->OnMouseUp();
	panel->EndReturnButton->OnMouseUp();
	// Four buttons give five requests, because "End Return" sends 58 05 before its 58 06.
	EXPECT_EQ(Sent(), "58 04 | 58 03 | 58 05 | 58 05 | 58 06");
}

} // namespace
} // namespace orvel
