// The minigame debug window TZello_MiniGameDebugForm (developer tools): a number field and
// an "OK" button at the right edge of the screen; the button has no action, so the window
// only takes a number. Escape hides it; nothing in the game opens it: a key shows and
// hides it for developer ids.
#pragma once

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TZello_MiniGameDebugForm : public TJarvo_Form {
public:
	explicit TZello_MiniGameDebugForm(TJarvo_GrBasic *AParent = nullptr);
	~TZello_MiniGameDebugForm() override;

	TJarvo_Editor *NumberEdit = nullptr;
	TJarvo_FixedButton *OkButton = nullptr;
	// Never shown, so never pressed.
	TJarvo_FixedButton *HiddenButton = nullptr;
};

extern TZello_MiniGameDebugForm *MiniGameDebugForm;

} // namespace orvel
