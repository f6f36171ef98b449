// The desktop clipboard through SDL (SDL back end).
#pragma once

#include "platform/Clipboard.h"

namespace orvel::platform::sdl {

// Reads and writes the desktop's clipboard; SDL's video must be running.
class SdlClipboard final : public ClipboardBackend {
public:
	std::optional<std::string> GetUtf8() override;
	void SetUtf8(std::string_view text) override;
};

// Makes the desktop's clipboard the one platform/Clipboard.h uses, for the rest of
// the run (or until SetClipboardBackend is called again).
void InstallSdlClipboard();

} // namespace orvel::platform::sdl
