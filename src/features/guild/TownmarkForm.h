// The town mark bar TTownmarkForm (guilds subsystem): a ring of eight picture buttons;
// holding one makes the map show the places of one kind, letting go clears them. Nothing
// in the program shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

class TTownmarkForm : public TJarvo_FixedForm {
public:
	TTownmarkForm();
	~TTownmarkForm() override;

	std::array<TJarvo_FixedButton *, 9> MarkButtons {}; // [0..8]; 0 has no picture
	std::uint8_t Selected = 0;
	// The map's town mark (button number, 0 clears); set by the shell.
	std::function<void(std::uint8_t)> SetTownMark;

	void MarkDown(std::uint8_t Tag);
	void MarkUp();
	// Clears the mark once the pointer has left the held button.
	void CheckPointer(std::int32_t X, std::int32_t Y);
	void Paint(TJarvo_HInputDevice &Input) override;
};

extern TTownmarkForm *TownmarkForm;

} // namespace orvel
