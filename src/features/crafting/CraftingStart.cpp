// The item services' registrations.
#include "features/crafting/CraftingStart.h"

#include <array>

#include "data/TFItem.h"
#include "features/crafting/BalanceForm.h"
#include "features/crafting/BlueprintForm.h"
#include "features/crafting/ChangeColorForm.h"
#include "features/crafting/CompoundForm.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ElementChangeForm.h"
#include "features/crafting/EQChgForm.h"
#include "features/crafting/EnhanceEquipForm.h"
#include "features/crafting/EnhanceRecoverForm.h"
#include "features/crafting/EquipRestoreForm.h"
#include "features/crafting/FixTrafficForm.h"
#include "features/crafting/GiftExchangeCardForm.h"
#include "features/crafting/LiveSkillForm.h"
#include "features/crafting/MagicSparForm.h"
#include "features/crafting/MakeThingForm.h"
#include "features/crafting/MagnetForm.h"
#include "features/crafting/PackingForm.h"
#include "features/crafting/PlierForm.h"
#include "features/crafting/PointForgeForm.h"
#include "features/crafting/PotentialRecoverForm.h"
#include "features/crafting/ReferToMaterial.h"
#include "features/crafting/RepairForm.h"
#include "features/crafting/SewingKitForm.h"
#include "features/crafting/TacticsBag.h"
#include "features/crafting/ToolServiceForms.h"
#include "features/crafting/WasherForm.h"
#include "items/Kestu_Thing.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"

namespace orvel {

// Connects the item-service windows to the rest of the client: class names to factories, received
// messages to handlers, and the entry resets and state text to the window objects. The routes look
// up a window's global pointer when a message arrives, not when they are registered, so they may
// be set up before the windows exist. A message whose window does not exist is dropped by its
// route. The hooks instead run beside a message's own handling, before or after it.
void RegisterCraftingWindowClasses()
{
	// The name is plain text that the compiler does not compare with the type, so a renamed class
	// needs both places changed. The factory makes a new object on each call.
	RegisterWindowClass("TYorva_RepairForm", [] { return std::make_unique<TYorva_RepairForm>(); });
	RegisterWindowClass("TEnhanceEquipForm", [] { return std::make_unique<TEnhanceEquipForm>(); });
	RegisterWindowClass("TEquipEnhanceRecoverForm", [] { return std::make_unique<TEquipEnhanceRecoverForm>(); });
	RegisterWindowClass("TUlvo_plierForm", [] { return std::make_unique<TUlvo_plierForm>(); });
	RegisterWindowClass("TPackingForm", [] { return std::make_unique<TPackingForm>(); });
	RegisterWindowClass("TMorla_FixTrafficForm", [] { return std::make_unique<TMorla_FixTrafficForm>(); });
	RegisterWindowClass("TMorla_SewingKitForm", [] { return std::make_unique<TMorla_SewingKitForm>(); });
	// TCopyForm, TRestoreForm and TReSetForm share the base TToolServiceForm, which lets
	// DescribeCraftingWindows treat them in one loop.
	RegisterWindowClass("TCopyForm", [] { return std::make_unique<TCopyForm>(); });
	RegisterWindowClass("TRestoreForm", [] { return std::make_unique<TRestoreForm>(); });
	RegisterWindowClass("TReSetForm", [] { return std::make_unique<TReSetForm>(); });
	RegisterWindowClass("TwasherForm", [] { return std::make_unique<TwasherForm>(); });
	RegisterWindowClass("TMagicSparForm", [] { return std::make_unique<TMagicSparForm>(); });
	RegisterWindowClass("TElementChangeForm", [] { return std::make_unique<TElementChangeForm>(); });
	RegisterWindowClass("TEquipRestoreForm", [] { return std::make_unique<TEquipRestoreForm>(); });
	RegisterWindowClass("TWenki_UsePointEncForm", [] { return std::make_unique<TWenki_UsePointEncForm>(); });
	RegisterWindowClass("TPotentialRecoverForm", [] { return std::make_unique<TPotentialRecoverForm>(); });
	RegisterWindowClass("TZello_CompoundForm", [] { return std::make_unique<TZello_CompoundForm>(); });
	RegisterWindowClass("TZello_MakeThingForm", [] { return std::make_unique<TZello_MakeThingForm>(); });
	RegisterWindowClass("TZello_MakeThingInfoForm", [] { return std::make_unique<TZello_MakeThingInfoForm>(); });
	RegisterWindowClass("TZello_LiveSkillForm", [] { return std::make_unique<TZello_LiveSkillForm>(); });
	RegisterWindowClass("TRuvo_EQChgForm", [] { return std::make_unique<TRuvo_EQChgForm>(); });
	RegisterWindowClass("TGiftExchangeCardForm", [] { return std::make_unique<TGiftExchangeCardForm>(); });
	RegisterWindowClass("TBalanceForm", [] { return std::make_unique<TBalanceForm>(); });
	RegisterWindowClass("TReferToMaterial", [] { return std::make_unique<TReferToMaterial>(); });
	RegisterWindowClass("TCirva_blueprintForm", [] { return std::make_unique<TCirva_blueprintForm>(); });
	RegisterWindowClass("TCirva_ChangeColorForm", [] { return std::make_unique<TCirva_ChangeColorForm>(); });
	RegisterWindowClass("TMorla_MagnetForm", [] { return std::make_unique<TMorla_MagnetForm>(); });
}

// The handlers capture nothing and reach their windows through globals, so they hold no pointer
// that could outlast a window. Message offsets count from the kind byte: 0 is the kind, 1 the
// sub-code, and the data starts at 2.
void RegisterCraftingRoutes(net::ReceiveRegistry &registry)
{
	// Registered by kind alone, so telling the messages of kind 99 apart is left to HandleMessage.
	registry.RegisterKind(99, [](net::BodyReader &body) {
		if (Ruvo_TacticsBagManage != nullptr) Ruvo_TacticsBagManage->HandleMessage(body);
	});
	// Tests only that the window exists, not that it is visible: HandleCompoundResult deals with a
	// closed window itself by emptying the channel it used.
	registry.Register(23, 13, [](net::BodyReader &body) {
		if (Zello_CompoundForm != nullptr) Zello_CompoundForm->HandleCompoundResult(body);
	});
	// Needs the window object but not an open window, because the handler also writes the gem into
	// the bag item.
	registry.Register(23, 77, [](net::BodyReader &body) {
		if (Zello_CompoundForm != nullptr) Zello_CompoundForm->HandleGemInserted(body);
	});
	// 88/30 with 4 after its sub-code: what the points bought for a making.
	registry.RegisterByteCase(88, 30, 2, 4, [](net::BodyReader &body) {
		if (Zello_MakeThingInfoForm != nullptr) Zello_MakeThingInfoForm->RevBoughtResources(body);
	});
	// Success and failure arrive as two sub-codes, 51 and 53, so neither handler needs anything
	// from the body.
	registry.Register(25, 51, [](net::BodyReader &) {
		if (EnhanceEquipForm != nullptr) EnhanceEquipForm->HandleForgeSuccess();
	});
	registry.Register(25, 53, [](net::BodyReader &) {
		if (EnhanceEquipForm != nullptr) EnhanceEquipForm->HandleForgeFailure();
	});
	// Kind 88 is shared: sub-code 30 goes to the making window, 34 to this one and 35 to the
	// washer. A new sub-code of this kind therefore needs its own registration.
	registry.Register(88, 34, [](net::BodyReader &body) {
		if (Wenki_UsePointEncForm != nullptr) Wenki_UsePointEncForm->HandleForgeReply(body);
	});
	registry.Register(104, 18, [](net::BodyReader &body) {
		if (ElementChangeForm != nullptr) ElementChangeForm->HandleTransferReply(body);
	});
	registry.Register(104, 4, [](net::BodyReader &) {
		if (washerForm == nullptr) return;
		// The mode is set before Show so that the window already has it while opening. The reply
		// to the washing itself comes separately as 88/35.
		washerForm->Mode = 2;
		washerForm->Show();
	});
	registry.Register(88, 35, [](net::BodyReader &body) {
		if (washerForm != nullptr) washerForm->RevWasherResult(body);
	});
	registry.Register(106, 1, [](net::BodyReader &body) {
		if (RestoreForm != nullptr) RestoreForm->RevRestored(body);
	});
	registry.Register(106, 2, [](net::BodyReader &body) {
		if (ReSetForm != nullptr) ReSetForm->RevResetDone(body);
	});
	registry.Register(23, 105, [](net::BodyReader &body) {
		if (Morla_SewingKitForm != nullptr) Morla_SewingKitForm->RevShapeResult(body);
	});
	registry.Register(23, 81, [](net::BodyReader &body) {
		if (Morla_FixTrafficForm != nullptr) Morla_FixTrafficForm->RevRepairResult(body);
	});
	// RevPack gets only the first data byte, not the reader, so it cannot look at the rest of the
	// message.
	registry.Register(94, 1, [](net::BodyReader &body) {
		if (PackingForm != nullptr) PackingForm->RevPack(body.U8(2));
	});
	registry.Register(23, 108, [](net::BodyReader &body) {
		if (GiftExchangeCardForm != nullptr) GiftExchangeCardForm->RevGiftCard(body);
	});
	// A received 23/166 is the alchemist's answer (the sent one is the set window's).
	registry.Register(23, 166, [](net::BodyReader &body) {
		if (ReferToMaterial != nullptr) ReferToMaterial->HandleQueryReply(body);
	});
	// The player's look message: the dye previews take the player's body type.
	registry.AddHook(5, 5, net::HookStage::After, [](net::BodyReader &) {
		// FollowBodyType gets no data from the message and so depends on state that the message's
		// own handling has set. That is why the hook stands in the After stage.
		if (Cirva_ChangeColorForm != nullptr) Cirva_ChangeColorForm->FollowBodyType();
	});
	registry.Register(23, 80, [](net::BodyReader &body) {
		if (Morla_MagnetForm != nullptr) Morla_MagnetForm->RevMagnet(body);
	});
	registry.Register(23, 174, [](net::BodyReader &body) {
		if (BalanceForm != nullptr) BalanceForm->RevBalance(body);
	});
	registry.Register(23, 143, [](net::BodyReader &body) {
		if (Ulvo_plierForm != nullptr) Ulvo_plierForm->RevGemRemoved(body);
	});
	// The item model's 23/140: a repair kit or plier of the bag running out of uses closes
	// its window before the item goes.
	registry.AddHook(23, 140, net::HookStage::Before, [](net::BodyReader &body) {
		// Only a body with 2 and 1 in its first two data bytes concerns the tools; the next byte
		// is the bag slot. Data bytes 2, 1, 7 look at slot 7, while 2, 0, 7 end here.
		if (body.U8(2) != 2 || body.U8(3) != 1) return;
		const TFItem *items = CraftItems();
		// The id has to be read while the item is still in its slot. In the After stage the slot
		// could already be empty and neither window would be matched.
		const std::uint16_t id = BagThing(body.U8(4)).ItemId;
		if (items == nullptr || id == 0) return;
		// The repair kit is recognised by its sub-kind, so any item of sub-kind 130 counts, while
		// the pliers are recognised by their two ids. Another plier id would have to be added
		// here.
		if (RepairForm != nullptr && items->GetItemSubKind(id) == 130) RepairForm->CloseWindow();
		if (Ulvo_plierForm != nullptr && (id == 34152 || id == 34155)) Ulvo_plierForm->CancelTool();
	});
}

// Works on the window objects whether they are visible or not. The compounding window is not
// included; a caller that wants it cleared too must also call ResetCompoundWindowForEntry.
void ResetCraftingWindowsForEntry()
{
	if (Morla_SewingKitForm != nullptr) Morla_SewingKitForm->ClearAll();
	if (Morla_FixTrafficForm != nullptr) Morla_FixTrafficForm->ResetForEntry();
}

// Clears the compounding window's results separately from the other entry resets, and does nothing
// while the window does not exist.
void ResetCompoundWindowForEntry()
{
	if (Zello_CompoundForm != nullptr) Zello_CompoundForm->ResetResults();
}

// Appends to out without clearing it, one description and a line break for each window that has
// something to show. The order is fixed by the code, not by which window was opened first. A
// window that does not exist or has nothing to show leaves no empty line.
void DescribeCraftingWindows(std::string &out)
{
	if (RepairForm != nullptr && RepairForm->Visible) out += RepairForm->Describe() + "\n";
	if (EnhanceEquipForm != nullptr && EnhanceEquipForm->Visible) out += EnhanceEquipForm->Describe() + "\n";
	if (Ulvo_plierForm != nullptr && Ulvo_plierForm->Visible) out += Ulvo_plierForm->Describe() + "\n";
	// Busy keeps this window in the text after it is closed, so work still under way can be seen.
	if (Morla_FixTrafficForm != nullptr && (Morla_FixTrafficForm->Visible || Morla_FixTrafficForm->Busy))
		out += Morla_FixTrafficForm->Describe() + "\n";
	if (EquipRestoreForm != nullptr && EquipRestoreForm->Visible) out += EquipRestoreForm->Describe() + "\n";
	if (ElementChangeForm != nullptr && ElementChangeForm->Visible) out += ElementChangeForm->Describe() + "\n";
	if (MagicSparForm != nullptr && MagicSparForm->Visible) out += MagicSparForm->Describe() + "\n";
	if (washerForm != nullptr && washerForm->Visible) out += washerForm->Describe() + "\n";
	if (Morla_SewingKitForm != nullptr && Morla_SewingKitForm->Visible) out += Morla_SewingKitForm->Describe() + "\n";
	// The casts give the three pointers one common type, without which the list could not be
	// formed. A null pointer stays null through the cast, so the test inside the loop still works.
	for (const TToolServiceForm *form : { static_cast<TToolServiceForm *>(CopyForm),
	         static_cast<TToolServiceForm *>(RestoreForm), static_cast<TToolServiceForm *>(ReSetForm) })
		if (form != nullptr && form->Visible) out += form->Describe() + "\n";
	// A nonzero Done is reported even when the window is closed.
	if (PackingForm != nullptr && (PackingForm->Visible || PackingForm->Done != 0)) out += PackingForm->Describe() + "\n";
	if (EquipEnhanceRecoverForm != nullptr && EquipEnhanceRecoverForm->Visible)
		out += EquipEnhanceRecoverForm->Describe() + "\n";
	if (Wenki_UsePointEncForm != nullptr && Wenki_UsePointEncForm->Visible) out += Wenki_UsePointEncForm->Describe() + "\n";
	if (PotentialRecoverForm != nullptr && PotentialRecoverForm->Visible) out += PotentialRecoverForm->Describe() + "\n";
	// Without a manager the loop runs over seven null pointers and adds nothing, so no separate
	// test around it is needed. The array holds pointers only, so no window is copied.
	for (const TRuvo_TacticsBagForm *bag : Ruvo_TacticsBagManage != nullptr ? Ruvo_TacticsBagManage->Windows
	                                                                       : std::array<TRuvo_TacticsBagForm *, 7> {})
		if (bag != nullptr && bag->Visible) out += bag->Describe() + "\n";
	// A nonzero HiddenCount means that bag cells are still counted as hidden for a compound
	// result, which is worth reporting even when the window itself is closed.
	if (Zello_CompoundForm != nullptr && (Zello_CompoundForm->Visible || Zello_CompoundForm->HiddenCount != 0))
		out += Zello_CompoundForm->Describe() + "\n";
	if (Ruvo_EQChgForm != nullptr && Ruvo_EQChgForm->Visible) out += Ruvo_EQChgForm->Describe() + "\n";
	if (BalanceForm != nullptr && BalanceForm->Visible) out += BalanceForm->Describe() + "\n";
	if (ReferToMaterial != nullptr && ReferToMaterial->Visible) out += ReferToMaterial->Describe() + "\n";
	if (Cirva_blueprintForm != nullptr && Cirva_blueprintForm->Visible) out += Cirva_blueprintForm->Describe() + "\n";
	if (Cirva_ChangeColorForm != nullptr && Cirva_ChangeColorForm->Visible) out += Cirva_ChangeColorForm->Describe() + "\n";
	if (Morla_MagnetForm != nullptr && Morla_MagnetForm->Visible) out += Morla_MagnetForm->Describe() + "\n";
	if (GiftExchangeCardForm != nullptr && GiftExchangeCardForm->Visible)
		out += GiftExchangeCardForm->Describe() + "\n";
	// The making window and its info window are tested separately, so either can appear without
	// the other.
	if (Zello_MakeThingForm != nullptr && Zello_MakeThingForm->Visible) out += Zello_MakeThingForm->Describe() + "\n";
	if (Zello_MakeThingInfoForm != nullptr && Zello_MakeThingInfoForm->Visible)
		out += Zello_MakeThingInfoForm->Describe() + "\n";
}

} // namespace orvel
