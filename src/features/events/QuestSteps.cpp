// The frame's and the keys' calls on the quest log, and the state dump's lines.
#include "features/events/QuestSteps.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/events/Gormi_MixItem.h"
#include "features/events/Gormi_TaskView.h"
#include "features/events/SceneTitle.h"
#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Wenki_MissionList.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/events/Wenki_StrategyForm.h"
#include "world/Kestu_Light.h"

namespace orvel {

// Passes the frame's, the keys' and the world entry's calls on to the quest windows, and writes
// what those windows show as lines of text. The windows are reached through global pointers that
// are tested before use, so a call made while a window does not exist does nothing. The dump
// appends to the caller's string and leaves what is already there; a window tested here adds its
// lines only while it is visible.
void QuestLogFrameStep()
{
	// The log rebuilds itself only when the marks changed.
	if (Gormi_TaskView != nullptr) Gormi_TaskView->Refresh();
}

void ToggleQuestLog()
{
	if (Gormi_TaskView != nullptr) Gormi_TaskView->Toggle();
}

void ActivityResetForWorld()
{
	// Zeroes this one field and leaves the flashed activities alone; those go in
	// ActivityClearForReturn.
	if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->LuckyFound = 0;
}

void ActivityClearForReturn()
{
	if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->ClearFlashed();
}

void DescribeQuestWindows(std::string &out)
{
	if (const TGormi_TaskView *log = Gormi_TaskView; log != nullptr && log->Visible) {
		out += "quest-log page " + log->PageText() + "\n";
		const std::int32_t top = log->QuestBar->Position;
		// At most ten rows from the scroll position, cut at the list's end: with the bar at 5 and
		// 12 quests, rows 5 to 11 are written.
		for (std::int32_t row = top; row < top + 10 && row < log->QuestList->GetCount(); ++row) {
			const std::string data = log->DataList->GetItem(row);
			// DataList runs parallel to QuestList, so the same row index must name the same quest
			// in both. The sixth character of the entry holds the state; an entry of five
			// characters or fewer counts as '0' and is written as under-way.
			const char state = data.size() > 5 ? data[5] : '0';
			out += std::string("quest-log row ") + (state == '4' ? "finished " : "under-way ") + log->QuestList->GetItem(row) + "\n";
		}
		// The list is tested before its first line is read, as the title may hold no lines at all.
		if (!log->Title->Lines.empty() && !log->Title->Lines[0].empty()) out += "quest-log chosen " + log->Title->Lines[0] + "\n";
		for (const TListLine &line : log->Description->GetLines())
			out += "quest-log text " + line.Text + "\n";
	}
	if (const TGormi_OnLineTip *help = Gormi_OnLineTip; help != nullptr && help->Visible) {
		// The help shows either one topic's text or the list of topics, and just the part in view
		// is written.
		if (help->TextView()) {
			for (const std::string &line : help->TextArea->Lines)
				if (!line.empty()) out += "hot-key text " + line + "\n";
		} else {
			for (const TListLine &line : help->TopicList->GetLines())
				out += "hot-key topic " + line.Text + "\n";
		}
	}
	if (const TGormi_Charge *fee = Gormi_Charge; fee != nullptr) {
		// Visibility is tested per line here, so a hidden fee window is walked but writes nothing.
		for (const std::string &line : fee->TextArea->Lines)
			if (fee->Visible && !line.empty()) out += "fee text " + line + "\n";
	}
	DescribeActivityWindows(out);
	if (const TWenki_MissionList *list = Wenki_MissionList; list != nullptr && list->Visible) {
		out += "quest-list tab " + std::to_string(list->Tab) + " page " + list->PageText() + "\n";
		for (const std::string &cell : list->ShownCells())
			out += "quest-list cell " + cell + "\n";
	}
	if (TWenki_MissonSubInfo *detail = Wenki_MissonSubInfo; detail != nullptr && detail->Visible)
		out += "quest-detail " + std::to_string(detail->QuestId) + " \"" + detail->TitleText() + "\" \"" + detail->StageText()
		    + "\" place \"" + detail->PlaceText() + "\"\n";
	if (const TWenki_MissionReviewForm *review = Wenki_MissionReviewForm; review != nullptr && review->Visible) {
		out += "story-review page " + review->PageText() + "\n";
		for (const std::string &row : review->RowStates())
			out += "story-review row " + row + "\n";
	}
	if (const TWenki_StrategyForm *battle = Wenki_StrategyForm; battle != nullptr && battle->Visible) {
		out += "battle-description quest " + std::to_string(battle->QuestId) + " picture " + battle->DescriptionPicture() + "\n";
		for (const TWenki_StrategyForm::StoryLine &line : battle->StoryLines())
			out += "battle-description story " + line.name + " at " + std::to_string(line.x) + "," + std::to_string(line.y)
			    + (line.present ? " white" : " grey") + "\n";
	}
	// The light object outlives its title, so Active has to be tested as well as the pointer. The
	// step counts from 0 and is written from 1: step 0 gives "frame 1".
	if (const TLight *title = SceneTitleLight(); title != nullptr && title->Active != 0)
		out += "scene-title " + title->PicName + " frame " + std::to_string(title->FrameStep + 1) + "\n";
}

} // namespace orvel
