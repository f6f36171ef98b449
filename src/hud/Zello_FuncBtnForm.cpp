// The function button bar.
#include "hud/Zello_FuncBtnForm.h"

#include <string>

#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Runs a row of action buttons along the top right edge of the screen. A click passes through
// ButtonClick's checks and then mostly sets a mouse mode and cursor through ChooseMode; other
// buttons open a window or start mining. ArrangeButtons stores Mode, which decides whether button
// 7 is part of the row, and PlaceMiniButton, ToggleMinimised and Draw all read it. Paint can fold
// the bar away by map before it is drawn, and Draw then brings the background, button 7 and the
// battle list button into line with the current state.
constexpr const char *kFuncHints[]
    = { "", "PK", "Join", "Spectate", "Invite or join", "Make friends", "business", "Recruit", "Mining" };
// Map on which buttons 4 and 5 are refused.
constexpr std::uint16_t kNoTeamMap = 10701;
// Map on which buttons 5, 6 and 7 are refused.
constexpr std::uint16_t kNoFriendMap = 10072;
constexpr std::uint8_t kTeamMember = 2;
constexpr std::uint8_t kSpectateMode = 3;
constexpr int kFriendLimit = 50;

} // namespace

TZello_FuncBtnForm::TZello_FuncBtnForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TZello_FuncBtnForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	BackgroundPicture = UiPicIndex("Btn_BackGround_1");
	MiniButton = new TJarvo_FixedButton(this);
	MiniButton->Setup("Btn_Minimize_1", 493, 7, 17, 17, true, 0, 0, 17, 17);
	MiniButton->OnMouseUp = [this] { ToggleMinimised(); };
	MiniButton->SetHint("Toggle bar");
	// Slot 0 is a hidden placeholder, so a button's index equals its tag and its place in
	// kFuncHints.
	for (int i = 0; i <= 8; ++i) {
		auto *b = new TJarvo_FixedButton(this);
		Buttons[static_cast<std::size_t>(i)] = b;
		if (i == 0) {
			b->Visible = false;
			continue;
		}
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { ButtonClick(tag); };
		// Button 8 takes the place right after button 6, and button 7 comes last, so the row can
		// drop 7 without leaving a gap.
		const std::int32_t x = i <= 6 ? 512 + (i - 1) * Spacing : i == 7 ? 512 + 7 * Spacing - 40 : 512 + 6 * Spacing;
		b->Setup("Btn_" + std::to_string(i), x, 0, 41, 35);
		b->SetHint(i == 8 ? "Mine" : kFuncHints[i]);
	}
	Buttons[7]->Visible = false;
	BattleListButton = new TJarvo_FixedButton(this);
	BattleListButton->Setup("btn_WarList_1", 592, 35, 48, 21);
	BattleListButton->OnMouseUp = [this] { ToggleBattleList(); };
	BattleListButton->Visible = false;
	BattleListButton->SetHint("Battle List");
	HudEnter(HudWindows().FuncBtnForm, this);
}

TZello_FuncBtnForm::~TZello_FuncBtnForm() { HudLeave(HudWindows().FuncBtnForm, this); }

// The open bar's button stands left of the row and moves 40 further left in Mode 1. On a 1280 wide
// screen that is 933 for Mode 1 and 973 for Mode 0, where Mode - 1 is negative.
void TZello_FuncBtnForm::PlaceMiniButton()
{
	if (Minimised)
		MiniButton->Setup("Btn_Window_1", ScreenWidth - 20, 8, 17, 17);
	else
		MiniButton->Setup("Btn_Minimize_1", ScreenWidth - 306 - (Mode - 1) * 40 - 41, 7, 17, 17);
}

void TZello_FuncBtnForm::ArrangeButtons(std::uint8_t M)
{
	Buttons[7]->Visible = false;
	const int count = M == 1 ? 8 : 7;
	// Measured back from the right edge, so the last button, 41 wide, ends exactly at ScreenWidth.
	const std::int32_t x = ScreenWidth - (count - 1) * Spacing - 41, y = 1;
	for (int i = 1; i <= 6; ++i) {
		Buttons[static_cast<std::size_t>(i)]->SetPosition(x + (i - 1) * Spacing, y);
		Buttons[static_cast<std::size_t>(i)]->SetHint(kFuncHints[i]);
	}
	Buttons[8]->SetPosition(x + 6 * Spacing, y);
	Buttons[8]->SetHint("Mining");
	if (M == 1) {
		Buttons[7]->SetPosition(x + 7 * Spacing, y);
		Buttons[7]->SetHint("Recruit");
	}
	// Must be stored before PlaceMiniButton, which reads it. Button 7 was hidden above and Draw
	// shows it again in Mode 1 unless the bar is minimised.
	Mode = M;
	PlaceMiniButton();
}

void TZello_FuncBtnForm::SetTeamMode(std::uint8_t State)
{
	// Decides what button 4 does: 1 sets mouse mode 2, 2 sets mouse mode 16, and with other values
	// the click does nothing.
	TeamMode = State;
	if (State == 1 || State == 2) Buttons[4]->SetHint("Invite or join");
}

void TZello_FuncBtnForm::ToggleMinimised()
{
	Minimised = !Minimised;
	if (Minimised) BackgroundPicture = UiPicIndex("Btn_BackGround_1_min");
	PlaceMiniButton();
	// Button 7 returns only in Mode 1, the one mode whose row has a place for it.
	for (int i = 1; i <= 8; ++i)
		Buttons[static_cast<std::size_t>(i)]->Visible = !Minimised && (i != 7 || Mode == 1);
}

void TZello_FuncBtnForm::ChooseMode(std::uint8_t mouseMode, std::uint8_t cursor)
{
	Hud().SetMouseMode(mouseMode);
	Hud().SetCursorKind(cursor);
}

// The first check that fails shows its notice and ends the click. Button 3 skips the game master,
// blocked player and city war checks, but a team member who is not the leader is still refused
// buttons 1 to 3.
void TZello_FuncBtnForm::ButtonClick(std::int32_t Tag)
{
	HudWorld &hud = Hud();
	if ((Tag == 4 || Tag == 5) && hud.PlayerMap() == kNoTeamMap)
		return hud.ShowNotice("Temporarily unavailable here", 1200);
	if (Tag != 3 && (IsGameMasterId(hud.PlayerId()) || hud.PlayerBlocked()))
		return hud.ShowNotice("Unable to use", 1200);
	if (Tag != 3 && hud.InCityWar()) return hud.ShowNotice("Can't use in spectator mode", 1200);
	const bool member = hud.TeamRole() == kTeamMember;
	switch (Tag) {
	case 1:
		if (member) return hud.ShowNotice("Only the leader can PK", 2000);
		return ChooseMode(1, 1);
	case 2:
		if (member) return hud.ShowNotice("Can't attack", 1000);
		return ChooseMode(4, 4);
	case 3:
		if (member) return hud.ShowNotice("Not allowed", 1000);
		ChooseMode(kSpectateMode, 3);
		// Placed at each click, since ArrangeButtons may have moved button 3. Draw hides it once
		// the mouse mode is no longer 3.
		BattleListButton->Left = Buttons[3]->Left - 3;
		BattleListButton->Visible = true;
		return;
	case 4:
		if (hud.SceneForbidsTeams()) return hud.ShowNotice("Can't team here", 1200);
		if (TeamMode == 1) {
			if (member) return hud.ShowNotice("Leave this team to join another", 1000);
			return ChooseMode(2, 2);
		}
		if (TeamMode == 2) ChooseMode(16, 2);
		return;
	case 5:
		if (hud.OnInterserver()) return hud.ShowNotice("Doesn't work on Interserver", 3000);
		if (hud.PlayerMap() == kNoFriendMap) return hud.ShowNotice("Can't be used here", 1000);
		// With 50 friends or more the click does nothing and shows no notice.
		if (hud.FriendCount() < kFriendLimit) ChooseMode(5, 5);
		return;
	case 6:
		if (hud.PlayerMap() == kNoFriendMap) return hud.ShowNotice("Can't be used here", 1000);
		hud.ToggleWindow("Hobra_MoneyMenu");
		return;
	case 7:
		if (hud.PlayerMap() == kNoFriendMap) return hud.ShowNotice("Can't be used here", 1000);
		return ChooseMode(18, 2);
	case 8:
		if (hud.CanStartMining()) hud.Send(23, 122);
		return;
	default:
		return;
	}
}

void TZello_FuncBtnForm::ToggleBattleList()
{
	if (Hud().BattleState() != 0) return Hud().ShowNotice("Can't use here", 1500);
	Hud().ToggleWindow("Ruvo_JoinWarForm");
	// Back to mode 0, which ends the spectate mode that brought up the battle list button.
	ChooseMode(0, 0);
	BattleListButton->Visible = false;
}

void TZello_FuncBtnForm::Paint(TJarvo_HInputDevice &Input)
{
	if (Visible) {
		if (Hud().OnCityOrCastleEditMap()) {
			// MinimisedByMap records that the map folded the bar, not the player. A bar the player
			// had folded stays folded on leaving, and one the player reopens on such a map is not
			// folded again.
			if (!Minimised && !MinimisedByMap) {
				MinimisedByMap = true;
				ToggleMinimised();
			}
		} else {
			if (MinimisedByMap && Minimised) ToggleMinimised();
			MinimisedByMap = false;
		}
	}
	TJarvo_FixedForm::Paint(Input);
}

void TZello_FuncBtnForm::Draw()
{
	std::int32_t x = ScreenWidth - 316;
	std::int32_t background = backPic_.Get();
	// Mode 1 has one more button, so its own background starts 41 further left, at ScreenWidth -
	// 357.
	if (Mode == 1) {
		x -= 41;
		if (!Minimised) Buttons[7]->Visible = true;
		background = cityBackPic_.Get();
	}
	// Minimised, the bar shows its own small picture.
	if (Minimised)
		UiDrawPic(minimisedPic_.Get(), ScreenWidth - 30, 0);
	else
		UiDrawPic(background, x, 0);
	Buttons[6]->SetHint(tradingHint_.Of(Hud().TradingCounter()));
	if (Hud().MouseMode() != kSpectateMode) BattleListButton->Visible = false;
	TJarvo_GrBasic::Draw();
}

void TZello_FuncBtnForm::Show()
{
	const std::uint8_t battle = Hud().BattleState();
	// The bar does not open in battle states other than 0 and 4.
	if (battle != 0 && battle != 4) return;
	BattleListButton->Visible = false;
	TJarvo_FixedForm::Show();
}

} // namespace orvel
