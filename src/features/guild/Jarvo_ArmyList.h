// The guild member list TJarvo_ArmyList (guilds subsystem): the own guild's member table
// five rows a page, the post and command buttons of each row, and the availability choice.
#pragma once

#include <array>
#include <cstdint>

#include "features/guild/GuildWindowParts.h"

namespace orvel {

class TJarvo_ArmyList : public TJarvo_FixedForm {
public:
	TJarvo_ArmyList();
	~TJarvo_ArmyList() override;

	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	std::array<std::array<TJarvo_FixedButton *, 4>, 5> RowButtons {};
	bool StateOpen = false;
	std::array<TJarvo_FixedButton *, 4> StateButtons {};
	std::uint8_t Page = 0;
	std::uint8_t TextStyle = 0;
	std::int32_t LevelPic = -1, OnlinePic = -1, OfflinePic = -1, BusyPic = -1, AwayPic = -1;
	std::array<std::uint8_t, 5> RowOnline {};
	std::uint8_t ClickedRow = 0;
	std::int32_t CommandPic = -1;
	std::array<std::int32_t, 5> ArmyTypePics {}; // [1..4]
	std::array<std::uint8_t, 5> RowArmyTypes {};

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Show() override;

	void Refresh();
	void NextPage();
	void PrevPage();
	void RowButtonClick(std::int32_t Tag);
	void StateButtonClick(std::int32_t Tag);
	// The member record of a row of the shown page (0 for none).
	int RecordOfRow(int Row) const { return 5 * Page + Row; }

private:
	void Confirm(std::string_view Text, void (THobra_OrganManage::*Send)(std::int32_t));
};

extern TJarvo_ArmyList *Jarvo_ArmyList;

// The first army type 1..4 set in a member's command flags, 0 for none.
std::uint8_t MemberArmyType(const struct rGuildMemberRec &Row);

} // namespace orvel
