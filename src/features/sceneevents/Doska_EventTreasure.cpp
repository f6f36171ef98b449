// The treasure hop (20/46), its lights and the event notices (20/42).
#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "platform/Clock.h"
#include "text/Big5Cut.h"

namespace orvel {

// A hop in progress is not restarted: the call is ignored until TreasureFlag is back to 0.
// UpdateTreasure advances the hop only when Flag is 1.
void TEventManage::StartTreasure(std::uint8_t Flag, std::uint16_t Slot)
{
	if (TreasureFlag != 0) return;
	TreasureFlag = Flag;
	TreasureStart = platform::Now();
	TreasureFrame = 0;
	// An empty slot or one past the table ends the hop as slot 0 does.
	TreasureNpc = EventMapNpc(Slot) != nullptr ? Slot : 0;
}

// Advances the hop by one step per call, so its speed follows the rate of calls and not the clock.
void TEventManage::UpdateTreasure()
{
	if (TreasureFlag != 1) return;
	TMapNpc *npc = EventMapNpc(TreasureNpc);
	// Resets the state before sending 20/6, so a new StartTreasure is accepted from then on.
	const auto land = [this] {
		TreasureFlag = 0;
		TreasureFrame = 0;
		EventHosts().Send(20, 6);
	};
	// The NPC is looked up on each call, so one that disappears in mid-hop still ends the hop and
	// sends 20/6.
	if (TreasureNpc == 0 || npc == nullptr) {
		land();
		return;
	}
	const int f = ++TreasureFrame;
	if (f <= 5) {
		// Negative Lift is up: steps 1 to 5 set -10, -20, -30, -40 and -50.
		npc->Lift = -10 * f;
		return;
	}
	// The fall speeds up by 10 each step. From -50, step 6 gives -40, step 7 gives -20, and step 8
	// would give 10, which counts as landed.
	const std::int32_t lift = npc->Lift + (f - 5) * 10;
	if (lift < 1) {
		npc->Lift = lift;
		return;
	}
	// The overshoot is dropped so that the NPC rests exactly at its base height.
	npc->Lift = 0;
	land();
	ShowTreasureLight(npc->MapX, npc->MapY, 0, 0);
}

void TEventManage::StopOldestTreasureLight()
{
	// Age is judged by the highest FrameStep; on a tie the lower slot is stopped, as the
	// comparison is strict.
	std::size_t oldest = 1;
	for (std::size_t s = 2; s <= 6; ++s)
		if (TreasureLights[s].Light.FrameStep > TreasureLights[oldest].Light.FrameStep) oldest = s;
	TreasureLights[oldest].Light.Active = 0;
}

std::int32_t TEventManage::FreeTreasureLightSlot()
{
	// The first pass looks for an idle slot. If all six are busy, one is stopped and the second
	// pass finds it, so the newest light displaces an old one. Slot 0 is not used.
	for (int pass = 0; pass < 2; ++pass) {
		for (std::size_t s = 1; s <= 6; ++s)
			if (TreasureLights[s].Light.Active == 0) return static_cast<std::int32_t>(s);
		StopOldestTreasureLight();
	}
	return 1;
}

void TEventManage::ShowTreasureLight(std::int32_t X, std::int32_t Y, std::uint8_t Kind, std::uint16_t ItemId)
{
	const auto slot = static_cast<std::size_t>(FreeTreasureLightSlot());
	TEveTreasureLight &t = TreasureLights[slot];
	if (Kind == 1) {
		// An unknown item or a missing player leaves the slot inactive, so nothing is drawn for
		// it.
		if (FItem == nullptr || FItem->IndexOfId(ItemId) == 0 || Player == nullptr) return;
		t.Light.Start(std::to_string(FItem->IconNumber(FItem->IndexOfId(ItemId), 0)), 10, 1, 1, 1, 4, X, Y, 255, false, 0,
		    Player->ScreenX, Player->ScreenY - Player->FigureHeight / 5, 0.24);
	} else {
		t.Light.StartSkillLight("S10061", 70, 1, 11, 11, 2, X, Y, 30, false, 0, 0, 0, 0.36);
	}
	// Set only after the light has been started; a slot with Active 0 is skipped when drawing and
	// may be handed out again.
	t.Light.Active = 1;
	t.Kind = Kind;
	t.X = X;
	t.Y = Y;
}

void TEventManage::DrawTreasureLights()
{
	EventHost &host = EventHosts();
	for (std::size_t s = 1; s <= 6; ++s) {
		TEveTreasureLight &t = TreasureLights[s];
		if (t.Light.Active == 0) continue;
		// Kind 0 stays fixed to the map, so its screen position is worked out again each frame: X
		// 500 with the view at 300 draws at 200. Other kinds keep the position their light holds.
		if (t.Kind == 0) {
			t.Light.X = t.X - host.ViewX();
			t.Light.Y = t.Y - host.ViewY() + 40;
		}
		// A false result means the light has finished, which releases its slot for
		// FreeTreasureLightSlot.
		if (!t.Light.UpdateAndDraw(true)) t.Light.Active = 0;
	}
}

void TEventManage::RevEventNotice(std::uint8_t Code, std::int32_t V, std::uint8_t Extra)
{
	EventHost &host = EventHosts();
	if (Player == nullptr) return;
	const std::string v = std::to_string(V);
	// Names are Big5: a cut keeps whole characters.
	const auto cut = [](const std::string &s, std::size_t n) { return CutBig5(s, n); };
	// Codes 2 and 3 use only the low byte of V as an index. A V of -1 becomes 255, fails the range
	// test and gets the fallback text.
	const std::uint8_t result = static_cast<std::uint8_t>(V & 0xFF);
	switch (Code) {
	case 1:
		host.Notice("EXP gained " + v + "pts", 2000);
		Player->StartEffect("ExpUP", 0);
		return;
	case 2: {
		static constexpr const char *kTexts[] = { "Reg. success", "Teammate already registered for TGC",
			"Please apply in team of 4 people", "Reg. failed", "Reg. failed", "Server is busy, try again" };
		host.Notice(result <= 5 ? kTexts[result] : "Reg. failed", 2000);
		return;
	}
	case 3: {
		static constexpr const char *kTexts[] = { "Canceled", "Teammate has not registered for TGC",
			"Please apply in team of 4 people", "Can't cancel, unlike prev member", "Server is busy, try again" };
		host.Notice(result <= 4 ? kTexts[result] : "Cancel deal", 2000);
		return;
	}
	case 4: host.Notice("TGC register ended", 2000); return;
	case 5:
		// Only the name part is cut, so a long name cannot push the level number out of the
		// notice.
		host.Notice(cut(Player->Name + " leveled to", 28) + v + " LV", 2000);
		Player->StartEffect("LevelUP", 0);
		host.PlaySound("sound\\wav0153.wav");
		return;
	case 6: host.Notice("Max LV reached", 2000); return;
	case 7: {
		// Without an active partner there is nobody to name.
		TFollowNpc *partner = ActivePartnerOf(*Player);
		if (partner == nullptr) return;
		host.Notice(cut(partner->Name + " leveled to", 28) + v + " LV", 2000);
		partner->StartEffect("LevelUP", 0);
		host.PlaySound("sound\\wav0153.wav");
		return;
	}
	case 8:
		host.Notice("Got Exploit " + v + "pts", 2000);
		Player->StartEffect("ExploitUP", 0);
		return;
	case 9: {
		std::string name;
		// Stays empty when no partner has the number in Extra; the notice then goes out without a
		// name.
		for (std::size_t s = 1; s < Player->PartnerSlot.size(); ++s)
			if (const TFollowNpc *p = Player->PartnerSlot[s].get(); p != nullptr && p->PartnerNo == Extra) name = p->Name;
		host.Notice(cut(cut(name + "Got Exploit", 25) + " ", 26) + v + "pts", 2000);
		Player->StartEffect("ExploitUP", 0);
		return;
	}
	case 10:
		host.Notice("\xAD\x78\xB9\xCE" "Got Exploit  " + v + "pts", 2000);
		Player->StartEffect("ExploitUP", 0);
		return;
	default: return;
	}
}

} // namespace orvel
