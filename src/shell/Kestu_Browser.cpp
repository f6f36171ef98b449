// The web window.
#include "shell/Kestu_Browser.h"

#include <cstdlib>

namespace orvel {

// Shows web pages in one desktop form that holds a web view. Each page address comes from an
// environment variable or a built-in default, looked up anew at every call. Every opening method
// navigates first and then shows the form.
TForm2 *Form2 = nullptr;

namespace {

std::string PageSetting(const char *variable, const char *fallback)
{
	// A variable set to empty text counts as unset.
	const char *value = std::getenv(variable);
	return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

} // namespace

std::string SalePageSetting() { return PageSetting(SalePageVariable, DefaultSalePage); }

std::string VotePageSetting() { return PageSetting(VotePageVariable, DefaultVotePage); }

std::string WebsiteSetting() { return PageSetting(WebsiteVariable, DefaultWebsite); }

TForm2::TForm2()
    : form_("Form2")
    , WebBrowser1(form_.Add<platform::FormWebView>("WebBrowser1"))
{
	FormCreate();
}

void TForm2::FormCreate()
{
	form_.SetBounds({ 0, 0, 800, 600 });
	// The handler is bound only on the next line, so the first layout is made by hand.
	FormResize();
	form_.OnResize = [this](platform::DesktopForm &) { FormResize(); };
}

// A form of 800 by 600 gives a view of 780 by 560.
void TForm2::FormResize() { WebBrowser1.SetBounds({ 5, 5, form_.Bounds().width - 20, form_.Bounds().height - 40 }); }

void TForm2::ShowSaleNet()
{
	WebBrowser1.Navigate(SalePageSetting());
	form_.Show();
}

void TForm2::ShowWebsite(bool modal) { ShowPage(WebsiteSetting(), modal); }

void TForm2::ShowPage(std::string_view address, bool modal)
{
	form_.SetCaption("Orvel website is ");
	WebBrowser1.Navigate(std::string(address));
	if (modal)
		form_.ShowModal();
	else
		form_.Show();
}

} // namespace orvel
