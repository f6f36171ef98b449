// The guild notice board, its writing and reading windows and its received messages.
#include "features/guild/OrgNoticeForm.h"

#include <algorithm>
#include <string>

#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/MarryText.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

TOrgNoticeForm *OrgNoticeForm = nullptr;
TOrgSendNoticeForm *OrgSendNoticeForm = nullptr;
TOrgReadNoticeForm *OrgReadNoticeForm = nullptr;

namespace {

constexpr std::uint8_t kOrgBoardKind = 82;
constexpr std::uint8_t kOrgPostSub = 7, kOrgListSub = 8, kOrgReadSub = 9, kOrgDeleteSub = 10, kOrgAskSub = 11;
constexpr std::size_t kOrgNameBytes = 14;
constexpr TColor kOrgRowYellow = 0x00FFFF, kOrgPageWhite = 0xFFFFFF;

void OrgBoardSend(std::uint8_t sub)
{
	if (NoticeBoardHost *h = GetNoticeBoardHost()) h->Send(kOrgBoardKind, sub, 0);
}

void OrgBoardNotice(std::string_view text, std::int32_t ms)
{
	if (NoticeBoardHost *h = GetNoticeBoardHost()) h->Notice(text, ms);
}

std::int32_t OrgBoardPlayer()
{
	NoticeBoardHost *h = GetNoticeBoardHost();
	return h != nullptr ? h->PlayerId() : 0;
}

} // namespace

TOrgNoticeForm::TOrgNoticeForm()
{
	ClassText = "TOrgNoticeForm";
	BoardKind = kGuildBoard;
	ReadSub = kOrgReadSub;
	ClearMemberSlots();
	if (OrgNoticeForm == nullptr) OrgNoticeForm = this;
}

TOrgNoticeForm::~TOrgNoticeForm()
{
	if (OrgNoticeForm == this) OrgNoticeForm = nullptr;
}

void TOrgNoticeForm::ResetPages()
{
	RequestedPage = 1;
	PageCount = 1;
	CurrentPage = 0;
	PreviousPage = 1;
}

void TOrgNoticeForm::Refresh()
{
	ClearRows();
	RequestedPage = 1;
	CurrentPage = 1;
	OrgBoardSend(kOrgListSub);
}

void TOrgNoticeForm::PrevPage()
{
	PreviousPage = RequestedPage;
	RequestedPage = static_cast<std::uint8_t>(std::max(1, RequestedPage - 1));
	OrgBoardSend(kOrgListSub);
}

void TOrgNoticeForm::NextPage()
{
	if (RequestedPage >= PageCount) {
		OrgBoardNotice("At the last page", 1300);
		return;
	}
	PreviousPage = RequestedPage;
	RequestedPage = static_cast<std::uint8_t>(std::min<std::int32_t>(RequestedPage + 1, kGuildLastPage));
	OrgBoardSend(kOrgListSub);
}

void TOrgNoticeForm::AskToWrite() { OrgBoardSend(kOrgAskSub); }

TReadNoticeForm *TOrgNoticeForm::Reader() const { return OrgReadNoticeForm; }

void TOrgNoticeForm::MapAuthors()
{
	ClearMemberSlots();
	for (std::size_t k = 0; k < kMemberSlots; ++k) {
		const std::int32_t id = Rows[k].AuthorId;
		if (id == 0) continue;
		for (std::size_t slot = 0; slot < GuildMembers.size(); ++slot)
			if (GuildMembers[slot].Id == id) {
				MemberSlots[k] = static_cast<std::uint8_t>(slot);
				break;
			}
	}
}

void TOrgNoticeForm::FillPage(net::BodyReader &Body)
{
	if (OrgReadNoticeForm != nullptr) FillReader(Body, *OrgReadNoticeForm, kGuildBoard);
}

void TOrgNoticeForm::ReadRows(net::BodyReader &Body)
{
	FillRows(Body);
	MapAuthors();
}

void TOrgNoticeForm::ReadPageHead(net::BodyReader &Body)
{
	const std::int32_t count = Body.I32(2);
	const std::uint8_t page = Body.U8(6);
	// Rounded up without adding to the count: the server's count may be as large as it likes.
	PageCount = count <= 0 ? 1 : count / kGuildRows + (count % kGuildRows != 0 ? 1 : 0);
	CurrentPage = page;
	RequestedPage = page;
}

void TOrgNoticeForm::EmptyPage(net::BodyReader &Body)
{
	ClearRows();
	ReadPageHead(Body);
	RequestedPage = PreviousPage;
	CurrentPage = PreviousPage;
	MapAuthors();
}

void TOrgNoticeForm::ShowErased(net::BodyReader &Body)
{
	Body.Seek(2);
	const std::string name = ReadLongText(Body, kOrgNameBytes);
	// The title is shown whole: only the name and the "Erased " part are cut.
	const std::string title = ReadLongText(Body, Body.Remaining());
	OrgBoardNotice(("Erased " + name).substr(0, 20) + "[" + title + "]" + " message", 2500);
}

void TOrgNoticeForm::DrawPage(std::int32_t X, std::int32_t Y)
{
	MapAuthors();
	for (std::int32_t k = 1; k <= kGuildRows; ++k) {
		const rNoticeRowRec &row = Rows[static_cast<std::size_t>(k)];
		const std::int32_t d = 65 * (k - 1);
		auto box = [](std::int32_t x, std::int32_t y, std::string_view text) {
			UiTextBox(x, y, 0, kOrgRowYellow, 0, 8 * static_cast<std::int32_t>(std::max<std::size_t>(text.size(), 1)), 16, text);
		};
		box(X + 101, Y + 135 + d, row.Title);
		box(X + 157, Y + 97 + d, row.AuthorName);
		if (row.Date != 0) box(X + 247, Y + 97 + d, GuildDateText(row.Date));
	}
	if (PageCount == 0) return;
	const std::string indicator = std::to_string(CurrentPage) + " / " + std::to_string(PageCount);
	const auto length = static_cast<std::int32_t>(indicator.size());
	UiTextLine(X + 258 - (length >= 5 ? 2 * (length - 5) : 0), Y + 487, 0, kOrgPageWhite, 0, indicator);
}

// ---- The writing and reading windows.

TOrgSendNoticeForm::TOrgSendNoticeForm()
{
	ClassText = "TOrgSendNoticeForm";
	BoardKind = TNoticeBoardForm::kGuildBoard;
	PostSub = kOrgPostSub;
	// The guild board's writing window has its two buttons one pixel lower.
	for (TJarvo_GrBasic *child : Children)
		if (child->PicName == "Btn_OK_2" || child->PicName == "Btn_Close_1") ++child->Top;
	if (OrgSendNoticeForm == nullptr) OrgSendNoticeForm = this;
}

TOrgSendNoticeForm::~TOrgSendNoticeForm()
{
	if (OrgSendNoticeForm == this) OrgSendNoticeForm = nullptr;
}

TOrgReadNoticeForm::TOrgReadNoticeForm()
{
	ClassText = "TOrgReadNoticeForm";
	BoardKind = TNoticeBoardForm::kGuildBoard;
	DeleteSub = kOrgDeleteSub;
	if (OrgReadNoticeForm == nullptr) OrgReadNoticeForm = this;
}

TOrgReadNoticeForm::~TOrgReadNoticeForm()
{
	if (OrgReadNoticeForm == this) OrgReadNoticeForm = nullptr;
}

void TOrgReadNoticeForm::Show()
{
	if (Visible) return;
	TReadNoticeForm::Show();
	// The leader's places may delete any guild notice.
	const std::int32_t me = OrgBoardPlayer();
	for (std::size_t i = 0; i <= 5 && me != 0; ++i) {
		const std::int32_t listed = Jarvo_EmotiomForm != nullptr ? Jarvo_EmotiomForm->ListedIndex[i] : 0;
		if (GuildMembers[i].Id == me && listed >= 1 && listed <= 5) {
			DeleteButton->Visible = true;
			DeleteGrey->Visible = false;
		}
	}
}

void TOrgReadNoticeForm::ShowNotice()
{
	ReplyName = AuthorName.substr(0, kOrgNameBytes);
	if (Jarvo_SendMailForm == nullptr) return;
	Jarvo_SendMailForm->Mode = TJarvo_SendMailForm::kModeMember;
	Jarvo_SendMailForm->TargetId = AuthorId;
	Jarvo_SendMailForm->Show();
}

void RegisterOrgNoticeReceive(net::ReceiveRegistry &Registry)
{
	using B = net::BodyReader;
	const auto board = [&Registry](std::uint8_t sub, void (TOrgNoticeForm::*handler)(B &)) {
		Registry.Register(kOrgBoardKind, sub, [handler](B &body) {
			if (OrgNoticeForm != nullptr) (OrgNoticeForm->*handler)(body);
		});
	};
	board(11, &TOrgNoticeForm::ReadRows);
	board(12, &TOrgNoticeForm::FillPage);
	board(13, &TOrgNoticeForm::EmptyPage);
	board(14, &TOrgNoticeForm::ReadPageHead);
	board(15, &TOrgNoticeForm::ShowErased);
	Registry.Register(kOrgBoardKind, 16, [](B &) { OrgBoardNotice("Can't delete this", 1300); });
}

} // namespace orvel
