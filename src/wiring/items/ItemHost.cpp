// The item model in the running client.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "features/housing/TChangeBody.h"
#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_Player.h"
#include "features/housing/TChangeCampForm.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TMagicMap.h"
#include "actors/Kestu_HumManage.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/party/INNManage.h"
#include "features/skills/SkillTreeViewForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "items/EquipHost.h"
#include "items/Hobra_Equip.h"
#include "items/ItemSendSource.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_BankThing.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/ObtItemForm.h"
#include "items/windows/Sarni_Menu.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "rules/EquipChecks.h"
#include "rules/ItemSetRules.h"
#include "rules/TimedBoosts.h"
#include "rules/TimedEffects.h"
#include "rules/MapNumberRules.h"
#include "rules/NumberDrawing.h"
#include "rules/PetBonds.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/ResultNotices.h"
#include "rules/SmallFunctions.h"
#include "rules/RuleActors.h"
#include "rules/TCalculator.h"
#include "shell/AutoPlayShell.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellStoreWindows.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "tools/Hobra_DebugGetItem.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/items/EquipHost.h"
#include "world/IdKinds.h"
#include "world/Lorvi_SceneEffect.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/party/PartyWiring.h"
#include "features/party/PartyCommon.h"
#include "wiring/features/travel/GuideBookWiring.h"
#include "wiring/features/social/SocialWiring.h"
#include "wiring/features/village/VillageWiring.h"
#include "features/village/Yorva_Architecture.h"
#include "features/social/PotoBookForm.h"
#include "features/trade/Cirva_BuyUtensilForm.h"
#include "features/trade/PiggyForm.h"
#include "features/crafting/PlierForm.h"
#include "features/crafting/RepairForm.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "wiring/items/ContainerItems.h"

namespace orvel {

namespace {
// The sky map, whose music follows whether the player flies.
constexpr std::uint16_t kSkyMusicMap = 60016;

// The dialogue box of the item model's questions, short texts and choices; the main
// dialogue box, which the notices keep below, stays free for talk.
TJarvo_TalkMsgFormPlus *ItemDialogue()
{
	// The cast gives null both when the directory holds no window under this name and when the
	// window is of another type, so each caller tests the result and drops its question, text or
	// choice if there is no box.
	return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(kSecondDialogue));
}
} // namespace

// What the item model asks of the client. The player, map and battle facts come from the
// world table the characters and the map fill; facts whose owners have not landed answer
// as a fresh player would (no pets, no counters, nothing used this week).
class ItemShellHost final : public ItemHost,
                            public ItemPlayerState,
                            public ItemRules,
                            public ItemUseState,
                            public GroundScene,
                            public EquipHost {
public:
	// Set and cleared by ItemShell::Attach. While it is null, After has no loop to post to and
	// drops its action instead of running it at once.
	TForm1 *form = nullptr;
	TPlayerItems *lists = nullptr;
	const TFItem *items = nullptr;

	// ItemHost
	int PicIndexOf(const std::string &name) const override
	{
		// Without a picture cache the answer is -1 rather than 0, so a caller must test for a
		// negative index before using it.
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicIndex(name) : -1;
	}
	void Notice(std::string_view text, int ms) override { ShowNoticeText(text, ms); }
	void ModalNotice(std::string_view text, int ms) override { ShowNoticeText(text, ms, true); }
	void MidNotice(std::string_view text, int ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(text, ms, false, false);
	}
	void ChatLine(std::string_view text, int channel) override
	{
		// The line is spoken by the local player's own id, while SystemLine below passes speaker 0
		// and channel 0. The channel is cut to one byte, so it has to stay within 0..255.
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm)
			chat->AddMessage(static_cast<std::int32_t>(LocalPlayer().Id), text, static_cast<std::uint8_t>(channel));
	}
	void SystemLine(std::string_view text) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm) chat->AddMessage(0, text, 0);
	}
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		// When the box is missing, neither onOk nor onCancel runs. Code that must go on after a
		// question therefore can't rely on one of the two being called.
		if (TJarvo_TalkMsgFormPlus *box = ItemDialogue())
			box->ShowMessage(text, false, std::move(onOk), std::move(onCancel));
	}
	void DialogueText(std::string_view text, int ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = ItemDialogue()) box->ShowText(text, ms, false, false);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void After(int ms, std::function<void()> action) override
	{
		// The delay must not be negative: the cast to an unsigned number would turn -1 into
		// 4294967295 ms. The action runs later from the main loop, so whatever it captures has to
		// live until then.
		if (form != nullptr)
			form->GetPlatform().GetLoop().PostDelayed(static_cast<std::uint32_t>(ms), std::move(action));
	}
	double Now() const override { return platform::Now(); }
	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	// Goes back through the global shell to the ground manager that sits beside this host in
	// Parts. It may be called only once Items() has finished building, since entering that
	// function again during its construction is undefined.
	void FlyEventItem(std::uint16_t itemId) override { Items().Ground().StartEventItemFlight(itemId); }
	// The battle field's count of items won: it is listed among the battle field's fields,
	// raised by 1 for each 23/203 while a field exists, but nothing reads it (searched "items
	// won" and every reader of the battle field's fields), so it is not kept.
	void CountWonItem() override { }
	std::uint16_t ExtraStoreItem(int entry) const override
	{
		// Entries count from 1 and kEntries itself is a valid index, so the test is inclusive at
		// both ends. Item id 0 is the answer for a missing window and for an entry out of range.
		if (ObtItemForm == nullptr || entry < 1 || entry > TObtItemForm::kEntries) return 0;
		return ObtItemForm->Entries[static_cast<std::size_t>(entry)].ItemId;
	}
	void ReplaceExtraStoreItem(int entry, std::uint16_t newId) override
	{
		if (ObtItemForm == nullptr || entry < 1 || entry > TObtItemForm::kEntries) return;
		// The id and its companion value are written together: a real id such as 20001 stores {
		// 20001, 1 }, while id 0 stores { 0, 0 } and so empties the entry. Rebuild follows so that
		// the window works from the new entries.
		ObtItemForm->Entries[static_cast<std::size_t>(entry)] = { newId, static_cast<std::uint8_t>(newId != 0 ? 1 : 0) };
		ObtItemForm->Rebuild();
	}
	std::string InnRecordName(int record) const override
	{
		// Record 0 is valid and only negative numbers are turned away. The test has to come before
		// the cast, because -1 as a size_t would become a huge index.
		return INNManage != nullptr && record >= 0 ? INNManage->Partner(static_cast<std::size_t>(record)).name
		                                           : std::string {};
	}
	std::uint16_t InnWornItem(int record, int entry) const override
	{
		if (INNManage == nullptr || record < 0 || entry < 0) return 0;
		return INNManage->WornItem(static_cast<std::size_t>(record), static_cast<std::size_t>(entry));
	}
	void ReplaceInnWornItem(int record, int entry, std::uint16_t newId) override
	{
		if (INNManage == nullptr || record < 0 || entry < 0) return;
		INNManage->SetWornItem(static_cast<std::size_t>(record), static_cast<std::size_t>(entry), newId);
	}
	void RefreshUtensilBuyWindow() override
	{
		// A hidden window is left alone along with its choice; the refresh is done only for one
		// that is on screen.
		if (Cirva_BuyUtensilForm == nullptr || !Cirva_BuyUtensilForm->Visible) return;
		Cirva_BuyUtensilForm->ClearChoice();
		Cirva_BuyUtensilForm->MarkBagCells();
	}
	void RebuildItemPopUp() override
	{
		// Only raises a flag, so the pop-up is not rebuilt inside this call and several requests
		// in a row cost no more than one.
		if (PopInfoForm != nullptr) PopInfoForm->Rebuild = 1;
	}
	void DropExpressEntries(int slot) override
	{
		if (Cirva_ExpressForm == nullptr) return;
		// The loop does not stop at the first match, since the same slot may stand in more than
		// one entry. With slot 4, the entries 4, 7, 4 become 0, 7, 0; the others keep their
		// places.
		for (std::uint8_t &entry : Cirva_ExpressForm->SendEntries)
			if (entry == slot) entry = 0;
	}

	// ItemPlayerState
	bool InBattle() const override { return LocalFightState() != 0; }
	bool IsUsedThisWeek(std::uint16_t itemId) const override { return PlayerResults().UsedThisWeek(itemId); }
	std::string Name() const override { return LocalPlayer().Name; }
	std::string PartnerName(int slot) const override
	{
		// Slots below 1 are not partners, so they give an empty name without asking for a holder.
		const THuman *partner = slot >= 1 ? EquipHolder(slot) : nullptr;
		return partner != nullptr ? partner->Name : std::string {};
	}
	bool HasPartnerNumber(std::uint16_t no) const override
	{
		// The range test protects the cast to a byte: number 257 would otherwise narrow to 1 and
		// be answered as if partner number 1 had been asked for.
		return no >= 1 && no <= 10 && LocalPlayer().PartnerSlotByNo(static_cast<std::uint8_t>(no)) != 0;
	}
	int BodyType() const override { return LocalPlayer().BodyType; }
	std::uint8_t Level() const override { return LocalPlayer().Level; }
	std::int32_t MapX() const override { return LocalPlayer().MapX; }
	std::int32_t MapY() const override { return LocalPlayer().MapY; }
	// The kind is worked out from the player's id, not from the map number, whatever the method's
	// name suggests.
	int MapKind() const override { return IdKindOf(static_cast<std::int32_t>(LocalPlayer().Id)); }
	int MinigameNumber() const override { return SportGameNo(); }

	// ItemRules
	bool IsHouseMap() const override { return orvel::IsHouseMap(LocalPlayer().MapNo); }
	int HouseArea() const override { return LocalPlayer().HouseArea; }
	bool IsItemActionLocked(int action) override { return orvel::IsItemActionLocked(action, true, 0); }
	// Standing in the water is the figure pass's InBath, but the other hot-spring flag (a map
	// with baths, BathMap) and the open tent's item are named as player fields only: no
	// message or Part sets them (searched the item-use and player Parts and the received
	// messages' index), so the refusals never apply.
	bool InHotSpringWater() const override { return false; }
	std::uint16_t OpenTentItem() const override { return 0; }
	bool HasOnlineTime() const override { return LocalPlayer().OnlineTimeReached != 0; }
	std::int64_t ContainerPoints(std::uint16_t containerId) const override
	{
		return wiring::items::ContainerStoredAmount(containerId);
	}
	void FillContainer(std::uint16_t containerId, std::uint8_t sourceSlot) override
	{
		wiring::items::FillContainerFromSlot(containerId, sourceSlot);
	}
	void SetPurseText(std::string text) override
	{
		if (PurseForm != nullptr) PurseForm->Command = std::move(text);
	}

	// ItemUseState
	int PartnerSlotByNo(int no) const override
	{
		// Turns a partner number, 1..10, into the slot where that partner now stands. Slot 0 means
		// there is no such partner, and numbers out of range get the same answer.
		return no >= 1 && no <= 10 ? LocalPlayer().PartnerSlotByNo(static_cast<std::uint8_t>(no)) : 0;
	}
	// The partner's own fields, as its partner record keeps them.
	UsePartner Partner(int slot) const override
	{
		// Copies the partner into a plain record, so the item rules see a snapshot and later
		// changes to the partner don't reach it. An unknown slot gives a default record instead of
		// a failure.
		const THuman *who = slot >= 1 ? EquipHolder(slot) : nullptr;
		if (who == nullptr) return {};
		UsePartner p;
		p.NpcId = who->Id;
		p.Name = who->Name;
		p.Hp = who->Hp;
		p.MaxHp = who->MaxHp;
		p.Sp = who->Sp;
		p.MaxSp = who->MaxSp;
		p.NpcType = who->NpcType;
		p.PetKind = PetKindOfNpcId(who->Id);
		p.Lives = who->GetAttr(attr::Lives);
		// These fields exist only on a TFollowNpc. For any other kind of figure the cast gives
		// null and the record keeps its default values for them.
		if (const auto *partner = dynamic_cast<const TFollowNpc *>(who)) {
			p.ItemUseFlag = partner->HireKind;
			p.OwnFatigue = partner->Fatigue;
			p.ChangedLook = partner->AlteredLookId;
			// The number of counters copied is set by the partner's list, so the record's array
			// must be at least as long; keep the two sizes in step when either changes.
			std::copy(partner->MaidCounters.begin(), partner->MaidCounters.end(), std::begin(p.MaidCounters));
		}
		// The NPC table is looked up by a 16-bit id. An id of 65537 would narrow to 1 and read
		// some other NPC's record, so both lookups below are made only when the id fits and the
		// table exists.
		const bool npcKnown = FNpc != nullptr && who->Id <= 0xFFFF;
		const auto npc = static_cast<std::uint16_t>(who->Id);
		p.Mercenary = npcKnown && FNpc->GetMercenaryCode(npc) != 0;
		// A special pet keeps a fatigue of its own instead of its pet kind's care value.
		p.SpecialPet = npcKnown && FNpc->GetNpcByte105(npc) != 0 && TFNpc::IsNpcFixedListB(npc);
		return p;
	}
	int PetCare(int petKind, int field) const override { return PetBondTable().At(petKind, field); }
	std::int32_t Hp() const override { return LocalPlayer().Hp; }
	std::int32_t MaxHp() const override { return LocalPlayer().MaxHp; }
	std::int32_t Sp() const override { return LocalPlayer().Sp; }
	std::int32_t MaxSp() const override { return LocalPlayer().MaxSp; }
	std::int32_t Gold() const override { return LocalPlayer().Gold; }
	// 23/175, 23/176: the permanent pill counts, kept 1..5 in the stats' order.
	int StatPill(int stat) const override
	{
		// The caller counts stats from 0 and the stored list from 1, hence the added 1: stat 0
		// reads entry 1 and stat 4 reads entry 5. A stat out of range counts as no pills taken.
		return stat >= 0 && stat < TPlayerBoosts::StatPillCount ? PlayerBoosts().StatPills[static_cast<std::size_t>(stat + 1)] : 0;
	}
	// The accumulated bonus minutes are named as a player counter (at most 1,440), but no
	// message or Part sets them (searched "bonus minutes" and the kind-5 counters), so a use
	// never counts any.
	int BonusMinutes() const override { return 0; }
	int TeamState() const override { return LocalPlayer().TeamState; }
	// 5/25 mode 6: a prop of the same type is in use.
	bool SameTypeEffect() const override { return PlayerSmall().PropInUse != 0; }
	// The lantern flag is named by the item-use rules only; no message sets it (searched the
	// received messages' index and the player's fields), so it stays clear.
	bool LanternOn() const override { return false; }
	// 23/106: the island status runs.
	bool IslandTraining() const override { return PlayerBoosts().IslandStatus != 0; }
	// The hot-spring bag of item 34117 is the spa pack 5/16 starts and ends.
	bool HotSpringBagUsed() const override { return PlayerEffects().SpaPackInUse(); }
	bool CityAttacked() const override { return PlayerSmall().CityAttacked != 0; }
	bool IsCityMap() const override { return orvel::IsCityMap(LocalPlayer().MapNo); }
	bool IsCastleEditMap() const override { return orvel::IsCastleEditMap(LocalPlayer().MapNo); }
	// The training areas are the fixed map list the island status also tests.
	bool IsTrainingAreaMap() const override { return SpecialItemSlot(LocalPlayer().MapNo) != 0; }
	// The current map's mining spots, as the scene's event file lists them.
	bool HasMiningSpot() const override { return EventManage != nullptr && EventManage->Scene.MineCount != 0; }
	bool InterServerLink() const override { return OnInterserver(); }
	// The blue card farm (building 149) stands among the player's buildings.
	bool HasBuildingKind149() const override
	{
		const TArchitectureMng *buildings = WiredArchitecture();
		// The search answers 0 when nothing is found, so any other result means the building is
		// there. While the building list does not exist the answer is no.
		return buildings != nullptr && buildings->FindBuildingById(149, 255, 0) != 0;
	}
	int ShownPartnerNo() const override { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0; }
	// The experience item in the bag slot, given to the partner the equipment window shows.
	bool PartnerExpItemFits(int slot) const override
	{
		// Everything the calculation needs is checked first: the equipment window, the calculator,
		// the item table and a bag slot of 1..50. A missing piece gives "does not fit", so the
		// item is not offered for use on incomplete data.
		if (Jarvo_EquipForm2 == nullptr || Calculator == nullptr || FItem == nullptr || slot < 1 || slot > 50) return false;
		const TPlayer &me = LocalPlayer();
		// The window keeps a partner number, while the player's partner list is read by slot. The
		// number has to be turned into a slot first, and slot 0 means that partner is no longer
		// with the player.
		const std::uint8_t partnerSlot = me.PartnerSlotByNo(Jarvo_EquipForm2->PartnerNo);
		if (partnerSlot == 0) return false;
		const std::uint16_t id = Items().Lists().Bag(slot).ItemId;
		const std::uint16_t record = FItem->IndexOfId(id);
		// Index 0 is the table's answer for an unknown id, so an empty bag slot and an id without
		// a record both end here, before any effect is read.
		if (id == 0 || record == 0) return false;
		if (const std::uint8_t sub = FItem->GetItemSubKind(id); sub != 113 && sub != 114) return false;
		const TFollowNpc &partner = me.PartnerAt(partnerSlot);
		const std::uint32_t exp = PartnerExp(partner);
		// The gain comes from the value of the item's first effect together with the partner's
		// present experience and level, so the same item can yield different amounts for two
		// partners. The check after it weighs that gain against the player's own level and
		// rebirth.
		const std::uint32_t gain = PartnerExpItemGain(*Calculator, FItem->GetItemEffect(record, 1).Value, exp, partner.Level);
		return PartnerExpFits(*Calculator, me.Level, static_cast<std::uint8_t>(me.GetAttr(attr::Rebirth)), gain, exp,
		    partner.Level);
	}
	void SetEquipRequestSlot(int slot) override
	{
		// The limit of 125 keeps the cast to a byte exact. A slot out of range is ignored, which
		// leaves the slot of the previous request in place.
		if (Jarvo_EquipForm2 != nullptr && slot >= 0 && slot <= 125)
			Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(slot);
	}
	// The tool windows that exist take their items; the others answer "not there" until
	// their windows land.
	bool OpenToolWindow(ItemToolWindow window, int slot, int mode) override
	{
		// Party and crafting are asked before the switch. A true return ends the search here, and
		// handled then carries the answer for the caller, which may still be false. It starts as
		// false, so a window that could not open is reported as such.
		if (bool handled = false; PartyOpenToolWindow(window, slot, mode, handled)) return handled;
		if (bool handled = false; CraftingOpenToolWindow(window, slot, mode, handled)) return handled;
		switch (window) {
		case ItemToolWindow::EquipCellUse:
			if (Jarvo_EquipForm2 == nullptr) return false;
			Jarvo_EquipForm2->UseCellItem(slot);
			return true;
		case ItemToolWindow::JobMirror:
			// This entry opens no window of its own; the request goes straight to the player, so
			// the player's existence is what decides the answer.
			if (Player == nullptr) return false;
			Player->UseJobMirror();
			return true;
		case ItemToolWindow::Gps:
			if (GPSForm == nullptr) return false;
			// The open mode is set before the window is opened with the item. For this window the
			// mode argument carries the item's id, not a mode number.
			GPSForm->OpenMode = 1;
			GPSForm->OpenWithItem(static_cast<std::uint16_t>(mode));
			return true;
		case ItemToolWindow::MagicMap:
			if (MagicMap == nullptr) return false;
			// A slot outside 0..50 is passed on as 0 instead of being narrowed, so 256 + 5 can't
			// be mistaken for slot 5.
			MagicMap->OpenForItem(static_cast<std::uint8_t>(slot >= 0 && slot <= 50 ? slot : 0), static_cast<std::uint8_t>(mode));
			return true;
		case ItemToolWindow::GpsRecord:
			if (GPSForm == nullptr) return false;
			GPSForm->UpgradeItem(static_cast<std::uint8_t>(slot));
			return true;
		case ItemToolWindow::SkillTreeView:
			if (SkillTreeViewForm == nullptr) return false;
			// Both fields are set before Show, so the window comes up already in its item mode and
			// not in the state left from its last use.
			SkillTreeViewForm->ItemRaised = 0;
			SkillTreeViewForm->ForgetMode = 1;
			SkillTreeViewForm->Show();
			return true;
		case ItemToolWindow::GuideBook:
			return OpenGuideBookForItem(slot);
		case ItemToolWindow::PhotoBook:
			if (PotoBookForm == nullptr) return false;
			PotoBookForm->OpenFromItem();
			return true;
		case ItemToolWindow::HouseShape:
			if (ChangeCampForm == nullptr) return false;
			ChangeCampForm->RequestShapes(slot, mode);
			return true;
		case ItemToolWindow::HouseShapeAsk:
			if (ChangeCampForm == nullptr) return false;
			ChangeCampForm->AskConfirm(slot, 2, mode);
			return true;
		case ItemToolWindow::Transform:
			if (ChangeBody == nullptr) return false;
			ChangeBody->UseItem(slot);
			return true;
		case ItemToolWindow::MagicBottle:
			if (MagicBottleForm == nullptr) return false;
			// UseBottle takes no argument, so the kind has to be stored first; otherwise the
			// bottle of the previous use would be acted on.
			MagicBottleForm->BottleKind = static_cast<std::uint8_t>(mode);
			MagicBottleForm->UseBottle();
			return true;
		default:
			return false;
		}
	}

	void CloseToolWindow(ItemToolWindow window) override
	{
		// Only the repair and gem plier windows are closed from here. Any other value passes
		// through both tests and does nothing.
		if (window == ItemToolWindow::Repair && RepairForm != nullptr) RepairForm->CloseWindow();
		if (window == ItemToolWindow::GemPliers && Ulvo_plierForm != nullptr) Ulvo_plierForm->CancelTool();
	}

	// GroundScene
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	// MapX here is this class's own method, the player's place on the map. Taking away the view's
	// left edge gives the place on screen: a player at 1200 with the view starting at 900 stands
	// at 300.
	std::int32_t PlayerScreenX() const override { return MapX() - ViewLeft(); }
	std::int32_t PlayerScreenY() const override { return MapY() - ViewTop(); }
	std::int32_t PlayerFigureHeight() const override { return LocalPlayer().FigureHeight; }
	bool ItemFootprint(std::uint16_t itemId, TRect &rect) const override { return ItemFootprintRect(itemId, rect, -1); }
	bool EventNpcPoint(std::int32_t &x, std::int32_t &y, std::int32_t &height) const override
	{
		// The NPC is the one that triggered the current event. When there is none the method
		// returns false and leaves x, y and height untouched, so the caller must not read them
		// without testing the result.
		const TMapNpc *npc = EventManage != nullptr ? EventMapNpc(EventManage->TriggerNpc) : nullptr;
		if (npc == nullptr) return false;
		x = npc->ScreenX;
		y = npc->ScreenY;
		height = npc->FigureHeight;
		return true;
	}
	void AddBribe(std::uint32_t itemId, int index, std::int32_t x, std::int32_t y) override
	{
		if (TLorvi_EffectManage *effects = EffectManage())
			effects->QueueItemBag(index, static_cast<std::int32_t>(itemId), x, y);
	}
	bool SkyMap() const override { return orvel::IsSkyMap(LocalPlayer().MapNo, false, false); }
	void Perspective(std::int32_t &x, std::int32_t &y) const override
	{
		// The result goes into a separate point, so both inputs are still unchanged while the
		// conversion runs, and x and y are replaced together afterwards.
		RulePoint out;
		PerspectivePoint({ x, y }, out);
		x = out.X;
		y = out.Y;
	}

	// EquipHost: the characters keep their own worn sets; the item model changes them there.
	TEquip *Worn(int holder, int position) override { return HolderWorn(holder, position); }
	TEquip *Robot(int holder, int slot) override { return HolderRobot(holder, slot); }
	void SetLookItem(int holder, const TEquip &item, bool report) override
	{
		if (THuman *who = EquipHolder(holder)) who->SetLookItem(item, report);
	}
	void SetEquipItem(int holder, const TEquip &item, int slot, bool report) override
	{
		THuman *who = EquipHolder(holder);
		if (who == nullptr) return;
		// A negative slot means the caller names no slot, and the figure's slotless call is used.
		// A given slot must lie below EquipSlotCount; a higher one is ignored without a report.
		// The negative case has to come first, before the cast to size_t.
		if (slot < 0)
			who->SetEquipItem(item, report);
		else if (slot < static_cast<int>(THuman::EquipSlotCount))
			who->SetEquipItemInSlot(item, report, static_cast<std::size_t>(slot));
	}
	void SwapRobotSlots(int holder, int a, int b) override
	{
		THuman *who = EquipHolder(holder);
		constexpr int slots = static_cast<int>(THuman::EquipSlotCount);
		// Both slots must be valid before either is touched, so a bad pair changes nothing instead
		// of moving one item only.
		if (who == nullptr || a < 0 || b < 0 || a >= slots || b >= slots) return;
		who->SwapEquipSlots(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
	}
	void RefreshLook(int holder, const TEquip &item, bool robot, LeftFor reason) override
	{
		// The result is kept for the MirrorToFighter call that follows, so the look must be
		// refreshed before the fighter is mirrored.
		rebuiltFrom_ = RefreshHolderLook(holder, item, robot, reason);
	}
	// The partner's fighter takes the tint its look refresh rebuilt just before.
	void MirrorToFighter(int holder, bool robot, int index) override
	{
		// The kept value is handed over once and set back to 0. If the refresh gave 300, the first
		// mirror receives 300 and a second one without a new refresh receives 0, so an old rebuild
		// can't be applied to a later change.
		MirrorHolderToFighter(holder, robot, index, std::exchange(rebuiltFrom_, 0));
	}
	// The fighters' broken marks: 23/35 and 23/212 name them as set in battle, but the battle
	// fighter Parts keep and read no such marks (searched "broken" in the battle Parts), so
	// they are not kept (the broken item is worn again all the same).
	void MarkFighterBroken(int, bool, int, std::uint16_t) override { }
	void ReportChange(int holder, std::uint16_t itemId, bool store) override
	{
		ReportHolderChange(holder, itemId, store);
	}
	void ReportPartnerAccessory(int partnerSlot, std::uint16_t itemId, std::uint8_t mode) override
	{
		if (Player != nullptr && partnerSlot >= 1)
			Player->ReportPartnerAccessoryBonus(static_cast<std::size_t>(partnerSlot), itemId, mode);
	}
	void ShowStatusCharacter() override { RefreshStatusCharacter(); }
	void RobotBodyIconShown() override { ShowRobotBodyIcon(); }
	void ClearAutoTakeOffFlags() override { ClearPlayerAutoTakeOffFlags(); }
	void RecopyMount(int holder) override
	{
		const THuman *partner = holder >= 1 ? EquipHolder(holder) : nullptr;
		if (partner != nullptr && Player->RidePetSlot == holder) Player->RecopyRidePet(*partner);
	}
	std::uint8_t PlayerFlightLook() const override
	{
		if (Player == nullptr) return 0;
		const HumanRuleView view(*Player);
		// Two independent facts packed as bits: 1 for a robot or flying figure, 2 for wearing item
		// 25041. Both together give 3, neither gives 0, and a missing player also gives 0, so
		// callers should test bits rather than compare whole values.
		return static_cast<std::uint8_t>((IsRobotOrFlying(view) ? 1 : 0) | (WearsItem25041(view) ? 2 : 0));
	}
	void RestartSkyMapMusic() override
	{
		// Flying changes the music on this one map only. Elsewhere the request is ignored, so the
		// scene's music doesn't start over when the worn items change.
		if (Player != nullptr && Player->MapNo == kSkyMusicMap) ActorsWorld().PlaySceneMusic();
	}
	void SaveAttributes(int holder) override { SaveHolderAttributes(holder); }
	// The full state number; InBattle above is the yes or no form of this same value, so the two
	// can't disagree.
	int BattleState() const override { return LocalFightState(); }
	// In a battle, the page of the character whose turn it is.
	int ActingPartnerNo() const override { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->BattlePartnerNo : 0; }
	EquipPartner EquipPartnerAt(int slot) const override { return EquipPartnerOfSlot(slot); }
	// The partner the equipment window shows is a pet (its flag 1), not a quest companion (0).
	bool PreviewIsPet() const override
	{
		const int no = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0;
		// The shown number goes to a slot and the slot to the partner record. Number 0, used when
		// the window is missing, fails the range test and gives slot 0, so the answer is no and no
		// partner is read.
		const int slot = no >= 1 && no <= 10 ? LocalPlayer().PartnerSlotByNo(static_cast<std::uint8_t>(no)) : 0;
		return slot != 0 && LocalPlayer().PartnerAt(static_cast<std::size_t>(slot)).HireKind == 1;
	}
	bool Collecting() const override { return LocalPlayer().Collecting != 0; }
	std::uint8_t PlayerLevel() const override { return Level(); }
	std::uint8_t PlayerBodyType() const override { return LocalPlayer().BodyType; }
	std::uint8_t PlayerElement() const override { return LocalPlayer().Element; }
	bool BattleFieldExists() const override { return FightField != nullptr; }
	EquipFighter ActingFighter() const override { return ActingEquipFighter(); }
	void UseFighterTurn() override { UseActingFighterTurn(); }
	void HideEquipWindow() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
	}
	bool CanEquip(int holder, std::uint16_t itemId, bool showMessage) const override
	{
		// Holder 0 is the player and any other holder a partner, each with its own rule check.
		// showMessage is passed on in both cases, so a caller that only wants to know can ask
		// quietly.
		return holder == 0 ? CanEquipItem(itemId, showMessage) : CanPartnerEquipItem(holder, itemId, showMessage);
	}
	std::uint16_t TacticsBagContent(int row, int entry) const override { return CraftingTacticsBagContent(row, entry); }
	void DropWornItem(int position, int partnerNo) override { RidOf(&TPlayer::AskDropLookItem, position, partnerNo); }
	void DiscardWornItem(int position, int partnerNo) override
	{
		RidOf(&TPlayer::AskDiscardLookItem, position, partnerNo);
	}
	// The extra-slot number names no byte of the player's requests.
	void DropRobotItem(int slot, int partnerNo, int) override { RidOf(&TPlayer::AskDropEquipItem, slot, partnerNo); }
	void DiscardRobotItem(int slot, int partnerNo, int) override
	{
		RidOf(&TPlayer::AskDiscardEquipItem, slot, partnerNo);
	}

private:
	// The four drop and discard requests share these limits and differ only in the player method
	// passed in. Slots 0..12 and partner numbers 0..10 fit a byte without loss; anything else
	// sends no request. Partner number 0 is accepted here, unlike in the partner lookups above,
	// which start at 1.
	static void RidOf(void (TPlayer::*ask)(std::uint8_t, std::uint8_t), int slot, int partnerNo)
	{
		if (Player == nullptr || slot < 0 || slot > 12 || partnerNo < 0 || partnerNo > 10) return;
		(Player->*ask)(static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(partnerNo));
	}
	// Holds a value only between RefreshLook and the next MirrorToFighter; 0 means nothing is
	// waiting.
	std::uint16_t rebuiltFrom_ = 0;
};

namespace {

// A named global of the main window's creation that stands for one of the item model's objects.
template <class T> class ItemManagerRef final : public ManagerObject {
public:
	// The wrapper holds a reference and does not own the object. When the main window's managers
	// are freed, only the wrapper goes, and the item model's object lives on inside ItemShell.
	explicit ItemManagerRef(T &object)
	    : Object(object)
	{
	}
	T &Object;
};

} // namespace

// The order of the members matters. They are built from top to bottom and destroyed in reverse,
// and the later ones are given the earlier ones: things takes the lists, the host and the bags,
// ground takes things, and send takes three managers. Moving a member above something it is given
// would hand it an object not yet built.
struct ItemShell::Parts {
	ItemShellHost host;
	SarniBagWindows bags;
	TPlayerItems lists;
	// The first argument is the item table, null until Bind supplies it. The one host is passed
	// several times because each parameter asks for a different interface of it.
	TThingManage things { nullptr, lists, host, host, bags, host };
	TGdThingManage ground { nullptr, host, host, things };
	TBankThingManage bank { nullptr, lists, host };
	TEquipManage equip { nullptr, lists, host, host, host };
	TZello_ItemGrid tempGrid;
	TJarvo_DragItem drags[2];
	ItemSendSource send { things, ground, equip };
};

ItemShell::ItemShell()
    : parts_(std::make_unique<Parts>())
{
	// The lists get their host at once but no item table yet, so between construction and Bind the
	// model exists without item data.
	parts_->lists.Bind(nullptr, &parts_->host, &parts_->host);
	parts_->host.lists = &parts_->lists;
	// Things and ground need each other. Ground receives things through its constructor, so
	// things, which is built first, can learn of ground only here, once both exist.
	parts_->things.SetGround(&parts_->ground);
	parts_->things.SetEquip(&parts_->equip);
	parts_->things.SetUseState(&parts_->host);
	// The minigame menu lists a game when the player holds its mark's flag.
	parts_->things.SetMarkFlagTest([](std::uint16_t mark) {
		// Two zeros are ruled out: index 0 means the table doesn't know the mark, and flag number
		// 0 means the mark has no flag to ask the player about. Either one keeps the game off the
		// list.
		if (FMark == nullptr || Player == nullptr || FMark->IndexOfId(mark) == 0) return false;
		const std::uint16_t flag = FMark->GetMarkRecord(mark).FlagNo;
		return flag != 0 && Player->GetMarkFlag(flag) != 0;
	});
	parts_->things.SetChoiceBox([](std::string_view title, const std::string &lines, std::function<void(int)> chosen) {
		// Cancelling runs the empty function, so the caller hears nothing and chosen is called
		// only for a picked line. If the box doesn't exist, the choice is dropped the same way.
		if (TJarvo_TalkMsgFormPlus *box = ItemDialogue())
			box->ShowChoices(
			    title, lines, [chosen = std::move(chosen)](std::int32_t line) { chosen(line); }, [] {}, false);
	});
	parts_->ground.SetScene(&parts_->host);
	parts_->ground.StarSkyOpen = [] { return StarSkyPhase() != 0; };
}

// Defined here and not in the class because the unique_ptr must see the complete Parts type to
// delete it.
ItemShell::~ItemShell() = default;

TThingManage &ItemShell::Things() { return parts_->things; }
TGdThingManage &ItemShell::Ground() { return parts_->ground; }
TBankThingManage &ItemShell::Bank() { return parts_->bank; }
TEquipManage &ItemShell::Equip() { return parts_->equip; }
TPlayerItems &ItemShell::Lists() { return parts_->lists; }
TZello_ItemGrid &ItemShell::TempGrid() { return parts_->tempGrid; }
// Only 1 selects the second drag object; every other number gives the first, so the index can't
// leave the array of two.
TJarvo_DragItem &ItemShell::Drag(int n) { return parts_->drags[n == 1 ? 1 : 0]; }
TEquip *ItemShell::WornItem(int holder, int position) { return parts_->host.Worn(holder, position); }
TEquip *ItemShell::RobotItem(int holder, int slot) { return parts_->host.Robot(holder, slot); }
ItemHost &ItemShell::Host() { return parts_->host; }
ItemModel ItemShell::Model() { return { parts_->things, parts_->ground, parts_->bank, parts_->equip }; }

// Hands the same item table to every holder of it, and runs with FItem when the managers are
// created and with null on detach. A new part that keeps the table must be added here, or it would
// go on pointing at the old one after a detach.
void ItemShell::Bind(const TFItem *items)
{
	parts_->lists.Bind(items, &parts_->host, &parts_->host);
	parts_->things.SetItemTable(items);
	parts_->ground.SetItemTable(items);
	parts_->bank.SetItemTable(items);
	parts_->tempGrid.SetItemTable(items);
	parts_->equip.SetItemTable(items);
	parts_->host.items = items;
	// Shares the addresses of the first drag object and of the server time with all item pictures.
	// Both lie inside Parts, so they stay valid as long as the shell does.
	TJarvo_ItemImage::SetShared(items, &parts_->drags[0], &parts_->things.ServerTime);
	// These sources are functions, not stored values: the fields are read at the moment they are
	// called for. Each copes with its window or player being absent by returning an empty record,
	// so they can be set before those exist.
	parts_->send.HotKeyFields = [] {
		const TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
		if (bar == nullptr) return net::HotKeyTarget {};
		return net::HotKeyTarget { static_cast<std::uint8_t>(bar->PendingKind), bar->PendingId, bar->SourceSlot,
			bar->TargetKind, bar->TargetSlot, bar->TargetId };
	};
	parts_->send.CollectCodeOf = [] { return Player != nullptr ? Player->CollectNpc : std::uint8_t { 0 }; };
	parts_->send.FishingWorkOf = [] {
		return Player != nullptr ? net::WorkItem { Player->FishingSlot, Player->FishingSlotB } : net::WorkItem {};
	};
	parts_->send.PointerOf = [] {
		const MapPoint view = MapView();
		// The view's corner and the mouse position are passed side by side without being added.
		// With no mouse object the position is 0, 0 while the view is still filled in.
		return net::PointerUse { 0, view.X, view.Y, fMouse != nullptr ? fMouse->X : 0,
			fMouse != nullptr ? fMouse->Y : 0 };
	};
	parts_->send.DropGoldTextOf = StoreDropGoldText;
	parts_->send.RemoteSlotOf = AutoPlayRemoteSlotByte;
	parts_->send.DivorceSlotOf = TakeMarriageDivorceSlot;
	parts_->send.BagRequestOf = StoreBagRequest;
	parts_->send.DebugGetItemOf = [] { return DebugGetItem != nullptr ? DebugGetItem->Request() : net::DebugItemRequest {}; };
	// The connection keeps a pointer to the send source. It must already exist when Bind runs,
	// because nothing is registered here otherwise.
	if (net::FConnect != nullptr) net::FConnect->Sources().item = &parts_->send;
}

void ItemShell::Attach(TForm1 *form)
{
	parts_->host.form = form;
	// The pictures keep a pointer into the form itself, so it is set to null on detach, before the
	// form's memory can go away.
	TJarvo_ItemImage::SetAltPictureFlag(form != nullptr ? &form->AltPictureFlag : nullptr);
	// Without a main window the data tables go too.
	if (form == nullptr) Bind(nullptr);
	// Ground and both drag objects share one input device. On detach all three receive null, which
	// is what the drag helpers below test before they paint or hook themselves in.
	TJarvo_HInputDevice *input = form != nullptr ? MainInputDevice() : nullptr;
	parts_->ground.SetInput(input);
	for (TJarvo_DragItem &drag : parts_->drags)
		drag.Input = input;
	// Only the first drag object gets this test. The id is signed 32-bit, so it must be within
	// 1..65535 before it is narrowed for the table; otherwise 65537 would be looked up as item 1.
	parts_->drags[0].HasQuestionMark = [](std::int32_t id) {
		return FItem != nullptr && id > 0 && id <= 0xFFFF && FItem->GetItemWord429(static_cast<std::uint16_t>(id)) != 0;
	};
}

void ClearDragItemForEntry()
{
	TJarvo_DragItem &drag = Items().Drag();
	drag.Clear();
	drag.Visible = false;
	// Clearing alone is not enough: the input device must also point at this drag object again, or
	// later mouse input would not be tied to it. Without a device the object is still emptied and
	// hidden.
	if (drag.Input != nullptr) drag.Input->DragObject = &drag;
}

void PaintDragItem()
{
	TJarvo_DragItem &drag = Items().Drag();
	if (drag.Input != nullptr) drag.Paint(*drag.Input);
}

void GroundItemsFrameStep() { Items().Ground().UpdatePositions(); }
void GroundItemsHintStep() { Items().Ground().UpdatePointedHint(); }
void FreeGroundItems() { Items().Ground().Clear(); }
void ClearGroundClicked() { Items().Ground().GroundClicked = false; }
bool GroundClicked() { return Items().Ground().GroundClicked; }

bool DraggingFurniture()
{
	// The drag object gets the bag kind through this function. It answers 255 when the table is
	// missing or the id doesn't fit 16 bits, so the table is never asked with a narrowed id.
	return Items().Drag().DraggingFurniture([](std::int32_t id) -> std::uint8_t {
		return FItem != nullptr && id > 0 && id <= 0xFFFF ? FItem->GetBagKind(static_cast<std::uint16_t>(id)) : 255;
	});
}

bool BagSlotLocked(int slot, bool showMessage)
{
	return Items().Things().CheckSlotLock(slot, showMessage, 0) != 0;
}
bool BagSlotUsable(int slot) { return Items().Things().CanUseSlot(slot); }
// The caller counts cells from 0 and the grid from 1, so cell 0 reads grid cell 1. An anchor of 0
// means that no item covers the cell.
bool BagCellUsed(int cell) { return Items().Lists().Grid().Cell(cell + 1).Anchor != 0; }

bool TakeSwallowClick()
{
	// Taken by reference, because reading the flag also clears it. After it is raised once, the
	// first call returns true and the next false, so one mark swallows one click; a caller that
	// only wants to look would use it up.
	std::uint8_t &flag = Items().Things().SwallowClick;
	if (flag == 0) return false;
	flag = 0;
	return true;
}

void StartItemListDrag(const ListDragStart &start)
{
	// Copies the whole start record into the first drag object, then raises Dragging and Visible
	// last, once the picture, size and grab point are those of the new item. Any drag already held
	// there is overwritten.
	TJarvo_DragItem &drag = Items().Drag();
	drag.Source = start.Source;
	drag.PicIndex = start.PicIndex;
	drag.ItemId = start.ItemNo;
	drag.Left = start.Left;
	drag.Top = start.Top;
	drag.Width = start.Width;
	drag.Height = start.Height;
	drag.SrcX = start.SrcRect.Left;
	drag.SrcY = start.SrcRect.Top;
	drag.GrabX = start.PickOffset.X;
	drag.GrabY = start.PickOffset.Y;
	drag.Dragging = true;
	drag.Visible = true;
}

ItemShell &Items()
{
	// Built at the first call and kept until the program ends, so the references handed to
	// managers, routes and windows outlive any single main window. Attach and Bind change what it
	// works on; the object itself is not replaced.
	static ItemShell items;
	return items;
}

void RegisterItemShellRoutes(net::ReceiveDispatcher &receiver)
{
	RegisterItemRoutes(receiver.Registry(), Items().Model());
	// Items on the ground belong to the map being left, so they are cleared as a step of the map
	// change itself and not by each caller.
	receiver.AddMapChangeStep([] { Items().Ground().Clear(); });
}

void InstallItemFactories()
{
	// This factory also hands over the item table, unlike the others. FItem must therefore be
	// loaded before the manager of this name is created, or the whole model would be bound to no
	// table.
	SetManagerFactory("TThingManage", [] {
		Items().Bind(FItem);
		return std::make_unique<ItemManagerRef<TThingManage>>(Items().Things());
	});
	SetManagerFactory(
	    "TGdThingManage", [] { return std::make_unique<ItemManagerRef<TGdThingManage>>(Items().Ground()); });
	SetManagerFactory(
	    "TBankThingManage", [] { return std::make_unique<ItemManagerRef<TBankThingManage>>(Items().Bank()); });
	SetManagerFactory("TEquipManage", [] { return std::make_unique<ItemManagerRef<TEquipManage>>(Items().Equip()); });
	SetManagerFactory("TJarvo_DragItem", [] {
		// The creation makes DragItem1, then DragItem2.
		static int made = 0;
		// The counter goes on across main windows: creations 0 and 1 give the first and second
		// object, and creations 2 and 3 give them again. This holds as long as each main window
		// creates exactly two; a single extra creation would swap the pair for the next one.
		return std::make_unique<ItemManagerRef<TJarvo_DragItem>>(Items().Drag(made++ % 2));
	});
	SetManagerFactory(
	    "TZello_ItemGrid", [] { return std::make_unique<ItemManagerRef<TZello_ItemGrid>>(Items().TempGrid()); });
}

} // namespace orvel
