// The in-game interface's registrations.
#include "hud/IngameStart.h"

#include <memory>
#include <optional>

#include "hud/Calculators.h"
#include "hud/CharacterWindows.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/PlayerMenus.h"
#include "hud/ToolWindows.h"
#include "login/ChangePasswordForm.h"
#include "login/LoginState.h"
#include "net/BodyReader.h"
#include "net/CharacterDeletion.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Registers factories for the in-game windows and routes server answers to the code that shows or
// applies them. Most answers end in the system window, reached through one helper that skips the
// step when that window does not exist. Password, deletion and calculator answers also have
// effects outside it, which happen whether or not it is there. Handlers read their fields from
// offset 2 on, and a result code then picks the action.
constexpr std::uint8_t kStartSettingKind = 33;
constexpr std::uint8_t kStartPasswordKind = 35;
constexpr std::uint8_t kStartCalcKind = 78;
constexpr std::uint8_t kStartMoveKind = 103;
constexpr std::uint8_t kStartHomeKind = 104;
constexpr std::uint8_t kStartHomeReturnSub = 15;

template <class T> void IngameRegisterClass(const char *name)
{
	RegisterWindowClass(name, [] { return std::make_unique<T>(); });
}

// The step runs before this returns and is not stored, which is why the callers' lambdas may
// capture their locals and the body by reference.
void IngameWithSystem(auto step)
{
	if (TJarvo_SystemForm *form = SystemWindow()) step(*form);
}

} // namespace

void RegisterIngameWindowClasses()
{
	IngameRegisterClass<TJarvo_SystemForm>("TJarvo_SystemForm");
	IngameRegisterClass<TCirva_channelForm>("TCirva_channelForm");
	IngameRegisterClass<TCirva_HuminfoForm>("TCirva_HuminfoForm");
	IngameRegisterClass<TCirva_MsgSkinsForm>("TCirva_MsgSkinsForm");
	IngameRegisterClass<TRuvo_MethodBtn>("TRuvo_MethodBtn");
	IngameRegisterClass<TNiska_Menu>("TNiska_Menu");
	IngameRegisterClass<TShareWinMsgForm>("TShareWinMsgForm");
	IngameRegisterClass<THelpForm>("THelpForm");
	IngameRegisterClass<TJarvo_MoralForm>("TJarvo_MoralForm");
	IngameRegisterClass<TPulvi_sound_vol_Form>("TPulvi_sound_vol_Form");
	// The class lives in the login namespace, but it is registered under its bare name like the
	// others.
	IngameRegisterClass<login::TJarvo_ChangePassWordForm>("TJarvo_ChangePassWordForm");
	IngameRegisterClass<TPlayerRBForm>("TPlayerRBForm");
	IngameRegisterClass<TJarvo_MainStatus>("TJarvo_MainStatus");
	IngameRegisterClass<TJarvo_StatusInfoForm>("TJarvo_StatusInfoForm");
	IngameRegisterClass<TCirva_SHowHumInfoForm>("TCirva_SHowHumInfoForm");
	IngameRegisterClass<TMorla_WorldMapForm>("TMorla_WorldMapForm");
	IngameRegisterClass<TYorva_CalForm>("TYorva_CalForm");
	IngameRegisterClass<TUlvo_ComputerForm1>("TUlvo_ComputerForm1");
	IngameRegisterClass<TTradeRBForm>("TTradeRBForm");
}

void RegisterIngameRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(kStartSettingKind, 2, [](net::BodyReader &body) {
		// Four single bytes at offsets 2 to 5, passed on in the order they arrive.
		const std::uint8_t s1 = body.U8(2), s2 = body.U8(3), s6 = body.U8(4), mask = body.U8(5);
		IngameWithSystem([&](TJarvo_SystemForm &form) { form.ReceiveSwitches(s1, s2, s6, mask); });
	});
	registry.Register(kStartPasswordKind, 1, [](net::BodyReader &body) {
		const std::uint8_t result = body.U8(2);
		// The login code gets the payload for every result, with or without a system window.
		// Result 9 then hands the same payload to the system window's server page as well.
		login::ReceivePasswordChange(body.Payload());
		if (result == 9) IngameWithSystem([&](TJarvo_SystemForm &form) { form.OpenServerPage(body.Payload()); });
	});
	registry.Register(kStartPasswordKind, 2, [](net::BodyReader &body) {
		const std::uint8_t result = body.U8(2);
		// Result 5's failure text with a number is not known: it shows nothing.
		if (result == 1) Ingame().ShowNotice("Delete success", 2000);
		if (result == 2 || result == 3) Ingame().ShowNotice("Delete password error", 2000);
		if (result == 4) Ingame().ShowNotice("Delete failed", 2000);
		// The notices above do not decide the clean-up: it depends only on whether the deletion
		// record yields a slot. The test is for presence, not value, so slot 0 still has its
		// settings deleted, while an empty optional ends the handler here.
		const std::optional<std::uint8_t> slot = net::DeletedCharacterSlot(body);
		if (!slot) return;
		// Settings are addressed by the local player's id together with the slot, so both are
		// needed to remove the right character's.
		IngameWithSystem([&](TJarvo_SystemForm &form) { form.DeleteCharacterSettings(Ingame().Player().Id, *slot); });
	});
	// Kind 78 carries no sub-code of its own in requests; its answers 1 and 2 are the
	// server calculator's, other sub-codes are ignored.
	registry.Register(kStartCalcKind, 1, [](net::BodyReader &body) {
		const double result = body.F64(2);
		// A result that arrives when the calculator window does not exist is discarded.
		if (TUlvo_ComputerForm1 *calc = IngameWindows().ComputerForm) calc->HandleCalcResult(result);
	});
	// Needs no calculator window: the message box comes from the game side, so it appears even if
	// the calculator is gone.
	registry.Register(kStartCalcKind, 2, [](net::BodyReader &) { Ingame().MessageBox("Can't divide 0"); });
	registry.Register(kStartMoveKind, 1, [](net::BodyReader &body) {
		const std::uint8_t way = body.U8(2);
		// Way 1 moves to the address kept in the login state, read at this moment, so it must have
		// been stored before this answer arrives. Way 2 moves back, and other values do nothing.
		IngameWithSystem([&](TJarvo_SystemForm &form) {
			if (way == 1)
				form.MoveToInterserver(login::SystemForm().InterserverAddress);
			else if (way == 2)
				form.MoveBack();
		});
	});
	registry.Register(kStartMoveKind, 2, [](net::BodyReader &body) {
		// The reason is passed on unchecked, so the system window must cope with any byte value.
		const std::uint8_t reason = body.U8(2);
		IngameWithSystem([&](TJarvo_SystemForm &form) { form.ReceiveMoveRefusal(reason); });
	});
	// Here the message's arrival is the whole signal; its body is not read.
	registry.Register(kStartHomeKind, kStartHomeReturnSub,
	    [](net::BodyReader &) { IngameWithSystem([](TJarvo_SystemForm &form) { form.ReceiveHomeReturn(); }); });
}

} // namespace orvel
