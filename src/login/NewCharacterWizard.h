// The new-character wizard TPulvi_mansel (login): four pages of model and name, colours,
// stat points and style, and passwords behind one Next and one Cancel button. The client
// creates it hidden and resets its choices at every world entry; nothing shows it
// (characters are made in the creation window the server opens). Its requests carry the
// creation window's fields, as the send path builds them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/HeldPicIndex.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_Editor;
class TJarvo_FixedButton;
} // namespace orvel

namespace orvel::login {

class TPulvi_RoleImage;

// The passwords' refusal, boxes in order role, its confirmation, delete, its confirmation:
// nothing when they pass; an empty text when all four are empty (nothing happens).
std::optional<std::string_view> WizardPasswordRefusal(const std::array<std::string_view, 4> &boxes);

class TPulvi_mansel : public TJarvo_FixedForm {
public:
	static constexpr std::size_t ModelCount = 5, PartCount = 5, StyleCount = 4, StatCount = 6, BoxCount = 4;

	TPulvi_mansel();
	~TPulvi_mansel() override;

	void Show() override;
	void Draw() override;

	void ShowPage();
	void NextClick();
	void BackClick();
	bool CheckRoleName(std::string_view Name) const;
	void ModelButtonClick(std::size_t k);
	void LeftArrowClick();
	void RightArrowClick();
	void ColourPartClick(std::size_t k);
	void LoadPartSliders(std::size_t Part);
	void StorePartSliders();
	void LowerRed() { MoveSlider(0, -1); }
	void RaiseRed() { MoveSlider(0, 1); }
	void LowerGreen() { MoveSlider(1, -1); }
	void RaiseGreen() { MoveSlider(1, 1); }
	void LowerBlue() { MoveSlider(2, -1); }
	void RaiseBlue() { MoveSlider(2, 1); }
	void ResetColours();
	void ZoomClick();
	void StatGiveClick(std::size_t k);
	void StatTakeClick(std::size_t k);
	void StyleClick(std::size_t k);
	void KeepRoleName();
	void BoxClick(std::size_t k);
	void NextBox();
	// The choices back to their starting values (Show and the world entry run it).
	void ResetChoices();

	std::int32_t Page = 0;
	std::uint8_t NameAccepted = 0; // nothing sets it: the name check's answer goes to the creation window
	std::uint8_t Zoomed = 0;
	std::string RoleName;
	std::uint8_t FreePoints = 6;
	std::array<std::uint8_t, StatCount> StatPoints {};
	std::uint8_t Style = 0;
	std::size_t CurrentPart = 0;
	std::size_t CurrentBox = 0;
	std::int32_t ColourCode1 = 444444444;
	std::int32_t ColourCode2 = 444444222;
	// The R, G, B levels the colour arrows move (0..9).
	std::array<std::int32_t, 3> Sliders { 4, 4, 4 };

	TJarvo_FixedButton *NextButton = nullptr;
	TJarvo_FixedButton *CancelButton = nullptr;
	TPulvi_RoleImage *Preview = nullptr;
	std::array<TJarvo_FixedButton *, ModelCount> ModelButtons {};
	TJarvo_FixedButton *LeftArrow = nullptr;
	TJarvo_FixedButton *RightArrow = nullptr;
	TJarvo_Editor *NameBox = nullptr;
	std::array<TJarvo_FixedButton *, PartCount> PartButtons {};
	TJarvo_FixedButton *ZoomButton = nullptr;
	TJarvo_FixedButton *DefaultButton = nullptr;
	// Lower and raise of R, G and B in that order.
	std::array<TJarvo_FixedButton *, 6> ColourArrows {};
	std::array<TJarvo_FixedButton *, StyleCount> StyleButtons {};
	std::array<TJarvo_FixedButton *, StatCount> StatTakeButtons {}, StatGiveButtons {};
	std::array<TJarvo_Editor *, BoxCount> PasswordBoxes {};

private:
	void MoveSlider(std::size_t slider, int step);
	void ForwardStep();
	void SetPicture(std::string_view name);
	void HidePageWidgets();
	void DrawPortrait(std::int32_t x, std::int32_t y);

	HeldPicIndex sexPatch_ { "icon_sexPatch" };
	std::array<HeldPicIndex, 3> bars_ { HeldPicIndex { "icon_05" }, HeldPicIndex { "icon_06" },
		HeldPicIndex { "icon_07" } };
};

extern TPulvi_mansel *Pulvi_mansel;

} // namespace orvel::login
