// The item windows in the running client.
#include "features/crafting/BalanceForm.h"
#include "features/crafting/ChangeColorForm.h"
#include "features/crafting/ElementChangeForm.h"
#include "features/crafting/EnhanceEquipForm.h"
#include "features/crafting/EquipRestoreForm.h"
#include "features/crafting/MagicSparForm.h"
#include "features/crafting/PlierForm.h"
#include "features/crafting/PotentialRecoverForm.h"
#include "features/party/NpcExpCardForm.h"
#include "features/party/PetEggForm.h"
#include "features/party/PetGiftForm.h"
#include "features/party/PotentialForm.h"
#include "features/skills/SkillTreeViewForm.h"
#include "features/trade/PiggyForm.h"
#include "features/village/VillageCardForm.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TGodFeatherForm.h"
#include "items/windows/ItemWindowHost.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/Fivra_TrafficManage.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/crafting/BalanceForm.h"
#include "features/guild/Castle_Manage.h"
#include "actors/Ruvo_RobotStyle.h"
#include "actors/HumanRuleView.h"
#include "rules/TimedBoosts.h"
#include "rules/CharacterRules.h"
#include "hud/PlayerMenus.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "base/Log.h"
#include "features/party/PetExTrainForm.h"
#include "features/social/Brelo_ICQList.h"
#include "features/housing/HousingStart.h"
#include "features/trade/GoldMissionForms.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "features/trade/Hobra_SaleMenu.h"
#include "features/trade/ServiceWindows.h"
#include "features/trade/Zello_TradeItemForm.h"
#include "features/trade/Zello_TradeUtensilForm.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/Wenki_BattleHeadForm.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "features/autoplay/AutoPlayStart.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/skills/ChangeRoleName.h"
#include "hud/CharacterWindows.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/Kestu_DebugMenu.h"
#include "hud/StatusValues.h"
#include "hud/SystemSwitches.h"
#include "hud/Zello_MainBtnForm.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "items/GarageStore.h"
#include "items/Hobra_Equip.h"
#include "items/ItemSendSource.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowsStart.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/PopupWindowsStart.h"
#include "items/windows/StoreWindowsStart.h"
#include "items/windows/Zello_GarageForm.h"
#include "items/windows/Zello_MiniThingGridForm.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Furniture.h"
#include "net/Kestu_Connect_Send_Small.h"
#include "net/Kestu_Connect_Send_Trade.h"
#include "rules/RouteWalk.h"
#include "rules/MapNumberRules.h"
#include "rules/ItemSetRules.h"
#include "rules/PetBonds.h"
#include "rules/RuleActors.h"
#include "rules/PlayerSmallHandlers.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "hud/IngameWorld.h"
#include "shell/FrameEffects.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellBattlePresent.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellStoreWindows.h"
#include "tools/Hobra_FightForm1.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "shell/WorldLinks.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/Zello_CampManage.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/items/windows/Install.h"
#include "wiring/features/trade/TradeWiring.h"
#include "wiring/features/mall/MallWiring.h"
#include "wiring/items/EquipHost.h"
#include "wiring/rules/RulePlayer.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/features/social/SocialWiring.h"
#include "features/social/MarryForms.h"
#include "features/social/PotoBookForm.h"

namespace orvel {

namespace {

// A window that raises itself once after it opened: on a press on an item cell it comes to
// the front, its own flag set (each window clears its flag when it is shown). A window that
// is never shown, as the EXP card's, is raised while hidden: its card use clears the flag.
template <class Form, class Flag> void RaiseOnce(Form *form, Flag Form::*raised, bool hiddenToo = false)
{
	// The null test comes first because the two tests after it read through the pointer. A form
	// whose flag is already set is left where it is, so a first press raises the window and a
	// second press does nothing until the window clears the flag.
	if (form == nullptr || (!hiddenToo && !form->Visible) || form->*raised) return;
	form->SetActive(true);
	// The flag members differ in type from window to window, so the 1 is cast to whatever type
	// this form's member has.
	form->*raised = static_cast<Flag>(1);
}

// Turns a record index into a pointer into the stall purchase window's own array, or null when the
// window is missing or the index is outside it. The negative test stands before the cast, since -1
// as an unsigned size would be huge. With a RecordCount of 3, records 0 to 2 are accepted and 3 is
// not.
const StallGoodsRecord *StallRecord(int record)
{
	const TZello_BuyItemStallForm *buy = Zello_BuyItemStallForm;
	if (buy == nullptr || record < 0 || static_cast<std::size_t>(record) >= buy->RecordCount) return nullptr;
	return &buy->Records[static_cast<std::size_t>(record)];
}

// An invalid record counts as nothing on offer, so StoreStack in mode 7 can pass its slot on
// without checking it.
int StallRecordCount(int record)
{
	const StallGoodsRecord *r = StallRecord(record);
	return r != nullptr ? r->Count : 0;
}

// The local player's attribute codes of the five stats and of the free points.
constexpr std::array<std::size_t, 6> kStatCodes { 0, 28, 29, 27, 33, 30 };
// Player() reads the free points from this entry of AttrValues and SetFreePoints writes them back
// to the same one, so both must keep using this constant.
constexpr std::size_t kFreePointsCode = 37;
constexpr std::uint8_t kPowerCode = 66, kRankCode = 67, kRankValueCode = 69;
constexpr std::uint32_t kDeadFigureGrey = 0x66666666;
// Player() looks for this code in status entries 2 and 3 of the commanding fighter to fill
// FighterSealed.
constexpr std::uint8_t kSealedStatus = 182;

// What the item windows ask of the client: each hand-off goes to the window or manager
// that takes it, and answers false when that one is not there.
} // namespace

// The item windows a press on an item cell raises, in this order.
void RaiseItemWindows()
{
	// Each call may bring its window to the front, so when one press raises several, the later in
	// this list ends up above the earlier. Moving a line changes which window lies on top.
	RaiseOnce(Cirva_ChangeColorForm, &TCirva_ChangeColorForm::Raised);
	RaiseOnce(GPS2Form, &TGPS2Form::RaisedOnce);
	RaiseOnce(PurseForm, &TPurseForm::RaisedOnce);
	RaiseOnce(PetGiftForm, &TPetGiftForm::Raised);
	RaiseOnce(MagicBottleForm, &TMagicBottleForm::RaisedOnce);
	RaiseOnce(PetEggForm, &TPetEggForm::Raised);
	RaiseOnce(PotentialForm, &TPotentialForm::FrontOnce);
	RaiseOnce(EnhanceEquipForm, &TEnhanceEquipForm::BroughtToFront);
	RaiseOnce(Ulvo_plierForm, &TUlvo_plierForm::BroughtToFront);
	RaiseOnce(PotentialRecoverForm, &TPotentialRecoverForm::BroughtToFront);
	RaiseOnce(NpcExpCardForm, &TNpcExpCardForm::RaisedOnce, true);
	RaiseOnce(MagicSparForm, &TMagicSparForm::BroughtToFront);
	RaiseOnce(SkillTreeViewForm, &TSkillTreeViewForm::ItemRaised);
	RaiseOnce(VillageCardForm, &TVillageCardForm::Raised);
	RaiseOnce(MarryDivorce, &TMarryDivorce::Raised);
	RaiseOnce(EquipRestoreForm, &TEquipRestoreForm::BroughtToFront);
	RaiseOnce(ElementChangeForm, &TElementChangeForm::BroughtToFront);
	RaiseOnce(BalanceForm, &TBalanceForm::RaisedOnce);
}

namespace {

// Answers the questions and carries out the requests of the item windows by going to the client's
// global managers and windows at the time of each call. It caches none of those pointers, so a
// window made or removed later is noticed by the next call. Its own state is just the medal ids
// and the two display figures. InstallItemWindows hands its single instance to the windows as
// their host.
class ShellItemWindowHost final : public ItemWindowHost {
public:
	void Notice(std::string_view text, int ms) override { ShowNoticeText(text, ms); }
	void ShortNotice(std::string_view text, int ms) override
	{
		// Without a middle notice box the text is dropped silently.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(text, ms, false, false);
	}
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		// When the main dialogue box is missing, no question appears and neither callback runs. A
		// caller must therefore not keep state that only onOk or onCancel would release.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(text, false, std::move(onOk), std::move(onCancel));
	}
	void AskInNotice(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().Notice) box->ShowMessage(text, false, std::move(onOk), std::move(onCancel));
	}
	void AskInSecondBox(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		// The box is found by its name, and the cast gives null for a missing window as well as
		// for one of another class. Both cases throw, unlike Ask, which drops the question.
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
		if (box == nullptr) throw std::logic_error("the dialogue box Jarvo_TalkMsgFormPlus18 was never made");
		box->ShowMessage(text, true, std::move(onOk), std::move(onCancel));
	}
	void AskTimed(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessageEx(text, ms, std::move(onOk), std::move(onCancel), [] {}, false);
	}
	void Confirm(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		// The confirmation questions go through ConfirmBox, so a missing box ends in an exception
		// here and not in a lost question.
		ConfirmBox().ShowMessageEx(text, ms, std::move(onOk), std::move(onCancel), [] {}, false);
	}
	void AskInConfirmBox(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		ConfirmBox().ShowMessage(text, true, std::move(onOk), std::move(onCancel));
	}
	// The confirmation box is the one the loader makes right after Jarvo_TalkMsgFormPlus18.
	static TJarvo_TalkMsgFormPlus &ConfirmBox()
	{
		// Looked up again on each use, so no pointer to the box outlives it here. The result is a
		// reference because the null case has already thrown, and the callers need no test.
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus19"));
		if (box == nullptr) throw std::logic_error("the confirmation box Jarvo_TalkMsgFormPlus19 was never made");
		return *box;
	}
	void Choose(std::string_view text, std::string_view lines, std::function<void(int)> chosen,
	    std::function<void()> closed) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowChoices(text, lines, std::move(chosen), std::move(closed), false);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// Without a connection the message is dropped and the caller is not told.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	// Builds a fresh snapshot of the local player for the item windows. It is returned by value,
	// so changing it changes nothing in the game, and it goes stale as soon as the player's state
	// moves on. Without a local player the default values are returned.
	ItemWindowPlayer Player() const override
	{
		ItemWindowPlayer p;
		// The qualified name is needed: inside this class a plain Player means this method and not
		// the global pointer.
		const TPlayer *player = orvel::Player;
		if (player == nullptr) return p;
		p.Id = static_cast<std::int32_t>(player->Id);
		p.MapNo = player->MapNo;
		p.FightState = player->FightState;
		p.InBattle = player->FightState != 0;
		p.HouseMap = IsHouseMap(player->MapNo);
		p.HouseOwner = Utensils().InOwnHouse();
		p.CityMap = IsCityMap(player->MapNo);
		p.CastleMap = TCastleManage::IsCastleMap(player->MapNo);
		p.Fishing = player->Fishing != 0;
		p.WorkSlot = player->FishingSlot;
		p.Collecting = player->Collecting != 0;
		p.Mining = player->Mining != 0;
		p.InTeam = player->TeamState != 0;
		p.InVehicle = player->VehicleState == 2;
		// Filled only while the vehicle state is 2. In other states RiddenVehicle keeps its
		// default, so readers should look at InVehicle first.
		if (p.InVehicle) p.RiddenVehicle = player->VehicleItem;
		p.RidingRobot = player->RidePet != nullptr && player->RidePet->OnRidePet == 2;
		p.CursorKind = MouseMode;
		p.Level = player->Level;
		p.OnlineTime = player->OnlineTimeReached != 0;
		p.BattlePartnerId = static_cast<std::int32_t>(player->ActivePartnerId);
		p.InterServer = OnInterserver();
		p.CityAttacked = PlayerSmall().CityAttacked != 0;
		p.CellKindHere = MapAttrAtPlayer();
		// Entry 0 is the ship pair and entry 1 the home pair, each as map then item. Code that
		// indexes Houses depends on this order.
		p.Houses[0] = { player->Homes.ShipMap, player->Homes.ShipItem };
		p.Houses[1] = { player->Homes.HomeMap, player->Homes.HomeItem };
		p.StallOpen = player->ItemStallOpen != 0 || player->PetStallOpen != 0 || player->UtensilStallOpen != 0;
		p.RemoteControl = player->RemoteControlActive();
		p.AutoTeachRunning = AutoTeachInfo != nullptr && AutoTeachInfo->Active == 1;
		p.Married = player->MarryToken != 0;
		p.PartnerCount = player->PartnerCount;
		const std::uint16_t map = player->MapNo;
		p.SkyMap = IsSkyMap(map, false, false);
		p.MapGroup10004OrNoInteraction = IsMapGroup10004(map) || IsNoInteractionMap(map);
		// This group contains both tests of MapGroup10004OrNoInteraction, so whenever that flag is
		// true this one is true as well. A map rule added to one of them needs a look at the
		// other.
		p.SpecialMapGroup = IsMapGroup10073(map) || IsBrMap(map) || IsHouseMap(map) || IsMapGroup10041(map)
		    || IsNoInteractionMap(map) || IsMapGroup10004(map) || IsCastleExcludedMap(map);
		p.FreePoints = player->AttrValues[kFreePointsCode];
		// Attributes count from 1, and entry 0 of kStatCodes is a filler that keeps the two in
		// step. The codes are not in rising order: attribute 1 reads code 28, attribute 3 reads 27
		// and attribute 5 reads 30.
		for (std::size_t i = 1; i <= 5; ++i)
			p.Attributes[i] = player->AttrValues[kStatCodes[i]];
		p.Working = player->WorkState != 0;
		p.MinigameRunning = SportGameNo() != 0;
		p.CraftingValue = Utensils().Player().CurrentCraftEntry;
		p.ScrollBits = player->ScrollBits;
		// Without scene data the class and the flags stay at their defaults, the same as for no
		// player.
		if (FSceneData != nullptr) p.SceneClass = FSceneData->GetSceneClass(map);
		if (FSceneData != nullptr) p.SceneFlags = FSceneData->GetSceneFlags(map);
		p.ActionLocked = player->ActionLock != 0;
		p.BattleFieldExists = FightField != nullptr;
		// The commanding fighter's two status entries, and the partner it is.
		if (const TFightHum *acting = FightField != nullptr ? FightField->ActingFighter() : nullptr) {
			// Reached only when there is a battle field and it names an acting fighter. Either of
			// the two status entries is enough to mark the fighter as sealed.
			p.FighterSealed = acting->Statuses[2].Code == kSealedStatus || acting->Statuses[3].Code == kSealedStatus;
			// Slot 0 means that the acting fighter is not one of the player's partners. That case
			// and an empty partner slot both give partner number 0, so PartnerSlot is never read
			// at index 0 here.
			const std::uint8_t slot = player->PartnerSlotById(acting->Id);
			const TFollowNpc *partner = slot != 0 ? player->PartnerSlot[slot].get() : nullptr;
			p.CommandingPartnerNo = partner != nullptr ? partner->PartnerNo : 0;
		}
		// The page of the status info window serves as a partner number, but only while the window
		// is visible. A hidden window still has a page, which would otherwise be reported as if it
		// were on show.
		if (const TJarvo_StatusInfoForm *info = IngameWindows().StatusInfoForm; info != nullptr && info->Visible)
			p.InfoWindowPartnerNo = info->Page;
		return p;
	}
	void SetFreePoints(int points) override
	{
		// Changes the client's own value only. Nothing is sent from here, and without a player the
		// call does nothing.
		if (orvel::Player != nullptr) orvel::Player->AttrValues[kFreePointsCode] = points;
	}
	// Collects what the windows show of one character: partner number 0 is the player, 1 to 10 are
	// partners. It answers false, and leaves out untouched, when no character is found for the
	// number.
	bool Character(int partnerNo, ShownCharacter &out) const override
	{
		const THuman *who = EquipHolder(HolderOfPartnerNo(partnerNo));
		if (who == nullptr) return false;
		// Several fields below are filled only under a condition, such as the NPC name or the pet
		// values. Clearing first keeps those of the character shown before from staying in out.
		out = {};
		out.IsPlayer = partnerNo == 0;
		out.IsPartner = partnerNo != 0;
		out.Name = who->Name;
		out.Level = who->Level;
		out.Hp = who->Hp;
		out.MaxHp = who->MaxHp;
		out.Sp = who->Sp;
		out.MaxSp = who->MaxSp;
		for (std::size_t i = 1; i <= 5; ++i)
			out.Attributes[i] = who->AttrValues[kStatCodes[i]];
		out.Career = who->Job;
		out.Id = static_cast<std::int32_t>(who->Id);
		out.Element = who->Element;
		out.Potential = who->Potential;
		out.Lives = who->GetAttr(attr::Lives);
		// Takes the EXP, power, rank and combat values. It relies on the reset above, because it
		// skips the EXP fields when no progress can be worked out.
		FillShownValues(*who, partnerNo == 0, out);
		out.Transformed = who->TransformNpcId != 0;
		out.PlainForm = who->TransformState == 0 && who->RobotForm == 0;
		// The range test has to precede the narrowing cast. Without it an id of 65537 would shrink
		// to 1 and be taken for the NPC with that number.
		out.CourierNpc = who->Id <= 0xFFFF && TFNpc::IsNpc17252GroupA(static_cast<std::uint16_t>(who->Id));
		if (partnerNo != 0) FillShownPartner(*who, out);
		if (partnerNo != 0 && FNpc != nullptr && who->Id <= 0xFFFF) {
			const auto npc = static_cast<std::uint16_t>(who->Id);
			out.Pet = PetKindOfNpcId(who->Id) != 0;
			// Index 0 stands for an unknown NPC. The record is fetched only once this has been
			// ruled out.
			out.NpcKnown = FNpc->IndexOfId(npc) != 0;
			if (out.NpcKnown) {
				const rNpcRec &record = FNpc->GetNpcRecord(npc);
				out.NpcName = record.Name;
				// The shown stats count from 1 and the record's from 0, so shown stat 1 comes from
				// BaseStats[0] and stat 5 from BaseStats[4].
				for (std::size_t i = 1; i <= 5; ++i)
					out.NpcBaseStats[i] = record.BaseStats[i - 1];
				out.Mercenary = record.MercenaryCode != 0;
				out.WeaponClass = record.Byte144;
				out.SpriteFigure = IsSpriteFigure(record);
			}
			// The twelve values are asked for whether or not the partner is a pet or its NPC
			// record is known. Field numbers start at 1, so PetStats[0] stays at its default.
			for (int field = 1; field <= 12; ++field)
				out.PetStats[static_cast<std::size_t>(field)] = PetStat(&ShellRulePlayer(), static_cast<std::int32_t>(who->Id), field);
		}
		return true;
	}
	const TEquip *Worn(int partnerNo, int position) const override
	{
		// Worn and EquipSlot share the same partner number conversion but ask different stores:
		// this one the worn items by position, EquipSlot the robot items by slot.
		return Items().WornItem(HolderOfPartnerNo(partnerNo), position);
	}
	const TEquip *EquipSlot(int partnerNo, int slot) const override
	{
		return Items().RobotItem(HolderOfPartnerNo(partnerNo), slot);
	}
	bool DropOnElement(const TJarvo_GrBasic &target, int bagSlot, std::uint16_t itemId) override
	{
		// The features are tried from left to right and the first that answers true ends the
		// search, so a drop is handled at most once. The order decides who gets it if two features
		// would accept the same target.
		return PartyDropItem(target, bagSlot, itemId) || CraftingDropItem(target, bagSlot, itemId)
		    || AutoPlayDropItem(target, bagSlot, itemId)
		    || HousingDropFromBag(target, bagSlot);
	}
	void ShowFurnitureSale(const FurnitureSaleFill &fill) override
	{
		// A negative mode is passed on as 0; other modes go through unchanged.
		ShowFurnitureSalePrompt(fill.FurnitureNo, static_cast<std::uint16_t>(fill.ItemId), fill.Slot, fill.Count,
		    fill.Mode < 0 ? 0 : fill.Mode);
	}
	// The vehicle manager deploys a vehicle of the bag itself (15/9), and takes a deployed
	// one's slot and item for the equipment window's 15/10.
	static bool VehicleHandOff(ItemHandOff target, int slot, int value)
	{
		// The slot is checked against the bag's cells 1 to 50 before it is narrowed to a byte.
		// Otherwise 306 would turn into 50 and name a different cell.
		if (TrafficManage == nullptr || slot < 1 || slot > 50) return false;
		if (target == ItemHandOff::VehicleDeploy) {
			TrafficManage->DeployFromBag(static_cast<std::uint8_t>(slot));
			return true;
		}
		// Boarding only leaves the slot and the item with the manager; no message goes out from
		// here. Both fields are set together so that they describe the same item.
		TrafficManage->PendingBagSlot = static_cast<std::uint8_t>(slot);
		TrafficManage->PendingItemId = static_cast<std::uint16_t>(value);
		return true;
	}
	// The battle field picks a bag item for the fighter whose turn it is; slot -1 takes the
	// first bag slot that holds it.
	static bool ChooseBattleItem(int slot, std::uint16_t itemId)
	{
		if (FightField == nullptr) return false;
		// Anything below 1 starts the search, 0 as well as -1. A search that finds nothing is
		// caught by the range test that follows, so ChooseItem receives a slot from 1 to 50.
		if (slot < 1) slot = Items().Things().FindItemSlot(itemId, false, 0);
		if (slot < 1 || slot > 50) return false;
		FightField->ChooseItem(itemId, slot);
		return true;
	}
	// The player keeps the leave-fight item's slot (memory 1, 77/0) or the battle throw's
	// (memory 2, 23/136) until the question is answered.
	static bool LeaveFightHandOff(bool answer, int slot, int memory)
	{
		if (orvel::Player == nullptr) return false;
		TPlayer &p = *orvel::Player;
		// Only memory 2 picks the battle throw. Any other number falls to the leave-fight item.
		const bool second = memory == 2;
		// When an answer is handed over, slot is no bag slot: 1 means yes and everything else
		// means no. The player already holds the real slot from the earlier call that stored it.
		if (answer) {
			if (second) p.AnswerBattleItemUse(slot == 1);
			else p.AnswerItemUse(slot == 1);
			return true;
		}
		// A slot outside the bag is stored as 0 and not refused, so a call with 0, -1 or 51
		// empties the memory.
		const auto kept = static_cast<std::uint8_t>(slot >= 1 && slot <= 50 ? slot : 0);
		(second ? p.BattleItemSlot : p.ItemUseSlot) = kept;
		return true;
	}
	// The fight test panel keeps the slot of a battle item waiting for the player's answer and
	// answers both questions. The medal: value 0 stores the slot (-1 only asks whether the
	// panel is there), 1 is the OK.
	bool BattleItemHandOff(ItemHandOff target, int slot, int value)
	{
		if (FightForm1 == nullptr) return false;
		if (target == ItemHandOff::VictoryMedal) {
			// A value of 1 confirms the medal whatever the slot is. With another value, slot 0
			// clears the pending item, 1 to 255 stores it, and a negative slot only reports that
			// the panel exists.
			if (value == 1) {
				FightForm1->ConfirmVictoryMedal();
			} else if (slot == 0) {
				FightForm1->ClearPendingItem();
			} else if (slot > 0 && slot <= 255) {
				FightForm1->PendingItemSlot = static_cast<std::uint8_t>(slot);
			}
			return true;
		}
		// The upper limit is what the panel's one-byte field can hold, not the size of the bag.
		if (slot < 1 || slot > 255) return false;
		// Stored before the question is asked, because the OK callback passes no slot and
		// UsePendingItem works from what the panel has kept.
		FightForm1->PendingItemSlot = static_cast<std::uint8_t>(slot);
		const std::string name
		    = FItem != nullptr && FItem->IndexOfId(static_cast<std::uint16_t>(value)) != 0
		    ? FItem->GetItemName(static_cast<std::uint16_t>(value))
		    : std::string {};
		TFightForm1 *panel = FightForm1;
		Ask("Want to use" + name + " ?", [panel] { panel->UsePendingItem(); }, [panel] { panel->ClearPendingItem(); });
		return true;
	}
	// Dispatches an item to whichever window or manager deals with the target. The tests run from
	// top to bottom and the first match returns. For most targets the result says whether the item
	// was taken, and a false usually means that the receiver is missing or the slot is out of
	// range; StorageFull uses the result for its own answer.
	bool HandTo(ItemHandOff target, int slot, int value) override
	{
		if (target == ItemHandOff::VictoryMedal || target == ItemHandOff::BattleItemAsk)
			return BattleItemHandOff(target, slot, value);
		if (target == ItemHandOff::StatusButtonBlinkStop) {
			// Answers true even when there is no bar or the button is not blinking, since then
			// there is nothing left to stop.
			TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
			if (bar != nullptr && bar->Buttons[1] != nullptr && bar->Buttons[1]->Blinking) bar->BlinkStatusButton(1);
			return true;
		}
		if (target == ItemHandOff::LeaveFightSlot || target == ItemHandOff::LeaveFightAnswer)
			return LeaveFightHandOff(target == ItemHandOff::LeaveFightAnswer, slot, value);
		// Slot -1 is a press on an item cell and not a use: the windows are raised and the answer
		// is false, so the item counts as not taken. Slots from 1 up are handled much further down
		// under the same target.
		if (target == ItemHandOff::TargetItem && slot == -1) return RaiseItemWindows(), false;
		// The helper's return value says whether the target belongs to it, and taken carries the
		// actual result. A target that it owns but refuses therefore ends here with false and is
		// not offered to the features below.
		if (bool taken = false; StoreHandTo(target, slot, value, taken)) return taken;
		if (bool taken = false; PartyHandTo(target, slot, value, taken)) return taken;
		if (bool taken = false; CraftingHandTo(target, slot, value, taken)) return taken;
		if (target == ItemHandOff::Emotion) return SocialExpressionButton(slot, value);
		if (target == ItemHandOff::RemoteControlItem) return AutoPlayRemoteItemUsed(slot), true;
		// A castle-building item asks to become the building's leader; the yes sends 88/12.
		if (target == ItemHandOff::CastleBuilding) return PlayerRoute().AskRouteItem(static_cast<std::uint16_t>(value)), true;
		if (target == ItemHandOff::BattleChooseItem) return ChooseBattleItem(slot, static_cast<std::uint16_t>(value));
		if (target == ItemHandOff::VehicleDeploy || target == ItemHandOff::VehicleBoard)
			return VehicleHandOff(target, slot, value);
		// Here the result answers the question in the target's name: true means that the storage
		// has no room. The value is the kind of storage, and all kinds but 16 are answered by the
		// housing side.
		if (target == ItemHandOff::StorageFull) {
			// The car case (holder kind 16) keeps its own cells.
			if (value != 16) return !HousingStorageHasRoom(value);
			// A missing car case counts as not full, and so does one with a free cell, cell 0
			// being the sign that none was found. Only a full case shows the notice.
			if (UseCarCaseForm == nullptr || UseCarCaseForm->FirstFreeCell() != 0) return false;
			Notice("It's full, can't add", 2000);
			return true;
		}
		if (target == ItemHandOff::FigureHotKey) {
			TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
			if (bar == nullptr) return false;
			// The slot holds a partner number in this case, with 0 for the player, who needs no
			// lookup.
			if (slot == 0) {
				bar->ApplyPendingToSelf();
				return true;
			}
			// Converts the partner number into the slot the partner stands in. A result of 0 means
			// no such partner, and the pending use is then left as it is.
			const std::uint8_t partnerSlot = LocalPlayer().PartnerSlotByNo(static_cast<std::uint8_t>(slot));
			if (partnerSlot == 0) return false;
			// The partner is chosen before the use is applied, because ApplyPendingToTarget is
			// given no partner of its own.
			Ingame().SetChosenPartnerSlot(partnerSlot);
			bar->ApplyPendingToTarget();
			return true;
		}
		if (target == ItemHandOff::CampTakeBack) {
			// The camp has its own limit of 75 slots, unlike the bag's 50 used by most other
			// targets.
			if (CampManage == nullptr || slot < 1 || slot > 75) return false;
			// The slot is kept with the camp manager before the message leaves, since the
			// message's own parameter is 0 and does not carry it.
			CampManage->RecoverSlot = static_cast<std::uint8_t>(slot);
			CampManage->AnnounceRecover = true;
			Send(65, 2, 0);
			return true;
		}
		// This helper has a single result, so a false may mean that the target is not its own or
		// that it declined. Either way the tests below still run, and an unmatched target ends
		// with false at the last one.
		if (HousingHandTo(target, slot, value)) return true;
		if (target == ItemHandOff::MallLinkedItem) return MallHandItem(slot, value);
		if (target == ItemHandOff::CityCommand) return OpenStrategicMapWithItem(slot);
		if (target == ItemHandOff::CityAction) return ArmCityItem(slot, value);
		if (target == ItemHandOff::VillageCard) return OpenVillageCard(slot);
		if (target == ItemHandOff::CarCaseCell) {
			// The target counts as handled even without the car case window; the item is then
			// simply not put anywhere.
			if (UseCarCaseForm != nullptr) UseCarCaseForm->PutItem(static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(value));
			return true;
		}
		if (target == ItemHandOff::Divorce) {
			if (MarryDivorce == nullptr || slot < 1 || slot > 50) return false;
			MarryDivorce->UseItem(static_cast<std::uint8_t>(slot));
			return true;
		}
		if (target == ItemHandOff::PhotoBook) {
			if (PotoBookForm == nullptr) return false;
			PotoBookForm->OpenFromItem();
			return true;
		}
		if (target == ItemHandOff::NoteBook) {
			if (NoteBook == nullptr) return false;
			NoteBook->Show();
			return true;
		}
		if (target == ItemHandOff::GodFeather) {
			if (GodFeatherForm == nullptr) return false;
			GodFeatherForm->OpenForItem(slot);
			return true;
		}
		if (target == ItemHandOff::Transfusion) {
			if (BalanceForm == nullptr) return false;
			BalanceForm->OpenFromBag();
			return true;
		}
		if (target == ItemHandOff::Gps) {
			if (GPSForm == nullptr) return false;
			// The mode is set before the window is opened, so that it opens for an item use.
			GPSForm->OpenMode = 1;
			GPSForm->OpenWithItem(static_cast<std::uint16_t>(value));
			return true;
		}
		if (target == ItemHandOff::AutoPlayCell) return AutoPlayCellActivated(slot, static_cast<std::uint16_t>(value));
		// The item used on a character: its mouse mode and target cursor until the click.
		if (target == ItemHandOff::TargetItem && slot >= 1) {
			if (Form1 == nullptr) return false;
			// Value 3 selects mouse mode 22 with cursor 19, any other value mode 20 with cursor
			// 18. Mode and cursor belong together, so a new kind of use needs both numbers
			// changed. The mode is set even if there is no cursor object.
			Form1->SetupMouse(value == 3 ? 22 : 20);
			if (Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(value == 3 ? 19 : 18);
			return true;
		}
		// The replenish strip of a bottle or of the memory drive.
		if (target == ItemHandOff::MagicBottleRefill) {
			// The refill targets answer true whether or not their window exists.
			if (MagicBottleForm != nullptr) MagicBottleForm->AutoReplenish();
			return true;
		}
		if (target == ItemHandOff::MemoryDriveRefill) {
			if (MemHddForm != nullptr) MemHddForm->StoreAllCards();
			return true;
		}
		if (target == ItemHandOff::RenameCard) {
			if (ChangeRoleName != nullptr) ChangeRoleName->ItemSlot = slot;
			return true;
		}
		if (target == ItemHandOff::WorldMap) {
			if (TMorla_WorldMapForm *map = IngameWindows().WorldMapForm) map->OpenFromItem(slot);
			return true;
		}
		if (target == ItemHandOff::RobotStyle) return UseRobotStyleTicket(slot), true;
		if (target == ItemHandOff::HotKeyItem) {
			if (HudWindows().HotKeyForm == nullptr) return false;
			// Slot -1 is the status window's double click putting the pointer back to normal.
			if (slot < 0) HudWindows().HotKeyForm->ClearPending();
			else HudWindows().HotKeyForm->BeginItemPlacing(static_cast<std::uint16_t>(value));
			return true;
		}
		if (target == ItemHandOff::RightMenu) {
			TPlayerRBForm *menu = IngameWindows().PlayerMenu;
			// The slot is checked before it indexes the cells. The item window must exist too, as
			// the menu opens at the screen position of the cell that was pressed.
			if (menu == nullptr || Jarvo_EquipForm2 == nullptr || slot < 1 || slot > 50) return false;
			const TPoint at = Jarvo_EquipForm2->Cells[static_cast<std::size_t>(slot)]->GetScreenPos();
			menu->OpenForItem(static_cast<std::uint8_t>(slot), value, at.X, at.Y);
			return true;
		}
		// The end of the chain: whatever has not matched by now and is not HotKeyPlace is answered
		// with false. A new target has to be tested above this line.
		if (target != ItemHandOff::HotKeyPlace || HudWindows().HotKeyForm == nullptr) return false;
		HudWindows().HotKeyForm->AssignItem(slot, static_cast<std::uint16_t>(value), true, -1);
		return true;
	}
	// The robot style ticket: the window keeps its slot and toggles for a player in robot
	// form, neither in a vehicle nor flying on a sky map.
	void UseRobotStyleTicket(int slot)
	{
		if (Ruvo_RobotStyle == nullptr || orvel::Player == nullptr) return;
		// Kept before the checks below, so an attempt that ends in a notice still leaves its
		// ticket slot in the window.
		Ruvo_RobotStyle->TicketSlot = slot;
		const TPlayer &p = *orvel::Player;
		// The item in equipment slot 12 decides whether the player counts as being in robot form.
		if (!TFItem::IsInSetTable(p.EquipSlotAt(12).ItemId)) return Notice(SwitchToRobotText, 2000);
		// Vehicle and flight are looked at only on a sky map. On other maps a player with vehicle
		// state 2 can still open the window.
		if (IsSkyMap(p.MapNo, false, false)) {
			if (p.VehicleState == 2) return Notice(ExitVehicleFirstText, 2000);
			if (IsFlying(HumanRuleView(p))) return Notice("Cant use while flying", 2000);
		}
		Ruvo_RobotStyle->ToggleShow();
	}
	void ShowFigureHead(int partnerNo, std::int32_t left, std::int32_t top, std::int32_t width, bool dim) override
	{
		if (const THuman *who = EquipHolder(HolderOfPartnerNo(partnerNo)))
			ShowEquipFigureHead(*who, partnerNo != 0, left, top, width, dim);
	}
	// Two display copies of the character, made at the first drawing: the body (motion 12)
	// under the dressed figure (motion 13).
	bool DrawFigures(int partnerNo, std::int32_t x, std::int32_t y) override
	{
		const THuman *who = EquipHolder(HolderOfPartnerNo(partnerNo));
		if (who == nullptr) return false;
		// Both copies are made together, so testing one is enough. This has to happen before the
		// NPC picture is tried, because DrawNpcPictureFigure draws with body_.
		if (!figure_) {
			body_ = std::make_unique<THuman>(-1);
			figure_ = std::make_unique<THuman>(-1);
		}
		// A partner shown as a single NPC picture is finished here, and the two layers below are
		// skipped. The player is never drawn this way.
		if (partnerNo != 0) {
			bool pointed = false;
			if (DrawNpcPictureFigure(*who, x + 108, y + 205, pointed)) return pointed;
		}
		// The copy is refreshed at each drawing and comes before the position and motion are set,
		// so that it cannot overwrite them.
		body_->CopyFrom(*who);
		const TEquip &part = who->EquipSlotAt(12);
		// The id is tested for 0 and for being known before its robot byte is read. A robot part
		// puts the body at x + 114 and not x + 103, which is 11 pixels further right.
		const bool robotPart = FItem != nullptr && part.ItemId != 0 && FItem->IndexOfId(part.ItemId) != 0
		    && FItem->GetRobotPartByte(part.ItemId) == 1;
		body_->ScreenX = x + (robotPart ? 114 : 103);
		body_->ScreenY = y + 205;
		body_->Motion = 12;
		body_->DrawBody(0, 1, 255, 255, 0);
		THuman &f = *figure_;
		f.CopyFrom(*who);
		f.MapObjectCode = -2;
		f.ScreenX = x + 110;
		f.ScreenY = y + 205;
		f.Motion = 13;
		// Cleared after the copy and before the drawing, so that the result below reflects this
		// drawing and not a mark brought over from the character.
		f.PointerOver = 0;
		// A character without lives left is drawn through the plain sprite call, which takes the
		// grey tint; the living one uses the window figure.
		if (who->GetAttr(attr::Lives) > 0)
			f.DrawWindowFigure();
		else
			f.DrawPlayerSprite(0, 1, 255, 255, kDeadFigureGrey);
		return f.PointerOver != 0;
	}
	void DrawLevelAt(int level, std::int32_t x, std::int32_t y) override
	{
		// Clamped before the cast to a byte, so a level of 300 is drawn as 255 and not as 44, and
		// a negative one as 0.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, false);
	}
	void DrawRankIcon(int rank, std::int32_t rankValue, std::int32_t x, std::int32_t y) override
	{
		hud::MainStatusValues().DrawRankIcon(rank, { x, y }, rankValue, 0, 2, { PointerX(), PointerY() });
	}
	void DrawGauge(int value, std::int32_t x, std::int32_t y) override
	{
		hud::MainStatusValues().DrawBar(100, value, { x, y });
	}
	// Without an input device the pointer is reported at 0, which callers cannot tell from a real
	// position at the screen's edge.
	int PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	int PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }
	bool CtrlDrag() const override { return ItemPressHadCtrl(); }
	std::uint8_t PictureMemoryMode() const override { return Form1 != nullptr ? Form1->MemoryMode : 0; }
	// The garage's stack (quantity modes 8 and 9) and its take-out, trying the neighbouring cells;
	// the stores' modes go to their windows.
	int StoreStack(int mode, int slot, int holder) const override
	{
		// Mode 8 asks here only for a recycle from the garage.
		if (mode == 9 || mode == 8)
			return slot >= 1 && slot <= 50 ? Garage().Things[static_cast<std::size_t>(slot)].Count : 0;
		// The points store's purchase takes at most a byte's worth.
		if (mode == kPointsQuantityMode) return 255;
		// The stall purchase window's goods record still offered.
		if (mode == 7) return StallRecordCount(slot);
		// All modes not answered above belong to the store windows. A mode added there must not
		// reuse a number that is caught earlier.
		return StoreStackOf(mode, slot, holder);
	}
	int StallWholeStack(int record) const override
	{
		// Only a record of mode 2 is reported as a whole stack. Any other mode, like a missing
		// record, gives 0.
		const StallGoodsRecord *r = StallRecord(record);
		return r != nullptr && r->Mode == 2 ? r->Count : 0;
	}
	void QuantityChosen(int mode, int slot, int holder, int amount) override
	{
		// An amount of 0 or less takes nothing out, but the mode still ends here and is not passed
		// on to the stores.
		if (mode == 9) {
			if (Zello_GarageForm != nullptr && amount > 0) Zello_GarageForm->TakeOut(slot, holder, amount, true);
			return;
		}
		if (mode == kPointsQuantityMode) {
			// The accessor returns a callback that may be empty, so it is tested before it is
			// called with the amount.
			if (PointsQuantityChosen()) PointsQuantityChosen()(amount);
			return;
		}
		if (mode == 7) {
			TZello_BuyItemStallForm *buy = Zello_BuyItemStallForm;
			// The record comes from the window's PendingRecord and not from the slot argument. If
			// the window was closed while the quantity was being entered, the choice is dropped.
			if (buy != nullptr && buy->Visible) buy->TakeFromStall(buy->PendingRecord, amount);
			return;
		}
		StoreQuantityChosen(mode, slot, holder, amount);
	}
	// The server still decides; the client only lifts its own map refusal for these ids.
	bool MedalMapException(std::int32_t playerId) const override
	{
		return std::find(medalIds_.begin(), medalIds_.end(), playerId) != medalIds_.end();
	}
	// The fighters as the hot-key bar walks them: a busy player, then the team leader down,
	// whichever comes first in slot order.
	BattleItemView BattleItems() const override
	{
		// Outside a battle the default view is returned, with no stop and nobody marked as busy.
		BattleItemView out;
		if (FightField == nullptr) return out;
		out.FieldKind = FightField->FieldKind();
		const HudWorld &hud = Hud();
		out.Acted = hud.ActingFighterActed();
		const bool leader = hud.PlayerLeadsTeam();
		const std::int32_t leaderId = hud.TeamLeaderId();
		for (const HudWorld::HotKeyFighter &f : hud.BattleFighters()) {
			if (f.Id == 0) continue;
			// The busy mark is gathered over all fighters while MedalStop keeps only the first
			// reason, so the loop must not end once a reason is found.
			out.OtherPlayerBusy = out.OtherPlayerBusy || f.OtherPlayerBusy;
			// If the player leads, a fighter of side 1 without HP counts. Otherwise it must be on
			// side 2 and carry the leader's id.
			const bool leaderDown = f.Hp == 0 && (leader ? f.Side == 1 : f.Side == 2 && f.Id == leaderId);
			// Reason 1 is a busy player and 2 a downed leader, and a fighter that is both gives 1.
			// With a downed leader in the first slot and a busy player in the second, MedalStop
			// stays 2 while OtherPlayerBusy still becomes true.
			if (out.MedalStop == 0 && (f.OtherPlayerBusy || leaderDown)) out.MedalStop = f.OtherPlayerBusy ? 1 : 2;
		}
		return out;
	}
	void EndBattleItemTurn() override
	{
		// The order matters: the command is taken from the acting fighter's cell before the
		// message goes out, and it is dropped only afterwards. Ending the turn comes last, because
		// the steps before it still refer to the acting fighter.
		HudWorld &hud = Hud();
		hud.CommandFromActingFighterCell();
		Send(50, 2, 0);
		hud.DropActingFighterCommand();
		hud.SetCursorKind(0);
		hud.EndActingFighterTurn();
	}

private:
	// Read once, when the host is constructed. A change of the environment variable while the
	// client runs has no effect.
	std::vector<std::int32_t> medalIds_ = MedalMapIds();
	std::unique_ptr<THuman> body_, figure_;

	// Character and DrawNpcPictureFigure both use this test, so what the window is told about the
	// figure agrees with the way it is drawn.
	static bool IsSpriteFigure(const rNpcRec &record) { return (record.Type == 11 || record.Type == 12) && record.Word122 == 0; }
	// A partner of such an NPC stands as one sprite: the picture of the NPC it is
	// transformed into, else its own NPC's standing picture. False when it is none.
	bool DrawNpcPictureFigure(const THuman &who, std::int32_t x, std::int32_t y, bool &pointed)
	{
		if (FNpc == nullptr || who.Id > 0xFFFF || FNpc->IndexOfId(static_cast<std::uint16_t>(who.Id)) == 0) return false;
		const rNpcRec &record = FNpc->GetNpcRecord(static_cast<std::uint16_t>(who.Id));
		if (!IsSpriteFigure(record)) return false;
		const std::uint16_t shape = who.TransformNpcId;
		// A transformed partner uses the picture of the other NPC as it is, its own picture is
		// shifted by 2000. An NPC with PicWord 150 gives 2150, or 300 when transformed into a
		// known NPC whose PicWord is 300. An unknown shape falls back to the NPC's own picture.
		const std::int32_t picture = shape != 0 && FNpc->IndexOfId(shape) != 0 ? FNpc->GetNpcRecord(shape).PicWord
		                                                                       : record.PicWord + 2000;
		body_->CopyFrom(who);
		body_->ScreenX = x;
		body_->ScreenY = y;
		body_->Motion = 11;
		// If no sprite set is found for the picture, nothing is drawn and pointed keeps the
		// caller's value. The method still answers true, so the layered figure is not drawn in its
		// place.
		if (Trole_show *show = RoleShowForPicNo(picture, "001"))
			pointed = show->Draw(picture, body_->Motion, body_->FrameCount, body_->FrameNo, *body_, 0, 255, 1, 255, 0,
			    false, 0, 0);
		return true;
	}
	// The bars' and rows' values: EXP within the level, power, rank and the combat values,
	// the player's with its timed bonuses.
	static void FillShownValues(const THuman &who, bool isPlayer, ShownCharacter &out)
	{
		// The player's own experience field is preferred, and 0 in it counts as not filled.
		// Partners, and a player with 0 there, use the EXP attribute.
		const std::uint32_t exp = isPlayer && orvel::Player != nullptr && orvel::Player->Experience != 0
		    ? orvel::Player->Experience
		    : static_cast<std::uint32_t>(who.GetAttr(attr::Exp));
		if (const auto progress = hud::ExpProgressOf(hud::MainStatusValues().Rules, who.Level, exp,
		        static_cast<std::uint8_t>(who.GetAttr(attr::Rebirth)))) {
			out.ExpRatio = progress->fraction;
			out.ExpReached = progress->reached;
			out.ExpNeed = progress->need;
		}
		out.Power = who.GetAttr(kPowerCode);
		out.Rank = static_cast<std::uint8_t>(who.GetAttr(kRankCode));
		out.RankValue = who.GetAttr(kRankValueCode);
		// Relies on the five combat codes following each other from attr::Atk on: i = 1 reads Atk
		// itself and i = 5 reads Atk + 4. The timed bonuses count from 0 and are therefore read at
		// i - 1.
		for (std::size_t i = 1; i <= 5; ++i) {
			out.Combat[i] = who.GetAttr(static_cast<std::uint8_t>(attr::Atk + i - 1));
			if (isPlayer && orvel::Player != nullptr) out.CombatExtra[i] = orvel::Player->TimedStatBonuses[i - 1];
			if (isPlayer) out.CombatBoosted[i] = PlayerBoosts().BuffLevel(static_cast<int>(i)) == 1;
		}
	}
	// A partner's cage, the value beside its lives and whether a riding pet's EXP may go to it.
	static void FillShownPartner(const THuman &who, ShownCharacter &out)
	{
		// A character that is no TFollowNpc gives null. It then counts as not caged, and its EXP
		// as not convertible at the end.
		const auto *partner = dynamic_cast<const TFollowNpc *>(&who);
		out.Caged = partner != nullptr && partner->Caged != 0;
		if (who.Id > 0xFFFF) return;
		const auto npc = static_cast<std::uint16_t>(who.Id);
		const bool follower = who.Kind == 4 || who.Kind == 14 || who.Kind == 24;
		if (follower && TFNpc::IsNpcFixedListB(npc)) out.CareBonus = TRuvo_exTrainForm::SkillBonus();
		// The first match decides, so a pet gets -2 even if its id is also in one of the groups
		// below. For the last group a skill level of 5 gives 20. A partner outside all three keeps
		// the default.
		if (PetKindOfNpcId(who.Id) != 0)
			out.PartnerValue = -2; // no message fills a pet's value byte
		else if (TFNpc::IsNpc14272Group(npc))
			out.PartnerValue = 100;
		else if (TFNpc::IsNpcFixedListA(npc))
			out.PartnerValue = 4 * PlayerFixedListSkillLevel();
		if (FNpc == nullptr || FNpc->IndexOfId(npc) == 0) return;
		const std::uint8_t kind = FNpc->GetNpcRecord(npc).Byte89;
		// The NPC must be of one of the two kinds and tradeable, and the partner must not have
		// used its conversion yet. All of these have to hold.
		out.ExpConvertible = (kind == 1 || kind == 8) && FNpc->IsNpcTradeable(npc) && partner != nullptr
		    && partner->ConversionUsed == 0;
	}

	// The partner slot of a partner number (0 the player, -1 none).
	static int HolderOfPartnerNo(int partnerNo)
	{
		// The player is answered before the global pointer is looked at, so number 0 works without
		// it.
		if (partnerNo == 0) return 0;
		if (orvel::Player == nullptr || partnerNo < 1 || partnerNo > 10) return -1;
		const int slot = orvel::Player->PartnerSlotByNo(static_cast<std::uint8_t>(partnerNo));
		// The lookup reports a missing partner as 0, but here 0 stands for the player. Without the
		// change to -1 a partner that is not there would be shown with the player's values and
		// equipment.
		return slot != 0 ? slot : -1;
	}

	// ORVEL_MEDAL_MAP_IDS: comma-separated player ids; unset keeps 54 and 55.
	static std::vector<std::int32_t> MedalMapIds()
	{
		const char *value = std::getenv("ORVEL_MEDAL_MAP_IDS");
		// Only an unset variable gives the two defaults. A variable that is set but empty skips
		// the loop and returns an empty list, which allows no exception at all.
		if (value == nullptr) return { 54, 55 };
		std::vector<std::int32_t> ids;
		std::string_view rest(value);
		while (!rest.empty()) {
			const std::size_t comma = rest.find(',');
			const std::string_view part = rest.substr(0, comma);
			std::int32_t id = 0;
			const auto parsed = std::from_chars(part.data(), part.data() + part.size(), id);
			// A part counts only if it is a number from its first to its last character. From
			// "54,5x,7" the list gets 54 and 7. Empty parts, numbers too large for 32 bits and
			// parts with a leading space are skipped without a message.
			if (parsed.ec == std::errc {} && parsed.ptr == part.data() + part.size()) ids.push_back(id);
			// The last part has no comma behind it, so the loop must stop here; npos + 1 would
			// wrap round to 0 and the same part would be read for ever.
			if (comma == std::string_view::npos) break;
			rest.remove_prefix(comma + 1);
		}
		return ids;
	}
};

// Lives as long as the program, which lets the item window context hold a plain pointer to it.
ShellItemWindowHost gShellItemWindowHost;

// A text that replaces the window's own for a single 8/1 message. Empty means that there is no
// replacement.
std::string OneAttributeText;

// Kinds 5, 8 and 12: the status window's attribute text, the system window's return point
// and the other small windows' fields, each from its own window.
class ItemWindowSmallSendState final : public net::SmallSendState {
public:
	// The own state the friend list's state menu chose.
	std::uint8_t FriendOnlineState() override { return Brelo_ICQList != nullptr ? Brelo_ICQList->OwnState : 0; }
	std::string BookCaseText() override { return BookCaseRequest(); }
	std::string BookDeskText() override { return BookDeskRequest(); }
	std::uint8_t TimeEffectFirstSwitch() override { return TimeEffectBonusExpMark(); }
	std::uint8_t TimeEffectSecondSwitch() override { return TimeEffectPersonalExpMark(); }
	std::uint8_t SystemMenuChoice() override
	{
		const TJarvo_SystemForm *system = SystemWindow();
		return system != nullptr ? system->ReturnPoint : 0;
	}
	// The skill record window's pending text, set by each caller just before 5/18.
	std::string SkillRecordCode() override { return SkillRecordPendingText(); }
	std::string AttributePointsText() override
	{
		// Taking the text also empties it, so the next message goes back to the PointMessage of
		// the equipment window.
		if (!OneAttributeText.empty()) return std::exchange(OneAttributeText, std::string {});
		return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PointMessage : std::string {};
	}
	std::string DebugCommandText() override
	{
		const TKestu_DebugMenu *menu = HudWindows().DebugMenu;
		return menu != nullptr ? menu->Body1 : std::string {};
	}
};

} // namespace

// Sends one attribute message with the given text in place of the window's. The text is put in the
// shared variable first, because SendMessage has no argument for it and the send state is asked
// for it through AttributePointsText.
void SendAttributeTextOnce(std::string text)
{
	OneAttributeText = std::move(text);
	if (net::FConnect != nullptr) net::FConnect->SendMessage(8, 1, 0);
	// Needed when nobody took the text, for example without a connection. It would otherwise
	// replace the text of a later, unrelated attribute message.
	OneAttributeText.clear();
}

namespace {

// Slot 0 is reported when the equipment window does not exist.
std::uint8_t EquipUseSlot() { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->UseSlot : 0; }

// Kinds 25 and 26: the status window's use slot, the trade managers' targets, the express
// request, the item and furniture trade windows' offers and actions, and the partner
// trade window's answer.
class ItemWindowTradeSendState final : public net::TradeSendState {
public:
	std::int32_t TradeTargetId() override { return StoreTradeTargetId(); }
	std::string TradeGoldText() override
	{
		// Only the window itself is tested. Its gold editor must exist for as long as the window
		// does.
		return Zello_TradeItemForm != nullptr ? Zello_TradeItemForm->OwnGoldEditor->Text : std::string {};
	}
	std::vector<std::uint8_t> TradeOfferSlots() override
	{
		// Returned as a copy, so the message is built from the offer as it stands at the moment of
		// the call.
		return Zello_TradeItemForm != nullptr ? Zello_TradeItemForm->OfferString : std::vector<std::uint8_t> {};
	}
	std::uint8_t TradeState() override { return Zello_TradeItemForm != nullptr ? Zello_TradeItemForm->Action : 0; }
	std::int32_t PartnerTradeTargetId() override { return StorePartnerTradeTargetId(); }
	std::string PartnerTradeGoldText() override { return StorePartnerTradeGold(); }
	std::uint8_t PartnerTradePartner() override { return StorePartnerTradeSlot(); }
	std::uint8_t PartnerTradeState() override { return StorePartnerTradeAction(); }
	std::int32_t UtensilTradeTargetId() override { return StoreUtensilTradeTargetId(); }
	std::string UtensilTradeBody() override
	{
		return Zello_TradeUtensilForm != nullptr ? Zello_TradeUtensilForm->OfferString : std::string {};
	}
	std::uint8_t UtensilTradeState() override
	{
		return Zello_TradeUtensilForm != nullptr ? Zello_TradeUtensilForm->Action : 0;
	}
	std::string ExpressRequest() override { return StoreExpressRequest(); }
	std::int32_t LoverReceiverId() override { return Doska_SendLoverForm != nullptr ? Doska_SendLoverForm->TargetId : 0; }
	std::uint8_t TradeUseSlot() override { return EquipUseSlot(); }
	std::int32_t GoldFormAmount() override { return GoldForm != nullptr ? GoldForm->Amount : 0; }
	// The consignment window's two amount boxes: into the box (26/3) and out of it (26/4).
	std::string SaleAmountText1() override
	{
		return Hobra_SaleMenu != nullptr ? Hobra_SaleMenu->GoldAmountEditor->Text : std::string {};
	}
	std::string SaleAmountText2() override
	{
		return Hobra_SaleMenu != nullptr ? Hobra_SaleMenu->BoxAmountEditor->Text : std::string {};
	}
};

// Both send states are static objects, because the connection is given their bare addresses and
// does not get ownership through them.
ItemWindowSmallSendState gItemWindowSmallSendState;
ItemWindowTradeSendState gItemWindowTradeSendState;

} // namespace

void InstallItemWindows()
{
	// The context is filled and set before the window classes are registered, so a window made
	// from them can rely on it. FItem is read at this moment: if the item table were assigned
	// later, the context would not follow.
	ItemWindowContext context;
	context.Host = &gShellItemWindowHost;
	context.Items = FItem;
	context.Things = &Items().Things();
	context.Equip = &Items().Equip();
	context.Lists = &Items().Lists();
	context.Drag = &Items().Drag(0);
	context.Utensils = &Utensils();
	SetItemWindowContext(context);
	RegisterItemWindowClasses();
	RegisterPopupWindowClasses();
	InstallStoreWindows();
}

void InstallItemWindowSendStates(net::TFConnect &connect)
{
	connect.Sources().small = &gItemWindowSmallSendState;
	connect.Sources().trade = &gItemWindowTradeSendState;
	InstallStoreSendStates(connect);
	// The reader captures nothing and looks at the equipment window at each call. It can therefore
	// be set before the window exists, and until then it returns the default choices.
	SetEquipFormUseReader([] {
		net::EquipFormUse use;
		if (const TJarvo_EquipForm2 *form = Jarvo_EquipForm2) {
			use.useSlot = form->UseSlot;
			use.choice1 = form->ChoiceIndex;
			use.choice2 = form->AddIndex;
		}
		return use;
	});
}

void RegisterItemWindowReceive(net::ReceiveRegistry &registry)
{
	// Item and store windows enter their routes in the same registry.
	RegisterItemWindowRoutes(registry);
	RegisterStoreWindowReceive(registry);
}

// Like the other small entry points for this window below, it does nothing while the window does
// not exist, so callers need no test of their own.
void MarkEquipWindowForEntry()
{
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->EntryMark = 1;
}

void EquipWindowFrame()
{
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->FrameStep();
}

void ToggleEquipWindow()
{
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ToggleVisible();
}

void ClearEquipWindowGrid()
{
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ClearGrid();
}

void ShowEquipWindowCells()
{
	if (Jarvo_EquipForm2 == nullptr) return;
	// Cells are numbered from 1, so index 0 is left out. Each cell is tested on its own, and a
	// missing one is skipped.
	for (std::size_t i = 1; i <= 50; ++i)
		if (THobra_EquipImage *cell = Jarvo_EquipForm2->Cells[i]) cell->Visible = true;
}

// Appends one line of text for each thing shown and never clears out, so the caller can gather
// several descriptions in one string. The button and the pack are described even when the
// equipment window is closed; everything after the visibility test needs it open.
void DescribeStatusWindow(std::string &out)
{
	// The main bar's status button calls for the window while it blinks.
	if (const TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
	    bar != nullptr && bar->Buttons[1] != nullptr && bar->Buttons[1]->Blinking)
		out += "status-button blinking\n";
	// Empty cells leave no line. Cell 3 holding 5 of item 1201 at a size of 32 by 32 gives
	// "pack-cell 3 1201 5 32x32".
	if (const TZello_MiniThingGridForm *pack = Zello_MiniThingGridForm; pack != nullptr && pack->Visible)
		for (int i = 1; i <= TZello_MiniThingGridForm::kCells; ++i)
			if (const THobra_EquipImage &cell = *pack->Cells[static_cast<std::size_t>(i)]; cell.ItemId != 0)
				out += "pack-cell " + std::to_string(i) + " " + std::to_string(cell.ItemId) + " "
				    + std::to_string(cell.Count) + " " + std::to_string(cell.Width) + "x" + std::to_string(cell.Height)
				    + "\n";
	const TJarvo_EquipForm2 *form = Jarvo_EquipForm2;
	if (form == nullptr || !form->Visible) return;
	for (int i = 1; i <= 50; ++i) {
		const THobra_EquipImage &cell = *form->Cells[static_cast<std::size_t>(i)];
		if (cell.ItemId == 0) continue;
		out += "status-cell " + std::to_string(i) + " " + std::to_string(cell.ItemId) + " " + std::to_string(cell.Count)
		    + " " + std::to_string(cell.Width) + "x" + std::to_string(cell.Height) + "\n";
	}
	// The worn icons are numbered 1 to 6 and listed only where they hold an item, so the numbers
	// in the text may have gaps.
	for (int p = 1; p <= 6; ++p)
		if (const THobra_EquipImage &icon = *form->LookIcons[static_cast<std::size_t>(p)]; icon.ItemId != 0)
			out += "status-worn " + std::to_string(p) + " " + std::to_string(icon.ItemId) + "\n";
	// The robot's shown icons (1..6 never show).
	for (int s = 7; s <= 12; ++s)
		if (const THobra_EquipImage &icon = *form->EquipIcons[static_cast<std::size_t>(s)]; icon.ItemId != 0)
			out += "status-robot " + std::to_string(s) + " " + std::to_string(icon.ItemId) + "\n";
	// The free points come from the host's snapshot, and the five points still pending in the
	// window follow on the same line. With 7 free points, 2 pending on the second stat and 1 on
	// the fifth, it reads "status-points 7 0 2 0 0 1".
	out += "status-points " + std::to_string(gShellItemWindowHost.Player().FreePoints);
	for (int i = 1; i <= 5; ++i)
		out += " " + std::to_string(form->PendingPoints[static_cast<std::size_t>(i)]);
	out += "\n";
	// The head window drawn beside the window while the pointer rests on the figure.
	if (const TWenki_BattleHeadForm *head = Wenki_BattleHeadForm;
	    head != nullptr && form->FigureHovered && form->Page != 3 && head->PicNo != 0)
		out += "status-head picture " + std::to_string(head->PicNo) + (head->UseSpriteSet != 0 ? " sprite-set" : "")
		    + " " + std::to_string(head->Left) + "," + std::to_string(head->Top) + " " + std::to_string(head->Width)
		    + "x" + std::to_string(head->Height) + "\n";
}

void ResetEquipWindow()
{
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Reset();
}

} // namespace orvel
