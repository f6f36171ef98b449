// Neutral answers of SceneHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "actors/SceneHost.h"

namespace orvel::test {

// Gives scene code an 800 by 600 screen with nothing on it: no map, city or house, and no camps,
// ground items or battle markers. Drawing and stepping calls are swallowed, and queries return
// fixed values. Most flags are off, but some label settings are on, so label code can still be
// reached when a test adds figures. The shared instance is registered as the fallback during
// static initialisation.
class NeutralSceneHost : public SceneHost {
public:
	// Null stands for no map at all, so a test whose code reads the map must override this.
	TMap *Map() override { return nullptr; }
	bool SceneHasEffect3() const override { return false; }
	bool SceneBlocked() const override { return false; }
	bool OverlayBlocked() const override { return false; }
	// True agrees with NeutralMovingHost, whose StarSkyMode is 0. A fake that changes one should
	// change the other if the tested code asks both.
	bool StarSkyModeZero() const override { return true; }
	std::uint8_t NpcType(std::uint32_t) const override { return 0; }
	std::int32_t NpcDepthAdjust(std::int32_t) const override { return 0; }
	bool IsRobotOrFlying(const THuman &) const override { return false; }
	std::uint8_t MapKindOfId(std::uint32_t) const override { return 0; }
	// Returns false and leaves the reference parameter untouched, so its value means something
	// only after a true answer.
	bool SeatDepthY(std::uint16_t, std::int32_t &) const override { return false; }
	bool CastleWar() const override { return false; }
	std::int32_t WarNpcSlot(int) const override { return 0; }
	// City and House both answer null, which is how a scene outdoors and outside a city looks
	// here. NeutralSceneCity and NeutralSceneHouse serve as the objects to return when a test
	// needs one.
	SceneCity *City() override { return nullptr; }
	SceneHouse *House() override { return nullptr; }
	void CenterView(std::int32_t, std::int32_t) override { }
	void ShowNotice(std::string_view, std::int32_t) override { }
	void PlayMusicAfter(std::uint32_t, std::string) override { }
	std::string MapMusic(std::uint16_t) const override { return {}; }
	bool NpcTrainable(std::uint32_t) const override { return false; }
	std::uint8_t NpcByte89(std::uint32_t) const override { return 0; }
	SceneCamp CampAt(std::int32_t) const override { return {}; }
	SceneGroundItem GroundItemAt(std::int32_t) const override { return {}; }
	// The list is cleared and not merely left alone, because a caller may pass the same vector
	// again. If it came in with 3 entries from an earlier call, leaving it would report 3 camps;
	// here it goes back with 0. GroundItemsPresent follows the same rule.
	void CampsPresent(std::vector<SceneCampSlot> &out) const override { out.clear(); }
	void GroundItemsPresent(std::vector<SceneGroundItemSlot> &out) const override { out.clear(); }
	// No marker exists for any number, so the caller gets null and must not dereference it.
	THuman *BattleMarker(int) override { return nullptr; }
	THuman *BattleMarkerToWalk(int) override { return nullptr; }
	void DrawGroundObject(std::int32_t) override { }
	void DrawTile(std::int32_t, std::int32_t) override { }
	void DrawLocalPlayer(TPlayer &) override { }
	void DrawOtherPlayer(TPlayers &) override { }
	void DrawPartner(TFollowNpc &) override { }
	void StepNpc(TMapNpc &) override { }
	void DrawEmote(THuman &) override { }
	void StepPlayerEffects(std::int32_t) override { }
	void DrawCamp(std::int32_t) override { }
	void DrawCampLabel(std::int32_t) override { }
	void PaintGroundItem(std::int32_t) override { }
	void DrawStallSign(THuman &, std::int32_t, std::int32_t) override { }
	bool GuildEmblemsOn() const override { return false; }
	bool HasGuildEmblem(std::int32_t guildIndex) const override
	{
		(void)guildIndex;
		// No guild has an emblem, in line with GuildEmblemsOn being false. A fake that shows
		// emblems needs both answers changed.
		return false;
	}
	void DrawGuildEmblemAt(std::int32_t guildIndex, std::int32_t x, std::int32_t y) override
	{
		(void)guildIndex, (void)x, (void)y;
	}
	void DrawSpecialFloorLabel() override { }
	bool IsCastleDefenceNpc(std::uint32_t) const override { return false; }
	bool IsCityGuardNpc(std::uint32_t) const override { return false; }
	bool IsCastleGateNpc(std::uint32_t) const override { return false; }
	std::string DefenderGuildName(int) const override { return {}; }
	bool PartnerJobRunning() const override { return false; }
	void ManagerPasses() override { }
	void PillarPass() override { }
	void UpdateDragItem(bool) override { }
	void SceneStep(std::string_view) override { }
	// The same -1 comes back for every name, so no name resolves to a usable index.
	std::int32_t PicIndex(std::string_view) override { return -1; }
	void DrawPicRect(std::int32_t, std::int32_t, std::int32_t, const TRect &) override { }
	void DrawPicRectAdd(std::int32_t, std::int32_t, std::int32_t, std::uint8_t, const TRect &) override { }
	void DrawPicRectAlpha(std::int32_t, std::int32_t, std::int32_t, std::uint8_t, const TRect &) override { }
	void DrawTextBox(std::int32_t, std::int32_t, std::uint8_t, TColor, std::string_view) override { }
	void DrawTextLine(std::int32_t, std::int32_t, TColor, std::string_view) override { }
	// A real size instead of 0, so code that centres or clips against the screen gets ordinary
	// numbers: the middle is 400, 300.
	std::int32_t ScreenWidth() const override { return 800; }
	std::int32_t ScreenHeight() const override { return 600; }
	// True for every number asked. Together with the info modes of 1 below, this differs from the
	// zeros and false answers around it.
	bool HumInfo(int) const override { return true; }
	std::uint8_t PlayerInfoMode() const override { return 1; }
	std::uint8_t PartnerInfoMode() const override { return 1; }
	bool ShowServerTags() const override { return false; }
	std::uint8_t PvpInfoMode() const override { return 0; }
	std::string ServerName(std::uint16_t) const override { return {}; }
	bool HumInfoWindowShown() const override { return false; }
	bool StarSkyHidesLabels() const override { return false; }
	bool SceneFiguresHidden() const override { return false; }
	bool BattleFieldShown() const override { return false; }
	bool SiegeBattle() const override { return false; }
	// Zero, so a test that scales or divides by the zoom has to supply its own value.
	double BattleZoom() const override { return 0; }
	bool HidesPlayerLines(const THuman &) const override { return false; }
	// Every text passes, so a test of text that is refused must override this.
	bool IsTextClean(std::string_view) const override { return true; }
	// One and not zero, so a caller that divides by the width doesn't divide by zero.
	std::int32_t FrameWidth(const THuman &) const override { return 1; }
	NpcLabelFrame NpcFrame(const THuman &) const override { return {}; }
	NpcLabelFrame DisguiseFrame(const THuman &, std::uint8_t) const override { return {}; }
};

inline NeutralSceneHost &TheNeutralSceneHost()
{
	// The object lasts until static destruction, so the pointer registered below stays valid while
	// tests run.
	static NeutralSceneHost neutral;
	return neutral;
}
// The variable exists for its initialiser: the setter runs, and the comma operator supplies the
// true that is stored.
inline const bool kNeutralSceneHostInstalled = (SetSceneHostFallback(&TheNeutralSceneHost()), true);

} // namespace orvel::test
