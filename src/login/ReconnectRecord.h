// The reconnection record "user\<N>Connect.dat" (login): the group row, server row,
// account and character slot of the current login, which bring the client back by
// itself after the game connection drops. N is the character id with its low byte
// combined with a mask (a setting); the account line is protected by ScrambleText.
// The password line stays empty: the password is kept in memory for this session only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel::login {

inline constexpr const char *RecordMaskVariable = "ORVEL_RECORD_MASK";
inline constexpr const char *ScrambleKeyVariable = "ORVEL_SCRAMBLE_KEY";
std::uint8_t RecordMaskSetting();
std::uint8_t ScrambleKeySetting();

// One line of text to one line of hexadecimal text and back; key 0 takes the setting.
std::string ScrambleText(std::string_view text, std::uint8_t key = 0);
std::optional<std::string> UnscrambleText(std::string_view text, std::uint8_t key = 0);

// The record's lines as read (rows and slot still text).
struct ReconnectRecord {
	std::string groupRow;
	std::string serverRow;
	std::string account; // plain again
	std::string slot;
};

std::string ReconnectRecordName(std::int32_t id);
// A damaged record is logged once a login; the return to the server choice ends the login.
std::optional<ReconnectRecord> ReadReconnectRecord(std::int32_t id);
void ForgetNotedRecordDamage();
bool ReconnectRecordExists(std::int32_t id);
// A record line as a number 0..255; nothing when it does not convert or is larger.
std::optional<std::uint8_t> RecordByte(std::string_view line);

// The system window's record operations.
void SaveConnectFile(std::int32_t id);
void DeleteConnectFile(std::int32_t id);

} // namespace orvel::login
