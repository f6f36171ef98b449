// The received messages of the team, the partners and the inn.
#include "features/party/Team_Recv.h"

#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/party/FNpcManage.h"
#include "features/party/INNFNpcForm.h"
#include "features/party/INNManage.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "features/party/Zello_InnForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Ties incoming message numbers, a kind and a sub-code, to the managers and windows that act on
// them. RegisterTeamReceive only stores handlers; the work happens later, when a message arrives
// and its handler reads single fields or passes the payload on. Managers and windows are global
// pointers looked up at that moment, and a null one means the message is skipped, except that inn
// message 8 has a fallback. Fields read here start at offset 2.
constexpr std::uint8_t kTeam = 13, kPartner = 15, kCommand = 19, kInn = 31;

void Notice(std::string_view text, std::int32_t ms)
{
	Team()->Notice(text, ms);
}

// f runs inside this call and is not kept, which is why the handlers can pass lambdas that capture
// the reader and their locals by reference.
template <typename F> void WithTeam(F &&f)
{
	if (Hobra_TeamManage != nullptr) f(*Hobra_TeamManage);
}

template <typename F> void WithPartners(F &&f)
{
	if (FNpcManage != nullptr) f(*FNpcManage);
}

template <typename F> void WithInn(F &&f)
{
	if (INNManage != nullptr) f(*INNManage);
}

} // namespace

void RegisterTeamReceive(net::ReceiveRegistry &r)
{
	// ---- Teams.
	r.Register(kTeam, 1, [](net::BodyReader &b) {
		if (Hobra_AskTeamMenu != nullptr) Hobra_AskTeamMenu->ShowRequest(b.Payload());
	});
	r.Register(kTeam, 2, [](net::BodyReader &b) {
		// Only the value 1 is reported; any other answer passes silently.
		if (b.U8(2) == 1) Notice("Player busy", 2000);
	});
	r.Register(kTeam, 3, [](net::BodyReader &b) { WithTeam([&](THobra_TeamManage &t) { t.RevAnswer(b.Payload()); }); });
	r.Register(kTeam, 4, [](net::BodyReader &b) {
		// The id fills bytes 2 to 5, so the flag follows at 6. Only 1 counts as show: a flag of 2
		// gives false.
		const std::uint32_t id = b.U32(2);
		const bool show = b.U8(6) == 1;
		WithTeam([&](THobra_TeamManage &t) {
			t.RevLeave(id, show);
			// Runs after RevLeave with the same id. The hook for players leaving the map calls
			// RevLeave alone.
			t.AfterLeave(id);
		});
	});
	r.Register(kTeam, 5, [](net::BodyReader &b) { WithTeam([&](THobra_TeamManage &t) { t.RevJoin(b.Payload()); }); });
	r.Register(kTeam, 6, [](net::BodyReader &b) { WithTeam([&](THobra_TeamManage &t) { t.RevTeamList(b.Payload()); }); });
	r.Register(kTeam, 7, [](net::BodyReader &b) {
		// The id stays on the player until message 8 sets the field back to 0.
		const std::uint32_t id = b.U32(2);
		if (Player != nullptr) Player->TeamPendingId = id;
	});
	r.Register(kTeam, 8, [](net::BodyReader &) {
		if (Player != nullptr) Player->TeamPendingId = 0;
	});
	r.Register(kTeam, 9, [](net::BodyReader &b) {
		if (Hobra_InviteTeamMenu != nullptr) Hobra_InviteTeamMenu->ShowInvite(b.Payload());
	});
	r.Register(kTeam, 10, [](net::BodyReader &b) {
		WithTeam([&](THobra_TeamManage &t) { t.RevInviteAnswer(b.Payload()); });
	});
	r.Register(kTeam, 11, [](net::BodyReader &b) {
		WithTeam([&](THobra_TeamManage &t) { t.RevSetFanMarker(b.Payload()); });
	});
	r.Register(kTeam, 12, [](net::BodyReader &b) {
		WithTeam([&](THobra_TeamManage &t) { t.RevClearFanMarker(b.Payload()); });
	});
	r.Register(kTeam, 13, [](net::BodyReader &b) { WithTeam([&](THobra_TeamManage &t) { t.RevRefusal(b.Payload()); }); });
	r.Register(kTeam, 14, [](net::BodyReader &b) {
		// Code 1 is about transport, 2 and 3 share the bath notice, and other codes show nothing.
		const std::uint8_t code = b.U8(2);
		if (code == 1) Notice("Can't use transport", 2000);
		if (code == 2 || code == 3) Notice("Can't use bath", 2000);
	});
	// A player leaving the map first leaves every team copy.
	r.AddHook(1, 1, net::HookStage::Before, [](net::BodyReader &b) {
		const std::uint32_t id = b.U32(2);
		// The player's own id stops here, so leaving the map does not take the player out of the
		// team through this hook.
		if (Player != nullptr && id == Player->Id) return;
		if (ResolveTeamId(id) == nullptr) return;
		// No flag is read from this message, so show is fixed to true.
		WithTeam([&](THobra_TeamManage &t) { t.RevLeave(id, true); });
	});
	// The leadership offer (1) and result (2).
	r.Register(5, 35, [](net::BodyReader &b) {
		// Three bytes are the least that hold a selector at offset 2, so the length is tested
		// before the read.
		if (Wenki_TeamForm == nullptr || b.Length() < 3) return;
		const std::uint8_t selector = b.U8(2);
		if (selector == 1) Wenki_TeamForm->RevLeaderOffer(b.Payload());
		if (selector == 2) Wenki_TeamForm->RevLeaderResult(b.Payload());
	});
	// A static method, so it needs no manager object and no null test.
	r.Register(22, 1, [](net::BodyReader &b) { THobra_TeamManage::RevMapNpcShowState(b.Payload()); });

	// ---- Partners.
	using Partners = void (TFNpcManage::*)(std::string_view);
	// Registers a partner manager method that takes just the payload. The stored lambda copies
	// handler, because it is called after this function has returned; r is held by reference only
	// for the calls below.
	const auto partners = [&r](std::uint8_t kind, std::uint8_t sub, Partners handler) {
		r.Register(kind, sub, [handler](net::BodyReader &b) {
			WithPartners([&](TFNpcManage &m) { (m.*handler)(b.Payload()); });
		});
	};
	partners(kPartner, 1, &TFNpcManage::RevNewPartner);
	partners(kPartner, 2, &TFNpcManage::RevPartnerLeave);
	partners(kPartner, 4, &TFNpcManage::RevShownPartners);
	partners(kPartner, 5, &TFNpcManage::RevMount);
	partners(kPartner, 6, &TFNpcManage::RevDismount);
	partners(kPartner, 7, &TFNpcManage::RevPlayerPartners);
	partners(kPartner, 8, &TFNpcManage::RevInitFNpc);
	partners(kPartner, 9, &TFNpcManage::RevPartnerName);
	// Messages 32 and 33 share one method and differ in its second argument, so the helper above
	// does not fit them.
	r.Register(kPartner, 32, [](net::BodyReader &b) {
		WithPartners([&](TFNpcManage &m) { m.RevWorldPetLook(b.Payload(), false); });
	});
	r.Register(kPartner, 33, [](net::BodyReader &b) {
		WithPartners([&](TFNpcManage &m) { m.RevWorldPetLook(b.Payload(), true); });
	});
	partners(kCommand, 1, &TFNpcManage::RevBringOutPartner);
	// The command kind is split: 4 and 9 go to the team manager, the other sub-codes registered
	// here to the partner manager.
	r.Register(kCommand, 4, [](net::BodyReader &b) {
		WithTeam([&](THobra_TeamManage &t) { t.RevActivePartner(b.Payload()); });
	});
	partners(kCommand, 7, &TFNpcManage::RevPartnerWithdraw);
	partners(kCommand, 8, &TFNpcManage::RevExtraPartnerOn);
	r.Register(kCommand, 9, [](net::BodyReader &b) {
		WithTeam([&](THobra_TeamManage &t) { t.RevExtraPartners(b.Payload()); });
	});
	partners(kCommand, 10, &TFNpcManage::RevExtraPartnerOff);

	// ---- The inn.
	r.Register(kInn, 3, [](net::BodyReader &b) {
		const std::uint8_t inn = b.U8(2), slot = b.U8(3);
		WithInn([&](TINNManage &m) { m.StorePartner(inn, slot); });
	});
	r.Register(kInn, 4, [](net::BodyReader &b) {
		const std::uint8_t inn = b.U8(2);
		WithInn([&](TINNManage &m) { m.ClearRecord(inn); });
	});
	r.Register(kInn, 5, [](net::BodyReader &b) {
		const std::uint8_t inn = b.U8(2), slot = b.U8(3);
		WithInn([&](TINNManage &m) { m.TakePartner(inn, slot); });
	});
	r.Register(kInn, 6, [](net::BodyReader &b) { WithInn([&](TINNManage &m) { m.RevInitINNFNpc(b.Payload()); }); });
	r.Register(kInn, 7, [](net::BodyReader &) {
		if (Zello_InnForm != nullptr) Zello_InnForm->Show();
	});
	r.Register(kInn, 8, [](net::BodyReader &) {
		// Without the window there is nobody to finish the move, so the manager's ScratchSlot is
		// reset directly.
		if (INNFNpcForm != nullptr) INNFNpcForm->PartnerMoveDone();
		else WithInn([](TINNManage &m) { m.ScratchSlot = 0; });
	});
	r.Register(kInn, 9, [](net::BodyReader &) {
		if (INNFNpcForm != nullptr) INNFNpcForm->StoredMoveDone();
	});
	r.Register(kInn, 11, [](net::BodyReader &b) {
		const std::uint8_t record = b.U8(2), slot = b.U8(3);
		WithInn([&](TINNManage &m) { m.RestorePartner(record, slot); });
	});
	// The request done: the window refreshes and sends the partners' order (15/20).
	r.Register(kInn, 12, [](net::BodyReader &) {
		// Done apart from the window call, so the slot is reset even when the inn window does not
		// exist.
		WithInn([](TINNManage &m) { m.ScratchSlot = 0; });
		if (Zello_InnForm != nullptr) Zello_InnForm->RequestDone();
	});
	// sub is captured by value, so each of the two handlers keeps its own number after the loop
	// has ended and can tell Refused which notice to show.
	for (const std::uint8_t sub : { std::uint8_t { 13 }, std::uint8_t { 14 } })
		r.Register(kInn, sub, [sub](net::BodyReader &) {
			if (Zello_InnForm != nullptr) Zello_InnForm->Refused(sub);
		});
	r.Register(kInn, 15, [](net::BodyReader &b) {
		// The slot comes first here and the inn record second, the reverse of messages 3 and 5.
		// Reading them in that other order would swap the wrong pair.
		const std::uint8_t slot = b.U8(2), inn = b.U8(3);
		WithInn([&](TINNManage &m) { m.SwapPartner(slot, inn); });
	});
}

} // namespace orvel
