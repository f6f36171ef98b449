// The partner and pet windows' classes, and what other windows hand them.
#include "wiring/features/party/PartyWiring.h"

#include "wiring/features/party/PetTrainWiring.h"

#include <memory>

#include "features/party/ExchangeExpForm.h"
#include "features/party/ForageForm.h"
#include "features/party/Jarvo_NPCUpgradeForm.h"
#include "features/party/NpcExpCardForm.h"
#include "features/party/PartyCommon.h"
#include "features/party/PetGiftForm.h"
#include "features/party/PetTicket.h"
#include "features/party/RidePetEXPChang.h"
#include "features/party/Wenki_SummonFNpcForm.h"
#include "features/party/INNFNpcForm.h"
#include "features/party/Zello_InnForm.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/ItemUseState.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// The battle organisation's rows draw one panel after the other: level, HP and SP beside
// the figure.
std::unique_ptr<TZello_MiniPetInfo> gRowPanel;

} // namespace

// Each call pairs a class name, given as text, with a global window pointer. The functions below
// reach the windows through such globals and test them for null first.
void RegisterPartyClasses()
{
	RegisterPartyClass("TWenki_SummonFNpcForm", Wenki_SummonFNpcForm);
	RegisterPartyClass("TWenki_NPCCageForm", Wenki_NPCCageForm);
	RegisterPartyClass("TZello_InnForm", Zello_InnForm);
	RegisterPartyClass("TINNFNpcForm", INNFNpcForm);
	RegisterPartyClass("TPetGiftForm", PetGiftForm);
	RegisterPartyClass("TJarvo_NPCUpgradeForm", Jarvo_NPCUpgradeForm);
	RegisterPartyClass("TRidePetEXPChang", RidePetEXPChang);
	RegisterPartyClass("TPetTicket", PetTicket);
	RegisterPartyClass("TForageForm", ForageForm);
	RegisterPartyClass("TExchangeExpForm", ExchangeExpForm);
	RegisterPartyClass("TRedExchangeExpForm", RedExchangeExpForm);
	RegisterPartyClass("TRuvo_ToShareForm", Ruvo_ToShareForm);
	RegisterPartyClass("TNpcExpCardForm", NpcExpCardForm);
	RegisterPartyClass("TShareCard_BtnForm", ShareCard_BtnForm);
}

// The window pointers are only cleared, not deleted, since the windows are not owned here.
void ForgetPartyWindows()
{
	Wenki_SummonFNpcForm = nullptr;
	Wenki_NPCCageForm = nullptr;
	Zello_InnForm = nullptr;
	PetGiftForm = nullptr;
	Jarvo_NPCUpgradeForm = nullptr;
	RidePetEXPChang = nullptr;
	PetTicket = nullptr;
	ForageForm = nullptr;
	ExchangeExpForm = nullptr;
	RedExchangeExpForm = nullptr;
	Ruvo_ToShareForm = nullptr;
	NpcExpCardForm = nullptr;
	ShareCard_BtnForm = nullptr;
	// The row panel is different: this code owns it, so it is destroyed here, and the next
	// PartyDrawMiniPanel builds a new one.
	gRowPanel.reset();
}

// Two answers come back. The return value says whether the window kind is known here, and handled
// says whether its window took the item: Forage without its window returns true with handled
// false. Kinds not listed go on to the pet training windows.
bool PartyOpenToolWindow(ItemToolWindow window, int slot, int mode, bool &handled)
{
	// A slot that does not fit a byte becomes 0, so 257 does not wrap round to slot 1.
	const auto bag = static_cast<std::uint8_t>(slot >= 0 && slot <= 255 ? slot : 0);
	switch (window) {
	case ItemToolWindow::Forage:
		// The single = is meant: it stores the answer in handled and tests it in the same step.
		if ((handled = ForageForm != nullptr)) ForageForm->ShowForItem(bag);
		return true;
	case ItemToolWindow::NpcExpCard:
		if ((handled = NpcExpCardForm != nullptr)) NpcExpCardForm->UseCard(bag);
		return true;
	case ItemToolWindow::ExchangeExp:
	case ItemToolWindow::RedExchangeExp: {
		TExchangeExpForm *form = window == ItemToolWindow::ExchangeExp ? ExchangeExpForm : RedExchangeExpForm;
		// An unfitting mode falls back to 255, not to 0 as the slot does, so a mode of -1 is
		// passed as 255.
		if ((handled = form != nullptr)) form->OpenFor(bag, static_cast<std::uint8_t>(mode >= 0 && mode <= 255 ? mode : 255));
		return true;
	}
	case ItemToolWindow::PetTicket:
		// Here handled is UseTicket's own answer, so it can be false even though the window
		// exists. The mode is passed unnarrowed.
		handled = PetTicket != nullptr && PetTicket->UseTicket(mode, bag);
		return true;
	default:
		return PetTrainOpenToolWindow(window, slot, handled);
	}
}

bool PartyHandTo(ItemHandOff target, int slot, int value, bool &taken)
{
	// Bag slots run from 1 to 50. For anything else bag is 0, and the cases that need a real slot
	// test bagSlot before using it.
	const bool bagSlot = slot >= 1 && slot <= 50;
	const auto bag = static_cast<std::uint8_t>(bagSlot ? slot : 0);
	switch (target) {
	case ItemHandOff::PetGift:
		if ((taken = PetGiftForm != nullptr && bagSlot)) {
			// The slot is stored and the item marked before the window is shown.
			PetGiftForm->GiftItemSlot = bag;
			PetGiftForm->MarkGiftItem(bag);
			PetGiftForm->Show();
		}
		return true;
	case ItemHandOff::Forage:
		if ((taken = ForageForm != nullptr && bagSlot)) ForageForm->ShowForItem(bag);
		return true;
	case ItemHandOff::SummonInFront:
		// Only raises the window; slot and value are not looked at.
		if ((taken = Wenki_SummonFNpcForm != nullptr)) Wenki_SummonFNpcForm->BringToFront();
		return true;
	case ItemHandOff::PartnerSummon:
		// Slot -1 is the equipment's question whether a partner may wear it: not the summon's.
		if (!bagSlot) return false;
		if ((taken = Wenki_SummonFNpcForm != nullptr)) {
			Wenki_SummonFNpcForm->Show();
			// Written after Show, unlike the cage below, so this slot stands even if showing the
			// window changes the field.
			Wenki_SummonFNpcForm->ItemSlot = bag;
		}
		return true;
	case ItemHandOff::PetCage:
		if ((taken = Wenki_NPCCageForm != nullptr && bagSlot)) {
			Wenki_NPCCageForm->ItemSlot = bag;
			Wenki_NPCCageForm->Show();
		}
		return true;
	case ItemHandOff::ShareButtons:
		// A value of 1 opens the share card's buttons at the pointer and needs a bag slot. Any
		// other value opens the share window, which needs none.
		if (value == 1) {
			if ((taken = ShareCard_BtnForm != nullptr && bagSlot)) ShareCard_BtnForm->OpenAt(bag, PartyPointer());
		} else if ((taken = Ruvo_ToShareForm != nullptr)) {
			Ruvo_ToShareForm->Open();
		}
		return true;
	case ItemHandOff::RideExpConvert: {
		// The equipment window's shown partner receives the converted EXP.
		const std::uint8_t receiver = slot >= 1 && slot <= 10 ? PartnerSlotOfNo(slot) : 0;
		// In this case slot is a partner number from 1 to 10, not a bag slot. It is turned into
		// that partner's slot, and a result of 0 means there is no receiver, so the window stays
		// as it was.
		if ((taken = RidePetEXPChang != nullptr && receiver != 0)) {
			RidePetEXPChang->ReceiverSlot = receiver;
			RidePetEXPChang->Show();
		}
		return true;
	}
	default:
		return PetTrainHandTo(target, slot, value, taken);
	}
}

bool PartyDropItem(const TJarvo_GrBasic &target, int bagSlot, std::uint16_t itemId)
{
	TForageForm *form = ForageForm;
	// A hidden forage window refuses the drop, just as a missing one does.
	if (form == nullptr || !form->Visible) return false;
	bool onForm = false;
	// Climbs from the element under the drop through its parents, so a drop on any control inside
	// the forage window counts as one on the window.
	for (const TJarvo_GrBasic *e = &target; e != nullptr && !onForm; e = e->Parent)
		onForm = e == form;
	if (!onForm || bagSlot < 1 || bagSlot > 50) return false;
	form->DropItem(static_cast<std::uint8_t>(bagSlot), itemId);
	// True means the item was handed to the form; DropItem's own outcome is not reported.
	return true;
}

void PartyForageRequest()
{
	if (ForageForm != nullptr) ForageForm->CancelClick();
}

bool PartyForaging() { return ForageForm != nullptr && ForageForm->Foraging != 0; }

void PartyDrawMiniPanel(std::uint8_t slot, std::int32_t x, std::int32_t y)
{
	// The offsets are set once, when the panel is made at the first draw; the position and slot
	// below change with each call.
	if (!gRowPanel) {
		gRowPanel = std::make_unique<TZello_MiniPetInfo>();
		gRowPanel->FigureOffset = { 6, 2 };
		gRowPanel->BarsOrigin = { 150, 1 };
	}
	gRowPanel->Left = x;
	gRowPanel->Top = y;
	// One panel draws all the rows, so what differs per row has to be set before DrawPanel, or the
	// row would show the previous one's values.
	gRowPanel->SourceKind = 0;
	gRowPanel->SlotNo = slot;
	gRowPanel->Visible = true;
	gRowPanel->DrawPanel();
}

} // namespace orvel
