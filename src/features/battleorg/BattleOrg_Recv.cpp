// The received messages of the battle organisation.
#include "features/battleorg/BattleOrg_Recv.h"

#include <memory>
#include <utility>

#include "features/battleorg/SmallStatusWindows.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "net/CharacterDeletion.h"

namespace orvel {

namespace {

// Routes server messages to the windows that act on them, through callbacks keyed by kind and
// sub-code. The organisation window is found through the routes' function and the small status
// windows through their globals, in both cases when a message arrives, so registration can run
// before a window exists. A message whose window is missing is dropped. Character deletion and the
// phone-lock list go to static methods and need no window.
constexpr std::uint8_t kOrgKind = 86;
constexpr std::uint8_t kOrgAccountKind = 35;

} // namespace

void RegisterBattleOrgReceive(net::ReceiveRegistry &registry, BattleOrgRoutes routes)
{
	// The callbacks outlive this call, so the routes move into shared storage that each of them
	// keeps alive.
	auto shared = std::make_shared<BattleOrgRoutes>(std::move(routes));
	// Each body is read from the sub-code at offset 0 (the reader's offset 1).
	const auto on = [&registry, shared](std::uint8_t sub, void (*act)(TBattleOrganForm &, net::BodyReader &)) {
		// The registry is borrowed only while registering; the stored callback holds its own
		// copies of shared and act. As act is a plain function pointer, the handlers below cannot
		// capture anything.
		registry.Register(kOrgKind, sub, [shared, act](net::BodyReader &body) {
			if (TBattleOrganForm *form = shared->form ? shared->form() : nullptr) act(*form, body);
		});
	};
	on(11, [](TBattleOrganForm &f, net::BodyReader &b) { f.ReadAllyList(b.Payload()); });
	on(12, [](TBattleOrganForm &f, net::BodyReader &b) { f.ReadForbiddenList(b.Payload()); });
	// Offset 2 is the first byte after the sub-code, while Payload() hands over the body for the
	// form to parse.
	on(13, [](TBattleOrganForm &f, net::BodyReader &b) { f.OpenForTeam(b.U8(2)); });
	on(14, [](TBattleOrganForm &f, net::BodyReader &) { f.Reset(); });
	on(15, [](TBattleOrganForm &f, net::BodyReader &) { f.ResumeStory(); });
	on(16, [](TBattleOrganForm &f, net::BodyReader &) { f.RecoveryOk(); });
	on(17, [](TBattleOrganForm &f, net::BodyReader &) { f.RecoveryNoPoints(); });
	on(18, [](TBattleOrganForm &f, net::BodyReader &) { f.RequestDoneReport(); });
	on(31, [](TBattleOrganForm &f, net::BodyReader &b) { f.OpenForEvent(b.U8(2)); });
	// "Delete success": the deleted character's place is the byte after the result.
	registry.AddHook(kOrgAccountKind, 2, net::HookStage::After, [shared](net::BodyReader &body) {
		const std::optional<std::uint8_t> place = net::DeletedCharacterSlot(body);
		// The optional is tested for presence, not value, so a place of 0 still goes through.
		if (!place || !shared->baseCharacterId) return;
		TBattleOrganForm::DeleteBattleOrg(shared->baseCharacterId(), *place);
	});
	registry.AddHook(kOrgAccountKind, 4, net::HookStage::After, [shared](net::BodyReader &) {
		TBattleOrganForm *form = shared->form ? shared->form() : nullptr;
		// A team status matters here only while the window is visible and a recovery request is
		// pending.
		if (form != nullptr && form->Visible && form->RecoveryAsked != 0) form->CheckRecovery();
	});
}

void RegisterSmallWindowReceive(net::ReceiveRegistry &registry)
{
	// Kind 90's retreat marks carry the cell after the sub-code.
	registry.Register(90, 26, [](net::BodyReader &b) {
		const std::uint8_t x = b.U8(2), y = b.U8(3);
		if (Wenki_SoldierRetreatBtnAry != nullptr) Wenki_SoldierRetreatBtnAry->MarkUnit(x, y);
	});
	registry.Register(90, 27, [](net::BodyReader &b) {
		const std::uint8_t x = b.U8(2), y = b.U8(3);
		if (Wenki_SoldierRetreatBtnAry != nullptr) Wenki_SoldierRetreatBtnAry->MarkArmy(x, y);
	});
	registry.Register(90, 28, [](net::BodyReader &) {
		if (Wenki_SoldierRetreatBtnAry != nullptr) Wenki_SoldierRetreatBtnAry->MarkAll();
	});
	registry.Register(104, 2, [](net::BodyReader &b) {
		const std::int32_t amount = b.I32(2);
		if (MemHddForm != nullptr) MemHddForm->DriveAmountReceived(amount);
	});
	registry.Register(104, 3, [](net::BodyReader &b) {
		const std::uint8_t result = b.U8(2);
		// The 32-bit amount is read only for result 1, where it follows the result byte; other
		// results report 0.
		const std::int32_t amount = result == 1 ? b.I32(3) : 0;
		if (MemHddForm != nullptr) MemHddForm->StoreResultReceived(result, amount);
	});
	registry.Register(104, 19, [](net::BodyReader &b) {
		if (BlessingInfo != nullptr) BlessingInfo->HandleMessage(b.Payload());
	});
	registry.Register(104, 21, [](net::BodyReader &b) { TTuskel_TestForm::SavePhoneLockList(b.Payload()); });
	registry.Register(104, 25, [](net::BodyReader &b) {
		if (AutoTeachInfo != nullptr) AutoTeachInfo->HandleAutoTeachMessage(b.Payload());
	});
}

} // namespace orvel
