// A team member's head in battle.
#include "battle/Wenki_FightTeamHead.h"

#include <optional>
#include <string>

#include "battle/BattleCommandWorld.h"
#include "battle/Wenki_BattleNpcForm.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Draws one fighter's compact head from the battle world and answers pointer questions about it.
// SetFighter picks the battle slot, and Draw fetches that fighter afresh on each pass, so no
// fighter data is cached between frames. While drawing, it records the three bar rectangles in
// HintAreas, in screen coordinates, and HintAreaAt and HintAt later test points against them.
// Drawing and portrait clicks do nothing while the battle state is 0 or 4.
bool InBattleState(std::uint8_t State) { return State != 0 && State != 4; }

// A bar on its rail; the pictures are the caller's, looked up once per head.
void DrawHeadBar(std::int32_t Rail, std::int32_t Pic, std::int32_t X, std::int32_t Y, std::int32_t Width)
{
	if (Rail >= 0) UiDrawPic(Rail, X, Y);
	// The picture is cut to its left Width pixels and not squeezed, so a half-full bar shows the
	// left half of the artwork.
	if (Pic >= 0 && Width > 0) UiDrawPicPart(Pic, X, Y, 0, 0, Width, UiPicHeight(Pic));
}

} // namespace

TWenki_FightTeamHead::TWenki_FightTeamHead(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	ClassText = "TWenki_FightTeamHead";
	Setup("", 0, 0, 75, 35);
	HoverHighlight = false;
	ClassIcon = new TJarvo_panel(this);
	ClassIcon->Setup("", 62, -16, 16, 16);
	ClassIcon->HoverHighlight = false;
	ClassIcon->Visible = false;
}

std::string TWenki_FightTeamHead::ClassPicture(std::uint8_t ClassByte, std::string *Hint)
{
	std::string pic = TZello_BattleMainForm::ClassIconPicture(ClassByte, Hint);
	// The last character of the name selects the variant, so a name ending in 1 becomes one ending
	// in 3. The check comes first because back() on an empty string is undefined.
	if (!pic.empty()) pic.back() = '3';
	return pic;
}

void TWenki_FightTeamHead::SetFighter(std::int32_t Slot)
{
	// Slot 0 is ignored and the head keeps the fighter it had.
	if (Slot != 0) FighterSlot = Slot;
}

TPoint TWenki_FightTeamHead::StatusCell(std::int32_t L, std::int32_t T, std::int32_t C)
{
	// Cells run row by row: for a head at (100, 200), cell 4 is column 1 of row 1, so it lands at
	// (149, 249).
	return { L + 34 + 15 * (C % 3), T + 34 + 15 * (C / 3) };
}

std::size_t TWenki_FightTeamHead::HintAreaAt(std::int32_t X, std::int32_t Y) const
{
	std::size_t hit = 0;
	// Areas not yet filled by Draw have width 0 and hold no point. Where two areas overlap, the
	// higher number wins because the loop does not stop at the first hit.
	for (std::size_t i = 1; i <= 3; ++i)
		if (HintAreas[i].Holds(X, Y)) hit = i;
	return hit;
}

std::string TWenki_FightTeamHead::HintText(const CmdFighter &F, std::size_t Area)
{
	switch (Area) {
	case 1: return "HP:" + std::to_string(F.Hp) + "/" + std::to_string(F.MaxHp);
	case 2: return "SP:" + std::to_string(F.Sp) + "/" + std::to_string(F.MaxSp);
	case 3: return "Pow:" + std::to_string(F.Power) + "/100";
	default: return {};
	}
}

std::string TWenki_FightTeamHead::HintAt(std::int32_t X, std::int32_t Y) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || w->BattleState() == 0) return {};
	const auto f = w->Fighter(FighterSlot);
	return f ? HintText(*f, HintAreaAt(X, Y)) : std::string {};
}

void TWenki_FightTeamHead::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_panel::Paint(Input);
}

void TWenki_FightTeamHead::Draw()
{
	BattleCommandWorld *w = CmdWorld();
	if (!Visible || w == nullptr || !InBattleState(w->BattleState()) || FighterSlot == 0) return;
	const auto f = w->Fighter(FighterSlot);
	// The slot may be empty or hold a fighter without an id; then the areas keep their values from
	// the last full draw.
	if (!f || f->Id == 0) return;
	TJarvo_panel::Draw();
	const TPoint at = GetScreenPos();
	const std::int32_t x = at.X, y = at.Y;
	UiTextLine(x, y - 12, 2, 0xFFFFFF, 0, f->Name);
	const std::int32_t hp = UiPicIndex("Icon_HP2"), sp = UiPicIndex("Icon_SP2"), pow = UiPicIndex("Icon_Pow2");
	const std::int32_t rail = UiPicIndex("icon_rail2");
	DrawHeadBar(rail, hp, x + 34, y + 2, BarFillWidth(UiPicWidth(hp), f->Hp, f->MaxHp));
	// The area takes the full picture width, not the filled part, so the hint also works over the
	// empty end of a bar.
	HintAreas[1] = { x + 34, y + 2, UiPicWidth(hp), UiPicHeight(hp) };
	DrawHeadBar(rail, sp, x + 34, y + 8, BarFillWidth(UiPicWidth(sp), f->Sp, f->MaxSp));
	HintAreas[2] = { x + 34, y + 8, UiPicWidth(sp), UiPicHeight(sp) };
	std::string hint;
	const std::string classPic = ClassPicture(f->ClassByte, &hint);
	ClassIcon->Setup(classPic, 62, -16, 16, 16);
	ClassIcon->SetHint(hint);
	ClassIcon->Visible = !classPic.empty();
	const PowerWidths pw = PowerBarWidths(UiPicWidth(pow), f->Power);
	DrawHeadBar(rail, pow, x + 34, y + 14, pw.First);
	// Power can need a second, overlaid bar; it is drawn over the first from the same left edge.
	if (pw.Second > 0)
		if (const std::int32_t p3 = UiPicIndex("Icon_Pow3"); p3 >= 0)
			UiDrawPicPart(p3, x + 34, y + 14, 0, 0, pw.Second, UiPicHeight(p3));
	HintAreas[3] = { x + 34, y + 14, UiPicWidth(pow), UiPicHeight(pow) };
	w->DrawPortrait(*f, CmdPortrait::TeamHead, x + 16, y + 4);
	if (const std::int32_t lv = UiPicIndex("Word_Lv_1"); lv >= 0) UiDrawPic(lv, x + 35, y + 22);
	if (const std::int32_t digits = UiPicIndex("Num_MainInfo"); digits >= 0) {
		const std::string text = std::to_string(f->Level);
		const std::int32_t gh = UiPicHeight(digits) / 11;
		// The digits are stacked in one picture of 11 equal rows. With a picture 110 high, gh is
		// 10 and the digit 7 is cut from Y 70. Level 25 puts the 2 at x + 47 and the 5 at x + 55.
		for (std::size_t i = 0; i < text.size(); ++i)
			UiDrawPicPart(digits, x + 47 + 8 * static_cast<std::int32_t>(i), y + 19, 0, (text[i] - '0') * gh,
			    UiPicWidth(digits), gh);
	}
	const std::int32_t px = w->PointerX(), py = w->PointerY();
	// The fighter drawn is the one the hint reads (HintAt's), and slot 1's when it is slot 1.
	const std::size_t hit = HintAreaAt(px, py);
	if (const std::string h = HintText(*f, hit); !h.empty())
		DrawTextHintBox(HintAreas[hit].X + 92, py, h, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	// The status grid, only for a fighter in place on the side of slot 1.
	if (f->OwnSlot == 0) return;
	// This is declared outside the condition because the pointer below may refer to its content
	// until the side check is done.
	std::optional<CmdFighter> other;
	if (FighterSlot != 1) other = w->Fighter(1);
	const CmdFighter *one = FighterSlot == 1 ? &*f : other ? &*other : nullptr;
	if (one == nullptr || one->Side != f->Side) return;
	std::int32_t cell = 0;
	for (const StatusIcon &icon : FighterStatusIcons(*f)) {
		const std::int32_t pic = icon.Pic;
		// An icon without a picture is passed over before the counter moves, so it leaves no gap
		// in the grid.
		if (pic < 0) continue;
		if (icon.Stretch32) cell = 1; // the died mark takes cell 0 and leaves cell 1 empty
		const TPoint c = StatusCell(Left, Top, icon.Stretch32 ? 0 : cell);
		const std::int32_t src = icon.Stretch32 ? 32 : 26;
		UiStretchPic(pic, { c.X, c.Y, c.X + 15, c.Y + 15 }, { 0, 0, src, src });
		if (px >= c.X && px < c.X + 15 && py >= c.Y && py < c.Y + 15)
			DrawTextHintBox(px + 70, py, icon.Hint, 0xFF0000, 0xF98B3D, 0xFFFFFF);
		++cell;
	}
}

void TWenki_FightTeamHead::PortraitClick()
{
	BattleCommandWorld *w = CmdWorld();
	if (!Visible || w == nullptr || !InBattleState(w->BattleState()) || FighterSlot == 0) return;
	const TPoint at = GetScreenPos();
	const std::int32_t px = w->PointerX(), py = w->PointerY();
	// The portrait square is 36 pixels wide and high with its far edges excluded: at X 100 it
	// accepts 100 to 135.
	if (px < at.X || px >= at.X + 36 || py < at.Y || py >= at.Y + 36) return;
	const auto f = w->Fighter(FighterSlot);
	// A fighter whose OwnSlot is 0 cannot become the whisper target.
	if (!f || f->OwnSlot == 0) return;
	w->SetWhisperTarget(f->Id);
}

} // namespace orvel
