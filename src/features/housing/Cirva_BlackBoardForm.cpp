// The blackboard window: choosing a row, the checks before a post or a delete, and the
// board read from the server's message.
#include "features/housing/Cirva_BlackBoardForm.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/ByteReader.h"
#include "features/housing/HousingHost.h"
#include "items/Kestu_UtensilManage.h"
#include "platform/Clock.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the house's message board and lets the player write or delete rows. A click goes through
// RowAt to ChooseRow, which decides the buttons and opens the editor; posting and deleting put
// their body in BoardRequest and send it. Rows change only when the server's answer comes through
// Receive to ReadBoard. BoardEditRow is the row being written and BoardSelectedRow the one a
// delete applies to, 0 meaning none for both.
Cirva_BlackBoardForm *BlackBoardForm = nullptr;

namespace {

constexpr std::int32_t kBoardWidth = 409, kBoardHeight = 348;
constexpr const char *kBoardAuthorLabel = "\xAF\x64\xA8\xA5\xAA\xCC\xA1\x47"; // 留言者：
constexpr const char *kBoardTextLabel = "\xA4\xBA\xAE\x65\xA1\x47"; // 內容：
// Rows younger than five days are drawn brighter.
constexpr double kBoardFreshDays = 5.0;

std::string BoardTimeText(double dateTime)
{
	const std::optional<platform::DateParts> parts = platform::CalendarDate(dateTime);
	// A date that can't be converted gives an empty text, so the row is drawn without its time.
	if (!parts) return {};
	const platform::DateParts &d = *parts;
	char out[32];
	std::snprintf(out, sizeof out, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
	return out;
}

} // namespace

Cirva_BlackBoardForm::Cirva_BlackBoardForm()
{
	ClassText = "Cirva_BlackBoardForm";
	Setup("Form_BlackBoard_1", (ScreenWidth - kBoardWidth) / 2, (ScreenHeight - kBoardHeight) / 2, kBoardWidth,
	    kBoardHeight);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 387, 23, 17, 17);
	Close = HousingButton(this, "Btn_Close_1", 165, 320, 88, 25);
	Ok = HousingButton(this, "Btn_OK_2", 88, 284, 75, 25);
	Cancel = HousingButton(this, "Btn_Cancel_s", 175, 284, 75, 25);
	Delete = HousingButton(this, "Btn_Delete_1", 262, 284, 75, 25);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	Close->OnMouseUp = [this] { Hide(); };
	Ok->OnMouseUp = [this] { PostMessage(); };
	Cancel->OnMouseUp = [this] { CancelEdit(); };
	Delete->OnMouseUp = [this] { DeleteMessage(); };
	Editor = new TJarvo_Editor(this);
	// The editor has no size until ChooseRow places it over a row.
	Editor->Setup("", 0, 0, 0, 0);
	Editor->SetMaxLength(static_cast<std::int32_t>(kBoardTextMax));
	Editor->FontColor = 0xFFFF;
	// Comes last because it uses the editor and the three edit buttons made above.
	ResetEdit();
}

Cirva_BlackBoardForm::~Cirva_BlackBoardForm()
{
	// The global is cleared only if it still points to this window, so destroying an older one
	// doesn't unhook a newer one.
	if (BlackBoardForm == this) BlackBoardForm = nullptr;
}

bool Cirva_BlackBoardForm::OwnsBoard() const { return OwnsHouse(HousingWindows()); }

std::string Cirva_BlackBoardForm::PlayerName() const
{
	const HousingHost *h = HousingWindows().Host;
	return h != nullptr ? h->PlayerName() : std::string();
}

void Cirva_BlackBoardForm::ResetEdit()
{
	BoardEditRow = 0;
	BoardSelectedRow = 0;
	Editor->SetPosition(0, 0);
	Editor->SetSize(0, 0);
	Editor->SetText("");
	Ok->Visible = Delete->Visible = Cancel->Visible = false;
}

void Cirva_BlackBoardForm::Show()
{
	TJarvo_FixedForm::Show();
	Ok->Visible = Delete->Visible = Cancel->Visible = false;
}

void Cirva_BlackBoardForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Closing drops an unfinished text and the selection, so the next Show starts with no row
	// chosen.
	ResetEdit();
}

void Cirva_BlackBoardForm::CancelEdit() { ResetEdit(); }

int Cirva_BlackBoardForm::RowAt(std::int32_t x, std::int32_t y) const
{
	const TPoint at = GetScreenPos();
	for (int r = 1; r <= kBoardRows; ++r) {
		// Boxes include their top edge but not their bottom one, so a point belongs to one row at
		// most. A point 100 below the window's top is in row 2, which covers 98 to 142.
		const std::int32_t left = at.X + 31, top = at.Y + 53 + 45 * (r - 1);
		if (x >= left && x < left + 383 && y >= top && y < top + 45) return r;
	}
	return 0;
}

void Cirva_BlackBoardForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	if (const int row = RowAt(X, Y); row != 0) ChooseRow(row);
}

void Cirva_BlackBoardForm::ChooseRow(int row)
{
	HousingHost *h = HousingWindows().Host;
	if (h == nullptr || row < 1 || row > kBoardRows) return;
	// A row being written blocks every other choice until the text is posted, cancelled or dropped
	// by closing the window.
	if (BoardEditRow != 0) return h->Notice("Still comments in editor", 1000);
	const std::string &author = Rows[static_cast<std::size_t>(row)].Author;
	// A free row has no author and so counts as nobody else's; anyone may write there.
	const bool others = !author.empty() && author != PlayerName();
	if (others && !OwnsBoard()) return h->Notice("You're not author", 1000);
	// The buttons of the previous choice go first, because the return for another player's row
	// below would leave Ok and Cancel showing.
	Ok->Visible = Delete->Visible = Cancel->Visible = false;
	Delete->Visible = !author.empty();
	BoardSelectedRow = row;
	// The owner may delete another player's row but not rewrite it.
	if (others) return;
	Ok->Visible = Cancel->Visible = true;
	BoardEditRow = row;
	// Follows the 46-pixel step of the texts in Draw, not the 45 of the hit boxes: row 3 puts the
	// editor at 158.
	Editor->SetPosition(208, 66 + 46 * (row - 1));
	Editor->SetSize(180, 23);
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(Editor);
}

void Cirva_BlackBoardForm::PostMessage()
{
	// Emptied before the checks, so a refused post leaves no earlier request behind.
	BoardRequest.clear();
	HousingHost *h = HousingWindows().Host;
	if (BoardEditRow == 0 || h == nullptr) return;
	const std::string &text = Editor->Text;
	if (text.empty()) return h->Notice("Enter message", 1000);
	// Empty words are skipped because find would match them in any text and block every post.
	for (const std::string &word : h->BannedWords())
		if (!word.empty() && text.find(word) != std::string::npos) return h->Notice("Don't swear!", 2000);
	// The body is one byte for the row number and then the text: "hi" in row 3 makes three bytes.
	// It has to be built before ResetEdit, since text refers to the editor's own string.
	BoardRequest = static_cast<char>(BoardEditRow) + text;
	h->Send(72, 2, 0);
	ResetEdit();
}

void Cirva_BlackBoardForm::DeleteMessage()
{
	HousingHost *h = HousingWindows().Host;
	if (h == nullptr) return;
	// ChooseRow sets both numbers alike for a row the player may write, so deleting the row that
	// is open in the editor passes.
	if (BoardEditRow != 0 && BoardEditRow != BoardSelectedRow) return h->Notice("Still comments in editor", 1000);
	if (BoardSelectedRow == 0) return h->Notice("Select message first", 1000);
	const std::string &author = Rows[static_cast<std::size_t>(BoardSelectedRow)].Author;
	// Checked again although ChooseRow did so, because a new board may have replaced the row since
	// it was chosen.
	if (author != PlayerName() && !OwnsBoard()) return h->Notice("You're not author", 1000);
	BoardRequest = std::string(1, static_cast<char>(BoardSelectedRow));
	h->Send(72, 3, 0);
	ResetEdit();
}

void Cirva_BlackBoardForm::Receive(std::string_view payload)
{
	if (payload.empty()) return;
	if (payload[0] == 1) return ReadBoard(payload);
	if (payload[0] == 2 && payload.size() >= 2 && payload[1] == 1)
		if (HousingHost *h = HousingWindows().Host) h->Notice("Already present", 1000);
}

void Cirva_BlackBoardForm::ReadBoard(std::string_view payload)
{
	// All rows are freed first, so a row the message doesn't name ends up empty.
	Rows.fill({});
	// The payload starts at the sub-code: body byte 2 is its byte 1, the body's last byte
	// its last.
	base::ByteReader r(payload.substr(1));
	// Stops with one byte left, because the last byte of the payload belongs to no row.
	while (r.ok() && r.Remaining() > 1) {
		const std::uint8_t row = r.ReadU8();
		if (row == 0) continue;
		// A row number above 5 ends the reading here; rows stored before it stay.
		if (row > kBoardRows) return;
		BoardRow read;
		const std::int32_t n = r.ReadI32();
		// The sign is tested before the cast, since a negative length would turn into a huge
		// unsigned one.
		if (!r.ok() || n < 0 || static_cast<std::size_t>(n) > r.Remaining()) return;
		const std::string author(r.ReadBytes(static_cast<std::size_t>(n)));
		read.Posted = r.ReadF64();
		const std::int32_t m = r.ReadI32();
		if (!r.ok() || m < 0 || static_cast<std::size_t>(m) > r.Remaining()) return;
		const std::string text(r.ReadBytes(static_cast<std::size_t>(m)));
		if (!r.ok()) return;
		// Texts over the limit have been read past, which keeps the reader in step, but are not
		// stored. A row whose author is dropped counts as free.
		if (n >= 1 && static_cast<std::size_t>(n) <= kBoardAuthorMax) read.Author = author;
		if (m >= 1 && static_cast<std::size_t>(m) <= kBoardTextMax) read.Text = text;
		Rows[row] = read;
	}
}

void Cirva_BlackBoardForm::Draw()
{
	TJarvo_FixedForm::Draw();
	HousingHost *h = HousingWindows().Host;
	const TPoint at = GetScreenPos();
	if (h != nullptr)
		if (const int hover = RowAt(h->PointerX(), h->PointerY()); hover != 0)
			UiFillRectAlpha(MainSurface(), at.X + 31, at.Y + 53 + 45 * (hover - 1), 383, 45, 0xFEFA9E, 80);
	const double now = h != nullptr ? h->Now() : 0;
	// Black text; the pair's second colour (yellow for a fresh row, red for an old one) goes
	// to the drawer as its second colour.
	const auto text = [&](std::int32_t x, std::int32_t y, TColor second, const std::string &s, std::int32_t box) {
		UiTextBox(at.X + x, at.Y + y, 0, 0, second, box, 15, s);
	};
	for (int r = 1; r <= kBoardRows; ++r) {
		const std::int32_t first = 53 + 46 * (r - 1), second = 70 + 46 * (r - 1);
		const BoardRow &row = Rows[static_cast<std::size_t>(r)];
		// Eight pixels a byte, so a two-byte Big5 character takes sixteen.
		const auto width = [](const std::string &s) { return static_cast<std::int32_t>(s.size()) * 8; };
		if (!row.Author.empty()) {
			// The distance counts in both directions, so a post dated slightly ahead of the local
			// clock is fresh as well.
			const TColor colour = std::fabs(now - row.Posted) < kBoardFreshDays ? 0xFFFF : 0xFF;
			const std::string when = BoardTimeText(row.Posted);
			text(31, first, colour, when, width(when));
			// 22 bytes hold the 8-byte label and the longest author of 14; the 26 used for the
			// message below are its 6-byte label and 20 bytes of text.
			const std::string by = CutBig5Bytes(kBoardAuthorLabel + row.Author, 22);
			text(230, first, colour, by, width(by));
			if (r == BoardEditRow) {
				text(164, second, colour, "Item: ", 48);
			} else {
				const std::string body = CutBig5Bytes(kBoardTextLabel + row.Text, 26);
				text(164, second, colour, body, width(body));
			}
		} else if (r == BoardEditRow) {
			// A free row being written already shows the current time and the player's name, as it
			// would look once posted.
			const std::string when = BoardTimeText(now);
			text(31, first, 0xFFFF, when, width(when));
			const std::string by = CutBig5Bytes(kBoardAuthorLabel + PlayerName(), 25);
			text(230, first, 0xFFFF, by, width(by));
			text(164, second, 0xFFFF, "Item: ", 48);
		}
	}
}

} // namespace orvel
