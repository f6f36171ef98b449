// The notice board's answers (kind 82, sub-codes 1 to 10; 5 to 8 and 10 serve the guild
// board too, whose own answers 11 to 16 are the guild board's).
#include "features/social/NoticeBoard_Recv.h"

#include "features/guild/OrgNoticeForm.h"
#include "features/social/NoticeBoardForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Binds sub-codes 1 to 10 of kind 82 to what the client does with them: a fixed message, a handler
// of the board window, or the opening of a window. Routes to windows look up the global form when
// a message arrives and drop the message if there is none.
constexpr std::uint8_t kNoticeRecvKind = 82;

void BoardText(net::ReceiveRegistry &registry, std::uint8_t sub, std::string_view text)
{
	// The lambda keeps a view, not a copy, so the text must outlive the registry; the string
	// literals passed below do.
	registry.Register(kNoticeRecvKind, sub, [text](net::BodyReader &) {
		if (NoticeBoardHost *h = GetNoticeBoardHost()) h->Notice(text, 1300);
	});
}

void BoardRoute(net::ReceiveRegistry &registry, std::uint8_t sub, void (TNoticeBoardForm::*handler)(net::BodyReader &))
{
	registry.Register(kNoticeRecvKind, sub, [handler](net::BodyReader &body) {
		if (NoticeBoardForm != nullptr) (NoticeBoardForm->*handler)(body);
	});
}

} // namespace

void RegisterNoticeBoardReceive(net::ReceiveRegistry &registry)
{
	BoardRoute(registry, 1, &TNoticeBoardForm::FillRows);
	BoardRoute(registry, 2, &TNoticeBoardForm::FillPage);
	BoardRoute(registry, 3, &TNoticeBoardForm::PageRefused);
	BoardRoute(registry, 4, &TNoticeBoardForm::SetPageInfo);
	BoardText(registry, 5, "Can't add. More than 3 posts");
	BoardText(registry, 6, "Guestbook is full. Unable to add");
	BoardText(registry, 7, "No data. Update and check again");
	BoardText(registry, 10, "Swearing banned");
	registry.Register(kNoticeRecvKind, 8, [](net::BodyReader &body) {
		// Public board value 1 opens the public writing window; any other value goes to the
		// guild's.
		if (body.U8(2) == TNoticeBoardForm::kPublicBoard) {
			if (SendNoticeForm != nullptr) SendNoticeForm->Show();
			return;
		}
		if (OrgSendNoticeForm != nullptr) OrgSendNoticeForm->Show();
	});
	registry.Register(kNoticeRecvKind, 9, [](net::BodyReader &) {
		if (NoticeBoardForm == nullptr) return;
		// Set before Show, so the window opens as the public board.
		NoticeBoardForm->BoardKind = TNoticeBoardForm::kPublicBoard;
		NoticeBoardForm->Show();
	});
}

} // namespace orvel
