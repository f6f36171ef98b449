// The login road (login): from the server list through the account and character
// windows to the world and back. The shell calls these at its connection events, its
// welcome message and its frames; the windows call each other through them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "net/Kestu_Connect_Send_Character.h"

namespace orvel {
class TJarvo_Component;
} // namespace orvel

namespace orvel::net {
class ReceiveDispatcher;
class TFConnect;
} // namespace orvel::net

namespace orvel::login {

inline constexpr std::uint32_t ConnectTimeoutMs = 30000;
inline constexpr std::uint32_t NameVoiceDelayMs = 3100;

// Registers the login windows' classes with the window registry.
void RegisterLoginWindowClasses();
// The server's answers the login handles (1/3, 1/11, 9/3, 20/55, 21/1, 21/3, 63/1..3,
// 63/100..104) and its parts of kinds 0 and 3.
void RegisterLoginRoutes(net::ReceiveDispatcher &receiver);
// Installs the login's send states (kind 63, the character creation family, the login
// editors of the password and talk families) into the builder; nullptr removes them.
void InstallLoginSendStates(net::TFConnect *connect);

// The profile that 10/1 (its text) and 10/2 (its bytes) carry, answered by the social
// window; unset parts send empty fields.
struct ProfileSendSource {
	std::function<std::string()> text;
	std::function<net::ProfileRequest()> bytes;
};
void SetProfileSendSource(ProfileSendSource source);

// ---- The main window's frames outside the game.
// The first pass starts the server window's opening; later passes run a pending return.
void LoginFrameStep(bool firstPass);
// More than 30,000 ms since a login was sent: back to the server list.
void ConnectTimeoutStep(std::uint32_t now);
// Delayed actions 3 and 4: enter slot 1 or 2 after the name voice.
void EnterAfterNameVoice(std::uint8_t slot);

// ---- The welcome (1/9): the server window hides, its rows go to the system window,
// the account window shows.
void OnWelcome();
bool InterserverLink();
// A return after a move between servers is pending (the loading screen shows meanwhile).
bool ReturnPending();

// ---- The game socket's events.
bool AutoReconnectOn();
bool AutoLoginFlag(); // the account window's automatic-login flag
bool ReconnectFlagSet(); // the server window's reconnection flag is 1
// The connect event of a record-driven reconnection: the check once more, then the flag.
void ReconnectConnected();
bool AnyLoginWindowShown();
// Escape before the world, on the window it would close: the account and character windows
// go back as their shown Back buttons do; any other window stays (a login screen closed by
// Escape left nothing to go on with).
void LoginEscapeBack(const TJarvo_Component *window);
void HideLoginWindows();
// The account password change window (the test account's) and, for a lost connection
// there, the local player's ids cleared and that window hidden.
bool AccountChangeWindowShown();
void CancelAccountChangeWindow();
bool ServerWindowShown();
// A lost connection with reconnection on: the login windows hide, the automatic login is
// set and the server window shows.
void ShowServerWindowForReconnect();
bool PhoneLockShown();
void HidePhoneLock();
// The first screen once loading is done, and the return to the server list.
void ShowServerWindow();
// A kind-0 notice's part: the phone lock hides.
void OnDisconnectNotice();
// Reason 17: reconnection off and the automatic login cleared.
void StopAutoReconnect();
void ClearPendingRelogin();

// ---- The server window's status rows (the status connection refreshes them).
int ShownServerGroup();
int ServerGroupRowCount(int groupRow);
void SetServerRowState(int row, std::uint8_t state);

// The world entry's part: the entered slot becomes the system window's saved slot.
void CopySelectionToSystemWindow();
// The world entry's part: the new-character wizard starts over.
void ResetNewCharacterWizard();
// The return to the server list: the server window's opening starts over.
void PrepareServerReturn();

// Sends 63 with the sub-code and parameter through the builder.
void SendLogin(std::uint8_t sub, std::int32_t param = 0);

} // namespace orvel::login
