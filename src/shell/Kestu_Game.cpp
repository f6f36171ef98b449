// The main window: its globals, construction, the debug memo and the small helper
// classes.
#include "shell/Kestu_Game.h"

#include <algorithm>
#include <utility>

#include "gfx/DrawFont.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "hud/HudWindows.h"
#include "hud/Kestu_WillCloseForm1.h"
#include "login/LoginRoad.h"
#include "net/Kestu_Connect.h"
#include "net/SendRandom.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/InterfaceHooks.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/GameConnection.h"
#include "shell/GetUrl_1.h"
#include "shell/Jarvo_loadingThread.h"
#include "shell/Kestu_Game_Internal.h"
#include "shell/Managers.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRules.h"
#include "shell/StatusConnection.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/TMediaPlayer.h"
#include "sound/TMp3Player.h"
#include "world/IdKinds.h"

namespace orvel {

TForm1 *Form1 = nullptr;
std::string AppPath;
std::uint16_t TextMode = 1;
std::uint16_t ScreenHalfWidth = 400;
std::uint16_t ScreenHalfHeight = 300;
std::uint16_t CurrentServerNumber = 0;
std::uint8_t CurrentServerFlag = 0;
std::string CurrentServerName;

namespace {

// The memo keeps the newest lines; older ones go so a long run cannot fill memory.
constexpr std::size_t kMemoLines = 2000;

} // namespace

TForm1::TForm1(platform::Platform &platform, ShellHooks &hooks, TForm1Options options)
    : platform_(platform)
    , hooks_(hooks)
    , options_(std::move(options))
    , mainThread_(std::this_thread::get_id())
    , managers_(std::make_unique<ManagerSet>())
{
	Form1 = this;
}

TForm1::~TForm1()
{
	FormDestroy();
	if (Form1 == this) Form1 = nullptr;
}

void TForm1::AddMemoLine(std::string_view line)
{
	std::lock_guard lock(memoMutex_);
	if (memo_.size() >= kMemoLines)
		memo_.erase(memo_.begin(), memo_.begin() + static_cast<std::ptrdiff_t>(kMemoLines / 4));
	memo_.emplace_back(line);
}

std::vector<std::string> TForm1::Memo1() const
{
	std::lock_guard lock(memoMutex_);
	return memo_;
}

void TForm1::ClearMemo()
{
	std::lock_guard lock(memoMutex_);
	memo_.clear();
}

void TForm1::LogStep(std::string_view) { }

std::size_t TForm1::ScreenPixels() const
{
	return std::min(BackBuffer.size(), static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
}

std::pair<std::int32_t, std::int32_t> TForm1::PicHost::PlayerViewPosition() const
{
	return Player != nullptr ? std::pair { Player->MapX, Player->MapY } : std::pair { 0, 0 };
}

SurfaceView TForm1::PicHost::Surface()
{
	form_.surfaceShown_ = false; // drawn on
	form_.surfaceChangesKnown_ = false;
	// A picture on the surface that no journaled frame drew.
	if (TheFrameJournal().Intercepts()) TheFrameJournal().BypassingWrite();
	TheFrameJournal().SurfaceReplaced();
	return { form_.SurfaceBuffer.data(), Width(), Height(), Width() * 2 };
}

// The rules keep the one count of picture memory that their trim reads.
void TForm1::PicHost::AdjustPictureMemory(int mode, std::int64_t bytes) { orvel::AdjustPictureMemory(mode, bytes); }

bool TForm1::PicHost::PlayerIsRobotOrFlying() const { return LocalPlayerRobotOrFlying(); }

// The developer panel's "ChkUseSoft", checked from its making; before the panel is made
// the software path stands.
bool TForm1::PicHost::UseSoftwareDraw() const
{
	const TDevPanel *panel = DevPanel();
	return panel == nullptr || panel->Checked(DevBox::UseSoft);
}

void TForm1::Notice::ShowText(std::string_view text, int durationMs) { hooks_.ShowNotice(text, durationMs); }

// ---- The connection state the general receive handlers change.

void TForm1::SetKeepAlivePending(bool pending)
{
	if (connection_) connection_->KeepAlivePending = pending ? 1 : 0;
}

void TForm1::SetKeepAliveTime(std::uint32_t tick)
{
	if (connection_) connection_->KeepAliveTime = tick;
}

void TForm1::SetLoggedIn(bool loggedIn)
{
	if (ctrl_) ctrl_->LoggedIn = loggedIn ? 1 : 0;
}

void TForm1::SetDisconnectReason(std::string_view reason)
{
	if (ctrl_) ctrl_->DisconnectReason = std::string(reason);
}

void TForm1::ShowDisconnectNotice(const net::DisconnectNotice &notice)
{
	if (login::PhoneLockShown()) login::HidePhoneLock();
	// A client whose talk table is older than the update asks for the update's markers again.
	constexpr std::int64_t kUpdatedTalkTableSize = 830500;
	if (notice.buttons == net::DisconnectButtons::UpdateAndExit
	    && platform::GameFileSize("Data\\Talk.Dat") < kUpdatedTalkTableSize) {
		platform::DeleteGameFile("update3.dat");
		platform::DeleteGameFile("update2.dat");
	}
	if (TKestu_WillCloseForm1 *window = HudWindows().WillCloseForm; window != nullptr && ctrl_)
		window->DisconnectReason = &ctrl_->DisconnectReason;
	HudShowDisconnectNotice(notice);
}

std::uint8_t TForm1::HoldFlag() const { return ctrl_ ? ctrl_->HoldFlag : 0; }

void TForm1::SetHoldFlag(std::uint8_t value)
{
	if (ctrl_) ctrl_->HoldFlag = value;
}

std::uint8_t TForm1::DisplayMode() const { return ctrl_ ? ctrl_->DisplayMode : 0; }

void TForm1::SetDisplayMode(std::uint8_t mode)
{
	if (ctrl_) ctrl_->DisplayMode = mode;
}

void TForm1::EnterWorld()
{
	// The entry's steps (EnterWorld.cpp) also reset the keep-alive, so the first one goes
	// out on the first frame in the world. A failed entry has gone back to the server
	// choice: nothing of the world may follow it.
	if (ctrl_ && ctrl_->EnterWorld()) hooks_.EnterWorld();
}

void TForm1::RestoreQuestionBox() { hooks_.RestoreQuestionBox(); }

void TForm1::ClearStillCopied() { StillCopied = 0; }

void TForm1::CancelDelayedAction()
{
	DelayedAction = 0;
	DelayedSince = 0;
}

bool TForm1::LocalPlayerIsStaff() const { return IsGameMasterId(static_cast<std::int32_t>(LocalPlayer().Id)); }

} // namespace orvel
