// A fake of what the battle organisation asks of the game: partners whose numbers differ
// from their slots, recorded sends (with the window's text at send time), notices and
// questions.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/battleorg/BattleOrgHost.h"
#include "features/battleorg/TBattleOrganForm.h"

namespace orvel::test {

// One recorded send. The comparison covers all four members, so an expected value for a send
// without window text must carry an empty text.
struct OrgSent {
	int kind, sub, param;
	std::string text;
	bool operator==(const OrgSent &) const = default;
};

// The tests set the public fields to shape the answers the form gets and read the recording
// vectors afterwards. Slots run from 1 to 10, which leaves 0 free to mean that no slot was found.
class FakeOrgHost : public BattleOrgHost {
public:
	// Not owned, and it may stay null: Send then records an empty text.
	TBattleOrganForm *form = nullptr;
	// Eleven places so that slots 1 to 10 index directly. A place is empty while its npc is 0,
	// whatever numberOfSlot says.
	std::array<OrgPartner, 11> slots {};
	std::array<std::uint8_t, 11> numberOfSlot {};
	std::uint16_t mainPet = 0;
	std::uint32_t battlePartner = 0;
	std::uint8_t mainSlot = 0, riddenSlot = 0, freeExtra = 1;
	int battleState = 0;
	std::uint16_t map = 10001;
	std::int32_t points = 0;
	bool playerFull = true, story = false, field = false, ourTurn = true, passAnother = false;
	std::vector<OrgSent> sent;
	std::vector<std::string> notices;
	std::vector<std::string> questions;
	std::vector<bool> modalQuestions;
	// The OK answer of the latest question; a test calls it to answer yes. Each Ask replaces it,
	// and before the first one it is empty, so calling it would throw.
	std::function<void()> lastOk;
	std::vector<std::pair<int, int>> autoApplied;
	std::vector<std::string> figures; // "slot x,y" and " stance" for the main partner
	std::vector<std::string> panels; // "slot x,y"
	std::map<std::uint16_t, std::optional<bool>> markFlags; // absent: the mark has no flag number
	std::map<std::uint16_t, std::uint8_t> markCounts;

	// Puts a partner with that number into that slot.
	void AddPartner(std::uint8_t slot, std::uint8_t no, std::uint16_t npc, std::string name = "P")
	{
		// Starts from a fresh record so that hit points set for an earlier partner in this slot
		// don't carry over. The slot isn't checked and must be at most 10.
		slots[slot] = OrgPartner {};
		slots[slot].npc = npc;
		slots[slot].name = std::move(name);
		numberOfSlot[slot] = no;
	}

	void DrawMiniPetPanel(std::uint8_t slot, std::int32_t x, std::int32_t y) override
	{
		panels.push_back(std::to_string(slot) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	void DrawStandingFigure(std::uint8_t slot, std::int32_t x, std::int32_t y, bool stance) override
	{
		figures.push_back(std::to_string(slot) + " " + std::to_string(x) + "," + std::to_string(y) + (stance ? " stance" : ""));
	}
	// The saved file's name depends on this id, so tests look for FileName(77).
	std::uint32_t CharacterId() const override { return 77; }
	int BattleState() const override { return battleState; }
	std::uint16_t MapNo() const override { return map; }
	std::int32_t PointBalance() const override { return points; }
	bool HpSpFull() const override { return playerFull; }
	std::optional<bool> MarkFlag(std::uint16_t mark) const override
	{
		const auto it = markFlags.find(mark);
		// A mark missing from the map and one stored as an empty optional read the same: neither
		// set nor clear.
		return it != markFlags.end() ? it->second : std::optional<bool> {};
	}
	std::uint8_t MarkCount(std::uint16_t number) const override
	{
		const auto it = markCounts.find(number);
		return it != markCounts.end() ? it->second : 0;
	}
	std::uint8_t PartnerCount() const override
	{
		std::uint8_t n = 0;
		for (std::size_t s = 1; s <= 10; ++s)
			if (slots[s].npc != 0) ++n;
		return n;
	}
	// Turns a partner's number into its slot. After AddPartner(1, 3, 10003) number 3 gives slot 1,
	// and a number nobody has gives 0.
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override
	{
		for (std::uint8_t s = 1; s <= 10; ++s)
			if (slots[s].npc != 0 && numberOfSlot[s] == no) return s;
		return 0;
	}
	std::uint8_t PartnerSlotById(std::uint16_t npc) const override
	{
		// Without the test for 0, asking for npc 0 would match the first empty slot. Of two
		// partners with the same npc the lower slot is found.
		for (std::uint8_t s = 1; s <= 10; ++s)
			if (npc != 0 && slots[s].npc == npc) return s;
		return 0;
	}
	// A slot past 10 gives an empty partner instead of reading beyond the array.
	OrgPartner Partner(std::uint8_t slot) const override { return slot <= 10 ? slots[slot] : OrgPartner {}; }
	std::uint16_t MainPetNpc() const override { return mainPet; }
	std::uint32_t BattlePartnerId() const override { return battlePartner; }
	std::uint8_t MainPartnerSlot() const override { return mainSlot; }
	std::uint8_t RiddenPartnerSlot() const override { return riddenSlot; }
	std::uint16_t CraftingPartnerNpc() const override { return 0; }
	std::uint8_t FirstFreeExtraPlace() const override { return freeExtra; }
	std::uint8_t IndexOfExtraPartner(std::uint8_t) const override { return 0; }
	bool PartnerCannotFight(std::uint8_t, bool) override { return false; }
	std::optional<OrgAllyFigures> AllyFigures(std::uint16_t npc, std::uint8_t level) override
	{
		// 9999 plays the ally the table doesn't know; in messages it is the byte pair 0x0F, 0x27.
		if (npc == 0 || npc == 9999) return std::nullopt;
		OrgAllyFigures f;
		// Level 0 in the request means no wish, and the figures then take level 5; an asked level
		// of 7 stays 7.
		f.level = level != 0 ? level : 5;
		return f;
	}
	bool TeamWindowExists() const override { return true; }
	void RideToggleOff(std::uint8_t) override { }
	std::uint8_t TeamRole(std::uint8_t) const override { return 0; }
	void SetTeamRole(std::uint8_t, std::uint8_t) override { }
	void PartnerAction(std::uint8_t) override { }
	bool TrainingUtensilInUse() const override { return false; }
	bool UtensilBusy() const override { return false; }
	void AskPauseCrafting() override { }
	bool StoryPlaying() const override { return story; }
	void ResumeStory() override { }
	void HideMissionReview() override { }
	void SignalEventWindowClosed() override { }
	void ClearIgnoreNextDoubleClick() override { }
	bool FieldExists() const override { return field; }
	bool LocalPlayersTurn() const override { return ourTurn; }
	// Follows the same switch as FieldExists, so a test can't have a field without running command
	// input.
	bool CommandInputRunning() const override { return field; }
	void ApplyAutoMode(int kind, std::uint8_t slot) override { autoApplied.emplace_back(kind, slot); }
	void ClearAutoMode(std::uint8_t) override { }
	bool PartnerFighterOnAuto(std::uint8_t) const override { return false; }
	bool PassCommandTurn() override { return passAnother; }
	bool MusicOn() const override { return false; }
	void PlayOrganMusic() override { }
	void RestoreSceneMusic() override { }
	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	// Only records the question and leaves it open until the test calls lastOk. The second
	// callback is dropped, so a refusal can't be played.
	void Ask(std::string_view text, bool modal, std::function<void()> ok, std::function<void()>) override
	{
		questions.emplace_back(text);
		modalQuestions.push_back(modal);
		lastOk = std::move(ok);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		std::string text;
		// Copied here because the form may change its text after the send. Only 86/12 and 86/13
		// carry text; the others are recorded with an empty one.
		if (form != nullptr && kind == 86 && sub == 12) text = form->ListText;
		if (form != nullptr && kind == 86 && sub == 13) text = form->LeaveText;
		sent.push_back({ kind, sub, param, text });
	}
};

} // namespace orvel::test
