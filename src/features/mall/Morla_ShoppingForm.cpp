// The item-mall window: creation, the frame, showing and hiding, tabs, modes and pages, the
// banner, the game page and the mouse-release entry point.
#include "features/mall/Morla_ShoppingForm.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/PreviewFigure.h"
#include "features/mall/EggInfoForm.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

TMorla_ShoppingForm *Morla_ShoppingForm = nullptr;

namespace {

constexpr std::int32_t kMallWidth = 781, kMallHeight = 568;
constexpr const char *kMallSkinFolder = "Menu\\Skins\\white\\";
// Both side button tables are indexed by the mode the button opens, 1 to 6; entry 0 is a filler.
// The same number indexes SideButtons, so the order here must match the switch in the constructor.
constexpr const char *kSideButtonPics[7] = { nullptr, "Btn_ShopGame", "Btn_NormalGoods", "Btn_ShopExchange",
	"Btn_GoldGoods", "Btn_ShopForge", "Btn_ShopMem" };
constexpr std::int32_t kSideButtonTops[7] = { 0, 340, 100, 180, 260, 500, 420 };
// The game tiles 1, 3, 4, 6, 9, 10 and 11 and the game each asks for.
struct MallGameTile {
	// The tile number is both the index into GameTileRects and the ending of the tile's picture
	// name.
	int tile;
	std::int32_t left, top;
	// This is the byte sent to the server when the tile is clicked.
	std::uint8_t game;
};
constexpr MallGameTile kMallGameTiles[] = { { 1, 336, 180, 30 }, { 3, 84, 180, 8 }, { 4, 336, 270, 16 },
	{ 6, 336, 90, 6 }, { 9, 84, 90, 10 }, { 10, 84, 270, 20 }, { 11, 84, 360, 37 } };
// The minigames beside which the mall may open.
constexpr std::uint8_t kMallAllowedGames[] = { 0, 6, 7, 8, 9, 10, 11, 12, 14, 16, 19, 20, 30, 37 };

void MallFormNotice(std::string_view text, std::int32_t ms)
{
	Mall()->Notice(text, ms);
}

void RegisterMallSkinPic(std::string_view name)
{
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFile(kMallSkinFolder, name, 0, true);
}

// Only the close, store, buy, gift and tab buttons click on release and take no focus; the
// window's other buttons keep a plain button's press sound and focus.
TJarvo_FixedButton *PlainMallButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	TJarvo_FixedButton *b = MallButton(parent, picture, x, y, w, h);
	b->FocusCandidate = true;
	b->ReleaseSound = false;
	return b;
}

bool MallRectHas(const TRect &r, std::int32_t x, std::int32_t y)
{
	// The right and bottom edges are outside, so rectangles that touch do not both match, and an
	// all-zero rectangle never matches.
	return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

} // namespace

TMorla_ShoppingForm::TMorla_ShoppingForm()
    : Model(std::make_unique<TBasePlayer>(-2))
    , ModelCopy(std::make_unique<THuman>(-2))
{
	Model->Id = kPreviewFigureId;
	Model->PreviewFigure = 1;
	ClassText = "TMorla_ShoppingForm";
	RegisterMallSkinPic("Form_Shopping_1");
	Setup("Form_Shopping_1", (ScreenWidth - kMallWidth) / 2, (ScreenHeight - kMallHeight) / 2, kMallWidth,
	    kMallHeight, true, 0, 0, kMallWidth, kMallHeight);
	Visible = false;
	PixelHitTest = false;
	Movable = false;
	Dockable = false;
	CloseButton = MallButton(this, "Btn_Close_s_1", 759, 5, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	StoreButton = MallButton(this, "Btn_Store", 480, 89, 88, 25);
	StoreButton->OnMouseUp = [this] { Btn_StoreClick(); };
	for (std::int32_t i = 1; i <= 8; ++i) {
		// Cells 1 to 4 fill the left column and 5 to 8 the right. Cell 6 has r = 1, so its buy
		// button stands at 532, 200 and its gift button 32 pixels below. The Tag carries the cell
		// number to the click handlers.
		const std::int32_t x = i <= 4 ? 283 : 532, r = (i - 1) % 4;
		auto *buy = MallButton(this, "btn_ShopBuy", x, 93 + 107 * r, 44, 25);
		buy->Tag = i;
		buy->OnMouseUpTag = [this](std::int32_t tag) { BuyClick(tag); };
		buy->Visible = false;
		BuyButtons[static_cast<std::size_t>(i)] = buy;
		auto *gift = MallButton(this, "btn_GiveGift", x, 125 + 107 * r, 44, 25);
		gift->Tag = i;
		gift->OnMouseUpTag = [this](std::int32_t tag) { GiftClick(tag); };
		gift->Visible = false;
		GiftButtons[static_cast<std::size_t>(i)] = gift;
	}
	LayoutSlotIcons();
	for (std::int32_t n = 1; n <= 7; ++n) {
		auto *tab = MallButton(this, "ShopTab_" + std::to_string(n), 154 + 59 * (n - 1), 53, 59, 26);
		// The tab number is captured by value, as the loop variable is gone by the time of a
		// click.
		tab->OnMouseUp = [this, n] { ShopTabClick(n); };
		TabButtons[static_cast<std::size_t>(n)] = tab;
	}
	// The pressed look has to be set by hand for the first tab here and for the normal goods
	// button below, because SelectTab and SetMode only move it from the previous button to the new
	// one.
	TabButtons[1]->Sticky = true;
	PrevButton = PlainMallButton(this, "Btn_ArrowUp_BS", 242, 506, 75, 25);
	PrevButton->SetHint("Previous");
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = PlainMallButton(this, "Btn_ArrowDn_BS", 361, 506, 75, 25);
	NextButton->SetHint("Next");
	NextButton->OnMouseUp = [this] { NextPage(); };
	ExchangeLockButton = PlainMallButton(this, "Btn_ExchangeLockSet", 485, 530, 88, 25);
	ExchangeLockButton->OnMouseUp = [this] { ExchangeLockSetClick(); };
	ReFillButton = PlainMallButton(this, "btn_ReFill_1", 580, 530, 88, 25);
	ReFillButton->OnMouseUp = [this] { ReFillClick(); };
	ExitButton = PlainMallButton(this, "Btn_Exit", 674, 530, 88, 25);
	ExitButton->OnMouseUp = [this] { ExitClick(); };
	ElementIcon = Make<TZello_ElementIconPanel>(this);
	ElementIcon->Setup("", (ScreenWidth - 88) / 2, 160, 25, 25);
	LayoutGameTiles();
	HoverTile = 0;
	ForgeOkButton = PlainMallButton(this, "Btn_OK_2", 405, 386, 67, 25);
	ForgeOkButton->OnMouseUp = [this] { ForgeOkClick(); };
	ForgeCancelButton = PlainMallButton(this, "Btn_Cancel_s", 478, 386, 67, 25);
	ForgeCancelButton->OnMouseUp = [this] { CancelForgeClick(); };
	for (std::int32_t i = 1; i <= 50; ++i) {
		auto *cell = Make<THobra_EquipImage>(this);
		// The grid has ten rows of five cells, 34 pixels apart. Cell 12 gives row 2 and column 2,
		// so it stands at 144, 154.
		const std::int32_t row = (i - 1) / 5, c = i - 5 * row;
		cell->Setup("", 110 + 34 * (c - 1), 86 + 34 * row, 32, 32);
		cell->ClassText = "ItemImage";
		cell->SetPlace(24, 255);
		cell->Tag = i;
		cell->OnMouseUpTag = [this](std::int32_t tag) { SelectForgeItem(tag); };
		cell->OnRightMouseUpTag = [this](std::int32_t tag) { ForgeGridRightClick(tag); };
		ForgeGrid[static_cast<std::size_t>(i)] = cell;
	}
	ForgeTargetIcon = Make<THobra_EquipImage>(this);
	ForgeTargetIcon->Setup("", 460, 264, 32, 32);
	ForgeTargetIcon->ClassText = "ItemImage";
	ForgeTargetIcon->SetPlace(24, 255);
	ForgeTargetIcon->OnRightMouseUp = [this] { CancelForgeClick(); };
	RegisterMallSkinPic("Form_TryClotheRoom_1");
	for (std::uint8_t m = 1; m <= 6; ++m) {
		auto *side = PlainMallButton(this, kSideButtonPics[m], 11, kSideButtonTops[m], 67, 66);
		// The mode is captured by value. Mode 6 is handled by the default case, so a seventh
		// button would open the saved list unless it got a case of its own.
		side->OnMouseUp = [this, m] {
			switch (m) {
			case 1: return Btn_ShopGameClick();
			case 2: return Btn_NormalGoodsClick();
			case 3: return Btn_ShopExchangeClick();
			case 4: return Btn_GoldGoodsClick();
			case 5: return Btn_ShopForgeClick();
			default: return Btn_ShopMemClick();
			}
		};
		SideButtons[m] = side;
	}
	SideButtons[2]->Sticky = true;
	// The forge button is created like the others so that SetMode can index it, but it starts
	// hidden.
	SideButtons[5]->Visible = false;
	for (std::int32_t n = 1; n <= 5; ++n) {
		const std::int32_t banner = UiPicIndex("ShopBanner_" + std::to_string(n));
		// Banners that have no picture are skipped and the rest are packed from index 1. If only
		// numbers 1 and 3 exist, they take places 1 and 2 and BannerCount is 2, so DrawBanner can
		// step through them without meeting a gap.
		if (banner != -1) BannerPics[++BannerCount] = banner;
	}
	JobIcon = Make<TJarvo_panel>(this);
	JobIcon->Setup("", 650, 54, 16, 16);
	JobIcon->HoverHighlight = false;
	JobIcon->Visible = false;
	// This has to come last, since it uses the forge grid, the forge buttons, the cell buttons and
	// the page buttons through their pointers.
	ApplyModeVisibility();
}

TMorla_ShoppingForm::~TMorla_ShoppingForm()
{
	if (Morla_ShoppingForm == this) Morla_ShoppingForm = nullptr;
}

std::int32_t TMorla_ShoppingForm::pic(std::string_view name) { return UiPicIndex(name); }

// The rectangles follow the window: the framework keeps every window above the bottom bar,
// which moves this one from its centred place.
void TMorla_ShoppingForm::LayoutSlotIcons()
{
	for (std::int32_t i = 1; i <= 8; ++i) {
		// These are screen positions, because SlotAt compares them with the pointer directly. Slot
		// 6 lies in the right column, second row, so its icon starts at Left + 341, Top + 200.
		const std::int32_t x = Left + (i <= 4 ? 92 : 341), y = Top + 94 + 106 * ((i - 1) % 4);
		IconRects[static_cast<std::size_t>(i)] = { x, y, x + 60, y + 60 };
		const std::int32_t nx = Left + (i <= 4 ? 94 : 343), ny = Top + 163 + 106 * ((i - 1) % 4);
		NameRects[static_cast<std::size_t>(i)] = { nx, ny, nx + 229, ny + 17 };
	}
}

void TMorla_ShoppingForm::DrawBalances()
{
	const MallHost *h = Mall();
	// Numbers are right-aligned in a field of ten characters, 8 pixels each. 1250 has four digits,
	// so it starts 48 pixels in and ends at x + 80 like every other value.
	const auto field = [this](std::int32_t value, std::int32_t x, std::int32_t y) {
		const std::string text = std::to_string(value);
		const auto length = static_cast<std::int32_t>(text.size());
		UiTextBox(Left + x + (10 - length) * 8, Top + y, 0, 0x00FFFF, 0, 8 * length, 12, text);
	};
	// Without a manager the points balance shows as 0; the bonus points and gold come from the
	// host.
	field(Morla_ShoppingManager != nullptr ? Morla_ShoppingManager->PointsBalance : 0, 65, 522);
	UiDrawPic(pic("Icon_BonusNum"), Left + 166, Top + 538);
	field(h->BonusPoints(), 190, 542);
	UiDrawPic(pic("Icon_GoldNum"), Left + 13, Top + 538);
	field(h->GoldCoins(), 65, 542);
}

// Draw paints the frame, the balances, and the contents of the game page (mode 1) and the forge
// page (mode 5). The offers of modes 2, 3, 4 and 6 are drawn by Paint.
void TMorla_ShoppingForm::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	if (Mode == 5) {
		UiDrawPic(pic("From_Shoppong_BS"), Left + 79, Top + 78);
		UiDrawPic(pic("Icon_shopbeat"), Left + 12, Top + 32);
	} else if (Mode == 1) {
		UiDrawPic(pic("Icon_777"), Left + 12, Top + 32);
	}
	if (Mode == 2 || Mode == 3 || Mode == 4 || Mode == 6) DrawBalances();
	if (Mode == 5) {
		RefreshForgeGrid();
		DrawForgeFigures();
	}
	if (Mode == 1) {
		DrawGameTiles();
		const MallHost *h = Mall();
		const TPoint p = h->Pointer();
		// The hit test is more than a drawing aid: it also stores HoverTile, which GameTileClick
		// later uses to decide which game to ask for.
		if (const std::uint8_t k = GameTileAt(p.X, p.Y); k != 0) {
			const TRect &r = GameTileRects[k];
			UiDrawPic(pic("Icon_Game777_0"), Left + r.Left, Top + r.Top);
		}
		UiDrawPic(pic("Icon_Attention_1"), Left + 90, Top + 490);
	}
	DrawCharacterPanel();
	DrawBanner();
}

std::int32_t TMorla_ShoppingForm::PageCount()
{
	const TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr) return 1;
	// Subtracting 1 before dividing rounds up: 16 entries make 2 pages and 17 make 3. For an empty
	// list, -1 / 8 is 0 in C++, so the result is still 1 page.
	if (Mode == 6) return (std::min<std::int32_t>(m->SavedCount, 32) - 1) / 8 + 1;
	const MallSection *s = Morla_ShoppingManager->SectionOfMode(Mode);
	if (s == nullptr) return 1;
	// The front page shows five offers in a row, and its page count follows the showcase alone.
	// The list of new offers may be shorter, which ClickFrontPage allows for.
	if (Tab == 1) return (s->ShowcaseLength - 1) / 5 + 1;
	return (s->List(MallListOfTab(Tab)).Count - 1) / 8 + 1;
}

void TMorla_ShoppingForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// A visible count or gift window is made active again on each paint, so the mall behind it
	// does not take over.
	if (Wenki_ShoppingCountForm != nullptr && Wenki_ShoppingCountForm->Visible) Wenki_ShoppingCountForm->SetActive(true);
	if (Wenki_ShoppingGiftForm != nullptr && Wenki_ShoppingGiftForm->Visible) Wenki_ShoppingGiftForm->SetActive(true);
	TJarvo_Form::Paint(Input);
	MouseInside = PtIn(Input.X, Input.Y);
	// The rectangles must be current before SlotAt tests the pointer further down, as the window
	// may have moved since the last paint.
	LayoutSlotIcons();
	// This also protects the header lookup below, whose entries for modes 0, 1 and 5 are null and
	// must not reach pic.
	if (Mode != 2 && Mode != 3 && Mode != 4 && Mode != 6) return;
	static constexpr const char *kHeaders[7] = { nullptr, nullptr, "Icon_normal", "Icon_Exchange", "Icon_Gold",
		nullptr, "Icon_ShopMem" };
	UiDrawPic(pic(kHeaders[Mode]), Left + 12, Top + 32);
	const std::int32_t page = Morla_ShoppingManager != nullptr ? Morla_ShoppingManager->Page : 0;
	const std::string number = std::to_string(page);
	const std::string text = number + " / " + std::to_string(PageCount());
	// Each extra digit of the page number moves the text 8 pixels left, so the slash stays in
	// place: page 9 starts at Left + 318 and page 10 at Left + 310.
	UiTextBox(Left + 318 - 8 * (static_cast<std::int32_t>(number.size()) - 1), Top + 511, 0, 0xFFFFFF, 0,
	    8 * static_cast<std::int32_t>(text.size()), 12, text);
	if (Mode == 6)
		DrawSavedListPage();
	else
		DrawCatalogPage();
	if (Tab != 1) {
		const MallHost *h = Mall();
		const TPoint p = h->Pointer();
		// The call is made for its effect: it stores HoverSlot, which the hint below and a later
		// ClickSlot both read. The front page has no such cells, so it is left out.
		SlotAt(p.X, p.Y);
		DrawTryHint(HoverSlot);
	}
}

void TMorla_ShoppingForm::DrawBanner()
{
	// Banners belong to the front page of the catalogue modes. The saved list needs no check of
	// its own here, because it selects tab 2.
	if (BannerCount == 0 || Mode == 1 || Mode == 5 || Tab != 1) return;
	if (IntervalPassed(5000, BannerTime)) {
		++BannerIndex;
		// With three banners the index runs 1, 2, 3 and back to 1.
		if (BannerIndex > BannerCount) BannerIndex = 1;
	}
	UiDrawPic(BannerPics[BannerIndex], Left + 89, Top + 86);
}

bool TMorla_ShoppingForm::IntervalPassed(std::int32_t Interval, double &LastTime) const
{
	const MallHost *h = Mall();
	const double now = h->Tick();
	// LastTime belongs to the caller and moves only when the interval has passed. It is set to the
	// current time, so a long pause counts as one interval and is not made up for.
	if (now - LastTime > Interval) {
		LastTime = now;
		return true;
	}
	return false;
}

std::uint8_t TMorla_ShoppingForm::SlotAt(std::int32_t X, std::int32_t Y)
{
	for (std::uint8_t i = 1; i <= 8; ++i) {
		if (MallRectHas(IconRects[i], X, Y)) {
			HoverSlot = i;
			return i;
		}
	}
	// Leaving the cells also clears TrySlot, the slot last clicked for trying on.
	HoverSlot = 0;
	TrySlot = 0;
	return 0;
}

void TMorla_ShoppingForm::HandleMouseUp()
{
	// The offer window is closed before the click is handled, because a click on the front page
	// may open it again for another offer. In the other order it would close at once.
	if (Wenki_ShoppingIndexItemForm != nullptr && Wenki_ShoppingIndexItemForm->Visible) Wenki_ShoppingIndexItemForm->Hide();
	if (Mode == 1)
		GameTileClick();
	else
		ClickSlot();
}

bool TMorla_ShoppingForm::ClickSlot()
{
	// On the front page the pointer is tested against the offer rows and the method returns false.
	// On the other tabs the slot comes from HoverSlot as the last paint left it, and only a click
	// on a slot returns true.
	if (Tab == 1) {
		const MallHost *h = Mall();
		const TPoint p = h->Pointer();
		ClickFrontPage(p.X, p.Y);
		return false;
	}
	if (HoverSlot == 0) return false;
	TrySlot = HoverSlot;
	TryOn(TrySlot, 0);
	return true;
}

void TMorla_ShoppingForm::ClickFrontPage(std::int32_t X, std::int32_t Y)
{
	MallSection *s = Morla_ShoppingManager != nullptr ? Morla_ShoppingManager->SectionOfMode(Mode) : nullptr;
	if (Tab != 1 || Mode < 2 || Mode > 4 || s == nullptr) return;
	const std::int32_t p = Morla_ShoppingManager->Page;
	const std::pair<MallListKind, std::int32_t> rows[] = { { MallListKind::New, 310 }, { MallListKind::Showcase, 423 } };
	for (const auto &[kind, top] : rows) {
		const MallList &l = s->List(kind);
		const std::int32_t c = l.Count;
		// A page holds up to five offers of each list. With 7 offers, page 2 has n = 2, the offers
		// 6 and 7. On page 3 n would be -3, so the list falls back to its own last page, q = 2
		// with n = 2. An empty list gives q = 0 and is skipped.
		std::int32_t q = p, n = std::min(c - (p - 1) * 5, 5);
		if (n < 1) {
			q = c / 5 + (c % 5 != 0 ? 1 : 0);
			n = c - (q - 1) * 5;
		}
		if (q == 0) continue;
		for (std::int32_t k = 1; k <= n; ++k) {
			// The row is centred in 487 pixels at 95 per offer: three offers leave 202 pixels, so
			// the first icon starts 101 further right, at Left + 195. The hit area has to match
			// the place where the offers are drawn.
			const std::int32_t x = Left + 94 + (487 - 95 * n) / 2 + 95 * (k - 1), y = Top + top;
			if (!MallRectHas({ x, y, x + 60, y + 60 }, X, Y)) continue;
			// Offers are numbered from 1 within the list: page 2 with k = 1 is entry 6.
			const MallOffer *entry = l.At((q - 1) * 5 + k);
			if (entry != nullptr && entry->ItemId != 0 && Wenki_ShoppingIndexItemForm != nullptr) {
				Wenki_ShoppingIndexItemForm->SetEntry(*entry);
				Wenki_ShoppingIndexItemForm->SetPosition(Left + 192, Top + 305);
				Wenki_ShoppingIndexItemForm->Show();
			}
			return;
		}
	}
}

void TMorla_ShoppingForm::ShowCellButtons(bool shown)
{
	// The page, tab and mode changes all pass false, so buttons of the offers left behind cannot
	// be clicked for the new ones.
	for (std::size_t i = 1; i <= 8; ++i) {
		BuyButtons[i]->Visible = shown;
		GiftButtons[i]->Visible = shown;
	}
}

void TMorla_ShoppingForm::SelectTab(std::int32_t T)
{
	if (T >= 1 && T <= 7) {
		// The old tab's button is released before Tab is overwritten. If Tab holds a number
		// outside 1 to 7, button 1 is used instead, so the index stays inside the array.
		TabButtons[static_cast<std::size_t>(Tab >= 1 && Tab <= 7 ? Tab : 1)]->Sticky = false;
		TabButtons[static_cast<std::size_t>(Tab >= 1 && Tab <= 7 ? Tab : 1)]->State = 0;
	}
	Tab = T;
	// Page is shared by all tabs and modes through the manager, so it has to start again at 1; the
	// new list may be shorter than the old page number.
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->Page = 1;
	if (T >= 1 && T <= 7) TabButtons[static_cast<std::size_t>(T)]->Sticky = true;
	if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->Hide();
	ShowCellButtons(false);
	ForgeOkButton->Visible = false;
	ForgeCancelButton->Visible = false;
}

void TMorla_ShoppingForm::NextPage()
{
	if (Morla_ShoppingManager == nullptr || (Mode != 2 && Mode != 3 && Mode != 4 && Mode != 6)) return;
	const std::int32_t count = PageCount();
	std::int32_t &page = Morla_ShoppingManager->Page;
	// The page stops at the last one. If the list has shrunk below the current page, this also
	// brings the page back to the last one that exists.
	page = page + 1 <= count ? page + 1 : count;
	ShowCellButtons(false);
}

void TMorla_ShoppingForm::PrevPage()
{
	if (Morla_ShoppingManager == nullptr || (Mode != 2 && Mode != 3 && Mode != 4 && Mode != 6)) return;
	std::int32_t &page = Morla_ShoppingManager->Page;
	// Page 1 stays page 1, and a smaller value is brought up to 1 as well.
	page = page >= 2 ? page - 1 : 1;
	ShowCellButtons(false);
}

void TMorla_ShoppingForm::Show()
{
	MallHost *h = Mall();
	if (h->OnInterserver()) {
		// Both refusals in this method go through Hide, so a mall that is already open is closed
		// too, unless BusyFlag keeps it open.
		MallFormNotice("Unavailable on Interserver", 2000);
		return Hide();
	}
	const std::uint8_t game = h->RunningMinigame();
	const bool allowed = std::find(std::begin(kMallAllowedGames), std::end(kMallAllowedGames), game)
	    != std::end(kMallAllowedGames);
	if (!allowed || ((h->StarSkyActive() || h->QuizShown()))) return Hide();
	// While a forge request is pending, its selection is kept across closing and reopening;
	// otherwise the mall starts with no item chosen.
	if (ForgeBusy == 0) {
		if (ForgeSlot != 0) ClearForgeSelection();
		ForgeSlot = 0;
		ForgeCost = 0;
	}
	// With the time at 0, the next banner draw counts its interval as passed once the tick is
	// above 5000, and moves on to another banner.
	BannerTime = 0;
	TJarvo_Form::Show();
	HoverSlot = 0;
	TrySlot = 0;
	if (Morla_ShoppingCarForm != nullptr) Morla_ShoppingCarForm->Hide();
	Btn_NormalGoodsClick();
	// The mode is checked because the click above does nothing but show a notice while BusyFlag is
	// set. Tabs 1 to 6 are opened again as they were left; any other value falls back to the front
	// page.
	if (Mode == 2) ShopTabClick(Tab >= 1 && Tab <= 6 ? Tab : 1);
	ApplyModeVisibility();
}

void TMorla_ShoppingForm::Hide()
{
	// While BusyFlag is set the window cannot be closed, and its helper windows stay open too.
	// Callers cannot assume that the mall is hidden after this call.
	if (BusyFlag != 0) return MallFormNotice("Close shopping interface first", 2000);
	TJarvo_Form::Hide();
	if (ForgeBusy == 0) ClearForgeSelection();
	// The helper windows are separate forms, so hiding the mall does not close them by itself.
	if (Wenki_ShoppingGiftForm != nullptr) Wenki_ShoppingGiftForm->Hide();
	if (Wenki_ShoppingCountForm != nullptr) Wenki_ShoppingCountForm->Hide();
	if (EggInfoForm != nullptr) EggInfoForm->Hide();
	if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->Hide();
}

void TMorla_ShoppingForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

// ---- Modes and tabs.

void TMorla_ShoppingForm::SwitchBackground(std::string_view picture)
{
	RegisterMallSkinPic(picture);
	// Setup is given the centred position again, so each change of background also recentres the
	// window. Positions derived from Left and Top must be taken afresh afterwards.
	Setup(picture, (ScreenWidth - kMallWidth) / 2, (ScreenHeight - kMallHeight) / 2, kMallWidth, kMallHeight, true, 0,
	    0, kMallWidth, kMallHeight);
}

// Opening a tab picks the background, resets the page through SelectTab and turns the preview
// figure: pose 0 for tabs 1 and 3, pose 1 for tab 2 and pose 2 for the rest.
void TMorla_ShoppingForm::ShopTabClick(std::int32_t N)
{
	if (BusyFlag != 0) return MallFormNotice("Close shopping interface first", 2000);
	SwitchBackground(N == 1 ? "Form_Shopping_Index" : "Form_Shopping_1");
	StoreButton->Visible = false;
	if (N >= 1 && N <= 4) ReFillButton->Visible = true;
	SelectTab(N);
	SetModelPose(N == 1 || N == 3 ? 0 : N == 2 ? 1 : 2);
}

void TMorla_ShoppingForm::SetMode(std::uint8_t M)
{
	if (Mode >= 1 && Mode <= 6) {
		// The saved list runs on tab 2 with the tab buttons hidden. Leaving it selects tab 1, so
		// the next mode starts on its front page and not on a tab the player never chose.
		if (Mode == 6) SelectTab(1);
		SideButtons[Mode]->Sticky = false;
		SideButtons[Mode]->State = 0;
	}
	// The old side button must be released before this line, since Mode is the only record of
	// which one was pressed.
	Mode = M;
	if (M >= 1 && M <= 6) SideButtons[M]->Sticky = true;
	ApplyModeVisibility();
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->Page = 1;
	if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->Hide();
}

void TMorla_ShoppingForm::OpenCatalogueMode(std::uint8_t M)
{
	if (BusyFlag != 0) return MallFormNotice("Close shopping interface first", 2000);
	SwitchBackground("Form_Shopping_1");
	// The game page and the saved list hide the tabs, so a catalogue mode has to bring them back.
	for (std::size_t n = 1; n <= 7; ++n)
		TabButtons[n]->Visible = true;
	ShowCellButtons(false);
	// The three catalogue modes share the same eight buttons, and mode 3 gives them the exchange
	// picture. Index and name are set together so that they describe the same picture.
	const std::int32_t buy = pic(M == 3 ? "Btn_Exchange" : "btn_ShopBuy");
	for (std::size_t i = 1; i <= 8; ++i) {
		BuyButtons[i]->PicIndex = buy;
		BuyButtons[i]->PicName = M == 3 ? "Btn_Exchange" : "btn_ShopBuy";
	}
	SetMode(M);
	// The tab stays: the same tab of the new mode's section, at page 1.
	if (Tab == 1) ShopTabClick(1);
}

void TMorla_ShoppingForm::Btn_NormalGoodsClick() { OpenCatalogueMode(2); }
void TMorla_ShoppingForm::Btn_ShopExchangeClick() { OpenCatalogueMode(3); }
void TMorla_ShoppingForm::Btn_GoldGoodsClick() { OpenCatalogueMode(4); }

void TMorla_ShoppingForm::Btn_ShopGameClick()
{
	MallHost *h = Mall();
	if (h->InBattle()) return;
	if (BusyFlag != 0) return MallFormNotice("Close shopping interface first", 2000);
	// GameOpen comes from the server through ReceiveGameOpen. If the games have closed while this
	// page is showing, the click leads back to the normal goods.
	if (GameOpen == 0) {
		MallFormNotice("Not open now", 1000);
		if (Mode == 1) Btn_NormalGoodsClick();
		return;
	}
	if (h->TeamState() == 2) return MallFormNotice("Can't use mini-game in team", 1000);
	if (h->MapNumber() == 10072) return MallFormNotice("Can't be used here", 1000);
	SwitchBackground("Form_Shopping_3");
	StoreButton->Visible = false;
	ReFillButton->Visible = true;
	// The mode is set before the tabs are hidden. SetMode may select a tab when coming from the
	// saved list, but it does not change which tab buttons are visible.
	SetMode(1);
	SetModelPose(0);
	for (std::size_t n = 1; n <= 7; ++n)
		TabButtons[n]->Visible = false;
	ShowCellButtons(false);
}

void TMorla_ShoppingForm::OpenSavedList()
{
	SwitchBackground("Form_Shopping_Mem");
	for (std::size_t n = 1; n <= 7; ++n)
		TabButtons[n]->Visible = true;
	ShowCellButtons(false);
	for (std::size_t i = 1; i <= 8; ++i) {
		BuyButtons[i]->PicIndex = pic("btn_ShopBuy");
		BuyButtons[i]->PicName = "btn_ShopBuy";
	}
	SetMode(6);
	for (std::size_t n = 1; n <= 7; ++n)
		TabButtons[n]->Visible = false;
	// The list is read from the file again each time the page opens, and its offers are looked up
	// in the current points section.
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->LoadSavedList();
	// Any tab other than 1 makes Paint and ClickSlot work with the eight cells instead of the
	// front page rows. Tab 2 serves for that here, although no tab button is visible.
	SelectTab(2);
}

void TMorla_ShoppingForm::Btn_ShopMemClick()
{
	if (BusyFlag != 0) return MallFormNotice("Close shopping interface first", 2000);
	OpenSavedList();
}

void TMorla_ShoppingForm::RefreshSavedListView()
{
	if (BusyFlag != 0) return MallFormNotice("Close shopping interface first", 2000);
	// Outside the saved list page only the data is reloaded, so the player is not taken away from
	// the page in view.
	if (Mode == 6)
		OpenSavedList();
	else if (Morla_ShoppingManager != nullptr)
		Morla_ShoppingManager->LoadSavedList();
}

void TMorla_ShoppingForm::Btn_StoreClick()
{
	Mall()->RunSystemCommand(10);
}

void TMorla_ShoppingForm::ApplyModeVisibility()
{
	// The 50 grid cells, the target icon and the two forge buttons are visible in mode 5 only. The
	// game page and the forge have no pages, so the arrows go there.
	const bool forge = Mode == 5;
	for (std::size_t i = 1; i <= 50; ++i)
		ForgeGrid[i]->Visible = forge;
	ForgeTargetIcon->Visible = forge;
	ForgeOkButton->Visible = forge;
	ForgeCancelButton->Visible = forge;
	// The buy and gift buttons are turned off in every mode here, including the catalogue modes.
	ShowCellButtons(false);
	PrevButton->Visible = Mode != 5 && Mode != 1;
	NextButton->Visible = Mode != 5 && Mode != 1;
	if (Mode != 5) StoreButton->Visible = false;
}

// ---- The game page and the bottom buttons.

void TMorla_ShoppingForm::LayoutGameTiles()
{
	// The reset leaves the tiles missing from the table, such as 2 and 5, with an empty rectangle
	// that GameTileAt can never match.
	GameTileRects = {};
	for (const MallGameTile &t : kMallGameTiles)
		GameTileRects[static_cast<std::size_t>(t.tile)] = { t.left, t.top, t.left + 247, t.top + 72 };
}

void TMorla_ShoppingForm::DrawGameTiles()
{
	for (const MallGameTile &t : kMallGameTiles) {
		const TRect &r = GameTileRects[static_cast<std::size_t>(t.tile)];
		UiDrawPic(pic("Icon_Game777_" + std::to_string(t.tile)), Left + r.Left, Top + r.Top - 18);
	}
}

std::uint8_t TMorla_ShoppingForm::GameTileAt(std::int32_t X, std::int32_t Y)
{
	const MallHost *h = Mall();
	// In battle this returns before HoverTile is updated, so an earlier value may remain.
	// GameTileClick therefore checks for battle itself.
	if (h->InBattle()) return 0;
	// The tiles are tested with the pointer 18 pixels higher, against the rectangles as stored.
	for (std::uint8_t k = 1; k <= 11; ++k) {
		if (MallRectHas(GameTileRects[k], X, Y - 18)) {
			HoverTile = k;
			return k;
		}
		HoverTile = 0;
	}
	return 0;
}

void TMorla_ShoppingForm::GameTileClick()
{
	MallHost *h = Mall();
	// HoverTile is the tile found by the last draw of the game page; 0 means that the pointer was
	// on none.
	if (HoverTile == 0 || h->InBattle() || h->MallBuyLocked(true)) return;
	for (const MallGameTile &t : kMallGameTiles)
		if (t.tile == HoverTile) {
			StartedFromShop = 1;
			// The table turns the tile into its game: tile 3 sends 8 and tile 9 sends 10.
			return h->Send(75, 4, t.game);
		}
}

void TMorla_ShoppingForm::ReceiveGameOpen(std::string_view Payload)
{
	// Only a second byte of exactly 1 opens the games. A payload shorter than two bytes counts as
	// closed, and the size is tested first so that the byte is never read beyond the end.
	GameOpen = Payload.size() > 1 && static_cast<std::uint8_t>(Payload[1]) == 1 ? 1 : 0;
}

void TMorla_ShoppingForm::ReFillClick()
{
	// This runs the same system command as Btn_StoreClick, so a change to that number has to be
	// made in both.
	Mall()->RunSystemCommand(10);
}

void TMorla_ShoppingForm::ExchangeLockSetClick()
{
	Mall()->ToggleTradeLockWindow();
}

} // namespace orvel
