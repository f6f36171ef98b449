// The chat lists' copy pop-up TTalkForm (chat): a right click on a line of a chat box opens
// its two buttons just above the line, a second right click closes it, and "Btn_Copy" puts
// the whole message of that line on the desktop's clipboard. The main window and the
// separate chat window have one each.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

class TTalkForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kButtonWidth = 56, kButtonHeight = 25;
	explicit TTalkForm(TJarvo_GrBasic *AParent = nullptr);
	~TTalkForm() override;

	TJarvo_FixedButton *CopyButton = nullptr;
	TJarvo_FixedButton *CancelButton = nullptr;
	std::int32_t CopyLine = 0;
	std::uint8_t CopyFromSecond = 0; // 0 the first chat box (chat pane), 1 the second (world pane)

	void SetLine(std::int32_t index) { CopyLine = index; }
	// The two buttons one above the other, the lower one ending at Y; not kept on the screen.
	void PopupAt(std::int32_t X, std::int32_t Y);
	// Clears the clipboard, puts line CopyLine's whole message on it and hides.
	void CopyToClipboard();
};

// The main window's pop-up (the first made) or the separate chat window's (the second).
TTalkForm *ChatCopyPopup(bool secondWindow);
// The chat list's right click: the window's pop-up for a line, shown, or hidden when it is
// already shown (nothing when it was not made).
void OpenChatCopyPopup(bool secondWindow, std::uint8_t fromSecond, std::int32_t line, TPoint at);
// The state dump's lines of the shown pop-ups: "copy-popup 1 line 3 from 0", then each
// button's name and place.
void DescribeChatCopyPopups(std::string &out);

} // namespace orvel
