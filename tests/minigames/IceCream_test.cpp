/*
 * Plays the ice cream shop minigame through the sport manager on a test host and checks its rules.
 * The host supplies the clock, pointer, window visibility and random numbers, and logs pictures,
 * sounds, words and sent messages as lines of text that the tests search. The fixture starts a
 * fresh game for each test, which then steps updates and draws by hand or sets fields of the game
 * directly. Presses and releases act where the host's pointer is, so a test moves the pointer
 * first. Nothing happens in real time: a delay passes only when a test advances the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigames/IceCreamGame.h"
#include "minigames/TSportManage.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using icecream::Layers;

// Most tests call Play first, because a new game is still in its countdown, where a press does
// nothing. Some look at a single part, such as a wish or a money figure, and need no running game.
class IceCreamTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Draw lines carry these names, so a picture a test expects by name has to be added here.
		// The customers' own pictures are not in the list, and the drawing test looks for them as
		// "Draw -1".
		for (int d = 0; d < 10; ++d)
			host.AddPic("number_" + std::to_string(d), 16, 20);
		for (const char *name : { "number_plus", "number_minus", "Heart", "Icecream_minus", "BigCross", "NpcQuery",
		         "Start1", "Ready5", "MCandy_1", "MCandy_2", "MCandy_6", "Model_Cone", "Model_Red", "Model_Yellow",
		         "Model_Jam", "Model_Candy", "pattern_cone", "pattern_red", "pattern_yellow", "pattern_jam",
		         "pattern_candy" })
			host.AddPic(name, 20, 20);
		// The host and the manager are in place before the game is registered and started;
		// TearDown undoes this in reverse, ending the game while both can still be reached.
		SetSportHost(&host);
		SportManage = &manage;
		RegisterIceCreamGame(manage.Games());
		Start();
	}
	// Also called inside tests, after EndSport, to begin another game. It replaces the game
	// pointer, so references into the earlier game must not be used after it. A failed ASSERT here
	// keeps the test body from running when it happens in SetUp, but from a test body it only
	// leaves this function.
	void Start()
	{
		const std::uint8_t body[] = { 57, 1, 22, 0, 0, 0, 0 };
		manage.StartSport(body);
		game = manage.GameAs<TIceCreamGame>(22);
		ASSERT_NE(game, nullptr);
	}
	void TearDown() override
	{
		manage.EndSport();
		SportManage = nullptr;
		SetSportHost(nullptr);
	}
	// The clock moves after the update and the draw, so the time given here is first seen by the
	// next frame. After Advance(999), one Frame(1) still updates at 999 ms and the one after it at
	// 1000 ms.
	void Frame(double ms = 30)
	{
		manage.UpdateGame();
		manage.DrawGame();
		host.Advance(ms);
	}
	// Start pressed: the window shows and the countdown runs out.
	void Play()
	{
		// The countdown stands still while the window is hidden. State 2 is the countdown, 3 is
		// play and 1 is the end of a game. The limit of 300 frames, 9 seconds at 30 ms, stops the
		// loop if the countdown never finishes.
		host.ShowWindow("IceCreamGameForm");
		for (int f = 0; f < 300 && game->State == 2; ++f)
			Frame();
		ASSERT_EQ(game->State, 3);
	}
	// Bin ids count from 1: 1 is the cone, 2 to 4 are the scoops, 5 is jam and 6 is candy. The
	// press is aimed one pixel inside the bin's corner, and the pointer stays there afterwards.
	void ClickBin(int id)
	{
		const TMaterial &m = game->Materials.Materials[std::size_t(id - 1)];
		PointAt(m.X + 1, m.Y + 1);
		game->PressInWindow();
	}
	void PointAt(std::int32_t x, std::int32_t y)
	{
		host.pointerX = x;
		host.pointerY = y;
	}
	// A customer standing at the counter's first place and taking orders.
	TNPC &Waiting(std::size_t i, const Layers &wish)
	{
		TNPC &n = game->Customers.NPCs[i];
		// The other fields are written after SetState, so they stand whatever that call sets.
		// These flags use -1 for on and 0 for off. The returned reference belongs to the current
		// game.
		n.SetState(3);
		n.X = 119;
		n.Accepting = -1;
		n.Query.Visible = -1;
		n.Query.Pattern.Layers = wish;
		return n;
	}
	// The mark is the length of host.calls taken before the drawing under test, so earlier draws
	// stay out. Clearing the calls makes an old mark useless.
	std::vector<std::string> DrawsFrom(std::size_t mark) const
	{
		std::vector<std::string> out;
		for (std::size_t i = mark; i < host.calls.size(); ++i)
			if (host.calls[i].rfind("Draw ", 0) == 0) out.push_back(host.calls[i]);
		return out;
	}
	int ResultsSent() const { return host.Count("Send 57/1"); }

	// The host is declared before the manager and so is destroyed after it. The game pointer owns
	// nothing.
	test::NeutralSportHost host;
	TSportManage manage;
	TIceCreamGame *game = nullptr;
};

TEST_F(IceCreamTest, IngredientClicks)
{
	struct Case {
		const char *what;
		std::vector<int> clicks;
		Layers layers;
		std::int32_t value;
	};
	// Layers run from the bottom up: the cone, then scoop, jam and candy for each of three scoops.
	// A scoop holds its flavour 1 to 3, which is its bin id less 1. The prices are 12 for the
	// cone, 15, 18 and 21 for the scoops, 24 for jam and 27 for candy. Clicks 1, 3, 6, 5 give the
	// cone, flavour 2 and candy, 12 + 18 + 27 = 57, and the late jam costs nothing.
	const Case cases[] = {
		{ "a second cone adds nothing", { 1, 1 }, { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, 12 },
		{ "no scoop without a cone", { 2, 5, 6 }, {}, 0 },
		{ "a fourth scoop adds nothing", { 1, 2, 3, 4, 2 }, { 1, 1, 0, 0, 2, 0, 0, 3, 0, 0 }, 12 + 15 + 18 + 21 },
		{ "jam after candy adds nothing", { 1, 3, 6, 5 }, { 1, 2, 0, 1, 0, 0, 0, 0, 0, 0 }, 12 + 18 + 27 },
		{ "candy after jam is added", { 1, 4, 5, 6 }, { 1, 3, 1, 1, 0, 0, 0, 0, 0, 0 }, 12 + 21 + 24 + 27 },
		{ "toppings go on the top scoop", { 1, 2, 2, 5 }, { 1, 1, 0, 0, 1, 1, 0, 0, 0, 0 }, 12 + 30 + 24 },
		{ "a second jam on the top scoop adds nothing", { 1, 2, 5, 5 }, { 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 }, 12 + 15 + 24 },
		{ "the third scoop takes toppings", { 1, 2, 2, 2, 5, 6 }, { 1, 1, 0, 0, 1, 0, 0, 1, 1, 1 },
		    12 + 45 + 24 + 27 },
	};
	Play();
	for (const Case &c : cases) {
		game->Model.Clear();
		game->Model.Value = 0;
		host.calls.clear();
		for (int id : c.clicks)
			ClickBin(id);
		EXPECT_EQ(game->Model.Layers, c.layers) << c.what;
		EXPECT_EQ(game->Model.Value, c.value) << c.what;
		// When nothing was added this sound must not be heard; otherwise its count has to equal
		// that of all sounds, so no other sound may be mixed in.
		EXPECT_EQ(host.Count("Sound sound\\wav0154.wav"), c.value == 0 ? 0 : host.Count("Sound ")) << c.what;
	}
	// Nothing restores the stock between the cases, so this also shows that no bin ran empty and
	// charged a refill. Making an ice cream does not change the money either.
	EXPECT_EQ(game->Money, 0);
	// A press held over the counter's ice cream picks it up; the release puts it down.
	PointAt(400, 550);
	game->PressInWindow();
	EXPECT_NE(game->Model.Dragging, 0);
	game->ReleaseInWindow();
	EXPECT_EQ(game->Model.Dragging, 0);
}

// A bin takes the pointer on its right and bottom edges too, and not a pixel past them.
TEST_F(IceCreamTest, ABinsEdgesBelongToIt)
{
	Play();
	struct Case {
		std::int32_t x, y;
		bool cone;
	} const cases[] = { { 470, 405, true }, { 622, 478, true }, { 623, 478, false }, { 622, 479, false } };
	// The points span 152 pixels across and 73 down, both ends included; x 623 or y 479 is one too
	// far.
	for (const Case &c : cases) {
		// A second cone adds nothing, so without this the cone of an earlier case would make a
		// miss look like a hit.
		game->Model.Clear();
		PointAt(c.x, c.y);
		game->PressInWindow();
		EXPECT_EQ(game->Model.Layers[icecream::Cone], c.cone ? 1 : 0) << c.x << "," << c.y;
	}
}

TEST_F(IceCreamTest, StockRunsOutAndRefillIsCharged)
{
	Play();
	TMaterial &candy = game->Materials.Materials[5];
	std::vector<std::int32_t> states;
	// The state is read before each use, so two uses share each picture: 10 or 9 left show state
	// 1, 2 or 1 left show state 5, and the empty bin shows 6.
	for (int use = 0; use < 10; ++use) {
		states.push_back(candy.PicState);
		candy.Use();
	}
	EXPECT_EQ(states, (std::vector<std::int32_t> { 1, 1, 2, 2, 3, 3, 4, 4, 5, 5 }));
	EXPECT_EQ(candy.PicState, 6);
	std::size_t mark = host.calls.size();
	game->Materials.Draw(host);
	// The bins draw one picture each in id order, which puts candy at index 5.
	EXPECT_EQ(DrawsFrom(mark)[5], "Draw MCandy_6 270,405");

	// The empty bin is refilled at ten times its price and gives nothing this click.
	game->Model.Layers = { 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 };
	ClickBin(6);
	EXPECT_EQ(candy.Count, 10);
	EXPECT_EQ(candy.PicState, 1);
	EXPECT_EQ(game->Money, -270);
	EXPECT_EQ(game->Model.Layers[icecream::Candy1], 0);
	ClickBin(6);
	EXPECT_EQ(game->Model.Layers[icecream::Candy1], 1);
	EXPECT_EQ(candy.Count, 9);

	// The charge floats up from the bin's corner.
	mark = host.calls.size();
	// Each visible draw moves the figure up 2 pixels, from 405 to 403. Characters stand 18 apart,
	// the first one 18 to the right of the bin's 270.
	game->MoneyFigure.Draw(host);
	game->MoneyFigure.Draw(host);
	EXPECT_EQ(DrawsFrom(mark), (std::vector<std::string> { "Draw number_minus 288,405", "Draw number_2 306,405",
	                               "Draw number_7 324,405", "Draw number_0 342,405", "Draw number_minus 288,403",
	                               "Draw number_2 306,403", "Draw number_7 324,403", "Draw number_0 342,403" }));
	// The minus picture stands left of the four characters of "-270".
	mark = host.calls.size();
	game->Draw();
	EXPECT_TRUE(host.Saw("Draw Icecream_minus 158,15"));
	EXPECT_TRUE(host.Saw("Number 270 Num_White5_1 200,15"));
}

TEST_F(IceCreamTest, MoneyFigureDigits)
{
	struct Case {
		std::int32_t value;
		std::vector<std::string> pics;
	};
	// The figure shows at least two digits and at most the last three: 5 becomes 05 and 1234
	// becomes 234.
	const Case cases[] = {
		{ 1234, { "number_plus", "number_2", "number_3", "number_4" } },
		{ 5, { "number_plus", "number_0", "number_5" } },
		{ 100, { "number_plus", "number_1", "number_0", "number_0" } },
		{ -45, { "number_minus", "number_4", "number_5" } },
	};
	for (const Case &c : cases) {
		TScoreImage figure(host);
		figure.Show(host, c.value, 0, 100);
		figure.Draw(host); // hidden: nothing
		figure.Visible = 1;
		const std::size_t mark = host.calls.size();
		figure.Draw(host);
		std::vector<std::string> want;
		for (std::size_t k = 0; k < c.pics.size(); ++k)
			want.push_back("Draw " + c.pics[k] + " " + std::to_string(18 * (k + 1)) + ",100");
		EXPECT_EQ(DrawsFrom(mark), want) << c.value;
		// Two draws were made, but the hidden one must not move the figure: 100 - 2 = 98.
		EXPECT_EQ(figure.Y, 98);
	}
}

TEST_F(IceCreamTest, IceCreamAndWishDrawnLayerOnLayer)
{
	// This is a cone, flavour 1 with jam, then flavour 2 with candy. Each topping has to be drawn
	// after its own scoop and before the next one, or it would be covered wrongly.
	const Layers two { 1, 1, 1, 0, 2, 0, 1, 0, 0, 0 };
	game->Model.Layers = two;
	std::size_t mark = host.calls.size();
	game->Model.Draw(host);
	EXPECT_EQ(DrawsFrom(mark), (std::vector<std::string> { "Draw Model_Cone 370,500", "Draw Model_Red 367,475",
	                               "Draw Model_Jam 372,475", "Draw Model_Yellow 367,450", "Draw Model_Candy 395,432" }));
	// Dragged, it hangs from the pointer.
	game->Model.Dragging = -1;
	PointAt(100, 200);
	mark = host.calls.size();
	game->Model.Draw(host);
	EXPECT_EQ(DrawsFrom(mark).front(), "Draw Model_Cone 70,200");

	TQuery bubble(host);
	bubble.Pattern.Layers = two;
	// The mark is taken before the hidden draw, so the list also proves that a hidden bubble draws
	// nothing.
	mark = host.calls.size();
	bubble.Draw(host, 100, 50); // hidden
	bubble.Visible = -1;
	bubble.Draw(host, 100, 50);
	EXPECT_EQ(DrawsFrom(mark),
	    (std::vector<std::string> { "Draw NpcQuery 190,50", "Draw pattern_cone 223,94", "Draw pattern_red 221,80",
	        "Draw pattern_jam 224,79", "Draw pattern_yellow 221,65", "Draw pattern_candy 238,53" }));
	// No cone: neither is drawn.
	game->Model.Layers = {};
	// The bubble's own picture still appears; only the ice cream inside it is left out.
	bubble.Pattern.Layers = {};
	mark = host.calls.size();
	game->Model.Draw(host);
	bubble.Draw(host, 100, 50);
	EXPECT_EQ(DrawsFrom(mark), (std::vector<std::string> { "Draw NpcQuery 190,50" }));
}

TEST_F(IceCreamTest, WishStages)
{
	struct Case {
		const char *what;
		std::int32_t called, secondsLeft;
		std::vector<int> draws;
		Layers layers;
	};
	// Draws are used up in order, and a flavour is its draw plus 1. In "later: jam, then candy on
	// scoop 2" the draws 0, 0, 0, 2, 3 mean flavour 1, jam, go on to another scoop, flavour 3,
	// candy. The rows also sit on both sides of the stage borders: 4 and 5 customers called, 16
	// and 15 seconds left.
	const Case cases[] = {
		{ "first customers: one plain scoop", 0, 50, { 2, 5 }, { 1, 3, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ "first customers: one in five two scoops", 4, 50, { 0, 1, 1 }, { 1, 1, 0, 0, 2, 0, 0, 0, 0, 0 } },
		{ "later: candy on the only scoop", 5, 40, { 1, 4 }, { 1, 2, 0, 1, 0, 0, 0, 0, 0, 0 } },
		{ "later: jam and stop", 5, 40, { 1, 3, 6 }, { 1, 2, 1, 0, 0, 0, 0, 0, 0, 0 } },
		{ "later: jam, then candy on scoop 2", 5, 40, { 0, 0, 0, 2, 3 }, { 1, 1, 1, 0, 3, 0, 1, 0, 0, 0 } },
		{ "later: three scoops, jam on the top", 5, 16, { 0, 0, 0, 2, 0, 0, 1, 1 },
		    { 1, 1, 1, 0, 3, 1, 0, 2, 1, 0 } },
		{ "hurry: candy on the only scoop", 9, 15, { 0, 6, 65 }, { 1, 1, 0, 1, 0, 0, 0, 0, 0, 0 } },
		{ "hurry: plain first scoop, then stop", 9, 15, { 0, 7, 9 }, { 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
		{ "hurry: jam, plain scoop 2, plain scoop 3", 9, 5, { 2, 0, 10, 0, 1, 5, 0, 2, 3 },
		    { 1, 3, 1, 0, 2, 0, 0, 3, 0, 0 } },
		{ "hurry: jam on scoop 2 takes a second draw", 9, 5, { 0, 7, 0, 1, 0, 4, 8 },
		    { 1, 1, 0, 0, 2, 1, 0, 0, 0, 0 } },
		{ "hurry: candy on scoop 2", 9, 5, { 0, 7, 0, 1, 0, 9 }, { 1, 1, 0, 0, 2, 0, 1, 0, 0, 0 } },
		{ "hurry: candy on scoop 3", 9, 5, { 0, 7, 0, 0, 7, 0, 0, 1, 5 }, { 1, 1, 0, 0, 1, 0, 0, 1, 0, 1 } },
		{ "hurry: jam on scoop 3", 9, 5, { 0, 7, 0, 0, 7, 0, 0, 1, 4 }, { 1, 1, 0, 0, 1, 0, 0, 1, 1, 0 } },
	};
	for (const Case &c : cases) {
		TIceCreamPattern wish(host);
		wish.Layers[icecream::Candy3] = 1; // left over from the last wish
		host.randoms.assign(c.draws.begin(), c.draws.end());
		wish.Generate(host, c.called, c.secondsLeft);
		EXPECT_EQ(wish.Layers, c.layers) << c.what;
		// No draw may be left over, so a change in how many random numbers a wish takes fails here
		// even if the layers happen to match.
		EXPECT_TRUE(host.randoms.empty()) << c.what;
	}
}

TEST_F(IceCreamTest, TrashLosesTheIceCream)
{
	Play();
	for (int id : { 1, 2, 5 })
		ClickBin(id);
	// Released over the can without dragging: nothing.
	PointAt(50, 500);
	game->ReleaseInWindow();
	EXPECT_EQ(game->Model.Layers[icecream::Cone], 1);
	EXPECT_EQ(game->TrashCan.Using, 0);
	game->Model.Dragging = -1;
	// The cross is switched on by hand to show that throwing the ice cream away also clears it.
	// The loss costs no money.
	game->CrossShown = -1;
	game->ReleaseInWindow();
	EXPECT_EQ(game->Model.Layers, Layers {});
	EXPECT_EQ(game->Model.Value, 0);
	EXPECT_EQ(game->Money, 0);
	EXPECT_EQ(game->CrossShown, 0);
	EXPECT_NE(game->TrashCan.Using, 0);
	EXPECT_TRUE(host.Saw("Sound sound\\SEB0036.wav"));
	// The can stays in use for a full second: the first frame updates at 999 ms, the second at
	// 1000.
	host.Advance(999);
	Frame(1);
	EXPECT_NE(game->TrashCan.Using, 0);
	Frame(1);
	EXPECT_EQ(game->TrashCan.Using, 0);
}

TEST_F(IceCreamTest, Serving)
{
	Play();
	const Layers wish { 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 };
	TNPC &first = Waiting(0, wish);
	TNPC &second = Waiting(1, { 1, 2, 0, 0, 0, 0, 0, 0, 0, 0 });
	// Waiting puts every customer at 119, so the second one is moved to keep the two apart under
	// the pointer.
	second.X = 346;
	// No ice cream on the counter: the cross.
	PointAt(150, 100);
	game->ReleaseInWindow();
	EXPECT_NE(game->CrossShown, 0);
	// The cross lasts 500 ms and is gone in the update that sees the whole time passed.
	host.Advance(499);
	Frame(1);
	EXPECT_NE(game->CrossShown, 0);
	Frame(1);
	EXPECT_EQ(game->CrossShown, 0);

	// A wrong ice cream leaves the ice cream and the customer as they are.
	ClickBin(1);
	ClickBin(3);
	game->Model.Dragging = -1;
	PointAt(150, 100);
	game->ReleaseInWindow();
	EXPECT_NE(game->CrossShown, 0);
	EXPECT_EQ(game->Model.Dragging, 0);
	EXPECT_EQ(first.State, 3);
	EXPECT_EQ(game->Model.Value, 30);
	// ... and the next customer takes it; the money figure rises from that customer.
	PointAt(350, 100);
	// The refusal has already set Dragging to 0. A customer is served by where the release falls,
	// while the trash can also asks for a drag.
	game->ReleaseInWindow();
	EXPECT_EQ(second.State, 6);
	EXPECT_EQ(second.Accepting, 0);
	EXPECT_EQ(second.Query.Visible, 0);
	EXPECT_EQ(game->CrossShown, 0);
	EXPECT_EQ(game->Money, 30);
	EXPECT_EQ(game->Model.Value, 0);
	EXPECT_EQ(game->Model.Layers, Layers {});
	EXPECT_EQ(game->MoneyFigure.Value, 30);
	EXPECT_EQ(game->MoneyFigure.X, 346);
	EXPECT_TRUE(host.Saw("Sound sound\\wav0152.wav"));

	// An angry customer still takes the right ice cream; one walking away takes nothing.
	first.SetState(5);
	ClickBin(1);
	ClickBin(2);
	PointAt(150, 100);
	game->ReleaseInWindow();
	EXPECT_EQ(first.State, 6);
	// The cone and flavour 1 bring 12 + 15 = 27 on top of the earlier 30.
	EXPECT_EQ(game->Money, 57);
	first.SetState(1);
	ClickBin(1);
	ClickBin(2);
	game->ReleaseInWindow();
	EXPECT_EQ(game->Model.Layers[icecream::Cone], 1);
	EXPECT_EQ(game->CrossShown, 0);
}

// The hearts count in from the right edge, the cross hangs at the pointer, and waiting
// customers with their bubbles lie over walking ones.
TEST_F(IceCreamTest, TheShopsHeartsCrossAndCustomers)
{
	Play();
	game->Hearts = 2;
	TNPC &waiting = Waiting(0, { 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 });
	TNPC &walking = game->Customers.NPCs[1];
	walking.SetState(1);
	walking.X = 500;
	game->CrossShown = -1;
	PointAt(300, 200);
	const std::size_t mark = host.calls.size();
	game->Draw();
	const std::vector<std::string> draws = DrawsFrom(mark);
	// A draw that is missing gives the length of the list, so "less than end" means drawn and
	// "equal to end" means not drawn. Smaller positions were drawn earlier and lie underneath.
	const auto at = [&draws](const std::string &d) { return std::ranges::find(draws, d) - draws.begin(); };
	const auto end = static_cast<std::ptrdiff_t>(draws.size());
	EXPECT_LT(at("Draw Heart 708,13"), end);
	EXPECT_LT(at("Draw Heart 754,13"), end);
	EXPECT_EQ(at("Draw Heart 662,13"), end);
	EXPECT_TRUE(host.Saw("Number " + std::to_string(game->TimeLeft) + " Num_White5_1 430,18"));
	EXPECT_LT(at("Draw BigCross 274,176"), end);
	// The walking customer has the higher index yet must be drawn first, so the order follows the
	// state and not the array. The bubble hangs 90 pixels right of its customer, 119 + 90 = 209.
	const auto walker = at("Draw -1 500," + std::to_string(walking.Y));
	const auto stander = at("Draw -1 119," + std::to_string(waiting.Y));
	const auto bubble = at("Draw NpcQuery 209," + std::to_string(waiting.Y));
	EXPECT_LT(walker, stander);
	EXPECT_LT(stander, bubble);
	EXPECT_LT(bubble, end);
}

TEST_F(IceCreamTest, CustomerWalks)
{
	struct Case {
		std::int32_t x, target, speed;
		std::int32_t wantX, wantState, wantTarget;
	};
	// A step that would reach or pass the target stops on it: from 582 to 573 is 9, less than the
	// speed of 10. At a counter place the customer begins to wait, state 3, and already gets the
	// exit as the next target, -108 after walking left and 800 after walking right. At either exit
	// the state becomes 7.
	const Case cases[] = {
		{ 800, 573, 10, 790, 1, 573 },
		{ 582, 573, 10, 573, 3, -108 },
		{ -100, 119, 10, -90, 1, 119 },
		{ 110, 119, 10, 119, 3, 800 },
		{ 119, 119, 10, 119, 3, 800 },
		{ -100, -108, 10, -108, 7, -108 },
		{ 795, 800, 10, 800, 7, 800 },
	};
	for (const Case &c : cases) {
		TNPC n(host, 1);
		n.SetState(1);
		n.X = c.x;
		n.TargetX = c.target;
		n.Speed = c.speed;
		n.Walk();
		EXPECT_EQ(n.X, c.wantX) << c.x << " to " << c.target;
		EXPECT_EQ(n.State, c.wantState) << c.x << " to " << c.target;
		EXPECT_EQ(n.TargetX, c.wantTarget) << c.x << " to " << c.target;
	}
}

TEST_F(IceCreamTest, PatienceSeconds)
{
	struct Case {
		std::int32_t state, patience, target;
		std::int32_t wantState, wantVisible, wantAccepting, heartsLost;
	};
	// A tick takes one second off first and then acts on what is left. Patience 22 becomes 21 and
	// hides the bubble, but 20 becomes 19 and leaves it showing, so the hiding is tied to certain
	// seconds and not to a range. At 3 the customer turns angry, state 5; at 0 he leaves towards
	// his target and a heart is lost.
	const Case cases[] = {
		{ 3, 28, 800, 3, -1, -1, 0 },
		{ 3, 22, 800, 3, 0, -1, 0 },
		{ 3, 15, 800, 3, -1, -1, 0 },
		{ 3, 8, 800, 3, 0, -1, 0 },
		{ 3, 4, 800, 5, -1, -1, 0 },
		{ 5, 1, 800, 2, -1, 0, 1 },
		{ 5, 1, -108, 1, -1, 0, 1 },
		{ 3, 20, 800, 3, -1, -1, 0 },
	};
	Play();
	for (const Case &c : cases) {
		TNPC &n = Waiting(0, {});
		n.SetState(c.state);
		n.Patience = c.patience;
		n.TargetX = c.target;
		game->Hearts = 3;
		game->Customers.Tick(*game);
		EXPECT_EQ(n.Patience, c.patience - 1);
		EXPECT_EQ(n.State, c.wantState) << c.patience;
		EXPECT_EQ(n.Query.Visible, c.wantVisible) << c.patience;
		EXPECT_EQ(n.Accepting, c.wantAccepting) << c.patience;
		EXPECT_EQ(game->Hearts, 3 - c.heartsLost) << c.patience;
		// State 0 takes him out of play, so the later ticks for the served customer do not run on
		// his patience.
		n.SetState(0);
	}
	// Two cases set state 5 by hand, and that must not add a sound of its own.
	EXPECT_EQ(host.Count("Sound sound\\SEB0052.wav"), 1);
	// A served customer stays two seconds.
	TNPC &happy = game->Customers.NPCs[2];
	happy.SetState(6);
	happy.TargetX = -108;
	game->Customers.Tick(*game);
	EXPECT_EQ(happy.State, 6);
	game->Customers.Tick(*game);
	EXPECT_EQ(happy.State, 1);
}

TEST_F(IceCreamTest, CustomersComeOnePerUpdateToFreePlaces)
{
	Play();
	std::vector<std::int32_t> active;
	for (int f = 0; f < 4; ++f) {
		Frame(1);
		active.push_back(game->Customers.Active);
		// The second timer ran from the start: the first playing update counts one off.
		EXPECT_EQ(game->TimeLeft, 59);
	}
	// One customer enters per update until the three places are taken; the fourth update adds
	// none.
	EXPECT_EQ(active, (std::vector<std::int32_t> { 1, 2, 3, 3 }));
	std::vector<std::int32_t> spots;
	for (const TNPC &n : game->Customers.NPCs)
		if (n.State != 0) {
			// Places are numbered from 1, while SpotX and SpotFree are indexed from 0. In SpotFree
			// 0 means taken and 1 means free.
			spots.push_back(n.Spot);
			EXPECT_EQ(n.TargetX, game->Customers.SpotX[std::size_t(n.Spot - 1)]);
		}
	std::sort(spots.begin(), spots.end());
	EXPECT_EQ(spots, (std::vector<std::int32_t> { 1, 2, 3 }));
	EXPECT_EQ(game->Customers.SpotFree, (std::array<std::int32_t, 3> { 0, 0, 0 }));
	// Neighbouring customers never share a kind.
	for (std::size_t i = 1; i < 5; ++i)
		EXPECT_NE(game->Customers.NPCs[i].Kind, game->Customers.NPCs[i - 1].Kind);
	// One that leaves frees its place, which the next update fills again.
	for (TNPC &n : game->Customers.NPCs)
		if (n.Spot == 2) {
			// He is put 8 pixels from the exit, so the next update takes him out. His place stays
			// free for that whole update and is filled only in the one after, which makes four
			// customers called in all.
			n.SetState(1);
			n.X = -100;
			n.TargetX = -108;
		}
	Frame(1);
	EXPECT_EQ(game->Customers.Active, 2);
	EXPECT_EQ(game->Customers.SpotFree[1], 1);
	Frame(1);
	EXPECT_EQ(game->Customers.Active, 3);
	EXPECT_EQ(game->Customers.Called, 4);
}

TEST_F(IceCreamTest, NothingMovesWhileTheWindowIsHidden)
{
	// Six seconds of frames pass with the window hidden. The picture is still drawn, but the count
	// stays at 10 and the music waits; the first frame after the window shows brings it to 9.
	for (int f = 0; f < 200; ++f)
		Frame();
	EXPECT_EQ(game->State, 2);
	EXPECT_EQ(game->Message.Frame, 10);
	EXPECT_FALSE(host.Saw("Music "));
	EXPECT_TRUE(host.Saw("Draw Ready5 303,258"));
	host.ShowWindow("IceCreamGameForm");
	Frame(50);
	EXPECT_EQ(game->Message.Frame, 9);
	EXPECT_TRUE(host.Saw("Music sound\\BGM0019.wav"));
}

TEST_F(IceCreamTest, Endings)
{
	struct Case {
		const char *what;
		std::int32_t hearts, timeLeft;
		std::uint8_t result;
		const char *word, *sound;
	};
	// Both customers lose patience in the same second. With one heart that is more losses than
	// hearts and must still end as a single defeat; with three hearts one is left when the last
	// second goes, which wins.
	const Case cases[] = {
		{ "two customers run out in the last heart's second", 1, 30, 0, "You Lose", "sound\\wav1607.wav" },
		{ "the time runs out with a heart left", 3, 1, 1, "You Win", "sound\\wav0150.wav" },
	};
	for (const Case &c : cases) {
		manage.EndSport();
		host.calls.clear();
		Start();
		Play();
		game->Hearts = c.hearts;
		game->TimeLeft = c.timeLeft;
		for (std::size_t i : { 0u, 1u }) {
			TNPC &n = Waiting(i, {});
			n.Patience = 1;
		}
		// A whole second has to pass before the next update takes one off the patience and the
		// time left. That update ends play, and the result is set by the following frame.
		host.Advance(1000);
		Frame(1);
		EXPECT_EQ(game->State, 1) << c.what;
		Frame(1);
		EXPECT_EQ(game->Result, c.result) << c.what;
		EXPECT_TRUE(host.Saw(std::string("Word ") + c.word)) << c.what;
		host.Advance(60);
		EXPECT_TRUE(host.Saw(std::string("Sound ") + c.sound)) << c.what;
		// Five seconds later the result goes out once, though the steps go on until it did.
		host.Advance(5000);
		for (int f = 0; f < 5; ++f)
			Frame(10);
		EXPECT_EQ(ResultsSent(), 1) << c.what;
		EXPECT_EQ(manage.Result, c.result) << c.what;
		EXPECT_FALSE(host.WindowVisible("IceCreamGameForm")) << c.what;
		// Quitting after the result has gone out must not send it again; the 100 ms give a delayed
		// send the chance to show up.
		game->Quit();
		host.Advance(100);
		EXPECT_EQ(ResultsSent(), 1) << c.what;
	}
}

TEST_F(IceCreamTest, TheWindowTakesTheMouseAndItsExitSendsTheStoredResult)
{
	auto form = std::make_unique<TIceCreamGameForm>();
	IceCreamGameForm = form.get();
	// Before play a press does nothing.
	ClickBin(1);
	EXPECT_EQ(game->Model.Layers[icecream::Cone], 0);
	Play();
	const TMaterial &cone = game->Materials.Materials[0];
	// The host's pointer is moved along with the event's coordinates, because the game's press
	// handling takes no position of its own.
	PointAt(cone.X, cone.Y);
	form->MouseDown({}, cone.X, cone.Y);
	EXPECT_EQ(game->Model.Layers[icecream::Cone], 1);
	PointAt(400, 550);
	form->MouseDown({}, 400, 550);
	EXPECT_NE(game->Model.Dragging, 0);
	form->MouseUp({}, 400, 550);
	EXPECT_EQ(game->Model.Dragging, 0);

	struct Case {
		bool won;
		std::uint8_t result;
	};
	// Leaving in the middle of play sends 0, while leaving after a win sends the 1 already stored.
	for (const Case c : { Case { false, 0 }, Case { true, 1 } }) {
		manage.EndSport();
		host.calls.clear();
		Start();
		Play();
		if (c.won) {
			game->TimeLeft = 1;
			host.Advance(1000);
			Frame(1);
			Frame(1);
			ASSERT_EQ(game->Result, 1);
		}
		// The second press comes before the clock moves, so both fall before the delayed exit and
		// only one result may be sent.
		form->ExitButton->OnMouseDown();
		form->ExitButton->OnMouseDown();
		host.Advance(60);
		EXPECT_EQ(ResultsSent(), 1) << c.won;
		EXPECT_EQ(manage.Result, c.result) << c.won;
		EXPECT_FALSE(host.WindowVisible("IceCreamGameForm"));
	}
	// The form is destroyed at the end of this scope, before TearDown ends the game, so the global
	// pointer must be cleared first.
	IceCreamGameForm = nullptr;
}

} // namespace
} // namespace orvel
