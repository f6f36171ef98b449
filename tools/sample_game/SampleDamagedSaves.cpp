// The variant "damaged-saves": the saves a crash or a full disk leaves behind. The
// player's battle profile is cut off halfway (its own record whole, with every option on
// and an attack key, the partners' cut), a plain file named "photo" stands where the
// screenshots' folder goes, so no shot can be stored, and the chat layout and the recent
// logins hold garbled bytes (a recent login is listed as it stands).
// The variant "unwritable-saves": a folder stands where the recent logins, the player's
// stall names, the painted guild emblem and the unread town messages are saved, so each of
// those saves fails as on a full disk (the old file, here none, stays).
// The variant "unwritable-server-list": the same for the server list's top line alone, and
// "unwritable-emblem" for the painted guild emblem alone (no other save's failure notice
// then covers the windows under it).
// The variant "bottom-row-bar": the player's command bar layout file chooses the bottom-row
// layout, with no points of its own (all zero) and the option off.
// The variant "old-remote-profile": the player's auto-play options profile was written by
// an older version (3006), so entering the world drops it.
#include <cstdint>
#include <string>

#include "SampleGame.h"
#include "features/autoplay/AutoPlayProfiles.h"

namespace orvel::sample {

namespace {

constexpr std::uint32_t kOwnCharacterId = 1; // the sample player's own character
constexpr std::uint16_t kPowerSlash = 20001;

// An auto-play profile of the sample player: "sd" the options, "adv" the battle profile.
// The folder as the client spells it: the sample holds both "User" and "user", and the
// profile read from "User" would otherwise find none.
std::string OwnProfileName(const char *kind)
{
	return std::string("User\\") + kind + std::to_string(static_cast<std::int32_t>(kOwnCharacterId ^ ProfileNumberMask))
	    + ".asd";
}

std::string HalfBattleProfile()
{
	std::string bytes(BattleProfileSize, '\0');
	bytes[0] = static_cast<char>(BattleProfileVersion & 0xFF);
	bytes[1] = static_cast<char>(BattleProfileVersion >> 8);
	// The own record: owner 0, the seven options on, the first attack key.
	for (std::size_t i = 0; i < 7; ++i)
		bytes[2 + 4 + i] = 1;
	bytes[2 + 11] = static_cast<char>(kPowerSlash & 0xFF);
	bytes[2 + 12] = static_cast<char>(kPowerSlash >> 8);
	return bytes.substr(0, bytes.size() / 2);
}

} // namespace

bool WriteDamagedSaves(SampleFolder &folder, const SampleGameOptions &options)
{
	if (options.variant != "damaged-saves") return true;
	const std::string profile = OwnProfileName("adv");
	// Garbled where the chat layout's section and the recent logins' names stood; one key of
	// another window and one account name survived.
	const std::string garbledLayout = std::string("\x8F\x01[Ta\xE3k]\r\nUs\x05r=1\r\nFormMode\r\nmusicOn=1\r\n");
	const std::string garbledLogins = std::string("OR1001\r\n\xA4\x1F\xE3\x02OR\r\n");
	return folder.Write(profile, HalfBattleProfile()) && folder.Write("photo", "not a folder")
	    && folder.Write("user\\save" + std::to_string(kOwnCharacterId) + ".dat", garbledLayout)
	    && folder.Write("user\\LoginSave.dat", garbledLogins);
}

bool WriteUnwritableSaves(SampleFolder &folder, const SampleGameOptions &options)
{
	// A file inside makes each a folder; spelled as the client spells the names.
	if (options.variant == "unwritable-server-list") return folder.Write("user\\save.dat\\in-the-way", "");
	if (options.variant == "unwritable-emblem") return folder.Write("user\\MySample.ens\\in-the-way", "");
	if (options.variant != "unwritable-saves") return true;
	return folder.Write("user\\LoginSave.dat\\in-the-way", "")
	    && folder.Write("User\\VN" + std::to_string(kOwnCharacterId) + "VenderName.txt\\in-the-way", "")
	    && folder.Write("user\\MySample.ens\\in-the-way", "")
	    && folder.Write("user\\Server1101\\TownMsgLog" + std::to_string(kOwnCharacterId) + "\\UnReadMsg.dat\\in-the-way", "");
}

bool WriteBottomRowBar(SampleFolder &folder, const SampleGameOptions &options)
{
	if (options.variant != "bottom-row-bar") return true;
	std::string layout(114, '\0');
	layout[0] = 2;
	return folder.Write("user\\" + std::to_string(kOwnCharacterId) + "MethodBtn", layout);
}

bool WriteOldRemoteProfile(SampleFolder &folder, const SampleGameOptions &options)
{
	if (options.variant != "old-remote-profile") return true;
	// One entry, the version: its length byte, then its two bytes under the file's key.
	constexpr std::uint16_t kOlderVersion = OptionsProfileVersion - 1;
	std::string bytes(1, '\2');
	bytes.push_back(static_cast<char>((kOlderVersion & 0xFF) ^ OptionsProfileKey));
	bytes.push_back(static_cast<char>((kOlderVersion >> 8) ^ OptionsProfileKey));
	return folder.Write(OwnProfileName("sd"), bytes);
}

} // namespace orvel::sample
