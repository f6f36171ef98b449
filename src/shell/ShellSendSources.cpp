// The shell's adapters of the send families.
#include "shell/ShellSendSources.h"

#include <string>

#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "net/Kestu_Connect_Send_Actions.h"

namespace orvel {

namespace {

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

} // namespace

net::ActionsSendState &ShellActionsSendSource()
{
	static ShellActionsSource source;
	return source;
}

} // namespace orvel
