// The received messages of the partner and pet windows.
#include "features/party/Party_Recv.h"

#include "features/party/ExchangeExpForm.h"
#include "features/party/ForageForm.h"
#include "features/party/Jarvo_NPCUpgradeForm.h"
#include "features/party/NpcExpCardForm.h"
#include "features/party/PetTicket.h"
#include "features/party/RidePetEXPChang.h"
#include "features/party/Wenki_SummonFNpcForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// The byte of 88/30 that picks its case: 12 the share card result.
constexpr std::size_t kCardSelectorOffset = 2;
constexpr std::uint8_t kCardSelector = 12;

} // namespace

// Every handler that goes through a window's global reads it when the message arrives, not at
// registration, so this function may run before the windows are created. While such a global is
// null its message is ignored. Handlers that use the body pass the payload on unparsed; the
// window's own method does the reading.
void RegisterPartyReceive(net::ReceiveRegistry &registry)
{
	registry.Register(23, 146, [](net::BodyReader &b) {
		if (ForageForm != nullptr) ForageForm->RevFound(b.Payload());
	});
	registry.Register(23, 147, [](net::BodyReader &b) {
		if (ForageForm != nullptr) ForageForm->RevStopped(b.Payload());
	});
	registry.Register(23, 152, [](net::BodyReader &b) {
		if (ForageForm != nullptr) ForageForm->RevDogboneBusy(b.Payload());
	});
	registry.Register(19, 12, [](net::BodyReader &b) {
		if (Wenki_NPCCageForm != nullptr) Wenki_NPCCageForm->RevCageResult(b.Payload());
	});
	// Called on the class instead of through the window's global, so the result is handled even
	// when that global is null. 88/30 and 88/37 below work the same way.
	registry.Register(44, 1, [](net::BodyReader &b) { TJarvo_NPCUpgradeForm::RevUpgradeResult(b.Payload()); });
	// The body is not read here: the message's arrival is itself the order to open the window.
	registry.Register(44, 2, [](net::BodyReader &) {
		if (Jarvo_NPCUpgradeForm != nullptr) Jarvo_NPCUpgradeForm->Show();
	});
	registry.Register(86, 20, [](net::BodyReader &b) {
		if (Wenki_SummonFNpcForm != nullptr) Wenki_SummonFNpcForm->RevSummonResult(b.Payload());
	});
	// Tied to the value 12 at offset 2 of the body, not to 88/30 as a whole.
	registry.RegisterByteCase(88, 30, kCardSelectorOffset, kCardSelector,
	    [](net::BodyReader &b) { TNpcExpCardForm::ShowCardResult(b.Payload()); });
	registry.Register(88, 37, [](net::BodyReader &b) { TExchangeExpForm::TradeRefusal(b.Payload()); });
	registry.Register(104, 16, [](net::BodyReader &b) {
		if (PetTicket != nullptr) PetTicket->RevAdoptResult(b.Payload());
	});
	registry.Register(104, 17, [](net::BodyReader &b) {
		if (RidePetEXPChang != nullptr) RidePetEXPChang->RevConvertResult(b.Payload());
	});
}

} // namespace orvel
