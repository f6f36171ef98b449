// The character window on the main window's frames, its figures drawn by the shell's
// login host: a frame takes the last frame's draws of the window only while nothing its
// paint reads changed, and the frames that paint what would have been taken find it the
// same (the journal counts no fault).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/SpriteCatalogue.h"
#include "gfx/FrameJournal.h"
#include "login/Jarvo_SelectCharacter.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureSprite.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/WindowReplay.h"

namespace orvel {
namespace {

struct Colour {
	std::uint8_t r, g, b;
	std::uint16_t Rgb565() const { return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }
};
// The second figure's model by look byte 2, each its own colour, so the screen tells which
// was drawn; and the first figure's two animation frames (recoloured by its part colours:
// only that the picture changed tells a step).
constexpr Colour kLooks[] = { { 200, 40, 40 }, { 40, 200, 40 }, { 40, 40, 200 } };
constexpr Colour kSteps[] = { { 200, 200, 40 }, { 40, 200, 200 } };

// An action whose every motion shows the colours' frames in turn.
test::FixtureAction FramesOf(std::initializer_list<Colour> colours)
{
	test::FixtureAction action;
	std::uint8_t index = 20;
	for (const Colour &c : colours) {
		action.Palette.Set(index, c.r, c.g, c.b);
		test::FixtureFrame frame = test::FixtureFrame::Solid(12, 20, index);
		frame.Left = 26;
		frame.Top = 22;
		for (auto &strip : action.Strips)
			strip.push_back(frame);
		++index;
	}
	return action;
}

login::RoleRecord Role(const char *name, std::uint8_t look2)
{
	login::RoleRecord role;
	role.name = name;
	role.level = 12;
	role.bodyType = 3;
	role.look2 = look2;
	return role;
}

class SelectCharacterReplayTest : public test::WorldWindowTest {
public:
	void SetUp() override
	{
		test::FixtureSpriteSet bodies, models;
		bodies.Actions = { FramesOf({ kSteps[0], kSteps[1] }) };
		for (const Colour &c : kLooks)
			models.Actions.push_back(FramesOf({ c }));
		WriteSet("004", bodies);
		WriteSet("004f", models);
		CreateBare();
		for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
			MakeSpriteSet(i, SpriteMemoryMode::Full);
		ASSERT_NE(MainUIHandler(), nullptr);
		window = new login::TJarvo_SelectCharacter();
		window->Visible = true;
		MainUIHandler()->AddWindow(window); // the handler frees it
		window->Door.State = 3;
		window->Door.FrameDone = true;
		MainFrameJournal().SetChecking(true);
		Reset();
	}
	void TearDown() override
	{
		MainFrameJournal().SetChecking(false);
		FreeSpriteSets();
	}
	void WriteSet(const std::string &name, const test::FixtureSpriteSet &set)
	{
		dir.Write("jma/" + name + ".jma", test::JmaFileBytes(set));
		dir.Write("jma/" + name + ".jxa", test::JxaFileBytes(set));
	}
	// Two characters of looks 0 and 1 and the pointer off the window's elements, painted.
	void Reset()
	{
		window->Slots[1] = Role("Arden", 0);
		window->Slots[2] = Role("Bryn", 1);
		window->Slots[3] = {};
		window->EnteredSlot = 1;
		Point(400, 20);
		for (int i = 0; i < 4; ++i)
			Frame();
	}
	// One frame, the clock moved by ms first; true when the window's draws were taken.
	bool Frame(std::uint32_t ms = 0)
	{
		if (ms != 0) headless.AdvanceTime(ms);
		const std::uint64_t taken = WindowPaintsTaken();
		form->DXTimer1Timer();
		return WindowPaintsTaken() != taken;
	}
	// Frames until one is taken, and then the one the journal paints to compare (it does
	// every other frame, while checking): the next frame may take.
	void Settle()
	{
		if ((MainFrameJournal().FramesBegun() + 1) % 2 == 0) Frame();
		EXPECT_TRUE(Frame()) << "settled";
		Frame();
	}
	void Point(int x, int y)
	{
		MainInputDevice()->X = x;
		MainInputDevice()->Y = y;
	}
	// The picture last presented.
	std::vector<std::uint16_t> Picture()
	{
		const platform::FrameView view = headless.Screen().Frames().View();
		std::vector<std::uint16_t> out;
		for (int y = 0; y < view.height; ++y) {
			const std::uint16_t *row = view.pixels + static_cast<std::ptrdiff_t>(y) * (view.pitchBytes / 2);
			out.insert(out.end(), row, row + view.width);
		}
		return out;
	}
	std::size_t Shown(const Colour &c)
	{
		const std::vector<std::uint16_t> picture = Picture();
		return static_cast<std::size_t>(std::count(picture.begin(), picture.end(), c.Rgb565()));
	}

	login::TJarvo_SelectCharacter *window = nullptr;
};

TEST_F(SelectCharacterReplayTest, AFrameTakesTheLastDrawsOnlyWhileNothingTheyShowChanged)
{
	using Test = SelectCharacterReplayTest;
	struct Case {
		const char *what;
		std::function<void(Test &)> change;
		std::uint32_t ms; // the clock moved with the change
		bool taken;
		bool steps; // the picture changes, though no record did
		// A colour the frame after the change must show, and one it must not.
		const Colour *shows, *hides;
	};
	const Case cases[] = {
		{ "nothing", [](Test &) {}, 0, true, false, &kLooks[0], nullptr },
		{ "the clock short of the figures' step", [](Test &) {}, 40, true, false, &kLooks[1], nullptr },
		{ "the figures' step due", [](Test &) {}, 300, false, true, &kLooks[0], nullptr },
		{ "a slot's look", [](Test &t) { t.window->Slots[1].look2 = 2; }, 0, false, false, &kLooks[2], &kLooks[0] },
		{ "a slot's name", [](Test &t) { t.window->Slots[2].name = "Corin"; }, 0, false, false, &kLooks[1], nullptr },
		{ "a slot's facing", [](Test &t) { t.window->TurnPreview(1); }, 0, false, false, &kLooks[0], nullptr },
		{ "a slot emptied", [](Test &t) { t.window->ClearSlot(2); }, 0, false, false, &kLooks[0], &kLooks[1] },
		{ "a slot filled",
		    [](Test &t) {
		        t.window->ClearSlot(2);
		        t.Frame();
		        t.Settle();
		        EXPECT_EQ(t.Shown(kLooks[1]), 0u);
		        t.window->Slots[2] = Role("Dara", 1);
		    },
		    0, false, false, &kLooks[1], nullptr },
		{ "the pointer onto a slot's panel", [](Test &t) { t.Point(200, 250); }, 0, false, false, nullptr, nullptr },
		{ "the pointer onto an enter button", [](Test &t) { t.Point(220, 495); }, 0, false, false, nullptr, nullptr },
		{ "the slot chosen", [](Test &t) { t.window->EnteredSlot = 2; }, 0, false, false, nullptr, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		const int faults = MainFrameJournal().Faults();
		Reset();
		Settle();
		const std::vector<std::uint16_t> before = Picture();
		c.change(*this);
		EXPECT_EQ(Frame(c.ms), c.taken);
		if (c.shows != nullptr) EXPECT_GT(Shown(*c.shows), 0u);
		if (c.hides != nullptr) EXPECT_EQ(Shown(*c.hides), 0u);
		if (c.steps) EXPECT_NE(Picture(), before);
		// Taken again within a few frames (every other one paints to compare), the journal
		// finding each taken picture the one a paint gives.
		int frames = 1;
		while (!Frame() && frames < 6)
			++frames;
		EXPECT_LT(frames, 6);
		EXPECT_EQ(MainFrameJournal().Faults(), faults);
	}
}

} // namespace
} // namespace orvel
