// The right-click menus.
#include "hud/PlayerMenus.h"

#include <algorithm>
#include <string>

#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/SystemSwitches.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Shows a column of action buttons beside a clicked thing and runs the action behind the button
// released. Opening stores the target or bag slot, the kind and the position; each Draw then picks
// the entries of that kind, stacks their buttons and hides the others. Clicks arrive in MenuClick,
// which does the work through Ingame() and then closes the menu, except for the trade entry. The
// forms register themselves in IngameWindows(), where the free functions and the other form find
// them. The trade menu depends on the main player menu: its Paint hides it once that menu is gone.
constexpr std::uint8_t kMenuItemKind = 23;
constexpr std::uint8_t kMenuItemUseSub = 15;
constexpr std::uint8_t kMenuDiskKind = 94;
constexpr std::uint8_t kMenuDiskSub = 14;
constexpr std::uint16_t kMenuDiskItem = 34440;
constexpr std::uint16_t kMenuShareItem = 34432;
constexpr std::uint16_t kMenuShareItem2 = 34441;
constexpr std::int32_t kMenuRow = 25, kMenuWidth = 88;

// Indexed by button tag, with an empty filler at 0 because tags start at 1.
constexpr const char *kMenuPictures[] = { "", "Btn_RiPk", "Btn_GetFriend", "Btn_RiInvite", "Btn_OrgInvite",
	"Btn_RiGuest", "Btn_RiJoin", "Btn_RiPk", "Btn_RiPk", "Btn_RiBlackList", "btn_trade_1", "btn_WarList_2",
	"Btn_SceneDbExp", "Btn_FitEquip", "Btn_ToHDD", "Btn_AllShareCard", "btn_Cancel_1" };

// The right and bottom edges are outside: a button at X 100 with width 88 holds 100 to 187.
// Buttons stacked edge to edge therefore never both claim a point.
bool MenuButtonHolds(const TJarvo_FixedButton *b, std::int32_t x, std::int32_t y)
{
	if (b == nullptr || !b->Visible || b->Width <= 0) return false;
	const TPoint at = b->GetScreenPos();
	return x >= at.X && x < at.X + b->Width && y >= at.Y && y < at.Y + b->Height;
}

} // namespace

// Draw stacks the rows by rising tag and ignores the order of this list, so each list has to stay
// in rising order for the two to agree. An unknown kind gives an empty list, and Draw then shows
// no button.
std::vector<std::int32_t> PlayerMenuEntries(std::int32_t kind, const PlayerMenuState &s)
{
	std::vector<std::int32_t> entries;
	switch (kind) {
	case 1:
		entries = { 1, 2 };
		// A team member gets no entry 3. With the guild invite off too, kind 1 leaves 1, 2 and 10,
		// and PanelHeight gives 3 * 25 = 75.
		if (s.teamState != 2) entries.push_back(3);
		if (s.guildInviteOn) entries.push_back(4);
		entries.push_back(10);
		break;
	case 2:
		entries = { 5 };
		if (!s.inCityWar) entries.push_back(6);
		entries.insert(entries.end(), { 11, 16 });
		break;
	case 3:
		entries = { 7 };
		break;
	case 4:
		entries = { 2 };
		if (s.guildInviteOn) entries.push_back(4);
		entries.push_back(9);
		break;
	case 5:
		entries = { 8 };
		break;
	case 6:
		entries = { 12, 16 };
		break;
	case 7:
		entries = { 13, 16 };
		break;
	case 8:
		entries = { 14, 16 };
		break;
	case 9:
		entries = { 15, 16 };
		break;
	default:
		break;
	}
	return entries;
}

TPlayerRBForm::TPlayerRBForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TPlayerRBForm";
	Setup("", 0, 0, 0, 0);
	Movable = false;
	Visible = false;
	// All sixteen buttons are made once and hidden; Draw only moves them and changes their
	// pictures. The tag is both the index in Buttons and the number MenuClick receives.
	for (std::int32_t tag = 1; tag <= 16; ++tag) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(kMenuPictures[tag], 0, 0, 88, 25);
		b->Tag = tag;
		b->Visible = false;
		b->OnMouseUpTag = [this](std::int32_t t) { MenuClick(t); };
		Buttons[static_cast<std::size_t>(tag)] = b;
	}
	// Creation order decides the role: the first form becomes the main menu and the second the
	// other one. A further form is not registered, so OpenPlayerMenu cannot reach it.
	IngameWindowSet &set = IngameWindows();
	if (set.PlayerMenu == nullptr)
		set.PlayerMenu = this;
	else if (set.PlayerMenu2 == nullptr)
		set.PlayerMenu2 = this;
}

TPlayerRBForm::~TPlayerRBForm()
{
	// Each entry is cleared only if it points to this form, so no dangling pointer stays behind
	// and the other menu keeps its registration.
	IngameWindowSet &set = IngameWindows();
	if (set.PlayerMenu == this) set.PlayerMenu = nullptr;
	if (set.PlayerMenu2 == this) set.PlayerMenu2 = nullptr;
}

void TPlayerRBForm::SetMenuPos(std::int32_t X, std::int32_t Y)
{
	MenuX = X + 25;
	MenuY = Y - 12;
}

void TPlayerRBForm::OpenFor(std::int32_t id, std::int32_t kind, std::int32_t x, std::int32_t y)
{
	TargetId = id;
	SetMenuKind(kind);
	Open = true;
	// Until the next Draw the buttons still have their former places, so a hit test on them means
	// nothing yet. The two press functions leave the menu alone while this is set; otherwise the
	// press that opened it could close it again.
	JustOpened = true;
	SetMenuPos(x, y);
	Show();
}

void TPlayerRBForm::OpenForItem(std::uint8_t slot, std::int32_t kind, std::int32_t x, std::int32_t y)
{
	ItemSlot = slot;
	SetMenuKind(kind);
	Open = true;
	JustOpened = true;
	// Beside the cell, kept on the screen with room for two rows.
	MenuX = std::max(0, std::min(x + 4, static_cast<std::int32_t>(ScreenWidth) - kMenuWidth));
	// On a screen 768 high, y = 760 gives min(764, 718) = 718. The outer max keeps the result from
	// going negative on a very small screen.
	MenuY = std::max(0, std::min(y + 4, static_cast<std::int32_t>(ScreenHeight) - 2 * kMenuRow));
	Show();
}

std::int32_t TPlayerRBForm::PanelWidth() { return kMenuWidth; }

std::int32_t TPlayerRBForm::PanelHeight(std::int32_t kind, const PlayerMenuState &state)
{
	return static_cast<std::int32_t>(PlayerMenuEntries(kind, state).size()) * kMenuRow;
}

void TPlayerRBForm::Draw()
{
	TJarvo_FixedForm::Draw();
	JustOpened = false;
	IngameWorld &game = Ingame();
	const IngamePlayer p = game.Player();
	// Checked every frame, so a menu that is already open also closes when one of these states
	// begins.
	if (p.SpectatorMode || p.InEvent || game.TransitionKind() != 0 || p.AutoTravelling) Open = false;
	if (!Open) {
		Hide();
		return;
	}
	// Seventeen flags let a tag index the array directly; flag 0 stays unused.
	std::array<bool, 17> shown {};
	for (const std::int32_t e :
	    PlayerMenuEntries(MenuKind, { p.TeamState, game.GuildInviteSwitchOn(), game.InCityWar() }))
		shown[static_cast<std::size_t>(e)] = true;
	std::int32_t row = 0;
	for (std::int32_t tag = 1; tag <= 16; ++tag) {
		TJarvo_FixedButton *b = Buttons[static_cast<std::size_t>(tag)];
		if (!shown[static_cast<std::size_t>(tag)]) {
			b->Visible = false;
			continue;
		}
		const char *pic = tag == 3 && MenuKind == 1 ? "Btn_RiTeamQuery" : kMenuPictures[tag];
		// The row number grows only for shown entries, so hidden ones leave no gap: kind 6 puts
		// tag 12 at MenuY and tag 16 at MenuY + 25.
		b->Setup(pic, MenuX, MenuY + row * kMenuRow, kMenuWidth, kMenuRow);
		b->Visible = true;
		++row;
	}
}

void TPlayerRBForm::Hide()
{
	// Forgets the bag slot, so a later opening through OpenFor does not carry an old item.
	// MenuClick therefore has to use ItemSlot before it hides the menu.
	ItemSlot = 0;
	TJarvo_FixedForm::Hide();
}

void TPlayerRBForm::MenuClick(std::int32_t Tag)
{
	IngameWorld &game = Ingame();
	FromMenu = true;
	// The code is set before the routine starts, so it is in place while the routine runs; the end
	// of MenuClick sets it back to 0.
	auto act = [&](std::uint8_t code, MenuAction routine) {
		game.SetPendingAction(code);
		game.RunAction(routine);
	};
	// Slots above 50 name no bag slot.
	const bool itemSlotValid = ItemSlot <= 50;
	switch (Tag) {
	case 1:
		act(1, MenuAction::ApplyPK);
		break;
	case 2:
		if (OnInterserver())
			game.ShowNotice(kInterserverRefusal, 3000);
		else
			act(5, MenuAction::AddFriendFromMenu);
		break;
	case 3: {
		// The state is read again at the click because it may have changed since the entries were
		// laid out. A member, state 2, starts neither action.
		const std::uint8_t team = game.Player().TeamState;
		if (team == 0) act(2, MenuAction::ApplyToJoinTeam);
		if (team == 1) act(16, MenuAction::InviteToTeam);
		break;
	}
	case 4:
		act(18, MenuAction::GuildInviteFromMenu);
		break;
	case 5:
		act(3, MenuAction::ApplySpectate);
		break;
	case 6:
		act(4, MenuAction::ApplyJoinBattle);
		break;
	case 7:
		act(1, MenuAction::ApplyPartnerFight);
		break;
	case 8:
		act(1, MenuAction::ApplyNpcFight);
		break;
	case 9: {
		// The name is looked up at the click, not at opening; the check and the request use the
		// same id and name.
		const std::string name = game.WorldPlayerName(TargetId);
		if (!game.BlacklistHolds(TargetId, name))
			game.AskBlacklistAdd(TargetId, name);
		else
			game.ShowNotice("Can't add, player exists", 1200);
		break;
	}
	case 10:
		// The trade menu goes to the right edge of the entry, 88 being the button width: an entry
		// at 125 puts it at 213.
		if (TTradeRBForm *trade = IngameWindows().TradeMenu) {
			const TJarvo_FixedButton *b = Buttons[10];
			trade->SetPos(b->Left + 88, b->Top + Top);
			trade->Show();
		}
		return; // the menu stays open under the trade kinds
	case 11:
		game.ShowWindow("Ruvo_JoinWarForm");
		break;
	case 12:
		game.ShowWindow("Ruvo_SceneExpForm");
		break;
	case 13:
		// This leaves only the switch, so the menu still closes below.
		if (!itemSlotValid) break;
		// The bag number comes from the item; only bags 0 to 6 have a window.
		if (const std::uint8_t bag = game.BagItemTacticsBag(ItemSlot); bag < 7)
			game.HideWindow("Ruvo_TacticsBag" + std::to_string(bag));
		game.RunAction(MenuAction::UseEquipSlot);
		break;
	case 14:
		if (!itemSlotValid) break;
		if (game.ItemSlotOf(kMenuDiskItem) != 0)
			game.Send(kMenuDiskKind, kMenuDiskSub);
		else
			game.ShowNotice("Don't have " + game.ItemName(kMenuDiskItem), 2000);
		break;
	case 15:
		if (!itemSlotValid) break;
		// Either item is enough, but the notice below names only the first.
		if (game.ItemSlotOf(kMenuShareItem) != 0 || game.ItemSlotOf(kMenuShareItem2) != 0) {
			const auto item = game.BagItem(ItemSlot);
			// Send is given just the two message numbers, so the slot and item have to be stored
			// first. An empty slot is stored with item value 0.
			game.SetItemUseParams(ItemSlot, item ? item->second : 0, 0, 0);
			game.Send(kMenuItemKind, kMenuItemUseSub);
		} else {
			game.ShowNotice("Don't have " + game.ItemName(kMenuShareItem), 2000);
		}
		break;
	default:
		break;
	}
	game.SetPendingAction(0);
	FromMenu = false;
	Open = false;
	Hide();
}

// The trade buttons count as part of the menu. Without them a press on a trade kind would hide the
// main menu, and the trade menu with it.
bool TPlayerRBForm::HoldsPoint(std::int32_t x, std::int32_t y) const
{
	for (std::int32_t tag = 1; tag <= 16; ++tag)
		if (MenuButtonHolds(Buttons[static_cast<std::size_t>(tag)], x, y)) return true;
	if (const TTradeRBForm *trade = IngameWindows().TradeMenu)
		for (std::int32_t tag = 1; tag <= 3; ++tag)
			if (MenuButtonHolds(trade->Buttons[static_cast<std::size_t>(tag)], x, y)) return true;
	return false;
}

bool TPlayerRBForm::ItemHovered() const
{
	const auto hovered = [](const TJarvo_FixedButton *b) { return b != nullptr && b->State == 1; };
	for (std::int32_t tag = 1; tag <= 16; ++tag)
		if (hovered(Buttons[static_cast<std::size_t>(tag)])) return true;
	if (const TTradeRBForm *trade = IngameWindows().TradeMenu)
		for (std::int32_t tag = 1; tag <= 3; ++tag)
			if (hovered(trade->Buttons[static_cast<std::size_t>(tag)])) return true;
	return false;
}

TTradeRBForm::TTradeRBForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TTradeRBForm";
	Setup("", 0, 0, 0, 0);
	Movable = false;
	Visible = false;
	constexpr const char *kPictures[] = { "", "Btn_TradeThing_1", "Btn_TradePet_1", "Btn_TradeUtensil_1" };
	for (std::int32_t tag = 1; tag <= 3; ++tag) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(kPictures[tag], 0, 25 * (tag - 1), 88, 25);
		b->Tag = tag;
		b->OnMouseUpTag = [this](std::int32_t t) { MenuClick(t); };
		Buttons[static_cast<std::size_t>(tag)] = b;
	}
	if (IngameWindows().TradeMenu == nullptr) IngameWindows().TradeMenu = this;
}

TTradeRBForm::~TTradeRBForm()
{
	if (IngameWindows().TradeMenu == this) IngameWindows().TradeMenu = nullptr;
}

void TTradeRBForm::SetPos(std::int32_t X, std::int32_t Y)
{
	Left = X;
	Top = Y;
}

void TTradeRBForm::MenuClick(std::int32_t Tag)
{
	IngameWorld &game = Ingame();
	// Returns before any hiding, so both menus stay open while trading is locked.
	if (game.ItemTradeLocked()) return;
	constexpr std::pair<std::uint8_t, MenuAction> kTrades[] = { { 9, MenuAction::RequestPlayerTrade },
		{ 10, MenuAction::RequestPartnerTrade }, { 19, MenuAction::RequestUtensilTrade } };
	// The range test guards the table index: tag 2 reads element 1, code 10 with the partner
	// trade.
	if (Tag >= 1 && Tag <= 3) {
		game.SetPendingAction(kTrades[Tag - 1].first);
		game.RunAction(kTrades[Tag - 1].second);
	}
	Hide();
	if (TPlayerRBForm *menu = IngameWindows().PlayerMenu; menu != nullptr && menu->Visible) menu->Hide();
}

void TTradeRBForm::Paint(TJarvo_HInputDevice &Input)
{
	const TPlayerRBForm *menu = IngameWindows().PlayerMenu;
	// Tested before the base Paint, so the trade menu is not painted without its parent menu.
	if (menu == nullptr || !menu->Visible) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

void HidePlayerMenuUnlessPointed(std::int32_t x, std::int32_t y)
{
	TPlayerRBForm *menu = IngameWindows().PlayerMenu;
	if (menu == nullptr || !menu->Visible || menu->JustOpened || menu->HoldsPoint(x, y)) return;
	HidePlayerMenu();
}

void HidePlayerMenuUnlessHovered(bool keep)
{
	TPlayerRBForm *menu = IngameWindows().PlayerMenu;
	// Goes by the hover state of the buttons, where HidePlayerMenuUnlessPointed goes by
	// coordinates.
	if (menu == nullptr || !menu->Visible || menu->JustOpened || keep || menu->ItemHovered()) return;
	HidePlayerMenu();
}

void HidePlayerMenu()
{
	if (TPlayerRBForm *menu = IngameWindows().PlayerMenu) {
		menu->Open = false;
		menu->Hide();
	}
}

// Does nothing when the wanted menu has not been registered.
void OpenPlayerMenu(bool second, std::int32_t targetId, std::int32_t kind, std::int32_t x, std::int32_t y)
{
	TPlayerRBForm *menu = second ? IngameWindows().PlayerMenu2 : IngameWindows().PlayerMenu;
	if (menu != nullptr) menu->OpenFor(targetId, kind, x, y);
}

} // namespace orvel
