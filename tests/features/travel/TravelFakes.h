// A travel host for the travel windows' tests: pictures and tiled pictures of known
// colours, an in-memory "user\Map\" folder, a fake clock, the player, the battle and the
// mark table as plain fields, and a record of what was sent, noticed and asked.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/travel/TravelHost.h"

namespace orvel::test {

// A tiled picture kept as a map of tile pixels keyed by (column, row). Tile() looks in missing
// first, then failing, then tiles, so a tile listed in both sets comes back null and does not
// throw.
struct FakeTiled {
	std::int32_t cols = 0, rows = 0;
	std::set<std::pair<int, int>> missing; // tiles without pixels
	std::set<std::pair<int, int>> failing; // tiles whose decode throws
	std::map<std::pair<int, int>, std::vector<std::uint16_t>> tiles;
};

// The defaulted comparison lets a test compare the whole sent list with an expected one in a
// single check.
struct SentRequest {
	int kind, sub, param;
	bool operator==(const SentRequest &) const = default;
};

// The colour of tile (col, row) of tiled picture t: never 0, so never the key.
inline std::uint16_t TileColour(int t, int col, int row)
{
	// Tile (2, 3) of picture 0 gives 0x1000 + 0x200 + 0x30 + 1 = 0x1231. The last hex digit stays
	// 1 even when the cast cuts off high bits, which is why the result cannot be 0. Colours within
	// a picture are distinct up to 16 columns and 16 rows; row 16 would equal row 0 of the next
	// column.
	return static_cast<std::uint16_t>(0x1000 * (t + 1) + 0x100 * col + 0x10 * row + 1);
}

// Tests write the public fields to set the scene and read the recording lists afterwards. Getters
// read the fields at call time, so a change made in mid-test is seen by the next call.
class FakeTravelHost : public TravelHost {
public:
	bool restoring = false;
	std::uint32_t localId = 1;
	std::map<std::uint16_t, std::string> markNames;
	// An unknown id leaves name as the caller passed it. The names are separate from marks, which
	// MarkSet reads, and from markTable, which MarkRecord reads; a test fills each one it needs.
	bool MarkById(std::uint16_t id, std::string &name) const override
	{
		const auto it = markNames.find(id);
		if (it == markNames.end()) return false;
		name = it->second;
		return true;
	}
	std::map<std::uint32_t, TravelCharacter> characters;
	// One log shared by level draws, whisper targets, the create-room call and quest details, so a
	// test can also check the order between them.
	std::vector<std::string> partyCalls;
	bool Restoring() const override { return restoring; }
	std::uint32_t LocalPlayerId() const override { return localId; }
	TravelCharacter CharacterById(std::uint32_t id) const override
	{
		const auto it = characters.find(id);
		return it != characters.end() ? it->second : TravelCharacter {};
	}
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) override
	{
		partyCalls.push_back("level " + std::to_string(level) + " at " + std::to_string(x) + "," + std::to_string(y));
	}
	void SetWhisperTarget(std::uint32_t id) override { partyCalls.push_back("whisper " + std::to_string(id)); }
	// The member models: the player (self) and the world players listed in members.
	std::map<std::int32_t, TravelMember> members;
	TravelMember self;
	std::vector<std::string> drawn; // "figure slot x,y", "rank r x,y"
	std::int32_t pointerX = 0, pointerY = 0;
	// The self case is decided before the lookup, so the id is ignored for the player. A world
	// player who is not in members yields false and leaves member untouched.
	bool LoadMemberModel(std::size_t, std::int32_t id, bool isSelf, TravelMember &member) override
	{
		if (isSelf) {
			member = self;
			return true;
		}
		const auto it = members.find(id);
		if (it == members.end()) return false;
		member = it->second;
		return true;
	}
	// Figures and rank icons go into the same list, which therefore keeps the order in which they
	// were drawn over each other.
	void DrawMemberModel(std::size_t slot, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back("figure " + std::to_string(slot) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	void DrawRankIcon(std::int32_t rank, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back("rank " + std::to_string(rank) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	std::int32_t PointerX() const override { return pointerX; }
	std::int32_t PointerY() const override { return pointerY; }
	void OpenCreateIfNoRooms() override { partyCalls.push_back("create if no rooms"); }
	void OpenQuestDetail(std::uint16_t quest, bool travel) override
	{
		partyCalls.push_back("quest detail " + std::to_string(quest) + (travel ? " with travel" : ""));
	}

	// No method here advances the clock; time passes only when a test changes this field.
	std::uint32_t now = 1000;
	std::vector<std::pair<std::string, std::int32_t>> notices, notices2;
	struct Question {
		std::string text;
		std::function<void()> ok, cancel, help; // help: the share-win box's third button
	};
	std::vector<Question> asked;
	std::vector<SentRequest> sent;
	// Optional hook that lets a test answer a request from inside Send, as if the reply came at
	// once.
	std::function<void(std::uint8_t, std::uint8_t, std::int32_t)> onSend;
	int stopWalks = 0;
	// Holds only the windows shown now, whereas shownLog keeps each showing, including repeated
	// ones, and is not shortened by hiding.
	std::set<std::string> visible;
	std::vector<std::string> shownLog;
	std::map<std::string, std::pair<std::int32_t, std::int32_t>> placed;

	// Pictures by name; index = position in the list.
	struct Pic {
		std::string name;
		std::int32_t width = 0, height = 0;
		std::vector<std::uint16_t> pixels;
		bool inArchive = false; // found only after LoadBitmap
		// When false, PictureAt still reports the index and size but gives null pixels.
		bool loaded = true;
	};
	std::vector<Pic> pics;
	// Keyed by name alone: the archive argument of ArchiveSize is ignored, so equal names in
	// different archives share one size.
	std::map<std::string, std::int32_t> archiveSizes;
	std::vector<FakeTiled> tiled;
	std::map<std::string, std::int32_t> tiledByName;
	std::map<std::string, std::string> files;
	int writes = 0;

	std::int32_t cameraLeft = 0, cameraTop = 0;
	bool optionalBlock = true;
	bool hasScene = false;
	SmallMapScene currentScene;
	std::map<std::uint16_t, std::string> sceneNames;
	std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> npcs;
	TravelPlayerFacts player;
	std::vector<std::pair<std::int32_t, std::int32_t>> figures;
	std::set<std::uint16_t> marks;
	std::map<std::uint16_t, std::uint8_t> markList;
	bool introDone = true, interServer = false, spectator = false, minigame = false, teleportBlocked = false;
	bool storiesDone = false;
	bool gamePage = false, calendarPending = false;
	std::int32_t firstOpenStory = 0;
	bool mayWalk = true;
	std::vector<std::pair<std::int32_t, std::int32_t>> walks;
	int pointerWalks = 0, helpModeEnds = 0;
	std::vector<TravelMarkRecord> markTable; // index 1.. is markTable[index - 1]
	TravelBattleFacts battle;
	int goalBuilds = 0;
	std::vector<TravelFighter> fighters;
	TravelBattleGround ground;
	// Starts at 0,0, so a call to SetBattleCamera(0, 0) cannot be told from no call.
	std::pair<std::int32_t, std::int32_t> battleCamera {};
	bool battleOption = true;

	// ---- Helpers for the tests.
	std::int32_t AddPicture(const std::string &name, std::int32_t w, std::int32_t h, std::uint16_t colour,
	    bool archiveOnly = false)
	{
		// Fills the whole picture with one colour. An archive-only picture gets its index now, yet
		// Picture() does not find it by name until LoadBitmap clears the flag.
		pics.push_back({ name, w, h, std::vector<std::uint16_t>(static_cast<std::size_t>(w * h), colour), archiveOnly });
		return static_cast<std::int32_t>(pics.size()) - 1;
	}
	// Builds a full grid in which each tile is 64 x 64 pixels of its own TileColour, so a copied
	// pixel shows which tile it came from. Gaps and decode errors are added afterwards through
	// missing and failing.
	std::int32_t AddTiled(const std::string &name, int cols, int rows)
	{
		FakeTiled t;
		t.cols = cols;
		t.rows = rows;
		// Taken before the push, so it equals the position the picture will have. Reusing a name
		// points the name at the new picture, while the old one stays reachable by index.
		const int index = static_cast<int>(tiled.size());
		for (int c = 0; c < cols; ++c)
			for (int r = 0; r < rows; ++r)
				t.tiles[{ c, r }] = std::vector<std::uint16_t>(64 * 64, TileColour(index, c, r));
		tiled.push_back(std::move(t));
		tiledByName[name] = index;
		return index;
	}
	// Runs the OK or the cancel callback of the latest question; at least one must have been
	// asked. The question stays in the list, so a second call answers it again unless a newer one
	// was added. The help callback has to be called directly.
	void Answer(bool ok)
	{
		// A copy, because the callback may ask another question: growing the list could move its
		// elements and destroy the function while it runs.
		Question q = asked.back();
		(ok ? q.ok : q.cancel)();
	}

	// ---- TravelHost.
	std::uint32_t Now() const override { return now; }
	void Notice(std::string_view text, std::int32_t ms) override { notices.emplace_back(std::string(text), ms); }
	void Notice2(std::string_view text, std::int32_t ms) override { notices2.emplace_back(std::string(text), ms); }
	// The help callback is left empty here; calling an empty std::function throws
	// std::bad_function_call.
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		asked.push_back({ std::string(text), std::move(ok), std::move(cancel), {} });
	}
	void AskShareWin(std::string_view text, std::function<void()> ok, std::function<void()> cancel,
	    std::function<void()> help) override
	{
		asked.push_back({ std::string(text), std::move(ok), std::move(cancel), std::move(help) });
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		sent.push_back({ kind, sub, param });
		// Runs after the request is recorded, so the hook already finds it in sent and may itself
		// cause further sends.
		if (onSend) onSend(kind, sub, param);
	}
	void StopWalking() override { ++stopWalks; }
	bool WindowVisible(std::string_view name) const override { return visible.count(std::string(name)) != 0; }
	void ShowWindow(std::string_view name) override
	{
		visible.insert(std::string(name));
		shownLog.emplace_back(name);
	}
	void HideWindow(std::string_view name) override { visible.erase(std::string(name)); }
	// Goes through ShowWindow, so opening by toggle is logged too; closing leaves no entry.
	void ToggleWindow(std::string_view name) override
	{
		if (WindowVisible(name))
			HideWindow(name);
		else
			ShowWindow(name);
	}
	void PlaceWindow(std::string_view name, std::int32_t left, std::int32_t top) override
	{
		placed[std::string(name)] = { left, top };
	}
	void PlaySound(std::string_view) override { }
	bool SocialGamePageShown() const override { return gamePage; }
	void OpenSocialGamePage() override
	{
		// The page has its own flag and is not in visible, so WindowVisible does not report it;
		// only the opening shares the window log.
		gamePage = true;
		shownLog.emplace_back("game page");
	}
	void CloseSocialGamePage() override { gamePage = false; }
	bool CalendarEventsPending() const override { return calendarPending; }

	TravelPicture Picture(std::string_view name) override
	{
		// The first entry with this name that is not in the archive wins. A name that is absent or
		// still archived gives an empty TravelPicture.
		for (std::size_t i = 0; i < pics.size(); ++i)
			if (pics[i].name == name && !pics[i].inArchive) return PictureAt(static_cast<std::int32_t>(i));
		return {};
	}
	// Unlike the lookup by name, this does not check inArchive. The pixel pointer refers to the
	// entry's own buffer, so resizing that buffer in a test can leave the pointer dangling.
	TravelPicture PictureAt(std::int32_t index) override
	{
		if (index < 0 || static_cast<std::size_t>(index) >= pics.size()) return {};
		Pic &p = pics[static_cast<std::size_t>(index)];
		return { index, p.width, p.height, p.loaded ? p.pixels.data() : nullptr };
	}
	void LoadBitmap(std::string_view name, bool) override
	{
		// Releases each entry with this name; indices do not change and an unknown name does
		// nothing.
		for (Pic &p : pics)
			if (p.name == name) p.inArchive = false;
	}
	std::int32_t ArchiveSize(TravelArchive, std::string_view name) override
	{
		const auto it = archiveSizes.find(std::string(name));
		return it != archiveSizes.end() ? it->second : 0;
	}
	std::int32_t TiledPicture(std::string_view name) override
	{
		const auto it = tiledByName.find(std::string(name));
		// Valid() rejects -1, so passing an unknown name's result on gives 0 columns, 0 rows and
		// null tiles.
		return it != tiledByName.end() ? it->second : -1;
	}
	std::int32_t TileCols(std::int32_t t) override { return Valid(t) ? tiled[static_cast<std::size_t>(t)].cols : 0; }
	std::int32_t TileRows(std::int32_t t) override { return Valid(t) ? tiled[static_cast<std::size_t>(t)].rows : 0; }
	const std::uint16_t *Tile(std::int32_t t, std::int32_t col, std::int32_t row) override
	{
		if (!Valid(t)) return nullptr;
		FakeTiled &f = tiled[static_cast<std::size_t>(t)];
		if (f.missing.count({ col, row }) != 0) return nullptr;
		if (f.failing.count({ col, row }) != 0) throw std::runtime_error("tile decode failed");
		const auto it = f.tiles.find({ col, row });
		// A position outside the grid also ends here as null, since AddTiled stored no pixels for
		// it.
		return it != f.tiles.end() ? it->second.data() : nullptr;
	}

	std::int32_t CameraLeft() const override { return cameraLeft; }
	std::int32_t CameraTop() const override { return cameraTop; }
	// Moves the same camera that CameraLeft and CameraTop report, so code under test sees its own
	// scrolling.
	void SetSceneView(std::int32_t left, std::int32_t top) override
	{
		cameraLeft = left;
		cameraTop = top;
	}
	bool MapOptionalBlock() const override { return optionalBlock; }
	bool CurrentScene(SmallMapScene &scene) const override
	{
		if (!hasScene) return false;
		scene = currentScene;
		return true;
	}
	std::string SceneName(std::uint16_t mapNo) const override
	{
		const auto it = sceneNames.find(mapNo);
		return it != sceneNames.end() ? it->second : std::string {};
	}
	std::vector<TravelMapNpc> MapNpcs() const override { return {}; }
	std::vector<TravelEventPoint> EventPoints() const override { return {}; }
	std::array<TravelDoorLight, 31> DoorLights() const override { return {}; }
	// Reads npcs, while MapNpcs returns an empty list whatever npcs holds. For an unknown slot x
	// and y keep their values.
	bool MapNpcPosition(std::int32_t slot, std::int32_t &x, std::int32_t &y) const override
	{
		const auto it = npcs.find(slot);
		if (it == npcs.end()) return false;
		x = it->second.first;
		y = it->second.second;
		return true;
	}

	TravelPlayerFacts PlayerFacts() const override { return player; }
	void DrawSmallFigure(std::int32_t x, std::int32_t y) override { figures.emplace_back(x, y); }
	// Id 0 counts as not set, even if a test puts 0 into marks.
	bool MarkSet(std::uint16_t markId) const override { return markId != 0 && marks.count(markId) != 0; }
	bool IntroQuestDone() const override { return introDone; }
	std::uint8_t MarkListCount(std::uint16_t listNo, bool &inProgress) const override
	{
		const auto it = markList.find(listNo);
		// Being listed is what counts, not the number: an entry with count 0 returns 0 with
		// inProgress true, a list without an entry returns 0 with inProgress false.
		inProgress = it != markList.end();
		return inProgress ? it->second : 0;
	}
	bool InterServer() const override { return interServer; }
	bool SpectatorInCityWar() const override { return spectator; }
	bool MinigameRunning() const override { return minigame; }
	bool IsTeleportBlocked() override { return teleportBlocked; }
	// Both ends belong to the range: 61001 and 61501 are city maps, 61000 and 61502 are not.
	bool IsCityMap(std::uint16_t map) const override { return map >= 61001 && map <= 61501; }
	bool IsCastleEditMap(std::uint16_t map) const override { return map == 10504; }
	bool AllStoryQuestsDone() const override { return storiesDone; }
	std::int32_t FirstOpenStoryQuest() const override { return firstOpenStory; }
	bool MayWalkByMinimap() const override { return mayWalk; }
	void WalkToScreenPoint(std::int32_t x, std::int32_t y) override { walks.emplace_back(x, y); }
	void WalkToPointer() override { ++pointerWalks; }
	// Ignored: the player facts change only when a test sets them.
	void SetPlayerScreenPos(std::int32_t, std::int32_t) override { }
	void EndHelpMode() override { ++helpModeEnds; }

	std::int32_t MarkRecordCount() const override { return static_cast<std::int32_t>(markTable.size()); }
	TravelMarkRecord MarkRecord(std::int32_t index) const override
	{
		// With three records, indices 1 to 3 are valid; 0, negative values and 4 give an empty
		// record.
		if (index < 1 || static_cast<std::size_t>(index) > markTable.size()) return {};
		return markTable[static_cast<std::size_t>(index - 1)];
	}

	TravelBattleFacts Battle() const override { return battle; }
	// Reads the same field that Battle() returns, so the two answers cannot disagree.
	bool BattleExists() const override { return battle.exists; }
	void BuildGoalTexts() override { ++goalBuilds; }
	std::vector<TravelFighter> Fighters() const override { return fighters; }
	TravelBattleGround BattleGround() const override { return ground; }
	void SetBattleCamera(std::int32_t x, std::int32_t y) override { battleCamera = { x, y }; }
	bool BattleMinimapOption() const override { return battleOption; }

	bool WriteUserMapFile(std::string_view name, std::string_view bytes) override
	{
		// Counts overwrites too, so a test can tell a second save from none even when the bytes
		// are equal.
		++writes;
		files[std::string(name)] = std::string(bytes);
		return true;
	}
	bool ReadUserMapFile(std::string_view name, std::string &bytes) override
	{
		const auto it = files.find(std::string(name));
		if (it == files.end()) return false;
		bytes = it->second;
		return true;
	}

private:
	// The sign is tested before the cast, since a negative number would turn into a huge unsigned
	// one.
	bool Valid(std::int32_t t) const { return t >= 0 && static_cast<std::size_t>(t) < tiled.size(); }
};

// Installs a fake host for a test's lifetime.
class TravelHostScope {
public:
	// Declare the scope after the host: locals are destroyed in reverse order, so the host is
	// uninstalled before it dies.
	explicit TravelHostScope(TravelHost &host) { SetTravelHost(&host); }
	// Sets null, not the previous host, so after a nested scope ends no host is installed, even
	// inside the outer one.
	~TravelHostScope() { SetTravelHost(nullptr); }
	// A copy's destructor would uninstall the host while the first scope is still in use.
	TravelHostScope(const TravelHostScope &) = delete;
	TravelHostScope &operator=(const TravelHostScope &) = delete;
};

} // namespace orvel::test
