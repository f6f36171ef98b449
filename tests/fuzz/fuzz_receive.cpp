// Fuzz target of the receive side: random inputs go to the dispatcher either as
// one body or as a scrambled wire stream through the stream cutter. The dispatcher has
// the routes the client registers at start-up, nothing more: a kind or sub-code no route
// takes is dropped and counted, as in the client. No input may crash, leak, read out of
// bounds or escape the dispatcher.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Installed.h"
#include "battle/FakeFightManageHost.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightManage.h"
#include "login/CreateCharacterForm.h"
#include "login/Jarvo_IDPassored.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/LoginRoad.h"
#include "login/PhoneLockForm.h"
#include "login/TestAccountForm.h"
#include "net/BodyReader.h"
#include "net/ConnectionState.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_RecvStream.h"
#include "net/NetErrors.h"
#include "net/NoticeBox.h"
#include "shell/Managers.h"
#include "shell/ReceiveRoutes.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellFightManage.h"
// Every host a route may reach answers neutrally: the target runs the routes alone.
#include "support/NeutralActorWorld.h"
#include "support/NeutralAutoPlayHost.h"
#include "support/NeutralBattleHosts.h"
#include "support/NeutralCampHost.h"
#include "support/NeutralChatBarWorld.h"
#include "support/NeutralEventHost.h"
#include "support/NeutralHudWorld.h"
#include "support/NeutralIngameWorld.h"
#include "support/NeutralLightHost.h"
#include "support/NeutralLoginHost.h"
#include "support/NeutralMapHost.h"
#include "support/NeutralMovieHost.h"
#include "support/NeutralMovingHost.h"
#include "support/NeutralPicCacheHost.h"
#include "support/NeutralSceneHost.h"
#include "support/NeutralTalkUiHost.h"
#include "support/NeutralUiHooks.h"
#include "support/NeutralWalkingHost.h"
#include "wiring/Startup.h"

namespace orvel::net {
namespace {

class FuzzState : public ConnectionState, public NoticeBox {
public:
	void SetKeepAlivePending(bool) override { }
	void SetKeepAliveTime(std::uint32_t) override { }
	void SetLoggedIn(bool) override { }
	void SetDisconnectReason(std::string_view reason) override { reason_ = std::string(reason); }
	void ShowDisconnectNotice(const DisconnectNotice &notice) override { reason_ = notice.text; }
	std::uint8_t HoldFlag() const override { return hold_; }
	void SetHoldFlag(std::uint8_t value) override { hold_ = value; }
	std::uint8_t DisplayMode() const override { return mode_; }
	void SetDisplayMode(std::uint8_t mode) override { mode_ = mode; }
	void EnterWorld() override { }
	void RestoreQuestionBox() override { }
	void ClearStillCopied() override { }
	void StopAutoReconnect() override { }
	void ClearPendingRelogin() override { }
	void SendConnectStart() override { }
	void ShowText(std::string_view, int) override { }

private:
	std::string reason_;
	std::uint8_t hold_ = 0;
	std::uint8_t mode_ = 2;
};

// A running battle with a few fighters on their cells, so the battle's routes read their
// bodies into a field; made again whenever a body ended it.
struct FuzzBattle {
	orvel::test::FakeFightManageHost host;
	orvel::TPlayer player;
	orvel::THumManage humans;
	orvel::TFightManage manage { host };

	FuzzBattle()
	{
		player.Id = 500;
		orvel::Player = &player;
		orvel::HumManage = &humans;
		orvel::FightManage = &manage;
	}
	~FuzzBattle()
	{
		orvel::FreeBattleField();
		orvel::FightManage = nullptr;
		orvel::HumManage = nullptr;
		orvel::Player = nullptr;
	}
	void Ready()
	{
		// The fakes' records would only grow from input to input.
		host.field.timers.clear();
		host.field.sounds.clear();
		host.field.queued.clear();
		host.notices.clear();
		host.sent.clear();
		host.chat.clear();
		host.calls.clear();
		player.FightState = 1;
		if (orvel::FightField != nullptr) return;
		orvel::MakeBattleField(host.field, 1, 0, false, false);
		const struct {
			std::uint32_t id;
			std::uint8_t kind, x, y, side;
		} fighters[] = { { 500, 1, 3, 20, 1 }, { 12004, 24, 3, 22, 1 }, { 10003, 3, 6, 20, 2 } };
		std::int32_t slot = 1;
		for (const auto &e : fighters) {
			orvel::TFightHum &f = orvel::FightField->Fighter(slot++);
			f.Active = 1;
			f.Id = e.id;
			f.Kind = e.kind;
			f.Side = e.side;
			f.OwnerId = e.kind == 24 ? 500 : 0;
			f.CellX = e.x;
			f.CellY = e.y;
			f.Hp = f.MaxHp = 100;
			orvel::FightField->PlaceFighter(f, e.x, e.y);
		}
	}
};

struct FuzzSetup {
	FuzzBattle battle;
	FuzzState state;
	ReceiveDispatcher dispatcher;
	int depth = 0;
	// The login's windows, so its routes read their bodies into them.
	orvel::login::TJarvo_IDPassored account;
	orvel::login::TJarvo_SelectCharacter characters;
	orvel::login::TWenki_ZabriAccChangePass testAccount;
	orvel::login::TPhoneLockForm phoneLock;
	orvel::login::TZello_CreateCharacter creation;

	FuzzSetup(const FuzzSetup &) = delete;
	FuzzSetup &operator=(const FuzzSetup &) = delete;

	FuzzSetup()
	{
		dispatcher.SetMemo([](std::string_view) {});
		// The client's own routes, their targets left empty: each still reads its body.
		RegisterReceiveRoutes(dispatcher, { .state = state, .notice = state, .serverInfo = {} });
		wiring::Startup().RegisterRoutes(dispatcher);
		ReceiveRegistry &r = dispatcher.Registry();
		// A handler that hands a body it builds back to the dispatcher, as some do.
		r.AddHook(26, HookStage::Before, [this](BodyReader &body) {
			if (depth >= 3 || body.Remaining() < 2) return;
			++depth;
			const std::string_view inner = body.TextToEnd(body.Position());
			dispatcher.ReceiveMessage(static_cast<std::uint8_t>(inner[0]), inner.substr(1));
			--depth;
		});
	}
};

// Whether a route takes the body: its kind's own handler, or the handler of its sub-code.
bool Routed(const ReceiveRegistry &r, std::uint8_t kind, std::string_view rest)
{
	if (r.KindSlot(kind).handler) return true;
	if (!KindHasSubCode(kind) || !r.HasSubSlots(kind) || rest.empty()) return false;
	const ReceiveRegistry::Slot *slot = r.SubSlot(kind, static_cast<std::uint8_t>(rest[0]));
	return slot != nullptr && slot->handler;
}

// The one dispatcher every input goes through, built on first use.
FuzzSetup &TheFuzzSetup()
{
	static FuzzSetup setup;
	return setup;
}

} // namespace
} // namespace orvel::net

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	// The social, travel and event hosts are not installed here: a body that reaches one is
	// dropped, as in the run build.
	orvel::base::ThrowWhenNothingInstalled(true);
	orvel::net::FuzzSetup &setup = orvel::net::TheFuzzSetup();
	if (size == 0) return 0;
	setup.battle.Ready();
	const std::string_view input(reinterpret_cast<const char *>(data), size);
	// Half the inputs meet a running battle field (a battle's end frees it again).
	if ((input[0] & 2) != 0) orvel::MakeBattleField(orvel::ShellFightFieldHost(), 0, 0, false, false);
	if (input[0] & 1) {
		orvel::net::ReceiveStream stream(0x5A);
		// Reads of the sizes the input's second byte suggests.
		const std::size_t piece = size > 1 ? 1 + static_cast<std::uint8_t>(input[1]) * 16 : 1;
		for (std::size_t at = 2; at < size; at += piece)
			stream.Feed(input.substr(at, piece), [&setup](std::string_view body) {
				if (!body.empty()) setup.dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), body.substr(1));
			});
	} else if (size > 1) {
		const auto kind = static_cast<std::uint8_t>(input[1]);
		const std::string_view rest = input.substr(2);
		const std::uint64_t before = setup.dispatcher.UnhandledCount(kind);
		const orvel::net::DispatchResult result = setup.dispatcher.ReceiveMessage(kind, rest);
		// A body no route takes is dropped and counted.
		if (!orvel::net::Routed(setup.dispatcher.Registry(), kind, rest)
		    && result != orvel::net::DispatchResult::Failed
		    && (result != orvel::net::DispatchResult::Unhandled || setup.dispatcher.UnhandledCount(kind) == before))
			__builtin_trap();
	}
	setup.state.SetHoldFlag(0);
	return 0;
}
