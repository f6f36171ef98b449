// The phone lock window.
#include "login/PhoneLockForm.h"

namespace orvel::login {

// Registers one window in a global pointer, shows, hides or confirms it by a server byte, and
// activates it again on each paint while visible.
TPhoneLockForm *PhoneLockForm = nullptr;

TPhoneLockForm::TPhoneLockForm()
{
	ClassText = "TPhoneLockForm";
	Setup("Form_PhoneLock", 25, 50, 750, 500);
	PixelHitTest = false;
	Movable = false;
	Visible = false;
	PhoneLockForm = this;
}

TPhoneLockForm::~TPhoneLockForm()
{
	// An older form's end leaves a newer form's pointer alone.
	if (PhoneLockForm == this) PhoneLockForm = nullptr;
}

void TPhoneLockForm::RevPhoneLock(std::string_view payload)
{
	if (payload.size() < 2) return;
	switch (static_cast<std::uint8_t>(payload[1])) {
	case 0:
		Hide();
		return;
	case 1:
		Show();
		return;
	case 2:
		// Leaves the window's visibility unchanged.
		Confirmed = 1;
		return;
	default:
		return;
	}
}

void TPhoneLockForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (Visible) SetActive(true);
}

} // namespace orvel::login
