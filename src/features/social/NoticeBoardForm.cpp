// The public notice board, its reading and writing windows and their base.
#include "features/social/NoticeBoardForm.h"

#include "base/Installed.h"
#include "features/social/MailSaveBox.h"
#include "features/social/MarryText.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Board.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

// Drives the public notice board: the list asks the server for a page of rows, a click on a row
// asks for that notice, and a separate window posts a new one. Clicks only record the choice in
// fields such as RequestedPage, SelectedKey or PostText and then send a kind and sub, so the
// fields must be set before the send. Replies come back through FillRows, SetPageInfo, PageRefused
// and FillPage, which store what Draw and the reading window show. The windows reach one another
// through the global pointers, which may be null, and reach the game through the installed host.
TNoticeForm *NoticeForm = nullptr;
TNoticeBoardForm *NoticeBoardForm = nullptr;
TSendNoticeForm *SendNoticeForm = nullptr;
TReadNoticeForm *ReadNoticeForm = nullptr;

namespace {

base::Installed<NoticeBoardHost> gBoardHost { "NoticeBoardHost" };

constexpr std::uint8_t kBoardKind = 82;
constexpr std::uint8_t kListSub = 2, kAskWriteSub = 5;
constexpr std::uint8_t kNoticeReplyMode = 4;
constexpr std::uint16_t kReplyIconItem = 39109;
constexpr std::int32_t kBoardMs = 1300;
constexpr std::size_t kTitleBytes = 30, kBodyBytes = 152, kNameBytes = 14;
// TColor holds red in the low byte, so 0x00FFFF is full red and green, which is yellow.
constexpr TColor kBoardYellow = 0x00FFFF, kBoardWhite = 0xFFFFFF;
// Red 158, green 250, blue 254, that is 0xFEFA9E.
constexpr TColor kRowHighlight = 158 | (250 << 8) | (254 << 16);

void BoardNotice(std::string_view text, std::int32_t ms = kBoardMs)
{
	gBoardHost.Get().Notice(text, ms);
}

// Carries no page, row or text: whatever the request depends on has to be stored in the windows
// first.
void BoardSend(std::uint8_t sub)
{
	gBoardHost.Get().Send(kBoardKind, sub, 0);
}

std::int32_t BoardPlayerId() { return gBoardHost.Get().PlayerId(); }

TJarvo_FixedButton *BoardButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->FocusCandidate = false;
	return b;
}

TJarvo_panel *BoardGrey(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y)
{
	auto *p = Make<TJarvo_panel>(parent);
	p->Setup(picture, x, y, 67, 25, true, 0, 0, 67, 25);
	p->HoverHighlight = false;
	return p;
}

// Blanks and control characters at both ends removed.
std::string_view BoardTrim(std::string_view text)
{
	// The cast keeps bytes from 128 up out of the blanks; as a signed char they would be negative
	// and letters of multi-byte text would be trimmed away.
	auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
	while (!text.empty() && blank(text.front()))
		text.remove_prefix(1);
	while (!text.empty() && blank(text.back()))
		text.remove_suffix(1);
	return text;
}

// Leaves the window hidden, so the first Show of a notice window passes its Visible test and runs
// the base Show.
void CentreOnScreen(TJarvo_FixedForm &w, std::string_view picture, std::int32_t width, std::int32_t height)
{
	w.Setup(picture, (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height);
	w.Visible = false;
}

} // namespace

void SetNoticeBoardHost(NoticeBoardHost *host) { gBoardHost.Set(host); }
NoticeBoardHost *GetNoticeBoardHost() { return &gBoardHost.Get(); }

// ---- The notice windows' base.

TNoticeForm::TNoticeForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TNoticeForm";
	// The derived constructors run after this one and call CentreOnScreen again with their own
	// picture and size, which replace these.
	CentreOnScreen(*this, "Form_BlackBoard_2", 418, 252);
	TitleEdit = Make<TJarvo_Editor>(this);
	TitleEdit->Setup("", 76, 60, 250, 20);
	TitleEdit->FontColor = kBoardWhite;
	TitleEdit->SetMaxLength(static_cast<std::int32_t>(kTitleBytes));
	TitleEdit->PixelHitTest = false;
	BodyMemo = Make<TJarvo_Memo>(this);
	BodyMemo->SetBounds(25, 105, 380, 100);
	BodyMemo->FontColor = kBoardWhite;
	BodyMemo->MaxChars = static_cast<std::int32_t>(kBodyBytes);
	// The first notice window built takes the pointer, whichever derived kind it is; later ones
	// leave it alone.
	if (NoticeForm == nullptr) NoticeForm = this;
}

TNoticeForm::~TNoticeForm()
{
	// Clears the pointer only when it names this window, so destroying a second instance doesn't
	// unhook the registered one.
	if (NoticeForm == this) NoticeForm = nullptr;
}

void TNoticeForm::Show()
{
	TJarvo_FixedForm::Show();
	gBoardHost.Get().Focus(*BodyMemo);
}

// No drag stays active once a notice window closes.
void TNoticeForm::Hide()
{
	TJarvo_FixedForm::Hide();
	Dragging = false;
	if (NoticeBoardForm != nullptr) NoticeBoardForm->Dragging = false;
}

// ---- Writing a notice.

TSendNoticeForm::TSendNoticeForm(TJarvo_GrBasic *AParent)
    : TNoticeForm(AParent)
{
	ClassText = "TSendNoticeForm";
	CentreOnScreen(*this, "notice1", 416, 281);
	BodyMemo->MaxChars = static_cast<std::int32_t>(kBodyBytes - 1);
	BoardButton(this, "Btn_Close_S_1", 394, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	BoardButton(this, "Btn_Close_1", 166, 242, 88, 25)->OnMouseUp = [this] { Hide(); };
	BoardButton(this, "Btn_OK_2", 177, 217, 67, 25)->OnMouseUp = [this] { Post(); };
	if (SendNoticeForm == nullptr) SendNoticeForm = this;
}

TSendNoticeForm::~TSendNoticeForm()
{
	if (SendNoticeForm == this) SendNoticeForm = nullptr;
}

// The base Show, which also moves the focus to the text, runs only when the window was hidden. The
// rest runs on each call, so showing an open window again empties the draft.
void TSendNoticeForm::Show()
{
	if (!Visible) TNoticeForm::Show();
	TitleEdit->ReadOnly = false;
	BodyMemo->ReadOnly = false;
	BodyMemo->Left = 26;
	BodyMemo->Top = 118;
	TitleEdit->SetText("");
	BodyMemo->Clear(false);
}

// The checks return before anything is cleared, so a refused draft stays in the window for
// correction. Once sent, both fields are emptied and the window closes without waiting for the
// server's answer.
void TSendNoticeForm::Post()
{
	// substr counts bytes, and a shorter text passes through whole.
	const std::string title = TitleEdit->Text.substr(0, kTitleBytes);
	const std::string body = BodyMemo->FullText.substr(0, kBodyBytes);
	if ((!gBoardHost.Get().TextClean(title) || !gBoardHost.Get().TextClean(body)))
		return BoardNotice("Don't swear!", 2000);
	if (BoardTrim(title).empty()) return BoardNotice("Can't be blank");
	if (BoardTrim(body).empty()) return BoardNotice("Enter the text!");
	// The server gets the trimmed texts behind their own lengths.
	PostText = net::BuildNoticePostText(title, body);
	BoardSend(PostSub);
	TitleEdit->SetText("");
	BodyMemo->Clear(false);
	Hide();
}

// ---- Reading a notice.

TReadNoticeForm::TReadNoticeForm(TJarvo_GrBasic *AParent)
    : TNoticeForm(AParent)
{
	ClassText = "TReadNoticeForm";
	CentreOnScreen(*this, "notice2", 416, 296);
	BoardButton(this, "Btn_Close_S_1", 394, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	BoardButton(this, "Btn_Close_1", 166, 267, 88, 25)->OnMouseUp = [this] { Hide(); };
	DeleteButton = BoardButton(this, "Btn_deleteMail_1", 90, 228, 67, 25);
	DeleteButton->OnMouseUp = [this] { DeleteNotice(); };
	DeleteGrey = BoardGrey(this, "Btn_Del_B", 90, 228);
	ReplyButton = BoardButton(this, "Btn_sendMail_2", 180, 228, 67, 25);
	ReplyButton->OnMouseUp = [this] { ShowNotice(); };
	ReplyGrey = BoardGrey(this, "btn_Send_B", 180, 228);
	if (ReadNoticeForm == nullptr) ReadNoticeForm = this;
}

TReadNoticeForm::~TReadNoticeForm()
{
	if (ReadNoticeForm == this) ReadNoticeForm = nullptr;
}

// Reads NoticeAuthorId, so FillReader has to store it before calling this. Calling it on an open
// window still works out the buttons afresh for the new notice.
void TReadNoticeForm::Show()
{
	if (!Visible) TNoticeForm::Show();
	TitleEdit->ReadOnly = true;
	BodyMemo->ReadOnly = true;
	BodyMemo->Top = 85;
	const std::int32_t own = BoardPlayerId();
	const bool mayDelete = NoticeAuthorId == own || IsBoardStaffId(own);
	// The exact opposite of mayDelete, so one action is live and the other grey. The author and
	// staff may delete but not reply; another player may reply but not delete.
	const bool mayReply = NoticeAuthorId != own && !IsBoardStaffId(own);
	DeleteButton->Visible = mayDelete;
	DeleteGrey->Visible = !mayDelete;
	ReplyButton->Visible = mayReply;
	ReplyGrey->Visible = !mayReply;
}

void TReadNoticeForm::DeleteNotice()
{
	BoardSend(DeleteSub);
	Hide();
}

// The reply goes to the author stored by ReadRow from the clicked row, not to the id that came
// with the notice's text.
void TReadNoticeForm::ShowNotice()
{
	ReplyName = AuthorName;
	// A negative ReplyIcon means not looked up yet; a result of 0 or more is kept for later
	// replies.
	if (ReplyIcon < 0) ReplyIcon = gBoardHost.Get().ItemIcon(kReplyIconItem);
	gBoardHost.Get().OpenNoticeReply(kNoticeReplyMode, AuthorId, ReplyName, ReplyIcon);
}

// ---- The board.

TNoticeBoardForm::TNoticeBoardForm()
{
	ClassText = "TNoticeBoardForm";
	CentreOnScreen(*this, "Notice", 658, 385);
	PixelHitTest = false;
	ClearRows();
	BoardButton(this, "Btn_Close_S_1", 636, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	BoardButton(this, "Btn_Close_1", 283, 356, 88, 25)->OnMouseUp = [this] { Hide(); };
	PrevPageButton = BoardButton(this, "Btn_PrePage_1", 200, 301, 67, 25);
	PrevPageButton->OnMouseUp = [this] { PrevPageClick(); };
	NextPageButton = BoardButton(this, "Btn_NextPage_1", 380, 301, 67, 25);
	NextPageButton->OnMouseUp = [this] { NextPageClick(); };
	AddNewButton = BoardButton(this, "Btn_AddNew_1", 200, 328, 67, 25);
	AddNewButton->OnMouseUp = [this] { AddNewClick(); };
	RefreshButton = BoardButton(this, "Btn_UPdata_1", 290, 328, 67, 25);
	RefreshButton->OnMouseUp = [this] { RefreshClick(); };
}

TNoticeBoardForm::~TNoticeBoardForm()
{
	if (NoticeBoardForm == this) NoticeBoardForm = nullptr;
}

// Rows and keys are cleared together because they share an index, and an empty author name marks a
// row as unused for ReadRow.
void TNoticeBoardForm::ClearRows()
{
	Rows.fill({});
	RowKeys.fill(0);
}

void TNoticeBoardForm::Show()
{
	TJarvo_FixedForm::Show();
	ClearRows();
	// Set before the send, since BoardSend has no page argument.
	RequestedPage = 1;
	AddNewButton->Visible = !IsBoardStaffId(BoardPlayerId());
	BoardSend(kListSub);
}

// The writing, reading and reply windows close along with the board.
void TNoticeBoardForm::Hide()
{
	TJarvo_FixedForm::Hide();
	if (SendNoticeForm != nullptr && SendNoticeForm->Visible) SendNoticeForm->Hide();
	if (ReadNoticeForm != nullptr && ReadNoticeForm->Visible) ReadNoticeForm->Hide();
	gBoardHost.Get().HideNoticeReply();
}

// Rows count from 1 and 0 means no row. Each is 20 pixels high with its lower edge excluded, so
// neighbours never overlap: with Top at 100, row 3 covers 234 to 253.
std::int32_t TNoticeBoardForm::RowAt(std::int32_t X, std::int32_t Y) const
{
	for (std::int32_t r = 1; r <= static_cast<std::int32_t>(kRows); ++r) {
		const std::int32_t top = Top + 94 + 20 * (r - 1);
		if (X >= Left + 15 && X < Left + 15 + 620 && Y >= top && Y < top + 20) return r;
	}
	return 0;
}

void TNoticeBoardForm::RowAtPointer(std::int32_t X, std::int32_t Y)
{
	const std::int32_t r = RowAt(gBoardHost.Get().PointerX(), gBoardHost.Get().PointerY());
	if (r != 0) UiFillRectAlpha(MainSurface(), X + 15, Y + 94 + 20 * (r - 1), 620, 20, kRowHighlight, 80);
}

void TNoticeBoardForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Drawn before the texts so that the highlight lies beneath them.
	RowAtPointer(Left, Top);
	for (std::size_t r = 1; r <= kRows; ++r) {
		const rNoticeRowRec &row = Rows[r];
		// Four pixels below the row's top edge used by RowAt.
		const std::int32_t y = Top + 98 + 20 * static_cast<std::int32_t>(r - 1);
		UiTextLine(Left + 25, y, 0, kBoardYellow, 0, row.Title);
		UiTextLine(Left + 277, y, 0, kBoardYellow, 0, row.AuthorName);
		// A zero date, as in a cleared row, draws nothing, and neither does one FormatMailDate
		// gives no text for.
		if (row.Date != 0)
			if (const std::optional<std::string> date = FormatMailDate(row.Date))
				UiTextLine(Left + 398, y, 0, kBoardYellow, 0, *date);
	}
	if (PageCount != 0)
		UiTextLine(Left + 304, Top + 303, 0, kBoardWhite, 0,
		    std::to_string(CurrentPage) + " / " + std::to_string(PageCount));
}

void TNoticeBoardForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	const std::int32_t r = RowAt(X, Y);
	if (r == 0) return;
	if (ReadNoticeForm != nullptr) ReadNoticeForm->Hide();
	// Stored before ReadRow sends the request. On an unused row the key becomes 0, and ReadRow
	// then returns without sending.
	SelectedKey = RowKeys[static_cast<std::size_t>(r)];
	SelectedDate = Rows[static_cast<std::size_t>(r)].Date;
	ReadRow(r);
}

TReadNoticeForm *TNoticeBoardForm::Reader() const { return ReadNoticeForm; }

void TNoticeBoardForm::ReadRow(std::int32_t Row)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(kRows)) return;
	const rNoticeRowRec &row = Rows[static_cast<std::size_t>(Row)];
	if (row.AuthorName.empty()) return;
	SelectedRow = Row;
	if (TReadNoticeForm *read = Reader()) {
		read->AuthorId = row.AuthorId;
		read->AuthorName = row.AuthorName;
		// The window stays closed until FillPage brings the text, so the old notice isn't shown
		// under the new author.
		read->Hide();
	}
	BoardSend(ReadSub);
}

// Each row is the author's name, title, date, author id and key, in that order. A name length of 0
// or less ends the list early, and rows not sent stay blank from ClearRows.
void TNoticeBoardForm::FillRows(net::BodyReader &Body)
{
	ClearRows();
	Body.Seek(2);
	for (std::size_t r = 1; r <= kRows && Body.Remaining() > 0; ++r) {
		const std::int32_t n = Body.ReadI32();
		if (n <= 0) break;
		rNoticeRowRec row;
		// The whole name is read before being cut to 14 bytes, so the cursor lands on the title
		// even when the name is longer.
		row.AuthorName = std::string(Body.ReadText(static_cast<std::size_t>(n))).substr(0, kNameBytes);
		row.Title = ReadLongText(Body, kTitleBytes);
		row.Date = Body.ReadF64();
		row.AuthorId = Body.ReadI32();
		RowKeys[r] = Body.ReadI32();
		Rows[r] = std::move(row);
	}
}

void TNoticeBoardForm::FillPage(net::BodyReader &Body)
{
	if (ReadNoticeForm != nullptr) FillReader(Body, *ReadNoticeForm, kPublicBoard);
}

void TNoticeBoardForm::FillReader(net::BodyReader &Body, TReadNoticeForm &read, std::uint8_t Kind)
{
	read.BodyMemo->Clear(false);
	Body.Seek(2);
	// Read only to move the cursor past the author's name; the date below is skipped likewise.
	ReadLongText(Body, kNameBytes);
	const std::string title = ReadLongText(Body, kTitleBytes);
	Body.ReadF64();
	// The author id sits between the text's length and the text itself, so ReadLongText can't be
	// used here.
	const std::int32_t length = Body.ReadI32();
	read.NoticeAuthorId = Body.ReadI32();
	const std::string text = length > 0 ? std::string(Body.ReadText(static_cast<std::size_t>(length))) : std::string {};
	read.TitleEdit->SetText(title);
	read.BodyMemo->AddLine(text);
	read.BoardKind = Kind;
	read.Show();
}

void TNoticeBoardForm::SetPageInfo(net::BodyReader &Body)
{
	const std::int32_t count = Body.I32(2);
	const std::uint8_t page = Body.U8(6);
	// Rounded up without adding to the count: the server's count may be as large as it likes.
	PageCount = count <= 0 ? 1 : count / 10 + (count % 10 != 0 ? 1 : 0);
	CurrentPage = page;
	RequestedPage = page;
}

// SetPageInfo runs first because it overwrites both page numbers; only its page count survives,
// and the board returns to the page held before the last click.
void TNoticeBoardForm::PageRefused(net::BodyReader &Body)
{
	SetPageInfo(Body);
	RequestedPage = PreviousPage;
	CurrentPage = PreviousPage;
}

void TNoticeBoardForm::PrevPageClick()
{
	// Saved before the change so that PageRefused can go back to it.
	PreviousPage = RequestedPage;
	if (RequestedPage > 1) --RequestedPage;
	BoardSend(kListSub);
}

void TNoticeBoardForm::NextPageClick()
{
	if (RequestedPage > PageCount) return BoardNotice("At the last page");
	PreviousPage = RequestedPage;
	// At kLastPage the number stays put and the same page is asked for again.
	if (RequestedPage < kLastPage) ++RequestedPage;
	BoardSend(kListSub);
}

void TNoticeBoardForm::RefreshClick()
{
	ClearRows();
	RequestedPage = 1;
	CurrentPage = 1;
	BoardSend(kListSub);
}

// Only asks the server for leave to write; the writing window isn't opened here.
void TNoticeBoardForm::AddNewClick()
{
	if (gBoardHost.Get().PlayerLevel() < 10) return BoardNotice("Can't send until LV10");
	BoardSend(kAskWriteSub);
}

} // namespace orvel
