// Social text, partner command, NPC talk, account check, scene NPC report and
// task messages (server protocol).
#include "net/Kestu_Connect_Send_Talk.h"

#include "net/Kestu_Connect.h"
#include "net/NoticeBox.h"
#include "net/SendBody.h"
#include "platform/TextCodec.h"

namespace orvel::net {

namespace {

// The sanctuary map whose NPC talk has the army rules below.
constexpr std::uint16_t kTalkAllyMap = 11197;
// NPCs A and B are exempt from both army rules and from the team marker in SendTalkToNpc.
constexpr std::int32_t kTalkFreeNpcA = 13058;
constexpr std::int32_t kTalkFreeNpcB = 13047;
// NPC C is exempt only from the blessing check; the ally army rule and the team marker still apply
// to it.
constexpr std::int32_t kTalkFreeNpcC = 13059;
constexpr int kTalkNoticeMs = 2000;
// Highest allowed NPC index, itself included. Both the talk and the scene report check against it
// before they read the NPC table.
constexpr std::int32_t kTalkLastNpcIndex = 100;

} // namespace

// The text is last and runs to the end of the body, so no length is written for it.
std::string EncodeSocialText(std::int32_t partnerNo, std::string_view text)
{
	return StartBody(MsgKind::SocialText, SocialTextSub::PartnerText).I32(partnerNo).Bytes(text).Take();
}

std::string EncodePartnerWithdraw() { return HeaderOnly(MsgKind::PartnerCommand, PartnerCommandSub::Withdraw); }

// Fight carries the partner number in 32 bits, while the commands of EncodePartnerCommand16 carry
// it in 16. The two encoders are not interchangeable.
std::string EncodePartnerFight(std::int32_t partnerNo)
{
	return StartBody(MsgKind::PartnerCommand, PartnerCommandSub::Fight).I32(partnerNo).Take();
}

std::string EncodePartnerCommand16(PartnerCommandSub sub, std::uint16_t partnerNo)
{
	return StartBody(MsgKind::PartnerCommand, sub).U16(partnerNo).Take();
}

std::string EncodePartnerCage(std::string_view cageRequest)
{
	return HeaderAndText(MsgKind::PartnerCommand, PartnerCommandSub::Cage, cageRequest);
}

// The sub-code is a raw byte because it comes from the talk request, not from the sub-code that
// SendNpcTalk was called with.
std::string EncodeNpcTalk(std::uint8_t talkSub, std::uint16_t npcIndex)
{
	return StartBody(MsgKind::NpcTalk, talkSub).U16(npcIndex).Take();
}

// Same layout as an NPC talk, but the 16-bit value is an event number instead of an NPC index.
std::string EncodeSceneEvent(std::uint8_t eventSub, std::uint16_t eventNo)
{
	return StartBody(MsgKind::NpcTalk, eventSub).U16(eventNo).Take();
}

std::string EncodeEndTalk() { return HeaderOnly(MsgKind::NpcTalk, NpcTalkSub::EndTalk); }

std::string EncodeShopPage(std::uint8_t shopCode)
{
	return StartBody(MsgKind::NpcTalk, NpcTalkSub::ShopPage).U8(shopCode).Take();
}

std::string EncodeAccountCheck(AccountCheckSub sub, std::string_view account, std::string_view password)
{
	auto w = StartBody(MsgKind::AccountCheck, sub);
	Str8(w, account);
	return Str8(w, password).Take();
}

// The index is followed by a constant 0 byte, whichever NPC is reported.
std::string EncodeSceneNpcReport(std::uint16_t npcIndex)
{
	return StartBody(MsgKind::SceneNpcReport, SceneNpcReportSub::Report).U16(npcIndex).U8(0).Take();
}

std::string EncodeTask(TaskSub sub, std::uint16_t task, std::uint8_t step)
{
	return StartBody(MsgKind::Task, sub).U16(task).U8(step).Take();
}

std::string EncodeTaskHeader(TaskSub sub) { return HeaderOnly(MsgKind::Task, sub); }

void TFConnect::SendSocialText(std::uint8_t sub)
{
	switch (static_cast<SocialTextSub>(sub)) {
	case SocialTextSub::PartnerText:
		if (auto *st = Source(sources_.talk, MsgKind::SocialText))
			Queue(EncodeSocialText(st->EmotionPartnerNo(), st->EmotionPartnerText()));
		return;
	}
}

void TFConnect::SendPartnerCommand(std::uint8_t sub)
{
	using S = PartnerCommandSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.talk, MsgKind::PartnerCommand); };
	switch (s) {
	case S::Fight:
		if (auto *st = state()) Queue(EncodePartnerFight(st->TeamFormPartnerNo()));
		return;
	case S::Withdraw:
		Queue(EncodePartnerWithdraw());
		return;
	case S::PutInBattle:
		// This number goes through CheckedU16, whereas the two commands below keep its low 16
		// bits, so 65537 would go out there as 1.
		if (auto *st = state()) Queue(EncodePartnerCommand16(s, CheckedU16(st->TeamFormPartnerNo(), "partner number")));
		return;
	case S::ExtraFight:
	case S::Dismiss:
		if (auto *st = state()) Queue(EncodePartnerCommand16(s, static_cast<std::uint16_t>(st->TeamFormPartnerNo())));
		return;
	case S::Cage:
		if (auto *st = state()) Queue(EncodePartnerCage(st->CageRequest()));
		return;
	}
}

void TFConnect::SendNpcTalk(std::uint8_t sub)
{
	using S = NpcTalkSub;
	const auto state = [this] { return Source(sources_.talk, MsgKind::NpcTalk); };
	switch (static_cast<S>(sub)) {
	// These sub-codes only choose the path. What is written is the request's own talkSub, and the
	// message may be held back by the rules in SendTalkToNpc.
	case S::Talk:
	case S::EventTalk2:
	case S::EventTalk3:
		if (auto *st = state()) SendTalkToNpc(*st, st->Talk());
		return;
	case S::SceneEvent:
		if (auto *st = state()) {
			// Copied once so that the sub-code and the number come from the same request.
			const TalkRequest talk = st->Talk();
			Queue(EncodeSceneEvent(talk.eventSub, talk.eventNo));
			st->SetTalkPending();
		}
		return;
	case S::EndTalk:
		// The body needs no state, but the pending mark does, so without a talk source no end of
		// talk is sent either.
		if (auto *st = state()) {
			Queue(EncodeEndTalk());
			st->SetTalkPending();
		}
		return;
	case S::ShopPage:
		if (auto *st = state()) Queue(EncodeShopPage(st->Talk().shopCode));
		return;
	}
}

// Talk to an NPC, with the army rules of the sanctuary map; the checks run in
// order and stop at the first refusal, except that a player in a team leaves a
// marker message first.
void TFConnect::SendTalkToNpc(TalkSendState &state, const TalkRequest &talk)
{
	const std::int32_t playerId = state.PlayerId();
	// For a staff number the call ends here: nothing is queued and the talk is not marked pending.
	if (IsStaffNumber(playerId)) return;
	if (talk.talkMapNo == kTalkAllyMap) {
		// Has to stand before NpcAt, which is given this index.
		CheckRange(talk.talkNpc, 0, kTalkLastNpcIndex, "talk NPC index");
		const std::int32_t npcId = state.NpcAt(talk.talkNpc).id;
		const bool freeNpc = npcId == kTalkFreeNpcA || npcId == kTalkFreeNpcB;
		const std::string allyArmy = state.AllyArmyName();
		const bool sameArmy = state.PlayerArmyName() == allyArmy;
		// An ally army name of a single space turns off this rule and the blessing rule below.
		// With any other name, a player of a different army is refused at every NPC but A and B.
		if (!freeNpc && !sameArmy && allyArmy != " ") {
			notice_.ShowText(platform::Utf8ToBig5("同盟軍團成員僅能參戰"), kTalkNoticeMs);
			return;
		}
		// Sent ahead of the talk and after the ally refusal, so a player refused above leaves no
		// marker, while one refused by the blessing check below already has.
		if (!freeNpc && state.PlayerTeamId() != 0) SendMessage(MsgKind::Guild, GuildSub::BeforeAllyTalk);
		if (sameArmy && allyArmy != " " && !freeNpc && npcId != kTalkFreeNpcC) {
			const std::int32_t flag = state.BlessingMarkFlag();
			// All four conditions must hold to refuse: a flag is set, the player lacks it, InArmy
			// is 1 and the player is not the leader. The army's leader therefore gets through even
			// without the mark.
			if (flag != 0 && !state.PlayerHasMarkFlag(flag) && state.InArmy() == 1
			    && state.ArmyLeaderId() != playerId) {
				notice_.ShowText(platform::Utf8ToBig5("該軍團軍團長尚未領取軍團祝福丸，故無法進行活動"), kTalkNoticeMs);
				return;
			}
		}
	}
	// On other maps the talk comes straight here, without range check, army rules or team marker.
	Queue(EncodeNpcTalk(talk.talkSub, talk.talkNpc));
	// Set only once the talk is queued; a refusal returns earlier and leaves the pending state as
	// it was.
	state.SetTalkPending();
}

void TFConnect::SendAccountCheck(std::uint8_t sub)
{
	using S = AccountCheckSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	// The four modes share one body layout and differ only in the sub-code.
	case S::Mode1:
	case S::Mode2:
	case S::Mode3:
	case S::Mode4:
		if (auto *st = Source(sources_.talk, MsgKind::AccountCheck))
			Queue(EncodeAccountCheck(s, st->IdPwAccountText(), st->IdPwPasswordText()));
		return;
	}
}

// One body for every marked NPC of the 20000 range; a count above the table's
// 100 entries raises once the lower entries are queued.
void TFConnect::SendSceneNpcReport(std::uint8_t sub)
{
	switch (static_cast<SceneNpcReportSub>(sub)) {
	case SceneNpcReportSub::Report:
		if (auto *st = Source(sources_.talk, MsgKind::SceneNpcReport)) {
			const std::int32_t count = st->NpcCount();
			for (std::int32_t i = 1; i <= count; ++i) {
				CheckRange(i, 0, kTalkLastNpcIndex, "scene NPC index");
				const MapNpcEntry npc = st->NpcAt(i);
				// Integer division accepts ids 20000 to 20999; 21000 gives 21 and is passed over.
				// The index is at most 100 after the check, so the cast loses nothing.
				if (npc.id / 1000 == 20 && npc.marked == 1) Queue(EncodeSceneNpcReport(static_cast<std::uint16_t>(i)));
			}
		}
		return;
	}
}

void TFConnect::SendTask(std::uint8_t sub)
{
	using S = TaskSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	// These two carry no task or step, so they are sent without a talk source.
	case S::GroupPvp:
	case S::SceneChanged:
		Queue(EncodeTaskHeader(s));
		return;
	case S::Mission:
	case S::TaskView2:
	case S::NextStep:
	case S::TaskView6:
		if (auto *st = Source(sources_.talk, MsgKind::Task)) {
			const std::int32_t task = ReadEditorInt(st->MissionTaskText());
			const std::int32_t step = ReadEditorInt(st->MissionStepText());
			// The editor values are cut to the field widths, 16 bits for the task and 8 for the
			// step: a step of 300 would be written as 44.
			Queue(EncodeTask(s, static_cast<std::uint16_t>(task), static_cast<std::uint8_t>(step)));
		}
		return;
	}
}

} // namespace orvel::net
