// The life skills window.
#include "features/crafting/LiveSkillForm.h"

#include "features/crafting/CompoundHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/housing/LiveSkillTabs.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the life skills one page at a time, with the grade and proficiency of the row under the
// pointer. Mode, 0 to 3, is the page and also the index into the page names and first skill ids.
// Each Paint lays out the page's rows and then lets the housing windows' tab test find the hovered
// one, with LiveSkillFormTabs presenting this window's fields to it. The result stays in HoverTab,
// from which GradeLine takes the skill.
TZello_LiveSkillForm *Zello_LiveSkillForm = nullptr;

namespace {

constexpr const char *kLiveSkillPages[] = { "collect", "Make", "fishing", "Compound" };
// The first skill id of each page, in the same order as the names above. Ids run on within a page,
// so page 0 has room for three, 15983 to 15985, before it would reach page 1's.
constexpr std::uint16_t kLiveSkillFirst[] = { 15983, 15986, 15993, 15997 };

std::string PaddedTo(std::string text, std::size_t n)
{
	// Only lengthens: a text already longer than n is returned uncut.
	if (text.size() < n) text.resize(n, ' ');
	return text;
}

// The window's fields as the tab test reads them.
class LiveSkillFormTabs final : public LiveSkillTabs {
public:
	// Hover nullptr: a test of a point only, nothing written.
	LiveSkillFormTabs(const TZello_LiveSkillForm &form, TPoint origin, std::uint8_t *hover)
	    : form_(form)
	    , origin_(origin)
	    , hover_(hover)
	{
	}
	std::uint8_t Mode() const override { return form_.Mode; }
	TRect TabRect(int n) const override
	{
		// Rows count from 1; row 0 and rows past the array give an empty rectangle and no read out
		// of bounds.
		return n >= 1 && n < static_cast<int>(form_.TabRects.size()) ? form_.TabRects[static_cast<std::size_t>(n)] : TRect {};
	}
	TPoint ScreenPos() const override { return origin_; }
	void SetHoverTab(std::uint8_t tab) override
	{
		// The form is held as const, so the hovered row can be written only through this separate
		// pointer.
		if (hover_ != nullptr) *hover_ = tab;
	}

private:
	// A reference and not a copy, so an adapter must not outlive its form; both users build it for
	// a single call.
	const TZello_LiveSkillForm &form_;
	TPoint origin_;
	std::uint8_t *hover_;
};

} // namespace

TZello_LiveSkillForm::TZello_LiveSkillForm()
{
	ClassText = "TZello_LiveSkillForm";
	// The module picture's 223 x 223 part, stretched over the taller window by its borders.
	Setup("Form_Module_1", ScreenWidth - 223, 100, 223, 327, true, 0, 0, 223, 223);
	BorderLeft = 75;
	BorderTop = 90;
	BorderRight = 80;
	BorderBottom = 53;
	Visible = false;
	CloseButton = CraftButton(this, "Btn_Close_1", (223 - 56) / 2, 292, 56, 20);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 173, 26, 18, 18);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	// 223 / 2 is 111, so the left arrow spans 74 to 91 and the right one starts at 131, each 20
	// pixels from the middle.
	LeftButton = CraftButton(this, "Btn_ArrowL_5", 223 / 2 - 20 - 17, 50, 17, 17);
	LeftButton->OnMouseUp = [this] { PrevPage(); };
	RightButton = CraftButton(this, "Btn_ArrowR_5", 223 / 2 + 20, 50, 17, 17);
	RightButton->OnMouseUp = [this] { NextPage(); };
	Zello_LiveSkillForm = this;
}

TZello_LiveSkillForm::~TZello_LiveSkillForm()
{
	if (Zello_LiveSkillForm == this) Zello_LiveSkillForm = nullptr;
}

std::uint16_t TZello_LiveSkillForm::SkillOfRow(int page, int row)
{
	// Row 0, meaning that no row is hovered, ends here too; the 0 returned stands for no skill.
	if (page < 0 || page > 3 || row < 1 || row > RowCount(page)) return 0;
	// Page 1 starts at 15986, so its row 2 is 15987.
	return static_cast<std::uint16_t>(kLiveSkillFirst[page] + row - 1);
}

void TZello_LiveSkillForm::NextPage()
{
	// Stops at the last page without wrapping round; Mode indexes arrays of four and must not pass
	// 3.
	if (Mode < 3) ++Mode;
}

void TZello_LiveSkillForm::PrevPage()
{
	if (Mode > 0) --Mode;
}

void TZello_LiveSkillForm::LayoutRows()
{
	// Cleared first, or rows of a longer page would still react to the pointer after a change to a
	// shorter one.
	TabRects = {};
	for (int i = 1; i <= RowCount(Mode); ++i)
		TabRects[static_cast<std::size_t>(i)] = { 20, 72 + 25 * (i - 1), 20 + 180, 72 + 25 * (i - 1) + 25 };
}

int TZello_LiveSkillForm::TabAt(std::int32_t x, std::int32_t y) const
{
	// With the origin at 0, x and y count from the window's corner; the null pointer leaves
	// HoverTab as it is.
	LiveSkillFormTabs tabs(*this, { 0, 0 }, nullptr);
	return orvel::HoverTab(tabs, { x, y });
}

// The housing windows own the tab test; it writes the hovered row itself.
void TZello_LiveSkillForm::HoverRow()
{
	// Reset before anything can return, so that without a host no earlier row stays marked.
	HoverTab = 0;
	const ItemWindowHost *h = CraftWindowHost();
	if (h == nullptr) return;
	// The pointer is in screen coordinates, so the window's screen position is the origin here.
	LiveSkillFormTabs tabs(*this, GetScreenPos(), &HoverTab);
	orvel::HoverTab(tabs, { h->PointerX(), h->PointerY() });
}

std::string TZello_LiveSkillForm::GradeLine() const
{
	const CompoundHost *h = CompoundHostOf();
	const std::uint16_t skill = SkillOfRow(Mode, HoverTab);
	// With no row hovered the host is not asked, and both labels are shown without numbers.
	const auto entry = skill != 0 ? h->PlayerSkill(skill) : std::nullopt;
	// "Grade: " takes 7 of the 10 places, so grades of up to three digits leave the proficiency in
	// the same column.
	std::string line = PaddedTo("Grade: " + (entry ? std::to_string(entry->Grade) : std::string {}), 10);
	return line + "Proficiency:" + (entry ? std::to_string(entry->Proficiency) : std::string {});
}

void TZello_LiveSkillForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// The rows must be laid out before HoverRow, which tests the pointer against these rectangles.
	LayoutRows();
	HoverRow();
	TJarvo_Form::Paint(Input);
}

void TZello_LiveSkillForm::Draw()
{
	TJarvo_Form::Draw();
	const TPoint at = GetScreenPos();
	const auto text = [&](std::int32_t x, std::int32_t y, TColor colour, const std::string &s) {
		// The box is 8 pixels wide for each byte of the text, and the centring below counts the
		// same way.
		UiTextBox(at.X + x, at.Y + y, 0, colour, 0, 8 * static_cast<std::int32_t>(s.size()), 16, s);
	};
	const std::string title = "Crafting";
	text((Width - 8 * static_cast<std::int32_t>(title.size())) / 2, 25, 0xFF0000, title);
	const std::string page = kLiveSkillPages[Mode];
	text((Width - 8 * static_cast<std::int32_t>(page.size())) / 2, 52, 0, page);
	const CompoundHost *h = CompoundHostOf();
	for (int i = 1; i <= RowCount(Mode); ++i) {
		const auto name = h->SkillName(SkillOfRow(Mode, i));
		// A skill without a name is drawn as blanks. The 18 places make 144 pixels, which fits
		// into the row's 180.
		text(20, 75 + 25 * (i - 1), 0, PaddedTo(name.value_or(std::string {}), 18));
	}
	text(20, 262, 0xFF0000, GradeLine());
}

} // namespace orvel
