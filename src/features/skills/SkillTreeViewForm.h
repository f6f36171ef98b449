// The skill tree view `TSkillTreeViewForm` (skills and careers; global
// `SkillTreeViewForm`): the player's skills as a tree on six pages of sheets, with the
// connecting lines, arrowheads and labels of "data\SkMenuLine.dat". Opened in normal mode
// from the skill window's tree button, in forget mode by a forget card; a press on a skill
// in forget mode starts forgetting it (94/8), a double click in normal mode fills the skill
// grade panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// One 16-byte record of the line file.
struct rSkMenuLineRec {
	static constexpr std::size_t Size = 16;
	std::int32_t Kind = 0; // 1..10, 0 an empty record
	std::uint8_t Count = 0;
	std::int32_t X = 0, Y = 0;
	std::uint8_t Sheet = 0, Page = 0;
	std::uint8_t Arrow = 0; // 1 arrowhead in normal mode, 2 in forget mode

	bool operator==(const rSkMenuLineRec &) const = default;
};

inline constexpr std::size_t kSkMenuLineSlots = 1000;

// Lines 1..1000 (entry 0 unused) and the number of whole records taken, at most 1000.
struct SkMenuLineTable {
	std::vector<rSkMenuLineRec> Lines = std::vector<rSkMenuLineRec>(kSkMenuLineSlots + 1);
	std::int32_t LineCount = 0;
};

// The records of the file's bytes: a record of kind 0 leaves its line empty; bytes after
// the last whole record are ignored.
SkMenuLineTable ParseSkMenuLines(std::string_view bytes);

// One placed piece of a line: the picture name and the place relative to the window.
struct SkMenuLinePiece {
	std::string Picture;
	std::int32_t X = 0, Y = 0;

	bool operator==(const SkMenuLinePiece &) const = default;
};

// What a line draws in a mode, pieces and arrowhead in drawing order. A line of an arrow
// byte of 3 or more has it set to 0 and draws no arrowhead.
std::vector<SkMenuLinePiece> SkMenuLinePieces(rSkMenuLineRec &line, bool forgetMode);

// The skill experience a forget card takes: 1300 x the grade of the forgetting skill +
// 13,000, less the card's value, at most the skill's experience (negative for a card worth
// more than that sum).
std::int64_t ForgetTakenExp(std::uint8_t bonusGrade, std::uint16_t cardValue, std::uint32_t exp);
// The grade the skill's experience less the taken amount reaches (the skill table is read).
int ForgetGradeLeft(std::uint16_t skill, std::uint32_t exp, std::int64_t taken);

// The range value (word 13) of the first skill-menu entry of a skill; 0 when none.
std::uint16_t SkillRangeOf(std::uint16_t Id);

class TSkillTreeViewForm;

class TSkillTreeView : public TJarvo_panel {
public:
	explicit TSkillTreeView(TJarvo_GrBasic *AParent);

	std::uint8_t Grade = 0;
	std::uint8_t Marked = 0;
	std::uint8_t CellSlot = 0;
	std::int32_t NamePic = -1;
	std::int32_t NameOffsetX = 0;
	std::string NamePicName;

	// The window the cell lies on (the player's view or the partner view).
	TSkillTreeViewForm *View() const;
	void SetNamePicture(std::uint16_t SkillId);
	void ClearNamePicture();
	void Draw() override;
	void DblClick() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Its skill shows in the skill information window while the pointer rests on it.
	bool ShowHoverInfo() override { return true; }
};

class TSkillTreeViewForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kCells = 50;

	TSkillTreeViewForm();
	~TSkillTreeViewForm() override;

	std::uint8_t ItemRaised = 0;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_FixedButton *SheetUpButton = nullptr, *SheetDownButton = nullptr;
	std::array<TSkillTreeView *, kCells + 1> LearnedCells {}, IconCells {};
	std::uint8_t Sheet = 1, Page = 1;
	std::array<TJarvo_FixedButton *, 7> PageButtons {}, PageMarks {}; // 1..6
	std::int32_t ForgetSkillIndex = 0, ForgetCell = 0;
	std::uint8_t CardSlot = 0;
	std::uint8_t ForgetMode = 0;
	SkMenuLineTable MenuLines;

	void Show() override;
	void Draw() override;
	void ReadMenuLines();
	virtual void LayoutCells();
	virtual void RefreshGrades();
	virtual void SelectPage(std::uint8_t n);
	virtual void SelectPartnerPage();
	void ClearPageMarks();
	virtual void RefreshPage();
	virtual void SheetUpClick();
	virtual void SheetDownClick();
	void PickBackground();
	virtual void CloseClick();
	// The number of sheets of a page: 4 on page 1, 3 on page 5, 1 on pages 2..4, 0 else.
	static std::uint8_t SheetsOfPage(std::uint8_t page);
	// The player's skill experience of an entry's skill; 0 for an unknown or unkeyed skill.
	std::int32_t SkillExpOfEntry(std::int32_t Entry) const;
	// The shown lines' pieces (the drawing, for the state dump and tests).
	std::vector<SkMenuLinePiece> ShownLinePieces();

	// Forgetting a skill with a forget card.
	virtual void TryForget(std::int32_t SkillIndex, std::int32_t Cell);
	virtual void ConfirmForget();
	virtual void SendForget();
	void ClearForgetMarks();

	// The state dump's lines: mode, page, sheet, picture and a line per laid-out cell.
	void Describe(std::string &out) const;

protected:
	explicit TSkillTreeViewForm(bool readLines);
	// Marks both cells of the clicked slot and sends the request of kind and sub-code.
	void MarkAndSend(std::uint8_t kind, std::uint8_t sub);
	// Keeps the attempt that passed the checks and asks the first question, skipped for a
	// marked cell.
	void AskForget(std::string_view name, std::int32_t SkillIndex, std::int32_t Cell, std::uint8_t card);
	// The second question when forgetting changes the grade; else the request at once.
	void AskGradeLeft(int grade, int left);
	void DescribeCells(std::string &out, std::string_view prefix) const;

private:
	bool EntryShownHere(std::int32_t e) const;
};

// The first slot of each card kind in the bag, the kind 2 card first, then 3, then 1; 0
// when no usable card is there.
std::uint8_t FindForgetCard();

extern TSkillTreeViewForm *SkillTreeViewForm;

} // namespace orvel
