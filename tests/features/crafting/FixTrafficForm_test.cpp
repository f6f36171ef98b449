// The vehicle repair window: the prices by vehicle kind, the drop and request checks, the
// question, the replies and the lock code 7 it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/FixTrafficForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using namespace test;

// Takes the vehicle repair form through a whole repair: place a vehicle, press OK, confirm the
// question, then wait for the server's reply. AttrB is the wear, and a vehicle with 0 needs no
// repair. The placed cell carries lock code 7, and Busy spans the time from the request to the
// reply, during which the vehicle can be neither replaced nor removed. Replies go in through the
// registered 23/81 route, so the tests cover the routing as well as the form.
TItemInstance Worn(std::int32_t wear)
{
	TItemInstance f;
	f.AttrB = wear;
	return f;
}

TEST(VehicleRepairWindow, PricesByKind)
{
	// Indexed by vehicle kind: 25 stands only at index 13, and kind 19, just past the end, costs
	// 0.
	const int prices[] = { 0, 4, 0, 5, 0, 0, 4, 2, 5, 8, 4, 6, 5, 25, 5, 0, 7, 6, 4 };
	for (std::uint8_t kind = 0; kind <= 18; ++kind)
		EXPECT_EQ(VehicleRepairPrice(kind), prices[kind]) << int(kind);
	EXPECT_EQ(VehicleRepairPrice(19), 0);
}

TEST(VehicleRepairWindow, Drops)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t lock;
		const char *notice;
		const char *price;
	} cases[] = {
		{ "no vehicle", Blade, 0, "Can't place vehicle", "" },
		{ "class 39 without a vehicle kind", Crate, 0, "Can't place vehicle", "" },
		{ "a kind not repaired here", Sled, 0, "Can't repair vehicle", "" },
		{ "held by a trade", Cart, 2, "Item selected for trade", "" },
		{ "a cart", Cart, 0, "", "4" },
		{ "a tank", Tank, 0, "", "25" },
	};
	for (const Case &c : cases) {
		CraftWorld w;
		TMorla_FixTrafficForm form;
		w.HoldWith(3, c.id, Worn(10));
		w.lists.SlotState(3).LockCode = c.lock;
		form.PlaceVehicle(3);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		EXPECT_EQ(form.PriceText, c.price) << c.what;
		const bool placed = std::string(c.notice).empty();
		// A refused drop leaves the code as it was, so the cart held by the trade keeps its 2.
		EXPECT_EQ(w.Lock(3), placed ? 7 : c.lock) << c.what;
	}
}

class VehicleRepairTest : public ::testing::Test {
protected:
	CraftWorld w;
	TMorla_FixTrafficForm form;
	net::ReceiveRegistry registry;

	VehicleRepairTest()
	{
		RegisterCraftingRoutes(registry);
		w.HoldWith(3, Cart, Worn(10));
		w.HoldWith(4, Tank, Worn(0));
	}
	// Builds a body from the sub number 81 and the given bytes, then calls the handler registered
	// for 23/81.
	void Reply(std::initializer_list<int> bytes)
	{
		std::string body { static_cast<char>(81) };
		for (const int b : bytes)
			body.push_back(static_cast<char>(b));
		net::BodyReader reader(23, body);
		registry.SubSlot(23, 81)->handler(reader);
	}
};

TEST_F(VehicleRepairTest, TheServerOpensItAndItAsksForTheBalance)
{
	Reply({ 0 });
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 34, 1, 0 } }));
	// Its buttons take no keyboard focus and click on release.
	for (const TJarvo_FixedButton *b : { form.CloseSmallButton, form.CloseButton, form.OkButton }) {
		EXPECT_FALSE(b->FocusCandidate) << b->PicName;
		EXPECT_TRUE(b->ReleaseSound) << b->PicName;
	}
}

TEST_F(VehicleRepairTest, OkChecksThenAsksWithTheNameCut)
{
	form.PlaceVehicle(4);
	form.OkClick();
	EXPECT_EQ(w.LastNotice(), "No need to repair");
	// With wear above 0 the same tank passes the check that refused it before.
	w.lists.Bag(4).AttrB = 7;
	form.OkClick();
	// The bracketed name takes 16 bytes and the text after it 18, which makes the 34 ahead of the
	// price.
	ASSERT_EQ(w.host.questions.size(), 1u);
	// Cut to 34 bytes before the price: the long name shortens the text.
	EXPECT_EQ(w.host.questions[0], "[A Very Long Ta] Require to repair25pts");
	EXPECT_EQ(w.windows.askTimes, std::vector<int> { 10000 });
	// Set while the question is already open: the points are compared on confirming, and 24 is one
	// short of the tank's 25.
	w.craft.points = 24;
	w.host.ok();
	EXPECT_EQ(w.LastNotice(), "Not enough point");
	EXPECT_TRUE(w.host.sent.empty());
}

TEST_F(VehicleRepairTest, ARepairWaitsForTheReplyWithTheVehicleHeld)
{
	w.craft.points = 4; // exactly the price
	Reply({ 0 });
	// Opening has already sent the balance request; dropping it leaves the repair message alone in
	// the list.
	w.host.sent.clear();
	form.PlaceVehicle(3);
	std::vector<std::uint8_t> slots;
	w.windows.onSend = [&] { slots.push_back(form.VehicleSlot); };
	form.OkClick();
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 95, 0 } }));
	EXPECT_EQ(slots, std::vector<std::uint8_t> { 3 });
	EXPECT_TRUE(form.Busy);
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(w.Lock(3), 7);
	// While it waits nothing is placed or removed.
	form.PlaceVehicle(4);
	form.RemoveVehicle();
	EXPECT_EQ(form.VehicleSlot, 3);
	// Reply 1 only marks the cell as in operation; the vehicle stays held until reply 2 clears the
	// wear, the mark, Busy and the lock.
	Reply({ 1 });
	EXPECT_EQ(w.lists.SlotState(3).OperationMark, 3);
	Reply({ 2, 0, 0, 0, 0 });
	EXPECT_EQ(w.lists.Bag(3).AttrB, 0);
	EXPECT_FALSE(form.Busy);
	EXPECT_TRUE(w.HeldSlots().empty());
	EXPECT_EQ(w.lists.SlotState(3).OperationMark, 0);
	EXPECT_EQ(w.sounds.back().file, "sound\\wav0152.wav");
}

TEST_F(VehicleRepairTest, RefusingRepliesAndEnteringTheWorldFreeTheCell)
{
	const struct {
		int reply;
		const char *notice;
	} cases[] = { { 3, "Failed to repair" }, { 4, "Not enough point" } };
	for (const auto &c : cases) {
		form.PlaceVehicle(3);
		// Set by hand to stand for a sent request, so the refusing reply can be tested without
		// going through the question.
		form.Busy = true;
		Reply({ c.reply });
		EXPECT_EQ(w.LastNotice(), c.notice);
		EXPECT_FALSE(form.Busy);
		EXPECT_TRUE(w.HeldSlots().empty());
	}
	form.PlaceVehicle(3);
	form.Busy = true;
	// Hiding during a wait keeps the cell locked, since the reply is still due; ResetForEntry ends
	// the wait and frees it.
	form.Hide();
	EXPECT_EQ(w.Lock(3), 7);
	form.ResetForEntry();
	EXPECT_FALSE(form.Busy);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST_F(VehicleRepairTest, ASecondVehicleReplacesTheFirstAndClosingFreesIt)
{
	// The second drop frees cell 3 before only cell 4 is left with code 7; closing then frees that
	// one too, as no request is pending.
	form.PlaceVehicle(3);
	form.PlaceVehicle(4);
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "4:7" });
	form.CloseButton->OnMouseUp();
	EXPECT_TRUE(w.HeldSlots().empty());
	// OK with nothing placed.
	form.OkClick();
	EXPECT_EQ(w.LastNotice(), "Can't place vehicle");
}

} // namespace
} // namespace orvel
