// The chat lists' copy pop-up TTalkForm (chat): a right click on a row of a chat or world
// pane opens it beside the row, a second right click closes it, and its click puts the
// whole message of that row on the clipboard. The main window and the separate chat window
// have one each.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_CharMsg;

class TTalkForm : public TJarvo_Form {
public:
	explicit TTalkForm(TJarvo_GrBasic *AParent = nullptr);
	~TTalkForm() override;

	std::int32_t Row = 0;
	std::uint8_t PaneKind = 0; // 0 the chat pane, 1 the world pane
	const TJarvo_CharMsg *Source = nullptr;

	// Shows the pop-up for a row at a place, or hides it when it is already shown.
	void Open(const TJarvo_CharMsg &pane, std::uint8_t paneKind, std::int32_t row, TPoint at);
	// Clears the clipboard, puts the row's whole message on it and hides.
	void Copy();
	void Hide() override;
	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
};

// The main window's pop-up (the first made) or the separate chat window's (the second).
TTalkForm *ChatCopyPopup(bool secondWindow);
// Opens the window's pop-up for a pane's row (nothing when it was not made).
void OpenChatCopyPopup(
    bool secondWindow, const TJarvo_CharMsg &pane, std::uint8_t paneKind, std::int32_t row, TPoint at);

} // namespace orvel
