// The bulletin window TBulletinForm (guilds subsystem): a read-only page of the server's
// announcement lines (2/9), opened from the minimap frame.
#pragma once

#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Memo;
class TJarvo_ScrollButton;
namespace net {
class BodyReader;
}

class TBulletinForm : public TJarvo_FixedForm {
public:
	TBulletinForm();
	~TBulletinForm() override;

	TJarvo_Memo *Memo = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;

	void ClearText();
	// Adds the text as lines wrapped at the memo's width and at its line breaks.
	void AddText(std::string_view Text);
	// 2/9: mode 0 empties the page, mode 1 adds the rest of the body; the window stays as it is.
	void ReceiveBulletin(net::BodyReader &Body);
};

extern TBulletinForm *BulletinForm;

} // namespace orvel
