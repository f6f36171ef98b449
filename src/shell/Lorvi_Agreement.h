// The agreement window TForm3 (client shell): the first window of the program, the
// licence agreement text with agree and disagree buttons, shown modally. Either button
// first completes a pending program update left by the updater.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Display.h"
#include "platform/Forms.h"

namespace orvel {

extern std::string AgreePath;       // the program folder, with a closing separator
extern std::uint8_t AgreeTextMode;  // 1 simplified texts, 2 traditional

// The agreement shown when no agreement file is found.
extern const std::string_view DefaultAgreementText;

class TForm3 {
	platform::DesktopForm form_; // first: the controls below live in it

public:
	// Builds the window and runs its creation handler (layout and text) for a screen
	// of that size and the game's command-line parameters.
	TForm3(std::span<const std::string> args, platform::Size screen);

	platform::DesktopForm &Form() { return form_; }
	platform::ModalResult ShowModal() { return form_.ShowModal(); }

	// Lays the window out and loads the agreement text.
	void FormCreate(std::span<const std::string> args, platform::Size screen);
	// The hand-off, then OK.
	void AgreeClick();
	// The hand-off, then the window closes (Cancel).
	void DisAgreeClick();
	// Loads a scrambled ".dat" agreement file into the memo; any failure leaves it.
	void ReadFile(std::string_view FileName);
	// Applies a pending program update (see shell/UpdateHandOff.h).
	void UpdateMain();

	platform::FormMemo &Memo1;
	platform::FormButton &Agree;
	platform::FormButton &DisAgree;

private:
	// Game text (Big5, or GB2312 for simplified texts) as desktop text.
	std::string ToDesktopText(std::string_view text) const;
};

} // namespace orvel
