// The payment questions of the machines paid per play with points or either token kind
// (minigames; the crane and the boxing machine): how to pay, the cost, and the checks
// before a play starts. The client charges nothing: the server takes the payment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

struct MachinePayment {
	std::int32_t Price = 0;
	// The cost lines after the balance: "Use cost 1 Point" and "Use cost 1 Token" (crane),
	// "Tokens per game is " (boxing).
	std::string_view PointsCost, TokenCost;
	// The points question asks for a free bag slot before it is shown.
	bool BagCheckFirst = false;
	// Pays on the running machine: 1 points, 2 and 3 the token kinds.
	std::function<void(std::uint8_t)> Pay;
	std::int32_t Points = -1;
};

inline constexpr std::string_view kMachineFullBag = "Inventory is full\nClear some space";

// A press before paying: the choice between points and tokens when the bag holds tokens,
// else the points question.
void MachineAskPayment(const MachinePayment &p);
// The choice's row: 0 points, 1 and 2 the token kinds.
void MachineConfirmPayment(const MachinePayment &p, int row);
// After a play, for the way the last one was paid.
void MachineAskPlayAgain(const MachinePayment &p, std::uint8_t payKind);
// The balance or the tokens and a free bag slot, each refusal with its notice.
bool MachineCanPay(const MachinePayment &p, std::uint8_t kind);

} // namespace orvel
