// The small in-game menus (main interface and chat): the root menu and the fight, system,
// friends, team and pose menus, windows of captioned buttons; and the side bar whose six
// buttons slide out of the right screen edge while the pointer is over a strip there.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TDoska_GameFormRoot : public TJarvo_Form {
public:
	using TJarvo_Form::TJarvo_Form;
	void KeepOnScreen();
	void TurnOffClick() { Hide(); }

protected:
	// A captioned menu button on "btn_module_1".
	TJarvo_Button *AddMenuButton(std::string_view caption, std::int32_t x, std::int32_t y, std::int32_t w,
	    std::int32_t h, std::int32_t srcW, std::int32_t srcH, TNotifyEvent click);
	// Shows a hidden menu (at the pointer while automatic focus is off) or hides a shown one.
	void ToggleAtPointer(TDoska_GameFormRoot &menu);
};

class TDoska_GamePopupMenu : public TDoska_GameFormRoot {
public:
	explicit TDoska_GamePopupMenu(TJarvo_GrBasic *AParent = nullptr);
	std::array<TJarvo_Button *, 6> Buttons {};
	std::int32_t MenuWidth = 100, MenuHeight = 100, ButtonWidth = 40, ButtonHeight = 28, Margin = 5, InnerBottom = 95,
	             RowStep = 30, Columns = 2;
	void FightEntryClick();
	void SystemEntryClick();
	void TeamEntryClick();
	void FriendsEntryClick();
};

class TDoska_GameFight : public TDoska_GameFormRoot {
public:
	explicit TDoska_GameFight(TJarvo_GrBasic *AParent = nullptr);
	std::array<TJarvo_Button *, 4> Buttons {};
	void StartSpectateMode();
	void StartJoinMode();
	void StartPKMode();
};

class TDoska_GameSystem : public TDoska_GameFormRoot {
public:
	explicit TDoska_GameSystem(TJarvo_GrBasic *AParent = nullptr);
	std::array<TJarvo_Button *, 4> Buttons {};
	void HideMenus();
	void ToggleVolumeWindow();
	void CloseGame();
};

class TBrelo_ICQSystem : public TDoska_GameFormRoot {
public:
	explicit TBrelo_ICQSystem(TJarvo_GrBasic *AParent = nullptr);
	std::array<TJarvo_Button *, 3> Buttons {};
};

class THobra_SystemTeam : public TJarvo_Form {
public:
	explicit THobra_SystemTeam(TJarvo_GrBasic *AParent = nullptr);
	TJarvo_Button *JoinButton = nullptr, *LeaveButton = nullptr, *DissolveButton = nullptr, *CloseButton = nullptr;
	void PopUpAtPointer();
	void JoinedClick();
	void LeaveClick();
	void DissolveClick();
};

class THobra_ActPose : public TJarvo_Form {
public:
	explicit THobra_ActPose(TJarvo_GrBasic *AParent = nullptr);
	TJarvo_Button *LayButton = nullptr, *PrepButton = nullptr, *DeadButton = nullptr, *OffButton = nullptr;
};

class TDoska_GamePlatform : public TJarvo_Form {
public:
	explicit TDoska_GamePlatform(TJarvo_GrBasic *AParent = nullptr);
	~TDoska_GamePlatform() override;
	std::array<TJarvo_Button *, 6> Buttons {};
	std::int32_t ButtonWidth = 30, ButtonHeight = 50;
	std::int32_t TopY = 150, BottomY = 450, RowStep = 50;
	bool Sliding = false;
	std::uint16_t SlideWidth = 30;
	std::int32_t Speed = 5;
	std::int32_t Offset = 0;
	// Follows the pointer (every mouse move in the game).
	void TrackPointer(std::int32_t X, std::int32_t Y);
	// One frame of the slide (while Sliding).
	void Slide();
};

// The side bar, when the window loader made it.
TDoska_GamePlatform *GamePlatform();

} // namespace orvel
