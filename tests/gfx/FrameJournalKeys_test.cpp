// The journal's record of a frame: each draw's key is compared with the last frame's as
// it is made, and a frame that matches so far keeps the last frame's record. Whatever the
// next frame is, it must be compared with exactly what this frame drew.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"

namespace orvel {
namespace {

using test::Canvas;
using Present = FrameJournal::Present;

// 4 x 3 tiles of 16 pixels.
constexpr int kKeysW = 64, kKeysH = 48;

// A keyed draw: a 3 x 3 mark whose colour comes from its key. With a value its key is one
// value longer than without; with text its key ends in the text.
struct Mark {
	int x = 0, y = 0;
	std::optional<int> value;
	std::string text;
};

Mark At(int x, int y, std::optional<int> value = {}, std::string text = {}) { return { x, y, value, std::move(text) }; }

std::uint16_t MarkColour(const Mark &m)
{
	std::uint16_t c = m.value ? static_cast<std::uint16_t>(0x2000 + *m.value) : std::uint16_t { 0x1111 };
	for (const char ch : m.text)
		c = static_cast<std::uint16_t>(c * 31 + static_cast<unsigned char>(ch));
	return c == 0 ? std::uint16_t { 1 } : c;
}

void PlotMark(std::uint16_t *bits, int x, int y, std::uint16_t colour)
{
	for (int dy = 0; dy < 3; ++dy)
		for (int dx = 0; dx < 3; ++dx)
			bits[(y + dy) * kKeysW + x + dx] = colour;
}

void DrawMark(std::uint16_t *bits, const Mark &m)
{
	const std::uint16_t colour = MarkColour(m);
	const auto makeRun = [&] { return [bits, x = m.x, y = m.y, colour] { PlotMark(bits, x, y, colour); }; };
	const JournalRect where = JournalRect::Placed(m.x, m.y, 3, 3);
	bool held = false;
	if (!m.text.empty())
		held = JournalTake(
		    JournalOp::PixelBlock, where, bits, nullptr, true, makeRun, m.x, m.y, std::string_view(m.text));
	else if (m.value)
		held = JournalTake(JournalOp::PixelBlock, where, bits, nullptr, true, makeRun, m.x, m.y, *m.value);
	else
		held = JournalTake(JournalOp::PixelBlock, where, bits, nullptr, true, makeRun, m.x, m.y);
	if (!held) PlotMark(bits, m.x, m.y, colour);
}

using MarkFrame = std::vector<Mark>;

void DrawMarks(const MarkFrame &frame, std::uint16_t *bits)
{
	for (const Mark &m : frame)
		DrawMark(bits, m);
}

// The shell's present with checking on, as in the partial frames' tests.
struct KeysScreen {
	Canvas back { kKeysW, kKeysH };
	Canvas surface { kKeysW, kKeysH };
	FrameJournal &journal = TheFrameJournal();

	KeysScreen()
	{
		journal.SetTarget(back.Bits(), back.Px.size(), kKeysW);
		journal.SetChecking(true);
	}
	~KeysScreen()
	{
		journal.SetChecking(false);
		journal.SetTarget(nullptr, 0);
	}

	Present Frame(const MarkFrame &frame)
	{
		journal.BeginFrame();
		DrawMarks(frame, back.Bits());
		const Present plan = journal.PlanPresent();
		if (plan == Present::Partial) journal.PresentPartial(back.Bits(), surface.Bits());
		if (plan == Present::Still) {
			EXPECT_EQ(back.CountNot(0), 0) << "a held draw ran";
		}
		journal.EndFrame(true);
		if (plan == Present::Whole) {
			surface.Px = back.Px;
			std::fill(back.Px.begin(), back.Px.end(), std::uint16_t { 0 });
		}
		journal.NoteTargetCleared();
		return plan;
	}
};

Canvas MarksReference(const MarkFrame &frame)
{
	Canvas out(kKeysW, kKeysH);
	DrawMarks(frame, out.Bits());
	return out;
}

TEST(FrameJournalKeys, EachFrameIsComparedWithWhatTheFrameBeforeDrew)
{
	const Mark a = At(2, 2), b = At(20, 2), c = At(40, 20), d = At(50, 40);
	const Mark b1 = At(20, 2, 1), b2 = At(20, 2, 2), c1 = At(40, 20, 1);
	const Mark t1 = At(20, 2, {}, "ab"), t2 = At(20, 2, {}, "abc"), t3 = At(20, 2, {}, "abd");
	struct Case {
		const char *name;
		MarkFrame first; // settled on until still
		std::vector<std::pair<MarkFrame, Present>> then;
	};
	const MarkFrame abc { a, b, c };
	const Case cases[] = {
		// Every draw equal so far, then the frame ends early: its record is the shorter one.
		{ "the last draw left out, then back", abc,
		    { { { a, b }, Present::Partial }, { { a, b }, Present::Still }, { abc, Present::Partial },
		        { abc, Present::Still } } },
		{ "a draw added at the end", abc,
		    { { { a, b, c, d }, Present::Partial }, { { a, b, c, d }, Present::Still }, { abc, Present::Partial } } },
		// The key made is the start of the last frame's at its place, or the other way round.
		{ "a key shorter than the last frame's", { a, b1, c },
		    { { abc, Present::Partial }, { abc, Present::Still }, { { a, b1, c }, Present::Partial },
		        { { a, b1, c }, Present::Still } } },
		{ "a key longer than the last frame's", abc,
		    { { { a, b1, c }, Present::Partial }, { { a, b1, c }, Present::Still }, { abc, Present::Partial } } },
		{ "a key differing in its last value", { a, b1, c },
		    { { { a, b2, c }, Present::Partial }, { { a, b2, c }, Present::Still }, { { a, b1, c }, Present::Partial },
		        { { a, b1, c }, Present::Still } } },
		// After the first change the equal draws are copied from the last frame's record.
		{ "the first draw changed, the rest equal", { b1, a, c, d },
		    { { { b2, a, c, d }, Present::Partial }, { { b2, a, c, d }, Present::Still },
		        { { b2, a, c1, d }, Present::Partial }, { { b2, a, c1, d }, Present::Still } } },
		{ "text of another length, then another letter", { a, t1, c },
		    { { { a, t2, c }, Present::Partial }, { { a, t2, c }, Present::Still }, { { a, t3, c }, Present::Partial },
		        { { a, t3, c }, Present::Still }, { { a, t1, c }, Present::Partial } } },
		{ "two changes apart, then one undone", { a, b1, c, d },
		    { { { a, b2, c1, d }, Present::Partial }, { { a, b2, c, d }, Present::Partial },
		        { { a, b2, c, d }, Present::Still } } },
	};
	for (const Case &k : cases) {
		SCOPED_TRACE(k.name);
		KeysScreen screen;
		const int faults = screen.journal.Faults();
		for (int i = 0; i < 2; ++i)
			screen.Frame(k.first);
		ASSERT_EQ(screen.Frame(k.first), Present::Still);
		int step = 0;
		for (const auto &[frame, present] : k.then) {
			SCOPED_TRACE(step++);
			EXPECT_EQ(screen.Frame(frame), present);
			EXPECT_EQ(screen.surface.Px, MarksReference(frame).Px);
		}
		EXPECT_EQ(screen.journal.Faults(), faults);
	}
}

// A draw equal to the last frame's takes the last frame's place on the target; checking
// catches a routine whose place does not follow from its key.
TEST(FrameJournalKeys, CheckingFindsADrawWhosePlaceIsNotInItsKey)
{
	KeysScreen screen;
	std::uint16_t *bits = screen.back.Bits();
	int place = 2;
	const auto frame = [&] {
		screen.journal.BeginFrame();
		JournalTake(
		    JournalOp::PixelBlock, JournalRect::Placed(place, 2, 3, 3), bits, nullptr, true,
		    [bits] { return [bits] { PlotMark(bits, 2, 2, 7); }; }, 1);
		const Present plan = screen.journal.PlanPresent();
		screen.journal.EndFrame(true);
		if (plan == Present::Whole) std::fill(screen.back.Px.begin(), screen.back.Px.end(), std::uint16_t { 0 });
		screen.journal.NoteTargetCleared();
		return plan;
	};
	for (int i = 0; i < 3; ++i)
		frame();
	const int faults = screen.journal.Faults();
	EXPECT_EQ(frame(), Present::Still);
	EXPECT_EQ(screen.journal.Faults(), faults);
	place = 30;
	frame();
	EXPECT_GT(screen.journal.Faults(), faults);
}

} // namespace
} // namespace orvel
