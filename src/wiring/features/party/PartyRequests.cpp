// The request fields of the partner and pet windows.
#include "wiring/features/party/PartyRequests.h"

#include "features/party/ExchangeExpForm.h"
#include "features/party/ForageForm.h"
#include "features/party/Jarvo_NPCUpgradeForm.h"
#include "features/party/NpcExpCardForm.h"
#include "features/party/PetTicket.h"
#include "features/party/RidePetEXPChang.h"
#include "features/party/Wenki_SummonFNpcForm.h"
#include "features/party/Zello_InnForm.h"

namespace orvel {

// Returns a copy of the window's field as it stands at the call, so the window must fill it before
// the message is built. Without the window the text is empty.
std::string PartySummonText() { return Wenki_SummonFNpcForm != nullptr ? Wenki_SummonFNpcForm->RequestText : std::string {}; }
std::string PartyCageRequest() { return Wenki_NPCCageForm != nullptr ? Wenki_NPCCageForm->RequestText : std::string {}; }
std::array<std::uint8_t, 10> PartyInnTakeOut()
{
	// The empty braces set all ten entries to 0, so a missing inn window yields a list of zeros
	// and not leftover memory.
	return Zello_InnForm != nullptr ? Zello_InnForm->TakeOutSlots : std::array<std::uint8_t, 10> {};
}
std::array<std::uint8_t, 10> PartyInnStore()
{
	return Zello_InnForm != nullptr ? Zello_InnForm->StoreSlots : std::array<std::uint8_t, 10> {};
}
// Slot 0 stands in when the upgrade window does not exist.
std::uint8_t PartyUpgradeSlot() { return Jarvo_NPCUpgradeForm != nullptr ? Jarvo_NPCUpgradeForm->UpgradeSlot : 0; }
std::string PartyTicketText() { return PetTicket != nullptr ? PetTicket->Body : std::string {}; }
std::string PartyRidePetExpText() { return RidePetEXPChang != nullptr ? RidePetEXPChang->Body : std::string {}; }

net::ForageFields PartyForageFields()
{
	const TForageForm *f = ForageForm;
	if (f == nullptr) return {};
	// The values are matched to ForageFields by position, not by name, so this order must follow
	// that type's.
	return { f->BagSlot, f->PartnerSlot, f->CurrentItem, f->Queued, f->SendCount };
}

// The amount is read from the window's counter at the time of the call, and is 0 without the
// window.
std::int32_t PartyToShareAmount() { return Ruvo_ToShareForm != nullptr ? Ruvo_ToShareForm->Counter.Count() : 0; }

net::ExpExchange PartyExpExchange()
{
	// The amount comes first and the partner number second; both are read together from the same
	// window.
	return ExchangeExpForm != nullptr ? net::ExpExchange { ExchangeExpForm->Counter.Count(), ExchangeExpForm->PartnerNo }
	                                  : net::ExpExchange {};
}

net::ExpExchange PartyRedExpExchange()
{
	// The red exchange has its own window and counter, so an amount entered in the ordinary
	// exchange window does not reach this request.
	return RedExchangeExpForm != nullptr
	    ? net::ExpExchange { RedExchangeExpForm->Counter.Count(), RedExchangeExpForm->PartnerNo }
	    : net::ExpExchange {};
}

std::string PartyNpcExpCardRequest() { return NpcExpCardForm != nullptr ? NpcExpCardForm->Request : std::string {}; }
std::string PartyShareCardRequest() { return ShareCard_BtnForm != nullptr ? ShareCard_BtnForm->Request : std::string {}; }

} // namespace orvel
