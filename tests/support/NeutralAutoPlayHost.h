// Neutral answers of AutoPlayHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "features/autoplay/AutoPlayHost.h"

namespace orvel::test {

// Gives auto-play code a host with nothing behind it: messages, saves and window calls do nothing
// and queries return constants. Setters store nothing, so AutoReconnect stays false after
// SetAutoReconnect(true). One stateless instance is registered as the fallback at start-up, and
// fakes override what they need.
class NeutralAutoPlayHost : public AutoPlayHost {
public:
	void Notice(std::string_view, int) override { }
	void Send(std::uint8_t, std::uint8_t, std::int32_t) override { }
	void ChatLine(std::string_view) override { }
	// Both callbacks are dropped uncalled, so neither outcome follows; a test of the choice has to
	// override this and call one.
	void Ask(std::string_view, std::function<void()>, std::function<void()>) override { }
	void HideEquipWindow() override { }
	bool AutoReconnect() const override { return false; }
	void SetAutoReconnect(bool) override { }
	void SaveConnectFile() override { }
	void SaveSystemOptions() override { }
	bool Reconnecting() const override { return false; }
	void SetReconnecting(bool) override { }
	void ResetGameSession() override { }
	bool InVehicle() const override { return false; }
	bool StallOpen() const override { return false; }
	void SetCellLock(std::int32_t, std::uint8_t) override { }
	std::uint8_t CellLock(std::int32_t) const override { return 0; }
	bool SlotLocked(std::int32_t, bool) const override { return false; }
	bool SlotUsable(std::int32_t) const override { return true; }
	std::uint8_t ShownPartnerNo() const override { return 0; }
	std::uint16_t BagItemId(std::int32_t) const override { return 0; }
	std::uint8_t BagItemCount(std::int32_t) const override { return 0; }
	std::int32_t BagBottleDrawn(std::int32_t) const override { return 0; }
	// False comes with both output references left untouched, so callers must check the result
	// before reading them.
	bool ShownVitals(std::uint8_t, std::int32_t &, std::int32_t &) const override { return false; }
	void FillBattleSideBar() override { }
	void ClearBattleAutoEntries() override { }
	void ClearBattleAutoFlag() override { }
};

inline NeutralAutoPlayHost &TheNeutralAutoPlayHost()
{
	static NeutralAutoPlayHost neutral;
	return neutral;
}
// Initialising this inline variable does the registering, once per program, and the function's
// static instance exists by then.
inline const bool kNeutralAutoPlayHostInstalled = (SetAutoPlayHostFallback(&TheNeutralAutoPlayHost()), true);

} // namespace orvel::test
