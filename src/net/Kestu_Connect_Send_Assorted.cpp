// Assorted small service messages (kind 94; server protocol).
#include "net/Kestu_Connect_Send_Assorted.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

std::string EncodeAssortedHeader(AssortedSub sub) { return HeaderOnly(MsgKind::Assorted, sub); }

std::string EncodeAssortedText(AssortedSub sub, std::string_view text)
{
	return HeaderAndText(MsgKind::Assorted, sub, text);
}

std::string EncodeAssortedByte(AssortedSub sub, std::uint8_t value)
{
	return HeaderAndBytes(MsgKind::Assorted, sub, value);
}

std::string EncodeAssortedPair(AssortedSub sub, const AssortedBytes &bytes)
{
	return HeaderAndBytes(MsgKind::Assorted, sub, Low8(bytes.first), Low8(bytes.second));
}

std::string EncodeRefillBottle(std::uint8_t bottle, std::string_view refillText)
{
	return StartBody(MsgKind::Assorted, AssortedSub::RefillBottle).U8(bottle).Bytes(refillText).Take();
}

std::string EncodeSkillTreeStudy(const AssortedBytes &bytes)
{
	return StartBody(MsgKind::Assorted, AssortedSub::SkillStudy).U8(Low8(bytes.first)).I32(bytes.value).Take();
}

std::string EncodeForgetPartnerSkill(const AssortedBytes &bytes)
{
	auto w = StartBody(MsgKind::Assorted, AssortedSub::ForgetPartnerSkill);
	return w.U8(Low8(bytes.first)).U8(Low8(bytes.second)).I32(bytes.value).Take();
}

std::string EncodeAssortedSceneBonus(std::int32_t value)
{
	return StartBody(MsgKind::Assorted, AssortedSub::SceneBonus).I32(value).Take();
}

std::string BuildTradeLockQuery() { return std::string(1, '\x01'); }

std::string BuildTradeLockOptions(std::span<const bool, kTradeLockFlags> options)
{
	base::ByteWriter w;
	w.U8(2);
	for (bool on : options)
		w.U8(on ? 1 : 0);
	return w.Take();
}

std::string BuildAssortedGiftText(std::int32_t value, std::uint8_t flag)
{
	return base::ByteWriter().I32(value).U8(flag).Take();
}

std::string BuildRidePetExpText(std::uint8_t first, std::uint8_t second, std::int32_t value)
{
	return base::ByteWriter().U8(first).U8(second).I32(value).Take();
}

void TFConnect::SendAssorted(std::uint8_t sub, std::int32_t param)
{
	using S = AssortedSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::LuckyStarInfo:
	case S::LuckyStarRules:
	case S::Blessing:
	case S::TeachingStatus:
		Queue(EncodeAssortedHeader(s));
		return;
	case S::SceneBonus:
		Queue(EncodeAssortedSceneBonus(param));
		return;
	case S::SocialValue:
		Queue(EncodeAssortedByte(s, Low8(param)));
		return;
	case S::PetEgg:
	case S::UseBottle:
	case S::RefillBottle:
	case S::LuckyStarBet:
	case S::MagicSpar:
	case S::SkillStudy:
	case S::ForgetPartnerSkill:
	case S::PlayerMenu:
	case S::MemoryCard:
	case S::WasherRestore:
	case S::TestPanel:
	case S::TableGame:
	case S::TradeLock:
	case S::EquipRestore:
	case S::PetTicket:
	case S::RidePetExp:
	case S::ForgingTransfer:
	case S::Gift:
		break;
	default:
		return; // 0, 23 to 26 and above 28
	}
	auto *state = Source(sources_.assorted, MsgKind::Assorted);
	if (state == nullptr) return;
	switch (s) {
	case S::PetEgg:
		Queue(EncodeAssortedPair(s, state->PetEggPets()));
		break;
	case S::UseBottle:
		Queue(EncodeAssortedPair(s, state->MagicBottle()));
		break;
	case S::RefillBottle:
		Queue(EncodeRefillBottle(Low8(state->MagicBottle().second), state->BottleRefillText()));
		break;
	case S::LuckyStarBet:
		Queue(EncodeAssortedPair(s, state->LuckyStar()));
		break;
	case S::MagicSpar:
		Queue(EncodeAssortedPair(s, state->MagicSpar()));
		break;
	case S::SkillStudy:
		Queue(EncodeSkillTreeStudy(state->SkillTreeView()));
		break;
	case S::ForgetPartnerSkill:
		Queue(EncodeForgetPartnerSkill(state->SkillNpcView()));
		break;
	case S::PlayerMenu:
		Queue(EncodeAssortedByte(s, state->PlayerMenuByte()));
		break;
	default:
		Queue(EncodeAssortedText(s, state->WindowText(s)));
		break;
	}
}

} // namespace orvel::net
