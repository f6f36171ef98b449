// The paid machines' host and its shared counts.
#include "minigames/MachineHost.h"

#include "base/Installed.h"
#include "text/Big5Cut.h"

namespace orvel {

namespace {

// Keeps the one installed machine host and answers the bag questions the paid machines share by
// asking it. The counting functions take the host as a parameter and hold no state of their own.
base::Installed<MachineHost> gMachineHost { "MachineHost" };

} // namespace

void SetMachineHost(MachineHost *host) { gMachineHost.Set(host); }
MachineHost *MachineHostOf() { return &gMachineHost.Get(); }

std::int32_t MachineTokens(const MachineHost &host)
{
	return host.CountBagItem(kTokenItem) + host.CountBagItem(kTokenItem2);
}

std::string MachinePrizeName(const MachineHost &host, std::uint32_t item)
{
	return item <= 0xFFFF ? host.ItemName(static_cast<std::uint16_t>(item)) : std::string {};
}

bool MachineFreeBagSlot(const MachineHost &host) { return host.FreeBagSlots() > 0; }

std::int32_t MachineUsableTokens(const MachineHost &host)
{
	std::int32_t sum = 0;
	for (int slot = 1; slot <= MachineHost::kBagSlots; ++slot) {
		const MachineSlot s = host.UsableSlot(slot);
		// A locked or pending slot reports item 0 and so adds nothing.
		if (s.Item == kTokenItem || s.Item == kTokenItem2) sum += s.Count;
	}
	return sum;
}

// The item must not be 0: a blocked slot reports 0 and would match.
bool MachineHasUsableItem(const MachineHost &host, std::uint16_t item)
{
	for (int slot = 1; slot <= MachineHost::kBagSlots; ++slot)
		if (host.UsableSlot(slot).Item == item) return true;
	return false;
}

std::string MachineCut(std::string_view text, std::size_t n) { return CutBig5(text, n); }

} // namespace orvel
