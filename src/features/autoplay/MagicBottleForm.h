// The HP and SP magic bottles window `TMagicBottleForm` (auto-play): supply bottles placed
// from the bag refill the server's bottle store (94/3); Use pours from the store into the
// character the status window shows (94/2), which the automatic play step also sends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

inline constexpr std::int32_t MagicBottleStoreMax = 50000000;

class TMagicBottleForm : public TJarvo_FixedForm {
public:
	TMagicBottleForm();

	bool Activated = false;
	std::uint8_t BottleKind = 1; // 1 HP, 2 SP
	std::array<THobra_EquipImage *, 6> Slots {}; // [1..5]
	std::array<std::uint8_t, 6> SlotBagIndex {}; // [1..5]: the bag slot of each placed bottle
	TJarvo_FixedButton *BtnCloseSmall = nullptr, *BtnClose = nullptr, *BtnReplenish = nullptr, *BtnUse = nullptr;
	std::string ReplenishBody; // the five bag slot bytes of 94/3
	std::uint8_t TargetPartnerSlot = 0; // 0 the player
	std::uint8_t RaisedOnce = 0; // a press on an item cell brought it to the front since it opened

	void Show() override;
	void Hide() override;
	void Draw() override;
	void PlaceBottle(std::uint8_t BagSlot, std::uint16_t ItemId);
	void RemoveBottle(std::int32_t Slot);
	void ClearSlots();
	void Replenish();
	void AutoReplenish();
	void UseBottle();

private:
	std::int32_t Store() const;
	void UnlockPlaced();
};

extern TMagicBottleForm *MagicBottleForm;

} // namespace orvel
