// The login road: the shell's entry points, the server's answers and the send states.
#include "login/LoginRoad.h"

#include <memory>
#include <utility>

#include "base/Installed.h"
#include "data/TFItem.h"
#include "login/ClaimForm.h"
#include "login/CreateCharacterForm.h"
#include "login/FaceSelForm.h"
#include "login/Jarvo_IDPassored.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/Jarvo_SelectServer.h"
#include "login/LoginHost.h"
#include "login/LoginState.h"
#include "login/NewCharacterWizard.h"
#include "login/PhoneLockForm.h"
#include "login/ReconnectRecord.h"
#include "login/RolePasswordForm.h"
#include "login/TestAccountForm.h"
#include "net/BodyReader.h"
#include "net/CharacterDeletion.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Login.h"
#include "net/MessageKinds.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/WindowRegistry.h"

namespace orvel::login {

namespace {

// Joins the login windows to the network layer and the shell. Server answers come in through the
// routes of RegisterLoginRoutes and are handed to the window concerned. Sends go out through the
// builder, which gets its fields from the two send-state objects; these keep nothing themselves
// and read the windows, Player(), the profile source and the host. The windows are reached by
// global pointers that are tested for null first, so a call made before a window exists does
// nothing or gives a neutral answer. A delayed return is started by LoginFrameStep and ended by
// ClearPendingRelogin.
base::Installed<LoginHost> gLoginHost { "LoginHost" };

constexpr std::uint8_t kLoginKind = static_cast<std::uint8_t>(net::MsgKind::Login);

// The account window's editors and the local player's account fields.
class LoginSendStateImpl final : public net::LoginSendState {
public:
	// Read from the editor at the moment of sending, so the text must still stand in the box then.
	std::string AccountText() override { return Jarvo_IDPassored ? Jarvo_IDPassored->AccountBox->Text : std::string(); }
	std::string PasswordText() override
	{
		return Jarvo_IDPassored ? Jarvo_IDPassored->PasswordBox->Text : std::string();
	}
	std::string NewTestPassword() override
	{
		// The password the window has stored, while TestAccountNewPassword below reads the live
		// text of an editor.
		return Wenki_ZabriAccChangePass ? Wenki_ZabriAccChangePass->NewPassword : std::string();
	}
	// The qualifier is needed: inside this member the bare name would find the member function
	// itself.
	std::int32_t ItemFileSize() override { return orvel::ItemFileSize; }
	std::int32_t AccountNo() override { return Player().AccountNo; }
	void SetAccountNo(std::int32_t value) override { Player().AccountNo = value; }
	void SetAccount(std::string_view account) override { Player().Account = std::string(account); }
	void SetSecondPass(std::string_view secondPass) override { Player().CodeField = std::string(secondPass); }
};

// Static storage, because InstallLoginSendStates hands out its address and the builder keeps the
// pointer.
LoginSendStateImpl gLoginSendState;

// Either function may be unset. Both are tested before the call, since calling an empty
// std::function throws.
ProfileSendSource gProfileSource;

// The creation window's choices and the passwords the creation reads; the profile comes from
// the social window, the rename from the login host.
class CharacterSendStateImpl final : public net::CharacterSendState {
public:
	net::CreationRecord Creation() override
	{
		// Without the creation window a value-initialised record goes out instead of a failure.
		return Zello_CreateCharacter != nullptr ? Zello_CreateCharacter->Creation() : net::CreationRecord {};
	}
	std::uint8_t NoPassword() override { return Zello_CreateCharacter ? Zello_CreateCharacter->SkipPasswords : 0; }
	std::string WizardPassword() override
	{
		return Zello_InputPwAndDarkPw ? std::string(Zello_InputPwAndDarkPw->RolePassword()) : std::string();
	}
	std::string WizardSecondPassword() override
	{
		return Zello_InputPwAndDarkPw ? std::string(Zello_InputPwAndDarkPw->SecondPassword()) : std::string();
	}
	std::string WizardName() override { return Zello_CreateCharacter ? Zello_CreateCharacter->Name() : std::string(); }
	std::string TestAccountNewPassword() override
	{
		return Wenki_ZabriAccChangePass ? Wenki_ZabriAccChangePass->SecondBoxes[0]->Text : std::string();
	}
	// Without the character window slot 1 answers, the same start value as SavedCharacterSlot.
	std::uint8_t ChosenSlot() override { return Jarvo_SelectCharacter ? Jarvo_SelectCharacter->EnteredSlot : 1; }
	std::string KeptAccountPassword() override
	{
		return Jarvo_IDPassored ? Jarvo_IDPassored->RememberedPassword : std::string();
	}
	std::int32_t PlayerId() override { return Player().Id; }
	std::string PlayerName() override { return gProfileSource.text ? gProfileSource.text() : std::string(); }
	std::string SecondPass() override { return Player().CodeField; }
	void SetSecondPass(std::string_view secondPass) override { Player().CodeField = std::string(secondPass); }
	net::ProfileRequest Profile() override
	{
		return gProfileSource.bytes ? gProfileSource.bytes() : net::ProfileRequest {};
	}
	void SetReconnectRecord(std::uint8_t slot, std::string_view password) override
	{
		// CopySelectionToSystemWindow writes this slot field too; the later of the two calls wins.
		SystemForm().SavedCharacterSlot = slot;
		SystemForm().SavedPassword = std::string(password);
	}
	// Qualified because the member of the same name hides the free function.
	void SaveConnectFile() override { login::SaveConnectFile(Player().Id); }
	std::int32_t RenameItemSlot() override { return Host().RenameItemSlot(); }
	std::string RenameText() override { return Host().RenameText(); }
};

CharacterSendStateImpl gCharacterSendState;

// Gives each window class a plain function of one common signature, so that the registry can hold
// them all alike. W must derive from TJarvo_Component and have a default constructor.
template <class W> std::unique_ptr<TJarvo_Component> MakeLoginWindow() { return std::make_unique<W>(); }

} // namespace

void SetProfileSendSource(ProfileSendSource source) { gProfileSource = std::move(source); }
void SetLoginHost(LoginHost *host) { gLoginHost.Set(host); }
void SetLoginHostFallback(LoginHost *host) { gLoginHost.SetFallback(host); }
LoginHost &Host() { return gLoginHost.Get(); }

void SendLogin(std::uint8_t sub, std::int32_t param)
{
	// Without a builder the request is dropped silently; the caller gets no sign of it.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(kLoginKind, sub, param);
}

void RegisterLoginWindowClasses()
{
	RegisterWindowClass("TJarvo_SelectServer", MakeLoginWindow<TJarvo_SelectServer>);
	RegisterWindowClass("TJarvo_IDPassored", MakeLoginWindow<TJarvo_IDPassored>);
	RegisterWindowClass("TJarvo_SelectCharacter", MakeLoginWindow<TJarvo_SelectCharacter>);
	RegisterWindowClass("TPhoneLockForm", MakeLoginWindow<TPhoneLockForm>);
	RegisterWindowClass("TWenki_ZabriAccChangePass", MakeLoginWindow<TWenki_ZabriAccChangePass>);
	RegisterWindowClass("TZello_InputPwAndDarkPw", MakeLoginWindow<TZello_InputPwAndDarkPw>);
	RegisterWindowClass("TPulvi_mansel", MakeLoginWindow<TPulvi_mansel>);
	RegisterWindowClass("TZello_CreateCharacter", MakeLoginWindow<TZello_CreateCharacter>);
	RegisterWindowClass("TZello_IdAndPwForm", MakeLoginWindow<TZello_IdAndPwForm>);
	RegisterWindowClass("TBrelo_FaceSel", MakeLoginWindow<TBrelo_FaceSel>);
}

void RegisterLoginRoutes(net::ReceiveDispatcher &receiver)
{
	// The handlers look up their window when an answer arrives, not here, so the routes can be
	// registered before the windows exist and stay valid when a window is replaced.
	net::ReceiveRegistry &r = receiver.Registry();
	r.Register(1, 11, [](net::BodyReader &body) {
		if (PhoneLockForm != nullptr) PhoneLockForm->RevPhoneLock(body.Payload());
	});
	r.Register(1, 3, [](net::BodyReader &body) {
		if (Zello_CreateCharacter != nullptr) Zello_CreateCharacter->OpenCreation(body.Payload());
	});
	r.Register(9, 3, [](net::BodyReader &body) {
		if (Zello_CreateCharacter != nullptr) Zello_CreateCharacter->NameCheckAnswer(body.U8(2));
	});
	r.Register(21, 1, [](net::BodyReader &body) {
		if (Zello_IdAndPwForm != nullptr) Zello_IdAndPwForm->OpenClaim(body.Payload());
	});
	r.Register(21, 3, [](net::BodyReader &) { Host().Notice("Incorrect passw", 1500); });
	// The claim's verdict is the result kind 7 of 20/55.
	r.Register(20, 55, [](net::BodyReader &body) {
		// The result kind is tested first, so byte 3 is read only for a claim and other results of
		// 20/55 leave the claim window alone.
		if (body.U8(2) == 7 && Zello_IdAndPwForm != nullptr) Zello_IdAndPwForm->ShowClaimResult(body.U8(3));
	});
	r.Register(kLoginKind, 1, [](net::BodyReader &body) {
		if (Jarvo_SelectCharacter != nullptr) Jarvo_SelectCharacter->RevRoleList(body.Payload().substr(1));
	});
	r.Register(kLoginKind, 2, [](net::BodyReader &body) { Player().AccountNo = body.I32(2); });
	// A confirmed deletion empties its slot at once; the fresh list the server sends after
	// it fills the window again.
	r.AddHook(net::kCharacterDeletionKind, net::kCharacterDeletionSub, net::HookStage::After, [](net::BodyReader &body) {
		// An answer that yields no slot gives an empty optional, and the window then keeps all its
		// slots.
		if (const std::optional<std::uint8_t> slot = net::DeletedCharacterSlot(body); slot && Jarvo_SelectCharacter != nullptr)
			Jarvo_SelectCharacter->ClearSlot(*slot);
	});
	r.Register(kLoginKind, 3, [](net::BodyReader &body) { Player().Text = std::string(body.TextToEnd(2)); });
	r.Register(kLoginKind, 100, [](net::BodyReader &body) {
		if (Wenki_ZabriAccChangePass != nullptr) Wenki_ZabriAccChangePass->RevTestAccount(body.Payload());
	});
	r.Register(kLoginKind, 101, [](net::BodyReader &body) {
		if (Wenki_ZabriAccChangePass != nullptr) Wenki_ZabriAccChangePass->RevPasswordSet(body.Payload());
	});
	// The three refusals share one handler and are told apart by the sub-code. It is captured by
	// value because the handler runs long after the loop variable is gone.
	for (const std::uint8_t sub : { 102, 103, 104 })
		r.Register(kLoginKind, sub, [sub](net::BodyReader &) {
			if (Wenki_ZabriAccChangePass != nullptr) Wenki_ZabriAccChangePass->RevRefusal(sub);
		});
	// The own record, once read to its end: the character's id (which also names the
	// reconnection record), the login busy until the next server list, a relogin over.
	r.AddHook(3, net::HookStage::After, [](net::BodyReader &body) {
		// Read at offset 1, not 2 as in the routes above: kind 3 is hooked without a sub-code.
		Player().Id = body.I32(1);
		Player().SavedId = Player().Id;
		// PrepareServerReturn sets it back to 0; without that, choosing a server would go on doing
		// nothing.
		LoginBusy = 1;
		ClearPendingRelogin();
	});
	// Any notice of the server takes the phone lock away.
	r.AddHook(0, net::HookStage::Before, [](net::BodyReader &) { OnDisconnectNotice(); });
}

void InstallLoginSendStates(net::TFConnect *connect)
{
	// A null builder is ignored: nothing is installed, and states installed earlier in another
	// builder stay there.
	if (connect == nullptr) return;
	connect->Sources().login = &gLoginSendState;
	connect->Sources().character = &gCharacterSendState;
}

void LoginFrameStep(bool firstPass)
{
	// The first pass ends here, so a pending return is looked at from the second pass on.
	if (firstPass) {
		if (Jarvo_SelectServer != nullptr) Jarvo_SelectServer->SetDoorState(1);
		return;
	}
	SystemFormState &form = SystemForm();
	// All conditions must hold in the same frame. While the wait is running or the server window
	// does not exist, nothing is changed and the next frame asks again.
	if (form.ReturnMode == 0 || !form.IsReloginDue(platform::TickCount()) || Jarvo_SelectServer == nullptr) return;
	// After a move between servers the address kept for the return is used, otherwise the last
	// server chosen.
	if (form.InterserverFlag != 0)
		Jarvo_SelectServer->ReconnectToAddress(form.ReturnAddress);
	else
		Jarvo_SelectServer->ReconnectToLastServer();
	// Mode 2 keeps ReturnPending true while the login runs again. The zero time makes IsReloginDue
	// false, so the following frames do not start a second connection.
	form.ReturnMode = 2;
	form.ReturnTime = 0;
}

// Called with the current tick count. Of the login windows only the account window matters here,
// as it holds the start of the attempt.
void ConnectTimeoutStep(std::uint32_t now)
{
	TJarvo_IDPassored *account = Jarvo_IDPassored;
	// A start of 0 means that no attempt is being timed.
	if (account == nullptr || account->ConnectStart == 0) return;
	// The limit itself still counts as in time: 30000 ms after the start nothing happens, 30001 ms
	// after it the attempt is given up.
	if (platform::TicksSince(now, account->ConnectStart) <= ConnectTimeoutMs) return;
	Host().DialogueText("Could not connect to server", 2000);
	// A relogin that timed out would otherwise keep every login window from showing.
	ClearPendingRelogin();
	account->OnConnectTimeout();
}

void EnterAfterNameVoice(std::uint8_t slot)
{
	if (Jarvo_SelectCharacter != nullptr) Jarvo_SelectCharacter->EnterWorld(slot);
}

void OnWelcome()
{
	if (Jarvo_SelectServer != nullptr) {
		Jarvo_SelectServer->Hide();
		// The rows are narrowed to one byte and then copied back from the system window, so both
		// places hold the same value for a later reconnection.
		SystemForm().SavedGroupRow = static_cast<std::uint8_t>(Jarvo_SelectServer->GroupRow);
		SystemForm().SavedServerRow = static_cast<std::uint8_t>(Jarvo_SelectServer->ServerRow);
		Jarvo_SelectServer->SavedGroupRow = SystemForm().SavedGroupRow;
		Jarvo_SelectServer->SavedServerRow = SystemForm().SavedServerRow;
	}
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->Show();
}

bool InterserverLink() { return SystemForm().InterserverFlag != 0; }

// True for mode 1 (waiting) and mode 2 (logging in again) alike, until ClearPendingRelogin sets 0.
bool ReturnPending() { return SystemForm().ReturnMode != 0; }

bool AutoReconnectOn() { return SystemForm().AutoReconnect; }
bool AutoLoginFlag() { return Jarvo_IDPassored != nullptr && Jarvo_IDPassored->AutoLogin != 0; }
// Only the value 1 counts; any other non-zero value answers false.
bool ReconnectFlagSet() { return Jarvo_SelectServer != nullptr && Jarvo_SelectServer->ReconnectFlag == 1; }

void ReconnectConnected()
{
	if (Jarvo_SelectServer == nullptr) return;
	// Runs before the flag is set, so the check still sees the flag's earlier value.
	Jarvo_SelectServer->TryAutoReconnect();
	Jarvo_SelectServer->ReconnectFlag = 1;
}

// Covers the same five windows that HideLoginWindows hides; keep the two lists alike. The server
// window and the phone lock are not among them and have their own questions, ServerWindowShown and
// PhoneLockShown.
bool AnyLoginWindowShown()
{
	return (Zello_CreateCharacter != nullptr && Zello_CreateCharacter->Visible)
	    || (Jarvo_IDPassored != nullptr && Jarvo_IDPassored->Visible)
	    || (Jarvo_SelectCharacter != nullptr && Jarvo_SelectCharacter->Visible)
	    || (Zello_InputPwAndDarkPw != nullptr && Zello_InputPwAndDarkPw->Visible)
	    || (Wenki_ZabriAccChangePass != nullptr && Wenki_ZabriAccChangePass->Visible);
}

void LoginEscapeBack(const TJarvo_Component *window)
{
	// Must come before the comparisons: a null argument would equal a window pointer that is
	// itself null, which would then be dereferenced.
	if (window == nullptr) return;
	// Escape works only while the Back button is shown. It takes the same way back as a timed-out
	// connection, but without the message that ConnectTimeoutStep shows first.
	if (window == Jarvo_IDPassored && Jarvo_IDPassored->BackButton->Visible)
		Jarvo_IDPassored->OnConnectTimeout();
	else if (window == Jarvo_SelectCharacter && Jarvo_SelectCharacter->BackButton->Visible)
		Jarvo_SelectCharacter->BackToAccount();
}

bool AccountChangeWindowShown() { return Wenki_ZabriAccChangePass != nullptr && Wenki_ZabriAccChangePass->Visible; }

void HideLoginWindows()
{
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->Hide();
	if (Jarvo_SelectCharacter != nullptr) Jarvo_SelectCharacter->Hide();
	if (Zello_CreateCharacter != nullptr) Zello_CreateCharacter->Hide();
	if (Zello_InputPwAndDarkPw != nullptr) Zello_InputPwAndDarkPw->Hide();
	if (Wenki_ZabriAccChangePass != nullptr) Wenki_ZabriAccChangePass->Hide();
}

void CancelAccountChangeWindow()
{
	// Cleared even when the window does not exist. SavedId is left alone, so the reconnection
	// record can still be named after the character.
	Player().Id = 0;
	Player().AccountNo = 0;
	if (Wenki_ZabriAccChangePass != nullptr) Wenki_ZabriAccChangePass->Hide();
}

bool ServerWindowShown() { return Jarvo_SelectServer != nullptr && Jarvo_SelectServer->Visible; }

void ShowServerWindowForReconnect()
{
	// A lost connection during a relogin must not leave the login windows refusing to show.
	ClearPendingRelogin();
	HideLoginWindows();
	// Set after the hiding and before the server window shows, so the flag is already there when
	// that window starts. StopAutoReconnect is what clears it.
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->AutoLogin = 1;
	ShowServerWindow();
}

bool PhoneLockShown() { return PhoneLockForm != nullptr && PhoneLockForm->Visible; }

void HidePhoneLock()
{
	// Testing the shown state also covers a missing window, so a repeated call does no harm.
	if (PhoneLockShown()) PhoneLockForm->Hide();
}

void ShowServerWindow()
{
	if (Jarvo_SelectServer == nullptr) return;
	Jarvo_SelectServer->Show();
	// Follows Show and sets the same door state as the first pass of LoginFrameStep.
	Jarvo_SelectServer->SetDoorState(1);
}

void OnDisconnectNotice() { HidePhoneLock(); }

void StopAutoReconnect()
{
	// Two flags in two places: this one lives in the system window's state, AutoLogin in the
	// account window. ShowServerWindowForReconnect sets only the second.
	SystemForm().AutoReconnect = false;
	if (Jarvo_IDPassored != nullptr) Jarvo_IDPassored->AutoLogin = 0;
}

void CopySelectionToSystemWindow()
{
	// Without the character window the slot saved earlier stays.
	if (Jarvo_SelectCharacter != nullptr) SystemForm().SavedCharacterSlot = Jarvo_SelectCharacter->EnteredSlot;
}

void ResetNewCharacterWizard()
{
	// Resets the choices only; the wizard's page and visibility are left as they are.
	if (Pulvi_mansel != nullptr) Pulvi_mansel->ResetChoices();
}

void PrepareServerReturn()
{
	// Brings the door back to its start, so that the next SetDoorState plays the opening from the
	// beginning.
	if (Jarvo_SelectServer != nullptr) Jarvo_SelectServer->Door.Reset();
	// The login ends with the return, also when a move between servers keeps the server
	// window hidden: the reconnection of the move may connect again.
	LoginBusy = 0;
	ForgetNotedRecordDamage();
}

void ClearPendingRelogin() { SystemForm().ClearPendingRelogin(); }

// 0 stands for no group, and ServerGroupRowCount answers 0 rows for it, so a refresh without the
// server window has nothing to go through.
int ShownServerGroup() { return Jarvo_SelectServer != nullptr ? Jarvo_SelectServer->ChosenGroup : 0; }

int ServerGroupRowCount(int groupRow)
{
	// Groups are counted from 1 here: row 1 reads groups[0], and with three groups row 4 gives 0.
	// The lower bound also keeps groupRow - 1 from turning into a huge index in the cast.
	if (Jarvo_SelectServer == nullptr || groupRow < 1) return 0;
	const auto &groups = Jarvo_SelectServer->Ini.groups;
	return groupRow <= static_cast<int>(groups.size())
	    ? static_cast<int>(groups[static_cast<std::size_t>(groupRow - 1)].names.size())
	    : 0;
}

void SetServerRowState(int row, std::uint8_t state)
{
	if (Jarvo_SelectServer != nullptr) Jarvo_SelectServer->SetServerStatus(row, state);
}

} // namespace orvel::login
