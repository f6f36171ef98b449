// The state the login road keeps between its windows (login): the chosen server, the
// local player's account fields the login requests set, and the system window's
// reconnection and pending-return fields, which the system window itself is built on.
#pragma once

#include <cstdint>
#include <string>

namespace orvel::login {

// The local player's fields the login reads and writes.
struct LoginPlayer {
	std::int32_t AccountNo = 0; // the digits of the account name; 0 when logged out
	std::string Account; // the account name as typed
	std::string CodeField; // the ten-character code the second-password check compares against
	std::uint8_t ServerBase = 0; // servers listed in all groups before the chosen one, plus the row
	std::int32_t Id = 0; // the character in the world; 0 while none is
	std::int32_t SavedId = 0; // kept across a reset of the game state; names the reconnection record
	std::string Text; // the text of the server's 63/3
};

// The system window's fields the login uses (the window is built on this object).
struct SystemFormState {
	bool AutoReconnect = false;
	std::string SavedAccount;
	std::string SavedPassword; // kept in memory only: the reconnection record holds no password
	std::uint8_t SavedGroupRow = 0;
	std::uint8_t SavedServerRow = 0;
	std::uint8_t SavedCharacterSlot = 1;
	// A pending return after a move between servers: 0 none, 1 waiting, 2 logging in again.
	std::uint8_t ReturnMode = 0;
	std::string ReturnAccount;
	std::string ReturnPassword;
	std::uint8_t CharacterToEnter = 1;
	std::string ReturnAddress;
	std::uint32_t ReturnTime = 0; // tick count the return was asked at; 0 none
	std::uint32_t ReturnDelayMs = 0;
	std::uint8_t InterserverFlag = 0;
	std::string InterserverName;
	std::string InterserverAddress;

	// The return's wait is over.
	bool IsReloginDue(std::uint32_t now) const;
	// Forgets a pending return, so the login windows show again.
	void ClearPendingRelogin();
};

// The chosen game server; empty and 255 until one is chosen.
extern std::string LoginServerAddress;
extern std::uint8_t LoginServerNumber;
// Set while the creation window is open and by the first world record; while set,
// choosing a server does nothing.
extern std::uint8_t LoginBusy;

LoginPlayer &Player();
SystemFormState &SystemForm();
// Back to the start-up values (tests, and the program's second run in one process).
void ResetLoginState();

} // namespace orvel::login
