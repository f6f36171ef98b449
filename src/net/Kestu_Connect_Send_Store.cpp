// NPC store, money account, item bank and partner inn messages (server protocol).
#include "net/Kestu_Connect_Send_Store.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

// The entries of an inn list before its first 0.
std::span<const std::uint8_t> StoreInnEntries(std::span<const std::uint8_t, 10> list)
{
	// The scan stops at the first 0 or after ten entries. A list starting 3, 7, 0, 5 yields 3 and
	// 7; the 5 behind the gap is not sent.
	std::size_t n = 0;
	while (n < list.size() && list[n] != 0)
		++n;
	// The result is a view into the caller's list, which has to outlive it.
	return list.first(n);
}

// Writes no length, so a caller that needs one puts it in front, as EncodeInnBothLists does.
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

// A single list needs no count because it runs to the end of the body.
std::string EncodeInnList(InnSub sub, std::span<const std::uint8_t, 10> list)
{
	auto w = StartBody(MsgKind::Inn, sub);
	StoreAppendBytes(w, StoreInnEntries(list));
	return w.Take();
}

std::string EncodeInnBothLists(std::span<const std::uint8_t, 10> listA, std::span<const std::uint8_t, 10> listB)
{
	auto w = StartBody(MsgKind::Inn, InnSub::BothLists);
	// List B goes first, the reverse of the parameter order. With A holding 4 and B holding 2 and
	// 9, the bytes after the header are 2, 2, 9, 1, 4.
	for (auto list : { StoreInnEntries(listB), StoreInnEntries(listA) }) {
		// The count marks where the first list ends and the second begins. It is at most 10, so
		// the cast loses nothing.
		w.U8(static_cast<std::uint8_t>(list.size()));
		StoreAppendBytes(w, list);
	}
	return w.Take();
}

// With a count of 2 and entries 5, 0, 8 and 9 whose counts are 3, 0, 1 and 4, the text is 2, 5, 3,
// 8, 1. The empty line is skipped and the 9 is never reached.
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
	// The limit counts slots written, not cells looked at. With states of 3 at indexes 0, 4 and 9
	// and a saleCount of 2, slots 1 and 5 are written.
	for (std::size_t i = 0; i < cellStates.size() && written < saleCount; ++i) {
		if (cellStates[i] != 3) continue;
		w.U8(static_cast<std::uint8_t>(i + 1));
		++written;
	}
	// The mode is the last byte, right after the slots, and is written even when no slot
	// qualified.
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
	// Indexes start at 0 and slot numbers at 1, so marks at 0 and 49 become 1 and 50.
	for (std::size_t i = 0; i < marked.size(); ++i)
		if (marked[i]) w.U8(static_cast<std::uint8_t>(i + 1));
	return w.Take();
}

// The two windows prepare different things: the buy text still needs its header, while the sale
// body already has one. A sub-code without a case queues nothing.
void TFConnect::SendNpcStore(std::uint8_t sub)
{
	const auto state = [this] { return Source(sources_.store, MsgKind::NpcStore); };
	switch (static_cast<NpcStoreSub>(sub)) {
	case NpcStoreSub::Buy:
		if (auto *st = state()) Queue(EncodeStoreBuy(st->NpcStoreBody()));
		return;
	case NpcStoreSub::Sell:
		if (auto *st = state()) QueuePrepared(st->SaleToNpcBody());
		return;
	}
}

void TFConnect::SendMoney(std::uint8_t sub)
{
	using S = MoneySub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.store, MsgKind::Money); };
	switch (s) {
	case S::Withdraw:
	case S::Deposit:
		if (auto *st = state()) Queue(EncodeMoneyAmount(s, st->MoneyAccountAmount()));
		return;
	// Both directions read the same amount, so only the sub-code tells a deposit from a
	// withdrawal.
	case S::AtmDeposit:
	case S::AtmWithdraw:
		if (auto *st = state()) Queue(EncodeMoneyAmount(s, st->AtmDepositAmount()));
		return;
	case S::Transfer:
		if (auto *st = state()) Queue(EncodeMoneyTransfer(st->AtmTransferBody()));
		return;
	}
}

void TFConnect::SendItemBank(std::uint8_t sub)
{
	const auto s = static_cast<ItemBankSub>(sub);
	switch (s) {
	case ItemBankSub::Take:
	case ItemBankSub::Store:
		if (auto *st = Source(sources_.store, MsgKind::ItemBank)) Queue(EncodeItemBank(s, st->BankItemBody()));
		return;
	}
}

void TFConnect::SendInn(std::uint8_t sub)
{
	using S = InnSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.store, MsgKind::Inn); };
	switch (s) {
	// Paying carries no list, so it works without a store source.
	case S::Pay:
		Queue(EncodeInnPay());
		return;
	case S::StoreListA:
		if (auto *st = state()) Queue(EncodeInnList(s, st->InnListA()));
		return;
	case S::StoreListB:
		if (auto *st = state()) Queue(EncodeInnList(s, st->InnListB()));
		return;
	case S::BothLists:
		// Pass list A first here; the encoder itself puts B in front.
		if (auto *st = state()) Queue(EncodeInnBothLists(st->InnListA(), st->InnListB()));
		return;
	}
}

} // namespace orvel::net
