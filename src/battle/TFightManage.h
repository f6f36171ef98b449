// TFightManage, the one battle manager (battle engine): it lives from start-up to the end of
// the program, keeps the pointed and chosen fighters, sends the applications for battle,
// enters the battle the server opens (11/250) and leaves it again (11/0, FinishBattle).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
	// The main window's screen transition; Done runs at its turning point.
	virtual void StartTransition(std::uint8_t Kind, std::function<void()> Done) = 0;
	virtual void ClearTransitionDone() = 0;
	virtual bool ScreenStateIs2Or16() const = 0;
	// The map view: the scroll saved before the battle comes back.
	virtual void RestoreMapView() = 0;
	virtual void SaveMapView() = 0;
	// The cursor kind (0 the arrow, 3 the watcher's).
	virtual void SetCursor(std::uint8_t Kind) = 0;
	// The windows around the battle (the battle bar, the status bar's battle mode, the
	// minimap frame, the judge window).
	virtual void ShowCommandButtons(bool Shown) = 0;
	virtual void DropSlotEntry(std::int32_t Slot) = 0;
	virtual void SetStatusFightMode(bool On) = 0;
	virtual void SetChatFightMode(bool On) = 0;
	virtual void HideBattleWindows() = 0;
	virtual void HideMinimapFrame() = 0;
	virtual void ShowJudgeWindow() = 0;
	// Pictures the battle loaded, freed after it.
	virtual void UnloadPicture(std::string_view Name) = 0;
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
	    std::string_view Layer3, std::int32_t Value1, std::int32_t Value2) = 0;
	virtual void LoadGroundMap(std::string_view Name) = 0;
	virtual void PrepareGround(std::uint8_t KindNo, std::int32_t MapNo) = 0;
	virtual void FreeGround() = 0;
	virtual void PlayEntryLight() = 0;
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
	std::uint8_t FieldHoldA = 0, FieldHoldB = 0;
	std::uint8_t NoOwnFighter = 0;
	std::uint8_t PointerOnWindow = 0;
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
};

// The one manager; made at start-up, null before.
extern TFightManage *FightManage;
// Set while a click has opened the acting fighter's move range; the main window reads it.
extern std::uint8_t BattleClickTaken;
// The cell under the pointer the acting fighter can move to while BattleClickTaken is set, else 0, 0.
extern std::int32_t MovePreviewX, MovePreviewY;

// Registers the manager's received routes.
void RegisterFightManageReceive(net::ReceiveRegistry &Registry);

} // namespace orvel
