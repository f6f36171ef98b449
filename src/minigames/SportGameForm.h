// The window of a client-run arcade game (minigames): drawn from "WaterManBackGround" over
// the game, centred on the size of the game's own background, not movable, with the exit
// button "MiniGame_Exit_Btn" whose press leaves the game. The window gates its game: the
// game updates and draws only while it is shown.
#pragma once

#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

class TSportGameForm : public TJarvo_Form {
public:
	// sizePicture gives the window's size; global is the window's own global name.
	TSportGameForm(std::string_view className, std::string_view global, std::string_view sizePicture,
	    bool wholeSource);
	// The exit button's handler: leaves the game at any moment.
	void ExitClick();

	TJarvo_FixedButton *ExitButton = nullptr;

private:
	std::string global_;
};

} // namespace orvel
