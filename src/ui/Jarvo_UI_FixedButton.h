// The picture button TJarvo_FixedButton (window and widget subsystem): a component drawn
// from one picture with a frame row per state (normal, hover, pressed), with a caption,
// an optional centred icon, toggle and sticky modes, and a blink animation that draws the
// frames of a second picture strip in place of the button while it runs.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_FixedButton : public TJarvo_Component {
public:
	explicit TJarvo_FixedButton(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t State = 0;
	std::int32_t IconHeight = 0, IconWidth = 0;
	std::int32_t IconSrcX = 0, IconSrcY = 0;
	std::uint8_t FontSize = 0;
	std::int32_t CellWidth = 8, CellHeight = 15;
	bool IconThirdRow = false;
	bool Pressed = false;
	bool Toggle = false;
	bool Checked = false;
	std::int32_t IconIndex = -1;
	bool Sticky = false;
	std::uint8_t TextStyle = 2;
	std::int32_t BlinkPicIndex = -1;
	bool Blinking = false;
	std::uint32_t BlinkStart = 0; // tick count when the current blink frame began
	std::uint8_t CurrentFrame = 0; // 1-based
	std::uint8_t FrameCount = 0;
	std::int32_t BlinkSrcX = 0, BlinkSrcY = 0;
	std::int32_t BlinkFrameWidth = 0, BlinkFrameHeight = 0;
	double BlinkInterval = 0;
	std::uint8_t FirstFrame = 0, LastFrame = 0;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	const std::type_info *IdleWhileHiddenClass() const override { return &typeid(TJarvo_FixedButton); }
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// The button's Click, a click by program: pressed frame and the release events, no
	// sound, no check flip. (Not the router's click, which buttons leave to their release.)
	void ProgramClick();

	void SetCaption(std::string_view Text);
	void SetFontSize(std::uint8_t Size);
	// Sets the centred icon and its source part.
	void SetIcon(
	    std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AWidth, std::int32_t AHeight);
	// The blink strip: frames FrameWidth x FrameHeight one under the other from (SrcX, SrcY),
	// cycling AFirstFrame..ALastFrame (0 or out of range: the first or last frame) every
	// Interval ms. False, leaving the other blink fields as they were, when FrameHeight is
	// not positive or the strip would hold 256 frames or more.
	bool SetBlink(std::string_view APicName, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t AFrameWidth,
	    std::int32_t AFrameHeight, double Interval, std::uint8_t AFirstFrame, std::uint8_t ALastFrame);
	void StartBlink();
	void StopBlink() { Blinking = false; }
	void ClearBlink();
};

} // namespace orvel
