// The shell's answers to the hot-key bar.
#include "wiring/hud/HudWorldHotKeys.h"

#include <algorithm>

#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSceneData.h"
#include "data/TFSkill.h"
#include "features/social/FriendTable.h"
#include "features/social/SocialSteps.h"
#include "hud/CharacterWindows.h"
#include "hud/IngameWindows.h"
#include "hud/StatusValues.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/SkillUseCheck.h"
#include "rules/TCalculator.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Input.h"
#include "wiring/actors/FigurePointer.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {

namespace {

constexpr std::uint16_t kHotKeyBasicAttack = 10001, kHotKeyCapture = 10008, kHotKeyPlainName = 60021;
constexpr std::uint16_t kHotKeySpecial = 65535;
constexpr std::uint8_t kAttrSp = 26, kAttrMaxSp = 206;

bool KnownItem(std::uint16_t id) { return FItem != nullptr && id != 0 && FItem->IndexOfId(id) != 0; }
bool KnownSkill(std::uint16_t id) { return FSkill != nullptr && id != 0 && FSkill->IndexOfId(id) != 0; }

const TThing *FirstBagThing(std::uint16_t id)
{
	if (id == 0) return nullptr;
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
		if (Items().Lists().Bag(slot).ItemId == id) return &Items().Lists().Bag(slot);
	return nullptr;
}

std::uint8_t PlayerSkillLevel(std::uint16_t id)
{
	if (Player == nullptr || FSkill == nullptr) return 0;
	const std::uint16_t key = FSkill->GetSkillKey(id);
	if (key == 0 || key >= Player->LearnedSkills.size()) return 0;
	return Player->LearnedSkills[key][0];
}

// The status values' experience table is the calculator's (a set experience flag: reborn).
class CalculatorExpRules final : public hud::ExpRules {
public:
	std::optional<std::uint32_t> TotalExpOfLevel(std::uint8_t level, std::uint8_t expFlag) const override
	{
		if (Calculator == nullptr) return std::nullopt;
		return Calculator->TotalExpOfLevel(level, expFlag != 0);
	}
	std::optional<std::uint32_t> ExpOfLevel(std::uint8_t level, std::uint8_t expFlag) const override
	{
		if (Calculator == nullptr) return std::nullopt;
		return Calculator->ExpOfLevel(level, expFlag != 0);
	}
};

CalculatorExpRules gCalculatorExpRules;

} // namespace

ShellHotKeyWorld::ShellHotKeyWorld() { hud::MainStatusValues().Rules = &gCalculatorExpRules; }
ShellHotKeyWorld::~ShellHotKeyWorld() { hud::MainStatusValues().Rules = nullptr; }

// Chat channels 1..7 carry players' lines; the figure stands in one fixed pose. Its looks
// come from the first that knows the speaker: the local player, the map's players, the
// world player list, then on a server group an online friend's record. A guild member's
// record keeps no body type, so it gives no figure.
bool ShellHotKeyWorld::DrawSpeakerFigure(
    std::int32_t speakerId, std::uint8_t channel, std::int32_t x, std::int32_t y, bool onChatWindow)
{
	THuman *figure = DressSpeakerFigure(speakerId, channel);
	if (figure == nullptr) return false;
	if (!onChatWindow) return DrawRoleImageAt(*figure, x, y);
	// Pointing at a figure in the chat window names no one on the map or in a battle.
	figure->MapObjectCode = -1;
	figure->FighterSlot = 0;
	const TJarvo_HInputDevice *router = ChatInputDevice();
	const ScopedFigurePointer pointer(router != nullptr ? router->X : -10000, router != nullptr ? router->Y : -10000);
	return DrawRoleImageAt(*figure, x, y);
}

THuman *ShellHotKeyWorld::DressSpeakerFigure(std::int32_t speakerId, std::uint8_t channel)
{
	if (channel < 1 || channel > 7 || speakerId <= 0) return nullptr;
	const THuman *source = nullptr;
	if (Player != nullptr && static_cast<std::int32_t>(Player->Id) == speakerId) {
		source = Player;
	} else if (HumManage != nullptr) {
		const std::int32_t slot = HumManage->IndexOfId(static_cast<std::uint32_t>(speakerId));
		if (slot >= 1 && slot <= MaxOtherPlayers) source = Players.At(slot);
	}
	// Players off the map are dressed from records on a figure of their own, which no
	// character's disguise or shape ever reaches.
	std::unique_ptr<THuman> &made = source != nullptr ? speakerFigure_ : listedFigure_;
	if (!made) made = std::make_unique<THuman>(0);
	THuman &figure = *made;
	if (source != nullptr) {
		figure.CopyFrom(*source);
	} else if (TWorldPlayer *listed = WHumManage != nullptr ? WHumManage->FindById(speakerId) : nullptr) {
		figure.LoadWorldPlayerLook(*listed);
	} else if (const int k = CurrentServerFlag != 0 ? FindFriend(speakerId) : 0; k != 0 && !SocialFriendOffline(k)) {
		const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
		TWorldPlayer built;
		built.Id = f.PlayerId;
		built.BodyType = f.BodyType;
		SeparateLookCodes(built.Look, f.LookCode1, f.LookCode2);
		figure.LoadWorldPlayerLook(built);
		figure.NpcLookByte = f.LookStyle;
	} else {
		return nullptr;
	}
	if (SpecialSkillCode(figure.BodyType, figure.NpcLookByte) == 0) return nullptr;
	figure.Motion = 0;
	return &figure;
}

std::optional<std::uint8_t> ShellHotKeyWorld::BagItemFlag(std::uint16_t id) const
{
	const TThing *thing = FirstBagThing(id);
	if (thing == nullptr) return std::nullopt;
	return thing->AttrA;
}

std::optional<HotKeyItemInfo> ShellHotKeyWorld::ItemInfo(std::uint16_t id) const
{
	if (!KnownItem(id)) return std::nullopt;
	const rItemRec &r = FItem->GetItemRecord(id);
	HotKeyItemInfo info;
	info.Name = r.Name;
	// The bag's own picture of the item, as the inventory shows it; else the record's icon.
	const TThing *thing = FirstBagThing(id);
	info.IconPicture = thing != nullptr && thing->PicIndex >= 0 ? thing->PicIndex : FItem->GetItemPicIndex(id);
	info.Stackable = FItem->IsStackable(id);
	info.ClassByte = r.Class;
	info.SubKind = r.SubKind;
	info.ContainedItem = FItem->GetContainedItemId(id);
	info.ToolGrade = FItem->GetSubKindKGrade(id);
	for (std::size_t e = 0; e < 2; ++e) {
		info.EffectCode[e] = static_cast<std::uint8_t>(r.EffectKind[e]);
		info.EffectValue[e] = r.EffectValue[e];
	}
	return info;
}

std::optional<HotKeySkillInfo> ShellHotKeyWorld::SkillInfo(std::uint16_t id) const
{
	if (!KnownSkill(id)) return std::nullopt;
	const rSkillRec &r = FSkill->GetSkillRecord(id);
	HotKeySkillInfo info;
	info.Name = r.Name;
	info.IconNumber = r.IconNo;
	info.SpPercent = r.SpPercent;
	info.SpCost = r.SpCost;
	info.Power = r.Power;
	info.Passive = FSkill->IsPassiveSkill(id);
	info.UseTarget = r.Byte29;
	info.PlayerLevel = PlayerSkillLevel(IsSpecialSkillId(id) ? kHotKeySpecial : id);
	const std::int32_t maxSp = Player != nullptr ? Player->GetAttr(kAttrMaxSp) : 0;
	info.SpNeeded = FSkill->GetSkillSpCost(id, maxSp);
	if (FightField != nullptr) {
		const std::int32_t slot = FightField->ActingSlot != 0 ? FightField->ActingSlot : 1;
		if (slot >= 1 && slot < FieldSlots)
			info.BattleSpNeeded = FSkill->GetSkillSpCost(id, FightField->Fighter(slot).GetAttr(kAttrMaxSp));
	}
	return info;
}

std::optional<std::int32_t> ShellHotKeyWorld::SkillIconNumber(std::uint16_t id) const
{
	if (!KnownSkill(id)) return std::nullopt;
	return FSkill->GetSkillRecord(id).IconNo;
}

bool ShellHotKeyWorld::SkillKnown(std::uint16_t id) const
{
	if (id == kHotKeyBasicAttack) return true;
	if (Player == nullptr) return false;
	if (Player->SkillNoIfLearned(id) != 0 || Player->EquipSkillLevel(0, id) != 0 || PlayerSkillLevel(id) != 0)
		return true;
	if (id == kHotKeyPlainName || id == kHotKeyCapture || FNpc == nullptr) return false;
	for (std::size_t slot = 1; slot < TBasePlayer::PartnerSlotCount; ++slot) {
		const auto &partner = Player->PartnerSlot[slot];
		if (partner == nullptr || partner->Id == 0) continue;
		const auto npc = static_cast<std::uint16_t>(partner->Id);
		if (Player->EquipSkillLevel(slot, id) != 0 || FNpc->SkillSlotOf(npc, id) != 0) return true;
	}
	return false;
}

std::uint16_t ShellHotKeyWorld::SpecialSkillId() const
{
	return Player != nullptr ? orvel::SpecialSkillId(Player->BodyType, Player->NpcLookByte) : 0;
}

// The mastery bar's maximum grows with the player's level in the mastery skill.
std::uint8_t ShellHotKeyWorld::MasterySkillLevel() const { return PlayerSkillLevel(14014); }

std::int32_t ShellHotKeyWorld::PlayerSp() const { return Player != nullptr ? Player->GetAttr(kAttrSp) : 0; }

std::int32_t ShellHotKeyWorld::BagSlotOf(std::uint16_t id) const
{
	const TThing *thing = FirstBagThing(id);
	return thing != nullptr ? thing->SlotNo : 0;
}

std::int32_t ShellHotKeyWorld::BagCountOf(std::uint16_t id) const
{
	const TThing *thing = FirstBagThing(id);
	return thing != nullptr ? thing->Count : 0;
}

void ShellHotKeyWorld::UseItem(std::int32_t bagSlot) { Items().Things().UseItem(bagSlot, 1, 0, 0, false); }

void ShellHotKeyWorld::UseCellItem(std::int32_t bagSlot)
{
	if (Jarvo_EquipForm2 != nullptr)
		Jarvo_EquipForm2->UseCellItem(bagSlot);
	else
		UseItem(bagSlot);
}

void ShellHotKeyWorld::UseMapItem(std::int32_t bagSlot)
{
	if (TMorla_WorldMapForm *map = IngameWindows().WorldMapForm) map->OpenFromItem(bagSlot);
}

bool ShellHotKeyWorld::InventoryGridHasFreeCell() const
{
	if (Jarvo_EquipForm2 == nullptr) return Items().Things().CountFreeSlots() != 0;
	for (int i = 1; i <= TPlayerItems::kBagSlots; ++i) {
		const THobra_EquipImage *cell = Jarvo_EquipForm2->Cells[static_cast<std::size_t>(i)];
		if (cell != nullptr && cell->ItemId == 0) return true;
	}
	return false;
}

bool ShellHotKeyWorld::GridCellFreeFor(std::uint16_t id) const { return Items().Things().FindFreeGridCell(id) != 0; }

std::uint16_t ShellHotKeyWorld::LinkedItemOf(std::uint16_t id) const
{
	return KnownItem(id) ? FItem->GetLinkedItemId(id) : 0;
}

std::uint16_t ShellHotKeyWorld::VehicleItem() const { return Player != nullptr ? Player->VehicleItem : 0; }

bool ShellHotKeyWorld::VehicleTakesFuel(std::uint16_t fuelId) const
{
	return FItem != nullptr && FItem->IsFuelOf(VehicleItem(), fuelId);
}

void ShellHotKeyWorld::SetToolMode(std::uint8_t variant) { Items().Things().ToolMode = variant; }

std::uint16_t ShellHotKeyWorld::SpecialSkillWeapon() const
{
	if (Player == nullptr) return 0;
	return SpecialSkillTableWord(SpecialSkillCode(Player->BodyType, Player->NpcLookByte), 3);
}

// The weapon position is look slot 2, as the skill-use check reads it.
std::uint16_t ShellHotKeyWorld::WeaponItem() const { return Player != nullptr ? Player->LookSlotAt(2).ItemId : 0; }

bool ShellHotKeyWorld::SkillCostsSp(std::uint16_t id) const
{
	if (!KnownSkill(id)) return false;
	const rSkillRec &r = FSkill->GetSkillRecord(id);
	return r.SpCost != 0 || r.SpPercent != 0;
}

std::uint16_t ShellHotKeyWorld::PlayerCharacterId() const
{
	return Player != nullptr ? static_cast<std::uint16_t>(Player->Id) : 0;
}

std::uint8_t ShellHotKeyWorld::MapRestrictionKind() const
{
	return Player != nullptr ? static_cast<std::uint8_t>(orvel::MapRestrictionKind(Player->MapNo, 0)) : 0;
}

// The scene record's no-return flag (bit value 4 of its byte 35).
bool ShellHotKeyWorld::SceneBarsMedal() const
{
	return FSceneData != nullptr && Player != nullptr && (FSceneData->GetSceneRecord(Player->MapNo).Effect & 4) != 0;
}

// The scene's rule bits: bit value 16 forbids teams.
bool ShellHotKeyWorld::SceneForbidsTeams() const
{
	return FSceneData != nullptr && Player != nullptr && (FSceneData->GetSceneFlags(Player->MapNo) & 16) != 0;
}

bool ShellHotKeyWorld::IntroQuestDone() const { return Player != nullptr && Player->IsMark13001Set(); }

bool ShellHotKeyWorld::OnCityOrCastleEditMap() const
{
	return Player != nullptr && (IsCityMap(Player->MapNo) || IsCastleEditMap(Player->MapNo));
}

// The filled entries of the player's three team member places.
std::vector<std::int32_t> ShellHotKeyWorld::TeamMemberIds() const
{
	std::vector<std::int32_t> ids;
	if (Player == nullptr) return ids;
	for (const TeamMemberRef &m : Player->TeamMember)
		if (m.Id != 0) ids.push_back(static_cast<std::int32_t>(m.Id));
	return ids;
}

std::uint8_t ShellHotKeyWorld::PlayerHouseArea() const { return Player != nullptr ? Player->HouseArea : 0; }

// ---- The battle field as a slot use sees it.

namespace {

TFightHum *HotKeyActingFighter() { return FightField != nullptr ? FightField->ActingFighter() : nullptr; }

} // namespace

// The two status bytes are the fighter's fixed status slots 2 and 3, as the command bar reads them.
bool ShellHotKeyWorld::ActingFighterHasStatus(std::uint8_t status) const
{
	const TFightHum *f = HotKeyActingFighter();
	return f != nullptr && (f->Statuses[2].Code == status || f->Statuses[3].Code == status);
}

bool ShellHotKeyWorld::ActingFighterActed() const
{
	const TFightHum *f = HotKeyActingFighter();
	return f != nullptr && f->Commanded != 0;
}

bool ShellHotKeyWorld::ActingFighterInSafeArea() const
{
	const TFightHum *f = HotKeyActingFighter();
	return f != nullptr && FightField->IsInProtectionArea(f->CellX, f->CellY);
}

// Slots 1..100 in order (an empty slot has id 0); another player counts busy while the players table holds it in battle
// state 2.
std::vector<HudWorld::HotKeyFighter> ShellHotKeyWorld::BattleFighters() const
{
	std::vector<HotKeyFighter> out;
	if (FightField == nullptr) return out;
	for (std::size_t s = 1; s < FightField->Fighters.size() && s <= 100; ++s) {
		const TFightHum *f = FightField->Fighters[s].get();
		if (f == nullptr) {
			out.emplace_back();
			continue;
		}
		HotKeyFighter h { static_cast<std::int32_t>(f->Id), f->Side, f->Hp, false };
		if (f->Id != 0 && HumManage != nullptr && (Player == nullptr || f->Id != Player->Id))
			if (const std::int32_t slot = HumManage->IndexOfId(f->Id); slot != 0)
				if (const TPlayers *p = Players.At(slot)) h.OtherPlayerBusy = p->FightState == 2;
		out.push_back(h);
	}
	return out;
}

// The character a skill key is tested for: the acting fighter (none at HP 0), or while no
// slot acts the player's own fighter.
const TFightHum *HotKeySkillActor()
{
	if (FightField == nullptr) return nullptr;
	if (FightField->ActingSlot == 0) return Player != nullptr ? FightField->FighterById(Player->Id, 0) : nullptr;
	const TFightHum *f = FightField->ActingFighter();
	return f != nullptr && f->Hp != 0 ? f : nullptr;
}

// The actor's own energy, SP and skill-use check (a special skill is checked as the
// placeholder), and a partner the skill calls that is missing.
bool ShellHotKeyWorld::BattleSkillUsableNow(std::uint16_t id) const
{
	const TFightHum *f = HotKeySkillActor();
	if (f == nullptr) return false;
	if (!MeetsSkillRequirement(f->Energy, id) || !HasEnoughSPForSkill(f->Sp, id, f->MaxSp)) return false;
	std::uint16_t checked = IsSpecialSkillId(id) ? std::uint16_t { 65535 } : id;
	const auto energy = static_cast<std::uint8_t>(std::min<std::uint16_t>(f->Energy, 255));
	if (CheckSkillUse(HumanRuleView(*f), checked, energy, false) != 0) return false;
	return FightField->CheckPartnerSkillTarget(FightField->ActingSlot, id, false) != 255;
}

// The mark: no target within the skill's area, or (while the field checks reach) the field
// refuses the skill.
bool ShellHotKeyWorld::BattleRefusesSkill(std::uint16_t id) const
{
	if (HotKeySkillActor() == nullptr) return false;
	const std::int32_t slot = FightField->ActingSlot;
	if (FightField->CheckPartnerSkillTarget(slot, id, false) == 256) return true;
	return FightField->ForbidCheck < 255 && !FightField->SkillUsable(slot, id);
}

bool ShellHotKeyWorld::BattleSkillConsumableOk(std::uint16_t id) const
{
	return FightField == nullptr || FightField->CheckSkillConsumable(id, true) == 0;
}

void ShellHotKeyWorld::ChooseBattleItem(std::uint16_t id, std::int32_t bagSlot)
{
	if (HotKeyActingFighter() != nullptr) FightField->ChooseItem(id, bagSlot);
}

// The owner-cell skill goes straight to its owner's cell; any other skill is chosen, and one
// aimed at no target is commanded at once.
void ShellHotKeyWorld::ChooseBattleSkill(std::uint16_t id)
{
	TFightHum *a = HotKeyActingFighter();
	if (a == nullptr) return;
	constexpr std::uint16_t kOwnerCellSkill = 21087;
	if (id == kOwnerCellSkill)
		for (std::size_t s = 1; s < FightField->Fighters.size() && s <= 100; ++s) {
			const TFightHum *g = FightField->Fighters[s].get();
			if (g == nullptr || a->OwnerId == 0 || g->Id != a->OwnerId) continue;
			if (!FightField->SkillUsable(FightField->ActingSlot, kOwnerCellSkill)
			    || !FightField->IsUsableCell({ g->CellX, g->CellY }))
				return;
			if (g->ExtraStatusSkill2 == 14033 || g->ExtraStatusSkill2 == 14052 || g->ExtraStatusSkill2 == 14060)
				return ShowNotice("Player busy", 2000);
			FightField->ChooseSkill(kOwnerCellSkill, true, 0);
			FightField->CommandCellX = g->CellX;
			FightField->CommandCellY = g->CellY;
			Send(50, 1);
			FightField->CommandCellX = 0;
			FightField->CommandCellY = 0;
			return;
		}
	FightField->ChooseSkill(id, true, 0);
	if (a->ChosenSkill == kHotKeySpecial) a->ChosenSkill = SpecialSkillId();
	if (FSkill != nullptr && FSkill->IsTargetKind3(a->ChosenSkill)) a->DoCommand();
}

void ShellHotKeyWorld::EndActingFighterTurn()
{
	TFightHum *f = HotKeyActingFighter();
	if (f == nullptr) return;
	f->Commanded = 1;
	FightField->SelectNextCommandFighter(false);
}

// The command about to go out names the acting fighter's own cell.
void ShellHotKeyWorld::CommandFromActingFighterCell()
{
	TFightHum *f = HotKeyActingFighter();
	if (f == nullptr) return;
	f->Commanded = 1;
	FightField->CommandCellX = f->CellX;
	FightField->CommandCellY = f->CellY;
}

void ShellHotKeyWorld::DropActingFighterCommand()
{
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowCommandButtons(false);
	TFightHum *f = HotKeyActingFighter();
	if (f == nullptr) return;
	f->ChosenSkill = 0;
	f->ChosenItem = 0;
}

} // namespace orvel
