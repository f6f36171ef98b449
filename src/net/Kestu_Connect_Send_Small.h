// Small window requests, prepared texts and the map-change acknowledgement
// (kinds 5, 8 and 12; server protocol): body encoders and the client state their
// builder reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

// Kind 5 sub-codes 8, 15, 16, 19 and 22 carry no fields.
std::string EncodeSmallWindow(SmallWindowSub sub);
// Sub-codes 7, 14, 17 and 20 carry one byte.
std::string EncodeSmallWindow(SmallWindowSub sub, std::uint8_t value);
// Sub-codes 9 to 12 (book texts) and 18 (record code) carry a text.
std::string EncodeSmallWindow(SmallWindowSub sub, std::string_view text);
std::string EncodePreparedText(PreparedTextSub sub, std::string_view text);
std::string EncodeMapChangeDone();

// The status window's attribute text: 00, a count, then code u8 and points i32 for
// each of strength, constitution, intelligence, wisdom and agility with pending
// points (codes 28, 29, 27, 33, 30).
std::string BuildAttributePointsText(const std::array<std::int32_t, 5> &pendingPoints);
// The same text for one point of one attribute code, for the player (0) or a partner.
std::string BuildOneAttributeText(std::uint8_t partnerNo, std::uint8_t code);

class SmallSendState {
public:
	virtual ~SmallSendState() = default;
	virtual std::uint8_t FriendOnlineState() = 0; // TBrelo_ICQList.OnlineState
	virtual std::string BookCaseText() = 0; // TCirva_UseBookCaseForm.BookText
	virtual std::string BookDeskText() = 0; // TCirva_UseBookDeskForm.BookText
	virtual std::uint8_t TimeEffectFirstSwitch() = 0; // TTimeEffectStatusForm.FirstSwitch
	virtual std::uint8_t TimeEffectSecondSwitch() = 0; // TTimeEffectStatusForm.SecondSwitch
	virtual std::uint8_t SystemMenuChoice() = 0; // TJarvo_SystemForm.MenuChoice
	virtual std::string SkillRecordCode() = 0; // TZello_SkillRecordForm.RecordCode
	virtual std::string AttributePointsText() = 0; // TJarvo_EquipForm2.PointsText
	virtual std::string DebugCommandText() = 0; // TKestu_DebugMenu.CommandText
};

} // namespace orvel::net
