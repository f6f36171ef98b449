// General receive handlers (server protocol): the messages that belong to the
// connection and the session rather than to a feature.
#include "net/Kestu_Connect_Recv_General.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "net/BodyReader.h"
#include "net/ConnectionState.h"
#include "net/InterServer.h"
#include "platform/Clock.h"

namespace orvel::net {

namespace {

enum class GeneralKind : std::uint8_t {
	Notice = 0,
	WorldPlayer = 1,
	OwnRecord = 3,
	StoryEvent = 20,
	Inn = 31,
	ServerMove = 46,
	HoldAndLight = 101,
	KeepAlive = 201,
};

constexpr std::uint8_t kStoryEventEnd = 8; // 20/8: the server ends the running event
constexpr std::uint8_t kInnRestStart = 10; // 31/10: the inn rest scene starts
constexpr std::uint8_t kServerMoveReply = 1; // 46/1: the outcome of a move between servers

constexpr std::uint8_t kHoldForEntry = 1; // kind 101 (and the local player's kind 12)
constexpr std::uint8_t kHoldForInnRest = 6; // until the inn rest scene ends
constexpr std::uint8_t kDisplayWaitsForServer = 2;

constexpr std::uint8_t GeneralKindByte(GeneralKind kind) { return static_cast<std::uint8_t>(kind); }

// Reasons whose notice offers the way back to the login screen.
constexpr std::array<bool, 256> kBackAndExitReasons = [] {
	std::array<bool, 256> t {};
	for (int r : { 2, 19, 25, 29, 37, 38, 41, 43, 44, 47, 48, 50, 51, 70, 79, 80 })
		t[static_cast<std::size_t>(r)] = true;
	for (auto [lo, hi] : { std::pair { 4, 15 }, std::pair { 53, 55 }, std::pair { 58, 62 }, std::pair { 72, 77 } })
		for (int r = lo; r <= hi; ++r)
			t[static_cast<std::size_t>(r)] = true;
	return t;
}();

constexpr std::uint8_t kReasonUpdateFiles = 17;
constexpr std::uint8_t kReasonAddressLocked = 82;
// The notice of a cancelled account, whatever its reason code.
constexpr std::string_view kAccountCancelText = "Account cancel";

} // namespace

DisconnectButtons DisconnectButtonsFor(std::uint8_t reason)
{
	if (reason == kReasonUpdateFiles) return DisconnectButtons::UpdateAndExit;
	if (reason == kReasonAddressLocked) return DisconnectButtons::AddressLocked;
	return kBackAndExitReasons[reason] ? DisconnectButtons::BackAndExit : DisconnectButtons::FinishOnly;
}

void RegisterGeneralHandlers(ReceiveDispatcher &dispatcher, ConnectionState &state, NoticeBox &notice)
{
	ReceiveRegistry &r = dispatcher.Registry();

	// The server's answer to our keep-alive: the next one goes out 60,000 ms from now.
	r.RegisterKind(GeneralKindByte(GeneralKind::KeepAlive), [&state](BodyReader &) {
		state.SetKeepAlivePending(false);
		state.SetKeepAliveTime(platform::TickCount());
	});

	// Disconnect notice: the reason code in the sub-code place, then its text.
	r.RegisterKind(GeneralKindByte(GeneralKind::Notice), [&state](BodyReader &body) {
		DisconnectNotice disconnect;
		disconnect.reason = body.U8(1);
		disconnect.text = std::string(body.TextToEnd(2));
		disconnect.buttons = DisconnectButtonsFor(disconnect.reason);
		state.SetDisconnectReason(disconnect.text);
		// Off before the window shows: it would otherwise go back to the login by itself.
		if (disconnect.reason == kReasonUpdateFiles) state.StopAutoReconnect();
		state.ShowDisconnectNotice(disconnect);
		if (disconnect.text == kAccountCancelText) {
			state.ClearPendingRelogin();
			state.SendConnectStart();
		}
	});

	r.Register(GeneralKindByte(GeneralKind::ServerMove), kServerMoveReply,
	    [&notice](BodyReader &body) { HandleInterserverReply(body.Payload(), notice); });

	auto loggedIn = [&state](BodyReader &) { state.SetLoggedIn(true); };
	r.AddHook(GeneralKindByte(GeneralKind::WorldPlayer), HookStage::Before, loggedIn);
	// The own record is stored by its handler first; only a record read to its end logs
	// in and enters the world (a failed handler skips the hooks after it).
	r.AddHook(GeneralKindByte(GeneralKind::OwnRecord), HookStage::After, loggedIn);
	r.AddHook(
	    GeneralKindByte(GeneralKind::OwnRecord), HookStage::After, [&state](BodyReader &) { state.EnterWorld(); });

	// Kind 12 holds only when it moves the local player (the scene's own hook, which knows
	// that character, sets it); a hold nothing else releases ends with the next frame that
	// runs no screen transition (the frame tick's release).
	r.AddHook(GeneralKindByte(GeneralKind::HoldAndLight), HookStage::After,
	    [&state](BodyReader &) { state.SetHoldFlag(kHoldForEntry); });
	// Only the start of the inn rest holds the queue; the end of the rest clears it.
	r.AddHook(GeneralKindByte(GeneralKind::Inn), kInnRestStart, HookStage::After,
	    [&state](BodyReader &) { state.SetHoldFlag(kHoldForInnRest); });

	r.AddHook(GeneralKindByte(GeneralKind::StoryEvent), HookStage::After,
	    [&state](BodyReader &) { state.RestoreQuestionBox(); });
	// The wait after a finished movie ends with the event, not with any kind-20
	// message: 20/7 still needs the ended movie's picture on screen.
	r.AddHook(GeneralKindByte(GeneralKind::StoryEvent), kStoryEventEnd, HookStage::After, [&state](BodyReader &) {
		if (state.DisplayMode() == kDisplayWaitsForServer) state.SetDisplayMode(0);
	});

	dispatcher.AddMapChangeStep([&state] {
		if (state.DisplayMode() == kDisplayWaitsForServer) state.SetDisplayMode(0);
		state.SetHoldFlag(0);
		state.ClearStillCopied();
	});
}

} // namespace orvel::net
