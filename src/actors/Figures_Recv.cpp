// Handlers of the figures' received messages (characters subsystem). Each reads its
// fields first and only then changes the model.
#include "actors/Figures_Recv.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Ruvo_RobotStyle.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Routes the attribute messages to the local player or one of its partners, and answers questions
// about the robot style and the active partner. A route first finds its character, and
// ApplyAttrRecord then reads the record and sets the attribute. With no local player the messages
// change nothing.
constexpr std::uint8_t kAttrKind = 8;

} // namespace

void ApplyAttrRecord(net::BodyReader &body, THuman &character, bool only36)
{
	// A record cut short is dropped whole rather than read as zeros.
	if (body.Position() + 9 > body.PayloadLength()) return;
	// The length test implies positions counted from 1: a record at position 1 takes ten bytes, so
	// a payload of 9 is dropped and one of 10 is read.
	const std::uint8_t code = body.ReadU8();
	const std::uint8_t sign = body.ReadU8();
	std::int32_t value = body.ReadI32();
	const std::int32_t extra = body.ReadI32();
	const bool hasQuiet = body.Position() <= body.PayloadLength();
	const std::uint8_t quiet = hasQuiet ? body.ReadU8() : 0;
	// Negated as unsigned, because negating the lowest 32-bit value as signed would overflow; that
	// value comes out unchanged.
	if (sign == 2) value = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
	if (hasQuiet) character.QuietAttr = quiet;
	if (only36)
		character.SetAttr36(code, value, extra);
	else
		character.SetAttr(code, value, extra);
}

bool RobotStyleHoldsInput() { return Ruvo_RobotStyle != nullptr && Ruvo_RobotStyle->ChangePlaying != 0; }

void RobotStyleStep()
{
	if (Ruvo_RobotStyle != nullptr) Ruvo_RobotStyle->StepChangeEffect();
}

const TFollowNpc *LocalActivePartner()
{
	if (Player == nullptr || Player->ActivePartner == 0 || Player->ActivePartner >= Player->PartnerSlot.size())
		return nullptr;
	// Index 0 stands for no partner, and a slot may be empty or hold a partner whose id is 0; all
	// three give nullptr.
	const TFollowNpc *p = Player->PartnerSlot[Player->ActivePartner].get();
	return p != nullptr && p->Id != 0 ? p : nullptr;
}

void RegisterFigureRoutes(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &registry = dispatcher.Registry();
	dispatcher.AddMapChangeStep([] {
		if (Player == nullptr) return;
		Player->PartnersSuppressed = 0;
		Player->StopLightShow();
	});
	for (std::uint8_t sub : { 1, 4 })
		registry.Register(kAttrKind, sub, [](net::BodyReader &body) {
			if (Player != nullptr) ApplyAttrRecord(body, *Player, false);
		});
	registry.Register(kAttrKind, 5, [](net::BodyReader &body) {
		if (Player != nullptr) ApplyAttrRecord(body, *Player, true);
	});
	// The partner's slot comes first, as the debug request of 8/2 puts it.
	registry.Register(kAttrKind, 2, [](net::BodyReader &body) {
		// The slot byte is read ahead of the record, which ApplyAttrRecord takes from the body's
		// position after it.
		const std::uint8_t slot = body.ReadU8();
		if (Player == nullptr || slot < 1 || slot > 10) return;
		TFollowNpc *partner = Player->PartnerSlot[slot].get();
		if (partner != nullptr) ApplyAttrRecord(body, *partner, false);
	});
	RegisterRobotStyleRoutes(registry);
}

} // namespace orvel
