// The phone lock window TPhoneLockForm (login): one picture the server shows and hides
// while an account is held by a phone lock (1/11); it stays on top while shown.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_HInputDevice;
}

namespace orvel::login {

class TPhoneLockForm : public TJarvo_FixedForm {
public:
	TPhoneLockForm();
	~TPhoneLockForm() override;

	// The byte after the sub-code: 0 hides, 1 shows, 2 sets the confirmed flag.
	void RevPhoneLock(std::string_view payload);
	void Paint(TJarvo_HInputDevice &Input) override;

	std::uint8_t Confirmed = 0; // cleared whenever a game connection is opened
};

extern TPhoneLockForm *PhoneLockForm;

} // namespace orvel::login
