// The status and equipment window: construction, the shown character, showing and
// hiding, the worn icons, the attribute points and the pages.
#include "items/windows/Jarvo_EquipForm2.h"

#include <algorithm>
#include <string>

#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Jarvo_item.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect_Send_Small.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds the controls of the status and equipment window once, then shows, hides and moves them as
// the page, the shown character and the unspent attribute points change. Player data is read from
// the window host, and clicks go back to it as hand-offs, sends or notices; the host can be null,
// so it is fetched and tested at each use. Two character numbers are kept, one for battle and one
// for outside it, and ShownNo picks the one in force. Added points stay pending, with the starting
// free count saved, until they are confirmed, cancelled or cleared.
TJarvo_EquipForm2 *Jarvo_EquipForm2 = nullptr;

namespace {

constexpr std::array<int, 11> kPotentialCapBonus { 0, 1, 2, 3, 4, 5, 6, 7, 10, 15, 23 };
// Indexed by attribute number, 1 to 5, like PendingPoints; entry 0 only fills the gap.
constexpr std::array<const char *, 6> kCapTexts { "", "STR is maxed", "CON is maxed", "INT is maxed", "WIS is maxed",
	"AGI is maxed" };

struct IconPlace {
	std::int32_t left, top;
};
// The index is the place number passed to SetPlace. Place 0 gets an icon too, but the constructor
// hides it, so its coordinates do not matter.
constexpr std::array<IconPlace, 7> kLookPlaces { { { 0, 0 }, { 18, 109 }, { 161, 207 }, { 18, 158 }, { 161, 158 },
	{ 18, 207 }, { 161, 109 } } };
// Slots 1 to 6 form two side columns that overlap the look icons, and slots 7 to 11 form a row at
// height 256 with a step of 36.
constexpr std::array<IconPlace, 13> kEquipPlaces { { { 0, 0 }, { 18, 126 }, { 18, 77 }, { 161, 77 }, { 161, 126 },
	{ 18, 175 }, { 161, 175 }, { 18, 256 }, { 54, 256 }, { 90, 256 }, { 126, 256 }, { 162, 256 }, { 87, 136 } } };

// The picture's own size is used for the button, so w and h go to Setup twice. An empty hint skips
// SetHint altogether.
TJarvo_FixedButton *EquipButton(TJarvo_GrBasic *parent, const char *pic, std::int32_t left, std::int32_t top,
    std::int32_t w, std::int32_t h, bool visible, const char *hint = "")
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, left, top, w, h, true, 0, 0, w, h);
	b->Visible = visible;
	if (*hint != 0) b->SetHint(hint);
	return b;
}

// Looked up on every call rather than kept, so a host set or removed after construction is
// noticed.
ItemWindowHost *EquipFormHost() { return ItemWindows().Host; }

} // namespace

// Levels outside 0 to 10 are clamped so that the table index stays valid: level 9 gives 590 + 15 =
// 605, level 12 counts as 10 and gives 613, and a negative level gives 590.
int AttributeCap(int potentialLevel)
{
	return 590 + kPotentialCapBonus[static_cast<std::size_t>(std::clamp(potentialLevel, 0, 10))];
}

// Relies on the base class having filled Cells already, since they are used here without being
// created. The handlers capture this as a raw pointer, so they must not run after the window is
// gone.
TJarvo_EquipForm2::TJarvo_EquipForm2()
{
	ClassText = "TJarvo_EquipForm2";
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFile("pic\\", "Mixed", 0, true);
	HpBarPicture = UiPicIndex("Main_Hp");
	SpBarPicture = UiPicIndex("Main_Sp");
	ExpBarPicture = UiPicIndex("Main_Exp");
	PowBarPicture = UiPicIndex("Main_Pow");
	Pow2BarPicture = UiPicIndex("Main_Pow2");
	EmptyBarPicture = UiPicIndex("Main_Empty");
	EmptySpecPicture = UiPicIndex("Icon_EmptySpec");
	for (std::size_t i = 1; i <= 2; ++i)
		TransitionPictures[i] = UiPicIndex("icon_transition" + std::to_string(i));
	// Centres the window: on a 1024 by 768 screen it lands at 322, 150.
	Setup("Form_RoleStatus_1_1", (ScreenWidth - 380) / 2, (ScreenHeight - 468) / 2, 380, 468);
	SetHint("Items [Ctrl+I]");
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = EquipButton(this, "Btn_Close_s_1", 358, 23, 17, 17, true);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = EquipButton(this, "Btn_Close_1", 146, 454, 88, 25, true, "[ESC]");
	CloseButton->OnMouseUp = [this] { Hide(); };
	for (int i = 0; i <= 6; ++i) {
		auto *icon = new THobra_EquipImage(this);
		icon->Setup("", kLookPlaces[static_cast<std::size_t>(i)].left, kLookPlaces[static_cast<std::size_t>(i)].top, 32,
		    32, true, 0, 0, 32, 32);
		icon->SetPlace(2, static_cast<std::uint8_t>(i));
		// The tag is what the click handlers receive. Look icons use 0 to 6, and the equipment
		// icons below continue from 7, so one TakeOffByIcon can serve both sets.
		icon->Tag = i;
		icon->Visible = i != 0;
		icon->OnMouseDown = [this] { BeginEquipDrag(); };
		icon->OnDblClickTag = [this](std::int32_t t) { TakeOffByIcon(t); };
		icon->OnRightMouseUpTag = [this](std::int32_t t) { TakeOffByIcon(t); };
		LookIcons[static_cast<std::size_t>(i)] = icon;
	}
	for (int i = 0; i <= 12; ++i) {
		auto *icon = new THobra_EquipImage(this);
		icon->Setup("", kEquipPlaces[static_cast<std::size_t>(i)].left, kEquipPlaces[static_cast<std::size_t>(i)].top,
		    32, 32, true, 0, 0, 32, 32);
		icon->SetPlace(i >= 7 && i <= 11 ? 32 : 31, static_cast<std::uint8_t>(i));
		// Slot 1 gets tag 8 and slot 12 gets tag 19, clear of the look icons' 0 to 6.
		icon->Tag = i + 7;
		// Slots 1 to 6 start hidden because they lie over the look icons, which page 0 shows.
		icon->Visible = i >= 7;
		// Slots 0 and 12 can be neither dragged nor double-clicked; they answer only to the two
		// handlers set after this block.
		if (i >= 1 && i <= 11) {
			icon->OnMouseDown = [this] { BeginEquipDrag(); };
			icon->OnDblClickTag = [this](std::int32_t t) { TakeOffByIcon(t); };
		}
		icon->OnRightMouseUpTag = [this](std::int32_t t) { TakeOffByIcon(t, true); };
		icon->OnMouseUpTag = [this](std::int32_t t) { OpenTacticsBag(t); };
		EquipIcons[static_cast<std::size_t>(i)] = icon;
	}
	PrevButton = EquipButton(this, "Btn_ArrowL_SH", 64, 230, 43, 21, true, "Previous");
	PrevButton->OnMouseUp = [this] { ShowPreviousCharacter(); };
	NextButton = EquipButton(this, "Btn_ArrowR_SH", 108, 230, 43, 21, true, "Next");
	NextButton->OnMouseUp = [this] { ShowNextCharacter(); };
	for (int i = 0; i <= 5; ++i) {
		auto *up = new TJarvo_FixedButton(this);
		auto *down = new TJarvo_FixedButton(this);
		up->Visible = down->Visible = false;
		up->Tag = down->Tag = i;
		// Pair 0 exists only so that the arrays can be indexed by attribute number. It stays
		// hidden, without a picture or handlers. The others are 14 apart, from 372 for attribute 1
		// to 428 for attribute 5.
		if (i > 0) {
			up->Setup("Btn_ArrowUp_5_1", 150, 372 + 14 * (i - 1), 13, 13, true, 0, 0, 13, 13);
			down->Setup("Btn_ArrowDn_5_1", 178, 372 + 14 * (i - 1), 13, 13, true, 0, 0, 13, 13);
			up->OnMouseUpTag = [this](std::int32_t t) { AddPendingPoint(t); };
			down->OnMouseUpTag = [this](std::int32_t t) { RemovePendingPoint(t); };
		}
		PointUpButtons[static_cast<std::size_t>(i)] = up;
		PointDownButtons[static_cast<std::size_t>(i)] = down;
	}
	PointOkButton = EquipButton(this, "Btn_Ok_s", 87, 447, 67, 25, false);
	PointOkButton->OnMouseUp = [this] { ConfirmPoints(); };
	PointCancelButton = EquipButton(this, "Btn_Cancel_s", 227, 447, 67, 25, false);
	PointCancelButton->OnMouseUp = [this] { CancelPoints(); };
	ExpressButton = EquipButton(this, "Btn_Express_1", 75, 108, 67, 25, false);
	ExpressButton->OnMouseUp = [this] { ExpressPartner(); };
	MinimizeButton = EquipButton(this, "Btn_Minimize_1", 337, 23, 17, 17, true, "Toggle bar");
	MinimizeButton->OnMouseUp = [this] { NextPage(); };
	ShowHumanButton = EquipButton(this, "Btn_ShowHum", 85, 195, 21, 25, false, "Show people");
	ShowRobotButton = EquipButton(this, "Btn_ShowRobot", 106, 195, 21, 25, false, "Show body");
	ShowHumanGray = new TJarvo_Component(this);
	ShowHumanGray->Setup("Btn_ShowHumGray", 84, 195, 21, 25, true, 0, 0, 21, 25);
	ShowRobotGray = new TJarvo_Component(this);
	ShowRobotGray->Setup("Btn_ShowRobotGray", 106, 195, 21, 25, true, 0, 0, 21, 25);
	ShowHumanGray->Visible = ShowRobotGray->Visible = false;
	// Captures this and not the button, because WithdrawButton is only assigned further down; the
	// member is read when the click happens.
	const auto withdraw = [this] {
		WithdrawButton->StopBlink();
		if (ItemWindowHost *h = EquipFormHost()) h->HandTo(ItemHandOff::ExtraStore, 0, 0);
	};
	// Two buttons share one place and one handler, but only WithdrawButton blinks. SetPage
	// therefore has to move, show and hide both together.
	WithdrawButton2 = EquipButton(this, "Btn_Depot", 325, 408, 40, 41, true, "Withdraw");
	WithdrawButton2->OnMouseUp = withdraw;
	WithdrawButton = EquipButton(this, "Btn_Depot", 325, 408, 40, 41, true, "Withdraw");
	WithdrawButton->OnMouseUp = withdraw;
	DiscardButton = EquipButton(this, "Btn_DropCan", 245, 408, 40, 41, true, "Discard item");
	CompoundButton = EquipButton(this, "btn_Compound", 285, 408, 40, 41, true, "Compound");
	CompoundButton->OnMouseUp = [] {
		if (ItemWindowHost *h = EquipFormHost()) h->HandTo(ItemHandOff::Compound, 0, 0);
	};
	BackpackButton = EquipButton(this, "btn_pack", 205, 408, 40, 41, true, "Backpack");
	BackpackButton->OnMouseUp = [] {
		if (ItemWindowHost *h = EquipFormHost()) h->HandTo(ItemHandOff::PackWindow, 0, 0);
	};
	// The expression button opens the pet emotion window for the character shown.
	ExpressionButton = EquipButton(this, "Btn_expression_1", 120, 76, 56, 21, false);
	ExpressionButton->OnMouseUp = [this] {
		if (ItemWindowHost *h = EquipFormHost()) h->HandTo(ItemHandOff::Emotion, ShownNo(), 0);
	};
	EnhanceButton = EquipButton(this, "btn_EnhanceEquip", 140, 76, 56, 21, true);
	EnhanceButton->OnMouseUp = [this] { SwapForgeTabs(); };
	// This button and EquipTabButton both start hidden. SwapForgeTabs flips each one separately,
	// so they stay in step only while they begin in the same state.
	PotentialButton = EquipButton(this, "btn_potential", 140, 55, 56, 21, false);
	PotentialButton->OnMouseUp = [this] { PotentialClick(); };
	EquipTabButton = EquipButton(this, "btn_equip", 140, 34, 56, 21, false);
	EquipTabButton->OnMouseUp = [this] { EquipTabClick(); };
	RideExpButton = EquipButton(this, "Icon_RidePetEXPChang", 173, 322, 18, 17, false, "Convert EXP, only 1 use");
	RideExpButton->OnMouseUp = [this] { RideExpClick(); };
	ElementPanel = new TZello_ElementIconPanel(this);
	ElementPanel->Setup(std::uint8_t { 0 }, 20, 46, 25, 25, "", 0, false);
	ClassIcon = new TJarvo_panel(this);
	ClassIcon->Setup("", 16, 80, 16, 16, true, 0, 0, 16, 16);
	ClassIcon->HoverHighlight = false;
	constexpr std::array<const char *, 5> tabs { "", "Btn_EQChg_2", "Toolicon", "Oriicon", "Belicon" };
	for (int i = 1; i <= 4; ++i) {
		auto *tab = EquipButton(this, tabs[static_cast<std::size_t>(i)], 213 + 36 * (i - 1), 44, 44, 18, true);
		// The loop counter is captured by value, as it is gone by the time of a click. Tab 1 asks
		// for the set change; tabs 2 to 4 ask for the bag window with 1 to 3 as the last argument.
		tab->OnMouseUp = [i] {
			if (ItemWindowHost *h = EquipFormHost())
				h->HandTo(i == 1 ? ItemHandOff::ChangeSet : ItemHandOff::BagWindow, 0, i - 1);
		};
		BagTabButtons[static_cast<std::size_t>(i)] = tab;
	}
	// The grid's cells become this window's own inventory cells.
	Cells[0]->ClassText = "EquipItemImage";
	LayoutCells(200, 65);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage *cell = Cells[static_cast<std::size_t>(i)];
		cell->ClassText = "EquipItemImage";
		cell->OnRightMouseUpTag = [this](std::int32_t t) { ActivateCell(t); };
	}
	GridFramePics().Load();
	// A drag object may not exist yet when the window is built, so dragging is set up only if
	// there is one.
	if (ItemWindows().Drag != nullptr) BeginDrag();
	// The pet status picture is wanted in the cache before its window first draws.
	if (UiPicIndex("Form_PetStatus_1") < 0)
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives("Form_PetStatus_1", 0, 0, true);
}

// The base class goes first, then the colour is handed to each grid cell and look icon, since
// these hold their own; empty entries are skipped.
void TJarvo_EquipForm2::SetFontColor(TColor Color)
{
	TZello_ItemGridForm::SetFontColor(Color);
	for (THobra_EquipImage *cell : Cells)
		if (cell != nullptr) cell->SetFontColor(Color);
	for (THobra_EquipImage *icon : LookIcons)
		if (icon != nullptr) icon->SetFontColor(Color);
}

// The global is cleared only if it still points here. If a newer window has taken it over,
// destroying the old one must not wipe the newer address.
TJarvo_EquipForm2::~TJarvo_EquipForm2()
{
	if (Jarvo_EquipForm2 == this) Jarvo_EquipForm2 = nullptr;
}

// States 0 and 4 both count as being out of battle, and so does having no host.
bool TJarvo_EquipForm2::Fighting() const
{
	const ItemWindowHost *h = EquipFormHost();
	if (h == nullptr) return false;
	const std::uint8_t f = h->Player().FightState;
	return f != 0 && f != 4;
}

// Code that acts on the character on display should ask here and not read PartnerNo, since
// StepCharacter changes only the number in force.
int TJarvo_EquipForm2::ShownNo() const { return Fighting() ? BattlePartnerNo : PartnerNo; }

// The pending points are dropped at the end without a refund, so a reopened window starts with
// none. Giving points back is the job of CancelPoints, which Hide calls.
void TJarvo_EquipForm2::Show()
{
	TJarvo_FixedForm::Show();
	ItemWindowHost *h = EquipFormHost();
	// The host is asked with -1 first, and the blink starts only if it answers true. The flag then
	// keeps later openings from starting it again until Reset clears it.
	if (WithdrawBlinkStarted == 0 && h != nullptr && h->HandTo(ItemHandOff::ExtraStore, -1, 0)) {
		WithdrawBlinkStarted = 1;
		WithdrawButton->SetBlink("Icon_MainBtnFlash", 0, 0, 40, 42, 100.0, 0, 0);
		WithdrawButton->StartBlink();
	}
	if (h != nullptr) {
		h->HandTo(ItemHandOff::StatusButtonBlinkStop, 0, 0);
		// Out of a battle the character the status information shows; in one the fighter
		// whose command is being chosen.
		const ItemWindowPlayer p = h->Player();
		const std::uint8_t f = p.FightState;
		// State 12 also takes the information window's character, although Fighting counts it as
		// battle; ShowCharacter then copies the number to BattlePartnerNo. Clamping comes before
		// the narrowing cast, so -1 becomes 0 instead of 255.
		if (f == 0 || f == 4 || f == 12)
			ShowCharacter(static_cast<std::uint8_t>(std::clamp(p.InfoWindowPartnerNo, 0, 10)));
		else if (p.CommandingPartnerNo >= 0)
			ShowCharacter(static_cast<std::uint8_t>(std::min(p.CommandingPartnerNo, 10)));
	}
	ClearPendingPoints();
}

// A visible OK button means points are pending, and CancelPoints hands them back to the host
// before the window is left.
void TJarvo_EquipForm2::Hide()
{
	TJarvo_FixedForm::Hide();
	ItemWindowHost *h = EquipFormHost();
	if (h != nullptr) h->HandTo(ItemHandOff::StatusButtonBlinkStop, 0, 0);
	if (PointOkButton->Visible) CancelPoints();
	if (h != nullptr) h->HandTo(ItemHandOff::BagWindow, -1, -1);
}

void TJarvo_EquipForm2::ToggleVisible()
{
	ExpressionButton->Visible = false;
	if (Visible)
		Hide();
	else
		Show();
}

// Number 0 is accepted without a lookup. Any other number falls back to 0 when there is no host or
// the host does not know the character, and in battle the corrected number is copied to
// BattlePartnerNo.
void TJarvo_EquipForm2::ShowCharacter(std::uint8_t n)
{
	PartnerNo = n;
	const ItemWindowHost *h = EquipFormHost();
	ShownCharacter shown;
	if (n > 0 && (h == nullptr || !h->Character(n, shown))) PartnerNo = 0;
	if (Fighting()) BattlePartnerNo = PartnerNo;
}

// Steps round the ring from 0 to the partner count. With three partners, next from 3 gives 4,
// which is out of range and becomes 0, while previous from 0 gives 3.
void TJarvo_EquipForm2::StepCharacter(int delta)
{
	ItemWindowHost *h = EquipFormHost();
	// The tactics bags the character shown wears close before another is shown.
	for (int s = 7; s <= 11 && h != nullptr; ++s)
		if (TFItem::IsTacticsBag(EquipIcons[static_cast<std::size_t>(s)]->ItemId))
			h->HandTo(ItemHandOff::WornTacticsBagHide, s, 0);
	const int count = h != nullptr ? h->Player().PartnerCount : 0;
	// A reference, so the write at the end changes only the number in force and leaves the other
	// as it was.
	std::uint8_t &no = Fighting() ? BattlePartnerNo : PartnerNo;
	int next = no;
	if (delta > 0)
		next = no + 1;
	else
		next = no == 0 ? count : no - 1;
	ShownCharacter shown;
	// A number the host cannot resolve is not skipped over: if character 2 is unknown, next from 1
	// lands on 0, not on 3.
	if (next <= 0 || next > count || h == nullptr || !h->Character(next, shown)) next = 0;
	no = static_cast<std::uint8_t>(next);
}

void TJarvo_EquipForm2::ShowNextCharacter() { StepCharacter(1); }
void TJarvo_EquipForm2::ShowPreviousCharacter() { StepCharacter(-1); }

// VehicleMark is saved and put back around ClearMarkers so that it outlasts that call. Zeroing
// WithdrawBlinkStarted lets the next Show ask about the blink again.
void TJarvo_EquipForm2::Reset()
{
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &c = *Cells[static_cast<std::size_t>(i)];
		const std::uint8_t vehicle = c.VehicleMark;
		c.ClearMarkers();
		c.VehicleMark = vehicle;
	}
	ClearGrid();
	WithdrawBlinkStarted = 0;
}

// Empty places are assigned a blank TEquip carrying only its position, so an item of the
// previously shown character does not linger in the icon.
void TJarvo_EquipForm2::RefreshEquipIcons()
{
	const ItemWindowHost *h = EquipFormHost();
	if (h == nullptr) return;
	const int no = ShownNo();
	for (int p = 1; p <= 6; ++p) {
		THobra_EquipImage &icon = *LookIcons[static_cast<std::size_t>(p)];
		if (const TEquip *e = h->Worn(no, p))
			icon.AssignEquip(*e, ItemWindows().Items);
		else
			icon.AssignEquip(TEquip(static_cast<std::uint8_t>(p)), nullptr);
	}
	for (int s = 1; s <= 12; ++s) {
		THobra_EquipImage &icon = *EquipIcons[static_cast<std::size_t>(s)];
		if (const TEquip *e = h->EquipSlot(no, s))
			icon.AssignEquip(*e, ItemWindows().Items);
		else
			icon.AssignEquip(TEquip(static_cast<std::uint8_t>(s)), nullptr);
	}
}

void TJarvo_EquipForm2::SetEquipIconPicture(int position, std::int32_t picture)
{
	// Positions 10 to 22 map to slots 0 to 12, so position 17 changes slot 7; anything else would
	// index outside the array.
	if (position < 10 || position > 22) return;
	EquipIcons[static_cast<std::size_t>(position - 10)]->PicIndex = picture;
	ItemWindowHost *h = EquipFormHost();
	if (h != nullptr && h->Player().RidingRobot) h->Send(15, 17, 0);
}

void TJarvo_EquipForm2::RefreshSideWidgets()
{
	// A cell keeps service mark 5 only while the host answers true to the enhance query. With no
	// host the mark is dropped as well.
	for (int i = 1; i <= 50; ++i)
		if (Cells[static_cast<std::size_t>(i)]->ServiceMark == 5) {
			ItemWindowHost *h = EquipFormHost();
			if (h == nullptr || !h->HandTo(ItemHandOff::Enhance, -1, 0))
				Cells[static_cast<std::size_t>(i)]->ServiceMark = 0;
		}
	const ItemWindowHost *h = EquipFormHost();
	ShownCharacter shown;
	const bool known = h != nullptr && h->Character(ShownNo(), shown);
	// PartnerNo and ShownNo agree here, because the button is ruled out during a battle. The
	// fields of shown count only once known is true.
	RideExpButton->Visible = PartnerNo > 0 && Page < 2 && !Fighting() && known && shown.IsPartner
	    && shown.ExpConvertible;
	// Points belong to the player's own character, so a partner on display hides all the arrows,
	// as page 3 does.
	if ((ShownNo() != 0 && known && shown.IsPartner) || Page == 3) return SetPointArrowsVisible(false);
	const int free = h != nullptr ? h->Player().FreePoints : 0;
	// Up arrows follow the free points left, down arrows what is pending on that attribute. With
	// none left and two pending on STR, only the STR down arrow shows.
	for (int i = 1; i <= 5; ++i) {
		PointUpButtons[static_cast<std::size_t>(i)]->Visible = free > 0;
		PointDownButtons[static_cast<std::size_t>(i)]->Visible = PendingPoints[static_cast<std::size_t>(i)] > 0;
	}
}

void TJarvo_EquipForm2::SwapForgeTabs()
{
	PotentialButton->Visible = !PotentialButton->Visible;
	EquipTabButton->Visible = !EquipTabButton->Visible;
}

// On an inter-server the notice returns before the swap, so the two tab buttons stay as they were.
void TJarvo_EquipForm2::PotentialClick()
{
	ItemWindowHost *h = EquipFormHost();
	if (h == nullptr) return;
	if (h->Player().InterServer) return h->Notice("Doesn't work on Interserver", 3000);
	h->HandTo(ItemHandOff::PotentialFor, ShownNo(), 0);
	SwapForgeTabs();
}

void TJarvo_EquipForm2::EquipTabClick()
{
	if (ItemWindowHost *h = EquipFormHost()) h->HandTo(ItemHandOff::EnhanceTab, 0, 0);
	SwapForgeTabs();
}

// Can use PartnerNo directly, since RefreshSideWidgets shows the button only outside battle and
// for a number above 0.
void TJarvo_EquipForm2::RideExpClick()
{
	if (ItemWindowHost *h = EquipFormHost()) h->HandTo(ItemHandOff::RideExpConvert, PartnerNo, 0);
}

// The host's free count drops at once, but nothing is sent until ConfirmPoints. Starting from 5
// free, two clicks leave 3 on the host, 2 pending and 5 saved.
void TJarvo_EquipForm2::AddPendingPoint(int i)
{
	ItemWindowHost *h = EquipFormHost();
	if (i < 1 || i > 5 || h == nullptr) return;
	const int free = h->Player().FreePoints;
	if (free <= 0) return;
	// A saved count of 0 means no round of spending is open. The test above guarantees free is
	// positive, so the value stored here marks the round as open.
	if (SavedFreePoints == 0) {
		PendingPoints.fill(0);
		SavedFreePoints = static_cast<std::uint16_t>(free);
	}
	h->SetFreePoints(free - 1);
	++PendingPoints[static_cast<std::size_t>(i)];
	PointOkButton->Visible = PointCancelButton->Visible = true;
}

void TJarvo_EquipForm2::RemovePendingPoint(int i)
{
	ItemWindowHost *h = EquipFormHost();
	if (i < 1 || i > 5 || h == nullptr) return;
	if (SavedFreePoints == 0) {
		PendingPoints.fill(0);
		// The floor at 0 matters because the field is unsigned 16-bit: -1 would turn into 65535.
		SavedFreePoints = static_cast<std::uint16_t>(std::max(0, h->Player().FreePoints));
	}
	std::uint16_t &pending = PendingPoints[static_cast<std::size_t>(i)];
	if (pending > 0) {
		h->SetFreePoints(h->Player().FreePoints + 1);
		--pending;
	}
	// Once the free count is back at its saved value nothing is pending, so there is nothing to
	// confirm or cancel.
	if (h->Player().FreePoints == SavedFreePoints) PointOkButton->Visible = PointCancelButton->Visible = false;
}

// Puts back the whole saved count instead of adding up the pending points. With no round open it
// returns early, so the host's count is not overwritten with 0.
void TJarvo_EquipForm2::CancelPoints()
{
	if (SavedFreePoints == 0) return;
	if (ItemWindowHost *h = EquipFormHost()) h->SetFreePoints(SavedFreePoints);
	std::fill(PendingPoints.begin() + 1, PendingPoints.end(), 0);
	PointOkButton->Visible = PointCancelButton->Visible = false;
	CloseButton->Visible = true;
	SavedFreePoints = 0;
}

// All five attributes are checked before anything changes, so a refusal keeps the pending points
// for correction. At potential level 5 the cap is 595: 590 with 5 pending passes, with 6 it is
// refused.
void TJarvo_EquipForm2::ConfirmPoints()
{
	ItemWindowHost *h = EquipFormHost();
	if (h == nullptr) return;
	if (Fighting()) return h->Notice("Can't be set in battle", 2000);
	const ItemWindowPlayer player = h->Player();
	const int cap = AttributeCap(player.PotentialLevel);
	for (int i = 1; i <= 5; ++i) {
		const int pending = PendingPoints[static_cast<std::size_t>(i)];
		if (pending > 0 && player.Attributes[static_cast<std::size_t>(i)] + pending > cap)
			return h->Notice(kCapTexts[static_cast<std::size_t>(i)], 1500);
	}
	PointOkButton->Visible = PointCancelButton->Visible = false;
	CloseButton->Visible = true;
	// Closes the round without a refund: the points are spent, and a later CancelPoints finds
	// nothing to restore.
	SavedFreePoints = 0;
	std::array<std::int32_t, 5> points {};
	// Shifts attributes 1 to 5 down to indexes 0 to 4 for the message builder.
	for (int i = 1; i <= 5; ++i)
		points[static_cast<std::size_t>(i - 1)] = PendingPoints[static_cast<std::size_t>(i)];
	// Built while PendingPoints still holds the values, and stored before Send, whose own
	// arguments carry no points.
	PointMessage = net::BuildAttributePointsText(points);
	h->Send(8, 1, 0);
	std::fill(PendingPoints.begin() + 1, PendingPoints.end(), 0);
	SetPointArrowsVisible(false);
}

// Forgets the round without touching the host's free count, unlike CancelPoints.
void TJarvo_EquipForm2::ClearPendingPoints()
{
	PendingPoints.fill(0);
	SavedFreePoints = 0;
	PointOkButton->Visible = PointCancelButton->Visible = false;
}

void TJarvo_EquipForm2::SetPointArrowsVisible(bool on)
{
	for (int i = 1; i <= 5; ++i)
		PointUpButtons[static_cast<std::size_t>(i)]->Visible = PointDownButtons[static_cast<std::size_t>(i)]->Visible
		    = on;
}

void TJarvo_EquipForm2::ExpressPartner()
{
	ItemWindowHost *h = EquipFormHost();
	ShownCharacter ch;
	// With no host, the player's own character or an unknown one on display, the click is ignored
	// silently; the checks after this explain themselves with a notice.
	if (h == nullptr || ShownNo() == 0 || !h->Character(ShownNo(), ch) || ch.IsPlayer) return;
	const ItemWindowPlayer p = h->Player();
	if (ch.Lives <= 0) return h->Notice("Dead partner can't express", 1200);
	if (p.Level < 10) return h->Notice("Have to be LV10 to open!", 2000);
	if (!p.OnlineTime) return h->Notice("Blocked. Online time not enough", 2000);
	// An id of 0 stands for no partner in battle, so it is ruled out before the comparison.
	if (p.BattlePartnerId != 0 && ch.Id == p.BattlePartnerId) return h->Notice("Partner in battle", 1200);
	h->HandTo(ItemHandOff::Express, ShownNo(), 1);
}

// Cycles 0, 1, 3 and back to 0; page 2 has no picture and SetPage refuses it.
void TJarvo_EquipForm2::NextPage() { SetPage(Page == 0 ? 1 : Page == 1 ? 3 : 0); }

// Switches the background and size first, then places each control for the new page: 0 is the full
// window, 1 the one without the bag row and 3 the small one.
void TJarvo_EquipForm2::SetPage(std::uint8_t n)
{
	if (n >= 4 || n == Page || n == 2) return;
	constexpr std::array<const char *, 4> pics { "Form_RoleStatus_1_1", "Form_RoleStatus_2_1", "",
		"Form_RoleStatus_4_1" };
	if (UiPicIndex(pics[Page]) < 0) return;
	const std::int32_t pic = UiPicIndex(pics[n]);
	if (n == 3) {
		for (int i = 1; i <= 12; ++i)
			EquipIcons[static_cast<std::size_t>(i)]->Visible = false;
		// Page 3 has no point arrows, so an open round is refunded before they disappear.
		CancelPoints();
	}
	if (pic < 0) return;
	// The right edge is held while the width changes. From left 322 and width 380 the edge is 702,
	// so a picture 206 wide would start at 496; the result is then pulled back onto the screen.
	const std::int32_t right = Left + Width;
	PicIndex = pic;
	PicName = pics[n];
	Width = UiPicWidth(pic);
	Height = UiPicHeight(pic);
	Left = right - Width;
	if (Left < 0) Left = 0;
	if (Left + Width > ScreenWidth) Left = ScreenWidth - Width;
	Page = n;
	SetEquipWindowOnPage1(n == 1);
	const bool full = n == 0, small = n == 3;
	CloseButton->Left = full ? 146 : 59;
	CloseSmallButton->Left = full ? 358 : 184;
	PrevButton->Visible = NextButton->Visible = ElementPanel->Visible = !small;
	const bool row = n != 1;
	constexpr std::array<std::int32_t, 2> withdrawAt { 325, 147 }, compoundAt { 285, 107 }, discardAt { 245, 67 },
	    packAt { 205, 27 };
	// Picks the column of the position tables: 0 for the full window, 1 for the small one. Page 1
	// also gets column 0, which does no harm as its row is hidden.
	const std::size_t k = small ? 1 : 0;
	WithdrawButton->Visible = CompoundButton->Visible = DiscardButton->Visible = BackpackButton->Visible = row;
	WithdrawButton2->Visible = row;
	WithdrawButton->Left = WithdrawButton2->Left = withdrawAt[k];
	CompoundButton->Left = compoundAt[k];
	DiscardButton->Left = discardAt[k];
	BackpackButton->Left = packAt[k];
	for (int i = 1; i <= 4; ++i) {
		TJarvo_FixedButton &tab = *BagTabButtons[static_cast<std::size_t>(i)];
		tab.Visible = row;
		// The tabs start at 33 on the small page and at 213 otherwise, 36 apart, so the fourth
		// sits at 141 or 321.
		tab.Left = (small ? 33 : 213) + 36 * (i - 1);
	}
	if (full) {
		EnhanceButton->Visible = true;
		for (int i = 7; i <= 11; ++i)
			EquipIcons[static_cast<std::size_t>(i)]->Visible = true;
		for (int i = 1; i <= 6; ++i)
			LookIcons[static_cast<std::size_t>(i)]->Visible = true;
		PointOkButton->Left = 87;
		PointCancelButton->Left = 227;
		LayoutCells(200, 65);
	} else if (n == 1) {
		PointOkButton->Left = 0;
		PointCancelButton->Left = 140;
	} else {
		EnhanceButton->Visible = false;
		for (int i = 1; i <= 6; ++i)
			LookIcons[static_cast<std::size_t>(i)]->Visible = false;
		ShowHumanButton->Visible = ShowRobotButton->Visible = false;
		ShowHumanGray->Visible = ShowRobotGray->Visible = false;
		SetPointArrowsVisible(false);
		LayoutCells(22, 65);
	}
	MinimizeButton->Left = full ? 337 : 163;
	// Setup runs again to swap the picture between minimize and restore. It takes the position
	// too, which is why Left is set just before and passed back in.
	MinimizeButton->Setup(
	    small ? "Btn_Window_1" : "Btn_Minimize_1", MinimizeButton->Left, 23, 17, 17, true, 0, 0, 17, 17);
}

} // namespace orvel
