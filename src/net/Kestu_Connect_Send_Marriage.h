// Marriage messages (kind 45; server protocol): the proposal, the wedding and
// divorce applications with their answers, the couple's teleport and the couple
// windows' requests. Body encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class MarriageSub : std::uint8_t {
	Propose = 1,
	GiftWindow = 2,
	CoupleInfo = 4,
	WalkTogether = 8,
	Answer = 9,
	Wedding = 11,
	Divorce = 12,
	AskDivorce = 13,
	TeleportToSpouse = 14,
	DivorceWindow = 15,
};

// The two characters shown in the wedding or divorce window.
struct CouplePair {
	std::int32_t first = 0;
	std::int32_t second = 0;
};

std::string EncodeMarriageHeader(MarriageSub sub);
// Sub-codes 1 (the proposed player) and 8 (the player himself).
std::string EncodeMarriagePlayer(MarriageSub sub, std::int32_t playerId);
std::string EncodeMarriageAnswer(std::uint8_t answer);
// Sub-codes 11 and 12: the couple and the answer (1 agree, 0 not).
std::string EncodeCoupleAnswer(MarriageSub sub, const CouplePair &pair, std::uint8_t answer);

class MarriageSendState {
public:
	virtual ~MarriageSendState() = default;
	// The player the proposal window chose for this proposal, taken so it goes
	// once; none when no proposal was made (the wedding invitation's call).
	virtual std::optional<std::int32_t> TakeProposalTarget() = 0;
	virtual std::int32_t MarryToken() = 0; // TPlayer.MarryToken
	virtual std::int32_t PlayerId() = 0;
	virtual CouplePair WeddingPair() = 0; // TMarryApplication.FirstPerson, SecondPerson
	virtual CouplePair DivorcePair() = 0; // TMarryDivorce.FirstPerson, SecondPerson
};

} // namespace orvel::net
