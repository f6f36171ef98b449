// The disconnect window TKestu_WillCloseForm1 (main interface and chat): tells the player
// that the connection to the game server ended, shows the reason and offers the way on:
// back to the login screen, updating the client or ending the program. With automatic
// reconnection armed it goes back to the login by itself, so the login repeats.
#pragma once

#include <string_view>

#include "net/ConnectionState.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TKestu_WillCloseForm1 : public TJarvo_Form {
public:
	explicit TKestu_WillCloseForm1(TJarvo_GrBasic *AParent = nullptr);
	~TKestu_WillCloseForm1() override;

	TJarvo_Button *ExitButton = nullptr;
	TJarvo_Button *BackButton = nullptr;
	TJarvo_Button *FinishButton = nullptr;
	TJarvo_Button *UpdateButton = nullptr;
	TJarvo_Editor *ReasonEditor = nullptr;
	// TFCtrl.DisconnectReason, emptied when the window hides.
	std::string *DisconnectReason = nullptr;

	void Draw() override;
	void Hide() override;
	void BackToLoginClick();
	void ExitClick();
	void UpdateClick();

	// Shows the text with the buttons of a server's disconnect notice.
	void ShowNotice(const net::DisconnectNotice &Notice);
	// Shows a lost connection's text with the back and exit buttons.
	void ShowConnectionLost(std::string_view Text);
	// Shows a text with the buttons that are visible now.
	void ShowText(std::string_view Text);

private:
	void SetButtons(bool back, bool update, bool exit, bool finish);
	void RestoreFrame();
};

} // namespace orvel
