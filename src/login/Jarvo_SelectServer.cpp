// The server selection window.
#include "login/Jarvo_SelectServer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "base/TextLines.h"
#include "gfx/Kilpa_Chinese.h"
#include "login/Jarvo_IDPassored.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/PhoneLockForm.h"
#include "login/ReconnectRecord.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "shell/StatusConnection.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel::login {

// Lets the player choose a server: it reads the groups from SERVER.INI, lists the servers of the
// chosen group, shows their load and opens the game connection. Show loads the groups and starts
// the door, and Draw reveals the lists and buttons once the door reports that it has closed.
// Choosing a group runs SelectGroup, which fills the address and status rows that ConnectToServer
// and DrawStatusSignals then read by row. Paint also drives the automatic reconnection from a
// stored record. A non-zero LoginBusy blocks new connections, and the delayed status connection
// finds the window through Jarvo_SelectServer.
TJarvo_SelectServer *Jarvo_SelectServer = nullptr;

namespace {

constexpr std::string_view kClickSound = "sound\\wav0151.wav";
constexpr std::string_view kSaveFile = "user\\save.dat";
// The scroll bar runs from under the up arrow to the down arrow.
constexpr std::int32_t kServerScrollTrack = 466 - 182;
constexpr TColor kServerListColour = 0xF0CAA6;
constexpr std::int32_t kSignalX = 580, kSignalY = 153, kSignalStep = 34, kSignalCell = 18;
// Indexed by the status value, 0 to 4; 3 and 4 share a text but use different cells of the signal
// picture.
constexpr std::string_view kStatusTexts[] = { "Offine", "Online", "Lively", "Crowded", "Crowded" };

struct ServerButtonSpec {
	const char *picture;
	std::int32_t left, top, width, height, tag;
};
// The last number is the tag that picks the action: 1 to 4 go to ButtonClick, 0 plays the second
// video. The order here becomes the order of Buttons.
constexpr ServerButtonSpec kServerButtons[] = {
	{ "Btn_ArrowUp_1_1", 392, 143, 11, 13, 3 },
	{ "Btn_ArrowDn_1_1", 392, 466, 11, 13, 4 },
	{ "Btn_Leave_2", 412, 488, 88, 25, 1 },
	{ "Btn_Next", 305, 488, 88, 25, 2 },
	{ "Btn_Opening", 135, 488, 98, 25, 0 },
};

// The media player the system's registry names: its install folder and its program there.
std::string MediaPlayerProgram()
{
	const std::optional<std::string> folder = platform::RegistryStore().ReadString(
	    platform::RegistryRoot::LocalMachine, "\\Software\\Microsoft\\MediaPlayer", "Installation Directory");
	// A missing key and an empty value both give an empty string, which PlayVideo takes as no
	// player known.
	if (!folder || folder->empty()) return {};
	// Joined with the system's own separator: the program must be found where it stands.
	return (std::filesystem::path(*folder) / "wmplayer.exe").string();
}

} // namespace

// Rows count over all groups, so a group starts after the servers of those before it: with groups
// of 3, 5 and 4 names, row 2 gives 3 + 5 = 8. A row past the last group gives the total, a
// negative one 0.
std::int32_t ServerBaseOf(const ServerIni &ini, std::int32_t Row)
{
	std::int32_t base = 0;
	for (std::int32_t r = 0; r < Row && r < static_cast<std::int32_t>(ini.groups.size()); ++r)
		base += static_cast<std::int32_t>(ini.groups[static_cast<std::size_t>(r)].names.size());
	return base;
}

std::string WithTopLine(std::string_view saveDat, std::int32_t topLine)
{
	const std::string entry = "TopLine=" + std::to_string(topLine);
	std::string out;
	bool replaced = false;
	for (const std::string_view line : base::SplitTextLines(saveDat)) {
		// The first line with the key is replaced and a later duplicate stays as it stands. The
		// match is exact, so a key in another case or after a space does not count.
		if (line.substr(0, 8) == "TopLine=" && !replaced) {
			out += entry;
			replaced = true;
		} else {
			out += line;
		}
		out += "\r\n";
	}
	if (!replaced) out += entry + "\r\n";
	return out;
}

TJarvo_SelectServer::TJarvo_SelectServer()
{
	ClassText = "TJarvo_SelectServer";
	Movable = false;
	SetPosition(0, 0);
	SetSize(800, LoginWindowHeight);
	PixelHitTest = false;
	GroupList = Make<TJarvo_SelectText>(this);
	GroupList->SetBounds(186, 144, 200, 190);
	GroupList->SetFontColor(kServerListColour);
	GroupList->OnSelect = [this](std::int32_t row) { SelectGroup(row); };
	ServerList = Make<TJarvo_SelectText>(this);
	ServerList->SetBounds(463, 152, 350, 135);
	ServerList->SetLineHeight(20);
	ServerList->SetFontColor(kServerListColour);
	ServerList->OnDblClick = [this](std::int32_t row) { ConnectToServer(row); };
	ScrollBar = Make<TJarvo_ScrollButton>(this);
	ScrollBar->SetThumbPicture("bar_H4_1", 0, 0, 11, 17);
	ScrollBar->Left = 389;
	ScrollBar->Top = 182;
	ScrollBar->Width = 11;
	ScrollBar->Height = kServerScrollTrack;
	ServerList->SetScrollBar(ScrollBar);
	for (const ServerButtonSpec &spec : kServerButtons) {
		auto *button = Make<TJarvo_FixedButton>(this);
		button->Setup(spec.picture, spec.left, spec.top, spec.width, spec.height);
		button->Tag = spec.tag;
		if (spec.tag == 0)
			button->OnMouseUp = [this] { PlayIntroVideo2(); };
		else
			button->OnMouseUpTag = [this](std::int32_t tag) { ButtonClick(tag); };
		Buttons.push_back(button);
	}
	// Made last, so it is painted first, under the lists.
	Frame = Make<TJarvo_panel>(this);
	Frame->Setup("", 16, 41, 376, 216);
	Frame->SetBorder(8, 8, 8, 8);
	// Hidden until Draw finds the door closed, so nothing can be clicked while the halves slide.
	SetWidgetsVisible(false);
	Visible = false;
	Jarvo_SelectServer = this;
}

TJarvo_SelectServer::~TJarvo_SelectServer()
{
	// A newer window may already have taken the pointer, so it is cleared only while it still
	// names this one. Delayed calls test it for null.
	if (Jarvo_SelectServer == this) Jarvo_SelectServer = nullptr;
}

void TJarvo_SelectServer::SetWidgetsVisible(bool visible)
{
	Frame->Visible = visible;
	GroupList->Visible = visible;
	ServerList->Visible = visible;
	ScrollBar->Visible = visible;
	for (TJarvo_FixedButton *button : Buttons)
		button->Visible = visible;
}

void TJarvo_SelectServer::Show()
{
	const std::uint8_t returnMode = SystemForm().ReturnMode;
	if (returnMode == 1 || returnMode == 2) return;
	// Comes before SetDoorState, which does nothing while the window is not visible.
	TJarvo_Form::Show();
	LoginBusy = 0;
	Addresses.clear();
	ServerList->Clear();
	GroupList->Clear();
	Status.clear();
	ChosenGroup = 0;
	const std::optional<std::string> text = platform::TryReadGameFile("SERVER.INI");
	if (!text) {
		SetDoorState(1);
		return; // nothing to choose
	}
	Ini = ReadServerIni(*text);
	SystemForm().InterserverName = Ini.interserverName;
	SystemForm().InterserverAddress = Ini.interserverAddress;
	for (const ServerGroup &group : Ini.groups) {
		if (group.colour)
			GroupList->AddColorItem(group.name, ColorToRgb565(*group.colour));
		else
			GroupList->AddItem(group.name);
	}
	// The stored line is applied while the server list is still empty, so every group's
	// list starts at its first line.
	TopLine = 0;
	SetDoorState(1);
}

void TJarvo_SelectServer::WriteTopLine()
{
	handedTopLine_ = TopLine;
	// The file is read again and only its TopLine changed, so its other lines survive the save. If
	// it cannot be read, the new file holds that key alone.
	const std::string saved = platform::TryReadGameFile(kSaveFile).value_or(std::string());
	platform::SaveGameFileLater(kSaveFile, WithTopLine(saved, TopLine), [] { Host().Notice(kSaveFailedText, kSaveFailedMs); });
}

void TJarvo_SelectServer::Hide()
{
	// On the way in the window is hidden at the choice and again at the welcome: hiding it
	// again with the same top line writes nothing, so a refusing disk is told once.
	const bool shown = Visible;
	TJarvo_Form::Hide();
	// Before the first write handedTopLine_ is empty and so differs from every value: even a
	// window that was never shown writes once.
	if (shown || handedTopLine_ != TopLine) WriteTopLine();
	Status.clear();
	ServerList->SetItemIndex(-1);
	GroupList->SetItemIndex(-1);
	// Also forgets that the door has closed and that its sound was played, so the next showing
	// runs the whole opening again.
	Door.Reset();
	SetWidgetsVisible(false);
}

void TJarvo_SelectServer::SelectGroup(std::int32_t Row)
{
	// Accepts rows 0 to 98 that exist in the file; for any other row the lists, the addresses and
	// the server base stay as they were.
	if (Row < 0 || Row >= static_cast<std::int32_t>(Ini.groups.size()) || Row + 1 > 99) return;
	const ServerGroup &group = Ini.groups[static_cast<std::size_t>(Row)];
	ServerList->Clear();
	Addresses.clear();
	for (std::size_t i = 0; i < group.names.size(); ++i) {
		const ShownName shown = ShownServerName(group.names[i]);
		if (shown.colour)
			ServerList->AddColorItem(shown.text, ColorToRgb565(*shown.colour));
		else
			ServerList->AddItem(shown.text);
		// Pushed together with the list item, so a row of ServerList is also the index of its
		// address.
		Addresses.push_back(group.addresses[i]);
	}
	GroupRow = Row;
	// Sized before the statuses are filled in below, because SetServerStatus drops rows beyond
	// this size.
	Status.assign(Addresses.size(), 0);
	const std::int32_t base = ServerBaseOf(Ini, Row);
	Player().ServerBase = static_cast<std::uint8_t>(base);
	for (std::size_t n = 0; n < group.names.size(); ++n) {
		const std::size_t slot = static_cast<std::size_t>(base) + n;
		if (slot >= ServerRowMap.size()) break;
		// Finds the server's number: the index of an entry in ServerNames that contains the name
		// from the file. The loop does not stop at a match, so the last one wins; without a match
		// the map keeps its earlier value.
		for (std::size_t j = 1; j < ServerNames.size(); ++j) {
			if (ServerNames[j].empty() || ServerNames[j].find(group.names[n]) == std::string::npos) continue;
			ServerRowMap[slot] = static_cast<std::uint16_t>(j);
			// A server that shares the address of the group's first one is filed under the first
			// number of its hundred: 205 becomes 205 - 5 + 1 = 201.
			if (j % 100 != 1 && group.addresses[n] == group.addresses.front())
				ServerRowMap[slot] = static_cast<std::uint16_t>(j - j % 100 + 1);
		}
	}
	// The status connection is left out during an automatic reconnection. The test for an empty
	// list also keeps the remainder below from dividing by zero.
	if (!(SystemForm().AutoReconnect && AutoLoginFlag()) && !Addresses.empty()) {
		// Any server of the group may be asked for the statuses; the 1 is added because
		// ConnectStatusSocket counts rows from 1.
		ConnectStatusSocket(static_cast<std::int32_t>(std::rand() % static_cast<int>(Addresses.size())) + 1);
		for (std::size_t n = 0; n < Status.size(); ++n) {
			const std::size_t slot = static_cast<std::size_t>(base) + n;
			if (slot < ServerRowMap.size())
				SetServerStatus(static_cast<std::int32_t>(n) + 1,
				    ServerRowMap[slot] < ServerNumberCount ? ServerStateTable[ServerRowMap[slot]] : 0);
		}
	}
	ChosenGroup = Row + 1;
}

std::string ServerNameOfRow(std::size_t Row)
{
	// Goes from row to number to name, with both steps checked against their tables. Rows of a
	// group that was never selected hold whatever the map had before.
	if (Row >= ServerRowMap.size()) return {};
	const std::size_t number = ServerRowMap[Row];
	return number < ServerNames.size() ? ServerNames[number] : std::string {};
}

void TJarvo_SelectServer::ConnectToServer(std::int32_t Row)
{
	Player().ServerBase = static_cast<std::uint8_t>(ServerBaseOf(Ini, GroupRow) + Row);
	if (LoginBusy != 0 || Row < 0 || Row >= static_cast<std::int32_t>(Addresses.size())) return;
	PlaySoundEffect(kClickSound);
	// Taken before Hide below, which writes TopLine to the disk.
	TopLine = ServerList->TopIndex;
	const std::string address = Addresses[static_cast<std::size_t>(Row)];
	Host().OpenGameSocket(address);
	net::MaySend = 1;
	LoginServerAddress = address;
	LoginServerNumber = Player().ServerBase;
	if (PhoneLockForm != nullptr) PhoneLockForm->Confirmed = 0;
	Host().ClearSendQueue();
	// With all three conditions met, the ConnectStart message is not sent from here.
	const bool recordDriven = SystemForm().AutoReconnect && ReconnectFlag != 0 && AutoLoginFlag();
	if (!recordDriven && net::FConnect != nullptr) net::FConnect->SendMessage(net::MsgKind::ConnectStart);
	ServerRow = Row;
	Hide();
}

void TJarvo_SelectServer::ButtonClick(std::int32_t Tag)
{
	switch (Tag) {
	case 1:
		Host().CloseProgram();
		return;
	case 2:
		// Next without a selected row does nothing; with one it takes the same way as a double
		// click.
		if (const std::int32_t row = ServerList->GetSelectedIndex(); row >= 0) ConnectToServer(row);
		return;
	case 3:
		ServerList->ScrollUp();
		return;
	case 4:
		ServerList->ScrollDown();
		return;
	default:
		return;
	}
}

void TJarvo_SelectServer::SetServerStatus(std::int32_t Row, std::uint8_t Value)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(Status.size())) return;
	// The value later indexes kStatusTexts and picks a picture cell, so it must stay within 0 to
	// 4: a 7 is kept as 0.
	Status[static_cast<std::size_t>(Row - 1)] = Value > 4 ? 0 : Value;
}

void TJarvo_SelectServer::ConnectStatusSocket(std::int32_t Row)
{
	if (Host().StatusSocketOpen()) Host().CloseStatusSocket();
	// The opening is delayed, and by then the window may be gone, a login begun or another group
	// chosen. So only the row is captured, and everything else is looked up and checked again.
	Host().After(50, [Row] {
		TJarvo_SelectServer *window = Jarvo_SelectServer;
		if (window == nullptr || LoginBusy != 0 || Row < 1 || Row > static_cast<std::int32_t>(window->Addresses.size()))
			return;
		PlaySoundEffect(kClickSound);
		if (!Host().StatusSocketOpen()) Host().OpenStatusSocket(window->Addresses[static_cast<std::size_t>(Row - 1)]);
		net::MaySend = 1;
	});
}

void TJarvo_SelectServer::SetDoorState(std::uint8_t State)
{
	if (!Visible) return;
	Door.SetState(State, platform::TickCount());
}

void TJarvo_SelectServer::ReconnectToAddress(std::string_view Address)
{
	if (Address.empty() || LoginBusy != 0) return;
	// The delayed call below outlives the caller's view, so it needs a string of its own.
	const std::string address(Address);
	Host().OpenGameSocket(address);
	net::MaySend = 1;
	Host().ClearSendQueue();
	if (net::FConnect != nullptr) net::FConnect->SendMessage(net::MsgKind::ConnectStart);
	Hide();
	if (Host().StatusSocketOpen()) Host().CloseStatusSocket();
	Host().After(50, [address] {
		if (LoginBusy == 0) Host().OpenStatusSocket(address);
		LoginWithReturnAccount();
	});
}

void TJarvo_SelectServer::ReconnectToLastServer()
{
	// Must come first: it fills Addresses and sets GroupRow, which ConnectToServer reads.
	SelectGroup(SavedGroupRow);
	ConnectToServer(SavedServerRow);
	LoginWithReturnAccount();
}

void TJarvo_SelectServer::ReconnectFromRecord(std::uint8_t groupRow, std::uint8_t serverRow)
{
	const std::uint32_t now = platform::TickCount();
	// TryAutoReconnect runs on every paint, so attempts are kept at least 5000 ms apart.
	// ReconnectTried lets the first one through at once.
	if (ReconnectTried && platform::TicksSince(now, ReconnectTime) < 5000) return;
	if (Host().GameSocketOpen()) return;
	ReconnectTried = true;
	// Stamped before the checks below, so an attempt that ends early waits its turn as well.
	ReconnectTime = now;
	AccountNoCopy = Player().AccountNo;
	SelectGroup(groupRow);
	// SelectGroup has just set ServerBase to the group's first row. With base 250, server row 5
	// gives 255 and still fits, while row 6 gives 256 and ends the attempt.
	const std::int32_t base = Player().ServerBase + serverRow;
	if (base > 255) return; // does not fit: the server list stays
	Player().ServerBase = static_cast<std::uint8_t>(base);
	if (LoginBusy != 0 || serverRow >= Addresses.size()) return;
	PlaySoundEffect(kClickSound);
	TopLine = ServerList->TopIndex;
	Host().OpenGameSocket(Addresses[serverRow]);
	net::MaySend = 1;
	Host().ClearSendQueue();
	// Unlike ConnectToServer, this leaves the window shown, so painting goes on and can try again
	// if the game socket is not open.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(net::MsgKind::ConnectStart);
}

void TJarvo_SelectServer::PlayVideo(std::string_view avi, std::string_view wmv)
{
	// A resolved path is not yet a file: only a video that exists is played.
	const auto existing = [](std::string_view name) -> std::optional<std::filesystem::path> {
		return platform::GameFileExists(name) ? platform::ResolveGamePath(name) : std::nullopt;
	};
	std::optional<std::filesystem::path> video = existing(avi);
	if (!video) video = existing(wmv);
	if (!video) return;
	std::string player;
	// The first line of this file takes precedence over the registry; a missing file or an empty
	// first line falls back to it.
	if (const std::optional<std::string> path = platform::TryReadGameFile("PlayerPath.txt")) {
		const std::vector<std::string_view> lines = base::SplitTextLines(*path);
		if (!lines.empty()) player = std::string(lines.front());
	}
	if (player.empty()) player = MediaPlayerProgram();
	if (player.empty()) return; // no media player known on this system
	Host().StopTitleMusic();
	// The video's path is one argument of its own: no shell sees it.
	platform::StartProgram(player, { video->string() });
}

void TJarvo_SelectServer::PlayIntroVideo() { PlayVideo("Sty\\OrvelOnline.avi", "Sty\\OrvelOnline.wmv"); }

void TJarvo_SelectServer::AskIntroVideo()
{
	// The title is the string resource asking which opening video to watch (Big5).
	constexpr std::string_view kTitle
	    = "\xBD\xD0\xBF\xEF\xBE\xDC\xAD\x6E\xC6\x5B\xAC\xDD\xAA\xBA\xB6\x7D\xC0\x59\xB0\xCA\xB5\x65";
	// The rows follow the order of the text: row 0 is the second video, row 1 the first. Any other
	// result plays nothing.
	Host().Choose(kTitle, "OrvelOnline2\nOrvelOnline", [this](int row) {
		if (row == 0) PlayIntroVideo2();
		if (row == 1) PlayIntroVideo();
	});
}

void TJarvo_SelectServer::PlayIntroVideo2() { PlayVideo("Sty\\OrvelOnline2.avi", "Sty\\OrvelOnline2.wmv"); }

void TJarvo_SelectServer::DrawStatusSignals()
{
	const std::int32_t signal = signalPic_.Get();
	for (std::int32_t r = 0; r < ServerList->VisibleRows; ++r) {
		const std::int32_t row = ServerList->TopIndex + r;
		// The list may have more visible lines than the group has servers; the rows after the
		// first one without a status have none either.
		if (row < 0 || row >= static_cast<std::int32_t>(Status.size())) break;
		const std::uint8_t status = Status[static_cast<std::size_t>(row)];
		const std::int32_t y = kSignalY + kSignalStep * r;
		// The cells lie one below another: status 3 starts 3 * 18 = 54 pixels down. The third
		// visible row is drawn at y 153 + 34 * 2 = 221.
		UiDrawPicPart(signal, kSignalX, y, 0, status * kSignalCell, kSignalCell, kSignalCell);
		if (Pointer.X >= kSignalX && Pointer.X < kSignalX + kSignalCell && Pointer.Y >= y
		    && Pointer.Y < y + kSignalCell)
			DrawTextHintBox(kSignalX + 40, y, kStatusTexts[status], 0xFFFFFF, 0xF98B3D, 0xFF0000);
	}
}

void TJarvo_SelectServer::TryAutoReconnect()
{
	const TJarvo_IDPassored *account = Jarvo_IDPassored;
	if (!SystemForm().AutoReconnect || !AutoLoginFlag() || account == nullptr || account->AccountBox->Text.empty()
	    || ReconnectFlag == 1)
		return;
	const std::optional<ReconnectRecord> record = ReadReconnectRecord(Player().SavedId);
	if (!record) {
		// Switched off before the window is shown afresh, so the next paint does not come here
		// again and choosing a group opens the status connection as usual.
		SystemForm().AutoReconnect = false;
		Hide();
		Show();
		return;
	}
	// Rows that do not fit a byte end the attempt; the server list stays.
	const std::optional<std::uint8_t> group = RecordByte(record->groupRow);
	const std::optional<std::uint8_t> server = RecordByte(record->serverRow);
	if (group && server) ReconnectFromRecord(*group, *server);
}

void TJarvo_SelectServer::Paint(TJarvo_HInputDevice &Input)
{
	// Stored before the base paint, so that whatever is drawn during it tests the hints against
	// the current pointer.
	Pointer = Input.GetMousePos();
	TJarvo_Form::Paint(Input);
	if (Visible) TryAutoReconnect();
}

void TJarvo_SelectServer::Draw()
{
	// Step moves the door and may change its state, so it runs before State and Offset are read.
	const bool done = Door.Step(platform::TickCount());
	const std::int32_t offset = Door.State == 2 ? -Door.Offset : Door.Offset;
	if (done) {
		UiDrawPic(listPic_.Get(), 139, 83);
		SetWidgetsVisible(true);
	}
	// The halves move by the same amount towards each other: at offset 52 the left stands at 52
	// and the right at 541 - 52 = 489.
	UiDrawPic(leftPic_.Get(), offset, 83);
	UiDrawPic(rightPic_.Get(), 541 - offset, 121);
	// Over the frame halves: the right half stands where the signals and their hints go.
	if (done) DrawStatusSignals();
}

} // namespace orvel::login
