// The waymark's answers (wiring): the map view, the player's house area and state, the
// movie state, and the exit point with the scene's event areas.
#include "wiring/features/travel/WaymarkWiring.h"

#include "actors/Kestu_Player.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/travel/TWaymarkForm.h"
#include "shell/StartupLoader.h"
#include "ui/Gormi_Cursor.h"
#include "minigames/TSportManage.h"
#include "rules/MapNumberRules.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WorldScene.h"

namespace orvel {

namespace {

// Answers the waymark window from the map view, the local player and the movie state, and keeps
// the sign at the exit of a house floor. InstallWaymark connects the one host object or takes it
// away with null, and PlaceWaymark shows, moves or hides the window for a door.
class ShellWaymarkHost final : public WaymarkHost {
public:
	std::int32_t CameraLeft() const override { return MapView().X; }
	std::int32_t CameraTop() const override { return MapView().Y; }
	std::uint8_t HouseArea() const override { return LocalPlayer().HouseArea; }
	bool DrawBlocked() const override
	{
		// Without FCtrl the movie state counts as 0, so only a running sport game blocks drawing.
		const std::uint8_t movie = FCtrl != nullptr ? FCtrl->DisplayMode : 0;
		return SportGameNo() != 0 || movie == 1 || movie == 3 || movie == 4;
	}
	bool UseBlocked() const override
	{
		const TPlayer &p = LocalPlayer();
		return p.TeamState == 2 || p.Bathing != 0 || p.ItemStallOpen != 0 || p.PetStallOpen != 0
		    || p.UtensilStallOpen != 0 || SportGameNo() != 0;
	}
	void LeaveByExit(std::int32_t x, std::int32_t y) override
	{
		TPlayer &p = LocalPlayer();
		p.MapX = x;
		p.MapY = y;
		// CheckDoors is given no position, so MapX and MapY have to hold the exit point before
		// this call.
		if (EventManage != nullptr) EventManage->CheckDoors();
		if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(10);
	}
};

ShellWaymarkHost gWaymarkHost;

} // namespace

void InstallWaymark(bool on) { SetWaymarkHost(on ? &gWaymarkHost : nullptr); }

void PlaceWaymark(std::int32_t x, std::int32_t y)
{
	if (WaymarkForm == nullptr) return;
	if (!IsHouseMap(LocalPlayer().MapNo) || SpecialFloorMapOfHouseArea(LocalPlayer().HouseArea) != 0) {
		WaymarkForm->Hide();
		return;
	}
	// With several doors the sign is shown once and then only moved, so it ends at the last door
	// placed.
	if (!WaymarkForm->Visible) WaymarkForm->Show();
	WaymarkForm->SetPosition(x, y);
}

} // namespace orvel
