// The main window TForm1 (client shell): the owner of the running game. Its creation
// builds every long-lived object in the steps e1 to e16 and starts the loader and the
// 30 ms tick; each tick runs one frame in a fixed order; it carries the game connection's
// queues and the drawing buffers. Declarations only: the work is split over the
// Kestu_Game_*.cpp files by concern.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <span>
#include <vector>

#include "gfx/GfxTypes.h"
#include "net/ConnectionState.h"
#include "net/SendSink.h"
#include "platform/Display.h"
#include "platform/Keys.h"
#include "shell/Kestu_Ctrl.h"

namespace orvel::platform {
class AudioDevice;
class Platform;
struct InputEvent;
} // namespace orvel::platform

namespace orvel::net {
class BodyReader;
class DefaultSendRandom;
class TFConnect;
} // namespace orvel::net

namespace orvel {

class GameConnection;
class ManagerSet;
class FrameJournal;
class ShellHooks;
class StatusConnection;
struct StartupWiring;
class TDrawFont;
class TGetUrl;
class TJarvo_CachePicDB;
class TLoadingThread;
class TMediaPlayer;
class TMp3Player;
class TfMouse;
class TMouseInfo;
class TForm1;

// The start-up loader's work, run on the loading thread once the creation is done.
// It ends by calling TForm1::SetReady.
class StartupLoader {
public:
	virtual ~StartupLoader() = default;
	virtual void LoadMenu(TForm1 &form) = 0;
};

struct TForm1Options {
	std::vector<std::string> args; // the game's command-line parameters
	platform::AudioDevice *audio = nullptr;
	StartupLoader *loader = nullptr; // nullptr: the stand-in loader
	std::uint32_t standInLoadPauseMs = 0; // the stand-in loader's pause between redraws
	bool frameCheck = true; // headless: each skipped or partial frame checked against a whole redraw
	const StartupWiring *wiring = nullptr; // the subsystems' glue (src/wiring); nullptr: none
};

// Every game name is relative to the game folder, so the program folder is empty.
extern std::string AppPath;
extern std::uint16_t TextMode; // 0 simplified (GB2312), 1 traditional (Big5)
// The screen size; defined with the widget framework, which centres windows by it.
extern std::uint16_t ScreenWidth;
extern std::uint16_t ScreenHeight;
extern std::uint16_t ScreenHalfWidth;
extern std::uint16_t ScreenHalfHeight;
// The current server of the server information message.
extern std::uint16_t CurrentServerNumber;
extern std::uint8_t CurrentServerFlag;
extern std::string CurrentServerName;

inline constexpr std::size_t BufferBytes = 1572864; // 1024 x 768 16-bit pixels
inline constexpr std::uint32_t MsgLoaderFrame = 0x8003; // a loading-screen frame to show

class TForm1 final : public net::SendSink, public net::ConnectionState, public CtrlHost {
public:
	TForm1(platform::Platform &platform, ShellHooks &hooks, TForm1Options options);
	// Runs the teardown when it has not run yet.
	~TForm1() override;
	TForm1(const TForm1 &) = delete;
	TForm1 &operator=(const TForm1 &) = delete;

	// ---- Creation and teardown (Kestu_Game_Create.cpp).
	// The creation steps e1 to e16. False when a step of e1 to e14 failed: the
	// "Pendro error: " box has been shown and the client must end.
	bool FormCreate();
	void FormDestroy();
	const std::string &StepMarker() const { return marker_; }
	// Receives the progress texts of the creation and the loader; keeps nothing.
	void LogStep(std::string_view Text);
	void WindowsKind(std::uint8_t Mode);
	void InitialDXDraw();

	// ---- Window life (Kestu_Game_Window.cpp).
	// The close button, the close message 0x8001 and the restart path.
	void RequestClose();
	// Asks "Want to quit?" unless CloseMode is 2; true when the window closes.
	bool FormClose();
	void DXTimer1Activate();
	void DXTimer1Deactivate();
	void DXDraw1RestoreSurface();
	void SetSystemVolume(std::uint8_t Mode);
	void CheckStartMusic();
	// Posts the close message to the program's windows.
	void PostCloseToWindows();

	// ---- The tick and the frame (Kestu_Game_Frame.cpp).
	void InitMMXTimer();
	void StopTimer();
	bool TimerStarted() const { return timerStarted_; }
	// The handler of the tick message: one frame; whatever it raises is dropped.
	void WMMMSTimer();
	void DXTimer1Timer();
	void PresentBackBuffer(bool Clear);
	// Opens the frame journal's frame over the back buffer.
	FrameJournal &OpenFrameJournal();
	// The present of a journaled frame: skipped when the frame drew what is on screen.
	void PresentJournaledFrame();
	// The chat window's frame of `journal` (its picture's own) to the window.
	void PresentToChatWindow(FrameJournal &journal);
	void RestoreStillFrame();
	void DrawZoomed(const TRect &Rect);
	void PanZoomRect();
	// Shows the display surface unless the window is minimised.
	void Flip();
	// The keep-alive of the game connection (the last step of the in-game pass).
	void CheckKeepAlive();

	// ---- The loading screen and the loader (Kestu_Game_Loading.cpp).
	void DrawLoadingScreen(std::uint8_t Mode);
	void LoadMenu();
	// The loader's last step: frames and input may run from now on.
	void SetReady();
	// Sets ContentLevel and ExpansionFlags from the size of "jma\001.jma".
	void CheckContentLevel();
	// Creates the 169 sprite sets, then gives them their first picture numbers.
	void PreloadSpriteSets();
	void AssignFirstPicNos();
	void FreeSpriteSets();
	// Teardown of what the loader made besides the managers: sprite sets, cursor, routers.
	void FreeLoadedObjects();
	bool IsReady() const { return Ready.load(std::memory_order_acquire) != 0; }

	// ---- Screen transitions and frame effects (Kestu_Game_Transition.cpp).
	// Starts transition Kind 0..17; a callback left by the last one runs first.
	void SetTransition(std::uint8_t Kind);
	// One step of the running transition, after the scene is drawn.
	void Transition();
	void CopyBufToStillBuf(bool Unused = false);
	void CopyBufToGridBuf();
	void freeGridBuf();
	// Kind 16 ends at once and runs its callback.
	void ClearRemainFieldTrans();
	void GrowZoomRect();
	void ShrinkZoomRect();
	// Colour-keyed copy of SrcRect of a 16-bit block onto the back buffer at X, Y.
	void DrawBitsKeyed(
	    const std::uint16_t *SrcBits, std::int32_t SrcPitchBytes, std::int32_t X, std::int32_t Y, const TRect &SrcRect);
	// The ground marker of a walking click at a map point, and its battle twin.
	void StartClickArrow(std::int32_t MapX, std::int32_t MapY);
	void MouseArrowPlay();
	void BattleArrowPlay();
	// MouseMode := Kind; the surface's system cursor from the cursor table.
	void SetupMouse(std::uint8_t Kind);
	// Mode 1: 1024 by 748; any other: 800 by 600.
	void ChangeScreenSize(std::int32_t Mode);
	// Saves the shown screen as "photo\" + stamp + ".bmp" with its ".bft" record and shows
	// where; raises when a file cannot be written.
	void GetPicAndSave2();

	std::uint8_t TransKind = 0;
	std::uint8_t TransStep = 0;
	std::uint8_t TransCovered = 0;
	std::uint8_t TransDone = 0;
	std::uint32_t TransStart = 0; // tick count of the start
	std::function<void()> TransCallback;
	std::int8_t SystemCursor = -1; // the cursor table's value shown over the surface
	// Kinds 7 to 14: the back buffer cut into 20 x 15 tiles of 40 x 40 pixels, tile (c, r)
	// at (c x 15 + r) x 1,600, and the falling tiles' speeds.
	std::vector<std::uint16_t> GridBuffer;
	std::array<std::array<std::int32_t, 15>, 20> FallSpeeds {};

	// ---- The in-game frame pass and its per-frame routines (Kestu_Game_InGame.cpp,
	// AutoItemUse.cpp, Ambience.cpp).
	// The last branch of a frame in the world: scene or battle, managers, presenting.
	void InGamePass();
	// Bottles, listed items, worn equipment and throw-aways of auto-play, once a frame.
	void AutoItemStep();
	// The scene's positional ambient sounds and the music, at most every 500 ms.
	void AboutSound();
	// The developers' debug overlays of the scene.
	void AboutTest();
	// Hides the main interface windows while a story movie plays.
	void HideHudWindows();

	// ---- Main window input (Kestu_Game_Input.cpp, Kestu_Game_Keys.cpp, KeyboardWalk.cpp).
	// Hands one event of the platform's main window to its handler below.
	void HandleInputEvent(const platform::InputEvent &Event);
	void DXDraw1MouseDown(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	// A press on a city map by the city's placement mode, item mode and button; true when the
	// city took it.
	bool CityPress(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	void DXDraw1MouseUp(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	void DXDraw1MouseMove(platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	void DXDraw1Click();
	void DXDraw1DblClick();
	void FormMouseWheelUp(platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	void FormMouseWheelDown(platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	void FormKeyDown(std::uint16_t &Key, platform::ShiftState Shift);
	void DXDraw1KeyDown(std::uint16_t &Key, platform::ShiftState Shift);
	void FormKeyUp(std::uint16_t &Key, platform::ShiftState Shift);
	void WMChar(std::uint8_t Ch);
	// True when the key was a hot key of the game (the next character is then dropped).
	bool HandleHotKeys(std::uint16_t Key, platform::ShiftState Shift);
	// Arrow keys held turn into a walk target 80 pixels away, at most every 400 ms.
	void KeyboardWalk();
	// The developer panel's small-map check box.
	bool SmallMapWanted() const;

	std::uint8_t SkipNextChar = 0;
	std::uint8_t BrowserBtnState = 0; // the web button: 0 normal, 1 pointer over it, 2 pressed
	std::uint32_t LastInputTick = 0; // the last press, wheel turn or key press
	std::uint8_t WalkCursorFlag = 0; // hold-to-walk: from a second's press to the next press
	double WalkCursorTime = 0;
	double AmbienceTime = 0; // when the ambience step last ran (date-time)

	// ---- The game connection (Kestu_Game_Net.cpp).
	void Hobra_AddSedQueue(std::string body) override;
	void Hobra_DelSedQueue();
	void Hobra_AddRevQueue(std::string body);
	void Hobra_DelRevQueue();
	// The frame tick's release of a hold that no transition keeps (before the hand-over).
	void ReleaseReceiveHold();
	// Kind 1, sub-code 9: the chosen server's number, flag and name.
	void HandleServerInfo(net::BodyReader &body);
	GameConnection &Connection() { return *connection_; }
	bool HasConnection() const { return connection_ != nullptr; }
	StatusConnection &Status() { return *status_; }
	TGetUrl &ForumClient() { return *forumClient_; }

	// net::ConnectionState
	void SetKeepAlivePending(bool pending) override;
	void SetKeepAliveTime(std::uint32_t tick) override;
	void SetLoggedIn(bool loggedIn) override;
	void SetDisconnectReason(std::string_view reason) override;
	void ShowDisconnectNotice(const net::DisconnectNotice &notice) override;
	void StopAutoReconnect() override;
	void ClearPendingRelogin() override;
	void SendConnectStart() override;
	std::uint8_t HoldFlag() const override;
	void SetHoldFlag(std::uint8_t value) override;
	std::uint8_t DisplayMode() const override;
	void SetDisplayMode(std::uint8_t mode) override;
	void EnterWorld() override;
	void RestoreQuestionBox() override;
	void ClearStillCopied() override;

	// CtrlHost
	void CancelDelayedAction() override;
	bool LocalPlayerIsStaff() const override;

	// ---- The hidden debug memo.
	void AddMemoLine(std::string_view line);
	std::vector<std::string> Memo1() const;
	void ClearMemo();

	// ---- Fields.
	std::string Caption = "Orvel Online"; // the main window's caption
	std::uint8_t ScreenMode = 0; // 1 full screen, 2 window
	std::uint8_t MemoryMode = 0; // 0 full, 1 half, 2 short
	std::uint8_t TitleMusicOn = 0;
	std::uint8_t CloseMode = 0; // 0 ask, 1 refused, 2 close without asking
	std::uint8_t VolumeMode = 0;
	std::uint8_t UnattendedMode = 0; // 2 while auto-play runs the game unattended ("Hanging mode")
	// Makes an item icon's drag show the model's or the body type's icon. Only the drag start
	// reads it; no option, window, message or start-up step sets it (searched them all), so
	// it stays clear.
	std::uint8_t AltPictureFlag = 0;
	std::atomic<std::uint8_t> Ready { 0 };
	std::int32_t WebPic = -1;
	std::int32_t WebPicWidth = 0;
	std::int32_t WebPicThirdHeight = 0;
	TRect ZoomRect;
	std::int32_t ZoomStep = 0;
	bool Pic555 = false;

	// The loading screen.
	std::int32_t LoadStartupPic = -1;
	std::int32_t LoadBackPic0 = -1;
	std::int32_t LoadBackPic1 = -1;
	std::int32_t LoadAnimPic = -1;
	std::int32_t LoadAnimPicWidth = 0;
	std::int32_t LoadAnimPicHeight = 0;
	std::int32_t LoadBarBackPic = -1;
	std::int32_t LoadBarFrontPic = -1;
	std::int32_t LoadStep = 0;
	std::int32_t LoadAnimFrame = 0;
	std::uint32_t LoadAnimTime = 0;

	// The frame.
	std::uint8_t DelayedAction = 0;
	// While set, Escape closes no window.
	std::uint8_t WindowClosingBlock = 0;
	double DelayedSince = 0;
	std::uint32_t ChatDrawTime = 0;
	std::uint32_t FrameTime = 0;
	std::uint8_t LoginStarted = 0;
	std::uint8_t StillCopied = 0;

	// The 16-bit buffers (1,572,864 bytes each) and the display surface.
	std::vector<std::uint16_t> BackBuffer;
	std::vector<std::uint16_t> StillBuffer;
	std::vector<std::uint16_t> SurfaceBuffer;
	// The chat window's own picture, so that painting it leaves the main frame's buffer
	// (and what its journal knows of it) alone; made when the window is first drawn.
	std::vector<std::uint16_t> ChatBuffer;
	// What the chat window shows: the partial frames of its journal are drawn into it.
	std::vector<std::uint16_t> ChatSurface;

	// Objects of the creation that the shell uses itself.
	std::unique_ptr<TJarvo_CachePicDB> PicCache;
	std::unique_ptr<TDrawFont> Font;
	std::unique_ptr<TMediaPlayer> MediaPlayer1;
	std::unique_ptr<TMediaPlayer> MediaPlayer2;
	std::unique_ptr<TMp3Player> Mp3Player;
	std::unique_ptr<TLoadingThread> LoadingThread;
	std::unique_ptr<TMouseInfo> MouseInfo;
	std::unique_ptr<TMouseInfo> MouseInfo2;

	ManagerSet &Managers() { return *managers_; }
	ShellHooks &Hooks() { return hooks_; }
	platform::Platform &GetPlatform() { return platform_; }
	const TForm1Options &Options() const { return options_; }
	// Whether the window may be closed now (window mode greys the close out until
	// loading is done).
	bool CloseEnabled() const { return closeEnabled_.load(); }

private:
	// Copies the changed blocks of the back buffer to the surface, clearing it when asked.
	void CopyBackBufferToSurface(bool Clear);
	// The surface changed in `parts` since the window last showed it.
	void NoteSurfaceChanges(std::span<const platform::Rect> parts);
	class PicHost;
	class Notice;
	class SoundHostImpl;
	friend class SoundHostImpl;

	// Creation steps.
	void StepE1();
	void StepE2();
	void StepE3();
	void StepE4();
	void StepE5();
	void StepE6();
	void StepE7();
	void StepE8();
	void StepE9();
	void StepE10();
	void StepE14();
	void Make(std::string_view className, std::string_view globalName = {});
	void LoadLoadingPictures();
	void WireConnection();
	// Opens and plays the title music on MediaPlayer1; disables the player when it fails.
	void StartTitleMusic();

	// Input parts.
	void ResetPressCursor();
	bool CampPress();
	bool MapPress(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	void MapWalkPress(std::uint8_t Button, platform::ShiftState Shift, std::int32_t X, std::int32_t Y);
	bool MouseWheelGate();
	void RouteKeyDown(std::uint16_t &Key, platform::ShiftState Shift);
	void ClearChatPanes();

	// Frame parts.
	void CoveredBattleScene();
	void MapScene(bool minimised, bool movieBackground);
	void LateDrawing(bool minimised, bool inBattle, bool movieBackground, bool storyPlays);
	bool DelayedActionStep();
	void ChatWindowStep();
	bool ReconnectStep();
	void OutsideGameFrame();
	void InGameFrame();
	void MoviePass();
	void DrawWebButton();
	void ClearBackBuffer();
	std::size_t ScreenPixels() const;

	bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
	void ShowLoaderFrame();

	platform::Platform &platform_;
	ShellHooks &hooks_;
	TForm1Options options_;
	std::thread::id mainThread_;
	std::string marker_;
	bool created_ = false;
	bool destroyed_ = false;
	bool timerStarted_ = false;
	// The frame's fill of the surface, skipped when the frame presents over all of it.
	bool surfaceClearPending_ = false;
	// The main window shows the surface as it is: set by the flip that presented it,
	// cleared by whatever may change it since (the loader's frames flip from their thread).
	std::atomic<bool> surfaceShown_ { false };
	// The parts of the surface changed since the main window showed it, when every frame
	// since told them (surfaceChangesKnown_); otherwise the window compares.
	std::vector<platform::Rect> surfaceChanges_;
	// The chat window's picture's journal, and how many of its faults the main one counts.
	std::unique_ptr<FrameJournal> chatJournal_;
	int chatJournalFaults_ = 0;
	platform::Size chatPresented_; // the size of the chat window's last picture
	std::atomic<bool> surfaceChangesKnown_ { false };
	std::atomic<bool> closeEnabled_ { false };
	std::uint32_t lastGlyphFree_ = 0;

	mutable std::mutex memoMutex_; // the loader notes missing archives from its thread
	std::vector<std::string> memo_;
	std::unique_ptr<ManagerSet> managers_;
	std::unique_ptr<TFCtrl> ctrl_;
	std::unique_ptr<TfMouse> mouse_;
	std::unique_ptr<GameConnection> connection_;
	std::unique_ptr<StatusConnection> status_;
	std::unique_ptr<TGetUrl> forumClient_;
	std::unique_ptr<PicHost> picHost_;
	std::unique_ptr<Notice> notice_;
	std::unique_ptr<SoundHostImpl> soundHost_;
	std::vector<std::shared_ptr<void>> worlds_; // the interface's views of the shell (StartupWiring::worlds)
	std::unique_ptr<net::DefaultSendRandom> random_;
	std::unique_ptr<net::TFConnect> connect_;
	std::uint32_t socketPoller_ = 0;
	std::uint32_t activityPoller_ = 0;
	bool wasActive_ = true;

	std::mutex loaderFrameMutex_;
	std::vector<std::uint16_t> loaderFrame_;
	bool loaderFramePosted_ = false;
};

// The one main window; set while it exists.
extern TForm1 *Form1;

} // namespace orvel
