// The gem removal window: drops and OK by the tool's mode, the request's bytes, the reply
// and the lock code 13 it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/PlierForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

// Puts a tool and a gemmed item into a fake bag, drives the gem removal window over them and
// checks locks, notices and messages. The mode given on opening decides which gems a drop accepts
// and travels with the request. Pressing OK closes the window and frees its cells, whether or not
// the request went out. The replies come in through the registered routes: one changes the bag
// item, the other closes the window when its tool is used up.
TItemInstance WithGem(std::uint16_t gem)
{
	TItemInstance fields;
	fields.Damage = 30;
	fields.SocketItemId = gem;
	return fields;
}

TEST(PlierWindow, DropsByMode)
{
	// Gem 0 stands for an empty socket, and an empty notice means the drop is accepted. FineGem
	// appears under all three modes to show that the grade limit belongs to mode 2.
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::uint16_t gem;
		const char *notice;
	} cases[] = {
		{ "no gem", 1, 0, "Can't recycle" },
		{ "mode 2 and a gem above grade 25", 2, FineGem, "Can't recycle gem" },
		{ "mode 2 and a gem of grade 20", 2, Gem, "" },
		{ "mode 1 takes any grade", 1, FineGem, "" },
		{ "mode 3 takes any grade", 3, FineGem, "" },
	};
	for (const Case &c : cases) {
		CraftWorld w;
		TUlvo_plierForm form;
		w.Hold(1, Pliers);
		w.HoldWith(2, Blade, WithGem(c.gem));
		form.OpenWithTool(1, c.mode);
		form.PlaceItem(2, Blade);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(w.Lock(2), placed ? 13 : 0) << c.what;
		EXPECT_EQ(w.Lock(1), 13) << c.what;
	}
}

TEST(PlierWindow, OkSendsItemToolAndModeThenCloses)
{
	CraftWorld w;
	TUlvo_plierForm form;
	w.Hold(1, FinePliers);
	w.HoldWith(4, Blade, WithGem(Gem));
	form.OpenWithTool(1, 2);
	form.PlaceItem(4, Blade);
	std::vector<TUlvo_plierForm::Request> seen;
	// The request is copied while it is being sent, because the window has already closed and let
	// go of its cells when the click returns.
	w.windows.onSend = [&] { seen.push_back(form.PendingRequest()); };
	form.OkButton->OnMouseUp();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 86, 0 } }));
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].ItemSlot, 4);
	EXPECT_EQ(seen[0].ToolSlot, 1);
	EXPECT_EQ(seen[0].Mode, 2);
	EXPECT_EQ(w.sounds.size(), 1u);
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(PlierWindow, AFullBagStillClosesWithoutSending)
{
	CraftWorld w;
	TUlvo_plierForm form;
	// Slots 1 to 50 are the whole bag: the tool in slot 1 and blades in the rest leave no free
	// cell. The drop is still accepted, as the free slot is checked when the gem is removed.
	for (int slot = 1; slot <= 50; ++slot)
		w.HoldWith(slot, slot == 1 ? std::uint16_t { Pliers } : std::uint16_t { Blade }, WithGem(Gem));
	form.OpenWithTool(1, 1);
	form.PlaceItem(2, Blade);
	form.RemoveGem();
	EXPECT_EQ(w.LastNotice(), "Free at least 1 inventory slot");
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

// A replacing drop and a second tool let go of the old cell whatever holds it by then;
// the second tool keeps the placed equipment.
TEST(PlierWindow, AReplacedDropAndASecondToolFreeTheirOldCell)
{
	CraftWorld w;
	TUlvo_plierForm form;
	w.Hold(1, Pliers);
	w.Hold(5, Pliers);
	w.HoldWith(2, Blade, WithGem(Gem));
	w.HoldWith(3, Robe, WithGem(Gem));
	form.OpenWithTool(1, 1);
	form.PlaceItem(2, Blade);
	w.lists.SlotState(2).LockCode = 2;
	form.PlaceItem(3, Robe);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:13", "3:13" }));
	w.lists.SlotState(1).LockCode = 2;
	form.OpenWithTool(5, 1);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "3:13", "5:13" }));
	EXPECT_EQ(form.ItemIcon->ItemId, Robe);
	EXPECT_EQ(form.PendingRequest().ItemSlot, 3);
	form.CancelButton->OnMouseUp();
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(PlierWindow, TheReplyTakesTheGemOutAndAUsedUpToolCloses)
{
	CraftWorld w;
	TUlvo_plierForm form;
	net::ReceiveRegistry registry;
	RegisterCraftingRoutes(registry);
	w.HoldWith(3, Blade, WithGem(Gem));
	// The third byte is the holder, 1 for the bag, then come the slot and the new wear. Slot 3
	// therefore goes from wear 30 to 12 and loses its gem, with no window open.
	const std::string reply = Bytes({ 143, 0, 1, 3, 12, 0, 0, 0, 0 });
	net::BodyReader body(23, reply);
	registry.SubSlot(23, 143)->handler(body);
	EXPECT_EQ(w.LastNotice(), "BladeRecycled");
	EXPECT_EQ(w.lists.Bag(3).SocketItemId, 0);
	EXPECT_EQ(w.lists.Bag(3).Damage, 12);
	// A report for another holder still names the bag slot's item; its gem stays.
	w.lists.Bag(3).SocketItemId = Gem;
	const std::string worn = Bytes({ 143, 0, 2, 3, 12, 0, 0, 0, 0 });
	net::BodyReader wornBody(23, worn);
	w.host.notices.clear();
	registry.SubSlot(23, 143)->handler(wornBody);
	EXPECT_EQ(w.LastNotice(), "BladeRecycled");
	EXPECT_EQ(w.lists.Bag(3).SocketItemId, Gem);
	// A slot past the bag is dropped.
	w.host.notices.clear();
	const std::string far = Bytes({ 143, 0, 1, 51, 0, 0, 0, 0, 0 });
	net::BodyReader farBody(23, far);
	registry.SubSlot(23, 143)->handler(farBody);
	EXPECT_TRUE(w.host.notices.empty());
	// The tool used up: the window closes and frees its cells.
	w.Hold(1, Pliers);
	w.lists.Bag(3).SocketItemId = Gem;
	form.OpenWithTool(1, 1);
	form.PlaceItem(3, Blade);
	ASSERT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:13", "3:13" }));
	// The fourth byte names the slot of the used-up item, here the tool in slot 1.
	const std::string usedUp = Bytes({ 140, 2, 1, 1, 0, 0, 0 });
	net::BodyReader used(23, usedUp);
	// The window does its closing in the hooks that run before the route's handler, so running
	// these is enough.
	for (const auto &hook : registry.SubSlot(23, 140)->before)
		hook(used);
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

} // namespace
} // namespace orvel
