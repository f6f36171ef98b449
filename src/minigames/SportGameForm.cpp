// The arcade games' window.
#include "minigames/SportGameForm.h"

#include "minigames/SportArcade.h"
#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds two kinds of arcade window, both starting hidden and both closed by an exit button whose
// press calls ExitClick. The first takes its size from a picture and centres itself on an 800 by
// 600 screen; its ExitClick leaves through SportLeave with the window's global name. The second
// has fixed measures and leaves ExitClick to its derived class.
TSportGameForm::TSportGameForm(
    std::string_view className, std::string_view global, std::string_view sizePicture, bool wholeSource)
    : global_(global)
{
	ClassText = std::string(className);
	std::int32_t pic = -1;
	pic = SportFindPicOrFile(*SportHostOf(), sizePicture);
	const std::int32_t W = UiPicWidth(pic);
	const std::int32_t H = UiPicHeight(pic);
	const std::int32_t left = (800 - W) / 2;
	const std::int32_t top = (600 - H) / 2;
	Setup("WaterManBackGround", left, top, W, H, wholeSource, 0, 0, wholeSource ? W : 0, wholeSource ? H : 0);
	Movable = false;
	Visible = false;
	const std::int32_t button = UiPicIndex("MiniGame_Exit_Btn");
	const std::int32_t w = UiPicWidth(button);
	const std::int32_t h = UiPicHeight(button);
	ExitButton = new TJarvo_FixedButton(this);
	// Screen coordinates that put the button in the window's bottom right corner: a 640 wide
	// window has left 80, so a 60 wide button starts at 660 and ends at 720.
	ExitButton->Setup("MiniGame_Exit_Btn", 800 - left - w, 600 - top - h / 3, w, h / 3, true, 0, 0, w, h / 3);
	ExitButton->SetHint("Close");
	ExitButton->Tag = 6;
	ExitButton->OnMouseDown = [this] { ExitClick(); };
}

TSportExitOnlyForm::TSportExitOnlyForm(std::string_view className, std::int32_t width)
{
	ClassText = std::string(className);
	Setup("", 230, 30, width, 640, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 700, 600, 57, 26, true, 0, 0, 57, 26);
	ExitButton->SetHint("Close");
	ExitButton->Tag = 6;
	ExitButton->OnMouseDown = [this] { ExitClick(); };
}

void TSportGameForm::ExitClick()
{
	SportLeave(*SportHostOf(), global_, leaveWaiting_);
}

} // namespace orvel
