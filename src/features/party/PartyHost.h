// What the partner and pet windows ask of the rest of the game (party, partners and pets):
// the notice windows and dialogue boxes, the send builder, the battle's command phase, the
// equipment window's bag cells, the figures drawn in windows and the few neighbours not
// reached through their own headers. The wiring answers it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class THuman;
class TUtensilManage;

// The running battle as the summon and card windows see it.
struct PartyBattleFacts {
	bool running = false; // a battle field exists
	std::uint8_t kind = 0; // 9: a group fight between players
	bool actingIsPlayer = false; // the fighter whose command is entered is the local player
};

// The status and equipment window as these windows see it.
struct PartyEquipWindow {
	std::int32_t left = 0, top = 0, width = 0;
	std::uint8_t shownPartnerNo = 0; // 0 the player
};

// Which dialogue box asks a question, and how.
enum class PartyAsk : std::uint8_t {
	Main, // the main dialogue box
	MainPlayerSpeaks, // the main box with the local player as its speaker
	Second, // the box Jarvo_TalkMsgFormPlus18
	SecondModal, // Jarvo_TalkMsgFormPlus18, modal
	Plus2, // the box Jarvo_TalkMsgFormPlus2
};

class PartyHost {
public:
	virtual ~PartyHost() = default;

	// ---- Notices, questions and the server.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void ModalNotice(std::string_view text, std::int32_t ms) = 0; // the notice window's modal flag set
	virtual void SecondNotice(std::string_view text, std::int32_t ms) = 0; // the gift window's
	// A yes/no question in the box that box names.
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel, PartyAsk box) = 0;
	// Choice lines separated by character 13, in Jarvo_TalkMsgFormPlus18; chosen gets the
	// line from 0.
	virtual void Choose(std::string_view title, std::string_view lines, std::function<void(int)> chosen,
	    std::function<void()> closed)
	    = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void PlaySound(std::string_view file) = 0;
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;

	// ---- The battle.
	virtual PartyBattleFacts Battle() const = 0;
	// The partner fights in the running battle beside the local player.
	virtual bool PartnerFights(std::uint32_t partnerId) const = 0;
	// The acting fighter chooses the summon command (skill 60021) and sends it once chosen.
	virtual void CommandSummon() = 0;

	// ---- The equipment window and the bag cells it shows (slots 1..50).
	virtual PartyEquipWindow EquipWindow() const = 0;
	virtual void HideEquipWindow() = 0;
	virtual std::uint16_t BagItem(int slot) const = 0;
	virtual int BagCount(int slot) const = 0;
	virtual std::uint8_t CellLock(int slot) const = 0;
	virtual void SetCellLock(int slot, std::uint8_t state) = 0;
	virtual void SetCellBusy(int slot, bool busy) = 0;
	virtual bool CanUseSlot(int slot) = 0;
	// 0 when free, else the lock state (shown as its notice when asked and not allowed).
	virtual std::uint8_t CheckSlotLock(int slot, bool show, std::uint8_t allowed) = 0;
	virtual int CountFreeSlots() const = 0;
	// The inventory's item-use request filled (bag slot, count, partner slot, last flag) and
	// sent as 23/15.
	virtual void SendItemUse(std::uint8_t slot, std::uint8_t count, std::uint8_t partner, std::uint8_t last) = 0;

	// ---- The player's further state.
	virtual std::uint8_t PetStat(std::uint16_t npc, int field) const = 0; // field 6: hate
	virtual std::int32_t SkillExp() const = 0; // shown as proficiency
	virtual bool PetStallOpen() const = 0;
	virtual void SendPartnerNumbers() = 0; // 15/20: each partner slot's partner number
	// The NPC id of the partner an express delivery carries while one runs, else 0.
	virtual std::uint32_t ExpressPartnerNpc() const = 0;

	// ---- Neighbours of other subsystems.
	virtual bool MaidServing() const = 0;
	virtual void SendMaidClose() = 0; // 76/250 with the maid's byte and text
	virtual void HoldEvents() = 0;
	virtual std::uint16_t BedUtensilNo() const = 0; // the bed window's bed, 0 none
	virtual const TUtensilManage *Utensils() const = 0; // the house's beds, null outside

	// ---- Figures in windows: an NPC standing at a screen point (its record's look codes,
	// the animation set of its record's picture number word), dimmed when asked; a figure
	// whose look digits the window set, drawn standing in that set; a figure in its motion
	// with the action of a model number; a character in its window pose.
	virtual void DrawStandingNpc(std::uint16_t npc, std::int32_t x, std::int32_t y, bool dimmed) = 0;
	virtual void DrawNpcFigure(THuman &figure, std::uint16_t npc, std::int32_t x, std::int32_t y, bool dimmed) = 0;
	virtual void DrawModelFigure(THuman &figure, std::int32_t action, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawCharacter(THuman &figure, std::int32_t x, std::int32_t y) = 0;
	// A character as the map draws it (its worn looks, in its own motion), standing at a
	// screen point of a window.
	virtual void DrawWindowFigure(THuman &figure, std::int32_t x, std::int32_t y) = 0;
	// Action 1000 + the figure's look byte of the base set, in its motion.
	virtual void DrawRoleAction1000(THuman &figure, std::int32_t x, std::int32_t y) = 0;
	// The status bar's level digits, with its "Lv" label when withLabel is set.
	virtual void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y, bool withLabel) = 0;
	// The status bar's value/maximum digits.
	virtual void DrawValuePair(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) = 0;
	// A character's lives as life icons.
	virtual void DrawLives(std::int32_t lives, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawNumber(std::int32_t value, std::int32_t x, std::int32_t y) = 0; // digit style 6
};

// The host every partner window works with, set once at start-up.
void SetPartyHost(PartyHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
PartyHost *Party();

} // namespace orvel
