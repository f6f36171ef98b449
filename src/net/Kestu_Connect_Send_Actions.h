// Skill study, emote and action, settings, message board, world entry, hot key,
// partner upgrade and cafe code messages (kinds 28, 32, 33, 36, 37, 40, 44 and 55;
// server protocol): body encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

// The study text is the skill number u16 and its level plus 1.
std::string EncodeSkillStudy(std::string_view studyBody);
std::string BuildSkillStudyText(std::uint16_t skill, std::uint8_t nextLevel);
// Sub-codes 1 (emote) and 2 (action) carry one byte; 3 ends the action.
std::string EncodeEmote(EmoteSub sub, std::uint8_t value);
std::string EncodeActionEnd();
// Every settings sub-code carries one byte.
std::string EncodeSetting(SettingsSub sub, std::uint8_t value);
std::string EncodeBoardPost(std::string_view text);
std::string EncodeBoardDelete(std::uint16_t entry);
std::string EncodeEnterWorld(std::string_view peerAddress);
// The hot-key text: slot, number u16 and two further bytes.
std::string EncodeHotKey(std::string_view keyBody);
std::string BuildHotKeyText(std::uint8_t slot, std::uint16_t number, std::uint8_t a, std::uint8_t b);
std::string EncodePartnerUpgrade(std::uint8_t entry);
// Kind 55 writes the sub-code as given.
std::string EncodeCafeCode(std::uint8_t sub, std::string_view code);

class ActionsSendState {
public:
	virtual ~ActionsSendState() = default;
	// The study text of the window that asks (skill window or skill record window).
	virtual std::string SkillStudyBody() = 0;
	virtual std::uint8_t EmoteNo() = 0; // TJarvo_EmotiomForm.EmoteNo
	virtual std::uint8_t PlayerActionNo() = 0; // TPlayer.ActionNo
	// TJarvo_SystemForm switches 1, 2 and 6.
	virtual std::uint8_t SystemSwitch1() = 0;
	virtual std::uint8_t SystemSwitch2() = 0;
	virtual std::uint8_t SystemSwitch6() = 0;
	virtual std::uint8_t ChannelMask() = 0; // TCirva_channelForm.ChannelMask
	// The message board window: its editor and the selected message's index (-1
	// when none).
	virtual std::string BoardEditorText() = 0;
	virtual std::int32_t BoardSelectedIndex() = 0;
	virtual std::string PeerAddress() = 0; // TFCtrl.PeerAddress
	virtual std::string HotKeyBody() = 0; // TJarvo_HotKeyForm.KeyBody
	virtual std::uint8_t UpgradeSlot() = 0; // TJarvo_NPCUpgradeForm.UpgradeSlot
	virtual std::string CafeCodeText() = 0; // TJarvo_CafeIDForm's editor
};

} // namespace orvel::net
