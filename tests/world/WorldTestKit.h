// Shared pieces of the map and scene-effect tests: a recording picture set with named
// pictures of chosen sizes, a map host the test steers, the fake clock and seeded random
// numbers, and the map packs written into a game folder.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "sound/Hobra_WMG.h"
#include "support/FixtureSound.h"
#include "support/FixtureWorld.h"
#include "support/NeutralLightHost.h"
#include "support/NeutralMapHost.h"
#include "support/TempDir.h"
#include "world/FrameClock.h"
#include "world/Hobra_SetSceElement.h"
#include "world/Kestu_Map.h"
#include "world/LightHost.h"
#include "world/MapHost.h"
#include "world/WorldPics.h"

namespace orvel::testkit {

// Pictures known by name with a size; every draw is recorded as one line.
class RecordingPics final : public WorldPics {
public:
	// GetPixel answers pixel00 for whatever coordinates it is given. Add leaves it 0, so a test
	// that needs another colour sets it through pics with the index Add returned.
	struct Pic {
		std::string name;
		std::int32_t width = 0, height = 0;
		std::uint16_t pixel00 = 0;
	};
	// A picture the cache finds at once, or only after loading it from the archives.
	std::int32_t Add(const std::string &name, std::int32_t w, std::int32_t h, bool inArchivesOnly = false)
	{
		// An index is a position in pics, and no method of this class erases an entry, so it stays
		// good for the whole test. Adding a name twice appends a second entry and points the name
		// at the newer one; the older index still answers its own size.
		pics.push_back({ name, w, h, 0 });
		const auto index = static_cast<std::int32_t>(pics.size() - 1);
		(inArchivesOnly ? archived : cached)[name] = index;
		// For an archives-only picture this is the index GetPicIndex will give after
		// LoadPicFromArchives. Until then GetPicIndex answers -1, though the size getters already
		// accept the index.
		return index;
	}
	// The 0 returned is not a position in jpgs. The picture gets its index when
	// LoadPicFromArchives is called with kind 1, and FindJpgPic then tells it.
	std::int32_t AddJpg(const std::string &name, std::int32_t w, std::int32_t h)
	{
		jpgArchived[name] = { name, w, h, 0 };
		return 0;
	}

	// Looks only in cached, so an archived name stays unknown until it is loaded.
	std::int32_t GetPicIndex(std::string_view name) override
	{
		const auto it = cached.find(std::string(name));
		return it == cached.end() ? -1 : it->second;
	}
	std::string GetPicName(std::int32_t i) override { return Valid(i) ? pics[static_cast<std::size_t>(i)].name : ""; }
	// An invalid index has the empty name, so PicNameIs(-1, "") is true and PicNameIs(-1, "x") is
	// false.
	bool PicNameIs(std::int32_t i, std::string_view name) override { return GetPicName(i) == name; }
	std::int32_t GetPicWidth(std::int32_t i) override { return Valid(i) ? pics[static_cast<std::size_t>(i)].width : 0; }
	std::int32_t GetPicHeight(std::int32_t i) override
	{
		return Valid(i) ? pics[static_cast<std::size_t>(i)].height : 0;
	}
	std::uint16_t GetPixel(std::int32_t i, std::int32_t, std::int32_t) override
	{
		return Valid(i) ? pics[static_cast<std::size_t>(i)].pixel00 : 0;
	}
	void LoadPicFromArchives(std::string_view name, std::uint8_t kind, std::uint32_t key) override
	{
		// Recorded before the name is looked up, so a request for a picture nobody added shows in
		// calls too.
		calls.push_back("load " + std::string(name) + " kind " + std::to_string(kind) + " key " + std::to_string(key));
		const std::string n(name);
		if (kind == 1) {
			// A name already in jpgs is not appended again, so repeated loads keep its index. The
			// count test comes first because operator[] would otherwise create an empty entry for
			// an unknown name.
			if (jpgArchived.count(n) != 0 && FindJpgPic(n) == -1) jpgs.push_back(jpgArchived[n]);
			return;
		}
		// Copies the index, not the picture: both maps then point at the same entry of pics.
		if (archived.count(n) != 0) cached[n] = archived[n];
	}
	// Only records the request; the picture keeps its size, pixel and index.
	void ReloadPic(std::string_view name, std::uint8_t, std::uint32_t key) override
	{
		calls.push_back("reload " + std::string(name) + " key " + std::to_string(key));
	}
	// Only records the request. The name stays in cached, so GetPicIndex still finds the picture
	// afterwards.
	void UnloadPic(std::int32_t i) override { calls.push_back("unload " + GetPicName(i)); }
	// 0 (the default) has callers ask by name every time; a test that keeps names moves it on.
	std::uint64_t NamesRevision() override { return revision; }
	bool ListsMissedName(std::string_view) override { return false; }
	// The index is the position in jpgs and holds until FreeJpgPics empties the list.
	std::int32_t FindJpgPic(std::string_view name) override
	{
		for (std::size_t i = 0; i < jpgs.size(); ++i)
			if (jpgs[i].name == name) return static_cast<std::int32_t>(i);
		return -1;
	}
	// Takes pictures from jpgFiles, apart from the archived ones. The recorded line joins dir and
	// name with nothing between, so the separator has to be part of dir.
	void LoadJpgPic(std::string_view dir, std::string_view name) override
	{
		calls.push_back("jpgfile " + std::string(dir) + std::string(name));
		const std::string n(name);
		if (jpgFiles.count(n) != 0 && FindJpgPic(n) == -1) jpgs.push_back(jpgFiles[n]);
	}
	std::int32_t GetJpgPicWidth(std::int32_t i) override
	{
		return JValid(i) ? jpgs[static_cast<std::size_t>(i)].width : 0;
	}
	std::int32_t GetJpgPicHeight(std::int32_t i) override
	{
		return JValid(i) ? jpgs[static_cast<std::size_t>(i)].height : 0;
	}
	void FreeJpgPics() override
	{
		calls.push_back("free big pictures");
		// All big-picture indices become invalid and the next load starts again at 0. jpgArchived
		// and jpgFiles are kept, so the same names can be loaded again.
		jpgs.clear();
	}
	void DrawJpgPic(std::int32_t i, std::int32_t x, std::int32_t y, std::uint32_t key) override
	{
		Note("jpg " + JName(i) + " " + At(x, y) + " key " + std::to_string(key));
	}
	// The last argument is left out of the line, so a test cannot check it from the record.
	void DrawJpgPicSky(std::int32_t i, std::int32_t x, std::int32_t y, std::uint32_t) override
	{
		Note("sky " + JName(i) + " " + At(x, y));
	}
	void DrawPicRectKeyed(std::int32_t i, std::int32_t x, std::int32_t y, const TRect &s) override
	{
		Note("keyed " + GetPicName(i) + " " + At(x, y) + " " + Rect(s));
	}
	void DrawPicKeyed(std::int32_t i, std::int32_t x, std::int32_t y) override
	{
		Note("keyed " + GetPicName(i) + " " + At(x, y));
	}
	void DrawPicPartAdd(std::int32_t i, std::int32_t x, std::int32_t y, const TRect &s, std::uint8_t level) override
	{
		// to_string widens the byte to an int, so level 65 is written as "65" and not as a letter.
		Note("add " + GetPicName(i) + " " + At(x, y) + " " + Rect(s) + " level " + std::to_string(level));
	}
	void DrawPicAdd(std::int32_t i, std::int32_t x, std::int32_t y, std::uint8_t level) override
	{
		Note("add " + GetPicName(i) + " " + At(x, y) + " level " + std::to_string(level));
	}
	void DrawPicAlpha(std::int32_t i, std::int32_t x, std::int32_t y, std::uint8_t alpha) override
	{
		Note("alpha " + GetPicName(i) + " " + At(x, y) + " " + std::to_string(alpha));
	}
	void DrawPicRectAlpha(std::int32_t i, std::int32_t x, std::int32_t y, std::uint8_t alpha, const TRect &s) override
	{
		Note("alpha " + GetPicName(i) + " " + At(x, y) + " " + Rect(s) + " " + std::to_string(alpha));
	}
	void DrawPicScaled(std::int32_t i, std::int32_t x, std::int32_t y, const TRect &s, std::uint16_t percent) override
	{
		Note("scaled " + GetPicName(i) + " " + At(x, y) + " " + Rect(s) + " " + std::to_string(percent));
	}
	// The colour is written in decimal: 0x80000000 becomes "blend 2147483648".
	void BlendScreen(std::uint32_t argb) override { Note("blend " + std::to_string(argb)); }
	void FillRect(TRect r, TColor c) override { Note("fill " + Rect(r) + " " + std::to_string(c)); }
	void FrameRect(TRect r, TColor c, std::uint16_t w) override
	{
		Note("frame " + Rect(r) + " " + std::to_string(c) + " " + std::to_string(w));
	}
	// The colour is not recorded; only the place and the words can be compared.
	void DrawText(std::int32_t x, std::int32_t y, std::string_view text, TColor) override
	{
		Note("text " + At(x, y) + " " + std::string(text));
	}

	// draws holds just the drawing lines, while calls holds those same lines mixed with loads,
	// unloads and frees, in the order they came. Use calls when a test cares whether a load came
	// before a draw.
	std::vector<std::string> draws;
	std::vector<std::string> calls;
	std::vector<Pic> pics;
	std::map<std::string, std::int32_t> cached, archived;
	// jpgFiles has no adding method; a test that wants LoadJpgPic to succeed fills it directly.
	std::map<std::string, Pic> jpgArchived, jpgFiles;
	std::vector<Pic> jpgs;
	std::uint64_t revision = 0;

private:
	bool Valid(std::int32_t i) const { return i >= 0 && i < static_cast<std::int32_t>(pics.size()); }
	bool JValid(std::int32_t i) const { return i >= 0 && i < static_cast<std::int32_t>(jpgs.size()); }
	std::string JName(std::int32_t i) const { return JValid(i) ? jpgs[static_cast<std::size_t>(i)].name : "?"; }
	static std::string At(std::int32_t x, std::int32_t y)
	{
		return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
	}
	// Writes the four edges, not a size: a 10 by 20 rectangle at (5,5) is "[5,5,15,25]".
	static std::string Rect(const TRect &r)
	{
		return "[" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + ","
		    + std::to_string(r.Bottom) + "]";
	}
	void Note(std::string line)
	{
		// The copy has to come before the move below, which leaves line without its text.
		draws.push_back(line);
		calls.push_back(std::move(line));
	}
};

// Answers from public fields that a test sets directly, and keeps what the world code asks for in
// lists the test reads afterwards. The setters write the fields the getters read, so code that
// moves the player sees its own change.
class SteeredMapHost final : public orvel::test::NeutralMapHost {
public:
	MapPoint PlayerMapPos() const override { return mapPos; }
	MapPoint PlayerScreenPos() const override { return screenPos; }
	void SetPlayerScreenPos(MapPoint p) override { screenPos = p; }
	MapPoint PlayerMovement() const override { return movement; }
	void SetPlayerMovement(MapPoint m) override { movement = m; }
	std::optional<MapPoint> DriverMovement() const override { return driverMovement; }
	std::uint16_t PlayerMapNumber() const override { return mapNumber; }
	std::uint8_t PlayerHouseArea() const override { return houseArea; }
	// With only skyInBattle set, the answer is true for IgnoreState and false without it; with sky
	// set it is true either way.
	bool PlayerSkyView(bool IgnoreState) const override { return sky || (IgnoreState && skyInBattle); }
	bool PlayerChristmas() const override { return christmas; }
	bool PlayerCeremony() const override { return ceremony; }
	void ReportRobotForm() override { ++robotReports; }
	std::optional<std::uint8_t> SceneClass(std::uint16_t scene) const override { return Lookup(sceneClasses, scene); }
	std::optional<std::uint8_t> SceneEffectCode(std::uint16_t scene) const override
	{
		return Lookup(effectCodes, scene);
	}
	// Both ends count: 63501 and 65000 are house maps, 63500 and 65001 are not.
	bool IsHouseMap(std::uint16_t map) const override { return map >= 63501 && map <= 65000; }
	bool IsOrdinaryHouseArea(std::uint8_t area) const override
	{
		return area == 0 || area == 1 || area == 5 || area == 6;
	}
	bool IsBgm0040Map(std::uint16_t map) const override { return map == 10118 || map == 11250; }
	// utensil starts at 0, so item 0 counts as owned until a test sets another number.
	bool HouseHasUtensil(std::int32_t item) const override { return item == utensil; }
	std::uint8_t HouseLook(std::uint8_t) const override { return houseLook; }
	std::uint8_t Map10500Look() const override { return map10500Look; }
	bool PlayerViewShake() const override { return viewShake; }
	std::int32_t PlayerShakeCounter() const override { return shakeCounter; }
	void SetPlayerShakeCounter(std::int32_t counter) override { shakeCounter = counter; }
	std::int32_t SharedStructurePicture() const override { return sharedStructurePicture; }
	void PlaceTimedEffectEntries(std::uint8_t kind, MapPoint at, bool shown) override
	{
		placedEntries.push_back({ kind, at, shown });
	}
	std::uint8_t MinigameNumber() const override { return minigame; }
	std::uint32_t DeveloperTint() const override { return tint; }
	// The limit itself is not installed: with missingContentBelow at 3, level 3 is missing and
	// level 4 is there. The default 0 has every level from 1 up installed.
	bool ContentInstalled(int level) const override { return level > missingContentBelow; }
	bool AnyElementFocused() const override { return anyFocus; }
	bool TextEditorFocused() const override { return textFocus; }
	// castleEditMap 0 means there is none, and the first test keeps map 0 from matching it.
	bool IsCastleEditMap(std::uint16_t map) const override { return map != 0 && map == castleEditMap; }
	void ShowNotice(std::string_view text, std::int32_t ms) override
	{
		notices.push_back(std::string(text) + " " + std::to_string(ms));
	}
	bool ShowGroundItem(std::int32_t slot) override
	{
		shownItems.push_back(slot);
		return true;
	}
	// This and the two methods below share one list, so a test can check their order as well as
	// their presence.
	void HideSceneWindows() override { steps.emplace_back("hide scene windows"); }
	void StopMusic() override { steps.emplace_back("stop music"); }
	void HideStructureHotKey() override { steps.emplace_back("hide structure hot-key"); }

	MapPoint mapPos, screenPos { 400, 300 }, movement;
	std::optional<MapPoint> driverMovement;
	std::uint16_t mapNumber = 0;
	std::uint8_t houseArea = 0, houseLook = 0, minigame = 0, map10500Look = 0;
	bool sky = false, christmas = false, ceremony = false, viewShake = false;
	// On a sky map in a battle state: the ground objects keep their perspective, the rest is flat.
	bool skyInBattle = false;
	bool anyFocus = false, textFocus = false;
	std::uint16_t castleEditMap = 0;
	std::int32_t shakeCounter = 0, sharedStructurePicture = -1;
	std::uint32_t tint = 0;
	struct PlacedEntry {
		std::uint8_t kind;
		MapPoint at;
		bool shown;
		bool operator==(const PlacedEntry &) const = default;
	};
	std::vector<PlacedEntry> placedEntries;
	int robotReports = 0;
	std::map<std::uint16_t, std::uint8_t> sceneClasses, effectCodes;
	std::int32_t utensil = 0;
	int missingContentBelow = 0;
	std::vector<std::string> notices;
	std::vector<std::int32_t> shownItems;
	std::vector<std::string> steps; // the map change's and key scroll's window and music steps

private:
	// A scene the test did not enter gives nullopt, which differs from a scene entered with the
	// value 0.
	static std::optional<std::uint8_t> Lookup(const std::map<std::uint16_t, std::uint8_t> &m, std::uint16_t k)
	{
		const auto it = m.find(k);
		if (it == m.end()) return std::nullopt;
		return it->second;
	}
};

// Records the sounds the lights and structures play.
class RecordingLightHostForWorld final : public orvel::test::NeutralLightHost {
public:
	void PlaySound(std::string_view path) override { sounds.emplace_back(path); }
	std::vector<std::string> sounds;
};

// Installs the recording pictures, the steered host, the fake clock and a seeded random.
class WorldTest : public ::testing::Test {
protected:
	// The world code reaches these objects through global pointers, so they are installed before
	// the test body runs. The fixed seed gives each test the same random sequence, and FrameClock
	// is read only after the fake clock is in place.
	void SetUp() override
	{
		platform::SetClock(&clock);
		SetWorldPics(&pics);
		SetMapHost(&host);
		SeedWorldRandom(7);
		FrameClock = clock.TickCount();
	}
	// Runs before the members below are destroyed, so no global is left pointing at a dead object.
	// The scene map is cleared too, although SetUp does not set it, since a test may have
	// installed a map of its own.
	void TearDown() override
	{
		SetSceneMap(nullptr);
		SetMapHost(nullptr);
		SetWorldPics(nullptr);
		platform::SetClock(nullptr);
		FrameClock = 0;
	}
	// Moves the clock and FrameClock together. Advancing clock alone would leave code that reads
	// FrameClock at the old time.
	void Advance(std::uint32_t ms)
	{
		clock.Advance(ms);
		FrameClock = clock.TickCount();
	}

	// Writes a pack into the game folder and reads its index.
	THobra_WmgData WritePack(const std::string &name, const std::vector<test::PackMember> &members)
	{
		dir.Write(name, test::PackFile(members));
		auto pack = THobra_WmgData::Create(name);
		// A failed read marks the test as failed but does not stop it; the empty pack returned
		// below keeps the caller from using a missing one.
		EXPECT_TRUE(pack);
		return pack ? std::move(*pack) : THobra_WmgData();
	}

	// Sets an element up as a loaded one: its picture "FM" + number, its size and columns
	// (frames 1 to 3).
	void SetUpColumns(TSetSceElement &e, const std::string &number, std::int32_t w, std::int32_t h,
	    const std::array<std::int16_t, 3> &columns)
	{
		e.FileName = number;
		e.PicName = "FM" + number;
		// Add registers the name as cached, so looking up PicName gives this same index.
		e.PicIndex = pics.Add(e.PicName, w, h);
		e.Width = w;
		e.Height = h;
		e.ColumnCount = 3;
		// Columns is indexed by frame number, so the first value goes to Columns[1]; Columns[0] is
		// left as it was.
		std::copy(columns.begin(), columns.end(), e.Columns.begin() + 1);
		e.ResolveStagePictures();
	}

	platform::FakeClock clock { 1000 };
	RecordingPics pics;
	SteeredMapHost host;
	// Has to stay above folder, which is built from its path. Members are destroyed in reverse
	// order, so the game folder is given back while dir still exists.
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
};

} // namespace orvel::testkit
