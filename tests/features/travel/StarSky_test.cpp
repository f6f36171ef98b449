// The star sky: the star list and gains, the drift and its wrap, the hover and the
// character pages, the two fades on a fake clock, and the notebook that opens it.
#include "features/travel/Fivra_StarSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// Star pictures are 40 x 20 (two rows of 10); picture n is index 100 + n.
class FakeStarHost : public StarSkyHost {
public:
	std::uint32_t now = 1000;
	std::vector<std::pair<std::uint32_t, std::function<void()>>> timers;
	std::vector<std::pair<std::int32_t, std::int32_t>> drawn; // star index, x
	std::vector<std::uint8_t> alphas;
	std::vector<std::string> music, sounds, pages;
	std::vector<int> interfaces;
	bool exitShown = false, battle = false, shortMemory = false, maidBusy = false;
	int pagesHidden = 0, questToggles = 0, barRestores = 0, battleHides = 0;
	std::uint8_t starFlag = 0;
	std::int32_t px = -1, py = -1;
	std::string playing = "Sound\\BGM0011.wav";

	void Tick(std::uint32_t ms)
	{
		now += ms;
		auto due = std::move(timers);
		timers.clear();
		for (auto &[at, fn] : due) {
			if (at <= now)
				fn();
			else
				timers.emplace_back(at, std::move(fn));
		}
	}
	std::uint32_t NowMs() const override { return now; }
	void After(std::uint32_t ms, std::function<void()> fn) override { timers.emplace_back(now + ms, std::move(fn)); }
	std::int32_t StarPicture(std::string_view name) override
	{
		return name.starts_with("Star_") ? 100 + std::stoi(std::string(name.substr(5))) : -1;
	}
	std::string PictureName(std::int32_t index) const override { return "Star_" + std::to_string(index - 100); }
	std::int32_t PictureWidth(std::int32_t) const override { return 40; }
	std::int32_t PictureHeight(std::int32_t) const override { return 20; }
	std::int32_t SkyPicture() override { return 7; }
	void DrawSky(std::int32_t, std::int32_t, std::int32_t) override { }
	void DrawStar(std::int32_t index, std::int32_t x, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
	{
		drawn.emplace_back(index, x);
	}
	void FadeOverlay(std::uint8_t alpha) override { alphas.push_back(alpha); }
	std::int32_t PointerX() const override { return px; }
	std::int32_t PointerY() const override { return py; }
	std::string CurrentMusic() const override { return playing; }
	void PlayMusic(std::string_view file) override { music.emplace_back(file); }
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	void ShowMainInterface(int mode) override { interfaces.push_back(mode); }
	void RestoreBarWindow() override { ++barRestores; }
	void HideBattleWindows() override { ++battleHides; }
	void SetExitShown(bool shown) override { exitShown = shown; }
	void ShowCharacterPage(std::string_view picture) override { pages.emplace_back(picture); }
	void HideCharacterPage() override { ++pagesHidden; }
	std::uint8_t EventStarFlag() const override { return starFlag; }
	void SetEventStarFlag(std::uint8_t value) override { starFlag = value; }
	bool InBattle() const override { return battle; }
	bool ShowAllStars() const override { return false; }
	bool ShortMemory() const override { return shortMemory; }
	bool MaidBusy() const override { return maidBusy; }
	void ToggleQuestLog() override { ++questToggles; }
};

class StarSkyTest : public ::testing::Test {
protected:
	StarSkyTest()
	{
		SetStarSkyHost(&host);
		StarSystem = &sky;
	}
	~StarSkyTest() override
	{
		SetStarSkyHost(nullptr);
		StarSystem = nullptr;
	}
	void Receive(std::initializer_list<int> payload)
	{
		std::string bytes;
		for (const int b : payload) bytes.push_back(static_cast<char>(b));
		net::BodyReader body(15, bytes);
		if (bytes[0] == 19)
			sky.ReceiveStarList(body);
		else
			sky.ReceiveGain(body);
	}
	void Open()
	{
		sky.Start();
		sky.Phase = 4;
	}
	std::vector<std::int32_t> DrawnXOf(std::int32_t index) const
	{
		std::vector<std::int32_t> xs;
		for (const auto &[i, x] : host.drawn)
			if (i == index) xs.push_back(x);
		return xs;
	}

	FakeStarHost host;
	Fivra_StarSystem sky;
};

TEST_F(StarSkyTest, TheStarListOwnsAndMakesCurrent)
{
	Receive({ 19, 2, 5, 90 });
	EXPECT_EQ(sky.Owned[5], 1);
	EXPECT_EQ(sky.CurrentStar, 2);
	EXPECT_EQ(sky.StarPic[5], 105);
	EXPECT_EQ(sky.CurrentPic, 102);
	// Stars beyond the pictures are owned only; 0 is ignored; a count beyond the body stops
	// at its end.
	Receive({ 19, 4, 40, 0, 7 });
	EXPECT_EQ(sky.Owned[40], 1);
	EXPECT_EQ(sky.StarPic[40], 0);
	EXPECT_EQ(sky.Owned[7], 1);
	EXPECT_EQ(sky.Owned[5], 1);
	EXPECT_EQ(sky.CurrentStar, 2);
	// A byte above 116 still names the current star (112 here), which has no picture: the
	// old current star is no longer drawn at its place.
	Receive({ 19, 1, 200 });
	EXPECT_EQ(sky.CurrentStar, 112);
	Open();
	sky.DrawSky();
	EXPECT_TRUE(DrawnXOf(102).empty());
}

TEST_F(StarSkyTest, OnlyPlacedStarsAreDrawnAndWrapAt800)
{
	Receive({ 19, 3, 2, 3, 20 }); // 2 has no place
	Open();
	host.Tick(0);
	sky.DrawSky();
	EXPECT_TRUE(DrawnXOf(102).empty());
	EXPECT_EQ(DrawnXOf(103), std::vector<std::int32_t> { 602 });
	EXPECT_TRUE(DrawnXOf(120).empty()); // -138: not in sight yet
	// Star 3 drifts 2 pixels a frame from 600: x reaches 800 on frame 100 and comes in at -600.
	for (int frame = 2; frame <= 101; ++frame) sky.DrawSky();
	EXPECT_EQ(sky.StarOffsetX[3], -600 - 600 + 2);
	EXPECT_EQ(DrawnXOf(103).back(), 798);
	EXPECT_FALSE(DrawnXOf(120).empty());
}

TEST_F(StarSkyTest, TheSkyScrollsOnTheClock)
{
	Open();
	host.Tick(19);
	sky.DrawSky();
	EXPECT_EQ(sky.SkyX, 0);
	host.Tick(1);
	sky.DrawSky();
	EXPECT_EQ(sky.SkyX, 1);
	sky.SkyX = 831;
	host.Tick(20);
	sky.DrawSky();
	EXPECT_EQ(sky.SkyX, 0);
}

TEST_F(StarSkyTest, HoverAndCharacterPages)
{
	Receive({ 19, 4, 1, 4, 8, 93 });
	Open();
	struct Case {
		std::int32_t px, py;
		std::uint8_t hovered;
		std::vector<std::string> pages;
	};
	// After one frame every star has drifted 2 pixels: star 8 spans 482..522 x 300..310.
	const Case cases[] = {
		{ 490, 305, 8, { "JRole_5_1" } },
		{ 490, 315, 0, {} }, // the lower half of the picture is not the star
		{ 480, 75, 4, {} }, // star 4 has no page
		{ 310, 205, 89, { "" } }, // the current star keeps the window's page
	};
	for (const Case &c : cases) {
		host.pages.clear();
		sky.IntroShown = 0;
		sky.StarOffsetX.fill(0);
		sky.CurrentOffsetX = 0;
		host.px = c.px;
		host.py = c.py;
		sky.DrawSky();
		EXPECT_EQ(sky.HoveredStar, c.hovered) << c.px << "," << c.py;
		sky.MouseRelease(false);
		EXPECT_EQ(host.pages, c.pages);
		EXPECT_EQ(sky.IntroShown, c.pages.empty() ? 0 : 1);
	}
	// A page is shown: the right button hides it only; the next one starts the fade.
	sky.MouseRelease(true);
	EXPECT_EQ(host.pagesHidden, 1);
	EXPECT_EQ(sky.FadeState, 0);
	sky.CharacterPageHidden();
	EXPECT_TRUE(host.exitShown);
	sky.MouseRelease(true);
	EXPECT_EQ(sky.FadeState, 1);
}

TEST_F(StarSkyTest, TheFadeDarkensThenBrightensAndEnds)
{
	Receive({ 19, 1, 5 });
	Open();
	EXPECT_TRUE(host.exitShown);
	host.Tick(50);
	EXPECT_EQ(host.music, std::vector<std::string> { "Sound\\BGM0017.wav" });
	sky.SkyOnly = 1;
	host.starFlag = 1;
	sky.MouseRelease(true);
	EXPECT_EQ(sky.SkyOnly, 0);
	for (int frame = 0; frame < 41; ++frame) sky.DrawSky();
	std::vector<std::uint8_t> expected;
	for (int step = 0; step <= 19; ++step) expected.push_back(static_cast<std::uint8_t>(step * 12));
	for (int step = 20; step >= 1; --step) expected.push_back(static_cast<std::uint8_t>(step * 12));
	EXPECT_EQ(host.alphas, expected);
	EXPECT_EQ(sky.Phase, 0);
	EXPECT_EQ(sky.StarNo, 0);
	EXPECT_FALSE(host.exitShown);
	EXPECT_EQ(host.barRestores, 1);
	EXPECT_EQ(host.starFlag, 0);
	EXPECT_EQ(host.interfaces, std::vector<int>(20, 1));
	// The music comes back 50 ms later, on the main loop.
	EXPECT_EQ(host.music.size(), 1u);
	host.Tick(50);
	EXPECT_EQ(host.music.back(), "Sound\\BGM0011.wav");
}

TEST_F(StarSkyTest, TheExitButtonRestartsTheDarkening)
{
	Fivra_StarSysExit exit;
	Open();
	sky.MouseRelease(true);
	for (int frame = 0; frame < 5; ++frame) sky.DrawSky();
	exit.ExitButton->OnMouseUp();
	EXPECT_EQ(sky.FadeState, 1);
	EXPECT_EQ(sky.FadeStep, 0);
	EXPECT_FALSE(exit.Visible);
}

TEST_F(StarSkyTest, GainsAndTheBattleEntry)
{
	host.battle = true;
	Receive({ 20, 9, 3 });
	EXPECT_EQ(sky.StarNo, 9);
	EXPECT_TRUE(host.sounds.empty());
	EXPECT_EQ(host.starFlag, 0);
	host.battle = false;
	Receive({ 20, 9, 3 });
	EXPECT_EQ(sky.GainIsCurrent, 0);
	EXPECT_EQ(host.starFlag, 1);
	EXPECT_EQ(host.interfaces, std::vector<int> { 2 });
	EXPECT_EQ(host.sounds, std::vector<std::string> { "Sound\\WAV0149.wav" });
	// A battle while the sky is open ends it and applies the gain.
	Open();
	sky.EndForBattle();
	EXPECT_EQ(sky.Phase, 0);
	EXPECT_EQ(sky.Owned[9], 1);
	Receive({ 20, 6, 0 });
	EXPECT_EQ(sky.GainIsCurrent, 1);
	Open();
	sky.EndForBattle();
	EXPECT_EQ(sky.CurrentStar, 6);
}

TEST_F(StarSkyTest, TheNotebookOpensTheSkyFromTheStarBook)
{
	Fivra_NoteBook book;
	struct Case {
		const char *what;
		bool shortMemory, maidBusy;
		int tag;
		std::uint8_t phase;
	};
	const Case cases[] = {
		{ "star book", false, false, 3, 4 },
		{ "short memory", true, false, 3, 0 },
		{ "maid at work", false, true, 3, 0 },
		{ "siege data", false, false, 2, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		sky.Phase = 0;
		host.shortMemory = c.shortMemory;
		host.maidBusy = c.maidBusy;
		book.BookButtons[static_cast<std::size_t>(c.tag)]->OnMouseUp();
		EXPECT_EQ(sky.Phase, c.phase);
	}
	book.BookButtons[1]->OnMouseUp();
	EXPECT_EQ(host.questToggles, 1);
	EXPECT_EQ(host.battleHides, 1);
}

} // namespace
} // namespace orvel
