// The status window's drawing: the character's name, level, rank, figures, bars, numbers
// in the digit font, attribute and combat rows with bonuses and pending points, the empty
// special slots, and the tooltips, value panel and information boxes under the pointer.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/TEquip.h"
#include "features/social/SocialWidgets.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Glyph and box positions are worked out by free functions that draw nothing, and the window's
// methods turn their results into drawing calls. Paint first brings the cells up to date, even for
// a hidden window, then paints the base grid and lays tips, hints and information boxes over it.
// Draw decides which child widgets are visible, refreshes the icons and ends in DrawCharacter,
// which page 3 skips. FigureHovered links the passes: DrawCharacter stores it, and DrawFigureHead,
// DrawInfoBoxes and the mouse handlers read it later. Character data is fetched from the host on
// each pass, and nothing of it is drawn when that fails.
std::vector<DigitGlyph> DigitGlyphs(long long n, std::int32_t x, std::int32_t advance)
{
	std::vector<DigitGlyph> glyphs;
	const std::string text = std::to_string(n);
	// The glyph's place comes from its index in the text, not from the count of glyphs so far, so
	// a minus sign draws nothing but still takes one advance: -5 at x 100 with advance 6 puts the
	// 5 at 106.
	for (std::size_t k = 0; k < text.size(); ++k)
		if (text[k] >= '0' && text[k] <= '9')
			glyphs.push_back({ text[k] - '0', x + static_cast<std::int32_t>(k) * advance });
	return glyphs;
}

std::vector<DigitGlyph> ValueOfMaxGlyphs(long long value, long long max, std::int32_t x, std::int32_t advance)
{
	std::vector<DigitGlyph> glyphs = DigitGlyphs(value, x, advance);
	// The separator stands one advance after the last digit of the value. For 120 of 300 at x 100
	// with advance 6 the digits stand at 100, 106 and 112, band 11 at 118, and the maximum starts
	// at 124.
	const std::int32_t band = x + static_cast<std::int32_t>(glyphs.size()) * advance;
	glyphs.push_back({ 11, band });
	for (const DigitGlyph &g : DigitGlyphs(max, band + advance, advance))
		glyphs.push_back(g);
	return glyphs;
}

int PetStatBonus(const ShownCharacter &ch, int row)
{
	if (ch.IsPlayer || !ch.Pet || row < 1 || row > 5) return 0;
	// Each value is divided by ten before any adding, so the fractions are lost one by one: 19 and
	// 19 in row 1 give 1 + 1 = 2, not 3.
	const auto field = [&](std::size_t f) { return ch.PetStats[f] / 10; };
	switch (row) {
	case 1:
		return field(7) + field(10);
	case 2:
		return field(9);
	case 3:
		return field(12);
	case 4:
		return field(11);
	default:
		return field(8);
	}
}

int StatRowBonus(const ShownCharacter &ch, int row)
{
	// A negative CareBonus means there is no care level, and the row falls back to the pet's
	// bonus. Zero is a real level and shows no bonus, even for a pet.
	if (ch.IsPlayer || ch.CareBonus < 0 || row < 1 || row > 5) return PetStatBonus(ch, row);
	// The half is a whole-number division: a care level of 7 adds 7 to row 1 and 3 to each of rows
	// 2 to 5.
	return row == 1 ? ch.CareBonus : ch.CareBonus / 2;
}

namespace {

// The name of a partner's best weapon class; empty for a class without one.
std::string_view WeaponClassName(std::uint8_t weaponClass)
{
	switch (weaponClass) {
	case 1:
		return "Sabr";
	case 2:
		return "Swrd";
	case 3:
		return "Spear";
	case 4:
		return "Crossbow";
	case 5:
	case 102:
		return "Staff";
	case 6:
		return "Slash";
	case 7:
		return "Gloves";
	case 8:
		return "Axe";
	case 9:
		return "Club";
	case 10:
		return "Other magic arms";
	case 11:
		return "Gun";
	case 103:
		return "ninja weapon";
	default:
		return {};
	}
}

// A box that would leave the 800-pixel screen is moved back onto it.
void KeepInfoBoxOnScreen(InfoBox &box)
{
	// The right edge lands on 798, so a box at x 750 with width 119 moves to 679. The left edge is
	// tested afterwards and wins when a box is too wide for both. A box above the screen drops by
	// a fixed 50 pixels, and the bottom edge is not tested.
	if (box.X + box.W > 800) box.X += 798 - (box.X + box.W);
	if (box.X < 0) box.X += 2 - box.X;
	if (box.Y < 0) box.Y += 50;
}

} // namespace

std::vector<InfoBox> CharacterInfoBoxes(const ShownCharacter &ch, int shownNo, std::int32_t px, std::int32_t py)
{
	// A transformed sprite figure shows its kind instead of a weapon, so the two share one row and
	// never appear together. The player, number 0, gets neither.
	const bool kind = shownNo != 0 && ch.SpriteFigure && ch.Transformed;
	const std::string_view weapon = shownNo != 0 && !kind ? WeaponClassName(ch.WeaponClass) : std::string_view {};
	const bool second = kind || !weapon.empty();
	const auto n = static_cast<std::int32_t>(shownNo == 0 ? 8 : ch.Name.size());
	std::vector<InfoBox> boxes;
	// The rows are 23 pixels high and stack upwards from the pointer, so the name moves up one row
	// when a kind or weapon row stands below it. The potential row hangs below the pointer and
	// shifts nothing.
	boxes.push_back({ px, second ? py - 46 : py - 23, 8 * n + 7, 23, shownNo == 0 ? "Char info" : ch.Name });
	if (kind) {
		std::string text = "Type:" + ch.NpcName;
		// The width has to be taken before the text is moved into the box, because the moved-from
		// string no longer has a dependable length.
		const auto w = static_cast<std::int32_t>(8 * text.size() + 7);
		boxes.push_back({ px, py - 23, w, 23, std::move(text), 0x0000FF });
	} else if (!weapon.empty()) {
		const std::int32_t w = ch.WeaponClass == 10 || ch.WeaponClass == 103 ? 151 : 119;
		boxes.push_back({ px, py - 23, w, 23, "Best weapon:" + std::string(weapon) });
	}
	if (ch.Potential != 0) boxes.push_back({ px, py, 71, 23, "Potent:" + std::to_string(ch.Potential) });
	for (InfoBox &box : boxes)
		KeepInfoBoxOnScreen(box);
	return boxes;
}

std::string_view RankTitle(int rank)
{
	// The empty entry at index 0 lets the rank itself be the index; the range test below keeps
	// every other number out of the array.
	static constexpr std::array<std::string_view, 12> titles { "", "Recruit", "Private", "PFC", "Corporal", "Sergeant",
		"SSG", "2d Lieut", "1t Lieut", "Captain", "Major", "Colonel" };
	return rank >= 1 && rank <= 11 ? titles[static_cast<std::size_t>(rank)] : std::string_view {};
}

InfoBox PointerTip(std::string text, std::int32_t px, std::int32_t py)
{
	const auto n = static_cast<std::int32_t>(text.size());
	// Eight pixels are reckoned for a character and the box is centred on the pointer: ten
	// characters give a width of 87 starting at px - 41. The length is read first because the text
	// is moved into the result.
	return { px - 1 - 4 * n, py - 23, 8 * n + 7, 17, std::move(text) };
}

std::optional<InfoBox> StatusTip(
    const ShownCharacter &ch, std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py)
{
	const auto inside = [&](std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h) {
		// The left and top edges belong to the area, the right and bottom ones do not, so areas
		// that touch never both claim a pixel.
		return px >= x + left && px < x + left + w && py >= y + top && py < y + top + h;
	};
	struct Bar {
		std::int32_t top;
		const char *label;
		long long value, max;
	};
	// The tops must match the bars in DrawCharacter, 14 pixels apart from 297. Power is shown
	// against 200 because its bar is filled twice, once for each hundred.
	const Bar bars[] { { 297, "HP: ", ch.Hp, ch.MaxHp }, { 311, "SP: ", ch.Sp, ch.MaxSp },
		{ 325, "Exp: ", ch.ExpReached, ch.ExpNeed }, { 339, "Pow: ", ch.Power, 200 } };
	for (const Bar &bar : bars)
		if (inside(43, bar.top, 78, 7))
			return PointerTip(bar.label + std::to_string(bar.value) + "/" + std::to_string(bar.max), px, py);
	static constexpr std::array<const char *, 4> labels { "HP", "Matk", "EXP", "Hate" };
	// The labels use the same 14-pixel steps as the bars but a separate column, x 21 to 40, which
	// ends before the bars begin at 43.
	for (std::int32_t i = 0; i < 4; ++i)
		if (inside(21, 297 + 14 * i, 20, 9)) return PointerTip(labels[static_cast<std::size_t>(i)], px, py);
	return std::nullopt;
}

namespace {

// A digit picture whose glyphs are stacked as bands, band n starting n * h pixels down. When the
// picture is missing, pic stays negative, the sizes stay 0 and Draw does nothing, so callers need
// no test of their own.
struct DigitFont {
	std::int32_t pic = -1, w = 0, h = 0, advance = 0;
	explicit DigitFont(const char *name)
	    : pic(UiPicIndex(name))
	{
		if (pic < 0) return;
		w = UiPicWidth(pic);
		h = UiPicHeight(pic) / 11;
		// The step is four pixels less than the glyph's width, so neighbouring glyphs overlap by
		// that much.
		advance = static_cast<std::int8_t>(w - 4);
	}
	void Draw(const std::vector<DigitGlyph> &glyphs, std::int32_t y) const
	{
		if (pic < 0) return;
		for (const DigitGlyph &g : glyphs)
			UiDrawPicPart(pic, g.x, y, 0, g.band * h, w, h);
	}
	void Number(long long n, std::int32_t x, std::int32_t y) const { Draw(DigitGlyphs(n, x, advance), y); }
};

void DrawBar(std::int32_t x, std::int32_t y, const char *name, double r)
{
	// The empty bar is drawn even when the ratio is zero or the filled picture is missing, so the
	// frame never vanishes with the value.
	const std::int32_t empty = UiPicIndex("Main_Empty");
	if (empty >= 0) UiDrawPic(empty, x, y);
	const std::int32_t pic = UiPicIndex(name);
	if (pic < 0 || r <= 0) return;
	// Rounding up keeps at least one pixel for any ratio above zero: of a picture 76 wide, 0.5
	// shows 38 pixels and 0.001 shows 1. Ratios above 1 are cut to the full width.
	const std::int32_t w = static_cast<std::int32_t>(std::ceil(UiPicWidth(pic) * std::min(1.0, r)));
	UiDrawPicPart(pic, x + 1, y + 1, 0, 0, w, UiPicHeight(pic));
}

} // namespace

void TJarvo_EquipForm2::Paint(TJarvo_HInputDevice &Input)
{
	// Asked on its own line because the call also uses up the frame step's mark. Inside the
	// condition below it could be skipped, and a later paint would then take an old step for a
	// fresh one.
	const bool stepped = SteppedCellsHold();
	if (!QuietCellsHold() && !stepped) {
		RefreshCells();
		NoteQuietBag();
	}
	if (!Visible) return;
	// The summon window opens from this window's bag and would otherwise sink behind it.
	if (ItemWindowHost *h = ItemWindows().Host) h->HandTo(ItemHandOff::SummonInFront, 0, 0);
	TZello_ItemGridForm::Paint(Input);
	ItemWindowHost *h = ItemWindows().Host;
	ShownCharacter ch;
	if (Page != 3 && h != nullptr && h->Character(ShownNo(), ch)) {
		const TPoint at = GetScreenPos();
		if (const std::optional<InfoBox> tip = StatusTip(ch, at.X, at.Y, h->PointerX(), h->PointerY())) DrawTip(*tip);
		DrawLoveDetail(ch);
	}
	UpdateExpressionButton();
	// The slot and row hints, only where no child of the window takes the pointer.
	if (Input.FStopObject == this) {
		// The areas are in screen coordinates, so they are laid out again before each test;
		// otherwise they would stay behind when the window moves.
		LayoutHintRects();
		if (const int i = HitTestHintRects(Input.X, Input.Y); i > 0) {
			const TRect &r = HintRects[static_cast<std::size_t>(i)];
			DrawTextHintBox(r.Right, r.Top, kEquipHintLabels[static_cast<std::size_t>(i)], 0xFF0000, 0xF98A3D, 0xFFFFFF);
		}
	}
	DrawInfoBoxes();
}

void TJarvo_EquipForm2::LayoutHintRects()
{
	const TPoint at = GetScreenPos();
	// Areas that are not placed below become empty rectangles, and since right and bottom edges
	// are outside, an empty one holds no point.
	HintRects = {};
	const auto place = [&](int i, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h) {
		HintRects[static_cast<std::size_t>(i)] = { at.X + left, at.Y + top, at.X + left + w, at.Y + top + h };
	};
	// The worn slots: head, hand and shoe on the left, back, arm and body on the right.
	constexpr std::array<std::pair<int, std::int32_t>, 6> kWorn { { { 1, 109 }, { 3, 158 }, { 5, 207 }, { 6, 109 },
		{ 4, 158 }, { 2, 207 } } };
	for (std::size_t k = 0; k < kWorn.size(); ++k)
		place(kWorn[k].first, k < 3 ? 18 : 161, kWorn[k].second, 33, 41);
	for (int i = 7; i <= 11; ++i)
		place(i, 95, 373 + 14 * (i - 7), 33, 13);
	for (int i = 12; i <= 16; ++i)
		place(i, 22, 373 + 14 * (i - 12), 25, 13);
	// The five special slots lie 36 pixels apart: area 26 starts at 18 + 72 = 90 from the window's
	// left edge and is 33 wide.
	for (int i = 24; i <= 28; ++i)
		place(i, 18 + 36 * (i - 24), 253, 33, 35);
}

int TJarvo_EquipForm2::HitTestHintRects(std::int32_t X, std::int32_t Y) const
{
	if (Page == 3) return -1;
	const auto holds = [&](int i) {
		const TRect &r = HintRects[static_cast<std::size_t>(i)];
		return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom;
	};
	for (int i = 1; i <= 16; ++i)
		if (holds(i)) return i;
	for (int i = 24; i <= 28; ++i)
		if (holds(i)) return i;
	return -1;
}

void TJarvo_EquipForm2::DrawTip(const InfoBox &box) const
{
	UiFillRectAlpha(MainSurface(), box.X, box.Y, box.W, box.H, 0xF98B3D, InfoBoxAlpha);
	// The frame takes its right and bottom edges where the fill takes a width and height, hence
	// the - 1.
	UiFrameRect(MainSurface(), box.X, box.Y, box.X + box.W - 1, box.Y + box.H - 1, 0x800000, 1);
	UiTextBox(box.X + 3, box.Y + 1, 2, 0xFFFFFF, 0, 400, 16, box.Text);
}

// A pet's six values with their gauges while the pointer rests on the value beside its lives.
void TJarvo_EquipForm2::DrawLoveDetail(const ShownCharacter &ch)
{
	ItemWindowHost *h = ItemWindows().Host;
	if (ch.IsPlayer || !ch.Pet || h == nullptr) return;
	const TPoint at = GetScreenPos();
	const std::int32_t px = h->PointerX() - at.X, py = h->PointerY() - at.Y;
	if (px < 138 || px >= 138 + 56 || py < 342 || py >= 342 + 13) return;
	if (const std::int32_t pic = UiPicIndex("Form_LoveDetail"); pic >= 0) UiDrawPic(pic, at.X + 168, at.Y + 281);
	if (const std::int32_t pic = UiPicIndex("Form_LoveDetail_2"); pic >= 0) UiDrawPic(pic, at.X + 168, at.Y + 361);
	std::int32_t y = 281;
	for (std::size_t i = 1; i <= 6; ++i) {
		h->DrawGauge(ch.PetStats[i], at.X + 235, at.Y + y + 7);
		UiTextLine(at.X + 335, at.Y + y + 5, 2, 0xFFFFFF, 0, std::to_string(ch.PetStats[i]));
		y += 18;
		// The first four rows start at 281, 299, 317 and 335. The extra 30 carries the last two to
		// 383 and 401, onto the second picture, which starts at 361.
		if (i == 4) y += 30;
	}
}

void TJarvo_EquipForm2::DrawInfoBoxes()
{
	ItemWindowHost *h = ItemWindows().Host;
	ShownCharacter ch;
	if (!FigureHovered || h == nullptr || !h->Character(ShownNo(), ch)) return;
	for (const InfoBox &box : CharacterInfoBoxes(ch, ShownNo(), h->PointerX(), h->PointerY())) {
		UiFillRectAlpha(MainSurface(), box.X, box.Y, box.W, box.H, 0xF98A3D, InfoBoxAlpha);
		UiFrameRect(MainSurface(), box.X, box.Y, box.X + box.W - 1, box.Y + box.H - 1, 0xFF0000, 1);
		UiTextBox(box.X + 3, box.Y + 4, 2, box.Colour, 0, 320, 16, box.Text);
	}
}

void TJarvo_EquipForm2::UpdateExpressionButton()
{
	ExpressionButton->Visible = false;
	ItemWindowHost *h = ItemWindows().Host;
	// The host's answer to the hand-off decides whether the button shows; without a host, or on
	// page 3, it stays hidden.
	if (Page != 3 && h != nullptr) ExpressionButton->Visible = h->HandTo(ItemHandOff::Emotion, ShownNo(), -1);
}

void TJarvo_EquipForm2::Draw()
{
	// Hidden at the start of each drawing, since DrawCharacter only ever turns it on, for a player
	// whose career has an icon. Without this the icon would stay after switching to a partner.
	ClassIcon->Visible = false;
	TZello_ItemGridForm::Draw();
	ItemWindowHost *h = ItemWindows().Host;
	ShownCharacter ch;
	const bool known = h != nullptr && h->Character(ShownNo(), ch);
	ExpressButton->Visible = known && ch.PlainForm && !ch.Transformed && Page != 3 && ch.CourierNpc;
	// The extra slot's icon inside the figure stands only while the slot is empty.
	const TEquip *extra = h != nullptr ? h->EquipSlot(ShownNo(), 12) : nullptr;
	THobra_EquipImage &slot12 = *EquipIcons[12];
	slot12.Visible = Page != 3 && (extra == nullptr || extra->ItemId == 0);
	slot12.Left = slot12.Visible ? 87 : 117;
	slot12.Top = 126;
	RefreshEquipIcons();
	RefreshSideWidgets();
	// Called before the page test because on page 3 it clears FigureHovered, which would otherwise
	// keep the mouse handlers acting on a figure that is not drawn.
	DrawFigureHead();
	if (Page == 3) return;
	DrawCharacter();
}

void TJarvo_EquipForm2::DrawFigureHead()
{
	ItemWindowHost *h = ItemWindows().Host;
	const TPoint at = GetScreenPos();
	// The figure's hover of its last drawing; the small page draws none.
	if (Page == 3) FigureHovered = false;
	ShownCharacter ch;
	if (!FigureHovered || h == nullptr || !h->Character(ShownNo(), ch)) return;
	h->ShowFigureHead(ShownNo(), at.X, at.Y, Width, ch.Lives <= 0);
}

void TJarvo_EquipForm2::DrawRankAndLevel(const ShownCharacter &ch, std::int32_t X, std::int32_t Y)
{
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return;
	h->DrawLevelAt(ch.Level, X + 52, Y + 52);
	h->DrawRankIcon(ch.Rank, ch.RankValue, X + 175, Y + 49);
}

void TJarvo_EquipForm2::DrawCharacter()
{
	ItemWindowHost *h = ItemWindows().Host;
	ShownCharacter ch;
	if (h == nullptr || !h->Character(ShownNo(), ch)) return;
	const TPoint at = GetScreenPos();
	const std::int32_t X = at.X, Y = at.Y;
	DrawRankAndLevel(ch, X, Y);
	UiTextBox(X + 36, Y + 80, 0, 0xFFFFFF, FontColor2, 180, 18, ch.Name);
	ElementPanel->Setup(ch.Element, -1, -1, -1, -1, "", 0, false);
	if (ch.IsPlayer) {
		UiTextBox(X + 174, Y + 342, 0, 0xFFFFFF, FontColor2, 60, 20, "--");
		if (const social_widgets::CareerIcon *icon = social_widgets::CareerIconOf(ch.Career)) {
			ClassIcon->Setup(icon->picture, 14, 76, 22, 22, true, 0, 0, 22, 22);
			ClassIcon->SetHint(icon->hint);
			ClassIcon->Visible = true;
		}
		UiTextBox(X + 43, Y + 354, 0, 0xFFFFFF, FontColor2, 40, 18, "----");
	} else {
		const DigitFont value("Num_MainInfo");
		// A value of -1 shows the dashes, and any other negative value leaves the place blank.
		if (ch.PartnerValue >= 0)
			value.Number(ch.PartnerValue, X + 174, Y + 344);
		else if (ch.PartnerValue == -1)
			UiTextBox(X + 174, Y + 342, 0, 0xFFFFFF, FontColor2, 60, 20, "--");
		if (const std::int32_t cage = UiPicIndex("Icon_PetInCage"); ch.Caged && cage >= 0)
			UiDrawPic(cage, X + 128, Y + 103);
		DrawLifeIcons(ch.Lives, X + 44, Y + 356);
		if (ch.Lives <= 0) UiTextBox(X + 57, Y + 114, 0, 0xFFFFFF, FontColor2, 40, 18, "Dead");
	}
	// Titles of up to four letters, such as PFC, go through the text box call at a slightly
	// different place; longer ones, such as Corporal, are drawn as a plain line.
	if (const std::string_view title = RankTitle(ch.Rank); title.size() > 4)
		UiTextLine(X + 53, Y + 120, 0, 0x00FFFF, FontColor2, title);
	else if (!title.empty())
		UiTextBox(X + 52, Y + 121, 0, 0x00FFFF, FontColor2, 40, 18, title);
	FigureHovered = h->DrawFigures(ShownNo(), X, Y);
	PrevButton->Visible = NextButton->Visible = h->Player().PartnerCount > 0;
	// A maximum of zero gives ratio 0, which avoids the division and leaves just the empty bar.
	DrawBar(X + 43, Y + 297, "Main_Hp", ch.MaxHp > 0 ? static_cast<double>(ch.Hp) / ch.MaxHp : 0);
	DrawBar(X + 43, Y + 311, "Main_Sp", ch.MaxSp > 0 ? static_cast<double>(ch.Sp) / ch.MaxSp : 0);
	const double expRatio = std::clamp(ch.ExpRatio, 0.0, 1.0);
	DrawBar(X + 43, Y + 325, "Main_Exp", expRatio);
	// Power above 100 fills the first bar and lays a second picture over it for the rest: 150
	// gives a full bar with half of Main_Pow2 on top.
	if (ch.Power > 100) {
		DrawBar(X + 43, Y + 339, "Main_Pow", 1);
		const std::int32_t pow2 = UiPicIndex("Main_Pow2");
		if (pow2 >= 0) {
			const auto w
			    = static_cast<std::int32_t>(std::ceil(UiPicWidth(pow2) * std::min(1.0, (ch.Power - 100) / 100.0)));
			UiDrawPicPart(pow2, X + 44, Y + 340, 0, 0, w, UiPicHeight(pow2));
		}
	} else {
		DrawBar(X + 43, Y + 339, "Main_Pow", ch.Power / 100.0);
	}
	const DigitFont white("Num_MainInfo"), second("Num_MainInfo_2"), yellow("Num_MainInfo_Yellow");
	white.Draw(ValueOfMaxGlyphs(ch.Hp, ch.MaxHp, X + 124, white.advance), Y + 296);
	white.Draw(ValueOfMaxGlyphs(ch.Sp, ch.MaxSp, X + 124, white.advance), Y + 311);
	// The fraction is cut off, not rounded, so 0.999 shows 99 and 100 appears only when the ratio
	// is full.
	const int percent = static_cast<int>(100 * expRatio);
	std::vector<DigitGlyph> exp = DigitGlyphs(percent, X + 124, white.advance);
	exp.push_back({ 10, X + 126 + static_cast<std::int32_t>(std::to_string(percent).size()) * white.advance });
	white.Draw(exp, Y + 324);
	const int free = ch.IsPlayer ? h->Player().FreePoints : 0;
	white.Number(free, X + 165, Y + 359);
	for (int i = 1; i <= 5; ++i) {
		const std::int32_t y = Y + 374 + 14 * (i - 1);
		const int bonus = StatRowBonus(ch, i);
		// The attribute already contains the bonus, so it is taken out before the two are shown
		// side by side: 120 with a bonus of 15 reads 105 + 15.
		white.Number(ch.Attributes[static_cast<std::size_t>(i)] - bonus, X + 116, y);
		if (bonus > 0) {
			UiTextBox(X + 150, y - 2, 0, 0xFFFFFF, FontColor2, 400, 16, "+");
			white.Number(bonus, X + 160, y);
		}
		// The player's timed bonus stands beside its value, in the value's digits. No message
		// says a character is berserk or gives a partner's combat bonus bytes (searched: the
		// attribute messages and the partner records), so only the player's boosts colour a row.
		const int extra = ch.CombatExtra[static_cast<std::size_t>(i)];
		const DigitFont &combat = PartnerNo == 0 && ch.CombatBoosted[static_cast<std::size_t>(i)] ? yellow : white;
		combat.Number(std::max(0, ch.Combat[static_cast<std::size_t>(i)] - extra), X + 44, y);
		if (extra > 0) {
			UiTextBox(X + 80, y - 2, 0, 0xFFFFFF, FontColor2, 400, 16, "+");
			combat.Number(extra, X + 44 + 6 * combat.advance, y);
		}
		// SavedFreePoints keeps the pending column on screen when free is 0, as can happen once
		// all points are spread but not yet confirmed.
		if (!ch.IsPartner && (free > 0 || SavedFreePoints != 0)) {
			const int pending = PendingPoints[static_cast<std::size_t>(i)];
			const std::int32_t a = second.advance;
			// Centres the number in a field of three digits. With an advance of 6, one digit
			// starts at 164, two at 161 and three at 158.
			const std::int32_t px = pending < 10 ? 158 + a : pending < 100 ? 158 + a / 2 : 158;
			second.Number(pending, X + px, y);
		}
	}
	for (int s = 7; s <= 11; ++s) {
		const THobra_EquipImage &icon = *EquipIcons[static_cast<std::size_t>(s)];
		if (icon.ItemId == 0 && EmptySpecPicture >= 0) UiDrawPic(EmptySpecPicture, X + icon.Left - 1, Y + icon.Top - 1);
	}
}

} // namespace orvel
