/*
 * Links four container item ids to where their points are kept: one function reads the amount from
 * the player or a window, the other hands a bag slot to the owning window and starts the refill or
 * store. Both switch on the same ids, so a new container needs a case in each.
 */
#include "wiring/items/ContainerItems.h"

#include <string>

#include "actors/Kestu_Player.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "items/windows/Niska_BtnForm.h"
#include "shell/CharacterStart.h"

namespace orvel::wiring::items {

std::int64_t ContainerStoredAmount(std::uint16_t containerId)
{
	switch (containerId) {
	case 34284: return LocalPlayer().HpBottle;
	case 34286: return LocalPlayer().SpBottle;
	case 34440: return SmallWindows()->DriveAmount();
	case 34453: return PuppetStoreForm != nullptr ? PuppetStoreForm->StoredCount : 0;
	default: return 0;
	}
}

void FillContainerFromSlot(std::uint16_t containerId, std::uint8_t slot)
{
	switch (containerId) {
	case 34284:
	case 34286:
		if (MagicBottleForm == nullptr) return;
		MagicBottleForm->BottleKind = containerId == 34284 ? 1 : 2;
		MagicBottleForm->SlotBagIndex[1] = slot;
		MagicBottleForm->Replenish();
		return;
	case 34440:
		if (MemHddForm == nullptr) return;
		// Two raw bytes, 1 and then the slot: slot 7 gives 01 07.
		MemHddForm->CardList = std::string { '\x01', static_cast<char>(slot) };
		MemHddForm->SendStoreRequest();
		return;
	case 34453:
		if (PuppetStoreForm != nullptr) PuppetStoreForm->PuppetMovedOnBox(slot);
		return;
	default: return;
	}
}

} // namespace orvel::wiring::items
