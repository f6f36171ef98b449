// The minigame debug window.
#include "tools/Zello_MiniGameDebugForm.h"

#include "tools/TestPanelParts.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Builds a small window at the right screen edge with a filtered number field and two picture
// buttons whose click handlers are empty. An instance created while the global pointer is null
// registers itself there, and its destructor clears the pointer again.
TZello_MiniGameDebugForm *MiniGameDebugForm = nullptr;

namespace {
constexpr std::int32_t kMiniDebugWidth = 223;
constexpr std::uint8_t kMiniDebugDigitsOnly = 1;
} // namespace

TZello_MiniGameDebugForm::TZello_MiniGameDebugForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TZello_MiniGameDebugForm";
	// Its right edge on the drawing surface's right edge.
	TestPanelFrame(*this, "Form_Module_1", ScreenWidth - kMiniDebugWidth, 100, kMiniDebugWidth, 150, 223, 223, true);
	NumberEdit = new TJarvo_Editor(this);
	NumberEdit->Setup("Panel27", 60, 50, 100, 22, true, 0, 0, 92, 22);
	NumberEdit->SetBorder(2, 2, 2, 2);
	NumberEdit->SetText("0");
	NumberEdit->SetCharFilter(kMiniDebugDigitsOnly);
	// Centred for a 56-wide button: 223 / 2 - 28 is 83 in whole numbers. The top is 150 - 40 =
	// 110, which leaves 20 below the 20-high button.
	OkButton = TestPanelPicture(*this, "OK", Width / 2 - 56 / 2, Height - 20 - 20, [] { });
	HiddenButton = TestPanelPicture(*this, "", Width / 2 + 10, Height - 20 - 20, [] { });
	HiddenButton->Visible = false;
	if (MiniGameDebugForm == nullptr) MiniGameDebugForm = this;
}

TZello_MiniGameDebugForm::~TZello_MiniGameDebugForm()
{
	if (MiniGameDebugForm == this) MiniGameDebugForm = nullptr;
}

} // namespace orvel
