// Battle entry, battle command and out-of-battle skill messages (server protocol).
#include "net/Kestu_Connect_Send_Battle.h"

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/SendBody.h"
#include "net/SendRandom.h"

namespace orvel::net {

std::string EncodeBattleStateChoice(BattleEntrySub sub, std::uint8_t choice)
{
	return StartBody(MsgKind::BattleEntry, sub).U8(choice).Take();
}

std::string EncodeBattleApplication(BattleEntrySub sub, const BattleApplication &application)
{
	return StartBody(MsgKind::BattleEntry, sub)
	    .U8(application.kind)
	    .I32(application.targetId)
	    .U16(application.extra)
	    .Take();
}

std::string EncodeBattleApplyTarget(std::int32_t targetId, std::uint16_t extra)
{
	return StartBody(MsgKind::BattleEntry, BattleEntrySub::ApplyTarget).I32(targetId).U16(extra).Take();
}

std::string EncodeBattleTest() { return HeaderOnly(MsgKind::BattleEntry, BattleEntrySub::Test); }

std::string EncodeFightCommand(FightCommandSub sub, const FightCommand &c)
{
	return StartBody(MsgKind::FightCommand, sub)
	    .U8(c.actorX)
	    .U8(c.actorY)
	    .U8(c.targetX)
	    .U8(c.targetY)
	    .U16(c.number)
	    .U8(c.fillerA)
	    .U8(c.fillerB)
	    .U8(c.slot)
	    .Take();
}

std::string EncodeFightMove(std::uint8_t actorX, std::uint8_t actorY, std::uint8_t destX, std::uint8_t destY)
{
	return StartBody(MsgKind::FightCommand, FightCommandSub::Move).U8(actorX).U8(actorY).U8(destX).U8(destY).Take();
}

std::string EncodeFightLeave() { return HeaderOnly(MsgKind::FightCommand, FightCommandSub::Leave); }

std::string EncodeFightEndTurn(std::uint8_t actorX, std::uint8_t actorY)
{
	return StartBody(MsgKind::FightCommand, FightCommandSub::EndTurn).U8(actorX).U8(actorY).Take();
}

std::string EncodeSkillOutside(const SkillUseRequest &r)
{
	return StartBody(MsgKind::SkillOutside, SkillOutsideSub::Use)
	    .U8(r.user)
	    .U8(r.targetKind)
	    .I32(r.targetId)
	    .I32(r.targetOwner)
	    .U16(r.skill)
	    .Take();
}

void TFConnect::SendBattleEntry(std::uint8_t sub)
{
	using S = BattleEntrySub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.battle, MsgKind::BattleEntry); };
	switch (s) {
	case S::StateChoiceA:
	case S::StateChoice:
		if (auto *st = state()) Queue(EncodeBattleStateChoice(s, st->BattleStateChoice()));
		return;
	case S::Apply:
	case S::FightPartner:
	case S::GuildWarJoin:
		if (auto *st = state()) Queue(EncodeBattleApplication(s, st->Application()));
		return;
	case S::ApplyTarget:
		if (auto *st = state()) {
			const BattleApplication application = st->Application();
			Queue(EncodeBattleApplyTarget(application.targetId, application.extra));
		}
		return;
	case S::Test:
		Queue(EncodeBattleTest());
		return;
	}
}

// The fighter in the acting slot; a slot outside 0..100 or an empty one raises.
ActingFighter TFConnect::ActingFighterOf(BattleSendState &state)
{
	const std::int32_t slot = state.ActingSlot();
	CheckRange(slot, 0, 100, "acting fighter slot");
	auto fighter = state.FighterAt(slot);
	if (!fighter) throw RangeError("no fighter in acting slot " + std::to_string(slot));
	return *fighter;
}

// Random(n) of the send random: 0..n - 1, and 0 for n = 0.
std::uint8_t RandomBelow(SendRandom &random, int n)
{
	return n <= 0 ? 0 : random.Below(static_cast<std::uint8_t>(n - 1));
}

std::uint8_t FightFillerA(SendRandom &random, bool toSelf)
{
	const int bound = toSelf ? 200 + RandomBelow(random, 56) : RandomBelow(random, 220);
	return RandomBelow(random, bound);
}

void TFConnect::SendFightCommand(std::uint8_t sub)
{
	using S = FightCommandSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.battle, MsgKind::FightCommand); };
	// Both check bytes are drawn for every sub-code before it is looked at.
	BattleSendState *checked = sources_.battle;
	const std::uint8_t fillerA = fightFiller_(random_, checked != nullptr && checked->ConnectionToSelf());
	const std::uint8_t fillerB = random_.Below(255);
	// A skill or an item on the target cell of the pending command.
	const auto onTarget = [&](BattleSendState &st, bool skill) {
		const ActingFighter fighter = ActingFighterOf(st);
		const BattleCell target = st.TakeTargetCell();
		FightCommand command;
		command.actorX = fighter.cellX;
		command.actorY = fighter.cellY;
		command.targetX = target.x;
		command.targetY = target.y;
		command.number = skill ? fighter.chosenSkill : fighter.chosenItem;
		command.fillerA = fillerA;
		command.fillerB = fillerB;
		command.slot = skill ? fighter.skillItemSlot : fighter.chosenItemSlot;
		Queue(EncodeFightCommand(s, command));
	};
	switch (s) {
	case S::Skill:
		if (auto *st = state()) onTarget(*st, true);
		return;
	case S::UseItem:
		if (auto *st = state()) onTarget(*st, false);
		return;
	case S::Move:
		if (auto *st = state()) {
			const ActingFighter fighter = ActingFighterOf(*st);
			Queue(EncodeFightMove(fighter.cellX, fighter.cellY, fighter.moveCellX, fighter.moveCellY));
		}
		return;
	case S::Leave:
		Queue(EncodeFightLeave());
		return;
	case S::EndTurn:
		if (auto *st = state()) {
			const ActingFighter fighter = ActingFighterOf(*st);
			Queue(EncodeFightEndTurn(fighter.cellX, fighter.cellY));
		}
		return;
	}
}

void TFConnect::SendSkillOutside(std::uint8_t sub)
{
	switch (static_cast<SkillOutsideSub>(sub)) {
	case SkillOutsideSub::Use:
		if (auto *st = Source(sources_.battle, MsgKind::SkillOutside)) {
			const SkillWindowFields fields = st->SkillWindow();
			SkillUseRequest request;
			request.user = fields.user;
			request.targetKind = fields.targetKind;
			request.targetId = fields.targetId;
			request.targetOwner = fields.targetOwner;
			request.skill = CheckedU16(fields.skillToUse, "skill to use");
			Queue(EncodeSkillOutside(request));
		}
		return;
	}
}

} // namespace orvel::net
