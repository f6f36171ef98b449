// The agreement window: layout, text loading and the buttons.
#include "shell/Lorvi_Agreement.h"

#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "shell/AgreementFile.h"
#include "shell/LaunchSettings.h"
#include "shell/UpdateHandOff.h"
#include "text/ChineseCodePage.h"

namespace orvel {

// Shows the licence text in a desktop form with two buttons and reports the choice as the form's
// modal result. The constructor runs FormCreate, which lays out the controls, puts in the built-in
// text, then replaces it if an agreement file for the chosen text mode can be loaded. The text
// mode is a global that FormCreate sets and ToDesktopText reads, so it has to be set before file
// text is converted. Both buttons run the update hand-off before they touch the result.
std::string AgreePath;
std::uint8_t AgreeTextMode = 2;

// Already desktop text: it goes to the memo directly, without the ToDesktopText step that file
// text needs.
const std::string_view DefaultAgreementText
    = "Orvel Online 使用者授權協議\n"
      "\n"
      "歡迎您使用 Orvel Online。在開始遊戲之前，請詳細閱讀本協議。\n"
      "您按下同意鍵，即表示您已閱讀並同意遵守本協議及遊戲規章。\n"
      "請勿使用外掛或任何破壞遊戲公平的程式，並請妥善保管您的帳號與密碼。\n"
      "如您不同意本協議，請按下取消鍵離開。";

namespace {

constexpr int kMemoTop = 30;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 30;

} // namespace

TForm3::TForm3(std::span<const std::string> args, platform::Size screen)
    : form_("Form3")
    , Memo1(form_.Add<platform::FormMemo>("Memo1"))
    , Agree(form_.Add<platform::FormButton>("Agree"))
    , DisAgree(form_.Add<platform::FormButton>("DisAgree"))
{
	FormCreate(args, screen);
}

std::string TForm3::ToDesktopText(std::string_view text) const
{
	// The last step takes Big5 in both cases, so mode 1 text goes through ConvertChineseText
	// first. Modes other than 1 are read as Big5 as they stand.
	return platform::Big5ToUtf8(AgreeTextMode == 1 ? ConvertChineseText(text) : std::string(text));
}

void TForm3::FormCreate(std::span<const std::string> args, platform::Size screen)
{
	form_.SetStayOnTop(true);
	form_.SetFixedSize(true);
	form_.SetBounds({ 0, 0, screen.width, screen.height });
	// Set before a file is tried, so a missing or unreadable file leaves this text on view.
	Memo1.SetText(DefaultAgreementText);
	Memo1.SetScrollBars(false, true);

	const int windowWidth = form_.Bounds().width;
	// A window 800 wide gets a memo of 560 at 400 - 280 = 120; one 500 wide gets 460 at 20.
	const int memoWidth = windowWidth > 560 ? 560 : screen.width - 40;
	const int memoHeight = screen.height - 100;
	Memo1.SetBounds({ windowWidth / 2 - memoWidth / 2, kMemoTop, memoWidth, memoHeight });
	const int buttonTop = kMemoTop + memoHeight + 10;
	Agree.SetBounds({ screen.width / 2 - kButtonWidth - 50, buttonTop, kButtonWidth, kButtonHeight });
	DisAgree.SetBounds({ screen.width / 2 + 50, buttonTop, kButtonWidth, kButtonHeight });
	Memo1.SetReadOnly(true);

	AgreePath = platform::GameFolder().string() + "/";
	const AgreementSettings settings = AgreementLaunchSettings(args, ReadSinfoLines());
	AgreeTextMode = settings.textMode;
	if (!settings.baseName.empty()) {
		const std::string dat = settings.baseName + ".dat";
		const std::string txt = settings.baseName + ".txt";
		// As soon as the ".dat" file exists the ".txt" file is passed over, even if ReadFile then
		// fails.
		if (platform::GameFileExists(dat)) {
			ReadFile(dat);
		} else if (const std::optional<std::string> text = platform::TryReadGameFile(txt)) {
			Memo1.SetText(ToDesktopText(*text));
		}
	}

	if (AgreeTextMode == 1) {
		form_.SetCaption("Orvel Online Licence Agreement");
		Agree.SetCaption(" OK ");
	} else {
		form_.SetCaption("Orvo Licence");
		Agree.SetCaption(" OK");
	}
	DisAgree.SetCaption("Cancel");

	// The handlers hold this, so the object must stay in place for as long as the form can call
	// them.
	Agree.OnClick = [this](platform::FormControl &) { AgreeClick(); };
	DisAgree.OnClick = [this](platform::FormControl &) { DisAgreeClick(); };
}

void TForm3::ReadFile(std::string_view FileName)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(FileName);
	if (!bytes)
		return;
	const std::optional<std::vector<std::string>> lines = DecodeAgreementFile(*bytes);
	if (!lines)
		return;
	// The old text is cleared only after the whole file has been read and decoded, so a failure
	// above keeps it.
	Memo1.Clear();
	for (const std::string &line : *lines)
		Memo1.AddLine(ToDesktopText(line));
}

// The orvel:: prefix picks the free function; without it the method would call itself without end.
void TForm3::UpdateMain() { orvel::UpdateMain(); }

void TForm3::AgreeClick()
{
	UpdateMain();
	form_.SetResult(platform::ModalResult::Ok);
}

void TForm3::DisAgreeClick()
{
	UpdateMain();
	form_.SetResult(platform::ModalResult::None);
	form_.Close();
}

} // namespace orvel
