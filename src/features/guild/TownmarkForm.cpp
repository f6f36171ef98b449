// The town mark bar.
#include "features/guild/TownmarkForm.h"

#include "features/guild/GuildWindowParts.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

// Sets a town mark for as long as one of the bar's buttons is held. MarkDown hands the button's
// number to SetTownMark and keeps it in Selected; MarkUp hands over 0. Paint also watches the
// pointer, so leaving the held button ends the mark.
TTownmarkForm *TownmarkForm = nullptr;

namespace {

struct MarkPlace {
	std::int32_t x, y, w, h;
};
constexpr std::array<MarkPlace, 9> kMarkPlaces { { { 0, 0, 0, 0 }, { 612, -47, 21, 23 }, { 628, -37, 20, 20 },
	{ 636, -21, 23, 21 }, { 628, -8, 20, 20 }, { 612, 5, 21, 23 }, { 596, -8, 20, 20 }, { 588, -21, 23, 21 },
	{ 596, -37, 20, 20 } } };

} // namespace

TTownmarkForm::TTownmarkForm()
{
	ClassText = "TTownmarkForm";
	Setup({}, 0, 500, 0, 0);
	Movable = false;
	Visible = false;
	for (std::uint8_t k = 0; k <= 8; ++k) {
		const MarkPlace &p = kMarkPlaces[k];
		// Button 0 gets no picture or place; it keeps the index equal to the mark number.
		auto *b = k == 0 ? Make<TJarvo_FixedButton>(this)
		                 : GuildButton(this, "Town_" + std::to_string(k), p.x, p.y, p.w, p.h, k);
		b->Tag = k;
		b->OnMouseDown = [this, k] { MarkDown(k); };
		b->OnMouseUp = [this] { MarkUp(); };
		MarkButtons[k] = b;
	}
}

TTownmarkForm::~TTownmarkForm()
{
	if (TownmarkForm == this) TownmarkForm = nullptr;
}

void TTownmarkForm::MarkDown(std::uint8_t Tag)
{
	// The callback may be unset; Selected changes all the same.
	if (SetTownMark) SetTownMark(Tag);
	Selected = Tag;
}

void TTownmarkForm::MarkUp()
{
	if (SetTownMark) SetTownMark(0);
	Selected = 0;
}

void TTownmarkForm::CheckPointer(std::int32_t X, std::int32_t Y)
{
	// The range tests come first, so the index stays inside MarkButtons.
	if (Selected == 0 || Selected > 8 || MarkButtons[Selected]->PtIn(X, Y)) return;
	MarkUp();
}

void TTownmarkForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const TPoint p = Input.GetMousePos();
	CheckPointer(p.X, p.Y);
}

} // namespace orvel
