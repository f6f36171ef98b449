// Neutral answers of MapHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "world/MapHost.h"

namespace orvel::test {

// Presents map code with a world where nothing moves: getters return fixed values and setters keep
// nothing, so a value written here can't be read back. Where an answer may be absent, it is an
// empty optional and not a zero. The single shared instance is registered as the fallback during
// static initialisation, before a test body runs.
class NeutralMapHost : public MapHost {
public:
	MapPoint PlayerMapPos() const override { return {}; }
	MapPoint PlayerScreenPos() const override { return {}; }
	void SetPlayerScreenPos(MapPoint) override { }
	MapPoint PlayerMovement() const override { return {}; }
	void SetPlayerMovement(MapPoint) override { }
	// Empty means that there is no driver movement at all, which a caller can tell apart from a
	// movement of zero.
	std::optional<MapPoint> DriverMovement() const override { return std::nullopt; }
	std::uint16_t PlayerMapNumber() const override { return 0; }
	std::uint8_t PlayerHouseArea() const override { return 0; }
	bool PlayerSkyView(bool) const override { return false; }
	bool PlayerChristmas() const override { return false; }
	bool PlayerCeremony() const override { return false; }
	bool PlayerViewShake() const override { return false; }
	std::int32_t PlayerShakeCounter() const override { return 0; }
	// The counter is dropped, so PlayerShakeCounter still answers 0 afterwards. A fake that tests
	// a countdown must store the value itself.
	void SetPlayerShakeCounter(std::int32_t) override { }
	std::uint8_t PlayerFightState() const override { return 0; }
	std::uint8_t BattlePhase() const override { return 0; }
	void ReportRobotForm() override { }
	void ResetBattlesSinceReload() override { }
	std::optional<std::uint8_t> SceneClass(std::uint16_t) const override { return std::nullopt; }
	std::optional<std::uint8_t> SceneEffectCode(std::uint16_t) const override { return std::nullopt; }
	std::string SceneName(std::uint16_t) const override { return {}; }
	bool IsHouseMap(std::uint16_t) const override { return false; }
	bool IsOrdinaryHouseArea(std::uint8_t) const override { return false; }
	bool IsCastleEditMap(std::uint16_t) const override { return false; }
	bool IsBgm0040Map(std::uint16_t) const override { return false; }
	bool HouseHasUtensil(std::int32_t) const override { return false; }
	std::uint8_t HouseLook(std::uint8_t) const override { return 0; }
	std::uint8_t Map10500Look() const override { return 0; }
	std::optional<MapPoint> CutSceneOrigin() const override { return std::nullopt; }
	std::optional<std::uint32_t> CutSceneTint() const override { return std::nullopt; }
	std::uint8_t MinigameNumber() const override { return 0; }
	bool QuizShown() const override { return false; }
	bool TextEditorFocused() const override { return false; }
	bool AnyElementFocused() const override { return false; }
	std::uint32_t DeveloperTint() const override { return 0; }
	// The one yes among the flags here: content counts as installed for every number asked.
	bool ContentInstalled(int) const override { return true; }
	void ShowNotice(std::string_view, std::int32_t) override { }
	std::optional<std::pair<std::int32_t, std::int32_t>> CityBuildingValues(std::int32_t) const override
	{
		return std::nullopt;
	}
	// Unlike the other plain numbers here this is -1, so a caller that accepts 0 as a picture
	// number doesn't take the answer for one.
	std::int32_t SharedStructurePicture() const override { return -1; }
	void HideSceneWindows() override { }
	void StopMusic() override { }
	void HideStructureHotKey() override { }
	void PlaceTimedEffectEntries(std::uint8_t, MapPoint, bool) override { }
	bool ShowGroundItem(std::int32_t) override { return false; }
};

inline NeutralMapHost &TheNeutralMapHost()
{
	// Built on the first call, so the reference is valid even when another static initialiser asks
	// for it first.
	static NeutralMapHost neutral;
	return neutral;
}
// Being inline, this is one variable for the whole program, however many test sources include the
// header, so the fallback is set once.
inline const bool kNeutralMapHostInstalled = (SetMapHostFallback(&TheNeutralMapHost()), true);

} // namespace orvel::test
