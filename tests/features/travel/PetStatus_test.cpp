// The pet status pop-up: its orders into the party window's order bytes, the training
// refusal, and its place beside the party window's rows.
#include "features/travel/Fivra_PetStatusForm.h"

#include <gtest/gtest.h>

#include "features/travel/RoomFakes.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using test::FakeRoomHost;

// Sets a slot and an order on Fivra_PetStatusForm and checks what reaches the party window through
// the fake host. SetPetOrder writes an order byte for the slot if the order has one, runs the
// slot's action and closes the pop-up, unless training or a missing social window stops it. Draw
// sets the place from the slot and the party window's rectangle, so the fixture supplies that
// rectangle and marks the window visible.
class PetStatusTest : public ::testing::Test {
protected:
	PetStatusTest()
	    : scope(host)
	{
		host.rects["Wenki_TeamForm"] = { 100, 200, 400, 300 };
		host.visible.insert("Wenki_TeamForm");
	}
	FakeRoomHost host;
	test::RoomHostScope scope;
	Fivra_PetStatusForm pet;
};

TEST_F(PetStatusTest, OrdersGoToThePartyWindowsSlot)
{
	struct Case {
		int order;
		bool written;
		std::uint8_t value;
	};
	// Orders 1 to 3 become bytes 0 to 2, but 4 stays 4. Orders 0 and 7 write no byte, yet the
	// slot's action still runs and the pop-up still closes.
	const Case cases[] = { { 1, true, 0 }, { 2, true, 1 }, { 3, true, 2 }, { 4, true, 4 }, { 0, false, 0 }, { 7, false, 0 } };
	for (const Case &c : cases) {
		// The host is shared by the cases, so an order left from the one before would pass for a
		// written one.
		host.partnerOrders.clear();
		host.partnerActions.clear();
		pet.Slot = 6;
		pet.Show();
		pet.SetPetOrder(c.order);
		EXPECT_EQ(host.partnerOrders.count(6) == 1, c.written) << c.order;
		if (c.written) {
			EXPECT_EQ(host.partnerOrders[6], c.value) << c.order;
		}
		EXPECT_EQ(host.partnerActions, std::vector<int> { 6 }) << c.order;
		EXPECT_FALSE(pet.Visible);
	}
	pet.Slot = 2;
	// The button at index 3 stands for order 3, hence byte 2.
	pet.OrderButtons[3]->OnMouseUp();
	EXPECT_EQ(host.partnerOrders[2], 2);
}

TEST_F(PetStatusTest, TrainingRefusesEveryOrder)
{
	host.training = true;
	for (const int order : { 0, 1, 3 }) {
		pet.Show();
		pet.SetPetOrder(order);
		EXPECT_FALSE(pet.Visible);
	}
	// One notice per order, also for order 0, which has no byte to write.
	EXPECT_EQ(host.notices.size(), 3u);
	EXPECT_EQ(host.notices[0], (std::pair<std::string, std::int32_t> { "Training now, can't replace", 1000 }));
	EXPECT_TRUE(host.partnerActions.empty());
	host.training = false;
	// With training over, the missing social window alone must keep the action from running.
	host.socialWindow = false;
	pet.SetPetOrder(1);
	EXPECT_TRUE(host.partnerActions.empty());
}

TEST_F(PetStatusTest, StandsBesideTheChosenRow)
{
	// Slots 1 and 5 are four rows and 148 pixels apart, 37 a row. Slot 6 starts again at the top,
	// so 6 to 10 stand like 1 to 5.
	const std::pair<std::uint8_t, std::int32_t> cases[] = { { 1, 168 }, { 5, 316 }, { 6, 168 }, { 10, 316 } };
	for (const auto &[slot, top] : cases) {
		pet.Slot = slot;
		pet.Show();
		pet.Draw();
		EXPECT_EQ(pet.Top, top) << int(slot);
		EXPECT_EQ(pet.Left, 370);
	}
	// Once the party window is gone, drawing closes the pop-up instead of placing it.
	host.visible.clear();
	pet.Draw();
	EXPECT_FALSE(pet.Visible);
}

} // namespace
} // namespace orvel
