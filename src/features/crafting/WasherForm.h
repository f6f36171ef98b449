// The washer window `TwasherForm` (item services): up to three worn equipment pieces
// washed at once, at the home washing machine once a day (mode 1, 23/165) or where the
// server opens it (mode 2, 104/4; sent as 94/11). 88/35 reports the result. The placed
// items' cells carry lock 18.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

namespace net {
class BodyReader;
}

class TwasherForm : public TJarvo_FixedForm {
public:
	TwasherForm();
	~TwasherForm() override;

	std::uint8_t UtensilId = 0;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *OkButton = nullptr, *CloseButton = nullptr;
	std::array<THobra_EquipImage *, 4> Icons {}; // places 1..3
	std::array<std::uint8_t, 4> Slots {};
	std::string Request;
	std::uint8_t Mode = 0; // 1 the washing machine, 2 opened by the server
	// The day's wash at the machine is used; only 88/35 changes it.
	bool UsedToday = false;

	void Show() override;
	void Hide() override;
	// The washing machine of the house, by its utensil number.
	void OpenAtMachine(int utensilNo);
	void PlaceItem(int Slot, std::uint16_t ItemId);
	void EmptyIcon(int Index);
	void EmptyIcons();
	void SendWash();
	void RevWasherResult(net::BodyReader &body);
	std::string Describe() const;
};

extern TwasherForm *washerForm;

} // namespace orvel
