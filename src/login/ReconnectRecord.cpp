// The reconnection record.
#include "login/ReconnectRecord.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/DamagedSave.h"
#include "base/TextLines.h"
#include "login/LoginHost.h"
#include "login/LoginState.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel::login {

namespace {

// Writes, reads back and deletes one small text record per character id. SaveConnectFile builds
// the lines from the system form's state, with the account passed through ScrambleText;
// ReadReconnectRecord splits them again and reverses that step with the same key. Both reach the
// file through ReconnectRecordName, so the mask and key settings must not change between saving
// and reading. A shared map remembers damaged content already logged, until
// ForgetNotedRecordDamage empties it.
std::uint8_t RecordByteSetting(const char *variable, std::uint8_t fallback)
{
	const char *text = std::getenv(variable);
	if (text == nullptr || *text == '\0') return fallback;
	const std::optional<std::uint8_t> value = RecordByte(text);
	// Zero counts as unset: an XOR with it would change nothing, and key 0 already means "take the
	// setting" in ScrambleText and UnscrambleText.
	return value && *value != 0 ? *value : fallback;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c)
{
	if (c >= '0' && c <= '9') return c - '0';
	if (c >= 'A' && c <= 'F') return c - 'A' + 10;
	if (c >= 'a' && c <= 'f') return c - 'a' + 10;
	return -1;
}

} // namespace

std::uint8_t RecordMaskSetting() { return RecordByteSetting(RecordMaskVariable, 0x5C); }
std::uint8_t ScrambleKeySetting() { return RecordByteSetting(ScrambleKeyVariable, 0x37); }

std::string ScrambleText(std::string_view text, std::uint8_t key)
{
	if (key == 0) key = ScrambleKeySetting();
	std::string out;
	for (const char c : text) {
		// Each byte becomes two digits, high half first: with key 0x37, "A" (0x41) gives 0x76 and
		// is written as "76".
		const auto byte = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ key);
		out += kHexDigits[byte >> 4];
		out += kHexDigits[byte & 15];
	}
	return out;
}

std::optional<std::string> UnscrambleText(std::string_view text, std::uint8_t key)
{
	if (key == 0) key = ScrambleKeySetting();
	// Two digits make one byte, so an odd length cannot be whole; an empty text passes and gives
	// an empty result.
	if (text.size() % 2 != 0) return std::nullopt;
	std::string out;
	for (std::size_t i = 0; i < text.size(); i += 2) {
		const int high = HexValue(text[i]);
		const int low = HexValue(text[i + 1]);
		if (high < 0 || low < 0) return std::nullopt;
		out += static_cast<char>((high << 4 | low) ^ key);
	}
	return out;
}

std::optional<std::uint8_t> RecordByte(std::string_view line)
{
	unsigned value = 0;
	const char *end = line.data() + line.size();
	const auto [ptr, ec] = std::from_chars(line.data(), end, value);
	// The whole line must be digits: "12x", "-1", " 5" and "256" all give nothing. The ptr check
	// is what catches trailing characters.
	if (line.empty() || ec != std::errc() || ptr != end || value > 255) return std::nullopt;
	return static_cast<std::uint8_t>(value);
}

std::string ReconnectRecordName(std::int32_t id)
{
	// With mask 0x5C, id 1000 (0x3E8) becomes 0x3B4, so the name is "user\948Connect.dat".
	const std::int32_t n = id ^ static_cast<std::int32_t>(RecordMaskSetting());
	return "user\\" + std::to_string(n) + "Connect.dat";
}

bool ReconnectRecordExists(std::int32_t id) { return platform::GameFileExists(ReconnectRecordName(id)); }

namespace {

// The damaged content of each record already noted in this login.
std::map<std::string, std::string> &NotedRecordDamage()
{
	static std::map<std::string, std::string> noted;
	return noted;
}

} // namespace

void ForgetNotedRecordDamage() { NotedRecordDamage().clear(); }

std::optional<ReconnectRecord> ReadReconnectRecord(std::int32_t id)
{
	const std::string name = ReconnectRecordName(id);
	const std::optional<std::string> text = platform::TryReadGameFile(name);
	if (!text) return std::nullopt;
	std::vector<std::string_view> lines = base::SplitTextLines(*text);
	const std::size_t count = lines.size();
	// The true count is kept first for the damage text; padding to five then makes the fixed
	// indexes below valid for a short file.
	lines.resize(5);
	ReconnectRecord record;
	record.groupRow = std::string(lines[0]);
	record.serverRow = std::string(lines[1]);
	const std::optional<std::string> account = UnscrambleText(lines[2]);
	record.account = account.value_or(std::string());
	// Line index 3 is the empty password line and is skipped.
	record.slot = std::string(lines[4]);
	std::string damage;
	if (count < 5)
		damage = std::to_string(count) + " of 5 lines, the missing ones read empty";
	else if (!RecordByte(record.groupRow) || !RecordByte(record.serverRow))
		damage = "a row is no number 0..255: the reconnection does not choose the server";
	else if (!account)
		damage = "the account line does not read back: the account is taken as empty";
	else if (!RecordByte(record.slot))
		damage = "the slot is no number 0..255: the reconnection does not choose the character";
	// One login reads the record at several steps: a damaged one is noted once a login.
	std::string &noted = NotedRecordDamage()[name];
	// Compares with the content last noted under this name, so repeated reads of one damaged file
	// stay silent. Damage does not stop the read: the record is still returned, and callers must
	// check its rows and slot with RecordByte.
	if (!damage.empty() && noted != *text) {
		noted = *text;
		base::LogDamagedSave(name, damage);
	}
	return record;
}

void SaveConnectFile(std::int32_t id)
{
	const SystemFormState &form = SystemForm();
	if (!form.AutoReconnect) {
		DeleteConnectFile(id);
		return;
	}
	// An incomplete login writes nothing and leaves an existing record in place. The password is
	// required here although it is not written.
	if (form.SavedAccount.empty() || form.SavedPassword.empty() || form.SavedCharacterSlot == 0) return;
	const std::string text = std::to_string(form.SavedGroupRow) + "\r\n" + std::to_string(form.SavedServerRow) + "\r\n"
	    + ScrambleText(form.SavedAccount) + "\r\n\r\n" + std::to_string(form.SavedCharacterSlot) + "\r\n";
	platform::MakeGameFolder("user");
	platform::SaveGameFileLater(ReconnectRecordName(id), text, [] { Host().Notice(kSaveFailedText, kSaveFailedMs); });
}

void DeleteConnectFile(std::int32_t id) { platform::DeleteGameFile(ReconnectRecordName(id)); }

} // namespace orvel::login
