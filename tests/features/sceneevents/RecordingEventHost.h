// A recording host of the event manager for the scene event tests: the messages sent (with
// the answer byte at the time) and the debug lines, in order.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "platform/TextCodec.h"
#include "support/NeutralEventHost.h"

namespace orvel {

// Answers the event manager's questions from public fields a test sets beforehand, and turns its
// commands into short strings that the test compares whole. Some fields go both ways: the movie
// state, the house music flag and the spa map are changed by the manager's own calls and read back
// later. The lists only grow, so a test that runs several cases clears them in between. Delayed
// work runs at once, so no clock is needed to see its effects.
class RecordingEventHost final : public test::NeutralEventHost {
public:
	std::vector<std::string> sent;
	std::vector<std::string> debug;
	// A random draw below n answers randomDraw, at most n - 1.
	std::int32_t randomDraw = 0;
	// For n of zero or less the answer is 0, since n - 1 would be negative. With randomDraw 9 and
	// n 4 the answer is 3.
	std::int32_t RandomBelow(std::int32_t n) override { return n > 0 ? std::min(randomDraw, n - 1) : 0; }
	std::uint8_t movie = 0;
	bool story = false, cutScene = false;
	bool StoryScenePlaying() const override { return story; }
	bool StoryCutScenePlaying() const override { return cutScene; }
	std::int32_t actionState = 0;
	bool innRest = false;
	std::int32_t PlayerActionState() const override { return actionState; }
	bool InnRestPending() const override { return innRest; }
	std::vector<std::string> cursor;
	void SetScreenCursor(int kind) override { cursor.push_back("cursor " + std::to_string(kind)); }
	void ClearWalkCursorFlag() override { cursor.emplace_back("walk cursor off"); }
	// Windows count as closed whatever was asked for, yet HideWindow still records each name, so a
	// test can count the hides.
	bool WindowShown(std::string_view) const override { return false; }
	void HideWindow(std::string_view name) override { hidden.emplace_back(name); }
	std::vector<std::string> hidden;
	void OpenNpcStore(std::uint8_t style, std::span<const std::uint16_t> ids) override
	{
		// Style 2 with ids 5 and 9 gives "2: 5 9"; an empty list leaves just "2:".
		std::string line = std::to_string(style) + ":";
		for (const std::uint16_t id : ids)
			line += " " + std::to_string(id);
		stores.push_back(line);
	}
	std::vector<std::string> stores;
	void Notice(std::string_view text, int) override { notices.emplace_back(text); }
	// Plain boxes as their text, captioned ones below as "caption / text".
	void MessageBox(std::string_view text) override { boxes.emplace_back(text); }
	// Plain and captioned boxes share this list, which keeps their order relative to each other.
	std::vector<std::string> boxes;
	void DebugLine(std::string_view text) override { debug.emplace_back(text); }
	// Each box as "caption / text", read from Big5.
	void CaptionedMessageBox(std::string_view text, std::string_view caption) override
	{
		// The caption goes first here although it is the second argument.
		boxes.push_back(platform::Big5ToUtf8(caption) + " / " + platform::Big5ToUtf8(text));
	}
	void HideDialogueBox() override { calls.emplace_back("hide dialogue"); }
	void ClearMapCamps() override { calls.emplace_back("clear camps"); }
	// Both ends are included, and every map in the range has 11197 as its base; 0 means the map
	// has none.
	bool IsPlaceMap(std::uint16_t map) const override { return map >= 63251 && map <= 63260; }
	std::uint16_t PlaceBaseMapOf(std::uint16_t map) const override { return IsPlaceMap(map) ? 11197 : 0; }
	void ChangeMap(std::uint16_t map, std::int32_t x, std::int32_t y) override
	{
		calls.push_back("map " + std::to_string(map) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	void SetUpHouseObjects() override { calls.emplace_back("house objects"); }
	std::uint16_t OwnStrongholdPlace() const override { return ownStronghold; }
	std::string OwnGuildName() const override { return "Own"; }
	std::string AllianceHolderName(std::uint16_t place) const override { return place == 63253 ? "Ally" : ""; }
	std::uint16_t SpaDestinationMap() const override { return spaMap; }
	void ClearSpaDestination() override { spaMap = 0; }
	void SendSpaRequest() override { calls.emplace_back("spa request"); }
	// Map changes, clean-up calls, sounds and the spa request share one list, so comparing it
	// whole also checks their order.
	std::vector<std::string> calls;
	std::uint16_t ownStronghold = 0, spaMap = 0;
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		// EventManage must be set before anything is sent, as its Answer is read here. Kind 24,
		// sub 5 with answer 0 gives "24/5 0".
		sent.push_back(std::to_string(kind) + "/" + std::to_string(sub) + " " + std::to_string(EventManage->Answer));
	}
	std::int32_t MapOriginX() const override { return originX; }
	std::int32_t MapOriginY() const override { return originY; }
	// Tests set these by hand and ChangeMap leaves them alone: with originX 40, a new x of 300
	// puts the player at 340.
	std::int32_t originX = 0, originY = 0;
	void ShowTitlePicture(std::string_view picture, int) override { titles.emplace_back(picture); }
	void HideTitlePicture() override { titles.emplace_back("hide"); }
	void StartTitleLight(std::string_view picture, std::int32_t x, std::int32_t y) override
	{
		titles.push_back(std::string(picture) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	std::int32_t HouseOwnerId() const override { return houseOwner; }
	std::vector<std::string> titles;
	std::vector<std::string> notices;
	std::int32_t houseOwner = 0;
	// Each start with the wait before it, as the main loop would run it.
	void PlayMusic(std::string_view file, bool) override { music.push_back(std::to_string(waited) + " " + std::string(file)); }
	std::vector<std::string> music;
	bool FileExists(std::string_view) const override { return filesExist; }
	bool filesExist = false;
	void PlaySound(std::string_view file) override { calls.push_back("sound " + std::string(file)); }
	bool HouseMusicFlag() const override { return houseFlag; }
	void SetHouseMusicFlag(bool on) override { houseFlag = on; }
	std::string HouseSongName() const override { return "BGM0047"; }
	bool houseFlag = false;
	std::uint8_t MovieState() const override { return movie; }
	void SetMovieState(std::uint8_t s) override { movie = s; }
	void After(std::uint32_t ms, std::function<void()> work) override
	{
		// The wait is noted before the work runs, so music started inside it is recorded as "200
		// Sound\BGM0001.wav"; music started outside any wait gets 0.
		waited = ms;
		work();
		waited = 0;
	}
	std::uint32_t waited = 0;
};


} // namespace orvel
