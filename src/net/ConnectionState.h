// The connection and session state that the general receive handlers change
// (server protocol): the keep-alive, the logged-in flag, the disconnect reason and
// what a disconnect notice changes, the hold flag, the display mode and entering the
// world. The client shell (the
// main window and the connection control object) implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::net {

// Which buttons the disconnect window shows for a server's disconnect notice.
enum class DisconnectButtons : std::uint8_t {
	BackAndExit, // back to the login screen, or end the program
	UpdateAndExit, // the server asks for updated game files
	AddressLocked, // the blocked-address picture without text, and the finish button
	FinishOnly, // end the program
};

// A disconnect notice of the server (kind 0) as the disconnect window shows it.
struct DisconnectNotice {
	std::uint8_t reason = 0;
	std::string text; // as the server sent it
	DisconnectButtons buttons = DisconnectButtons::FinishOnly;
};

class ConnectionState {
public:
	virtual ~ConnectionState() = default;

	// TForm1.KeepAlivePending and TForm1.KeepAliveTime (a tick count).
	virtual void SetKeepAlivePending(bool pending) = 0;
	virtual void SetKeepAliveTime(std::uint32_t tick) = 0;

	// TFCtrl.LoggedIn: the server accepted the login.
	virtual void SetLoggedIn(bool loggedIn) = 0;
	// TFCtrl.DisconnectReason: the text of the connection-lost window.
	virtual void SetDisconnectReason(std::string_view reason) = 0;
	// Shows the disconnect window with the notice's text and buttons. For
	// UpdateAndExit the shell also resets the updater's marker files; for
	// AddressLocked it shows the blocked-address picture without the text. It hides
	// the phone-lock window first when that is shown.
	virtual void ShowDisconnectNotice(const DisconnectNotice &notice) = 0;
	// Switches automatic reconnection off and clears the account window's automatic
	// login: a server that asks for newer game files is not reconnected to.
	virtual void StopAutoReconnect() = 0;
	// TJarvo_SystemForm.ClearPendingRelogin: forgets a pending login after a server move.
	virtual void ClearPendingRelogin() = 0;
	// Queues the connection start (kind 0, the single byte 00).
	virtual void SendConnectStart() = 0;

	// TFCtrl.HoldFlag: 0 lets received bodies flow; any other value holds the rest
	// of the receive queue until a later frame.
	virtual std::uint8_t HoldFlag() const = 0;
	virtual void SetHoldFlag(std::uint8_t value) = 0;

	// TFCtrl.DisplayMode: 0 the map has the screen; 1, 3, 4 a story movie; 2 a movie
	// has ended and the client waits for the server to return it to 0.
	virtual std::uint8_t DisplayMode() const = 0;
	virtual void SetDisplayMode(std::uint8_t mode) = 0;

	// TFCtrl.EnterWorld: switches from the login screens to the game.
	virtual void EnterWorld() = 0;
	// TAllFormManager.RestoreQuestionBox: shows a question box that was hidden while
	// its question is still pending.
	virtual void RestoreQuestionBox() = 0;
	// Clears the main window's StillCopied (the still picture of an ended movie).
	virtual void ClearStillCopied() = 0;
};

} // namespace orvel::net
