// The skill study windows (skills and careers): `TSkillStudyForm` (global `SkillStudyForm`)
// for the player and `TSkillNpcStudyForm` (global `SkillNpcStudyForm`) for the partners.
// The server offers up to five skills (23/251, 23/252), each shown as the skill to study
// next along its chain of first requirements; a click checks the study rules and asks the
// server to teach it (23/146, 23/149).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TSkillStudy : public TJarvo_panel {
public:
	explicit TSkillStudy(TJarvo_GrBasic *AParent);
	std::uint8_t Grade = 0;
	void Draw() override;
	// The skill to study shows in the information pop-up while the pointer rests on it.
	bool ShowHoverInfo() override { return true; }
};

// The partner window's cells: the upper layer's button and the lower layer's grey icon
// draw their picture and grade number only, no name.
class TSkillNpcStudy : public TSkillStudy {
public:
	using TSkillStudy::TSkillStudy;
	void Draw() override;
};
class TSkillNpcStudyg : public TSkillNpcStudy {
public:
	using TSkillNpcStudy::TSkillNpcStudy;
};

// The left of the first of `count` cells of `cellWidth` in a window of `width` and the step
// between them: one to three keep 90 pixels apart from the centre; more are narrowed to fit.
std::pair<std::int32_t, std::int32_t> StudyCellPlaces(std::int32_t width, std::int32_t cellWidth, std::int32_t count);

class TSkillStudyForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kCells = 5;

	TSkillStudyForm();
	~TSkillStudyForm() override;

	std::array<TSkillStudy *, kCells + 1> StudyCells {}, StudyIconCells {};
	std::array<std::uint16_t, kCells + 1> StudyIds {}, OfferedIds {}; // 1..5
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::string SendText;

	// 23/251 from its sub-code on: the count byte and the skill ids.
	virtual void RevStudyList(std::string_view payload);
	virtual void UpdateCells();
	virtual void StudyClick(std::int32_t Entry);
	void CloseClick();
	void ClearCells();
	void Draw() override;
	static std::int32_t SkillMenuIndexOf(std::uint16_t Id);
	static std::int32_t RootEntryOf(std::uint16_t Id);
	// The skill to study next for an offered one: along the first requirements while they
	// are unfinished; 0 when the offered skill is not in the skill table.
	static std::uint16_t NextStudySkill(std::uint16_t offered);
	// The state dump's lines: a line per cell with its offered and shown skill.
	void Describe(std::string &out) const;

protected:
	// partnerCells: the cells are the partner window's, which draw no names.
	TSkillStudyForm(const char *className, bool partnerCells);
	// Clears the cells and places the listed ones; the number placed.
	std::int32_t PlaceList(std::string_view payload);
	void SetCellPictures(std::size_t i, std::uint16_t skill, std::int32_t tag, std::uint8_t grade);

private:
	void ShowCellSkill(std::size_t i, std::uint16_t skill);
};

class TSkillNpcStudyForm : public TSkillStudyForm {
public:
	TSkillNpcStudyForm();
	~TSkillNpcStudyForm() override;

	std::int32_t StripPic = -1;

	// 23/252 from its sub-code on.
	void RevStudyList(std::string_view payload) override;
	void UpdateCells() override;
	void StudyClick(std::int32_t Cell) override;
	void Draw() override;
	// The first partner slot 1..10 whose kind has the skill; 0 when none.
	static std::size_t PartnerWithSkill(std::uint16_t skill);
	// The skill to study next for a partner; 0 when the cell keeps what it shows.
	static std::uint16_t NextPartnerSkill(std::uint16_t offered);
};

extern TSkillStudyForm *SkillStudyForm;
extern TSkillNpcStudyForm *SkillNpcStudyForm;

} // namespace orvel
