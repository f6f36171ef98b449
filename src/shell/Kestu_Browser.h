// The web window TForm2 (client shell): shows web pages for other windows, among them
// the sale page of the game's operator.
#pragma once

#include <string>
#include <string_view>

#include "platform/Forms.h"

namespace orvel {

// The sale page: the setting ORVEL_SALE_PAGE, else the operator's default address.
inline constexpr const char *SalePageVariable = "ORVEL_SALE_PAGE";
inline constexpr const char *DefaultSalePage = "https://www.orvel-online.example/sale";
std::string SalePageSetting();
// The outside voting page the server sends players to: the setting ORVEL_VOTE_PAGE, else
// the operator's default address.
inline constexpr const char *VotePageVariable = "ORVEL_VOTE_PAGE";
inline constexpr const char *DefaultVotePage = "https://www.orvel-online.example/vote";
std::string VotePageSetting();
// The game's website, opened from the house's television: the setting ORVEL_WEBSITE, else
// the operator's default address.
inline constexpr const char *WebsiteVariable = "ORVEL_WEBSITE";
inline constexpr const char *DefaultWebsite = "https://www.orvel-online.example/";
std::string WebsiteSetting();

class TForm2 {
	platform::DesktopForm form_; // first: the controls below live in it

public:
	TForm2();

	platform::DesktopForm &Form() { return form_; }
	void FormCreate();
	void FormResize();
	// Opens the sale page in the window and shows it.
	void ShowSaleNet();
	// Opens the game's website under the caption, modally or not.
	void ShowWebsite(bool modal);
	// Opens an address under the same caption, modally or not.
	void ShowPage(std::string_view address, bool modal);

	platform::FormWebView &WebBrowser1;
};

extern TForm2 *Form2;

} // namespace orvel
