// The remembered battle skills of the skill record window (`TZello_SkillRecordForm`) as the
// battle skill window reads and writes them, and its pending text that 5/18 carries. This is
// a stand-in for the window of the skills and careers subsystem: its file, its refresh from
// the partners and its usable-skill answer come with that window and answer empty here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvel {

struct SkillRecordPartner {
	std::uint16_t PartnerId = 0;
	std::array<std::uint16_t, 5> Skills {};
};

class SkillRecordSlots {
public:
	std::array<std::uint32_t, 5> PlayerSlots {};
	std::array<std::uint32_t, 5> SecondFrameSlots {};
	std::array<SkillRecordPartner, 10> Partners {}; // by partner slot 1..10
	std::string PendingText; // the body of 5/18 after kind and sub-code

	// Each partner slot's record follows the partner in that slot: a new partner starts
	// with no remembered skills, an empty slot's record is free.
	void SyncPartnerSlots();
	// Stand-ins until the skill record window lands with its file.
	void SaveSlots() { }
	void PartnerChanged(std::uint32_t) { }
	std::uint16_t RememberedSkill(std::int32_t) const { return 0; }
};

SkillRecordSlots &SkillRecord();

} // namespace orvel
