// The castle's received routes: the guild war (kind 70), the battle royale (kind 77), the
// siege notice 39/74 and the bulletin 2/9.
#include "features/guild/BulletinForm.h"
#include "features/guild/CastleHost.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/guild/SummonMercenaryForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "features/guild/OrgHireMercenaryForm.h"

namespace orvel {

// Ties received messages to their handlers by registering a small function for each pair of kind
// and sub-code. The local helpers wrap the three repeated forms: a TCastleManage method, a
// mercenary window method and a battle-royale function that takes the host. Manage is captured by
// reference, so it must live as long as the registered functions can be called. The windows and
// the host are looked up only when a message arrives, and the message is dropped if they are
// absent.
void RegisterCastleRoutes(net::ReceiveRegistry &Registry, TCastleManage &Manage)
{
	using B = net::BodyReader;
	const auto castle = [&Registry, &Manage](std::uint8_t sub, void (TCastleManage::*handler)(B &)) {
		Registry.Register(kCastleKind, sub, [&Manage, handler](B &body) { (Manage.*handler)(body); });
	};
	castle(1, &TCastleManage::HandleWarNotice);
	castle(3, &TCastleManage::ReplaceDefenderNames);
	castle(4, &TCastleManage::SetDefenderNames);
	castle(5, &TCastleManage::ClearDefenderName);
	castle(6, &TCastleManage::HandleSiegeDamage);
	// Writes the phase alone, without SetWarActive, so neither the war flag nor the mercenary
	// window changes.
	Registry.Register(kCastleKind, 11, [&Manage](B &body) { Manage.WarPhase = body.U8(2); });

	const auto summon = [&Registry](std::uint8_t sub, void (TSummonMercenaryForm::*handler)(B &)) {
		Registry.Register(kCastleKind, sub, [handler](B &body) {
			// Tested at arrival and not at registration, so the window may be created or destroyed
			// after the routes are set up.
			if (SummonMercenaryForm != nullptr) (SummonMercenaryForm->*handler)(body);
		});
	};
	summon(9, &TSummonMercenaryForm::ReadFightList);
	summon(10, &TSummonMercenaryForm::SetFightState);
	summon(12, &TSummonMercenaryForm::ShowSummonRefusal);
	summon(13, &TSummonMercenaryForm::RemoveMercBattleMsg);
	summon(14, &TSummonMercenaryForm::AddMercBattleMsg);
	summon(15, &TSummonMercenaryForm::ReplaceMercBattles);
	summon(16, &TSummonMercenaryForm::RemoveMercBattlesByNumber);

	const auto royale = [&Registry, &Manage](std::uint8_t sub, void (*handler)(CastleHost &, B &)) {
		Registry.Register(kRoyaleKind, sub, [&Manage, handler](B &body) {
			if (CastleHost *h = Manage.Host()) handler(*h, body);
		});
	};
	royale(1, &BrHandleNotice);
	royale(2, &BrShowResults);
	royale(3, &BrSetWinCount);

	Registry.Register(kGuildKind, 74, [](B &body) {
		if (Ruvo_JoinWarForm != nullptr) Ruvo_JoinWarForm->ReceiveSiege(body);
	});
	// The server opens the hiring window and asks for the siege weapon window.
	Registry.Register(104, 10, [](B &) {
		// These two messages only open a window; their bodies aren't read.
		if (OrgHireMercenaryForm != nullptr) OrgHireMercenaryForm->Show();
	});
	Registry.Register(104, 9, [](B &) {
		if (OrgMakeWpnForm != nullptr) OrgMakeWpnForm->Show();
	});
	Registry.Register(2, 9, [](B &body) {
		if (BulletinForm != nullptr) BulletinForm->ReceiveBulletin(body);
	});
}

} // namespace orvel
