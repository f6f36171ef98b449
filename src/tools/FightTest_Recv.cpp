// The received messages of the battle and item test windows, and their dump lines.
#include "tools/FightTest_Recv.h"

#include <cstdint>
#include <optional>
#include <string>

#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "tools/FightTestHost.h"
#include "tools/Hobra_DebugGetItem.h"
#include "tools/Hobra_FightForm1.h"
#include "tools/Hobra_FightTestLists.h"
#include "tools/Hobra_TestSoundSkillLists.h"

namespace orvel {

namespace {

// Connects the battle and item test windows to the message dispatcher and writes their lines of
// the state dump. The item pair result gets a handler of its own, while 11/0 and 50/7 get hooks
// that run after the battle's handlers. Windows are looked up through their global pointers when a
// message arrives, so one that does not exist is passed over.
constexpr std::uint8_t kFightTestItemKind = 23, kFightTestPairSub = 82;
constexpr std::uint8_t kFightTestLeaveKind = 11, kFightTestLeaveSub = 0;
constexpr std::uint8_t kFightTestComboKind = 50, kFightTestComboSub = 7;
constexpr std::size_t kLeaveIdAt = 2, kLeaveModeAt = 6, kLeaveBodyLength = 8;
constexpr std::int32_t kFightTestLastBagSlot = 50;

} // namespace

void HideFightTestLists()
{
	if (PoseListMenu != nullptr) PoseListMenu->Hide();
	if (ActionListMenu != nullptr) ActionListMenu->Hide();
	if (SkillListMenu != nullptr) SkillListMenu->Hide();
}

void RegisterFightTestReceive(net::ReceiveRegistry &registry)
{
	registry.Register(kFightTestItemKind, kFightTestPairSub, [](net::BodyReader &body) {
		if (DebugGetItem != nullptr) DebugGetItem->RevItemPair(body);
	});
	// A fighter leaves the battle: the lists hide when it is the local player's own end.
	registry.AddHook(kFightTestLeaveKind, kFightTestLeaveSub, net::HookStage::After, [](net::BodyReader &body) {
		const FightTestHost *host = FightTest();
		// Eight bytes are the least that hold the id at 2..5 and the mode at 6..7; a shorter body
		// is ignored here without an error.
		if (body.Length() < kLeaveBodyLength) return;
		if (body.U32(kLeaveIdAt) == host->LocalPlayerId() && body.U16(kLeaveModeAt) == 0) HideFightTestLists();
	});
	registry.AddHook(kFightTestComboKind, kFightTestComboSub, net::HookStage::After, [](net::BodyReader &) {
		if (FightForm1 != nullptr) FightForm1->SitFlag = false;
	});
}

std::string DescribeFightTest()
{
	std::string out;
	if (FightForm1 != nullptr)
		out += "fight-test result " + std::to_string(FightForm1->ResultStatus) + " pending-slot "
		    + std::to_string(FightForm1->PendingItemSlot) + " test-fighter " + std::to_string(TestFighterIndex)
		    + (FightForm1->SitFlag ? " sit" : "") + "\n";
	const FightTestHost *host = FightTest();
	// Outside a battle FighterAction yields nothing and the line is left out.
	if (const std::optional<std::uint8_t> action = host->FighterAction(TestFighterIndex))
		out += "fight-test fighter " + std::to_string(TestFighterIndex) + " action " + std::to_string(*action) + "\n";
	// The bag slots with an item pair: the item's and its icon's.
	std::string pairs;
	// A slot is listed when either of its pairs is non-zero, so a difference between item and icon
	// shows: item pair 58 with icon pair 0 in slot 3 gives " 3:58/0".
	for (std::int32_t slot = 0; slot <= kFightTestLastBagSlot; ++slot)
		if (const auto [item, icon] = host->ItemPair(slot); item != 0 || icon != 0)
			pairs += " " + std::to_string(slot) + ":" + std::to_string(item) + "/" + std::to_string(icon);
	if (!pairs.empty()) out += "fight-test pairs" + pairs + "\n";
	return out;
}

} // namespace orvel
