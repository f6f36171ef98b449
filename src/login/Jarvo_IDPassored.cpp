// The account and password window.
#include "login/Jarvo_IDPassored.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "base/TextLines.h"
#include "gfx/Kilpa_Chinese.h"
#include "login/Jarvo_SelectServer.h"
#include "login/LoginDoor.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "net/MessageKinds.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel::login {

// Takes an account and a password, checks them locally and sends the login, by the
// numbered-account or the plain-name route as the host decides. A sent login hides the window and
// starts the wait kept in ConnectStart, which the character list's handling or the way back to the
// server list ends. Hide keeps copies of both texts, and the character selection window later
// takes them as the session's saved login. Show starts a short opening that Draw steps through;
// the widgets stay hidden until it is over.
TJarvo_IDPassored *Jarvo_IDPassored = nullptr;

namespace {

constexpr std::string_view kRecentLoginsFile = "user\\LoginSave.dat";
constexpr std::size_t kRecentLoginsKept = 5;
constexpr std::size_t kAccountChars = 12; // the account box's length
constexpr std::uint32_t kOpeningStepMs = 80;
constexpr const char *kAccountPageVariable = "ORVEL_ACCOUNT_PAGE";
constexpr std::string_view kDefaultAccountPage = "https://www.orvel-online.example/account";

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string UpperAscii(std::string_view text)
{
	std::string out(text);
	for (char &c : out)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return out;
}

void RecentLoginsSaveFailed() { Host().Notice(kSaveFailedText, kSaveFailedMs); }

} // namespace

// The setting is read from the environment at each call. "AB" is taken as it is, while "ab", "A"
// or "ABC" falls back to "OR".
std::string AccountPrefixSetting()
{
	const char *text = std::getenv(AccountPrefixVariable);
	if (text != nullptr && std::string_view(text).size() == 2 && std::isupper(static_cast<unsigned char>(text[0]))
	    && std::isupper(static_cast<unsigned char>(text[1])))
		return text;
	return "OR";
}

// True as soon as one character is neither a digit nor a letter. Empty text gives false, so a
// caller has to test the length itself, as CheckPlainAccount does.
bool HasNonAlphaNumChar(std::string_view text)
{
	for (const char c : UpperAscii(text))
		if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return true;
	return false;
}

// With the prefix "OR", the text "or1O5" passes and comes back as "or105": the prefix is compared
// without regard to case, but the letters typed for it are kept.
std::optional<std::string> CheckNumberedAccount(std::string_view account, std::string_view prefix)
{
	if (account.size() < 3 || UpperAscii(account.substr(0, 2)) != prefix) return std::nullopt;
	std::string fixed(account);
	// The replacement starts after the prefix, since the prefix may hold an O itself, as the
	// default "OR" does.
	for (std::size_t i = 2; i < fixed.size(); ++i)
		if (fixed[i] == 'o' || fixed[i] == 'O') fixed[i] = '0';
	std::int32_t number = 0;
	const char *begin = fixed.data() + 2;
	const char *end = fixed.data() + fixed.size();
	const auto [ptr, ec] = std::from_chars(begin, end, number);
	// All of the rest must be used up by the number, so "OR12x" is refused. A value too large for
	// 32 bits sets ec and is refused too, and so is "OR000", whose number is 0.
	if (ec != std::errc() || ptr != end || number == 0) return std::nullopt;
	return fixed;
}

bool CheckPlainAccount(std::string_view account)
{
	return account.size() >= 4 && account.size() <= 12 && !HasNonAlphaNumChar(account);
}

std::string RecentLoginsText(const std::vector<std::string> &names)
{
	// The names kept are the last five in list order: of seven names, first is 2 and the third to
	// the seventh are written.
	const std::size_t first = names.size() > kRecentLoginsKept ? names.size() - kRecentLoginsKept : 0;
	std::string out;
	for (std::size_t i = first; i < names.size(); ++i)
		out += names[i] + "\r\n";
	return out;
}

TJarvo_IDPassored::TJarvo_IDPassored()
{
	ClassText = "TJarvo_IDPassored";
	Movable = false;
	PixelHitTest = false;
	SetPosition(0, 0);
	SetSize(800, LoginWindowHeight);
	AccountBox = Make<TWenki_ComboBox>(this);
	AccountBox->Setup("Panel26", 370, 230, 121, 15, true, 0, 0, 104, 21);
	AccountBox->SetArrowButton("Btn_ComboBox_ArrowDn");
	AccountBox->SetupList();
	AccountBox->List->ListKind = TSelectTextKind::AccountDropDown;
	AccountBox->SetBorder(1, 1, 1, 1);
	AccountBox->SetFontColor(0xFFFFFF);
	AccountBox->SetMaxLength(static_cast<std::int32_t>(kAccountChars));
	AccountBox->ReadOnly = false; // the account is typed as well as chosen
	AccountBox->ClassText = "IDField"; // letters are upper-cased as they are typed
	AccountBox->OnEnter = [this] { AccountEntered(); };
	PasswordBox = Make<TJarvo_Editor>(this);
	PasswordBox->Setup("Panel26", 370, 268, 121, 15, true, 0, 0, 104, 21);
	PasswordBox->SetBorder(1, 1, 1, 1);
	PasswordBox->SetFontColor(0xFFFFFF);
	PasswordBox->PasswordMode = true;
	PasswordBox->SetMaxLength(12);
	PasswordBox->OnEnter = [this] { Login(); };
	SaveBox = Make<TJarvo_FixedButton>(this);
	SaveBox->Setup("btn_Check_1", 362, 305, 16, 16);
	SaveBox->OnMouseUp = [this] { ToggleSaveAccount(); };
	LoginButton = Make<TJarvo_FixedButton>(this);
	LoginButton->Setup("Btn_Login_L", 358, 355, 88, 25);
	LoginButton->OnMouseUp = [this] { Login(); };
	BackButton = Make<TJarvo_FixedButton>(this);
	BackButton->Setup("Btn_Prev_L", 358, 395, 88, 25);
	// The button shares the time-out's handler, so both ways back close the socket and end the
	// wait.
	BackButton->OnMouseUp = [this] { OnConnectTimeout(); };
	ApplyButton = Make<TJarvo_FixedButton>(this);
	ApplyButton->Setup("Btn_applyID_1", 358, 435, 88, 25);
	ApplyButton->OnMouseUp = [this] { OpenAccountSite(); };
	SetWidgetsVisible(false);
	Visible = false;
	Jarvo_IDPassored = this;
}

TJarvo_IDPassored::~TJarvo_IDPassored()
{
	if (Jarvo_IDPassored == this) Jarvo_IDPassored = nullptr;
}

// The casts give the braced list a single element type; without them the loop could not deduce one
// from the different widget classes.
void TJarvo_IDPassored::SetWidgetsVisible(bool visible)
{
	for (TJarvo_GrBasic *widget :
	    { static_cast<TJarvo_GrBasic *>(AccountBox), static_cast<TJarvo_GrBasic *>(PasswordBox),
	        static_cast<TJarvo_GrBasic *>(SaveBox), static_cast<TJarvo_GrBasic *>(LoginButton),
	        static_cast<TJarvo_GrBasic *>(BackButton), static_cast<TJarvo_GrBasic *>(ApplyButton) })
		widget->Visible = visible;
}

void TJarvo_IDPassored::Show()
{
	// In return mode 2 RevRoleList enters the world without any login window, so this one has to
	// stay closed even when asked to show.
	if (SystemForm().ReturnMode == 2) return;
	TJarvo_Form::Show();
	AccountBox->TakeFocus();
	PasswordBox->Clear();
	OpeningDone = false;
	OpeningStep = 0;
	OpeningTime = platform::TickCount();
	SetWidgetsVisible(false);
	LoadRecentLogins();
	// Hide clears the password but leaves the account text, so here the box still holds the
	// account of the last login, which AutoLoginFromRecord compares with the record. The automatic
	// login may send and hide the window again before Show returns, which is why the opening state
	// is set up before it.
	if (SystemForm().AutoReconnect && AutoLogin != 0)
		AutoLoginFromRecord();
	else
		AccountBox->Clear();
}

void TJarvo_IDPassored::Hide()
{
	TJarvo_Form::Hide();
	// Both copies must be taken before the password box is cleared. RevRoleList reads them after
	// the window is gone, to save the session's login and the recent account.
	RememberedPassword = PasswordBox->Text;
	RememberedAccount = AccountBox->Text;
	PasswordBox->Clear();
	OpeningDone = false;
	OpeningStep = 0;
	SetWidgetsVisible(false);
}

void TJarvo_IDPassored::RefuseAccount()
{
	Host().Notice("Wrong account", 3000);
	AccountBox->Clear();
}

void TJarvo_IDPassored::SendAndWait(std::uint8_t sub)
{
	// The request goes out while both boxes are still filled, because Hide empties the password
	// box. The wait is timed from after the sending.
	SendLogin(sub);
	Hide();
	ConnectStart = platform::TickCount();
	// A tick count of 0 means no wait; the first millisecond counts as the next one.
	if (ConnectStart == 0) ConnectStart = 1;
}

namespace {

// A serial number of the game's box (TH..., TF...) typed where the account goes; only
// players in a Chinese locale were sold those.
bool IsSerialNumberAccount(std::string_view account)
{
	if (account.size() < 2 || (!IsChineseLocale() && !IsSimplifiedChineseLocale())) return false;
	const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
	return upper(account[0]) == 'T' && (upper(account[1]) == 'H' || upper(account[1]) == 'F');
}

} // namespace

void TJarvo_IDPassored::Login()
{
	if (Host().PlainNameLogin()) {
		LoginWithAccountName();
		return;
	}
	Host().ClearHouseUtensils();
	// This test comes before the numbered check, since with the prefix "OR" a text such as "TH123"
	// would fail there and earn only the short wrong-account notice.
	if (IsSerialNumberAccount(AccountBox->Text)) {
		Host().NoticeChoices("Dear players:\nentered data is probably Pellix serial number. Please apply for game "
		                     "account on official site.",
		    "1.Go to orvel site\n2.Log in account", [](int row) {
			    // Rows count from 0, so the first choice opens the web window; the second does
			    // nothing more and leaves the player at the emptied account box.
			    if (row == 0) Host().OpenWebWindow();
		    });
		AccountBox->Clear();
		return;
	}
	const std::optional<std::string> account = CheckNumberedAccount(AccountBox->Text, AccountPrefixSetting());
	if (!account) {
		RefuseAccount();
		return;
	}
	// The corrected text goes back into the box, so that Hide remembers "or105" and not the
	// "or1O5" that was typed.
	AccountBox->SetText(*account);
	if (PasswordBox->Text.empty()) {
		Host().Notice("Enter pass", 3000);
		return;
	}
	SendAndWait(static_cast<std::uint8_t>(net::LoginSub::Login));
}

// Unlike the numbered route, this one never rewrites the account: a letter O stays a letter, and
// the text is sent as typed or refused.
void TJarvo_IDPassored::LoginWithAccountName()
{
	Host().ClearHouseUtensils();
	if (!CheckPlainAccount(AccountBox->Text)) {
		RefuseAccount();
		return;
	}
	if (PasswordBox->Text.empty()) {
		Host().Notice("Enter pass", 3000);
		return;
	}
	SendAndWait(static_cast<std::uint8_t>(net::LoginSub::FullAccountLogin));
}

void TJarvo_IDPassored::AccountEntered()
{
	const bool valid = Host().PlainNameLogin()
	    ? CheckPlainAccount(AccountBox->Text)
	    : CheckNumberedAccount(AccountBox->Text, AccountPrefixSetting()).has_value();
	if (!valid) {
		RefuseAccount();
		return;
	}
	// The dereference relies on the check just passed: neither the text nor the prefix has changed
	// since, so the second call gives a value as well. The focus moves on only for an account that
	// Login would also accept.
	if (!Host().PlainNameLogin()) AccountBox->SetText(*CheckNumberedAccount(AccountBox->Text, AccountPrefixSetting()));
	PasswordBox->TakeFocus();
}

void TJarvo_IDPassored::OnConnectTimeout()
{
	Hide();
	Host().CloseGameSocket();
	ShowServerWindow();
	PasswordBox->Clear();
	ConnectStart = 0;
}

void TJarvo_IDPassored::ToggleSaveAccount()
{
	SaveAccount = SaveAccount != 0 ? 0 : 1;
	SaveBox->PicName = SaveAccount != 0 ? "btn_Check_1" : "btn_UnCheck_1";
	// The index is looked up again from the new name; setting the name alone would leave the index
	// of the former picture in place.
	SaveBox->PicIndex = UiPicIndex(SaveBox->PicName);
}

// Show calls this at each opening, which relies on the box leaving out names it already lists. A
// file that can't be read leaves the list as it is.
void TJarvo_IDPassored::LoadRecentLogins()
{
	const std::optional<std::string> text = platform::TryReadGameFile(kRecentLoginsFile);
	if (!text) return;
	// Every line is listed as it stands (the box leaves out a second one of a name); a line
	// no account could be is refused by the login's checks, and the file is only written
	// after a character list or a deletion.
	for (const std::string_view line : base::SplitTextLines(*text))
		AccountBox->AddItem(line);
}

void TJarvo_IDPassored::SaveRecentLogins()
{
	std::vector<std::string> names;
	for (const TListLine &line : AccountBox->List->GetLines())
		names.push_back(line.Text);
	// The folder is made first because the write needs it. The text is built at once from the
	// current list, so later changes to the list don't reach this write.
	platform::MakeGameFolder("user");
	platform::SaveGameFileLater(kRecentLoginsFile, RecentLoginsText(names), RecentLoginsSaveFailed);
}

void TJarvo_IDPassored::AskDeleteRecord(std::int32_t Row)
{
	if (Row < 0 || Row >= AccountBox->List->GetCount()) return;
	// The row is kept in a field because the answer comes later, through a callback. DeleteRecord
	// tests the range again, since the list may have changed while the question stood open.
	RowToDelete = Row;
	Host().Ask("Delete this record: " + AccountBox->List->GetItem(Row) + "?", [this] { DeleteRecord(); });
}

void TJarvo_IDPassored::DeleteRecord()
{
	if (RowToDelete < 0 || RowToDelete >= AccountBox->List->GetCount()) return;
	AccountBox->List->Delete(RowToDelete);
	SaveRecentLogins();
}

void TJarvo_IDPassored::AutoLoginFromRecord()
{
	if (!SystemForm().AutoReconnect || AutoLogin == 0 || AccountBox->Text.empty()) return;
	if (Jarvo_SelectServer != nullptr) Jarvo_SelectServer->AccountNoCopy = Player().SavedId;
	const std::optional<ReconnectRecord> record = ReadReconnectRecord(Player().SavedId);
	if (!record) {
		// Without a record the reconnection is given up, so the next Show opens as an ordinary
		// login. A record of another account only ends this attempt and leaves the flag set.
		SystemForm().AutoReconnect = false;
		return;
	}
	if (record->account != AccountBox->Text) return;
	// The record keeps no password: the one of this session's login is used.
	PasswordBox->SetText(SystemForm().SavedPassword);
	Login();
}

void TJarvo_IDPassored::OpenAccountSite()
{
	const char *page = std::getenv(kAccountPageVariable);
	platform::OpenUrl(page != nullptr && *page != '\0' ? std::string_view(page) : kDefaultAccountPage);
}

// For the first 80 ms nothing is drawn, then step 1 shows the opening picture, and at about 160 ms
// step 2 reveals the widgets and draws the form in the same frame. A draw advances one step at
// most, so a slow frame delays the opening and doesn't skip a step.
void TJarvo_IDPassored::Draw()
{
	if (!OpeningDone) {
		if (platform::TicksSince(platform::TickCount(), OpeningTime) >= kOpeningStepMs) {
			++OpeningStep;
			OpeningTime = platform::TickCount();
		}
		if (OpeningStep == 1) UiDrawPic(openingPic_.Get(), Left + 289, Top + 164);
		if (OpeningStep >= 2) {
			OpeningDone = true;
			SetWidgetsVisible(true);
		}
	}
	if (!OpeningDone) return;
	// These places are absolute, unlike the opening picture's; they agree because the window sits
	// at 0, 0 and can't be moved.
	UiDrawPic(formPic_.Get(), 260, 87);
	UiDrawPic(saveIconPic_.Get(), 382, 281);
}

// Works without showing the window, since Login reads only the boxes. That matters in return mode
// 2, where Show refuses to open it.
void LoginWithReturnAccount()
{
	TJarvo_IDPassored *window = Jarvo_IDPassored;
	if (window == nullptr) return;
	window->AccountBox->SetText(SystemForm().ReturnAccount);
	window->PasswordBox->SetText(SystemForm().ReturnPassword);
	window->Login();
}

} // namespace orvel::login
