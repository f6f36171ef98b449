// The notice strip's construction.
#include "features/skills/ShopSysMsgForm.h"

#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"

namespace orvel {

TShopSysMsgForm *ShopSysMsgForm = nullptr;

TShopSysMsgForm::TShopSysMsgForm()
{
	ClassText = "TShopSysMsgForm";
	Visible = false;
	// No picture: the frame is empty, and with the pixel test on nothing of the strip
	// takes a press; the pointer acts on what lies beneath.
	Setup("", 265, 55, 535, 20);
	PixelHitTest = true;
	TopMost = true;
	EscapeCloses = false;
	CharWidth = TDrawFont::HalfWidth(16);
	if (ShopSysMsgForm == nullptr) ShopSysMsgForm = this;
}

TShopSysMsgForm::~TShopSysMsgForm()
{
	if (ShopSysMsgForm == this) ShopSysMsgForm = nullptr;
}

} // namespace orvel
