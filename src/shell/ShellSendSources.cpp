// The shell's adapters of the send families.
#include "shell/ShellSendSources.h"

#include <array>
#include <string>

#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "net/Kestu_Connect_Send_Actions.h"
#include "net/Kestu_Connect_Send_Password.h"

namespace orvel {

namespace {

// Answers the send code's questions about what the windows hold. Two stateless adapters look up
// the live hot-key bar or refill window on each call and read its fields, while the remaining
// answers are fixed empty values. The two functions at the end each hand out one shared adapter.
class ShellActionsSource final : public net::ActionsSendState {
public:
	std::string SkillStudyBody() override { return {}; }
	std::uint8_t EmoteNo() override { return 0; }
	std::uint8_t PlayerActionNo() override { return 0; }
	std::uint8_t SystemSwitch1() override { return 0; }
	std::uint8_t SystemSwitch2() override { return 0; }
	std::uint8_t SystemSwitch6() override { return 0; }
	std::uint8_t ChannelMask() override { return 0; }
	std::string BoardEditorText() override { return {}; }
	// Negative, unlike the other numeric defaults, so it cannot pass for the index of a real row.
	std::int32_t BoardSelectedIndex() override { return -1; }
	std::string PeerAddress() override { return {}; }
	std::string HotKeyBody() override
	{
		// Looked up anew on each call because the window can be absent; without a bar the answer
		// is an empty string.
		const TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
		return bar != nullptr ? bar->KeyBody : std::string {};
	}
	std::uint8_t UpgradeSlot() override { return 0; }
	std::string CafeCodeText() override { return {}; }
};

// The card texts go into the request only.
class ShellPasswordSource final : public net::PasswordSendState {
public:
	std::array<std::string, 4> ChangePasswordTexts() override { return {}; }
	std::string SecondPasswordText1() override { return {}; }
	std::string SecondPasswordText2() override { return {}; }
	std::string RefillNumberText() override
	{
		// Only the window pointer is tested, so a refill window must have its editors for as long
		// as RefillForm returns it.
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

} // namespace

net::PasswordSendState &ShellPasswordSendSource()
{
	// Built on the first call and kept until the program ends, so callers may store the reference.
	static ShellPasswordSource source;
	return source;
}

net::ActionsSendState &ShellActionsSendSource()
{
	static ShellActionsSource source;
	return source;
}

} // namespace orvel
