// The quest log `TGormi_TaskView` (events, quests and story scenes): the finished quests
// and those under way, ten rows a page with a pass or no-pass icon, and the chosen quest's
// name and the text of the stage the player has reached. It keeps no quest data of its
// own: it rebuilds its lists from the mark table and the local player's marks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/events/Gormi_SelectText.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectTextPlus.h"

namespace orvel {

class TFMark;
class TPlayer;

// The sections 00 to 99 of a stage text: "#" and two digits open a section, a repeated
// tag appends to it, a text without a leading "#" counts as "#01". A "#" without two
// digits after it leaves every section empty.
std::array<std::string, 100> StageSections(std::string_view text);

class TGormi_TaskView : public TJarvo_Form {
public:
	explicit TGormi_TaskView(TJarvo_GrBasic *AParent = nullptr);
	~TGormi_TaskView() override;

	std::int32_t PageCount = 1;
	std::int32_t CurrentPage = 1;
	std::array<std::int32_t, 10> RowIcons {};
	std::int32_t ProgressMarkId = 0;
	std::int32_t Stage = 0;
	TJarvo_Memo *Title = nullptr;
	TJarvo_Memo *ColumnHeader = nullptr;
	TJarvo_Memo *PageLabel = nullptr;
	TGormi_SelectText *QuestList = nullptr;
	TJarvo_SelectTextPlus *Description = nullptr;
	TJarvo_SelectText *DataList = nullptr;
	TJarvo_ScrollButton *QuestBar = nullptr;
	TJarvo_ScrollButton *DescriptionBar = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_FixedButton *DeleteButton = nullptr, *CompleteButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	std::uint8_t QuestOver = 0;

	// Rebuilds both lists when one of the player's change markers is set.
	void Refresh();
	void Toggle();
	// The player's closing of the log.
	void Close();
	void Show() override;
	void Draw() override;
	void SelectQuest(std::int32_t Index);
	void PrevPage();
	void NextPage();
	void DeleteQuest();
	void CompleteQuest();
	// The icons and the page label of the shown page.
	void UpdatePageState();
	std::string PageText() const;

private:
	void AddActiveQuest(const TFMark &marks, std::uint16_t index);
	void AddRow(std::string_view name, std::uint16_t headerId, char state);
	void ClearChoice();
	std::int32_t CountPages() const;
	std::int32_t baseIcon_ = -1;
	std::int32_t passIcon_ = -1, noPassIcon_ = -1;
};

extern TGormi_TaskView *Gormi_TaskView;

} // namespace orvel
