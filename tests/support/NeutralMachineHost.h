// A paid machines' host that answers as an idle client does: no points, an empty bag, no
// known items; its questions are never answered. Tests that only lay a machine's windows out
// install it.
#pragma once

#include "minigames/MachineHost.h"

namespace orvel::test {

class NeutralMachineHost : public MachineHost {
public:
	std::int32_t PointBalance() const override { return {}; }
	std::int32_t CountBagItem(std::uint16_t) const override { return {}; }
	int FreeBagSlots() const override { return {}; }
	MachineSlot UsableSlot(int) const override { return {}; }
	int FreeExtraEntries() const override { return {}; }
	bool ExtraStoreFlag() const override { return {}; }
	void ClearExtraStoreFlag() override {}
	void ReportAnnounceItemUsed() override {}
	bool ItemKnown(std::uint16_t) const override { return {}; }
	std::string ItemName(std::uint16_t) const override { return {}; }
	std::string ItemHint(std::uint16_t) const override { return {}; }
	std::uint8_t ItemGrade(std::uint16_t) const override { return {}; }
	std::int32_t ItemPic(std::uint16_t) override { return {}; }
	void ShowItemInfo(std::uint16_t) override {}
	void NoticeNow(std::string_view, std::int32_t) override {}
	void DrawText(std::int32_t, std::int32_t, std::string_view, std::int32_t, std::int32_t, std::uint32_t, std::uint32_t, std::uint8_t) override {}
	void DrawHoverBox(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string_view) override {}
	bool RefillVisible() const override { return {}; }
	void PrepareRefill() override {}
	void Ask(std::string_view, std::string_view, std::function<void()>) override {}
	void AskOrCancel(std::string_view, std::string_view, std::function<void()>, std::function<void()>, bool, bool) override
	{
	}
	void Choose(std::string_view, std::string_view, std::string_view, std::function<void(int)>, std::function<void()>) override
	{
	}
};

} // namespace orvel::test
