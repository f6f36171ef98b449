// NPC store, money account, item bank and partner inn messages (kinds 27, 29, 30
// and 31; server protocol): body encoders, the prepared texts the windows build,
// and the client state their builder reads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

std::string EncodeStoreBuy(std::string_view storeBody);
// Sub-codes 1 to 4.
std::string EncodeMoneyAmount(MoneySub sub, std::int32_t amount);
std::string EncodeMoneyTransfer(std::string_view transferText);
// Sub-codes 1 and 2: the marked slot numbers.
std::string EncodeItemBank(ItemBankSub sub, std::string_view slotsText);
std::string EncodeInnPay();
// Sub-codes 2 and 3: one list's entries up to its first 0.
std::string EncodeInnList(InnSub sub, std::span<const std::uint8_t, 10> list);
// Sub-code 4: list B then list A, each counted.
std::string EncodeInnBothLists(std::span<const std::uint8_t, 10> listA, std::span<const std::uint8_t, 10> listB);

struct StoreLine {
	std::uint8_t entry = 0; // 0: not chosen
	std::int32_t count = 0; // sent as its low byte
};
// The store window's prepared text: the chosen count, then entry and count of the
// chosen lines in order until that many are written.
std::string BuildStoreBuyText(std::uint8_t chosenCount, std::span<const StoreLine, 10> lines);
// The sale window's whole body: 27 2, the bag slots (1..50) whose cell state is
// 3, at most saleCount of them, then the sale mode.
std::string BuildSaleToNpcBody(
    std::span<const std::uint8_t, 50> cellStates, std::uint8_t saleCount, std::uint8_t saleMode);
// The transfer window's text: the receiver's id and the amount.
std::string BuildTransferText(std::int32_t receiverId, std::int32_t amount);
// The bank window's text: the marked slot numbers (1..50), ascending.
std::string BuildBankSlotsText(std::span<const bool, 50> marked);

class StoreSendState {
public:
	virtual ~StoreSendState() = default;
	virtual std::string NpcStoreBody() = 0; // TZello_NpcStoreForm.Body
	virtual std::string SaleToNpcBody() = 0; // TZello_SaleToNpcForm.Body
	virtual std::int32_t MoneyAccountAmount() = 0; // TMoneyAccountForm.Amount
	virtual std::int32_t AtmDepositAmount() = 0; // TATMDepositForm.Amount
	virtual std::string AtmTransferBody() = 0; // TATMTransferForm.Body
	virtual std::string BankItemBody() = 0; // TCirva_BankItemForm.Body
	virtual std::array<std::uint8_t, 10> InnListA() = 0; // TZello_InnForm.ListA
	virtual std::array<std::uint8_t, 10> InnListB() = 0;
};

} // namespace orvel::net
