// The fee state's route: 34/2 rewrites the fee window whether it is shown or not, and a
// body cut short changes nothing else.
#include <gtest/gtest.h>

#include <string>

#include "features/events/Events_Recv.h"
#include "features/events/Gormi_MixItem.h"
#include "net/RecvFixture.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class EventsRoutes : public net::testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		RegisterEventsRoutes(dispatcher.Registry());
		Gormi_Charge = &fee;
	}
	void TearDown() override { Gormi_Charge = nullptr; }
	std::string Text() const
	{
		std::string text;
		for (const std::string &line : fee.TextArea->Lines)
			if (!line.empty()) text += line + "|";
		return text;
	}

	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	TGormi_Charge fee;
};

TEST_F(EventsRoutes, FeeStateReachesTheHiddenWindow)
{
	Receive(std::string("\x22\x02\x03\x2C\x01", 5));
	EXPECT_EQ(Text(), "No enough points for a fee|To toggle fee needed379pts|Points remain300pts|needed79pts|");
	EXPECT_FALSE(fee.Visible);
	Receive(std::string("\x22\x02\x01", 3)); // no points, no date
	EXPECT_EQ(Text(), "");
	EXPECT_TRUE(memo.empty());
}

} // namespace
} // namespace orvel
