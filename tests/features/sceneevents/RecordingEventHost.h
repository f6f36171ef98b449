// A recording host of the event manager for the scene event tests: the messages sent (with
// the answer byte at the time) and the debug lines, in order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"

namespace orvel {

class RecordingEventHost final : public EventHost {
public:
	std::vector<std::string> sent;
	std::vector<std::string> debug;
	std::uint8_t movie = 0;
	bool WindowShown(std::string_view) const override { return false; }
	void HideWindow(std::string_view) override { }
	void OpenNpcStore(std::uint8_t style, std::span<const std::uint16_t> ids) override
	{
		stores.push_back(std::to_string(style) + ":" + std::to_string(ids.size()));
	}
	std::vector<std::string> stores;
	void Notice(std::string_view text, int) override { notices.emplace_back(text); }
	void MessageBox(std::string_view) override { }
	void DebugLine(std::string_view text) override { debug.emplace_back(text); }
	void HideBattleWindows() override { }
	void RestoreBarWindow() override { }
	void ChatSystemLine(std::string_view) override { }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		sent.push_back(std::to_string(kind) + "/" + std::to_string(sub) + " " + std::to_string(EventManage->Answer));
	}
	std::int32_t MapOriginX() const override { return 0; }
	std::int32_t MapOriginY() const override { return 0; }
	std::int32_t ViewX() const override { return 0; }
	std::int32_t ViewY() const override { return 0; }
	void RefreshDoorLights() override { }
	void PlaceWaymark(std::int32_t, std::int32_t) override { }
	void SetCursorInfoKind(int) override { }
	void SetScreenCursor(int) override { }
	void ShowTitlePicture(std::string_view picture, int) override { titles.emplace_back(picture); }
	void StartTitleLight(std::string_view picture, std::int32_t x, std::int32_t y) override
	{
		titles.push_back(std::string(picture) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	void ResetTitleLight() override { }
	std::int32_t HouseOwnerId() const override { return houseOwner; }
	std::string WorldPlayerName(std::int32_t) const override { return {}; }
	std::vector<std::string> titles;
	std::vector<std::string> notices;
	std::int32_t houseOwner = 0;
	bool InFight() const override { return false; }
	bool BattleFieldExists() const override { return false; }
	bool MinigameRunning() const override { return false; }
	bool StoryScenePlaying() const override { return false; }
	void SaveStoryResult(const std::uint8_t (&)[15]) override { }
	void StopSceneSounds() override { }
	void StopForMovie() override { }
	void PlayMusic(std::string_view, bool) override { }
	void StopMusic() override { }
	bool FileExists(std::string_view) const override { return false; }
	bool PlayerRobotOrFlying() const override { return false; }
	std::uint8_t MovieState() const override { return movie; }
	void SetMovieState(std::uint8_t s) override { movie = s; }
	bool AfterMovieHold() const override { return false; }
	void SetAfterMovieHold(bool) override { }
	void ClearStoryBackdrop() override { }
	std::int32_t RandomBelow(std::int32_t) override { return 0; }
};


} // namespace orvel
