// The launcher window.
#include "shell/Lorvi_Boardcast.h"

#include <algorithm>

#include "shell/LaunchSettings.h"

namespace orvel {

namespace {

// Shows a web page and a play button in a fixed-size form, and gives Ok as the modal result
// whether play is pressed or the form is closed. The constructor stores the screen size and runs
// FormCreate, which lays out, reads the launch settings and connects the handlers. PlaceAndLayOut
// serves both creation and resizing, so a resize puts the window back to its set size and place.
constexpr int kLauncherWidth = 800;
constexpr int kLauncherHeight = 600;
constexpr int kPlayWidth = 100;
constexpr int kPlayHeight = 30;

} // namespace

TForm4::TForm4(std::span<const std::string> args, platform::Size screen)
    : form_("Form4")
    , WebBrowser1(form_.Add<platform::FormWebView>("WebBrowser1"))
    , Button1(form_.Add<platform::FormButton>("Button1"))
    , screen_(screen)
{
	// Runs last because the layout reads screen_, which is initialised after the controls.
	FormCreate(args);
}

void TForm4::PlaceAndLayOut()
{
	// On a screen smaller than the window it is kept at the top-left corner.
	const int top = std::max(0, (screen_.height - kLauncherHeight) / 4);
	// On a 1024 by 768 screen left is 224 / 2 = 112 and top is 168 / 4 = 42, so the window sits
	// above the middle.
	const int left = std::max(0, (screen_.width - kLauncherWidth) / 2);
	form_.SetBounds({ left, top, kLauncherWidth, kLauncherHeight });
	const int width = form_.Bounds().width;
	const int height = form_.Bounds().height;
	WebBrowser1.SetBounds({ 5, 5, width - 20, height - 80 });
	Button1.SetBounds({ width / 2 - kPlayWidth / 2, height - 65, kPlayWidth, kPlayHeight });
	Button1.SetEnabled(true);
}

void TForm4::FormCreate(std::span<const std::string> args)
{
	PlaceAndLayOut();
	const LauncherSettings settings = LauncherLaunchSettings(args, ReadSinfoLines());
	ScreenMode = settings.screenMode;
	TextMode = settings.textMode;
	const std::string page = TextMode == 1 ? "index1s.html" : "index1.html";
	if (TextMode == 1) {
		form_.SetCaption("Orvel Online Launcher");
		Button1.SetCaption(" PLAY");
	} else {
		form_.SetCaption("Orvo");
		Button1.SetCaption(" PLAY ");
	}
	WebBrowser1.Navigate(page);
	form_.SetCloseButtonEnabled(false);
	// Only a ScreenMode of exactly 1 keeps the window on top.
	form_.SetStayOnTop(ScreenMode == 1);

	Button1.OnClick = [this](platform::FormControl &) { Button1Click(); };
	form_.OnClose = [](platform::DesktopForm &form) { form.SetResult(platform::ModalResult::Ok); };
	// Connected after the first layout, so the SetBounds call during creation cannot come back
	// through FormResize.
	form_.OnResize = [this](platform::DesktopForm &) { FormResize(); };
}

void TForm4::FormResize() { PlaceAndLayOut(); }

void TForm4::Button1Click()
{
	form_.Close();
	form_.SetResult(platform::ModalResult::Ok);
}

} // namespace orvel
