// What the event calendar, its detail window and the quest windows beside them (events,
// quests and story scenes) need of the rest of the client: the notice and dialogue boxes,
// the server, the system window's restore flag, the travel refusals and the player's walk,
// the guild, the lucky-star window, the minimap frame's activity button, scene names and
// the scene's NPCs. The mark table and the local player's marks they read themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class QuestWindowHost {
public:
	virtual ~QuestWindowHost() = default;

	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	// The dialogue box's OK and Cancel question; Cancel does nothing.
	virtual void Ask(std::string_view text, std::function<void()> ok) = 0;
	// A question asked from the OK of another: the second dialogue box, as the main box's
	// answer ends its own exchange (a question shown there again would have no buttons).
	virtual void AskInSecondBox(std::string_view text, std::function<void()> ok) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	// An automatic reconnection restores the game state.
	virtual bool Restoring() const = 0;
	// The teleport gate; it shows its own reason.
	virtual bool IsTeleportBlocked() = 0;
	// City maps of the strategy game and the castle-editing maps.
	virtual bool IsCityOrCastleEditMap(std::uint16_t map) const = 0;
	// The player stops where he stands (it sends its own message).
	virtual void StopWalking() = 0;
	// The player's own guild id is not 0.
	virtual bool InGuild() const = 0;
	// The social window's trip to the guild base, with its own refusals and message.
	virtual void GuildBaseTrip() = 0;
	virtual void ShowLuckyStar() = 0;
	// The minimap frame's activity button.
	virtual bool ActivityButtonBlinking() const = 0;
	virtual void BlinkActivityButton() = 0;
	virtual std::string SceneName(std::uint16_t map) const = 0;
	// The character manager's ready flag (the characters of the present map are placed).
	virtual bool SceneReady() const = 0;
	// The scene's NPC in slot 1..count becomes the chosen target and the player acts on it
	// as after a click; false when the slot holds none.
	virtual bool TalkToSceneNpc(std::uint16_t slot) = 0;
	// The player's travel routes: the 1-based position of the route with this id (0 when
	// none) and the map a route at a position leads to (0 none).
	virtual std::uint16_t RouteSlot(std::uint16_t routeId) const = 0;
	virtual std::uint16_t RouteDestination(std::uint16_t slot) const = 0;
	// The party finder's recruitment posting window shown for a quest (its completion id).
	virtual void OpenRecruitPosting(std::uint16_t questNumber) = 0;
	// The forum web service's topic feed; done gets it on the main thread ("" on failure).
	virtual void FetchForumFeed(std::function<void(std::string feed)> done) = 0;
	// Opens an http or https address in the user's browser; other addresses are dropped.
	virtual void OpenWebPage(std::string_view address) = 0;
	// The address of forum board 1 or 2 (a setting, empty when none).
	virtual std::string ForumBoardAddress(int board) const = 0;
	// The minimap frame's forum button.
	virtual void BlinkForumButton() = 0;
	// Windows of other subsystems by their global name.
	virtual void ShowWindow(std::string_view name) = 0;
	virtual void HideWindow(std::string_view name) = 0;
};

void SetQuestWindowHost(QuestWindowHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
QuestWindowHost *QuestWindows();

} // namespace orvel
