// What the minimap frames, the small map, the stage windows and their small neighbours
// (instances, travel and navigation) need of the rest of the game: the picture cache's
// pictures and tiles, the scene map and the battle field as plain facts, the local player,
// the refusal checks of the other subsystems, the notice boxes and the server. The running
// client installs one implementation; tests install a fake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// ---- The picture cache as the small map sees it.
struct TravelPicture {
	std::int32_t index = -1;
	std::int32_t width = 0, height = 0;
	const std::uint16_t *pixels = nullptr; // nullptr while the picture has no pixels
};

// The archive kinds of the data-size look-up: JPEG pictures and bitmaps.
enum class TravelArchive : std::uint8_t { Jpeg = 1, Bitmap = 2 };

// ---- The scene map, read once when a small map is set.
struct SmallMapPieceSource {
	std::int32_t number = 0;
	std::int32_t x = 0, y = 0;
	std::int32_t tiledIndex = -1; // the piece's tiled picture, -1 none
};

struct SmallMapObjectSource {
	bool exists = false;
	std::int32_t width = 0, height = 0;
	std::string picName;
	std::int16_t x = 0, y = 0;
};

struct SmallMapBlockCell {
	std::uint16_t blockNo = 0;
	std::uint16_t overlayNo = 0;
	std::uint8_t kind = 0; // 0: no block
	std::uint8_t variant = 0;
	std::uint8_t direction = 0; // 1..4
};

inline constexpr int kSmallMapBlockCells = 37;

struct SmallMapScene {
	std::int32_t width = 0, height = 0;
	std::int32_t originX = 0, originY = 0;
	std::uint16_t mapNo = 0;
	std::vector<SmallMapPieceSource> pieces; // at most 20
	std::vector<SmallMapObjectSource> objects; // at most 300
	bool blockMap = false;
	std::uint8_t rows = 0, cols = 0;
	// Cells [row - 1][col - 1], rows and columns from 1 to 37.
	std::vector<SmallMapBlockCell> cells = std::vector<SmallMapBlockCell>(kSmallMapBlockCells * kSmallMapBlockCells);
	const SmallMapBlockCell &Cell(int row, int col) const
	{
		return cells[static_cast<std::size_t>((row - 1) * kSmallMapBlockCells + (col - 1))];
	}
};

// ---- The sign sources of the main small map.
struct TravelMapNpc {
	std::uint8_t kind = 0;
	std::uint8_t sign = 0;
	std::int32_t x = 0, y = 0;
};
struct TravelEventPoint {
	std::uint8_t sign = 0;
	std::uint16_t destination = 0;
	std::uint8_t kind = 0;
	std::int32_t x = 0, y = 0;
};
struct TravelDoorLight {
	bool present = false;
	std::int32_t x = 0, y = 0;
};

// ---- The battle.
struct TravelFighter {
	std::uint8_t side = 0;
	std::int32_t cellX = 0, cellY = 0; // the cell's pixel position
	std::int32_t heightOffset = 0;
};

struct TravelBattleGround {
	bool exists = false;
	std::uint8_t kind = 0; // 1 a scene map, 2 one picture, 3 a tiled picture
	std::int32_t picIndex = -1; // kind 2: the ground's picture
	std::int32_t x = 0, y = 0; // kind 2: where the picture lies on the ground
	std::int32_t scrollX = 0, scrollY = 0;
	std::int32_t originX = 0, originY = 0;
};

struct TravelBattleFacts {
	bool exists = false;
	bool modeFlag = false;
	bool castleSiege = false;
	std::uint8_t kind = 0;
	std::int32_t number = 0;
	std::uint8_t playerSide = 0;
	std::int32_t cameraLeft = 0, cameraTop = 0;
	std::vector<std::string> winGoals, loseGoals;
};

// ---- A mission record of the mark table.
struct TravelMarkRecord {
	std::string name;
	std::uint16_t listNo = 0;
	std::uint16_t markId = 0;
	std::string description;
	std::uint8_t neverListed = 0;
	std::uint8_t order = 0;
	std::uint16_t locationMap = 0;
	std::uint16_t locationX = 0, locationY = 0;
};

// A character of a party finder's recruitment: the local player's own name and level when
// it is him, else the world player table's.
struct TravelCharacter {
	bool known = false;
	std::string name;
	std::uint8_t level = 0;
};

// A member model of the instance window as its page reads it.
struct TravelMember {
	std::int32_t id = 0;
	std::string name;
	std::uint8_t level = 0, element = 0, job = 0;
	std::uint8_t rank = 0; // the model's rank byte: the player's own, else what the model held
	std::string nickname;
};

// The local player as these windows read it.
struct TravelPlayerFacts {
	std::int32_t x = 0, y = 0; // map pixels
	std::uint16_t mapNo = 0;
	std::uint8_t battleState = 0; // 0 outside a battle
	std::uint8_t inBattle = 0;
	std::uint8_t teamRole = 0; // 2 a member of another player's team
	std::int32_t totalLevel = 0; // level + 120 x rebirths
	std::uint8_t houseArea = 0;
	std::uint8_t serverState = 0; // 1 blocks the guide-story button
	bool inEvent = false;
};

class TravelHost {
public:
	virtual ~TravelHost() = default;

	// ---- The screen, time and the server.
	virtual std::uint32_t Now() const = 0; // the frame's tick count in ms
	virtual void Notice(std::string_view text, std::int32_t ms) = 0; // the first notice box
	virtual void Notice2(std::string_view text, std::int32_t ms) = 0; // the second one
	// The dialogue box's OK and Cancel question.
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	// The three-button box TShareWinMsgForm: OK, Cancel and its help button.
	virtual void AskShareWin(
	    std::string_view text, std::function<void()> ok, std::function<void()> cancel, std::function<void()> help) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void StopWalking() = 0;
	// Windows of other subsystems by their global name.
	virtual bool WindowVisible(std::string_view name) const = 0;
	virtual void ShowWindow(std::string_view name) = 0;
	virtual void HideWindow(std::string_view name) = 0;
	virtual void ToggleWindow(std::string_view name) = 0;
	virtual void PlaceWindow(std::string_view name, std::int32_t left, std::int32_t top) = 0;
	virtual void PlaySound(std::string_view file) = 0;
	// The social window's minigame page: shown with its page flag set, opened, and closed
	// with the flag cleared.
	virtual bool SocialGamePageShown() const = 0;
	virtual void OpenSocialGamePage() = 0;
	virtual void CloseSocialGamePage() = 0;
	// Either of the event calendar's two pending events (the lucky star's and the nearest
	// one) that the blinking activity button still has to show.
	virtual bool CalendarEventsPending() const = 0;

	// ---- Pictures.
	virtual TravelPicture Picture(std::string_view name) = 0; // by name, -1 when unknown
	virtual TravelPicture PictureAt(std::int32_t index) = 0;
	// Registers a bitmap of the archives under Name (black colour key when keyBlack).
	virtual void LoadBitmap(std::string_view name, bool keyBlack) = 0;
	virtual std::int32_t ArchiveSize(TravelArchive archive, std::string_view name) = 0;
	// Tiled pictures: the index of a tiled picture by name (loaded from the JPEG archives
	// when needed, -1 when absent), its tile counts and one decoded 64 x 64 tile.
	virtual std::int32_t TiledPicture(std::string_view name) = 0;
	virtual std::int32_t TileCols(std::int32_t tiled) = 0;
	virtual std::int32_t TileRows(std::int32_t tiled) = 0;
	virtual const std::uint16_t *Tile(std::int32_t tiled, std::int32_t col, std::int32_t row) = 0;

	// ---- The scene.
	virtual std::int32_t CameraLeft() const = 0;
	virtual std::int32_t CameraTop() const = 0;
	virtual void SetSceneView(std::int32_t left, std::int32_t top) = 0; // the village view's drag
	virtual bool MapOptionalBlock() const = 0;
	// The current scene map as the small map reads it; false without one.
	virtual bool CurrentScene(SmallMapScene &scene) const = 0;
	virtual std::string SceneName(std::uint16_t mapNo) const = 0;
	virtual std::vector<TravelMapNpc> MapNpcs() const = 0;
	virtual std::vector<TravelEventPoint> EventPoints() const = 0;
	virtual std::array<TravelDoorLight, 31> DoorLights() const = 0; // slots 1..30
	virtual bool MapNpcPosition(std::int32_t slot, std::int32_t &x, std::int32_t &y) const = 0; // 1..100

	// ---- The local player and the rules of other subsystems.
	virtual TravelPlayerFacts PlayerFacts() const = 0;
	virtual void DrawSmallFigure(std::int32_t x, std::int32_t y) = 0; // facing 4, the small sprite
	virtual bool MarkSet(std::uint16_t markId) const = 0;
	virtual bool IntroQuestDone() const = 0; // the mark of record 13001
	virtual std::uint8_t MarkListCount(std::uint16_t listNo, bool &inProgress) const = 0;
	virtual bool InterServer() const = 0;
	virtual bool SpectatorInCityWar() const = 0;
	virtual bool MinigameRunning() const = 0;
	virtual bool IsTeleportBlocked() = 0; // shows its own reason
	virtual bool IsCityMap(std::uint16_t map) const = 0;
	virtual bool IsCastleEditMap(std::uint16_t map) const = 0;
	virtual bool AllStoryQuestsDone() const = 0;
	virtual std::int32_t FirstOpenStoryQuest() const = 0;
	// Every condition of the minimap click that lies outside the frame (in the world, not a
	// team member, no pending action, no busy byte, no minigame...).
	virtual bool MayWalkByMinimap() const = 0;
	virtual void WalkToScreenPoint(std::int32_t x, std::int32_t y) = 0;
	virtual void WalkToPointer() = 0;
	virtual void SetPlayerScreenPos(std::int32_t x, std::int32_t y) = 0;
	virtual void EndHelpMode() = 0; // the help-mode flag cleared, the kept leave result run

	// ---- The mark table.
	virtual std::int32_t MarkRecordCount() const = 0;
	virtual TravelMarkRecord MarkRecord(std::int32_t index) const = 0; // 1..count
	// The name of the mark with this id; false when the table does not hold it.
	virtual bool MarkById(std::uint16_t id, std::string &name) const = 0;

	// ---- The battle.
	virtual TravelBattleFacts Battle() const = 0;
	virtual bool BattleExists() const = 0; // Battle().exists, asked each frame without the rest
	virtual void BuildGoalTexts() = 0;
	virtual std::vector<TravelFighter> Fighters() const = 0; // the active fighters
	virtual TravelBattleGround BattleGround() const = 0;
	virtual void SetBattleCamera(std::int32_t x, std::int32_t y) = 0;
	virtual bool BattleMinimapOption() const = 0; // the developer panel's "ChkFightMap"

	// ---- The party finder.
	// An automatic reconnection restores the game state.
	virtual bool Restoring() const = 0;
	virtual std::uint32_t LocalPlayerId() const = 0;
	virtual TravelCharacter CharacterById(std::uint32_t id) const = 0;
	// The main status bar's level digits.
	virtual void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) = 0;
	// The whisper target of the chat input bar in use.
	virtual void SetWhisperTarget(std::uint32_t id) = 0;
	// The instance window's member models 1..5 (characters of map-object code -2 kept by
	// the character code): slot's model takes the local player's looks with its nickname,
	// second name and job (self), or a member's from the world player table (false when the
	// id is not there); then its standing figure (DrawRoleImage) and the status bar's rank
	// icon.
	virtual bool LoadMemberModel(std::size_t slot, std::int32_t id, bool self, TravelMember &member) = 0;
	virtual void DrawMemberModel(std::size_t slot, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawRankIcon(std::int32_t rank, std::int32_t x, std::int32_t y) = 0;
	virtual std::int32_t PointerX() const = 0; // the cursor state's pointer on the screen
	virtual std::int32_t PointerY() const = 0;
	// The instance window switches to its creation window when no instance is started and
	// its room list is empty.
	virtual void OpenCreateIfNoRooms() = 0;
	// The quest list's detail of a quest named by its start mark's id.
	virtual void OpenQuestDetail(std::uint16_t questId, bool showTravel) = 0;

	// ---- Files.
	// The program folder's "user\Map\" path of a cache file name (a bare file name).
	virtual bool WriteUserMapFile(std::string_view name, std::string_view bytes) = 0;
	virtual bool ReadUserMapFile(std::string_view name, std::string &bytes) = 0;
};

void SetTravelHost(TravelHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
TravelHost *Travel();

} // namespace orvel
