// The event manager TEventManage (events, quests and story scenes): the events of the
// scene the player stands in. It loads the scene's catalogue from the event pack, places
// the scene's NPCs, reports clicks and approaches to the server (20/1, 20/2, 20/4), runs
// the results the server sends back one at a time (20/1..20/6) and asks for the next
// with 20/6 once the client has finished its part; 20/8 ends the event.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/sceneevents/Doska_EventObject.h"
#include "features/sceneevents/Doska_EventPack.h"
#include "features/sceneevents/SceneMapChoice.h"
#include "world/Kestu_Light.h"

namespace orvel {

class THuman;
class TMapNpc;

// The 15-byte result record of 20/1..20/6.
struct rEventResult {
	std::uint8_t Extra1 = 0;
	std::uint16_t Extra2 = 0;
	std::uint8_t VoiceKey = 0;
	std::uint8_t Kind = 0;
	std::uint8_t Op = 0;
	std::uint16_t P1 = 0;
	std::uint8_t P2 = 0;
	std::int32_t Value = 0;
	std::uint16_t P3 = 0;

	// The record's 15 bytes as they travel.
	void ToBytes(std::uint8_t (&out)[15]) const;
	static rEventResult FromBytes(const std::uint8_t *in); // 15 bytes
};

struct TEventWalker {
	std::uint16_t Npc = 0; // 0 free
	std::uint8_t Speed = 0;
	std::int32_t Route = 0;
	std::uint8_t EndKind = 0;
	std::uint8_t InUse = 0;
	std::int32_t Step = 0; // the route point reached last: 0 at the start, count at the end
};

struct TTurnedNpc {
	std::uint16_t Slot = 0; // 0 free
	std::uint8_t Motion = 0;
};

// The map drawn and the event file played for a map number, by the player's house area,
// the instance groups and the place maps.
SceneMapChoice SceneMapOf(std::uint16_t MapNo);

class TEventManage {
public:
	// Opens the event pack unless told not to (a manager of a test's own scenes).
	explicit TEventManage(bool LoadPack = true);

	// ---- The pack and the scene (loading and scene changes).
	// Opens "Data\Eve.Emg" under the game folder and reads its index.
	void LoadEventIndex();
	// Loads one scene's catalogue from the pack by the decimal scene number.
	void LoadEventFile(std::string_view Name);
	void ResetSceneEvents();
	void LoadSceneEvents();
	// The scene change after a map change (NewMapNo and the rest already set).
	void OnSceneChanged();
	void PlaySceneMusic();
	// The scene's title picture, or the place or house title in the notice window.
	void ShowSceneTitle(std::uint16_t MapNo);
	std::uint16_t TitleMap = 0; // the map whose title was shown last
	// The event file played for a map number (SceneMapOf).
	std::string EventFileNameOf(std::uint16_t MapNo) const;

	// ---- Triggers and the exchange.
	void ClickNpc();
	bool ClickDoor(std::int32_t ScreenX, std::int32_t ScreenY);
	bool IsOnEventDoor() const;
	// A door entered by a pick-area click of a story scene; the story player sends the
	// door trigger itself.
	void EnterDoor(std::uint16_t Slot);
	// The story-scene pointer window's leave: its saved result runs again.
	void RunSavedResult(const std::uint8_t *Record);
	void ScanTriggers();
	void CheckDoors();
	void Update();
	// A window the event opened has closed: the next result is due. Outside an event there
	// is nothing to ask for, so no request goes out.
	void HoldEvents()
	{
		if (EventRunning != 0) NextResultDue = 1;
	}
	// The battle an event asked for is over: the event goes on with its next result.
	// False when no event waits for a battle.
	bool ResumeAfterBattle()
	{
		if (PendingFight == nullptr) return false;
		PendingFight = nullptr;
		WaitingServer = 0;
		NextResultDue = 1;
		return true;
	}
	std::int32_t AddRouteWalker(std::uint16_t Npc, std::uint8_t Speed, std::uint8_t Kind, std::int32_t Route);
	void RemoveWalker(std::int32_t Index);
	std::int32_t FindWalker(std::uint16_t Npc) const;
	void ClearWalkers();
	static std::uint8_t VoiceVariant(std::uint16_t Scene, std::uint32_t NpcId, std::uint8_t VoiceKey);
	void OnBattleTalkClick();
	// The text 20/20 shows, empty for none.
	std::string RefusalNoticeText() const;

	// ---- Received results (kind 20) and their interpreter.
	void RevResult(const rEventResult &Result);
	void RevSimple(std::uint8_t Sub); // 20/7..20/17
	void Inter_RunResults();
	void EndEvent(); // 20/8

	// ---- Talk and question results.
	std::int32_t AddTurnedNpc(std::uint16_t Slot);
	bool ReleaseTurnedNpc(std::uint16_t Slot);
	void RestoreTurnedNpcs();
	void ClearTurnedNpcs();
	void TakeTalkPose(std::uint8_t Turns);
	void AnswerOk();
	void AnswerCancel();
	void AnswerClose();
	void AnswerChoice(std::int32_t Row);
	// A service window's answer code (20..29 its answer buttons) sent with 20/9.
	void AnswerWith(std::uint8_t Code);

	// ---- Treasure hops and notices.
	void StartTreasure(std::uint8_t Flag, std::uint16_t Slot);
	void UpdateTreasure();
	void RevEventNotice(std::uint8_t Code, std::int32_t Value, std::uint8_t Extra);
	void ShowTreasureLight(std::int32_t X, std::int32_t Y, std::uint8_t Kind, std::uint16_t ItemId);
	std::int32_t FreeTreasureLightSlot();
	void StopOldestTreasureLight();
	// The six lights at their map points, each frame of the scene.
	void DrawTreasureLights();

	// ---- State.
	TEventPack Pack;
	TEventCatalogue Scene;
	std::uint16_t EventFileNo = 0;

	std::uint8_t EventRunning = 0;
	// The map the last NPC click happened on, and whether it hid the active partner (the
	// partner itself stood in the scene); the end of the event undoes both.
	std::uint16_t TriggerMapNo = 0;
	std::uint8_t PartnerHidden = 0;
	// Set while a star gained from a map NPC waits to be seen in the star sky: NPC clicks
	// are refused and no next result is asked for until the sky closes.
	std::uint8_t StarEventFlag = 0;
	const void *TriggerObject = nullptr; // the role or door whose event runs
	std::uint8_t ChaseActive = 0;
	std::int32_t ChaseNpc = 0;
	std::uint16_t TriggerNpc = 0, TriggerScene = 0;
	std::uint8_t TriggerKind = 0;
	std::uint16_t TriggerDoor = 0, DoorScene = 0;
	std::uint8_t DoorTriggerKind = 0;
	std::uint8_t NextResultDue = 0;
	std::uint8_t WaitingServer = 0;
	// The window wait: a window a script opened answers when it closes (answered 1, its result).
	std::uint8_t WindowAnswered = 0;
	std::uint8_t WindowResult = 0;
	// The player's city's stage 1..3, stored here by the city manager; the city grid reads it.
	std::uint8_t CityStage = 1;
	std::uint8_t QuestionOpen = 0;
	std::uint8_t EventEnding = 0;
	rEventResult CurrentResult;
	std::int32_t TriggerIndex = 0;
	std::uint16_t CurrentDoor = 0;
	std::uint16_t PlayerDoor = 0; // the door the player stands in, 0 none
	// The tick count of the last scene change; nothing in this client reads it yet.
	std::uint32_t LastMapChangeTick = 0;
	// When each NPC's last approach event ended (date-time).
	std::array<double, 101> ProximityTime {};
	double LastScanTime = 0;
	std::int32_t LastScanX = 0, LastScanY = 0;
	std::uint8_t ClickConsumed = 0;
	std::uint8_t Answer = 0;
	std::string NpcLine, PlayerLine;
	// The text an event asks the player to type, sent with 45/5; emptied on entering the world.
	std::string InputText;
	std::uint8_t RouteActive = 0;
	std::uint8_t WalkerCount = 0;
	std::array<TEventWalker, 11> Walkers {};
	std::array<TTurnedNpc, 11> TurnedNpcs {};
	// Bytes the housing code keeps here: the house look of areas 0..7 and of map 10500.
	std::array<std::uint8_t, 8> HouseLooks {};
	std::uint8_t Map10500Look = 0;
	// The depth adjustment of each map NPC slot (1..100), which other subsystems may set.
	std::array<std::int32_t, 101> NpcDepthAdjust {};
	// The interpreter's talk fields.
	std::uint16_t SpeakingNpc = 0;
	std::uint32_t TalkNpc = 0;
	std::int32_t LookX = 0, LookY = 0;
	std::uint8_t NpcTurns = 0;
	const TFight *PendingFight = nullptr;
	const TEventSurface *OpenSurface = nullptr;
	std::string MusicOverride;
	std::string SceneMusic; // the file the scene's music started last
	std::string PlaceOwnerName = " ";
	std::int32_t WatchedId = 0;
	// The scene change request.
	std::uint16_t NewMapNo = 0;
	std::int32_t NewX = 0, NewY = 0;
	std::uint8_t NewFacing = 0;
	std::string NewPlaceName;
	// The treasure hop.
	std::uint8_t TreasureFlag = 0, TreasureFrame = 0;
	double TreasureStart = 0;
	std::uint16_t TreasureNpc = 0;
	struct TEveTreasureLight {
		TLight Light;
		std::uint8_t Kind = 0; // 0 landing, 1 item
		std::int32_t X = 0, Y = 0;
	};
	std::array<TEveTreasureLight, 7> TreasureLights {}; // 1..6

private:
	void RunKind0();
	void ClearTalkLines();
	void RunTalk(); // kind 1
	void RunQuestion(); // kind 6
	void RunRoute(); // kind 4
	void RunMovie(); // kind 5
	void RunTurn(); // kinds 11 and 14
	void RunStoryLine(); // kind 24
	void RunStoryControl(); // kind 25
	void ConvertRole(std::int32_t Slot);
	void SendAnswer();
	void StartDoor(std::uint16_t Slot);
};

extern TEventManage *EventManage;

class TFollowNpc;
class TPlayer;
// The player's active partner, nullptr when none; its NPC id (0 unknown).
TFollowNpc *ActivePartnerOf(TPlayer &P);
std::uint32_t PartnerNpcId(const TFollowNpc &Partner);
// Two NPC ids of one character: the same base NPC (a record's base id, else its own id).
bool SameCharacter(std::uint32_t NpcA, std::uint32_t NpcB);
// A map NPC slot 1..100 that holds an NPC; nullptr otherwise.
TMapNpc *EventMapNpc(std::int32_t Slot);
// The point 10 pixels away in direction code 1..8 ((0, 0) for other codes).
void DirectionPoint(std::int32_t Code, std::int32_t &Dx, std::int32_t &Dy, bool &Valid);

} // namespace orvel
