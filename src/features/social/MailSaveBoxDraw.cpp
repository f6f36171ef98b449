// The saved mail box window's drawing, pointer and showing.
#include <string>

#include "features/social/MailSaveBox.h"
#include "features/social/SocialHost.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Draws one page of the message list and turns pointer actions on its rows into opened messages.
// Draw finds the row under the pointer and stores it in HoveredRow; the mouse handlers read that
// value instead of their own coordinates, so a click acts on the row as last drawn. Hiding the
// window saves the box when it has changed.
constexpr TColor kMailWhite = 0xFFFFFF;
constexpr TColor kMailGrey = 0xA0A0A0;
constexpr TColor kMailRed = 255;
constexpr TColor kMailHighlight = 0xF0CAA6;
constexpr std::int32_t kMailGlyph = 8;

} // namespace

// Works by geometry alone: row 1 covers window heights 77 to 96 and row 10 covers 257 to 276. It
// can return a row with no message, which Draw then filters out.
std::int32_t TMailSaveBoxForm::RowUnderPointer() const
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return 0;
	const TPoint s = GetScreenPos();
	const std::int32_t x = host->PointerX() - s.X, y = host->PointerY() - s.Y;
	for (std::int32_t r = 1; r <= kRows; ++r) {
		const std::int32_t top = 77 + 20 * (r - 1);
		if (x >= 15 && x < 15 + 570 && y >= top && y < top + 20) return r;
	}
	return 0;
}

void TMailSaveBoxForm::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	HoveredRow = 0;
	const std::int32_t count = LastIndex();
	if (count == 0) SelectedIndex = 0;
	std::int32_t pages = PageCount();
	if (pages == 0) {
		Page = 1;
		pages = 1;
	}
	// The last page may be short: with 23 messages, page 3 has 23 - 20 = 3 rows, and the pointer
	// below them hovers nothing.
	const std::int32_t rows = Page >= pages ? count - kRows * (Page - 1) : kRows;
	if (const std::int32_t r = RowUnderPointer(); r != 0 && r <= rows) HoveredRow = r;
	const TPoint s = GetScreenPos();
	const TColor label = count > kWarnAbove ? kMailRed : kMailWhite;
	const std::string page = std::to_string(Page) + " ";
	// The number is set to end at 298, where the total begins: "12 " is three glyphs of 8, so it
	// starts at 274.
	UiTextLine(s.X + 298 - static_cast<std::int32_t>(page.size()) * kMailGlyph, s.Y + 292, 0, label, 0, page);
	UiTextLine(s.X + 298, s.Y + 292, 0, label, 0, "/ " + std::to_string(pages));
	const UiSurface &surface = MainSurface();
	for (std::int32_t row = 1; row <= kRows; ++row) {
		const std::int32_t index = kRows * (Page - 1) + row;
		const rSavedMailRec *m = MessageAt(index);
		if (m == nullptr) break;
		const std::int32_t y = s.Y + 80 + 20 * (row - 1);
		const bool mark = row == HoveredRow || index == SelectedIndex;
		if (mark && surface.Usable()) UiBlendRectHalf(surface, s.X + 15, y - 3, 570, 20, kMailHighlight);
		const TColor colour = m->Read != 0 ? kMailGrey : kMailWhite;
		UiTextLine(s.X + 36, y, 0, colour, 0, MailKindLabel(m->Kind));
		UiTextLine(s.X + 90, y, 0, colour, 0, MailPreview(m->Text));
		UiTextLine(s.X + 270, y, 0, colour, 0, m->SenderName.empty() ? std::string("Unknown") : m->SenderName);
		UiTextLine(s.X + 400, y, 0, colour, 0, FormatMailDate(m->Date).value_or(std::string {}));
	}
}

void TMailSaveBoxForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	PressedRow = HoveredRow;
}

void TMailSaveBoxForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseUp(Shift, X, Y);
	// Press and release must fall on the same row, so dragging off a row cancels the click.
	if (PressedRow == 0 || PressedRow != HoveredRow) return;
	SelectedIndex = kRows * (Page - 1) + PressedRow;
	OpenMessage(SelectedIndex);
	PlayUiSound(PressSoundFile, PressSoundDelayMs);
}

void TMailSaveBoxForm::Show()
{
	TJarvo_Form::Show();
	SelectedIndex = 0;
	// Blinking means unread mail, so the box opens on the page with the newest messages; otherwise
	// the last viewed page stays.
	if (SocialHost *host = GetSocialHost(); host != nullptr && host->MailNoticeBlinking()) Page = 1;
}

void TMailSaveBoxForm::Hide()
{
	// A failed save has shown its notice and keeps the old file; the messages stay in memory
	// and the return to login (the quit included) writes them.
	if (Dirty) {
		SaveMail();
		Dirty = false;
	}
	TJarvo_Form::Hide();
}

} // namespace orvel
