// Floating numbers and the turn countdown.
#include "battle/TNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "gfx/DigitFonts.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Moves and draws the numbers and words that float over fighters. Start sets the path and the
// clock, AddNumber queues a number behind the last one of the same tag, UpdateNumbers advances and
// removes them, and DrawNumbers paints what is not on hold. Time runs through LastTime, which
// serves first as the start of the hold and then as the stamp of the last glide step. Painting
// goes through NumberPainter, so the same logic works with another painter.
constexpr std::uint8_t kFullSizeKind = 3;
constexpr std::uint8_t kNaturalLayout = 11;
constexpr std::uint8_t kShrinkLayouts = 5;
constexpr std::uint16_t kBlowGapMs = 200;
constexpr std::uint8_t kWordStyle = 1;
constexpr float kWordScale = 0.4F;
// A letter of the 64-pixel word strips at 0.4 scale.
constexpr std::int32_t kWordStep = 26;

class FontPainter final : public NumberPainter {
public:
	void DrawNumber(
	    std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style, std::uint8_t Layout) override
	{
		orvel::DrawNumber(X, Y, Value, Style, Layout, true, true);
	}
	void DrawNumberText(
	    std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::uint8_t Layout) override
	{
		orvel::DrawNumberText(X, Y, Value, FontName, Layout, true, true);
	}
	void DrawBigWord(std::int32_t X, std::int32_t Y, std::string_view Text, std::uint8_t Style, float Scale) override
	{
		orvel::DrawBigWord(X, Y, Text, Style, Scale, kWordStep, 0, true, true);
	}
};

// Tick counts are held as doubles, so differences can be multiplied by a fractional speed.
double Ticks() { return static_cast<double>(platform::TickCount()); }

std::int32_t Sign(std::int32_t v) { return (v > 0) - (v < 0); }

// Rounded and kept to 32 bits (the glide needs no more).
std::int32_t RoundedDistance(std::int64_t dx, std::int64_t dy)
{
	const double d = std::round(std::hypot(static_cast<double>(dx), static_cast<double>(dy)));
	return static_cast<std::int32_t>(std::min(d, static_cast<double>(INT32_MAX)));
}

} // namespace

NumberPainter &FontNumberPainter()
{
	static FontPainter painter;
	return painter;
}

TNumber::TNumber(NumberPainter &Painter)
    : LastTime(Ticks())
    , painter_(&Painter)
{
}

void TNumber::Start(std::string_view NewText, std::uint8_t Kind, std::uint8_t Style, double NewSpeed,
    NumberPoint From, NumberPoint To, NumberPoint Base)
{
	Text = NewText;
	NumberKind = Kind;
	FontStyle = Style;
	Speed = NewSpeed;
	StartX = CurX = From.X;
	StartY = CurY = From.Y;
	EndX = To.X;
	EndY = To.Y;
	BaseX = Base.X;
	BaseY = Base.Y;
	// Widened to 64 bits first, as the difference of two 32-bit coordinates may not fit in 32; the
	// stored distances are then capped to their field sizes.
	const std::int64_t dx = static_cast<std::int64_t>(To.X) - From.X, dy = static_cast<std::int64_t>(To.Y) - From.Y;
	DistX = static_cast<std::uint32_t>(std::min<std::int64_t>(std::llabs(dx), UINT32_MAX));
	DistY = static_cast<std::uint32_t>(std::min<std::int64_t>(std::llabs(dy), UINT32_MAX));
	Dist = static_cast<std::uint16_t>(std::min<std::int32_t>(RoundedDistance(dx, dy), UINT16_MAX));
	LastTime = Ticks();
}

void TNumber::Update(NumberPoint Base)
{
	if (Hold != 0) {
		if (Ticks() - LastTime >= Hold) {
			Hold = 0;
			// The clock restarts when the hold ends; otherwise the whole wait would count as
			// travel time and the number would jump ahead.
			LastTime = Ticks();
		}
		return;
	}
	BaseX = Base.X;
	BaseY = Base.Y;
	Glide();
}

void TNumber::Glide()
{
	const double now = Ticks();
	// Distance follows elapsed time: 50 ms at speed 0.24 is 12 pixels.
	const double step = std::round((now - LastTime) * Speed);
	LastTime = now;
	const std::int32_t dx = EndX - CurX, dy = EndY - CurY;
	// A step that covers both remaining axes lands exactly on the end point, so rounding can't
	// carry the number past it. A number whose start is its end arrives on its first step.
	if (step >= std::abs(dx) && step >= std::abs(dy)) {
		CurX = EndX;
		CurY = EndY;
		Arrived = 1;
		return;
	}
	Arrived = 0;
	// A unit step along the line to the end.
	const double t = std::fabs(dy / (dx + 0.001));
	// ux and t * ux are the shares of the step along x and y. The 0.001 avoids dividing by zero:
	// with dx = 0 and dy = -150, t is 150000, ux is almost 0 and t * ux almost 1, so the step goes
	// straight up.
	const double ux = 1.0 / std::sqrt(t * t + 1.0);
	CurX += Sign(dx) * static_cast<std::int32_t>(std::lround(ux * step));
	CurY += Sign(dy) * static_cast<std::int32_t>(std::lround(t * ux * step));
}

bool TNumber::HasAmount(std::int32_t &Amount) const
{
	const char *first = Text.data(), *last = Text.data() + Text.size();
	const auto [end, error] = std::from_chars(first, last, Amount);
	// The whole text must parse: "-12" is an amount, while "12a", "Miss", an empty text or a value
	// beyond 32 bits is not, and Draw then paints it as a word.
	return !Text.empty() && error == std::errc() && end == last;
}

void TNumber::Draw() const
{
	if (Hold != 0) return;
	// The number keeps its start column and climbs with its glide.
	const std::int32_t x = StartX - BaseX;
	// For a climb this equals CurY less the base: from 300 to 150, at CurY 225, it is 300 - (150 -
	// 75) = 225.
	const std::int32_t y = (StartY - BaseY) - (static_cast<std::int32_t>(DistY) - (CurY - EndY));
	std::int32_t amount = 0;
	if (!HasAmount(amount)) {
		painter_->DrawBigWord(x, y, Text, kWordStyle, kWordScale);
		return;
	}
	if (NumberKind == kFullSizeKind) {
		if (FontStyle == 8)
			painter_->DrawNumberText(x, y, amount, "Num_YellowRed10_2", kNaturalLayout);
		else if (FontStyle == 9)
			painter_->DrawNumberText(x, y, amount, "Num_Blue10_1", kNaturalLayout);
		else
			painter_->DrawNumber(x, y, amount, FontStyle, kNaturalLayout);
		return;
	}
	// The digits shrink from layout 5 at the start to 0 on arrival.
	const std::int32_t remaining = RoundedDistance(CurX - EndX, static_cast<std::int64_t>(CurY) - EndY);
	// With Dist 150 and 75 pixels left the share is just under 2.5, so layout 3 is used. The 0.001
	// keeps a path of length 0 from dividing by zero.
	const double share = remaining / (Dist + 0.001) * kShrinkLayouts;
	const auto layout = static_cast<std::uint8_t>(std::clamp(std::ceil(share), 0.0, double(kShrinkLayouts)));
	painter_->DrawNumber(x, y, amount, FontStyle, layout);
}

TNumber &AddNumber(NumberList &List, std::unique_ptr<TNumber> Number, std::int32_t Tag)
{
	if (!Number) Number = std::make_unique<TNumber>();
	Number->Tag = Tag;
	Number->Hold = 0;
	// Three numbers of one tag added together hold 0, 200 and 400 ms.
	if (!List.empty() && List.back() != nullptr && List.back()->Tag == Tag)
		Number->Hold = static_cast<std::uint16_t>(std::min<std::int32_t>(List.back()->Hold + kBlowGapMs, UINT16_MAX));
	List.push_back(std::move(Number));
	return *List.back();
}

void UpdateNumbers(NumberList &List, NumberPoint Base)
{
	// Walking backwards keeps the unvisited indices valid when an entry is erased.
	for (auto i = List.size(); i-- > 0;) {
		if (List[i] != nullptr) List[i]->Update(Base);
		if (List[i] == nullptr || List[i]->Arrived != 0) List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
	}
}

void DrawNumbers(const NumberList &List)
{
	for (const auto &number : List)
		if (number != nullptr) number->Draw();
}

void DrawTurnCountdown(std::int32_t Countdown, std::int32_t ScreenW, std::int32_t ScreenH, NumberPainter &Painter)
{
	if (Countdown == -1) return;
	// On an 800 x 600 surface this is the point (390, 100).
	Painter.DrawNumberText(ScreenW / 2 - 10, ScreenH / 2 - 200, Countdown, "Num_YellowRed10_4", kNaturalLayout);
}

} // namespace orvel
