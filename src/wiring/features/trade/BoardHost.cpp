// The message board's view of the running client.
#include "wiring/features/trade/TradeWiring.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/LookDigits.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/MoneyHost.h"
#include "hud/ChatShell.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/Kestu_Connect.h"
#include "shell/Kestu_Ctrl.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

// Answers the message board from the running client, reading the player, the world list and the
// connection anew on each call. A missing player gives an id of 0, an empty name and an empty
// look, and without a connection nothing is sent. Looks leave here as two compact codes and are
// spread out again into one reused figure when drawn. Notices and the event hold go through the
// money host, which must be set while the board is in use.
class ShellBoardHost final : public BoardHost {
public:
	void Notice(std::string_view text, int ms) override
	{
		Money()->Notice(text, ms);
	}
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	std::int32_t OwnId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string OwnName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	TRoleLook OwnLook() const override
	{
		if (Player == nullptr) return {};
		return { Player->BodyType, Player->NpcLookByte, CompactLookCode(Player->PartColour2, 1),
			CompactLookCode(Player->PartColour2, 2) };
	}
	bool WorldPlayer(std::int32_t id, std::string &name, TRoleLook &look) const override
	{
		const TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		// On false, name and look keep what the caller put in them, so the result has to be tested
		// first.
		if (record == nullptr) return false;
		name = record->Name;
		look = { record->BodyType, record->FigureNo, CompactLookCode(record->Look, 1), CompactLookCode(record->Look, 2) };
		return true;
	}
	void DrawLookFigure(const TRoleLook &look, std::int32_t x, std::int32_t y) override
	{
		// Figures are drawn for body types 3 and 4 only; an empty look draws nothing.
		if (look.BodyType != 3 && look.BodyType != 4) return;
		// The figure is shared by all draws, so colours, body type and figure number are written
		// before every draw, or the previous character's would show.
		SeparateLookCodes(figure_.PartColour2, look.LookCode1, look.LookCode2);
		figure_.BodyType = look.BodyType;
		figure_.NpcLookByte = look.Figure;
		DrawHeadModelAt(figure_, x, y, 4601, 5601);
	}
	bool WorldId(std::string_view name, std::int32_t &id) const override
	{
		const TWorldPlayer *record = WorldPlayerNamed(name);
		if (record == nullptr) return false;
		id = record->Id;
		return true;
	}
	// Without the control object there is nothing to check against, and every text is allowed.
	bool IsNameAllowed(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(text); }
	void SetWhisperTarget(std::int32_t id) override { ChatSetWhisperTarget(id); }
	void HoldEvents() override
	{
		Money()->ReleaseEventHold();
	}
	void DebugLine(std::string_view text) override
	{
		StoreHost()->LogLine(text);
	}
	std::string_view AmMarker() const override { return Marker("ORVEL_AM_MARKER", "AM"); }
	std::string_view PmMarker() const override { return Marker("ORVEL_PM_MARKER", "PM"); }

private:
	THuman figure_ { -2 };
	// The clock's marker from the environment, else the default.
	static std::string_view Marker(const char *name, std::string_view fallback)
	{
		const char *setting = std::getenv(name);
		// A variable that is set but empty counts as unset, so an empty ORVEL_AM_MARKER still
		// gives AM. The view points into the environment's own text, which is not copied.
		return setting != nullptr && *setting != '\0' ? std::string_view(setting) : fallback;
	}
};

ShellBoardHost gBoardHost;

} // namespace

BoardHost &ShellBoardHostInstance() { return gBoardHost; }

} // namespace orvel
