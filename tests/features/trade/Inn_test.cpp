// The inn: the offer's question and its answers, the server's results, and the rest
// played on a fake clock (the fade, the tune after 100 ms, the wake-up five seconds after
// the fade's start, the held messages released).
#include "TradeWindowKit.h"

#include "features/trade/InnForms.h"
#include "features/trade/InnSteps.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel::test {
namespace {

// Stands in for the game around the inn. Questions, messages and fades don't run their callbacks;
// they store them, and the test calls ok, cancel or done when the player or the fade would.
// Actions go into one log, so their order can be checked.
class FakeInnHost : public InnHost {
public:
	std::uint32_t NowMs() const override { return now; }
	void Notice(std::string_view text, int ms) override { notices.push_back({ std::string(text), ms }); }
	void Ask(std::string_view text, std::function<void()> yes, std::function<void()> no) override
	{
		asked = std::string(text);
		ok = std::move(yes);
		cancel = std::move(no);
	}
	// Shares ok with Ask, so calling inn.ok() presses the button of whichever box was opened last.
	void Tell(std::string_view text, std::function<void()> click) override
	{
		told = std::string(text);
		ok = std::move(click);
	}
	std::int32_t Gold() const override { return gold; }
	void Send(std::uint8_t kind, std::uint8_t sub) override { log.push_back(std::to_string(kind) + "/" + std::to_string(sub)); }
	void HoldEvents() override { log.emplace_back("hold events"); }
	void StartTransition(std::uint8_t kind, std::function<void()> finished) override
	{
		log.push_back("transition " + std::to_string(kind));
		done = std::move(finished);
	}
	void ClearTransitionDone() override { done = nullptr; }
	bool MusicOn() const override { return music; }
	std::string PlayingMusic() const override { return playing; }
	void StopMusic() override { log.push_back("stop music at " + std::to_string(now)); }
	void PlayMusic(std::string_view file) override
	{
		log.push_back("play " + std::string(file) + " at " + std::to_string(now));
	}
	void SetReceiveHold(std::uint8_t value) override { hold = value; }
	bool EventInProgress() const override { return event; }
	int TeamRole() const override { return team; }

	// Starts at 1000, so a rest begun at once must end at 6000.
	std::uint32_t now = 1000;
	std::int32_t gold = 100;
	bool music = true, event = false;
	int team = 0;
	std::uint8_t hold = 6; // the connection's own hook set it on 31/10
	std::string playing = "Sound\\BGM0002.wav", asked, told;
	std::function<void()> ok, cancel, done;
	std::vector<ShownText> notices;
	std::vector<std::string> log;
};

// The windows are built before the host is set and destroyed after it is cleared, so their
// constructors and destructors must not need it.
class InnTest : public ::testing::Test {
protected:
	FakeInnHost inn;
	std::unique_ptr<TINNAskForm> ask = std::make_unique<TINNAskForm>();
	std::unique_ptr<TINNAnsForm> ans = std::make_unique<TINNAnsForm>();
	InnTest() { SetInnHost(&inn); }
	~InnTest() override { SetInnHost(nullptr); }
	void Offer(std::int32_t price)
	{
		TradeBody body(31, Bytes({ 2 }) + Le32(price));
		ask->RevOffer(body.Reader());
	}
	void Result(int code)
	{
		TradeBody body(31, Bytes({ 1, code }));
		ans->RevResult(body.Reader());
	}
	// Reads the answer window, which also shows the replies to an offer made through the ask
	// window.
	std::vector<std::string> Memo() const { return ans->TextMemo->Lines; }
	// One frame of the main loop's inn step, the clock moved on first.
	void Frame(std::uint32_t ms)
	{
		// The step reads the clock through NowMs, so moving it first makes the frame run at the
		// new time.
		inn.now += ms;
		InnFrameStep();
	}
};

// The price is padded to six places: 50 gets four spaces in front. A seven-digit price such as
// 1234567 overflows the width and is printed whole, without a space.
TEST(InnOffer, TheQuestionByPrice)
{
	EXPECT_EQ(InnOfferText(0), "Free accommodati");
	EXPECT_EQ(InnOfferText(50), "Rest first    50Gold");
	EXPECT_EQ(InnOfferText(1234567), "Rest first1234567Gold");
}

TEST_F(InnTest, TheAskWindowShowsThePriceEvenForAFreeRest)
{
	// The window writes the padded price line even for 0, where InnOfferText would give the free
	// text.
	ask->Price = 0;
	ask->Show();
	ASSERT_FALSE(ask->TextMemo->Lines.empty());
	EXPECT_EQ(ask->TextMemo->Lines.back(), "Rest first     0Gold");
}

TEST_F(InnTest, AcceptingWithJustEnoughGoldSendsThePayment)
{
	// The price equals the gold of 100, which is enough; the next test asks one more and is
	// refused.
	Offer(100);
	EXPECT_EQ(inn.asked, "Rest first   100Gold, Stay?");
	inn.ok();
	EXPECT_EQ(inn.log, (std::vector<std::string> { "31/1" }));
}

TEST_F(InnTest, TooLittleGoldDeclines)
{
	Offer(101);
	inn.ok();
	EXPECT_EQ(inn.notices.back(), (ShownText { "Not enough gold", 2000 }));
	// The log has this one entry, so no 31/1 went out: declining holds the events and thanks the
	// player without paying.
	EXPECT_EQ(inn.log, (std::vector<std::string> { "hold events" }));
	EXPECT_EQ(Memo(), (std::vector<std::string> { "Thank you." }));
}

TEST_F(InnTest, NoNeedToRestOnlyTellsAndOtherNegativePricesAskNothing)
{
	Offer(-1);
	EXPECT_EQ(inn.told, "Not need to rest");
	EXPECT_TRUE(inn.asked.empty());
	inn.ok();
	EXPECT_EQ(inn.log, (std::vector<std::string> { "hold events" })) << "closing it declines";
	// Cleared so that an empty text after the next offer proves that -2 told nothing.
	inn.told.clear();
	Offer(-2);
	EXPECT_TRUE(inn.told.empty());
	EXPECT_TRUE(inn.asked.empty());
}

TEST_F(InnTest, TheServersResults)
{
	Result(0);
	EXPECT_EQ(Memo(), (std::vector<std::string> { "Come again!" }));
	// Code 0 sets the text without opening the window, while code 1 opens it. Code 2 uses the
	// message box instead, and the three results together leave a single log entry.
	EXPECT_FALSE(ans->Visible);
	Result(1);
	EXPECT_EQ(Memo(), (std::vector<std::string> { "Not enough money!" }));
	EXPECT_TRUE(ans->Visible);
	Result(2);
	EXPECT_EQ(inn.told, "Not need to rest");
	EXPECT_EQ(inn.log, (std::vector<std::string> { "hold events" }));
}

TEST_F(InnTest, ARestOnTheFakeClock)
{
	ans->RevRestStart();
	EXPECT_TRUE(InnResting());
	Frame(0);
	EXPECT_EQ(inn.log, (std::vector<std::string> { "transition 1" }));
	Frame(60);
	EXPECT_EQ(inn.log.size(), 1u) << "the tune waits 100 ms";
	Frame(40);
	EXPECT_EQ(inn.log.back(), "play Sound\\wav0149.wav at 1100");
	inn.done(); // the fade-out has finished
	Frame(300);
	EXPECT_EQ(ans->RestSeconds, 5);
	// Stops at 5900, the last full step before 6000. The next two frames then land on 5999 and
	// 6000, the two sides of the five-second limit.
	while (inn.now + 100 < 6000)
		Frame(100);
	Frame(99);
	EXPECT_EQ(inn.hold, 6) << "still asleep a millisecond before five seconds";
	EXPECT_TRUE(InnResting());
	Frame(1);
	EXPECT_EQ(ans->RestState, TINNAnsForm::kWakeUp) << "kept through the frame's reset";
	// Waking takes one more frame: at 6000 the state changes, and at 6030 the hold is released and
	// the second fade starts. The old music follows 100 ms after that fade, at 6130.
	Frame(30);
	EXPECT_FALSE(InnResting());
	EXPECT_EQ(inn.hold, 0);
	EXPECT_EQ(inn.log.back(), "transition 2");
	Frame(100);
	EXPECT_EQ(inn.log.back(), "play Sound\\BGM0002.wav at 6130") << "the music before the rest returns";
}

TEST_F(InnTest, WithoutMusicTheRestStillLastsFiveSeconds)
{
	inn.music = false;
	inn.event = true;
	inn.team = 2;
	ans->RevRestStart();
	// Sixty frames take the clock from 1000 to 7000, past the end at 6000. done is not called
	// here, so the rest ends by the clock and does not wait for the fade to report back.
	for (int i = 0; i < 60; ++i)
		Frame(100);
	EXPECT_FALSE(InnResting());
	EXPECT_EQ(inn.log, (std::vector<std::string> { "transition 1", "transition 2" }))
	    << "no tune, and a team member's event is not held";
}

} // namespace
} // namespace orvel::test
