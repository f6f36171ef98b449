// The player trade window `TZello_TradeItemForm` (trade, stalls, auctions and money): the
// other party's offer grid (5 x 4), the own offer grid (5 x 4) built from whole bag
// stacks, both gold fields and a mirror of the bag. OK sends the own offer (25/2), Trade
// the confirmation (25/3 with 1); the close buttons and every result send the cancel
// (25/3 with 2) and release the offered bag slots (lock code 2). Escape and the hide
// groups only hide it: the slots stay locked until the next result closes the trade.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "items/Kestu_Thing.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TZello_TradeItemForm : public TZello_ItemGridForm {
public:
	static constexpr std::uint8_t kTradeLock = 2;

	TZello_TradeItemForm();
	~TZello_TradeItemForm() override;

	std::array<THobra_EquipImage *, 21> PartnerIcons {};
	std::array<std::int32_t, 21> OfferSourceSlot {};
	std::array<std::int32_t, 21> PartnerCells {};
	std::array<std::int32_t, 21> OwnCells {};
	std::array<THobra_EquipImage *, 21> OwnIcons {};
	// The offers, by anchor cell (0 is shown by no icon).
	std::array<TThing, 21> OwnOffer;
	std::array<TThing, 21> PartnerOffer;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_FixedButton *TradeButton = nullptr, *OkButton = nullptr;
	// The grey pictures shown where a hidden OK or Trade button lies.
	std::int32_t TradeGrayPicture = -1, OkGrayPicture = -1;
	std::int32_t PlacedAnchor = 0;
	std::uint8_t PressPending = 0;
	std::int32_t PressedSlot = 0;
	std::int32_t LockShadow = 0;
	std::int32_t OfferCount = 0;
	TJarvo_Editor *PartnerNameEditor = nullptr, *PartnerGoldEditor = nullptr, *OwnGoldEditor = nullptr;
	std::uint8_t Confirmed = 0;
	std::int32_t PartnerId = 0; // 0 while no partner is known
	std::vector<std::uint8_t> OfferString; // the slots of 25/2, in anchor order
	std::uint8_t Action = 0; // 25/3: 1 trade, 2 cancel
	std::uint8_t PartnerOfferArrived = 0;
	std::uint8_t CellPressed = 0;

	void OpenTrade(std::int32_t partnerId);
	void ShowTrade();
	void CloseTrade();
	void OkClick();
	void TradeClick();
	void CellMouseDown(int slot);
	void CellMouseUp(int slot);
	void OfferSlot(int slot);
	void AddSlotToOffer(int slot);
	void PlaceInOffer(int slot);
	void OfferCellRightMouseUp(int cell);
	bool CanFitPartnerOffer() const;
	void RefreshOwnOffer();
	void RefreshPartnerOffer();
	// A press passed its checks and waits for its release (the main window's release then
	// only refreshes this window).
	bool DropPending() const { return Visible && PressPending != 0; }
	void FinishDrop();

	void Draw() override;
	void RefreshCells() override;

private:
	void Send(std::uint8_t sub);
};

extern TZello_TradeItemForm *Zello_TradeItemForm;

// First fit of a w x h item on a grid of `rows` rows of five, cells 1..5 x rows (index 0
// unused, 0 free): the anchor taken, 0 when none fits.
int FirstFitAnchor(std::span<const std::int32_t> cells, int rows, int w, int h);

} // namespace orvel
