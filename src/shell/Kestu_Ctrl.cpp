// The connection control object: creation, the login setting, the music list and the
// action lock.
#include "shell/Kestu_Ctrl.h"

#include <charconv>

#include "base/Log.h"
#include "base/TextLines.h"
#include "net/WireFrame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "shell/ShellHelpers.h"

namespace orvel {

// Sets up the shared control object and answers small questions about its state. The constructor
// starts both clocks from one tick reading and then reads the login setting, where a missing or
// empty file leaves AltLogin as it was. The music list fills a global table instead of a member.
// Calls that need the main window go through host_, which may be null.
TFCtrl *FCtrl = nullptr;
std::array<std::string, MusicTableSize + 1> MusicTable;
int MusicTableCount = 0;

TFCtrl::TFCtrl(CtrlHost *host, WordLists words)
    : host_(host)
    , words_(std::move(words))
{
	LastSendTick = platform::TickCount();
	WalkTick = LastSendTick;
	ReadLoginSet();
}

TFCtrl::~TFCtrl() = default;

void TFCtrl::ReadLoginSet()
{
	const std::optional<std::string> text = platform::TryReadGameFile("AmbrelLoginSet.txt");
	if (!text) return;
	const std::vector<std::string_view> lines = base::SplitTextLines(*text);
	if (lines.empty()) return;
	std::string_view first = lines.front();
	// Only trailing blanks are cut: "1  " gives 1, but " 1" fails in from_chars and counts as 0.
	while (!first.empty() && first.back() == ' ')
		first.remove_suffix(1);
	std::int32_t value = 0;
	const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
	// The whole line must be used up, so "12x" counts as 0 although 12 was parsed.
	if (ec != std::errc() || end != first.data() + first.size()) value = 0; // not a number counts as 0
	if (value != 0) AltLogin = 1;
}

std::string TFCtrl::EncodeText(std::string_view Text, std::uint8_t Key) { return ScrambleStream(Text, Key); }

void TFCtrl::LoadMusicTable()
{
	const std::optional<std::string> text = platform::TryReadGameFile("\\sound\\soundtabel.txt");
	if (!text) {
		platform::ShowMessage("Music file not found");
		return;
	}
	const std::vector<std::string_view> lines = base::SplitTextLines(*text);
	int stored = 0;
	for (std::size_t i = 1; i < lines.size(); ++i) {
		// The table holds 1,000 names; a longer list keeps its first 1,000.
		if (stored == MusicTableSize) {
			base::LogWarn("the music list has more than 1000 names; the rest is ignored");
			break;
		}
		MusicTable[static_cast<std::size_t>(++stored)] = std::string(lines[i]);
	}
	MusicTableCount = stored + 1;
}

void TFCtrl::CancelDelayedAction()
{
	if (host_ != nullptr) host_->CancelDelayedAction();
}

// Mode 2, an ended movie, does not lock.
bool TFCtrl::IsActionLocked() const { return DisplayMode == 1 || DisplayMode == 3 || DisplayMode == 4; }

bool TFCtrl::IsStaff() const { return host_ != nullptr && host_->LocalPlayerIsStaff(); }

} // namespace orvel
