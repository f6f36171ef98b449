// The main button bar TZello_MainBtnForm (main interface and chat): the row of menu buttons
// at the bottom right ("Status" to "Settings", and "City" in city mode) over a strip with
// the player's mastery bar, and the house's furniture pickup button.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gfx/HeldPicIndex.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/NumberText.h"

namespace orvel {

class TZello_MainBtnForm : public TJarvo_FixedForm {
public:
	explicit TZello_MainBtnForm(TJarvo_GrBasic *AParent = nullptr);
	~TZello_MainBtnForm() override;

	std::int32_t StripPicture = -1;
	std::array<TJarvo_FixedButton *, 9> Buttons {}; // 1..8 by Tag
	std::int32_t Spacing = 43;
	std::int32_t BackgroundPicture = -1;
	TJarvo_FixedButton *PickupButton = nullptr;
	std::uint8_t Mode = 0;
	// The button's place in the row, by Tag.
	std::array<std::int32_t, 9> Positions {};

	void ArrangeButtons(std::uint8_t M);
	void BlinkStatusButton(std::uint8_t Stop);
	// The buttons' click: refusals, then the window of the button's Tag.
	void ButtonClick(std::int32_t Tag);
	void ToggleSocial();
	void ToggleStage();
	void OpenMall();
	void ToggleSettings();
	void OpenCity();
	void PickupFurniture();
	// The width of the mastery bar drawn for the player's points.
	static std::int32_t MasteryWidth(std::int32_t Points, std::int32_t Maximum, std::int32_t BarWidth);
	void Draw() override;
	// Writes the mastery text in white on the main surface.
	void DrawMasteryText(const std::string &Text, std::int32_t X, std::int32_t Y);

private:
	// The strip's pictures in the city's look and the other, found by name again only when
	// the cache's names change: the bar is drawn every frame.
	struct StripPictures {
		HeldPicIndex background, bar, barBack, barEmpty;
	};
	std::array<StripPictures, 2> strips_ { StripPictures { HeldPicIndex { "Btn_BackGround_2" },
		                                       HeldPicIndex { "MasteryBar_s" }, HeldPicIndex { "MasteryBar_Back_s" },
		                                       HeldPicIndex { "MasteryBar_empty_s" } },
		StripPictures { HeldPicIndex { "Btn_BackGround_2_c" }, HeldPicIndex { "MasteryBar" },
		    HeldPicIndex { "MasteryBar_Back" }, HeldPicIndex { "MasteryBar_Empty" } } };
	NumberText masteryText_; // "points/maximum"
};

} // namespace orvel
