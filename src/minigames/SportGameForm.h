// The window of a client-run arcade game (minigames): drawn from "WaterManBackGround" over
// the game, centred on the size of the game's own background, not movable, with the exit
// button "MiniGame_Exit_Btn" whose press leaves the game. The window gates its game: the
// game updates and draws only while it is shown.
#pragma once

#include <cstdint>
#include <memory>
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
	// The exit button's handler: leaves the game at any moment; a second press while the
	// leave's pause runs sends no second result.
	void ExitClick();

	TJarvo_FixedButton *ExitButton = nullptr;

private:
	std::string global_;
	std::shared_ptr<bool> leaveWaiting_ = std::make_shared<bool>(false);
};

// A game window without a picture, 640 high, whose only part is the exit button
// "Hunting_Exit_Btn" at (700, 600); the board's presses go through it to the game.
class TSportExitOnlyForm : public TJarvo_Form {
public:
	TSportExitOnlyForm(std::string_view className, std::int32_t width);
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	virtual void ExitClick() = 0;

	TJarvo_FixedButton *ExitButton = nullptr;
};

} // namespace orvel
