// The timed-effect status bar's icon clicks: the left-click actions, the right-button
// switches and their questions, and the hourglass notices.
#include "features/battleorg/TTimeEffectStatusForm.h"

#include <string>

namespace orvel {

namespace {

// Turns a click on an effect icon, identified by its tag, into a call on the host: a send, a
// window, a question or a notice. IconMouseUp handles the left button and IconRightMouseDown the
// right one, and both do nothing without a host. Where an action depends on the player's state,
// they read the copy held in facts_. A right-button question changes nothing until its callback
// runs.
std::string EffectRaw(std::uint8_t kind, std::uint8_t sub, std::uint8_t value)
{
	return std::string { static_cast<char>(kind), static_cast<char>(sub), static_cast<char>(value) };
}

} // namespace

bool TTimeEffectStatusForm::IsHourglassBitSet(std::uint8_t n) const
{
	// Records 1..8 map to bits 0..7, so n = 3 tests mask 4. Other numbers stop here, before n - 1
	// could give a bad shift count.
	if (n == 0 || n > 8) return false;
	return (facts_.hourglassMask & (1u << (n - 1))) != 0;
}

void TTimeEffectStatusForm::ShowHourglassInfo()
{
	if (host_ == nullptr) return;
	// Each set bit gets its own notice: a mask of 37 (32 + 4 + 1) names records 1 and 3, then adds
	// the notice for 32 below.
	for (std::uint8_t n = 1; n <= 5; ++n) {
		if (!IsHourglassBitSet(n)) continue;
		const std::uint16_t item = host_->UtensilItem(n);
		if (item == 0) continue;
		const std::string name = host_->ItemName(item);
		if (!name.empty()) host_->Notice("Use hourglass" + name, 2000);
	}
	if ((facts_.hourglassMask & 32) != 0) host_->Notice("Effect is not used", 2000);
}

void TTimeEffectStatusForm::IconMouseUp(std::int32_t tag)
{
	if (host_ == nullptr) return;
	TimeEffectHost &h = *host_;
	switch (tag) {
	case 1:
		h.ShowWindow("Cirva_AutoPlayForm");
		break;
	case 2:
		// The right-button answer sends the same 5/14/0 but sets 2, so only this mark tells the
		// two apart here.
		BonusExpMark = 1;
		h.Send(5, 14, 0);
		break;
	case 3:
		h.Send(5, 15, 0);
		break;
	case 4:
		h.Send(5, 16, 0);
		break;
	case 5:
		ShowHourglassInfo();
		break;
	case 6:
		if (facts_.teamState == 0 || facts_.teamState == 1)
			h.Send(70, 3, 0);
		else
			h.Notice("Cant do in team", 3000);
		break;
	case 7:
		h.ShowWindow("ForageForm");
		break;
	case 8:
		h.Send(15, 16, 0);
		break;
	case 9:
		h.Send(74, 3, 1);
		break;
	case 10:
		h.AskEnterInstance();
		break;
	case 11:
		h.AskLeaveInstance();
		break;
	case 12:
		if (facts_.fightState == 0)
			h.AskLeaveShip();
		else
			h.Notice("Can't use here", 1500);
		break;
	case 17:
		h.Send(92, 32, 1);
		break;
	case 18:
		h.LeaveFight();
		break;
	case 19:
		h.Send(90, 13, 0);
		break;
	case 20:
	case 21:
	case 22:
		h.Send(92, facts_.cityViewing ? 36 : 2, 0);
		break;
	case 25:
		h.Send(23, 158, 2);
		break;
	case 26:
		h.RequestBodyChange();
		break;
	case 27:
		h.Send(5, 19, 0);
		break;
	case 28:
		PersonalExpMark = 1;
		h.Send(5, 20, 0);
		break;
	case 29:
		h.AskLeaveStronghold();
		break;
	case 30:
		h.SendRaw(EffectRaw(5, 23, 1));
		break;
	case 31:
		h.SendRaw(EffectRaw(5, 24, 1));
		break;
	case 32:
		h.Send(70, 9, 0);
		break;
	case 33:
		h.Send(23, 110, 1);
		break;
	case 34:
		h.ShowWindow("Cirva_ComputerForm");
		break;
	case 35:
		h.SendRaw(EffectRaw(5, 25, 1));
		break;
	default:
		break;
	}
}

void TTimeEffectStatusForm::IconRightMouseDown(std::int32_t tag)
{
	if (host_ == nullptr) return;
	TimeEffectHost &h = *host_;
	switch (tag) {
	case 1:
		if (autoPlay_ != nullptr) autoPlay_->Stop();
		break;
	case 2:
		// The callback runs on the answer, so it reads host_ afresh instead of keeping h, and a
		// declined question leaves the mark as it was.
		h.Ask("Toggle use of #R" + h.ItemName(BonusExpItemOfKind(facts_.expPotionKind)) + "/#R" + " ?", [this] {
			BonusExpMark = 2;
			if (host_ != nullptr) host_->Send(5, 14, 0);
		});
		break;
	case 7:
		h.ForageRequest();
		break;
	case 17:
		if (facts_.castleFight != 0) {
			// Joined as short strings: the first two parts cut to 28 bytes, the whole to 32.
			std::string text = ("Can't switch" + h.ItemName(34210)).substr(0, 28) + "Status";
			// "Can't switch" takes 12 of the 28 bytes, leaving 16 for the name. With a name that
			// long, "Status" would make 34, so the notice ends in "Stat".
			h.Notice(text.substr(0, 32), 1500);
		} else {
			h.Ask("Toggle use of #R" + h.ItemName(34210) + "/#R" + " ?", [this] {
				if (host_ != nullptr) host_->Send(92, 32, 2);
			});
		}
		break;
	case 27: {
		const TEffectIcon *icon = nullptr;
		// The icon is searched for by tag because its slot is not known here; the menu opens at
		// the middle of its top edge.
		for (const TEffectIcon *i : Icons)
			if (i->Tag == 27) icon = i;
		if (icon != nullptr) h.OpenPlayerMenuOverIcon(Left + icon->Left + icon->Width / 2, Top + icon->Top);
		break;
	}
	case 30:
		h.Ask("Toggle #RHypnotic Clock/#R state?", [this] {
			if (host_ != nullptr) host_->SendRaw(EffectRaw(5, 23, 2));
		});
		break;
	case 31:
		h.Ask("Toggle #RMemory Booster/#R state?", [this] {
			if (host_ != nullptr) host_->SendRaw(EffectRaw(5, 24, 2));
		});
		break;
	case 33:
		// On map 13050 this sends what the left click sends. Elsewhere it asks first, and during a
		// fight it does nothing.
		if (facts_.map == 13050)
			h.Send(23, 110, 1);
		else if (facts_.fightState == 0)
			h.AskTeleportToIsland();
		break;
	case 35:
		h.Ask("Toggle #REquip Protection/#R state?", [this] {
			if (host_ != nullptr) host_->SendRaw(EffectRaw(5, 25, 2));
		});
		break;
	default:
		break;
	}
}

} // namespace orvel
