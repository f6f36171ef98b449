// The spouse window TVantu_partnerInfoForm (friends, mail, rankings and social): the
// marriage partner's figure, online state, level, element and the name of the wedding
// anniversary grade the couple reached. It only reads; it sends nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The grade's name: empty for 0, "Dia. Wed" from 12 on.
std::string_view WeddingGradeName(std::uint8_t Grade);

class TVantu_partnerInfoForm : public TJarvo_FixedForm {
public:
	TVantu_partnerInfoForm();
	~TVantu_partnerInfoForm() override;

	std::int32_t SpouseLookCode1 = 0;
	std::int32_t SpouseLookCode2 = 0;
	std::uint8_t TextStyle = 0;
	// The figure's body type and level as last copied (1 and 1 from the start).
	std::uint8_t FigureBody = 1, FigureLevel = 1;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void CloseClick() { Hide(); }

private:
	std::array<std::int32_t, 6> elementPics_ {}; // [1..4] the elements, [5] the level label
	std::int32_t onlinePic_ = -1, offlinePic_ = -1, busyPic_ = -1, awayPic_ = -1, heartPic_ = -1, partnerPic_ = -1;
};

extern TVantu_partnerInfoForm *Vantu_partnerInfoForm;

} // namespace orvel
