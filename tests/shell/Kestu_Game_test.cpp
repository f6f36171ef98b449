// The main window: its creation steps and their guard, the frame's fixed order in each
// branch, the delayed actions, the tick, the loading screen, closing, the server
// information message and a whole exchange with the scripted server.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/NeutralToolsHost.h"
#include "tools/Hobra_GmForm.h"
#include "tools/ToolsHost.h"
#include "ShellTestSupport.h"
#include "actors/Kestu_Player.h"
#include "battle/Fivra_MotionSkill.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "features/social/PotoBookForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "data/DataTables.h"
#include "gfx/FrameJournal.h"
#include "hud/Jarvo_SystemForm.h"
#include "login/Jarvo_IDPassored.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/Jarvo_SelectServer.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "rules/ChatLog.h"
#include "rules/InterfaceHooks.h"
#include "rules/NumberDrawing.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellServices.h"
#include "shell/WorldLinks.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSettings.h"
#include "support/TempDir.h"
#include "wiring/Startup.h"

namespace orvel {
namespace {

class ReadyLoader final : public StartupLoader {
public:
	void LoadMenu(TForm1 &form) override { form.SetReady(); }
};

class MainWindowTest : public ::testing::Test {
protected:
	~MainWindowTest() override
	{
		form.reset();
		ClearManagerFactories();
	}

	void Make()
	{
		TForm1Options options;
		options.loader = loaderInUse;
		options.wiring = &wiring::Startup();
		form = std::make_unique<TForm1>(headless, hooks, options);
	}
	// Creates the window and waits for the loader to make it ready.
	void Create()
	{
		Make();
		ASSERT_TRUE(form->FormCreate());
		ASSERT_TRUE(test::PumpUntil([this] { headless.GetLoop().RunPending(); }, [this] { return form->IsReady(); }));
		hooks.Clear();
	}
	std::vector<std::string> OneFrame()
	{
		hooks.Clear();
		EXPECT_EQ(headless.RunFrames(1), 1u);
		return hooks.calls;
	}
	std::ptrdiff_t At(const std::vector<std::string> &names, std::string_view name)
	{
		return std::find(names.begin(), names.end(), name) - names.begin();
	}

	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	// An empty skill motion file, so start-up has no missing file to tell.
	bool motions = (dir.Write("Data/SkillData.MBTM", std::string(2, '\0')), true);
	// The login background's picture, which the creation reads.
	bool loginPicture = (dir.Write("pic/LogPic1.jpg", test::LoginPictureFile()), true);
	platform::HeadlessPlatform headless { 100000 };
	test::RecordingHooks hooks;
	ReadyLoader loader;
	StartupLoader *loaderInUse = &loader;
	std::unique_ptr<TForm1> form;
};

TEST_F(MainWindowTest, CreationMakesEveryStepInOrder)
{
	dir.Write("Menu/Skins/default/btn_Action_16.bmp", "stale");
	Create();
	EXPECT_EQ(form->StepMarker(), "e16");
	const std::vector<std::string> names = form->Managers().Names();
	const char *order[] = { "TJarvo_HInputDevice", "TDupMisManage", "THobra_Door", "THobra_OrganManage",
		"TCastleManage", "GroundPack", "WemPack", "TMap", "TGround", "TThingManage", "DragItem2", "TMorla_EffectManage",
		"TAvgManage", "TDrobi_VillageCardManage", "TCastleEdit", "TSpecActionSet", "TEffectLight", "TChangeBody" };
	for (std::size_t i = 1; i < std::size(order); ++i)
		EXPECT_LT(At(names, order[i - 1]), At(names, order[i])) << order[i - 1] << " before " << order[i];
	EXPECT_NE(FCtrl, nullptr);
	EXPECT_NE(net::FConnect, nullptr);
	EXPECT_NE(FixedActionMgr, nullptr);
	EXPECT_TRUE(form->TimerStarted());
	EXPECT_EQ(form->BackBuffer.size() * 2, BufferBytes);
	for (const char *folderName : { "Photo", "User", "Mp3s" })
		EXPECT_TRUE(platform::GameFolderExists(folderName)) << folderName;
	EXPECT_FALSE(platform::GameFileExists("Menu\\Skins\\default\\btn_Action_16.bmp"));
	EXPECT_EQ(form->ZoomRect, (TRect { 0, 0, 800, 600 }));
	// Features that build their own bodies queue them through the small services header.
	ASSERT_EQ(GameSendQueue(), form.get());
	GameSendQueue()->Hobra_AddSedQueue("\x05\x01");
	EXPECT_EQ(form->Connection().SendQueue().size(), 1u);
}

// The picture cache as the main window makes it, and the program's picture memory count
// following what its registrations and releases hold.
TEST_F(MainWindowTest, ThePictureCacheHasItsBudgetsSkinsAndStartPicture)
{
	const test::Rgb grey[6] = {};
	dir.Write("pic/startup.bmp", test::BmpFile24(3, 2, grey));
	dir.Write("pic/probe.bmp", test::BmpFile24(5, 4, std::vector<test::Rgb>(20)));
	Create();
	TJarvo_CachePicDB &pics = *form->PicCache;
	EXPECT_GE(pics.GetSurfaceLimit(), MinSurfaceBudget);
	EXPECT_EQ(pics.GetPixelLimit(), 15728640);
	EXPECT_EQ(pics.GetSkinDir1(), "menu\\skins\\default\\");
	EXPECT_EQ(pics.GetSkinDir2(), "menu\\skins\\white\\");
	const TJarvo_BmpMem *startup = pics.GetEntry(pics.GetPicIndex("startup"));
	ASSERT_NE(startup, nullptr);
	EXPECT_TRUE(startup->LoadNow);
	EXPECT_TRUE(startup->HasPixels());
	EXPECT_EQ(startup->Dir, "pic\\");

	const std::int32_t before = PictureMemoryCount();
	pics.LoadPicFile("pic\\", "probe", 0, true);
	const std::int32_t probe = pics.GetPicIndex("probe");
	EXPECT_EQ(PictureMemoryCount() - before, 5 * 4 * 2 + 16);
	pics.FreePicData(probe);
	EXPECT_EQ(PictureMemoryCount(), before);
	// Registered again, the released name keeps its index and is counted again.
	pics.LoadPicFile("pic\\", "probe", 0, true);
	EXPECT_EQ(pics.GetPicIndex("probe"), probe);
	EXPECT_EQ(PictureMemoryCount() - before, 5 * 4 * 2 + 16);
}

TEST_F(MainWindowTest, TheGlueIsInstalledAtItsCreationStepsAndUndoneAtTheTeardown)
{
	// The composition root's lists, each with one more entry that notes where it ran.
	StartupWiring wired = wiring::Startup();
	std::vector<std::string> ran;
	const auto note = [this, &ran](std::string_view list) {
		ran.push_back(std::string(list) + (form ? " " + form->StepMarker() : std::string()));
	};
	wired.worlds.push_back([&](TForm1 &) {
		note("worlds");
		return std::shared_ptr<void>(&ran, [&](void *) { ran.emplace_back("world freed"); });
	});
	wired.attach.push_back([&](TForm1 &, ManagerSet &) { note("attach"); });
	wired.detach.push_back([&](TForm1 &) { ran.emplace_back("detach"); });
	wired.routes.push_back([&](net::ReceiveDispatcher &) { note("routes"); });
	wired.connect.push_back([&](TForm1 &, net::TFConnect &) { note("connect"); });
	wired.disconnect.push_back([&] { ran.emplace_back("disconnect"); });
	TForm1Options options;
	options.loader = loaderInUse;
	options.wiring = &wired;
	form = std::make_unique<TForm1>(headless, hooks, options);
	ASSERT_TRUE(form->FormCreate());
	EXPECT_EQ(ran, (std::vector<std::string> { "worlds e4", "attach e5", "routes e9", "connect e9" }));
	ran.clear();
	form->FormDestroy();
	EXPECT_EQ(ran, (std::vector<std::string> { "world freed", "detach", "disconnect" }));
	form.reset();
}

TEST_F(MainWindowTest, FailingStepShowsItsMarkerAndTheClientEnds)
{
	struct Case {
		const char *className;
		const char *marker;
	} cases[] = { { "TGmManage", "e7" }, { "TStudentManage", "e10-7" }, { "TAvgManage", "e11" } };
	for (const Case &c : cases) {
		SetManagerFactory(c.className, []() -> std::unique_ptr<ManagerObject> { throw std::runtime_error("no"); });
		test::RecordingMessageBox boxes;
		Make();
		EXPECT_FALSE(form->FormCreate()) << c.className;
		ASSERT_EQ(boxes.shown.size(), 1u);
		EXPECT_EQ(boxes.shown[0], std::string("Pendro error: ") + c.marker);
		// The rest of e1 to e14 is skipped; e15 and e16 still run.
		EXPECT_EQ(form->Managers().Find("TSpecActionSet"), nullptr);
		EXPECT_FALSE(form->TimerStarted());
		EXPECT_NE(form->Managers().Find("TChangeBody"), nullptr);
		EXPECT_NE(FixedActionMgr, nullptr);
		EXPECT_FALSE(form->IsReady());
		form.reset();
		SetManagerFactory(c.className, nullptr);
	}
}

TEST_F(MainWindowTest, MissingSkillMotionFileIsToldAndStartUpGoesOn)
{
	std::filesystem::remove(dir.Path() / "Data" / "SkillData.MBTM");
	test::RecordingMessageBox boxes;
	Make();
	ASSERT_TRUE(form->FormCreate());
	ASSERT_FALSE(boxes.shown.empty());
	EXPECT_EQ(boxes.shown[0], "SkillData.MBTM missing");
	EXPECT_EQ(std::count(boxes.shown.begin(), boxes.shown.end(), "SkillData.MBTM missing"), 1);
	EXPECT_EQ(form->StepMarker(), "e16");
	EXPECT_TRUE(form->TimerStarted());
	// The store exists without records: every motion number answers none.
	ASSERT_NE(Fivra_MotionSkill, nullptr);
	EXPECT_EQ(Fivra_MotionSkill->LoadedCount(), 0);
	for (std::int64_t motionNo : { 0, 1, 65535 }) {
		EXPECT_EQ(Fivra_MotionSkill->MotionIndex(motionNo), 0) << motionNo;
		EXPECT_EQ(Fivra_MotionSkill->Find(motionNo), nullptr) << motionNo;
	}
}

TEST_F(MainWindowTest, LaunchSettingsComeFromSinfo)
{
	dir.Write("Sinfo.txt", test::SinfoFile({ true, true, "ShortMemory" }));
	Create();
	EXPECT_EQ(form->ScreenMode, 2);
	EXPECT_EQ(TextMode, 0);
	EXPECT_EQ(form->MemoryMode, 2);
	EXPECT_EQ(headless.Screen().GetScreenMode(), platform::ScreenMode::Window);
	EXPECT_EQ(headless.Screen().Title(), "Orvel Online");
}

TEST_F(MainWindowTest, FrameOrderOutsideTheGame)
{
	Create();
	const std::vector<std::string> first { "HideMinimapWindows", "AutoItemStep", "ClearStopObject", "WindowsUpdate",
		"WindowsPaint", "AboutSound", "CursorUpdate" };
	EXPECT_EQ(OneFrame(), first);
	EXPECT_EQ(OneFrame(), first);
	EXPECT_GE(headless.Screen().Frames().PresentCount(), 2);
}

TEST_F(MainWindowTest, FrameOrderInTheGameAndDuringAMovie)
{
	Create();
	FCtrl->InGame = 1;
	const std::vector<std::string> head { "HideMinimapWindows", "AutoItemStep", "ClearStopObject" };
	std::vector<std::string> inGame = head;
	inGame.push_back("InGamePass");
	EXPECT_EQ(OneFrame(), inGame);

	// A movie begun in state 4 has played its last step: its still picture is taken, and
	// the end handling frees it in the same frame.
	FCtrl->DisplayMode = 4;
	Movie = std::make_unique<TMovie>();
	Movie->Running = 1;
	Movie->StepCount = -1;
	std::vector<std::string> movie = head;
	for (const char *step : { "WindowsUpdate", "WindowsUpdate", "WindowsPaint", "HideHudWindows" })
		movie.push_back(step);
	form->TransKind = 16; // a field transition left running ends with the movie pass
	EXPECT_EQ(OneFrame(), movie);
	EXPECT_EQ(form->TransKind, 0);
	EXPECT_EQ(form->StillCopied, 1);
	EXPECT_EQ(Movie, nullptr);

	// Waiting for the server with the still picture: the frame ends at once.
	FCtrl->DisplayMode = 2;
	EXPECT_EQ(OneFrame(), head);
	form->ClearStillCopied();
	inGame = head;
	inGame.push_back("InGamePass");
	EXPECT_EQ(OneFrame(), inGame);
}

// A movie that ends during a visit of the photo book hands over to the book alone: its
// next story plays at once, while the queued movie stays queued.
TEST_F(MainWindowTest, AMovieEndedInThePhotoBookGoesBackToTheBookAlone)
{
	Create();
	FCtrl->InGame = 1;
	ASSERT_NE(Player, nullptr);
	TPotoBookForm book;
	book.FollowUpStory = "next";
	Player->PhotoBook = 1;
	PendingMovies = { "queued" };
	FCtrl->DisplayMode = 1;
	Movie = std::make_unique<TMovie>();
	Movie->Running = 1;
	Movie->StepCount = -1; // played to its end in this frame
	OneFrame();
	EXPECT_TRUE(book.FollowUpStory.empty());
	EXPECT_EQ(FCtrl->DisplayMode, 1);
	ASSERT_NE(Movie, nullptr);
	EXPECT_EQ(Movie->Running, 1);
	EXPECT_EQ(PendingMovies, std::vector<std::string> { "queued" });
	Player->PhotoBook = 0;
	Movie.reset();
	PendingMovies.clear();
}

// The timed broadcasts run in the frames of developer and game-master ids only.
TEST_F(MainWindowTest, StaffAndTheGameMasterStepFollowTheIdKinds)
{
	Create();
	FCtrl->InGame = 1;
	platform::FakeClock clock(1000);
	platform::SetClock(&clock);
	struct SentBodies : test::NeutralToolsHost {
		void SendBody(std::string) override { ++sent; }
		int sent = 0;
	} host;
	ToolsHost *installed = Tools();
	SetToolsHost(&host);
	TGmForm gm;
	GmForm = &gm;
	gm.BtnStartClick(1);
	gm.Dialog().PressYes();
	struct Case {
		std::int32_t id;
		bool staff;
		bool gmStep;
	} cases[] = {
		{ 50000, false, false }, // an ordinary player
		{ 42, false, true }, // a developer may run the step but is no staff
		{ 150, true, true }, // a game master
		{ 4500150, true, true }, // an id of the second server block counts by its local part
		{ 90, false, false }, // a monitor id
	};
	for (const Case &c : cases) {
		LocalPlayer().Id = c.id;
		EXPECT_EQ(form->LocalPlayerIsStaff(), c.staff) << c.id;
		clock.Advance(60001);
		const int before = host.sent;
		OneFrame();
		EXPECT_EQ(host.sent - before, c.gmStep ? 1 : 0) << c.id;
	}
	GmForm = nullptr;
	SetToolsHost(installed);
	platform::SetClock(nullptr);
	World().Clear();
}

// A frame whose picture equals the one on screen is presented as unchanged, so the window
// need not compare it again; a frame with one pixel changed, and the next, which clears it
// again, are presented in full. A claim of "unchanged" for a changed picture would leave
// the old one on screen.
TEST_F(MainWindowTest, OnlyAFrameThatChangesNothingIsPresentedAsUnchanged)
{
	Create();
	platform::HeadlessDisplay &display = headless.Screen();
	OneFrame();
	const int unchanged = display.UnchangedPresents();
	OneFrame();
	EXPECT_EQ(display.UnchangedPresents(), unchanged + 1);
	constexpr int x = 34, y = 12;
	form->BackBuffer[std::size_t(y) * ScreenWidth + x] = 0x7BEF; // as a window's paint would draw it
	OneFrame();
	EXPECT_EQ(display.Frames().PixelAt(x, y), 0x7BEF);
	OneFrame();
	EXPECT_EQ(display.Frames().PixelAt(x, y), 0);
	EXPECT_EQ(display.UnchangedPresents(), unchanged + 1);
	OneFrame();
	EXPECT_EQ(display.UnchangedPresents(), unchanged + 2);
	EXPECT_EQ(display.WrongUnchangedPresents(), 0);
}

// The still login screen's frames are skipped after the first ones, each checked against
// the picture on screen (the headless runs check), and a pixel drawn by a frame still
// shows.
TEST_F(MainWindowTest, StillLoginFramesAreSkippedAndChecked)
{
	Create();
	FrameJournal &journal = TheFrameJournal();
	ASSERT_TRUE(journal.Checking());
	const std::uint64_t skipped = journal.FramesSkipped();
	const int faults = journal.Faults();
	for (int i = 0; i < 4; ++i)
		OneFrame();
	EXPECT_GE(journal.FramesSkipped(), skipped + 2);
	EXPECT_EQ(journal.Faults(), faults);
	EXPECT_EQ(headless.Screen().WrongUnchangedPresents(), 0);
}

TEST_F(MainWindowTest, DelayedLeaveLetsOnlyTheFlipRun)
{
	Create();
	form->Hobra_AddRevQueue("\x05\x01");
	form->DelayedAction = 1;
	form->DelayedSince = platform::Now();
	const int presents = headless.Screen().Frames().PresentCount();
	for (int i = 0; i < 106; ++i) // 3,180 ms
		EXPECT_TRUE(OneFrame().empty());
	EXPECT_EQ(form->Connection().RecvQueue().size(), 1u); // no network step either
	EXPECT_GE(headless.Screen().Frames().PresentCount(), presents + 100);
	// 3,210 ms: the action runs (the system window's log-out, none here), and still nothing
	// else of the frame.
	EXPECT_EQ(OneFrame(), (std::vector<std::string> { "StopPositionalSounds" }));
	EXPECT_EQ(form->DelayedAction, 0);
	EXPECT_EQ(OneFrame().front(), "HideMinimapWindows");
}

TEST_F(MainWindowTest, DelayedActionsRunTheirWorkAfterTheirTime)
{
	Create();
	// Actions 3 and 4 enter slot 1 or 2 of the character window.
	login::TJarvo_SelectCharacter characters;
	// Action 2 quits through the system window: the game state is reset and the main window
	// closes without asking, so it comes last.
	TJarvo_SystemForm system;
	struct Case {
		std::uint8_t action;
		int frames;
		const char *expected;
		bool frameRuns;
		std::uint8_t slot;
	} cases[] = { { 1, 107, "StopPositionalSounds", false, 0 }, { 3, 104, nullptr, true, 1 },
		{ 4, 104, nullptr, true, 2 }, { 2, 107, nullptr, false, 0 } };
	std::vector<std::string> quitCalls;
	for (const Case &c : cases) {
		characters.EnteredSlot = 0;
		form->DelayedAction = c.action;
		form->DelayedSince = platform::Now();
		std::vector<std::string> all;
		for (int i = 0; i < c.frames; ++i) {
			const std::vector<std::string> calls = OneFrame();
			all.insert(all.end(), calls.begin(), calls.end());
		}
		EXPECT_EQ(form->DelayedAction, 0) << int(c.action);
		if (c.expected != nullptr) {
			EXPECT_EQ(std::count(all.begin(), all.end(), c.expected), 1) << int(c.action);
		}
		EXPECT_EQ(characters.EnteredSlot, c.slot) << int(c.action);
		EXPECT_EQ(std::count(all.begin(), all.end(), "HideMinimapWindows") > 0, c.frameRuns) << int(c.action);
		if (c.action == 2) quitCalls = all;
	}
	EXPECT_GE(std::count(quitCalls.begin(), quitCalls.end(), "ResetGameSession"), 1);
	EXPECT_TRUE(headless.GetLoop().QuitRequested());
}

TEST_F(MainWindowTest, ConnectionAttemptTimesOutAfterThirtySeconds)
{
	Create();
	login::TJarvo_IDPassored account;
	login::TJarvo_SelectServer servers;
	account.ConnectStart = platform::TickCount();
	for (int i = 0; i < 1000; ++i) // 30,000 ms
		OneFrame();
	EXPECT_NE(account.ConnectStart, 0u);
	EXPECT_FALSE(servers.Visible);
	OneFrame();
	EXPECT_EQ(account.ConnectStart, 0u);
	EXPECT_TRUE(servers.Visible); // back to the server list
}

TEST_F(MainWindowTest, TicksWaitForReadyAndAPendingTickIsDropped)
{
	class NeverReady final : public StartupLoader {
	public:
		void LoadMenu(TForm1 &) override { }
	} never;
	loaderInUse = &never;
	Make();
	ASSERT_TRUE(form->FormCreate());
	// The loader ends without making the window ready: the client says so and ends.
	test::RecordingMessageBox boxes;
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.GetLoop().RunPending(); }, [this] { return headless.GetLoop().QuitRequested(); }));
	// The test folder has no event pack, which the event manager says first.
	EXPECT_EQ(boxes.shown, (std::vector<std::string> { "have notEve.Emg?download update", "Loading failed" }));
	EXPECT_EQ(headless.GetLoop().Run(), 1); // takes the quit request back
	EXPECT_EQ(headless.RunFrames(5), 0u);
	EXPECT_EQ(headless.GetLoop().TicksPosted(), 0u);
	EXPECT_TRUE(hooks.calls.empty());

	form->SetReady();
	platform::MainLoop &loop = headless.GetLoop();
	EXPECT_TRUE(loop.FireTimer());
	EXPECT_FALSE(loop.FireTimer()); // the previous tick is still pending
	EXPECT_EQ(loop.TicksDropped(), 1u);
	hooks.Clear();
	loop.RunPending();
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "HideMinimapWindows"), 1);

	// A frame that raises still counts, and the next tick comes.
	hooks.throwInAutoItem = true;
	hooks.Clear();
	const std::uint32_t done = loop.TicksDone();
	EXPECT_EQ(headless.RunFrames(3), 3u);
	EXPECT_EQ(loop.TicksDone(), done + 3);
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "ClearStopObject"), 0);
}

TEST_F(MainWindowTest, LoadingScreenBarGrowsByAThirtiethOfItsWidth)
{
	const test::Rgb red { 255, 0, 0 }, blue { 0, 0, 255 };
	dir.Write("pic/LoadingBarF.bmp", test::BmpFile24(95, 4, test::SolidPixels(95, 4, red)));
	dir.Write("pic/LoadingBarB.bmp", test::BmpFile24(95, 4, test::SolidPixels(95, 4, blue)));
	dir.Write("pic/LoadingPic.bmp", test::BmpFile24(8, 10, test::SolidPixels(8, 10, red)));
	Create();
	ASSERT_NE(form->LoadBarFrontPic, -1);
	EXPECT_EQ(form->LoadAnimPicHeight, 10);
	auto at = [this](int x, int y) { return form->SurfaceBuffer[static_cast<std::size_t>(y) * 800 + x]; };
	const std::uint16_t r = test::Rgb565(red), b = test::Rgb565(blue);

	form->DrawLoadingScreen(0);
	EXPECT_EQ(at(502, 581), r);
	EXPECT_EQ(at(503, 581), b);
	for (int i = 0; i < 40; ++i)
		form->DrawLoadingScreen(0);
	EXPECT_EQ(form->LoadStep, 30);
	EXPECT_EQ(at(589, 581), r);
	EXPECT_EQ(at(590, 581), b); // 30 x (95 div 30) = 90 pixels, never the whole bar
	// The animation frame advances only after more than 250 ms.
	const std::int32_t frame = form->LoadAnimFrame;
	headless.Time().Advance(250);
	form->DrawLoadingScreen(0);
	EXPECT_EQ(form->LoadAnimFrame, frame);
	headless.Time().Advance(1);
	form->DrawLoadingScreen(0);
	EXPECT_EQ(form->LoadAnimFrame, (frame + 1) % 4);
	// Frame 1 of a 10-row strip covers rows 2 to 4 (10 div 4 = 2, 20 div 4 = 5).
	EXPECT_EQ(at(499, 550), r);
	EXPECT_EQ(at(499, 553), 0);
}

TEST_F(MainWindowTest, ClosingAsksAndTheNextCloseAsksAgain)
{
	Create();
	test::RecordingMessageBox boxes;
	form->RequestClose();
	EXPECT_EQ(boxes.asked, std::vector<std::string> { "Want to quit?" });
	EXPECT_FALSE(headless.GetLoop().QuitRequested());
	EXPECT_EQ(form->CloseMode, 0);

	boxes.answer = true;
	FCtrl->LoggedIn = 1;
	headless.GetLoop().PostMessage(platform::kMsgClose);
	headless.GetLoop().RunPending();
	EXPECT_EQ(boxes.asked.size(), 2u);
	EXPECT_EQ(hooks.calls, (std::vector<std::string> { "ResetGameSession" }));
	EXPECT_TRUE(headless.GetLoop().QuitRequested());
}

TEST_F(MainWindowTest, CloseModeTwoClosesWithoutAsking)
{
	Create();
	test::RecordingMessageBox boxes;
	form->CloseMode = 2;
	EXPECT_TRUE(form->FormClose());
	EXPECT_TRUE(boxes.asked.empty());
}

// The window's end frees the player: the chat lines collected since the last write are
// written to the day's file first.
TEST_F(MainWindowTest, TheEndWritesTheCollectedChatLines)
{
	Create();
	ASSERT_NE(Player, nullptr);
	Player->Id = 5;
	Player->Name = "Tester";
	TChatLog &log = PlayerChatLog();
	log.ChatLogOn = 1;
	log.AddLine("last words");
	const std::string file = "user\\chat\\Tester_" + DateStampText() + ".txt";
	form->FormDestroy();
	log.ChatLogOn = 0;
	EXPECT_TRUE(log.ChatLines.empty());
	EXPECT_NE(platform::TryReadGameFile(file).value_or("").find("\r\nlast words\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, ServerInformationSetsTheServerAndTheAccountCheck)
{
	Create();
	login::TJarvo_IDPassored account; // the welcome shows it
	auto info = [](std::uint16_t number, char flag, std::string name) {
		std::string rest = "\x09";
		rest.push_back(static_cast<char>(number & 0xFF));
		rest.push_back(static_cast<char>(number >> 8));
		rest.push_back(flag);
		return rest + name;
	};
	struct Case {
		std::uint16_t number;
		std::uint8_t altLogin;
	} cases[] = { { 1000, 1 }, { 1099, 1 }, { 1100, 0 }, { 99, 1 } }; // a hundredth cut to a whole number
	for (const Case &c : cases) {
		FCtrl->AltLogin = 7;
		EXPECT_EQ(net::FConnect->ReceiveMessage(1, info(c.number, 1, "Orvo")), net::DispatchResult::Handled);
		EXPECT_EQ(CurrentServerNumber, c.number);
		EXPECT_EQ(CurrentServerFlag, 1);
		EXPECT_EQ(CurrentServerName, "Orvo");
		EXPECT_EQ(FCtrl->AltLogin, c.altLogin) << c.number;
	}
	EXPECT_TRUE(account.Visible);
	// A body cut short changes nothing.
	FCtrl->AltLogin = 7;
	EXPECT_EQ(net::FConnect->ReceiveMessage(1, std::string("\x09\x05", 2)), net::DispatchResult::Failed);
	EXPECT_EQ(CurrentServerNumber, 99);
	EXPECT_EQ(FCtrl->AltLogin, 7);
}

TEST_F(MainWindowTest, KeepAliveRoundTripWithTheScriptedServer)
{
	Create();
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	server.Answer(scripted::Kind(201), { "\xC9" });
	server.Answer(scripted::Kind(2), { std::string("\x02\x07", 2) + "reply" });
	form->Connection().Socket().Open("127.0.0.1", server.Port());
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
	net::MaySend = 1;
	form->EnterWorld();
	EXPECT_EQ(hooks.calls, std::vector<std::string> { "EnterWorld" });
	// The first in-game frame queues the keep-alive after the entry's first requests; the
	// paced writer puts them on the wire one per 100 ms.
	std::optional<std::string> keepAlive;
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    keepAlive = server.WaitForBody(scripted::Kind(201), scripted::Millis(1));
		    return keepAlive.has_value();
	    }));
	ASSERT_EQ(keepAlive, std::string("\xC9"));
	// The answer clears the flag once a frame hands it to its handler.
	ASSERT_TRUE(test::PumpUntil(
	    [this] { headless.RunFrames(1); }, [this] { return form->Connection().KeepAlivePending == 0; }));
	// A body of a later subsystem goes out framed and scrambled.
	form->Hobra_AddSedQueue(std::string("\x02\x02", 2) + "hello");
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] { return server.Bodies().back() == std::string("\x02\x02", 2) + "hello"; }));
	net::MaySend = 0;
	form->Connection().Socket().Close();
}

} // namespace
} // namespace orvel
