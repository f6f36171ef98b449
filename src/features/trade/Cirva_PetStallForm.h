// The pet stall (trade, stalls, auctions and money): `TCirva_PetStallForm`, where the
// seller walks through the own partners, puts up to three on the stall with a price each
// (the partner's stall mark meanwhile), opens the stall (23/60) and stops it (23/61);
// sales arrive as 23/114. `TCirva_BuyPetSallForm` is the buyer's side: 23/113 fills it
// with another player's stalled partners, the choice is bought with 23/63. `TstallPet` is
// the partner figure both windows show.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Kestu_Player.h"
#include "features/trade/Hobra_PopFNpcInfoForm.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TEquip;
class THobra_EquipImage;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_panel;
class TZello_ElementIconPanel;

namespace net {
class BodyReader;
}

class TstallPet : public TFollowNpc {
public:
	TstallPet();
	std::int32_t PartnerSlot = 0; // the owner's slot 1..10, 0 none
	bool Selected = false;
	std::int32_t Price = 0;
	std::int32_t Lives = 0;
	bool Filled() const { return Id != 0; }
	// Dressed as the NPC, with the altered look's codes when it carries one.
	void TakeNpc(std::uint16_t npc, std::uint16_t alteredLook);
	void Empty();
};

// How both pet stall windows draw a stalled partner: its figure with the feet at (x, y),
// its level and HP pair in the status bar's digits, and the altered-look mark.
void DrawStallPetFigure(TstallPet &figure, std::int32_t x, std::int32_t y, std::uint8_t motion);
void DrawPetValues(const TstallPet &f, std::int32_t levelX, std::int32_t levelY, std::int32_t hpX, std::int32_t hpY);
void DrawChangedMark(std::int32_t x, std::int32_t y);

// The partner's notice when it may not go on the stall (the checks before the window's
// own state), or nothing.
struct PetStallRefusal {
	std::string text;
	int ms = 0;
};
PetStallRefusal PetStallPartnerRefusal(const TFollowNpc &partner, std::int32_t lives);

class TCirva_PetStallForm : public TJarvo_FixedForm {
public:
	TCirva_PetStallForm();
	~TCirva_PetStallForm() override;

	TstallPet PreviewPet;
	std::array<TstallPet, 4> StallPets; // positions 1..3
	TJarvo_Editor *CurrentNameEditor = nullptr;
	std::array<TJarvo_Editor *, 4> NameEditors {}, PriceEditors {};
	TJarvo_FixedButton *OpenButton = nullptr, *StopButton = nullptr;
	TJarvo_panel *OpenGreyFace = nullptr, *StopGreyFace = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_FixedButton *PutButton = nullptr, *TakeOffButton = nullptr;
	TJarvo_panel *PutGreyFace = nullptr, *TakeOffGreyFace = nullptr;
	TJarvo_FixedButton *NextButton = nullptr, *PrevButton = nullptr;
	std::array<THobra_EquipImage *, 7> CurrentLookCells {};
	std::array<THobra_EquipImage *, 13> CurrentEquipCells {};
	std::array<THobra_EquipImage *, 19> StallLookCells {}; // 6 (i - 1) + j
	std::array<std::array<THobra_EquipImage *, 13>, 4> StallEquipCells {};
	std::uint8_t ChosenSlot = 0;
	std::uint8_t BrowsePos = 0;
	std::int32_t Takings = 0;
	std::int32_t StallCount = 0;
	bool StallOpen = false;
	// The server's 23/110 confirmed the stall this window opened.
	bool StallConfirmed = false;
	TJarvo_Editor *NameEditor = nullptr;
	std::vector<net::StallPetEntry> StallRecords; // prepared for 23/60
	TJarvo_Editor *CurrentPriceEditor = nullptr;
	std::int32_t CagePicture = -1;
	std::array<TJarvo_panel *, 5> ExpMarks {}; // 1..3 the positions, 4 the chosen partner
	TZello_ElementIconPanel *CurrentElementIcon = nullptr;
	std::array<TZello_ElementIconPanel *, 4> ElementIcons {}; // positions 1..3

	void Show() override;
	void Hide() override;
	void Draw() override;
	void ToggleShown();

	void OpenStallClick();
	void StopStallClick();
	void CloseClick();
	void PutOnStallClick();
	void TakeOffStallClick();
	void NextPartnerClick();
	void PrevPartnerClick();
	void ResetStall();
	void RevSold(net::BodyReader &body);
	// The 23/110 of the stall this window opened.
	void ConfirmStall();
	// A stall position holds the partner slot.
	bool Holds(int slot) const;

	void ShowChosenItems();
	void ShowPositionItems(int tag);
	void LoadStallName();
	void SaveStallName();

private:
	void Browse(int step);
	void EmptyPosition(std::size_t i);
	bool OpenRefused();
};

class TCirva_BuyPetSallForm : public TJarvo_FixedForm {
public:
	TCirva_BuyPetSallForm();
	~TCirva_BuyPetSallForm() override;

	std::int32_t SellerId = 0;
	std::array<THobra_EquipImage *, 19> StallLookCells {};
	std::array<std::array<THobra_EquipImage *, 13>, 4> StallEquipCells {};
	std::array<TstallPet, 4> StallPets;
	std::array<PartnerInfoBlock, 4> PetInfoBlocks {};
	std::array<TZello_ElementIconPanel *, 4> ElementIcons {}; // partners 1..3
	std::array<TJarvo_Editor *, 4> PriceEditors {}, NameEditors {};
	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *BuyButton = nullptr;
	std::int32_t ShownCount = 0;
	// Summed in 64 bits: three prices of 99,999,999 pass a signed 32-bit value.
	std::int64_t BuyTotal = 0;
	std::string SellerTitle;
	std::int32_t ChosenCount = 0;
	std::string BuyBody; // the whole 23/63, taken by the send builder
	std::array<std::unique_ptr<THobra_PopFNpcInfoForm>, 4> InfoForms;
	std::int32_t CagePicture = -1;
	std::array<TJarvo_panel *, 4> ExpMarks {};

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void RevStallPets(net::BodyReader &body);
	void BuyClick();
	void CloseClick();
	void ResetForm();
	void ShowPetItems(int tag);
	// A click on partner i's panel: chosen or unchosen; a partner without lives is refused.
	void ChoosePosition(int i);
	TPoint Pointer {}; // the pointer as the last paint pass saw it
	std::int64_t ChosenTotal() const;
};

extern TCirva_PetStallForm *Cirva_PetStallForm;
extern TCirva_BuyPetSallForm *Cirva_BuyPetSallForm;

} // namespace orvel
