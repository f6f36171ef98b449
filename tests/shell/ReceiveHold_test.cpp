// The frame tick and the received bodies' hold: a hold stops the hand-over for the rest of
// its frame and for as long as a screen transition runs, and ends with the first frame
// that runs none, so a hold nothing else releases (another character's entry, a kind 101
// or an inn rest that no scene will end) never stops receiving for good.
#include "WorldTestSupport.h"
#include "platform/Headless.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Ctrl.h"

namespace orvel {
namespace {

class ReceiveHoldTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void Frame()
	{
		headless.AdvanceTime(30);
		form->DXTimer1Timer();
	}
	std::size_t Queued() { return form->Connection().RecvQueue().size(); }
};

TEST_F(ReceiveHoldTest, AHoldLastsUntilTheNextFrameWithoutATransition)
{
	for (std::uint8_t hold : { 1, 6 }) {
		for (int i = 0; i < 3; ++i)
			form->Hobra_AddRevQueue(std::string("\xC9\x00", 2));
		FCtrl->HoldFlag = hold;
		form->TransKind = 5;
		Frame();
		EXPECT_EQ(Queued(), 3u) << int(hold); // held while the transition runs
		form->TransKind = 0;
		form->TransStep = 0;
		Frame();
		EXPECT_EQ(FCtrl->HoldFlag, 0) << int(hold);
		EXPECT_EQ(Queued(), 0u) << int(hold);
	}
}

TEST_F(ReceiveHoldTest, AHoldSetByABodyWaitsForALaterFrame)
{
	// Kind 101 holds: the body behind it stays for the next frame.
	form->Hobra_AddRevQueue(std::string("\x65\x03", 2));
	form->Hobra_AddRevQueue(std::string("\xC9\x00", 2));
	Frame();
	EXPECT_EQ(FCtrl->HoldFlag, 1);
	EXPECT_EQ(Queued(), 1u);
	Frame();
	EXPECT_EQ(Queued(), 0u);
}

} // namespace
} // namespace orvel
