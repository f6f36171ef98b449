// The partner and pet trade window `THobra_TradeFNpcMenu` (trade, stalls, auctions and
// money): the own partner picked with two arrows and the gold typed (25/11), the other
// player's offer as the server sends it (25/12 received: gold, partner values, its items
// and the information block shown by the pop-up), the confirmation and the cancellation
// (25/12 sent with answer 1 or 2).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/trade/Hobra_PopFNpcInfoForm.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TEquip;
class THobra_EquipImage;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_GrBasic;
class TFollowNpc;
class TJarvo_panel;
class TZello_ElementIconPanel;

namespace net {
class BodyReader;
}

// What 25/12 tells of the other player's partner.
struct OfferedPartner {
	std::uint16_t NpcId = 0;
	std::uint8_t Level = 0;
	std::uint16_t MaxHp = 0, Hp = 0, MaxSp = 0, Sp = 0;
	std::uint8_t Friendliness = 0, Lives = 0, ModelChanges = 0, Potential = 0;
	bool InCage = false;
	std::uint8_t ExpConverted = 0;
	std::uint16_t AlteredLookId = 0;
};

// Why a partner may not be offered: its notice, or nothing.
struct PartnerRefusal {
	std::string text;
	int ms = 0;
};
PartnerRefusal PartnerTradeRefusal(const TFollowNpc &partner, std::uint8_t slot);
// A partner's item cell of the partner windows: holder kind and index, tagged with the
// index, not draggable; hidden with hidden.
THobra_EquipImage *PartnerItemCell(TJarvo_GrBasic *parent, std::uint8_t kind, int index, std::int32_t x, std::int32_t y,
    std::int32_t size, bool hidden);
void EmptyPartnerItemCell(THobra_EquipImage &cell);
// The notice naming a worn item that may not change hands.
std::string NonTradeableItemText(const std::string &itemName);

class THobra_TradeFNpcMenu : public TJarvo_Form {
public:
	THobra_TradeFNpcMenu();
	~THobra_TradeFNpcMenu() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *OkButton = nullptr, *TradeButton = nullptr;
	TJarvo_FixedButton *CancelButton = nullptr, *PrevButton = nullptr, *NextButton = nullptr;
	TJarvo_Editor *OtherNameEditor = nullptr, *OwnNameEditor = nullptr;
	TJarvo_Editor *OtherGoldEditor = nullptr, *OwnGoldEditor = nullptr;
	std::array<THobra_EquipImage *, 7> OwnCells {}, OtherCells {}; // places 1..6
	std::array<THobra_EquipImage *, 13> OwnExtraCells {}, OtherExtraCells {}; // places 1..12, 7..11 shown
	std::int32_t OtherIndex = 0;
	std::int32_t OtherId = 0;
	std::uint8_t SelectedSlot = 0;
	std::uint8_t BrowsePos = 0;
	std::uint8_t OfferSent = 0;
	std::uint8_t OfferReceived = 0;
	std::uint8_t TradeAnswer = 0; // 25/12: 1 confirm, 2 cancel
	std::uint8_t OwnInCage = 0, OwnPotential = 0;
	OfferedPartner Other;
	PartnerInfoBlock InfoBlock {};
	std::unique_ptr<THobra_PopFNpcInfoForm> PopUp;
	std::int32_t OkGreyFace = -1, TradeGreyFace = -1, CagePicture = -1;
	// The preview figures, made anew by every Show: the own offered partner and the other's.
	std::unique_ptr<TFollowNpc> OwnFigure, OtherFigure;
	TZello_ElementIconPanel *OtherElement = nullptr, *OwnElement = nullptr;
	std::array<TJarvo_panel *, 3> ExpMarks {}; // 1 the other's, 2 the own

	void OpenFor(std::int32_t playerId);
	void Show() override;
	// Escape and the manager's close after the server's result hide the window without
	// telling the server; CancelTrade tells it first.
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	void CancelTrade();
	void OfferClick();
	void ConfirmClick();
	void PrevPartnerClick();
	void NextPartnerClick();
	void ShowOwnPartner();
	void RevPartnerOffer(net::BodyReader &body);

private:
	void DrawOwnHalf(TPoint at);
	void DrawOtherHalf(TPoint at);
	bool StallRefused();
	void Send(std::uint8_t sub);
};

extern THobra_TradeFNpcMenu *Hobra_TradeFNpcMenu;

} // namespace orvel
