// The business menu and the gold-amount prompt.
#include "items/windows/Hobra_MoneyMenu.h"

#include <charconv>
#include <limits>
#include <string>

#include "items/windows/Hobra_Trade.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/UiServices.h"

namespace orvel {

// Each destructor clears its pointer only when it still points to the window being destroyed, so a
// newer window stored there is kept. Users test for null first.
THobra_MoneyMenu *Hobra_MoneyMenu = nullptr;
THobra_ThrowMoenyMenu *Hobra_ThrowMoenyMenu = nullptr;

namespace {

constexpr std::uint16_t kUnavailableMap = 10701;
// Kept in 64 bits so that kGoldMax + 1, the mark for "too large", can be held without overflow.
constexpr std::int64_t kGoldMax = std::numeric_limits<std::int32_t>::max();

TJarvo_FixedButton *MenuButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w = 88, std::int32_t h = 25)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

void MenuNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// The level and online-time gates of every gated button.
bool Gated(const StorePlayer &p)
{
	// The comma expression shows the notice and then yields true, meaning refused. The level is
	// tested first, so a player below 10 sees only that message.
	if (p.Level < 10) return MenuNotice("Have to be LV10 to open!", 2000), true;
	if (!p.OnlineTime) return MenuNotice("Blocked. Online time not enough", 2000), true;
	return false;
}

} // namespace

std::optional<std::int64_t> ParseGoldAmount(std::string_view text)
{
	// Empty text, signs, spaces and points are all rejected here, so only digits reach the
	// conversion.
	if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
	// Leading zeros do not count as digits: "0000000000012" has two. For "000" nothing is found
	// and start becomes the size, so the conversion sees an empty range and value stays 0.
	const std::size_t start = std::min(text.find_first_not_of('0'), text.size());
	// More than ten digits is beyond 32 bits whatever they are.
	if (text.size() - start > 10) return kGoldMax + 1;
	std::int64_t value = 0;
	// At most ten digits are left, which fit in 64 bits, so the result needs no check for
	// overflow.
	std::from_chars(text.data() + start, text.data() + text.size(), value);
	// "3000000000" comes back as 2147483648, one above the maximum.
	return value > kGoldMax ? kGoldMax + 1 : value;
}

THobra_MoneyMenu::THobra_MoneyMenu()
{
	ClassText = "THobra_MoneyMenu";
	// The left edge is the screen width less the form's own 303, which sets the menu against the
	// right side.
	Setup("Form_Business_1", ScreenWidth - 303, 180, 303, 247);
	Visible = false;
	BtnAbandon = MenuButton(this, "Btn_Abandon_1", 201, 65);
	BtnAbandon->OnMouseUp = [this] { DropGoldClick(); };
	BtnTradePet = MenuButton(this, "Btn_TradePet_1", 111, 108);
	// The three trade buttons share TradeClick and differ only in the cursor kind; the three stall
	// buttons share StallClick in the same way.
	BtnTradePet->OnMouseUp = [this] { TradeClick(kPartnerTradeCursor); };
	BtnTradeThing = MenuButton(this, "btn_TradeThing_1", 20, 108);
	BtnTradeThing->OnMouseUp = [this] { TradeClick(kItemTradeCursor); };
	BtnTradeUtensil = MenuButton(this, "Btn_TradeUtensil_1", 201, 108);
	BtnTradeUtensil->OnMouseUp = [this] { TradeClick(kUtensilTradeCursor); };
	BtnStallThing = MenuButton(this, "Btn_StallThing_1", 20, 145);
	BtnStallThing->OnMouseUp = [this] { StallClick(Stall::Item); };
	BtnStallUtensil = MenuButton(this, "Btn_StallUtensil_1", 201, 145);
	BtnStallUtensil->OnMouseUp = [this] { StallClick(Stall::Utensil); };
	BtnStallPet = MenuButton(this, "Btn_StallPet_1", 111, 145);
	BtnStallPet->OnMouseUp = [this] { StallClick(Stall::Pet); };
	BtnAucSys = MenuButton(this, "Btn_AucSys_1", 20, 182);
	BtnAucSys->OnMouseUp = [this] { AuctionClick(); };
	BtnClose = MenuButton(this, "Btn_Close_1", 112, 218);
	BtnClose->SetHint("[ESC]");
	BtnClose->OnMouseUp = [this] { Hide(); };
	BtnCloseSmall = MenuButton(this, "Btn_Close_s_1", 281, 23, 17, 17);
	BtnCloseSmall->OnMouseUp = [this] { Hide(); };
}

THobra_MoneyMenu::~THobra_MoneyMenu()
{
	if (Hobra_MoneyMenu == this) Hobra_MoneyMenu = nullptr;
}

void THobra_MoneyMenu::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void THobra_MoneyMenu::DropGoldClick()
{
	StoreWindowHost *s = StoreHost();
	// One copy of the player's state serves all the checks, so they judge the same moment.
	const StorePlayer p = s->Player();
	if (Gated(p)) return;
	if (s->NoInteractionMap(p.MapNo)) return MenuNotice("Can't be used here", 1200);
	if (p.MapNo == kUnavailableMap) return MenuNotice("Temporarily unavailable here", 1200);
	if (s->HouseMap(p.MapNo)) return MenuNotice("Don't drop in house", 1500);
	// Reached only when every check has passed; a refusal returns earlier and leaves the menu
	// open. If the prompt is already open, this click closes it.
	if (Hobra_ThrowMoenyMenu != nullptr) Hobra_ThrowMoenyMenu->ToggleVisible();
	Hide();
}

void THobra_MoneyMenu::TradeClick(int cursorKind)
{
	StoreWindowHost *s = StoreHost();
	// A locked item action ends the click before any other check, with no notice from this method.
	if (s->ItemActionLocked(2)) return;
	const StorePlayer p = s->Player();
	if (Gated(p)) return;
	if (p.MapNo == 12064 || p.MapNo == 100) return MenuNotice("Can't trade here", 2000);
	if (s->CastleRefusesTrade()) return;
	if (s->NoInteractionMap(p.MapNo)) return MenuNotice("Can't be used here", 1200);
	if (p.MapNo == kUnavailableMap) return MenuNotice("Temporarily unavailable here", 1200);
	if (p.AnyStall()) return MenuNotice("Can't do. Stall open", 2000);
	// This only arms the cursor; no trade is requested here.
	s->SetCursorKind(cursorKind, true);
	Hide();
}

void THobra_MoneyMenu::StallClick(Stall stall)
{
	StoreWindowHost *s = StoreHost();
	if (s->ItemActionLocked(3)) return;
	const StorePlayer p = s->Player();
	if (Gated(p)) return;
	// Only this one bit of the map's scene flags matters here; a map that has it set refuses all
	// three kinds of stall.
	if ((s->SceneFlags(p.MapNo) & 2) != 0) return MenuNotice("Can't use stall", 2000);
	if (p.MapNo == 12064 || p.MapNo == 100) return MenuNotice("Can't sell here", 2000);
	if (s->CastleRefusesStall()) return;
	if (s->NoInteractionMap(p.MapNo)) return MenuNotice("Can't be used here", 1200);
	if (p.NoStall) return MenuNotice("Can?t set stall here", 2000);
	if (p.Team != 0) return MenuNotice("Can't use stall", 2000);
	// Names the two kinds that were not clicked. The clicked kind is left out, so a player whose
	// item stall is open can still reach its window with the same button.
	const bool other = stall == Stall::Item ? p.PetStall || p.UtensilStall
	    : stall == Stall::Utensil           ? p.ItemStall || p.PetStall
	                                        : p.ItemStall || p.UtensilStall;
	if (other) return MenuNotice("Can't set two stalls at once", 2000);
	// The utensil stall is the one kind let through on this map.
	if (stall != Stall::Utensil && p.MapNo == kUnavailableMap) return MenuNotice("Temporarily unavailable here", 1200);
	// Called only once a stall is really going ahead, so a refused click leaves the pet order
	// alone. Order states other than 1 are not touched.
	const auto petOrder = [&] {
		if (p.PetOrderState == 1) s->ClearPetOrder();
	};
	switch (stall) {
	case Stall::Item:
		petOrder();
		s->ToggleWindow("TZello_ItemStallForm");
		break;
	case Stall::Pet:
		petOrder();
		s->ToggleWindow("TCirva_PetStallForm");
		break;
	case Stall::Utensil: {
		s->ShowWindow("TCirva_UtensilStallForm");
		// With the utensil stall already open, showing its window is all that is done; nothing new
		// is offered.
		if (p.UtensilStall) break;
		// Slot 0 means that nothing was found, and a missing equipment form is treated the same
		// way. The window shown above is then hidden again.
		const int slot = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->NextLargeUsableSlot(0) : 0;
		if (slot == 0) {
			MenuNotice("Can't sell furniture", 2000);
			s->HideWindow("TCirva_UtensilStallForm");
			break;
		}
		petOrder();
		s->OfferUtensil(slot);
		break;
	}
	}
	// Also reached when no furniture could be offered, so the menu closes in that case too.
	Hide();
}

void THobra_MoneyMenu::AuctionClick()
{
	StoreWindowHost *s = StoreHost();
	// The auction window is toggled without the level, online-time or map checks of the other
	// buttons.
	s->ToggleWindow("TRuvo_AuctionManage");
	Hide();
}

void THobra_MoneyMenu::Draw()
{
	TJarvo_Form::Draw();
	const StoreWindowHost *s = StoreHost();
	const std::string gold = std::to_string(s->Player().Gold);
	const TPoint at = GetScreenPos();
	// The box is 8 pixels wide for each character, so 1250 gold gets 32. It is drawn after the
	// form and therefore lies on top.
	UiTextBox(at.X + 70, at.Y + 70, 0, 0xFFFFFF, 0, static_cast<std::int32_t>(gold.size()) * 8, 12, gold);
}

THobra_ThrowMoenyMenu::THobra_ThrowMoenyMenu()
{
	ClassText = "THobra_ThrowMoenyMenu";
	Setup("Form_ThrowMoney", 540, 1, 209, 94);
	Visible = false;
	AmountEdit = new TJarvo_Editor(this);
	AmountEdit->Setup("", 57, 31, 100, 24);
	AmountEdit->FontColor = 0xFFFFFF;
	AmountEdit->Alignment = 2;
	AmountEdit->CharFilter = 1;
	AmountEdit->PixelHitTest = false;
	BtnOk = MenuButton(this, "btn_ok_s", 34, 65, 67, 25);
	BtnOk->OnMouseUp = [this] { OkClick(); };
	BtnCancel = MenuButton(this, "btn_Cancel_s", 109, 65, 67, 25);
	BtnCancel->OnMouseUp = [this] { Hide(); };
	BtnArrowL = MenuButton(this, "Btn_ArrowL_12", 23, 33, 17, 17);
	BtnArrowL->OnMouseUp = [this] { ArrowLeftClick(); };
	BtnArrowR = MenuButton(this, "Btn_ArrowR_12", 174, 33, 17, 17);
	BtnArrowR->OnMouseUp = [this] { ArrowRightClick(); };
}

THobra_ThrowMoenyMenu::~THobra_ThrowMoenyMenu()
{
	if (Hobra_ThrowMoenyMenu == this) Hobra_ThrowMoenyMenu = nullptr;
}

void THobra_ThrowMoenyMenu::Show()
{
	StoreWindowHost *s = StoreHost();
	// While the action is locked the prompt stays hidden and its old text is kept.
	if (s->ItemActionLocked(5)) return;
	// Opens 10 pixels inside the menu's corner; without a menu the prompt stays where it was last
	// placed.
	if (const THobra_MoneyMenu *menu = Hobra_MoneyMenu) SetPosition(menu->Left + 10, menu->Top + 10);
	TJarvo_Form::Show();
	// Each opening starts again at 10, the smallest amount OkClick acts on.
	AmountEdit->Text = "10";
}

void THobra_ThrowMoenyMenu::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void THobra_ThrowMoenyMenu::ArrowLeftClick()
{
	// Empty text would not parse, so it is read as 0: the left arrow then leaves "0", and the
	// right one makes it "1".
	if (AmountEdit->Text.empty()) AmountEdit->Text = "0";
	const std::optional<std::int64_t> value = ParseGoldAmount(AmountEdit->Text);
	// Steps down only from above 10: "25" becomes "24", while "10" and "5" stay. Too large an
	// amount is first brought to the maximum, so "3000000000" becomes "2147483646".
	if (value && *value > 10) AmountEdit->Text = std::to_string(std::min(*value, kGoldMax) - 1);
}

void THobra_ThrowMoenyMenu::ArrowRightClick()
{
	if (AmountEdit->Text.empty()) AmountEdit->Text = "0";
	const std::optional<std::int64_t> value = ParseGoldAmount(AmountEdit->Text);
	// The arrow stops at the 32-bit maximum rather than wrapping.
	if (value) AmountEdit->Text = std::to_string(std::min(*value + 1, kGoldMax));
}

void THobra_ThrowMoenyMenu::OkClick()
{
	StoreWindowHost *s = StoreHost();
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return;
	const StorePlayer p = s->Player();
	if (s->Minigame() != 0) return MenuNotice("Disabled for now", 1200);
	if (s->RiddleShown()) return;
	if (s->HouseMap(p.MapNo)) return MenuNotice("Don't drop in house", 1500);
	const std::optional<std::int64_t> amount = ParseGoldAmount(AmountEdit->Text);
	// Text that is not a whole number, empty text included, is set to "0" and the prompt stays
	// open for another try.
	if (!amount) {
		AmountEdit->Text = "0";
		return;
	}
	// ParseGoldAmount keeps an oversized number as one above the 32-bit maximum, so it is refused
	// here as too much gold and not as bad text.
	if (*amount > p.Gold) return MenuNotice("Not enough gold", 1200);
	if (p.MapNo == kUnavailableMap) return MenuNotice("Temporarily unavailable here", 1200);
	if (*amount >= 10) h->Send(23, 16, 0);
}

} // namespace orvel
