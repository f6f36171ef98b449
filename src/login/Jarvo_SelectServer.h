// The server selection window TJarvo_SelectServer (login): the groups of "SERVER.INI",
// the servers of the chosen group with their load signals, and the buttons to connect,
// to leave and to play the introduction video, behind an opening of two frame halves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/HeldPicIndex.h"
#include "login/LoginDoor.h"
#include "login/ServerIni.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {
class TJarvo_SelectText;
class TJarvo_FixedButton;
class TJarvo_panel;
class TJarvo_ScrollButton;
class TJarvo_HInputDevice;
} // namespace orvel

namespace orvel::login {

class TJarvo_SelectServer : public TJarvo_Form {
public:
	TJarvo_SelectServer();
	~TJarvo_SelectServer() override;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// The paint also tries the record-driven reconnection.
	void Paint(TJarvo_HInputDevice &Input) override;

	// Fills the server list with the group of that row (0-based).
	void SelectGroup(std::int32_t Row);
	// Opens the game connection to the server of that row of the shown list.
	void ConnectToServer(std::int32_t Row);
	// 1 leave, 2 next, 3 and 4 scroll the server list.
	void ButtonClick(std::int32_t Tag);
	// Row is 1-based; a status above 4 is stored as 0.
	void SetServerStatus(std::int32_t Row, std::uint8_t Status);
	void SetDoorState(std::uint8_t State);
	void ConnectStatusSocket(std::int32_t Row);
	// The returns after a move between servers and the record-driven reconnection.
	void ReconnectToAddress(std::string_view Address);
	void ReconnectToLastServer();
	void ReconnectFromRecord(std::uint8_t groupRow, std::uint8_t serverRow);
	// While a lost connection is being restored: reconnects from the record.
	void TryAutoReconnect();
	void PlayIntroVideo();
	void PlayIntroVideo2();
	// The dialogue box's choice between the two videos (another window's menu asks it).
	void AskIntroVideo();

	TJarvo_SelectText *ServerList = nullptr;
	TJarvo_SelectText *GroupList = nullptr;
	TJarvo_panel *Frame = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	std::vector<TJarvo_FixedButton *> Buttons; // up, down, leave, next, opening
	std::vector<std::string> Addresses; // row for row with the server list
	std::vector<std::uint8_t> Status; // one per server-list row
	ServerIni Ini;
	std::int32_t TopLine = 0;
	std::int32_t ChosenGroup = 0; // group row + 1 of the shown group
	std::int32_t GroupRow = 0;
	std::int32_t ServerRow = 0;
	std::int32_t AccountNoCopy = 0;
	std::uint8_t ReconnectFlag = 0;
	std::uint32_t ReconnectTime = 0;
	bool ReconnectTried = false;
	std::uint8_t SavedGroupRow = 0;
	std::uint8_t SavedServerRow = 0;
	LoginDoor Door;
	TPoint Pointer; // the pointer of the last paint, for the signals' hints

private:
	void SetWidgetsVisible(bool visible);
	void DrawStatusSignals();
	void PlayVideo(std::string_view avi, std::string_view wmv);
	void WriteTopLine();

	std::optional<std::int32_t> handedTopLine_; // the top line last handed to the disk

	// The window's pictures, drawn every frame.
	HeldPicIndex signalPic_ { "icon_ServerSignal" }, listPic_ { "Form_ServerList" };
	HeldPicIndex leftPic_ { "LoginLeft" }, rightPic_ { "LoginRight" };
};

// The one server window; nullptr until the loader made it.
extern TJarvo_SelectServer *Jarvo_SelectServer;

// The group count of each row before Row: the server base of that group.
std::int32_t ServerBaseOf(const ServerIni &ini, std::int32_t Row);
// "user\save.dat" with its key TopLine set to the value (replaced or appended).
std::string WithTopLine(std::string_view saveDat, std::int32_t topLine);
// The name of the server in a row of the server list over all groups (the slot byte the
// game server sends names a server so), as the last group choice filed it; empty when the
// row is past the table or names no server.
std::string ServerNameOfRow(std::size_t Row);

} // namespace orvel::login
