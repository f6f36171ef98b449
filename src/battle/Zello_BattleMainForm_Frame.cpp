// The battle window's main frame, its hover rectangles and portrait hotspots, the team
// heads' places and the pending command given on a team member's portrait.
#include <string>

#include "battle/BattleCommandWorld.h"
#include "battle/Wenki_BattleNpcForm.h"
#include "battle/Wenki_FightTeamHead.h"
#include "battle/Zello_BattleMainForm.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::int32_t kHeadsLeft = 230;
constexpr std::int32_t kHeadsStep = 80;

// The player counts by id, and partner or extra fighters by their owner's id. Other kinds, clones
// among them, do not count.
bool PlayersOwn(const BattleCommandWorld &W, const CmdFighter &F)
{
	if (F.Kind == kCmdPlayer) return F.Id == W.PlayerId();
	return (F.Kind == kCmdPartner || F.Kind == kCmdExtra) && F.OwnerId == W.PlayerId();
}

} // namespace

std::string TZello_BattleMainForm::ClassIconPicture(std::uint8_t ClassByte, std::string *Hint)
{
	struct ClassLook {
		const char *Picture, *Hint;
	};
	static constexpr ClassLook kLooks[] = { { "Icon_Berserker_1", "Berserk" }, { "Icon_Defender_1", "Warrior" },
		{ "Icon_Enchanter_1", "Wizard" }, { "Icon_Speeder_1", "Envoy" } };
	// Classes 7 to 10 index the table from 0, so 9 gives "Icon_Enchanter_1" and "Wizard". Anything
	// else clears the hint as well, so the caller is not left with a stale one.
	if (ClassByte < 7 || ClassByte > 10) {
		if (Hint != nullptr) Hint->clear();
		return {};
	}
	const ClassLook &l = kLooks[ClassByte - 7];
	if (Hint != nullptr) *Hint = l.Hint;
	return l.Picture;
}

std::int32_t TZello_BattleMainForm::MainFrameSlot()
{
	// The acting fighter wins. With none, the scan keeps the last slot that holds one of the
	// player's fighters on slot 1's side, noting it in FrameSlots[1], and falls back to 1. The
	// world pointer is not tested here; DrawMainFrame does that before the call.
	const BattleCommandWorld *w = CmdWorld();
	const std::int32_t acting = w->ActingSlot();
	if (acting >= 1) return acting;
	const auto first = w->Fighter(1);
	std::int32_t last = 0;
	for (std::int32_t s = w->NextFighterSlot(0); s <= 100; s = w->NextFighterSlot(s)) {
		const auto f = w->Fighter(s);
		if (!f || f->Id == 0 || !first || f->Side != first->Side || !PlayersOwn(*w, *f)) continue;
		last = s;
		FrameSlots[1] = static_cast<std::uint8_t>(s);
	}
	return last != 0 ? last : 1;
}

std::int32_t TZello_BattleMainForm::DrawMainFrame()
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField()) return 0;
	// The panels are hidden first and shown again below where they still apply, so a partner who
	// left the field leaves no frame behind.
	HideFramePanels();
	const auto one = w->Fighter(1);
	// With slot 1 empty there is no fighter to show, and the frame is drawn from the player's own
	// record.
	if (!one || one->Id == 0) {
		DrawPlayerFrame();
		return 1;
	}
	std::int32_t m = MainFrameSlot();
	auto f = w->Fighter(m);
	if (!f || f->Id == 0) {
		m = 1;
		f = one;
	}
	const TPoint screen = GetScreenPos();
	// Drawing calls take screen positions, so b and o include the form's position; child controls
	// get screen subtracted again.
	const TPoint b { screen.X + SlideX, screen.Y + SlideY + 5 };
	const TPoint o { b.X + FramePos[1].X, b.Y + FramePos[1].Y };
	DrawFrameParts(*f, one->Kind == kCmdPlayer && one->Id == w->PlayerId());
	if (SlideState == 3) w->DrawFighterStatusIcons(m, b.X);
	if (f->Kind == kCmdPlayer && f->Id == w->PlayerId()) {
		std::int32_t c = 0;
		// c counts the partners found on the field and not the numbers tried, so the frames close
		// up: if only partners 2 and 5 are there, they get the offsets 27 and 73.
		for (std::int32_t n = 1; n <= 10; ++n) {
			const std::uint32_t npc = w->PartnerNpcId(n);
			if (npc == 0) continue;
			const std::int32_t slot = w->IndexOfPartner(npc, w->PlayerId());
			if (slot == 0) continue;
			TWenki_BattleNpcForm *frame = NpcFrames[static_cast<std::size_t>(n)];
			frame->Left = o.X + FrameOrigin.X - screen.X;
			frame->Top = o.Y + FrameOrigin.Y + 27 + 46 * c - screen.Y;
			frame->Visible = true;
			frame->FighterSlot = static_cast<std::uint32_t>(slot);
			++c;
		}
	}
	// An empty hint is also the signal to hide the button.
	const std::string autoHint = AutoIndicatorHint(m);
	AutoButton->Visible = !autoHint.empty();
	AutoButton->SetHint(autoHint);
	// When the main frame shows a fighter who is not a player, the extra frame is tied to slot 1,
	// so the fighter there still has a frame.
	if (f->Kind != kCmdPlayer) {
		ExtraNpcFrame->Left = o.X + FrameOrigin.X - screen.X;
		ExtraNpcFrame->Top = o.Y + FrameOrigin.Y - 16 - screen.Y;
		ExtraNpcFrame->Visible = true;
		ExtraNpcFrame->FighterSlot = 1;
		AutoButton->Visible = false;
	}
	return m;
}

void TZello_BattleMainForm::HideFramePanels()
{
	for (std::size_t k = 1; k <= 5; ++k) {
		ElementIcons[k]->Visible = false;
		MiniPanelShown[k] = false;
	}
	for (std::size_t n = 1; n <= 10; ++n)
		NpcFrames[n]->Visible = false;
	ExtraNpcFrame->Visible = false;
}

void TZello_BattleMainForm::HideFrameWidgets()
{
	HideFramePanels();
	ClassIcon->Visible = false;
	AutoButton->Visible = false;
	for (std::size_t k = 1; k <= 4; ++k)
		TeamHeads[k]->Visible = false;
}

void TZello_BattleMainForm::DrawFrameParts(const CmdFighter &F, bool Column)
{
	// F may be a fighter on the field or the player's record. The class icon comes from
	// PlayerClass and not from F, so it does not change with the fighter shown.
	BattleCommandWorld *w = CmdWorld();
	const TPoint screen = GetScreenPos();
	const TPoint b { screen.X + SlideX, screen.Y + SlideY + 5 };
	const TPoint o { b.X + FramePos[1].X, b.Y + FramePos[1].Y };
	const std::int32_t back = UiPicIndex("main_Status_1");
	if (back >= 0) UiDrawPic(back, o.X - 25, o.Y - 21);
	w->DrawPortrait(F, CmdPortrait::MainFrame, o.X + 30, o.Y + 44);
	ElementIcons[1]->Setup(F.Element, o.X - 24 - screen.X, o.Y - 16 - screen.Y, 25, 25, "", -1, false);
	ElementIcons[1]->Visible = true;
	DrawHpGauge(F.Hp, F.MaxHp, { o.X + 93, o.Y + 14 }, { o.X + 93, o.Y + 14 });
	DrawSpGauge(F.Sp, F.MaxSp, { o.X + 89, o.Y + 24 }, { o.X + 89, o.Y + 24 });
	UiTextBox(o.X + 93, o.Y - 18, 0, 0xFFFFFF, 0, 100, 12, F.Name);
	std::string hint;
	const std::string classPic = ClassIconPicture(w->PlayerClass(), &hint);
	ClassIcon->Setup(classPic, b.X + 178 - screen.X, b.Y + 73 - screen.Y, 30, 30, true, 0, 0, 30, 30);
	ClassIcon->SetHint(hint);
	ClassIcon->Visible = !classPic.empty();
	w->DrawLevelNumber(F.Level, o.X + 83, o.Y + 51);
	w->DrawRankIcon(F, o.X + 70, o.Y - 23);
	if (Column) {
		// The status bar's column: the two pairs and the power under the HP, then the
		// experience bar, the gold above.
		const std::int32_t x = b.X + 7;
		w->DrawNumber(CmdNumber::HpPair, F, x, b.Y + 127);
		w->DrawNumber(CmdNumber::SpPair, F, x, b.Y + 140);
		w->DrawNumber(CmdNumber::PowerPair, F, x, b.Y + 153);
		w->DrawExpBar(F, x, b.Y + 166);
		w->DrawNumber(CmdNumber::Gold, F, x, b.Y + 114);
	}
	w->DrawPowerGauge(F.Power, F.Element, o.X - 24, o.Y + 9);
}

void TZello_BattleMainForm::DrawPlayerFrame()
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	DrawFrameParts(w->PlayerRecord(), true);
	if (SlideState == 3) w->DrawFighterStatusIcons(1, GetScreenPos().X + SlideX);
}

void TZello_BattleMainForm::DrawExpHint(std::uint32_t Current, std::uint32_t Needed)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || w->BattleState() == 0 || w->BattleState() == 4) return;
	const std::int32_t px = w->PointerX(), py = w->PointerY();
	// The hover area is 47 by 8 pixels from (41, 174) in fixed positions; it does not move with
	// SlideX or SlideY.
	if (px < 41 || px >= 41 + 47 || py < 174 || py >= 174 + 8) return;
	const std::string text = "Exp: " + std::to_string(Current) + "/" + std::to_string(Needed);
	const UiSurface &screen = MainSurface();
	const std::int32_t x = px - 1, y = py - 23;
	// Eight pixels for each byte plus 7 for the margins: "Exp: 50/100" has 11 characters and gets
	// a width of 95.
	const std::int32_t width = static_cast<std::int32_t>(text.size()) * 8 + 7;
	UiFillRectAlpha(screen, x, y, width, 17, 0xF98B3D, 200);
	UiFrameRect(screen, x, y, x + width - 1, y + 16, 0x800000, 1);
	UiTextLine(x + 3, y + 3, 0, 0xFFFFFF, 0, text);
}

std::string TZello_BattleMainForm::AutoIndicatorHint(std::int32_t M) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || SlideState != 3 || Entries[1].AutoMode == 0) return {};
	const auto f = w->Fighter(M);
	if (!f || f->Kind != kCmdPlayer) return {};
	// The order sets the priority: remote control hides a locked target, which in turn hides the
	// stand-still setting.
	if (w->RemoteControlActive()) return "Adv. Setting";
	if (Entries[1].Locked != 0) return "Target";
	if (f->MoveWay == 2) return "Stand still";
	return "Normal auto";
}

std::string TZello_BattleMainForm::BarHintText(std::int32_t M) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || HoverBar == 0) return {};
	// The 16 bars run in groups of four for each frame, so bar 7 becomes 3, the partner's HP. The
	// frame itself is not used: the values come from the fighter in M.
	const std::int32_t s = (HoverBar - 1) % 4 + 1;
	const auto f = w->Fighter(M);
	if (!f) return {};
	if (s == 1) return "Hp:" + std::to_string(f->Hp) + "/" + std::to_string(f->MaxHp);
	if (s == 2) return "Sp:" + std::to_string(f->Sp) + "/" + std::to_string(f->MaxSp);
	// The partner of M's owner: the field's fighter of that owner's active partner.
	const std::uint32_t owner = f->Kind == kCmdPlayer || f->Kind == 2 ? f->Id : f->OwnerId;
	std::optional<CmdFighter> partner;
	if (const std::uint32_t id = w->ActivePartnerOf(owner); id != 0) partner = w->Fighter(w->IndexOfPartner(id, owner));
	if (!partner) return {};
	if (s == 3) return "Hp:" + std::to_string(partner->Hp) + "/" + std::to_string(partner->MaxHp);
	return "Sp:" + std::to_string(partner->Sp) + "/" + std::to_string(partner->MaxSp);
}

void TZello_BattleMainForm::BuildFrameBarRects()
{
	const TPoint screen = GetScreenPos();
	const TPoint b { screen.X + SlideX, screen.Y + SlideY + 5 };
	const std::int32_t hp = UiPicIndex("Main_Hp"), sp = UiPicIndex("Main_Sp");
	for (std::size_t k = 1; k <= 4; ++k) {
		const TPoint f { b.X + FramePos[k].X, b.Y + FramePos[k].Y };
		// The offsets must match those DrawFrameParts gives the gauges, or the hover areas drift
		// off the bars. Each frame owns four entries, of which the first two are set here: frame 2
		// fills 5 and 6.
		BarRects[4 * k - 3] = { f.X + 93, f.Y + 14, UiPicWidth(hp), UiPicHeight(hp) };
		BarRects[4 * k - 2] = { f.X + 89, f.Y + 24, UiPicWidth(sp), UiPicHeight(sp) };
	}
}

std::int32_t TZello_BattleMainForm::HitTestFrameBars(std::int32_t X, std::int32_t Y) const
{
	// Bar i belongs to frame (i - 1) / 4 + 1, so 6 is in frame 2. Frames without a team member are
	// passed over, and 0 means no hit.
	for (std::size_t i = 1; i <= 16; ++i)
		if (BarRects[i].Holds(X, Y) && TeamFrames[(i - 1) / 4 + 1] != 0) return static_cast<std::int32_t>(i);
	return 0;
}

void TZello_BattleMainForm::BuildFrameHotspots()
{
	const TPoint screen = GetScreenPos();
	const TPoint w { screen.X + SlideX, screen.Y + SlideY };
	for (std::size_t k = 1; k <= 4; ++k) {
		const TPoint f { w.X + FramePos[k].X, w.Y + FramePos[k].Y };
		// Each frame has an odd entry for the member's portrait and an even one for the small
		// partner spot; HitTestFrameHotspots and TargetTeamFrame count on this pairing.
		Hotspots[2 * k - 1] = { f.X + 48, f.Y - 3, 64, 64 };
		Hotspots[2 * k] = { f.X - FrameOrigin.X - 5, f.Y + FrameOrigin.Y - 1, 24, 24 };
	}
}

std::int32_t TZello_BattleMainForm::HitTestFrameHotspots(std::int32_t X, std::int32_t Y) const
{
	for (std::size_t i = 1; i <= 8; ++i) {
		const std::size_t k = (i - 1) / 2 + 1;
		if (!Hotspots[i].Holds(X, Y) || TeamFrames[k] == 0) continue;
		if (i % 2 == 0 && !MiniPanelShown[k]) continue;
		return static_cast<std::int32_t>(i);
	}
	return 0;
}

bool TZello_BattleMainForm::TargetTeamFrame()
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField() || HoverHotspot == 0) return false;
	const std::size_t k = (HoverHotspot - 1u) / 2 + 1;
	const std::int32_t memberSlot = TeamFrames[k];
	if (memberSlot == 0) return false;
	const auto acting = w->Fighter(w->ActingSlot());
	// A portrait is a target only when the acting fighter already has a skill or item chosen. A
	// false result means that no command was given.
	if (!acting || (acting->ChosenSkill == 0 && acting->ChosenItem == 0)) return false;
	std::int32_t target = memberSlot;
	// Even hotspots aim at the member's active partner: hotspot 4 belongs to frame 2. Without an
	// active partner the target is 0 and no command goes out.
	if (HoverHotspot % 2 == 0) {
		const auto member = w->Fighter(memberSlot);
		if (!member) return false;
		const std::uint32_t partnerId = w->ActivePartnerOf(member->Id);
		target = partnerId != 0 ? w->IndexOfPartner(partnerId, member->Id) : 0;
	}
	if (target == 0) return false;
	w->DoCommand(target);
	return true;
}

void TZello_BattleMainForm::LayoutTeamHeads()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	const auto one = w->Fighter(1);
	std::array<std::uint32_t, 5> placed {};
	std::int32_t count = 0;
	std::int32_t last = 0;
	for (std::size_t k = 1; k <= 4; ++k) {
		TWenki_FightTeamHead *head = TeamHeads[k];
		head->Visible = false;
		// Head k shows entry k + 1, so the first team entry gets no head.
		const std::int32_t s = k + 1 <= 5 ? TeamFrames[k + 1] : 0;
		if (s == 0) continue;
		const auto f = w->Fighter(s);
		if (!f || !one || f->Side != one->Side) continue;
		// A fighter who already has a head is skipped by id. The skipped place stays empty,
		// because the position comes from k and not from count: head 3 stands at 390 even when
		// head 2 is hidden.
		bool seen = false;
		for (std::int32_t i = 0; i < count; ++i)
			seen = seen || placed[static_cast<std::size_t>(i)] == f->Id;
		if (seen) continue;
		head->SetFighter(s);
		const TPoint screen = GetScreenPos();
		head->Left = kHeadsLeft + kHeadsStep * static_cast<std::int32_t>(k - 1) - screen.X;
		head->Top = 15 - screen.Y;
		head->Visible = true;
		placed[static_cast<std::size_t>(count++)] = f->Id;
		last = static_cast<std::int32_t>(k);
	}
	const bool arrowBattle = w->BattleKind() == 9 || (w->BattleMap() >= 99992 && w->BattleMap() <= 99997);
	if (!arrowBattle || count == 0 || !one) return;
	const std::int32_t arrow = UiPicIndex(one->Side == 1 ? "Icon_Party_Right" : "Icon_Party_Left");
	// last is the number of the rightmost head, so the arrow takes the next place: after head 3 it
	// is drawn at 470.
	if (arrow >= 0) UiDrawPic(arrow, kHeadsLeft + kHeadsStep * last, 15);
}

} // namespace orvel
