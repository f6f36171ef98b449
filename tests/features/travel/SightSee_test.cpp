// The sightseeing window: the server's opening, the choice sent on every close, and the
// affection column.
#include "features/travel/TSightSeeForm.h"

#include <gtest/gtest.h>

#include "features/travel/RoomFakes.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Button.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

// The window is driven by a server body, its place buttons and Hide, while the fake host records
// what goes out. The host is declared first because members are built in order and the scope is
// made from it.
class SightSeeTest : public ::testing::Test {
protected:
	SightSeeTest()
	    : scope(host)
	{
	}
	void Open(std::uint8_t mode, std::uint16_t pet)
	{
		// The 16-bit number goes low byte first: 12001 is 0x2EE1, so the body ends in E1, 2E.
		const std::string payload { char(1), static_cast<char>(mode), static_cast<char>(pet & 0xFF), static_cast<char>(pet >> 8) };
		net::BodyReader body(87, payload);
		form.OnServerMessage(body);
	}
	FakeRoomHost host;
	test::RoomHostScope scope;
	TSightSeeForm form;
};

TEST_F(SightSeeTest, OnlyModeOneOpens)
{
	Open(0, 12001);
	EXPECT_FALSE(form.Visible);
	Open(1, 12001);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(form.PetNo, 12001);
	EXPECT_EQ(form.Left, 0);
	EXPECT_EQ(form.Width, 800);
	EXPECT_EQ(form.Height, 600);
}

TEST_F(SightSeeTest, EveryCloseSendsTheChoiceAndLetsTheEventGoOn)
{
	std::vector<int> choices;
	// The recorded triple does not hold the choice, so it is read at the moment of sending. This
	// catches a choice cleared before its request goes out.
	host.onSend = [&] { choices.push_back(form.Choice); };
	host.visible.insert("Hobra_ThrowThingNumMenu");
	form.Hide(); // not shown: no choice goes out
	EXPECT_TRUE(host.sent.empty());
	Open(1, 12001);
	form.Places[5]->OnMouseUpTag(5);
	EXPECT_FALSE(form.Visible);
	// Opened again: the earlier choice is gone; closed without one it sends 0.
	Open(1, 12001);
	EXPECT_EQ(form.Choice, 0);
	form.Hide();
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 87, 1, 0 }, { 87, 1, 0 } }));
	EXPECT_EQ(choices, (std::vector<int> { 5, 0 }));
	EXPECT_EQ(host.eventReleases, 2);
	EXPECT_EQ(host.visible.count("Hobra_ThrowThingNumMenu"), 0u);
}

TEST_F(SightSeeTest, PlacesAndValueRows)
{
	EXPECT_EQ(form.Places[1]->Left, 544);
	EXPECT_EQ(form.Places[3]->Left, 688);
	EXPECT_EQ(form.Places[4]->Top, 189);
	EXPECT_EQ(form.Places[6]->Tag, 6);
	// Rows stand 18 apart, except for the step of 48 from row 4 (411) to row 5 (459).
	const std::int32_t tops[] = { 357, 375, 393, 411, 459, 477 };
	for (int i = 1; i <= 6; ++i) EXPECT_EQ(TSightSeeForm::ValueTop(i), tops[i - 1]) << i;
}

} // namespace
} // namespace orvel
