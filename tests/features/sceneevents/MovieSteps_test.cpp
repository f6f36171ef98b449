// The movie's step runner on the fake clock: step waits, a fade in, the second shake
// pattern, and a queued movie starting in the frame that frees the old one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "platform/Clock.h"
#include "rules/RulesTables.h"
#include "support/FixtureStyFile.h"
#include "support/NeutralMovieHost.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/TGroundObj.h"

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

// The zoom shakes: kind 4 closes the main window's rectangle a step every 30 ms, kind 5
// opens it a step (on the second channel's timer here), kind 6 closes it at once.
TEST_F(MovieStepsTest, ZoomShakesStepTheRectangleEvery30Ms)
{
	struct ZoomRecorder final : test::NeutralMovieHost {
		std::vector<std::string> calls;
		void CloseZoomStep() override { calls.emplace_back("close"); }
		void OpenZoomStep() override { calls.emplace_back("open"); }
		void CloseZoomAtOnce() override { calls.emplace_back("closed"); }
	} zoom;
	SetMovieHost(&zoom);
	struct Case {
		std::uint8_t shakeA, shakeB;
		std::vector<std::string> after30, after31; // calls after frames 30 and 31 ms in
	} cases[] = {
		{ 4, 0, {}, { "close" } },
		{ 0, 5, {}, { "open" } },
		{ 6, 0, { "closed" }, { "closed", "closed" } },
	};
	for (const Case &c : cases) {
		test::StyMovie file;
		file.Waits = { 0, 100000 };
		file.Effects = { {}, { 0, c.shakeA, c.shakeB } };
		TMovie fresh;
		const std::string bytes = test::StyFile(file);
		fresh.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
		fresh.Running = 1;
		fresh.Start();
		clock.Advance(1);
		fresh.Update(); // step 1 begins and its timers start
		zoom.calls.clear();
		clock.Advance(30);
		fresh.Update();
		EXPECT_EQ(zoom.calls, c.after30) << int(c.shakeA) << " " << int(c.shakeB);
		clock.Advance(1);
		fresh.Update();
		EXPECT_EQ(zoom.calls, c.after31) << int(c.shakeA) << " " << int(c.shakeB);
	}
	SetMovieHost(nullptr);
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

// The team seats and partners an actor code names, with the player alone and in a team
// whose second member is not on the map.
TEST_F(MovieStepsTest, SeatAndPartnerActorsShowWhoTheyName)
{
	TPlayer player;
	player.Id = 7;
	player.Name = "Me";
	Player = &player;
	THumManage manage;
	HumManage = &manage;
	TPlayers &leader = Players.Make(5);
	leader.Id = 55;
	leader.Name = "Lead";
	TPlayers &mate = Players.Make(6);
	mate.Id = 66;
	mate.Name = "Mate";
	manage.RecountPlayers();

	struct Case {
		bool inTeam;
		std::int32_t kind;
		std::int32_t keptKind; // 0 when the actor is never drawn
		const char *name; // the character the actor copies, "" for none
	} cases[] = {
		{ false, 100421, 100421, "Me" }, // seat 1 alone is the player
		{ false, 100422, 0, "" }, // a fixed seat 2 needs a team
		{ false, 100435, 100435, "Me" },
		{ false, 100436, 100436, "" }, // a character actor of an empty seat stays as made
		{ false, 100417, 0, "" }, // no partner 1
		{ false, 100431, 0, "" },
		{ true, 100421, 100421, "Lead" },
		{ true, 100422, 100422, "Mate" },
		{ true, 100423, 0, "" }, // member 2 is not on the map
		{ true, 100424, 0, "" }, // no member 3
		{ true, 100437, 100437, "" },
	};
	for (const Case &c : cases) {
		player.TeamState = c.inTeam ? 2 : 0;
		player.TeamLeaderId = c.inTeam ? 55 : 0;
		player.TeamMember[0].Id = c.inTeam ? 66 : 0;
		player.TeamMember[1].Id = c.inTeam ? 77 : 0;
		test::StyMovie file;
		file.Actors.push_back({ c.kind, 0, 0, 0, { {} } });
		const std::string bytes = test::StyFile(file);
		TMovie fresh;
		fresh.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
		ASSERT_EQ(fresh.RoleCount, 1);
		EXPECT_EQ(fresh.Roles[1]->Kind, c.keptKind) << c.kind << (c.inTeam ? " in a team" : " alone");
		EXPECT_EQ(fresh.Roles[1]->Character->Name, c.name) << c.kind << (c.inTeam ? " in a team" : " alone");
		// Only a seat that shows another player puts the figures in their alternate pose.
		const bool seat = c.kind <= 100424;
		const bool other = std::string(c.name) == "Lead" || std::string(c.name) == "Mate";
		EXPECT_EQ(fresh.TeamShown, seat && other ? 1 : 0) << c.kind << (c.inTeam ? " in a team" : " alone");
	}
	Players.FreeAll();
	HumManage = nullptr;
	Player = nullptr;
}

// The speakers a talk code names: the player, a team seat (three code groups), a numbered
// or the active partner, or an NPC; a code that names nobody skips its line.
TEST_F(MovieStepsTest, TalkSpeakersNameThePlayerTheSeatsAndThePartners)
{
	rNpcRec quiet; // an active partner whose record does not let it speak
	quiet.Id = 501;
	quiet.Name = "Quiet";
	rNpcRec talker = quiet;
	talker.Id = 600;
	talker.Name = "Talker";
	talker.Byte105 = 1;
	test::RulesTables tables;
	tables.Npcs({ quiet, talker });
	TPlayer player;
	player.Id = 7;
	player.Name = "Me";
	Player = &player;
	THumManage manage;
	HumManage = &manage;
	TPlayers &mate = Players.Make(6);
	mate.Id = 66;
	mate.Name = "Mate";
	manage.RecountPlayers();
	player.TeamMember[0].Id = 66;
	// Partner numbers are not slots: number 4 sits in slot 1, number 1 in slot 4, 10 in 3.
	for (const auto &[slot, no] : { std::pair<std::size_t, std::uint8_t> { 1, 4 }, { 4, 1 }, { 3, 10 } }) {
		auto partner = std::make_unique<TFollowNpc>(1, 0);
		partner->Id = 70 + static_cast<std::uint32_t>(slot);
		partner->NpcTableIndex = FNpc->IndexOfId(slot == 1 ? 501 : 600);
		partner->PartnerNo = no;
		partner->PartnerInUse = 1;
		player.PartnerSlot[slot] = std::move(partner);
	}
	struct Case {
		std::int32_t code;
		std::size_t active; // the active partner's slot, 0 none
		std::uint32_t id; // the portrait's id, 0 when the line is skipped
		const char *name;
	} cases[] = {
		{ 65535, 0, 7, "Me" },
		{ 99901, 0, 7, "Me" }, // seat 1 without a team is the player
		{ 99910, 0, 66, "Mate" }, // seat 2 of the second group
		{ 99916, 0, 0, "" }, // member entry 2 is empty
		{ 99908, 0, 501, "Quiet" }, // partner 4 speaks whatever its record says
		{ 99905, 0, 600, "Talker" },
		{ 99928, 0, 600, "Talker" },
		{ 99906, 0, 0, "" }, // no partner 2
		{ 99913, 1, 0, "" }, // the active partner's record keeps it silent
		{ 99913, 4, 600, "Talker" },
		{ 99913, 0, 0, "" },
		{ 600, 0, 600, "Talker" },
		{ 999, 0, 0, "" }, // no such NPC
	};
	for (const Case &c : cases) {
		player.ActivePartner = static_cast<std::uint8_t>(c.active);
		player.ActivePartnerId = c.active != 0 ? 70 + static_cast<std::uint32_t>(c.active) : 0;
		THuman figure(-2);
		EXPECT_EQ(MovieTalkSpeaker(c.code, figure), c.id != 0) << c.code;
		if (c.id == 0) continue;
		EXPECT_EQ(figure.Id, c.id) << c.code;
		EXPECT_EQ(figure.Name, c.name) << c.code;
	}
	Players.FreeAll();
	HumManage = nullptr;
	Player = nullptr;
}

// The frames a picture shows at each interval: a series plays its passes and holds its last
// frame, a one-frame series and a point's fixed frame stay, a strip wraps to its first cell.
// The four dialogue boxes a movie's line waits for, and a movie of one step in which the
// NPC 600 says a line that stays at least 1000 ms.
struct StoryLineKit {
	StoryLineKit()
	{
		SetTalkUiHost(&talkHost);
		rNpcRec elder;
		elder.Id = 600;
		elder.Name = "Elder";
		tables.Npcs({ elder });
		TTalkBoxSet &boxes = TalkBoxes();
		boxes.MainDialogue = &mainBox;
		boxes.Story = &storyBox;
		boxes.Choice = &choiceBox;
		boxes.Talk = &talkBox;
		file.Waits = { 0, 0 };
		file.Effects = { {}, {} };
		file.Talks = { {}, { 600, 1, 0, 1000 } };
	}
	~StoryLineKit()
	{
		TTalkBoxSet &boxes = TalkBoxes();
		boxes.MainDialogue = boxes.Story = boxes.Choice = boxes.Talk = nullptr;
		SetTalkUiHost(nullptr);
	}
	test::NeutralTalkUiHost talkHost;
	test::RulesTables tables;
	TJarvo_TalkMsgFormPlus mainBox { nullptr }, storyBox { nullptr }, choiceBox { nullptr }, talkBox { nullptr };
	test::StyMovie file;
};

// A line of the movie goes to the story box, and the main box stops counting its speaker
// as the player.
TEST_F(MovieStepsTest, ALineInTheStoryBoxClearsTheMainBoxsPlayerMark)
{
	StoryLineKit kit;
	kit.mainBox.SpeakerIsPlayer = true;
	Load(kit.file);
	clock.Advance(1);
	movie.Update();
	EXPECT_EQ(movie.TalkWaiting, 1);
	EXPECT_FALSE(kit.mainBox.SpeakerIsPlayer);
}

// A line on screen holds its step until its time is up and none of the four dialogue
// boxes is shown any more; then the line is done and the step ends.
TEST_F(MovieStepsTest, ALineHoldsItsStepWhileAnyDialogueBoxIsShown)
{
	StoryLineKit kit;
	struct Case {
		const char *what;
		TJarvo_TalkMsgFormPlus *shown; // nullptr: none
	} cases[] = {
		{ "main box", &kit.mainBox },
		{ "story box", &kit.storyBox },
		{ "choice box", &kit.choiceBox },
		{ "second talk box", &kit.talkBox },
		{ "none", nullptr },
	};
	for (const Case &c : cases) {
		TMovie shown;
		const std::string bytes = test::StyFile(kit.file);
		shown.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
		shown.Running = 1;
		shown.Start();
		clock.Advance(1);
		shown.Update();
		ASSERT_EQ(shown.TalkWaiting, 1) << c.what;
		for (TJarvo_TalkMsgFormPlus *box : { &kit.mainBox, &kit.storyBox, &kit.choiceBox, &kit.talkBox })
			box->SetVisible(box == c.shown);
		clock.Advance(500);
		shown.Update(); // the line's own time is not up
		EXPECT_EQ(shown.TalkWaiting, 1) << c.what;
		clock.Advance(501);
		shown.Update();
		EXPECT_EQ(shown.TalkWaiting, c.shown != nullptr ? 1 : 0) << c.what;
		EXPECT_EQ(shown.CurrentStep, c.shown != nullptr ? 0 : 1) << c.what;
	}
}

// As the step advances, an actor's point sound plays at once and the main actor's 50 ms
// later, as a timer's work that a movie freed before then leaves undone.
TEST_F(MovieStepsTest, TheMainActorsPointSoundWaits50Ms)
{
	struct LaterHost final : test::NeutralMovieHost {
		void Sound(std::string_view) override { ++sounds; }
		void After(std::uint32_t Ms, std::function<void()> Work) override
		{
			waits.push_back(Ms);
			later.push_back(std::move(Work));
		}
		int sounds = 0;
		std::vector<std::uint32_t> waits;
		std::vector<std::function<void()>> later;
	} host;
	SetMovieHost(&host);
	test::StyPoint sounding;
	sounding.Sound = 5;
	const test::StyActor actor { 10001, 0, 4, 0, { {}, sounding, {} } };
	for (const bool freedFirst : { false, true }) {
		host.sounds = 0;
		host.waits.clear();
		host.later.clear();
		test::StyMovie file;
		file.MainActor = true;
		file.Main = actor;
		file.Actors = { actor };
		file.Waits = { 0, 0, 0 };
		file.Effects = { {}, {}, {} };
		const std::string bytes = test::StyFile(file);
		auto played = std::make_unique<TMovie>();
		played->LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
		played->Running = 1;
		played->Start();
		clock.Advance(1);
		played->Update();
		ASSERT_EQ(played->CurrentStep, 1);
		EXPECT_EQ(host.sounds, 1) << "the actor's at once";
		EXPECT_EQ(host.waits, std::vector<std::uint32_t> { 50 });
		if (freedFirst) played.reset();
		for (auto &work : host.later)
			work();
		EXPECT_EQ(host.sounds, freedFirst ? 1 : 2) << (freedFirst ? "freed first" : "the main actor's after the wait");
	}
	SetMovieHost(nullptr);
}

// A picture taking its next point as the step advances plays that point's sound, as an
// actor does; a point without one plays nothing.
TEST_F(MovieStepsTest, APicturesNewPointPlaysItsSound)
{
	struct CountingHost final : test::NeutralMovieHost {
		void Sound(std::string_view) override { ++sounds; }
		int sounds = 0;
	} host;
	SetMovieHost(&host);
	for (const std::int32_t sound : { 5, 0 }) {
		host.sounds = 0;
		test::StyPoint next;
		next.Sound = sound;
		test::StyMovie file;
		file.Pictures = { test::StyPicture { "Still.bmp", 0, 2016, 255, 1, 1, 200, 255, 0, { {}, next, {} } } };
		file.Waits = { 0, 0, 0 };
		file.Effects = { {}, {}, {} };
		Load(file);
		clock.Advance(1);
		movie.Update();
		ASSERT_EQ(movie.CurrentStep, 1) << sound;
		EXPECT_EQ(host.sounds, sound != 0 ? 1 : 0) << sound;
	}
	SetMovieHost(nullptr);
}

TEST_F(MovieStepsTest, PictureFramesPlayTheirPassesAndHoldTheLast)
{
	struct Case {
		const char *name;
		std::int32_t first, last, loops, fixed;
		std::vector<std::int32_t> frames; // after each interval of 201 ms
	} cases[] = {
		{ "Glow", 1, 4, 2, 0, { 2, 3, 4, 1, 2, 3, 4, 4, 4 } },
		{ "Glow", 3, 3, 2, 0, { 3, 3, 3 } },
		{ "Glow", 1, 4, 2, 2, { 2, 2, 2 } }, // the point's frame, whatever the timer
		{ "Glow", 1, 4, 0, 2, { 1, 1 } }, // no passes left: nothing changes
		{ "Strip.bmp", 2, 1, 1, 0, { 2, 1, 1 } }, // two cells down, one pass
	};
	for (const Case &c : cases) {
		TLorvi_Picture pic;
		pic.Name = c.name;
		pic.FirstFrame = c.first;
		pic.LastFrame = c.last;
		pic.LoopCount = c.loops;
		pic.CurrentFrame = pic.IsSeries() ? c.first : 1;
		pic.Points[0].Frame = c.fixed;
		pic.FrameTime = platform::Now();
		std::vector<std::int32_t> shown;
		for (std::size_t n = 0; n < c.frames.size(); ++n) {
			clock.Advance(201);
			pic.ChooseFrame();
			shown.push_back(pic.CurrentFrame);
		}
		EXPECT_EQ(shown, c.frames) << c.name << " " << c.first << ".." << c.last << " fixed " << c.fixed;
	}
}

TEST_F(MovieStepsTest, AFileOfOneBackgroundPerKeyChangesItWhenTheCameraArrives)
{
	test::StyMovie file;
	file.FileKind = 2;
	file.Ground = true;
	file.GroundName = "JRPfield";
	file.Keys = { test::StyPoint { 400, 300 }, test::StyPoint { 400, 300, 7 } };
	file.KeyGrounds = { "field", "JRPtown" };
	file.Waits = { 0, 0 };
	file.Effects = { {}, {} };
	Load(file);
	EXPECT_EQ(movie.Ground.Name, "field");
	ASSERT_EQ(movie.KeyGrounds.size(), 2u);
	movie.Skippable = 0;
	clock.Advance(1);
	movie.Update(); // key 0 reached: its name is the one shown
	EXPECT_EQ(movie.Ground.Name, "field");
	EXPECT_EQ(movie.Ground.KeyIndex, 1);
	clock.Advance(1);
	movie.Update();
	EXPECT_EQ(movie.Ground.Name, "town");
	EXPECT_EQ(movie.Skippable, 1);
}

TEST(MovieRole, TheDisplayValueChoosesAfterImagesAndPasses)
{
	TLorvi_Role role(2);
	role.X = 50;
	role.Y = 60;
	role.TrailX = { 0, 40, 30, 0, 10, 5 };
	role.TrailY = { 0, 41, 31, 21, 11, 6 };
	using Plan = std::vector<TRoleDraw>;
	const TRoleDraw self { false, 0, 0, 50, 60, 255, 1 };
	struct Case {
		std::int32_t display;
		std::uint8_t motion;
		Plan plan;
	};
	// Trail entry 3 lacks its x and is skipped; 102 counts as 2 and 255 as 55.
	const Plan with2 { { true, 5, 2, 5, 6, 40, 3 }, { true, 4, 2, 10, 11, 80, 3 }, { true, 2, 2, 30, 31, 160, 3 },
		{ true, 1, 2, 40, 41, 200, 3 }, self };
	for (const Case &c : { Case { 0, 0, { self } }, Case { 0, 88, {} }, Case { 2, 0, with2 }, Case { 102, 0, with2 },
	         Case { 5, 90, { { false, 0, 5, 50, 60, 255, 1 } } }, Case { 255, 0, { self } } }) {
		role.Points[0].Display = c.display;
		role.Motion = c.motion;
		EXPECT_EQ(role.DrawPlan(), c.plan) << c.display << " " << int(c.motion);
	}
}

TEST(Movie, AMapsGroundObjectsStandBeforeOrBehindTheActorsByTheirKind)
{
	TMovie movie;
	movie.LoadBackground("JRPMap10005"); // no map can be made here: the view stays empty
	EXPECT_EQ(movie.MapMode, 1);
	EXPECT_EQ(movie.Skippable, 1);
	EXPECT_EQ(movie.ViewWidth, 0);
	movie.MovieMap = std::make_unique<TMap>("", nullptr, nullptr);
	// Two objects with their feet at y 1,100: kind 4 in front, kind 1 behind.
	movie.MovieMap->GroundObjs.resize(std::max<std::size_t>(movie.MovieMap->GroundObjs.size(), 2));
	for (const std::size_t i : { 0, 1 }) {
		TGroundObj &g = movie.MovieMap->GroundObjs[i];
		g.Layer = i == 0 ? 4 : 1;
		g.Y = 1000;
		g.Height = 100;
	}
	movie.MovieMap->GroundObjCount = 2;
	movie.RoleCount = 2;
	movie.Roles[1]->Y = 1100 + 998; // the kind-4 object still draws after it
	movie.Roles[2]->Y = 1100 - 998; // and the kind-1 object before this one
	movie.SortDrawList();
	ASSERT_EQ(movie.DrawCount, 4);
	std::vector<std::pair<std::int32_t, std::int32_t>> order;
	for (std::int32_t e = 1; e <= movie.DrawCount; ++e)
		order.emplace_back(movie.DrawList[static_cast<std::size_t>(e)].Kind, movie.DrawList[static_cast<std::size_t>(e)].Index);
	const std::vector<std::pair<std::int32_t, std::int32_t>> expected { { 4, 2 }, { 2, 2 }, { 2, 1 }, { 4, 1 } };
	EXPECT_EQ(order, expected);
	movie.LoadBackground("field"); // a picture name leaves the map
	EXPECT_EQ(movie.MapMode, 0);
	movie.SortDrawList();
	EXPECT_EQ(movie.DrawCount, 2);
}

TEST(Movie, FigurePictureNamesCarryTheirSetColourStepAndFrame)
{
	struct Case {
		const char *name;
		bool valid;
		const char *set;
		std::int32_t colour, step, frame;
	};
	for (const Case &c : { Case { "004CG0000307.JMA", true, "004CG", 0, 3, 7 }, Case { "dragon1230412.jma", true, "dragon", 123, 4, 12 },
	         Case { "0123456.JMA", true, "", 12, 34, 56 }, Case { "123456.JMA", false, "", 0, 0, 0 },
	         Case { "dragonx230412.JMA", false, "dragon", 0, 0, 0 }, Case { "dragon1230412", false, "", 0, 0, 0 },
	         Case { "..\\a1230412.JMA", false, "", 0, 0, 0 }, Case { "a/b1230412.JMA", false, "", 0, 0, 0 } }) {
		const TJmaName jma = ParseJmaName(c.name);
		EXPECT_EQ(jma.Valid, c.valid) << c.name;
		if (!c.valid) continue;
		EXPECT_EQ(jma.Set, c.set) << c.name;
		EXPECT_EQ(jma.Colour, c.colour) << c.name;
		EXPECT_EQ(jma.Step, c.step) << c.name;
		EXPECT_EQ(jma.FrameOffset, c.frame) << c.name;
	}
}

TEST(Movie, NamesFromAFileStayInTheirFolder)
{
	for (const auto &[name, plain] : { std::pair { "50041", true }, { "field.jpg", true }, { "", false }, { "..\\x", false },
	         { "a/b", false }, { "C:x", false }, { "up..", false } })
		EXPECT_EQ(MoviePlainName(name), plain) << name;
}

TEST_F(MovieStepsTest, AFigurePictureGetsItsOwnSetAndAFigure)
{
	test::StyMovie file;
	test::StyPicture own, shared;
	own.Name = "dragon1230412.JMA";
	shared.Name = "004CG0000307.JMA";
	file.Pictures = { own, shared };
	Load(file);
	ASSERT_EQ(movie.PictureCount, 2);
	EXPECT_TRUE(movie.Pictures[1]->Jma);
	EXPECT_NE(movie.Pictures[1]->Sprites, nullptr);
	EXPECT_NE(movie.Pictures[1]->Figure, nullptr);
	EXPECT_EQ(movie.Pictures[2]->Sprites, nullptr); // the player's shared set draws it
	EXPECT_NE(movie.Pictures[2]->Figure, nullptr);
	movie.Draw(); // no sprite data: the figures draw nothing and nothing breaks
}

} // namespace
} // namespace orvel
