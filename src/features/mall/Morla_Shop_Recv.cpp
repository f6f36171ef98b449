// The received messages of the item mall.
#include "features/mall/Morla_Shop_Recv.h"

#include "features/mall/EggInfoForm.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// RegisterMallReceive binds every sub-code of this kind, so a new mall message needs one more
// Register call there.
constexpr std::uint8_t kMallKind = 75;
constexpr std::uint8_t kPointsKind = 35, kPointsBalanceSub = 4;

} // namespace

void PayWithPointsStep(net::BodyReader &body)
{
	// A balance that arrives before the manager exists is dropped here, not kept for later.
	if (Morla_ShoppingManager == nullptr) return;
	// The first value is widened to 64 bits so that the addition itself cannot overflow; values of
	// 300 and 50 give 350. The cast on the next line then narrows the sum to the 32 bits the
	// manager takes.
	const std::int64_t sum = static_cast<std::int64_t>(body.I32(2)) + body.I32(6);
	Morla_ShoppingManager->ReceivePointsBalance(static_cast<std::int32_t>(sum));
}

// Every handler looks up its global window or manager when the message arrives, not at
// registration. This may therefore run before those objects exist, and a message whose target is
// null is ignored.
void RegisterMallReceive(net::ReceiveRegistry &registry)
{
	using Handler = void (TMorla_ShoppingManager::*)(net::BodyReader &);
	// The inner lambda copies the member pointer h, because it outlives this call. The registry is
	// held by reference and used only while this function runs.
	const auto manager = [&registry](std::uint8_t sub, Handler h) {
		registry.Register(kMallKind, sub, [h](net::BodyReader &body) {
			if (Morla_ShoppingManager != nullptr) (Morla_ShoppingManager->*h)(body);
		});
	};
	manager(1, &TMorla_ShoppingManager::ReceiveCatalogue);
	manager(2, &TMorla_ShoppingManager::ReceiveCatalogueUpdate);
	manager(3, &TMorla_ShoppingManager::ReceivePurchaseDone);
	manager(4, &TMorla_ShoppingManager::ReceiveCartItemResult);
	manager(5, &TMorla_ShoppingManager::ReceivePurchaseRefused);
	manager(8, &TMorla_ShoppingManager::ReceiveGiftNotice);
	manager(9, &TMorla_ShoppingManager::ReceiveGiftNoSpace);
	manager(11, &TMorla_ShoppingManager::ReceiveStockChange);
	manager(14, &TMorla_ShoppingManager::ReceiveSavedOffer);
	// The sub-codes that belong to a window get the raw payload instead of the reader, so those
	// methods index the bytes themselves.
	registry.Register(kMallKind, 6, [](net::BodyReader &body) {
		if (Morla_ShoppingForm != nullptr) Morla_ShoppingForm->ReceiveForgeResult(body.Payload());
	});
	registry.Register(kMallKind, 7, [](net::BodyReader &body) {
		if (Morla_ShoppingForm != nullptr) Morla_ShoppingForm->ReceiveGameOpen(body.Payload());
	});
	registry.Register(kMallKind, 10, [](net::BodyReader &body) {
		if (EggInfoForm != nullptr) EggInfoForm->ReceiveEggContents(body.Payload());
	});
	registry.Register(kMallKind, 12, [](net::BodyReader &body) {
		if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->ReceiveMaxQuantity(body.Payload());
	});
	registry.Register(kMallKind, 13, [](net::BodyReader &) {
		if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->ReceiveOfferReplaced();
	});
	// This is a hook on another kind's message, run at the After stage, and not the handler of
	// 35/4 itself.
	registry.AddHook(kPointsKind, kPointsBalanceSub, net::HookStage::After, PayWithPointsStep);
}

} // namespace orvel
