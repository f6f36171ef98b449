// The movie's step runner on the fake clock: step waits, a fade in, the second shake
// pattern, and a queued movie starting in the frame that frees the old one.
#include <gtest/gtest.h>

#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "platform/Clock.h"
#include "support/FixtureStyFile.h"

namespace orvel {
namespace {

class MovieStepsTest : public ::testing::Test {
protected:
	void SetUp() override { platform::SetClock(&clock); }
	void TearDown() override
	{
		Movie.reset();
		PendingMovies.clear();
		platform::SetClock(nullptr);
	}
	void Load(const test::StyMovie &file)
	{
		const std::string bytes = test::StyFile(file);
		movie.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
		movie.Running = 1;
		movie.Start();
	}
	platform::FakeClock clock { 1000 };
	TMovie movie;
};

TEST_F(MovieStepsTest, AStepWithNothingActiveEndsWhenItsWaitHasPassed)
{
	test::StyMovie file;
	file.Waits = { 100, 100 };
	file.Effects = { {}, {} };
	Load(file);
	ASSERT_EQ(movie.StepCount, 1);
	movie.Update();
	EXPECT_EQ(movie.CurrentStep, 0);
	clock.Advance(100);
	movie.Update(); // exactly the wait is not enough
	EXPECT_EQ(movie.CurrentStep, 0);
	clock.Advance(1);
	movie.Update();
	EXPECT_EQ(movie.CurrentStep, 1);
	clock.Advance(101);
	movie.Update();
	EXPECT_EQ(movie.CurrentStep, 2);
	MovieHosts().SetMovieState(4);
	movie.Update();
	EXPECT_EQ(movie.Running, 0);
	EXPECT_EQ(MovieHosts().MovieState(), 2);
}

TEST_F(MovieStepsTest, AFadeInHoldsTheStepUntilTheLevelIsFull)
{
	test::StyMovie file;
	file.Waits = { 0, 0, 0 };
	file.Effects = { {}, { 1 }, {} };
	Load(file);
	clock.Advance(1);
	movie.Update();
	ASSERT_EQ(movie.CurrentStep, 1);
	EXPECT_EQ(movie.FadeBusy, 1);
	EXPECT_EQ(movie.FadeLevel, 0);
	int frames = 0;
	while (movie.FadeBusy != 0 && frames < 100) {
		clock.Advance(30);
		movie.Update();
		++frames;
	}
	EXPECT_EQ(movie.FadeLevel, 255);
	EXPECT_EQ(frames, 52); // 51 steps of 5, then the frame that sees it full
	EXPECT_EQ(movie.CurrentStep, 1); // the step's wait began again with the fade's end
	clock.Advance(1);
	movie.Update();
	EXPECT_EQ(movie.CurrentStep, 2);
}

TEST_F(MovieStepsTest, TheSecondShakeQuickensBy8MsAChange)
{
	test::StyMovie file;
	file.Waits = { 0, 100000 };
	file.Effects = { {}, { 0, 2 } };
	Load(file);
	clock.Advance(1);
	movie.Update();
	ASSERT_EQ(movie.ShakeAOn, 1);
	EXPECT_EQ(movie.ShakeInterval, 180);
	clock.Advance(180);
	movie.Update();
	EXPECT_EQ(movie.ShakeX, 0); // 180 ms is not more than the interval
	clock.Advance(1);
	movie.Update();
	EXPECT_EQ(movie.ShakeInterval, 172);
	EXPECT_EQ(movie.ShakeX, 2);
	EXPECT_EQ(movie.ShakeY, -2);
	clock.Advance(173);
	movie.Update();
	EXPECT_EQ(movie.ShakeInterval, 164);
	EXPECT_EQ(movie.ShakeX, -2);
}

TEST_F(MovieStepsTest, AQueuedMovieStartsInTheFrameThatFreesTheOldOne)
{
	StartStoryMovie("sty\\1.sty");
	ASSERT_NE(Movie, nullptr);
	const TMovie *first = Movie.get();
	StartStoryMovie("sty\\2.sty");
	EXPECT_EQ(Movie.get(), first);
	EXPECT_EQ(PendingMovies, (std::vector<std::string> { "sty\\2.sty" }));
	MovieEnded();
	ASSERT_NE(Movie, nullptr);
	EXPECT_EQ(Movie->Running, 1);
	EXPECT_TRUE(PendingMovies.empty());
	EXPECT_EQ(MovieHosts().MovieState(), 1);
	MovieEnded();
	EXPECT_EQ(Movie, nullptr);
}

TEST_F(MovieStepsTest, AFifthRandomSeatShowsNobody)
{
	test::StyMovie file;
	for (int i = 0; i < 5; ++i)
		file.Actors.push_back({ 100413, 0, 4, 0, { {} } });
	Load(file);
	EXPECT_EQ(movie.RoleCount, 5);
	EXPECT_EQ(movie.Roles[5]->Kind, 0);
}

} // namespace
} // namespace orvel
