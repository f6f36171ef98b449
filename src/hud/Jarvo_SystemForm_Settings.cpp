// The system window's "[System]" settings in the per-character options file.
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/DamagedSave.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/OptionsFile.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Moves the system settings between the window, the live game state and the player's options file.
// Loading seeds the settings with live values, reads the keys in a fixed order, falls back to
// defaults when the read stops early, and then hands the result to the battle switch, the login
// state, the chat log and the information window. Saving goes the other way, gathering live values
// before it writes. The key names and array positions in the reader and the writer must match.
constexpr const char *kSystemSection = "[System]";

// What a key's value gave.
enum class SettingRead { Value, Missing, Broken };

// The value means something only when read is Value; a default-made one reports Missing.
struct SettingValue {
	SettingRead read = SettingRead::Missing;
	std::int64_t value = 0;
};

// An absent or empty text is Missing. The whole text must be a number from 0 up: "12x" and "-1"
// are Broken, and "300" is Broken for a byte field but a good value otherwise.
SettingValue SystemSettingValue(const TOptionsFile &file, std::string_view key, bool byteField)
{
	const std::optional<std::string> text = file.Value(key);
	if (!text || text->empty()) return {};
	std::int64_t value = 0;
	const char *end = text->data() + text->size();
	const auto [ptr, ec] = std::from_chars(text->data(), end, value);
	if (ec != std::errc {} || ptr != end || value < 0 || (byteField && value > 255)) return { SettingRead::Broken };
	return { SettingRead::Value, value };
}

std::string HumInfoKey(int k) { return "HumInfo" + std::to_string(k); }
std::string ChannelColourKey(int k) { return "ChannelColor" + std::to_string(k); }

// The table's defaults for the keys a stopped load covers.
void ApplySystemDefaults(SystemSettings &s)
{
	// HumInfo9, ChannelColor6 (Levels[8]) and the battle switch are left out on purpose of the
	// resets here, so they hold whatever they had when the load stopped.
	s.Switches[7] = s.Switches[8] = s.Switches[9] = 1;
	s.Levels[1] = s.Levels[2] = 5;
	for (int k = 1; k <= 11; ++k)
		if (k != 9) s.HumInfo.On[static_cast<std::size_t>(k - 1)] = true;
	constexpr std::uint8_t kColours[] = { 9, 10, 6, 4, 1 };
	for (int k = 0; k < 5; ++k)
		s.Levels[static_cast<std::size_t>(3 + k)] = kColours[k];
	s.AutoReconnect = false;
	s.ChatLog = false;
}

// Reads the keys in order; false at the first that is missing, true after all.
// Throws on a broken value, after nothing further was read.
bool ReadSystemKeys(const TOptionsFile &file, SystemSettings &s, bool windowVisible)
{
	// Turns the three outcomes into two paths: Broken leaves by exception, Missing comes back as
	// nothing, and each key below decides whether that ends the load.
	auto read = [&](std::string_view key, bool byteField) -> std::optional<std::int64_t> {
		const SettingValue v = SystemSettingValue(file, key, byteField);
		if (v.read == SettingRead::Broken) throw std::runtime_error("broken setting");
		if (v.read == SettingRead::Missing) return std::nullopt;
		return v.value;
	};
	constexpr const char *kSwitchKeys[] = { "musicOn", "soundOn", "phonicoOn" };
	// Values go straight into the settings, so a later stop leaves some keys already changed;
	// ReadSystemSettings then puts the defaults over them.
	for (int i = 0; i < 3; ++i) {
		const auto v = read(kSwitchKeys[i], true);
		if (!v) return false;
		s.Switches[static_cast<std::size_t>(7 + i)] = static_cast<std::uint8_t>(*v);
	}
	constexpr const char *kLevelKeys[] = { "musicVolume", "soundVolume" };
	for (int i = 0; i < 2; ++i) {
		const auto v = read(kLevelKeys[i], true);
		if (!v) return false;
		s.Levels[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(*v);
	}
	// Numbered from 1 in the file and from 0 in the array: HumInfo1 is On[0] and HumInfo11 is
	// On[10]. Any number above 0 means on.
	for (int k = 1; k <= 11; ++k) {
		const auto v = read(HumInfoKey(k), false);
		if (!v) return false;
		s.HumInfo.On[static_cast<std::size_t>(k - 1)] = *v > 0;
	}
	// ChannelColor1 to ChannelColor6 go to Levels[3] to Levels[8], behind the two volumes.
	for (int k = 1; k <= 6; ++k) {
		const auto v = read(ChannelColourKey(k), true);
		if (!v) return false;
		s.Levels[static_cast<std::size_t>(2 + k)] = static_cast<std::uint8_t>(*v);
	}
	// From here on a missing key no longer fails the load: the battle switch becomes 1, and the
	// other two keep the caller's values. A broken value still throws.
	const auto battle = read("BattleSwitch", true);
	s.BattleSwitch = battle ? static_cast<std::uint8_t>(*battle) : 1;
	if (const auto v = read("AutoReConnect", false)) s.AutoReconnect = *v > 0;
	if (!windowVisible)
		if (const auto v = read("SaveChatMessage", false)) s.ChatLog = *v > 0;
	return true;
}

} // namespace

bool ReadSystemSettings(const std::vector<std::string> *lines, std::int32_t playerId, SystemSettings &settings,
    bool windowVisible, std::string *damage)
{
	bool done = false;
	bool broken = false;
	std::string note;
	if (lines != nullptr) {
		const TOptionsFile file(*lines);
		// Without the section no settings were ever saved here: nothing to note.
		const bool saved = file.HasLine(kSystemSection);
		// A missing "User" line also counts as another player's file, since an empty optional
		// never equals the id.
		if (saved && file.Value("User") != std::to_string(playerId)) note = "took the defaults (another player's file)";
		if (saved && note.empty()) {
			try {
				done = ReadSystemKeys(file, settings, windowVisible);
				if (!done) note = "took the defaults (a key is missing)";
			} catch (const std::runtime_error &) {
				broken = true;
				note = "took the defaults (a value is no number in its range)";
			}
		}
	}
	// Set before the throw below, so the caller has the note even when the read ends in an
	// exception.
	if (damage != nullptr) *damage = note;
	if (!done) ApplySystemDefaults(settings);
	// A broken value ends the caller's work once the defaults are in.
	if (broken) throw std::runtime_error("broken system setting");
	return done;
}

// Works on the lines it is given and returns them, so writing them to disk is left to the caller.
// The "User" and section lines are what a later read checks before it accepts any key.
std::vector<std::string> WriteSystemSettings(
    std::vector<std::string> lines, std::int32_t playerId, const SystemSettings &s)
{
	TOptionsFile file(std::move(lines));
	file.Set("User", std::to_string(playerId));
	file.EnsureLine(kSystemSection);
	auto number = [&](std::string_view key, std::int64_t v) { file.Set(key, std::to_string(v)); };
	number("musicOn", s.Switches[7]);
	number("soundOn", s.Switches[8]);
	number("phonicoOn", s.Switches[9]);
	number("musicVolume", s.Levels[1]);
	number("soundVolume", s.Levels[2]);
	for (int k = 1; k <= 11; ++k)
		number(HumInfoKey(k), s.HumInfo.On[static_cast<std::size_t>(k - 1)] ? 1 : 0);
	for (int k = 1; k <= 6; ++k)
		number(ChannelColourKey(k), s.Levels[static_cast<std::size_t>(2 + k)]);
	number("BattleSwitch", s.BattleSwitch);
	number("AutoReConnect", s.AutoReconnect ? 1 : 0);
	number("SaveChatMessage", s.ChatLog ? 1 : 0);
	// ReadSystemKeys does not read this key or the next one; SaveSettings takes both from the
	// game's compound preferences.
	number("MiddleCompoundUse", s.MiddleCompoundUse ? 1 : 0);
	number("HighCompoundUse", s.HighCompoundUse);
	return file.Lines();
}

void TJarvo_SystemForm::LoadSettings()
{
	IngameWorld &game = Ingame();
	const IngamePlayer player = game.Player();
	const std::optional<TOptionsFile> file = TOptionsFile::Read(OptionsFileName(player.Id));
	// Live values go in first because a load may skip keys: with the window shown,
	// "SaveChatMessage" is not read and the current chat log setting has to survive.
	Settings.BattleSwitch = BattleSwitch;
	Settings.ChatLog = player.ChatLog;
	Settings.AutoReconnect = login::SystemForm().AutoReconnect;
	bool broken = false;
	std::string damage;
	try {
		ReadSystemSettings(file ? &file->Lines() : nullptr, player.Id, Settings, Visible, &damage);
	} catch (const std::runtime_error &) {
		// Only remembered here, so that the defaults still reach the game, the login state and the
		// other window before the error is thrown again at the end.
		broken = true;
	}
	if (!damage.empty()) base::LogDamagedSave(OptionsFileName(player.Id), damage);
	BattleSwitch = Settings.BattleSwitch;
	login::SystemForm().AutoReconnect = Settings.AutoReconnect;
	if (Settings.ChatLog != player.ChatLog) game.SetChatLog(Settings.ChatLog);
	if (TCirva_HuminfoForm *info = IngameWindows().HuminfoForm) {
		info->InfoSwitches = Settings.HumInfo.On;
		info->ApplySwitches();
	}
	// A showing of the window only refreshes the switches' pictures: the music plays or
	// rests as it did. The world entry's load hands a character's saved switches to the sound.
	if (!Visible)
		for (int i = 7; i <= 9; ++i)
			ApplySwitch(i);
	RefreshSwitchPictures();
	try {
		login::SaveConnectFile(player.Id);
	} catch (...) {
		// dropped: the game goes on without a record
	}
	if (broken) throw std::runtime_error("broken system setting");
}

void TJarvo_SystemForm::SaveSettings()
{
	IngameWorld &game = Ingame();
	const IngamePlayer player = game.Player();
	const std::string name = OptionsFileName(player.Id);
	// The existing lines are the base for the new ones, so lines the writer does not set are
	// carried along.
	std::optional<TOptionsFile> file = TOptionsFile::Read(name);
	Settings.BattleSwitch = BattleSwitch;
	Settings.ChatLog = player.ChatLog;
	Settings.AutoReconnect = login::SystemForm().AutoReconnect;
	// Without that window, the switches last held in Settings are written.
	if (const TCirva_HuminfoForm *info = IngameWindows().HuminfoForm) Settings.HumInfo.On = info->InfoSwitches;
	const IngameWorld::CompoundPrefs compound = game.CompoundPreferences();
	Settings.MiddleCompoundUse = compound.MiddleUse;
	Settings.HighCompoundUse = compound.Level;
	// A missing file gets the whole section at once, so a new character's first settings stay.
	const TOptionsFile written(
	    WriteSystemSettings(file ? file->Lines() : std::vector<std::string> {}, player.Id, Settings));
	written.Write(name);
	// These two ids get their options written but no reconnection record from a save.
	if (player.Id == 100 || player.Id == 101) return;
	try {
		login::SaveConnectFile(player.Id);
	} catch (...) {
		// dropped
	}
}

// Slot 2 ids are shifted by 4500000, so id 1234 in slot 2 deletes the options of 4501234. Any slot
// other than 1 or 2 deletes nothing.
void TJarvo_SystemForm::DeleteCharacterSettings(std::int32_t Id, std::uint8_t Slot)
{
	std::int32_t id = 0;
	if (Slot == 1)
		id = Id;
	else if (Slot == 2)
		id = Id + 4500000;
	else
		return;
	platform::DeleteGameFile(OptionsFileName(id));
}

} // namespace orvel
