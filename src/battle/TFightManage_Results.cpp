// The results of a round (50/1): one record per actor, its outcome handed to the actor as
// effect records and its performance started against its target.
#include <cstdio>
#include <stdexcept>

#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Turns a round's result message into effects and running actions. RevAttackSkill stops the turn
// clocks, then walks the records: it finds the actor by its cell, settles who is first actor,
// hands the outcome bytes to AddEffect and ends in StartResultAction, which aims the camera and
// starts the performance. Within a record the order matters, because the first actor and the
// effects are in place before the action starts.
bool OnGrid(std::int32_t X, std::int32_t Y) { return X >= 0 && X < GridColumns && Y >= 0 && Y < GridRows; }

bool HoldsRevivalSkill(std::uint16_t S) { return S == 14033 || S == 14052 || S == 14060; }

} // namespace

void TFightManage::RevAttackSkill(net::BodyReader &Body)
{
	TFightField *f = FightField;
	if (f == nullptr) return;
	f->Countdown = -1;
	f->TurnClock = -1;
	f->FinalSeconds = 0;
	f->ResultsArrived = 1;
	// The clocks above are stopped even when NewRound refuses; the records are then left unread.
	if (!f->NewRound()) return;
	f->CommandPhase = 0;
	try {
		std::size_t p = 2;
		while (p < Body.Length()) {
			const std::size_t length = Body.U16(p);
			const std::int32_t ax = Body.U8(p + 2), ay = Body.U8(p + 3);
			std::uint16_t skill = Body.U16(p + 4);
			const std::int32_t count = Body.U8(p + 7);
			// An L below 6 leaves no outcome bytes; the record still steps by L + 2.
			const std::size_t outcomeAt = p + 8;
			// A record spans L + 2 bytes and its outcome starts at byte 8, so L = 12 gives 6
			// outcome bytes; a record cut off by the end of the body gives fewer.
			const std::size_t outcomeEnd = std::min(p + 2 + length, Body.Length());
			const std::string_view payload = Body.Payload();
			// Reader positions count from 1 and the view from 0, hence the - 1.
			const std::string_view outcome = outcomeAt < outcomeEnd
			    ? payload.substr(outcomeAt - 1, outcomeEnd - outcomeAt)
			    : std::string_view();
			const std::int32_t tx = outcome.size() >= 2 ? static_cast<std::uint8_t>(outcome[0]) : 255;
			const std::int32_t ty = outcome.size() >= 2 ? static_cast<std::uint8_t>(outcome[1]) : 255;
			// Stepped before the first continue, so a skipped record can't stall the loop.
			p += length + 2;
			if (!OnGrid(ax, ay)) continue;
			const std::uint8_t actorSlot = f->GetCellFighter(ax, ay);
			if (actorSlot == 0) continue;
			if (f->HasProtectionAreas() && f->IsInProtectionArea(ax, ay)) continue;
			TFightHum &a = f->Fighter(actorSlot);
			a.ActionCellX = static_cast<std::uint8_t>(tx);
			a.ActionCellY = static_cast<std::uint8_t>(ty);
			const rSkillRec *rec = FSkill != nullptr ? &FSkill->GetSkillRecord(skill) : nullptr;
			// The partner the skill calls: a partner of the actor that can act.
			if (rec != nullptr && rec->Word56 != 0 && a.IsPlayer())
				if (const std::int32_t s = f->CheckPartnerReady(a.Id, rec->Word56, false, 0, false); s != 0) {
					f->CalledPartnerId = rec->Word56;
					f->CalledPartnerSlot = s;
					f->CalledSkill = skill;
				}
			if (skill == kGuardSkill || skill == 10053) {
				for (std::int32_t s = 1; s < FieldSlots; ++s)
					f->Fighter(s).FirstActor = 0;
				a.FirstActor = 1;
			} else {
				bool any = false;
				for (std::int32_t s = 1; s < FieldSlots && !any; ++s)
					any = f->Fighter(s).Active != 0 && f->Fighter(s).FirstActor != 0;
				if (!any) a.FirstActor = 1;
			}
			// The swap comes after rec was fetched: Byte29 below is still read from record 15172,
			// while the effect, ChosenSkill and the action get 15173.
			if (skill == 15172 && FNpc != nullptr && FNpc->GetNpcRecord(static_cast<std::uint16_t>(a.Id)).Byte89 == 1)
				skill = 15173;
			a.AddEffect(skill, count, outcome.size() >= 2 ? outcome : std::string_view());
			a.ChosenSkill = skill;
			std::int32_t t = 0;
			if (OnGrid(tx, ty)) {
				t = f->GetCellFighter(tx, ty);
				TFightHum &target = f->Fighter(t);
				if (skill == 10024 && t != 0 && target.OwnerId == a.Id)
					if (const std::int32_t n = f->Host().NpcVoiceNo(target.Id); n != 0) {
						char name[32];
						std::snprintf(name, sizeof name, "20%.2d_bt61.ogg", static_cast<int>(n));
						if (f->Host().IsVoiceInPacks(name)) f->Host().PlaySound(name);
					}
				const std::uint8_t use = rec != nullptr ? rec->Byte29 : 0;
				if (t != 0 && (use == 8 || use == 13) && target.GetAttr(25) < 1
				    && !HoldsRevivalSkill(target.ExtraStatusSkill1) && !HoldsRevivalSkill(target.ExtraStatusSkill2))
					target.DeadPose = 1;
				if (t == 0 && f->Fighter(0).Id == 0) PlaceDummyOnEmptyCell(tx, ty);
			}
			// The cell is read again instead of using t, because the step above may have put a
			// dummy on it.
			StartResultAction(actorSlot, OnGrid(tx, ty) ? f->GetCellFighter(tx, ty) : 0, skill);
		}
	} catch (const std::exception &) {
		// An exception drops the rest of the message; records already handled keep their effects
		// and actions.
		Events().DebugLine("Error: FightManage.RevAttackSkill");
	}
	// Runs after a caught exception too, so slots from 1 up don't carry HitsToOwner into the next
	// results.
	for (std::int32_t s = 1; s < FieldSlots; ++s)
		f->Fighter(s).HitsToOwner = 0;
}

void TFightManage::StartResultAction(std::int32_t ActorSlot, std::int32_t TargetSlot, std::uint16_t)
{
	TFightField *f = FightField;
	if (f == nullptr || ActorSlot < 1 || ActorSlot >= FieldSlots) return;
	// An actor with no HP left gets neither the camera nor an action.
	if (f->Fighter(ActorSlot).Hp == 0) return;
	f->FocusCameraOnFighter(f->MapBattle(), ActorSlot);
	if (f->Actions != nullptr) f->Actions->Start(ActorSlot, 1, TargetSlot);
}

void RegisterFightResultsReceive(net::ReceiveRegistry &Registry)
{
	// FightManage is looked up when a message arrives, so registering may come before it exists.
	Registry.Register(50, 1, [](net::BodyReader &Body) {
		if (FightManage != nullptr) FightManage->RevAttackSkill(Body);
	});
}

} // namespace orvel
