// The egg machine windows (housing and furniture): the owner's `TCirva_SellEggMachineForm`
// loads the ten prize places, sets the price per game and starts or stops the machine;
// the visitor's `TCirva_BuyEggMachineForm` shows the prizes and plays one game per OK. The
// utensil manager keeps the machine and its prizes from the server's 62/31 to 62/34.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TGdUtensil;

// A prize icon; the item-grid drop handler knows its holder kind 12.
class TCirva_EMItemImage : public THobra_EquipImage {
public:
	using THobra_EquipImage::THobra_EquipImage;
};

class TCirva_SellEggMachineForm : public TJarvo_FixedForm {
public:
	TCirva_SellEggMachineForm();
	~TCirva_SellEggMachineForm() override;

	void Show() override;
	void Draw() override;
	void SetupClick();
	void SetupConfirmed();
	void SetupCancelled();
	void StopClick();
	void PrizeRightPress(int place);
	int FirstFreePlace() const;
	void AddPrize(int invSlot, int place);
	void SendAddPrize();
	void SendRetrieve();
	// A bag stack dropped on the prize icon of that place: the loading checks, then AddPrize.
	void DropFromBag(int invSlot, int place);

	std::array<TCirva_EMItemImage *, 11> Icons {}; // 1..10
	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr, *Setup = nullptr, *Stop = nullptr;
	TJarvo_Editor *Price = nullptr;
	std::uint16_t UtensilId = 0;
	std::uint8_t InvSlot = 0, Place = 0;
	// The body of 62/31, 62/32 and 62/35 after kind and sub-code.
	std::string RequestText;
	TJarvo_panel *PrizePanel = nullptr;
};

class TCirva_BuyEggMachineForm : public TJarvo_FixedForm {
public:
	TCirva_BuyEggMachineForm();
	~TCirva_BuyEggMachineForm() override;

	void Show() override;
	void Draw() override;
	void OkClick();
	void PlayConfirmed();

	std::array<TCirva_EMItemImage *, 11> Icons {}; // 1..10
	TJarvo_Editor *Price = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr, *OK = nullptr;
	std::uint16_t UtensilId = 0;
	// The price confirmed for the game being played (62/33).
	std::int32_t GamePrice = 0;
	// The body of 62/36.
	std::string RequestText;
};

extern TCirva_SellEggMachineForm *Cirva_SellEggMachineForm;
extern TCirva_BuyEggMachineForm *Cirva_BuyEggMachineForm;

// The machine's price changed (62/32, from the sub-code on): the windows showing it follow.
void EggMachinePriceChanged(std::string_view payload);

} // namespace orvel
