// The hair and skin colour window Thairdye_Form1 (characters subsystem): a copy of the
// player's figure, small and turning or zoomed to a portrait, with three colour values
// 0..9 of the hair (look digits 3 to 5, mode 56) or the skin (6 to 8, mode 57) that only
// the copy wears; OK asks the server for them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;

inline constexpr std::int32_t DyeModeHair = 56;
inline constexpr std::int32_t DyeModeSkin = 57;

class Thairdye_Form1 : public TJarvo_Form {
public:
	Thairdye_Form1();
	~Thairdye_Form1() override;

	void Draw() override;
	void Show() override;

	void OkClick();
	void CloseClick();
	void ValueDownClick(int row); // rows 1..3
	void ValueUpClick(int row);
	void ApplyValues();
	void ZoomClick();
	// True when more than ms have passed since the last turn; the turn time is then now.
	bool TurnDue(std::uint32_t ms);
	// The width of a row's bar for a value 0..9: 1 pixel for 0, 109 for 9.
	static std::int32_t BarWidth(std::int32_t value) { return value * 108 / 9 + 1; }

	std::int32_t DyeMode = 0; // set by the opener
	std::uint8_t Zoomed = 1;
	std::int32_t LevelIcon = -1;
	std::uint32_t TurnTime = 0;
	bool TurnedOnce = false;
	std::unique_ptr<THuman> SmallFigure;
	std::unique_ptr<THuman> PortraitFigure;
	std::array<std::int32_t, 4> ColourValue {}; // rows 1..3
	std::uint8_t Sending = 0; // 1 while OK's request is built
	TJarvo_Button *OkButton = nullptr;
	TJarvo_Button *CancelButton = nullptr;
	TJarvo_Button *CloseButton = nullptr;
	TJarvo_Button *ZoomButton = nullptr;
	std::array<TJarvo_Button *, 4> MinusButtons {};
	std::array<TJarvo_Button *, 4> PlusButtons {};
	std::array<std::int32_t, 5> ElementIcons { -1, -1, -1, -1, -1 };
	std::array<std::int32_t, 4> BarPics { -1, -1, -1, -1 };
	std::int32_t RailPic = -1;

private:
	std::size_t FirstDigit() const { return DyeMode == DyeModeHair ? 3 : 6; }
};

// The one window, while it exists.
extern Thairdye_Form1 *hairdye_Form1;

// The window is sending its 23/38, which carries nothing after the sub-code: the values
// tried stay in the window.
bool HairDyeSending();

} // namespace orvel
