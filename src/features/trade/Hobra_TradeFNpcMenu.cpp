// The partner and pet trade window.
#include "features/trade/Hobra_TradeFNpcMenu.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/FNpcManage.h"
#include "features/party/ForageForm.h"
#include "features/party/PartyCommon.h"
#include "features/party/PetBodyOffForm.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/PartnerFigure.h"
#include "features/trade/StallHost.h"
#include "items/Hobra_Equip.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// The first window constructed stores itself here, and its destructor clears the pointer again. A
// second instance would neither replace it nor clear it.
THobra_TradeFNpcMenu *Hobra_TradeFNpcMenu = nullptr;

namespace {

// Entry 0 is a filler so that places 1 to 6 index the table directly. The own cells stand 215 to
// the right of the other player's at the same height, so 36 becomes 251 and 177 becomes 392;
// moving one half means changing both tables.
constexpr std::int32_t kOwnCellAt[7][2] { {}, { 251, 127 }, { 392, 231 }, { 251, 179 }, { 392, 179 }, { 251, 231 },
	{ 392, 127 } };
constexpr std::int32_t kOtherCellAt[7][2] { {}, { 36, 127 }, { 177, 231 }, { 36, 179 }, { 177, 179 }, { 36, 231 },
	{ 177, 127 } };
// The extra cells' places 1..6, hidden: only 7..11 stand in the row at y 300.
constexpr std::int32_t kOwnExtraAt[7][2] { {}, { 251, 179 }, { 251, 127 }, { 392, 127 }, { 392, 179 }, { 251, 231 },
	{ 392, 231 } };
constexpr std::int32_t kOtherExtraAt[7][2] { {}, { 36, 179 }, { 36, 127 }, { 177, 127 }, { 177, 179 }, { 36, 231 },
	{ 177, 231 } };
// An item with this id may wear another item's model and still be traded; see the model test in
// RefusedItemText.
constexpr std::uint16_t kPartnerModelExempt = 34194;
// Bytes one item takes in the received offer. Records of the second list carry one more byte for
// the place, so they step by 20.
constexpr std::size_t kOfferItemRecord = 19;

// Without an item window host the notice is dropped silently, so a caller must still refuse by
// returning.
void PartnerNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

THobra_EquipImage *PartnerCell(TJarvo_GrBasic *parent, std::uint8_t kind, int index, std::int32_t x, std::int32_t y)
{
	return PartnerItemCell(parent, kind, index, x, y, 32, true);
}

void EmptyCell(THobra_EquipImage &cell) { EmptyPartnerItemCell(cell); }

// Copies a worn item into a cell. Id 0 gives picture -1 and an empty hint, which leaves the cell
// empty. Visibility is not touched here; the callers set it.
void FillCell(THobra_EquipImage &cell, const TEquip &e)
{
	const TFItem *items = ItemWindows().Items;
	cell.ItemId = e.ItemId;
	cell.PicIndex = e.ItemId != 0 ? ItemIconOf(e.ItemId) : -1;
	cell.Hint = items != nullptr && e.ItemId != 0 ? items->GetItemName(e.ItemId) : std::string {};
	cell.Damage = e.Damage;
	cell.AttrA = e.AttrA;
	cell.ForgeLevel = e.ForgeLevel;
	cell.SocketItemId = e.SocketItemId;
	cell.ExpireTime = e.ExpireTime;
	cell.PlusLevel = e.PlusLevel;
	cell.AttrD = e.AttrD;
	cell.ModelItemId = e.ModelItemId;
}

bool AnyStall(const TBasePlayer &p) { return p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0; }

// The notice of a worn item that may not change hands, or nothing.
std::string RefusedItemText(const TEquip &e, bool secondSet)
{
	// An empty place, or a missing item table, refuses nothing.
	const TFItem *items = ItemWindows().Items;
	if (e.ItemId == 0 || items == nullptr) return {};
	// One reason is enough: flag bit 2 (flags 6 refuse, flags 5 do not), a forge level, a foreign
	// model, a socketed item, or a tactics bag with AttrH set when the second set is tested. For
	// the model, item 500 wearing model 700 is refused, while model 0 or 500 passes.
	const bool refused = (items->GetItemFlags(e.ItemId) & 2) != 0 || e.ForgeLevel != 0
	    || (e.ModelItemId != 0 && e.ModelItemId != e.ItemId && e.ItemId != kPartnerModelExempt) || e.SocketItemId != 0
	    || (secondSet && TFItem::IsTacticsBag(e.ItemId) && e.AttrH != 0);
	if (!refused) return {};
	return NonTradeableItemText(items->GetItemName(e.ItemId));
}

} // namespace

THobra_EquipImage *PartnerItemCell(TJarvo_GrBasic *parent, std::uint8_t kind, int index, std::int32_t x, std::int32_t y,
    std::int32_t size, bool hidden)
{
	// The place index is stored twice, in the cell's holder place and in its Tag. Dragging is off
	// because these cells only display what a partner wears.
	auto *cell = new THobra_EquipImage(parent);
	cell->Setup("", x, y, size, size, true, 0, 0, size, size);
	cell->SetPlace(kind, static_cast<std::uint8_t>(index));
	cell->Tag = index;
	cell->DragEnabled = 0;
	cell->Visible = !hidden;
	return cell;
}

// Clears only the id, picture and hint. Damage, forge level and the other values stay until the
// next FillCell, which overwrites them all.
void EmptyPartnerItemCell(THobra_EquipImage &cell)
{
	cell.ItemId = 0;
	cell.PicIndex = -1;
	cell.Hint.clear();
}

std::string NonTradeableItemText(const std::string &itemName)
{
	// The cuts are nested so that a long name cannot push out the closing bracket. The prefix
	// takes 11 of the first 24, leaving 13 for the name; the bracket brings it to 26 and the
	// sentence to 47 at most, inside the last limit of 52.
	return CutBig5(CutBig5(CutBig5("Inventory[ " + itemName, 24) + " ]", 26) + "Item is non-tradeable", 52);
}

// Tests run in order and the first that matches supplies the notice, so their order decides what
// the player reads when several apply. An empty text means the partner may be offered; ms is
// passed on to the notice. Tests that need the NPC table are skipped when it is not loaded.
PartnerRefusal PartnerTradeRefusal(const TFollowNpc &p, std::uint8_t slot)
{
	const TFNpc *npcs = FNpc;
	const auto npc = static_cast<std::uint16_t>(p.Id);
	if (npcs != nullptr && npcs->GetNpcByte105(npc) != 0) return { "Can't trade", 1200 };
	// The searcher's id is checked against 0 first, so an unset searcher matches no partner. The
	// courier and crafting tests below do the same.
	if (ForageForm != nullptr && ForageForm->Searcher && ForageForm->Searcher->Id != 0 && ForageForm->Searcher->Id == p.Id)
		return { "Remove equips first", 1200 };
	const TCirva_ExpressForm *express = Cirva_ExpressForm;
	const StoreWindowHost *store = StoreHost();
	if (express != nullptr && express->Courier.Id != 0 && static_cast<std::uint32_t>(express->Courier.Id) == p.Id
	    && store->Player().Delivering)
		return { "Delivering, can't use", 1200 };
	if (Player != nullptr && Player->CraftingPartnerId != 0 && Player->CraftingPartnerId == p.Id)
		return { "Can't trade crafting partner", 1200 };
	if (p.HireKind == 0) return { "Cant trade quest NPC", 1200 };
	// Slot 0 stands for no partner, so it must not match an ActivePartner of 0.
	if (Player != nullptr && slot != 0 && Player->ActivePartner == slot) return { "Partner in battle mode", 2000 };
	if (Player != nullptr && slot < Player->PartnerDead.size() && Player->PartnerDead[slot] != 0)
		return { "Unavailable to dead partners", 1200 };
	if (npcs != nullptr && npcs->GetNpcType(npc) == 32) return { "Can't trade reborn", 1200 };
	// Potential and an altered look block the trade only outside a cage: a partner with potential
	// 3 is refused while free, but passes this test once caged.
	if (p.Caged == 0 && p.Potential != 0) return { "Can't trade w/Potential", 1200 };
	if (p.Caged == 0 && p.AlteredLookId != 0) return { "Use Pet Cage for altered pet", 1200 };
	if (PartnerLives(p) == 0) return { "Partner's life is 0!", 1200 };
	if (npcs != nullptr && npcs->GetMercenaryCode(npc) != 0) return { "Can't trade mercenary", 1200 };
	if (p.Ridden != 0 && Player != nullptr && Player->RidePetSlot == slot) return { "Riding, can't trade", 1200 };
	// Places 1 to 6 come from the look slots and 7 to 11 from the second set. Only the second set
	// is tested for a tactics bag in use, hence the different flag.
	for (std::size_t place = 1; place <= 6; ++place)
		if (std::string t = RefusedItemText(p.LookSlotAt(place), false); !t.empty()) return { t, 2000 };
	for (std::size_t place = 7; place <= 11; ++place)
		if (std::string t = RefusedItemText(p.EquipSlotAt(place), true); !t.empty()) return { t, 2000 };
	return {};
}

THobra_TradeFNpcMenu::THobra_TradeFNpcMenu()
{
	ClassText = "THobra_TradeFNpcMenu";
	Setup("Form_TradePet_1", 171, 80, 458, 440);
	Visible = false;
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 436, 22, 17, 17);
	// The small close button and the cancel button both go through CancelTrade, so the server
	// learns of the cancellation before the window hides.
	CloseSmallButton->OnMouseUp = [this] { CancelTrade(); };
	CloseSmallButton->ReleaseSound = true;
	OtherNameEditor = MoneyEditor(this, 93, 20, 160, 50, false, 0, "");
	OtherNameEditor->ReadOnly = true;
	OwnNameEditor = MoneyEditor(this, 310, 20, 160, 50, false, 0, "");
	OwnNameEditor->ReadOnly = true;
	for (int i = 1; i <= 6; ++i) {
		const auto k = static_cast<std::size_t>(i);
		OwnCells[k] = PartnerCell(this, 2, i, kOwnCellAt[i][0], kOwnCellAt[i][1]);
		OtherCells[k] = PartnerCell(this, 2, i, kOtherCellAt[i][0], kOtherCellAt[i][1]);
	}
	// Places 1 to 6 get holder kind 31 and positions from the tables; 7 to 12 get kind 32 and the
	// row at the bottom.
	for (int i = 1; i <= 12; ++i) {
		const auto k = static_cast<std::size_t>(i);
		const std::uint8_t kind = i <= 6 ? 31 : 32;
		if (i <= 6) {
			OtherExtraCells[k] = PartnerCell(this, kind, i, kOtherExtraAt[i][0], kOtherExtraAt[i][1]);
			OwnExtraCells[k] = PartnerCell(this, kind, i, kOwnExtraAt[i][0], kOwnExtraAt[i][1]);
			continue;
		}
		// Cells in the row are 36 apart: place 7 is at x 35 and 250, place 8 at 71 and 286, place
		// 11 at 179 and 394. Place 12 falls back to the position of place 7, which is harmless
		// only as long as it stays hidden.
		const std::int32_t x = i <= 11 ? 36 * (i - 7) : 0;
		OtherExtraCells[k] = PartnerCell(this, kind, i, 35 + x, 300);
		OwnExtraCells[k] = PartnerCell(this, kind, i, 250 + x, 300);
	}
	OtherGoldEditor = MoneyEditor(this, 128, 387, 83, 13, true, 9, "0");
	OtherGoldEditor->FontColor = 0x00FFFF;
	OtherGoldEditor->SetAlignment(2);
	OtherGoldEditor->ReadOnly = true;
	OwnGoldEditor = MoneyEditor(this, 344, 387, 83, 13, true, 9, "0");
	OwnGoldEditor->SetAlignment(2);
	PrevButton = MoneyButton(this, "Btn_ArrowL_1", 229, 216, 17, 27);
	PrevButton->OnMouseUp = [this] { PrevPartnerClick(); };
	NextButton = MoneyButton(this, "Btn_ArrowR_1", 431, 216, 17, 27);
	NextButton->OnMouseUp = [this] { NextPartnerClick(); };
	OkGreyFace = UiPicIndex("btn_ok_gray");
	TradeGreyFace = UiPicIndex("btn_trade_gray");
	OkButton = MoneyButton(this, "Btn_OK_2", 118, 411, 67, 25);
	OkButton->OnMouseUp = [this] { OfferClick(); };
	TradeButton = MoneyButton(this, "Btn_Trade_2", 199, 411, 67, 25);
	TradeButton->OnMouseUp = [this] { ConfirmClick(); };
	// Starts hidden; Draw reveals it once the own offer is sent and the other player's has
	// arrived.
	TradeButton->Visible = false;
	CancelButton = MoneyButton(this, "Btn_close_2", 280, 411, 67, 25);
	CancelButton->OnMouseUp = [this] { CancelTrade(); };
	CancelButton->ReleaseSound = true;
	OtherElement = PartnerElementPanel(this, 35, 81);
	OwnElement = PartnerElementPanel(this, 250, 81);
	ExpMarks[1] = PartnerExpMark(this, 198, 358);
	ExpMarks[2] = PartnerExpMark(this, 414, 358);
	CagePicture = UiPicIndex("Icon_PetInCage");
	PopUp = std::make_unique<THobra_PopFNpcInfoForm>();
	if (Hobra_TradeFNpcMenu == nullptr) Hobra_TradeFNpcMenu = this;
}

THobra_TradeFNpcMenu::~THobra_TradeFNpcMenu()
{
	if (Hobra_TradeFNpcMenu == this) Hobra_TradeFNpcMenu = nullptr;
}

void THobra_TradeFNpcMenu::Send(std::uint8_t sub)
{
	// Everything this window sends belongs to group 25, and only the sub-code is passed. Values
	// such as the gold, the slot and the answer must therefore be in the window's fields before
	// the call.
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(25, sub, 0);
}

void THobra_TradeFNpcMenu::OpenFor(std::int32_t playerId)
{
	// Index 0 means the player was not found, and the window then stays closed.
	const std::int32_t index = HumManage != nullptr ? HumManage->IndexOfId(static_cast<std::uint32_t>(playerId)) : 0;
	const TPlayers *other = index != 0 ? Players.At(index) : nullptr;
	if (other == nullptr || Player == nullptr) return;
	// StallRefused looks the other player up again through this index at every offer and
	// confirmation.
	OtherIndex = index;
	OtherId = playerId;
	if (AnyStall(*Player)) return PartnerNotice("Can't do. Stall open", 2000);
	if (AnyStall(*other)) return PartnerNotice("Target is setting stall", 2000);
	SetFieldText(*OtherNameEditor, other->Name);
	// Show empties these cells but leaves their visibility alone, so cells shown for an earlier
	// offer are hidden here.
	for (std::size_t i = 1; i <= 12; ++i)
		OtherExtraCells[i]->Visible = false;
	Show();
}

void THobra_TradeFNpcMenu::Show()
{
	TJarvo_Form::Show();
	OwnNameEditor->SetText(Player != nullptr ? Player->Name : std::string {});
	OwnGoldEditor->SetText("0");
	OtherGoldEditor->SetText("0");
	// Fresh figures drop the look, frame and pointer mark of the previous trade. Both must exist
	// before an offer arrives or a partner is browsed, since those paths skip a missing figure.
	OwnFigure = std::make_unique<TFollowNpc>(-2, 0);
	OtherFigure = std::make_unique<TFollowNpc>(-2, 0);
	Other = {};
	OfferSent = 0;
	OfferReceived = 0;
	OkButton->Visible = true;
	TradeButton->Visible = false;
	SelectedSlot = 0;
	for (auto *cells : { &OwnCells, &OtherCells })
		for (std::size_t i = 1; i <= 6; ++i)
			EmptyCell(*(*cells)[i]);
	for (auto *cells : { &OwnExtraCells, &OtherExtraCells })
		for (std::size_t i = 1; i <= 12; ++i)
			EmptyCell(*(*cells)[i]);
}

void THobra_TradeFNpcMenu::Hide()
{
	TJarvo_Form::Hide();
	// With this cleared, Paint stops drawing the pop-up and Draw no longer reveals the trade
	// button. OfferSent is left for Show or CancelTrade to reset.
	OfferReceived = 0;
	// The mark is set while the figure is drawn, which stops once the window is hidden, so it
	// would otherwise stay set.
	if (OtherFigure) OtherFigure->PointerOver = 0;
}

void THobra_TradeFNpcMenu::CancelTrade()
{
	OfferSent = 0;
	OkButton->Visible = true;
	TradeButton->Visible = false;
	// The answer must be set before Send(12): confirming and cancelling use the same sub-code and
	// differ only in this value.
	TradeAnswer = 2;
	SelectedSlot = 0;
	Send(12);
	OwnElement->Visible = OtherElement->Visible = false;
	Hide();
}

// Returns true after showing the notice, so callers just return. The test is repeated at each
// click because either player may open a stall while the window is up.
bool THobra_TradeFNpcMenu::StallRefused()
{
	if (Player != nullptr && AnyStall(*Player)) return PartnerNotice("Can't do. Stall open", 2000), true;
	const TPlayers *other = OtherIndex != 0 ? Players.At(OtherIndex) : nullptr;
	if (other != nullptr && AnyStall(*other)) return PartnerNotice("Target is setting stall", 2000), true;
	return false;
}

void THobra_TradeFNpcMenu::OfferClick()
{
	if (StallRefused() || Player == nullptr) return;
	// With no partner selected the checks are skipped, which lets an offer consist of gold alone.
	if (SelectedSlot != 0 && SelectedSlot < TBasePlayer::PartnerSlotCount && Player->PartnerSlot[SelectedSlot]) {
		const PartnerRefusal r = PartnerTradeRefusal(*Player->PartnerSlot[SelectedSlot], SelectedSlot);
		if (!r.text.empty()) return PartnerNotice(r.text, r.ms);
	}
	if (OwnGoldEditor->Text.empty()) OwnGoldEditor->SetText("0");
	// The whole purse may be offered: with 500 gold, 500 passes and 501 is refused.
	if (DecimalOf(OwnGoldEditor->Text).value_or(0) > Player->Gold) return PartnerNotice("Not enough gold", 1200);
	Send(11);
	// From here the arrows do nothing, so the shown partner cannot drift from the one offered.
	// Show and CancelTrade unlock them.
	OfferSent = 1;
	// The hidden OK button doubles as the state Draw tests before it reveals the trade button.
	OkButton->Visible = false;
	TradeButton->Visible = false;
}

// Repeats a shorter set of tests than OfferClick, since time has passed since the offer: stalls,
// the NPC's trade byte, a running minigame and the worn items.
void THobra_TradeFNpcMenu::ConfirmClick()
{
	if (StallRefused() || Player == nullptr) return;
	if (SelectedSlot != 0 && SelectedSlot < TBasePlayer::PartnerSlotCount && Player->PartnerSlot[SelectedSlot]) {
		const TFollowNpc &p = *Player->PartnerSlot[SelectedSlot];
		if (FNpc != nullptr && FNpc->GetNpcByte105(static_cast<std::uint16_t>(p.Id)) != 0)
			return PartnerNotice("Can't trade", 1200);
	}
	const StoreWindowHost *s = StoreHost();
	if (s->Minigame() != 0) return PartnerNotice("Feature disabled", 1200);
	if (SelectedSlot != 0 && SelectedSlot < TBasePlayer::PartnerSlotCount && Player->PartnerSlot[SelectedSlot]) {
		const TFollowNpc &p = *Player->PartnerSlot[SelectedSlot];
		for (std::size_t place = 1; place <= 11; ++place) {
			// A copy, so clearing the socket below does not alter the partner's real equipment.
			TEquip e = place <= 6 ? p.LookSlotAt(place) : p.EquipSlotAt(place);
			e.SocketItemId = 0; // the confirmation tests neither the gem nor the tactics bag
			if (std::string t = RefusedItemText(e, false); !t.empty()) return PartnerNotice(t, 2000);
		}
	}
	// Set before Send, as in CancelTrade. The window stays open after a confirmation.
	TradeAnswer = 1;
	Send(12);
}

void THobra_TradeFNpcMenu::NextPartnerClick()
{
	if (OfferSent != 0 || Player == nullptr) return;
	// BrowsePos counts the partners and SelectedSlot is the slot that number maps to; position 0
	// shows none. With three partners the arrow runs 0, 1, 2, 3 and back to 0.
	++BrowsePos;
	if (BrowsePos > Player->PartnerCount) {
		BrowsePos = 0;
		SelectedSlot = 0;
	} else {
		SelectedSlot = Player->PartnerSlotByNo(BrowsePos);
		// A number without a slot returns to the empty position, keeping both values at 0
		// together.
		if (SelectedSlot == 0) BrowsePos = 0;
	}
	ShowOwnPartner();
}

void THobra_TradeFNpcMenu::PrevPartnerClick()
{
	if (OfferSent != 0 || Player == nullptr) return;
	// Runs the other way round: with three partners 0 goes to 3, then 2, 1 and 0. The cast is
	// needed because the subtraction yields an int.
	BrowsePos = BrowsePos == 0 ? Player->PartnerCount : static_cast<std::uint8_t>(BrowsePos - 1);
	if (BrowsePos == 0) {
		SelectedSlot = 0;
	} else {
		SelectedSlot = Player->PartnerSlotByNo(BrowsePos);
		if (SelectedSlot == 0) BrowsePos = 0;
	}
	ShowOwnPartner();
}

// Rebuilds the own half from SelectedSlot, so it must run after each change of it. Without a
// partner every cell is emptied and hidden.
void THobra_TradeFNpcMenu::ShowOwnPartner()
{
	const TFollowNpc *p = Player != nullptr && SelectedSlot != 0 && SelectedSlot < TBasePlayer::PartnerSlotCount
	    ? Player->PartnerSlot[SelectedSlot].get()
	    : nullptr;
	OwnInCage = p != nullptr ? p->Caged : 0;
	OwnPotential = p != nullptr ? p->Potential : 0;
	if (p != nullptr && OwnFigure) {
		// The window draws its own copy, so its animation and pointer state stay separate from the
		// partner on the map.
		OwnFigure->CopyFrom(*p);
		OwnFigure->FrameNo = 0; // the map partner's walk does not go on in the window
	}
	for (std::size_t i = 1; i <= 6; ++i) {
		if (p == nullptr) EmptyCell(*OwnCells[i]);
		else FillCell(*OwnCells[i], p->LookSlotAt(i));
		OwnCells[i]->Visible = p != nullptr;
	}
	for (std::size_t i = 1; i <= 12; ++i) {
		if (p == nullptr) EmptyCell(*OwnExtraCells[i]);
		else FillCell(*OwnExtraCells[i], p->EquipSlotAt(i));
		// All twelve places are filled, but only 7 to 11 are shown; 1 to 6 share their area with
		// the look cells.
		OwnExtraCells[i]->Visible = p != nullptr && i >= 7 && i <= 11;
	}
}

// Reads the offer front to back: gold, partner values, two item lists, then the information block.
// OfferReceived is set only at the end, so a message cut short may fill part of the window but
// does not by itself release the trade button or the pop-up.
void THobra_TradeFNpcMenu::RevPartnerOffer(net::BodyReader &body)
{
	SetFieldText(*OtherGoldEditor, std::to_string(body.I32(2)));
	OfferedPartner o;
	o.NpcId = body.U16(6);
	o.Level = body.U8(8);
	o.MaxHp = body.U16(9);
	o.Hp = body.U16(11);
	o.MaxSp = body.U16(13);
	o.Sp = body.U16(15);
	// A run of n bytes is skipped here, and all later offsets move with it. With n = 4,
	// friendliness is at 22, the altered look at 28 and 29, the first item count at 30 and the
	// first item at 31.
	const std::size_t n = body.U8(17);
	const std::size_t at = 18 + n;
	o.Friendliness = body.U8(at);
	o.Lives = body.U8(at + 1);
	o.ModelChanges = body.U8(at + 2);
	o.Potential = body.U8(at + 3);
	o.InCage = body.U8(at + 4) == 1;
	o.ExpConverted = body.U8(at + 5);
	o.AlteredLookId = body.U16(at + 6);
	Other = o;
	if (OtherFigure) {
		if (o.NpcId != 0 && FNpc != nullptr) OtherFigure->SetNpc(o.NpcId);
		if (OtherFigure->Id != o.NpcId) OtherFigure->FrameNo = 0;
		OtherFigure->Id = o.NpcId;
		OtherFigure->AlteredLookId = o.AlteredLookId;
		if (o.AlteredLookId != 0) UnpackNpcLook(*OtherFigure, o.AlteredLookId);
		OtherFigure->Caged = o.InCage ? 1 : 0;
		OtherFigure->Potential = o.Potential;
	}
	std::size_t pos = at + 8;
	const std::size_t m = body.U8(pos++);
	const TFItem *items = ItemWindows().Items;
	for (std::size_t r = 0; r < m; ++r, pos += kOfferItemRecord) {
		if (pos + kOfferItemRecord > body.Length()) return; // a short list ends the offer here
		const TEquip e = ReadWornRecord(body, pos);
		// Records in this list name no place, so the item's kind chooses the cell. Without the
		// item table the kind is 0 and the item is skipped.
		const std::uint8_t kind = items != nullptr ? items->GetItemKind(e.ItemId) : 0;
		// Kinds 1..6 have a cell; others are skipped.
		if (kind < 1 || kind > 6) continue;
		FillCell(*OtherCells[kind], e);
		OtherCells[kind]->Visible = true;
	}
	// The loop has stepped pos past every record, skipped ones included, so it now stands on the
	// second count.
	const std::size_t k = body.U8(pos++);
	for (std::size_t r = 0; r < k; ++r, pos += kOfferItemRecord + 1) {
		// Checks the record together with its place byte, 20 bytes in all, before either is read.
		if (pos + kOfferItemRecord + 1 > body.Length()) return;
		const TEquip e = ReadWornRecord(body, pos);
		const std::uint8_t place = body.U8(pos + kOfferItemRecord);
		// The place comes from the message and indexes an array of 13, so it must be bounded
		// before use.
		if (place < 1 || place > 12) continue;
		FillCell(*OtherExtraCells[place], e);
		OtherExtraCells[place]->Visible = place >= 7 && place <= 11;
	}
	// The information block must be whole; a short one shows nothing.
	if (pos + kPartnerInfoBytes > body.Length()) return;
	for (std::size_t i = 0; i < kPartnerInfoBytes; ++i)
		InfoBlock[i] = body.U8(pos + i);
	// The offer's own values replace those in the block, so the pop-up agrees with the window. The
	// look id is split low byte first: 0x1234 puts 0x34 at 125 and 0x12 at 126.
	InfoBlock[35] = o.Friendliness;
	InfoBlock[125] = static_cast<std::uint8_t>(o.AlteredLookId & 0xFF);
	InfoBlock[126] = static_cast<std::uint8_t>(o.AlteredLookId >> 8);
	// The two maxima are not taken from the block, so they are handed to the pop-up before
	// ShowInfo runs.
	PopUp->InfoMaxHp = o.MaxHp;
	PopUp->InfoMaxSp = o.MaxSp;
	PopUp->ShowInfo(InfoBlock);
	// Set last, once the pop-up holds a complete block.
	OfferReceived = 1;
	Other.Friendliness = InfoBlock[35];
}

void THobra_TradeFNpcMenu::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	// A fight ends the trade from within the drawing pass: the server is told, the window hides,
	// and neither half is drawn.
	if (Player != nullptr && Player->FightState != 0) return CancelTrade();
	// Tested every frame, so it does not matter whether the own offer or the other player's came
	// first.
	if (OfferReceived == 1 && !OkButton->Visible) TradeButton->Visible = true;
	const TPoint at = GetScreenPos();
	// The grey faces stand where a button is hidden.
	if (!OkButton->Visible) UiDrawPic(OkGreyFace, at.X + OkButton->Left, at.Y + OkButton->Top);
	if (!TradeButton->Visible) UiDrawPic(TradeGreyFace, at.X + TradeButton->Left, at.Y + TradeButton->Top);
	DrawOwnHalf(at);
	DrawOtherHalf(at);
}

namespace {

bool ExpMarkShown(std::uint32_t npc, std::uint8_t expConverted)
{
	// The range test comes before the narrowing cast; otherwise an id of 65536 would be looked up
	// as NPC 0.
	return FNpc != nullptr && npc <= 0xFFFF && FNpc->IsNpcTradeable(static_cast<std::uint16_t>(npc))
	    && expConverted == 0;
}

void DrawModelMark(std::int32_t x, std::int32_t y)
{
	if (Ruvo_BodyOffForm != nullptr) Ruvo_BodyOffForm->DrawModelMark(x, y);
}

} // namespace

// Level, health and name are read from the live partner each frame, while the figure, cage state
// and potential are the copies ShowOwnPartner took.
void THobra_TradeFNpcMenu::DrawOwnHalf(TPoint at)
{
	const TFNpc *npcs = FNpc;
	const TFollowNpc *p = Player != nullptr && SelectedSlot != 0 && SelectedSlot < TBasePlayer::PartnerSlotCount
	    ? Player->PartnerSlot[SelectedSlot].get()
	    : nullptr;
	if (p == nullptr || !OwnFigure) {
		// The element panel and the mark are controls of their own and would keep their last
		// state, so they are hidden explicitly when no partner is shown.
		OwnElement->Visible = false;
		ExpMarks[2]->Visible = false;
		return;
	}
	// The own partner stands as a character whatever its kind; only the other half draws
	// pets as one sprite.
	DrawPartnerCharacter(*OwnFigure, at.X + 343, at.Y + 240, 11);
	if (p->AlteredLookId != 0) DrawModelMark(at.X + 375, at.Y + 360);
	StallHost *digits = StallHosts();
	digits->DrawLevelAt(p->Level, at.X + 286, at.Y + 77);
	digits->DrawValuePairAt(p->Hp, p->MaxHp, at.X + 268, at.Y + 362);
	// The same NPC byte makes OfferClick refuse the partner, so the name's colour warns of it
	// beforehand.
	const bool refused = npcs != nullptr && npcs->GetNpcByte105(static_cast<std::uint16_t>(p->Id)) != 0;
	UiTextBox(at.X + 300, at.Y + 96, 0, refused ? 0x1594FF : 0xFFFF00, 0, 85, 20,
	    npcs != nullptr ? npcs->GetNpcName(static_cast<std::uint16_t>(p->Id)) : p->Name);
	DrawLifeIcons(PartnerLives(*p), at.X + 345, at.Y + 345);
	UiTextBox(at.X + 289, at.Y + 343, 0, 0xFFFFFF, FontColor, 16, 12, "--");
	ShowPartnerElement(*OwnElement, p->Element);
	if (OwnInCage == 1) {
		UiDrawPic(CagePicture, at.X + 400, at.Y + 77);
		UiTextBox(at.X + 370, at.Y + 77, 0, 0x00FFFF, FontColor, 48, 12, "+" + std::to_string(OwnPotential));
	}
	ExpMarks[2]->Visible = ExpMarkShown(p->Id, p->ConversionUsed);
}

void THobra_TradeFNpcMenu::DrawOtherHalf(TPoint at)
{
	const TFNpc *npcs = FNpc;
	// NPC id 0 means no offer yet or an offer without a partner; the gold field is filled either
	// way.
	if (Other.NpcId == 0 || !OtherFigure) {
		OtherElement->Visible = false;
		ExpMarks[1]->Visible = false;
		return;
	}
	// Unlike the own half, this one has no live partner to read: all values come from the last
	// offer received.
	DrawPartnerFigure(*OtherFigure, Other.AlteredLookId, at.X + 133, at.Y + 240, 11);
	// Only a sprite drawn in another NPC's look carries the mark on this half.
	if (Other.AlteredLookId != 0 && PartnerDrawnAsSprite(*OtherFigure)) DrawModelMark(at.X + 159, at.Y + 360);
	StallHost *digits = StallHosts();
	digits->DrawLevelAt(Other.Level, at.X + 72, at.Y + 77);
	digits->DrawValuePairAt(Other.Hp, Other.MaxHp, at.X + 56, at.Y + 362);
	UiTextBox(
	    at.X + 84, at.Y + 97, 0, 0xF0CAA6, 0, 85, 20, npcs != nullptr ? npcs->GetNpcName(Other.NpcId) : std::string {});
	DrawLifeIcons(Other.Lives, at.X + 130, at.Y + 345);
	UiTextBox(at.X + 73, at.Y + 343, 0, 0xFFFFFF, FontColor, 16, 12, "--");
	// 25/12 names no element: the other partner shows its kind's.
	ShowPartnerElement(*OtherElement, npcs != nullptr ? npcs->GetNpcRecord(Other.NpcId).Element : 0);
	// Potential is shown for caged partners only, so a value of 3 appears as +3 beside the cage.
	if (Other.InCage) {
		UiDrawPic(CagePicture, at.X + 185, at.Y + 77);
		UiTextBox(at.X + 155, at.Y + 77, 0, 0x00FFFF, FontColor, 48, 12, "+" + std::to_string(Other.Potential));
	}
	ExpMarks[1]->Visible = ExpMarkShown(Other.NpcId, Other.ExpConverted);
}

void THobra_TradeFNpcMenu::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	// OfferReceived guards the pop-up, whose contents are filled just before that flag is set.
	if (!Visible || OfferReceived == 0 || Other.NpcId == 0 || !OtherFigure) return;
	// The figure's drawing in this frame's Draw pass (which runs before this one) marked it
	// while the pointer lay on it.
	if (OtherFigure->PointerOver != 0) PopUp->DrawAt(Input.X, Input.Y);
}

} // namespace orvel
