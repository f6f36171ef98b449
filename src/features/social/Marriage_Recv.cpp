// The marriage family's answers (kind 45): each sub-code to its window.
#include "features/social/Marriage_Recv.h"

#include "base/Installed.h"
#include "data/ItemRecord.h"
#include "features/social/MarriageHost.h"
#include "features/social/MarryForms.h"
#include "features/social/MarryText.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Maps the sub-codes of kind 45 to their handlers and holds the host that the marriage windows
// reach through GetMarriageHost. RegisterMarriageReceive fills the registry once. After that an
// arriving message goes to a member function of a window, to a fixed notice, or to a small lambda
// that calls the host. Windows are looked up through their global pointers when the message
// arrives, so they may come and go after registration.
base::Installed<MarriageHost> gMarriageHost { "MarriageHost" };


// The global pointer is captured by reference, since the window's constructor fills it and its
// destructor clears it; a copy would keep the value from registration. A message for a null window
// is dropped. Pass a pointer that outlives the registry, not a local one.
template <class W, class F> void Route(net::ReceiveRegistry &registry, std::uint8_t sub, W *&window, F handler)
{
	registry.Register(kMarriageKind, sub, [&window, handler](net::BodyReader &body) {
		if (window != nullptr) (window->*handler)(body);
	});
}

// The text is captured as a view, so it must outlive the registration, as string literals do.
void FixedNotice(net::ReceiveRegistry &registry, std::uint8_t sub, std::string_view text, bool chat = false)
{
	registry.Register(kMarriageKind, sub, [text, chat](net::BodyReader &) {
		MarriageHost *h = GetMarriageHost();
		if (h == nullptr) return;
		h->Notice(text, 2000);
		if (chat) h->ChatLine(text);
	});
}

} // namespace

void SetMarriageHost(MarriageHost *host) { gMarriageHost.Set(host); }
MarriageHost *GetMarriageHost() { return &gMarriageHost.Get(); }

void RegisterMarriageReceive(net::ReceiveRegistry &registry)
{
	Route(registry, 1, MarryApplication, &TMarryApplication::FillFromProposal);
	// These six share one handler, which tells them apart again by the body's sub-code.
	for (const std::uint8_t sub : { 2, 11, 16, 17, 18, 19 })
		Route(registry, sub, MarrySubForm, &TMarrySubForm::HandleAnswer);
	Route(registry, 3, MarryCard, &TMarryCard::FillCard);
	Route(registry, 25, MarryCard, &TMarryCard::FillCard);
	Route(registry, 4, MarryCard, &TMarryCard::LookItemChange);
	Route(registry, 5, MarryCard, &TMarryCard::SetLabelA);
	Route(registry, 6, MarryCard, &TMarryCard::StateChange);
	Route(registry, 7, MarryCard, &TMarryCard::SetLabelB);
	Route(registry, 8, MarryCard, &TMarryCard::SetValues);
	registry.Register(kMarriageKind, 9, [](net::BodyReader &body) {
		if (MarriageHost *h = GetMarriageHost()) h->SetSpouseId(body.I32(2));
	});
	Route(registry, 10, MarryCard, &TMarryCard::SetWhereabouts);
	registry.Register(kMarriageKind, 12, [](net::BodyReader &body) {
		if (MarriageHost *h = GetMarriageHost()) h->StartAction(body.U8(2));
	});
	Route(registry, 20, MarryApplication, &TMarryApplication::HandleResult);
	Route(registry, 21, MarryApplication, &TMarryApplication::HandleCeremony);
	registry.Register(kMarriageKind, 22, [](net::BodyReader &body) {
		if (MarriageHost *h = GetMarriageHost()) h->SetWeddingInProgress(body.Bool(2));
	});
	Route(registry, 23, MarryDivorce, &TMarryDivorce::DivorcePending);
	Route(registry, 24, MarryDivorce, &TMarryDivorce::HandleResult);
	FixedNotice(registry, 26, "Can't team here");
	FixedNotice(registry, 27, "Only for owner and spouse");
	FixedNotice(registry, 28, "Can't drop here");
	FixedNotice(registry, 29, "Furniture full, reissue after maint", true);
	Route(registry, 30, MarryApplication, &TMarryApplication::HandlePose);
	Route(registry, 31, MarryCard, &TMarryCard::TeleportRefused);
	Route(registry, 32, MarryDivorce, &TMarryDivorce::SpouseData);
	registry.Register(kMarriageKind, 33, [](net::BodyReader &) {
		if (MarriageHost *h = GetMarriageHost()) h->Notice(JoinWithin(h->Item(39111).Name, "Can't place on 2 floor", 34), 2000);
	});
	FixedNotice(registry, 34, "Marriage turned off");
}

} // namespace orvel
