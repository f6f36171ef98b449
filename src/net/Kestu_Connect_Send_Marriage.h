// Marriage messages (kind 45; server protocol): the proposal, the wedding and
// divorce applications with their answers, the cash gift, the couple card's
// requests and the couple's teleport. Body encoders and the client state their
// builder reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class MarriageSub : std::uint8_t {
	Propose = 1,
	CashGift = 2,
	Request3 = 3,
	CoupleInfo = 4,
	EventText = 5,
	SpouseMail = 6,
	SpouseRequest7 = 7,
	WalkTogether = 8,
	Answer = 9,
	SpouseRequest10 = 10,
	Wedding = 11,
	Divorce = 12,
	AskDivorce = 13,
	TeleportToSpouse = 14,
	DivorceWindow = 15,
	Request100 = 100,
};

// The two characters shown in the wedding or divorce window.
struct CouplePair {
	std::int32_t first = 0;
	std::int32_t second = 0;
};

// The cash gift window's prepared body: one recipient and the amount.
struct CashGiftFields {
	std::int32_t recipient = 0;
	std::int32_t amount = 0;
};

// The mail writing window's recipient name and text.
struct SpouseMailFields {
	std::string name;
	std::string text;
};

std::string EncodeMarriageHeader(MarriageSub sub);
// Sub-codes 1 (the proposed player) and 8 (the player himself).
std::string EncodeMarriagePlayer(MarriageSub sub, std::int32_t playerId);
std::string EncodeMarriageAnswer(std::uint8_t answer);
// Sub-codes 11 and 12: the couple and the answer (1 agree, 0 not).
std::string EncodeCoupleAnswer(MarriageSub sub, const CouplePair &pair, std::uint8_t answer);
std::string EncodeCashGift(const CashGiftFields &gift);
std::string EncodeEventText(std::string_view text);
std::string EncodeSpouseMail(std::int32_t playerId, const SpouseMailFields &mail);

class MarriageSendState {
public:
	virtual ~MarriageSendState() = default;
	// The player the proposal window chose for this proposal, taken so it goes
	// once; none when no proposal was made.
	virtual std::optional<std::int32_t> TakeProposalTarget() = 0;
	virtual std::int32_t MarryToken() = 0; // TPlayer.MarryToken, the spouse id
	virtual std::int32_t PlayerId() = 0;
	virtual CouplePair WeddingPair() = 0; // TMarryApplication's own and partner figures
	virtual CouplePair DivorcePair() = 0; // TMarryDivorce's own and spouse figures
	virtual CashGiftFields CashGift() = 0; // TJarvo_CashGiftForm's body
	virtual std::string EventInputText() = 0; // the event manager's input field
	virtual SpouseMailFields SpouseMail() = 0; // TJarvo_SendMailForm's recipient and text
};

} // namespace orvel::net
