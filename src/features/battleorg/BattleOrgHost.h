// What the battle organisation reads and asks of the rest of the game (battle
// organisation): the local player's partners, the team window, the battle field and the
// command bar, notices, questions and the send builder. The shell answers it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// One partner of the local player's partner list (NPC number 0: the slot is empty).
struct OrgPartner {
	std::uint16_t npc = 0;
	std::string name;
	std::uint8_t element = 0;
	std::uint8_t lives = 1;
	bool caged = false;
	std::int32_t hp = 0, maxHp = 0;
	std::uint16_t sp = 0, maxSp = 0;
};

// The figures of an ally the server announces, worked out from its NPC record.
struct OrgAllyFigures {
	std::uint8_t level = 0;
	std::int32_t maxHp = 0, maxSp = 0;
	std::int32_t stats[5] {};
	std::int32_t attributes[5] {};
};

class BattleOrgHost {
public:
	virtual ~BattleOrgHost() = default;

	// ---- The local player.
	virtual std::uint32_t CharacterId() const = 0;
	virtual int BattleState() const = 0; // 0 none, 4 watching, other values in a battle
	virtual std::uint16_t MapNo() const = 0;
	virtual std::int32_t PointBalance() const = 0;
	virtual bool HpSpFull() const = 0; // the player's own HP and SP
	// The flag of a mark, through the flag number its record holds; none when it holds none.
	virtual std::optional<bool> MarkFlag(std::uint16_t mark) const = 0;
	virtual std::uint8_t MarkCount(std::uint16_t number) const = 0;

	// ---- Its partners: slots and numbers 1..10.
	virtual std::uint8_t PartnerCount() const = 0;
	virtual std::uint8_t PartnerSlotByNo(std::uint8_t no) const = 0;
	virtual std::uint8_t PartnerSlotById(std::uint16_t npc) const = 0;
	virtual OrgPartner Partner(std::uint8_t slot) const = 0;
	virtual std::uint16_t MainPetNpc() const = 0; // 0: no main pet
	virtual std::uint32_t BattlePartnerId() const = 0; // the 32-bit id of the partner in battle mode, 0 none
	virtual std::uint8_t MainPartnerSlot() const = 0;
	virtual std::uint8_t RiddenPartnerSlot() const = 0;
	virtual std::uint16_t CraftingPartnerNpc() const = 0;
	virtual std::uint8_t FirstFreeExtraPlace() const = 0;
	virtual std::uint8_t IndexOfExtraPartner(std::uint8_t slot) const = 0;
	// True when the partner may not fight; with speak its refusal is shown.
	virtual bool PartnerCannotFight(std::uint8_t slot, bool speak) = 0;
	// The partner's standing figure in a window at (x, y), in its battle stance when asked.
	virtual void DrawStandingFigure(std::uint8_t slot, std::int32_t x, std::int32_t y, bool stance) = 0;
	// The partner mini panel of a partner slot (its figure, level, HP and SP) at a screen
	// point; the organisation's panels set its figure 6, 2 and its values 150, 1 in.
	virtual void DrawMiniPetPanel(std::uint8_t slot, std::int32_t x, std::int32_t y) = 0;
	// The figures of an NPC at a level (0: its own), none when the NPC is not in the table.
	virtual std::optional<OrgAllyFigures> AllyFigures(std::uint16_t npc, std::uint8_t level) = 0;

	// ---- The team window and the utensils.
	virtual bool TeamWindowExists() const = 0;
	virtual void RideToggleOff(std::uint8_t slot) = 0; // the ride toggle's "get off" form
	virtual std::uint8_t TeamRole(std::uint8_t no) const = 0;
	virtual void SetTeamRole(std::uint8_t no, std::uint8_t role) = 0;
	virtual void PartnerAction(std::uint8_t no) = 0;
	virtual bool TrainingUtensilInUse() const = 0; // utensil 39100 or 39105 of the player's
	virtual bool UtensilBusy() const = 0;
	virtual void AskPauseCrafting() = 0; // "Crafting, do you want to pause?" with its answers

	// ---- The story scene and the event manager.
	virtual bool StoryPlaying() const = 0;
	virtual void ResumeStory() = 0;
	virtual void HideMissionReview() = 0;
	virtual void SignalEventWindowClosed() = 0; // the event manager's two bytes 1 and 0
	virtual void ClearIgnoreNextDoubleClick() = 0;

	// ---- The battle field and the command bar.
	virtual bool FieldExists() const = 0;
	virtual bool LocalPlayersTurn() const = 0; // the commanding fighter is the local player
	virtual bool CommandInputRunning() const = 0; // the field's commanding byte is not -1
	virtual void ApplyAutoMode(int kind, std::uint8_t slot) = 0;
	virtual void ClearAutoMode(std::uint8_t slot) = 0;
	virtual bool PartnerFighterOnAuto(std::uint8_t slot) const = 0;
	// The field passes the command turn on; true when a slot other than 0 commands afterwards.
	virtual bool PassCommandTurn() = 0;

	// ---- Music: the organisation's own tune and the map's afterwards.
	virtual bool MusicOn() const = 0;
	virtual void PlayOrganMusic() = 0; // remembers what played, then after 50 ms the tune
	virtual void RestoreSceneMusic() = 0;

	// ---- The screen and the server.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	// A modal question keeps every other window from reacting until it is answered.
	virtual void Ask(std::string_view text, bool modal, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
};

} // namespace orvel
