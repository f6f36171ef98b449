// The drop-down list test window.
#include "tools/Yorva_TestForm1.h"

#include <array>
#include <string_view>

#include "tools/TestPanelParts.h"
#include "tools/TestPanelsHost.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Builds a framed test window with a drop-down list and its buttons, and passes the requests of
// the two working buttons to the TestPanels host. The constructor creates the widgets on the form
// itself, and Draw hands the window's position to the list. The global pointer is taken by an
// instance made while it is null; further instances leave it alone.
TYorva_TestForm1 *YorvaTestForm1 = nullptr;

namespace {
constexpr std::array<std::string_view, 4> kYorvaSampleItems { "asdasdasdasd", "zxczxczxczxc", "qweqweqweqwe", "Test" };
constexpr std::uint8_t kYorvaSecondCharacter = 2;
constexpr std::uint16_t kYorvaRouteStep = 3;
} // namespace

TYorva_TestForm1::TYorva_TestForm1(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TYorva_TestForm1";
	TestPanelFrame(*this, "form_module_1", 230, 30, 400, 300, 223, 223, false);
	ComputerButton = TestPanelPush(*this, "Computer", 20, 40, [this] { ComputerClick(); });
	// Uses Width, so the frame has to be set up first; at 400 the button's left is 350.
	CloseButton = TestPanelCloseButton(*this, Width - 50, 25);
	AddEnerButton = TestPanelPush(*this, "Add Ener", 20, 70, [this] { SelectSecondCharacterClick(); });
	PowDownButton = TestPanelPush(*this, "POW down", 20, 110, [this] { ResumeRouteClick(); });
	ComboBox = new TWenki_ComboBox(this);
	ComboBox->Setup("Panel27", 20, 50, 120, 22);
	ComboBox->SetBorder(80, 20, 20, 6);
	ComboBox->FontColor = 0xFFFFFF;
	ComboBox->FontColor2 = 0;
	ComboBox->SetArrowButton("");
	ComboBox->SetupList();
	// Added twice, as the window always did: the list keeps each text once.
	for (int round = 0; round < 2; ++round)
		for (std::string_view item : kYorvaSampleItems) ComboBox->AddItem(item);
	if (YorvaTestForm1 == nullptr) YorvaTestForm1 = this;
}

TYorva_TestForm1::~TYorva_TestForm1()
{
	// Only the instance that holds the pointer clears it, so destroying a second window keeps the
	// first one registered.
	if (YorvaTestForm1 == this) YorvaTestForm1 = nullptr;
}

void TYorva_TestForm1::Draw()
{
	// Read again at each draw and stored before the base Draw, so the list's frame follows a moved
	// window.
	const TPoint at = GetScreenPos();
	ComboBox->FrameOffsetX = at.X;
	ComboBox->FrameOffsetY = at.Y;
	TJarvo_Form::Draw();
}

// The send builder itself refuses it for game-master accounts.
void TYorva_TestForm1::SelectSecondCharacterClick()
{
	TestPanels()->Send(63, 2, kYorvaSecondCharacter);
}

void TYorva_TestForm1::ResumeRouteClick()
{
	TestPanels()->ResumeStoredRoute(kYorvaRouteStep);
}

} // namespace orvel
