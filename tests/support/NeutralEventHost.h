// Neutral answers of EventHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "features/sceneevents/EventHost.h"

namespace orvel::test {

// Lets scene event code run with no windows, sound, map or fight behind it. Commands are dropped
// and questions get fixed empty answers, so setters do not affect the getters beside them. Delayed
// work is the exception: it is run on the spot, which turns a timed sequence into plain nested
// calls. The shared instance is registered as fallback during static initialisation, and a fake
// overrides what its test needs to see.
class NeutralEventHost : public EventHost {
public:
	bool WindowShown(std::string_view) const override { return false; }
	void HideWindow(std::string_view) override { }
	void OpenNpcStore(std::uint8_t, std::span<const std::uint16_t>) override { }
	void Notice(std::string_view, int) override { }
	void MessageBox(std::string_view) override { }
	void OfferChosenNpcAsPartner() override { }
	void CaptionedMessageBox(std::string_view, std::string_view) override { }
	void SetMapNpcShowState(std::string_view) override { }
	void DebugLine(std::string_view) override { }
	void HideBattleWindows() override { }
	void HideDialogueBox() override { }
	void RestoreBarWindow() override { }
	void ChatSystemLine(std::string_view) override { }
	void Send(std::uint8_t, std::uint8_t) override { }
	void ClearMapCamps() override { }
	bool IsPlaceMap(std::uint16_t) const override { return false; }
	std::uint16_t PlaceBaseMapOf(std::uint16_t) const override { return 0; }
	void ChangeMap(std::uint16_t, std::int32_t, std::int32_t) override { }
	void SetUpHouseObjects() override { }
	std::uint16_t OwnStrongholdPlace() const override { return 0; }
	std::string OwnGuildName() const override { return {}; }
	std::string AllianceHolderName(std::uint16_t) const override { return {}; }
	std::uint16_t SpaDestinationMap() const override { return 0; }
	void ClearSpaDestination() override { }
	void SendSpaRequest() override { }
	std::int32_t MapOriginX() const override { return 0; }
	std::int32_t MapOriginY() const override { return 0; }
	std::int32_t ViewX() const override { return 0; }
	std::int32_t ViewY() const override { return 0; }
	void RefreshDoorLights() override { }
	void PlaceWaymark(std::int32_t, std::int32_t) override { }
	void SetCursorInfoKind(int) override { }
	void SetScreenCursor(int) override { }
	void ClearWalkCursorFlag() override { }
	void ShowTitlePicture(std::string_view, int) override { }
	void StartTitleLight(std::string_view, std::int32_t, std::int32_t) override { }
	void ResetTitleLight() override { }
	void HideTitlePicture() override { }
	std::int32_t HouseOwnerId() const override { return 0; }
	std::string WorldPlayerName(std::int32_t) const override { return {}; }
	bool InFight() const override { return false; }
	bool BattleFieldExists() const override { return false; }
	bool MinigameRunning() const override { return false; }
	std::int32_t PlayerActionState() const override { return 0; }
	bool InnRestPending() const override { return false; }
	bool StoryScenePlaying() const override { return false; }
	bool StoryCutScenePlaying() const override { return false; }
	// The parameter is a reference to an array of exactly 15 bytes, so a pointer or an array of
	// another length does not compile; an override must keep that type.
	void SaveStoryResult(const std::uint8_t (&)[15]) override { }
	void StopSceneSounds() override { }
	void StopForMovie() override { }
	void PlayMusic(std::string_view, bool) override { }
	void StopMusic() override { }
	bool FileExists(std::string_view) const override { return false; }
	bool PlayerRobotOrFlying() const override { return false; }
	void PlaySound(std::string_view) override { }
	bool HouseMusicFlag() const override { return false; }
	void SetHouseMusicFlag(bool) override { }
	std::string HouseSongName() const override { return {}; }
	std::uint8_t MovieState() const override { return 0; }
	// The value is not stored, so MovieState still answers 0 afterwards. A test that follows a
	// movie through its states has to override both; the house music flag and the after-movie hold
	// work the same way.
	void SetMovieState(std::uint8_t) override { }
	bool AfterMovieHold() const override { return false; }
	void SetAfterMovieHold(bool) override { }
	void ClearStoryBackdrop() override { }
	// Gives the lowest draw whatever the limit, which makes random choices repeatable: a limit of
	// 5 or of 100 gives 0.
	std::int32_t RandomBelow(std::int32_t) override { return 0; }
	// Ignores the delay and runs the work before returning, so its effects are visible to the
	// caller's next line. Work that schedules itself again nests one call deeper each time and
	// needs an end condition. An empty function throws std::bad_function_call.
	void After(std::uint32_t, std::function<void()> work) override { work(); }
};

inline NeutralEventHost &TheNeutralEventHost()
{
	static NeutralEventHost neutral;
	return neutral;
}
inline const bool kNeutralEventHostInstalled = (SetEventHostFallback(&TheNeutralEventHost()), true);

} // namespace orvel::test
