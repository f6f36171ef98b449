// Unit Faspo_menu (instances, travel and navigation): the tabbed stage window and its
// battle information twin, the battle conditions page, the mission page with its lists,
// the stage module test panel, the help-mode overlay and the loading window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/travel/TravelHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// A tab or close button of the stage window: it plays its press sound at once and does
// not take its window to the top (the window does that in its own MouseDown).
class TFaspo_TabBtn : public TJarvo_FixedButton {
public:
	using TJarvo_FixedButton::TJarvo_FixedButton;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
};

class TFaspo_StageForm : public TJarvo_Form {
public:
	explicit TFaspo_StageForm(TJarvo_GrBasic *AParent = nullptr);
	~TFaspo_StageForm() override;

	TFaspo_TabBtn *OkButton = nullptr;
	TFaspo_TabBtn *CloseButton = nullptr;
	TFaspo_TabBtn *SmallCloseButton = nullptr;
	TFaspo_TabBtn *MissionTab = nullptr;
	TFaspo_TabBtn *InstanceTab = nullptr;
	std::uint8_t PageMode = 2; // 2 battle conditions, 3 missions, 4 instance list

	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Hides a visible window, shows a hidden one (callers set PageMode first).
	void Toggle();
	void ShowMissionPage();
	void ShowInfoPage();
	void OpenInstanceList();
	bool IsInfoPageShown() const { return Visible && PageMode == 2; }

private:
	void RaisePage();
};

class TFaspo_Stage_Info_BattleSubForm : public TJarvo_Form {
public:
	explicit TFaspo_Stage_Info_BattleSubForm(TJarvo_GrBasic *AParent = nullptr);
	~TFaspo_Stage_Info_BattleSubForm() override;
	void Draw() override;
	void Show() override;
	// The lines of the win and the lose areas for the battle shown.
	static void GoalLines(
	    const TravelBattleFacts &battle, std::vector<std::string> &win, std::vector<std::string> &lose);
};

// The mission lists: rows of one page, their records and state icons.
class TFaspo_SelectText : public TJarvo_SelectText {
public:
	explicit TFaspo_SelectText(TJarvo_GrBasic *AParent = nullptr);
	std::uint8_t ListMode = 3;
	std::array<std::int32_t, 10> Rows {};
	std::int32_t SelectedRecord = -1;
	std::array<std::int32_t, 10> RowIcons {};
	std::function<void(std::int32_t row)> OnRowUp; // a release on a row (from 0)
	std::function<void(std::int32_t row)> OnRowDblClick;

	void Click() override { }
	void DblClick() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void ClearRowIcons() { RowIcons.fill(-1); }
	void SelectRow(std::int32_t Row);
	// The row under the pointer, -1 none.
	std::int32_t RowAtPointer();
	// Adds a row of a page with its record and icon.
	void AddRow(const std::string &text, std::int32_t record, const char *icon);
};

class TFaspo_Stage_MissionSubForm : public TJarvo_Form {
public:
	explicit TFaspo_Stage_MissionSubForm(TJarvo_GrBasic *AParent = nullptr);
	~TFaspo_Stage_MissionSubForm() override;

	TJarvo_FixedButton *PrevButton = nullptr;
	TJarvo_FixedButton *NextButton = nullptr;
	TJarvo_FixedButton *TeleportButton = nullptr;
	TJarvo_FixedButton *GuideButton = nullptr;
	TJarvo_FixedButton *MainTab = nullptr;
	TJarvo_FixedButton *NormalTab = nullptr;
	std::int32_t ListKind = 1; // 1 the main line, 0 the normal list
	TJarvo_Memo *MainMemo = nullptr;
	TJarvo_Memo *NormalMemo = nullptr;
	std::int32_t MainPage = 1, MainPageCount = 0;
	TFaspo_SelectText *MainList = nullptr;
	std::int32_t MainSelected = -1;
	std::array<std::uint16_t, 101> MainLine {};
	std::uint16_t MainLineCount = 0;
	std::uint16_t MainShownCount = 0;
	std::int32_t NormalPage = 1, NormalPageCount = 0;
	TFaspo_SelectText *NormalList = nullptr;
	std::int32_t NormalSelected = -1;
	std::uint8_t MissionListBuilt = 0;
	TJarvo_FixedButton *MissionFlowButton = nullptr;
	TJarvo_FixedButton *LookForGroupButton = nullptr;
	std::string PageText, LocationText;

	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void BuildMainLineTable();
	void MainTabClick();
	void NormalTabClick();
	void PrevPage();
	void NextPage();
	void FillNormalPage();
	bool IsNormalMissionListed(std::int32_t Record) const;
	void TeleportClick();
	void TeleportConfirmed();
	void GuideClick();
	void QuestTreeClick();
	void LookForGroupClick();
	// The detail lines of a mission for the player's stage of it.
	static std::vector<std::string> DescriptionLines(bool passed, const std::string &description, std::uint8_t stage);
	bool IsPassed(std::int32_t Record) const;
	bool InProgress(std::int32_t Record) const;
	// A release on a row of the shown list.
	void RowReleased(std::int32_t Row);

private:
	void BuildMainPage(bool withCanPass);
	void CountMainShown();
	TFaspo_SelectText &Shown() { return ListKind == 1 ? *MainList : *NormalList; }
	TJarvo_Memo &ShownMemo() { return ListKind == 1 ? *MainMemo : *NormalMemo; }
	std::int32_t &ShownSelected() { return ListKind == 1 ? MainSelected : NormalSelected; }
	std::int32_t &ShownPage() { return ListKind == 1 ? MainPage : NormalPage; }
	std::int32_t SelectedTarget();
	void ReselectOnPage();
};

// The recorded positions of the test panel, newest first.
class TFaspo_Stack {
public:
	struct Node {
		std::int32_t Map = 0;
		std::uint16_t X = 0, Y = 0;
	};
	bool Push(std::int32_t Map, std::uint16_t X, std::uint16_t Y);
	// The newest node taken off; an all-zero node when the stack is empty.
	Node Pop();
	bool Empty() const { return nodes_.empty(); }
	std::size_t Count() const { return nodes_.size(); }

private:
	std::vector<Node> nodes_; // the top at the back
};

class TFaspo_MenuForm : public TJarvo_Form {
public:
	explicit TFaspo_MenuForm(TJarvo_GrBasic *AParent = nullptr);
	~TFaspo_MenuForm() override;
	TFaspo_Stack Positions;
	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_Editor *IndexField = nullptr;
	TJarvo_Button *TeleportButton = nullptr, *EnterButton = nullptr, *SuccessButton = nullptr,
	              *FailureButton = nullptr, *ClearRecordButton = nullptr, *EndReturnButton = nullptr,
	              *Record2Button = nullptr, *Return2Button = nullptr, *TopButton = nullptr;
	void TeleportClick();
	void RecordPosition();
};

class TFaspo_HelpModeForm : public TJarvo_Form {
public:
	explicit TFaspo_HelpModeForm(TJarvo_GrBasic *AParent = nullptr);
	~TFaspo_HelpModeForm() override;
	TJarvo_Button *LeaveButton = nullptr;
	void LeaveClick();
};

class TFaspo_LoadingForm : public TJarvo_Form {
public:
	explicit TFaspo_LoadingForm(TJarvo_GrBasic *AParent = nullptr);
	~TFaspo_LoadingForm() override;
	double FrameTime = 0;
	std::int32_t Frame = 0;
	std::int32_t Picture = -1;
	std::int32_t FrameWidth = 0, FrameHeight = 0;
	std::int32_t HomeLeft = 0, HomeTop = 0;
	void Draw() override;
	void Show() override;

private:
	void Measure();
};

extern TFaspo_StageForm *Faspo_StageForm;
extern TFaspo_StageForm *Faspo_StageInfoForm;
extern TFaspo_Stage_Info_BattleSubForm *Faspo_Stage_Info_BattleSubForm;
extern TFaspo_Stage_MissionSubForm *Faspo_Stage_MissionSubForm;
extern TFaspo_MenuForm *Faspo_MenuForm;
extern TFaspo_HelpModeForm *Faspo_HelpModeForm;
extern TFaspo_LoadingForm *Faspo_LoadingForm;

// What every scene change and the start of a minigame hide: the stage window, its pages,
// the test panel and the help-mode overlay.
void HideStageWindows();

} // namespace orvel
