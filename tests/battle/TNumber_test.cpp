// Floating numbers: the start values, the hold, the straight glide, the drawing by kind and
// font (full size, shrinking, big words), numbers of one tag appearing 200 ms apart, and
// the turn countdown.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TNumber.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

// Drives TNumber on a fake clock and checks what it asks its painter to draw. The painter turns a
// draw call into one Drawn row, with 0 in the fields the call does not carry, so a test compares
// whole rows with ==. The fixture installs the clock before a test body runs, since Start reads
// the time, and Make hands out a started number. From there a test advances the clock, calls
// Update to move the number and Draw to record where it stands.
struct Drawn {
	std::string what; // "number", a font name or "word"
	std::int32_t x, y;
	std::string text;
	std::int32_t style;
	std::int32_t layout;
	float scale;
	bool operator==(const Drawn &) const = default;
};

class RecordingPainter final : public NumberPainter {
public:
	void DrawNumber(
	    std::int32_t X, std::int32_t Y, std::int32_t Value, std::uint8_t Style, std::uint8_t Layout) override
	{
		drawn.push_back({ "number", X, Y, std::to_string(Value), Style, Layout, 0 });
	}
	void DrawNumberText(
	    std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view FontName, std::uint8_t Layout) override
	{
		// This call carries no style, so the row says 0 even for a number of style 8 or 9.
		drawn.push_back({ std::string(FontName), X, Y, std::to_string(Value), 0, Layout, 0 });
	}
	void DrawBigWord(std::int32_t X, std::int32_t Y, std::string_view Text, std::uint8_t Style, float Scale) override
	{
		// The text is copied because the row outlives the number: DrawingByKindAndFont compares it
		// after the temporary TNumber is gone.
		drawn.push_back({ "word", X, Y, std::string(Text), Style, 0, Scale });
	}
	std::vector<Drawn> drawn;
};

class NumberTest : public ::testing::Test {
protected:
	void SetUp() override { platform::SetClock(&clock); }
	// The clock is a member of the fixture, so the global pointer to it is taken back before the
	// fixture is destroyed.
	void TearDown() override { platform::SetClock(nullptr); }
	std::unique_ptr<TNumber> Make(std::string_view text, std::uint8_t kind, std::uint8_t style, NumberPoint from,
	    NumberPoint to, NumberPoint base = {})
	{
		auto n = std::make_unique<TNumber>(painter);
		n->Start(text, kind, style, 0.24, from, to, base);
		return n;
	}

	// Starting at 10000 rather than 0 lets a LastTime of 10000 prove that Start read this clock.
	platform::FakeClock clock { 10000 };
	RecordingPainter painter;
};

TEST_F(NumberTest, StartKeepsThePointsAndDistances)
{
	const auto n = Make("35", 3, 8, { 100, 400 }, { 130, 360 }, { 5, 6 });
	EXPECT_EQ(n->CurX, 100);
	EXPECT_EQ(n->CurY, 400);
	EXPECT_EQ(n->DistX, 30U);
	// Distances are magnitudes: Y falls from 400 to 360, yet DistY is 40. With DistX 30 the length
	// is then 50.
	EXPECT_EQ(n->DistY, 40U);
	EXPECT_EQ(n->Dist, 50);
	EXPECT_EQ(n->BaseX, 5);
	EXPECT_EQ(n->LastTime, 10000.0);
	EXPECT_EQ(n->Arrived, 0);
	// A number that was not started already has the speed Make passes to Start.
	TNumber fresh(painter);
	EXPECT_DOUBLE_EQ(fresh.Speed, 0.24);
}

TEST_F(NumberTest, AVeryLongPathKeepsItsDistanceAtTheTop)
{
	const auto n = Make("1", 3, 8, { -2000000000, 0 }, { 2000000000, 0 });
	// The real length of 4000000000 is held at 65535, while DistX keeps the full value, which is
	// beyond a signed 32-bit integer.
	EXPECT_EQ(n->Dist, 65535);
	EXPECT_EQ(n->DistX, 4000000000U);
}

TEST_F(NumberTest, CoincidingPointsArriveOnTheFirstUpdate)
{
	auto n = Make("7", 3, 8, { 50, 50 }, { 50, 50 });
	// The clock has not moved since Start, so a path of length 0 has to arrive without any time
	// passing.
	n->Update({ 1, 2 });
	EXPECT_EQ(n->Arrived, 1);
	EXPECT_EQ(n->BaseX, 1);
	EXPECT_EQ(n->BaseY, 2);
}

TEST_F(NumberTest, TheGlideMovesAlongTheLineAtItsSpeed)
{
	// A step is 0.24 px/ms times the elapsed time, shared between the axes by their part of the
	// length: 250 ms gives 60 px, and 60/500 of (300, 400) is (36, 48). In the last case 24 px
	// exceeds a path of about 14 px.
	struct Case {
		NumberPoint to;
		std::uint32_t ms;
		NumberPoint expected;
		std::uint8_t arrived;
	} const cases[] = {
		{ { 0, -150 }, 100, { 0, -24 }, 0 }, // straight up, 24 px in 100 ms
		{ { 300, 400 }, 250, { 36, 48 }, 0 }, // 60 px along a 3-4-5 line
		{ { -300, 400 }, 250, { -36, 48 }, 0 },
		{ { 10, -10 }, 100, { 10, -10 }, 1 }, // a step past the end stops on it
	};
	for (const Case &c : cases) {
		// The clock runs on from case to case; a new number starts at the current tick, so earlier
		// advances do not count.
		auto n = Make("1", 3, 8, { 0, 0 }, c.to);
		clock.Advance(c.ms);
		n->Update({});
		EXPECT_EQ(n->CurX, c.expected.X) << c.to.X << "," << c.to.Y;
		EXPECT_EQ(n->CurY, c.expected.Y) << c.to.X << "," << c.to.Y;
		EXPECT_EQ(n->Arrived, c.arrived);
		EXPECT_EQ(n->LastTime, static_cast<double>(clock.TickCount()));
	}
}

TEST_F(NumberTest, AHeldNumberNeitherMovesNorDrawsAndGlidesFromTheEndOfItsHold)
{
	auto n = Make("12", 3, 8, { 0, 0 }, { 0, -150 });
	n->Hold = 200;
	clock.Advance(150);
	n->Update({ 3, 3 });
	n->Draw();
	EXPECT_EQ(n->CurY, 0);
	EXPECT_EQ(n->BaseX, 0); // the base point is not taken while holding
	EXPECT_TRUE(painter.drawn.empty());
	clock.Advance(100); // the hold has passed: it ends, nothing moves yet
	n->Update({});
	EXPECT_EQ(n->Hold, 0);
	EXPECT_EQ(n->CurY, 0);
	clock.Advance(100); // 100 ms of glide, not 350
	// The glide counts from the update that ended the hold at 250 ms, not from 200 ms, which would
	// give 36 px instead of 24.
	n->Update({});
	EXPECT_EQ(n->CurY, -24);
	n->Draw();
	EXPECT_EQ(painter.drawn.size(), 1U);
}

TEST_F(NumberTest, DrawingByKindAndFont)
{
	// The position is the start point less the base point: 100 - 10 = 90 and 400 - 20 = 380. A
	// leading minus still makes a number, while one letter turns the whole text into a word.
	struct Case {
		const char *text;
		std::uint8_t kind, style;
		Drawn expected;
	} const cases[] = {
		{ "120", 3, 8, { "Num_YellowRed10_2", 90, 380, "120", 0, 11, 0 } },
		{ "45", 3, 9, { "Num_Blue10_1", 90, 380, "45", 0, 11, 0 } },
		{ "45", 3, 10, { "number", 90, 380, "45", 10, 11, 0 } },
		{ "-45", 3, 4, { "number", 90, 380, "-45", 4, 11, 0 } },
		{ "45", 1, 4, { "number", 90, 380, "45", 4, 5, 0 } }, // full layout at the start
		{ "Miss", 3, 8, { "word", 90, 380, "Miss", 1, 0, 0.4F } },
		{ "12a", 3, 8, { "word", 90, 380, "12a", 1, 0, 0.4F } },
	};
	for (const Case &c : cases) {
		painter.drawn.clear();
		Make(c.text, c.kind, c.style, { 100, 400 }, { 100, 250 }, { 10, 20 })->Draw();
		ASSERT_EQ(painter.drawn.size(), 1U) << c.text;
		EXPECT_EQ(painter.drawn[0], c.expected) << c.text;
	}
}

TEST_F(NumberTest, ANumberClimbsWithItsGlideAndShrinksOnTheWay)
{
	// 150 px straight up at 0.24 px/ms: 60 px a quarter second.
	auto n = Make("8", 1, 4, { 100, 400 }, { 100, 250 });
	// With 150, 90, 30 and 0 px left the layout is 5, 3, 1 and 0. The last step would reach 220
	// but stops at the end point 250.
	struct Step {
		std::uint32_t ms;
		std::int32_t y, layout;
	} const steps[] = { { 0, 400, 5 }, { 250, 340, 3 }, { 250, 280, 1 }, { 250, 250, 0 } };
	for (const Step &s : steps) {
		clock.Advance(s.ms);
		// The first row draws the number as Start left it, before any Update.
		if (s.ms != 0) n->Update({ 0, 0 });
		painter.drawn.clear();
		n->Draw();
		ASSERT_EQ(painter.drawn.size(), 1U);
		EXPECT_EQ(painter.drawn[0].x, 100);
		EXPECT_EQ(painter.drawn[0].y, s.y) << s.ms;
		EXPECT_EQ(painter.drawn[0].layout, s.layout) << s.ms;
	}
}

TEST_F(NumberTest, NumbersOfOneTagAppear200MsApart)
{
	NumberList list;
	for (int i = 0; i < 3; ++i)
		AddNumber(list, Make("5", 3, 8, { 0, 300 }, { 0, 150 }), 300);
	// The 280 breaks the run of 300s, so the 300 after it is not held behind the first three.
	AddNumber(list, Make("5", 3, 8, { 0, 280 }, { 0, 150 }), 280);
	AddNumber(list, Make("5", 3, 8, { 0, 300 }, { 0, 150 }), 300);
	ASSERT_EQ(list.size(), 5U);
	EXPECT_EQ(list[0]->Hold, 0);
	EXPECT_EQ(list[1]->Hold, 200);
	EXPECT_EQ(list[2]->Hold, 400);
	EXPECT_EQ(list[3]->Hold, 0); // another tag starts again
	EXPECT_EQ(list[4]->Hold, 0);
	// The first three show at 0, 200 and 400 ms.
	const auto shown = [&] {
		painter.drawn.clear();
		DrawNumbers(list);
		return painter.drawn.size();
	};
	EXPECT_EQ(shown(), 3U);
	clock.Advance(200);
	UpdateNumbers(list, {});
	EXPECT_EQ(shown(), 4U);
	clock.Advance(200);
	// No number has arrived yet: 400 ms covers at most 96 px and the shortest path here is 130 px,
	// so the count only grows.
	UpdateNumbers(list, {});
	EXPECT_EQ(shown(), 5U);
}

TEST_F(NumberTest, UpdatingAListDropsTheNumbersThatArrived)
{
	NumberList list;
	// Start and end coincide, so this one arrives on the update below although the clock stands
	// still.
	AddNumber(list, Make("1", 3, 8, { 0, 0 }, { 0, 0 }), 1);
	AddNumber(list, Make("2", 3, 8, { 0, 300 }, { 0, 0 }), 2);
	// A null entry is dropped together with the arrived number, which leaves one of three.
	list.push_back(nullptr);
	UpdateNumbers(list, {});
	ASSERT_EQ(list.size(), 1U);
	EXPECT_EQ(list[0]->Text, "2");
}

TEST_F(NumberTest, TheTurnCountdownShowsAboveTheCentreWhileItRuns)
{
	DrawTurnCountdown(-1, 800, 600, painter);
	EXPECT_TRUE(painter.drawn.empty());
	DrawTurnCountdown(25, 800, 600, painter);
	// 0 still counts as running and is drawn, unlike the -1 above.
	DrawTurnCountdown(0, 800, 600, painter);
	ASSERT_EQ(painter.drawn.size(), 2U);
	EXPECT_EQ(painter.drawn[0], (Drawn { "Num_YellowRed10_4", 390, 100, "25", 0, 11, 0 }));
	EXPECT_EQ(painter.drawn[1].text, "0");
}

} // namespace
} // namespace orvel
