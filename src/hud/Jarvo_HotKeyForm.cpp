// The hot-key bar and its slots.
#include "hud/Jarvo_HotKeyForm.h"

#include <algorithm>
#include <array>
#include <optional>

#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "items/Jarvo_item.h"
#include "rules/ItemEffectText.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// While the player's map has this id, AskRemoveSlot only shows a notice, so no removal question
// opens.
constexpr std::uint16_t kNoSlotMap = 10701;
constexpr std::uint16_t kEscapeItems[] = { 34164, 34464 }; // allowed on the bar although not stackable
// AssignItem refuses these even when they stack; an id that is also in kEscapeItems would still
// pass.
constexpr std::uint16_t kBarredItems[] = { 34089, 34122, 34137, 34139, 34169, 34041 };
constexpr std::uint8_t kBarredSubKind = 139;
constexpr std::uint16_t kBasicAttack = 10001, kCapture = 10008, kPlainNameSkill = 60021;
// Both ends count: ids 65501 to 65513 and 65535 all mean the special skill, and AssignSkill swaps
// them for the id the world reports before storing the link.
constexpr std::uint16_t kSpecialSkillFirst = 65501, kSpecialSkillLast = 65513, kSpecialSkill = 65535;

// The two fixed ids are answered before the lookup, so they have a hint even without skill info.
// Any other id without info gives an empty hint.
std::string HotKeySkillHint(std::uint16_t id)
{
	if (id == kBasicAttack) return "Basic Attack";
	if (id == kCapture) return "Capture";
	const std::optional<HotKeySkillInfo> skill = Hud().SkillInfo(id);
	if (!skill) return {};
	if (id == kPlainNameSkill) return skill->Name;
	// A share of the maximum SP replaces the flat cost. The name and its space are cut to 21 bytes
	// together, so a name of 20 bytes still keeps the space before the number.
	if (skill->SpPercent != 0) {
		const std::uint8_t state = Hud().BattleState();
		// In a battle the hint also tells what the acting fighter pays.
		const std::string battleCost = state != 0 && state != 4 && Hud().BattleFieldExists()
		    ? " (SP:" + std::to_string(skill->BattleSpNeeded) + ")"
		    : std::string();
		return (skill->Name + " ").substr(0, 21) + std::to_string(skill->SpPercent) + "%MaxSP" + battleCost
		    + " Pow:" + std::to_string(skill->Power);
	}
	// The label is joined before the cut to 24 bytes, so names of up to 20 bytes keep the whole "
	// SP:". The power piece is left out when it is 0.
	std::string hint = (skill->Name + " SP:").substr(0, 24) + std::to_string(skill->SpCost);
	if (skill->Power != 0) hint += " Pow:" + std::to_string(skill->Power);
	return hint;
}

} // namespace

// ---- The slot.

THotKeyImage::THotKeyImage(TJarvo_HotKeyForm &Bar, TJarvo_GrBasic *AParent)
    : TJarvo_SkillButton(AParent)
    , bar_(Bar)
{
	ClassText = "HotKey";
	HolderKind = 5;
	ForbidPicture = UiPicIndex("Icon_Forbid_2");
	// The bar's constructor puts its own OnMouseDown over this one, which is why MouseDown sets
	// PressedFlag as well.
	OnMouseDown = [this] { PressedFlag = true; };
	OnMouseUp = [this] { PressedFlag = false; };
}

void THotKeyImage::Draw()
{
	// Outside a battle the minimised bar draws no slot. A negative PicIndex is how SetSlot marks a
	// slot with nothing to draw.
	if (bar_.Layout == 3 && Hud().BattleState() == 0) return;
	if (PicIndex < 0) return;
	// An item's picture sits 4 right and 3 down inside its source rectangle.
	DrawButton(Kind == HotKeyKind::Item ? 4 : 0, Kind == HotKeyKind::Item ? 3 : 0);
	const TPoint at = GetScreenPos();
	// Drawn after the button so that it lies on top. Its offset of 4 and 4 is the same for items
	// and skills.
	if (Forbidden) UiDrawPic(ForbidPicture, at.X + 4, at.Y + 4);
}

// The bar builds the whole hint itself, so the item icon's time and level pieces stay off.
void THotKeyImage::DrawHint() { TJarvo_Component::DrawHint(); }

void THotKeyImage::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// The base handler runs first, so nothing it does to PressedFlag can outlast the line after
	// it.
	TJarvo_SkillButton::MouseDown(Shift, X, Y);
	PressedFlag = true;
}

void THotKeyImage::Click()
{
	// A click counts only while the press on this slot is still flagged; once the flag is cleared
	// it does nothing.
	if (PressedFlag) UseSlot();
}

void THotKeyImage::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// A release the drag item did not see (no frame under the pointer since the press) still
	// ends the drag on this slot, which puts the link back.
	TJarvo_DragItem *drag = SharedDrag();
	// DropSlot has to come before Clear because it reads the id, picture and hint the drag item
	// carries. With this slot as its own target it skips the trade and writes those values back
	// here.
	if (drag != nullptr && drag->Dragging && drag->Source == this) bar_.DropSlot(*drag, this), drag->Clear();
	TJarvo_SkillButton::MouseUp(Shift, X, Y);
	PressedFlag = false;
}

// ---- The bar.

TJarvo_HotKeyForm::TJarvo_HotKeyForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TJarvo_HotKeyForm";
	SetHint("Hotbar");
	Visible = false;
	BtnMini = new TJarvo_FixedButton(this);
	BtnMini->SetHint("Toggle bar");
	BtnMini->OnMouseUp = [this] { ToggleMini(); };
	// Index 0 gets an icon too, though a hidden one, so that Tag, array index and slot number stay
	// equal. ValidSlot refuses 0, and code that walks the slots starts at 1.
	for (int i = 0; i <= kSlots; ++i) {
		auto *icon = new THotKeyImage(*this, this);
		icon->Setup("", 0, 0, 24, 24);
		icon->Tag = i;
		icon->Visible = i != 0;
		icon->OnRightMouseUpTag = [this](std::int32_t tag) { AskRemoveSlot(tag); };
		// The drop handler goes on the shared drag item at the press. It looks the bar up again at
		// the drop instead of capturing this, so a drop with no bar registered does nothing.
		icon->OnMouseDown = [] {
			if (TJarvo_DragItem *drag = TJarvo_ItemImage::SharedDrag())
				drag->OnDrop = [](TJarvo_DragItem &d, TJarvo_GrBasic *target) {
					if (TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm) bar->DropSlot(d, target);
				};
		};
		SlotIcons[static_cast<std::size_t>(i)] = icon;
	}
	BtnBack = new TJarvo_FixedButton(this);
	BtnBack->OnMouseUp = [this] { PrevPage(); };
	BtnForward = new TJarvo_FixedButton(this);
	BtnForward->OnMouseUp = [this] { NextPage(); };
	// The page pictures are looked up once here; entry 0 keeps its -1.
	for (int p = 1; p <= kPages; ++p)
		PagePics[static_cast<std::size_t>(p)] = UiPicIndex("HotKeyPage_" + std::to_string(p));
	PageNo = 1;
	// Needs the slot icons made above, since it writes through their pointers without a null
	// check.
	ShowPage(1);
	// SetLayout(1) takes the 27 and the 6 off again, so the bar lands at X ScreenWidth - 47 and Y
	// 214, and its width of 47 ends flush with the right edge.
	Left = ScreenWidth - 47 + 27;
	Top = 214 + 6;
	// Layout 0 occurs only here. It tells SetLayout that there is no earlier layout, so PrevLayout
	// becomes 1 rather than 0.
	Layout = 0;
	SetLayout(1);
	HudEnter(HudWindows().HotKeyForm, this);
}

TJarvo_HotKeyForm::~TJarvo_HotKeyForm() { HudLeave(HudWindows().HotKeyForm, this); }

// Places the bar for layout 1 (vertical) or 2 (horizontal). Layout 3 only makes the buttons and
// slots visible and returns, because ToggleMini sets up the minimised look itself. Other values
// are ignored.
void TJarvo_HotKeyForm::SetLayout(std::uint8_t L)
{
	if (L < 1 || L > 3) return;
	// ToggleMini hides the arrows and the slots, so they are shown again whichever layout comes
	// next.
	BtnMini->Visible = BtnBack->Visible = BtnForward->Visible = true;
	for (int i = 1; i <= kSlots; ++i)
		SlotIcons[static_cast<std::size_t>(i)]->Visible = true;
	if (L == 3) return;
	if (L == 1) {
		// Coming back from the minimised bar, the position is taken from the button on screen.
		// With the button at b, ToggleMini puts it at b + (2, 1); here it lands at (25 - 27, 5 -
		// 6) from there, which is b again unless HoldOnScreen moved the bar.
		if (Layout == 3) {
			const TPoint b = BtnMini->GetScreenPos();
			Left = b.X;
			Top = b.Y;
		}
		// The 27 and 6 come off on each call, also when turning from layout 2; MouseMove sets Left
		// itself afterwards.
		Setup("Form_HotKey_V", Left - 27, Top - 6, 47, 261);
		// Icons of 24 at a pitch of 27 leave gaps of 3. Slot 8 starts at 27 * 7 + 26 = 215 and
		// ends at 239, above the arrows at 245.
		for (int i = 1; i <= kSlots; ++i)
			SlotIcons[static_cast<std::size_t>(i)]->SetPosition(5, 27 * (i - 1) + 26);
		BtnMini->Setup("Btn_Minimize_1", 25, 5, 17, 17);
		BtnBack->Setup("Btn_ArrowL_3", 6, 245, 13, 13);
		BtnForward->Setup("Btn_ArrowR_3", 31, 245, 13, 13);
		PagePicPos = { 18, 245 };
	} else {
		if (Layout == 3) {
			const TPoint b = BtnMini->GetScreenPos();
			Left = b.X - 4;
			Top = b.Y - 5;
		}
		Setup("Form_HotKey_H", Left, Top, 274, 56);
		// The same pitch along X: slot 8 starts at 214 and ends at 238, left of the arrows at 246.
		for (int i = 1; i <= kSlots; ++i)
			SlotIcons[static_cast<std::size_t>(i)]->SetPosition(27 * (i - 1) + 25, 15);
		BtnMini->Setup("Btn_Minimize_1", 5, 5, 17, 17);
		BtnBack->Setup("Btn_ArrowUp_2", 246, 3, 12, 12);
		BtnForward->Setup("Btn_ArrowDn_2", 246, 29, 12, 12);
		PagePicPos = { 246, 15 };
	}
	// Must run before Layout changes. After a turn at a side edge PrevLayout is 2, which MouseMove
	// uses to hold back the next turn.
	PrevLayout = Layout == 0 ? L : Layout;
	Layout = L;
}

// Pushes the bar back inside the screen, leaving bottomMargin free below. With a ScreenHeight of
// 600 and a margin of 50, the vertical bar of height 261 can go down to Top 289. The right and
// bottom limits are applied last, so they win over the 0 limits.
void TJarvo_HotKeyForm::HoldOnScreen(std::int32_t bottomMargin)
{
	Left = std::max(0, Left);
	Top = std::max(0, Top);
	if (Left + Width > ScreenWidth) Left = ScreenWidth - Width;
	if (Top + Height > ScreenHeight - bottomMargin) Top = ScreenHeight - bottomMargin - Height;
}

void TJarvo_HotKeyForm::ToggleMini()
{
	if (Layout < 1 || Layout > 3) return;
	if (Layout == 3) {
		SetLayout(PrevLayout);
	} else {
		// Read before Setup moves the form. The 31 by 33 form is centred on the 17 by 17 button:
		// it starts (31 - 17) / 2 = 7 to the left of it and (33 - 17) / 2 = 8 above.
		const TPoint b = BtnMini->GetScreenPos();
		Setup("Form_HotKey_Mini", b.X - (31 - BtnMini->Width) / 2, b.Y - (33 - BtnMini->Height) / 2, 31, 33);
		BtnMini->Setup("Btn_Window_1", 9, 9, 17, 17);
		BtnBack->Visible = BtnForward->Visible = false;
		for (int i = 1; i <= kSlots; ++i)
			SlotIcons[static_cast<std::size_t>(i)]->Visible = false;
		// Remembers the full layout for the next toggle, which passes it to SetLayout.
		PrevLayout = Layout;
		Layout = 3;
	}
	// Both branches place the bar around the button, so near an edge the new size can reach off
	// the screen.
	HoldOnScreen(50);
}

void TJarvo_HotKeyForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseMove(Shift, X, Y);
	if (!Dragging || (Layout != 1 && Layout != 2)) return;
	// The corner the pointer asks for, which can lie outside the screen although Paint holds the
	// bar itself inside.
	const std::int32_t x = X - DragOffsetX, y = Y - DragOffsetY;
	// A bar that was horizontal before turns back only more than 20 away from both sides. Without
	// this, a drag in a corner would meet the side rule and the top or bottom rule in turn and
	// flip on each move.
	const bool awayFromSides = (x > 20 && x < ScreenWidth - 20) || PrevLayout != 2;
	bool turned = false;
	if (Layout == 2 && x <= 20) {
		SetLayout(1);
		Left = 0;
		turned = true;
	} else if (Layout == 2 && x >= ScreenWidth - 20) {
		SetLayout(1);
		// Width is read after SetLayout, so it is already the vertical 47.
		Left = ScreenWidth - Width;
		turned = true;
	} else if (Layout == 1 && y < 21 && awayFromSides) {
		SetLayout(2);
		Top = 0;
		turned = true;
	} else if (Layout == 1 && y >= ScreenHeight - 60 && awayFromSides) {
		SetLayout(2);
		// Height is the horizontal 56 by now, which leaves 50 free under the bar, the same margin
		// Paint keeps.
		Top = ScreenHeight - 50 - Height;
		turned = true;
	}
	// The grabbed point turns with the bar: held 120 along and 10 down while horizontal, it is
	// then held 10 across and 120 down.
	if (turned) std::swap(DragOffsetX, DragOffsetY);
}

void TJarvo_HotKeyForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (Dragging) HoldOnScreen(50);
	// Runs before the base paints, so the marks, counts and pictures belong to this frame.
	UpdateSlotMarks();
	TJarvo_FixedForm::Paint(Input);
}

void TJarvo_HotKeyForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// The minimised bar has no page number. The range test also guards the index into PagePics.
	if ((Layout == 1 || Layout == 2) && PageNo >= 1 && PageNo <= kPages) {
		const TPoint at = GetScreenPos();
		UiDrawPic(PagePics[PageNo], at.X + PagePicPos.X, at.Y + PagePicPos.Y);
	}
}

void TJarvo_HotKeyForm::NextPage() { ShowPage(PageNo >= kPages ? 1 : PageNo + 1); }
void TJarvo_HotKeyForm::PrevPage() { ShowPage(PageNo <= 1 ? kPages : PageNo - 1); }

// Rebuilds the eight icons from PageTable and sends nothing. An item no longer in the bag is still
// shown with flag 0 until UpdateSlotMarks clears it; an item without info gets picture -1 and is
// not drawn.
void TJarvo_HotKeyForm::ShowPage(std::uint8_t Page)
{
	if (Page < 1 || Page > kPages) return;
	PageNo = Page;
	for (int i = 1; i <= kSlots; ++i) {
		SlotIcons[static_cast<std::size_t>(i)]->Page = Page;
		const TPageEntry &e = PageTable[Page][static_cast<std::size_t>(i)];
		if (e.Kind == HotKeyKind::Item) {
			const std::optional<HotKeyItemInfo> item = Hud().ItemInfo(e.Id);
			SetSlot(i, HotKeyKind::Item, Hud().BagItemFlag(e.Id).value_or(0), item ? item->IconPicture : -1, e.Id);
		} else if (e.Kind == HotKeyKind::Skill) {
			const std::optional<HotKeySkillInfo> skill = Hud().SkillInfo(e.Id);
			SetSlot(i, HotKeyKind::Skill, 0, UiPicIndex(SkillPictureName(skill ? skill->IconNumber : 0)), e.Id);
		} else {
			SetSlot(i, HotKeyKind::Empty, 0, -1, 0);
		}
	}
}

std::string TJarvo_HotKeyForm::ItemHint(std::uint16_t Id)
{
	const std::optional<HotKeyItemInfo> item = Hud().ItemInfo(Id);
	if (!item) return {};
	std::string hint = item->Name;
	// The item's two effects are handed over as pairs of code and stored value; when they give no
	// text the hint is the bare name.
	std::array<ShownEffect, 2> shown;
	for (std::size_t e = 0; e < 2; ++e)
		shown[e] = { .Code = item->EffectCode[e], .Stored = item->EffectValue[e] };
	if (const std::string effects = ItemEffectsText(shown, kHotKeyEffectStyle); !effects.empty()) hint += " " + effects;
	return hint;
}

// Changes only the icon on screen. PageTable stays as it is, so a lasting change needs
// SetPageEntry too, or the next ShowPage brings the old link back.
void TJarvo_HotKeyForm::SetSlot(
    std::int32_t Slot, HotKeyKind Kind, std::uint8_t Flag, std::int32_t Picture, std::uint16_t Id)
{
	if (!ValidSlot(Slot)) return;
	THotKeyImage *icon = SlotIcons[static_cast<std::size_t>(Slot)];
	icon->Kind = Kind;
	icon->ItemId = Id;
	icon->PicIndex = Picture;
	icon->FlagByte = Flag;
	// The id decides, not the kind: id 0 empties the hint and drops the mouse-up handler whatever
	// Kind says.
	if (Id == 0) {
		icon->SetHint("");
		icon->HasHint = false;
		icon->OnMouseUpTag = nullptr;
	} else if (Kind == HotKeyKind::Item) {
		icon->SetHint(ItemHint(Id));
		icon->OnMouseUpTag = [this](std::int32_t tag) { SlotMouseUp(tag); };
	} else {
		icon->SetHint(HotKeySkillHint(Id));
	}
}

void TJarvo_HotKeyForm::SetPageEntry(std::uint16_t Id, std::int32_t Slot, std::int32_t Page, HotKeyKind Kind)
{
	// Index 0 is accepted because the table has room for it, but ShowPage reads slots from 1 up
	// and refuses page 0.
	if (Slot < 0 || Slot > kSlots || Page < 0 || Page > kPages) return;
	PageTable[static_cast<std::size_t>(Page)][static_cast<std::size_t>(Slot)] = { Id, Kind };
}

// The icon is emptied whichever page is given, so Page should be the page on show. Nothing is
// sent; ConfirmRemoveSlot tells the server itself.
void TJarvo_HotKeyForm::ClearSlot(std::int32_t Slot, std::int32_t Page)
{
	SetSlot(Slot, HotKeyKind::Empty, 0, -1, 0);
	SetPageEntry(0, Slot, Page, HotKeyKind::Empty);
}

void TJarvo_HotKeyForm::ClearAllSlots()
{
	for (int p = 1; p <= kPages; ++p)
		for (int s = 1; s <= kSlots; ++s)
			SetPageEntry(0, s, p, HotKeyKind::Empty);
	for (int s = 1; s <= kSlots; ++s)
		SetSlot(s, HotKeyKind::Empty, 0, -1, 0);
}

void TJarvo_HotKeyForm::SetSlotForbidden(std::int32_t Slot, bool Flag)
{
	// UpdateSlotMarks resets the mark of each slot on every paint, so a value set here lasts only
	// until then.
	if (ValidSlot(Slot)) SlotIcons[static_cast<std::size_t>(Slot)]->Forbidden = Flag;
}

void TJarvo_HotKeyForm::AssignItem(std::int32_t Slot, std::uint16_t Id, bool Send, std::int32_t Page)
{
	// Page -1 means the page on show.
	const std::int32_t page = PageOf(Page);
	if (!ValidSlot(Slot) || page < 1 || page > kPages) return;
	// An item for which the bag gives no flag is passed over without a notice.
	const std::optional<std::uint8_t> flag = Hud().BagItemFlag(Id);
	if (!flag) return;
	const std::optional<HotKeyItemInfo> item = Hud().ItemInfo(Id);
	// The escape list overrules every reason below, even missing item info, which is why the
	// picture is still chosen with a null check.
	const bool escape = std::find(std::begin(kEscapeItems), std::end(kEscapeItems), Id) != std::end(kEscapeItems);
	const bool barred = !item || !item->Stackable || item->SubKind == kBarredSubKind || item->ContainedItem != 0
	    || std::find(std::begin(kBarredItems), std::end(kBarredItems), Id) != std::end(kBarredItems);
	if (barred && !escape) return Hud().ShowNotice("Can't place", 1000);
	SetPageEntry(Id, Slot, page, HotKeyKind::Item);
	// A link for another page goes into the table only; ShowPage draws it when that page is
	// opened.
	if (page == PageNo) SetSlot(Slot, HotKeyKind::Item, *flag, item ? item->IconPicture : -1, Id);
	if (Send) SendHotKey(HotKeyKind::Item, Id, page, Slot);
}

void TJarvo_HotKeyForm::AssignSkill(std::int32_t Slot, std::uint16_t Id, bool Send, std::int32_t Page)
{
	const std::int32_t page = PageOf(Page);
	if (!ValidSlot(Slot) || page < 1 || page > kPages) return;
	// Two steps: 65505 first becomes 65535, and 65535 then becomes the special skill's own id, so
	// table, icon and message all hold that id.
	if (Id >= kSpecialSkillFirst && Id <= kSpecialSkillLast) Id = kSpecialSkill;
	if (Id == kSpecialSkill) Id = Hud().SpecialSkillId();
	// The basic attack needs no entry among the known skills; any other unknown skill is dropped
	// silently.
	if (Id != kBasicAttack && !Hud().SkillKnown(Id)) return;
	SetPageEntry(Id, Slot, page, HotKeyKind::Skill);
	if (page == PageNo) {
		const std::optional<HotKeySkillInfo> skill = Hud().SkillInfo(Id);
		SetSlot(Slot, HotKeyKind::Skill, 0, UiPicIndex(SkillPictureName(skill ? skill->IconNumber : 0)), Id);
	}
	if (Send) SendHotKey(HotKeyKind::Skill, Id, page, Slot);
}

void TJarvo_HotKeyForm::SendHotKey(HotKeyKind Kind, std::uint16_t Id, std::int32_t Page, std::int32_t Slot)
{
	// Five bytes: kind, id low, id high, page, slot. Skill 10001 (0x2711) on page 2, slot 5 gives
	// 02 11 27 02 05. KeyBody must be filled before Send, which is passed only the message
	// numbers.
	KeyBody = { static_cast<char>(Kind), static_cast<char>(Id & 0xFF), static_cast<char>(Id >> 8),
		static_cast<char>(Page), static_cast<char>(Slot) };
	Hud().Send(40, 1);
}

void TJarvo_HotKeyForm::ReceiveHotKeys(std::string_view Body)
{
	// Body starts at the sub-code; records follow it, the kind byte counted in their number.
	if (Body.size() < 1) return;
	// This is (size - 1) / 5, so 11 bytes hold 2 records and an incomplete one at the end is
	// ignored. The size test above keeps the unsigned subtraction from wrapping.
	const std::size_t n = (Body.size() + 1 - 2) / 5;
	for (std::size_t r = 0; r < n; ++r) {
		const std::string_view rec = Body.substr(1 + 5 * r, 5);
		const auto kind = static_cast<std::uint8_t>(rec[0]);
		// Each byte is made unsigned before the join; a signed char of 0x80 or more would
		// otherwise fill the upper bits of the id.
		const auto id
		    = static_cast<std::uint16_t>(static_cast<std::uint8_t>(rec[1]) | static_cast<std::uint8_t>(rec[2]) << 8);
		// Read as 0 to 255, so a record can never give the -1 that means the page on show.
		// AssignItem and AssignSkill refuse pages and slots out of range.
		const std::int32_t page = static_cast<std::uint8_t>(rec[3]);
		const std::int32_t slot = static_cast<std::uint8_t>(rec[4]);
		// Records of any other kind are skipped, so an empty one does not clear a slot.
		if (kind == 1)
			AssignItem(slot, id, false, page);
		else if (kind == 2)
			AssignSkill(slot, id, false, page);
	}
}

void TJarvo_HotKeyForm::AskRemoveSlot(std::int32_t Slot)
{
	if (Hud().PlayerMap() == kNoSlotMap) return Hud().ShowNotice("Temporarily unavailable here", 1200);
	if (!ValidSlot(Slot)) return;
	const THotKeyImage *icon = SlotIcons[static_cast<std::size_t>(Slot)];
	if (icon->ItemId == 0) return;
	std::string name;
	if (icon->Kind == HotKeyKind::Item) {
		if (const auto item = Hud().ItemInfo(icon->ItemId)) name = item->Name;
	} else if (icon->ItemId == kBasicAttack) {
		name = "Basic Attack";
	} else if (const auto skill = Hud().SkillInfo(icon->ItemId)) {
		name = skill->Name;
	}
	// Set before the question opens, because both answers find their slot only through this field.
	SlotAwaitingRemoval = Slot;
	Hud().Ask(
	    "Remove \"" + name + "\" link from hotbar?", [this] { ConfirmRemoveSlot(); }, [this] { CancelRemoveSlot(); });
}

void TJarvo_HotKeyForm::ConfirmRemoveSlot()
{
	if (!ValidSlot(SlotAwaitingRemoval)) return;
	ClearSlot(SlotAwaitingRemoval, PageNo);
	// Kind 0 with id 0 tells the server that the slot is empty.
	SendHotKey(HotKeyKind::Empty, 0, PageNo, SlotAwaitingRemoval);
	// Back to 0, which ValidSlot refuses, so a second answer does nothing.
	SlotAwaitingRemoval = 0;
}

// Puts the slot back as it was linked. An item is only redrawn, while a skill goes through
// AssignSkill on the page on show, with its checks, and is sent to the server again.
void TJarvo_HotKeyForm::CancelRemoveSlot()
{
	if (!ValidSlot(SlotAwaitingRemoval)) return;
	const THotKeyImage *icon = SlotIcons[static_cast<std::size_t>(SlotAwaitingRemoval)];
	if (icon->Kind == HotKeyKind::Item) {
		const auto item = Hud().ItemInfo(icon->ItemId);
		SetSlot(SlotAwaitingRemoval, HotKeyKind::Item, 0, item ? item->IconPicture : -1, icon->ItemId);
	} else if (icon->Kind == HotKeyKind::Skill) {
		AssignSkill(SlotAwaitingRemoval, icon->ItemId, true, -1);
	}
	SlotAwaitingRemoval = 0;
}

// Writes icon and table together, without the checks of AssignItem and AssignSkill and without a
// message.
void TJarvo_HotKeyForm::SetSlotOnPage(
    std::int32_t Slot, std::int32_t Page, std::uint8_t Flag, std::int32_t Picture, std::uint16_t Id, HotKeyKind Kind)
{
	SetSlot(Slot, Kind, Flag, Picture, Id);
	SetPageEntry(Id, Slot, Page, Kind);
}

void TJarvo_HotKeyForm::DropSlot(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	// Drags that began anywhere but on a valid slot are ignored.
	auto *source = dynamic_cast<THotKeyImage *>(Drag.Source);
	if (source == nullptr || !ValidSlot(source->Tag)) return;
	auto *other = dynamic_cast<THotKeyImage *>(Target);
	// The array lookup makes sure the target is this bar's own icon and not just another object of
	// the same type.
	const bool ownSlot
	    = other != nullptr && ValidSlot(other->Tag) && SlotIcons[static_cast<std::size_t>(other->Tag)] == other;
	if (ownSlot && other->Tag != source->Tag) {
		// The two slots trade their links; the target takes what the drag item carries.
		const HotKeyKind sourceKind = source->Kind, targetKind = other->Kind;
		const auto sourceId = static_cast<std::uint16_t>(Drag.ItemId);
		const auto targetId = static_cast<std::uint16_t>(other->ItemId);
		// Both sides are copied before the first SetSlotOnPage, which overwrites the source slot.
		const std::uint8_t sourceFlag = source->FlagByte, targetFlag = other->FlagByte;
		const std::int32_t targetPic = other->PicIndex;
		SetSlotOnPage(source->Tag, source->Page, targetFlag, targetPic, targetId, targetKind);
		SetSlotOnPage(other->Tag, PageNo, sourceFlag, Drag.PicIndex, sourceId, sourceKind);
		// One message for each slot. Dropped on an empty slot, the link moves: the source slot is
		// sent with kind 0 and id 0.
		SendHotKey(targetKind, targetId, PageNo, source->Tag);
		SendHotKey(sourceKind, sourceId, PageNo, other->Tag);
		return;
	}
	// Dropped on nothing, the link is kept until the player confirms its removal.
	if (Target == nullptr) return AskRemoveSlot(source->Tag);
	// An auto-play key takes any slot's id and its window refuses what is no skill; the skill
	// memory stores whatever id the slot links, an item's too. The slot keeps its link
	// either way.
	const auto dragged = static_cast<std::uint16_t>(Drag.ItemId);
	if (!Hud().DropKeyOnAutoPlayKey(*Target, dragged) && Target->ClassText == "TMemSkillList")
		Hud().DropKeyOnSkillMemory(dragged);
	// The slot takes its picture, hint and id back from the drag item. Kind and PageTable were not
	// touched, so nothing needs sending.
	source->PicIndex = Drag.PicIndex;
	source->SetHint(Drag.Hint);
	source->ItemId = Drag.ItemId;
	// Without a source, UpdateSlotMarks no longer skips this slot as being dragged.
	Drag.Source = nullptr;
}

void TJarvo_HotKeyForm::UpdateSlotMarks()
{
	HudWorld &hud = Hud();
	const TJarvo_DragItem *drag = TJarvo_ItemImage::SharedDrag();
	// Fight state 4 counts as battle here but not for skillsTested, so in that state items can be
	// forbidden while skills are not.
	const bool inBattle = hud.BattleState() != 0 && hud.BattleFieldExists();
	// Skill keys are usable outright while not fighting or in fight state 4.
	const bool skillsTested = hud.BattleState() != 0 && hud.BattleState() != 4;
	for (int i = 1; i <= kSlots; ++i) {
		THotKeyImage *icon = SlotIcons[static_cast<std::size_t>(i)];
		// Reset before the early exits, so an empty or dragged slot never keeps an old mark.
		icon->Forbidden = false;
		// A slot being dragged shows nothing until its drop.
		if (icon->ItemId == 0 || (drag != nullptr && drag->Dragging && drag->Source == icon)) continue;
		const auto id = static_cast<std::uint16_t>(icon->ItemId);
		if (icon->Kind == HotKeyKind::Item) {
			// Clears icon and table entry for the page on show only; links on other pages are
			// checked when their page is open.
			if (hud.BagSlotOf(id) == 0) {
				ClearSlot(i, PageNo);
				continue;
			}
			if (std::find(std::begin(kEscapeItems), std::end(kEscapeItems), id) != std::end(kEscapeItems))
				icon->Count = hud.BagCountOf(id);
			icon->Forbidden = inBattle && hud.ActingFighterHasStatus(182);
		} else if (icon->Kind == HotKeyKind::Skill) {
			const std::int32_t number = hud.SkillIconNumber(id).value_or(0);
			const bool greyed = skillsTested && !hud.BattleSkillUsableNow(id);
			SkillSlotPicture &held = skillPictures_[static_cast<std::size_t>(i)];
			// The name is built and a new picture held only when the icon number or the grey look
			// changed. The starting number of -1 differs from any real number, so the first pass
			// fills it.
			if (held.number != number || held.greyed != greyed)
				held = { number, greyed, HeldPicIndex(SkillPictureName(number) + (greyed ? "_g" : "")) };
			icon->PicIndex = held.picture.Get();
			// Separate from the grey look: a skill can be unusable now without being refused, and
			// then it is grey without the forbidden mark.
			icon->Forbidden = skillsTested && hud.BattleRefusesSkill(id);
		}
	}
}

} // namespace orvel
