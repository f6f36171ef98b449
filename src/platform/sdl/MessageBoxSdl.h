// Message boxes through SDL (SDL back end).
#pragma once

#include "platform/System.h"

namespace orvel::platform::sdl {

// Shows boxes with SDL's message box; where SDL cannot show one (no display) the box
// is logged and a question answered No, as in a headless run.
class SdlMessageBox final : public MessageBoxBackend {
public:
	void Show(MessageKind kind, std::string_view caption, std::string_view text) override;
	bool AskYesNo(std::string_view caption, std::string_view text) override;
};

// Makes SDL's message boxes the ones platform/System.h shows, for the rest of the run.
void InstallSdlMessageBox();

// The game's texts break lines with a carriage return; desktop boxes want line feeds.
std::string DesktopLineBreaks(std::string_view text);

} // namespace orvel::platform::sdl
