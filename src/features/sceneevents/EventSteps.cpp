// The main window's calls on the event manager and the movie.
#include "features/sceneevents/EventSteps.h"

#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "sound/Pulvi_sound.h"

namespace orvel {

void EventEnterWorld(std::uint16_t Map, std::string_view SceneName)
{
	if (EventManage == nullptr) return;
	TEventManage &m = *EventManage;
	// These flags are cleared before LoadSceneEvents runs; one left set from the last map would
	// make EventWaitsForClick, EventBusyNow, EventQuestionOpen or EventClickSwallowed go on
	// answering true in the new one.
	m.EventRunning = m.WaitingServer = m.NextResultDue = m.QuestionOpen = m.EventEnding = m.ClickConsumed = 0;
	m.PendingFight = nullptr;
	m.MusicOverride.clear();
	m.LoadSceneEvents();
	m.NpcLine.clear();
	m.PlayerLine.clear();
	m.InputText.clear();
	m.NewMapNo = Map;
	// The limit counts bytes, not characters: a name of 26 bytes keeps its first 20, a shorter or
	// empty one is kept whole.
	m.NewPlaceName = std::string(SceneName.substr(0, 20));
}

// EventEnterWorld leaves the movie alone, so entering a world needs this call as well. It works
// without the event manager.
void EventFreeMovieForEntry() { FreeStoryMovie(); }

bool EventResumeAfterBattle() { return EventManage != nullptr && EventManage->ResumeAfterBattle(); }

void EventResetForLogin()
{
	if (EventManage != nullptr) EventManage->ResetSceneEvents();
}

void EventFrameSteps()
{
	if (EventManage != nullptr) EventManage->Update();
}

void EventScanStep()
{
	if (EventManage != nullptr) EventManage->ScanTriggers();
}

void EventSceneDraw()
{
	if (EventManage != nullptr) EventManage->DrawTreasureLights();
}

bool EventWaitsForClick() { return EventManage != nullptr && EventManage->EventRunning != 0; }
bool EventQuestionOpen() { return EventManage != nullptr && EventManage->QuestionOpen != 0; }

void EventClickNpc()
{
	if (EventManage != nullptr) EventManage->ClickNpc();
}

void EventClickDoorAt(std::int32_t ScreenX, std::int32_t ScreenY)
{
	if (EventManage != nullptr) EventManage->ClickDoor(ScreenX, ScreenY);
}

// Asking does not reset the flag. It has to be cleared through EventClearClickSwallow, or the next
// click would look consumed too.
bool EventClickSwallowed() { return EventManage != nullptr && EventManage->ClickConsumed != 0; }

void EventClearClickSwallow()
{
	if (EventManage != nullptr) EventManage->ClickConsumed = 0;
}

void EventPlaySceneMusic()
{
	if (EventManage != nullptr) EventManage->PlaySceneMusic();
}

// Reads the same flag as EventWaitsForClick, so the two answers cannot differ at any one moment.
bool EventBusyNow() { return EventManage != nullptr && EventManage->EventRunning != 0; }
std::string EventInputText() { return EventManage != nullptr ? EventManage->InputText : std::string {}; }
std::int32_t EventNpcCountNow() { return EventManage != nullptr ? EventManage->Scene.NpcCount : 0; }

namespace {

std::optional<TRect> ZoneRect(const TZone *z)
{
	// Zones are kept in map coordinates; taking off the view's corner gives screen ones. A zone at
	// Left 500 with Width 64, seen from ViewX 300, spans x 200 to 264.
	if (z == nullptr) return std::nullopt;
	EventHost &host = EventHosts();
	const std::int32_t x = z->Left - host.ViewX(), y = z->Top - host.ViewY();
	return TRect { x, y, x + z->Width, y + z->Height };
}

} // namespace

std::optional<TRect> EventDoorRect(std::int32_t Slot)
{
	// Slots count from 1, so a slot equal to the count is still a valid one. An empty slot comes
	// back from ZoneRect as nullopt.
	if (EventManage == nullptr || Slot > EventManage->Scene.DoorCount) return std::nullopt;
	return ZoneRect(EventManage->Scene.Door(Slot));
}

std::optional<TRect> EventMineRect(std::int32_t Slot)
{
	// Mines is indexed directly below, so both ends of the range must be tested before that.
	if (EventManage == nullptr || Slot < 1 || Slot > EventManage->Scene.MineCount) return std::nullopt;
	return ZoneRect(EventManage->Scene.Mines[static_cast<std::size_t>(Slot)].get());
}

std::optional<TRect> EventNpcAreaRect(std::int32_t Slot)
{
	if (EventManage == nullptr || Slot > EventManage->Scene.NpcCount) return std::nullopt;
	const TRole *r = EventManage->Scene.Role(Slot);
	// A width of 0 marks a role without an area; the height is not consulted.
	if (r == nullptr || r->AreaW == 0) return std::nullopt;
	EventHost &host = EventHosts();
	// Home positions are relative to the map's origin, unlike the zones above, so the origin is
	// added before the view is taken off.
	const std::int32_t dx = host.MapOriginX() - host.ViewX(), dy = host.MapOriginY() - host.ViewY();
	// AreaW and AreaH reach out to both sides of the home point: HomeX 100, AreaW 30 and dx 20
	// give x 90 to 150, twice AreaW wide.
	return TRect { r->HomeX - r->AreaW + dx, r->HomeY - r->AreaH + dy, r->HomeX + r->AreaW + dx, r->HomeY + r->AreaH + dy };
}

bool IsInstanceMapNo(std::uint16_t Map) { return DupMisManage != nullptr && DupMisManage->IsInstanceMap(Map); }
std::uint16_t InstanceBaseMapOf(std::uint16_t Map) { return DupMisManage != nullptr ? DupMisManage->BaseMapOf(Map) : 0; }

void DescribeEvents(std::string &Out)
{
	if (EventManage != nullptr) {
		const TEventManage &m = *EventManage;
		Out += "event running " + std::to_string(m.EventRunning) + " waiting " + std::to_string(m.WaitingServer) + " due "
		    + std::to_string(m.NextResultDue) + " question " + std::to_string(m.QuestionOpen) + " trigger "
		    + std::to_string(m.TriggerKind) + " npc " + std::to_string(m.TriggerNpc) + "\n";
		Out += "event-scene " + std::to_string(m.EventFileNo) + " npcs " + std::to_string(m.Scene.NpcCount) + " doors "
		    + std::to_string(m.Scene.DoorCount) + "\n";
		if (!m.SceneMusic.empty()) Out += "scene-music " + m.SceneMusic + "\n";
		if (m.TreasureFlag != 0)
			Out += "treasure-hop npc " + std::to_string(m.TreasureNpc) + " frame " + std::to_string(m.TreasureFrame) + "\n";
		// Light slots count from 1; entry 0 is passed over.
		for (std::size_t s = 1; s < m.TreasureLights.size(); ++s) {
			const TEventManage::TEveTreasureLight &t = m.TreasureLights[s];
			if (t.Light.Active == 0) continue;
			Out += "treasure-light " + std::to_string(s) + " kind " + std::to_string(t.Kind) + " at " + std::to_string(t.X)
			    + "," + std::to_string(t.Y) + " picture " + t.Light.PicName + "\n";
		}
	}
	// From here on the lines do not depend on the event manager, so the dump still reports music
	// and movie before it exists.
	if (!CurrentMusicName.empty())
		Out += "music " + CurrentMusicName + " position " + std::to_string(MusicChannelPosition()) + "\n";
	Out += "movie-state " + std::to_string(EventHosts().MovieState()) + "\n";
	if (Movie) Out += "movie step " + std::to_string(Movie->CurrentStep) + " of " + std::to_string(Movie->StepCount) + "\n";
}

StoryBackdropState &StoryBackdrop()
{
	// Built on the first call and kept until the program ends. Callers share this one object by
	// reference, so a change made by one is seen by the rest.
	static StoryBackdropState state;
	return state;
}

} // namespace orvel
