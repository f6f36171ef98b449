// The notice board windows' answers from the rest of the game.
#include "features/social/NoticeBoardForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "net/Kestu_Connect.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "wiring/features/social/SocialWiring.h"

namespace orvel {

namespace {

// Answers the notice windows through the NoticeBoardHost interface by looking up the player,
// connection, input device and mail writing window at the moment of each call. The host keeps no
// state of its own, and a missing object turns a request into nothing and a query into a fallback
// value. One static instance is handed out by ShellNoticeBoardHostInstance.
constexpr std::uint8_t kLevelAttr = 40;

class ShellNoticeBoardHost final : public NoticeBoardHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::int32_t PlayerLevel() const override { return Player != nullptr ? Player->GetAttr(kLevelAttr) : 0; }
	// Without FCtrl there is no check to run, so every text passes.
	bool TextClean(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsTextClean(text); }
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }
	// The reply goes out as 82/6 from the mail writing window.
	void OpenNoticeReply(std::uint8_t mode, std::int32_t recipient, std::string_view name, std::int32_t icon) override
	{
		TJarvo_SendMailForm *mail = Jarvo_SendMailForm;
		if (mail == nullptr) return;
		// The reply's mode, recipient and icon are filled in before Show, so the window does not
		// open with the values of an earlier letter.
		mail->Mode = mode;
		mail->TargetId = recipient;
		mail->RecipientName = std::string(name);
		mail->NoticeIcon = icon;
		mail->Show();
	}
	// The fallback here is -1, not the 0 used by the other numeric queries.
	std::int32_t ItemIcon(std::uint16_t item) const override { return FItem != nullptr ? FItem->GetItemPicIndex(item) : -1; }
	void HideNoticeReply() override
	{
		// The Visible test leaves Hide uncalled on a window that is already closed.
		if (Jarvo_SendMailForm != nullptr && Jarvo_SendMailForm->Visible) Jarvo_SendMailForm->Hide();
	}
	void Focus(TJarvo_GrBasic &control) override
	{
		if (TJarvo_HInputDevice *input = MainInputDevice()) input->SetFocus(&control);
	}
};

ShellNoticeBoardHost gShellNoticeBoardHost;

} // namespace

NoticeBoardHost &ShellNoticeBoardHostInstance() { return gShellNoticeBoardHost; }

} // namespace orvel
