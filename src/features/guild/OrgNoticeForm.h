// The guild's notice board `TOrgNoticeForm` (guilds, armies and sieges): the notice board
// holding the notices of the player's guild. It is never shown as a window of its own; the
// social window's guild tab draws its rows and runs its operations. Built here is its
// construction: board kind 2 and the member slots of its rows, all 0.
#pragma once

#include <array>
#include <cstdint>

#include "features/social/NoticeBoardForm.h"

namespace orvel {

class TOrgNoticeForm : public TNoticeBoardForm {
public:
	static constexpr std::size_t kMemberSlots = 7; // rows 0..6

	TOrgNoticeForm();
	~TOrgNoticeForm() override;

	// Entry i: the guild member slot whose id is row record i's, 0 none.
	std::array<std::uint8_t, kMemberSlots> MemberSlots {};

	void ClearMemberSlots() { MemberSlots.fill(0); }
	// The guild board is never drawn and never takes a click.
	void Draw() override { }
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
};

extern TOrgNoticeForm *OrgNoticeForm;

} // namespace orvel
