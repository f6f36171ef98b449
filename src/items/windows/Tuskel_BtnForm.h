// Two small windows of the item windows: `TTuskel_BtnForm`, the frameless button strip
// shown at the pointer for a refill item (refill, share, cancel), and
// `TLorvi_PopHumanInfoForm`, the framed pop-up of text lines about a character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TTuskel_BtnForm : public TJarvo_FixedForm {
public:
	TTuskel_BtnForm();
	~TTuskel_BtnForm() override;

	TJarvo_FixedButton *ReplenishButton = nullptr, *CancelButton = nullptr, *ShareButton = nullptr;
	std::array<const TJarvo_FixedButton *, 3> Buttons() const { return { ReplenishButton, CancelButton, ShareButton }; }
	std::uint8_t Mode = 0; // 1 magic bottle, 2 memory hard drive

	// Shows the strip with its buttons placed about the pointer (X, Y).
	void ShowAt(std::int32_t X, std::int32_t Y);
	void ReplenishClick();
	void CancelClick() { Hide(); }
};

class TLorvi_PopHumanInfoForm : public TJarvo_Form {
public:
	TLorvi_PopHumanInfoForm();
	std::vector<std::string> Lines;
	std::uint8_t Highlight = 0;
	void Hide() override;
	void Draw() override;
};

extern TTuskel_BtnForm *Tuskel_BtnForm;

} // namespace orvel
