// The sample game folder: the smallest set of files the client starts on, made by
// one step per content kind. A new kind of content is one more step in the table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/FixtureBmp.h"

#include "support/FixtureSkillMotion.h"

namespace orvel::test {
struct FixtureSpriteSet;
}

namespace orvel::sample {

// The minigames' rival and ally figures, added to the base sprite archive (SampleMinigames.cpp).
void AddMinigameFigures(test::FixtureSpriteSet &base);

struct SampleGameOptions {
	std::string serverAddress = "127.0.0.1"; // the address SERVER.INI lists
	std::string interserverAddress = "127.0.0.2"; // its group 95, the interserver
	std::filesystem::path unifontHex = "/usr/share/unifont/unifont.hex";
	// The TrueType font button captions are drawn in (Debian package fonts-dejavu-core).
	std::filesystem::path captionFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
	std::string variant; // a changed copy for road tests ("bad-motion-record", "no-motion-file", "no-expansions",
	                     // "damaged-login-picture", "short-memory")
};

// Writes files under the sample folder's root; names are Windows-style game names
// ("Font\EM0612.fnt"), stored with the spelling given.
class SampleFolder {
public:
	explicit SampleFolder(std::filesystem::path root)
	    : root_(std::move(root))
	{
	}
	const std::filesystem::path &Root() const { return root_; }
	// False, with Error() set, when the file cannot be written.
	bool Write(std::string_view name, std::string_view bytes);
	// A written file's bytes; empty when there is none.
	std::string Read(std::string_view name) const;
	// Lengthens a written file to `size` bytes with a hole (no disk is taken for it).
	bool Extend(std::string_view name, std::uintmax_t size);
	const std::string &Error() const { return error_; }
	void Fail(std::string text) { error_ = std::move(text); }
	// The names a step wrote again with other contents without reading them first: a later
	// step that blindly replaced an earlier one's file (the client finds names regardless of
	// case, so neither does this).
	// Each entry names the file, the step that wrote it first and the step that wrote it again.
	const std::vector<std::string> &Overwritten() const { return overwritten_; }
	// The step the writes that follow belong to, for Overwritten().
	void BeginStep(std::string_view name) { step_ = name; }

private:
	struct Written {
		std::size_t hash;
		bool readSince;
		std::string step;
	};
	std::string step_;
	std::filesystem::path root_;
	std::string error_;
	mutable std::map<std::string, Written> written_;
	std::vector<std::string> overwritten_;
};

// A one-colour picture of the default skin folder ("menu\skins\default\" + name + ".bmp").
struct SolidSkinPicture {
	std::string name;
	int width, height;
	test::Rgb colour;
	// Drawn on its first columns only, the rest clear (where other buttons lie over it); 0: whole.
	int drawnWidth = 0;
};
bool WriteSolidSkinPictures(SampleFolder &folder, std::span<const SolidSkinPicture> pictures);

struct SampleStep {
	const char *name;
	bool (*run)(SampleFolder &folder, const SampleGameOptions &options);
};

bool WriteLaunchSettings(SampleFolder &folder, const SampleGameOptions &options); // Sinfo.txt
bool WriteServerList(SampleFolder &folder, const SampleGameOptions &options); // SERVER.INI
bool WriteLoadingPictures(SampleFolder &folder, const SampleGameOptions &options); // pic\*.bmp
bool WriteLoginPictures(SampleFolder &folder, const SampleGameOptions &options); // skin bitmaps
bool WriteFonts(SampleFolder &folder, const SampleGameOptions &options); // Font\*.fnt
bool WriteShellTexts(SampleFolder &folder, const SampleGameOptions &options); // word lists, agreement, page
bool WriteDataTables(SampleFolder &folder, const SampleGameOptions &options); // Data\*
bool WriteCharacterFiles(SampleFolder &folder, const SampleGameOptions &options); // user\1hotkey
bool WriteTitleMusic(SampleFolder &folder, const SampleGameOptions &options); // Sound\BGM0013.wav
bool WriteWorld(SampleFolder &folder, const SampleGameOptions &options); // maps, objects, clouds
bool WriteItemPictures(SampleFolder &folder, const SampleGameOptions &options); // item icons, money, sparkle
bool WriteHudPictures(SampleFolder &folder, const SampleGameOptions &options); // chat, bars, disconnect window
bool WriteSprites(SampleFolder &folder, const SampleGameOptions &options); // jma\*.jma, *.jxa
bool WriteStoryActorSprites(SampleFolder &folder, const SampleGameOptions &options); // jma\008, jma\008un
bool WriteChatPictures(SampleFolder &folder, const SampleGameOptions &options); // chat bars, separate window, emoji
bool WriteIngamePictures(SampleFolder &folder, const SampleGameOptions &options); // status bar, system menu
bool WriteHousePictures(SampleFolder &folder, const SampleGameOptions &options); // floor, walls, furniture
bool WriteFurnitureLooks(SampleFolder &folder, const SampleGameOptions &options); // the furniture's parts drawn
// The house map 10000, the floor map 10081 and their background picture (SampleHouse.cpp),
// packed by WriteWorld.
std::string SampleHouseMapBytes();
std::string SampleGardenMapBytes();
std::string SampleHouseBackground();
// The city map 10500 and its building elements (SampleCity.cpp), packed by WriteWorld.
std::string SampleCityMapBytes();
bool WriteCityPictures(SampleFolder &folder, const SampleGameOptions &options); // buildings, bars, fire
bool WriteStatusPictures(SampleFolder &folder, const SampleGameOptions &options); // status window, frames
// A strip of readable glyphs, one band each: the digits, then the percent sign and the slash;
// narrowMiddle draws them a pixel narrower, for a strip whose digits stand its width - 4 apart.
std::vector<test::Rgb> SampleDigitStrip(
    test::Rgb colour, int glyphWidth, int glyphHeight, int bands, int height, bool narrowMiddle = false);
bool WriteScenePictures(SampleFolder &folder, const SampleGameOptions &options); // balloon, icons, scene objects
bool WriteFigures(SampleFolder &folder, const SampleGameOptions &options); // robot window, jma\002
bool WriteStallHousePictures(SampleFolder &folder, const SampleGameOptions &options); // stall signs, jma\009
bool WritePopupPictures(SampleFolder &folder, const SampleGameOptions &options); // pop-up frame, garage windows
bool WriteStorePictures(SampleFolder &folder, const SampleGameOptions &options); // store, bag and delivery windows
bool WriteStallPictures(SampleFolder &folder, const SampleGameOptions &options); // stall windows
bool WriteBattlePresentation(SampleFolder &folder, const SampleGameOptions &options); // skill motions, banners, head
bool WriteBattleFieldPictures(SampleFolder &folder, const SampleGameOptions &options); // banners, cell marker
bool WriteBattleMarkers(SampleFolder &folder, const SampleGameOptions &options); // cell markers, number fonts
bool WriteBattleWeatherPictures(SampleFolder &folder, const SampleGameOptions &options); // weather, clock colon
bool WriteBattleEntryPictures(SampleFolder &folder, const SampleGameOptions &options); // the entry's ground
bool WriteBattleOrgPictures(SampleFolder &folder, const SampleGameOptions &options); // organisation window, bar
bool WriteBattleBarPictures(SampleFolder &folder, const SampleGameOptions &options); // command bar, skill window
bool WriteSkillPictures(SampleFolder &folder, const SampleGameOptions &options); // skills, job change, rename
bool WriteMinigamePictures(SampleFolder &folder, const SampleGameOptions &options); // start window, arcade games
bool WriteServerGamePictures(SampleFolder &folder, const SampleGameOptions &options); // games against the server, quizzes
bool WriteTablePictures(SampleFolder &folder, const SampleGameOptions &options); // ZMChess, dice tables, lotto
bool WriteBettingHallPictures(SampleFolder &folder, const SampleGameOptions &options); // betting hall, pipe race, jewels
bool WriteBattleCommandPictures(SampleFolder &folder, const SampleGameOptions &options); // command marks, move path
bool WriteGuildPictures(SampleFolder &folder, const SampleGameOptions &options); // guild windows, user\*.ens
bool WritePartyPictures(SampleFolder &folder, const SampleGameOptions &options); // partner panel, forage file
bool WriteMallPictures(SampleFolder &folder, const SampleGameOptions &options); // the mall windows
bool WriteFriendPictures(SampleFolder &folder, const SampleGameOptions &options); // friend list, mail, rankings
// A picture whose black pixels are the pictures' key colour (pure green), which keyed draws skip.
std::string KeyedBmp(int width, int height, const std::vector<test::Rgb> &pixels);
// The basic attack's motion record (1001), written with the other skill motions.
test::MotionFileEntry SampleStrikeMotion();
bool WriteBattleSkill(SampleFolder &folder, const SampleGameOptions &options); // the basic attack's burst, wave, voice
bool WriteTravelPictures(SampleFolder &folder, const SampleGameOptions &options); // minimap frame, stage window
bool WriteMoneyPictures(SampleFolder &folder, const SampleGameOptions &options); // lock, auction, teller, lottery
bool WriteQuestPictures(SampleFolder &folder, const SampleGameOptions &options); // quest log, help, fee, title
bool WriteEvents(SampleFolder &folder, const SampleGameOptions &options); // Data\Eve.Emg, sty\9001.sty
bool WriteSocialPictures(SampleFolder &folder, const SampleGameOptions &options); // social, mail, blacklist windows
bool WriteGuildTabPictures(SampleFolder &folder, const SampleGameOptions &options); // the social window's guild tab
bool WriteVillagePictures(SampleFolder &folder, const SampleGameOptions &options); // strategic map, village panel
bool WriteCityWindowPictures(SampleFolder &folder, const SampleGameOptions &options); // the city's building windows
bool WriteCraftingPictures(SampleFolder &folder, const SampleGameOptions &options); // repair and forging windows
bool WriteMarriagePictures(SampleFolder &folder, const SampleGameOptions &options); // marriage, gift, board, photo book
bool WriteDamagedSaves(SampleFolder &folder, const SampleGameOptions &options); // variant "damaged-saves"
bool WriteUnwritableSaves(SampleFolder &folder, const SampleGameOptions &options); // variants "unwritable-saves", "unwritable-server-list", "unwritable-emblem"
bool WriteBottomRowBar(SampleFolder &folder, const SampleGameOptions &options); // variant "bottom-row-bar"
bool WriteOldRemoteProfile(SampleFolder &folder, const SampleGameOptions &options); // variant "old-remote-profile"
// The pictures the windows, figures and scenes look up that no step above makes.
bool WriteMissingPictures(SampleFolder &folder, const SampleGameOptions &options);
// Every button picture the steps before wrote gets the caption its name says, and the windows
// the labels of their fields (SampleCaptions.h).
// It lists the captioned pictures in CaptionListName, a line "NAME<tab>CAPTION" each.
inline constexpr const char *CaptionListName = "sample-captions.txt";
bool WriteButtonCaptions(SampleFolder &folder, const SampleGameOptions &options);
// The start windows' explanation pictures with their games' texts, the big red letters of
// the games' end words and the crane's machine (SampleMinigames.cpp).
bool WriteMinigameExplainTexts(SampleFolder &folder, const SampleGameOptions &options);

inline constexpr SampleStep SampleSteps[] = {
	{ "launch settings", WriteLaunchSettings },
	{ "server list", WriteServerList },
	{ "loading pictures", WriteLoadingPictures },
	{ "login pictures", WriteLoginPictures },
	{ "fonts", WriteFonts },
	{ "shell texts", WriteShellTexts },
	{ "data tables", WriteDataTables },
	{ "character files", WriteCharacterFiles },
	{ "title music", WriteTitleMusic },
	{ "world", WriteWorld },
	{ "item pictures", WriteItemPictures },
	{ "interface pictures", WriteHudPictures },
	{ "sprites", WriteSprites },
	{ "story actors", WriteStoryActorSprites },
	{ "chat pictures", WriteChatPictures },
	{ "in-game window pictures", WriteIngamePictures },
	{ "house pictures", WriteHousePictures },
	{ "furniture looks", WriteFurnitureLooks },
	{ "city pictures", WriteCityPictures },
	{ "status window pictures", WriteStatusPictures },
	{ "scene pictures", WriteScenePictures },
	{ "figures", WriteFigures },
	{ "battle field pictures", WriteBattleFieldPictures },
	{ "battle markers and number fonts", WriteBattleMarkers },
	{ "battle weather and clock pictures", WriteBattleWeatherPictures },
	{ "stall and house pictures", WriteStallHousePictures },
	{ "pop-up and garage pictures", WritePopupPictures },
	{ "store window pictures", WriteStorePictures },
	{ "stall window pictures", WriteStallPictures },
	{ "battle presentation", WriteBattlePresentation },
	{ "battle entry ground", WriteBattleEntryPictures },
	{ "battle organisation pictures", WriteBattleOrgPictures },
	{ "battle command pictures", WriteBattleCommandPictures },
	{ "basic attack", WriteBattleSkill },
	{ "battle command bar pictures", WriteBattleBarPictures },
	{ "travel window pictures", WriteTravelPictures },
	{ "quest window pictures and texts", WriteQuestPictures },
	{ "guild pictures", WriteGuildPictures },
	{ "partner window pictures", WritePartyPictures },
	{ "mall pictures", WriteMallPictures },
	{ "friend, mail and ranking pictures", WriteFriendPictures },
	{ "skill and career pictures", WriteSkillPictures },
	{ "money window pictures", WriteMoneyPictures },
	{ "minigame pictures", WriteMinigamePictures },
	{ "server game and quiz pictures", WriteServerGamePictures },
	{ "table game pictures", WriteTablePictures },
	{ "betting hall pictures", WriteBettingHallPictures },
	{ "scene events and story movies", WriteEvents },
	{ "social window pictures", WriteSocialPictures },
	{ "guild tab pictures", WriteGuildTabPictures },
	{ "world village pictures and map", WriteVillagePictures },
	{ "city building window pictures", WriteCityWindowPictures },
	{ "item-service window pictures", WriteCraftingPictures },
	{ "marriage, gift, board and photo-book pictures", WriteMarriagePictures },
	{ "damaged saves", WriteDamagedSaves },
	{ "unwritable saves", WriteUnwritableSaves },
	{ "bottom-row bar", WriteBottomRowBar },
	{ "old auto-play options profile", WriteOldRemoteProfile },
	{ "minigame explanations, big letters, crane machine", WriteMinigameExplainTexts },
	{ "pictures the other steps leave out", WriteMissingPictures },
	{ "button captions and window labels", WriteButtonCaptions },
};

// Runs every step in order; false with `error` naming the failed step.
bool MakeSampleGame(const std::filesystem::path &root, const SampleGameOptions &options, std::string &error);

} // namespace orvel::sample
