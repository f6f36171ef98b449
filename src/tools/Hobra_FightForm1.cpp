// The fight test panel and the battle outcome byte.
#include "tools/Hobra_FightForm1.h"

#include <string_view>
#include <utility>

#include "tools/TestPanelParts.h"
#include "tools/FightTestHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {

// Ends a battle with a chosen outcome and keeps two values the rest of the client shares, the
// outcome byte and the pending item slot. The outcome buttons and the medal question's OK go
// through EndBattle, which settles the running round, stores the outcome and then sends. The free
// functions at the end read and write the same two fields through FightForm1, so they keep
// working, with 0 as the answer, while no panel exists. ToggleMinimized switches the window
// between full panel and small icon.
TFightForm1 *FightForm1 = nullptr;

namespace {

constexpr std::uint8_t kFightTestBattleKind = 11, kFightTestMedalKind = 23, kFightTestMedalSub = 106;
constexpr std::int32_t kFightTestIconWidth = 31, kFightTestIconHeight = 33, kFightTestMinSize = 17;
constexpr std::int32_t kFightTestLastSlot = 100;

TJarvo_Button *FightTestButton(TJarvo_GrBasic *parent, std::string_view caption, std::int32_t left,
    std::int32_t top, TNotifyEvent click)
{
	return ModuleButton(*parent, caption, left, top, 56, 20, 56, 20, std::move(click));
}

} // namespace

TFightForm1::TFightForm1()
{
	ClassText = "TFightForm1";
	Visible = false;
	// The panel's place depends on the surface width, so a host must be installed before the panel
	// is made.
	const FightTestHost *host = FightTest();
	const std::int32_t surface = host->SurfaceWidth();
	Setup("form_module_1", surface - PanelWidth, 100, PanelWidth, PanelHeight, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	StatusMemo = new TJarvo_Memo(this);
	StatusMemo->SetBounds(38, 47, 180, 33);
	StatusMemo->SetFontColor(0xFF0000);
	StatusMemo->TextStyle = 0;
	StatusMemo->AddLine("Select status...");
	WinButton = FightTestButton(this, "Win", 16, 76, [this] { WinClick(); });
	LoseButton = FightTestButton(this, "Lose", 72, 76, [this] { LoseClick(); });
	SitButton = FightTestButton(this, "Sit(yes)", 128, 76, [this] { SitClick(); });
	SitButton->SetVisible(false);
	MinButton = new TJarvo_FixedButton(this);
	MinButton->Setup("Btn_Minimize_1", PanelWidth - MinButtonRight, MinButtonTop, kFightTestMinSize,
	    kFightTestMinSize, true, 0, 0, kFightTestMinSize, kFightTestMinSize);
	MinButton->OnMouseUp = [this] { ToggleMinimized(); };
	RunButton = FightTestButton(this, "Run", 128, 76, [this] { RunClick(); });
	RunButton->Hide();
	ViewEndButton = FightTestButton(this, "View end", 10, 60, [this] { ViewEndClick(); });
	ViewEndButton->Hide();
	PendingItemSlot = 0;
	// Minimized is still false here, so this call folds the window and the panel starts as its
	// icon. It has to come after the memo and the Win, Lose and Min buttons are made, since it
	// uses them through their pointers.
	ToggleMinimized();
	if (FightForm1 == nullptr) FightForm1 = this;
}

TFightForm1::~TFightForm1()
{
	if (FightForm1 == this) FightForm1 = nullptr;
}

void TFightForm1::EndBattle(std::uint8_t status, std::uint8_t kind, std::uint8_t sub)
{
	FightTestHost *host = FightTest();
	// Only the round and skill steps depend on a battle; the outcome is stored and sent either
	// way.
	if (host->BattleRunning()) {
		host->NewRound();
		for (std::int32_t slot = 1; slot <= kFightTestLastSlot; ++slot)
			host->FinishSkillAction(slot);
	}
	// Stored before sending, because Send gets only the message numbers and the outcome the
	// message carries is this byte.
	ResultStatus = status;
	host->Send(kind, sub);
}

void TFightForm1::WinClick() { EndBattle(kResultWin, kFightTestBattleKind, 0); }
void TFightForm1::LoseClick() { EndBattle(kResultLose, kFightTestBattleKind, 0); }
void TFightForm1::RunClick() { EndBattle(kResultRun, kFightTestBattleKind, 1); }
// Passes the stored outcome back in, so it reports whatever was last set instead of choosing one.
void TFightForm1::ViewEndClick() { EndBattle(ResultStatus, kFightTestBattleKind, 1); }
void TFightForm1::ConfirmVictoryMedal() { EndBattle(kResultWin, kFightTestMedalKind, kFightTestMedalSub); }

void TFightForm1::UsePendingItem()
{
	// The slot stays set afterwards; only ClearPendingItem or a later write changes it.
	FightTest()->UseItem(PendingItemSlot);
}

void TFightForm1::ClearPendingItem() { PendingItemSlot = 0; }

void TFightForm1::SitClick()
{
	SitFlag = !SitFlag;
	SitButton->SetCaption(SitFlag ? "Sit(yes)" : "Sit(no)");
}

void TFightForm1::ToggleMinimized()
{
	Minimized = !Minimized;
	// Read before Setup moves the window. The icon's corner lies at the panel's corner plus (dx,
	// MinButtonTop), where dx = 220 - 50 = 170: a panel at (580, 100) folds to an icon at (750,
	// 125). Unfolding subtracts the same offsets, so the panel returns to its place, or follows
	// the icon if that was moved.
	const TPoint at = GetScreenPos();
	const std::int32_t dx = PanelWidth - MinButtonRight;
	if (Minimized) {
		SetBorder(0, 0, 0, 0);
		StatusMemo->Hide();
		WinButton->Hide();
		LoseButton->Hide();
		Setup("Form_HotKey_Mini", at.X + dx, at.Y + MinButtonTop, kFightTestIconWidth, kFightTestIconHeight, true, 0,
		    0, kFightTestIconWidth, kFightTestIconHeight);
		MinButton->Setup("Btn_Window_1", 8, 8, kFightTestMinSize, kFightTestMinSize, true, 0, 0, kFightTestMinSize,
		    kFightTestMinSize);
		return;
	}
	SetBorder(75, 90, 80, 53);
	Setup("form_module_1", at.X - dx, at.Y - MinButtonTop, PanelWidth, PanelHeight, true, 0, 0, 223, 223);
	MinButton->Setup("Btn_Minimize_1", dx, MinButtonTop, kFightTestMinSize, kFightTestMinSize, true, 0, 0,
	    kFightTestMinSize, kFightTestMinSize);
	// Only what folding hid is shown again; the Sit, Run and View end buttons stay hidden as the
	// constructor left them.
	StatusMemo->Show();
	WinButton->Show();
	LoseButton->Show();
}

std::uint8_t BattleResultStatus() { return FightForm1 != nullptr ? FightForm1->ResultStatus : kResultNone; }

void SetBattleResultStatus(std::uint8_t status)
{
	if (FightForm1 != nullptr) FightForm1->ResultStatus = status;
}

std::uint8_t PendingBattleItemSlot() { return FightForm1 != nullptr ? FightForm1->PendingItemSlot : 0; }

void SetPendingBattleItemSlot(std::uint8_t slot)
{
	if (FightForm1 != nullptr) FightForm1->PendingItemSlot = slot;
}

} // namespace orvel
