// What the developer test panels (the village build panel, the drop-down list window, the
// castle panel, the minigame window and the light and wave tuning window) need of the rest
// of the client: sending, notices, the local player, the player's city and the village
// windows, the guild windows, the scene-door routes, the battle field's heat-wave weather
// and the picture cache.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvel {

class TMAlphaLight;

// One step of a scene route: the scene and the door's two values on its side.
struct TestRouteStep {
	std::uint16_t Scene = 0;
	std::int32_t DoorX = 0;
	std::int32_t DoorY = 0;
};

// The running battle's heat-wave weather as the tuning window writes it; the light is
// nullptr when the weather has none.
struct TunedWeather {
	std::int32_t &WaveSpacing;
	std::int32_t &WaveDepth;
	std::int32_t &OffsetX;
	std::int32_t &OffsetY;
	std::int32_t &HeatBrightness;
	std::int32_t &TwistSpeed;
	std::int32_t &GroundAlpha;
	std::int32_t &CoverAlpha;
	TMAlphaLight *WaveLight;
};

// The windows the panels show or toggle.
enum class TestPanelWindow : std::uint8_t {
	MissionReview,
	HireMercenary,
	SummonMercenary,
	MakeWeapon,
	GuildStorage,
};

class TestPanelsHost {
public:
	virtual ~TestPanelsHost() = default;

	// ---- Sending through the send builder, the notice window, the local player.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	// The local player's battle role is not 0.
	virtual bool PlayerInBattle() const = 0;
	// The members of the player's team, the player included (1 without a team).
	virtual int TeamSize() const = 0;
	// Sets the stored route's step and walks the route on from it.
	virtual void ResumeStoredRoute(std::uint16_t step) = 0;

	// ---- The player's city, the strategic map and the village panel.
	virtual void EnterCityNow() = 0;
	virtual int QueuedCityTasks() const = 0;
	// Ends any building placement or move, then sets the city's pointer mode.
	virtual void EndCityPlacement(std::uint8_t pointerMode) = 0;
	// The fort check with its own notice.
	virtual bool FortAtLevel2() = 0;
	virtual void ApplyGuildWar() = 0;
	virtual void SendCityTest() = 0;
	// Flips the character manager's show-characters flag; the flag as it now is.
	virtual bool FlipShowCharacters() = 0;
	virtual void FlipStrategicManagement() = 0;
	// A line of the town message log, stamped with the frame's date and time.
	virtual void AddTownMessage(std::string_view text) = 0;
	// The city's tornado from one cell of the building grid to another.
	virtual void StartCityTornado(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) = 0;
	// The server's build-city prompt for a world cell, as if it had come.
	virtual void PromptBuildCity(std::int32_t x, std::int32_t y) = 0;

	// ---- The main button bar's layout (0 or 1).
	virtual std::uint8_t MainButtonLayout() const = 0;
	virtual void ArrangeMainButtons(std::uint8_t mode) = 0;

	// ---- Windows.
	virtual void ShowWindow(TestPanelWindow window) = 0;
	virtual void ToggleWindow(TestPanelWindow window) = 0;

	// ---- The scene-door routes: reloads the link tables, then searches; nothing when no
	// route exists.
	virtual std::optional<std::vector<TestRouteStep>> FindSceneRoute(std::uint16_t from, std::uint16_t to) = 0;

	// ---- The castle editor's watch mode without its question.
	virtual void CastleWatchMode() = 0;

	// ---- The battle field's weather; nothing without a battle field or a weather.
	virtual std::optional<TunedWeather> BattleWeather() = 0;
	// The picture cache's index of a name; below 1 when it has none.
	virtual std::int32_t PicIndex(std::string_view name) = 0;
};

// The installed host, never null: a call with none installed is a wiring fault that shows.
TestPanelsHost *TestPanels();
void SetTestPanelsHost(TestPanelsHost *host);

} // namespace orvel
