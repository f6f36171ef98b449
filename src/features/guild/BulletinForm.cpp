// The bulletin window.
#include "features/guild/BulletinForm.h"

#include "features/guild/GuildWindowParts.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

// Shows announcement text in a read-only memo that the arrow buttons and the scroll bar move.
// Messages clear the memo or append to it, so a longer text can arrive in several parts after one
// clear. The window stays hidden until it is shown from elsewhere, yet it takes in text meanwhile.
TBulletinForm *BulletinForm = nullptr;

TBulletinForm::TBulletinForm()
{
	ClassText = "TBulletinForm";
	Setup("Form_Bulletin", 140, 45, 520, 511);
	Visible = false;
	Memo = Make<TJarvo_Memo>(this);
	Memo->SetBounds(30, 50, 460, 420);
	Memo->SetFontColor(0xFFFFFF);
	Memo->ReadOnly = true;
	GuildButton(this, "Btn_Close_S_1", 498, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_1", 218, 482, 88, 25)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_ArrowUp_1_1", 493, 51, 11, 13)->OnMouseUp = [this] { Memo->ScrollUp(); };
	GuildButton(this, "Btn_ArrowDn_1_1", 493, 460, 11, 13)->OnMouseUp = [this] { Memo->ScrollDown(); };
	ScrollBar = Make<TJarvo_ScrollButton>(this);
	ScrollBar->Setup("rail_H4", 492, 65, 13, 398, true, 0, 0, 13, 152);
	ScrollBar->SetThumbPicture("bar_H4_1", 0, 0, 13, 152);
	Memo->SetScrollBar(ScrollBar);
}

TBulletinForm::~TBulletinForm()
{
	if (BulletinForm == this) BulletinForm = nullptr;
}

void TBulletinForm::ClearText() { Memo->Clear(false); }

void TBulletinForm::AddText(std::string_view Text) { Memo->AddWrappedText(Text, false); }

void TBulletinForm::ReceiveBulletin(net::BodyReader &Body)
{
	// The mode byte sits at offset 2 and the text starts at 3; a mode other than 0 or 1 leaves the
	// page unchanged.
	const std::uint8_t mode = Body.U8(2);
	if (mode == 0) ClearText();
	if (mode == 1) AddText(Body.TextToEnd(3));
}

} // namespace orvel
