// The chat channel window TLorvi_ChannelForm (main interface and chat): six on/off
// switches that decide which received chat the dispatcher shows, and the button to the
// chat block list. All switches start on; they are not stored anywhere.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

inline constexpr std::uint16_t kHeadsetMap = 46006; // world chat cannot be switched off here

class TLorvi_ChannelForm : public TJarvo_Form {
public:
	explicit TLorvi_ChannelForm(TJarvo_GrBasic *AParent = nullptr);
	~TLorvi_ChannelForm() override;

	static constexpr int kSwitchCount = 6;
	TJarvo_FixedButton *BtnCloseSmall = nullptr, *BtnClose = nullptr;
	std::array<std::int32_t, kSwitchCount> ChannelIcons {};
	std::array<TJarvo_FixedButton *, kSwitchCount> SwitchBtns {};
	std::array<bool, kSwitchCount> SwitchOn { true, true, true, true, true, true };
	TJarvo_FixedButton *BtnBlockMsg = nullptr;
	// The chat block list window's toggle (of the social subsystem).
	TNotifyEvent OnToggleBlockList;

	void Show() override;
	void Draw() override;
	void ToggleVisible();
	void SwitchClick(std::int32_t Tag);
	void SwitchOnByServer(std::int32_t Index);
	void RefreshSwitches();
	void BlockMsgClick() { FireCopy(OnToggleBlockList); }

	// Whether a received chat line of kind 2 with that sub-code passes the switches on the map.
	bool ChatPasses(std::uint8_t sub, std::uint16_t map) const;
};

} // namespace orvel
