// Message boxes over SDL_ShowSimpleMessageBox and SDL_ShowMessageBox (SDL back end).
#include "platform/sdl/MessageBoxSdl.h"

#include <SDL.h>

#include <string>

#include "base/Log.h"

namespace orvel::platform::sdl {

namespace {

// Shows the game's notices and yes/no questions in SDL's message boxes, and writes them to the log
// when SDL reports failure. Both kinds of box first copy the caption into a terminated string and
// pass the text through DesktopLineBreaks.
Uint32 SdlMessageFlags(MessageKind kind)
{
	switch (kind) {
	case MessageKind::Warning:
		return SDL_MESSAGEBOX_WARNING;
	case MessageKind::Error:
		return SDL_MESSAGEBOX_ERROR;
	case MessageKind::Information:
		break;
	}
	return SDL_MESSAGEBOX_INFORMATION;
}

} // namespace

// Turns both a lone '\r' and a "\r\n" pair into one '\n', and keeps a lone '\n': "a\r\nb\rc"
// becomes "a\nb\nc". The result is never longer than the input, so the reserve suffices.
std::string DesktopLineBreaks(std::string_view text)
{
	std::string out;
	out.reserve(text.size());
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text[i] != '\r') {
			out += text[i];
			continue;
		}
		out += '\n';
		// The bounds check comes first, as a '\r' may end the text.
		if (i + 1 < text.size() && text[i + 1] == '\n')
			++i;
	}
	return out;
}

void SdlMessageBox::Show(MessageKind kind, std::string_view caption, std::string_view text)
{
	const std::string title(caption);
	const std::string body = DesktopLineBreaks(text);
	if (SDL_ShowSimpleMessageBox(SdlMessageFlags(kind), title.c_str(), body.c_str(), nullptr) != 0)
		base::LogInfo("message box [" + title + "]: " + body);
}

bool SdlMessageBox::AskYesNo(std::string_view caption, std::string_view text)
{
	const std::string title(caption);
	const std::string body = DesktopLineBreaks(text);
	const SDL_MessageBoxButtonData buttons[] = {
		{ SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No" },
		{ SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes" },
	};
	const SDL_MessageBoxData data { SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), body.c_str(),
		static_cast<int>(std::size(buttons)), buttons, nullptr };
	int pressed = 0;
	if (SDL_ShowMessageBox(&data, &pressed) != 0) {
		base::LogInfo("question [" + title + "]: " + body + " -> No");
		return false;
	}
	// Only the id of the Yes button counts as consent; whatever else SDL reports is a No.
	return pressed == 1;
}

void InstallSdlMessageBox()
{
	// Static because the backend is handed over by address and must outlive this call.
	static SdlMessageBox boxes;
	SetMessageBoxBackend(&boxes);
}

} // namespace orvel::platform::sdl
