// The launcher window TForm4 (client shell): the announcement page and the play button,
// shown modally after the agreement. However it is closed, start-up goes on.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Display.h"
#include "platform/Forms.h"

namespace orvel {

class TForm4 {
	platform::DesktopForm form_; // first: the controls below live in it

public:
	TForm4(std::span<const std::string> args, platform::Size screen);

	platform::DesktopForm &Form() { return form_; }
	// Always OK: the play button and every other close count as play.
	platform::ModalResult ShowModal() { return form_.ShowModal(); }

	void FormCreate(std::span<const std::string> args);
	void FormResize();
	void Button1Click();

	platform::FormWebView &WebBrowser1;
	platform::FormButton &Button1;

	// The launch settings as the launcher read them.
	std::int32_t ScreenMode = 1;
	std::int32_t TextMode = 2;

private:
	void PlaceAndLayOut();

	platform::Size screen_;
};

} // namespace orvel
