// What the team manager, its request boxes and the team window ask of the rest of the game
// (party): the notice box, the send builder, the clock, the right-click menu's pending
// action, the local player's walk, the map view, the chat window and bars, the function
// buttons, the dragged item and the sound. The wiring answers it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class THuman;

class TeamHost {
public:
	virtual ~TeamHost() = default;

	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	virtual std::uint32_t TickMs() const = 0;
	// The right-click menu's pending player action (2 apply, 16 invite).
	virtual std::uint8_t PendingPlayerAction() const = 0;
	// The local player starts walking to a map point; false when no walk starts.
	virtual bool WalkTowards(std::int32_t x, std::int32_t y) = 0;
	virtual void CenterView(std::int32_t x, std::int32_t y) = 0;
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// The name the chat shows for a player id.
	virtual std::string TaggedName(std::uint32_t id) const = 0;
	// A plain line of the chat window on a channel with a speaker id.
	virtual void ChatLine(std::string_view text, std::uint8_t channel, std::uint32_t speakerId) = 0;
	// The function buttons' team button (1 none, 2 leader).
	virtual void SetTeamMode(std::uint8_t mode) = 0;
	// The chat bar in use leaves the team channel (4) for the local one (2).
	virtual void LeaveTeamChannel() = 0;
	virtual void DropDraggedItem() = 0;
	virtual void PlaySound(std::string_view file) = 0;
	// A question with OK and Cancel spoken by a character (none: no speaker); a duration of
	// 0 waits, else the box hides itself after it and runs hidden.
	virtual void Ask(std::string_view text, const THuman *speaker, std::int32_t ms, std::function<void()> ok,
	    std::function<void()> cancel, std::function<void()> hidden, bool leaderBox)
	    = 0;
	// The local player's walk reset (88/102 goes out with it).
	virtual void ResetWalkState() = 0;
	// The local player fights or watches a battle: its battle state, 0 outside.
	virtual std::uint8_t BattleState() const = 0;
	// TPlayer.PartnerCannotFight of a partner slot, with its notice when asked.
	virtual bool PartnerCannotFight(std::uint8_t slot, bool showMessage) = 0;
	// The stage menu's stage byte of the local player.
	virtual std::uint8_t StageByte() const = 0;
	virtual void ClearStageByte() = 0;
	// ---- The team window's neighbours.
	// The battle's command turn: the local player's fighter commands and has not moved yet.
	virtual bool PlayerCommands() const = 0;
	virtual bool CommanderMoved() const = 0;
	virtual bool BattleFieldExists() const = 0;
	// The commanding fighter (kind 1: the player) is marked as having acted, the next chosen.
	virtual void NextCommander(bool markPlayerActed) = 0;
	// After a role action in a battle: true when a fighter commands or fighter 0 has acted
	// already; otherwise fighter 0 is marked as having acted, the command passes on, false.
	virtual bool SettleFighterZero() = 0;
	// The battle party setup: in force, mandatory and forbidden partners, opened afresh.
	virtual bool OrgActive() const = 0;
	virtual std::uint8_t FieldBattleKind() const = 0;
	virtual bool OrgMandatory(std::uint16_t npc) const = 0;
	virtual bool OrgForbidden(std::uint16_t npc) const = 0;
	virtual void OpenBattleOrg() = 0;
	// The partners other windows hold: the express delivery's, the forager, the pet stall's.
	virtual std::uint32_t ExpressPartnerNpc() const = 0;
	virtual std::uint32_t ForagePartnerNpc() const = 0;
	virtual bool PetStallHolds(std::uint8_t slot) const = 0;
	virtual bool IsDefaultEquip(std::uint16_t npc, std::uint16_t item) const = 0;
	virtual bool TextClean(std::string_view text) const = 0;
	virtual void HidePotentialWindow() = 0;
	// The pet status window the state buttons open.
	virtual bool PetStatusShown() const = 0;
	virtual void HidePetStatus() = 0;
	virtual bool PetStatusExists() const = 0;
	virtual void ShowPetStatus(std::uint8_t slot, std::uint8_t row) = 0;
	// The crafting manager's pause question, unless it is pending already.
	virtual void AskPauseCrafting() = 0;
	// ---- The partners' neighbours.
	// The auto-play window loads its saved profile once the partners are known.
	virtual void LoadAutoPlayProfile() = 0;
	// The auto-play settings drop a partner that left.
	virtual void PartnerLeft(std::uint32_t npc) = 0;
	// The battle fighter of a partner takes its new name.
	virtual void RenameFighter(std::uint32_t npc, std::uint32_t ownerId, std::string_view name) = 0;
	// A line for the hidden debug panel.
	virtual void DebugLine(std::string_view text) = 0;
};

void SetTeamHost(TeamHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
TeamHost *Team();

} // namespace orvel
