// The new-character wizard.
#include "login/NewCharacterWizard.h"

namespace orvel::login {

TPulvi_mansel *Pulvi_mansel = nullptr;

TPulvi_mansel::TPulvi_mansel()
{
	ClassText = "TPulvi_mansel";
	Setup("form_NewRole_1", 175, 150, 449, 299);
	Movable = false;
	EscapeCloses = false;
	Visible = false;
	Pulvi_mansel = this;
}

TPulvi_mansel::~TPulvi_mansel()
{
	if (Pulvi_mansel == this) Pulvi_mansel = nullptr;
}

void TPulvi_mansel::ResetChoices()
{
	FreePoints = 6;
	StatPoints = {};
	Style = 1;
	CurrentPart = 0;
}

} // namespace orvel::login
