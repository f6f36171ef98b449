// The guild's received routes (kinds 39 and 43): each sub-code to its handler of the
// guild manager or a guild window, with the dispatcher's own work around them.
#include <string>

#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "features/guild/Jarvo_ArmyCommand.h"
#include "features/guild/Jarvo_ArmyCreateForm.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "features/guild/Jarvo_ChangeDeclareForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "features/guild/Jarvo_DonateForm.h"

namespace orvel {

namespace {

// Connects the received sub-codes of the guild and alliance kinds to the code that handles them.
// RegisterGuildRoutes fills the registry: most routes pass the body straight to one method of the
// manager, while the others add work before or after it. In those the manager's state is updated
// first, and the helpers here then read it to write chat lines, raise events and refresh or hide
// windows. The callbacks refer to the manager, so it has to outlive the registry's use of them.
void DissolveLine(THobra_OrganManage &m, bool sayWhenNone)
{
	GuildHost *h = m.Host();
	if (h == nullptr) return;
	if (m.DissolveDate != 0)
		h->AddChatLine("Note: your guild has below 15 members LV10+. It will be " + GuildDateText(m.DissolveDate)
		        + "Dissolve",
		    0, 0);
	else if (sayWhenNone)
		h->AddChatLine("Guild will not be auto-disbanded: 15 players LV10+", 0, 0);
}

void RefreshListIfShown(THobra_OrganManage &m)
{
	if (m.Windows.List != nullptr && m.Windows.List->Visible) m.Windows.List->Refresh();
}

// Runs after RemoveMember. The event and list refresh apply to whoever left; clearing the post
// flag and hiding the guild windows follow only when it was the player.
void AfterMemberLeft(THobra_OrganManage &m, std::int32_t id)
{
	GuildHost *h = m.Host();
	if (h == nullptr) return;
	h->Event(GuildEvent::MemberLeft);
	RefreshListIfShown(m);
	if (id != h->PlayerId()) return;
	h->SetGuildPostFlag(false);
	HideIfShown(m.Windows.Army);
	HideIfShown(m.Windows.Command);
	HideIfShown(m.Windows.AllyList);
	HideIfShown(Jarvo_DonateForm);
	HideIfShown(Jarvo_ArmyWeaponBank);
}

// Shows why an action is refused during a guild war. The same code means different things for the
// two kinds: 1 is about leaving a guild in one table and about allying in the other. Codes outside
// the chosen table show nothing.
void WarRefusal(THobra_OrganManage &m, std::uint8_t code, bool alliance)
{
	static constexpr const char *kGuild[] = { nullptr, "Can't leave on Guild War", "Can't kick during Guild War",
		"Can't disband on Guild War", "Can't delete on Guild War", "Can't make on Guild War",
		"Can't join during Guild War", "Can't use during Guild War", "Can't use during Guild War",
		"Can't use during Guild War" };
	static constexpr const char *kAlly[] = { nullptr, "Can't ally on Guild War", "Can't respond on Guild War",
		"Can't leave on Guild War" };
	GuildHost *h = m.Host();
	if (h == nullptr) return;
	if (alliance && code >= 1 && code <= 3) h->Notice(kAlly[code], 2000);
	if (!alliance && code >= 1 && code <= 9) h->Notice(kGuild[code], 2000);
}

} // namespace

void RegisterGuildRoutes(net::ReceiveRegistry &r, THobra_OrganManage &m)
{
	using B = net::BodyReader;
	// handler is a parameter of this helper, so the inner callback keeps its own copy; a reference
	// would dangle once the helper returns.
	const auto on = [&r, &m](std::uint8_t sub, void (THobra_OrganManage::*handler)(B &)) {
		r.Register(kGuildKind, sub, [&m, handler](B &body) { (m.*handler)(body); });
	};
	on(1, &THobra_OrganManage::ReceiveCreateResult);
	r.Register(kGuildKind, 2, [&m](B &body) {
		m.ReceiveGuildInfo(body);
		// The event follows the handler, so its listeners see the new roster and guild fields.
		if (GuildHost *h = m.Host()) h->Event(GuildEvent::GuildInfoArrived);
		if (m.Windows.Army != nullptr && m.Windows.Army->Visible) m.Windows.Army->UpdatePostButtons();
		DissolveLine(m, false);
	});
	on(3, &THobra_OrganManage::ReceiveInvite);
	on(4, &THobra_OrganManage::ReceiveInviteResult);
	r.Register(kGuildKind, 6, [&m](B &body) {
		// RemoveMember returns nothing, so the id is picked up here for AfterMemberLeft. It is
		// read by offset and not with a Read call, so RemoveMember can still take it as its first
		// field.
		const std::int32_t id = body.I32(2);
		m.RemoveMember(body);
		AfterMemberLeft(m, id);
	});
	on(7, &THobra_OrganManage::ReceiveLeaveResult);
	r.Register(kGuildKind, 8, [&m](B &body) {
		// The member is added before the event and the refresh, which would otherwise work with
		// the old roster.
		m.AddMemberFromWorld(body);
		if (GuildHost *h = m.Host()) h->Event(GuildEvent::MemberJoined);
		RefreshListIfShown(m);
	});
	on(9, &THobra_OrganManage::ReceiveGuildTags);
	on(10, &THobra_OrganManage::ReceiveDisbandResult);
	r.Register(kGuildKind, 11, [&m](B &body) {
		if (m.Windows.Declare != nullptr) m.Windows.Declare->RevDeclaration(body.TextToEnd(2));
	});
	on(12, &THobra_OrganManage::ReceiveViceAppointed);
	on(13, &THobra_OrganManage::ReceiveViceRemoved);
	on(14, &THobra_OrganManage::ReceivePostChange);
	on(15, &THobra_OrganManage::ReceiveGuildError);
	r.Register(kGuildKind, 16, [&m](B &body) {
		// If the date is rejected, the handler throws and the chat line below is not written.
		m.ReceiveDissolveDate(body);
		DissolveLine(m, true);
	});
	// The message serves as a bare signal; its body is not read.
	r.Register(kGuildKind, 17, [&m](B &) { m.ResetGuildText(); });
	on(18, &THobra_OrganManage::AskVice);
	on(19, &THobra_OrganManage::AskLeader);
	r.Register(kGuildKind, 20, [&m](B &) {
		if (GuildHost *h = m.Host()) h->Notice("Guild mail full!", 1200);
	});
	on(21, &THobra_OrganManage::ReceiveResource);
	on(22, &THobra_OrganManage::ReceiveDonateResult);
	on(23, &THobra_OrganManage::ReceiveMemberValue);
	on(24, &THobra_OrganManage::ReceivePermissions);
	on(25, &THobra_OrganManage::ReceivePostAccepted);
	r.Register(kGuildKind, 26, [&m](B &body) {
		// false fills weapon slots 1 to 4; route 27 passes true and fills slots 5 to 11. The list
		// is refreshed after either.
		m.ReceiveWeapons(body, false);
		RefreshListIfShown(m);
	});
	r.Register(kGuildKind, 27, [&m](B &body) {
		m.ReceiveWeapons(body, true);
		RefreshListIfShown(m);
	});
	on(28, &THobra_OrganManage::ReceiveAllianceSwitch);
	r.Register(kGuildKind, 29, [&m](B &body) { WarRefusal(m, body.U8(2), false); });
	on(30, &THobra_OrganManage::ReceiveOwnEmblem);
	on(31, &THobra_OrganManage::ReceiveEmblemIndex);
	on(32, &THobra_OrganManage::ReceiveEmblems);
	on(33, &THobra_OrganManage::ReceiveGuildRename);
	on(34, &THobra_OrganManage::ReceiveSampleEmblem);
	// Sub-codes 32 and 35 share one handler, so a change to ReceiveEmblems affects both.
	on(35, &THobra_OrganManage::ReceiveEmblems);
	r.Register(kGuildKind, 40, [&m](B &) {
		if (m.Windows.Create != nullptr) m.Windows.Create->Show();
	});
	on(60, &THobra_OrganManage::ReceiveMemberUpdate);
	r.Register(kGuildKind, 62, [&m](B &) {
		if (GuildHost *h = m.Host()) h->Notice("Welcome[" + h->PlayerGuildName() + " ]", 1500);
	});
	on(63, &THobra_OrganManage::ReceiveLeaderSwap);
	on(64, &THobra_OrganManage::ReceiveGuildStatus);
	on(71, &THobra_OrganManage::ReceiveMercenaryHire);
	on(72, &THobra_OrganManage::ReceiveSiegeStock);
	on(75, &THobra_OrganManage::ReceiveCraftBroadcast);
	on(76, &THobra_OrganManage::ReceiveJoinBroadcast);
	on(77, &THobra_OrganManage::ReceiveLeaveBroadcast);

	// Same as the helper above, but for the alliance kind. Sub-codes are registered per kind, so 1
	// here does not collide with the guild's 1.
	const auto ally = [&r, &m](std::uint8_t sub, void (THobra_OrganManage::*handler)(B &)) {
		r.Register(kAllianceKind, sub, [&m, handler](B &body) { (m.*handler)(body); });
	};
	ally(1, &THobra_OrganManage::ReceiveAllyRequest);
	ally(2, &THobra_OrganManage::ReceiveAllyJoinResult);
	ally(3, &THobra_OrganManage::ReceiveAllyLeaveResult);
	ally(4, &THobra_OrganManage::ReceiveAllyList);
	// The handler also serves sub-code 28 of the guild kind.
	ally(5, &THobra_OrganManage::ReceiveAllianceSwitch);
	r.Register(kAllianceKind, 6, [&m](B &body) { WarRefusal(m, body.U8(2), true); });
	ally(7, &THobra_OrganManage::ReceiveAllyError);
}

} // namespace orvel
