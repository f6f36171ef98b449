// The alliance list window TJarvo_AllyListForm (guilds subsystem): the guilds of the
// manager's alliance list with their emblems, status and leaders; a leader's layout adds
// the alliance switch, the refresh and leaving, and asks a guild by double click.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TJarvo_AllyListForm : public TJarvo_Form {
public:
	TJarvo_AllyListForm();
	~TJarvo_AllyListForm() override;

	TJarvo_panel *ListPanel = nullptr;
	TJarvo_SelectText *AllyRows = nullptr;
	// Copies of the records the rows show: a new or cleared list frees the manager's own.
	std::vector<rAllyGuildRec> RowRecords;
	TJarvo_ScrollButton *AllyScroll = nullptr;
	std::vector<std::uint8_t> RowOnline;
	TJarvo_FixedButton *AllianceButton = nullptr, *RefreshButton = nullptr, *LeaveButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr;
	std::int32_t OnlineIcon = -1, OfflineIcon = -1, HeadingPic = -1;
	std::uint8_t TextStyle = 0;
	std::vector<EmblemSurface> RowEmblems;
	std::vector<std::uint8_t> RowHasEmblem;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;

	void FillList();
	void Refresh();
	void ButtonClick(std::int32_t Tag);
	void ListDblClick(std::int32_t Index);
	void ListScroll();
	void RenderEmblems();
	void RestoreSurfaces();
	void ClearEmblems();
	// A row's text: guild, status, sort key, leader.
	static std::string RowText(const rAllyGuildRec &Rec, std::uint32_t OwnAllianceId);

private:
	void UpdateRowFacts();
	void SetButtonPic(TJarvo_FixedButton &B, std::string_view Name);
	bool leaderLayout_ = true;
};

extern TJarvo_AllyListForm *Jarvo_AllyListForm;

} // namespace orvel
