// The main window's creation steps e1 to e16 and its teardown.
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <vector>

#include "base/Log.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "battle/TFightField_Recv.h"
#include "data/DataTables.h"
#include "gfx/Blit16.h"
#include "gfx/DrawFont.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "gfx/PixelRun.h"
#include "hud/HudShell.h"
#include "login/LoginRoad.h"
#include "net/Kestu_Connect.h"
#include "net/SendRandom.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/Socket.h"
#include "platform/System.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/ForumSoap.h"
#include "shell/GameConnection.h"
#include "shell/GetUrl_1.h"
#include "shell/Jarvo_loadingThread.h"
#include "shell/Kestu_Game.h"
#include "shell/Kestu_Game_Internal.h"
#include "shell/LaunchSettings.h"
#include "shell/Managers.h"
#include "shell/MovingShell.h"
#include "shell/ReceiveRoutes.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoute.h"
#include "shell/StartupWiring.h"
#include "shell/StatusConnection.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "sound/Hobra_WMG.h"
#include "sound/Pulvi_sound.h"
#include "sound/TMediaPlayer.h"
#include "sound/TMp3Player.h"
#include "sound/Tembra_Ogg.h"

namespace orvel {

namespace {

// Skin files of older releases that would shadow the archive pictures.
constexpr const char *kStaleSkinFiles[] = {
	"Menu\\Skins\\default\\Form_Team_2.bmp",
	"Menu\\Skins\\default\\btn_Action_16.bmp",
	"Menu\\Skins\\default\\Form_RoleStatus_1.bmp",
	"Menu\\Skins\\default\\Form_RoleStatus_2.bmp",
	"Menu\\Skins\\default\\Form_RoleStatus_3.bmp",
	"Menu\\Skins\\default\\Form_RoleStatus_4.bmp",
	"Menu\\Skins\\white\\potobook.jpg",
	"Menu\\Skins\\white\\potobook.bmp",
	"Menu\\Skins\\default\\Icon_ThingStall_L_4.BMP",
	"Menu\\Skins\\default\\Icon_ThingStall_R_4.BMP",
	"Menu\\Skins\\default\\Icon_ThingStall_L_5.BMP",
	"Menu\\Skins\\default\\Icon_ThingStall_R_5.BMP",
};

// A pack that cannot be read still yields an object, one around empty THobra_WmgData, plus a
// warning in the log. StepE8 can therefore adopt the result without a null check, and a missing
// file does not stop the creation.
std::unique_ptr<ManagerObject> CreateMakePack(std::string_view fileName)
{
	base::Result<THobra_WmgData> pack = THobra_WmgData::Create(fileName);
	if (!pack) {
		base::LogWarn("pack " + std::string(fileName) + ": " + pack.error().Describe());
		return std::make_unique<WmgPackObject>(THobra_WmgData());
	}
	return std::make_unique<WmgPackObject>(std::move(*pack));
}

// The first variable that is set and not empty decides alone; the later ones are then not looked
// at. With LC_ALL=en_US and LANG=zh_CN the answer is false; with only LANG=zh_CN.UTF-8 set it is
// true, because just the start is compared.
bool CreateLocaleIsPrc()
{
	for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
		const char *value = std::getenv(name);
		if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("zh_CN");
	}
	return false;
}

} // namespace

// The object belongs to managers_, not to the calling step. An exception passes through to the
// step, and from there to FormCreate unless the step catches it.
void TForm1::Make(std::string_view className, std::string_view globalName) { managers_->Create(className, globalName); }

// Each step writes its name to marker_ before it works, so after an exception marker_ tells where
// the creation stopped. An exception in e1 to e14 skips the remaining steps of that group, while
// e15 and e16 are still tried.
bool TForm1::FormCreate()
{
	if (created_) return true;
	created_ = true;
	LoadStep = 0;
	bool failed = false;
	try {
		StepE1();
		StepE2();
		StepE3();
		StepE4();
		StepE5();
		StepE6();
		StepE7();
		StepE8();
		StepE9();
		StepE10();
		marker_ = "e11";
		Make("TAvgManage");
		marker_ = "e12";
		Make("TDrobi_VillageCardManage");
		marker_ = "e13";
		Make("TCastleEdit");
		StepE14();
	} catch (const std::exception &e) {
		failed = true;
		// Only a std::exception carries a text to log; anything else thrown is reported by the
		// message box alone.
		base::LogError("creation step " + marker_ + " failed: " + e.what());
	} catch (...) {
		failed = true;
	}
	// This has to come before marker_ becomes "e15", since the text is built from it. If making
	// TRoadManage throws, the box reads "Pendro error: e10-3".
	if (failed) platform::ShowMessage("Pendro error: " + marker_, {}, platform::MessageKind::Error);
	LoginStarted = 0;
	marker_ = "e15";
	// A failure here or in e16 leaves `failed` as it is, so it changes neither the message nor the
	// return value.
	try {
		Make("TChangeBody");
	} catch (...) {
		// this step has a guard of its own
	}
	marker_ = "e16";
	try {
		CreateFixedActionMgr();
	} catch (...) {
		// this step has a guard of its own
	}
	if (failed) {
		// Without the later managers, the tick and the loader the client cannot run, nor
		// (in window mode) be closed: the caller ends it after the message.
		return false;
	}
	// LoadingThread cannot be null here: e5 makes it, and an exception on the way there would have
	// led to the return above.
	LoadingThread->Start();
	return true;
}

void TForm1::StepE1()
{
	marker_ = "e1";
	ScreenMode = 0;
	AppPath.clear();
	for (const char *name : kStaleSkinFiles)
		if (platform::GameFileExists(name)) platform::DeleteGameFile(name);
	// A folder that cannot be made costs only a warning; the creation goes on without it.
	for (const char *folder : { "\\Photo", "\\User", "\\Mp3s" }) {
		if (!platform::GameFolderExists(folder) && !platform::MakeGameFolder(folder))
			base::LogWarn(std::string("could not make the folder ") + folder);
	}
	// Any other locale leaves TextMode alone. The value stands only until StepE2, which assigns
	// TextMode from the launch settings.
	if (CreateLocaleIsPrc()) TextMode = 0;
}

void TForm1::StepE2()
{
	marker_ = "e2";
	MainSettings current;
	// Only the memory mode is handed in as a current value; the other fields of `current` keep the
	// defaults of MainSettings.
	current.memoryMode = MemoryMode;
	const MainSettings settings = MainLaunchSettings(options_.args, ReadSinfoLines(), current);
	ScreenMode = settings.screenMode;
	TextMode = settings.textMode;
	MemoryMode = settings.memoryMode;
}

void TForm1::StepE3()
{
	marker_ = "e3";
	platform::DisplayOptions display;
	display.title = Caption;
	// Only 2 opens a window. The 0 set in e1, and any other value the settings give, means full
	// screen.
	display.mode = ScreenMode == 2 ? platform::ScreenMode::Window : platform::ScreenMode::FullScreen;
	display.screenSize = platform::kScreenNormal;
	// Nothing after this can work without a window, so the exception ends the steps up to e14
	// through the handler in FormCreate.
	if (!platform_.GetDisplay().Open(display)) throw std::runtime_error("the main window could not be opened");
	// The handler holds `this`, so FormDestroy takes it out of the loop again.
	platform_.GetLoop().SetCloseHandler([this] { RequestClose(); });
	ResetCursorTable();
	InitialDXDraw();
	// Must follow InitialDXDraw, which settles Pic555; with Pic555 false the pictures are treated
	// as 5-6-5.
	PixelFormat565 = !Pic555;
}

void TForm1::InitialDXDraw()
{
	// The display always takes 5-6-5 pictures here.
	Pic555 = false;
}

void TForm1::WindowsKind(std::uint8_t Mode)
{
	// Modes other than 0 leave the screen size unchanged.
	if (Mode == 0) platform_.GetDisplay().SetScreenSize(platform::kScreenNormal);
}

void TForm1::StepE4()
{
	marker_ = "e4";
	WindowsKind(0);
	// Read back only after WindowsKind has set the size. The halves are whole-number divisions:
	// 800 by 600 gives 400 and 300, and an odd size rounds down.
	const platform::Size size = platform_.GetDisplay().GetScreenSize();
	ScreenWidth = static_cast<std::uint16_t>(size.width);
	ScreenHeight = static_cast<std::uint16_t>(size.height);
	ScreenHalfWidth = ScreenWidth / 2;
	ScreenHalfHeight = ScreenHeight / 2;
	// InitSound below receives the plain pointer, so the host must exist first. FormDestroy keeps
	// it until after FreeSound for the same reason.
	soundHost_ = std::make_unique<SoundHostImpl>(*this);
	if (options_.wiring != nullptr)
		for (const auto &make : options_.wiring->worlds)
			worlds_.push_back(make(*this));
	InitSound(options_.audio, soundHost_.get());
	// ctrl_ owns the object and FCtrl only points to it; FormDestroy clears the global before it
	// releases the owner. fMouse and mouse_ work the same way.
	ctrl_ = std::make_unique<TFCtrl>(this, LoadWordLists());
	FCtrl = ctrl_.get();
	mouse_ = std::make_unique<TfMouse>();
	fMouse = mouse_.get();
	MouseInfo = std::make_unique<TMouseInfo>();
	MouseInfo2 = std::make_unique<TMouseInfo>();
}

void TForm1::LoadLoadingPictures()
{
	static constexpr const char *kPictures[]
	    = { "startup", "Anim_load0", "Anim_load1", "LoadingPic", "LoadingBarF", "LoadingBarB" };
	// All six pictures are loaded before the lookups below, which find them by name. The widths
	// and heights in turn need the index found just before.
	for (const char *name : kPictures)
		PicCache->LoadPicFile("pic\\", name, 0, true);
	LoadStartupPic = PicCache->GetPicIndex("startup");
	LoadBackPic0 = PicCache->GetPicIndex("Anim_load0");
	LoadBackPic1 = PicCache->GetPicIndex("Anim_load1");
	LoadAnimPic = PicCache->GetPicIndex("LoadingPic");
	LoadAnimPicWidth = PicCache->GetPicWidth(LoadAnimPic);
	LoadAnimPicHeight = PicCache->GetPicHeight(LoadAnimPic);
	LoadBarBackPic = PicCache->GetPicIndex("LoadingBarB");
	LoadBarFrontPic = PicCache->GetPicIndex("LoadingBarF");
	LoadAnimFrame = 0;
	LoadAnimTime = platform::TickCount();
}

void TForm1::StepE5()
{
	marker_ = "e5";
	// BufferBytes counts bytes while the vector holds 16-bit pixels: 1,572,864 / 2 = 786,432 =
	// 1024 x 768. The picture cache and the font are given BackBuffer.data(), so the vector must
	// not be reallocated while they live.
	BackBuffer.assign(BufferBytes / 2, 0);
	StillBuffer.assign(BufferBytes / 2, 0);
	SurfaceBuffer.assign(BufferBytes / 2, 0);
	// The surface has just been blanked, so what the window shows can no longer count as its
	// contents.
	surfaceShown_ = false;
	if (!PicCache) {
		// The cache keeps working through this host, so the host is made first and released after
		// the cache in FormDestroy.
		picHost_ = std::make_unique<PicHost>(*this);
		PicCache = std::make_unique<TJarvo_CachePicDB>(picHost_.get());
		SetPicCache(PicCache.get());
		PicCache->SetDrawControl(picHost_.get());
		PicCache->SetSurfaceBudget(picHost_.get(), MinSurfaceBudget);
		PicCache->SetPixelLimit(DefaultPixelLimit);
		PicCache->SetBackBuffer(BackBuffer.data());
		// In full memory mode the limit is 1,073,741,824, in effect none; the half and short modes
		// use JpgTileLimit.
		PicCache->SetJpgTileLimit(MemoryMode == 0 ? 1 << 30 : JpgTileLimit);
		PicCache->FreeJpgPics();
		PicCache->SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
		LoadLoadingPictures();
		WebPic = PicCache->GetPicIndex("Web01");
		WebPicWidth = PicCache->GetPicWidth(WebPic);
		// One third of the picture's height, rounded down: a height of 90 gives 30.
		WebPicThirdHeight = PicCache->GetPicHeight(WebPic) / 3;
		MakeMainUi(*this, *managers_);
	}
	// Created suspended: its work starts once every creation step has run.
	LoadingThread = std::make_unique<TLoadingThread>(
	    true, [this] { LoadMenu(); }, 0);
	// Installed before the loading thread starts, and removed in FormDestroy only after that
	// thread has ended.
	platform_.GetLoop().SetHandler(MsgLoaderFrame, [this](std::uintptr_t, std::intptr_t) { ShowLoaderFrame(); });
	for (const char *name : { "MiniMap_1", "MiniMap_2", "MiniMap_3", "MiniMap_4" })
		PicCache->LoadPicFile("pic\\", name, 0, false);
}

void TForm1::StepE6()
{
	marker_ = "e6";
	// Without sound both media players stay null, so code that uses them must allow for that.
	if (SoundInitialised != 0) {
		MusicMode = MusicThroughMediaPlayer;
		MediaPlayer1 = std::make_unique<TMediaPlayer>(options_.audio);
		if (platform::GameFileExists(TitleMusicFile)) StartTitleMusic();
		MediaPlayer2 = std::make_unique<TMediaPlayer>(options_.audio);
		MediaPlayer2->Enabled = true;
		MediaPlayer2->FileName = "Sound\\BGM0011.wav";
		// Opening is also the test of whether the file can be used. It is stopped at once so that
		// nothing plays yet; a failed opening disables the player.
		if (MediaPlayer2->Open())
			MediaPlayer2->Stop();
		else
			MediaPlayer2->Enabled = false;
	}
	Make("TDupMisManage");
	Make("TPlaceManage");
	CloseMode = 0;
	if (!Font) {
		// A font failure is logged and does not end the creation, so Font can still be null after
		// this step.
		try {
			Font = std::make_unique<TDrawFont>("Font");
			Font->SetTarget(800, 600, BackBuffer.data());
			SetDrawFontInstance(Font.get());
		} catch (const std::exception &e) {
			base::LogWarn(std::string("the fonts could not be read: ") + e.what());
		}
	}
}

void TForm1::StepE7()
{
	marker_ = "e7";
	CreateDataTables(&InstanceSceneHooks());
	Make("Fivra_TMotionSkill");
	try {
		Make("TRelateTblMng");
	} catch (...) {
		// the route tables' failures are ignored
	}
	// Takes a reference to the TFCtrl made in e4, so it must be released before ctrl_.
	// WireConnection in e9 relies on this object being there.
	connection_ = std::make_unique<GameConnection>(*ctrl_, hooks_);
	for (const char *name : { "THobra_Door", "TCalculator", "TFightManage", "TTradeManage", "TTradeFNpcManage",
	         "TTradeUtensilManage", "TVenderManage", "TGmManage", "THobra_OrganManage" })
		Make(name);
}

void TForm1::StepE8()
{
	marker_ = "e8";
	for (const char *name : { "TCastleManage", "TBrManage", "TSportManage" })
		Make(name);
	MakeTrafficManage(*managers_);
	MakeRidePetTable(*managers_);
	BuildRidePetIndex();
	managers_->Adopt("GroundPack", CreateMakePack("Data\\Ground.MMG"));
	managers_->Adopt("SwmPack", CreateMakePack("Data\\Swm.dat"));
	LoadVoicePacks();
	managers_->Adopt("WemPack", CreateMakePack("Data\\Wem.MMG"));
	Make("TSwmData");
	LoadPixelRuns();
	Make("TWorldPlayer");
	MakeLocalPlayer(*managers_);
	for (const char *name : { "TLorvi_CheckBmp", "TLorvi_EffectManage", "PendingMovieList" })
		Make(name);
}

// Joins the two halves of the connection. A received message goes from connection_ through the
// dispatcher set here to connect_, whose receiver holds the registered routes; the keep-alive goes
// the other way, from connection_ to connect_. It needs connection_ from e7.
void TForm1::WireConnection()
{
	random_ = std::make_unique<net::DefaultSendRandom>();
	notice_ = std::make_unique<Notice>(hooks_);
	// Built on references to notice_ and random_, so those two come first and must outlive it.
	connect_ = std::make_unique<net::TFConnect>(*this, *notice_, *random_);
	net::FConnect = connect_.get();
	net::ReceiveDispatcher &receiver = connect_->Receiver();
	receiver.SetMemo([this](std::string_view line) { AddMemoLine(line); });
	RegisterReceiveRoutes(receiver, { .state = *this, .notice = *notice_, .serverInfo = [this](net::BodyReader &body) {
		                                 HandleServerInfo(body);
	                                 } });
	// The wiring's routes are added after the shell's own, and its connect steps run once connect_
	// can be used. Without wiring only the shell's routes exist.
	if (options_.wiring != nullptr) {
		options_.wiring->RegisterRoutes(receiver);
		for (const auto &step : options_.wiring->connect)
			step(*this, *connect_);
	}
	connection_->SetDispatcher(
	    [this](std::uint8_t kind, std::string_view rest) { connect_->ReceiveMessage(kind, rest); });
	connection_->SetMemo([this](std::string_view line) { AddMemoLine(line); }, [this] { ClearMemo(); });
	connection_->SetKeepAliveSender([this] { connect_->SendMessage(net::MsgKind::KeepAlive); });
	status_ = std::make_unique<StatusConnection>();
	forumClient_ = std::make_unique<TGetUrl>(&platform_.GetLoop(), ForumSettingsFromEnvironment());
	// Activation and deactivation of the game's windows, looked at every pass; window
	// events wake the loop by themselves, so it never asks for the poll interval.
	activityPoller_ = platform_.GetLoop().AddPoller(
	    [this] {
		    const bool active = platform::IsAppActive();
		    // Acts on a change only. wasActive_ starts as true, so a game that is active from the
		    // start gets no activation call, while its first loss of focus is reported.
		    if (active != wasActive_) {
			    wasActive_ = active;
			    if (active)
				    DXTimer1Activate();
			    else
				    DXTimer1Deactivate();
		    }
	    },
	    [] { return false; });
	// The sockets deliver their events on the main thread between frames.
	socketPoller_ = platform_.GetLoop().AddPoller(
	    [this] {
		    // Both objects are used without a null check, so FormDestroy removes this poller
		    // before it releases either of them.
		    connection_->Socket().Poll();
		    status_->Socket().Poll();
	    },
	    // Idle sockets have nothing to deliver; window events wake the loop by themselves.
	    [this] { return connection_->Socket().Active() || status_->Socket().Active(); },
	    // Active ones are polled when their input arrives, where the loop can wait on it.
	    [this](std::vector<platform::WaitHandle> &handles) {
		    // An inactive socket is passed over. One active socket without a wait handle makes the
		    // whole answer false, even when the other's handle has already been added.
		    for (const platform::GameSocket *socket : { &connection_->Socket(), &status_->Socket() }) {
			    platform::WaitHandle handle;
			    if (!socket->Active()) continue;
			    if (!socket->WaitHandleOf(handle)) return false;
			    handles.push_back(handle);
		    }
		    return true;
	    });
}

void TForm1::StepE9()
{
	marker_ = "e9";
	Make("TMap");
	WireConnection();
	ctrl_->LoggedIn = 0;
	ctrl_->InGame = 0;
	ctrl_->ConnectionLost = 0;
	Make("TEventManage");
	Make("TGround");
}

void TForm1::StepE10()
{
	marker_ = "e10";
	// The developer panel and its floating panels, placed and hidden.
	MakeDevPanel(*this);
	Make("TThingManage");
	// The second value is the global name. TJarvo_DragItem is made twice, so its two objects need
	// names to be told apart; the other entries need none.
	static constexpr std::pair<const char *, const char *> kSteps[] = {
		{ "TUtensilManage", nullptr },
		{ "TStructManage", nullptr },
		{ "TRoadManage", nullptr },
		{ "TAirManage", nullptr },
		{ "TFarmerManage", nullptr },
		{ "TWorldVillageManage", nullptr },
		{ "TStudentManage", nullptr },
		{ "TPillarManage", nullptr },
		{ "TGdThingManage", nullptr },
		{ "TJarvo_DragItem", "DragItem1" },
		{ "TJarvo_DragItem", "DragItem2" },
		{ "TBankThingManage", nullptr },
		{ "TINNManage", nullptr },
		{ "TZello_CampManage", nullptr },
		{ "TGdTownManage", nullptr },
		{ "TAllFormManager", nullptr },
		{ "TMorla_ShoppingManager", nullptr },
		{ "TMorla_MaidManager", nullptr },
		{ "TMorla_EffectManage", nullptr },
	};
	int step = 0;
	for (const auto &[className, global] : kSteps) {
		// Counts from 1, so the markers run from e10-1 to e10-19 in table order; inserting an
		// entry shifts the numbers after it. A failure before the loop is reported as plain "e10".
		marker_ = "e10-" + std::to_string(++step);
		// A null name is turned into an empty one, because a std::string_view must not be built
		// from a null pointer.
		Make(className, global != nullptr ? global : "");
	}
}

void TForm1::StepE14()
{
	marker_ = "e14";
	MakeSpecActionSet(*managers_);
	// Starts as the whole screen, which relies on the size read in e4.
	ZoomRect = { 0, 0, ScreenWidth, ScreenHeight };
	StatusConnection::ClearTables();
	VolumeMode = 0;
	for (const char *name : { "BattleList1", "BattleList2", "MovieList" })
		Make("TStringList", name);
	Make("Fivra_StarSystem");
	Make("TEffectLight");
	// An exception earlier in the creation skips this call, so no tick starts over managers that
	// were not made.
	InitMMXTimer();
	TitleMusicOn = 1;
	Mp3Player = std::make_unique<TMp3Player>(options_.audio);
}

// Releases things in order of use: whatever holds a pointer or reference goes before the object it
// points to. It must also cope with a creation that stopped half way, hence the null checks;
// resetting an empty unique_ptr does nothing.
void TForm1::FormDestroy()
{
	// The destructor calls this too, so an explicit teardown before it must not run twice.
	if (destroyed_) return;
	destroyed_ = true;
	// The loader uses the cache, the fonts and the tables: it ends first.
	LoadingThread.reset();
	StopTimer();
	platform_.GetLoop().SetHandler(MsgLoaderFrame, nullptr);
	// Leaving a bath and stopping a work item: written now, as the socket closes below.
	if (connect_ && net::FConnect == connect_.get()) {
		connect_->SendMessage(23, 52, 0);
		connect_->SendMessage(23, 54, 0);
		if (connection_) connection_->FlushSendQueue();
	}
	// ctrl_ is null when the creation failed before e4 made it; outside the game world there are
	// no layouts to save.
	if (ctrl_ && ctrl_->InGame != 0) HudSaveChatLayouts();
	// The player object goes with the loaded objects below: its chat lines are written first.
	SavePlayerChatLog();
	// A running battle ends while the worlds its teardown reaches (windows, minimap frames,
	// the connection, the clock and the pictures) are still installed.
	FreeBattleField();
	// Removed one by one from the back, the reverse of the order in e4, so a later world may still
	// use an earlier one as it goes. Clearing the vector would not promise that order.
	while (!worlds_.empty())
		worlds_.pop_back();
	platform_.GetLoop().SetCloseHandler(nullptr);
	// An id of 0 means the poller was never added. Both go before the sockets are released, since
	// the socket poller's callbacks use connection_ and status_.
	for (std::uint32_t *poller : { &socketPoller_, &activityPoller_ }) {
		if (*poller == 0) continue;
		platform_.GetLoop().RemovePoller(*poller);
		*poller = 0;
	}
	forumClient_.reset();
	// From here on, closing the socket no longer calls back into a window that is being taken
	// apart. The object itself stays until the managers are gone.
	if (connection_) connection_->Socket().OnDisconnect = nullptr;
	status_.reset();
	FreeLoadedObjects();
	managers_->FreeAll();
	// The global is cleared only if it still points to this window's object, so another owner's
	// pointer is left alone. The other globals below follow the same rule.
	if (net::FConnect == connect_.get()) net::FConnect = nullptr;
	// The disconnect steps run while connect_ still exists, though no longer through
	// net::FConnect.
	if (options_.wiring != nullptr)
		for (const auto &step : options_.wiring->disconnect)
			step();
	connect_.reset();
	// Goes before ctrl_, to which it holds a reference.
	connection_.reset();
	if (FCtrl == ctrl_.get()) FCtrl = nullptr;
	ctrl_.reset();
	if (fMouse == mouse_.get()) fMouse = nullptr;
	mouse_.reset();
	MouseInfo.reset();
	MouseInfo2.reset();
	MediaPlayer1.reset();
	MediaPlayer2.reset();
	Mp3Player.reset();
	FreeSound();
	FreeVoicePacks();
	if (DrawFontInstance() == Font.get()) SetDrawFontInstance(nullptr);
	Font.reset();
	if (GetPicCache() == PicCache.get()) SetPicCache(nullptr);
	// The cache was given picHost_ as a plain pointer, so it has to go first.
	PicCache.reset();
	picHost_.reset();
	FreePixelRuns();
	FreeDataTables();
	// The journal lets go of its target before the buffers are emptied; the cache and the font,
	// which also pointed into BackBuffer, are already gone.
	TheFrameJournal().SetTarget(nullptr, 0);
	BackBuffer.clear();
	StillBuffer.clear();
	SurfaceBuffer.clear();
	soundHost_.reset();
	// What the session handed to the save writer (its teardown included) is on the disk
	// before the program goes on to end.
	platform::FlushGameFileSaves();
}

} // namespace orvel
