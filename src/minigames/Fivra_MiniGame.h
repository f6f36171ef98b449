// The start window and the explain window of every minigame (minigames). The start window
// shows a game's explanation picture with Start, Leave and a close cross; the explain
// window carries the exit button that stays on the screen while a game runs. Neither knows
// a game: both read the game number's row that the game registered with the manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_FixedButton;
struct SportRow;
class TBaseSport;

class TFivra_GameStartForm : public TJarvo_Form {
public:
	TFivra_GameStartForm();

	// 1..45 a game, 32 the pillow-fight explanation of game 31, 0 none yet.
	std::uint8_t GameNo = 0;
	TJarvo_FixedButton *StartButton = nullptr;
	TJarvo_FixedButton *LeaveButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	// The picture the last layout gave (for the state dump).
	std::string PictureName = "MiniGame_Explan_Form";

	void Layout(std::uint8_t AGameNo);
	void Draw() override;
	// Tag 1 Start, 2 Leave, 3 the cross.
	void ButtonClick(std::int32_t ATag);
	// The numbers printed on the picture for GameNo under the half-price flags, each at
	// its screen place.
	struct PrintedText {
		std::string Text, Picture;
		std::int32_t X = 0, Y = 0;
		SportStartText Look {};
	};
	std::vector<PrintedText> PrintedTexts(std::uint8_t halfPriceFlags) const;
	// One line for the state dump: the number, the picture, the buttons' places and the
	// printed numbers.
	std::string Describe() const;
};

class TFivra_GameExplain : public TJarvo_Form {
public:
	TFivra_GameExplain();

	TJarvo_Button *ExitButton = nullptr;
	std::uint8_t GameNo = 0;

	// The exit button's picture, place and size for GameNo.
	void SetExitButton();
	void ExitClick();
	void Release() { }
	std::string Describe() const;
};

extern TFivra_GameStartForm *Fivra_GameStartForm;
extern TFivra_GameExplain *Fivra_GameExplain;

} // namespace orvel
