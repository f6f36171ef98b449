// The shell's auto-play host on the item model: the remote control's cell lock lands on
// the bag's cell for slots 1..50 and on the extra item bag window's cell for 51..75.
#include <memory>

#include <gtest/gtest.h>

#include "features/autoplay/AutoPlayHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Sarni_Menu.h"
#include "shell/AutoPlayShell.h"
#include "shell/ItemShell.h"

namespace orvel {
namespace {

TEST(AutoPlayShell, TheRemoteControlsCellCarriesItsLock)
{
	InstallAutoPlayWindows();
	auto tools = std::make_unique<TSarni_Form>();
	ToolsBagForm = tools.get();
	AutoPlayHost &host = AutoHost();
	struct Case {
		std::int32_t slot;
		std::uint8_t *cell; // nullptr: no cell keeps a lock for the slot
	};
	const Case cases[] = {
		{ 1, &Items().Lists().SlotState(1).LockCode },
		{ 50, &Items().Lists().SlotState(50).LockCode },
		{ 51, &tools->Cells[1]->LockCode },
		{ 75, &tools->Cells[25]->LockCode },
		{ 76, nullptr },
		{ 0, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.slot);
		host.SetCellLock(c.slot, 10);
		EXPECT_EQ(host.CellLock(c.slot), c.cell != nullptr ? 10 : 0);
		const std::uint8_t locked = c.cell != nullptr ? *c.cell : 10;
		host.SetCellLock(c.slot, 0);
		EXPECT_EQ(locked, 10);
		EXPECT_EQ(c.cell != nullptr ? *c.cell : 0, 0);
	}
	EXPECT_EQ(tools->Cells[2]->LockCode, 0) << "only the slot's own cell";
	// Without the window made there is no extra bag cell to lock.
	ToolsBagForm = nullptr;
	host.SetCellLock(53, 10);
	EXPECT_EQ(host.CellLock(53), 0);
	EXPECT_EQ(tools->Cells[3]->LockCode, 0);
	SetAutoPlayHost(nullptr);
}

// The magic bottles window copies a bag stack with its count: the host reads the bag's own.
TEST(AutoPlayShell, TheBagCountIsTheSlotsOwn)
{
	InstallAutoPlayWindows();
	AutoPlayHost &host = AutoHost();
	TThing &stack = Items().Lists().Bag(4);
	stack.ItemId = 30002;
	stack.Count = 12;
	struct Case {
		std::int32_t slot;
		std::uint8_t count;
	};
	for (const Case &c : { Case { 4, 12 }, Case { 5, 0 }, Case { 0, 0 }, Case { 51, 0 } })
		EXPECT_EQ(host.BagItemCount(c.slot), c.count) << c.slot;
	stack = TThing {};
	SetAutoPlayHost(nullptr);
}

} // namespace
} // namespace orvel
