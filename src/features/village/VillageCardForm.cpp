// The city card window of the player's city.
#include "features/village/VillageCardForm.h"

#include <string>

#include "base/Installed.h"
#include "features/village/Drobi_VillageCardManage.h"
#include "rules/ItemSetRules.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Holds one bag slot while its card is on show, and marks that bag cell so that its state tells
// the card is in use. OpenCard checks the city's conditions, frees any earlier cell and marks the
// new one. From there the card is either closed, which frees the cell, or used, which hands the
// slot to the host with the mark still set. CardSlot is 0 when no card is held, and Hide resets
// it, so work on the slot must come before hiding.
TVillageCardForm *VillageCardForm = nullptr;

namespace {

base::Installed<VillageCardHost> gCardHost { "VillageCardHost" };
VillageCardHost &CardWindowHost() { return gCardHost.Get(); }

} // namespace

TJarvo_FixedButton *VillageFixedButton(
    TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	return b;
}

VillageCardHost *VillageCardWindowHost() { return &gCardHost.Get(); }
void SetVillageCardHost(VillageCardHost *Host) { gCardHost.Set(Host); }

TVillageCardForm::TVillageCardForm()
{
	ClassText = "TVillageCardForm";
	Setup("Form_CityCard", (ScreenWidth - 211) / 2, (ScreenHeight - 328) / 2, 211, 328, true, 0, 0, 211, 328);
	PixelHitTest = false;
	Visible = false;
	VillageFixedButton(this, "Btn_close_s_1", 189, 23, 17, 17)->OnMouseUp = [this] { CloseCard(); };
	VillageFixedButton(this, "Btn_Close_2", 111, 299, 67, 25)->OnMouseUp = [this] { CloseCard(); };
	VillageFixedButton(this, "Btn_Use", 39, 299, 67, 25)->OnMouseUp = [this] { UseCardClick(); };
}

TVillageCardForm::~TVillageCardForm()
{
	if (VillageCardForm == this) VillageCardForm = nullptr;
}

// Only a cell still in the in-use state is reset; a state set by someone else in the meantime is
// left alone.
void TVillageCardForm::ReleaseCell()
{
	if (CardSlot != 0 && CardWindowHost().CellState(CardSlot) == CardInUse)
		CardWindowHost().SetCellState(CardSlot, 0);
}

void TVillageCardForm::OpenCard(int Slot)
{
	VillageCardHost *h = &CardWindowHost();
	if (!h->StrategicMapExists() || Slot < 1 || Slot > 50) return;
	// A null answer means the card may be opened. A refusal returns before the earlier card is
	// released, so an open card stays as it was.
	if (const char *refusal = CityCardRefusal(h->OnCityMap(), h->PlayerInBattle(), h->OwnCity(), h->FortLevel2())) {
		h->Notice(refusal, 2000);
		return;
	}
	// This must run while CardSlot still names the old cell; afterwards that cell would stay
	// marked.
	ReleaseCell();
	CardSlot = static_cast<std::uint8_t>(Slot);
	h->SetCellState(Slot, CardInUse);
	Show();
}

// The card manager marks the card from here on.
void TVillageCardForm::UseCardClick()
{
	if (CardSlot != 0) CardWindowHost().UseCard(CardSlot);
	Hide();
}

void TVillageCardForm::CloseCard()
{
	// Released first, because Hide sets CardSlot to 0 and ReleaseCell would then find nothing to
	// free.
	ReleaseCell();
	Hide();
}

void TVillageCardForm::UpdatePicture()
{
	if (CardSlot == 0) return;
	const int kind = CityCardKind(CardWindowHost().BagItem(CardSlot));
	// The kind names the picture, so kind 2 asks for "CityCard_2". For kind 0 the previous CardPic
	// is kept.
	if (kind != 0) CardPic = CardWindowHost().Picture("CityCard_" + std::to_string(kind));
}

void TVillageCardForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (!Visible) return;
	UpdatePicture();
	if (CardPic < 0) return;
	const TPoint at = GetScreenPos();
	UiDrawPic(CardPic, at.X + 28, at.Y + 53);
}

void TVillageCardForm::Show()
{
	TJarvo_FixedForm::Show();
	Raised = 0;
}

void TVillageCardForm::Hide()
{
	TJarvo_FixedForm::Hide();
	CardSlot = 0;
}

} // namespace orvel
