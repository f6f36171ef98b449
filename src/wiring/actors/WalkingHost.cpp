// The walking and camp hosts of the running client (wiring): each answer reads the
// object that owns it, and a window whose global is unset answers as a shut one.
#include "features/events/Wenki_ActivityForm.h"
#include "features/housing/HousingFrame.h"
#include "actors/WalkingHost.h"
#include "features/travel/Elko_Vehicles.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "shell/ShellStoreWindows.h"
#include "actors/Kestu_Player_Overlays.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/SpriteCatalogue.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "features/events/StorySteps.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/skills/CareerForm.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TfirstBookForm.h"
#include "features/travel/TravelSteps.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Kestu_DebugMenu.h"
#include "hud/TalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/Hobra_Equip.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Hobra_Trade.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/PackLayout.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "rules/MapNumberRules.h"
#include "rules/SmallFunctions.h"
#include "shell/BattleOrgShell.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellHooks.h"
#include "shell/WalkingShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "world/Zello_CampManage.h"
#include "wiring/actors/WorldPlayerNames.h"
#include "wiring/features/mall/MallWiring.h"
#include "wiring/features/party/PartyRequests.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/tools/GmToolsSendState.h"

namespace orvel {

namespace {

// Set by InstallWalkingShell and not owned here. While it is null, WalkingNotice drops its text
// and DrawPositionLine leaves out the unattended-mode text.
TForm1 *gWalkingForm = nullptr;

// Both hosts' ShowNotice end here, so walking and camp notices take one path through the form's
// hooks.
void WalkingNotice(std::string_view text, std::uint32_t ms)
{
	if (gWalkingForm != nullptr) gWalkingForm->Hooks().ShowNotice(text, static_cast<int>(ms));
}

// Holds no game state of its own besides noWindow_: every call looks the globals up afresh, so a
// window that is made or destroyed between two calls needs no registration here.
class ShellWalkingHost final : public WalkingHost {
public:
	void ShowNotice(std::string_view text, std::uint32_t ms) override { WalkingNotice(text, ms); }
	void ShowDialogueText(std::string_view text, std::uint32_t ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowText(text, static_cast<int>(ms), false, false);
	}
	void AskDialogue(std::string_view text, std::function<void()> ok) override
	{
		// The box shows a button only for an answer it has: Cancel answers by closing.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, std::move(ok), [] {});
	}
	BarPictures OverlayBarPictures() const override
	{
		// Without a cache the answer is a default BarPictures. The two names are looked up on each
		// call, so no index is held here that a rebuilt cache could make stale.
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return {};
		return { cache->GetPicIndex("Main_Empty"), cache->GetPicIndex("Main_Exp") };
	}
	// Only records the two slots in the equip state; nothing is sent or redrawn from here.
	void SetPendingEquip(std::uint8_t slot, std::uint8_t partnerSlot) override
	{
		Items().Equip().Position = slot;
		Items().Equip().PartnerSlot = partnerSlot;
	}
	// The orvel:: prefix is needed: inside this member the bare name would find the member itself,
	// and the call would recurse without end. SetupPackLayout below has the same need.
	void ShowCareerForm(std::uint8_t switchMode) override { orvel::ShowCareerForm(switchMode); }
	void AddChatLine(std::uint32_t speaker, std::string_view text, std::uint8_t channel) override
	{
		// The unsigned speaker id becomes signed for the box, so ids from 2147483648 up arrive as
		// negative numbers: 4294967295 arrives as -1.
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm)
			box->AddMessage(static_cast<std::int32_t>(speaker), text, channel);
	}
	// Both chat input bars keep the mute, whichever of them the chat option shows.
	void SetChatMuted() override
	{
		if (TJarvo_InputBar *bar = MainInputBar()) bar->Muted = 1;
		if (TWenki_InputBar *bar = SecondInputBar()) bar->Muted = 1;
	}
	void ClearItemUseLock(std::uint8_t slot) override
	{
		TBagSlotState &state = Items().Lists().SlotState(slot);
		// Only lock code 9 is lifted. A slot locked with any other code keeps its lock, so this
		// call cannot free a slot that something else holds.
		if (state.LockCode == 9) state.LockCode = 0;
	}
	void ClosePiano() override { ClosePianoWindow(); }
	// Auto-play's option 2: walk about while waiting.
	bool AutoWalkOption() const override { return Player != nullptr && Player->AutoPlay.AutoOptions[2] != 0; }
	void SetupPackLayout(std::uint8_t level) override { orvel::SetupPackLayout(level); }
	void RefreshPlayerWindows() override
	{
		// Only the window's existence is tested, not whether it is shown, so a hidden window is
		// refreshed too.
		if (Jarvo_EquipForm2 == nullptr) return;
		Jarvo_EquipForm2->RefreshEquipIcons();
		Jarvo_EquipForm2->RefreshSideWidgets();
	}
	// 11/7 while a battle field exists: the field holds its commands.
	void SetBattleCommandLock(std::uint8_t) override
	{
		// The argument is unnamed and ignored: whatever value arrives, the lock becomes 1, and
		// this call never releases it.
		if (FightField != nullptr) FightField->CommandLock = 1;
	}
	void CommandFighterActed() override
	{
		// The order of the tests matters. A slot below 1 is turned away before the cast to size_t,
		// where a negative number would become huge; the size is checked before the vector is
		// indexed, and the entry must be non-null before Fighter() is used. Fighters count from 1:
		// with a vector of 21 entries, slots 1 to 20 pass and 0 does not.
		if (FightField == nullptr || FightField->ActingSlot < 1
		    || static_cast<std::size_t>(FightField->ActingSlot) >= FightField->Fighters.size()
		    || FightField->Fighters[static_cast<std::size_t>(FightField->ActingSlot)] == nullptr)
			return;
		FightField->Fighter(FightField->ActingSlot).Commanded = 1;
		FightField->SelectNextCommandFighter(false);
	}
	std::string FixedActionText(std::uint16_t action, std::uint8_t textNo) const override
	{
		// The two numbers change places on the way: the manager takes the text number first, then
		// the action. Both are plain integers, so swapping them would still compile.
		return FixedActionMgr != nullptr ? FixedActionMgr->GetActionText(textNo, action) : std::string();
	}
	void HideItemStallForm() override
	{
		if (Zello_ItemStallForm != nullptr) Zello_ItemStallForm->Hide();
	}
	// 23/110: the server confirms the stall the window opened, and the window hides.
	void HidePetStallForm() override
	{
		if (Cirva_PetStallForm == nullptr) return;
		// The confirmation runs first, while the window is still up; hiding it comes last.
		Cirva_PetStallForm->ConfirmStall();
		Cirva_PetStallForm->Hide();
	}
	std::uint32_t ItemStallBuyerShows() const override
	{
		const TZello_BuyItemStallForm *w = Zello_BuyItemStallForm;
		// 0 means that no stall is being looked at. Visible is tested as well as the pointer, so
		// an owner id still held by a hidden window does not count as shown.
		return w != nullptr && w->Visible ? static_cast<std::uint32_t>(w->OwnerId) : 0;
	}
	void HideItemStallBuyer() override
	{
		if (Zello_BuyItemStallForm != nullptr) Zello_BuyItemStallForm->Hide();
	}
	void MarkBagSlotForSale(std::uint8_t slot, std::int32_t price) override
	{
		// Bag slots count from 1 to 50. A slot number outside that range, such as 0 or 51, is
		// ignored instead of reaching the bag.
		if (slot >= 1 && slot <= 50) Items().Lists().Bag(slot).SetStallPrice(price);
	}
	void ClearBagSaleMarks() override
	{
		for (int slot = 1; slot <= 50; ++slot)
			Items().Lists().Bag(slot).ClearStallPrice();
	}
	void ReplaceStoredItems(std::uint16_t from, std::uint16_t to) override
	{
		// Only ItemId is rewritten, so everything else the thing carries stays as it was. An empty
		// bag slot has id 0 (FreeBagSlots counts by that), so from must be a real item id: 0 would
		// fill the empty bag slots with the new item. The two stores are walked with the bag's
		// slot count, and a null from List is skipped.
		TPlayerItems &lists = Items().Lists();
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
			if (TThing &thing = lists.Bag(slot); thing.ItemId == from) thing.ItemId = to;
			// The two extra stores of 50 slots; the third, of 10, is not named.
			for (const TThingList list : { TThingList::Ware, TThingList::Store })
				if (TThing *thing = lists.List(list, slot); thing != nullptr && thing->ItemId == from) thing->ItemId = to;
		}
	}
	std::int32_t GroundItemCount() const override { return Items().Ground().Count; }
	std::int32_t FreeBagSlots() const override
	{
		std::int32_t free = 0;
		for (int slot = 1; slot <= 50; ++slot)
			if (Items().Lists().Bag(slot).ItemId == 0) ++free;
		return free;
	}
	std::string SceneName(std::int32_t scene) const override
	{
		// The range is checked before the cast to 16 bits, because 65536 would otherwise wrap
		// round and give the name of scene 0. An unknown table or an out-of-range scene gives an
		// empty name.
		if (FSceneData == nullptr || scene < 0 || scene > 65535) return {};
		return FSceneData->GetSceneRecord(static_cast<std::uint16_t>(scene)).Name;
	}
	// ---- Other subsystems' windows: the mail window's chat ban, the pet stalls, the partner
	// trade window, the mall's discount switches, the event calendar and the transport window.
	void SetMailChatBanned(bool banned) override
	{
		if (Jarvo_SendMailForm != nullptr) Jarvo_SendMailForm->ChatBanned = banned ? 1 : 0;
	}
	void ResetPetStallForm() override
	{
		if (Cirva_PetStallForm != nullptr) Cirva_PetStallForm->ResetStall();
	}
	std::uint32_t PetStallBuyerShows() const override
	{
		const TCirva_BuyPetSallForm *w = Cirva_BuyPetSallForm;
		return w != nullptr && w->Visible ? static_cast<std::uint32_t>(w->SellerId) : 0;
	}
	void ClosePetStallBuyer() override
	{
		if (Cirva_BuyPetSallForm != nullptr) Cirva_BuyPetSallForm->CloseClick();
	}
	std::uint8_t PartnerTradeSlot() const override { return StorePartnerTradeShownSlot(); }
	void SetTrainingDiscount(bool on) override { MallSetTrainingDiscount(on); }
	void SetBagsDiscount(bool on) override { MallSetBagDiscount(on); }
	bool EventCalendarShowsLocation() const override
	{
		// The state is compared with the character '2' (code 50), not with the number 2.
		return Wenki_ActivityForm != nullptr && Wenki_ActivityForm->LocationState == '2';
	}
	void SetEventCalendarLocation(std::int32_t scene) override
	{
		if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->ShownLocation = static_cast<std::uint16_t>(scene);
	}
	// The transport window's sent flag, chosen destination and kind.
	std::uint8_t &TeleportPhaseTwo() override { return Elko_TransmiForm != nullptr ? Elko_TransmiForm->Sent : noWindow_; }
	// 0 stands for no destination when the window does not exist.
	std::int32_t TeleportDestination() const override { return Elko_TransmiForm != nullptr ? Elko_TransmiForm->Chosen : 0; }
	bool TeleportVariantDiffers() const override
	{
		// With no window or no player there is nothing to compare, and the answer is that the
		// variants differ.
		if (Elko_TransmiForm == nullptr || Player == nullptr) return true;
		return TFItem::GetItem48013Variant(Player->VehicleItem) != Elko_TransmiForm->Kind;
	}

private:
	// TeleportPhaseTwo must return a reference even when there is no transport window, and this
	// byte is what it then refers to. A write made at such a time lands here, does not reach a
	// window created later, and is what the next windowless read gives back.
	std::uint8_t noWindow_ = 0;
};

// Lives for the whole run, since SetWalkingHost is given its address and not a copy.
ShellWalkingHost gShellWalkingHost;

// The camps' drawing and the local player's fields they read.
class ShellCampHost final : public CampHost {
public:
	std::int32_t LocalId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string LocalName() const override { return Player != nullptr ? Player->Name : std::string(); }
	std::uint16_t MapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool InBattle() const override { return Player != nullptr && Player->FightState != 0; }
	bool GuideBookOpen() const override { return Player != nullptr && Player->GuideBookOpen != 0; }
	std::string DoorplateText() const override { return Player != nullptr ? Player->DoorplateText : std::string {}; }
	std::string_view BusyActivityNotice() const override
	{
		// The first activity set wins, in the order fishing, collecting, mining. An empty view
		// means the player is not busy. The texts are literals, so the returned view does not
		// depend on the player object.
		if (Player == nullptr) return {};
		if (Player->Fishing != 0) return "Fishing now";
		if (Player->Collecting != 0) return "Collecting now";
		if (Player->Mining != 0) return "Mining now";
		return {};
	}
	// Without a player the base class's own homes are used, so a reference can always be returned.
	// The CampHost:: prefix calls the base version directly; without it the call would come back
	// here.
	CampHomes &Homes() override { return Player != nullptr ? Player->Homes : CampHost::Homes(); }
	bool WorldPlayerTexts(std::int32_t id, std::string &name, std::string &label) const override
	{
		// The two output strings are written only when the record is found; on false the caller's
		// strings are unchanged.
		if (WHumManage == nullptr) return false;
		const TWorldPlayer *record = WHumManage->At(WHumManage->IndexOfId(id));
		if (record == nullptr) return false;
		name = record->Name;
		label = record->LabelText;
		return true;
	}
	std::uint16_t ItemSpritePicture(std::uint16_t item) const override
	{
		// Index 0 from IndexOfId means an unknown item, so the record is read only for a known
		// one. Picture 0 in the answer means no picture, which FirstFrameHeight turns into height
		// 0.
		return FItem != nullptr && FItem->IndexOfId(item) != 0 ? FItem->GetItemRecord(item).BodyPic[0] : 0;
	}
	std::string ItemName(std::uint16_t item) const override
	{
		return FItem != nullptr && FItem->IndexOfId(item) != 0 ? FItem->GetItemRecord(item).Name : std::string();
	}
	std::int32_t FirstFrameHeight(std::uint16_t picture) override
	{
		Trole_show *set = SpriteSetForPicture(picture);
		// ReadFrame has to succeed before CurrentFrame is read, because CurrentFrame is the set's
		// shared working frame and could still describe another picture.
		if (picture == 0 || set == nullptr || !set->ReadFrame(picture, 0, 0)) return 0;
		// Heights above 65000 count as no height: 65535 gives 0, while 120 gives 120.
		return set->CurrentFrame.Height > 65000 ? 0 : static_cast<std::int32_t>(set->CurrentFrame.Height);
	}
	// The placed item can no longer be dragged: the bag window goes and the drag ends.
	void HidePlacingWindows() override
	{
		Windows().Hide("Jarvo_EquipForm2");
		Items().Drag(0).Clear();
	}
	void ShowNotice(std::string_view text, std::uint32_t ms) override { WalkingNotice(text, ms); }
	void SendCampMessage(std::uint8_t sub) override
	{
		// Every camp request goes out as message 65, and only sub tells them apart. With no
		// connection the request is dropped, not queued.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(65, sub, 0);
	}
	CampScreenPoint ViewOrigin() const override
	{
		const ActorWorld &world = ActorsWorld();
		return { world.ViewLeft(), world.ViewTop() };
	}
	bool IsSkyMap() const override { return ActorsWorld().IsSkyMap(false, false); }
	CampScreenPoint PerspectivePoint(CampScreenPoint p) const override
	{
		// Only converts between the two point types around the free function of the same name; the
		// orvel:: prefix keeps the call from finding this member.
		RulePoint out;
		orvel::PerspectivePoint({ p.X, p.Y }, out);
		return { out.X, out.Y };
	}
	// The castle cities' maps, where camps stand but are not drawn.
	bool IsCastleMap() const override
	{
		// Without a player the map number is 0, which matches none of the three, so the answer is
		// false.
		const std::uint16_t map = MapNumber();
		return map == 10065 || map == 10066 || map == 10068;
	}
	bool HumInfo9() const override { return ActorsWorld().HumInfoOption(9); }
	void DrawSprite(std::int32_t code, std::int32_t picture, std::uint8_t motion, CampScreenPoint p) override
	{
		// One figure serves all camp sprites and is made at the first draw, not during the static
		// construction of gShellCampHost. Since it is reused, the code, position and shadow flag
		// must be set again before each Draw, or a camp would take the previous one's.
		if (figure_ == nullptr) figure_ = std::make_unique<THuman>(0);
		Trole_show *set = SpriteSetForPicture(picture);
		if (set == nullptr) return;
		// The pointer over the sprite points at this camp, not at whatever the figure last was.
		figure_->MapObjectCode = code;
		figure_->ScreenX = p.X;
		figure_->ScreenY = p.Y;
		figure_->ShadowOn = 0;
		set->Draw(picture, motion, figure_->FrameCount, figure_->FrameNo, *figure_, 1, 255, 1, 255, 0, false, 0, 0);
	}
	void DrawShadow(CampScreenPoint p) override
	{
		// A negative picture index means there is no shadow picture to draw.
		if (HumManage == nullptr || HumManage->PicMonsterShadow < 0) return;
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPic(HumManage->PicMonsterShadow, p.X, p.Y, true, 0);
	}
	void DrawNameBox(CampScreenPoint p, std::string_view text) override
	{
		TKilpa_Chinese::DrawTextBox(p.X, p.Y, 2, kCampGreen, 0, 200, 12, text);
	}
	void DrawNameLine(CampScreenPoint p, std::string_view text) override
	{
		TKilpa_Chinese::DrawTextLine(p.X, p.Y, 2, kCampGreen, 0, 0, 0, text);
	}
	void DrawLabel(CampScreenPoint p, std::string_view text) override
	{
		// The box width follows the text at 8 pixels a byte, so a 10-byte label gets 80 pixels.
		// DrawNameBox above uses a fixed 200 instead.
		TKilpa_Chinese::DrawTextBox(p.X, p.Y, 2, kCampCyan, 0, static_cast<std::int32_t>(8 * text.size()), 12, text);
	}

private:
	static constexpr TColor kCampGreen = 0x00FF00;
	// The colour bytes run blue, green, red from the high end, so 0xFFFF00 is cyan here and not
	// the yellow it would be in web order.
	static constexpr TColor kCampCyan = 0xFFFF00;
	std::unique_ptr<THuman> figure_;
};

ShellCampHost gShellCampHost;

// Ties the global CampManage to this object's lifetime: it points at manage_ from construction
// until destruction, so other code must not keep the pointer beyond that.
class CampManageObject final : public ManagerObject {
public:
	CampManageObject() { CampManage = &manage_; }
	~CampManageObject() override
	{
		// The global is cleared only if it still points at this object. If a replacement is built
		// before the old one is destroyed, CampManage already names the new manager and must
		// survive the old one's destructor.
		if (CampManage == &manage_) CampManage = nullptr;
	}

private:
	TZello_CampManage manage_;
};

// Kinds 67 to 200: the teleport's transport answers from the player's vehicle item; the
// game-master and monitor tools answer from their records.
class WalkingToolsSendState final : public net::ToolsSendState {
public:
	std::int32_t GmTarget() override { return GmTargetId(); }
	std::int32_t PlayerId() override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	// This index is the one GmRecordAt takes.
	std::int32_t GmRecordIndex() override { return GmCurrentMailIndex(); }
	net::GmRecord GmRecordAt(std::int32_t index) override { return GmMailRecord(index); }
	std::string MonitorText() override { return MonitorParam(); }
	std::string DebugMenuText() override
	{
		const TKestu_DebugMenu *menu = HudWindows().DebugMenu;
		return menu != nullptr ? menu->Body2 : std::string {};
	}
	std::string BuildingTestText() override { return CityRequestBody(); }
	// The item number and the transport kind below both come from Player->VehicleItem, so the two
	// describe the same item as long as it does not change between the calls.
	std::int32_t TransportItemNo() override { return Player != nullptr ? Player->VehicleItem : 0; }
	std::uint8_t RequiredTransportKind() override
	{
		return Player != nullptr ? net::TransportItemVariant(Player->VehicleItem) : 0;
	}
	std::uint8_t PlayerRequestByte() override { return Player != nullptr ? Player->ItemUseSlot : 0; }
	std::string PartyText() override { return BattleOrgLeaveText(); }
	std::string PartyOrderText() override { return BattleOrgListText(); }
	std::string ReviewText() override { return Wenki_MissionReviewForm != nullptr ? Wenki_MissionReviewForm->Request : std::string {}; }
	std::string SummonText() override { return PartySummonText(); }
};

WalkingToolsSendState gWalkingToolsSendState;

// The channel name of the bottom lines: the player's server line, cut again only when
// that line changes (both lines ask every frame). The login line's name would be shown
// under a system option, but the system window has no such switch (searched its settings
// and options file keys), so the server line is always named.
const std::string &ChannelName()
{
	// line holds a copy of the full server line, so the comparison does not depend on the source's
	// storage. made covers the first call: if the server line were empty then, it would equal the
	// empty line and the cut would never be made. The result refers to static storage that a later
	// call may rewrite.
	static std::string line, cut;
	static bool made = false;
	const std::uint16_t server = Player != nullptr ? Player->ServerNumber : 0;
	const std::string_view now = ServerNameOfNumber(server);
	if (!made || now != line) {
		line.assign(now);
		cut = CutChannelName(now);
		made = true;
	}
	return cut;
}

std::string_view PlayerMapName()
{
	// Either one missing gives an empty name, which leaves DrawMapNameLine with the channel name
	// and a trailing space.
	if (Player == nullptr || FSceneData == nullptr) return {};
	return FSceneData->GetSceneRecord(Player->MapNo).Name;
}

void DrawWhiteText(std::int32_t x, std::int32_t y, std::string_view text)
{
	// The width is 8 pixels for each byte of text: "Hanging mode", 12 bytes, gets 96.
	TKilpa_Chinese::DrawTextBox(x, y, 2, 0xFFFFFF, 0, static_cast<std::int32_t>(8 * text.size()), 12, text);
}

bool PositionLineHidden()
{
	// The null test comes first because the rest of the line reads the player. Callers rely on it
	// too: once this function has returned false, DrawPositionLine uses Player without testing it
	// again.
	if (Player == nullptr || Player->SceneHidden != 0 || SportGameNo() != 0) return true;
	const std::int32_t starMode = StarSkyPhase();
	// Phases 2, 3 and 4 hide the line; 1 and 5 do not.
	if (starMode >= 2 && starMode <= 4) return true;
	if (const TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue; box != nullptr && box->Visible) return true;
	static const WindowRef humInfo { "Cirva_SHowHumInfoForm" };
	return humInfo.Visible();
}

} // namespace

void DrawPositionLine()
{
	// The follow light goes with the player whether or not the line is shown.
	if (HumManage != nullptr) HumManage->DrawFollowLight();
	// Everything drawn below stops here together: the mode text, the position, the instance
	// status, the countdown and the state picture.
	if (PositionLineHidden()) return;
	if (gWalkingForm != nullptr && gWalkingForm->UnattendedMode == 2) DrawWhiteText(600, 515, "Hanging mode");
	// The line names the map the character manager remembers from the world entry; after a
	// map change that name is gone and the map-name line above names the map alone.
	std::string_view remembered;
	if (HumManage != nullptr) {
		// The clearing is lasting: walking back to the remembered map does not bring the name back
		// until something stores it again. It must come before the view is taken on the next line,
		// which would otherwise still cover the old text.
		if (HumManage->SceneMapNo != static_cast<std::int32_t>(Player->MapNo)) HumManage->SceneName.clear();
		remembered = HumManage->SceneName;
	}
	// Static, so the cache lasts from frame to frame. The last argument to Pieces lies 10 pixels
	// inside the right edge of the screen, 1014 on a screen 1024 wide. The pieces differ in X and
	// share one height.
	static PositionLineCache line;
	for (const PositionPiece &piece : line.Pieces(ChannelName(), remembered, Player->MapX, Player->MapY, ScreenWidth - 10))
		DrawWhiteText(piece.X, ScreenHeight - 75, piece.Text);
	if (InstanceStatusShown()) TravelDrawInstanceStatus();
	Player->DrawBigCountdown();
	Player->DrawSpecialStatePicture();
}

// Whatever hides the position line hides this too, including a visible dialogue box or a running
// sport game. The guide book and battle tests are added for the status alone.
bool InstanceStatusShown()
{
	// Not over the guide book's full-screen maps, nor in a battle (its field shows its own).
	return !PositionLineHidden() && (firstBookForm == nullptr || !firstBookForm->Visible) && LocalFightState() == 0;
}

void DrawMapNameLine()
{
	if (Player == nullptr || StoryScenePlaying()) return;
	// Made in place each frame: the text's storage is kept.
	static std::string text;
	// The name is copied because ChannelName returns its own cached string, which must not be
	// appended to. Channel "A" on map "B" gives "A B".
	text.assign(ChannelName());
	text += ' ';
	text += PlayerMapName();
	// The main button bar in mode 1 moves the box 42 pixels to the left.
	const TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
	DrawWhiteText(bar != nullptr && bar->Mode == 1 ? 453 : 495, 522, text);
}

// Reports the state as name and number pairs. The names of the camp lines are temporary strings
// that end with the call, so a callback that keeps a name must copy it.
void DescribeWalking(const std::function<void(std::string_view name, std::int64_t value)> &fact)
{
	if (Player != nullptr) {
		fact("player-stall", Player->ItemStallOpen);
		fact("player-pet-stall", Player->PetStallOpen);
		fact("player-work-kind", Player->WorkKind);
		fact("player-task-kind", Player->TaskKind);
		fact("player-feather", Player->MakeFeatherFlag);
		fact("player-visitor-a", Player->VisitorA ? 1 : 0);
		fact("player-visitor-b", Player->VisitorB ? 1 : 0);
		fact("player-formation", Player->FormationShown);
		fact("player-auto-walk", Player->AutoWalking);
	}
	// The player's facts are already out by now; without a camp manager only the camp lines are
	// missing.
	if (CampManage == nullptr) return;
	fact("camps", CampManage->Count);
	// Slots count from 1 and the last one is included; a slot with no camp is skipped. A camp with
	// owner 12, id 3 and X 40 is reported as "camp 12 3 at" with 40.
	for (std::int32_t slot = 1; slot <= kCampSlots; ++slot)
		if (const TZello_Camp *camp = CampManage->At(slot))
			fact("camp " + std::to_string(camp->OwnerId) + " " + std::to_string(camp->Id) + " at", camp->X);
}

// A form installs both hosts and null takes both away again, together with the form pointer the
// notices use. Call it with null before the form is destroyed, since only the pointer is kept.
void InstallWalkingShell(TForm1 *form)
{
	gWalkingForm = form;
	SetWalkingHost(form != nullptr ? &gShellWalkingHost : nullptr);
	SetCampHost(form != nullptr ? &gShellCampHost : nullptr);
	// Each call of the factory builds a new CampManageObject, and its constructor is what sets
	// CampManage. Until the factory has run, the code here that reads CampManage finds it null.
	if (form != nullptr) SetManagerFactory("TZello_CampManage", [] { return std::make_unique<CampManageObject>(); });
}

// Separate from InstallWalkingShell because it needs the connection, not the form. The connection
// gets only a pointer to the static object, which outlives any connection destroyed before the
// program ends.
void InstallWalkingSendStates(net::TFConnect &connect) { connect.Sources().tools = &gWalkingToolsSendState; }

} // namespace orvel
