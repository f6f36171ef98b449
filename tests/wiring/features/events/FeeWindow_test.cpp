// The fee and points window as the running client answers it: the explanation read from
// the game folder, the server's fee state (34/2) rewriting it through the dispatcher while
// the window stays hidden, the switch request sent as the two bytes 34 and 2, and the close
// button bringing the explanation and the switch button back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/Gormi_MixItem.h"
#include "net/Kestu_Connect.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {
namespace {

class FeeWindowTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		dir.Write("txt/charge.txt", "Play by the month or by points.\r\nA month costs 379 points.\r\n");
		Create(&loader);
		net::MaySend = 1;
	}
	void TearDown() override { net::MaySend = 0; }
	std::size_t SentFrames(std::string_view body) const
	{
		std::size_t count = 0;
		for (const std::string &frame : form->Connection().SendQueue())
			if (frame.size() >= body.size() && frame.compare(frame.size() - body.size(), body.size(), body) == 0) ++count;
		return count;
	}
	TStartupLoader loader;
};

TEST_F(FeeWindowTest, TheFeeStateReplacesTheExplanationUntilTheWindowIsClosed)
{
	ASSERT_NE(Gormi_Charge, nullptr);
	TGormi_Charge &fee = *Gormi_Charge;
	const std::vector<std::string> explanation { "Play by the month or by points.", "A month costs 379 points." };
	EXPECT_EQ(fee.TextArea->Lines, explanation);
	EXPECT_TRUE(fee.ChangeModeButton->Visible);

	fee.ChangeModeClick();
	EXPECT_EQ(SentFrames(std::string("\x22\x02", 2)), 1u);

	// State 3 with 300 points: 79 still needed.
	net::FConnect->ReceiveMessage(34, std::string("\x02\x03\x2C\x01", 4));
	EXPECT_FALSE(fee.Visible) << "no answer shows the window";
	const std::vector<std::string> shortOf { "No enough points for a fee", "To toggle fee needed379pts",
		"Points remain300pts", "needed79pts" };
	EXPECT_EQ(fee.TextArea->Lines, shortOf);
	EXPECT_FALSE(fee.ChangeModeButton->Visible);

	// A state the window does not know empties the text and still hides the button.
	fee.ChangeModeButton->Visible = true;
	net::FConnect->ReceiveMessage(34, std::string("\x02\x07\x00\x00", 4));
	EXPECT_TRUE(fee.TextArea->FullText.empty());
	EXPECT_FALSE(fee.ChangeModeButton->Visible);

	fee.CloseClick();
	EXPECT_EQ(fee.TextArea->Lines, explanation);
	EXPECT_TRUE(fee.ChangeModeButton->Visible);
}

} // namespace
} // namespace orvel
