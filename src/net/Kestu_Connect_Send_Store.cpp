// NPC store, money account, item bank and partner inn messages (server protocol).
#include "net/Kestu_Connect_Send_Store.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

// The entries of an inn list before its first 0.
std::span<const std::uint8_t> StoreInnEntries(std::span<const std::uint8_t, 10> list)
{
	std::size_t n = 0;
	while (n < list.size() && list[n] != 0)
		++n;
	return list.first(n);
}

void StoreAppendBytes(base::ByteWriter &w, std::span<const std::uint8_t> bytes)
{
	for (std::uint8_t b : bytes)
		w.U8(b);
}

} // namespace

std::string EncodeStoreBuy(std::string_view storeBody)
{
	return HeaderAndText(MsgKind::NpcStore, NpcStoreSub::Buy, storeBody);
}

std::string EncodeMoneyAmount(MoneySub sub, std::int32_t amount)
{
	return StartBody(MsgKind::Money, sub).I32(amount).Take();
}

std::string EncodeMoneyTransfer(std::string_view transferText)
{
	return HeaderAndText(MsgKind::Money, MoneySub::Transfer, transferText);
}

std::string EncodeItemBank(ItemBankSub sub, std::string_view slotsText)
{
	return HeaderAndText(MsgKind::ItemBank, sub, slotsText);
}

std::string EncodeInnPay() { return HeaderOnly(MsgKind::Inn, InnSub::Pay); }

std::string EncodeInnList(InnSub sub, std::span<const std::uint8_t, 10> list)
{
	auto w = StartBody(MsgKind::Inn, sub);
	StoreAppendBytes(w, StoreInnEntries(list));
	return w.Take();
}

std::string EncodeInnBothLists(std::span<const std::uint8_t, 10> listA, std::span<const std::uint8_t, 10> listB)
{
	auto w = StartBody(MsgKind::Inn, InnSub::BothLists);
	for (auto list : { StoreInnEntries(listB), StoreInnEntries(listA) }) {
		w.U8(static_cast<std::uint8_t>(list.size()));
		StoreAppendBytes(w, list);
	}
	return w.Take();
}

std::string BuildStoreBuyText(std::uint8_t chosenCount, std::span<const StoreLine, 10> lines)
{
	base::ByteWriter w;
	w.U8(chosenCount);
	int written = 0;
	for (const auto &line : lines) {
		if (written >= chosenCount) break;
		if (line.entry == 0) continue;
		w.U8(line.entry).U8(static_cast<std::uint8_t>(line.count));
		++written;
	}
	return w.Take();
}

std::string BuildSaleToNpcBody(
    std::span<const std::uint8_t, 50> cellStates, std::uint8_t saleCount, std::uint8_t saleMode)
{
	auto w = StartBody(MsgKind::NpcStore, NpcStoreSub::Sell);
	int written = 0;
	for (std::size_t i = 0; i < cellStates.size() && written < saleCount; ++i) {
		if (cellStates[i] != 3) continue;
		w.U8(static_cast<std::uint8_t>(i + 1));
		++written;
	}
	return w.U8(saleMode).Take();
}

std::string BuildTransferText(std::int32_t receiverId, std::int32_t amount)
{
	base::ByteWriter w;
	return w.I32(receiverId).I32(amount).Take();
}

std::string BuildBankSlotsText(std::span<const bool, 50> marked)
{
	base::ByteWriter w;
	for (std::size_t i = 0; i < marked.size(); ++i)
		if (marked[i]) w.U8(static_cast<std::uint8_t>(i + 1));
	return w.Take();
}

void TFConnect::SendNpcStore(std::uint8_t sub)
{
	const auto s = static_cast<NpcStoreSub>(sub);
	if (s != NpcStoreSub::Buy && s != NpcStoreSub::Sell) return;
	auto *state = Source(sources_.store, MsgKind::NpcStore);
	if (state == nullptr) return;
	if (s == NpcStoreSub::Buy)
		Queue(EncodeStoreBuy(state->NpcStoreBody()));
	else
		Queue(state->SaleToNpcBody()); // prepared whole, header included
}

void TFConnect::SendMoney(std::uint8_t sub)
{
	using S = MoneySub;
	const auto s = static_cast<S>(sub);
	if (sub < static_cast<std::uint8_t>(S::Withdraw) || sub > static_cast<std::uint8_t>(S::Transfer)) return;
	auto *state = Source(sources_.store, MsgKind::Money);
	if (state == nullptr) return;
	if (s == S::Withdraw || s == S::Deposit)
		Queue(EncodeMoneyAmount(s, state->MoneyAccountAmount()));
	else if (s == S::AtmDeposit || s == S::AtmWithdraw)
		Queue(EncodeMoneyAmount(s, state->AtmDepositAmount()));
	else
		Queue(EncodeMoneyTransfer(state->AtmTransferBody()));
}

void TFConnect::SendItemBank(std::uint8_t sub)
{
	const auto s = static_cast<ItemBankSub>(sub);
	if (s != ItemBankSub::Take && s != ItemBankSub::Store) return;
	if (auto *state = Source(sources_.store, MsgKind::ItemBank)) Queue(EncodeItemBank(s, state->BankItemBody()));
}

void TFConnect::SendInn(std::uint8_t sub)
{
	using S = InnSub;
	const auto s = static_cast<S>(sub);
	if (s == S::Pay) {
		Queue(EncodeInnPay());
		return;
	}
	if (s != S::StoreListA && s != S::StoreListB && s != S::BothLists) return;
	auto *state = Source(sources_.store, MsgKind::Inn);
	if (state == nullptr) return;
	const auto listA = state->InnListA();
	const auto listB = state->InnListB();
	if (s == S::StoreListA)
		Queue(EncodeInnList(s, listA));
	else if (s == S::StoreListB)
		Queue(EncodeInnList(s, listB));
	else
		Queue(EncodeInnBothLists(listA, listB));
}

} // namespace orvel::net
