// The auto-play return messages window `TAutoPlayGoHomeSaveForm` (auto-play): the last
// five reasons auto-play sent the character back or logged it out, one shown at a time,
// kept per character in "user\SaveAutoPlayMsg\<id>.txt". Reason 6, the timed logout,
// also ends the game session.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TAutoPlayGoHomeSaveForm : public TJarvo_FixedForm {
public:
	TAutoPlayGoHomeSaveForm();

	std::vector<std::string> Messages; // newest first
	double LastMessageTime = 0;
	std::uint32_t LogOwnerId = 0;
	std::uint8_t ShownIndex = 0; // 1-based

	void Show() override;
	void Draw() override;
	void AddReturnMessage(std::uint8_t Reason);
	void SetLogOwner(std::uint32_t Id);
	void LoadMessages();
	// Throws std::runtime_error "Cannot create!" when the folder cannot be made.
	void SaveMessages();
	void PrevMessageClick();
	void NextMessageClick();
	void DeleteMessageClick();
	std::string LogFileName() const;
};

// The reason's text appended to a line (empty for 0 and 7..255).
std::string_view ReturnReasonText(std::uint8_t reason);
// "d/m/yyyy hh:mm:ss" of a date-time, the line's start.
std::string ReturnMessageStamp(double dateTime);

extern TAutoPlayGoHomeSaveForm *AutoPlayGoHomeSaveForm;

} // namespace orvel
