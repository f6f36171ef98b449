// Character creation, naming and profile messages (kinds 9 and 10; server
// protocol): body encoders and the client state their builder reads and updates.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel::net {

// The 19 bytes after the header that both creation messages start with.
struct CreationRecord {
	std::uint8_t figureSet = 0; // of the wizard's preview character
	std::uint8_t figureNo = 0;
	std::uint16_t figureWord = 0; // sent as its low byte
	std::int32_t lookCode1 = 0;
	std::int32_t lookCode2 = 0;
	std::uint8_t patronNo = 0;
	std::array<std::uint8_t, 5> statBytes {}; // the wizard's StatBytes[1..5]
	std::uint8_t personality = 0;
};

struct CreationPasswords {
	std::string password;
	std::string secondPassword;
};

// Kind 9 sub-code 1; the passwords follow only when the account has them.
std::string EncodeCreateCharacter(const CreationRecord &record, const std::optional<CreationPasswords> &passwords);
// Kind 9 sub-code 3: the test account's creation with its new password.
std::string EncodeCreateTestAccount(const CreationRecord &record, std::string_view newPassword);
std::string EncodeAskName(std::string_view name);

struct ProfileRequest {
	std::uint8_t flag1 = 0;
	std::uint8_t flag2 = 0;
	std::array<std::uint8_t, 3> values {}; // ProfileValues[1..3]
};

std::string EncodeProfileName(std::string_view name);
std::string EncodeProfile(const ProfileRequest &request);
std::string EncodeRename(std::int32_t itemSlot, std::string_view newName);

class CharacterSendState {
public:
	virtual ~CharacterSendState() = default;
	// The new-character wizard.
	virtual CreationRecord Creation() = 0;
	virtual std::uint8_t NoPassword() = 0;
	virtual std::string WizardPassword() = 0; // TZello_InputPwAndDarkPw
	virtual std::string WizardSecondPassword() = 0;
	virtual std::string WizardName() = 0; // the name editor
	virtual std::string TestAccountNewPassword() = 0; // TWenki_ZabriAccChangePass
	virtual std::uint8_t ChosenSlot() = 0; // TJarvo_SelectCharacter
	virtual std::string KeptAccountPassword() = 0; // TJarvo_IDPassored
	// The local player.
	virtual std::int32_t PlayerId() = 0;
	virtual std::string PlayerName() = 0;
	virtual std::string SecondPass() = 0;
	virtual void SetSecondPass(std::string_view secondPass) = 0;
	virtual ProfileRequest Profile() = 0;
	// The system menu's reconnection record; SaveConnectFile may throw.
	virtual void SetReconnectRecord(std::uint8_t slot, std::string_view password) = 0;
	virtual void SaveConnectFile() = 0;
	// The rename window.
	virtual std::int32_t RenameItemSlot() = 0;
	virtual std::string RenameText() = 0;
};

} // namespace orvel::net
