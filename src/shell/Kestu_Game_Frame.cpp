// The 30 ms tick and the frame: its fixed order of work, presenting and flipping.
#include <algorithm>
#include <cstring>

#include "features/sceneevents/EventSteps.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "features/social/SocialSteps.h"
#include "features/travel/TravelSteps.h"
#include "gfx/Blit16.h"
#include "gfx/DrawFont.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/events/StorySteps.h"
#include "hud/ChatWindow.h"
#include "hud/Jarvo_SystemForm.h"
#include "login/LoginRoad.h"
#include "platform/AppState.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/DisplayFrame.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/InterfaceHooks.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Game.h"
#include "shell/Kestu_Game_Internal.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellHooks.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "tools/Hobra_GmForm.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/UiServices.h"
#include "world/FrameClock.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

constexpr std::uint32_t kDelayedLeaveMs = 3200;
constexpr std::uint32_t kDelayedSelectMs = 3100;
constexpr std::uint32_t kIdleEmoteMs = 30000;
constexpr std::uint32_t kGlyphCacheFreeMs = 60000;
constexpr std::size_t kMaxSurfaceChanges = 512;

// Runs `done` when it goes out of scope, however the scope is left.
template <typename Done> struct AtFrameEnd {
	Done done;
	~AtFrameEnd() { done(); }
};
// Clang before 17 deduces no aggregate's arguments by itself.
template <typename Done> AtFrameEnd(Done) -> AtFrameEnd<Done>;

// The present point of a journal's frame over back (its target) and surface (what the
// window shows; nothing when it has no picture yet): a partial frame is drawn, a still one
// checked where the journal checks. Whole leaves the draws and the copy to the caller.
FrameJournal::Present PlanJournaledPresent(
    FrameJournal &journal, std::uint16_t *back, std::uint16_t *surface, std::size_t pixels)
{
	const FrameJournal::Present plan = surface != nullptr ? journal.PlanPresent() : FrameJournal::Present::Whole;
	if (plan == FrameJournal::Present::Partial) journal.PresentPartial(back, surface);
	if (plan != FrameJournal::Present::Still) return plan;
	if (journal.Checking()) {
		// Drawn after all, the frame must give the picture on screen.
		journal.Flush();
		if (!std::equal(back, back + static_cast<std::ptrdiff_t>(pixels), surface)) journal.AddFault();
		ZeroPixels16(back, pixels);
	}
	journal.CountSkip();
	return plan;
}

// What the journal's last partial frame changed on the surface, as the window takes it.
std::vector<platform::Rect> ChangedParts(const FrameJournal &journal)
{
	std::vector<platform::Rect> parts;
	for (const JournalRect &r : journal.PresentedRects())
		parts.push_back({ r.left, r.top, r.right - r.left, r.bottom - r.top });
	return parts;
}

// Runs one step whose failure must not end the frame.
template <typename Step> void FrameGuarded(Step step)
{
	try {
		step();
	} catch (...) {
		// dropped: the frame goes on
	}
}

} // namespace

void TForm1::InitMMXTimer()
{
	platform::MainLoop &loop = platform_.GetLoop();
	loop.SetHandler(platform::kMsgTick, [this](std::uintptr_t, std::intptr_t) {
		WMMMSTimer();
		platform_.GetInput().FrameDone();
	});
	// The headless frame driver fires the timer itself; everywhere else the main loop's tick.
	if (platform_.Kind() != platform::PlatformKind::Headless) loop.StartTick(platform::kTickPeriodMs);
	// The headless runs (the road tests) check every frame the journal skips, unless they
	// time the frame.
	TheFrameJournal().SetChecking(platform_.Kind() == platform::PlatformKind::Headless && options_.frameCheck);
	timerStarted_ = true;
}

void TForm1::StopTimer()
{
	if (!timerStarted_) return;
	platform::MainLoop &loop = platform_.GetLoop();
	loop.StopTick();
	loop.SetReady(false);
	loop.SetHandler(platform::kMsgTick, nullptr);
	timerStarted_ = false;
}

void TForm1::WMMMSTimer()
{
	// The sound device moves on once a frame (the silent one by the clock).
	if (options_.audio != nullptr) options_.audio->Update();
	// The loop counts the tick as done whatever happens here.
	try {
		DXTimer1Timer();
	} catch (...) {
		// an exception that escapes the frame is dropped
	}
}

void TForm1::DXTimer1Timer()
{
	if (!IsReady() || !ctrl_ || !connection_) return;
	// The lights and effects of this frame run on its tick.
	FrameClock = platform::TickCount();
	// The surface is filled with 0 only when the frame ends without presenting over it.
	const AtFrameEnd settleClear { [this] {
		if (!surfaceClearPending_) return;
		ZeroPixels16(SurfaceBuffer.data(), std::min(SurfaceBuffer.size(), ScreenPixels()));
		surfaceClearPending_ = false;
		surfaceShown_ = false;
		surfaceChangesKnown_ = false;
	} };
	try {
		marker_ = "e1";
		if (!DelayedActionStep()) return;
		ChatWindowStep();
		marker_ = "e2";
		hooks_.HideMinimapWindows();
		TrimPictureMemory();
		Hobra_DelSedQueue();
		ReleaseReceiveHold();
		Hobra_DelRevQueue();
		// A save the writer's thread could not make shows its window's text now.
		platform::ReportFailedSaves();
		if (ReconnectStep()) return;
		if (ctrl_->InterserverFlag != 0) {
			DrawLoadingScreen(0);
			return;
		}
		hooks_.AutoItemStep();
		ClearBackBuffer();
		FrameTime = platform::TickCount();
		// The widgets time their notices, carets and hovers by the frame's time.
		SetFrameTime(FrameTime);
		hooks_.ClearStopObject();
		if (PicCache) PicCache->AgeSurfaces();
		if (ctrl_->InGame == 0) {
			OutsideGameFrame();
			return;
		}
		marker_ = "e3";
		InGameFrame();
	} catch (...) {
		// an exception ends the frame; the next tick starts a new one
	}
}

void TForm1::ReleaseReceiveHold()
{
	// A received body's hold (kinds 12, 101, 31/10) keeps the rest for a later frame and
	// through the screen transition it belongs to; once no transition runs, nothing else
	// could release it, since every body that might waits behind it.
	if (ctrl_->HoldFlag != 0 && TransKind == 0) ctrl_->HoldFlag = 0;
}

bool TForm1::DelayedActionStep()
{
	switch (DelayedAction) {
	case 0:
		return true;
	case 1:
	case 2:
		if (TimeHasPassed(kDelayedLeaveMs, 0, DelayedSince)) {
			TJarvo_SystemForm *system = SystemWindow();
			if (DelayedAction == 1) {
				if (system != nullptr) system->ReturnToSelect();
				hooks_.StopPositionalSounds();
				StopMusic();
			} else if (system != nullptr) {
				system->QuitGame();
			}
			DelayedAction = 0;
			DelayedSince = 0;
		}
		Flip();
		return false; // only the flip while it waits
	case 3:
	case 4:
		if (TimeHasPassed(kDelayedSelectMs, 0, DelayedSince)) {
			login::EnterAfterNameVoice(DelayedAction == 3 ? 1 : 2);
			DelayedAction = 0;
		}
		return true;
	default:
		DelayedAction = 0;
		return true;
	}
}

void TForm1::ChatWindowStep()
{
	platform::ChatWindow &chat = platform_.GetChatWindow();
	// The hints of the chat window's windows are drawn only while it is shown.
	SetChatWindowShown(chat.IsVisible());
	if (platform::IsAppMinimised() || !chat.IsVisible()) return;
	if (!ChatWindowDrawDue(chat.IsActive(), FrameClock, ChatDrawTime)) return;
	if (ChatBuffer.size() != BackBuffer.size()) {
		ChatBuffer.assign(BackBuffer.size(), 0);
		ChatSurface.assign(BackBuffer.size(), 0);
	}
	const platform::Rect bounds = chat.GetBounds();
	const int width = std::clamp(bounds.width, 0, 1024);
	const int height = std::clamp(bounds.height, 0, static_cast<int>(ChatBuffer.size() / 1024));
	// The window's picture has a journal of its own: a still chat window is not drawn
	// again, a changed one only where it changed.
	if (!chatJournal_) chatJournal_ = std::make_unique<FrameJournal>();
	FrameJournal &journal = *chatJournal_;
	journal.SetChecking(MainFrameJournal().Checking());
	{
		const UseFrameJournal use(journal);
		journal.SetTarget(ChatBuffer.data(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height), width);
		journal.BeginFrame();
		// A failed drawing of the window is logged and the frame goes on.
		try {
			if (picHost_) picHost_->TargetChat(width, height);
			if (PicCache) PicCache->SetBackBuffer(ChatBuffer.data());
			if (Font) Font->SetTarget(width, height, ChatBuffer.data());
			SetChatSurface({ ChatBuffer.data(), width, height });
			if (TJarvo_UIHandler *handler = ChatUIHandler()) {
				handler->PaintSimple();
				PresentToChatWindow(journal);
			}
		} catch (...) {
			TTuskel_TestForm::WriteErrorLog("test3", "", "", "", "");
		}
		journal.EndFrame(false); // a present closed it already
		if (picHost_) picHost_->TargetMain();
		if (PicCache) PicCache->SetBackBuffer(BackBuffer.data());
		if (Font) Font->SetTarget(ScreenWidth, ScreenHeight, BackBuffer.data());
	}
	// Its checks count with the main picture's.
	for (; chatJournalFaults_ < journal.Faults(); ++chatJournalFaults_)
		MainFrameJournal().AddFault();
	ChatDrawTime = FrameClock;
}

bool TForm1::ReconnectStep()
{
	// A return after a move between servers shows the loading screen until the character
	// is in again; the login road starts it once its wait is over.
	if (LoginStarted == 0 || !login::ReturnPending()) return false;
	login::LoginFrameStep(false);
	// A relogin that never connects gives up, or it would hold this screen.
	login::ConnectTimeoutStep(platform::TickCount());
	DrawLoadingScreen(login::InterserverLink() ? 1 : 0);
	if (ctrl_->InGame == 0) {
		SetSystemVolume(1);
		CheckStartMusic();
	}
	return true;
}

FrameJournal &TForm1::OpenFrameJournal()
{
	// The draws of the frame are journaled up to its present; a frame that draws what the
	// last one drew is not drawn again.
	FrameJournal &journal = TheFrameJournal();
	journal.SetTarget(BackBuffer.data(), ScreenPixels(), ScreenWidth);
	journal.BeginFrame();
	return journal;
}

void TForm1::OutsideGameFrame()
{
	FrameJournal &journal = OpenFrameJournal();
	const AtFrameEnd closeJournal { [&journal] { journal.EndFrame(false); } };
	StopStoryScene(); // a scene held past its script ends outside the game
	if (LoginStarted != 0) login::LoginFrameStep(false);
	CheckStartMusic();
	DrawLoginBackground();
	login::ConnectTimeoutStep(platform::TickCount());
	if (hooks_.TransitionRunning()) hooks_.Transition();
	DrawWebButton();
	FrameGuarded([&] { hooks_.WindowsUpdate(); });
	FrameGuarded([&] { hooks_.WindowsPaint(); });
	if (LoginStarted == 0) {
		login::LoginFrameStep(true);
		LoginStarted = 1;
	}
	hooks_.AboutSound();
	hooks_.CursorUpdate();
	PresentJournaledFrame();
	Flip();
}

void TForm1::PresentJournaledFrame()
{
	FrameJournal &journal = TheFrameJournal();
	const std::size_t pixels = ScreenPixels();
	const FrameJournal::Present plan = PlanJournaledPresent(
	    journal, BackBuffer.data(), SurfaceBuffer.size() >= pixels ? SurfaceBuffer.data() : nullptr, pixels);
	if (plan == FrameJournal::Present::Whole) {
		journal.EndFrame(true); // runs what it held
		CopyBackBufferToSurface(true);
		return;
	}
	if (plan == FrameJournal::Present::Partial) {
		NoteSurfaceChanges(ChangedParts(journal));
	}
	journal.EndFrame(true);
	// The surface shows the picture this present gives; the back buffer is clear again.
	journal.NoteTargetCleared();
	surfaceClearPending_ = false;
}

void TForm1::InGameFrame()
{
	FrameJournal &journal = OpenFrameJournal();
	const AtFrameEnd closeJournal { [&journal] { journal.EndFrame(false); } };
	if (!platform::IsAppMinimised() && SoundInitialised != 0) HandleSoundWindowFocus(platform::IsAppActive());
	// The game-master window's timed broadcasts, for developer and game-master ids.
	if (IdAllowsAction(static_cast<std::int32_t>(LocalPlayer().Id), 101) && GmForm != nullptr) GmForm->TickTimedMessages();
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, hooks_.LastInputTick()) > kIdleEmoteMs) {
		if (LocalPlayer().Idle == 0) {
			LocalPlayer().Idle = 1;
			SocialUseIdleEmote();
		}
	} else {
		LocalPlayer().Idle = 0;
	}
	if (platform::TicksSince(now, lastGlyphFree_) >= kGlyphCacheFreeMs) {
		if (Font) Font->FreeGlyphCaches();
		lastGlyphFree_ = now;
	}
	EventFrameSteps();
	TravelInstanceFrameStep();

	marker_ = "e4";
	const std::uint8_t mode = ctrl_->DisplayMode;
	if (mode == 1 || mode == 3 || mode == 4 || (mode == 2 && StillCopied != 0)) {
		if (StillCopied != 0) return; // the last frame stays on screen
		MoviePass();
		return;
	}
	hooks_.InGamePass(*this);
	CheckKeepAlive();
}

void TForm1::MoviePass()
{
	StopStoryScene();
	ClearRemainFieldTrans();
	FrameGuarded([&] { hooks_.WindowsUpdate(); });
	MovieFrame();
	FrameGuarded([&] {
		if (StoryChoiceState() == 0) hooks_.WindowsUpdate();
	});
	if (ctrl_->DisplayMode == 2) {
		std::copy(BackBuffer.begin(), BackBuffer.end(), StillBuffer.begin());
		StillCopied = 1;
	}
	MovieAfterFrame();
	FrameGuarded([&] { hooks_.WindowsPaint(); });
	DrawZoomed({ 0, 0, ScreenWidth, ScreenHeight });
	PresentBackBuffer(true);
	marker_ = "e5";
	hooks_.HideHudWindows();
	Flip();
	const int state = ctrl_->DisplayMode;
	if (state == 1 || state >= 3) {
		Flip();
		marker_ = "e6";
		hooks_.StoryScreenshotStep();
		return;
	}
	// The movie has ended. During a visit of the photo book only the movie goes: the book
	// plays its next story or opens again, and the scene, the interface and the queued
	// movies stay as they are.
	if (LocalPlayer().PhotoBook != 0) {
		FreeStoryMovie();
		SocialPhotoBookAfterStory();
		return;
	}
	// Otherwise the interface back, the zoom open, the movie freed and the next queued one
	// started in this same frame.
	ShowMainInterface(1, false);
	for (int step = 0; step < 10 && ZoomStep > 0; ++step)
		GrowZoomRect();
	MovieEnded();
}

void TForm1::CheckKeepAlive()
{
	if (connection_) connection_->CheckKeepAlive();
}

void TForm1::DrawWebButton()
{
	if (!PicCache || WebPic < 0) return;
	const std::int32_t top = hooks_.BrowserButtonState() * WebPicThirdHeight;
	PicCache->DrawPicRect(WebPic, 0, 555, { 0, top, WebPicWidth, top + WebPicThirdHeight }, true, 0);
}

void TForm1::ClearBackBuffer()
{
	// Left to the end of the frame: presenting overwrites the whole surface, which makes
	// the fill of a still screen's every frame a pass for nothing.
	surfaceClearPending_ = true;
}

void TForm1::PresentBackBuffer(bool Clear)
{
	// Any present but the journaled frame's own leaves a picture on screen that no
	// journaled frame drew.
	FrameJournal &journal = TheFrameJournal();
	if (journal.FrameOpen())
		journal.BypassingWrite();
	else
		journal.SurfaceReplaced();
	journal.CountPresentBypassing();
	CopyBackBufferToSurface(Clear);
}

void TForm1::CopyBackBufferToSurface(bool Clear)
{
	const std::size_t pixels = ScreenPixels();
	if (SurfaceBuffer.size() < pixels) return;
	TheFrameJournal().Flush();
	const int rows = ScreenWidth > 0 ? static_cast<int>(pixels / static_cast<std::size_t>(ScreenWidth)) : 0;
	const std::vector<platform::Rect> parts
	    = platform::CopyChangedParts(SurfaceBuffer.data(), BackBuffer.data(), ScreenWidth, rows, Clear);
	const std::size_t whole = ScreenWidth > 0 ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(ScreenWidth) : 0;
	bool tailChanged = false;
	if (whole < pixels) {
		// A back buffer shorter than the screen ends in part of a row.
		std::uint16_t *tail = BackBuffer.data() + whole;
		tailChanged = !std::equal(tail, tail + (pixels - whole), SurfaceBuffer.data() + whole);
		std::copy(tail, tail + (pixels - whole), SurfaceBuffer.data() + whole);
		if (Clear) std::fill(tail, tail + (pixels - whole), std::uint16_t { 0 });
	}
	if (tailChanged) {
		surfaceShown_ = false;
		surfaceChangesKnown_ = false;
	} else if (!parts.empty()) {
		// The loader's thread draws too; only the main thread keeps the list of parts.
		if (OnMainThread()) {
			NoteSurfaceChanges(parts);
		} else {
			surfaceShown_ = false;
			surfaceChangesKnown_ = false;
		}
	}
	surfaceClearPending_ = false;
	if (Clear) TheFrameJournal().NoteTargetCleared();
}

void TForm1::NoteSurfaceChanges(std::span<const platform::Rect> parts)
{
	// The window shows the surface it was given last: it needs only these parts.
	if (surfaceShown_.exchange(false)) {
		surfaceChanges_.clear();
		surfaceChangesKnown_ = true;
	}
	if (surfaceChangesKnown_) surfaceChanges_.insert(surfaceChanges_.end(), parts.begin(), parts.end());
	// Frames not flipped (a minimised window) pile up parts: past a screenful the window
	// compares instead.
	if (surfaceChanges_.size() > kMaxSurfaceChanges) {
		surfaceChanges_.clear();
		surfaceChangesKnown_ = false;
	}
}

void TForm1::PresentToChatWindow(FrameJournal &journal)
{
	platform::ChatWindow &chat = platform_.GetChatWindow();
	if (!chat.IsVisible()) return;
	const platform::Rect bounds = chat.GetBounds();
	const int width = std::clamp(bounds.width, 0, 1024);
	const int height = std::clamp(bounds.height, 0, static_cast<int>(ChatBuffer.size() / 1024));
	const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
	// ChatSurface is sized with ChatBuffer (ChatWindowStep).
	const bool journaled = journal.FrameOpen() && journal.InTarget(ChatBuffer.data());
	const FrameJournal::Present plan = journaled
	    ? PlanJournaledPresent(journal, ChatBuffer.data(), ChatSurface.data(), pixels)
	    : FrameJournal::Present::Whole;
	if (plan == FrameJournal::Present::Whole) {
		journal.EndFrame(true); // runs what it held
		const std::vector<platform::Rect> parts
		    = platform::CopyChangedParts(ChatSurface.data(), ChatBuffer.data(), width, height, true);
		// The window has the last picture, unless this is the first of its size.
		const platform::Size size { width, height };
		if (chatPresented_ != size)
			chat.Present(ChatSurface.data(), width, height, width * 2);
		else if (!parts.empty())
			chat.PresentChanged(ChatSurface.data(), width, height, width * 2, parts);
		chatPresented_ = size;
	} else if (plan == FrameJournal::Present::Partial) {
		chat.PresentChanged(ChatSurface.data(), width, height, width * 2, ChangedParts(journal));
	}
	journal.EndFrame(true);
	if (journaled) journal.NoteTargetCleared();
}

void TForm1::RestoreStillFrame()
{
	JournalBypass(BackBuffer.data());
	std::copy(StillBuffer.begin(), StillBuffer.end(), BackBuffer.begin());
}

void TForm1::DrawZoomed(const TRect &Rect)
{
	JournalBypass(StillBuffer.data(), BackBuffer.data()); // reads the picture drawn so far
	std::copy(BackBuffer.begin(), BackBuffer.end(), StillBuffer.begin());
	const std::int32_t pitch = ScreenWidth * 2;
	ScaleCopy16(BackBuffer.data(), StillBuffer.data(), pitch, pitch, { 0, 0, ScreenWidth, ScreenHeight }, Rect,
	    ScreenHeight, ScreenHeight);
}

void TForm1::PanZoomRect()
{
	if (ZoomStep == 0) return;
	const platform::Point at = platform_.GetInput().MousePosition(platform::WindowId::Main);
	if (at.x >= 0 && at.x <= 10 && ZoomRect.Left - 10 >= 0) {
		ZoomRect.Left -= 10;
		ZoomRect.Right -= 10;
	}
	if (at.x >= ScreenWidth - 10 && at.x <= ScreenWidth && ZoomRect.Right + 10 <= ScreenWidth) {
		ZoomRect.Left += 10;
		ZoomRect.Right += 10;
	}
	if (at.y >= 0 && at.y <= 10 && ZoomRect.Top - 10 >= 0) {
		ZoomRect.Top -= 10;
		ZoomRect.Bottom -= 10;
	}
	if (at.y >= ScreenHeight - 10 && at.y <= ScreenHeight && ZoomRect.Bottom + 10 <= 600) {
		ZoomRect.Top += 10;
		ZoomRect.Bottom += 10;
	}
}

void TForm1::Flip()
{
	if (platform::IsAppMinimised() || SurfaceBuffer.empty()) return;
	if (OnMainThread()) {
		platform::Display &display = platform_.GetDisplay();
		if (surfaceShown_.exchange(true))
			display.PresentUnchanged(SurfaceBuffer.data(), ScreenWidth, ScreenHeight, ScreenWidth * 2);
		else if (surfaceChangesKnown_)
			display.PresentChanged(SurfaceBuffer.data(), ScreenWidth, ScreenHeight, ScreenWidth * 2, surfaceChanges_);
		else
			display.Present(SurfaceBuffer.data(), ScreenWidth, ScreenHeight, ScreenWidth * 2);
		surfaceChanges_.clear();
		surfaceChangesKnown_ = false;
		return;
	}
	// The loader draws on its own thread; the window shows its frames on the main one.
	bool post = false;
	{
		std::lock_guard lock(loaderFrameMutex_);
		loaderFrame_.assign(SurfaceBuffer.begin(), SurfaceBuffer.begin() + static_cast<std::ptrdiff_t>(ScreenPixels()));
		post = !loaderFramePosted_;
		loaderFramePosted_ = true;
	}
	if (post) platform_.GetLoop().PostMessage(MsgLoaderFrame);
}

void TForm1::ShowLoaderFrame()
{
	std::vector<std::uint16_t> frame;
	{
		std::lock_guard lock(loaderFrameMutex_);
		frame.swap(loaderFrame_);
		loaderFramePosted_ = false;
	}
	if (!frame.empty() && frame.size() >= static_cast<std::size_t>(ScreenWidth) * ScreenHeight) {
		platform_.GetDisplay().Present(frame.data(), ScreenWidth, ScreenHeight, ScreenWidth * 2);
		surfaceShown_ = false; // the window shows the loader's picture now
		surfaceChangesKnown_ = false;
	}
}

} // namespace orvel
