// The small in-game menus and the side bar.
#include "hud/GameMenus.h"

#include <string>

#include "hud/HudWorld.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {

namespace {

// Builds the game's small menus from captioned buttons and runs the side bar that slides at the
// right screen edge. The root menu hides itself and opens the fight, system, friends or team menu,
// which it finds by class among the windows of its handler. The entries of those menus set the
// mouse mode together with the cursor, send team messages or start player actions through Hud().
// The side bar works apart from them: pointer moves set its direction, and each call of Slide
// moves it one step.
constexpr const char *kRootEntries[] = { "Wear", "war", "Team", "Ally", "Misc", "Sys" };
constexpr std::uint8_t kMemberRole = 2, kLeaderRole = 1;
constexpr std::uint8_t kMenuTeamKind = 13, kMenuTeamLeave = 4;
TDoska_GamePlatform *gGamePlatform = nullptr;

// The menus find one another by class among the windows of their handler.
template <class T> T *MenuOfClass(const TJarvo_GrBasic &from)
{
	// Gives null when the start object is no component or has no handler, and when no window has
	// the class, so callers test the result. With several windows of a class the first in the list
	// wins.
	const auto *self = dynamic_cast<const TJarvo_Component *>(&from);
	if (self == nullptr || self->Handler == nullptr) return nullptr;
	for (TJarvo_Component *w : self->Handler->Windows)
		if (auto *menu = dynamic_cast<T *>(w)) return menu;
	return nullptr;
}

void MenuFrame(TJarvo_Form &menu, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	menu.Setup("form_module", x, y, w, h, true, 0, 0, 200, 180);
	menu.SetBorder(64, 38, 44, 14);
	// Each menu built on this frame starts hidden and waits for an opener.
	menu.Visible = false;
}

TJarvo_Button *MenuButton(TJarvo_GrBasic &parent, std::string_view caption, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::int32_t srcW, std::int32_t srcH, TNotifyEvent click)
{
	auto *b = new TJarvo_Button(&parent);
	b->Setup("btn_module_1", x, y, w, h, true, 0, 0, srcW, srcH);
	b->SetCaption(caption);
	b->SetFontColor(0xFFFFFF);
	b->OnMouseUp = std::move(click);
	return b;
}

} // namespace

void TDoska_GameFormRoot::KeepOnScreen()
{
	// Moves the menu back by the part that sticks out. On a screen 800 wide, a menu 140 wide at
	// 750 ends at 890, so it moves back 90 to 660.
	if (Left + Width > ScreenWidth)
		Left -= Left + Width - ScreenWidth;
	else if (Left < 0)
		Left = 0;
	if (Top + Height > ScreenHeight)
		Top -= Top + Height - ScreenHeight;
	else if (Top < 0)
		Top = 0;
}

TJarvo_Button *TDoska_GameFormRoot::AddMenuButton(std::string_view caption, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::int32_t srcW, std::int32_t srcH, TNotifyEvent click)
{
	return MenuButton(*this, caption, x, y, w, h, srcW, srcH, std::move(click));
}

void TDoska_GameFormRoot::ToggleAtPointer(TDoska_GameFormRoot &menu)
{
	if (menu.Visible) {
		menu.Hide();
		// Hiding a menu also ends automatic focus, so the next opening goes to the pointer again.
		if (Handler != nullptr) Handler->SetAutoFocus(false);
	} else {
		// With automatic focus on, the menu opens where it last stood. Otherwise its top edge goes
		// to the pointer and it is centred across it: pointer x 300 and width 140 give Left 230.
		if (Handler == nullptr || !Handler->AutoFocus) {
			menu.Top = Hud().PointerY();
			menu.Left = Hud().PointerX() - menu.Width / 2;
		}
		menu.Show();
	}
	// Comes last, since a menu placed at a pointer near an edge may reach past the screen.
	menu.KeepOnScreen();
}

// ---- The root menu.

TDoska_GamePopupMenu::TDoska_GamePopupMenu(TJarvo_GrBasic *AParent)
    : TDoska_GameFormRoot(AParent)
{
	ClassText = "TDoska_GamePopupMenu";
	Setup("Panel3", (ScreenWidth - 100) / 2, (ScreenHeight - 100) / 2, 100, 100, true, 0, 0, 100, 100);
	SetBorder(4, 22, 4, 4);
	Movable = false;
	Dockable = false;
	Visible = false;
	// The order must match kRootEntries, as both are read with the same index.
	const TNotifyEvent actions[] = { nullptr, [this] { FightEntryClick(); }, [this] { TeamEntryClick(); },
		[this] { FriendsEntryClick(); }, nullptr, [this] { SystemEntryClick(); } };
	for (int i = 0; i < 6; ++i) {
		// Two columns and three rows: i = 0 gives x = -40 + 30 + 20 = 10, i = 1 gives 50, and the
		// rows stand at y 5, 35 and 65.
		const std::int32_t x = (i % Columns - 1) * ButtonWidth + (MenuWidth - ButtonWidth) / 2 + 20;
		const std::int32_t y = (i / Columns) * RowStep + Margin;
		// A copy made for each pass, which the handler below captures by value; the actions array
		// is gone once the constructor ends.
		TNotifyEvent action = actions[i];
		Buttons[static_cast<std::size_t>(i)] = AddMenuButton(kRootEntries[i], x, y, ButtonWidth, ButtonHeight, 60, 30,
		    action ? TNotifyEvent([this, action] {
			    // The root menu goes away first, then the entry's own action opens its menu.
			    Hide();
			    action();
		    })
		           : TNotifyEvent {});
	}
}

void TDoska_GamePopupMenu::FightEntryClick()
{
	// The fight menu opens at its own place instead of the pointer, so only the screen limits are
	// applied.
	if (auto *fight = MenuOfClass<TDoska_GameFight>(*this)) {
		if (fight->Visible)
			fight->Hide();
		else
			fight->Show();
		fight->KeepOnScreen();
	}
}

void TDoska_GamePopupMenu::SystemEntryClick()
{
	if (auto *menu = MenuOfClass<TDoska_GameSystem>(*this)) ToggleAtPointer(*menu);
}

void TDoska_GamePopupMenu::FriendsEntryClick()
{
	if (auto *menu = MenuOfClass<TBrelo_ICQSystem>(*this)) ToggleAtPointer(*menu);
}

void TDoska_GamePopupMenu::TeamEntryClick()
{
	// Unlike the other entries this one does not toggle: the team menu is placed and shown each
	// time.
	if (auto *team = MenuOfClass<THobra_SystemTeam>(*this)) team->PopUpAtPointer();
}

// ---- The fight menu.

TDoska_GameFight::TDoska_GameFight(TJarvo_GrBasic *AParent)
    : TDoska_GameFormRoot(AParent)
{
	ClassText = "TDoska_GameFight";
	MenuFrame(*this, (ScreenWidth - 140) / 2, (ScreenHeight - 140) / 2, 140, 140);
	Buttons[0] = AddMenuButton("Spectate", 5, 30, 64, 28, 70, 20, [this] { StartSpectateMode(); });
	Buttons[1] = AddMenuButton("Join", 74, 30, 64, 28, 70, 20, [this] { StartJoinMode(); });
	Buttons[2] = AddMenuButton("PK", 5, 63, 64, 28, 70, 20, [this] { StartPKMode(); });
	Buttons[3] = AddMenuButton("Turn off", (140 - 64) / 2, 140 - 28 - 5, 64, 28, 70, 20, [this] { TurnOffClick(); });
}

void TDoska_GameFight::StartSpectateMode()
{
	Hide();
	// The menu is already hidden here, and a team member gets the notice with mouse mode and
	// cursor unchanged.
	if (Hud().TeamRole() == kMemberRole) return Hud().ShowNotice("Not allowed", 1000);
	// Mode and cursor carry the same number in each of these starts: 3 here, 4 for joining, 1 for
	// PK and 2 for joining a team.
	Hud().SetMouseMode(3);
	Hud().SetCursorKind(3);
}

void TDoska_GameFight::StartJoinMode()
{
	Hide();
	if (Hud().TeamRole() == kMemberRole) return Hud().ShowNotice("Can't attack", 1000);
	Hud().SetMouseMode(4);
	Hud().SetCursorKind(4);
}

void TDoska_GameFight::StartPKMode()
{
	Hide();
	// Only role 2 is refused, so a leader and a player with any other role may start.
	if (Hud().TeamRole() != kMemberRole) {
		Hud().SetMouseMode(1);
		Hud().SetCursorKind(1);
	} else {
		Hud().ShowNotice("Only the leader can PK", 2000);
	}
	// Runs after either branch, as does the end of automatic focus below.
	Hud().MarkNearbyTargets();
	if (Handler != nullptr) Handler->SetAutoFocus(false);
}

// ---- The system menu.

TDoska_GameSystem::TDoska_GameSystem(TJarvo_GrBasic *AParent)
    : TDoska_GameFormRoot(AParent)
{
	ClassText = "TDoska_GameSystem";
	MenuFrame(*this, (ScreenWidth - 177) / 2, (ScreenHeight - 160) / 2, 177, 160);
	Buttons[0] = AddMenuButton("volume", 20, 40, 64, 28, 70, 25, [this] {
		Hide();
		ToggleVolumeWindow();
	});
	Buttons[1] = AddMenuButton("Log out", 20, 70, 64, 28, 70, 25, [this] { HideMenus(); });
	Buttons[2] = AddMenuButton("Close", 90, 70, 64, 28, 70, 25, [this] {
		CloseGame();
		Hide();
	});
	Buttons[3] = AddMenuButton("Turn off", (177 - 64) / 2, 160 - 28 - 15, 64, 28, 70, 20, [this] { TurnOffClick(); });
}

void TDoska_GameSystem::HideMenus()
{
	Hide();
	// A menu that is not among the handler's windows is skipped.
	if (auto *fight = MenuOfClass<TDoska_GameFight>(*this)) fight->Hide();
	if (auto *root = MenuOfClass<TDoska_GamePopupMenu>(*this)) root->Hide();
}

void TDoska_GameSystem::ToggleVolumeWindow()
{
	// The flag alone: the volume window is not raised over the others.
	HudWorld &hud = Hud();
	hud.SetWindowVisibleFlag("Pulvi_sound_vol_Form", !hud.WindowVisible("Pulvi_sound_vol_Form"));
}

void TDoska_GameSystem::CloseGame()
{
	Hide();
	Hud().CloseMainWindowAfter(0, true);
}

// ---- The friends menu.

TBrelo_ICQSystem::TBrelo_ICQSystem(TJarvo_GrBasic *AParent)
    : TDoska_GameFormRoot(AParent)
{
	ClassText = "TBrelo_ICQSystem";
	MenuFrame(*this, (ScreenWidth - 140) / 2, (ScreenHeight - 140) / 2, 140, 140);
	Buttons[0] = AddMenuButton("ICQ", 5, 30, 64, 28, 70, 20, {});
	Buttons[1] = AddMenuButton("Add to", 74, 30, 64, 28, 70, 20, {});
	Buttons[2] = AddMenuButton("Close", (140 - 64) / 2, 140 - 28 - 5, 64, 28, 70, 20, [this] { Hide(); });
}

// ---- The team menu.

THobra_SystemTeam::THobra_SystemTeam(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "THobra_SystemTeam";
	MenuFrame(*this, 0, 130, 150, 170);
	JoinButton = MenuButton(*this, "Joined", 10, 30, 70, 20, 70, 20, [this] { JoinedClick(); });
	LeaveButton = MenuButton(*this, "Leave", 80, 30, 70, 20, 70, 20, [this] { LeaveClick(); });
	DissolveButton = MenuButton(*this, "Dissolve", 10, 70, 70, 20, 70, 20, [this] { DissolveClick(); });
	CloseButton = MenuButton(*this, "Turn off", (150 >> 1) - (70 >> 1), 110, 70, 20, 70, 20, [this] { Hide(); });
}

void THobra_SystemTeam::PopUpAtPointer()
{
	// Puts the middle of the Joined button under the pointer. The button stands at 10, 30 and
	// measures 70 by 20, so a pointer at 400, 300 gives Left 400 - 10 - 35 = 355 and Top 300 - 30
	// - 10 = 260.
	Left = Hud().PointerX() - JoinButton->Left - (JoinButton->Width >> 1);
	Top = Hud().PointerY() - JoinButton->Top - (JoinButton->Height >> 1);
	Show();
}

void THobra_SystemTeam::JoinedClick()
{
	// A refused member keeps the menu open, since the return comes before Hide; the Leave button
	// is then still at hand.
	if (Hud().TeamRole() == kMemberRole) return Hud().ShowNotice("Leave this team to join another", 1000);
	Hud().SetMouseMode(2);
	Hud().SetCursorKind(2);
	Hud().PlaySoundEffect("sound\\wav0151.wav");
	Hide();
}

void THobra_SystemTeam::LeaveClick()
{
	// Sends only for a member and leaves the local team data alone; the menu closes for every
	// role.
	if (Hud().TeamRole() == kMemberRole) Hud().Send(kMenuTeamKind, kMenuTeamLeave, 0);
	Hide();
}

void THobra_SystemTeam::DissolveClick()
{
	if (Hud().TeamRole() == kLeaderRole) {
		// The same message as for leaving, here sent in the leader's role.
		Hud().Send(kMenuTeamKind, kMenuTeamLeave, 0);
		// The leader's side clears its team data at once, member by member and then for id 0,
		// without waiting for an answer.
		for (std::int32_t id : Hud().TeamMemberIds())
			Hud().ClearTeam(id);
		Hud().ClearTeam(0);
	}
	Hide();
}

// ---- The pose menu.

THobra_ActPose::THobra_ActPose(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "THobra_ActPose";
	MenuFrame(*this, 700, 30, 80, 200);
	// The pose buttons start their action without hiding the menu, so several poses can be tried
	// in turn; only Off closes it.
	LayButton = MenuButton(*this, "Lay", 10, 30, 70, 25, 70, 25, [] { Hud().StartPlayerAction(26); });
	DeadButton = MenuButton(*this, "Dead", 10, 60, 70, 25, 70, 25, [] { Hud().StartPlayerAction(30); });
	PrepButton = MenuButton(*this, "Prep", 10, 90, 70, 25, 70, 25, [] { Hud().StartPlayerAction(16); });
	OffButton = MenuButton(*this, "Off", 10, 130, 70, 25, 70, 25, [this] { Hide(); });
}

// ---- The side bar.

TDoska_GamePlatform::TDoska_GamePlatform(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TDoska_GamePlatform";
	Visible = false;
	BottomY = ScreenHeight - 150;
	// The six buttons share the height between TopY and BottomY: on a screen 600 high that is (450
	// - 150) / 6 = 50 for each row.
	RowStep = (BottomY - TopY) / 6;
	for (int i = 0; i < 6; ++i)
		Buttons[static_cast<std::size_t>(i)] = MenuButton(*this, kRootEntries[i], ScreenWidth - ButtonWidth,
		    TopY + i * RowStep, ButtonWidth, ButtonHeight, 60, 30, {});
	// The first bar made is the one GamePlatform() returns; the destructor clears the pointer only
	// when it is this bar's own.
	if (gGamePlatform == nullptr) gGamePlatform = this;
}

TDoska_GamePlatform::~TDoska_GamePlatform()
{
	if (gGamePlatform == this) gGamePlatform = nullptr;
}

void TDoska_GamePlatform::TrackPointer(std::int32_t X, std::int32_t Y)
{
	// All four limits are inclusive: on an 800 by 600 screen the strip runs from x 770 to 800 and
	// from y 150 to 450.
	const bool inStrip = Y >= TopY && Y <= BottomY && X >= ScreenWidth - ButtonWidth && X <= ScreenWidth;
	// The sign of Speed holds the direction: negative slides out, positive slides back. It flips
	// only when it disagrees with the pointer's place, so further moves inside the strip change
	// nothing, and leaving in mid-slide turns the bar round from its present Offset.
	if ((inStrip && Speed > 0) || (!inStrip && Speed < 0)) {
		Speed = -Speed;
		Sliding = true;
	}
}

void TDoska_GamePlatform::Slide()
{
	// Offset counts how far the bar is out, so it grows while Speed is negative. With -5 it runs
	// 5, 10 and on to 30 in six steps; the seventh gives 35, which passes the limit and ends the
	// slide.
	Offset -= Speed;
	if (Offset > SlideWidth) {
		// At either end the buttons get an exact position instead of another step, and Offset is
		// set back to its limit so that the next slide starts from there.
		for (TJarvo_Button *b : Buttons)
			b->Left = ScreenWidth - SlideWidth;
		Offset = SlideWidth;
		Sliding = false;
	} else if (Offset < 0) {
		for (TJarvo_Button *b : Buttons)
			b->Left = ScreenWidth;
		// On the way back the same happens below zero: after 0 the next step gives -5, and the bar
		// rests just beyond the right edge.
		Offset = 0;
		Sliding = false;
	} else {
		for (TJarvo_Button *b : Buttons)
			b->Left += Speed;
	}
}

TDoska_GamePlatform *GamePlatform() { return gGamePlatform; }

} // namespace orvel
