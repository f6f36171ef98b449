// The small windows beside the quest log (events, quests and story scenes): the hot-key
// help `TGormi_OnLineTip`, the fee and points window `TGormi_Charge`, and two developer
// windows, the quest mark test window `TGormi_GetTask` and the item-mix formula tool
// `TGormi_MixItem` with its rule.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/events/Gormi_SelectText.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

// ---- Hot-key help

// The topics of "txt\hotkeyt.txt" (start line in characters 1 to 3, title from 5; empty
// lines skipped) and the help lines of "txt\hotkeye.txt" (text from character 5).
struct HotKeyHelp {
	std::vector<std::uint16_t> StartLines; // 1-based lines of the help file
	std::vector<std::string> Titles;
	std::vector<std::string> Lines;
	// The help lines of topic k (0-based): from its start line to the line before the next
	// topic's, the last topic to the end of the file.
	std::vector<std::string> TopicLines(std::size_t k) const;
};
HotKeyHelp ReadHotKeyHelp(std::string_view topics, std::string_view lines);

class TGormi_OnLineTip : public TJarvo_Form {
public:
	explicit TGormi_OnLineTip(TJarvo_GrBasic *AParent = nullptr);
	~TGormi_OnLineTip() override;

	std::int32_t PageCount = 1;
	std::int32_t CurrentPage = 1;
	HotKeyHelp Help;
	TJarvo_FixedButton *SmallCloseButton = nullptr;
	TGormi_SelectText *TopicList = nullptr;
	TJarvo_ScrollButton *TopicBar = nullptr, *TextBar = nullptr;
	TJarvo_Memo *TitleLabel = nullptr, *PageLabel = nullptr, *TextArea = nullptr;
	TJarvo_FixedButton *TopicUpButton = nullptr, *TopicDownButton = nullptr;
	TJarvo_FixedButton *TextDownButton = nullptr, *TextUpButton = nullptr;
	TJarvo_Button *BackButton = nullptr, *CloseButton = nullptr;
	TJarvo_panel *TopicFrame = nullptr, *PageFrame = nullptr;

	void SelectTopic(std::int32_t Index);
	void BackClick();
	void TopicPageUp();
	void TopicPageDown();
	void CloseClick();
	void Toggle();
	void Draw() override;
	bool TextView() const { return BackButton->Visible; }

private:
	std::int32_t infoIcon_ = -1;
};

// ---- Fee and points

// What a 34/2 answer writes: the lines of the text area, none for an unknown state or a
// date that cannot be read. The date is "YYYY/MM/DD" (kFeeDateFormat).
inline constexpr std::int32_t kFeeModeCost = 379;
inline constexpr std::string_view kFeeDateFormat = "YYYY/MM/DD";
bool FeeStateLines(std::string_view body, std::vector<std::string> &lines);

class TGormi_Charge : public TJarvo_Form {
public:
	explicit TGormi_Charge(TJarvo_GrBasic *AParent = nullptr);
	~TGormi_Charge() override;

	TJarvo_FixedButton *SmallCloseButton = nullptr;
	TJarvo_Button *ChangeModeButton = nullptr;
	TJarvo_Memo *TextArea = nullptr;
	TJarvo_Button *CloseButton = nullptr;
	TJarvo_panel *Frame = nullptr;

	// 34/2: the body after the sub-code.
	void ReceiveFeeState(std::string_view Body);
	void ChangeModeClick();
	void CloseClick();
	void Draw() override;

private:
	void FillExplanation();
	std::int32_t wordIcon_ = -1;
};

// ---- Quest mark test window

class TGormi_GetTask : public TJarvo_Form {
public:
	explicit TGormi_GetTask(TJarvo_GrBasic *AParent = nullptr);
	~TGormi_GetTask() override;

	TJarvo_Memo *MarkLabel = nullptr, *StepsLabel = nullptr, *FlagLabel = nullptr;
	TJarvo_Editor *MarkEditor = nullptr, *StepsEditor = nullptr, *FlagEditor = nullptr;
	TJarvo_Button *AddButton = nullptr, *SubtractButton = nullptr, *CloseButton = nullptr;

	void AddClick();
	void SubtractClick();
	void CloseClick();

private:
	void Change(bool add);
};

// ---- Item-mix formula tool

struct MixMaterial {
	std::int32_t ItemId = 0;
	std::uint8_t Count = 0;
};
struct MixResult {
	std::int32_t ItemId = 0;
	std::uint8_t Count = 0;
};
struct MixFormulaRec {
	std::uint16_t ResultClass = 0;
	std::uint32_t Key = 0;
	std::array<std::uint8_t, 3> Ratios {};
};

// The mix formulas, ascending by key. Nothing supplies them: the table stays empty and
// every mix takes the rule's no-match branch.
std::vector<MixFormulaRec> &MixFormulaTable();

// The item fields the rule reads: class, id, material kind and grade, in table order.
struct MixItemView {
	std::uint8_t Class = 0;
	std::uint16_t Id = 0;
	std::uint8_t MaterialKind = 0;
	std::uint8_t Grade = 0;
};
struct MixItems {
	std::vector<MixItemView> Records; // index 0 is record 1
	// The record of an id, nullptr when the table lacks it.
	const MixItemView *Find(std::int32_t id) const;
};
// The item table as the rule sees it.
MixItems ItemTableForMix();

// 0: the materials may be mixed; 1 fewer than two; 2 an id outside 10001..50000 or unknown;
// 3 a material of class 20, 21 or 22.
int CheckMixMaterials(const std::array<MixMaterial, 3> &materials, const MixItems &items);
// 0 with the result, 2 the chosen class cannot be produced, 3 no item of that class and level.
// random(n) gives 0..n.
using MixRandom = std::function<int(int)>;
int ResolveMix(const std::array<MixMaterial, 3> &materials, const MixItems &items,
    const std::vector<MixFormulaRec> &formulas, const MixRandom &random, MixResult &result);

class TGormi_MixItem : public TJarvo_Form {
public:
	explicit TGormi_MixItem(TJarvo_GrBasic *AParent = nullptr);
	~TGormi_MixItem() override;

	TJarvo_FixedButton *CloseButton = nullptr;
	std::array<TJarvo_Editor *, 3> IdEditors {};
	std::array<TJarvo_Editor *, 3> CountEditors {};
	TJarvo_SelectText *FormulaList = nullptr;
	TJarvo_SelectText *ResultList = nullptr;
	TJarvo_ScrollButton *FormulaBar = nullptr;
	TJarvo_Button *CompoundButton = nullptr;

	void CompoundClick();
};

extern TGormi_OnLineTip *Gormi_OnLineTip;
extern TGormi_Charge *Gormi_Charge;
extern TGormi_GetTask *Gormi_GetTask;
extern TGormi_MixItem *Gormi_MixItem;

} // namespace orvel
