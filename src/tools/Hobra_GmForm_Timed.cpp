// The game-master window's timed broadcasts: five slots, each sending its text as 199/6
// every time its interval in minutes has passed. A slot runs exactly while its start
// button is disabled.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/Kestu_Connect_Send_Tools.h"
#include "platform/Clock.h"
#include "tools/Hobra_GmForm.h"
#include "tools/ToolsHost.h"
#include "tools/ToolsText.h"

namespace orvel {

namespace {

enum class GmTimedPart : std::size_t { BtnStart, BtnStop, MsgEdit, TimeEdit };

// A slot's control name (slot 1 to kGmTimedSlots), made once: the timer asks every frame.
const std::string &GmTimedName(GmTimedPart part, int slot)
{
	static const auto names = [] {
		constexpr std::array<const char *, 4> stems { "BtnStart", "BtnStop", "MsgEdit", "TimeEdit" };
		std::array<std::array<std::string, kGmTimedSlots>, stems.size()> made;
		for (std::size_t p = 0; p < stems.size(); ++p)
			for (int s = 1; s <= kGmTimedSlots; ++s)
				made[p][static_cast<std::size_t>(s - 1)] = stems[p] + std::to_string(s);
		return made;
	}();
	return names[static_cast<std::size_t>(part)][static_cast<std::size_t>(slot - 1)];
}

// The interval's milliseconds, signed as the minutes are: 0 or less is due every frame.
// False for a text that is not a whole number or whose milliseconds do not fit 32 bits.
bool GmTimedInterval(std::string_view text, std::int64_t &ms)
{
	std::int32_t minutes = 0;
	if (!ToolsReadInt(text, minutes) || minutes > kGmLongestInterval || minutes < -kGmLongestInterval) return false;
	ms = std::int64_t { minutes } * 60000;
	return true;
}

} // namespace

bool TGmForm::SlotRunning(int slot) const
{
	return slot >= 1 && slot <= kGmTimedSlots && !startButtons_[static_cast<std::size_t>(slot - 1)]->Enabled();
}

void TGmForm::BtnStartClick(int slot)
{
	if (slot < 1 || slot > kGmTimedSlots) return;
	const std::string message = Edit(GmTimedName(GmTimedPart::MsgEdit, slot)).Text();
	const std::string interval = Edit(GmTimedName(GmTimedPart::TimeEdit, slot)).Text();
	// A body over the frame's 16-bit length could not be queued at all.
	if (ToolsBig5(message).size() > kGmLongestBroadcast) {
		dialog_.Tell("The message is longer than " + std::to_string(kGmLongestBroadcast) + " bytes");
		return;
	}
	const std::string question = "Msg : " + message + "\r" + interval + " 1 post a minute\rSend this message?\r";
	// Any answer but No starts the slot, closing the box among them.
	dialog_.AskUnlessNo(question, [this, slot] { StartSlot(slot); });
}

void TGmForm::StartSlot(int slot)
{
	Edit(GmTimedName(GmTimedPart::MsgEdit, slot)).SetEnabled(false);
	Edit(GmTimedName(GmTimedPart::TimeEdit, slot)).SetEnabled(false);
	Button(GmTimedName(GmTimedPart::BtnStart, slot)).SetEnabled(false);
	Button(GmTimedName(GmTimedPart::BtnStop, slot)).SetEnabled(true);
	startTicks_[static_cast<std::size_t>(slot - 1)] = platform::TickCount();
}

void TGmForm::BtnStopClick(int slot)
{
	if (slot < 1 || slot > kGmTimedSlots) return;
	dialog_.AskUnlessNo("Stop speaking?", [this, slot] { StopSlot(slot); });
}

void TGmForm::StopSlot(int slot)
{
	Edit(GmTimedName(GmTimedPart::MsgEdit, slot)).SetEnabled(true);
	Edit(GmTimedName(GmTimedPart::TimeEdit, slot)).SetEnabled(true);
	Button(GmTimedName(GmTimedPart::BtnStart, slot)).SetEnabled(true);
	Button(GmTimedName(GmTimedPart::BtnStop, slot)).SetEnabled(false);
}

void TGmForm::Button59Click()
{
	for (int slot = 1; slot <= kGmTimedSlots; ++slot)
		StopSlot(slot);
}

void TGmForm::TickTimedMessages()
{
	ToolsHost *host = Tools();
	for (int slot = 1; slot <= kGmTimedSlots; ++slot) {
		if (!SlotRunning(slot)) continue;
		std::int64_t interval = 0;
		if (!GmTimedInterval(Edit(GmTimedName(GmTimedPart::TimeEdit, slot)).Text(), interval)) continue;
		std::uint32_t &start = startTicks_[static_cast<std::size_t>(slot - 1)];
		const std::uint32_t now = platform::TickCount();
		// Signed: once the tick count wraps, the elapsed time is negative and the slot
		// waits until it is started again.
		const std::int64_t elapsed = std::int64_t { now } - std::int64_t { start };
		if (interval >= elapsed) continue;
		const std::string text = ToolsBig5(Edit(GmTimedName(GmTimedPart::MsgEdit, slot)).Text());
		host->SendBody(net::EncodeGmBroadcast(host->PlayerId(), text));
		start = now;
	}
}

} // namespace orvel
