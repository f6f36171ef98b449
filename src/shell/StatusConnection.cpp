// The server status connection and the local address.
#include "shell/StatusConnection.h"

#include "login/LoginRoad.h"

namespace orvel {

// Keeps one state byte per server number, as received over a status socket, and shows it on the
// login's server rows. Each read updates ServerStateTable and then redraws the rows of the shown
// group, which find their server number through ServerRowMap. Both tables are shared globals.
std::array<std::uint8_t, ServerNumberCount> ServerStateTable {};
std::array<std::uint16_t, ServerNumberCount> ServerRowMap {};

StatusConnection::StatusConnection()
{
	socket_.OnRead = [this](std::string_view received) { ClientSocket3Read(received); };
	socket_.OnError = [this](int code) { ClientSocket3Error(code); };
}

void StatusConnection::ClearTables()
{
	ServerStateTable.fill(0);
	ServerRowMap.fill(0);
}

void StatusConnection::Open(std::string_view address)
{
	// Half a record left from an earlier connection would shift all records of the new one.
	StatusPending.clear();
	socket_.Open(address, StatusPort);
}

void StatusConnection::ClientSocket3Read(std::string_view received)
{
	// Records are three bytes, number low byte first, then state; 7 bytes give two records and
	// leave one byte for the next read.
	std::string bytes = std::move(StatusPending);
	StatusPending.clear();
	bytes.append(received);
	std::size_t at = 0;
	for (; bytes.size() - at >= 3; at += 3) {
		const auto lo = static_cast<std::uint8_t>(bytes[at]);
		const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
		const std::uint16_t server = static_cast<std::uint16_t>(lo | (hi << 8));
		if (server < ServerNumberCount)
			ServerStateTable[server] = static_cast<std::uint8_t>(bytes[at + 2]);
	}
	StatusPending = bytes.substr(at);
	RefreshRows();
}

void StatusConnection::RefreshRows()
{
	const int group = login::ShownServerGroup();
	if (group < 1)
		return;
	// Groups lie end to end in the map: after groups of 4 and 3 rows, row 2 of group 3 is index 8.
	int first = 0;
	for (int g = 1; g < group; ++g)
		first += login::ServerGroupRowCount(g);
	const int rows = login::ServerGroupRowCount(group);
	for (int row = 1; row <= rows; ++row) {
		const int mapIndex = first + row - 1;
		// Rows past the map's end have no server to show.
		if (mapIndex < 0 || mapIndex >= ServerNumberCount)
			break;
		const std::uint16_t server = ServerRowMap[static_cast<std::size_t>(mapIndex)];
		const std::uint8_t state = server < ServerNumberCount ? ServerStateTable[server] : 0;
		login::SetServerRowState(row, state);
	}
}

void StatusConnection::ClientSocket3Error(int &errorCode)
{
	socket_.Close();
	errorCode = 0;
}

std::string GetIP() { return platform::LocalHostAddress(); }

} // namespace orvel
