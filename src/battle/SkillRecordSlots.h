// The remembered battle skills of the skill memory window (`TZello_SkillRecordForm`, skills
// and careers) as the battle skill window reads and writes them, and the pending text
// that 5/18 carries. The skill memory window implements it and installs itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvel {

struct SkillRecordPartner {
	std::uint16_t PartnerId = 0; // the NPC id of the partner the record belongs to, 0 free
	std::array<std::uint16_t, 5> Skills {};
};

class SkillRecordSlots {
public:
	virtual ~SkillRecordSlots() = default;

	std::array<std::uint32_t, 5> PlayerSlots {}; // as the server last sent them (5/11)
	std::array<std::uint32_t, 5> SecondFrameSlots {}; // the active partner's memory
	std::array<SkillRecordPartner, 10> Partners {}; // the partner memory by partner slot 1..10
	std::string PendingText; // the body of 5/18 after kind and sub-code

	// Reads the partners' memory file again and refills the active partner's slots
	// (LoadMemory).
	virtual void SyncPartnerSlots() = 0;
	// Writes the partners' memory file (SaveMemory).
	virtual void SaveSlots() = 0;
	// Shows the shown partner's memory again (ShowPartnerMemory).
	virtual void PartnerChanged(std::uint32_t PartnerNpcId) = 0;
	// The remembered energy skill the command bar uses for the fighter in a slot, 0 none
	// (GetAutoSkill).
	virtual std::uint16_t RememberedSkill(std::int32_t FighterSlot) = 0;
};

// The installed skill memory; nullptr until the skill memory window exists.
void SetSkillRecord(SkillRecordSlots *Record);
SkillRecordSlots *SkillRecord();

} // namespace orvel
