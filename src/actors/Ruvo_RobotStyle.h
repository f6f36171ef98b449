// The robot style window TRuvo_RobotStyle (characters subsystem): the player's robot in
// one of five styles with six variants each, browsed on a ring of style icons and sent
// to the server; the server's answers set the robot form of the players concerned and
// start the change lights on the local player.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class THuman;
class TMLight;

inline constexpr std::uint16_t RobotStyleTicketItem = 34031;
inline constexpr const char *SwitchToRobotText = "Switch to robot";
inline constexpr const char *CantDoInTeamText = "Cant do in team";
inline constexpr const char *NeedLevel20Text = "Can't use until LV20";
inline constexpr const char *ExitVehicleFirstText = "Exit vehicle first";

// The robot part of style row 1..5 and variant column 1..6; 0 outside.
std::uint16_t RobotStylePart(int row, int column);
// A style row moved by delta, wrapping within 1..5.
std::uint8_t WrapStyleRow(int row);

class TRuvo_RobotStyle : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t FormWidth = 353, FormHeight = 333;

	TRuvo_RobotStyle();
	~TRuvo_RobotStyle() override;

	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void ToggleShow();
	// The ring around StyleRow: centre - 1, centre + 1, centre - 2, centre + 2.
	void SetRing();
	// The arrows: left turns to the next style, right to the previous one.
	void ArrowClick(bool left);
	void ApplyStyleClick();
	void ChangeFormClick();
	// The variant box 1..6 under a screen point, 0 when none.
	int VariantBoxAt(std::int32_t X, std::int32_t Y) const;
	// Opened by the ticket in a bag slot (88/10, the item window, a menu).
	void OpenWithTicket(std::int32_t slot);
	// 23/239: a player's new robot form.
	void RevRobotForm(std::uint32_t playerId, std::uint8_t form);
	// The change lights, stepped and drawn each frame while ChangePlaying.
	void StepChangeEffect();
	void MakeChangeLights();

	std::uint8_t StyleRow = 2;
	std::array<std::uint8_t, 4> StyleRing { 1, 3, 5, 4 };
	std::uint8_t StyleColumn = 1;
	std::uint8_t SavedRow = 0, SavedColumn = 0;
	std::array<std::uint8_t, 4> SavedRing {};
	std::uint8_t Sliding = 0, SlideLeft = 0, SlideRight = 0;
	std::int32_t SlideOffset = 0;
	std::uint8_t JustShown = 0;
	std::int32_t TicketSlot = 0;
	std::uint16_t OldStylePart = 0;
	std::uint8_t ChangePlaying = 0;
	std::uint8_t ChangeOnPlayer = 0;
	std::unique_ptr<THuman> Preview;
	std::array<std::unique_ptr<TMLight>, 4> ChangeLights;
	// When each light was last seen running (FrameClock ms), for the 250 ms gaps.
	std::array<std::uint32_t, 3> LightSeen {};

	TJarvo_FixedButton *LeftArrow = nullptr;
	TJarvo_FixedButton *RightArrow = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_FixedButton *ApplyButton = nullptr;
	TJarvo_FixedButton *FormButton = nullptr;

private:
	void DrawIcon(int row, std::int32_t x, std::int32_t y, std::int32_t clipLeft, std::int32_t clipRight);
	void DrawPreviewAt(std::int32_t x, std::int32_t y, std::uint16_t part);
	bool LightRunning(int n) const;
};

// The one window, while it exists.
extern TRuvo_RobotStyle *Ruvo_RobotStyle;

// The looks windows' classes in the window registry.
void RegisterFigureWindowClasses();

// 23/232, 23/239 and 88/10.
void RegisterRobotStyleRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
