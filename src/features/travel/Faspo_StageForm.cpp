// The stage window and its battle information twin, their tab buttons and the battle
// conditions page.
#include "features/travel/Faspo_StageForm.h"

#include <algorithm>

#include "features/travel/Yorva_Menu.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the stage window, a frame whose content is drawn by separate page forms laid over it. One
// class serves two windows, and PageMode decides which page goes with it: 2 for the battle
// conditions, 3 for the missions. Showing, hiding, clicking and dragging the window are passed on
// to that page, which copies the window's bounds whenever its own Show runs. The battle page reads
// its bounds from Faspo_StageInfoForm and the mission page from Faspo_StageForm.
TFaspo_StageForm *Faspo_StageForm = nullptr;
TFaspo_StageForm *Faspo_StageInfoForm = nullptr;
TFaspo_Stage_Info_BattleSubForm *Faspo_Stage_Info_BattleSubForm = nullptr;

namespace {

TFaspo_TabBtn *StageButton(TFaspo_StageForm *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp)
{
	auto *b = new TFaspo_TabBtn(owner);
	b->Setup(pic, x, y, w, h);
	b->FocusCandidate = false;
	b->ReleaseSound = true;
	b->OnMouseUp = std::move(onUp);
	return b;
}

// Falls back to the fixed screen size while the main surface is not usable.
std::int32_t SurfaceW() { return MainSurface().Usable() ? MainSurface().Width : ScreenWidth; }
std::int32_t SurfaceH() { return MainSurface().Usable() ? MainSurface().Height : ScreenHeight; }

bool InterServerSet() { return Travel() != nullptr && Travel()->InterServer(); }

} // namespace

// The battle twin is not touched here; its own Draw closes it once the player is out of battle.
void HideStageWindows()
{
	if (Faspo_StageForm != nullptr && Faspo_StageForm->Visible) Faspo_StageForm->Hide();
	if (Faspo_Stage_MissionSubForm != nullptr && Faspo_Stage_MissionSubForm->Visible) Faspo_Stage_MissionSubForm->Hide();
	if (Faspo_MenuForm != nullptr && Faspo_MenuForm->Visible) Faspo_MenuForm->Hide();
	if (Faspo_HelpModeForm != nullptr && Faspo_HelpModeForm->Visible) Faspo_HelpModeForm->Hide();
}

void TFaspo_TabBtn::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (!Visible) return;
	if (OnMouseDown) OnMouseDown();
	if (OnMouseDownTag) OnMouseDownTag(Tag);
	// The handlers above may have hidden the button, so it is tested again before it is drawn as
	// pressed.
	if (!Visible) return;
	const bool blocked = IsBlockedByModal();
	// Buttons made by StageButton have ReleaseSound set and stay silent at this point.
	if (!blocked && PressSound != 255 && !ReleaseSound) PlayUiSound(PressSoundFile);
	if (!blocked && PtIn(X, Y)) {
		Pressed = true;
		State = 2;
	}
	(void)Shift;
}

TFaspo_StageForm::TFaspo_StageForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TFaspo_StageForm";
	// Centred on the surface: at 800 by 600 the corner lies at 202, 57.
	Setup("Form_StageInfo_1", (SurfaceW() - 395) / 2, (SurfaceH() - 486) / 2, 395, 486);
	OkButton = StageButton(this, "btn_ok_s", 126, 457, 67, 25, [this] { Hide(); });
	CloseButton = StageButton(this, "Btn_Close_2", 207, 457, 67, 25, [this] { Hide(); });
	SmallCloseButton = StageButton(this, "Btn_Close_s_1", 373, 23, 21, 17, [this] { Hide(); });
	MissionTab = StageButton(this, "Btn_Mission_Tab", 141, 13, 86, 31, [this] { ShowMissionPage(); });
	InstanceTab = StageButton(this, "Btn_Duplicate_Tab", 206, 13, 86, 31, [this] { OpenInstanceList(); });
	MissionTab->Visible = false;
	InstanceTab->Visible = false;
	PageMode = 2;
}

TFaspo_StageForm::~TFaspo_StageForm()
{
	// Both windows share this destructor, so each pointer is cleared only if it refers to this
	// one.
	if (Faspo_StageForm == this) Faspo_StageForm = nullptr;
	if (Faspo_StageInfoForm == this) Faspo_StageInfoForm = nullptr;
}

void TFaspo_StageForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

// In mode 2 the window closes again at once when the player is not in battle. In mode 3 it starts
// with a fresh mission list.
void TFaspo_StageForm::Show()
{
	if (InterServerSet()) return;
	TJarvo_Form::Show();
	if (PageMode == 2) {
		if (Travel() != nullptr && Travel()->PlayerFacts().inBattle != 0)
			ShowInfoPage();
		else
			Hide();
	} else if (PageMode == 3) {
		if (Faspo_Stage_MissionSubForm != nullptr) Faspo_Stage_MissionSubForm->MissionListBuilt = 0;
		ShowMissionPage();
	}
}

void TFaspo_StageForm::Hide()
{
	// The page is a form of its own and would stay on screen without this. PageMode must still
	// name the page that was shown.
	if (PageMode == 2) {
		if (Faspo_Stage_Info_BattleSubForm != nullptr) Faspo_Stage_Info_BattleSubForm->Hide();
	} else if (Faspo_Stage_MissionSubForm != nullptr) {
		Faspo_Stage_MissionSubForm->Hide();
	}
	TJarvo_Form::Hide();
}

void TFaspo_StageForm::Draw()
{
	TJarvo_Form::Draw();
	if (PageMode == 2 && (Travel() == nullptr || Travel()->PlayerFacts().inBattle == 0)) Hide();
}

void TFaspo_StageForm::ShowMissionPage()
{
	MissionTab->Visible = true;
	InstanceTab->Visible = true;
	MissionTab->Sticky = true;
	PicName = "Form_StageMission_1";
	PicIndex = -1;
	PageMode = 3;
	if (Faspo_Stage_MissionSubForm != nullptr) {
		// Makes the page's Show rebuild the main line from page 1 with nothing selected.
		Faspo_Stage_MissionSubForm->MissionListBuilt = 0;
		Faspo_Stage_MissionSubForm->Show();
	}
}

void TFaspo_StageForm::ShowInfoPage()
{
	MissionTab->Visible = false;
	InstanceTab->Visible = false;
	// Has to come before the page's Show, which copies these bounds. The frame is shorter than the
	// one set at creation, so the buttons move up from 457 to 401.
	Setup("Form_StageInfo_2", (SurfaceW() - 319) / 2, (SurfaceH() - 430) / 2, 319, 430);
	OkButton->SetPosition(90, 401);
	CloseButton->SetPosition(171, 401);
	SmallCloseButton->Left = 297;
	PageMode = 2;
	if (Faspo_Stage_Info_BattleSubForm != nullptr) Faspo_Stage_Info_BattleSubForm->Show();
}

void TFaspo_StageForm::OpenInstanceList()
{
	if (InterServerSet()) return;
	Hide();
	if (Travel() == nullptr) return;
	// The instance list asks for its list itself once it is shown and empty.
	Travel()->ShowWindow("DupMisForm");
	if (DupMisForm != nullptr) DupMisForm->OpenCreateIfNoRooms();
}

// Calling Show on a visible page moves it to the window's bounds. The mission page keeps its
// content, since its list is already built; the battle page has its goal texts built again.
void TFaspo_StageForm::RaisePage()
{
	if (PageMode == 2 && Faspo_Stage_Info_BattleSubForm != nullptr) Faspo_Stage_Info_BattleSubForm->Show();
	if (PageMode == 3 && Faspo_Stage_MissionSubForm != nullptr) Faspo_Stage_MissionSubForm->Show();
}

void TFaspo_StageForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	SetActive(true);
	RaisePage();
}

void TFaspo_StageForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (Shift == platform::ssLeft && Dragging) {
		Left = X - DragOffsetX;
		Top = Y - DragOffsetY;
		if (!Docked) {
			// Snaps near the upper and lower edges. With a height of 486, Top 60 puts the lower
			// edge at 546, past 540, so Top becomes 64 and the edge sits at 550.
			if (Top < 10) Top = 0;
			if (Top + Height > 540) Top = 550 - Height;
		} else {
			if (Top > 550 - BorderTop) Top = 550 - BorderTop;
			if (Left < 10) Left = 0;
			if (Left + Width > 790) Left = 800 - Width;
		}
	} else if (Shift == 0 && Dragging) {
		Dragging = false;
		return;
	}
	// The page follows only while a stage window holds the input focus (the one being dragged).
	const TJarvo_HInputDevice *input = Handler != nullptr ? Handler->InputDevice : nullptr;
	if (input != nullptr && dynamic_cast<const TFaspo_StageForm *>(input->FFocusedObject) != nullptr) RaisePage();
}

TFaspo_Stage_Info_BattleSubForm::TFaspo_Stage_Info_BattleSubForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TFaspo_Stage_Info_BattleSubForm";
	Setup("", 0, 0, 0, 0);
	EscapeCloses = false;
}

TFaspo_Stage_Info_BattleSubForm::~TFaspo_Stage_Info_BattleSubForm()
{
	if (Faspo_Stage_Info_BattleSubForm == this) Faspo_Stage_Info_BattleSubForm = nullptr;
}

void TFaspo_Stage_Info_BattleSubForm::Show()
{
	if (const TFaspo_StageForm *f = Faspo_StageInfoForm)
		if (f->Left != Left || f->Top != Top || f->Width != Width || f->Height != Height)
			Setup("", f->Left, f->Top, f->Width, f->Height);
	// Built before the page is shown, so that Draw finds the goals in the battle facts.
	if (Travel() != nullptr && Travel()->Battle().exists) Travel()->BuildGoalTexts();
	TJarvo_Form::Show();
}

// Without win goals it gives fixed lines: kinds 5, 12 and 18 name the fort, others the foe. In
// battles 99992 to 99997 side 2 plays against the listed goals, so the win goals become its lose
// lines. Both vectors are emptied first, so callers may reuse them.
void TFaspo_Stage_Info_BattleSubForm::GoalLines(
    const TravelBattleFacts &battle, std::vector<std::string> &win, std::vector<std::string> &lose)
{
	win.clear();
	lose.clear();
	if (battle.winGoals.empty()) {
		const bool fort = battle.kind == 5 || battle.kind == 12 || battle.kind == 18;
		win.push_back(fort ? "Fort broken" : "Kill Foe");
		lose.push_back("Defeat");
		return;
	}
	const bool special = battle.number >= 99992 && battle.number <= 99997 && battle.playerSide == 2;
	if (special) {
		win.push_back("Kill Foe");
		lose = battle.winGoals;
	} else {
		win = battle.winGoals;
		lose = battle.loseGoals;
	}
}

void TFaspo_Stage_Info_BattleSubForm::Draw()
{
	TJarvo_Form::Draw();
	TravelHost *host = Travel();
	if (host == nullptr || Faspo_StageInfoForm == nullptr || Faspo_StageInfoForm->PageMode != 2) return;
	const TravelBattleFacts battle = host->Battle();
	if (!battle.exists) return;
	std::vector<std::string> win, lose;
	GoalLines(battle, win, lose);
	const auto lines = [this](const std::vector<std::string> &list, std::int32_t y0) {
		for (std::size_t i = 0; i < list.size(); ++i) {
			// Reckons 12 pixels a byte to centre the line: "Kill Foe" is 96 wide and starts at
			// Left + 112.
			const std::int32_t w = static_cast<std::int32_t>(list[i].size()) * 12;
			UiBigText(Left + 160 - w / 2, Top + y0 + 24 * static_cast<std::int32_t>(i), 0, 0xFFFFFF, 0, w + 24, 24,
			    list[i]);
		}
	};
	// Lines are 24 apart, so seven win lines fit above the lose area at 275.
	lines(win, 100);
	lines(lose, 275);
}

} // namespace orvel
