// The message board's view of the running client.
#include "wiring/features/trade/TradeWiring.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/MoneyHost.h"
#include "hud/ChatShell.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/Kestu_Connect.h"
#include "shell/Kestu_Ctrl.h"

namespace orvel {

namespace {

class ShellBoardHost final : public BoardHost {
public:
	void Notice(std::string_view text, int ms) override
	{
		if (MoneyHost *h = Money()) h->Notice(text, ms);
	}
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	std::int32_t OwnId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string OwnName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	bool WorldName(std::int32_t id, std::string &name) const override
	{
		const TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		if (record == nullptr) return false;
		name = record->Name;
		return true;
	}
	bool WorldId(std::string_view name, std::int32_t &id) const override
	{
		const TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindByName(name, {}) : nullptr;
		if (record == nullptr) return false;
		id = record->Id;
		return true;
	}
	bool IsNameAllowed(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(text); }
	void SetWhisperTarget(std::int32_t id) override { ChatSetWhisperTarget(id); }
	void HoldEvents() override
	{
		if (MoneyHost *h = Money()) h->ReleaseEventHold();
	}
	void DebugLine(std::string_view text) override
	{
		if (StoreWindowHost *s = StoreHost()) s->LogLine(text);
	}
	std::string_view AmMarker() const override { return Marker("ORVEL_AM_MARKER", "AM"); }
	std::string_view PmMarker() const override { return Marker("ORVEL_PM_MARKER", "PM"); }

private:
	// The clock's marker from the environment, else the default.
	static std::string_view Marker(const char *name, std::string_view fallback)
	{
		const char *setting = std::getenv(name);
		return setting != nullptr && *setting != '\0' ? std::string_view(setting) : fallback;
	}
};

ShellBoardHost gBoardHost;

} // namespace

BoardHost &ShellBoardHostInstance() { return gBoardHost; }

} // namespace orvel
