// The marriage, notice board, gift and photo-book windows' classes, hosts and routes.
#include "features/social/GiftForm.h"
#include "features/social/Jarvo_Marrage.h"
#include "features/social/MarriageHost.h"
#include "features/social/Marriage_Recv.h"
#include "features/social/MarryForms.h"
#include "features/social/NoticeBoardForm.h"
#include "features/social/NoticeBoard_Recv.h"
#include "features/social/PotoBookForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/social/SocialWiring.h"

namespace orvel {

namespace {

// Ties the windows of this area into the client through four functions that can be called
// separately: one pairs class names with the window globals, one clears those globals, one sets or
// removes the hosts, and one registers the receive routes. The window globals are the shared
// state. The gift route reads its global when a message arrives, so routes and windows need not
// appear in a fixed order.
constexpr std::uint8_t kGiftRecvKind = 104, kGiftRecvSub = 23;

} // namespace

void RegisterMarriageClasses()
{
	RegisterWindowClassFor("TMarrySubForm", MarrySubForm);
	RegisterWindowClassFor("TMarryApplication", MarryApplication);
	RegisterWindowClassFor("TMarryDivorce", MarryDivorce);
	RegisterWindowClassFor("TMarryCard", MarryCard);
	RegisterWindowClassFor("TJarvo_WeddingFriendList", Jarvo_WeddingFriendList);
	RegisterWindowClassFor("TJarvo_CoupleList", Jarvo_CoupleList);
	RegisterWindowClassFor("TJarvo_CashGiftForm", Jarvo_CashGiftForm);
	RegisterWindowClassFor("TJarvo_Invatation", Jarvo_Invatation);
	RegisterWindowClassFor("TGiftForm", GiftForm);
	RegisterWindowClassFor("TNoticeForm", NoticeForm);
	RegisterWindowClassFor("TSendNoticeForm", SendNoticeForm);
	RegisterWindowClassFor("TReadNoticeForm", ReadNoticeForm);
	RegisterWindowClassFor("TNoticeBoardForm", NoticeBoardForm);
	RegisterWindowClassFor("TPotoBookForm", PotoBookForm);
}

// Only the pointers are reset; nothing is destroyed here. The list mirrors
// RegisterMarriageClasses, so a window added there needs its line here too, or its pointer would
// keep its old value.
void ForgetMarriageWindows()
{
	MarrySubForm = nullptr;
	MarryApplication = nullptr;
	MarryDivorce = nullptr;
	MarryCard = nullptr;
	Jarvo_WeddingFriendList = nullptr;
	Jarvo_CoupleList = nullptr;
	Jarvo_CashGiftForm = nullptr;
	Jarvo_Invatation = nullptr;
	GiftForm = nullptr;
	NoticeForm = nullptr;
	SendNoticeForm = nullptr;
	ReadNoticeForm = nullptr;
	NoticeBoardForm = nullptr;
	PotoBookForm = nullptr;
}

void SetMarriageHosts(bool on)
{
	SetMarriageHost(on ? &ShellMarriageHostInstance() : nullptr);
	SetNoticeBoardHost(on ? &ShellNoticeBoardHostInstance() : nullptr);
	SetGiftHost(on ? &ShellGiftHostInstance() : nullptr);
	SetPhotoBookHost(on ? &ShellPhotoBookHostInstance() : nullptr);
}

void RegisterMarriageReceiveRoutes(net::ReceiveRegistry &registry)
{
	RegisterMarriageReceive(registry);
	RegisterNoticeBoardReceive(registry);
	registry.Register(kGiftRecvKind, kGiftRecvSub, [](net::BodyReader &body) {
		// The pointer is looked up for each message, not captured at registration, so the route
		// stays valid after ForgetMarriageWindows. An answer arriving without the window is
		// dropped with its body unread.
		if (GiftForm != nullptr) GiftForm->HandleGiftAnswer(body);
	});
}

} // namespace orvel
