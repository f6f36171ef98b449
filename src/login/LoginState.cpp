// The login road's state.
#include "login/LoginState.h"

#include "platform/Clock.h"

namespace orvel::login {

// Holds the login's process-wide state, reached through Player() and SystemForm(), and tells when
// a delayed return is due.
std::string LoginServerAddress;
std::uint8_t LoginServerNumber = 255;
std::uint8_t LoginBusy = 0;

namespace {
LoginPlayer gLoginPlayer;
SystemFormState gSystemForm;
} // namespace

LoginPlayer &Player() { return gLoginPlayer; }
SystemFormState &SystemForm() { return gSystemForm; }

void ResetLoginState()
{
	gLoginPlayer = {};
	gSystemForm = {};
	LoginServerAddress.clear();
	LoginServerNumber = 255;
	LoginBusy = 0;
}

bool SystemFormState::IsReloginDue(std::uint32_t now) const
{
	// Asked at tick 10000 with a delay of 3000, the return is due from 13000 on; a time of 0 is
	// never due.
	return ReturnTime != 0 && platform::TicksSince(now, ReturnTime) >= ReturnDelayMs;
}

void SystemFormState::ClearPendingRelogin()
{
	ReturnMode = 0;
	ReturnTime = 0;
	CharacterToEnter = 0;
	ReturnDelayMs = 3000;
}

} // namespace orvel::login
