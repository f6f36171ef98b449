// The game connection's byte stream (client shell): the game socket's events, the
// receive buffer and queue with its hand-over to the protocol dispatcher, the send
// queue with its paced writer, and the keep-alive. The main window owns one and
// forwards its legacy entry points (Hobra_AddSedQueue and the others) to it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Socket.h"

namespace orvel {

class TFCtrl;
class ShellHooks;

inline constexpr std::uint16_t GamePort = 6414;
inline constexpr std::uint32_t SendPacingMs = 100;
inline constexpr int MaxBodiesPerFrame = 50;
// The server's keep-alive answer; it does not count against the frame's 50.
inline constexpr std::uint8_t KeepAliveKind = 201;
inline constexpr std::uint32_t KeepAliveIntervalMs = 60000;

class GameConnection {
public:
	using Dispatch = std::function<void(std::uint8_t kind, std::string_view rest)>;
	using MemoLine = std::function<void(std::string_view line)>;
	// Writes bytes and returns how many the socket accepted (0 not connected, -1 would block).
	using SendFunction = std::function<int(std::string_view bytes)>;

	GameConnection(TFCtrl &ctrl, ShellHooks &hooks);
	GameConnection(const GameConnection &) = delete;
	GameConnection &operator=(const GameConnection &) = delete;

	// ClientSocket1: non-blocking, default port 6414; its events are bound here.
	platform::GameSocket &Socket() { return socket_; }
	// The protocol dispatcher (TFConnect.ReceiveMessage) and the hidden memo.
	void SetDispatcher(Dispatch dispatch) { dispatch_ = std::move(dispatch); }
	void SetMemo(MemoLine add, std::function<void()> clear)
	{
		memoAdd_ = std::move(add);
		memoClear_ = std::move(clear);
	}
	// The keep-alive message (kind 201, sub-code 0) through the message builder.
	void SetKeepAliveSender(std::function<void()> send) { sendKeepAlive_ = std::move(send); }
	// Replaces the socket's write (tests of partial writes); empty restores it.
	void SetSendFunction(SendFunction send) { send_ = std::move(send); }

	// Frames a body and appends it to the send queue; a body over 65,535 bytes raises
	// net::RangeError and nothing is queued.
	void Hobra_AddSedQueue(std::string body);
	// Writes at most one frame, or the unsent rest of one, at most once per 100 ms.
	void Hobra_DelSedQueue();
	// Writes every queued frame now, whatever the pacing, until the socket takes no more:
	// what the client sends last before it closes the socket (the leave message) must
	// reach the server, and the disconnect drops whatever is still queued.
	void FlushSendQueue();
	// Appends one received body to the receive queue.
	void Hobra_AddRevQueue(std::string body);
	// Hands up to 50 queued bodies to the dispatcher unless the hold flag is set.
	void Hobra_DelRevQueue();
	// Once the socket is connected: every 60,000 ms a keep-alive, or, when the last one
	// is unanswered, the socket is closed.
	void CheckKeepAlive();

	// Socket events (bound to the socket; public for tests of the event rules).
	void ClientSocket1Connect();
	void ClientSocket1Read(std::string_view received);
	void ClientSocket1Disconnect();
	void ClientSocket1Error(int &errorCode);

	std::deque<std::string> &SendQueue() { return sendQueue_; }
	std::deque<std::string> &RecvQueue() { return recvQueue_; }
	// A fresh, empty receive queue (the return to login); a hand-over running now stops.
	void ReplaceRecvQueue();

	std::uint32_t KeepAliveTime = 0; // tick count of the last keep-alive or its answer
	std::uint8_t KeepAlivePending = 0;
	// Set on entering the world: the next check sends a keep-alive at once (the clock
	// starting over from 0).
	bool KeepAliveFresh = true;
	// The developer panel's capture of the next queued body.
	bool CaptureNextBody = false;
	std::string CapturedBody;

private:
	int Write(std::string_view bytes);
	// Writes the head frame, or its unsent rest, once; the bytes the socket took.
	int WriteHead();

	TFCtrl &ctrl_;
	ShellHooks &hooks_;
	platform::GameSocket socket_;
	Dispatch dispatch_;
	MemoLine memoAdd_;
	std::function<void()> memoClear_;
	std::function<void()> sendKeepAlive_;
	SendFunction send_;
	std::deque<std::string> sendQueue_;
	std::deque<std::string> recvQueue_;
	std::uint64_t recvGeneration_ = 0;
};

} // namespace orvel
