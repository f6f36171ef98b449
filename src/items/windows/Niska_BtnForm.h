// The puppet box (item windows): `TPuppetStoreForm`, which holds the puppet request
// (23/172) and takes the server's stored count (23/178, at most 40,000), and
// `TNiska_BtnForm`, the two-button strip the inventory's right click opens to store
// puppets or to exchange an exchange item for carried gold (23/174).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
}

inline constexpr std::uint16_t kPuppetBoxLimit = 40000;
// An exchange may bring the carried gold up to this sum (9,999,900 gold and a bar of 100
// still go through, one gold more does not).
inline constexpr std::int32_t kCarriedGoldMax = 10000000;

// The gold an exchange item adds: 100, 10 or 1 by its variant, 0 for other items.
int ExchangeGoldValue(std::uint16_t itemId);

class TPuppetStoreForm : public TJarvo_FixedForm {
public:
	TPuppetStoreForm();
	~TPuppetStoreForm() override;

	std::uint8_t Flag = 0;
	std::string Request;
	// The player's stored puppet count, as 23/178 last gave it.
	std::uint16_t StoredCount = 0;

	void SendRequest();
	void StorePuppets();
	// A puppet item of the slot moved onto the box: refused at the limit, else its request.
	void PuppetMovedOnBox(int slot);
	void RevCount(net::BodyReader &body);
};

class TNiska_BtnForm : public TJarvo_FixedForm {
public:
	TNiska_BtnForm();
	~TNiska_BtnForm() override;

	TJarvo_FixedButton *ActionButton = nullptr, *CancelButton = nullptr;
	std::array<const TJarvo_FixedButton *, 2> Buttons() const { return { ActionButton, CancelButton }; }
	std::uint8_t Mode = 0; // 1 store puppets, 2 exchange for gold
	std::uint8_t Slot = 0;
	std::string Request;

	// The opener's placement about the pointer, then the strip shows.
	void OpenAt(std::uint8_t mode, int slot, std::int32_t x, std::int32_t y);
	void Show() override;
	void Hide() override;
	void ActionClick();
	void CancelClick() { Hide(); }
	void ExchangeGold();
};

extern TPuppetStoreForm *PuppetStoreForm;
extern TNiska_BtnForm *PuppetButtonForm;

} // namespace orvel
