// The desktop clipboard through SDL's clipboard calls (SDL back end).
#include "platform/sdl/ClipboardSdl.h"

#include <SDL.h>

namespace orvel::platform::sdl {

std::optional<std::string> SdlClipboard::GetUtf8()
{
	if (SDL_HasClipboardText() != SDL_TRUE)
		return std::nullopt;
	char *text = SDL_GetClipboardText();
	if (text == nullptr)
		return std::nullopt;
	std::string copy(text);
	SDL_free(text);
	return copy;
}

void SdlClipboard::SetUtf8(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void InstallSdlClipboard()
{
	static SdlClipboard clipboard;
	SetClipboardBackend(&clipboard);
}

} // namespace orvel::platform::sdl
