// The game connection's byte stream: framing, the queues, the paced writer, the socket
// events and the keep-alive.
#include "shell/GameConnection.h"

#include "base/Log.h"
#include "hud/HudWindows.h"
#include "hud/Kestu_WillCloseForm1.h"
#include "login/LoginRoad.h"
#include "net/NetErrors.h"
#include "net/WireFrame.h"
#include "platform/Clock.h"
#include "shell/AutoPlayShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/ShellHooks.h"

namespace orvel {

GameConnection::GameConnection(TFCtrl &ctrl, ShellHooks &hooks) : ctrl_(ctrl), hooks_(hooks)
{
	socket_.OnConnect = [this] { ClientSocket1Connect(); };
	socket_.OnRead = [this](std::string_view received) { ClientSocket1Read(received); };
	socket_.OnDisconnect = [this] { ClientSocket1Disconnect(); };
	socket_.OnError = [this](int code) { ClientSocket1Error(code); };
}

void GameConnection::Hobra_AddSedQueue(std::string body)
{
	if (body.size() > MaxFrameBody)
		throw net::RangeError("message body of " + std::to_string(body.size()) + " bytes is over 65535");
	if (CaptureNextBody) {
		CapturedBody = body;
		CaptureNextBody = false;
	}
	sendQueue_.push_back(BuildFrame(body));
}

int GameConnection::Write(std::string_view bytes) { return send_ ? send_(bytes) : socket_.Send(bytes); }

void GameConnection::Hobra_DelSedQueue()
{
	if (sendQueue_.empty())
		return;
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, ctrl_.LastSendTick) < SendPacingMs)
		return;
	WriteHead();
	ctrl_.LastSendTick = now;
}

int GameConnection::WriteHead()
{
	std::string &head = sendQueue_.front();
	const int accepted = Write(TFCtrl::EncodeText(head, 0));
	if (accepted >= static_cast<int>(head.size()))
		sendQueue_.pop_front();
	else if (accepted > 0)
		head.erase(0, static_cast<std::size_t>(accepted)); // the rest goes out before any other frame
	return accepted;
}

void GameConnection::FlushSendQueue()
{
	if (sendQueue_.empty()) return;
	while (!sendQueue_.empty() && WriteHead() > 0) { }
	ctrl_.LastSendTick = platform::TickCount();
}

void GameConnection::Hobra_AddRevQueue(std::string body) { recvQueue_.push_back(std::move(body)); }

void GameConnection::ReplaceRecvQueue()
{
	recvQueue_ = {};
	++recvGeneration_;
}

void GameConnection::Hobra_DelRevQueue()
{
	if (recvQueue_.empty() || ctrl_.HoldFlag != 0)
		return;
	const std::size_t queued = recvQueue_.size();
	const std::uint64_t generation = recvGeneration_;
	int handed = 0;
	for (std::size_t i = 0; i < queued; ++i) {
		// A handler may queue more or replace the queue, so the body is taken out first.
		const std::string body = std::move(recvQueue_.front());
		if (!body.empty() && dispatch_) {
			// The dispatcher catches and notes what a handler raises (never the bytes of
			// login, password or security bodies); anything that still escapes is caught
			// here, so one body never stops the others.
			try {
				dispatch_(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
			} catch (...) {
				if (memoAdd_)
					memoAdd_("error: " + std::to_string(static_cast<std::uint8_t>(body[0])) + ", length "
					    + std::to_string(body.size()));
			}
		}
		if (generation != recvGeneration_ || recvQueue_.empty())
			return; // the return to login replaced the queue
		recvQueue_.pop_front();
		// A keep-alive answer only stamps the clock: a flood of them must not hold the
		// bodies that act, nor the next answer, behind the frame's budget.
		if (body.empty() || static_cast<std::uint8_t>(body[0]) != KeepAliveKind) ++handed;
		if (ctrl_.HoldFlag != 0 || handed >= MaxBodiesPerFrame)
			return;
	}
}

void GameConnection::CheckKeepAlive()
{
	if (!socket_.Connected())
		return;
	const std::uint32_t now = platform::TickCount();
	if (!KeepAliveFresh && platform::TicksSince(now, KeepAliveTime) < KeepAliveIntervalMs)
		return;
	KeepAliveFresh = false;
	if (KeepAlivePending != 0) {
		KeepAlivePending = 0;
		socket_.Close(); // runs the disconnect event
		return;
	}
	if (sendKeepAlive_)
		sendKeepAlive_();
	KeepAliveTime = now;
	KeepAlivePending = 1;
}

void GameConnection::ClientSocket1Connect()
{
	// A new connection starts with nothing of the last one: no partial frame, and no
	// body of the old stream that the frames have not handed over yet.
	ctrl_.RecvBuffer.Reset();
	ReplaceRecvQueue();
	if (login::AutoReconnectOn() && login::AutoLoginFlag() && login::ReconnectFlagSet())
		return;
	const std::string local = socket_.LocalAddress();
	if (memoAdd_) {
		memoAdd_("Use Server Port");
		memoAdd_(local);
	}
	ctrl_.ServerAddress = socket_.RemoteAddress();
	ctrl_.LocalAddress = local;
	if (login::AutoReconnectOn() && login::AutoLoginFlag())
		login::ReconnectConnected();
}

void GameConnection::ClientSocket1Read(std::string_view received)
{
	ctrl_.RecvBuffer.Feed(received, [this](std::string_view body) { Hobra_AddRevQueue(std::string(body)); });
}

void GameConnection::ClientSocket1Disconnect()
{
	if (memoClear_)
		memoClear_();
	ctrl_.LoggedIn = 0;
	TKestu_WillCloseForm1 *window = HudWindows().WillCloseForm;
	const bool lostShown = window != nullptr && window->Visible;
	const bool shown = login::AnyLoginWindowShown() || (ctrl_.InGame == 1 && !lostShown);
	if (shown) {
		const bool changeWindow = login::AccountChangeWindowShown();
		login::HideLoginWindows();
		if (changeWindow) {
			login::CancelAccountChangeWindow();
			hooks_.ShowNotice("Account cancel", 2000);
		}
		if (ctrl_.DisconnectReason.empty())
			ctrl_.DisconnectReason = "Unable to connect";
		if (window != nullptr) {
			window->DisconnectReason = &ctrl_.DisconnectReason;
			window->ShowConnectionLost(ctrl_.DisconnectReason);
		}
		ctrl_.ConnectionLost = 1;
		hooks_.SetTransition(1);
	} else if ((login::AutoReconnectOn() || AutoPlayRunning() || login::AutoLoginFlag())
	    && !login::ServerWindowShown()) {
		login::ShowServerWindowForReconnect();
	}
	// Frames not yet written are dropped, and so is a partial frame, which would
	// otherwise run into the next connection's stream. Whole bodies that came before the
	// close (a disconnect notice among them) are still handed over by the next frames.
	sendQueue_ = {};
	ctrl_.RecvBuffer.Reset();
}

void GameConnection::ClientSocket1Error(int &errorCode)
{
	socket_.Close();
	if (!login::ServerWindowShown()) {
		if (TKestu_WillCloseForm1 *window = HudWindows().WillCloseForm) window->ShowText("Server unavailable");
		if (login::PhoneLockShown()) {
			try {
				login::HidePhoneLock();
			} catch (...) {
				// a failure there is ignored
			}
		}
	}
	errorCode = 0;
}

} // namespace orvel
