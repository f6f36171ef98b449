// The controlled fighter frame.
#include "battle/Wenki_BattleNpcForm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleCommandWorld.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Shows one fighter's values in a small frame and lets a click hand it the command. The fighter is
// looked up by FighterSlot in the command world on each draw, click and hint, so no copy of it is
// kept here. Draw lays out the bars and stores their screen rectangles in HintRects; ValueHint
// then tests the pointer against these, so it must run after them. The free functions at the top
// turn values into bar widths, digits and icons.
constexpr std::array<std::uint16_t, 7> kItemLinkedSkills { 10073, 10074, 15139, 15141, 15167, 15169, 15172 };

void DrawNamedPic(const char *Name, std::int32_t X, std::int32_t Y)
{
	const std::int32_t pic = UiPicIndex(Name);
	if (pic >= 0) UiDrawPic(pic, X, Y);
}

// Shows the left Width pixels of the picture at full height; a missing picture or an empty width
// draws nothing.
void DrawBarPart(const char *Name, std::int32_t X, std::int32_t Y, std::int32_t Width)
{
	const std::int32_t pic = UiPicIndex(Name);
	if (pic >= 0 && Width > 0) UiDrawPicPart(pic, X, Y, 0, 0, Width, UiPicHeight(pic));
}

// The decimal digits of Value cut from the two digit strips (ten rows, one per digit): the
// shadow strip one pixel right and down, then the white one, 5 pixels apart. Returns the
// digit count.
std::int32_t DrawStripDigits(std::int64_t Value, const char *Shadow, const char *White, std::int32_t X, std::int32_t Y)
{
	// Negative values are shown as 0, so no minus sign reaches the digit arithmetic below.
	const std::string digits = std::to_string(std::max<std::int64_t>(Value, 0));
	const std::int32_t shadow = UiPicIndex(Shadow), white = UiPicIndex(White);
	for (std::size_t i = 0; i < digits.size(); ++i) {
		const std::int32_t d = digits[i] - '0';
		const std::int32_t x = X + 5 * static_cast<std::int32_t>(i);
		// The shadow comes first so that the white digit lies over it; dx shifts it both right and
		// down.
		for (const auto &[pic, dx] : { std::pair { shadow, 1 }, std::pair { white, 0 } }) {
			if (pic < 0) continue;
			// Each digit is a tenth of the strip's height: in a strip 100 high, digit 7 is cut
			// from row 70.
			const std::int32_t row = UiPicHeight(pic) / 10;
			UiDrawPicPart(pic, x + dx, Y + dx, 0, d * row, UiPicWidth(pic), row);
		}
	}
	return static_cast<std::int32_t>(digits.size());
}

// The part of 100 that Value of Max makes, to the nearest whole number, within 0..100.
std::int32_t PercentOf(std::int64_t Value, std::int64_t Max)
{
	if (Max <= 0) return 0;
	const long p = std::lround(static_cast<double>(Value) * 100.0 / static_cast<double>(Max));
	// The clamp keeps a bar within its frame: 450 of 300 is 150 percent and comes back as 100.
	return static_cast<std::int32_t>(std::clamp<long>(p, 0, 100));
}

} // namespace

std::int32_t BarFillWidth(std::int32_t Width, std::int64_t Value, std::int64_t Max)
{
	// A maximum of 0 draws no part of the bar.
	if (Max <= 0 || Value <= 0) return 0;
	// Value is capped at Max so the bar cannot outgrow its picture. A width of 50 with 30 of 120
	// gives 12.5, which rounds to 13.
	const double w = static_cast<double>(Width) * static_cast<double>(std::min(Value, Max)) / static_cast<double>(Max);
	return static_cast<std::int32_t>(std::lround(w));
}

PowerWidths PowerBarWidths(std::int32_t Width, std::int32_t Power)
{
	// Power 130 on a width of 50 gives a full first bar and 15 for the second; exactly 100 fills
	// the first and leaves the second empty.
	if (Power > 100) return { Width, BarFillWidth(Width, Power - 100, 100) };
	return { BarFillWidth(Width, Power, 100), 0 };
}

std::vector<StatusIcon> FighterStatusIcons(const CmdFighter &F)
{
	std::vector<StatusIcon> icons;
	if (F.DiedThrice) icons.push_back({ UiPicIndex("Icon_DieOverTime"), "Died 3 times", true });
	const BattleCommandWorld *w = CmdWorld();
	const auto add = [&](std::uint16_t skill) {
		// A status of 0 is an empty place. Without a command world only the died mark can be in
		// the list.
		if (skill == 0 || w == nullptr) return;
		// These skills are shown with the picture and name of their item instead of a skill icon.
		if (std::find(kItemLinkedSkills.begin(), kItemLinkedSkills.end(), skill) != kItemLinkedSkills.end()) {
			const std::uint16_t item = w->ItemIdOfSkill(skill);
			icons.push_back({ w->ItemPicIndex(item), w->ItemName(item), false });
			return;
		}
		const CmdSkill s = w->Skill(skill);
		// The icon number is part of the picture name: 12 gives "Icon_sk12s". A picture that is
		// not found stays in the list with a negative index, which DrawStatusIcons skips.
		icons.push_back({ UiPicIndex("Icon_sk" + std::to_string(s.Icon) + "s"), s.Name, false });
	};
	for (std::size_t i = 0; i < F.StatusSkills.size() && i < 5; ++i)
		add(F.StatusSkills[i]);
	add(F.ExtraStatus1);
	add(F.ExtraStatus2);
	return icons;
}

TWenki_BattleNpcForm::TWenki_BattleNpcForm(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	ClassText = "TWenki_BattleNpcForm";
	Setup("Icon_BattleNpcHead", 0, 0, 75, 35);
	HoverHighlight = false;
	AutoButton = new TJarvo_FixedButton(this);
	AutoButton->Setup("btn_auto_s", 33, 20, 42, 16, true, 0, 0, 42, 16);
	AutoButton->OnMouseUp = [this] { AutoButtonMouseUp(); };
	// Draw decides on each frame whether the button shows, by asking if the fighter is on auto.
	AutoButton->Visible = false;
}

void TWenki_BattleNpcForm::SetFrameNo(std::uint8_t N)
{
	// 0 leaves the earlier number in place.
	if (N != 0) FrameNo = N;
}

void TWenki_BattleNpcForm::AutoButtonMouseUp()
{
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ClearFighterEntry(static_cast<std::int32_t>(FighterSlot));
}

std::string TWenki_BattleNpcForm::AutoHint() const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField()) return {};
	// Remote control takes precedence over the fighter's own auto mode.
	if (w->RemoteControlActive()) return "Adv. Setting";
	const auto f = w->Fighter(static_cast<std::int32_t>(FighterSlot));
	// A fighter that is not found counts as mode 0 and reaches the default, where the main form's
	// auto state decides the text.
	switch (f ? f->AutoMode : 0) {
	case 1: return "Follow Capt.";
	case 2: return "Normal auto";
	case 3: return "Stand still";
	case 4: return "Target";
	default:
		return Zello_BattleMainForm != nullptr
		        && Zello_BattleMainForm->IsFighterOnAuto(static_cast<std::int32_t>(FighterSlot)) != 0
		    ? "Normal auto"
		    : "";
	}
}

void TWenki_BattleNpcForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// The mode can change between frames, so the hint is renewed before the panel paints.
	AutoButton->SetHint(AutoHint());
	TJarvo_panel::Paint(Input);
}

std::string TWenki_BattleNpcForm::ValueHint(std::int32_t PointerX, std::int32_t PointerY) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return {};
	const auto f = w->Fighter(static_cast<std::int32_t>(FighterSlot));
	if (!f) return {};
	// 0 means no rectangle was hit; entries 1 to 5 are HP, SP, power, experience and experience
	// share, and where two overlap the later one wins.
	std::size_t hit = 0;
	for (std::size_t i = 1; i <= 5; ++i)
		if (HintRects[i].Holds(PointerX, PointerY)) hit = i;
	switch (hit) {
	case 1: return "HP:" + std::to_string(f->Hp) + "/" + std::to_string(f->MaxHp);
	case 2: return "SP:" + std::to_string(f->Sp) + "/" + std::to_string(f->MaxSp);
	// The limit is fixed text, so a power of 130 reads "Pow:130/100".
	case 3: return "Pow:" + std::to_string(f->Power) + "/100";
	case 4: {
		// A rectangle left by an earlier fighter shows nothing for a kind without experience.
		const auto exp = w->FighterExp(*f);
		if (!exp) return {};
		return "Exp:" + std::to_string(exp->first) + "/" + std::to_string(exp->second);
	}
	case 5: {
		const auto share = w->ExpShareOf(*f);
		if (!share) return {};
		return "EXP Share:" + std::to_string(*share) + "/10000";
	}
	default: return {};
	}
}

void TWenki_BattleNpcForm::Draw()
{
	BattleCommandWorld *w = CmdWorld();
	if (!Visible || w == nullptr || w->BattleState() == 4 || FighterSlot == 0) return;
	const std::int32_t slot = static_cast<std::int32_t>(FighterSlot);
	// Set before the panel draws, so the button's visibility already fits this frame.
	AutoButton->Visible = Zello_BattleMainForm != nullptr && Zello_BattleMainForm->IsFighterOnAuto(slot) != 0;
	TJarvo_panel::Draw();
	const auto f = w->Fighter(slot);
	// The panel is already drawn here, so an empty slot still shows its frame picture but no
	// values.
	if (!f || f->Id == 0) return;
	// Only the player, the partner and the extra partner have values the frame shows.
	if (f->Kind != kCmdPlayer && f->Kind != kCmdPartner && f->Kind != kCmdExtra) return;
	const TPoint at = GetScreenPos();
	const std::int32_t x = at.X, y = at.Y;
	const std::int32_t hpPic = UiPicIndex("Icon_HP2");
	const std::int32_t powPic = UiPicIndex("Icon_Pow2");
	DrawNamedPic("icon_rail2", x + 34, y + 2);
	DrawBarPart("Icon_HP2", x + 34, y + 2, BarFillWidth(UiPicWidth(hpPic), f->Hp, f->MaxHp));
	// The whole bar is stored, not its filled part, so the hint also appears over an empty
	// stretch. The coordinates are screen ones, like the pointer's, and are renewed each draw
	// because the frame can move.
	HintRects[1] = { x + 34, y + 2, UiPicWidth(hpPic), UiPicHeight(hpPic) };
	const std::int32_t spPic = UiPicIndex("Icon_SP2");
	DrawNamedPic("icon_rail2", x + 34, y + 8);
	DrawBarPart("Icon_SP2", x + 34, y + 8, BarFillWidth(UiPicWidth(spPic), f->Sp, f->MaxSp));
	HintRects[2] = { x + 34, y + 8, UiPicWidth(spPic), UiPicHeight(spPic) };
	DrawNamedPic("icon_rail2", x + 34, y + 14);
	const PowerWidths pw = PowerBarWidths(UiPicWidth(powPic), f->Power);
	DrawBarPart("Icon_Pow2", x + 34, y + 14, pw.First);
	// The part above 100 is laid over the full first bar, from the same left edge.
	DrawBarPart("Icon_Pow3", x + 34, y + 14, pw.Second);
	HintRects[3] = { x + 34, y + 14, UiPicWidth(powPic), UiPicHeight(powPic) };
	DrawNamedPic("Icon_BattleNpcHead", x, y);
	w->DrawPortrait(*f, CmdPortrait::FighterFrame, x + 16, y - 4);
	DrawNamedPic("Word_Lv_1", x + 3, y - 6);
	DrawStripDigits(f->Level, "Pet_Num_Lv_Black_1", "Pet_Num_Lv_White_1", x + 18, y - 6);
	DrawExperience(x, y, *f);
	// Comes after the bars and DrawExperience, which have just renewed the rectangles tested here.
	const std::string hint = ValueHint(w->PointerX(), w->PointerY());
	if (!hint.empty()) {
		// The box stands 92 pixels right of the hovered rectangle's left edge.
		std::int32_t left = x;
		for (std::size_t i = 1; i <= 5; ++i)
			if (HintRects[i].Holds(w->PointerX(), w->PointerY())) left = HintRects[i].X;
		const bool playerRow = f->Kind == kCmdPlayer;
		// For the player the box keeps to the height of the auto button; for the others it follows
		// the pointer.
		DrawTextHintBox(left + 92, playerRow ? AutoButton->Top + y : w->PointerY(), hint, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}
	DrawStatusIcons(x, y, *f);
}

void TWenki_BattleNpcForm::DrawExperience(std::int32_t X, std::int32_t Y, const CmdFighter &F)
{
	const BattleCommandWorld *w = CmdWorld();
	const auto exp = w->FighterExp(F);
	if (!exp) return;
	DrawNamedPic("Pet_Frame_Exp", X + 1, Y + 31);
	// A need of 0 leaves the empty frame and avoids the division below.
	if (exp->second == 0) return;
	const std::int32_t bar = UiPicIndex("Pet_Bmp_Exp");
	// The value becomes a percentage first and then a width: 45 of 300 is 15, which fills 6 pixels
	// of a bar 40 wide.
	DrawBarPart("Pet_Bmp_Exp", X + 2, Y + 32, BarFillWidth(UiPicWidth(bar), PercentOf(exp->first, exp->second), 100));
	HintRects[4] = { X + 1, Y + 31, UiPicWidth(bar), UiPicHeight(bar) };
	// The digits have no upper limit: one and a half levels' need shows 150.
	const std::int64_t whole = std::max<std::int64_t>(exp->first, 0) * 100 / exp->second;
	const std::int32_t n = DrawStripDigits(whole, "Pet_Num_Lv_Black_1", "Pet_Num_Lv_White_1", X + 21, Y + 31);
	// The sign follows the last digit: three digits take 15 pixels, so it stands at X + 36 with
	// its shadow one pixel further right and down.
	DrawNamedPic("Pet_Percent_Exp_2", X + 22 + 5 * n, Y + 32);
	DrawNamedPic("Pet_Percent_Exp", X + 21 + 5 * n, Y + 31);
	const auto share = w->ExpShareOf(F);
	if (!share) return;
	DrawNamedPic("Pet_Frame_ExpCard", X + 1, Y + 38);
	const std::int32_t card = UiPicIndex("Pet_Bmp_Exp1");
	// The share is counted in ten-thousandths: 2500 fills a quarter of the card.
	DrawBarPart("Pet_Bmp_Exp1", X + 2, Y + 39, BarFillWidth(UiPicWidth(card), PercentOf(*share, 10000), 100));
	HintRects[5] = { X + 1, Y + 38, UiPicWidth(card), UiPicHeight(card) };
	DrawStripDigits(*share, "Pet_Num_Lv_Black_1", "Pet_Num_Lv_White_1", X + 21, Y + 38);
}

void TWenki_BattleNpcForm::DrawStatusIcons(std::int32_t X, std::int32_t Y, const CmdFighter &F)
{
	const BattleCommandWorld *w = CmdWorld();
	const std::uint8_t state = w->BattleState();
	const auto one = w->Fighter(1);
	// Icons appear only in battle states other than 0 and 4, for a fighter with an order number on
	// the same side as the one in slot 1.
	if (state == 0 || state == 4 || F.OrderNo == 0 || !one || one->Side != F.Side) return;
	std::int32_t n = 0;
	for (const StatusIcon &icon : FighterStatusIcons(F)) {
		const std::int32_t pic = icon.Pic;
		// Skipped before n is raised, so a missing picture leaves no gap in the row.
		if (pic < 0) continue;
		// The row starts at the frame's right edge, 15 pixels an icon: the third stands at X +
		// 105.
		const std::int32_t cx = X + 75 + 15 * n, cy = Y + 2;
		const std::int32_t src = icon.Stretch32 ? 32 : 26;
		UiStretchPic(pic, { cx, cy, cx + 15, cy + 15 }, { 0, 0, src, src });
		const std::int32_t px = w->PointerX(), py = w->PointerY();
		// The right and lower edges are excluded, so a pointer between two neighbouring icons hits
		// just one.
		if (px >= cx && px < cx + 15 && py >= cy && py < cy + 15)
			DrawTextHintBox(px + 70, py, icon.Hint, 0xFF0000, 0xF98B3D, 0xFFFFFF);
		++n;
	}
}

void TWenki_BattleNpcForm::Click()
{
	BattleCommandWorld *w = CmdWorld();
	if (!Visible || w == nullptr || FighterSlot == 0 || w->BattleState() == 0 || Zello_BattleMainForm == nullptr) return;
	const std::int32_t slot = static_cast<std::int32_t>(FighterSlot);
	// Called before the checks below, so the click reaches the fighter's commands even when
	// control is not handed over.
	Zello_BattleMainForm->ShowFighterCommands(slot);
	const auto f = w->Fighter(slot);
	const std::int32_t commanding = w->CommandingSlot();
	const auto c = w->Fighter(commanding);
	// Nothing more happens for the fighter already commanding or one on the other side from it.
	if (!f || commanding == slot || (c && c->Side != f->Side)) return;
	// The player is recognised by its own id, a partner or extra partner by its owner's id.
	const bool own = (f->Kind == kCmdPlayer && f->Id == w->PlayerId())
	    || ((f->Kind == kCmdPartner || f->Kind == kCmdExtra) && f->OwnerId == w->PlayerId());
	if (!own) return;
	// Control cannot be passed on from a commanding fighter that has already acted.
	if (c && c->Acted) {
		w->Notice("Complete action first", 1500);
		return;
	}
	if (!w->IsCommandableFighter(slot)) {
		w->Notice("Can't control", 1500);
		return;
	}
	if (Zello_BattleMainForm->IsFighterOnAuto(slot) != 0) {
		w->Notice("Character is on auto mode", 1500);
		return;
	}
	if (f->OrderNo != 0 && !f->Acted) {
		// The acting slot is set one below the fighter's order number, 3 giving 2, before the next
		// command fighter is selected. The order number is not 0 here, so the result cannot fall
		// below 0.
		w->SetActingSlot(f->OrderNo - 1);
		w->SelectNextCommandFighter(true);
	}
}

} // namespace orvel
