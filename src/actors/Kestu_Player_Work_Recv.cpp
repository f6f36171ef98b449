// The received messages of the local player's guild work, task and feather making, and of
// its two visitors (characters subsystem). The guild's registration of kind 39 takes the
// work handlers (RegisterGuildWorkRoutes); the visitors are registered with the walking.
#include <array>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Walking_Recv.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr std::uint8_t kGuild = 39;
// Indexed by task number: task 1 runs 3600000 ms (one hour), task 2 runs 10800000 ms (three
// hours). Entry 0 only pads the table, since RevTaskStart refuses task 0 before it looks here.
constexpr std::array<std::uint32_t, 3> kTaskDurations { 0, 3600000, 10800000 };
constexpr std::uint32_t kFeatherMs = 3600000;

void RevWorkAmount(net::BodyReader &body, bool start)
{
	// The short form is a kind byte and a 4-byte experience, 5 bytes; the start form adds a 2-byte
	// level, making 7.
	NeedBytes(body, start ? 7 : 5);
	const std::uint8_t kind = body.ReadU8();
	const std::uint32_t exp = body.ReadU32();
	const std::uint16_t level = start ? body.ReadU16() : 0;
	// The level arrives in 16 bits but is stored in 8, so 256 and above is refused before the cast
	// could wrap it to 0. Kind indexes JobsA, hence the 1 to 5 check ahead of any write.
	if (Player == nullptr || kind < 1 || kind > 5 || level > 255) return;
	Player->WorkKind = kind;
	Player->JobsA[kind].Experience = exp;
	// A plain amount message leaves the stored level and the running timer alone.
	if (!start) return;
	Player->JobsA[kind].Level = static_cast<std::uint8_t>(level);
	Player->TimerStart = platform::TickCount();
}

void RevTaskAmount(net::BodyReader &body)
{
	NeedBytes(body, 5);
	const std::uint8_t task = body.ReadU8();
	const std::uint32_t exp = body.ReadU32();
	if (Player == nullptr || task < 1 || task > 2) return;
	Player->TaskKind = task;
	Player->JobsB[task].Experience = exp;
}

void RevTaskStart(net::BodyReader &body)
{
	NeedBytes(body, 8);
	const std::uint8_t task = body.ReadU8();
	const std::uint32_t exp = body.ReadU32();
	const std::uint8_t level = body.ReadU8();
	const std::uint16_t value = body.ReadU16();
	if (Player == nullptr || task < 1 || task > 2) return;
	TPlayer &p = *Player;
	p.TaskKind = task;
	p.JobsB[task] = { exp, level };
	p.TimerStart = platform::TickCount();
	// The index is already known to be 1 or 2. These timer fields are shared with feather making,
	// so whichever start arrives last owns them.
	p.TimerLength = kTaskDurations[task];
	p.TimerValue = value;
	// Task 1 brings in the formation soldiers, while task 2 releases those that may still stand
	// from before.
	if (task == 1) {
		p.StartAction(54, 255);
		p.MakeFormationNpcs();
	} else {
		p.StartAction(34, 255);
		p.FreeFormationNpcs();
	}
}

void RevFeatherStart(net::BodyReader &body)
{
	NeedBytes(body, 7);
	const std::uint32_t amount = body.ReadU32();
	const std::uint8_t kind = body.ReadU8();
	const std::uint16_t value = body.ReadU16();
	if (Player == nullptr) return;
	TPlayer &p = *Player;
	p.MakeFeatherAmount = amount;
	p.MakeFeatherKind = kind;
	p.TimerStart = platform::TickCount();
	p.TimerLength = kFeatherMs;
	p.TimerValue = value;
	p.MakeFeatherFlag = 1;
	p.StartAction(42, 255);
}

// 39/53 and 39/56: the work or the task ends, its soldiers go and the motion resets.
void EndWork(bool task)
{
	// Only the kind is zeroed; experience, level and the timer fields keep their last values.
	if (Player == nullptr) return;
	(task ? Player->TaskKind : Player->WorkKind) = 0;
	Player->FreeFormationNpcs();
	Player->SetMotion(0);
}

void RevVisitor(net::BodyReader &body, bool second)
{
	// Both visitor messages carry the same 5 bytes, a 4-byte id and a mode byte; only the
	// receiving method differs.
	NeedBytes(body, 5);
	const std::uint32_t npc = body.ReadU32();
	const std::uint8_t mode = body.ReadU8();
	if (Player == nullptr) return;
	if (second)
		Player->RevVisitorB(npc, mode);
	else
		Player->RevVisitorA(npc, mode);
}

} // namespace

void RegisterGuildWorkRoutes(net::ReceiveRegistry &r)
{
	r.Register(kGuild, 50, [](net::BodyReader &body) { RevWorkAmount(body, false); });
	r.Register(kGuild, 51, [](net::BodyReader &body) { RevWorkAmount(body, true); });
	r.Register(kGuild, 53, [](net::BodyReader &) { EndWork(false); });
	r.Register(kGuild, 54, RevTaskAmount);
	r.Register(kGuild, 55, RevTaskStart);
	r.Register(kGuild, 56, [](net::BodyReader &) { EndWork(true); });
	// 39/57 refreshes the amount alone, so the flag and timer set by 39/58 carry on.
	r.Register(kGuild, 57, [](net::BodyReader &body) {
		NeedBytes(body, 4);
		const std::uint32_t amount = body.ReadU32();
		if (Player != nullptr) Player->MakeFeatherAmount = amount;
	});
	r.Register(kGuild, 58, RevFeatherStart);
	// 39/59: the feather making ends.
	r.Register(kGuild, 59, [](net::BodyReader &) {
		if (Player == nullptr) return;
		Player->MakeFeatherFlag = 0;
		Player->SetMotion(0);
	});
}

void RegisterWorkRoutes(net::ReceiveRegistry &r)
{
	r.Register(25, 8, [](net::BodyReader &body) { RevVisitor(body, false); });
	r.Register(25, 14, [](net::BodyReader &body) { RevVisitor(body, true); });
}

} // namespace orvel
