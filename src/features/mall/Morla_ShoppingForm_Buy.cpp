// The mall window's buy and gift buttons, the cart entry they add, and trying items on the
// model of the own character.
#include <string>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "rules/ItemSetRules.h"
#include "ui/Jarvo_UI_HintBox.h"

namespace orvel {

namespace {

// "This item cannot be bought, it is only shown" (Big5).
constexpr const char *kMallViewOnly = "\xA6\xB9\xB0\xD3\xAB\x7E\xB5\x4C\xAA\x6B\xC1\xCA\xB6\x52\xA1\x41\xB6\xC8\xB4\xA3"
                                      "\xA8\xD1\xAC\x64\xAC\xDD\xB8\xD3\xB9\x44\xA8\xE3\xA1\x49";

void MallBuyNotice(std::string_view text, std::int32_t ms)
{
	Mall()->Notice(text, ms);
}

// Fills an empty slot on first use, so a caller gets a reference it can write to even when the
// model had nothing there.
TEquip &MallSlot(std::unique_ptr<TEquip> &slot, std::size_t position)
{
	if (!slot) slot = std::make_unique<TEquip>(static_cast<std::uint8_t>(position));
	return *slot;
}

// A non-zero ModelItemId wins over ItemId; an empty slot gives 0, which callers take as nothing
// shown.
std::uint16_t ShownOf(const std::unique_ptr<TEquip> &slot)
{
	if (!slot) return 0;
	return slot->ModelItemId != 0 ? slot->ModelItemId : slot->ItemId;
}

// The look digits of one slot style rebuilt from an item's look codes (item 0: the blank
// record, which clears the slot's pattern).
void MallRepaint(THuman &model, std::uint16_t item, std::uint32_t slotMode)
{
	// The look codes are asked for by body 1 to 4; a body type outside that range is treated as 1.
	const int body = model.BodyType >= 1 && model.BodyType <= 4 ? model.BodyType : 1;
	const auto codes = ItemLookCodes(FItem, item, body);
	for (std::uint32_t layer = 1; layer <= 4; ++layer)
		SeparatePatt(model.PartColour2, codes[layer - 1], layer, static_cast<std::int8_t>(slotMode));
}

// The weapon style decides first; an item without one falls back to its kind, and to 0 when the
// item table is not loaded.
std::uint8_t MallStyleOf(const THuman &model, std::uint16_t item)
{
	const std::uint8_t w = model.WeaponStyle(item);
	return w != 0 ? w : (FItem != nullptr ? FItem->GetItemKind(item) : 0);
}

} // namespace

MallOffer TMorla_ShoppingForm::EntryOfPlace(std::int32_t Place, bool Bounded) const
{
	const TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr) return {};
	// Places run on across pages, eight to a page: place 3 on page 2 is entry 11.
	const std::int32_t n = (m->Page - 1) * 8 + Place;
	if (Mode == 6) {
		const auto count = static_cast<std::int32_t>(m->SavedOrder.size());
		// The saved list is read from its end, so the last saved comes first: with 20 entries,
		// place 1 of page 1 is SavedAt(19).
		const MallOffer *o = m->SavedAt(count - n);
		return o != nullptr ? *o : MallOffer {};
	}
	const MallSection *s = const_cast<TMorla_ShoppingManager *>(m)->SectionOfMode(Mode);
	if (s == nullptr) return {};
	// Tab 1's showcase entries are counted eight to a page here too.
	const MallList &l = s->List(MallListOfTab(Tab));
	(void)Bounded; // the lists never give a place beyond their capacity
	const MallOffer *o = l.At(n);
	return o != nullptr ? *o : MallOffer {};
}

void TMorla_ShoppingForm::BuyClick(std::int32_t Tag)
{
	MallHost *h = Mall();
	if (h->MallBuyLocked(true)) return;
	if (BusyFlag != 0) return MallBuyNotice("Close shopping interface first", 2000);
	// The cart is emptied before the offer is even looked up, so a direct purchase pays for this
	// entry alone; a click that is refused further down has emptied it too.
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->ClearCart();
	const MallOffer entry = EntryOfPlace(Tag, true);
	if (entry.ItemId == 0) return;
	// 9999 in any one of the three currencies marks an offer for display only, whichever mode is
	// open.
	if (entry.PointPrice == 9999 || entry.BonusPrice == 9999 || entry.GoldPrice == 9999)
		return MallBuyNotice(kMallViewOnly, 2000);
	// Stock counts only for badge 4 in mode 2; a stock of 0 under another badge does not stop the
	// purchase.
	if (Mode == 2 && entry.Badge == 4 && entry.Stock == 0) return MallBuyNotice("Items are sold out?", 2000);
	// These two modes ask for a quantity first. BusyFlag then turns away further buy and gift
	// clicks until it is cleared; the other modes add one piece and pay at once.
	if (Mode == 2 || Mode == 6) {
		if (Wenki_ShoppingCountForm != nullptr) Wenki_ShoppingCountForm->Open(entry);
		BusyFlag = 1;
		return;
	}
	AddToCart(entry);
	if (Morla_ShoppingCarForm != nullptr) Morla_ShoppingCarForm->PayLastEntry();
}

// Passes the same checks as BuyClick but leaves the cart alone: the gift window is given the offer
// and the current mode before it is shown, and BusyFlag blocks both kinds of button afterwards.
void TMorla_ShoppingForm::GiftClick(std::int32_t Tag)
{
	MallHost *h = Mall();
	if (h->MallBuyLocked(true)) return;
	if (BusyFlag != 0) return MallBuyNotice("Close shopping interface first", 2000);
	const MallOffer entry = EntryOfPlace(Tag, true);
	if (entry.ItemId == 0) return;
	if (entry.PointPrice == 9999 || entry.BonusPrice == 9999 || entry.GoldPrice == 9999)
		return MallBuyNotice(kMallViewOnly, 2000);
	if (Mode == 2 && entry.Badge == 4 && entry.Stock == 0) return MallBuyNotice("Items are sold out?", 2000);
	if (Wenki_ShoppingGiftForm != nullptr) {
		Wenki_ShoppingGiftForm->SetOffer(entry, Mode);
		Wenki_ShoppingGiftForm->Show();
	}
	BusyFlag = 1;
}

void TMorla_ShoppingForm::AddToCart(const MallOffer &Entry)
{
	TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr || Entry.ItemId == 0) return;
	// The offer is matched against the current sale by item, category, offer number, pieces and
	// mode; an offer that no longer matches is dropped without a notice.
	if (!m->IsOnSale(Entry.ItemId, Entry.Category, Entry.OfferNo, Entry.Pieces, Mode)) return;
	std::int32_t quantity = 1;
	if ((Mode == 2 || Mode == 6) && Wenki_ShoppingCountForm != nullptr) quantity = Wenki_ShoppingCountForm->Quantity;
	// The cart keeps the quantity in one byte, so it is clamped rather than wrapped: 300 becomes
	// 255 and -1 becomes 0.
	m->AddCartEntry(Entry, static_cast<std::uint8_t>(quantity < 0 ? 0 : quantity > 255 ? 255 : quantity));
	if (Morla_ShoppingCarForm != nullptr) Morla_ShoppingCarForm->RefreshRows();
}

// Works as a toggle: trying an item puts it on the model, trying the same item again takes it off.
// An item id given by the caller replaces the one found at the place.
void TMorla_ShoppingForm::TryOn(std::uint8_t Slot, std::uint16_t ItemId)
{
	MallHost *h = Mall();
	MallOffer entry = EntryOfPlace(Slot, false);
	if (ItemId != 0) {
		entry.ItemId = ItemId;
		// Category 1 lets an item named by the caller pass the category check below, whatever the
		// place itself holds.
		entry.Category = 1;
	}
	const std::uint16_t item = entry.ItemId;
	if (item == 0 || FItem == nullptr) return;
	// Linked items, and the class 26 items after them, are not put on here: the id is kept in
	// PendingItemId, a request is sent and the model stays as it is.
	if (FItem->GetLinkedItemId(item) != 0) {
		PendingItemId = item;
		return h->Send(75, 10, 0);
	}
	if (FItem->IsClass26Item(item)) {
		PendingItemId = item;
		return h->Send(75, 11, 0);
	}
	if (entry.Category != 1 && entry.Category != 2) return;
	// Called while the model still wears its previous item, before the slot is changed below.
	TryOnStats(item);
	const std::uint8_t kind = FItem->GetItemKind(item);
	std::unique_ptr<TEquip> *slot = nullptr;
	std::uint16_t *tried = nullptr;
	// Kinds 1 to 6 are look slot numbers themselves; kinds 11 to 18 go through EquipSlotOfItemKind
	// and need a result of 1 to 12. Other kinds change nothing on the model.
	if (kind >= 1 && kind <= 6) {
		slot = &Model->LookSlot[kind];
		tried = &TriedLook[kind];
	} else if (const int s = EquipSlotOfItemKind(kind); kind >= 11 && kind <= 18 && s >= 1 && s <= 12) {
		slot = &Model->EquipSlot[static_cast<std::size_t>(s)];
		tried = &TriedEquip[static_cast<std::size_t>(s)];
	} else {
		return;
	}
	TEquip &equip = MallSlot(*slot, kind);
	// Has to be read before the toggle overwrites the slot, as the old item's style is needed for
	// the repaint.
	const std::uint16_t oldShown = ShownOf(*slot);
	const std::string name = FItem->GetItemName(item);
	if (equip.ItemId != item) {
		*tried = item;
		equip.ItemId = item;
		// ModelItemId must go as well, since ShownOf would otherwise keep showing it in place of
		// the item just tried.
		equip.ModelItemId = 0;
		h->Notice("Try on [" + name + "]", 1500);
	} else {
		*tried = 0;
		equip.ItemId = 0;
		equip.ModelItemId = 0;
		h->Notice("Try on [" + name + "] unset", 1500);
	}
	if (oldShown != 0) {
		const std::uint8_t w = MallStyleOf(*Model, oldShown);
		if (w >= 11 && w <= 18) return;
		if (w < THuman::LookSlotCount) {
			if (const std::uint16_t now = ShownOf(Model->LookSlot[w]); now != 0) MallRepaint(*Model, now, w);
		}
	}
	const std::uint8_t w = MallStyleOf(*Model, item);
	if (w < 1 || w > 6) return;
	const std::uint16_t c = ShownOf(Model->LookSlot[w]);
	std::uint16_t source = c;
	std::uint32_t mode = w;
	if (c != 0 && Model->WeaponStyle(c) == 2) {
		mode = 2;
	} else {
		// An item in look slot 6 whose weapon style equals w takes over the pattern of that style.
		// For w = 3, a slot 6 item of style 3 is painted instead of the one in slot 3; with
		// neither present, source is 0 and the pattern is cleared.
		const std::uint16_t six = ShownOf(Model->LookSlot[6]);
		if (six != 0 && Model->WeaponStyle(six) == w && FItem->IndexOfId(six) != 0) source = six;
	}
	MallRepaint(*Model, source, mode);
	// Copied last, so that the copy takes over the finished slots and colours.
	ModelCopy->CopyFrom(*Model);
}

void TMorla_ShoppingForm::TryOnPet(std::uint16_t NpcId)
{
	// The model rides a companion of that NPC: no notice, nothing sent.
	if (!Model->RidePet) Model->RidePet = std::make_unique<TFollowNpc>(1901, 0);
	// Both companions are made once and kept; a later try-on only gives them a new NPC.
	if (!WalkCompanion) WalkCompanion = std::make_unique<TFollowNpc>(1901, 0);
	WalkCompanion->SetNpc(NpcId);
	TFollowNpc &ride = *Model->RidePet;
	ride.SetNpc(NpcId);
	// The mount takes the model's map and screen position, so that rider and pet are at the same
	// spot.
	ride.MapX = Model->MapX;
	ride.MapY = Model->MapY;
	ride.ScreenX = Model->ScreenX;
	ride.ScreenY = Model->ScreenY;
	ride.Motion = 3;
	ride.Ridden = 1;
	RideNpc = NpcId;
	Model->RidingFlag = 1;
	Model->OnRidePet = 1;
	Model->Motion = 21;
}

void TMorla_ShoppingForm::DrawTryHint(std::uint8_t Slot)
{
	// Tab 2 only, and not for the place held in TrySlot.
	if (Tab != 2 || Slot < 1 || Slot > 8 || Slot == TrySlot || FItem == nullptr) return;
	if (Mode != 2 && Mode != 3 && Mode != 4) return;
	const MallOffer entry = EntryOfPlace(Slot, false);
	if (entry.ItemId == 0 || FItem->IndexOfId(entry.ItemId) == 0) return;
	const rItemRec &r = FItem->GetItemRecord(entry.ItemId);
	if (r.Kind < 1 || r.Kind > 6 || r.BodyReq == 8 || r.BodyReq == 9 || r.BodyReq == 10) return;
	const MallHost *h = Mall();
	const TPoint p = h->Pointer();
	const TRect &rect = IconRects[Slot];
	if (p.X < rect.Left || p.X >= rect.Right || p.Y < rect.Top || p.Y >= rect.Bottom) return;
	// The box hangs up and left of the pointer: at (300, 200) it starts at (297, 177), with the
	// text at (304, 180).
	UiFillRectAlpha(MainSurface(), p.X - 3, p.Y - 23, 110, 20, 0xF98B3D, InfoBoxAlpha);
	UiFrameRect(MainSurface(), p.X - 3, p.Y - 23, p.X - 3 + 109, p.Y - 23 + 19, 0x800000, 1);
	UiTextBox(p.X - 3 + 7, p.Y - 23 + 3, 2, 0xFFFFFF, 0, 96, 16, "Click to try");
}

} // namespace orvel
