// The status bar's value drawing routines.
#include "hud/StatusValues.h"

#include <algorithm>
#include <cmath>

#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_HintBox.h"

namespace orvel::hud {

namespace {

// Draws the numbers, bars, rank icons and power gauge of the status displays. Free functions
// without state turn values into glyph places, fill widths and gauge layers, and the StatusValues
// methods take held pictures and draw those results. Numbers pass through GlyphsOf, which keeps
// earlier layouts so that an unchanged value at an unchanged place is not laid out again. The
// experience displays also need Rules and stop early while it is null.
constexpr std::int32_t kMainDigitGlyphs = 11, kLevelDigitGlyphs = 10, kSeparatorGlyph = 10;
constexpr TColor kRankHintFill = 0xF98B3D;
// Indexed by rank with an empty filler at 0. This table and kRankNames have to run in step and
// reach RankCount, the bound that the callers check.
constexpr std::string_view kRankIcons[] = { "", "Icon_Army_rookie", "Icon_Army_Private", "Icon_Army_PFC",
	"Icon_Army_Corp", "Icon_Army_Sgt", "Icon_Army_1stSgt", "Icon_Army_2ndLt", "Icon_Army_1stLt", "Icon_Army_Capt",
	"Icon_Army_major", "Icon_Army_major1" };
constexpr std::string_view kRankNames[] = { "", "Recruit", "Private", "PFC", "Corporal", "Sergeant", "SSG", "2d Lieut",
	"1t Lieut", "Captain", "Major", "Colonel" };

struct StripCell {
	std::int32_t width = 0, height = 0;
};

// The glyphs of a strip lie one above the other, so a cell is the full width and one count-th of
// the height: 154 pixels with 11 glyphs give 14. A negative strip index gives height 0.
StripCell CellOf(std::int32_t strip, std::int32_t count)
{
	return { UiPicWidth(strip), strip < 0 ? 0 : UiPicHeight(strip) / count };
}

// The values start after a label: (35, 1) further, the level's (25, 0).
TPoint AfterLabel(TPoint Pos, bool WithLabel, HeldPicIndex &label, bool levelLabel = false)
{
	// Without a label the value starts at Pos itself, so the place of the digits depends on
	// WithLabel.
	if (!WithLabel) return Pos;
	UiDrawPic(label.Get(), Pos.X, Pos.Y);
	return levelLabel ? TPoint { Pos.X + 25, Pos.Y } : TPoint { Pos.X + 35, Pos.Y + 1 };
}

// The fill goes one pixel inside the frame and is drawn after it. It is cut on the right, not
// scaled.
void DrawStatusBar(HeldPicIndex &barFrame, HeldPicIndex &fill, std::int32_t Max, std::int32_t Value, TPoint Pos)
{
	const std::int32_t frame = barFrame.Get(), picture = fill.Get();
	UiDrawPic(frame, Pos.X, Pos.Y);
	UiDrawPicPart(
	    picture, Pos.X + 1, Pos.Y + 1, 0, 0, BarFillWidth(Max, Value, UiPicWidth(picture)), UiPicHeight(picture));
}

} // namespace

// Traced for 120 and 300 at x 10 with pitch 8: digits at 10, 18 and 26, the separator at 34, then
// digits at 42, 50 and 58.
std::vector<GlyphPlace> ValueGlyphs(
    std::int64_t first, std::optional<std::int64_t> second, std::int32_t x, std::int32_t y, std::int32_t pitch)
{
	std::vector<GlyphPlace> glyphs;
	std::int32_t at = x;
	const auto add = [&](std::int64_t value) {
		for (const char c : std::to_string(value)) {
			// A negative first value thus gives no glyphs at all, while a negative second one
			// leaves the first value and the separator.
			if (c < '0' || c > '9') return false; // the minus sign ends the call
			glyphs.push_back({ c - '0', at, y });
			at += pitch;
		}
		return true;
	};
	if (!add(first) || !second) return glyphs;
	glyphs.push_back({ kSeparatorGlyph, at, y });
	at += pitch;
	add(*second);
	return glyphs;
}

std::int32_t BarFillWidth(std::int32_t max, std::int32_t value, std::int32_t fillWidth)
{
	// A maximum of 0 counts as full, which also avoids a division by zero. Values above the
	// maximum are capped in the next step; 50 of 200 on a width of 90 gives 22.5, cut to 22.
	double ratio = max == 0 ? 1.0 : static_cast<double>(value) / max;
	ratio = std::min(ratio, 1.0);
	return static_cast<std::int32_t>(std::trunc(fillWidth * ratio));
}

std::vector<std::string> TextPieces(std::string_view text, std::uint8_t pieceLen)
{
	std::vector<std::string> pieces;
	if (pieceLen == 0) return pieces;
	// The count runs one past the whole pieces to catch the rest: 10 bytes by 4 give pieces of 4,
	// 4 and 2. An exact multiple ends with an empty piece, so 8 bytes by 4 give three. The min
	// keeps the start within the text, since substr throws beyond its end.
	for (std::size_t i = 0; i <= text.size() / pieceLen; ++i)
		pieces.emplace_back(text.substr(std::min(text.size(), i * pieceLen), pieceLen));
	return pieces;
}

std::string_view RankName(std::int32_t rank) { return rank >= 1 && rank <= RankCount ? kRankNames[rank] : ""; }

std::optional<ExpProgress> ExpProgressOf(
    const ExpRules *rules, std::uint8_t level, std::uint32_t exp, std::uint8_t expFlag)
{
	// Level 255 has to stop here because level + 1 would wrap to 0 in eight bits.
	if (rules == nullptr || level == 255) return std::nullopt;
	// The base is the total at which the level starts, and the need belongs to the next level.
	// With base 1000, need 500 and exp 1200 the result is 200 of 500, fraction 0.4.
	const std::optional<std::uint32_t> base = rules->TotalExpOfLevel(level, expFlag);
	const std::optional<std::uint32_t> need = rules->ExpOfLevel(static_cast<std::uint8_t>(level + 1), expFlag);
	if (!base || !need || *need == 0) return std::nullopt;
	// Exp below the base counts as 0; the unsigned subtraction would otherwise wrap to a huge
	// number.
	const std::uint32_t reached = exp < *base ? 0 : exp - *base;
	// Only the fraction is capped at 1; reached can be larger than need.
	return ExpProgress { reached, *need, std::min(1.0, static_cast<double>(reached) / *need) };
}

std::optional<double> ExpFraction(const ExpRules *rules, std::uint8_t level, std::uint32_t exp, std::uint8_t expFlag)
{
	const std::optional<ExpProgress> progress = ExpProgressOf(rules, level, exp, expFlag);
	if (!progress) return std::nullopt;
	return progress->fraction;
}

PowerGaugeLook PowerGaugeLayers(std::int32_t power, std::uint8_t element)
{
	// These values index PowerGlows, so their order has to match kGlowCodes in DrawPowerGauge.
	enum { GlowA, GlowB, GlowC, GlowD };
	// Folds the power into the percentage of its band: 150 gives 50, 200 gives 100, 201 gives 1,
	// and 320 is capped at 100.
	const std::int32_t pct = std::min(100, power <= 100 ? power : power <= 200 ? power - 100 : power - 200);
	PowerGaugeLook look;
	if (power <= 100) {
		look.SetTiers({ "Main_En_100", pct });
		if (power == 100) look.glow = GaugeGlow { element == 2 ? GlowD : GlowB, { 48, 73 } };
	} else if (power <= 200) {
		const bool full = power == 200;
		// In the middle band the earlier picture stays full and the next one grows over it.
		// Element 2 takes another picture and other glows. The glow changes at exactly 200; below
		// that it is the one reached at 100.
		if (element == 2) {
			look.SetTiers({ "Main_En_100", 100 }, { "Main_En_300", pct });
			look.glow = full ? GaugeGlow { GlowC, { 53, 80 } } : GaugeGlow { GlowD, { 48, 73 } };
		} else {
			look.SetTiers({ "Main_En_100", 100 }, { "Main_En_200", pct });
			look.glow = full ? GaugeGlow { GlowA, { 50, 73 } } : GaugeGlow { GlowB, { 48, 73 } };
		}
	} else {
		// Above 200 no glow is set and the element makes no difference.
		look.SetTiers({ "Main_En_200", 100 }, { "Main_En_300", pct });
	}
	return look;
}

bool PowerGaugeHovered(TPoint pos, TPoint pointer)
{
	struct ArcBox {
		std::int32_t left, top, width, height;
	};
	// The boxes are relative to the gauge position and together approximate its curved shape, so
	// the empty area inside the curve does not count. Right and bottom edges are outside, as in
	// the other hit tests.
	constexpr ArcBox kArc[] = { { 1, -1, 11, 55 }, { 32, 59, 40, 11 }, { 80, 39, 19, 11 }, { 68, 50, 19, 11 },
		{ 60, 61, 19, 11 }, { 11, 46, 12, 8 }, { 19, 53, 12, 8 }, { 27, 61, 12, 8 } };
	const std::int32_t x = pointer.X - pos.X, y = pointer.Y - pos.Y;
	return std::any_of(std::begin(kArc), std::end(kArc),
	    [&](const ArcBox &r) { return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height; });
}

// The reference points into the kept runs, and a later call can overwrite that run or move it as
// the list grows. Use the result before asking for the next one.
const std::vector<GlyphPlace> &StatusValues::GlyphsOf(
    std::int64_t first, std::optional<std::int64_t> second, std::int32_t x, std::int32_t y, std::int32_t pitch) const
{
	// The windows draw their values in the same order every frame: the run after the last
	// one found is looked at first. No two runs hold the same value and place.
	const std::size_t count = glyphRuns_.size();
	for (std::size_t n = 0; n < count; ++n) {
		// With 5 runs and the last hit at 2 the order is 3, 4, 0, 1, 2, so each run is tried once.
		// An empty list skips the loop, so the modulo never divides by zero.
		const std::size_t at = (lastGlyphRun_ + 1 + n) % count;
		const GlyphRun &run = glyphRuns_[at];
		if (run.first == first && run.second == second && run.x == x && run.y == y && run.pitch == pitch) {
			lastGlyphRun_ = at;
			return run.glyphs;
		}
	}
	// Until the limit is reached a new run is appended and filled. After that nextGlyphRun_ goes
	// round the full list and overwrites the runs in turn, whether or not they were found lately.
	if (glyphRuns_.size() < kGlyphRunsKept) {
		glyphRuns_.emplace_back();
		nextGlyphRun_ = glyphRuns_.size() - 1;
	}
	lastGlyphRun_ = nextGlyphRun_;
	nextGlyphRun_ = (nextGlyphRun_ + 1) % kGlyphRunsKept;
	GlyphRun &run = glyphRuns_[lastGlyphRun_];
	run = { first, second, x, y, pitch, ValueGlyphs(first, second, x, y, pitch) };
	return run.glyphs;
}

void StatusValues::DrawGlyphs(std::span<const GlyphPlace> glyphs, std::int32_t strip, std::int32_t count) const
{
	const StripCell cell = CellOf(strip, count);
	// The glyph number selects the source row: glyph 3 with cells 14 high is copied from y 42.
	for (const GlyphPlace &g : glyphs)
		UiDrawPicPart(strip, g.x, g.y, 0, g.glyph * cell.height, cell.width, cell.height);
}

void StatusValues::DrawBar(std::int32_t Max, std::int32_t Value, TPoint Pos) const
{
	DrawStatusBar(pics_.barFrame, pics_.hpFill, Max, Value, Pos);
}

void StatusValues::DrawSpBar(std::int32_t Max, std::int32_t Value, TPoint Pos) const
{
	DrawStatusBar(pics_.barFrame, pics_.spFill, Max, Value, Pos);
}

void StatusValues::DrawPair(
    HeldPicIndex &label, std::int64_t first, std::optional<std::int64_t> second, TPoint Pos, bool WithLabel) const
{
	const TPoint at = AfterLabel(Pos, WithLabel, label);
	const std::int32_t strip = pics_.mainDigits.Get();
	// The pitch is 3 less than the cell width, so neighbouring cells overlap by 3 pixels.
	// LockIconPos and the percent sign rely on the same pitch.
	DrawGlyphs(GlyphsOf(first, second, at.X, at.Y, UiPicWidth(strip) - 3), strip, kMainDigitGlyphs);
}

void StatusValues::DrawValuePairAt(std::int32_t Value, std::int32_t MaxValue, TPoint Pos, bool WithLabel) const
{
	DrawPair(pics_.hpLabel, Value, MaxValue, Pos, WithLabel);
}

void StatusValues::DrawSpPairAt(std::int32_t Value, std::int32_t MaxValue, TPoint Pos, bool WithLabel) const
{
	// The test comes before DrawPair, so out of range values draw no label either.
	if (Value < 0 || Value > 65535 || MaxValue < 0 || MaxValue > 65535) return; // a range error ends the call
	DrawPair(pics_.spLabel, Value, MaxValue, Pos, WithLabel);
}

void StatusValues::DrawNumberBox(std::int32_t Value, TPoint Pos, bool WithLabel)
{
	const TPoint at = AfterLabel(Pos, WithLabel, pics_.goldLabel);
	const std::int32_t strip = pics_.mainDigits.Get();
	const std::int32_t pitch = UiPicWidth(strip) - 3;
	const std::vector<GlyphPlace> &glyphs = GlyphsOf(Value, std::nullopt, at.X, at.Y, pitch);
	DrawGlyphs(glyphs, strip, kMainDigitGlyphs);
	// A negative value has no digits to stand beside, so LockIconPos keeps its earlier value.
	if (Value < 0) return;
	const std::int32_t height = CellOf(strip, kMainDigitGlyphs).height;
	// Puts the icon 5 pixels behind the last digit and lines up its lower edge with theirs. Three
	// digits from X 100 with pitch 8 give 129; with digits 14 high it rises 4 pixels when
	// LockState is set and 2 otherwise.
	LockIconPos
	    = { at.X + static_cast<std::int32_t>(glyphs.size()) * pitch + 5, at.Y - ((LockState ? 18 : 16) - height) };
}

void StatusValues::DrawLevelAt(std::uint8_t Level, TPoint Pos, bool WithLabel) const
{
	const TPoint at = AfterLabel(Pos, WithLabel, pics_.levelLabel, true);
	const std::int32_t strip = pics_.levelDigits.Get();
	// The level strip has ten glyphs and no separator, and its cells overlap by one pixel instead
	// of 3.
	DrawGlyphs(GlyphsOf(Level, std::nullopt, at.X, at.Y, UiPicWidth(strip) - 1), strip, kLevelDigitGlyphs);
}

void StatusValues::DrawRankIcon(std::int32_t Rank, TPoint Pos, std::int32_t Exploit, std::int32_t HintPlacement,
    std::int32_t BoxKind, TPoint Pointer) const
{
	if (Rank < 1 || Rank > RankCount) return;
	UiDrawPic(pics_.ranks[static_cast<std::size_t>(Rank)].Get(kRankIcons[Rank]), Pos.X, Pos.Y);
	const std::int32_t box = BoxKind == 0 ? 16 : 18;
	// The icon is already drawn; everything below is the hint and needs the pointer inside the
	// box.
	if (Pointer.X < Pos.X || Pointer.X >= Pos.X + box || Pointer.Y < Pos.Y || Pointer.Y >= Pos.Y + box) return;
	const TPoint origin = HintPlacement == 1 ? TPoint { Pos.X, Pos.Y - 20 }
	    : HintPlacement == 2                 ? TPoint { Pos.X, Pos.Y - 40 }
	                                         : TPoint { Pos.X + 24, Pos.Y };
	const std::string_view name = RankName(Rank);
	const std::string second = Exploit < 0 ? std::string() : "Exploit:" + std::to_string(Exploit);
	// Allows 8 pixels a character plus 7: "Exploit:120" has 11 characters and gives 95. The second
	// line alone can set the width, because it has at least 9 characters and the longest rank name
	// has 8.
	const std::int32_t width = 8 * static_cast<std::int32_t>(Exploit < 0 ? name.size() : second.size()) + 7;
	const std::int32_t height = Exploit < 0 ? 22 : 44;
	UiFillRectAlpha(MainSurface(), origin.X, origin.Y, width, height, kRankHintFill, InfoBoxAlpha);
	UiFrameRect(MainSurface(), origin.X, origin.Y, origin.X + width - 1, origin.Y + height - 1, 0xFF0000, 1);
	UiTextBox(origin.X + 4, origin.Y + 3, 2, 0xFFFFFF, 0, 400, 16, name);
	if (!second.empty()) UiTextBox(origin.X + 4, origin.Y + 25, 2, 0xFFFFFF, 0, 400, 16, second);
}

void StatusValues::DrawExpPercentAt(
    std::uint8_t Level, std::uint32_t Exp, std::uint8_t ExpFlag, TPoint Pos, bool WithLabel) const
{
	const TPoint at = AfterLabel(Pos, WithLabel, pics_.expLabel);
	// With a label the bar drops one more pixel, on top of the one AfterLabel has already added
	// for the digits.
	const std::int32_t dy = WithLabel ? 1 : 0;
	const std::int32_t frame = pics_.loginExpFrame.Get(), fill = pics_.loginExpFill.Get();
	UiDrawPic(frame, at.X - 2, at.Y + dy);
	// A level without a next one (255), or no rules yet, ends the call here.
	const std::optional<double> fraction = ExpFraction(Rules, Level, Exp, ExpFlag);
	if (!fraction) return;
	UiDrawPicPart(fill, at.X, at.Y + dy + 2, 0, 0, static_cast<std::int32_t>(std::trunc(UiPicWidth(fill) * *fraction)),
	    UiPicHeight(fill));
	const std::int32_t strip = pics_.mainDigits.Get();
	const std::int32_t pitch = UiPicWidth(strip) - 3;
	// The percentage is cut, not rounded, so 0.999 shows 99 and 100 appears only for a full level.
	// The reference stays valid through both draws below, as DrawGlyphs does not touch the kept
	// runs.
	const std::vector<GlyphPlace> &glyphs = GlyphsOf(
	    static_cast<std::int64_t>(std::trunc(*fraction * 100)), std::nullopt, at.X + UiPicWidth(frame) + 1, at.Y, pitch);
	DrawGlyphs(glyphs, strip, kMainDigitGlyphs);
	// The percent sign follows the digits (the separator glyph of the strip).
	const GlyphPlace percent {
		kSeparatorGlyph, at.X + UiPicWidth(frame) + 1 + static_cast<std::int32_t>(glyphs.size()) * pitch, at.Y
	};
	DrawGlyphs(std::span(&percent, 1), strip, kMainDigitGlyphs);
}

void StatusValues::DrawPowerPair(std::int32_t Power, TPoint Pos, bool WithLabel) const
{
	// The second number is fixed, so a power of 250 shows as 250 against 100.
	DrawPair(pics_.powLabel, Power, 100, Pos, WithLabel);
}

void StatusValues::DrawExpPair(
    std::uint8_t Level, std::uint32_t Exp, std::uint8_t ExpFlag, TPoint Pos, bool WithLabel, TPoint Pointer) const
{
	const TPoint at = AfterLabel(Pos, WithLabel, pics_.expLabel);
	const std::int32_t dy = WithLabel ? 1 : 0;
	// A level without a next one (255), or no rules yet, ends the call after the label.
	const std::optional<ExpProgress> progress = ExpProgressOf(Rules, Level, Exp, ExpFlag);
	if (!progress) return;
	const std::int32_t frame = pics_.barFrame.Get(), fill = pics_.expFill.Get();
	const std::int32_t fillW = UiPicWidth(fill), fillH = UiPicHeight(fill);
	// The bar lies well above the digits, and its fill starts one pixel inside the frame on both
	// axes.
	UiDrawPic(frame, at.X + 68, at.Y + dy - 113);
	UiDrawPicPart(fill, at.X + 69, at.Y + dy - 112, 0, 0,
	    static_cast<std::int32_t>(std::trunc(fillW * progress->fraction)), fillH);
	const std::int32_t strip = pics_.mainDigits.Get();
	DrawGlyphs(
	    GlyphsOf(progress->reached, progress->need, at.X, at.Y, UiPicWidth(strip) - 3), strip, kMainDigitGlyphs);
	const TRect hover { at.X + 79, at.Y + dy - 112, at.X + 79 + fillW, at.Y + dy - 112 + fillH };
	if (Pointer.X >= hover.Left && Pointer.X < hover.Right && Pointer.Y >= hover.Top && Pointer.Y < hover.Bottom)
		DrawTextHintBox(hover.Left, hover.Top,
		    "Exp:" + std::to_string(progress->reached) + "/" + std::to_string(progress->need), 0, kRankHintFill, 0);
}

void StatusValues::DrawPowerGauge(std::int32_t, std::int32_t Value, TPoint Pos, std::uint8_t Element, TPoint Pointer)
{
	// The glows are started once, at the first draw; starting them every frame would keep them
	// from advancing.
	if (!GlowsStarted) {
		constexpr std::string_view kGlowCodes[] = { "S10662", "S10666", "S10665", "S10666" };
		for (std::size_t g = 0; g < PowerGlows.size(); ++g)
			PowerGlows[g].Start(kGlowCodes[g], 15, 1, 100);
		GlowsStarted = true;
	}
	const PowerGaugeLook look = PowerGaugeLayers(Value, Element);
	// Without a picture cache the tiers are skipped, but the glow and the hint still follow. Tiers
	// are drawn in order, so the full lower one lies beneath the growing one.
	if (TJarvo_CachePicDB *cache = GetPicCache())
		for (std::size_t t = 0; t < look.tiers().size() && t < pics_.gaugeTiers.size(); ++t) {
			const GaugeTier &tier = look.tiers()[t];
			cache->DrawPicPercent(tier.percent, pics_.gaugeTiers[t].Get(tier.picture), Pos.X + 1, Pos.Y - 1);
		}
	if (look.glow) {
		TMLight &glow = PowerGlows[static_cast<std::size_t>(look.glow->glow)];
		// The frame is set back before drawing, so on reaching FrameCount the glow shows frame 1
		// next.
		if (glow.CurrentFrame == glow.FrameCount) glow.CurrentFrame = 1; // the glow loops
		glow.Draw(Pos.X + look.glow->at.X, Pos.Y + look.glow->at.Y);
	}
	if (PowerGaugeHovered(Pos, Pointer))
		DrawTextHintBox(Pointer.X, Pointer.Y, "Pow:" + std::to_string(Value) + "/100", 0, kRankHintFill, 0);
}

void DrawTextInPieces(
    std::int32_t X, std::int32_t Y, std::uint8_t PieceLen, std::string_view Text, std::uint8_t Style, TColor Color)
{
	std::int32_t y = Y;
	// Each piece gets its own text box; an empty text still gives one empty piece, and a PieceLen
	// of 0 draws nothing.
	for (const std::string &piece : TextPieces(Text, PieceLen)) {
		UiTextBox(X, y, Style, Color, 0, 100, 16, piece);
		y += PieceLen;
	}
}

StatusValues &MainStatusValues()
{
	// Built at the first call and shared by all callers, so they also share the kept glyph runs,
	// the glows and LockIconPos.
	static StatusValues values;
	return values;
}

} // namespace orvel::hud
