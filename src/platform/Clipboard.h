// The desktop clipboard as plain text (platform layer). The game's text is Big5
// bytes; the desktop's is UTF-8, so text is re-encoded on the way in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvel::platform {

// Where clipboard text lives; the SDL back end installs the desktop's clipboard.
class ClipboardBackend {
public:
	virtual ~ClipboardBackend() = default;
	// The clipboard's text, or nothing when it holds no text.
	virtual std::optional<std::string> GetUtf8() = 0;
	// Replaces the clipboard's contents; empty text empties it.
	virtual void SetUtf8(std::string_view text) = 0;
};

// Installs a back end (nullptr restores the built-in one, a clipboard inside this
// process for headless runs and tests); the caller keeps ownership.
void SetClipboardBackend(ClipboardBackend *backend);

// The clipboard's text as Big5 bytes; empty when it holds no text. Characters Big5
// cannot hold are dropped.
std::string GetClipboardText();
// Puts Big5 text on the clipboard as the desktop's text.
void SetClipboardText(std::string_view big5);
void ClearClipboard();
bool ClipboardHasText();

} // namespace orvel::platform
