// The battle command interface in the running client: the command windows' world over the
// field, the local player, the tables and the connection.
#include "battle/BattleCommandWorld.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/BattleCommandStart.h"
#include "battle/FieldMoveWay.h"
#include "battle/SkillRecordSlots.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/skills/Zello_SkillForm.h"
#include "hud/ChatShell.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/StatusValues.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "rules/ItemSetRules.h"
#include "rules/MotionRules.h"
#include "rules/RuleActors.h"
#include "rules/SkillUseCheck.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellBattleField.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {

namespace {

// Kind 5 is used in both directions here: SendSkillRecordCode sends it with sub 18, and the hook
// set in InstallShellBattleBar runs when a message of that kind arrives.
constexpr std::uint8_t kSmallWindowKind = 5;
constexpr std::uint8_t kSkillRecordSub = 18;
constexpr std::uint8_t kLeaveWatchingChoice = 3;
// Attribute numbers OwnRecord reads with GetAttr. The experience attribute is read for partners
// only; the player's own experience comes from its Experience field.
constexpr std::uint8_t kAttrExperience = 36, kAttrRank = 67, kAttrExploit = 69;
constexpr std::string_view kNpcSetPortraitFile = "00-1.bmp";
constexpr int kShareMinTotalLevel = 20;
constexpr std::uint16_t kShareNpc = 12064, kShareCharm = 25194;

// Slots count from 1 to 100, so 0 and 101 both give null. A fighter object whose Id is 0 counts as
// an empty slot, which is why callers test the result and not the slot array. A non-null result
// also proves that FightField is set.
TFightHum *FieldFighter(std::int32_t Slot)
{
	if (FightField == nullptr || Slot < 1 || Slot > 100) return nullptr;
	TFightHum *f = FightField->Fighters[static_cast<std::size_t>(Slot)].get();
	return f != nullptr && f->Id != 0 ? f : nullptr;
}

// The result may be an object whose Id is 0; Partner tests for that itself. Slot 0 is what the
// lookups in this class answer when no partner is out, and it gives null here, so their result can
// be passed straight in.
const TFollowNpc *PartnerObject(std::int32_t Slot)
{
	if (Player == nullptr || Slot < 1 || Slot > 10) return nullptr;
	return Player->PartnerSlot[static_cast<std::size_t>(Slot)].get();
}

// Carries only the kind and sub. Whatever else a message needs has to be stored where the sender
// finds it before this call, as SendSkillOnCell and SendSkillRecordCode do. Without a connection
// the request is dropped without notice.
void Send(std::uint8_t Kind, std::uint8_t Sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
}

// The world of the command windows over the battle field, its command input and skill rules.
class ShellBattleBarWorld final : public BattleCommandWorld {
public:
	bool HasField() const override { return FightField != nullptr; }
	std::int32_t ActingSlot() const override { return FightField != nullptr ? FightField->ActingSlot : 0; }
	std::int32_t CommandingSlot() const override { return ActingSlot(); }
	// The turn's countdown runs while command input does.
	std::int32_t CommandingByte() const override { return FightField != nullptr ? FightField->Countdown : -1; }
	std::uint8_t OwnSide() const override { return FightField != nullptr ? FightField->LocalSide : 0; }
	bool NoMove() const override { return FightField != nullptr && FightField->NoMove != 0; }
	bool HoldFlag() const override { return FightField != nullptr && FightField->HoldFlag != 0; }
	// Without a field this answers 255, unlike the 0 of the neighbouring byte queries, so a caller
	// that tests for 0 does not pass when there is no battle.
	std::uint8_t ForbidCheck() const override { return FightField != nullptr ? FightField->ForbidCheck : 255; }
	std::uint8_t CameraMode() const override { return FightField != nullptr ? FightField->CameraMode : 0; }
	std::uint8_t BattleKind() const override { return FightField != nullptr ? FightField->BattleKind : 0; }
	std::int32_t BattleMap() const override { return FightField != nullptr ? FightField->BattleMap : 0; }
	bool IsCityWarBattle() const override { return FightField != nullptr && FightField->IsCityWarBattle(); }

	// Copies the fighter into a snapshot. Setters such as SetMoveWay and CopyPartnerNo write to
	// the field's fighter, so a snapshot taken earlier keeps the old values and has to be fetched
	// again.
	std::optional<CmdFighter> Fighter(std::int32_t Slot) const override
	{
		TFightHum *h = FieldFighter(Slot);
		if (h == nullptr) return std::nullopt;
		CmdFighter f;
		f.Slot = Slot;
		f.Id = h->Id;
		f.OwnerId = h->OwnerId;
		f.Kind = h->Kind;
		f.Side = h->Side;
		f.CellX = h->CellX;
		f.CellY = h->CellY;
		f.PartnerNo = h->PartnerNo;
		// The asked index goes into Slot, while the number the fighter itself holds goes into
		// OwnSlot; the two are carried separately and neither is checked against the other.
		f.OwnSlot = h->Slot;
		f.Element = h->Element;
		f.ClassByte = h->Job;
		f.Level = h->Level;
		f.Hp = h->Hp;
		f.MaxHp = h->MaxHp;
		f.Sp = h->Sp;
		f.MaxSp = h->MaxSp;
		f.Power = h->Energy;
		f.MaxSpAttr = h->MaxSp;
		f.ChosenSkill = h->ChosenSkill;
		f.ChosenItem = h->ChosenItem;
		f.Acted = h->Commanded != 0;
		f.Waiting = h->Waiting != 0;
		f.Active = h->Active != 0 || h->Id != 0;
		f.MoveWay = h->MoveWay;
		// The count is capped at the array's size, because a larger count would put the end
		// iterator past the array: a count of 12 over an array of 10 would copy 10 entries.
		f.StatusSkills.assign(h->StatusSkills.begin(),
		    h->StatusSkills.begin() + std::min<std::size_t>(h->StatusSkillCount, h->StatusSkills.size()));
		f.ExtraStatus1 = h->ExtraStatusSkill1;
		f.ExtraStatus2 = h->ExtraStatusSkill2;
		// The two status bytes are the fighter's fixed status slots 2 and 3.
		f.StatusByte1 = h->Statuses[2].Code;
		f.StatusByte2 = h->Statuses[3].Code;
		f.AnchorX = h->ScreenX();
		f.AnchorY = h->ScreenY();
		f.Name = h->Name;
		f.CanDrawForm = h->DrawFormTest(true);
		// The form flag and form number stay 0: no message this client reads gives a fighter
		// its changed form or form number.
		return f;
	}
	// Walks the occupied slots: start with 0 and pass each result back in until 101 comes, one
	// past the last slot. A negative After is raised to 0, and a larger answer from the field is
	// cut to 101, so the end mark is the same with or without a field.
	std::int32_t NextFighterSlot(std::int32_t After) const override
	{
		return FightField != nullptr ? std::min(FightField->NextSlotWithId(std::max(After, 0)), 101) : 101;
	}
	// Slots begin at 1, so 0 can mean that there is no main fighter to name, be it for a missing
	// field or a slot outside 1 to 100.
	std::int32_t FindMainFighter(std::int32_t Slot) const override
	{
		return FightField != nullptr && Slot >= 1 && Slot <= 100 ? FightField->FindMainFighter(Slot) : 0;
	}
	std::int32_t FighterClass(std::int32_t Slot) const override
	{
		// FieldFighter gives null when there is no field, so FightField needs no test of its own
		// on this line. SkillUsable, CheckPartnerSkillTarget and CheckFighterSkill lean on the
		// same rule.
		return FieldFighter(Slot) != nullptr ? FightField->FighterClass(static_cast<std::uint8_t>(Slot)) : 0;
	}
	std::int32_t IndexOfPartner(std::uint32_t NpcId, std::uint32_t OwnerId) const override
	{
		return FightField != nullptr ? FightField->IndexOfPartner(NpcId, OwnerId) : 0;
	}
	bool IsInProtectionArea(std::int32_t X, std::int32_t Y) const override
	{
		return FightField != nullptr && FightField->IsInProtectionArea(X, Y);
	}
	bool CellUsable(std::int32_t X, std::int32_t Y) const override
	{
		return FightField != nullptr && FightField->IsUsableCell({ X, Y });
	}
	bool IsCommandableFighter(std::int32_t Slot) const override
	{
		return FightField != nullptr && FightField->IsCommandableFighter(Slot);
	}
	// Only a fighter of kind 1 goes through the rule check; an empty slot or another kind passes
	// at once, so true is no proof that the slot is occupied. A result of 0 from CheckSkillUse
	// means the skill may be used.
	bool SkillUseOk(std::int32_t Slot, std::uint16_t SkillId, std::uint16_t Power) const override
	{
		const TFightHum *f = FieldFighter(Slot);
		if (f == nullptr || f->Kind != 1) return true;
		std::uint16_t id = SkillId;
		// Power is capped before it is narrowed to a byte: 300 becomes 255, where the bare cast
		// would leave 44.
		return CheckSkillUse(
		           ShellRulePlayer(), id, static_cast<std::uint8_t>(std::min<std::uint16_t>(Power, 255)), false)
		    == 0;
	}
	bool SkillUsable(std::int32_t Slot, std::uint16_t SkillId) const override
	{
		return FieldFighter(Slot) != nullptr && FightField->SkillUsable(Slot, SkillId);
	}
	std::int32_t CheckPartnerSkillTarget(std::int32_t Slot, std::uint16_t SkillId) const override
	{
		return FieldFighter(Slot) != nullptr ? FightField->CheckPartnerSkillTarget(Slot, SkillId, false) : 0;
	}
	std::int32_t CheckFighterSkill(std::int32_t Slot, std::uint16_t SkillId) const override
	{
		if (FieldFighter(Slot) == nullptr) return 0;
		std::uint16_t id = SkillId;
		return FightField->CheckFighterSkill(static_cast<std::uint8_t>(Slot), id, false);
	}

	void SetActingSlot(std::int32_t Slot) override
	{
		if (FightField != nullptr) FightField->SetActingSlot(Slot);
	}
	void EndCommandInput() override
	{
		if (FightField != nullptr) FightField->EndCommandInput();
	}
	void SelectNextCommandFighter(bool Force) override
	{
		if (FightField == nullptr) return;
		// The window's slot is cleared before the field picks. In the other order, a slot set
		// during the pick would be wiped again.
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->CommandSlot = 0;
		FightField->SelectNextCommandFighter(Force);
	}
	void FocusCameraOnFighter(std::int32_t Slot) override
	{
		if (FightField != nullptr) FightField->FocusCameraOnFighter(true, Slot);
	}
	void ChooseSkill(std::uint16_t SkillId) override
	{
		if (FightField != nullptr) FightField->ChooseSkill(SkillId, true, 0);
	}
	void CancelSkillChoice() override
	{
		if (FightField != nullptr) FightField->CancelSkillChoice();
	}
	bool CheckSkillConsumable(std::uint16_t SkillId) override
	{
		return FightField != nullptr && FightField->CheckSkillConsumable(SkillId, true) != 0;
	}
	// The form change is the field's wait order: the fighter waits, 50/5 goes out with
	// the acting fighter's cell and the next fighter takes commands.
	void ChangeForm(std::int32_t Slot) override
	{
		if (FightField != nullptr) FightField->FighterWait(Slot);
	}
	void DrawFighterStatusIcons(std::int32_t Slot, std::int32_t Left) override
	{
		// Fighter(Slot) is used without a null test, so the index is checked against the field's
		// size first. FieldFighter is not asked here, so a slot whose fighter has Id 0 also gets
		// through.
		if (FightField == nullptr || Slot < 1 || Slot >= FieldSlots) return;
		FightField->Fighter(Slot).DrawCommandBarStatusIcons(0, Left, FightField->Host().Pointer());
	}
	// The command runs as a method of the fighter at the target slot, not of the acting one. An
	// empty target slot does nothing.
	void DoCommand(std::int32_t TargetSlot) override
	{
		if (TFightHum *f = FieldFighter(TargetSlot)) f->DoCommand();
	}
	void SendSkillOnCell(std::uint8_t X, std::uint8_t Y) override
	{
		// The send takes the field's command cell and leaves (0, 0).
		if (FightField == nullptr) return;
		// Both bytes must be in place before Send, which has no parameter for a cell. As the send
		// clears them, a repeated command has to store them again.
		FightField->CommandCellX = X;
		FightField->CommandCellY = Y;
		Send(50, 1);
	}
	void BuildMoveRange(std::int32_t Slot) override
	{
		if (TFightHum *f = FieldFighter(Slot)) f->BuildMoveRange(false, 0, 0, true);
	}
	void SetMoveWay(std::int32_t Slot, std::uint8_t Value) override
	{
		if (TFightHum *f = FieldFighter(Slot)) f->MoveWay = Value;
	}
	// Writes No into the field's fighter; it does not look the number up anywhere, so the caller
	// must have found the right one.
	void CopyPartnerNo(std::int32_t Slot, std::uint8_t No) override
	{
		if (TFightHum *f = FieldFighter(Slot)) f->PartnerNo = No;
	}
	void SetAllAutomatic() override
	{
		if (FightField != nullptr) FightField->AutoPlayActive = 1;
	}
	// The next click on the field picks the locked target.
	void SetTargetLockFlag() override
	{
		if (FightManage != nullptr) FightManage->LockPickMode = 1;
	}
	// The escape button under the server's hold steps the player's hold counter, then the
	// field's mark.
	void EscapeHoldTick() override
	{
		// The counter steps before HoldFlag is read, so HoldStep gets the flag as the tick left
		// it. Without a player the field is told false.
		if (Player != nullptr) Player->TickHoldCounter();
		if (FightField != nullptr) FightField->HoldStep(Player != nullptr && Player->HoldFlag != 0);
	}
	void CheckCapture() override
	{
		if (Player != nullptr) Player->CheckCapture(0, 0);
	}

	std::uint32_t PlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	std::uint8_t BattleState() const override { return LocalFightState(); }
	bool AutoPlayOn() const override
	{
		const AutoPlayState *s = LocalAutoPlay();
		return s != nullptr && s->AutoPlayOn != 0;
	}
	// The auto-fight option is the auto-play tool's first option.
	bool AutoFightOption() const override
	{
		const AutoPlayState *s = LocalAutoPlay();
		// Reads the option alone and does not look at AutoPlayOn, so it can be true while
		// AutoPlayOn answers false. A caller that needs both has to ask both.
		return s != nullptr && s->AutoOptions[1] != 0;
	}
	std::uint8_t ActivePartnerNo() const override
	{
		// The active partner is found in two steps, its id to a slot and the slot to the object.
		// With no partner out the slot is 0, PartnerObject gives null and the answer is 0.
		const TFollowNpc *p = PartnerObject(ActivePartnerSlot());
		return p != nullptr ? p->PartnerNo : 0;
	}
	std::uint8_t ActivePartnerSlot() const override
	{
		return Player != nullptr && Player->ActivePartnerId != 0 ? Player->PartnerSlotById(Player->ActivePartnerId) : 0;
	}
	std::uint32_t ActivePartnerNpcId() const override { return Player != nullptr ? Player->ActivePartnerId : 0; }
	// The local player is answered from its own record, and other players are looked up in the
	// character registry. A result of 0 covers both an unknown player and one with no partner out.
	std::uint32_t ActivePartnerOf(std::uint32_t PlayerId) const override
	{
		if (Player != nullptr && PlayerId == Player->Id) return Player->ActivePartnerId;
		if (HumManage == nullptr) return 0;
		const std::int32_t slot = HumManage->IndexOfId(PlayerId);
		const TPlayers *other = slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
		return other != nullptr ? other->ActivePartnerId : 0;
	}
	std::uint8_t IndexOfExtraPartner(std::uint8_t PartnerNo) const override
	{
		// Two lookups in a row: the partner's number gives its slot, and the slot gives its index
		// among the extra partners.
		return Player != nullptr ? Player->IndexOfExtraPartner(Player->PartnerSlotByNo(PartnerNo)) : 0;
	}
	std::uint8_t ExtraPartnerSlotById(std::uint32_t Id) const override
	{
		return Player != nullptr ? Player->ExtraPartnerSlotById(Id) : 0;
	}
	std::uint8_t PartnerSlotByNo(std::uint8_t No) const override
	{
		return Player != nullptr ? Player->PartnerSlotByNo(No) : 0;
	}
	// Present is set only when the slot holds an object with a nonzero Id; otherwise the record
	// returns as constructed. Test Present before using the other values.
	CmdPartner Partner(std::int32_t Slot) const override
	{
		CmdPartner out;
		const TFollowNpc *p = PartnerObject(Slot);
		if (p == nullptr || p->Id == 0) return out;
		out.Present = true;
		out.NpcId = p->Id;
		out.No = p->PartnerNo;
		// SkillLearned counts from 1 and Grades from 0, so Grades[0] takes SkillLearned[1] and
		// Grades[5] takes SkillLearned[6].
		for (std::size_t i = 0; i < 6; ++i)
			out.Grades[i] = p->SkillLearned[i + 1];
		for (std::size_t i = 0; i < 6; ++i)
			out.LookItems[i] = p->LookSlot[i] != nullptr ? p->LookSlot[i]->ItemId : 0;
		// EquipSlot counts from 1 as well, while LookSlot above counts from 0: EquipItems[0] takes
		// EquipSlot[1] and EquipItems[11] takes EquipSlot[12]. An empty slot leaves item id 0.
		for (std::size_t i = 0; i < 12; ++i)
			out.EquipItems[i] = p->EquipSlot[i + 1] != nullptr ? p->EquipSlot[i + 1]->ItemId : 0;
		return out;
	}
	std::uint32_t PartnerNpcId(std::int32_t Slot) const override
	{
		const TFollowNpc *p = PartnerObject(Slot);
		return p != nullptr ? p->Id : 0;
	}
	// One list of 18 ids: the six look slots fill 0 to 5 and the twelve equipment slots 6 to 17,
	// so EquipSlot[1] lands at 6 and EquipSlot[12] at 17. Callers depend on these positions, and
	// empty slots keep their place with 0.
	std::array<std::uint16_t, 18> PlayerItems() const override
	{
		std::array<std::uint16_t, 18> items {};
		if (Player == nullptr) return items;
		for (std::size_t i = 0; i < 6; ++i)
			items[i] = Player->LookSlot[i] != nullptr ? Player->LookSlot[i]->ItemId : 0;
		for (std::size_t i = 0; i < 12; ++i)
			items[6 + i] = Player->EquipSlot[i + 1] != nullptr ? Player->EquipSlot[i + 1]->ItemId : 0;
		return items;
	}
	// Takes a skill's key, not its id, which SkillLearned below takes; SkillIdOfKey turns a key
	// into an id. The table has 501 rows, so key 500 is the last one read and 501 answers 0.
	std::uint8_t LearnedGrade(std::uint16_t Key) const override
	{
		return Player != nullptr && Key < Player->LearnedSkills.size() ? Player->LearnedSkills[Key][0] : 0;
	}
	bool SkillLearned(std::uint16_t SkillId) const override
	{
		return Player != nullptr && Player->SkillNoIfLearned(SkillId) != 0;
	}
	// Slot 0 is let through here, unlike in PartnerObject, so the range is 0 to 10; -1 and 11
	// answer 0.
	std::uint8_t EquipSkillLevel(std::int32_t PartnerSlot, std::uint16_t SkillId) const override
	{
		return Player != nullptr && PartnerSlot >= 0 && PartnerSlot <= 10
		    ? Player->EquipSkillLevel(static_cast<std::size_t>(PartnerSlot), SkillId)
		    : 0;
	}
	bool MarkFlag(std::uint16_t Number) const override { return Player != nullptr && Player->GetMarkFlag(Number) != 0; }
	bool RemoteControlActive() const override { return Player != nullptr && Player->RemoteControlActive(); }
	std::int32_t FindItemSlot(std::uint16_t ItemId) const override
	{
		return Items().Things().FindItemSlotAfter(ItemId, 0);
	}
	std::uint8_t PlayerClass() const override { return Player != nullptr ? Player->Job : 0; }
	std::uint16_t SpecialSkillId() const override
	{
		// The orvel:: prefix is needed: inside the class the bare name finds this member, which
		// takes no arguments, and hides the free function. PlayerVoiceNo below needs it for the
		// same reason.
		return Player != nullptr ? orvel::SpecialSkillId(Player->BodyType, Player->NpcLookByte) : 0;
	}
	std::uint16_t FighterSpecialSkill(std::int32_t Slot) const override
	{
		TFightHum *f = FieldFighter(Slot);
		if (f == nullptr) return 0;
		if (f->Kind == 1) return EnergySkillOf(ShellRulePlayer());
		// A partner's skill counts only while its own partner has it switched on.
		return EnergySkillOf(*RuleViewOfCharacter(*f));
	}
	std::int32_t PlayerVoiceNo() const override
	{
		return Player != nullptr ? orvel::PlayerVoiceNo(Player->BodyType) : 0;
	}
	std::vector<CmdSideEntry> SideList() const override
	{
		// FillBattleSideBar reports the members through callbacks, and this local receiver turns
		// them into a list, in the order in which they were reported.
		struct Collect final : TPlayer::BattleSideBar {
			std::vector<CmdSideEntry> list;
			void AddSideMember(std::uint8_t Kind, std::uint8_t PartnerNo) override
			{
				list.push_back({ Kind, PartnerNo, false, 0 });
			}
			void TakeMoveMode(std::uint8_t, std::uint8_t, std::uint8_t Mode) override
			{
				// The mode goes to the entry added last, and the kind and number passed along are
				// ignored. It must therefore follow the AddSideMember call of its member: adding
				// kind 4, number 2, and then taking mode 1 gives the entry 4, 2, true, 1.
				list.back().PassMoveMode = true;
				list.back().MoveMode = Mode;
			}
		} bar;
		if (Player != nullptr) Player->FillBattleSideBar(bar);
		return bar.list;
	}

	// Fills a fighter from the player's record and needs no battle field. Slot is not filled in,
	// nor are the battle values such as Power and the chosen skill, so use Fighter for those.
	CmdFighter PlayerRecord() const override
	{
		CmdFighter f;
		if (Player == nullptr) return f;
		f.Id = Player->Id;
		f.Kind = kCmdPlayer;
		f.Element = Player->Element;
		f.ClassByte = Player->Job;
		f.Level = Player->Level;
		f.Hp = Player->Hp;
		f.MaxHp = Player->MaxHp;
		f.Sp = Player->Sp;
		f.MaxSp = Player->MaxSp;
		f.Name = Player->Name;
		return f;
	}
	// The experience of the player, the active partner or the extra partner by kind.
	std::optional<std::pair<std::int64_t, std::uint32_t>> FighterExp(const CmdFighter &F) const override
	{
		// No value comes back in two cases: OwnRecord finds that the fighter is not one of the
		// player's, or the rules give no progress for this level and experience.
		const auto own = OwnRecord(F);
		if (!own) return std::nullopt;
		const auto p = hud::ExpProgressOf(hud::MainStatusValues().Rules, own->level, own->exp, own->expFlag);
		if (!p) return std::nullopt;
		return std::pair<std::int64_t, std::uint32_t> { p->reached, p->need };
	}
	// The active partner shares the player's experience from total level 20 when its record
	// says so, or when it is of a sharing kind and wears the share charm.
	std::optional<std::uint16_t> ExpShareOf(const CmdFighter &F) const override
	{
		// Each failed test returns no value, which differs from a share of 0: no value means that
		// the partner does not share at all.
		if (Player == nullptr || FNpc == nullptr || F.Kind != kCmdPartner || F.OwnerId != Player->Id)
			return std::nullopt;
		const TFollowNpc *p
		    = PartnerObject(Player->ActivePartnerId != 0 ? Player->PartnerSlotById(Player->ActivePartnerId) : 0);
		// The NPC table is keyed by 16-bit ids, so a larger id is refused before the cast below
		// could fold it onto another NPC.
		if (p == nullptr || p->Id > 0xFFFF) return std::nullopt;
		// Level and rebirth count together: a total of 19 is refused and 20 passes.
		if (TotalLevel(p->Level, p->GetAttr(attr::Rebirth)) < kShareMinTotalLevel) return std::nullopt;
		const auto npc = static_cast<std::uint16_t>(p->Id);
		if (FNpc->IndexOfId(npc) == 0) return std::nullopt;
		// A nonzero byte in the NPC's record is enough by itself. Only with 0 does the partner
		// have to pass both the kind test and the charm test.
		if (FNpc->GetNpcByte105(npc) == 0) {
			const std::uint8_t style = FNpc->GetNpcRecord(npc).Byte89;
			if (style != 1 && style != 8 && npc != kShareNpc) return std::nullopt;
			// One charm in any of the equipment slots 7 to 11 is enough; a charm in a slot outside
			// that range does not count.
			bool charm = false;
			for (std::size_t slot = 7; slot <= 11; ++slot)
				charm = charm || p->EquipSlotAt(slot).ItemId == kShareCharm;
			if (!charm) return std::nullopt;
		}
		// The share is a value of the player's record; the partner only decides whether it
		// applies.
		return Player->ExpShare;
	}

	void DrawPortrait(const CmdFighter &F, CmdPortrait Style, std::int32_t X, std::int32_t Y) override
	{
		const THuman *source = PortraitSource(F);
		if (source == nullptr) return;
		// One scratch figure serves all portraits and is built on the first draw. This object is a
		// global, so building the figure in its constructor would do that work before the program
		// starts.
		if (!portrait_) portrait_ = std::make_unique<THuman>(-2);
		THuman &figure = *portrait_;
		// The look is copied afresh on each draw, because the code below changes motion, body type
		// and screen position. Drawing from the source itself would alter the live character, and
		// skipping the copy would show the figure drawn before.
		figure.CopyFrom(*source);
		figure.Motion = 0;
		switch (Style) {
		case CmdPortrait::MainFrame:
			// The picture set gets the first try, and a false answer falls back to the ordinary
			// role image.
			if (DrawNpcSetPortrait(F, figure, X, Y)) return;
			DrawRoleImageAt(figure, X, Y);
			return;
		case CmdPortrait::FighterFrame:
			// Only the player's own fighter draws a head model; the others their NPC's.
			if (F.Kind != kCmdPlayer) figure.BodyType = 0;
			DrawHeadModelAt(figure, X, Y, 4641, 5641);
			return;
		case CmdPortrait::TeamHead:
			DrawTeamHeadAt(figure, F.Kind == 2, X, Y);
			return;
		}
	}
	void DrawLevelNumber(std::uint8_t Level, std::int32_t X, std::int32_t Y) override
	{
		hud::MainStatusValues().DrawLevelAt(Level, { X, Y }, false);
	}
	void DrawNumber(CmdNumber What, const CmdFighter &F, std::int32_t X, std::int32_t Y) override
	{
		hud::StatusValues &values = hud::MainStatusValues();
		switch (What) {
		case CmdNumber::HpPair:
			return values.DrawValuePairAt(F.Hp, F.MaxHp, { X, Y }, true);
		case CmdNumber::SpPair:
			return values.DrawSpPairAt(F.Sp, F.MaxSp, { X, Y }, true);
		case CmdNumber::PowerPair:
			return values.DrawPowerPair(F.Power, { X, Y }, true);
		// Gold ignores F and shows the player's own sum whichever fighter is passed, while the
		// pairs above come from the snapshot F and are as old as it is.
		case CmdNumber::Gold:
			return values.DrawNumberBox(Player != nullptr ? Player->Gold : 0, { X, Y }, true);
		}
	}
	void DrawRankIcon(const CmdFighter &F, std::int32_t X, std::int32_t Y) override
	{
		// Rank and exploit are known only for the player and its own partners, so nothing is drawn
		// for another fighter. DrawExpBar does the same.
		const auto own = OwnRecord(F);
		if (!own) return;
		hud::MainStatusValues().DrawRankIcon(own->rank, { X, Y }, own->exploit, 0, 0, { PointerX(), PointerY() });
	}
	void DrawExpBar(const CmdFighter &F, std::int32_t X, std::int32_t Y) override
	{
		const auto own = OwnRecord(F);
		if (!own) return;
		hud::MainStatusValues().DrawExpPair(
		    own->level, own->exp, own->expFlag, { X, Y }, true, { PointerX(), PointerY() });
	}
	void DrawPowerGauge(std::uint16_t Power, std::uint8_t Element, std::int32_t X, std::int32_t Y) override
	{
		hud::MainStatusValues().DrawPowerGauge(200, Power, { X, Y }, Element, { PointerX(), PointerY() });
	}

	// Known tells a found skill from a blank record. IndexOfId answers 0 for an id the table
	// lacks, and this is tested before the record is fetched.
	CmdSkill Skill(std::uint16_t Id) const override
	{
		CmdSkill s;
		if (FSkill == nullptr || Id == 0 || FSkill->IndexOfId(Id) == 0) return s;
		const rSkillRec &r = FSkill->GetSkillRecord(Id);
		s.Known = true;
		s.Id = r.Id;
		s.Name = r.Name;
		s.Description = r.Description;
		s.Sp = r.SpCost;
		s.Type = r.Byte29;
		s.Key = r.Key;
		s.TargetKind = r.TargetKind;
		s.Icon = r.IconNo;
		s.MaxGrade = r.MaxGrade;
		s.Percent = r.SpPercent;
		s.Energy = r.Energy;
		return s;
	}
	std::uint16_t SkillIdOfKey(std::uint16_t Key) const override
	{
		return FSkill != nullptr ? FSkill->SkillIdOfKey(Key) : 0;
	}
	bool IsPassiveSkill(std::uint16_t Id) const override { return FSkill != nullptr && FSkill->IsPassiveSkill(Id); }
	bool IsKeyedBattleSkill(std::uint16_t Id) const override
	{
		return FSkill != nullptr && FSkill->IsKeyedBattleSkill(Id);
	}
	std::uint16_t SkillSpCost(std::uint16_t Id, std::int32_t MaxSp) const override
	{
		return FSkill != nullptr ? FSkill->GetSkillSpCost(Id, MaxSp) : 0;
	}
	std::optional<std::array<std::uint16_t, 6>> NpcSkills(std::uint32_t NpcId) const override
	{
		// The range is tested before the id is narrowed: 65537 cast to 16 bits would be 1 and
		// return another NPC's skills.
		if (FNpc == nullptr || NpcId == 0 || NpcId > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(NpcId)) == 0)
			return std::nullopt;
		return FNpc->GetNpcRecord(static_cast<std::uint16_t>(NpcId)).Skills;
	}
	std::uint16_t ItemGrantedSkill(std::uint16_t ItemId) const override
	{
		return FItem != nullptr && FItem->IndexOfId(ItemId) != 0 ? FItem->GetItemSkillId(ItemId) : 0;
	}
	std::uint16_t ItemIdOfSkill(std::uint16_t SkillId) const override
	{
		return FItem != nullptr ? FItem->ItemIdOfSkill(SkillId) : 0;
	}
	std::string ItemName(std::uint16_t ItemId) const override
	{
		return FItem != nullptr ? FItem->GetItemName(ItemId) : std::string {};
	}
	std::int32_t ItemPicIndex(std::uint16_t ItemId) const override
	{
		return FItem != nullptr ? FItem->GetItemPicIndex(ItemId) : -1;
	}
	std::uint16_t MarkFlagNumber(std::uint16_t MarkId) const override
	{
		if (FMark == nullptr || FMark->IndexOfId(MarkId) == 0) return 0;
		return FMark->GetMarkRecord(MarkId).FlagNo;
	}

	void Notice(std::string_view Text, std::uint32_t Ms) override
	{
		ShowNoticeText(Text, static_cast<std::int32_t>(Ms));
	}
	void SendSkillRecordCode(std::uint8_t Code) override
	{
		// The code is stored first because Send takes only kind and sub; SkillRecordPendingText
		// hands the stored text out. SendLeaveWatching sets its choice before sending for the same
		// reason.
		SetSkillRecordPendingText(Code);
		Send(kSmallWindowKind, kSkillRecordSub);
	}
	void SendLeaveWatching() override
	{
		SetBattleStateChoice(kLeaveWatchingChoice);
		Send(11, 1);
	}
	void ToggleEquipWindow() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ToggleVisible();
	}
	void UseBagItem(std::int32_t Slot) override { Items().Things().UseItem(Slot, 1, 0, 0, false); }
	void ShowAutoPlayTool() override
	{
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->Show();
	}
	// The drag's skill is the row's data, which the row's drag-out put in its item id.
	void PrepareSkillDrag() override
	{
		TJarvo_DragItem *drag = TJarvo_ItemImage::SharedDrag();
		if (drag == nullptr) return;
		drag->UtensilFlag = 0;
		// The handler captures nothing and takes what it needs from the drag object at the moment
		// of the drop, so it stays valid on the shared drag after this function has returned.
		drag->OnDrop = [](TJarvo_DragItem &d, TJarvo_GrBasic *target) {
			// Ids outside 1 to 65535 become skill 0 instead of being cut to some other skill's
			// number.
			const std::uint16_t skill = d.ItemId > 0 && d.ItemId <= 0xFFFF ? static_cast<std::uint16_t>(d.ItemId) : 0;
			// The source is detached first, so DropSkillOnKey runs with the drag no longer tied to
			// the row it came from.
			d.Source = nullptr;
			DropSkillOnKey(skill, target);
		};
	}
	void SetCursorKind(std::uint8_t Kind) override
	{
		if (Form1 != nullptr && Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(Kind);
	}
	std::uint8_t CursorKind() const override
	{
		return Form1 != nullptr && Form1->MouseInfo ? static_cast<std::uint8_t>(Form1->MouseInfo->BaseKind) : 0;
	}
	bool VoiceInPacks(std::string_view Name) const override { return IsVoiceInPacks(Name); }
	void PlayVoice(std::string_view Name) override { PlaySoundEffect(std::string(Name)); }
	// The bar's run-away button follows the command bar's button 3.
	void SetRunAwayButtonAlt(bool Alt) override
	{
		TTimeEffectStatusForm *bar = TimeEffectStatusForm;
		// Both windows are required, even for the ordinary picture: without the command window the
		// button keeps the picture it has.
		if (bar == nullptr || Zello_BattleMainForm == nullptr) return;
		bar->SetRunAwayPicture(
		    Alt ? Zello_BattleMainForm->AltPic[3] : std::string(TTimeEffectStatusForm::kRunAwayPicture));
	}
	void SetWhisperTarget(std::uint32_t Id) override { ChatSetWhisperTarget(static_cast<std::int32_t>(Id)); }
	void MainStatusSlideIn() override
	{
		if (TJarvo_MainStatus *status = IngameWindows().MainStatus) status->SetSlideState(1);
	}
	bool MainStatusInBattle() const override
	{
		const TJarvo_MainStatus *status = IngameWindows().MainStatus;
		return status != nullptr && status->InBattle != 0;
	}
	std::uint32_t TickMs() const override { return platform::TickCount(); }
	std::int32_t PointerX() const override { return Form1 != nullptr && Form1->MouseInfo ? Form1->MouseInfo->X : 0; }
	std::int32_t PointerY() const override { return Form1 != nullptr && Form1->MouseInfo ? Form1->MouseInfo->Y : 0; }

private:
	// The values of the player's own record a frame draws for a fighter of the player's:
	// the player for kind 1, the active partner for 4, the extra partner for 24.
	struct OwnValues {
		std::uint8_t level = 0, expFlag = 0, rank = 0;
		std::uint32_t exp = 0;
		std::int32_t exploit = 0;
	};
	// Gives values only for the player and the player's own partners; a partner of another owner
	// yields nothing.
	static std::optional<OwnValues> OwnRecord(const CmdFighter &F)
	{
		if (Player == nullptr) return std::nullopt;
		const THuman *h = nullptr;
		std::uint32_t exp = 0;
		if (F.Kind == kCmdPlayer) {
			h = Player;
			exp = Player->Experience;
		} else if (F.Kind == kCmdPartner && F.OwnerId == Player->Id) {
			// The active partner is found through the player's record and not through F.Id, while
			// the extra partner below is looked up by F.Id. With no partner out the slot is 0 and
			// the pointer stays null.
			h = PartnerObject(Player->ActivePartnerId != 0 ? Player->PartnerSlotById(Player->ActivePartnerId) : 0);
		} else if (F.Kind == kCmdExtra && F.OwnerId == Player->Id) {
			h = PartnerObject(Player->ExtraPartnerSlotById(F.Id));
		}
		if (h == nullptr) return std::nullopt;
		// The player's experience was already taken from its field above, so only a partner's is
		// read from the attributes.
		if (h != Player) exp = static_cast<std::uint32_t>(h->GetAttr(kAttrExperience));
		return OwnValues { h->Level, static_cast<std::uint8_t>(h->GetAttr(attr::Rebirth)),
			static_cast<std::uint8_t>(h->GetAttr(kAttrRank)), exp, h->GetAttr(kAttrExploit) };
	}
	// An NPC fighter whose record names the picture file "00-1.bmp" is drawn from the
	// picture set of its figure's picture number (the action id the NPC's sprites are drawn
	// with), when one exists.
	static bool DrawNpcSetPortrait(const CmdFighter &F, THuman &Figure, std::int32_t X, std::int32_t Y)
	{
		// A false from any test here leaves the drawing to the caller's fallback. Ids beyond 16
		// bits are refused before the cast, as the NPC table is keyed by 16-bit ids.
		if (F.Kind == kCmdPlayer || F.Kind == 2 || FNpc == nullptr || F.Id == 0 || F.Id > 0xFFFF) return false;
		const auto id = static_cast<std::uint16_t>(F.Id);
		if (FNpc->IndexOfId(id) == 0) return false;
		const rNpcRec &r = FNpc->GetNpcRecord(id);
		if (r.PicFile != kNpcSetPortraitFile) return false;
		Trole_show *set = SpriteSetForPicture(r.PicWord);
		if (set == nullptr) return false;
		// Figure is the scratch copy made by DrawPortrait, so placing it at the portrait's
		// position does not move the real character.
		Figure.ScreenX = X;
		Figure.ScreenY = Y;
		const std::uint8_t motion = Figure.FacedMotion(0);
		// The frame has to be read before it is drawn, and a failed read returns false so that the
		// role image is drawn in its place.
		if (!set->ReadFrame(r.PicWord, 0, motion)) return false;
		set->Draw(r.PicWord, motion, Figure.FrameCount, Figure.FrameNo, Figure, 0, 255, 1, 255, 0, false, 0, 0);
		return true;
	}
	// The look a portrait copies: the player's own record, a partner's own record for the
	// player's partners, else the field's fighter.
	static const THuman *PortraitSource(const CmdFighter &F)
	{
		if (Player == nullptr) return nullptr;
		// Slot 0 is no field slot, so it stands for the player's own record and the portrait works
		// without a battle.
		if (F.Slot == 0) return Player;
		if ((F.Kind == kCmdPartner || F.Kind == kCmdExtra) && F.OwnerId == Player->Id) {
			const std::uint8_t slot = Player->PartnerSlotById(F.Id);
			// If the player's record holds no such partner, the search goes on to the field's
			// fighter. That may be null too, and then DrawPortrait draws nothing.
			if (const TFollowNpc *p = PartnerObject(slot)) return p;
		}
		return FieldFighter(F.Slot);
	}
	std::unique_ptr<THuman> portrait_;
};

// SetBattleCommandWorld receives this object's address, so it has to outlive the command windows;
// as a global it lasts until the program ends.
ShellBattleBarWorld gBattleCommandWorld;

// The learned-skill table as the last kind-5 body left it.
std::array<std::array<std::uint8_t, 5>, 501> gSeenSkills {};

} // namespace

void RegisterBattleCommandClasses() { RegisterBattleCommandWindows(); }

void InstallShellBattleBar(net::ReceiveRegistry &Registry)
{
	SetBattleCommandWorld(&gBattleCommandWorld);
	// The After stage matters: the hook compares LearnedSkills once the message has been handled,
	// not before it has changed the table.
	Registry.AddHook(kSmallWindowKind, net::HookStage::After, [](net::BodyReader &) {
		// Messages of this kind that leave the skill table as it was stop here, so the window's
		// lists are refilled only for a real change. The remembered table starts with zeros, so a
		// first table with nothing learned also counts as unchanged.
		if (Player == nullptr || Player->LearnedSkills == gSeenSkills) return;
		gSeenSkills = Player->LearnedSkills;
		if (TZello_BattleSkillForm *window = Zello_BattleSkillForm) {
			window->LoadFighterSkillSlots();
			window->FillSkillList();
			window->FillPlayerSkills();
		}
	});
}

std::string SkillRecordPendingText()
{
	const SkillRecordSlots *memory = SkillRecord();
	return memory != nullptr ? memory->PendingText : std::string();
}

void SetSkillRecordPendingText(std::uint8_t Code)
{
	// The text is one character whose value is the code. Code 0 gives a string of length 1 holding
	// a zero byte, not an empty string.
	if (SkillRecordSlots *memory = SkillRecord()) memory->PendingText = std::string(1, static_cast<char>(Code));
}

void ResetBattleBarForWorld()
{
	// The reset is tied to the player's id, so Player must be set before this is called; without
	// it the window stays as it was.
	if (Zello_BattleMainForm != nullptr && Player != nullptr) Zello_BattleMainForm->ResetForWorld(Player->Id);
}

void ResetBattleSkillWindow()
{
	if (Zello_BattleSkillForm != nullptr) Zello_BattleSkillForm->Reset();
}

void BattleBarCancelCommand()
{
	if (Zello_BattleMainForm == nullptr) return;
	Zello_BattleMainForm->ShowCommandButtons(true);
	Zello_BattleMainForm->HideMoveWayWindows();
}

void BattleBarDoubleClick()
{
	// Double clicks are forwarded only while the window is visible, whereas BattleBarMouseMove
	// passes the pointer on even when it is hidden.
	if (Zello_BattleMainForm != nullptr && Zello_BattleMainForm->Visible) Zello_BattleMainForm->ForwardDoubleClick();
}

void BattleBarMouseMove(std::int32_t X, std::int32_t Y)
{
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->DragButton(X, Y);
}

// Without the window the mode reads 1, not 0.
std::uint8_t BattleBarMode() { return Zello_BattleMainForm != nullptr ? Zello_BattleMainForm->BarMode : 1; }

void BuildBattleBarLayout(std::uint8_t Mode)
{
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->BuildCommandBar(Mode);
}

// Appends to Out and leaves earlier text in place. Nothing is added when the window is missing or
// hidden, or when there is no field.
void DescribeBattleBar(std::string &Out)
{
	const TZello_BattleMainForm *bar = Zello_BattleMainForm;
	if (bar == nullptr || !bar->Visible || FightField == nullptr) return;
	const TFightHum *acting = FieldFighter(FightField->ActingSlot);
	Out += "battle-bar mode " + std::to_string(bar->BarMode) + " command-slot " + std::to_string(bar->CommandSlot)
	    + " acting " + std::to_string(FightField->ActingSlot) + " skill "
	    + std::to_string(acting != nullptr ? acting->ChosenSkill : 0) + "\n";
	for (std::int32_t n = 1; n <= TZello_BattleMainForm::ButtonCount; ++n) {
		const TJarvo_FixedButton *b = bar->Buttons[static_cast<std::size_t>(n)];
		if (b == nullptr || !b->Visible) continue;
		// Button positions are relative to the bar, so the bar's corner is added: a bar at 300
		// with a button at 20 reports 320.
		Out += "battle-button " + std::to_string(n) + " " + b->PicName + " at " + std::to_string(bar->Left + b->Left)
		    + "," + std::to_string(bar->Top + b->Top) + "\n";
	}
}

} // namespace orvel
