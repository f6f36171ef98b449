// TFightManage, the one battle manager (battle engine): it lives from start-up to the end of
// the program, keeps the pointed and chosen fighters, sends the applications for battle,
// enters the battle the server opens (11/250) and leaves it again (11/0, FinishBattle).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/FightEventsHost.h"
#include "battle/FightFieldParts.h"

namespace orvel::net {
class BodyReader;
class ReceiveRegistry;
} // namespace orvel::net

namespace orvel {

class TFightField;
class TFightHum;
class THuman;
class TPlayers;

// What the manager asks of the client around it that the battle library cannot reach
// itself: the main window and its control, the windows of other subsystems, the
// connection and the notices. The shell implements it; tests record the calls.
class FightManageHost {
public:
	virtual ~FightManageHost() = default;
	// The field's own host, handed to the field the manager makes.
	virtual FightFieldHost &FieldHost() = 0;
	// The connection: the kind-11 message of a sub-code (2, 3, 10), its fields read back
	// from the manager by the battle send family.
	virtual void SendEntry(std::uint8_t Sub) = 0;
	virtual void Notice(std::string_view Text, std::uint32_t Ms) = 0;
	virtual void ChatLine(std::string_view Text, std::uint8_t R, std::uint8_t G, std::uint8_t B) = 0;
	// The main control's battle state (2 fighting, 3 leaving, 4 the leave animation), its
	// hold flag and its scene flag.
	virtual void SetControlState(std::uint8_t State) = 0;
	virtual void SetHoldFlag(std::uint8_t Value) = 0;
	// The player's battle is over: the event script that asked for it goes on.
	virtual void ResumeWaitingEvent() = 0;
	// The main window's screen transition; Done runs at its turning point.
	virtual void StartTransition(std::uint8_t Kind, std::function<void()> Done) = 0;
	virtual void ClearTransitionDone() = 0;
	virtual bool ScreenStateIs2Or16() const = 0;
	// The map view: the scroll saved before the battle comes back.
	virtual void RestoreMapView() = 0;
	virtual void SaveMapView() = 0;
	virtual void CenterMapOnPlayer() = 0;
	// The cursor kind (0 the arrow, 3 the watcher's).
	virtual void SetCursor(std::uint8_t Kind) = 0;
	// The windows around the battle (the battle bar, the status bar's battle mode, the
	// minimap frame, the judge window).
	virtual void ShowCommandButtons(bool Shown) = 0;
	virtual void DropSlotEntry(std::int32_t Slot) = 0;
	// On: the status bar's battle flag set and its battle mode; off (11/0 takes the player
	// out): the flag cleared and the battle bar released.
	virtual void SetStatusFightMode(bool On) = 0;
	virtual void SetChatFightMode(bool On) = 0;
	virtual void HideBattleWindows() = 0;
	// The form manager's group closed as each fighter is set up (the mall windows stay
	// while the player walks a route or plays automatically).
	virtual void HideFightWindows() = 0;
	virtual void HideMinimapFrame() = 0;
	virtual void ShowJudgeWindow() = 0;
	// Pictures the battle loaded, freed after it.
	virtual void UnloadPicture(std::string_view Name) = 0;
	// The big (JPEG) picture of that name, when the battle loaded it (its index at or past
	// the first index a battle's big picture takes); all big pictures, the scene map's
	// loaded again.
	virtual void UnloadBattleBigPicture(std::string_view Name) = 0;
	virtual void FreeBigPictures() = 0;
	// The skill window drops a skill target it waits for.
	virtual void CancelSkillTarget() = 0;
	// The interaction the player picked from a character's menu (the main window's mouse
	// mode: 1 fight, 3 watch, 4 join; 0 a plain click). Each application checks it first.
	virtual std::uint8_t PendingAction() const = 0;
	// The interface's scene rule: the local map forbids PK; the PK option is off.
	virtual bool SceneForbidsPk() const = 0;
	virtual bool PkSwitchedOff() const = 0;
	virtual bool InterServer() const = 0;
	virtual bool PkBarOn() const = 0;
	// Map kinds 105..107 of a character (the Cupids).
	virtual bool IsCupid(std::uint32_t Id) const = 0;
	// The mercenary window's battle marker entry whose id is Code: its id and its byte.
	virtual std::optional<std::pair<std::int32_t, std::uint16_t>> MarkerEntry(std::int32_t Code) const = 0;
	virtual void SetWatchRequest(bool On) = 0;
	// The id of the local player's partner n (1..10), 0 for none.
	virtual std::uint32_t PartnerId(std::uint8_t N) const = 0;
	// The local player's map is a sky map; its battle entry skips the transition.
	virtual bool SkyMap() const = 0;
	// The running battle ground's layers and scene map.
	virtual void SetGroundLayers(std::uint8_t Mode, std::string_view Layer1, std::string_view Layer2,
	    std::string_view Layer3, std::int32_t Value1, std::int32_t Value2)
	    = 0;
	virtual void LoadGroundMap(std::string_view Name) = 0;
	virtual void PrepareGround(std::uint8_t KindNo, std::int32_t MapNo) = 0;
	virtual void FreeGround() = 0;
	virtual void PlayEntryLight() = 0;
	// The star-sky scene closed (the main interface shown again) and a running minigame ended.
	virtual void CloseStarSky() = 0;
	virtual void EndMinigame() = 0;
	// ---- Joining a castle war while watching.
	// The castle manager's war flag and the local player on a castle map.
	virtual bool CastleWarOn() const = 0;
	virtual bool OnCastleMap() const = 0;
	// The join-war window's flag.
	virtual bool JoinWarFlag() const = 0;
	// 11/1, with the battle outcome byte of the fight test panel.
	virtual void SendLeave() = 0;
	// The fight test panel's battle outcome byte (3: the local player leaves the battle).
	virtual void SetResultStatus(std::uint8_t Status) = 0;
};

class TFightManage {
public:
	explicit TFightManage(FightManageHost &Host);
	~TFightManage();
	TFightManage(const TFightManage &) = delete;
	TFightManage &operator=(const TFightManage &) = delete;

	FightManageHost &Host() const { return host_; }

	void Reset();
	void SetSelectedTarget(std::int32_t Slot);
	void SetChosenTarget(std::int32_t Slot);

	// ---- Applications (the chosen target of the character manager; see PendingInteraction).
	void ApplyPK();
	void ChallengeClickedPlayer();
	void ApplyNpcFight();
	void ApplySpectate();
	void ApplyJoinBattle();
	void ApplyJoinNpcBattle();
	void ApplyPartnerFight();

	// ---- Entering and leaving.
	void EnterBattle(net::BodyReader &Body);
	void SetBattleMusic(std::uint8_t Kind, bool LongTurns, std::int32_t MapNo, std::uint16_t MusicNo);
	void LoadBattleMap(std::uint8_t KindNo, std::int32_t MapNo, bool StandardEntry);
	void FinishBattle();
	// The pictures loaded for this battle leave the cache, the last loaded first.
	void UnloadBattlePictures();
	void RevLeaveBattle(net::BodyReader &Body);
	void RevPlayerBattleStates(net::BodyReader &Body);
	void RevNpcStates(net::BodyReader &Body);
	void RevTransitionKind(net::BodyReader &Body);
	void RevLeaveMode(net::BodyReader &Body);
	void RevFixedPoses(net::BodyReader &Body);
	void RevStructures(net::BodyReader &Body);
	void RevStructureWord(net::BodyReader &Body);
	void RevStructureState(net::BodyReader &Body);
	void RevEnterFighters(net::BodyReader &Body);
	// ---- A round's results (50/1): each actor's outcome and its performance.
	void RevAttackSkill(net::BodyReader &Body);
	void StartResultAction(std::int32_t ActorSlot, std::int32_t TargetSlot, std::uint16_t Skill);

	// ---- Commands on the field and the move command.
	// The left button on the field while fighting.
	void FieldMouseDown();
	// The left button on the field while watching a war battle; true when a soldier menu opened.
	bool WatcherClick();
	// A click on a cell without a fighter; true when it was taken.
	bool CommandOnCell(std::int32_t X, std::int32_t Y);
	void RevJoinResult(net::BodyReader &Body);
	void EndLockTargetPick() { LockPickMode = 0; }
	void EndSoldierTargetPick();
	void SendBattleRequest4();
	// Orders the acting fighter's move (50/3) to (X, Y) when Given, else to the pointed cell.
	bool MoveCommandFighter(bool Given, std::int32_t X, std::int32_t Y);
	bool HasPendingMove() const;
	void PlaceDummyOnEmptyCell(std::int32_t X, std::int32_t Y);
	void DoubleClickField();
	// The summoned partner that a summoning skill brings along is commanded with it.
	TFightHum *MarkPartnerCommanded(std::uint32_t OwnerId, std::uint16_t SkillId);
	std::uint8_t LockPickMode = 0;
	std::uint8_t SoldierPickMode = 0;
	// ---- Weather, structure frames, war joins and the look change.
	void RevWeather(net::BodyReader &Body);
	void RevStructureFrame(net::BodyReader &Body);
	void RevStructureFrames(net::BodyReader &Body);
	void SetStructureFrames(std::int32_t Structure, std::uint8_t State, std::uint8_t Frames);
	bool TryJoinWarA();
	bool TryJoinWarB();
	void RevFighterLooks(net::BodyReader &Body);
	// ---- The server's messages during a battle, the result summary (own block).
	void SetEventsHost(FightEventsHost *Host) { events_ = Host; }
	// The installed host; with none, the fallback only tests set, else a call throws.
	FightEventsHost &Events() const;
	static void SetEventsFallback(FightEventsHost *Host);
	void RevFighterLeave(net::BodyReader &Body); // 11/1
	void RevFighterFlee(net::BodyReader &Body); // 11/17/1
	void RevItemResult(net::BodyReader &Body); // 50/2
	void RevFighterAttrs(net::BodyReader &Body); // 51/1
	void RevTurnStart(net::BodyReader &Body); // 52/1
	void RevDeadLeave(net::BodyReader &Body); // 53/3
	void RevFighterJoined(net::BodyReader &Body); // 53/5
	void RevPartnerJoined(net::BodyReader &Body); // 53/16
	void RevFighterMoved(net::BodyReader &Body); // 53/7
	void RevPlayerLift(net::BodyReader &Body); // 53/8
	void RevCommandBack(net::BodyReader &Body); // 53/15
	void RevRetreat(net::BodyReader &Body); // 11/11
	void RevAllyArrives(net::BodyReader &Body); // 53/14
	void RevAllyCall(net::BodyReader &Body); // 53/6
	void RevJoinInvite(net::BodyReader &Body); // 11/22
	void JoinCastleWar();
	// The ally's words of 53/14 (ByKind) and 53/6 in mode 1 (ByKind) or another mode.
	std::string AllyText(std::int32_t AllyId, std::uint8_t AllyKind, bool ByKind) const;
	std::int32_t FindSideOnePlayer() const;
	void RevMovePenaltyOn(net::BodyReader &Body); // 11/16/1
	void RevMovePenaltyOff(net::BodyReader &Body); // 11/16/2
	void RevExpGain(net::BodyReader &Body); // 11/18
	void RevBattleCry(net::BodyReader &Body); // 50/5
	void RevPickupEffect(net::BodyReader &Body); // 50/8
	void RevMineEffect(net::BodyReader &Body); // 50/9
	void RevFighterBeams(net::BodyReader &Body); // 53/4
	void RevMonsterMode(net::BodyReader &Body); // 53/18
	void RevComboMembers(net::BodyReader &Body); // 50/7
	// 53/19; the name RevStructureState is 11/253's.
	void RevStructureSwitch(net::BodyReader &Body);
	void RevStructureStates(net::BodyReader &Body); // 53/20
	void SetStructureState(std::uint16_t Index, std::uint8_t State, std::int32_t Shift);
	void RevStatus(net::BodyReader &Body); // 53/1
	void RevStatusSet(net::BodyReader &Body); // 50/10
	void RevStatusLink(net::BodyReader &Body); // 50/3
	void RevGuardSet(net::BodyReader &Body); // 50/4
	void RevDrainAdd(net::BodyReader &Body); // 50/13
	void RevFighterMark(net::BodyReader &Body); // 50/6
	void RevHitsToOwner(net::BodyReader &Body); // 50/11
	void RevAutoRevive(net::BodyReader &Body); // 50/12
	void RevPartnerEquipList(net::BodyReader &Body); // 11/14/1
	void RevPartnerEquipPut(net::BodyReader &Body); // 11/14/2
	void RevPartnerEquipRemove(net::BodyReader &Body); // 11/14/3
	void RevPartnerLookList(net::BodyReader &Body); // 11/14/4
	void RevPartnerLookPut(net::BodyReader &Body); // 11/14/5
	void RevPartnerLookRemove(net::BodyReader &Body); // 11/14/6
	void RevCellLookRemove(net::BodyReader &Body); // 11/14/7
	void RevCellLookPut(net::BodyReader &Body); // 11/14/8
	void RevPartnerRename(net::BodyReader &Body); // 11/14/9
	void SnapshotBeforeBattle();
	void ShowBattleResult();
	bool CommandLockAllowed() const { return true; }
	// The snapshot rows: entry 0 the local player, 1..10 its partners.
	using SnapRow = std::array<std::int32_t, 11>;
	SnapRow SnapId {}, SnapExp {}, SnapLives {}, SnapExploit {}, SnapTrust {}, SnapHate {};
	// The combination byte.
	std::uint8_t ComboByte = 0;
	// ---- End of the server's messages block.

	// ---- State (names as the battle engine uses them).
	std::uint8_t SelectedValid = 0;
	std::int32_t SelectedSlot = 0;
	std::int32_t LastSelectedSlot = 0;
	std::uint8_t SelectedKind = 0;
	std::uint8_t ChosenValid = 0;
	std::int32_t ChosenSlot = 0;
	std::int32_t LastChosenSlot = 0;
	std::uint8_t ChosenKind = 0;
	std::int32_t ApplyTargetId = 0;
	std::uint16_t ApplyTargetNo = 0;
	std::uint8_t ApplyKind = 0;
	std::uint8_t CommandMode = 0;
	std::uint8_t TransitionKind = 2;
	// Shows the timed-effect bar's leave-fight button (effect 18); the bar clears it outside
	// a battle.
	std::uint8_t LeaveFightByte = 0;
	std::uint8_t FieldHoldA = 0, FieldHoldB = 0;
	std::uint8_t NoOwnFighter = 0;
	std::uint8_t PointerOnWindow = 0;
	// Set by the field's path preview in a map battle with a fighter selected; the preview
	// then stops for the rest of that battle.
	std::uint8_t PathOff = 0;
	// Pictures and ground layers loaded for this battle, freed by FinishBattle.
	std::vector<std::string> BattlePictures;
	std::vector<std::string> GroundLayers;

private:
	void SendApplication(std::uint8_t Sub);
	bool Refuse(std::string_view Text, std::uint32_t Ms);
	bool LocalBusyRefused(bool Bath);
	// Either side in the bath refuses an application to another player.
	bool BathRefused(const TPlayers &Target);
	// The common start of the NPC and partner applications: true when they stop (with the
	// refusal's notice where there is one).
	bool NpcApplicationStopped();
	void Duel(bool PlainClick);
	bool MarkerApplication(std::uint8_t Interaction, std::uint8_t KindFor33, std::uint8_t KindFor34, bool Watch);
	void AddEntrant(net::BodyReader &Body, std::size_t At, std::uint8_t &EntryMode, bool Joining);

	FightManageHost &host_;
	std::unique_ptr<TFightField> field_;
	FightEventsHost *events_ = nullptr;
};

// The one manager; made at start-up, null before.
extern TFightManage *FightManage;
// Set while a click has opened the acting fighter's move range; the main window reads it.
extern std::uint8_t BattleClickTaken;
// The cell under the pointer the acting fighter can move to while BattleClickTaken is set, else 0, 0.
extern std::int32_t MovePreviewX, MovePreviewY;

// Registers the manager's received routes.
void RegisterFightManageReceive(net::ReceiveRegistry &Registry);
// Registers the routes of the field's items, weather, clock, goals, structure frames, looks
// and overlays.
void RegisterFieldEventReceive(net::ReceiveRegistry &Registry);
// The battle's branch of the emote handler (32/1): while the local player fights and does not
// only watch, its fighter of the player id shows the emote and the branch answers true; the
// map's emote handler calls it first and handles the body itself on false.
bool RevBattleEmote(net::BodyReader &Body);
// The fighter on the cell of body bytes At and At + 1 while a field exists; null for none.
TFightHum *FighterOnBodyCell(const net::BodyReader &Body, std::size_t At);
// Text cut to Limit bytes without splitting a two-byte character.
std::string CutWholeChars(std::string_view Text, std::size_t Limit);
// Registers the routes of the server's messages during a battle (statuses, effects, the
// fighter flow, joining).
void RegisterFightEventsReceive(net::ReceiveRegistry &Registry);
// The round's results, registered with the other battle handlers.
void RegisterFightResultsReceive(net::ReceiveRegistry &Registry);

} // namespace orvel
