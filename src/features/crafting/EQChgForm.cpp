// The equipment set window: layout, the choice of set and view, removal and placing.
#include "features/crafting/EQChgForm.h"

#include "base/Installed.h"
#include <cmath>
#include <cstdio>

#include "data/TFItem.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_Thing.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player edit three equipment sets, for the player or the active partner, and ask for a
// change into one. Membership lives in a byte on the item, one byte per view with a digit per set,
// and a one-byte slot code tells where the item lies. Placing or right-clicking changes those
// bytes at once and queues code and byte pairs through the host. Draw then calls GatherSet, which
// rebuilds the icons and Preview from the bytes, so the click handlers leave the icons alone. The
// host must be installed before the window is built.
TRuvo_EQChgForm *Ruvo_EQChgForm = nullptr;

namespace {

base::Installed<EquipSetHost> gEquipSetHost { "EquipSetHost" };

constexpr std::int32_t kEqChgWidth = 216, kEqChgHeight = 407;
constexpr std::uint8_t kEqChgHolder = 47;
constexpr std::int32_t kLookIconPlaces[7][2] { {}, { 23, 80 }, { 166, 178 }, { 23, 129 }, { 166, 129 }, { 23, 178 },
	{ 166, 80 } };
constexpr int kFirstEquipIcon = 7, kLastEquipIcon = 11;
constexpr int kPackSlots = 25, kBagSlotCount = 50, kPartnerSlots = 10;
// The stat rows show the five base words in this order.
constexpr int kBaseRowOrder[5] { 1, 2, 0, 4, 3 };

TJarvo_FixedButton *EqChgButton(TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h)
{
	return StoreButton(parent, pic, x, y, w, h);
}

bool IsLookKind(std::uint8_t kind) { return kind >= 1 && kind <= 6; }

std::string NameOf(const TFItem *items, std::uint16_t id)
{
	return items != nullptr && items->IndexOfId(id) != 0 ? items->GetItemName(id) : std::string {};
}

std::uint8_t KindOf(const TFItem *items, std::uint16_t id)
{
	return items != nullptr && id != 0 && items->IndexOfId(id) != 0 ? items->GetItemKind(id) : 0;
}

} // namespace

void SetEquipSetHost(EquipSetHost *host) { gEquipSetHost.Set(host); }
EquipSetHost *EquipSetHostOf() { return &gEquipSetHost.Get(); }

namespace equipset {

std::int32_t BarWidth(std::int32_t pictureWidth, std::int32_t cur, std::int32_t max)
{
	if (pictureWidth <= 0) return 0;
	// More than the set's maximum fills the bar, a maximum of 0 included.
	if (cur >= max && cur > 0) return pictureWidth;
	if (max <= 0 || cur <= 0) return 0;
	// Rounding up keeps a bar visible for small values: 1 of 1000 on a 120 wide picture gives
	// 0.12, drawn as 1 pixel. The product is formed as a double, so large values do not overflow
	// 32 bits.
	return static_cast<std::int32_t>(std::ceil(static_cast<double>(pictureWidth) * cur / max));
}

} // namespace equipset

TRuvo_EQChgForm::TRuvo_EQChgForm()
{
	ClassText = "TRuvo_EQChgForm";
	Setup("Form_EQChg_1", (ScreenWidth - kEqChgWidth) / 2, (ScreenHeight - kEqChgHeight) / 2, kEqChgWidth,
	    kEqChgHeight);
	Visible = false;
	PixelHitTest = false;
	SmallCloseButton = EqChgButton(this, "Btn_Close_S_1", 194, 23, 17, 17);
	CloseButton = EqChgButton(this, "Btn_Close_2", 117, 378, 67, 25);
	for (TJarvo_FixedButton *b : { SmallCloseButton, CloseButton }) b->OnMouseUp = [this] { Hide(); };
	ChangeoverButton = EqChgButton(this, "Btn_EQChg_1", 36, 378, 67, 25);
	ChangeoverButton->OnMouseUp = [this] { ChangeoverClick(); };
	ViewButton = EqChgButton(this, "btn_EQChg_2", 166, 52, 34, 18);
	ViewButton->OnMouseUp = [this] { ViewButtonClick(); };
	PlayerViewButton = EqChgButton(this, "btn_EQChg_3", 166, 16, 34, 18);
	PlayerViewButton->OnMouseUp = [this] { PlayerViewClick(); };
	PartnerViewButton = EqChgButton(this, "btn_EQChg_4", 166, 34, 34, 18);
	PartnerViewButton->OnMouseUp = [this] { PartnerViewClick(); };
	PlayerViewButton->Visible = false;
	PartnerViewButton->Visible = false;
	constexpr const char *setPics[4] { "", "Btn_EQChg1", "Btn_EQChg2", "Btn_EQChg3" };
	for (int s = 1; s <= 3; ++s) {
		TJarvo_FixedButton *b = EqChgButton(this, setPics[s], 16 + 48 * (s - 1), 51, 49, 22);
		b->Tag = s;
		// They click when let go and leave the keyboard where it was.
		b->FocusCandidate = false;
		b->ReleaseSound = true;
		b->OnMouseUpTag = [this](int tag) { SetButtonClick(tag); };
		SetButtons[static_cast<std::size_t>(s)] = b;
	}
	SetButtons[1]->Sticky = true; // the chosen set's button stays held down
	const auto icon = [this](int tag, std::int32_t x, std::int32_t y, bool shown) {
		auto *i = new TRuvo_EquipImage(this);
		i->Setup("", x, y, 32, 32, true, 0, 0, 32, 32);
		i->SetPlace(kEqChgHolder, static_cast<std::uint8_t>(tag));
		i->Tag = tag;
		i->Visible = shown;
		i->OnRightMouseUpTag = [this](int t) { IconRightClick(t); };
		return i;
	};
	for (int i = 0; i <= 6; ++i)
		LookIcons[static_cast<std::size_t>(i)] = icon(i, kLookIconPlaces[i][0], kLookIconPlaces[i][1], i != 0);
	for (int i = 0; i <= 12; ++i) {
		const bool shown = i >= kFirstEquipIcon && i <= kLastEquipIcon;
		EquipIcons[static_cast<std::size_t>(i)] = icon(i, shown ? 23 + 36 * (i - kFirstEquipIcon) : 0, 227, shown);
	}
	// The wait starts at construction, so the first changeover too is refused until
	// kChangeoverPaceMs has passed.
	LastChangeoverTick = EquipSetHostOf()->Now();
	Ruvo_EQChgForm = this;
}

TRuvo_EQChgForm::~TRuvo_EQChgForm()
{
	// A newer window may have taken over the pointer, and destroying an older one must not clear
	// it.
	if (Ruvo_EQChgForm == this) Ruvo_EQChgForm = nullptr;
}

int TRuvo_EQChgForm::ActivePartnerSlot() const
{
	const EquipSetHost *h = EquipSetHostOf();
	const int slot = h->ActivePartner();
	return slot >= 1 && slot <= kPartnerSlots ? slot : 0;
}

void TRuvo_EQChgForm::Show()
{
	for (int s = 1; s <= 3; ++s) SetButtons[static_cast<std::size_t>(s)]->Sticky = s == 1;
	CurrentSet = 1;
	PartnerView = false;
	PlayerViewButton->Visible = false;
	PartnerViewButton->Visible = false;
	ClearPreview();
	TJarvo_FixedForm::Show();
}

void TRuvo_EQChgForm::ClearPreview()
{
	for (int p = 1; p <= kLastEquipIcon; ++p) Preview[static_cast<std::size_t>(p)] = TEquip(static_cast<std::uint8_t>(p));
}

void TRuvo_EQChgForm::SetButtonClick(int Tag)
{
	if (Tag < 1 || Tag > 3) return;
	for (int s = 1; s <= 3; ++s) SetButtons[static_cast<std::size_t>(s)]->Sticky = false;
	ClearPreview();
	SetButtons[static_cast<std::size_t>(Tag)]->Sticky = true;
	CurrentSet = static_cast<std::uint8_t>(Tag);
}

void TRuvo_EQChgForm::ViewButtonClick()
{
	PlayerViewButton->Visible = !PlayerViewButton->Visible;
	PartnerViewButton->Visible = !PartnerViewButton->Visible;
}

void TRuvo_EQChgForm::PlayerViewClick()
{
	ViewButtonClick();
	PartnerView = false;
}

void TRuvo_EQChgForm::PartnerViewClick()
{
	ViewButtonClick();
	// Without an active partner the view stays as it was.
	if (ActivePartnerSlot() != 0) PartnerView = true;
}

std::uint8_t &TRuvo_EQChgForm::ViewByte(TThing &thing) const { return PartnerView ? thing.PartnerSet : thing.PlayerSet; }
std::uint8_t &TRuvo_EQChgForm::ViewByte(TEquip &worn) const { return PartnerView ? worn.PartnerSet : worn.PlayerSet; }

std::uint8_t &TRuvo_EQChgForm::SlotCode(TRuvo_EquipImage &icon) const
{
	return PartnerView ? icon.PartnerSlotCode : icon.PlayerSlotCode;
}
std::uint8_t TRuvo_EQChgForm::SlotCode(const TRuvo_EquipImage &icon) const
{
	return PartnerView ? icon.PartnerSlotCode : icon.PlayerSlotCode;
}

TRuvo_EquipImage *TRuvo_EQChgForm::IconOf(int Tag) const
{
	if (Tag > 6) return Tag <= 12 ? EquipIcons[static_cast<std::size_t>(Tag)] : nullptr;
	return Tag >= 0 ? LookIcons[static_cast<std::size_t>(Tag)] : nullptr;
}

// Finds the set byte behind a slot code: 1..50 is a bag cell, 51..61 a worn place plus 50, and
// from 63 a pack cell plus 62. So 9 is bag cell 9, 58 is worn place 8 and 70 is pack cell 8. An
// empty place gives nullptr; otherwise the pointer leads into the item itself, so writing through
// it changes the item.
std::uint8_t *TRuvo_EQChgForm::SetByteAt(std::uint8_t code, bool equipIcon)
{
	EquipSetHost *h = EquipSetHostOf();
	if (code == 0 || code == 62) return nullptr;
	if (code <= kBagSlotCount) {
		TThing *t = h->BagItem(code);
		return t != nullptr && t->ItemId != 0 ? &ViewByte(*t) : nullptr;
	}
	if (code > 62) {
		TThing *t = h->PackItem(code - 62);
		return t != nullptr && t->ItemId != 0 ? &ViewByte(*t) : nullptr;
	}
	const int position = code - 50;
	// An equipment icon may only point at worn places from 7 up and a look icon only at those
	// below, so a worn code that does not fit its icon is dropped.
	if (equipIcon != (position >= kFirstEquipIcon)) return nullptr;
	if (PartnerView && ActivePartnerSlot() == 0) return nullptr;
	TEquip *w = h->WornItem(EditedHolder(), position);
	return w != nullptr && w->ItemId != 0 ? &ViewByte(*w) : nullptr;
}

void TRuvo_EQChgForm::Unmark(std::string &body, std::uint8_t code, std::uint8_t &setByte) const
{
	// This set's digit must be exactly 1, so that taking the weight away brings it to 0 and leaves
	// the other sets' digits as they are. The pair added to body is the slot code and the new
	// byte; an item outside the set adds nothing.
	if (equipset::Digit(setByte, CurrentSet) != 1) return;
	setByte = static_cast<std::uint8_t>(setByte - equipset::Weight(CurrentSet));
	body += static_cast<char>(code);
	body += static_cast<char>(setByte);
}

void TRuvo_EQChgForm::SendPairs(const std::string &pairs)
{
	EquipSetHost *h = EquipSetHostOf();
	if (pairs.empty()) return;
	// The message is 23, 166, the view (1 for partner) and then the pairs. Taking bag cell 9 out
	// of a player set sends 23, 166, 0, 9 and the item's new byte.
	std::string body { static_cast<char>(23), static_cast<char>(166), static_cast<char>(PartnerView ? 1 : 0) };
	h->Queue(body + pairs);
}

void TRuvo_EQChgForm::IconRightClick(int Tag)
{
	TRuvo_EquipImage *icon = IconOf(Tag);
	if (icon == nullptr) return;
	const std::uint8_t code = SlotCode(*icon);
	std::string pairs;
	if (std::uint8_t *setByte = SetByteAt(code, Tag > 6)) Unmark(pairs, code, *setByte);
	ClearPreview();
	SendPairs(pairs);
}

void TRuvo_EQChgForm::PlaceBagItem(int BagSlot, int Tag)
{
	EquipSetHost *h = EquipSetHostOf();
	TThing *x = BagSlot >= 1 && BagSlot <= kBagSlotCount ? h->BagItem(BagSlot) : nullptr;
	if (x == nullptr || x->ItemId == 0) return;
	Place(x->ItemId, equipset::BagCode(BagSlot), ViewByte(*x), Tag, true, x->AttrH);
}

void TRuvo_EQChgForm::PlacePackItem(int PackSlot, int Tag)
{
	EquipSetHost *h = EquipSetHostOf();
	TThing *x = PackSlot >= 1 && PackSlot <= kPackSlots ? h->PackItem(PackSlot) : nullptr;
	if (x == nullptr || x->ItemId == 0) return;
	Place(x->ItemId, equipset::PackCode(PackSlot), ViewByte(*x), Tag, false, 0);
}

// Marks an item for the chosen set after clearing what it displaces, and sends the changed bytes
// in one message. The refusals come first, so a refused item changes no marks. Kinds 1..6 have one
// place each, while kind 17 shares the five equipment icons.
void TRuvo_EQChgForm::Place(
    std::uint16_t itemId, std::uint8_t code, std::uint8_t &setByte, int Tag, bool fromBag, std::uint8_t bag)
{
	EquipSetHost &h = *EquipSetHostOf();
	const TFItem *items = h.Items();
	const std::string name = NameOf(items, itemId);
	if (TFItem::IsTacticsBag(itemId)) return h.Notice(name + "Can't place here", 1200);
	const std::uint8_t kind = KindOf(items, itemId);
	if (!IsLookKind(kind) && kind != 17) return;
	const int partner = ActivePartnerSlot();
	if (PartnerView && partner == 0) return;
	const int holder = PartnerView ? partner : 0;
	if (!h.CanWear(holder, itemId, true)) return;
	// A second item with a nonzero variant is refused, judged by the icons as GatherSet last
	// filled them.
	if (TFItem::GetItem25175Variant(itemId) != 0)
		for (int i = kFirstEquipIcon; i <= kLastEquipIcon; ++i)
			if (TFItem::GetItem25175Variant(static_cast<std::uint16_t>(EquipIcons[static_cast<std::size_t>(i)]->ItemId)) != 0)
				return h.Notice("Can't place, same item", 2000);
	if (fromBag && bag >= 1 && bag <= 6)
		for (int entry = 5 * (bag - 1) + 1; entry <= 5 * bag; ++entry) {
			// Numbers 1..6 own five entries each: number 2 covers entries 6 to 10. One entry the
			// holder cannot wear is enough to refuse the item.
			const std::uint16_t inside = h.TacticsBagEntry(entry);
			if (inside != 0 && !h.CanWear(holder, inside, false))
				return h.Notice("First remove" + name + "inside" + NameOf(items, inside), 1200);
		}

	std::string pairs;
	const auto unmarkWorn = [&](int who) {
		if (TEquip *w = h.WornItem(who, kind); w != nullptr && w->ItemId != 0)
			Unmark(pairs, equipset::WornCode(kind), ViewByte(*w));
	};
	// A set has room for one item of each look kind, so the mark is cleared from worn items, the
	// bag and the pack. For an item from the pack only the edited holder's worn place is cleared;
	// for one from the bag, those of the player and all ten partners, with the view deciding just
	// the order of the pairs.
	if (IsLookKind(kind)) {
		if (!fromBag)
			unmarkWorn(holder);
		else if (!PartnerView) {
			unmarkWorn(0);
			for (int p = 1; p <= kPartnerSlots; ++p) unmarkWorn(p);
		} else {
			for (int p = 1; p <= kPartnerSlots; ++p) unmarkWorn(p);
			unmarkWorn(0);
		}
		for (int s = 1; s <= kBagSlotCount; ++s)
			if (TThing *t = h.BagItem(s); t != nullptr && t->ItemId != 0 && KindOf(items, t->ItemId) == kind)
				Unmark(pairs, equipset::BagCode(s), ViewByte(*t));
		for (int s = 1; s <= kPackSlots; ++s)
			if (TThing *t = h.PackItem(s); t != nullptr && t->ItemId != 0 && KindOf(items, t->ItemId) == kind)
				Unmark(pairs, equipset::PackCode(s), ViewByte(*t));
	} else if (Tag >= kFirstEquipIcon && Tag <= kLastEquipIcon) {
		// Kind 17 items share icons, so only the item on the target icon gives way. Tag picks what
		// is replaced, not where the new item shows: GatherSet puts it in the first free icon.
		TRuvo_EquipImage &target = *EquipIcons[static_cast<std::size_t>(Tag)];
		const std::uint8_t shown = SlotCode(target);
		if (target.ItemId != 0)
			if (std::uint8_t *replaced = SetByteAt(shown, true)) Unmark(pairs, shown, *replaced);
	}
	// setByte refers to the item's own byte, which the loops above may have just lowered, so the
	// digit has to be read here and not earlier. A look item already in the set then appears twice
	// in pairs, with the final value last.
	if (equipset::Digit(setByte, CurrentSet) == 0) {
		setByte = static_cast<std::uint8_t>(setByte + equipset::Weight(CurrentSet));
		pairs += static_cast<char>(code);
		pairs += static_cast<char>(setByte);
	}
	SendPairs(pairs);
}

void TRuvo_EQChgForm::ChangeoverClick()
{
	EquipSetHost *h = EquipSetHostOf();
	if (h->BattleState() != 0) return h->Notice("Can't use here", 2000);
	if (h->ClassRefuses(static_cast<std::uint16_t>(LookIcons[2]->ItemId))) return h->Notice("This class can't wear", 2000);
	const std::uint32_t now = h->Now();
	// Unsigned difference: the tick count wraps after 49 days.
	if (now - LastChangeoverTick < equipset::kChangeoverPaceMs) return h->Notice("Changeover is too frequent", 1500);
	const TFItem *items = h->Items();
	const auto locked = [&](const TThing &t) {
		return h->Notice("[" + t.GetName(items) + "]" + "Locked, change up error", 1500);
	};
	// One marked item in a held cell stops the whole changeover, and the notice names the first
	// one found. Items outside the chosen set may stay held.
	for (int s = 1; s <= kBagSlotCount; ++s)
		if (TThing *t = h->BagItem(s); t != nullptr && t->ItemId != 0 && equipset::Digit(ViewByte(*t), CurrentSet) == 1
		    && h->BagSlotHeld(s))
			return locked(*t);
	for (int s = 1; s <= kPackSlots; ++s)
		if (TThing *t = h->PackItem(s); t != nullptr && t->ItemId != 0 && equipset::Digit(ViewByte(*t), CurrentSet) == 1
		    && h->PackSlotHeld(s))
			return locked(*t);
	// Stored only once the checks above have passed, so a refused click does not restart the wait.
	LastChangeoverTick = now;
	// Counts the bag cells left after the change. A worn item whose icon is empty needs a cell
	// (-1), an empty place that gets an item gives one back (+1), and places filled or empty on
	// both sides cancel out. With 1 free cell, three items coming off and one empty place filled,
	// 1 - 3 + 1 = -1 leads to the question.
	int free = h->FreeBagSlots();
	for (int p = 1; p <= kLastEquipIcon; ++p) {
		const TEquip *w = h->WornItem(0, p);
		if (w == nullptr || w->ItemId == 0) ++free;
		const TRuvo_EquipImage *icon = p <= 6 ? LookIcons[static_cast<std::size_t>(p)] : EquipIcons[static_cast<std::size_t>(p)];
		if (icon->ItemId == 0) --free;
	}
	if (free >= 0) return SendChangeover();
	h->Ask("Insufficient space, dressing will be paused", [this] { SendChangeover(); }, [this] { CancelChangeover(); });
}

void TRuvo_EQChgForm::SendChangeover()
{
	EquipSetHost *h = EquipSetHostOf();
	// The battle state is read again here because time can pass while the question is open. For
	// player set 2 with battle state 0 the bytes are 23, 167, 0, 2, 0.
	h->Queue(std::string { static_cast<char>(23), static_cast<char>(167), static_cast<char>(PartnerView ? 1 : 0),
	    static_cast<char>(CurrentSet), static_cast<char>(h->BattleState()) });
}

void TRuvo_EQChgForm::FillIcon(TRuvo_EquipImage &icon, std::uint8_t code, std::uint16_t itemId, const std::string &name,
    std::int32_t count, std::int32_t pic)
{
	icon.ItemId = itemId;
	icon.PicIndex = pic;
	icon.Count = count;
	icon.Hint = name;
	icon.HasHint = !name.empty();
	SlotCode(icon) = code;
}

// Rebuilds the icons from the set bytes, with worn items first, then the bag, then the pack. For
// kinds 1..6 a later item overwrites an earlier one on the same icon, while kind 17 takes the
// first free icon of five and a sixth marked item gets none.
void TRuvo_EQChgForm::GatherSet()
{
	EquipSetHost *h = EquipSetHostOf();
	const TFItem *items = h->Items();
	for (int i = 1; i <= kLastEquipIcon; ++i) {
		TRuvo_EquipImage &icon = *IconOf(i);
		icon.ItemId = 0;
		icon.Count = 0;
		icon.PicIndex = -1;
		icon.PlayerSlotCode = icon.PartnerSlotCode = 0;
		icon.Hint.clear();
		icon.HasHint = false;
	}
	ClearPreview();
	const int holder = EditedHolder();
	const auto inSet = [this](std::uint8_t value) { return equipset::Digit(value, CurrentSet) != 0; };
	// A partner's preview leaves what it cannot wear off, keeping what it wore in that place.
	const auto wear = [&](int place, const TEquip &item) {
		if (PartnerView && !h->CanWear(holder, item.ItemId, false)) return;
		TEquip &dressed = Preview[static_cast<std::size_t>(place)];
		dressed = item;
		// The place is the icon's tag, not where the item came from: if worn places 8 and 10 are
		// the only marked ones above 6, they show on icons 7 and 8. Their slot codes still name
		// places 8 and 10, so a right click finds the right items.
		dressed.Position = static_cast<std::uint8_t>(place);
	};
	const auto freeEquipIcon = [this](bool needNoCode) -> TRuvo_EquipImage * {
		for (int i = kFirstEquipIcon; i <= kLastEquipIcon; ++i) {
			TRuvo_EquipImage *icon = EquipIcons[static_cast<std::size_t>(i)];
			if (icon->ItemId == 0 && (!needNoCode || SlotCode(*icon) == 0)) return icon;
		}
		return nullptr;
	};
	for (int p = 1; p <= kLastEquipIcon; ++p) {
		TEquip *w = h->WornItem(holder, p);
		if (w == nullptr || w->ItemId == 0 || !inSet(ViewByte(*w))) continue;
		TRuvo_EquipImage *icon = p <= 6 ? LookIcons[static_cast<std::size_t>(p)] : freeEquipIcon(false);
		if (icon == nullptr) continue;
		FillIcon(*icon, equipset::WornCode(p), w->ItemId, w->GetName(items), 0, w->PicIndex);
		wear(icon->Tag, *w);
	}
	const auto gatherThing = [&](TThing *t, std::uint8_t code) {
		if (t == nullptr || t->ItemId == 0 || !inSet(ViewByte(*t))) return;
		const std::uint8_t kind = KindOf(items, t->ItemId);
		TRuvo_EquipImage *icon = IsLookKind(kind) ? LookIcons[kind] : kind == 17 ? freeEquipIcon(true) : nullptr;
		if (icon == nullptr) return;
		FillIcon(*icon, code, t->ItemId, t->GetName(items), t->Count, t->PicIndex);
		wear(icon->Tag, WornCopyOf(*t, icon->Tag));
	};
	for (int s = 1; s <= kBagSlotCount; ++s) gatherThing(h->BagItem(s), equipset::BagCode(s));
	for (int s = 1; s <= kPackSlots; ++s) gatherThing(h->PackItem(s), equipset::PackCode(s));
}

void TRuvo_EQChgForm::DrawNumber(std::int32_t strip, std::int32_t value, std::int32_t x, std::int32_t y,
    std::int32_t advance, std::int32_t rowHeight) const
{
	if (strip == -1) return;
	const std::string digits = std::to_string(value < 0 ? 0 : value);
	// The strip stacks its digits from 0 down, each rowHeight tall: with rows of 10 pixels a 7 is
	// cut from y 70.
	for (std::size_t k = 0; k < digits.size(); ++k)
		UiDrawPicPart(strip, x + static_cast<std::int32_t>(k) * advance, y, 0, (digits[k] - '0') * rowHeight,
		    UiPicWidth(strip), rowHeight);
}

void TRuvo_EQChgForm::DrawBar(const char *fill, std::int32_t cur, std::int32_t max, std::int32_t dy) const
{
	const std::int32_t background = UiPicIndex("Main_Empty"), bar = UiPicIndex(fill);
	if (background != -1) UiDrawPic(background, Left + 43, Top + dy);
	if (bar == -1) return;
	const std::int32_t w = equipset::BarWidth(UiPicWidth(bar), cur, max);
	if (w > 0) UiDrawPicPart(bar, Left + 44, Top + dy + 1, 0, 0, w, UiPicHeight(bar));
}

void TRuvo_EQChgForm::Draw()
{
	TJarvo_FixedForm::Draw();
	EquipSetHost *h = EquipSetHostOf();
	const std::int32_t strip = UiPicIndex("Num_MainInfo");
	// The strip has eleven rows: the digits 0 to 9, then the separator that pair cuts from row 10.
	// Digits advance 4 pixels less than the picture's width, so neighbours overlap.
	const std::int32_t rowHeight = strip != -1 ? UiPicHeight(strip) / 11 : 0;
	const std::int32_t advance = strip != -1 ? UiPicWidth(strip) - 4 : 0;
	if (PartnerView) {
		// With the partner gone, Show returns to the player's view and the rest of this pass is
		// skipped.
		if (ActivePartnerSlot() == 0) return Show();
		if (const std::int32_t marker = UiPicIndex("Icon_EQChg_1"); marker != -1) UiDrawPic(marker, Left + 44, Top + 9);
	}
	// GatherSet has to come first, since DressPreview takes the Preview it fills.
	GatherSet();
	PreviewStats = h->DressPreview(EditedHolder(), Preview, Left + 110, Top + 176);
	for (int r = 0; r < 5; ++r) {
		const std::int32_t y = Top + 298 + 14 * r;
		DrawNumber(strip, PreviewStats.Base[static_cast<std::size_t>(kBaseRowOrder[r])], Left + 127, y, advance, rowHeight);
		DrawNumber(strip, PreviewStats.Derived[static_cast<std::size_t>(r)], Left + 54, y, advance, rowHeight);
	}
	if (const std::int32_t empty = UiPicIndex("Icon_EmptySpec"); empty != -1)
		for (int i = kFirstEquipIcon; i <= kLastEquipIcon; ++i)
			if (const TRuvo_EquipImage *icon = EquipIcons[static_cast<std::size_t>(i)]; icon->ItemId == 0)
				UiDrawPic(empty, Left + icon->Left - 1, Top + icon->Top - 1);
	const auto pair = [&](std::int32_t cur, std::int32_t max, std::int32_t y) {
		const std::int32_t shown = cur < max ? cur : max;
		const std::int32_t x = Left + 124;
		// The digit count uses the same floor of 0 as DrawNumber, or a minus sign would push the
		// separator one cell too far. For 1250 of 980 the shown value is capped to 980, the
		// separator sits 3 advances in and the maximum starts at 4.
		const auto width = static_cast<std::int32_t>(std::to_string(shown < 0 ? 0 : shown).size());
		DrawNumber(strip, shown, x, y, advance, rowHeight);
		if (strip != -1)
			UiDrawPicPart(strip, x + width * advance, y, 0, 10 * rowHeight, UiPicWidth(strip), rowHeight);
		DrawNumber(strip, max, x + (width + 1) * advance, y, advance, rowHeight);
	};
	DrawBar("Main_Hp", PreviewStats.CurHp, PreviewStats.MaxHp, 270);
	pair(PreviewStats.CurHp, PreviewStats.MaxHp, Top + 269);
	DrawBar("Main_Sp", PreviewStats.CurSp, PreviewStats.MaxSp, 284);
	pair(PreviewStats.CurSp, PreviewStats.MaxSp, Top + 284);
}

std::string TRuvo_EQChgForm::Describe() const
{
	std::string out = "EQChg set " + std::to_string(CurrentSet) + (PartnerView ? " partner" : " player") + ":";
	for (int i = 1; i <= kLastEquipIcon; ++i) {
		const TRuvo_EquipImage &icon = *IconOf(i);
		if (icon.ItemId == 0) continue;
		char line[48];
		// Each filled icon is written as tag=item@code, from what GatherSet last left: item 1200
		// from bag cell 9 on icon 3 gives 3=1200@9.
		std::snprintf(line, sizeof line, " %d=%d@%d", i, static_cast<int>(icon.ItemId), static_cast<int>(SlotCode(icon)));
		out += line;
	}
	return out;
}

} // namespace orvel
