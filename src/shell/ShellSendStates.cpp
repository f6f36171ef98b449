// The shared message families.
#include "shell/ShellSendStates.h"

#include <array>
#include <string>

#include "login/RolePasswordForm.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Password.h"

namespace orvel {

namespace {

// Kind 35: the role password window's fields are the login's; the change-password,
// refill, trade-lock and exchange-lock windows are not built yet.
class SharedPasswordSendState final : public net::PasswordSendState {
public:
	std::array<std::string, 4> ChangePasswordTexts() override { return {}; }
	std::string SecondPasswordText1() override
	{
		return login::Zello_InputPwAndDarkPw ? std::string(login::Zello_InputPwAndDarkPw->RolePassword()) : "";
	}
	std::string SecondPasswordText2() override
	{
		return login::Zello_InputPwAndDarkPw ? std::string(login::Zello_InputPwAndDarkPw->SecondPassword()) : "";
	}
	std::string RefillNumberText() override { return {}; }
	std::string RefillPasswordText() override { return {}; }
	std::uint8_t RefillRewardChoice() override { return 0; }
	std::string TradeLockNewCode() override { return {}; }
	std::string TradeUnlockCode() override { return {}; }
	std::string ExchangeLockCode() override { return {}; }
	std::string ExchangeLockNewCode() override { return {}; }
	std::string ExchangeCancelCode() override { return {}; }
};

SharedPasswordSendState gSharedPasswordSendState;

} // namespace

void InstallSharedSendStates(net::TFConnect &connect) { connect.Sources().password = &gSharedPasswordSendState; }

} // namespace orvel
