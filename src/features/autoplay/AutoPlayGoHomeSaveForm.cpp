// The auto-play return messages window.
#include "features/autoplay/AutoPlayGoHomeSaveForm.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "base/TextLines.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds a list of stamped lines in memory, pages through it with a 1-based index, and moves it to
// and from a text file named after the owner id. AddReturnMessage puts each new line at the front
// and points ShownIndex at it; the three button handlers change only the list or the index, and
// Draw shows whatever the index selects. Nothing here reaches the disk until SaveMessages runs, so
// the order for a character is SetLogOwner, LoadMessages, then SaveMessages before the owner
// changes again.
TAutoPlayGoHomeSaveForm *AutoPlayGoHomeSaveForm = nullptr;

namespace {

constexpr std::string_view kReturnFolder = "user\\SaveAutoPlayMsg";
constexpr double kReturnPaceMs = 5000;
constexpr std::size_t kReturnKept = 5;

TJarvo_FixedButton *ReturnButton(TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, 67, 25, true, 0, 0, 67, 25);
	return b;
}

} // namespace

std::string_view ReturnReasonText(std::uint8_t reason)
{
	switch (reason) {
	case 1:
		return "No supplies, return to Saved";
	case 2:
		return "Player died too much, return to Saved";
	case 3:
		return "Partner died too much,  return to Saved";
	case 4:
		return "Time is up, returned to Saved";
	case 5:
		return "Overkilled, returning";
	case 6:
		return "Time achieved, logging out";
	default:
		return "";
	}
}

std::string ReturnMessageStamp(double dateTime)
{
	const platform::DateParts d = platform::DecodeDateTime(dateTime);
	char text[40];
	// Day and month are unpadded and the time parts take two digits; snprintf cuts an overlong
	// result at the buffer's end instead of writing past it.
	std::snprintf(text, sizeof text, "%d/%d/%04d %02d:%02d:%02d", d.day, d.month, d.year, d.hour, d.minute, d.second);
	return text;
}

TAutoPlayGoHomeSaveForm::TAutoPlayGoHomeSaveForm()
{
	ClassText = "TAutoPlayGoHomeSaveForm";
	// Centres the 209 x 126 window: a screen 800 wide gives x = (800 - 209) / 2 = 295.
	Setup("Form_FlySave", (ScreenWidth - 209) / 2, (ScreenHeight - 126) / 2, 209, 126);
	Visible = false;
	TJarvo_FixedButton *close = ReturnButton(this, "Btn_Close_2", 70, 101);
	close->SetHint("[ESC]");
	close->FocusCandidate = false;
	close->ReleaseSound = true;
	close->OnMouseUp = [this] { Hide(); };
	ReturnButton(this, "Btn_PrePage_1", 5, 72)->OnMouseUp = [this] { PrevMessageClick(); };
	ReturnButton(this, "Btn_NextPage_1", 70, 72)->OnMouseUp = [this] { NextMessageClick(); };
	ReturnButton(this, "Btn_Delete_1", 136, 72)->OnMouseUp = [this] { DeleteMessageClick(); };
}

void TAutoPlayGoHomeSaveForm::Show()
{
	TJarvo_FixedForm::Show();
	// Zero lies far more than the pace before any present time, so the first reason after opening
	// the window is always accepted.
	LastMessageTime = 0;
	ShownIndex = 1;
}

void TAutoPlayGoHomeSaveForm::AddReturnMessage(std::uint8_t Reason)
{
	const double now = platform::Now();
	// A second reason within 5 seconds is dropped whole, a timed logout's with it.
	if ((now - LastMessageTime) * 86400000.0 <= kReturnPaceMs) return;
	LastMessageTime = now;
	// With five lines held, index 4, the oldest, goes first, so the insert at the front brings the
	// list back to five.
	if (Messages.size() > kReturnKept - 1)
		Messages.erase(Messages.begin() + static_cast<std::ptrdiff_t>(kReturnKept - 1));
	Messages.insert(Messages.begin(), ReturnMessageStamp(now) + std::string(ReturnReasonText(Reason)));
	ShownIndex = 1;
	if (Reason != 6) return;
	if (Cirva_AutoPlayForm != nullptr) {
		// The check is cleared before SaveProfile and the session reset comes last, so the timed
		// logout is already off when the profile is written.
		Cirva_AutoPlayForm->CheckState[8] = false;
		Cirva_AutoPlayForm->ShowCheck(8);
		Cirva_AutoPlayForm->SaveProfile(false);
	}
	AutoHost().ResetGameSession();
}

void TAutoPlayGoHomeSaveForm::SetLogOwner(std::uint32_t Id)
{
	LogOwnerId = Id;
	// Lines of the previous owner must not end up in the new owner's file, and LoadMessages
	// appends, so it relies on this empty list.
	Messages.clear();
}

std::string TAutoPlayGoHomeSaveForm::LogFileName() const
{
	return std::string(kReturnFolder) + "\\" + std::to_string(LogOwnerId) + ".txt";
}

void TAutoPlayGoHomeSaveForm::LoadMessages()
{
	const std::optional<std::string> file = platform::TryReadGameFile(LogFileName());
	// A character without a file is a normal case and leaves the list as it was.
	if (!file) return;
	for (const std::string_view line : base::SplitTextLines(*file))
		Messages.emplace_back(line);
}

void TAutoPlayGoHomeSaveForm::SaveMessages()
{
	if (!platform::GameFolderExists(kReturnFolder) && !platform::MakeGameFolder(kReturnFolder)) {
		// The notice tells the player and the exception tells the caller; no file has been touched
		// at this point.
		AutoHost().Notice(kSaveFailedText, kSaveFailedMs);
		throw std::runtime_error("Cannot create!");
	}
	const std::string name = LogFileName();
	// An empty list is stored as no file at all, so deleting the last message also removes the old
	// text from disk.
	if (Messages.empty()) {
		platform::DeleteGameFile(name);
		return;
	}
	std::string text;
	for (const std::string &line : Messages)
		text += line + "\r\n";
	// The write may fail after this method has returned, so the failure is reported by a callback;
	// it captures nothing and does not depend on the window.
	platform::SaveGameFileLater(name, text, [] { AutoHost().Notice(kSaveFailedText, kSaveFailedMs); });
}

void TAutoPlayGoHomeSaveForm::PrevMessageClick()
{
	// Steps towards newer lines and wraps from the newest to the oldest: with three messages, 1
	// goes to 3, then 2. The cap at 255 keeps the index within its byte.
	if (ShownIndex > 1)
		--ShownIndex;
	else if (!Messages.empty())
		ShownIndex = static_cast<std::uint8_t>(std::min<std::size_t>(Messages.size(), 255));
	else
		ShownIndex = 1;
}

void TAutoPlayGoHomeSaveForm::NextMessageClick()
{
	// Past the oldest line it wraps to 1; an empty list also gives 1, which Draw and
	// DeleteMessageClick both range-check.
	ShownIndex = ShownIndex >= Messages.size() ? 1 : static_cast<std::uint8_t>(ShownIndex + 1);
}

void TAutoPlayGoHomeSaveForm::DeleteMessageClick()
{
	if (ShownIndex < 1 || ShownIndex > Messages.size()) return;
	Messages.erase(Messages.begin() + (ShownIndex - 1));
	// Moves to the next newer line, so deleting 3 of 3 shows 2; at 1 the index stays and shows the
	// line that moved up.
	if (ShownIndex != 1) --ShownIndex;
}

void TAutoPlayGoHomeSaveForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	if (ShownIndex >= 1 && ShownIndex <= Messages.size())
		UiTextBox(at.X + 12, at.Y + 12, 2, FontColor, 0xFFFFFF, 184, 18, Messages[ShownIndex - 1u]);
	else if (Messages.empty())
		UiTextBox(at.X + 12, at.Y + 12, 2, FontColor, 0xFFFFFF, 184, 18, "No messages");
}

} // namespace orvel
