// The local player's gold, in hand and in the bank, and the handlers of the player's
// marks and gold messages (kinds 24, 26 and 29).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/GoldChange.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_Player.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Registers message handlers that turn each body into a change of Gold or BankGold, or into a call
// on the player's marks. Amounts to add or take go through ApplyMoneyChange, which calls the
// TPlayer method it is given and then decides on a notice; those methods rest on AddCapped and
// SubFloored. Sub-kind 4 of the gold and bank kinds writes the field directly instead. Handlers
// look up the global Player when a message arrives, so they may be registered before one exists.
net::SendSink *gLooksQueue = nullptr;
bool (*gMoneyWindowShown)() = nullptr;

constexpr std::int32_t kMoneyNoticeMs = 2000;
constexpr std::uint8_t kMoneyMarkKind = 24;
constexpr std::uint8_t kGoldKind = 26;
constexpr std::uint8_t kBankKind = 29;
constexpr std::string_view kGainText = "Obtain ", kLossText = "Decrease", kGainFailed = "..obtain failed";

// The server may set any sum (26/4) and send any amount: a change whose result leaves the
// 32-bit range is refused rather than wrapped.
bool AddCapped(std::int32_t &sum, std::int32_t n)
{
	// Widening one operand makes the addition 64-bit, so the limits are tested on the true result.
	// A refusal leaves sum as it was.
	const std::int64_t result = std::int64_t { sum } + n;
	if (result > TPlayer::MaxGold || result < std::numeric_limits<std::int32_t>::min()) return false;
	sum = static_cast<std::int32_t>(result);
	return true;
}

bool SubFloored(std::int32_t &sum, std::int32_t n)
{
	// Taking 100 from 100 leaves 0, while taking 150 from 100 is refused and leaves 100. A
	// negative n raises the sum, which is why the upper limit is tested here too.
	const std::int64_t result = std::int64_t { sum } - n;
	if (sum < n || result > std::numeric_limits<std::int32_t>::max()) return false;
	sum = static_cast<std::int32_t>(result);
	return true;
}

// 26/1, 26/2, 29/1, 29/2: the amount, the change, and its notice while no money window
// is open (the success text says the amount, the failure text does not).
void ApplyMoneyChange(std::int32_t amount, bool (TPlayer::*change)(std::int32_t), std::string_view prefix,
    std::string_view failed)
{
	if (Player == nullptr) return;
	// The change is made before the window test, so an open money window silences the notice but
	// not the change. The prefix brings its own spacing: "Obtain " with 50 reads "Obtain 50Gold".
	// An empty prefix means success shows nothing.
	const bool applied = (Player->*change)(amount);
	if (!Player->MayShowMoneyNotice()) return;
	if (!applied)
		ShowNoticeText(failed, kMoneyNoticeMs);
	else if (!prefix.empty())
		ShowNoticeText(std::string(prefix) + std::to_string(amount) + "Gold", kMoneyNoticeMs);
}

} // namespace

void ApplyGoldChange(std::int32_t change)
{
	// Zero meets neither test and does nothing. A change of -30 becomes SubGold(30).
	if (change > 0) ApplyMoneyChange(change, &TPlayer::AddGold, kGainText, kGainFailed);
	// The loss is taken as its amount; the lowest 32-bit value has no positive amount.
	if (change < 0 && change != std::numeric_limits<std::int32_t>::min())
		ApplyMoneyChange(-change, &TPlayer::SubGold, kLossText, kGainFailed);
}

net::SendSink *LooksSendQueue() { return gLooksQueue; }
// Only the pointer is kept, so the queue must stay alive as long as it is installed here.
void SetLooksSendQueue(net::SendSink *queue) { gLooksQueue = queue; }
void SetMoneyWindowShown(bool (*shown)()) { gMoneyWindowShown = shown; }

bool TPlayer::AddGold(std::int32_t n) { return AddCapped(Gold, n); }
bool TPlayer::SubGold(std::int32_t n) { return SubFloored(Gold, n); }
bool TPlayer::AddBankGold(std::int32_t n) { return AddCapped(BankGold, n); }
bool TPlayer::SubBankGold(std::int32_t n) { return SubFloored(BankGold, n); }
// With no callback installed, no window counts as open and notices may show.
bool TPlayer::MayShowMoneyNotice() const { return gMoneyWindowShown == nullptr || !gMoneyWindowShown(); }

void RegisterPlayerStateHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();
	const auto mark = [&r](std::uint8_t sub, void (*apply)(net::BodyReader &, TPlayer &)) {
		// Player is tested on each message, not at registration; without one the body is left
		// unread.
		r.Register(kMoneyMarkKind, sub, [apply](net::BodyReader &body) {
			if (Player != nullptr) apply(body, *Player);
		});
	};
	mark(1, [](net::BodyReader &b, TPlayer &p) {
		// The id is read in its own statement because C++ does not fix the order in which
		// arguments are evaluated, and the body must yield the id before the count.
		const std::uint16_t id = b.ReadU16();
		p.AddMarkCount(id, b.ReadU8());
	});
	mark(2, [](net::BodyReader &b, TPlayer &p) {
		const std::uint16_t id = b.ReadU16();
		p.SubMarkCount(id, b.ReadU8());
	});
	r.Register(kMoneyMarkKind, 3, [](net::BodyReader &) { ShowNoticeText("Quest is full ", 2000); });
	mark(4, [](net::BodyReader &b, TPlayer &p) { p.DeleteMark(b.ReadU16()); });
	mark(5, [](net::BodyReader &b, TPlayer &p) {
		const std::uint16_t flag = b.ReadU16();
		p.SetMarkFlag(flag, b.ReadU8());
	});
	mark(6, [](net::BodyReader &b, TPlayer &p) { p.RevMarkCounts(b.ReadTextToEnd()); });
	mark(7, [](net::BodyReader &b, TPlayer &p) { p.RevMarkFlagBytes(b.ReadTextToEnd()); });

	r.Register(kGoldKind, 1,
	    [](net::BodyReader &body) { ApplyMoneyChange(body.ReadI32(), &TPlayer::AddGold, kGainText, kGainFailed); });
	r.Register(kGoldKind, 2,
	    [](net::BodyReader &body) { ApplyMoneyChange(body.ReadI32(), &TPlayer::SubGold, kLossText, kGainFailed); });
	r.Register(kGoldKind, 4, [](net::BodyReader &body) {
		const std::int32_t amount = body.ReadI32();
		if (Player != nullptr) Player->Gold = amount;
	});
	r.Register(kBankKind, 1,
	    [](net::BodyReader &body) { ApplyMoneyChange(body.ReadI32(), &TPlayer::AddBankGold, "Deposit ", "..deposit failed"); });
	r.Register(kBankKind, 2,
	    [](net::BodyReader &body) { ApplyMoneyChange(body.ReadI32(), &TPlayer::SubBankGold, "", "..deposit failed"); });
	r.Register(kBankKind, 4, [](net::BodyReader &body) {
		const std::int32_t amount = body.ReadI32();
		if (Player != nullptr) Player->BankGold = amount;
	});
}

} // namespace orvel
