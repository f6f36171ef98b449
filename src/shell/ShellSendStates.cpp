// The shared message families.
#include "shell/ShellSendStates.h"

#include <array>
#include <string>

#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "login/RolePasswordForm.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Actions.h"
#include "net/Kestu_Connect_Send_Password.h"

namespace orvel {

namespace {

// Kind 35: the role password window's fields are the login's; the change-password,
// refill fields the top-up window's; the change-password, trade-lock and exchange-lock
// windows are not built yet.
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
	// The top-up window's card texts go into the request only.
	std::string RefillNumberText() override
	{
		const TJarvo_ReFillForm *refill = RefillForm();
		return refill != nullptr ? refill->NumberEditor->Text : std::string {};
	}
	std::string RefillPasswordText() override
	{
		const TJarvo_ReFillForm *refill = RefillForm();
		return refill != nullptr ? refill->PasswordEditor->Text : std::string {};
	}
	std::uint8_t RefillRewardChoice() override
	{
		const TJarvo_ReFillForm *refill = RefillForm();
		return refill != nullptr ? refill->RewardChoice : 0;
	}
	std::string TradeLockNewCode() override { return {}; }
	std::string TradeUnlockCode() override { return {}; }
	std::string ExchangeLockCode() override { return {}; }
	std::string ExchangeLockNewCode() override { return {}; }
	std::string ExchangeCancelCode() override { return {}; }
};

SharedPasswordSendState gSharedPasswordSendState;

// Kinds 28, 32, 33, 36, 37, 40, 44 and 55: the hot-key bar's record is the main
// interface's; the other windows are not built yet.
class SharedActionsSendState final : public net::ActionsSendState {
public:
	std::string SkillStudyBody() override { return {}; }
	std::uint8_t EmoteNo() override { return 0; }
	std::uint8_t PlayerActionNo() override { return 0; }
	std::uint8_t SystemSwitch1() override { return 0; }
	std::uint8_t SystemSwitch2() override { return 0; }
	std::uint8_t SystemSwitch6() override { return 0; }
	std::uint8_t ChannelMask() override { return 0; }
	std::string BoardEditorText() override { return {}; }
	std::int32_t BoardSelectedIndex() override { return -1; }
	std::string PeerAddress() override { return {}; }
	std::string HotKeyBody() override
	{
		const TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
		return bar != nullptr ? bar->KeyBody : std::string {};
	}
	std::uint8_t UpgradeSlot() override { return 0; }
	std::string CafeCodeText() override { return {}; }
};

SharedActionsSendState gSharedActionsSendState;

} // namespace

void InstallSharedSendStates(net::TFConnect &connect)
{
	connect.Sources().password = &gSharedPasswordSendState;
	connect.Sources().actions = &gSharedActionsSendState;
}

} // namespace orvel
