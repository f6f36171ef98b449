// The lucky-star lottery's windows and its kind-102 handlers.
#include "features/trade/LuckyStar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player place, watch, change and withdraw a lottery bet. The entry window leads to the
// bet window, whose OkClick checks the choice and sends the request; nothing is recorded until the
// server's answer comes through ReceiveLuckyStar. StoreBet then writes sign, ratio and changed
// flag into PlayerMoney and the draw time into the bet window. The icon window reads both, so it
// needs the bet window to exist even while hidden. A LuckyStarSign of 0 means no bet is running,
// and both the icon and JoinClick go by it.
TOrvelLuckyStarInfo *OrvelLuckyStarInfo = nullptr;
TOrvelLuckyStarRule *OrvelLuckyStarRule = nullptr;
TOrvelLuckyStarBet *OrvelLuckyStarBet = nullptr;
TOrvelLuckyStarBetInfo *OrvelLuckyStarBetInfo = nullptr;

namespace {

constexpr std::int32_t kLuckyMs = 1500;
constexpr std::int32_t kLuckyGoldPerGrade = 5;
// Slot 0 is blank so that a sign number indexes its own name directly.
constexpr std::string_view kZodiacNames[kZodiacSigns + 1] = { "", "Aries", "Taurus", "Gemini", "Cancer", "Leo",
	"Virgo", "Libra", "Scorpio", "Sagitta", "Caprico", "Aquarius", "Pisces" };

void LuckyNotice(std::string_view text, std::int32_t ms = kLuckyMs)
{
	Money()->Notice(text, ms);
}

TJarvo_FixedButton *LuckyButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	TJarvo_FixedButton *b = MoneyButton(parent, picture, x, y, w, h);
	b->PressSound = 255;
	b->ReleaseSound = true;
	return b;
}

// Centres on a fixed 800 by 600 area: a 212 by 312 window lands at 294, 144.
void CentreLucky(TJarvo_FixedForm &w, std::string_view picture, std::int32_t width, std::int32_t height)
{
	w.Setup(picture, (800 - width) / 2, (600 - height) / 2, width, height);
	w.Visible = false;
}

std::string TwoDigits(int v)
{
	char buf[8];
	// The precision pads with a zero, so 5 becomes "05". The callers pass single bytes, at most
	// three digits, which fit the buffer.
	std::snprintf(buf, sizeof buf, "%.2d", v);
	return buf;
}

// The calendar opened again from the lottery's windows once per showing of the entry.
bool LuckyCalendarReturns()
{
	const MoneyHost *h = Money();
	return OrvelLuckyStarInfo != nullptr && OrvelLuckyStarInfo->CalendarReturned == 0
	    && h->MapFrame().eventBlinking && h->CalendarFirstFlag();
}

} // namespace

std::string_view ZodiacName(int sign) { return sign >= 1 && sign <= kZodiacSigns ? kZodiacNames[sign] : ""; }

int LuckyGradesFor(std::int32_t totalLevel)
{
	if (totalLevel <= 30) return 1;
	// One more grade opens every ten levels from 41 on: 40 gives 19 / 10 = 1, 41 gives 2, 91 gives
	// 7, and 101 would give 8 but is held at 7.
	return std::clamp((totalLevel - 21) / 10, 1, kLuckyGrades);
}

// ---- The entry window and the rules.

TOrvelLuckyStarInfo::TOrvelLuckyStarInfo(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TOrvelLuckyStarInfo";
	CentreLucky(*this, "Form_OrvelLuckyStarInfo", 212, 312);
	LuckyButton(this, "Btn_Close_s_1", 190, 23, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	TJarvo_FixedButton *close = LuckyButton(this, "Btn_Close_1", 64, 283, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { CloseClick(); };
	LuckyButton(this, "Btn_Join2", 32, 246, 67, 25)->OnMouseUp = [this] { JoinClick(); };
	LuckyButton(this, "Btn_Rule", 120, 246, 67, 25)->OnMouseUp = [this] { RuleClick(); };
	if (OrvelLuckyStarInfo == nullptr) OrvelLuckyStarInfo = this;
}

void TOrvelLuckyStarInfo::JoinClick()
{
	// A running bet blocks a second one from here; changing it goes through the icon and
	// ChangeClick, which do not pass this test.
	if (PlayerMoney().LuckyStarSign != 0) return LuckyNotice("Wait for a draw time");
	if (OrvelLuckyStarBet != nullptr) OrvelLuckyStarBet->Show();
	Hide();
}

void TOrvelLuckyStarInfo::RuleClick()
{
	TOrvelLuckyStarRule *rule = OrvelLuckyStarRule;
	if (rule == nullptr) return;
	if (rule->Visible) return rule->Hide();
	// Placed anew at each opening, so it follows the entry window if that was moved. The rules are
	// 206 wide, so an offset of 227 leaves a gap of 21 between the two.
	rule->SetPosition(Left - 227, Top - 100);
	rule->Show();
}

void TOrvelLuckyStarInfo::CloseClick()
{
	if (MoneyHost *h = Money(); CalendarReturned == 0) {
		// Set before anything opens, so a further close only hides the window. The bet window's
		// CloseClick sets the same byte, which keeps the two from both opening the calendar.
		CalendarReturned = 1;
		if (h->MapFrame().eventBlinking && h->CalendarFirstFlag())
			h->OpenActivity();
		else
			h->ShowCalendar();
	}
	Hide();
}

TOrvelLuckyStarRule::TOrvelLuckyStarRule(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TOrvelLuckyStarRule";
	CentreLucky(*this, "Form_LuckyStarRule", 206, 481);
	LuckyButton(this, "Btn_Close_s_1", 184, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *close = LuckyButton(this, "Btn_Close_1", 62, 452, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	if (OrvelLuckyStarRule == nullptr) OrvelLuckyStarRule = this;
}

// ---- The bet window.

TOrvelLuckyStarBet::TOrvelLuckyStarBet(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TOrvelLuckyStarBet";
	CentreLucky(*this, "Form_LuckyStarBet", 212, 481);
	LuckyButton(this, "Btn_Close_s_1", 184, 23, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	TJarvo_FixedButton *close = LuckyButton(this, "Btn_Close_2", 106, 452, 67, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { CloseClick(); };
	LuckyButton(this, "Btn_OK_2", 36, 452, 67, 25)->OnMouseUp = [this] { OkClick(); };
	for (int n = 1; n <= kZodiacSigns; ++n) {
		// Three columns, the middle one dropped by 21, half a row. Sign 5 has c = 1 and q = 1, so
		// it sits at x 72 and y 74 + 42 + 21 = 137.
		const int c = (n - 1) % 3, q = (n - 1) / 3;
		TJarvo_FixedButton *b
		    = LuckyButton(this, "icon_Star" + std::to_string(n), 22 + 50 * c, 74 + 42 * q + (c == 1 ? 21 : 0), 68, 39);
		b->SetHint(ZodiacName(n));
		b->Tag = n;
		b->OnMouseUpTag = [this](std::int32_t t) { SignClick(t); };
		SignButtons[static_cast<std::size_t>(n)] = b;
	}
	for (int g = 1; g <= kLuckyGrades; ++g) {
		TJarvo_FixedButton *b = LuckyButton(this, "icon_MF" + std::to_string(g), 19 + 25 * (g - 1), 291, 24, 24);
		b->Tag = g;
		b->OnMouseUpTag = [this](std::int32_t t) { GradeClick(t); };
		GradeButtons[static_cast<std::size_t>(g)] = b;
		// Grade 1 is open at any level, so it has no grey picture and -1 marks that.
		GradeGreyPics[static_cast<std::size_t>(g)] = g >= 2 ? UiPicIndex("icon_MF" + std::to_string(g) + "_2") : -1;
	}
	if (OrvelLuckyStarBet == nullptr) OrvelLuckyStarBet = this;
}

void TOrvelLuckyStarBet::Show()
{
	TJarvo_FixedForm::Show();
	// Each showing starts from no choice, so OkClick cannot send a sign or grade left over from an
	// earlier bet.
	ChosenSign = 0;
	ChosenGrade = 0;
	for (TJarvo_FixedButton *b : SignButtons)
		if (b != nullptr) b->Pressed = b->Sticky = false;
	const MoneyHost *h = Money();
	const int grades = LuckyGradesFor(h->TotalLevel());
	for (int g = 1; g <= kLuckyGrades; ++g) {
		TJarvo_FixedButton *b = GradeButtons[static_cast<std::size_t>(g)];
		b->Pressed = b->Sticky = false;
		b->Visible = g <= grades;
	}
}

void TOrvelLuckyStarBet::Draw()
{
	TJarvo_FixedForm::Draw();
	// Drawn for each grade from 2 up, whatever the level, at the place of its button. Where Show
	// has hidden the button, the grey picture marks the grade as closed.
	for (int g = 2; g <= kLuckyGrades; ++g)
		if (GradeGreyPics[static_cast<std::size_t>(g)] >= 0)
			UiDrawPic(GradeGreyPics[static_cast<std::size_t>(g)], Left + 19 + 25 * (g - 1), Top + 291);
	UiTextBox(Left + 127, Top + 267, 0, 0xFFFF, 0, 30, 16, std::to_string(ChosenGrade));
	// The cost at five gold a grade: grade 3 shows 15, and 0 stands until a grade is chosen.
	UiTextBox(Left + 127, Top + 325, 0, 0xFFFF, 0, 30, 16, std::to_string(ChosenGrade * kLuckyGoldPerGrade));
}

void TOrvelLuckyStarBet::SignClick(std::int32_t Sign)
{
	if (Sign < 1 || Sign > kZodiacSigns) return;
	ChosenSign = static_cast<std::uint8_t>(Sign);
	for (int n = 1; n <= kZodiacSigns; ++n)
		SignButtons[static_cast<std::size_t>(n)]->Sticky = n == Sign; // the chosen sign stays held down
}

void TOrvelLuckyStarBet::GradeClick(std::int32_t Grade)
{
	if (Grade < 1 || Grade > kLuckyGrades) return;
	// The range test above comes first because the grade is used as a button index and as the
	// factor of the price.
	ChosenGrade = static_cast<std::uint8_t>(Grade);
	for (int g = 1; g <= kLuckyGrades; ++g)
		GradeButtons[static_cast<std::size_t>(g)]->Sticky = g == Grade;
}

void TOrvelLuckyStarBet::OkClick()
{
	MoneyHost *h = Money();
	// The tests run in a fixed order and the first failure ends the click, so the player sees one
	// notice at a time and the window stays open with the choice kept.
	if (h->ItemActionLocked(2, true, 0)) return;
	if (h->TotalLevel() < 31) return LuckyNotice("Requires LV31");
	if (ChosenSign == 0) return LuckyNotice("Choose constellation");
	if (ChosenGrade == 0) return LuckyNotice("Choose grade");
	if (h->Gold() < ChosenGrade * kLuckyGoldPerGrade) return LuckyNotice("Low on gold");
	// The call itself carries neither sign nor grade. Both stay in their fields after CloseClick,
	// which hides the window without clearing them.
	h->Send(94, 4, 0);
	CloseClick();
}

void TOrvelLuckyStarBet::CloseClick()
{
	if (LuckyCalendarReturns()) {
		OrvelLuckyStarInfo->CalendarReturned = 1;
		Money()->OpenActivity();
	}
	if (Visible) Hide();
}

void TOrvelLuckyStarBet::ChangeClick()
{
	if (PlayerMoney().LuckyStarChanged != 0) return LuckyNotice("Changed bet. Wait for draw time", 2000);
	MoneyHost *h = Money();
	// Confirming only shows this window again; the change is then made like a first bet, through
	// OkClick with all its tests.
	h->Ask("Changing bet #Rwon't return gold spent/#R", [this] { ChangeConfirmed(); }, [] { });
}

void TOrvelLuckyStarBet::RepealClick()
{
	Money()->Ask("Gold #Rwill not be returned/#R!", [this] { RepealConfirmed(); }, [] { });
}

void TOrvelLuckyStarBet::RepealConfirmed()
{
	// The stored bet is not touched here. It goes when RevBetCanceled arrives, so a request
	// without an answer leaves the icon in place.
	Money()->Send(94, 6, 0);
}

bool TOrvelLuckyStarBet::StoreBet(net::BodyReader &Body)
{
	// Byte 6 is the last one read, so seven bytes are needed. A shorter message changes nothing
	// and the callers stop on false.
	if (Body.Length() < 7) return false;
	TradeMoney &money = PlayerMoney();
	money.LuckyStarSign = Body.U8(2);
	money.LuckyStarRatio = Body.U8(3);
	DrawHour = Body.U8(4);
	DrawMinute = Body.U8(5);
	money.LuckyStarChanged = Body.U8(6);
	return true;
}

void TOrvelLuckyStarBet::RevBetState(net::BodyReader &Body)
{
	if (!StoreBet(Body)) return;
	MoneyHost *h = Money();
	h->ClearCalendarSecondFlag();
	// The blinking goes on while the calendar's first flag is set, as that still has something to
	// point at.
	if (!h->CalendarFirstFlag() && h->MapFrame().eventBlinking) h->StopEventBlink();
}

void TOrvelLuckyStarBet::RevBetAccepted(net::BodyReader &Body)
{
	if (!StoreBet(Body)) return;
	const TradeMoney &money = PlayerMoney();
	// The eighth byte is optional; only a value of 1 adds the notice about the delay.
	if (Body.Length() >= 8 && Body.U8(7) == 1) LuckyNotice("It'll take 1hr more to apply new bet", 5000);
	// A sign above 12 names nothing: the bet is stored, the summary is not shown.
	if (money.LuckyStarSign > kZodiacSigns) return;
	LuckyNotice(std::string("Zodiac sign:") + std::string(ZodiacName(money.LuckyStarSign)) + "  Ratio:"
	        + std::to_string(money.LuckyStarRatio) + "  Draw time:" + TwoDigits(DrawHour) + ":" + TwoDigits(DrawMinute),
	    5000);
	Hide();
}

void TOrvelLuckyStarBet::RevBetCanceled()
{
	LuckyNotice("Bet canceled", 2000);
	// A sign of 0 takes the icon away at its next Draw and lets JoinClick open the bet window
	// again.
	PlayerMoney().LuckyStarSign = 0;
	PlayerMoney().LuckyStarRatio = 0;
}

void TOrvelLuckyStarBet::RevBetRefused(net::BodyReader &Body)
{
	if (Body.Length() < 3) return;
	const std::uint8_t code = Body.U8(2);
	if (code == 1) LuckyNotice("Lucky Star Lottery has ended", 2000);
	if (code == 2) LuckyNotice("Can't bet at maintenance: 4:30 to 8:00 AM ", 2000);
}

// ---- The icon of the running bet.

TOrvelLuckyStarBetInfo::TOrvelLuckyStarBetInfo(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TOrvelLuckyStarBetInfo";
	// Starts with no area; Draw gives it its place and its 40 by 40 size once there is a bet to
	// show.
	Setup("", 0, 0, 0, 0);
	Visible = false;
	Movable = false;
	EscapeCloses = false;
	ChangeBetPic = UiPicIndex("Btn_ChangBet");
	RepealBetPic = UiPicIndex("Btn_RepealBet");
	if (OrvelLuckyStarBetInfo == nullptr) OrvelLuckyStarBetInfo = this;
}

bool TOrvelLuckyStarBetInfo::PointerInSquare() const
{
	const MoneyHost *h = Money();
	const MoneyMapFrame f = h->MapFrame();
	const std::int32_t x = h->PointerX(), y = h->PointerY();
	// The right and bottom edges are outside. With the map frame at left 700 and top 20, x runs
	// from 650 to 689 and y from 30 to 69.
	return x >= f.left - 50 && x < f.left - 10 && y >= f.top + 10 && y < f.top + 50;
}

void TOrvelLuckyStarBetInfo::Paint(TJarvo_HInputDevice &Input)
{
	// Shown and hidden with the first minimap frame.
	const MoneyHost *h = Money();
	const bool shown = h->MapFrame().shown;
	// This works both ways only because PaintsWhileHidden returns true: otherwise a hidden icon
	// would get no Paint in which to turn visible again.
	if (static_cast<bool>(Visible) != shown) Visible = shown;
	TJarvo_FixedForm::Paint(Input);
}

void TOrvelLuckyStarBetInfo::Draw()
{
	TJarvo_FixedForm::Draw();
	const MoneyHost *h = Money();
	const std::uint8_t sign = PlayerMoney().LuckyStarSign;
	if (sign == 0) return;
	const MoneyMapFrame f = h->MapFrame();
	if (!f.shown) return;
	// A sign outside 1..12 names no picture and draws no icon.
	if (sign > kZodiacSigns) return;
	SignPic = UiPicIndex("icon_Star" + std::to_string(sign) + "_2");
	const std::int32_t x = f.left - 50, y = f.top + 10;
	const bool over = PointerInSquare();
	// Translucent until pointed at; then opaque with the sign's name.
	if (SignPic >= 0) {
		if (over)
			UiDrawPic(SignPic, x, y);
		else if (TJarvo_CachePicDB *cache = GetPicCache())
			cache->DrawPicAlpha(SignPic, x, y, 180);
	}
	if (over) DrawTextHintBox(f.left - 5, f.top + 80, ZodiacName(sign), 0xFF0000, 0xF98B3D, 0xFFFFFF);
	// Moves the window's own area onto the drawn square each frame, so it follows the minimap
	// frame.
	Setup("", x, y, 40, 40);
}

void TOrvelLuckyStarBetInfo::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	const MoneyHost *h = Money();
	// Tests the pointer against the current map frame instead of using X and Y, so the square that
	// answers a click is the same one that Draw highlights.
	if (h->MapFrame().shown && PlayerMoney().LuckyStarSign != 0 && PointerInSquare())
		RequestBetInfo();
}

void TOrvelLuckyStarBetInfo::RequestBetInfo()
{
	Money()->Send(94, 5, 0);
}

void TOrvelLuckyStarBetInfo::RevBetInfo(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	// The draw time is kept in the bet window, so without that window no details can be shown.
	if (Body.Length() < 3 || OrvelLuckyStarBet == nullptr) return;
	const TradeMoney &money = PlayerMoney();
	const std::string text = std::string("Zodiac sign:") + std::string(ZodiacName(money.LuckyStarSign)) + "  Ratio:"
	    + std::to_string(money.LuckyStarRatio) + "   Draw time:" + TwoDigits(OrvelLuckyStarBet->DrawHour) + ":"
	    + TwoDigits(OrvelLuckyStarBet->DrawMinute) + "   Gained ratio:" + std::to_string(Body.U8(2));
	h->Ask3(text, "Btn_ChangBet", [] { OrvelLuckyStarBet->ChangeClick(); }, "Btn_RepealBet",
	    [] { OrvelLuckyStarBet->RepealClick(); });
}

void ReceiveLuckyStar(net::BodyReader &Body)
{
	// A message for a window that does not exist is dropped. Sub-code 4 alone goes to the icon
	// window; an unknown sub-code is ignored.
	TOrvelLuckyStarBet *bet = OrvelLuckyStarBet;
	switch (Body.SubCode()) {
	case 1:
		if (bet != nullptr) bet->RevBetState(Body);
		return;
	case 2:
		if (bet != nullptr) bet->RevBetAccepted(Body);
		return;
	case 3:
		if (bet != nullptr) bet->RevBetCanceled();
		return;
	case 4:
		if (OrvelLuckyStarBetInfo != nullptr) OrvelLuckyStarBetInfo->RevBetInfo(Body);
		return;
	case 5:
		if (bet != nullptr) bet->RevBetRefused(Body);
		return;
	default: return;
	}
}

} // namespace orvel
