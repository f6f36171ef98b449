// The utensil stall `TCirva_UtensilStallForm` (trade, stalls, auctions and money): the
// seller walks through the bag's multi-cell utensils, puts up to three on the stall with a
// price each (the bag slot carries the stall mark meanwhile), opens the stall (23/65, with
// 15/10 first for a deployed oversized utensil) and stops it (23/66); sales arrive as
// 23/134. `TStallUtensil` is the position image the buyer's window uses too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/windows/Hobra_EquipImage.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_panel;

namespace net {
class BodyReader;
}

class TStallUtensil : public THobra_EquipImage {
public:
	explicit TStallUtensil(TJarvo_GrBasic *AParent = nullptr);
	std::int32_t SellerSlot = 0;
	bool Selected = false;
	std::uint32_t UseValue = 0;
	std::uint16_t ExtraWord = 0;
	void Draw() override;
	// Empty: no picture, no size, so it cannot be clicked.
	void Empty();
	// Centred on (x, y) by its size.
	void CentreOn(std::int32_t x, std::int32_t y);
};

// The stall mark of a bag slot: set while its utensil stands on the stall.
bool UtensilStallMark(int bagSlot);
void SetUtensilStallMark(int bagSlot, bool on);

class TCirva_UtensilStallForm : public TJarvo_FixedForm {
public:
	TCirva_UtensilStallForm();
	~TCirva_UtensilStallForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_FixedButton *OpenButton = nullptr, *StopButton = nullptr;
	TJarvo_panel *OpenGreyFace = nullptr, *StopGreyFace = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	TJarvo_FixedButton *PutButton = nullptr, *TakeOffButton = nullptr;
	TJarvo_panel *PutGreyFace = nullptr, *TakeOffGreyFace = nullptr;
	THobra_EquipImage *CurrentImage = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	std::int32_t CurrentSlot = 0;
	std::int32_t StallCount = 0;
	std::int32_t LastToggled = 0;
	std::int32_t SelectedPosition = 0;
	std::array<TStallUtensil *, 4> PositionImages {}; // 1..3
	std::array<TJarvo_Editor *, 4> PriceEditors {};
	TJarvo_Editor *CurrentPriceEditor = nullptr;
	TJarvo_Memo *CurrentMemo = nullptr;
	TJarvo_panel *CurrentPanel = nullptr;
	std::array<std::int32_t, 4> PositionSlots {};
	std::array<TJarvo_Memo *, 4> PositionMemos {};
	std::array<TJarvo_panel *, 4> PositionPanels {};
	bool StallOpen = false;
	std::vector<net::StallUtensilEntry> StallRecords; // prepared for 23/65
	std::int32_t Takings = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;

	void ResetStall();
	void OpenStallClick();
	void StopStallClick();
	void CloseClick();
	void PutOnStallClick();
	void TakeOffStallClick();
	void NextUtensilClick();
	void PrevUtensilClick();
	void PositionClick(int tag);
	// The business menu's opening: the first eligible utensil becomes the current one.
	void OfferUtensil(int bagSlot);
	void RevSold(net::BodyReader &body);

	void ShowCurrentUtensil();
	void ShowPosition(int bagSlot, int position);
	int FirstFreePosition() const;
	void LoadStallName();
	void SaveStallName();

private:
	bool Refused();
};

extern TCirva_UtensilStallForm *Cirva_UtensilStallForm;

} // namespace orvel
