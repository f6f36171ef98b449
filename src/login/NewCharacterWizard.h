// The new-character wizard TPulvi_mansel (login): four pages of model and name, colours,
// stat points and style, and passwords. The client creates it hidden and resets its
// choices at every world entry; nothing shows it (characters are made in the creation
// window the server opens).
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel::login {

class TPulvi_mansel : public TJarvo_FixedForm {
public:
	TPulvi_mansel();
	~TPulvi_mansel() override;

	// The choices back to their starting values (the world entry runs it).
	void ResetChoices();
	void Reset() { ResetChoices(); }

	std::int32_t Page = 0;
	std::uint8_t FreePoints = 6;
	std::array<std::uint8_t, 6> StatPoints {};
	std::uint8_t Style = 0;
	std::int32_t CurrentPart = 0;
	std::int32_t ColourCode1 = 444444444;
	std::int32_t ColourCode2 = 444444222;
};

extern TPulvi_mansel *Pulvi_mansel;

} // namespace orvel::login
