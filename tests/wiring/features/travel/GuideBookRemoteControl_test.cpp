// The guide book's jump and auto-play in the running client: remote control is auto-play's
// run with its automatic fighting, and ending it for the jump ends the run and frees the
// remote control's bag cell.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/travel/TfirstBookForm.h"
#include "support/ByteString.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

using GuideBookRemoteControlTest = test::SignedInSessionTest;

TEST_F(GuideBookRemoteControlTest, EndingRemoteControlEndsTheRunAndFreesItsCell)
{
	SignIn();
	if (HasFatalFailure()) return;
	GuideBookHost *book = GuideBookHostOf();
	AutoPlayState &run = Player->AutoPlay;
	// Running without automatic fighting is no remote control yet.
	run.AutoPlayOn = 1;
	run.RemoteSlot = 4;
	AutoHost().SetCellLock(4, 10);
	EXPECT_FALSE(book->RemoteControlActive());
	run.AutoOptions[1] = 1;
	ASSERT_TRUE(book->RemoteControlActive());
	book->EndRemoteControl();
	EXPECT_FALSE(book->RemoteControlActive());
	EXPECT_EQ(run.AutoPlayOn, 0);
	EXPECT_EQ(run.RemoteSlot, 0);
	EXPECT_EQ(AutoHost().CellLock(4), 0);
	EXPECT_TRUE(Received(test::Hex("05 12 07")));
	run.AutoOptions[1] = 0;
}

} // namespace
} // namespace orvel
