// The start window Fivra_GameStartForm until its own class lands ("Minigames, part one"):
// a plain window remembering the game number it was opened for, whose Start button runs
// the game's start action and whose Leave button its leave routine, each hiding the window.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;

class TSportStartStandIn : public TJarvo_Form {
public:
	TSportStartStandIn();
	// Fivra_GameStartForm.Start: the number the buttons act for; the window stays as it is.
	void Start(std::uint8_t number) { GameNumber = number; }
	void StartClick();
	void LeaveClick();

	std::uint8_t GameNumber = 0;
	TJarvo_Button *StartButton = nullptr;
	TJarvo_Button *LeaveButton = nullptr;
};

extern TSportStartStandIn *Fivra_GameStartForm;

} // namespace orvel
