// The washer window: its drop checks (damage 50 accepted, 51 refused), the request of each
// mode, the reply's cases and the lock code 18 it leaves.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/WasherForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

TEST(WasherWindow, Drops)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		std::uint8_t wear;
		const char *notice;
	} cases[] = {
		{ "no wear", Blade, 0, "Only for damaged eq " },
		{ "state exactly 80", Blade, 50, "" },
		{ "state 79", Blade, 51, "Can't repair, state below 80" },
		{ "a gun", Musket, 20, "Guns are not allowed" },
		{ "kind 0", Charm, 20, "Can't place" },
		{ "a barred id", BarredRelic, 20, "Cant place this item" },
	};
	for (const Case &c : cases) {
		CraftWorld w;
		TwasherForm form;
		// The window opens only at the machine whose number matches washerNo; without this line
		// the drops would meet a closed window.
		w.craft.washerNo = 9;
		form.OpenAtMachine(9);
		w.Hold(2, c.id, 1, c.wear);
		form.PlaceItem(2, c.id);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		// An empty notice means the item was taken, so cell 2 must carry 18; a refused item leaves
		// it at 0.
		EXPECT_EQ(w.Lock(2), std::string(c.notice).empty() ? 18 : 0) << c.what;
	}
}

class WasherTest : public ::testing::Test {
protected:
	CraftWorld w;
	TwasherForm form;
	net::ReceiveRegistry registry;
	std::vector<std::string> requests;

	WasherTest()
	{
		RegisterCraftingRoutes(registry);
		w.windows.onSend = [this] { requests.push_back(form.Request); };
		w.craft.washerNo = 9;
		// Four worn blades, one more than the window has places, let a test show what happens to
		// the extra one.
		for (int slot = 1; slot <= 4; ++slot)
			w.Hold(slot, Blade, 1, 10);
	}
	void Receive(std::uint8_t kind, std::initializer_list<int> bytes)
	{
		const std::string body = Bytes(bytes);
		net::BodyReader reader(kind, body);
		// The handler is looked up by kind and first byte, and that byte is still in the body it
		// receives.
		registry.SubSlot(kind, static_cast<std::uint8_t>(body[0]))->handler(reader);
	}
};

TEST_F(WasherTest, TheMachineWashesUpToThreeOnceADay)
{
	form.OpenAtMachine(9);
	ASSERT_TRUE(form.Visible);
	for (int slot = 1; slot <= 4; ++slot)
		form.PlaceItem(slot, Blade);
	// The fourth blade finds no place, and its cell must stay free rather than be locked for
	// nothing.
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:18", "2:18", "3:18" }));
	form.OkButton->OnMouseUp();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 165, 0 } }));
	// The machine's number, 9, leads. Four bytes per item follow, starting with the id low byte
	// first (0xB1, 0x04 is 1201) and ending with the cell: 1, 2, 3.
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 9, 0xB1, 0x04, 1, 1, 0xB1, 0x04, 1, 2, 0xB1, 0x04, 1, 3 }) });
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
	// The reply marks the day's wash used: the machine refuses until case 2.
	Receive(88, { 35, 1, 0xB1, 0x04, 1 });
	// The literal is split before the 3 because a hex escape takes in every hex digit that
	// follows; joined, the 3 would become part of \x5F.
	EXPECT_EQ(w.LastNotice(), "Blade\xB7\x6C\xC3\x61\xAB\xD7\xA4\x77\xA6\x5E\xB4\x5F" "3");
	form.OpenAtMachine(9);
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(w.LastNotice(), "Washing machine being used today");
	Receive(88, { 35, 2 });
	form.OpenAtMachine(9);
	EXPECT_TRUE(form.Visible);
}

TEST_F(WasherTest, TheServersWasherSendsWithAZeroByteAndKeepsAnEmptyWindowOpen)
{
	// The server's message opens the window without any machine, so the request starts with 0 in
	// place of a machine number and goes out as 94/11.
	Receive(104, { 4 });
	ASSERT_TRUE(form.Visible);
	form.SendWash();
	EXPECT_EQ(w.LastNotice(), "No items placed");
	EXPECT_TRUE(form.Visible);
	form.PlaceItem(4, Blade);
	form.SendWash();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 94, 11, 0 } }));
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 0, 0xB1, 0x04, 1, 4 }) });
}

TEST_F(WasherTest, OnlyAWashingMachineOpensItAndEmptyingAPlaceFreesItsCell)
{
	// Machine 8 is not the one set as washerNo, so nothing opens.
	form.OpenAtMachine(8);
	EXPECT_FALSE(form.Visible);
	form.OpenAtMachine(9);
	form.PlaceItem(1, Blade);
	form.PlaceItem(2, Blade);
	// The place's cell is given back whatever holds it by then.
	w.lists.SlotState(1).LockCode = 2;
	form.Icons[1]->OnRightMouseDown();
	// Cell 2 keeps its 18: emptying one place does not touch the others.
	EXPECT_EQ(w.HeldSlots(), std::vector<std::string> { "2:18" });
	form.CloseButton->OnMouseUp();
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST_F(WasherTest, TheRepairedTextNamesTheItem)
{
	Receive(88, { 35, 3, 0xB1, 0x04, 0 });
	EXPECT_EQ(w.LastNotice(), "Blade\xA4\x77\xAD\xD7\xB4\x5F");
	// The longest name the table keeps (14 bytes) fills the 27 bytes exactly.
	Receive(88, { 35, 1, 0x8D, 0xBB, 0 });
	EXPECT_EQ(w.LastNotice(), "A Very Long Ta\xB7\x6C\xC3\x61\xAB\xD7\xA4\x77\xA6\x5E\xB4\x5F" "3");
	// An item the table lacks: no name before the text.
	Receive(88, { 35, 3, 0x01, 0x00, 0 });
	EXPECT_EQ(w.LastNotice(), "\xA4\x77\xAD\xD7\xB4\x5F");
}

} // namespace
} // namespace orvel
