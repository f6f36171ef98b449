// What the rules ask of the subsystems around them (player state and game rules): the
// local player, the notice window, the windows by class, and narrow views of the
// minigame, instance, battle-field, skill-motion, event and movie managers. The shell
// fills the links at start-up; a link left empty answers as when its object does not
// exist (no player, no window shown, no battle).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

namespace net {
class NoticeBox;
}
class RuleEffectBar;
class RuleHuman;
class RulePlayer;
class THuman;
class TThing;

// The managers the map-number rules consult.
class RuleManagers {
public:
	virtual ~RuleManagers() = default;
	virtual std::uint8_t MinigameNumber() const = 0; // 0 while no minigame runs
	virtual bool IsInstanceMap(std::uint16_t map) const = 0;
	virtual bool IsCastleMap(std::uint16_t map) const = 0;
	// The furniture manager's house owner id and the item id of placed piece 1..130.
	virtual std::int32_t HouseOwnerId() const = 0;
	virtual std::uint16_t PlacedPieceItem(int piece) const = 0;
};

// The running battle as the skill-use check reads it.
class SkillBattleField {
public:
	virtual ~SkillBattleField() = default;
	virtual int CountFighterCopies() const = 0; // copies of the current fighter
	virtual int CountSideFighters() const = 0; // fighters on the current fighter's side
	virtual std::uint8_t CurrentFighterStatus() const = 0; // 53 marks invisibility
	virtual bool CurrentFighterTransformed() const = 0;
	// The field's order counter, and fighter n's order number (-1 when the slot is empty
	// or the fighter inactive).
	virtual int OrderCounter() const = 0;
	virtual int FighterOrder(int slot) const = 0;
	// The field's flag that, with the zoom effect, turns the basic battle skills off.
	virtual bool ZoomSkillFlag() const = 0;
};

// The guild member list, slots 1..100.
class RuleGuildList {
public:
	virtual ~RuleGuildList() = default;
	virtual std::int32_t MemberId(int slot) const = 0;
	virtual std::string MemberName(int slot) const = 0;
};

// The skill motion data: a motion number's index (0 when missing), the motion count and
// each motion's five weapon-permission bytes (groups 0..4).
class SkillMotionData {
public:
	virtual ~SkillMotionData() = default;
	virtual int MotionIndexOf(std::uint16_t motionNo) const = 0;
	virtual int MotionCount() const = 0;
	virtual std::uint8_t WeaponPermission(int motionIndex, int group) const = 0;
};

// In-game windows by class name (instance 1), shown and hidden through their own
// operations.
class RuleWindows {
public:
	virtual ~RuleWindows() = default;
	virtual bool Exists(std::string_view className) const = 0;
	virtual bool Shown(std::string_view className) const = 0;
	virtual void Show(std::string_view className) = 0;
	virtual void Hide(std::string_view className) = 0;
	// The busy flag of the furniture mailbox and its reader; the partner slot the partner
	// trade window offers; the trade-lock window's lock-enabled flag.
	virtual bool Busy(std::string_view className) const = 0;
	virtual int PartnerTradeSlot() const = 0;
	virtual bool TradeLockEnabled() const = 0;
	// Closes every window of the window handler (subsystem 3).
	virtual void HideAll() = 0;
	virtual void ClearDragItem() = 0;
	// The utensil stall window emptied when the own stall closes; the utensil purchase
	// window closed when it shows the stall of this seller (true then).
	virtual void ResetUtensilStall() = 0;
	virtual bool CloseUtensilBuyerOf(std::uint32_t sellerId) = 0;
};

// The event manager's objects whose state bytes 22/12 sets: map NPC slots 1..100, event
// objects 1..300 and the second kind 1..30; a missing object is left alone.
class RuleEvents {
public:
	virtual ~RuleEvents() = default;
	virtual void SetMapNpcEventState(int slot, std::uint8_t value) = 0;
	virtual void SetEventObjectState(int number, std::uint8_t value) = 0;
	virtual void SetSecondEventObjectState(int number, std::uint8_t value) = 0;
};

// The story movie player and what its end touches: the background music, the map view,
// the zoom effect, the queue of further movies and the dialogue box.
class RuleStory {
public:
	virtual ~RuleStory() = default;
	virtual bool MovieRunning() const = 0;
	// The display state byte: 1, 3 and 4 while a movie or cut-scene runs.
	virtual std::uint8_t MovieState() const = 0;
	virtual std::string MovieMusicName() const = 0; // empty when it remembered none
	virtual std::int32_t MovieMusicPosition() const = 0;
	virtual void SetMusicPosition(std::int32_t position) = 0;
	virtual void PlayMusic(std::string_view name) = 0;
	// Answers the map-return flag and clears it.
	virtual bool TakeMapReturnFlag() = 0;
	virtual void CenterMapOnPlayer() = 0; // centred on the local player and refreshed
	virtual void FreeMovie() = 0;
	virtual void RunZoomToEnd() = 0;
	// The first queued movie name, removed from the queue; false when none waits.
	virtual bool TakeQueuedMovie(std::string &name) = 0;
	virtual void PlayMovie(std::string_view name) = 0; // a new movie made and played
	virtual void SetMovieState(std::uint8_t state) = 0;
	virtual void RefreshDialogueMouse() = 0;
};

// A question or a spoken line in the dialogue box. No handlers: the text is only shown for
// ms milliseconds. A third handler adds the third button with its two button pictures.
struct RuleQuestion {
	std::string text;
	std::int32_t ms = 0; // 0: the box waits for an answer
	std::function<void()> onOk, onCancel, onHide, onThird;
	std::string okPicture, thirdPicture;
	std::int32_t buttonWidth = 0;
	std::uint16_t speakerNpc = 0; // the NPC portrait beside the text, 0 none
	bool speakerIsPlayer = false; // the local player beside the text
};

struct RulesLinks {
	RulePlayer *player = nullptr;
	net::NoticeBox *notice = nullptr;
	const RuleManagers *managers = nullptr;
	// The running battle; answers nullptr while no battle runs.
	std::function<const SkillBattleField *()> battle;
	const SkillMotionData *motions = nullptr;
	RuleWindows *windows = nullptr;
	// The movement class (3 flies) of a vehicle item, from the vehicle tables.
	std::function<std::uint8_t(std::uint16_t vehicleItem)> rideClassOfVehicleItem;
	// Draws the character manager's battle mark centred on a screen point at an alpha.
	std::function<void(std::int32_t x, std::int32_t y, int alpha)> drawNpcMark;
	const RuleGuildList *guild = nullptr;
	// The map view's perspective mode byte; the position of a scene-element file among
	// those loaded (0 when absent).
	std::function<std::uint8_t()> perspectiveMode;
	std::function<int(std::uint16_t fileNo)> sceneElementIndex;
	RuleEvents *events = nullptr;
	RuleStory *story = nullptr;
	// The main window's memory mode (0, 1, 2), whether a map exists, the zoom-effect
	// counter, and a main-loop timer event after ms milliseconds.
	std::function<int()> memoryMode;
	std::function<bool()> mapExists;
	std::function<int()> zoomCounter;
	std::function<void(std::uint32_t ms, std::function<void()> work)> after;
	// The character's own accessory rules for extra slots 7..11 (a duplicate, a second of a
	// category, one barred by another worn accessory); none bar anything without them.
	std::function<bool(const RuleHuman &character, int slot)> accessoryExcluded;
	// A line of the chat box from a speaker id on a channel (0 system, 10 notices).
	std::function<void(std::string_view text, std::int32_t speaker, std::uint8_t channel)> chatLine;
	// The mid-screen notice window, a sound file under the program folder, the end of every
	// voice, a question of the dialogue box and the web window on the vote page.
	std::function<void(std::string_view text, int ms)> midNotice;
	std::function<void(std::string_view file)> playSound;
	std::function<void()> stopVoices;
	std::function<void(const RuleQuestion &question)> ask;
	std::function<void()> openVotePage;
	// An event runs, a story scene plays, the display is locked or a walk keeps the player
	// busy: requests of the main menu are refused without a notice.
	std::function<bool()> requestBlocked;
	// The screen block that also stops the walk by pointer.
	std::function<bool()> pointerWalkBlocked;
	// The timed-effect bar; nullptr until its window is built.
	RuleEffectBar *effectBar = nullptr;
	// The local player's bag slot 1..50; nullptr outside them or without a bag.
	std::function<TThing *(int slot)> bagSlot;
	// The item model's use test of a bag slot 1..50.
	std::function<bool(int slot)> bagSlotUsable;
	// The icon state of an item held for work (9) in bag slot 1..50 or extra bag window
	// cell slot - 50 (slots 51..75).
	std::function<std::uint8_t(int slot)> workIconState;
	std::function<void(int slot, std::uint8_t state)> setWorkIcon;
	// The picture-cache index of a picture name (-1 none); the running battle's fighter of
	// a partner NPC and its owner's id (nullptr outside a battle or when none fights).
	std::function<std::int32_t(std::string_view name)> pictureIndex;
	std::function<THuman *(std::uint32_t npcId, std::uint32_t ownerId)> partnerFighter;
	// True the first time for the shown pet's cut-scene mark, which it then tells the server.
	std::function<bool()> claimPetScene;
	// The pet status window turns to the ridden partner: its slot and partner number.
	std::function<void(std::uint8_t slot, std::uint8_t partnerNo)> showRiddenPetStatus;
	// The social window's ten per-partner ride marks cleared (a dismount, a robot mount).
	std::function<void()> clearRideMarks;
};

RulesLinks &Links();

// The running battle through the link, nullptr while none runs or without the link.
const SkillBattleField *RunningBattle();

// Shows text in the notice window when there is one.
void RuleNotice(std::string_view text, int ms);
// The same through the links above, each doing nothing while its link is empty.
void RuleMidNotice(std::string_view text, int ms);
void RuleChatLine(std::string_view text, std::uint8_t channel = 0);
void RulePlaySound(std::string_view file);

} // namespace orvel
