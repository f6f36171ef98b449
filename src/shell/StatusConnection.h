// The server status connection (client shell): a second client socket on port 6416
// through which a status server streams 3-byte records (a 16-bit little-endian server
// number and a state byte, no frame, no scramble), the table of the last state of every
// server, and the refresh of the server window's rows. Also the computer's own address.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Socket.h"

namespace orvel {

inline constexpr std::uint16_t StatusPort = 6416;
inline constexpr int ServerNumberCount = 10000;

// The last state received for each server number 0 to 9,999.
extern std::array<std::uint8_t, ServerNumberCount> ServerStateTable;
// For each row of the server list over all groups (from 0), the server number it shows;
// filled by the server window.
extern std::array<std::uint16_t, ServerNumberCount> ServerRowMap;

class StatusConnection {
public:
	StatusConnection();
	StatusConnection(const StatusConnection &) = delete;
	StatusConnection &operator=(const StatusConnection &) = delete;

	// ClientSocket3; the server window opens it with a group's status address.
	platform::GameSocket &Socket() { return socket_; }
	// Empties the pending bytes, then opens the socket on port 6416.
	void Open(std::string_view address);

	// Read event: stores whole records, keeps a cut-off record for the next read, then
	// refreshes the shown group's rows.
	void ClientSocket3Read(std::string_view received);
	// Error event: closes the socket, shows nothing.
	void ClientSocket3Error(int &errorCode);

	// Received bytes that do not yet make a whole record.
	std::string StatusPending;
	// Clears both tables (the main window's creation).
	static void ClearTables();

private:
	void RefreshRows();

	platform::GameSocket socket_;
};

// The computer's own address (the last of its addresses); empty when there is none.
std::string GetIP();

} // namespace orvel
