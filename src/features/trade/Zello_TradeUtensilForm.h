// The furniture trade window `TZello_TradeUtensilForm` (trade, stalls, auctions and
// money): furniture, tools and other large items are marked in place in the bag (lock
// code 2) and offered with gold (25/41); the other party's offer shows one piece per item
// in a 5 x 10 grid; Trade and the close buttons send 25/42, and the server's result hides
// the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "items/Zello_ItemGrid.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

class TZello_TradeUtensilForm : public TZello_ItemGridForm {
public:
	static constexpr std::uint8_t kTradeLock = 2;

	TZello_TradeUtensilForm();
	~TZello_TradeUtensilForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *TradeButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::array<THobra_EquipImage *, 51> PartnerIcons {};
	TZello_ItemGrid PartnerGrid;
	TJarvo_Editor *OwnGoldEditor = nullptr, *PartnerGoldEditor = nullptr;
	TJarvo_Editor *PartnerNameEditor = nullptr, *OwnNameEditor = nullptr;
	std::uint8_t MarkedCount = 0;
	std::string OfferString; // the whole body of 25/41; empty until the offer is sent
	std::int32_t PartnerId = 0;
	std::uint8_t Action = 0; // 25/42: 1 trade, 2 cancel
	std::int32_t TradeGrayPicture = -1, OkGrayPicture = -1;

	void RevTradeUtensil(net::BodyReader &body); // 25/40, 25/41, 25/42
	void Show() override;
	void Hide() override;
	void Reset();
	void ReleaseSlots();
	void CellMouseUp(int slot);
	void OkClick();
	void TradeClick();
	void CancelClick();
	void Draw() override;
	void DrawSizeFrames();

private:
	void RevOpen(net::BodyReader &body);
	void RevOffer(net::BodyReader &body);
	void RevResult(net::BodyReader &body);
	// The stall and vehicle refusals OK and Trade share; true when one applies.
	bool StallOrVehicleRefuses();
};

// The notice of a 25/42 result code and its time.
std::string_view UtensilTradeResultText(int code, int &ms);

extern TZello_TradeUtensilForm *Zello_TradeUtensilForm;

} // namespace orvel
