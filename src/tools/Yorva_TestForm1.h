// The drop-down list test window TYorva_TestForm1 (developer tools): a drop-down list with
// sample texts and three test buttons: one without an action, one asking for the account's
// second character (63/2), one walking the player's stored route on from its third step.
// The debug menu's "Yorva" button shows and hides it.
#pragma once

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TWenki_ComboBox;

class TYorva_TestForm1 : public TJarvo_Form {
public:
	explicit TYorva_TestForm1(TJarvo_GrBasic *AParent = nullptr);
	~TYorva_TestForm1() override;

	TJarvo_Button *ComputerButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_Button *AddEnerButton = nullptr, *PowDownButton = nullptr;
	TWenki_ComboBox *ComboBox = nullptr;

	// The list draws its frame at the window's screen position.
	void Draw() override;

	void ComputerClick() { }
	void SelectSecondCharacterClick();
	void ResumeRouteClick();
};

extern TYorva_TestForm1 *YorvaTestForm1;

} // namespace orvel
