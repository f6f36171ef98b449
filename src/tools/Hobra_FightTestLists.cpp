// The pose and action lists and the player and enemy menus of the battle test windows.
#include "tools/Hobra_FightTestLists.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "tools/TestPanelParts.h"
#include "tools/FightTestHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Lets a developer pose, move and change the state of one fighter in the running battle.
// TestFighterIndex is the state the windows share: the action list sets it by a slot button or a
// typed number, and the pose clicks, move styles and state clicks then act on that fighter through
// the host. The action list's choice therefore also steers the pose list. The player and enemy
// menus are laid out from tables like the lists, but their buttons share one handler per menu.
// Each window registers itself in its global pointer if that is still empty.
std::int32_t TestFighterIndex = 0;
THobra_PoseListMenu *PoseListMenu = nullptr;
THobra_ActionListMenu *ActionListMenu = nullptr;
THobra_FightPlayerMenu *FightPlayerMenu = nullptr;
THobra_FightEnemyMenu *FightEnemyMenu = nullptr;

namespace {

// The highest fighter slot the host accepts; typed numbers are held to it.
constexpr std::int32_t kListLastSlot = 100;
constexpr std::int32_t kListNoticeMs = 1000;
constexpr std::int32_t kMenuButtonSize = 30;

TJarvo_Button *FightListButton(TJarvo_GrBasic *parent, std::string_view caption, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, TNotifyEvent click)
{
	return ModuleButton(*parent, caption, left, top, width, height, 70, 25, std::move(click));
}

TJarvo_FixedButton *FightListCloseButton(TJarvo_Form &window)
{
	auto *b = new TJarvo_FixedButton(&window);
	b->Setup("Btn_Close_s_1", window.Width - 26, 6, 17, 17, true, 0, 0, 17, 17);
	// The window is captured by reference, so the button must not outlive it; it is made as the
	// window's child.
	b->OnMouseUp = [&window] { window.Hide(); };
	b->FocusCandidate = false;
	return b;
}

// The list windows' frame.
void SetupListWindow(TJarvo_Form &window, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
	window.Setup("form_module", left, top, width, height, true, 0, 0, 200, 180);
	window.SetBorder(64, 38, 44, 14);
}

void ShowTestFighterNotice()
{
	// The Big5 text reads "control FightHum:".
	FightTestHost *host = FightTest();
	host->Notice("\xB1\xB1\xA8\xEE" "FightHum:" + std::to_string(TestFighterIndex), kListNoticeMs);
}

// One button of the action list: its caption, its left edge and the number its click passes on.
// The row's top is given where the buttons are made.
struct ActionListControl {
	std::string_view caption;
	std::int32_t left;
	std::uint8_t value;
};
// The values go to the host unchanged as the move style, so a new entry needs a style number the
// host knows. The array size must grow with it, and MoveButtons must have room.
constexpr std::array<ActionListControl, 4> kMoveControls { { { "None", 10, 0 }, { "move", 40, 1 }, { "Jump", 70, 2 },
	{ "Wink", 100, 3 } } };
constexpr std::array<ActionListControl, 3> kSlotControls { { { "0", 10, 0 }, { "1", 40, 1 }, { "2", 70, 2 } } };
// The state buttons: the first five on the third row, the rest on the fourth.
constexpr std::array<ActionListControl, 8> kStateControls { { { "None", 10, 0 }, { "turn", 40, 1 }, { "Shk", 70, 2 },
	{ "Off", 100, 3 }, { "Soul", 130, 4 }, { "min", 10, 5 }, { "Hide", 40, 6 }, { "fly", 70, 7 } } };

// Menu buttons carry no value, as they all call the same handler; the table gives only caption and
// place.
struct FightMenuButton {
	std::string_view caption;
	std::int32_t left, top;
};
constexpr std::array<FightMenuButton, 4> kPlayerMenuButtons { { { "Wear", 5, 5 }, { "anti", 35, 5 }, { "Run", 5, 35 },
	{ "Off", 35, 35 } } };
constexpr std::array<FightMenuButton, 6> kEnemyMenuButtons { { { "atk", 5, 5 }, { "Spc1", 35, 5 }, { "Spc2", 5, 35 },
	{ "Spc3", 35, 35 }, { "Spc4", 5, 65 }, { "Off", 35, 65 } } };

} // namespace

// Accepts a text only when the whole of it is a decimal number from 0 to 100. "12" gives 12; "12a"
// stops early at the a, " 5" and "+5" do not parse, and "-1" and "101" parse but fall outside the
// range, so these all give nothing. Callers can use the result as a slot without another check.
std::optional<std::int32_t> TypedFighterSlot(std::string_view text)
{
	std::int32_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The error code covers text that is no number or overflows 32 bits; the end pointer catches
	// trailing characters, which from_chars itself does not report.
	if (text.empty() || ec != std::errc {} || end != text.data() + text.size()) return std::nullopt;
	if (value < 0 || value > kListLastSlot) return std::nullopt;
	return value;
}

// ---- Pose list.

THobra_PoseListMenu::THobra_PoseListMenu()
{
	ClassText = "THobra_PoseListMenu";
	Visible = false;
	SetupListWindow(*this, 360, 450, 220, 138);
	for (std::size_t i = 0; i < kPoseEntries.size(); ++i) {
		const PoseEntry &e = kPoseEntries[i];
		// The action is copied into the handler, because e refers to the loop's current entry and
		// the click comes long after the loop has ended.
		PoseButtons[i] = FightListButton(this, e.caption, e.left, e.top, e.width, 30, [this, a = e.action] { PoseClick(a); });
	}
	CloseButton = FightListCloseButton(*this);
	if (PoseListMenu == nullptr) PoseListMenu = this;
}

THobra_PoseListMenu::~THobra_PoseListMenu()
{
	if (PoseListMenu == this) PoseListMenu = nullptr;
}

void THobra_PoseListMenu::PoseClick(std::uint8_t action)
{
	FightTestHost *host = FightTest();
	// Checked at each click, since the window can stay open after the battle has ended.
	if (!host->BattleRunning()) return;
	host->SetFighterPose(TestFighterIndex, action);
}

// ---- Action list.

THobra_ActionListMenu::THobra_ActionListMenu()
{
	ClassText = "THobra_ActionListMenu";
	Visible = false;
	SetupListWindow(*this, 580, 450, 220, 172);
	for (std::size_t i = 0; i < kMoveControls.size(); ++i) {
		const ActionListControl &c = kMoveControls[i];
		MoveButtons[i] = FightListButton(this, c.caption, c.left, 30, 30, 30, [this, v = c.value] { MoveStyleClick(v); });
	}
	for (std::size_t i = 0; i < kSlotControls.size(); ++i) {
		const ActionListControl &c = kSlotControls[i];
		SlotButtons[i] = FightListButton(this, c.caption, c.left, 65, 30, 30, [this, v = c.value] { SlotClick(v); });
	}
	FighterEdit = new TJarvo_Editor(this);
	FighterEdit->Setup("editorBG", 100, 65, 30, 30, true, 0, 0, 50, 20);
	FighterEdit->SetFontColor(0xFFFFFF);
	FighterEdit->SetText("0");
	FighterEdit->OnEnter = [this] { FighterEditEnter(); };
	for (std::size_t i = 0; i < kStateControls.size(); ++i) {
		const ActionListControl &c = kStateControls[i];
		// The row is chosen by position, not by value: entries 0 to 4 go to top 100 and entries 5
		// to 7 to top 135. Inserting an entry before "min" would push "Soul" down to the next row,
		// where its left edge of 130 was not meant for it.
		StateButtons[i] = FightListButton(this, c.caption, c.left, i < 5 ? 100 : 135, 30, 30, [this, v = c.value] { StateClick(v); });
	}
	CloseButton = FightListCloseButton(*this);
	if (ActionListMenu == nullptr) ActionListMenu = this;
}

THobra_ActionListMenu::~THobra_ActionListMenu()
{
	if (ActionListMenu == this) ActionListMenu = nullptr;
}

void THobra_ActionListMenu::MoveStyleClick(std::uint8_t style)
{
	FightTestHost *host = FightTest();
	if (!host->BattleRunning()) return;
	host->SetMoveStyle(TestFighterIndex, style);
}

void THobra_ActionListMenu::SlotClick(std::int32_t slot)
{
	// The choice is kept outside a battle too and applies to the next click that acts on a
	// fighter.
	TestFighterIndex = slot;
	ShowTestFighterNotice();
}

void THobra_ActionListMenu::FighterEditEnter()
{
	if (FighterEdit->Text.empty()) return;
	const std::optional<std::int32_t> slot = TypedFighterSlot(FighterEdit->Text);
	// A refused text leaves the former fighter selected, and no notice appears; the notice thus
	// always names a slot that was just taken.
	if (!slot) return;
	TestFighterIndex = *slot;
	ShowTestFighterNotice();
}

void THobra_ActionListMenu::StateClick(std::uint8_t state)
{
	FightTestHost *host = FightTest();
	if (!host->BattleRunning()) return;
	// States 0 and 1 are merely written, while 2 to 7 start from their beginning, so clicking
	// "fly" again restarts it.
	host->StartFighterState(TestFighterIndex, state);
}

// ---- Player and enemy menus.

THobra_FightPlayerMenu::THobra_FightPlayerMenu()
{
	ClassText = "THobra_FightPlayerMenu";
	Visible = false;
	Setup("Panel3", 580, 450, 75, 75, true, 0, 0, 200, 200);
	for (std::size_t i = 0; i < kPlayerMenuButtons.size(); ++i) {
		const FightMenuButton &m = kPlayerMenuButtons[i];
		Buttons[i] = FightListButton(this, m.caption, m.left, m.top, kMenuButtonSize, kMenuButtonSize, [this] { ButtonClick(); });
	}
	if (FightPlayerMenu == nullptr) FightPlayerMenu = this;
}

THobra_FightPlayerMenu::~THobra_FightPlayerMenu()
{
	if (FightPlayerMenu == this) FightPlayerMenu = nullptr;
}

void THobra_FightPlayerMenu::Draw()
{
	const FightTestHost *host = FightTest();
	const TJarvo_Button &first = *Buttons[0];
	// Places the menu so that the pointer falls on its first button. With that button at 5, 5 and
	// 30 wide and high, the offset is (5 + 30) / 2 = 17 each way: a pointer at (400, 300) puts the
	// window at (383, 283). The position is set before Show, so the menu does not appear at its
	// old place first.
	SetPosition(host->PointerX() - (first.Left + first.Width) / 2, host->PointerY() - (first.Top + first.Height) / 2);
	Show();
}

THobra_FightEnemyMenu::THobra_FightEnemyMenu()
{
	ClassText = "THobra_FightEnemyMenu";
	Visible = false;
	Setup("Panel3", 100, 100, 75, 130, true, 0, 0, 200, 200);
	for (std::size_t i = 0; i < kEnemyMenuButtons.size(); ++i) {
		const FightMenuButton &m = kEnemyMenuButtons[i];
		Buttons[i] = FightListButton(this, m.caption, m.left, m.top, kMenuButtonSize, kMenuButtonSize, [this] { ButtonClick(); });
	}
	// Registered only after the buttons exist, so whoever finds the menu through the pointer finds
	// it complete.
	if (FightEnemyMenu == nullptr) FightEnemyMenu = this;
}

THobra_FightEnemyMenu::~THobra_FightEnemyMenu()
{
	// Without this the pointer would go on naming a destroyed window, and the key handler, which
	// tests only for null, would use it.
	if (FightEnemyMenu == this) FightEnemyMenu = nullptr;
}

} // namespace orvel
