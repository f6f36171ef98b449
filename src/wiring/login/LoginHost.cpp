// The main window's answers to the login road (wiring): its game and status
// sockets, its send queue, the notice and dialogue boxes, the main loop's timer and the
// pending delayed action.
#include "wiring/login/LoginHost.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "features/skills/ChangeRoleName.h"
#include "login/LoginHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "items/Kestu_UtensilManage.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/StatusConnection.h"
#include "shell/UtensilShell.h"
#include "shell/WorldScene.h"
#include "sound/TMediaPlayer.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel {

namespace {

// The game server's port: the setting ORVEL_GAME_PORT (a local server on another port),
// else the game's own.
std::uint16_t GamePortSetting()
{
	const char *text = std::getenv("ORVEL_GAME_PORT");
	// Unset and empty are treated alike, and neither reaches the parser.
	if (text == nullptr || *text == '\0') return GamePort;
	unsigned port = 0;
	const char *end = text + std::strlen(text);
	// The whole text must be a decimal number from 1 to 65535. "7000x" stops the parse at the x,
	// so ptr differs from end, and "70000" parses but is out of range; both give GamePort, as do a
	// sign or a leading space.
	const auto [ptr, ec] = std::from_chars(text, end, port);
	return ec == std::errc() && ptr == end && port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : GamePort;
}

// Holds the main window by reference, so the window must outlive it or take it away first through
// InstallShellLoginHost(nullptr).
class ShellLoginHost final : public login::LoginHost {
public:
	explicit ShellLoginHost(TForm1 &form)
	    : form_(form)
	{
	}

	void DrawRoleFigures(std::uint8_t slot, const login::RoleRecord &record, const login::RolePreview &preview) override
	{
		figures_.Draw(slot, record, preview);
	}
	void AddRoleFigureValues(std::span<const std::uint8_t> slots, PaintInputs &values) const override
	{
		figures_.AddValues(slots, values);
	}
	void OpenGameSocket(std::string_view address) override
	{
		// A failure while opening closes the socket again.
		try {
			// The port setting is read anew at each opening. An exception ends here, so the caller
			// is not told of it and has to ask GameSocketOpen.
			form_.Connection().Socket().Open(address, GamePortSetting());
		} catch (...) {
			form_.Connection().Socket().Close();
		}
	}
	void CloseGameSocket() override { form_.Connection().Socket().Close(); }
	bool GameSocketOpen() const override { return form_.Connection().Socket().Active(); }
	void ClearSendQueue() override { form_.Connection().SendQueue().clear(); }
	void OpenStatusSocket(std::string_view address) override { form_.Status().Open(address); }
	void CloseStatusSocket() override { form_.Status().Socket().Close(); }
	bool StatusSocketOpen() const override { return form_.Status().Socket().Active(); }
	void Notice(std::string_view text, int ms) override { ShowNoticeText(text, ms); }
	void DialogueText(std::string_view text, int ms) override
	{
		// The cast gives null when the window is missing or of another type; the text is then
		// dropped without a sign.
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus24")))
			box->ShowMessageEx(text, ms, nullptr, nullptr, nullptr, false);
	}
	void Ask(std::string_view text, std::function<void()> yes) override
	{
		// Without the box the question is not put and yes is destroyed uncalled, so no step may
		// rely on getting an answer.
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus17")))
			box->ShowMessage(text, false, std::move(yes), nullptr);
	}
	void Choose(std::string_view title, std::string_view lines, std::function<void(int)> chosen) override
	{
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18")))
			box->ShowChoices(title, lines, std::move(chosen), nullptr, false);
	}
	void After(std::uint32_t ms, std::function<void()> step) override
	{
		// The step runs after this call has returned, so whatever it captures must still be alive
		// then.
		form_.GetPlatform().GetLoop().PostDelayed(ms, std::move(step));
	}
	void SetDelayedAction(std::uint8_t action) override
	{
		// One action is held at a time: a second call replaces the first and restarts its wait.
		form_.DelayedAction = action;
		form_.DelayedSince = platform::Now(); // a date-time, as the frame's wait reads it
	}
	bool NameAllowed(std::string_view name) const override
	{
		// Before FCtrl exists every name passes. With it, both the name check and the account word
		// check must agree.
		return FCtrl == nullptr || (FCtrl->IsNameAllowed(name) && FCtrl->HasNoAccountWord(name));
	}
	bool NameWordsAllowed(std::string_view name) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(name); }
	bool PlainNameLogin() const override { return FCtrl != nullptr && FCtrl->AltLogin != 0; }
	std::int32_t RenameItemSlot() const override { return ChangeRoleName != nullptr ? ChangeRoleName->ItemSlot : 0; }
	std::string RenameText() const override
	{
		const TChangeRoleName *w = ChangeRoleName;
		// The window can exist without its editor, so both are tested; either one missing reads as
		// an empty name.
		return w != nullptr && w->NameEditor != nullptr ? w->NameEditor->Text : std::string();
	}
	void CloseProgram() override { form_.PostCloseToWindows(); }
	std::uint8_t ContentLevel() const override { return orvel::ContentLevel; }
	void StopTitleMusic() override
	{
		// The flag is cleared even when there is no player to stop.
		if (form_.MediaPlayer1) form_.MediaPlayer1->Stop();
		form_.TitleMusicOn = 0;
	}
	// A new login starts with an empty house: no piece keeps the goods of the last one.
	void ClearHouseUtensils() override
	{
		TUtensilManage &u = Utensils();
		u.ResetHouse();
		u.ClearGoodsLinks();
	}
	void NoticeChoices(std::string_view text, std::string_view lines, std::function<void(int)> chosen) override
	{
		// As with the other boxes, a missing one means chosen is not called.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().Notice) box->ShowChoices(text, lines, std::move(chosen), nullptr, false);
	}
	// Modal in full screen, where a second window would not show over the game's.
	void OpenWebWindow() override
	{
		if (Form2 != nullptr) Form2->ShowWebsite(form_.ScreenMode == 1);
	}
	void AdvanceLoginBackground() override { orvel::AdvanceLoginBackground(); }

private:
	TForm1 &form_;
	// Kept between frames, since the figures are dressed again only when their record or parts
	// change. DrawRoleFigures and AddRoleFigureValues must share this one object, or the values
	// would describe other figures than those drawn.
	SelectRoleFigures figures_;
};

// The owner of the host; the login road is handed only a plain pointer to it.
std::unique_ptr<ShellLoginHost> gShellLoginHost;

} // namespace

void InstallShellLoginHost(TForm1 *form)
{
	if (form == nullptr) {
		// The login road lets go of the pointer before the host behind it is destroyed.
		login::SetLoginHost(nullptr);
		gShellLoginHost.reset();
		return;
	}
	// Installing again destroys the earlier host and its dressed figures, so the login road has to
	// be given the new pointer as well.
	gShellLoginHost = std::make_unique<ShellLoginHost>(*form);
	login::SetLoginHost(gShellLoginHost.get());
}

} // namespace orvel
