// The garage windows (item windows): `TZello_GarageForm`, the withdraw-only store of the
// garage piece of the player's house with its 50 things shown in 25 cells and its take-out
// request (62/9), and `TZello_ThingGrid25Form`, a second 25-cell window over the same things.
#pragma once

#include <array>
#include <cstdint>

#include "items/GarageStore.h"
#include "items/Kestu_Thing.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel {

class TZello_GarageForm final : public TZello_ItemGridForm {
public:
	TZello_GarageForm();
	~TZello_GarageForm() override;

	std::int32_t WareHousePic = -1;
	TZello_ItemGrid Grid { nullptr, 50, 25 };

	// Takes count of the garage slot to the bag cell (or a neighbour); false when nothing was sent.
	bool TakeOut(int slot, int cell, int count, bool tryOthers);
	void RemoveFromSlot(int slot, int count);
	void RemoveItem(std::uint16_t itemId, int count);
	int FindSlot(std::uint16_t itemId, int first) const;
	// Puts pieces into the garage at a slot (0: the first that takes them).
	void AddItem(int slot, std::uint16_t itemId, int count, const TItemInstance &fields);
	void Clear();
	// The cells rebuilt from the garage things.
	virtual void Refresh();

	void Show() override { TJarvo_FixedForm::Show(); }
	void Hide() override { TJarvo_FixedForm::Hide(); }
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
};

class TZello_ThingGrid25Form final : public TZello_ItemGridForm {
public:
	TZello_ThingGrid25Form();
	~TZello_ThingGrid25Form() override;
	virtual void Refresh();
	void Paint(TJarvo_HInputDevice &Input) override;
};

extern TZello_GarageForm *Zello_GarageForm;
extern TZello_ThingGrid25Form *Zello_ThingGrid25Form;

} // namespace orvel
