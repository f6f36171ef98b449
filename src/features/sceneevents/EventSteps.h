// What the main window's steps call on the event manager, the instance mission manager
// and the story movie (events, quests and story scenes). Each does nothing before its
// object is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

// Entering the world: the event flags cleared, the scene's events loaded, the pending
// texts emptied, the scene's name and map kept; the old movie freed.
void EventEnterWorld(std::uint16_t Map, std::string_view SceneName);
void EventFreeMovieForEntry();
// The player's battle is over: an event that asked for it goes on; false when none did.
bool EventResumeAfterBattle();
// The return to login.
void EventResetForLogin();
// The in-game frame: the per-frame update, the trigger scan, the treasure lights.
void EventFrameSteps();
void EventScanStep();
void EventSceneDraw();
// The map clicks.
bool EventWaitsForClick();
bool EventQuestionOpen();
void EventClickNpc();
void EventClickDoorAt(std::int32_t ScreenX, std::int32_t ScreenY);
bool EventClickSwallowed();
void EventClearClickSwallow();
bool EventBusyNow();
// The background music of the player's map (or the event's music).
void EventPlaySceneMusic();
std::int32_t EventNpcCountNow();
// The event manager's input field (45/5).
std::string EventInputText();
// The developer zone view: door (1..300), mine (1..30) and NPC area (1..100) rectangles
// on the screen; nullopt for none.
std::optional<TRect> EventDoorRect(std::int32_t Slot);
std::optional<TRect> EventMineRect(std::int32_t Slot);
std::optional<TRect> EventNpcAreaRect(std::int32_t Slot);
// The instance maps.
bool IsInstanceMapNo(std::uint16_t Map);
std::uint16_t InstanceBaseMapOf(std::uint16_t Map);

// The story backdrop: a movie's last JPEG picture drawn behind the scene while an event runs.
struct StoryBackdropState {
	std::uint8_t Shown = 0;
	std::int32_t Pic = -1;
	std::int32_t X = 0, Y = 0;
};
StoryBackdropState &StoryBackdrop();

// The state dump's lines: the event's flags and trigger, the scene's file and counts, the
// movie's step ("event running R waiting W due D question Q trigger K npc N", "event-scene
// FILE npcs N doors D", "scene-music FILE" once one started, "movie step S of C" while a
// movie exists).
void DescribeEvents(std::string &Out);

} // namespace orvel
