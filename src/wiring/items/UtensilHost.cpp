// The house utensils in the running client.
#include "items/UtensilHost.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/travel/TRuvo_SpaForm.h"
#include "features/travel/TravelSteps.h"

#include <memory>
#include <string>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/crafting/MakeThingForm.h"
#include "features/housing/FNPC_MakeForm.h"
#include "features/party/FNpcManage.h"
#include "features/housing/HousingStart.h"
#include "features/housing/TUseApronForm.h"
#include "features/housing/TMusicCenter.h"
#include "features/housing/Zello_RetainFurForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/GarageStore.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilRoutes.h"
#include "items/UtensilSendSource.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Zello_GarageForm.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Furniture.h"
#include "platform/Files.h"
#include "rules/CharacterRules.h"
#include "rules/MapNumberRules.h"
#include "shell/AutoPlayShell.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHelpers.h"
#include "shell/ItemShell.h"
#include "shell/Managers.h"
#include "shell/ShellStoreWindows.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/crafting/MakingWiring.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/rules/RulePlayer.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

// The piece menu's box of its own: a numbered box that no other question is given.
constexpr std::string_view kPieceMenuDialog = "Jarvo_TalkMsgFormPlus3";

constexpr std::uint8_t kPartnerStandAction = 8;

// What the utensil manager asks of the client: the furniture windows take their parts of
// the house messages, the item finder window shows the grid kept here, and the music
// centre gives its track list.
class UtensilShellHost final : public UtensilHost {
public:
	// Null until BindUtensils sets it; ItemFinderAdd hands it on when it places an entry.
	const TFItem *items = nullptr;

	std::int32_t PlayerId() const override { return static_cast<std::int32_t>(LocalPlayer().Id); }
	bool InHouseMap() const override { return IsHouseMap(LocalPlayer().MapNo); }
	std::uint8_t HouseArea() const override { return LocalPlayer().HouseArea; }
	bool InBattle() const override { return LocalFightState() != 0; }
	// The piece a player uses is the one its furniture use took (UseUtensil).
	std::uint16_t OwnPieceInUse() const override { return LocalPlayer().UtensilInUse; }
	// True means the player was found, not that a piece is in use: piece then holds whatever
	// UtensilInUse has, which may be 0. On false, piece is left untouched.
	bool OtherPieceInUse(std::int32_t playerId, std::uint16_t &piece) const override
	{
		if (HumManage == nullptr || playerId <= 0) return false;
		const std::int32_t slot = HumManage->IndexOfId(static_cast<std::uint32_t>(playerId));
		const TPlayers *p = slot > 0 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
		if (p == nullptr) return false;
		piece = p->UtensilInUse;
		return true;
	}
	std::uint16_t SeatedUtensil() const override { return LocalPlayer().SittingUtensil; }
	int PlayerAction() const override { return LocalPlayer().ActionCode; }
	void StartPlayerAction(int code) override { LocalPlayer().StartAction(static_cast<std::uint8_t>(code), 255); }
	void FacePlayerTo(std::int32_t x, std::int32_t y) override { LocalPlayer().FacePoint(x, y); }
	// The race byte of the NPC whose figure the player shows.
	bool FigureRaceIsOne() const override
	{
		const std::uint16_t npc = LocalPlayer().TransformNpcId;
		// The order of the checks matters: the record is read only after the manager exists, the
		// id is not 0 and the id has an index in the table.
		return FNpc != nullptr && npc != 0 && FNpc->IndexOfId(npc) != 0 && FNpc->GetNpcRecord(npc).Byte89 == 1;
	}
	// The own doorplate labels the player's home on the map; another player's is the world
	// record's third text, which the housing windows read.
	bool SetDoorplate(std::int32_t id, std::string_view text) override
	{
		if (id == PlayerId()) {
			LocalPlayer().DoorplateText = std::string(text);
			return true;
		}
		// Other players are looked up in the world records, not in Players, so false means that no
		// such record exists and the text was not kept.
		TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
		if (record == nullptr) return false;
		record->LabelTextC = std::string(text);
		return true;
	}

	std::int32_t FindPicture(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicIndex(name) : -1;
	}
	std::int32_t LoadPicture(std::string_view name, int kind) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return -1;
		// A picture already in the cache is returned without touching the archives. After a load
		// the name is looked up again, because the index comes from the cache and not from the
		// load call; a picture that could not be loaded still gives -1.
		std::int32_t index = cache->GetPicIndex(name);
		if (index != -1) return index;
		cache->LoadPicFromArchives(name, static_cast<std::uint8_t>(kind), 0, false);
		return cache->GetPicIndex(name);
	}
	std::pair<std::int32_t, std::int32_t> PictureSize(std::int32_t index) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || index < 0) return { 0, 0 };
		return { cache->GetPicWidth(index), cache->GetPicHeight(index) };
	}
	void DrawPicture(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && index >= 0)
			cache->DrawPicToBuffer(index, x, y, nullptr);
	}
	void DrawPictureAlpha(std::int32_t index, std::int32_t x, std::int32_t y, int alpha) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && index >= 0)
			cache->DrawPicAlpha(index, x, y, static_cast<std::uint8_t>(alpha));
	}
	void DrawPictureAdd(std::int32_t index, std::int32_t x, std::int32_t y, int level) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || index < 0) return;
		// The additive draw works on a part of a picture, so the full size is fetched to make that
		// part the whole picture.
		const auto [w, h] = PictureSize(index);
		cache->DrawPicPartAdd(index, x, y, TRect { 0, 0, w, h }, static_cast<std::uint8_t>(level));
	}
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	std::int32_t MapBackground() const override
	{
		const TMap *map = SceneMap();
		return map != nullptr ? map->BackPicIndex[0] : -1;
	}
	std::int32_t FindJpgPicture(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->FindJpgPic(name) : -1;
	}
	bool SetMapBackground(std::uint16_t pictureNo) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		TMap *map = SceneMap();
		// BackPics[0] is written below, so a map without background entries is refused here.
		if (cache == nullptr || map == nullptr || map->BackPics.empty()) return false;
		// The picture is stored under its plain number as text: 120 is looked up as "120".
		const std::string name = std::to_string(pictureNo);
		cache->LoadPicFromArchives(name, 1, 0, true);
		const std::int32_t index = cache->FindJpgPic(name);
		// The map is changed only after the picture has been found, so a failed load leaves the
		// old background, number and size in place.
		if (index == -1) return false;
		// The house's background is the whole map: its size becomes the map's.
		map->BackPicIndex[0] = index;
		map->BackPics[0].PicNo = pictureNo;
		// The size is taken over only when both sides are positive; otherwise the map keeps the
		// width and height it had.
		if (const std::int32_t w = cache->GetJpgPicWidth(index), h = cache->GetJpgPicHeight(index); w > 0 && h > 0) {
			map->Width = w;
			map->Height = h;
		}
		// Comes last, so that the small map is rebuilt from the new background and size.
		TravelRefreshSmallMap();
		return true;
	}

	// Without a main dialogue box the question is dropped and none of the four handlers is called,
	// so the caller can't count on getting an answer.
	void AskFour(std::string_view text, std::function<void()> ok, std::function<void()> cancel,
	    std::function<void()> complete, std::function<void()> close) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		box->ShowMessage4(text, false, std::move(ok), std::move(cancel), std::move(complete), std::move(close));
		SetTalkButtonPicture(box->CloseButton, "btn_Abort_1");
	}
	void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessageEx(text, ms, std::move(ok), [] {}, [] {}, false);
	}
	void AskPieceMenu(std::string_view text, std::function<void()> turn, std::function<void()> gather) override
	{
		TJarvo_TalkMsgFormPlus &box = NamedTalkBox(kPieceMenuDialog);
		// An empty turn handler means that the piece can only be gathered. The box then has two
		// answers, and OK gathers. With a turn handler OK turns the piece and gathering moves to
		// the third handler, so the button pictures are set separately in each case.
		if (!turn) {
			box.ShowMessage(text, false, std::move(gather), [] {});
			SetTalkButtonPicture(box.OkButton, "btn_Gather_1");
			return;
		}
		box.ShowMessage3(text, false, std::move(turn), [] {}, std::move(gather));
		SetTalkButtonPicture(box.OkButton, "btn_Rotate_1");
		SetTalkButtonPicture(box.CloseButton, "btn_Gather_1");
	}
	void AskPlayerChoice(std::string_view text, std::string_view choices, std::function<void(int)> chosen) override
	{
		TJarvo_TalkMsgFormPlus &box = NamedTalkBox(kSecondDialogue);
		box.SetHideUI(true);
		const TCharacterTalkFigure speaker = PlayerSpeaker(LocalPlayer());
		box.SetSpeaker(&speaker, true, true);
		// The picked index is passed on as the box gives it; closing the box without a choice runs
		// an empty handler, so chosen is not called then.
		box.ShowChoices(
		    text, choices, [chosen = std::move(chosen)](std::int32_t i) { chosen(i); }, [] {}, false);
	}

	// The orvel:: is needed: inside the class the bare name finds this member, and StopMusic would
	// call itself without end.
	void StopMusic() override { orvel::StopMusic(); }
	void PlayMusic(std::string_view file) override { orvel::PlayMusic(file, false); }
	bool GameFileExists(std::string_view file) const override { return platform::GameFileExists(file); }
	std::optional<std::string> ReadGameFile(std::string_view file) const override
	{
		return platform::TryReadGameFile(file);
	}
	std::vector<std::string> MusicTracks() const override
	{
		return MusicCenter != nullptr ? MusicCenter->Tracks() : std::vector<std::string> {};
	}
	void MusicAnswered(std::int32_t track) override
	{
		if (MusicCenter != nullptr) MusicCenter->Answered(track);
	}

	void HideMakingWindows(bool also) override
	{
		Windows().Hide("Zello_MakeThingForm");
		Windows().Hide("Zello_MakeThingInfoForm");
		if (also) Windows().Hide("FNPC_MakeForm");
	}
	void ShowCrafterChoice() override
	{
		if (FNPC_MakeForm != nullptr) FNPC_MakeForm->Show();
	}
	void RefreshMakingMaterials() override { CraftingRefreshMaterials(); }
	std::int32_t MakingOutputBonus(std::uint16_t product) const override { return OutputBonus(product, false); }

	// The garage window's things follow the grid: each item at the cell it takes.
	void ItemFinderClear() override
	{
		// The finder's grid and the garage's things describe the same items under the same cell
		// numbers, so they are emptied together. Clearing just one would leave the window and the
		// finder disagreeing.
		finder_.Clear();
		for (TThing &t : Garage().Things)
			t.Clear();
	}
	bool ItemFinderAdd(const ItemFinderEntry &entry) override
	{
		return DepositFoundAt(finder_, Garage().Things, items, entry);
	}
	// The garage window takes the pieces out of its own grid and the garage thing; the
	// finder's grid follows.
	void ItemFinderRemove(std::uint16_t itemId, std::uint8_t amount) override
	{
		if (TZello_GarageForm *garage = Zello_GarageForm) {
			// The slot is looked up before the window removes the item, since a removal that uses
			// up the stack could leave nothing to find. The finder then takes the same amount from
			// the same slot.
			if (const int slot = garage->FindSlot(itemId, 1); slot != 0) finder_.RemoveItem(slot, amount);
			return garage->RemoveItem(itemId, amount);
		}
		// Without the window the garage's things are searched directly, and the first match in
		// slots 1 to 50 is used. The test for itemId 0 keeps an empty id from matching an empty
		// slot.
		for (int slot = 1; slot <= 50; ++slot)
			if (Garage().Things[static_cast<std::size_t>(slot)].ItemId == itemId && itemId != 0)
				return ItemFinderRemoveAt(static_cast<std::uint8_t>(slot), amount);
	}
	// The finder's grid is reduced here in both cases. The garage thing is reduced by the window
	// when there is one, and directly otherwise, never by both, or the amount would be taken
	// twice. The cell is a byte and can reach 255, so it is checked against 1 to 50 before it
	// indexes Things.
	void ItemFinderRemoveAt(std::uint8_t cell, std::uint8_t amount) override
	{
		finder_.RemoveItem(cell, amount);
		if (Zello_GarageForm != nullptr) return Zello_GarageForm->RemoveFromSlot(cell, amount);
		if (cell >= 1 && cell <= 50) Garage().Things[cell].DecCount(amount);
	}
	int ItemFinderFilled() const override
	{
		int used = 0;
		// Cells count from 1. An item is counted only at the cell that is its own anchor, so one
		// that covers several cells counts once: if cells 3 and 4 both have anchor 3, only cell 3
		// adds to the total.
		for (int cell = 1; cell <= finder_.CellCount(); ++cell)
			used += finder_.Cell(cell).Anchor == cell ? 1 : 0;
		return used;
	}
	void ShowItemFinder() override { Windows().Show("Zello_GarageForm"); }
	const TZello_ItemGrid *ItemFinderGrid() const override { return &finder_; }
	// The housing windows' parts, and the car case's: its cells (62/47, 62/48) and its
	// opening with the extension state (62/51).
	void HouseWindowPart(std::uint8_t sub, std::string_view payload) override
	{
		// The housing windows see each part first, whatever its sub number. The spa and car case
		// checks below come on top of that and do not replace it.
		HousingWindowPart(sub, payload);
		if (sub == 63 && Ruvo_SpaForm != nullptr) Ruvo_SpaForm->RevSpaStates(payload);
		TUseCarCaseForm *carCase = UseCarCaseForm;
		if (carCase == nullptr) return;
		// A read past the end gives 0, so a short payload can't be overrun. The piece number is
		// put together low byte first: 0x34 at position 1 and 0x12 at position 2 give 0x1234.
		const auto byte = [payload](std::size_t at) { return at < payload.size() ? static_cast<std::uint8_t>(payload[at]) : 0; };
		// The display stand's vehicles go to its own window.
		const auto number = static_cast<std::uint16_t>(byte(1) | byte(2) << 8);
		// Only sub 47 looks up the piece. Slot 0 means that the manager doesn't know the number;
		// the item test is then skipped and the cell is not passed to the car case.
		const std::uint16_t slot = sub == 47 ? Utensils().IndexOfId(number) : 0;
		const bool garage = slot != 0 && TFItem::IsItem39069(static_cast<std::uint16_t>(Utensils().Utensil(slot).ItemId));
		// Byte 3 is the cell and the item's data starts at byte 5. The size check protects substr,
		// which throws when its start lies beyond the end; a payload of exactly 5 bytes gives an
		// empty item, the same as sub 48 passes to clear a cell.
		if (sub == 47 && payload.size() >= 5 && garage) carCase->SetCellItem(byte(3), payload.substr(5));
		if (sub == 48 && payload.size() >= 5) carCase->SetCellItem(byte(3), {});
		if (sub == 51 && payload.size() >= 2) {
			// The extension is set before Show, so the window opens with the new state.
			carCase->Extension = byte(1);
			carCase->Show();
		}
	}
	void ScanHouseThingKinds() override
	{
		HousePlayerState &state = Utensils().Player();
		// The scan works on a struct while the player state keeps two plain entries, kinds and
		// then done. They are copied in and written back in that same order; swapping them on one
		// side would mix up the two values.
		HouseThingScan scan { state.HouseScan[0], state.HouseScan[1] };
		orvel::ScanHouseThingKinds(ShellRulePlayer(), scan);
		state.HouseScan = { scan.Kinds, scan.Done };
	}
	void StopWalkingAndAutoPlay() override
	{
		// Each of the three is checked on its own, so a missing mouse or main form doesn't keep
		// autoplay from being stopped.
		if (fMouse != nullptr) fMouse->Pressed = 0;
		if (Form1 != nullptr) Form1->WalkCursorFlag = 0;
		if (AutoPlayRunning() && Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->StopAutoPlay();
	}
	// The working partner is the one the followers leave in the house (CraftingPartnerId).
	void EndPartnerWork(std::int32_t id, bool standUp) override
	{
		if (Player == nullptr || id <= 0) return;
		const auto partnerId = static_cast<std::uint32_t>(id);
		// Released from the work, it stands up and walks back to the player.
		if (standUp)
			if (const std::uint8_t slot = Player->PartnerSlotById(partnerId)) {
				Player->PartnerSlot[slot]->Returning = 1;
				Player->PartnerSlot[slot]->StartAction(kPartnerStandAction, 255);
			}
		// Cleared only if it names this partner, so ending the work of one partner leaves
		// another's running.
		if (Player->CraftingPartnerId == partnerId) Player->CraftingPartnerId = 0;
	}
	void SendPartnerToWork(std::int32_t id) override
	{
		if (Player == nullptr || id <= 0 || InBattle()) return;
		const auto partnerId = static_cast<std::uint32_t>(id);
		const std::uint8_t slot = Player->PartnerSlotById(partnerId);
		// Checked before anything is changed: an id that is no follower of the player leaves
		// CraftingPartnerId as it was.
		if (slot == 0) return;
		TFollowNpc &partner = *Player->PartnerSlot[slot];
		Player->CraftingPartnerId = partnerId;
		// Undoes the mark that EndPartnerWork sets. The partner is then put on the player's own
		// spot with the player's walk target, so it starts the work from there and not from
		// wherever it was following.
		partner.Returning = 0;
		partner.PlaceAt(Player->MapX, Player->MapY);
		partner.WalkTargetX = Player->WalkTargetX;
		partner.WalkTargetY = Player->WalkTargetY;
	}
	// The record's values and worn items, then the partner manager's derived values.
	void PartnerLeavesBed(std::uint8_t slot, const BedPartner &partner) override
	{
		// Slots count from 1, so 0 and anything from PartnerSlotCount up is refused before the
		// array is read. A slot without a partner is left alone as well, as this fills an existing
		// follower and doesn't make one.
		if (Player == nullptr || slot < 1 || slot >= TBasePlayer::PartnerSlotCount) return;
		TFollowNpc *c = Player->PartnerSlot[slot].get();
		if (c == nullptr) return;
		c->Id = partner.Id;
		c->Name = partner.Name;
		// The attributes come in a fixed order, and each index belongs to the field beside it; a
		// change to the order in BedPartner has to be made here too.
		c->MagicAttack = partner.Attributes[0];
		c->MagicDefence = partner.Attributes[1];
		c->Attack = partner.Attributes[2];
		c->Defence = partner.Attributes[3];
		c->SpeedValue = partner.Attributes[4];
		c->MaxHp = partner.Attributes[5];
		c->MaxSp = static_cast<std::uint16_t>(partner.Attributes[6]);
		// The six worn places (the mount's stays) and the twelve equipment slots empty first.
		for (std::size_t place = 0; place < partner.Looks.size(); ++place)
			c->LookSlotAt(place).Clear();
		// Equipment slots count from 1 while the record's array counts from 0, so Equips[0]
		// belongs to slot 1. Clearing first matters because the loops below skip empty items and
		// would otherwise leave the old ones worn.
		for (std::size_t k = 1; k <= partner.Equips.size(); ++k)
			c->EquipSlotAt(k).Clear();
		for (const TEquip &item : partner.Looks)
			if (item.ItemId != 0) c->SetLookItem(item, false);
		for (std::size_t k = 1; k <= partner.Equips.size(); ++k) {
			const TEquip &item = partner.Equips[k - 1];
			if (item.ItemId == 0) continue;
			// Slots 7 to 11 are filled by number, so Equips[6] goes to slot 7 exactly. For the
			// others only the item is passed, and SetEquipItem settles the place.
			if (k >= 7 && k <= 11)
				c->SetEquipItemInSlot(item, false, k);
			else
				c->SetEquipItem(item, false);
		}
		// Runs last, because the derived values have to be worked out from the new attributes and
		// items.
		TFNpcManage::RefreshPartnerStats(slot);
	}
	// The goods buy window of the housing subsystem.
	bool BuyWindowShows(std::uint16_t number, std::uint8_t position) const override
	{
		return orvel::BuyWindowShows(number, position);
	}
	void HideBuyWindow() override { Windows().Hide("Cirva_BuyitemFOrm"); }
	void ShowGoodsWindow(bool stallCase, const GoodsWindowFill &fill) override { orvel::ShowGoodsWindow(stallCase, fill); }
	void SetApronStopRequest(std::uint16_t exhibitNo) override
	{
		if (UseApronForm == nullptr) return;
		// Reset before the request text is built, since the text takes CaseSelected as one of its
		// values.
		UseApronForm->CaseSelected = 0;
		UseApronForm->CaseRequest = net::BuildApronStopText(exhibitNo, UseApronForm->CaseSelected);
	}
	// The depot button shows while the own house keeps stored pieces; without any, or in
	// another's house, the depot window goes as well.
	void RefreshFurnitureDepot(bool ownHouse) override
	{
		// The refresh stands on the left of && on purpose: it has to run in another's house too,
		// and with ownHouse first it would be skipped there.
		const bool any = orvel::RefreshFurnitureDepot() && ownHouse;
		if (TZello_MainBtnForm *bar = HudWindows().MainBtnForm; bar != nullptr && bar->PickupButton != nullptr)
			bar->PickupButton->Visible = any;
		// Not tied to the button: the depot window is hidden even when the main bar or its button
		// doesn't exist.
		if (!any) Windows().Hide("Zello_RetainFurForm");
	}
	bool FurnitureDepotInUse() const override
	{
		const TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
		const bool button = bar != nullptr && bar->PickupButton != nullptr && bar->PickupButton->Visible;
		// A filled first depot slot counts as in use even while the button is hidden or the bar is
		// missing.
		return button || (Zello_RetainFurForm != nullptr && Zello_RetainFurForm->DepotSlots[1] != 0);
	}

	// Starts without an item table and gets it from BindUtensils. Its cell numbers double as the
	// garage's slot numbers in the methods above.
	TZello_ItemGrid finder_ { nullptr, 50, 25 };
};

// The order of the members is the order they are built in: the manager takes the host, and the two
// send sources take the manager, so each has to come after what it refers to.
struct UtensilParts {
	UtensilShellHost host;
	TUtensilManage utensils { nullptr, Items().Host(), host };
	UtensilFurnitureSend furniture { utensils, host };
	UtensilHouseSend house { utensils };
	UtensilParts() { utensils.SetBag(&Items().Lists()); }
};

// Built on the first call, which also fetches the Items() host and lists. Nothing that runs during
// that construction may call Utensils(), as the host's own methods do, because entering a static's
// initialisation again is undefined.
UtensilParts &TheUtensilParts()
{
	static UtensilParts parts;
	return parts;
}

// Only refers to the manager and doesn't own it. Destroying this object leaves the utensils and
// their state alive, so a new one picks up the same manager.
class UtensilManagerRef final : public ManagerObject {
public:
	TUtensilManage &Object = Utensils();
};

} // namespace

TUtensilManage &Utensils() { return TheUtensilParts().utensils; }
UtensilHost &UtensilShellHouse() { return TheUtensilParts().host; }

// Can be called again, as each call overwrites the earlier bindings. The host, its finder grid and
// the manager have to share one item table. The host keeps the bare pointer, so the table must
// outlive its use.
void BindUtensils(const TFItem *items, const TFCompound2 *recipes)
{
	UtensilParts &parts = TheUtensilParts();
	parts.host.items = items;
	parts.host.finder_.SetItemTable(items);
	parts.utensils.SetItemTable(items);
	parts.utensils.SetRecipes(recipes);
	// The send sources are bound only if the connection already exists; a call made before that
	// sets just the tables. The connection keeps plain addresses, which stay valid because the
	// parts are static.
	if (net::FConnect != nullptr) {
		net::FConnect->Sources().furniture = &parts.furniture;
		net::FConnect->Sources().house = &parts.house;
		parts.house.PackMoveOf = StorePackMove;
		// The window is looked up when a request is built, not here, so it may be created or freed
		// after binding. Without it the slot is 0; the two car case readers below work the same
		// way, with an empty body and number 0.
		parts.furniture.EquipFormUseSlotOf
		    = [] { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->UseSlot : std::uint8_t { 0 }; };
		AnswerFurnitureWindows(parts.furniture);
		AnswerHouseWindows(parts.house);
		parts.house.HouseShapeOf = HouseShapeRequest;
		parts.house.CraftRequestTextOf = CraftingMakeRequest;
		parts.furniture.CarCaseBodyOf = [] { return UseCarCaseForm != nullptr ? UseCarCaseForm->Request : std::string {}; };
		parts.furniture.CarCaseFurnitureNoOf
		    = [] { return UseCarCaseForm != nullptr ? UseCarCaseForm->UtensilNo : std::uint16_t { 0 }; };
	}
}

void ResetUtensilsForEntry()
{
	TUtensilManage &u = Utensils();
	u.ResetAll();
	// Set after ResetAll, so the reset can't wipe it. The local player's id must already be known
	// when this runs.
	u.OwnerId = static_cast<std::int32_t>(LocalPlayer().Id);
}

void DrawHouseFloorsAndWalls() { Utensils().DrawFloorsAndWalls(); }

bool CraftingInTheWay() { return Utensils().CraftBlocksAction(); }

void AskStopCrafting(std::string_view text) { Utensils().AskStopCrafting(text); }

void AskPauseCrafting() { AskStopCrafting("Crafting, do you want to pause?"); }

void RegisterUtensilShellRoutes(net::ReceiveDispatcher &receiver)
{
	RegisterUtensilRoutes(receiver.Registry(), Utensils());
}

void InstallUtensilFactory()
{
	// FItem and FCompound2 are read when the factory runs, not when it is installed, so the tables
	// may be loaded in between. Binding comes before the reference is handed out, so whoever
	// receives it finds the manager with its tables set.
	SetManagerFactory("TUtensilManage", [] {
		BindUtensils(FItem, FCompound2);
		return std::make_unique<UtensilManagerRef>();
	});
}

} // namespace orvel
