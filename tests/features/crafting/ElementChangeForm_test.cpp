// The forging transfer window: its drop checks for each icon, the question naming the
// level the target reaches, the request, the reply (a slot past the bag ignored) and the
// lock code 38.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/ElementChangeForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

constexpr std::uint16_t kTransferTool = 34560;

TEST(ForgingTransferWindow, Drops)
{
	struct Case {
		const char *what;
		int which;
		std::uint16_t id;
		std::uint8_t level;
		const char *notice;
	} cases[] = {
		{ "no equipment", 1, Gem, 5, "Not transferable" },
		{ "a firearm", 1, Musket, 5, "[ Musket ]Can't trade,firearm item" },
		{ "not forgeable", 1, Drained, 5, "Can't be traded" },
		{ "a source below level 4", 1, Blade, 3, "Forged value can't be less 4" },
		{ "a source at level 4", 1, Blade, 4, "" },
		{ "a forged target", 2, Blade, 1, "Can't trade forged equipment" },
		{ "an unforged target", 2, Robe, 0, "" },
	};
	// Each case gets its own world and window, so a lock or notice from one cannot satisfy the
	// next.
	for (const Case &c : cases) {
		CraftWorld w;
		TElementChangeForm form;
		w.Hold(1, kTransferTool);
		w.Hold(2, c.id, 1, 0, c.level);
		form.OpenWithTool(1);
		form.DropEquipment(c.which, 2, c.id);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		// An empty expected notice means the drop is accepted: the slot is then locked with 38 and
		// remembered as source (1) or target (2). A refused drop must leave both at 0.
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(w.Lock(2), placed ? 38 : 0) << c.what;
		EXPECT_EQ(c.which == 1 ? form.SourceSlot : form.TargetSlot, placed ? 2 : 0) << c.what;
	}
}

TEST(ForgingTransferWindow, AsksSendsAndTheReplyWritesBothLevels)
{
	CraftWorld w;
	TElementChangeForm form;
	net::ReceiveRegistry registry;
	RegisterCraftingRoutes(registry);
	std::vector<std::string> requests;
	// Copies the request text at the moment of sending, so the check does not depend on what the
	// form does with it afterwards.
	w.windows.onSend = [&] { requests.push_back(form.RequestText); };
	w.Hold(1, kTransferTool);
	w.Hold(2, Blade, 1, 0, 4);
	w.Hold(3, Robe);
	w.Hold(4, Blade, 1, 0, 6);
	form.OpenWithTool(1);
	form.OkClick(); // nothing placed: nothing asked
	EXPECT_TRUE(w.host.questions.empty());
	form.DropEquipment(1, 2, Blade);
	form.DropEquipment(1, 4, Blade); // the source place is taken
	form.DropEquipment(2, 3, Robe);
	EXPECT_EQ(form.SourceSlot, 2);
	form.OkClick();
	ASSERT_EQ(w.windows.secondBoxQuestions,
	    std::vector<std::string> { "Transfer reduce forging to #R3/#R, equipment become untradeable. Sure?" });
	w.host.ok();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 94, 21, 0 } }));
	// The request holds three bag slots: the tool, the source and the target.
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 1, 2, 3 }) });
	EXPECT_TRUE(form.Visible);
	// After the leading 18 come the result (100 is done), then two pairs of bag slot and new forge
	// level, the source's first.
	const auto reply = [&](std::initializer_list<int> bytes) {
		const std::string body = Bytes(bytes);
		net::BodyReader reader(104, body);
		registry.SubSlot(104, 18)->handler(reader);
	};
	reply({ 18, 99, 2, 0, 3, 3 }); // not done
	EXPECT_EQ(w.lists.Bag(3).ForgeLevel, 0);
	// Slot 51 lies past the bag's 50 and is skipped, while the source in slot 2 still drops from 4
	// to 0 and the window closes, releasing its locks.
	reply({ 18, 100, 2, 0, 51, 3 });
	EXPECT_EQ(w.lists.Bag(2).ForgeLevel, 0);
	EXPECT_EQ(w.LastNotice(), "Reborn!");
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(w.HeldSlots().empty());
}

TEST(ForgingTransferWindow, TheKeptToolSlotLosesOnlyTheWindowsOwnCode)
{
	CraftWorld w;
	TElementChangeForm form;
	w.Hold(1, kTransferTool);
	w.Hold(5, kTransferTool);
	form.OpenWithTool(1);
	form.Hide();
	// The window still remembers slot 1 after closing. Code 2 stands for another holder's lock,
	// which the second Hide must leave, so a slot is released only while it carries 38.
	w.lists.SlotState(1).LockCode = 2;
	form.Hide();
	form.OpenWithTool(5);
	EXPECT_EQ(w.HeldSlots(), (std::vector<std::string> { "1:2", "5:38" }));
}

} // namespace
} // namespace orvel
