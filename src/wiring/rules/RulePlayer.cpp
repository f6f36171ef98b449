// The rules' view of the characters in the running client (wiring): the local
// player and its partners answer the rules' questions from the character objects; the
// items used this week come from the result notices, the item lock's two flags and the
// save lock's from the timed boosts.
#include "wiring/rules/RulePlayer.h"

#include <algorithm>
#include <array>
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "battle/TFightHum.h"
#include "features/trade/MoneyCommon.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/ResultNotices.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TimedBoosts.h"
#include "shell/UtensilShell.h"
#include "shell/WorldLinks.h"

namespace orvel {

namespace {

RuleEquip RuleEquipOf(const TEquip *equip)
{
	RuleEquip out;
	if (equip == nullptr) return out;
	out.ItemId = equip->ItemId;
	out.AppearanceId = equip->ModelItemId;
	out.Refine = equip->ForgeLevel;
	out.InlayId = equip->SocketItemId;
	out.Enhance = equip->PlusLevel;
	out.Adjust = equip->AttrD;
	return out;
}

class ShellRuleHuman : public RulePlayer {
public:
	THuman *human = nullptr;
	virtual THuman *H() const { return human; }

	std::int32_t GetAttr(int code) const override
	{
		return H() != nullptr && code >= 0 && code <= 255 ? H()->GetAttr(static_cast<std::uint8_t>(code)) : 0;
	}
	void SetAttr(int code, std::int32_t value, std::int32_t extra) override
	{
		if (H() != nullptr && code >= 0 && code <= 255) H()->SetAttr(static_cast<std::uint8_t>(code), value, extra);
	}
	// The bonus values stand in the attribute table; stored there, nothing is recomputed.
	void SetEquipBonusField(int code, std::int32_t value) override
	{
		if (H() != nullptr && code >= 0 && code <= 255) H()->AttrValues[static_cast<std::size_t>(code)] = value;
	}

	std::int32_t Id() const override { return H() != nullptr ? static_cast<std::int32_t>(H()->Id) : 0; }
	std::uint8_t Kind() const override { return H() != nullptr ? H()->Kind : 0; }
	// An NPC-based character (a partner) keeps its NPC number as its id.
	std::int32_t NpcId() const override { return Id(); }
	std::string Name() const override { return H() != nullptr ? H()->Name : std::string {}; }
	std::uint8_t BodyType() const override { return H() != nullptr ? H()->BodyType : 0; }
	std::uint8_t LookByte() const override { return H() != nullptr ? H()->NpcLookByte : 0; }
	RuleEquip LookItem(int slot) const override
	{
		return H() != nullptr && slot >= 1 && slot <= 6
		    ? RuleEquipOf(H()->LookSlot[static_cast<std::size_t>(slot)].get())
		    : RuleEquip {};
	}
	RuleEquip EquipItem(int slot) const override
	{
		return H() != nullptr && slot >= 1 && slot <= 12
		    ? RuleEquipOf(H()->EquipSlot[static_cast<std::size_t>(slot)].get())
		    : RuleEquip {};
	}
	std::uint16_t LookItemId(int slot) const override { return LookItem(slot).ItemId; }
	std::uint16_t EquipItemId(int slot) const override { return EquipItem(slot).ItemId; }
	std::uint16_t TransformNpcId() const override { return H() != nullptr ? H()->TransformNpcId : 0; }
	bool RobotForm() const override { return H() != nullptr && H()->RobotForm != 0; }
	std::uint16_t VehicleItem() const override { return H() != nullptr ? H()->VehicleItem : 0; }
	bool DrawFormTest() const override { return H() != nullptr && H()->DrawFormTest(true); }
	std::uint8_t PartnerNumber() const override
	{
		// A partner's fighter carries the number of the partner it stands for.
		if (const auto *fighter = dynamic_cast<const TFightHum *>(H())) return fighter->PartnerNo;
		const auto *f = dynamic_cast<const TFollowNpc *>(H());
		return f != nullptr ? f->PartnerNo : 0;
	}
	// 19/12 marks a partner caged or released.
	bool InCage() const override
	{
		const auto *f = dynamic_cast<const TFollowNpc *>(H());
		return f != nullptr && f->Caged != 0;
	}
	bool SkillEnabled(int index) const override
	{
		const auto *f = dynamic_cast<const TFollowNpc *>(H());
		return f != nullptr && index >= 1 && index <= 6 && f->SkillLearned[static_cast<std::size_t>(index)] != 0;
	}
	std::uint8_t Fatigue() const override
	{
		const auto *f = dynamic_cast<const TFollowNpc *>(H());
		return f != nullptr ? f->Fatigue : 0;
	}
	void SetFatigue(std::uint8_t value) override
	{
		if (auto *f = dynamic_cast<TFollowNpc *>(H())) f->Fatigue = value;
	}
	void SetExTrainValue(std::uint8_t value) override
	{
		if (auto *f = dynamic_cast<TFollowNpc *>(H())) f->DailyTrainings = value;
	}
	std::uint8_t StateByte() const override { return H() != nullptr ? H()->CountdownState : 0; }
	std::int32_t ScreenX() const override { return H() != nullptr ? H()->ScreenX : 0; }
	std::int32_t ScreenY() const override { return H() != nullptr ? H()->ScreenY : 0; }

	// The local player's further answers; a partner answers as a bare character.
	std::uint16_t MapNumber() const override { return Player() != nullptr ? Player()->MapNo : 0; }
	std::uint8_t HouseArea() const override { return Player() != nullptr ? Player()->HouseArea : 0; }
	std::uint8_t BattleState() const override
	{
		return LocalFightState();
	}
	std::uint8_t TeamRole() const override { return H() != nullptr ? H()->TeamState : 0; }
	std::uint8_t VehicleState() const override { return H() != nullptr ? H()->VehicleState : 0; }
	// Flag 1 is the character's quest lock, held while a quest forbids teleporting. The
	// gate's second quest flag has no keeper: it is known only as the gate's second quest
	// test (searched quest flag, quest lock and the teleport gate's readers), and no
	// message sets it.
	bool QuestFlag(int which) const override { return which == 1 && H() != nullptr && H()->QuestLock != 0; }
	bool StallOpen(int kind) const override
	{
		const TPlayer *p = Player();
		if (p == nullptr) return false;
		return (kind == 1 && p->ItemStallOpen != 0) || (kind == 2 && p->PetStallOpen != 0)
		    || (kind == 3 && p->UtensilStallOpen != 0);
	}
	bool Fishing() const override { return H() != nullptr && H()->Fishing != 0; }
	bool Collecting() const override { return H() != nullptr && H()->Collecting != 0; }
	bool Mining() const override { return H() != nullptr && H()->Mining != 0; }
	std::uint8_t LockSet() const override { return PlayerBoosts().ItemLockOn; }
	std::uint8_t Unlocked() const override { return PlayerBoosts().ItemUnlocked; }
	// The action locks are the save lock's flags.
	std::uint8_t ActionLock(int action) const override
	{
		const auto &flags = PlayerBoosts().SavelockFlags;
		return action >= 1 && action < static_cast<int>(flags.size()) ? flags[static_cast<std::size_t>(action)] : 0;
	}
	// A partner has no partners of its own; the local player's view below answers its ten.
	RuleHuman *Partner(int) const override { return nullptr; }
	std::uint8_t CurrentPartner() const override { return Player() != nullptr ? Player()->ActivePartner : 0; }
	std::uint8_t SkillLevelOfNo(int skillNo) const override
	{
		const TPlayer *p = Player();
		return p != nullptr && skillNo >= 1 && skillNo <= 500 ? p->LearnedSkills[static_cast<std::size_t>(skillNo)][0]
		                                                      : 0;
	}
	std::uint8_t EquipSkillLevel(int partnerSlot, std::uint16_t skillId) const override
	{
		const TPlayer *p = Player();
		return p != nullptr && partnerSlot >= 0 && partnerSlot <= 10
		    ? p->EquipSkillLevel(static_cast<std::size_t>(partnerSlot), skillId)
		    : 0;
	}
	std::uint16_t SkillNoIfLearned(std::uint16_t skillId) const override
	{
		return Player() != nullptr ? Player()->SkillNoIfLearned(skillId) : 0;
	}
	// Flag 1 is the level offer kept open by 20/58 (selector 1 sets it, 2 clears it). Flag 2
	// would be 20/65's, but no Part names a flag 20/65 sets or clears (see its handler among
	// the event routes), so it is never set.
	bool BlockingFlag(int which) const override { return which == 1 && PlayerMoney().LevelOfferOpen != 0; }
	std::int32_t MapX() const override { return H() != nullptr ? H()->MapX : 0; }
	std::int32_t MapY() const override { return H() != nullptr ? H()->MapY : 0; }
	std::uint16_t WeeklyUsedItem(int index) const override
	{
		return index >= 1 && index <= TPlayerResults::WeeklyItems
		    ? PlayerResults().WeeklyUsedItems[static_cast<std::size_t>(index)]
		    : 0;
	}
	// Remote control's flag is auto-play's run, its option the run's automatic fighting.
	std::uint8_t RemoteControlFlag() const override { return Player() != nullptr ? Player()->RemoteControlFlag() : 0; }
	std::uint8_t RemoteControlOption() const override
	{
		return Player() != nullptr ? Player()->AutoPlay.AutoOptions[1] : 0;
	}
	// The player's own copy of its house, records 1..130.
	std::uint16_t HouseFurnitureItem(int record) const override
	{
		if (Player() == nullptr || record < 1 || record > TZello_FurnitureMng::kPieces) return 0;
		return Utensils().Player().OwnHouse[static_cast<std::size_t>(record)].ItemId();
	}
	// The player's table of things is its own house's pieces: the look-up by item id is
	// "the slot of an item among the player's house things" (the supply furniture 39349,
	// the schedule 39008).
	std::uint16_t VendingItem(int slot) const override { return HouseFurnitureItem(slot); }
	bool PathDoneFlag() const override { return H() != nullptr && H()->Standing != 0; }
	std::int32_t PathIndex() const override { return H() != nullptr ? H()->RouteIndex : 0; }
	std::int32_t PathCount() const override { return H() != nullptr ? H()->RouteLength : 0; }

protected:
	const TPlayer *Player() const { return dynamic_cast<const TPlayer *>(H()); }
};

// The local player's view follows the global player object, made and freed with the world;
// its partners are viewed through one view per partner slot.
class ShellRuleLocalPlayer final : public ShellRuleHuman {
public:
	THuman *H() const override { return orvel::Player; }
	RuleHuman *Partner(int slot) const override
	{
		const TPlayer *p = Player();
		if (p == nullptr || slot < 1 || slot > 10) return nullptr;
		TFollowNpc *partner = p->PartnerSlot[static_cast<std::size_t>(slot)].get();
		if (partner == nullptr) return nullptr;
		ShellRuleHuman &view = partners_[static_cast<std::size_t>(slot)];
		view.human = partner;
		return &view;
	}

private:
	mutable std::array<ShellRuleHuman, 11> partners_ {};
};

ShellRuleLocalPlayer gShellRuleLocalPlayer;

} // namespace

RulePlayer &ShellRulePlayer() { return gShellRuleLocalPlayer; }

std::unique_ptr<RuleHuman> RuleViewOfCharacter(THuman &human)
{
	auto view = std::make_unique<ShellRuleHuman>();
	view->human = &human;
	return view;
}

const THuman *CharacterOfRuleView(const RuleHuman &view)
{
	const auto *shellView = dynamic_cast<const ShellRuleHuman *>(&view);
	return shellView != nullptr ? shellView->H() : nullptr;
}

} // namespace orvel
