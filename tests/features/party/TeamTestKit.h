// What the team, partner and inn tests share: a team host that records notices, questions
// and the wire body of every request built from the windows' fields, a neutral actor world,
// and other players on the map.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/party/FNpcManage.h"
#include "features/party/PartnerMenus.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "net/Kestu_Connect_Send_Partner.h"
#include "net/Kestu_Connect_Send_Social.h"
#include "net/Kestu_Connect_Send_Talk.h"
#include "net/MessageKinds.h"
#include "PartyTestKit.h"
#include "support/ByteString.h"
#include "support/NeutralTalkUiHost.h"
#include "support/NeutralActorWorld.h"

namespace orvel::test {

// The wire body a team, partner-menu or team-window request makes from its fields.
inline std::string TeamRequestBody(std::uint8_t kind, std::uint8_t sub)
{
	using namespace net;
	// A window or manager that a test has not created gives 0 here, so the body is still built and
	// no null pointer is read.
	const auto id = [](const auto *p, auto field) { return p != nullptr ? field(*p) : 0; };
	// Kind and sub are folded into one number, 13/7 becoming 13007. A sub is at most 255, so two
	// kinds cannot meet in the same case.
	switch (kind * 1000 + sub) {
	case 13001:
	case 13007:
		return EncodeTeamId(static_cast<TeamSub>(sub), id(Hobra_TeamManage, [](auto &t) { return t.TargetId; }));
	case 13003:
	case 13010:
		return EncodeTeamAnswer(static_cast<TeamSub>(sub), id(Hobra_AskTeamMenu, [](auto &b) { return b.Answer; }),
		    id(Hobra_TeamManage, [](auto &t) { return t.RequesterId; }));
	case 13008:
		return EncodeTeamAnswer(TeamSub::AnswerInvitation, id(Hobra_InviteTeamMenu, [](auto &b) { return b.Answer; }),
		    id(Hobra_InviteTeamMenu, [](auto &b) { return b.InviterId; }));
	// Leaving names the team by its leader, not by the player who leaves: with leader 20 the body
	// is 0d 04 14 00 00 00.
	case 13004:
		return EncodeTeamId(TeamSub::Leave, Player != nullptr ? static_cast<std::int32_t>(Player->TeamLeaderId) : 0);
	case 13009: return EncodeTeamId(TeamSub::MemberRequest, id(Wenki_TeamForm, [](auto &w) { return w.KickTargetId; }));
	case 13014:
	// LeaderCode goes in whole, so the window must have filled it before it sends. For 13/14 it
	// holds the player's id and the new leader's; for 13/15 an answer byte comes before the two
	// ids.
	case 13015:
		return EncodeTeamRequest(static_cast<TeamSub>(sub), Wenki_TeamForm != nullptr ? Wenki_TeamForm->LeaderCode : "");
	case 15002: return EncodePartnerDismiss(Wenki_TeamForm != nullptr ? Wenki_TeamForm->SendPartnerSlot : 0);
	case 15006:
		return EncodePartnerName(Wenki_TeamForm != nullptr ? Wenki_TeamForm->SendPartnerSlot : 0,
		    Wenki_TeamForm != nullptr ? Wenki_TeamForm->RenameText : "");
	// This request carries the partner's id, while 15/2 and 15/6 above carry its slot.
	case 19001: return EncodePartnerFight(id(Wenki_TeamForm, [](auto &w) { return w.SendPartnerId; }));
	// A request without a case of its own gets just its two leading bytes, so for 19/2, 15/11,
	// 15/4 or 18/1 the body says nothing beyond kind and sub. A test that must check more of such
	// a request needs a new case here.
	default: return std::string { static_cast<char>(kind), static_cast<char>(sub) };
	}
}

// Stands in for the game around the team windows. What the windows do is collected in the lists
// and counters; what they ask is answered from the plain fields, which a test sets before the call
// and which keep their value until it changes them.
class FakeTeamHost : public TeamHost {
public:
	std::vector<std::string> notices, asked, chat, debug, sounds;
	std::vector<PartySent> sent;
	// The answers of the latest question. A test calls one to play the user's click; calling one
	// before any question was asked throws std::bad_function_call.
	std::function<void()> ok, cancel, hidden;
	std::uint32_t tick = 1000;
	std::uint8_t pending = 0;
	bool walks = true;
	std::vector<std::pair<std::int32_t, std::int32_t>> walkedTo;
	std::uint8_t battle = 0;
	bool cannotFight = false;
	bool commands = true, moved = false, field = false;
	bool fighterCommands = true; // a fighter commands after a role action in a battle
	int settles = 0;
	std::uint8_t kind = 0; // the battle field's battle kind
	std::uint8_t teamMode = 0;
	int profiles = 0;

	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		// The body is built at the moment of sending, from the fields as they are then. A window
		// that clears or changes its fields afterwards does not alter what was recorded, and one
		// that fills them too late is caught.
		sent.push_back({ std::to_string(kind) + "/" + std::to_string(sub), TeamRequestBody(kind, sub) });
	}
	std::uint32_t TickMs() const override { return tick; }
	std::uint8_t PendingPlayerAction() const override { return pending; }
	bool WalkTowards(std::int32_t x, std::int32_t y) override
	{
		walkedTo.emplace_back(x, y);
		return walks;
	}
	void CenterView(std::int32_t, std::int32_t) override { }
	std::int32_t ViewLeft() const override { return 0; }
	std::int32_t ViewTop() const override { return 0; }
	std::string TaggedName(std::uint32_t id) const override { return "P" + std::to_string(id); }
	void ChatLine(std::string_view text, std::uint8_t channel, std::uint32_t) override
	{
		// The channel is written as a number before the text, so a line on channel 5 is recorded
		// as "5:text".
		chat.push_back(std::to_string(channel) + ":" + std::string(text));
	}
	void SetTeamMode(std::uint8_t mode) override { teamMode = mode; }
	void LeaveTeamChannel() override { }
	void DropDraggedItem() override { }
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	void Ask(std::string_view text, const THuman *, std::int32_t, std::function<void()> o, std::function<void()> c,
	    std::function<void()> h, bool) override
	{
		asked.emplace_back(text);
		// Each question replaces all three callbacks, so those of an earlier question can no
		// longer be reached.
		ok = std::move(o);
		cancel = std::move(c);
		hidden = std::move(h);
	}
	void ResetWalkState() override { }
	std::uint8_t BattleState() const override { return battle; }
	// One flag answers for whichever partner is asked about, so a test with several partners
	// cannot refuse just one of them.
	bool PartnerCannotFight(std::uint8_t, bool) override { return cannotFight; }
	std::uint8_t StageByte() const override { return 0; }
	void ClearStageByte() override { }
	bool PlayerCommands() const override { return commands; }
	bool CommanderMoved() const override { return moved; }
	bool BattleFieldExists() const override { return field; }
	void NextCommander(bool) override { }
	bool SettleFighterZero() override
	{
		// Counting the calls lets a test tell "settled, and a fighter commands" from "never
		// asked".
		++settles;
		return fighterCommands;
	}
	bool OrgActive() const override { return false; }
	std::uint8_t FieldBattleKind() const override { return kind; }
	bool OrgMandatory(std::uint16_t) const override { return false; }
	bool OrgForbidden(std::uint16_t) const override { return false; }
	void OpenBattleOrg() override { }
	std::uint32_t ExpressPartnerNpc() const override { return 0; }
	std::uint32_t ForagePartnerNpc() const override { return 0; }
	bool PetStallHolds(std::uint8_t) const override { return false; }
	bool IsDefaultEquip(std::uint16_t, std::uint16_t) const override { return false; }
	bool TextClean(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	void HidePotentialWindow() override { }
	bool PetStatusShown() const override { return false; }
	void HidePetStatus() override { }
	bool PetStatusExists() const override { return false; }
	void ShowPetStatus(std::uint8_t, std::uint8_t) override { }
	void AskPauseCrafting() override { }
	void LoadAutoPlayProfile() override { ++profiles; }
	void PartnerLeft(std::uint32_t) override { }
	void RenameFighter(std::uint32_t, std::uint32_t, std::string_view) override { }
	void DebugLine(std::string_view text) override { debug.emplace_back(text); }

	std::vector<std::string> Sends() const
	{
		std::vector<std::string> out;
		for (const PartySent &s : sent) out.push_back(s.what);
		return out;
	}
	std::string FirstNotice() const { return notices.empty() ? std::string {} : notices.front(); }
};

// Points the global managers and the host at objects the fixture owns. TearDown has to take each
// pointer back, or the next test would start with pointers into a destroyed fixture.
class TeamTest : public PartyTest {
protected:
	void SetUp() override
	{
		PartyTest::SetUp();
		SetActorWorld(&world);
		manage = std::make_unique<THumManage>();
		HumManage = manage.get();
		Hobra_TeamManage = &team;
		FNpcManage = &partners;
		SetTeamHost(&teamHost);
	}
	void TearDown() override
	{
		SetTeamHost(nullptr);
		FNpcManage = nullptr;
		Hobra_TeamManage = nullptr;
		// The players are freed while HumManage and the actor world are still set, so whatever
		// their destruction reaches through those globals is still alive.
		Players.FreeAll();
		// The global is cleared before its object is destroyed and so never points at a dead
		// manager.
		HumManage = nullptr;
		manage.reset();
		SetActorWorld(nullptr);
		PartyTest::TearDown();
	}
	// Another player on the map in a slot.
	TPlayers &Other(std::int32_t slot, std::uint32_t id, std::string name)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		p.Name = std::move(name);
		// The recount comes last, when the new player already has its id and name.
		manage->RecountPlayers();
		return p;
	}
	// The body of a received message from its bytes after the kind byte.
	static std::string Body(std::initializer_list<int> bytes)
	{
		std::string s;
		// Taking ints lets a test write bytes above 127, such as 200, which a braced list of char
		// would reject as narrowing.
		for (const int b : bytes) s.push_back(static_cast<char>(b));
		return s;
	}
	static void PutId(std::string &s, std::uint32_t id)
	{
		// Appends four bytes, lowest first: id 20 becomes 14 00 00 00.
		for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((id >> (8 * i)) & 0xFF));
	}

	NeutralActorWorld world;
	std::unique_ptr<THumManage> manage;
	THobra_TeamManage team;
	TFNpcManage partners;
	FakeTeamHost teamHost;
};

} // namespace orvel::test
