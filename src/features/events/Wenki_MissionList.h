// The quest list `TWenki_MissionList` and its quest detail window `TWenki_MissonSubInfo`
// (events, quests and story scenes): three tabs of pages on which quests stand as buttons
// in a 3 by 9 grid, finished, available or locked by the mark flags; the Story tab shows
// the main story as one joined column with a review button once it is done. The detail
// window shows a quest's stage text and place and takes the player there (88/11, 88/15,
// 88/18, 88/19) or to the recruitment posting of the party finder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/events/MissionData.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// A fixed stroke list in the terms of the stroke records: piece, repeat, x, y.
struct MissionStroke {
	std::uint32_t piece = 0;
	std::uint8_t repeat = 0;
	std::int32_t x = 0, y = 0;
};

class TWenki_MissionList : public TJarvo_FixedForm {
public:
	static constexpr std::uint8_t kStoryTab = 1, kMissionTab = 2, kMiniMissionTab = 3;

	explicit TWenki_MissionList(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_MissionList() override;

	StoryLine Story;
	MissionCellTable MissionCells1 { kMissionCells1 }, MissionCells2 { kMissionCells2 }, MissionCells3 { kMissionCells3 };
	MissionLineTable MissionLines;
	std::uint8_t Page = 0, PageCount = 0, Tab = kStoryTab, StoryComplete = 0;
	std::array<std::uint8_t, 4> PageSize { 0, 9, 27, 27 };

	// [column 1..3][row 1..9]
	std::array<std::array<TJarvo_FixedButton *, 10>, 4> Cells {};
	TJarvo_FixedButton *StoryTabButton = nullptr, *MissionTabPressed = nullptr, *MissionTabPlain = nullptr;
	TJarvo_FixedButton *MiniTabPressed = nullptr, *MiniTabPlain = nullptr;
	TJarvo_FixedButton *ReviewButton = nullptr;

	// The tables again from the mark table and the four files (the constructor's load).
	void LoadTables();
	void Show() override;
	void Draw() override;
	void SetupPages();
	void FirstPage();
	void PrevPage();
	void NextPage();
	void LastPage();
	void TabClick(std::uint8_t tag);
	void CellClick(std::uint16_t tag);
	void ReviewClick();
	// The party finder's quest of a server message: the detail without its travel part
	// unless asked; the MiniMission table is not searched.
	void OpenQuestDetail(std::uint16_t questId, bool showTravel);

	bool IsStoryComplete() const;
	std::uint16_t NextStoryQuest() const;
	bool IsQuestLocked(std::uint16_t questId) const;
	std::string PageText() const;
	// The table of a tab (1..3).
	const MissionCellTable &CellsOf(std::uint8_t tab) const;
	// The fixed strokes of a tab's page: Mission page 2's list; Story pages 1 to 3 and
	// Mission page 1 come from the sample stroke file.
	static const std::vector<MissionStroke> &FixedStrokes(std::uint8_t tab, std::uint8_t page);
	// The state dump's lines of the shown page: a cell's column, row, state and name.
	std::vector<std::string> ShownCells() const;

private:
	void HideCells();
	// The first cell of the quest in the present tab's table hands its travel point on.
	void GiveTravelPoint(std::uint16_t questId) const;
	void DrawStoryRows();
	void DrawCells(const MissionCellTable &table);
	void DrawStroke(std::uint32_t piece, std::uint8_t repeat, std::int32_t x, std::int32_t y);
	void ShowCell(TJarvo_FixedButton *b, QuestState state, const std::string &name, std::uint16_t id);
	void DrawLocked(std::int32_t cx, std::int32_t cy, const std::string &name);
	void DrawLevel(std::int32_t cx, std::int32_t cy, std::uint8_t level);
	bool Restoring() const;
	std::vector<std::string> shown_;
};

class TWenki_MissonSubInfo : public TJarvo_FixedForm {
public:
	explicit TWenki_MissonSubInfo(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_MissonSubInfo() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_FixedButton *GuideButton = nullptr, *TeleportButton = nullptr, *RecruitButton = nullptr;
	std::uint16_t QuestId = 0, TravelPoint = 0, TravelSlot = 0;
	// Set by the skill mission window that derives from this one.
	bool SkillMission = false;

	void SetQuest(std::uint16_t Quest, bool ShowRecruit);
	void SetTravelPoint(std::uint16_t PointId);
	void Draw() override;
	virtual void GoToQuest();
	virtual void GoToQuestPaid();
	void SendGuide();
	void SendTeleport();
	void RecruitClick();
	// The title and the stage text drawn for the quest ("" for none); the place, showing and
	// placing the two travel buttons.
	std::string TitleText() const;
	std::string StageText() const;
	std::string PlaceText();

private:
	bool Known() const;
	bool Done() const;
	std::uint16_t StartMap() const;
	bool RefuseMap() const;
	void HideAfterSend();
};

extern TWenki_MissionList *Wenki_MissionList;
extern TWenki_MissonSubInfo *Wenki_MissonSubInfo;

} // namespace orvel
