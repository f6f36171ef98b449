// The story-scene player `TAvgManage` (events, quests and story scenes): a full-screen
// background, up to four actors in a row, talk frames behind the story box, sounds and
// music, timed shakes and waits, the pick mode over marked areas of the map, and the
// cut-scene runner that plays scenes of the pack "CGEve.cmg". The event interpreter
// drives it result by result; the main loop runs its three frame steps while it is active.
//
// Other names for its operations: OpenScene is StartStory, CloseScene EndStory,
// SetBackground LoadBackground, PlaySceneSound PlayStorySound, PlacePlayerActor and
// PlaceNpcActor ShowPlayerActor and ShowNpcActor, RemoveActors ClearActors, StartShake and
// StartPause StartTimer, ActorLeave ShakeActor, PointerWindow EnterPickMode, PlayCgScene
// StartCG; the event manager's NextResultDue is its continue flag.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/events/AvgHost.h"
#include "features/events/CgEvePack.h"
#include "features/events/Yorva_CgEveStruct.h"

namespace orvel {

// One actor place of the scene.
struct TAvgHuman {
	bool Shown = false;
	std::uint8_t Kind = 0; // 1 the local player's copy, 3 an NPC
	std::uint8_t Pose = 0; // an NPC's picture variant 1..13
	std::uint8_t Expression = 0; // 0 none
	bool Shaking = false;
	std::uint32_t ShakeStart = 0;
	std::int32_t ShakeMs = 0;
	std::int32_t SlotX = 0;
	std::int32_t SlotY = 0;
	bool Aligned = false;
	std::uint32_t NpcNo = 0;
	std::uint8_t Motion = 0;
	std::uint8_t Variant = 0;
	std::int32_t IdleMs = 6000;
	std::uint32_t IdleStart = 0;

	void Reset();
};

// A pick area of "data\CgEve.dat".
struct T_CgEve {
	std::uint16_t MapNo = 0;
	std::uint8_t Group = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint16_t Width = 0;
	std::uint16_t Height = 0;
	std::int32_t TargetKind = 0; // 0 a map NPC, 1 a door
	std::int32_t TargetNo = 0;
	std::uint8_t MessageValue = 0;
	std::int32_t MarkerX = 0;
	std::int32_t MarkerY = 0;
};

inline constexpr std::size_t kPickAreaCount = 600;
inline constexpr std::string_view kPickAreaFile = "data\\CgEve.dat";

// Reads the pick areas of "data\CgEve.dat" into slots 1..600 (index 0 unused). A line that
// is not a decimal number or a 601st area ends the reading: the areas so far stay and the
// fault is logged.
std::vector<T_CgEve> ReadPickAreas(std::string_view text);

// A run-time interaction of a cut scene.
struct TSurface {
	struct Entry {
		std::uint16_t TalkId = 0;
		bool HasText = false;
		std::uint8_t Type = 0; // 1 question text, 2 button, 3 choice line, 4 other
	};
	std::array<Entry, 11> Entries {};
	std::uint8_t EntryCount = 0;
	std::uint16_t Id = 0;
	std::uint8_t Kind = 0; // the file's 1, 2, 3 as 0, 1, 3
};

struct TRunCGInfo {
	std::uint16_t Step = 0;
	std::uint8_t Cdn = 0;
	std::uint8_t Result = 0;
	std::uint8_t StepCount = 0;
	std::array<std::uint8_t, 51> Steps {}; // event numbers 1..50
	bool Prepared = false;
	bool Running = false;
	const TEveData *Eve = nullptr;

	void Reset() { *this = TRunCGInfo {}; }
};

class TAvgManage {
public:
	explicit TAvgManage(AvgHost &host);
	~TAvgManage();
	TAvgManage(const TAvgManage &) = delete;
	TAvgManage &operator=(const TAvgManage &) = delete;

	// Start-up: the pick areas and the cut-scene pack index.
	void LoadPickAreas();
	void LoadCgPack();

	// ---- The event interpreter's operations.
	void StartStory(std::int32_t Number, std::int32_t Kind);
	void EndStory(std::int32_t Mode, bool Force);
	void LoadBackground(std::int32_t Number, std::int32_t Kind);
	void PlayStorySound(std::int32_t Number, std::int32_t Kind);
	void ShowPlayerActor(std::uint8_t Pose, std::int32_t Slot, bool Aligned, std::int32_t X);
	void ShowNpcActor(std::uint32_t NpcNumber, std::uint8_t Pose, bool Aligned, std::int32_t X, std::int32_t Slot);
	void ClearActors();
	void ClearPlayerActors();
	void ClearNpcActor(std::uint32_t NpcNumber);
	void ShakeActor(std::int32_t Kind, std::uint32_t Number, std::int32_t Duration);
	// SubKind 0 or 1 the shake timer, 2 the wait timer.
	void StartTimer(std::int32_t SubKind, std::int32_t Duration);
	// The pick group is set first (its value modulo 1,000).
	void EnterPickMode(std::int32_t Mode);
	void StartCG(std::int32_t Number);

	// ---- The main loop.
	void UpdateTimers();
	void DrawBackground();
	void DrawActors();
	// Outside the game every frame, and the battle layer: ends a held scene.
	void StopStory(bool ShowInterface);
	void Reset();

	// ---- Input and the dialogue boxes.
	bool ClickPickArea(bool Flag, std::int32_t X, std::int32_t Y);
	// True when a lump under the point takes the click.
	bool ClickLump(std::int32_t X, std::int32_t Y);
	void LeaveCG();
	void DrawTalkFrames(std::int32_t X, std::int32_t Y, bool Bordered);
	void SetActorExpression(std::uint32_t Number, std::uint8_t Kind, std::uint8_t Code);

	// ---- State read by others.
	bool Active() const { return active_; }
	bool CgOn() const { return cgOn_; }
	// The runner waits for a lump click (the leave window shows then).
	bool IsCgIdle() const { return !run_.Prepared && !run_.Running; }
	bool Holding() const { return hold_; }
	std::uint8_t FrameAlpha() const { return frameAlpha_; }
	std::int32_t TalkFrameX() const { return talkFrameX_; }
	std::int32_t TalkFrameY() const { return talkFrameY_; }
	std::int32_t Background() const { return background_; }
	const std::string &BackgroundName() const { return backgroundName_; }
	const TAvgHuman &Actor(int slot) const { return actors_.at(static_cast<std::size_t>(slot)); }
	bool ShakeTimerOn() const { return shakeOn_; }
	bool WaitTimerOn() const { return waitOn_; }
	std::uint8_t ChoiceCode() const { return choice_; }
	bool Waiting() const { return waiting_; }
	const TRunCGInfo &RunState() const { return run_; }
	const TCGScene *Scene() const { return scene_.get(); }
	const std::vector<T_CgEve> &PickAreas() const { return areas_; }
	const CgEvePack &Pack() const { return pack_; }

	std::uint8_t PickGroup = 0;
	// The event manager's saved result record, kept for the pick window's leave button.
	std::array<std::uint8_t, 15> SavedResult {};

private:
	void SetActive(bool on);
	void NotifyEventManager();
	// The sound steps after a scene's end: 50 ms, the effects; 50 ms more, the scene's
	// music (and with voices, every voice).
	void StopSounds(bool musicStarted, bool voices);
	void ResetCG();
	void EndCG();
	bool LoadCGEvent(std::string_view Name);
	void RunHead();
	void SetSteps(const TCGVender &from);
	void UpdateCG();
	void PrepareCGStep();
	void RunCGResults();
	void AfterCGResults();
	bool CheckCondition(const EveBlock &block) const;
	bool CheckChoice(std::uint16_t a, std::uint16_t b) const;
	// A class-1 result; true when the list stops (it waits on a timer or a shake).
	bool RunStoryResult(const EveBlock &block);
	void RunTalkResult(const EveBlock &block);
	void ShowInteraction(const EveBlock &block);
	void DrawActor(int slot);
	// Shows the actor of a slot 1..4 of that kind at x (0: the slot's own place), y 571.
	void PlaceActor(std::int32_t Slot, std::uint8_t Kind, std::uint8_t Pose, bool Aligned, std::int32_t X);
	std::int32_t AlignX(int slot, std::int32_t x, std::uint8_t pose);
	TAvgHuman &ActorAt(int slot) { return actors_.at(static_cast<std::size_t>(slot)); }

	AvgHost &host_;
	bool active_ = false;
	std::int32_t background_ = -1;
	std::int32_t backgroundKind_ = 0;
	std::string backgroundName_;
	std::vector<T_CgEve> areas_;
	std::uint8_t frameAlpha_ = 100;
	bool shakeOn_ = false;
	std::uint32_t shakeStart_ = 0;
	std::int32_t shakeMs_ = 0;
	bool waitOn_ = false;
	std::uint32_t waitStart_ = 0;
	std::int32_t waitMs_ = 0;
	std::string wavName_, sebName_, bgmName_;
	std::array<TAvgHuman, 5> actors_ {}; // 1..4
	std::int32_t talkFrameX_ = 0;
	std::int32_t talkFrameY_ = 0;
	bool hold_ = false;
	std::int32_t talkPic_ = -1, borderPic_ = -1, border2Pic_ = -1;

	// The cut-scene runner.
	CgEvePack pack_;
	std::unique_ptr<TCGScene> scene_;
	std::array<TSurface, 51> surfaces_ {};
	std::int32_t surfaceCount_ = 0;
	TSurface current_ {};
	std::uint8_t choice_ = 0;
	TRunCGInfo run_;
	bool cgOn_ = false;
	std::uint16_t eveId_ = 0;
	std::uint8_t cdnIndex_ = 0;
	std::uint8_t resultIndex_ = 0;
	bool waiting_ = false;
	bool pending_ = false;
};

extern TAvgManage *AvgManage;

} // namespace orvel
