// The pet stall's purchase window.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/TEquip.h"
#include "actors/Walking_Recv.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/PartnerFigure.h"
#include "items/Hobra_Equip.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Reads the partners a seller offers from the stall answer, shows up to three side by side and
// turns the buyer's choice into a request. RevStallPets is the way in: it empties the old state,
// sizes the window, fills StallPets and shows the window. Mouse presses toggle Selected on a
// position, and Draw and BuyClick both total the prices from those flags. BuyClick runs its checks
// before it fills BuyBody and sends 23/63. Paint stores the pointer before the base pass, because
// Draw needs it for the hover tint. Per-partner arrays count from 1.
TCirva_BuyPetSallForm *Cirva_BuyPetSallForm = nullptr;

namespace {

// The body is a 6-byte head followed by records 1148 bytes apart. The count divides by 1143, which
// gives the right number for one to three full records: 3 x 1148 = 3444, and 3444 / 1143 = 3.
constexpr std::size_t kStallPetRecord = 1148, kStallPetStride = 1143, kStallPetHead = 6;
// Worn items take 19 bytes each. Six look items from offset 20 end at 20 + 114 = 134, where twelve
// equipment items begin; those end at 134 + 228 = 362, where the info block starts.
constexpr std::size_t kStallPetItem = 19, kStallPetInfoAt = 362;
constexpr std::int32_t kBuyPanelX0[4] { 0, 25, 208, 391 };
constexpr std::int32_t kBuyPanelX1[4] { 0, 156, 339, 522 };
// Each pair is a column and a y: column 0 takes its x from kBuyPanelX0, column 1 from kBuyPanelX1.
// Look cell 2 of partner 3 is { 1, 202 }, so it sits at 522, 202.
constexpr std::int32_t kBuyLookAt[7][2] { {}, { 0, 98 }, { 1, 202 }, { 0, 150 }, { 1, 150 }, { 0, 202 }, { 1, 98 } };
constexpr std::int32_t kBuyEquipAt[7][2] { {}, { 0, 150 }, { 0, 98 }, { 1, 98 }, { 1, 150 }, { 0, 202 }, { 1, 202 } };

// Left and width keep each window centred near x 400, as in 206 + 388 / 2 = 400 for two partners.
// The last three values are button positions inside the window, so they change with the picture.
struct BuyPetLayout {
	const char *picture;
	std::int32_t left, width, buy, close, smallClose;
};
// By the number of partners 1..3.
constexpr BuyPetLayout kBuyPetLayouts[4] { {}, { "Form_BuyPet1Stall_1", 294, 211, 39, 111, 189 },
	{ "Form_BuyPet2Stall_1", 206, 388, 123, 204, 366 }, { "Form_BuyPet3Stall_1", 112, 575, 218, 299, 553 } };

void BuyPetNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

THobra_EquipImage *BuyPetCell(TJarvo_GrBasic *parent, std::uint8_t kind, int index, std::int32_t x, std::int32_t y)
{
	return PartnerItemCell(parent, kind, index, x, y, 33, false);
}

void EmptyBuyCell(THobra_EquipImage &cell) { EmptyPartnerItemCell(cell); }

// The right and bottom edges are excluded: a panel at 21 with width 170 takes x from 21 to 190.
bool InPanel(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
	return x >= left && x < left + w && y >= top && y < top + h;
}

} // namespace

TCirva_BuyPetSallForm::TCirva_BuyPetSallForm()
{
	ClassText = "TCirva_BuyPetSallForm";
	Setup("Form_BuyPet3Stall_1", 115, 99, 577, 403);
	Visible = false;
	BuyButton = MoneyButton(this, "Btn_ok_2", 218, 374, 67, 25);
	BuyButton->OnMouseUp = [this] { BuyClick(); };
	CloseButton = MoneyButton(this, "Btn_CLose_2", 299, 374, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	SmallCloseButton = MoneyButton(this, "btn_close_s_1", 553, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { CloseClick(); };
	for (int i = 1; i <= 3; ++i) {
		const auto k = static_cast<std::size_t>(i);
		NameEditors[k] = MoneyEditor(this, 75 + 184 * (i - 1), 71, 225, 17, false, 0, "");
		NameEditors[k]->FontColor = 0xFFFF00;
		NameEditors[k]->ReadOnly = true;
		PriceEditors[k] = MoneyEditor(this, 52 + 187 * (i - 1), 328, 76, 14, true, 8, "0");
		PriceEditors[k]->FontColor = 0x00FFFF;
		PriceEditors[k]->SetAlignment(2);
		PriceEditors[k]->ReadOnly = true;
	}
	for (int i = 1; i <= 3; ++i) {
		const auto k = static_cast<std::size_t>(i);
		for (int j = 1; j <= 6; ++j) {
			// The look cells of all three partners share one run of numbers, 1 to 18, so the tag
			// alone tells ShowPetItems whose cell it is: 8 = 6 x 1 + 2 is look cell 2 of partner
			// 2.
			const int c = 6 * (i - 1) + j;
			THobra_EquipImage *cell = BuyPetCell(this, 2, c, kBuyLookAt[j][0] == 0 ? kBuyPanelX0[i] : kBuyPanelX1[i],
			    kBuyLookAt[j][1]);
			cell->OnMouseUpTag = [this](std::int32_t tag) { ShowPetItems(tag); };
			StallLookCells[static_cast<std::size_t>(c)] = cell;
		}
		ElementIcons[k] = PartnerElementPanel(this, 28 + 182 * (i - 1), 58);
		for (int j = 1; j <= 12; ++j) {
			std::int32_t x = 0, y = 0;
			// Cells 1 to 6 use the same two columns as the look cells, and 7 to 11 form a row 33
			// pixels apart. Cell 12 keeps 0, 0, since ShowPetItems leaves it hidden.
			if (j <= 6) {
				x = kBuyEquipAt[j][0] == 0 ? kBuyPanelX0[i] : kBuyPanelX1[i];
				y = kBuyEquipAt[j][1];
			} else if (j <= 11) {
				x = kBuyPanelX0[i] + 33 * (j - 7);
				y = 251;
			}
			THobra_EquipImage *cell = BuyPetCell(this, j <= 6 ? 31 : 32, j, x, y);
			cell->Visible = false;
			StallEquipCells[k][static_cast<std::size_t>(j)] = cell;
		}
		ExpMarks[k] = MoneyPicture(this, "Icon_RidePetEXPChang", 172 + 183 * (i - 1), 305, 18, 17);
		ExpMarks[k]->Hint = "Convert EXP, only 1 use";
		ExpMarks[k]->Visible = false;
		InfoForms[k] = std::make_unique<THobra_PopFNpcInfoForm>();
	}
	CagePicture = UiPicIndex("Icon_PetInCage");
	// The first window built keeps the global pointer; the destructor clears it only when it
	// points to the window being destroyed.
	if (Cirva_BuyPetSallForm == nullptr) Cirva_BuyPetSallForm = this;
}

TCirva_BuyPetSallForm::~TCirva_BuyPetSallForm()
{
	if (Cirva_BuyPetSallForm == this) Cirva_BuyPetSallForm = nullptr;
}

// Clears what is shown but leaves SellerId, ShownCount and BuyBody as they are, so a request
// already built survives a reset.
void TCirva_BuyPetSallForm::ResetForm()
{
	SellerTitle.clear();
	for (std::size_t i = 1; i <= 3; ++i) {
		StallPets[i].Empty();
		for (std::size_t j = 1; j <= 6; ++j)
			EmptyBuyCell(*StallLookCells[6 * (i - 1) + j]);
		for (std::size_t j = 1; j <= 12; ++j)
			EmptyBuyCell(*StallEquipCells[i][j]);
		ExpMarks[i]->Visible = false;
		ElementIcons[i]->Visible = false;
	}
}

void TCirva_BuyPetSallForm::RevStallPets(net::BodyReader &body)
{
	// Comes before any reading, so a shorter list leaves no partner of the previous stall in the
	// later positions.
	ResetForm();
	SellerId = body.I32(2);
	if (const TBasePlayer *seller = OtherPlayerOfId(static_cast<std::uint32_t>(SellerId))) SellerTitle = seller->StallTitle;
	// The length is unsigned, so without this test a body shorter than the head would wrap round
	// to a huge count.
	const std::size_t n = body.Length() >= kStallPetHead ? (body.Length() - kStallPetHead) / kStallPetStride : 0;
	ShownCount = static_cast<std::int32_t>(n);
	if (n >= 1 && n <= 3) {
		const BuyPetLayout &l = kBuyPetLayouts[n];
		Setup(l.picture, l.left, 99, l.width, 403);
		BuyButton->Left = l.buy;
		CloseButton->Left = l.close;
		SmallCloseButton->Left = l.smallClose;
	}
	for (std::size_t k = 0; k < n; ++k) {
		// A fourth record, or one cut short, ends the list before the window shows.
		if (k >= 3) throw net::RangeError("23/113: more than three partners");
		const std::size_t at = kStallPetHead + kStallPetRecord * k;
		// Tested up to the end of the info block before any field is taken, so a cut record does
		// not half fill its position. Positions filled earlier stay filled, but the throw skips
		// Show.
		if (at + kStallPetInfoAt + kPartnerInfoBytes > body.Length()) throw net::RangeError("23/113: short record");
		TstallPet &f = StallPets[k + 1];
		f.PartnerSlot = body.U8(at);
		const std::uint16_t npc = body.U16(at + 1);
		f.Price = body.I32(at + 3);
		f.TakeNpc(npc, body.U16(at + 18));
		f.Level = body.U8(at + 7);
		f.Hp = body.U16(at + 8);
		f.MaxHp = body.U16(at + 10);
		f.MaxSp = body.U16(at + 12);
		f.Lives = body.U8(at + 14);
		f.Caged = body.U8(at + 15) == 1 ? 1 : 0;
		f.Potential = body.U8(at + 16);
		f.ConversionUsed = body.U8(at + 17);
		for (std::size_t j = 1; j <= 6; ++j) {
			// An empty look record clears just the item id of its slot, while equipment records
			// below are stored whole even when empty.
			const TEquip e = ReadWornRecord(body, at + 20 + kStallPetItem * (j - 1));
			if (e.ItemId == 0)
				f.LookSlotAt(j).ItemId = 0;
			else
				f.LookSlotAt(j) = e;
		}
		for (std::size_t j = 1; j <= 12; ++j)
			f.EquipSlotAt(j) = ReadWornRecord(body, at + 134 + kStallPetItem * (j - 1));
		// 6 x k + 1 is the tag of the partner's first look cell: k = 1 gives 7, and (7 - 1) / 6 +
		// 1 = 2. The slots must be filled before this call, as it copies them into the cells.
		ShowPetItems(static_cast<int>(6 * k + 1));
		PartnerInfoBlock &block = PetInfoBlocks[k + 1];
		for (std::size_t b = 0; b < kPartnerInfoBytes; ++b)
			block[b] = body.U8(at + kStallPetInfoAt + b);
		f.Name = FNpc != nullptr ? CutBig5(FNpc->GetNpcName(npc), 17) : std::string {};
		// Overwrites two bytes of the block, low byte first, so it has to follow the copy loop and
		// precede ShowInfo. An id of 0x1234 puts 0x34 at 125 and 0x12 at 126.
		block[125] = static_cast<std::uint8_t>(f.AlteredLookId & 0xFF);
		block[126] = static_cast<std::uint8_t>(f.AlteredLookId >> 8);
		THobra_PopFNpcInfoForm &info = *InfoForms[k + 1];
		info.InfoMaxHp = f.MaxHp;
		info.InfoMaxSp = f.MaxSp;
		info.ShowInfo(block);
		ShowPartnerElement(*ElementIcons[k + 1], f.Element);
	}
	Show();
}

void TCirva_BuyPetSallForm::ShowPetItems(int tag)
{
	const int p = (tag - 1) / 6 + 1;
	if (p < 1 || p > 3) return;
	const auto i = static_cast<std::size_t>(p);
	const TFItem *items = ItemWindows().Items;
	TstallPet &f = StallPets[i];
	for (std::size_t j = 1; j <= 6; ++j) {
		THobra_EquipImage &cell = *StallLookCells[6 * (i - 1) + j];
		EmptyBuyCell(cell);
		if (f.Filled() && f.LookSlotAt(j).ItemId != 0) cell.AssignEquip(f.LookSlotAt(j), items);
	}
	for (std::size_t j = 1; j <= 12; ++j) {
		THobra_EquipImage &cell = *StallEquipCells[i][j];
		EmptyBuyCell(cell);
		if (f.Filled() && f.EquipSlotAt(j).ItemId != 0) cell.AssignEquip(f.EquipSlotAt(j), items);
		// Cells 1 to 6 and 12 receive their items too but stay hidden; of the row 7 to 11, those
		// holding an item appear.
		cell.Visible = cell.ItemId != 0 && j >= 7 && j <= 11;
	}
}

// Sums in 64 bits, because three 32-bit prices together can pass the 32-bit limit.
std::int64_t TCirva_BuyPetSallForm::ChosenTotal() const
{
	std::int64_t total = 0;
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled() && StallPets[i].Selected) total += StallPets[i].Price;
	return total;
}

void TCirva_BuyPetSallForm::ChoosePosition(int i)
{
	if (i < 1 || i > 3) return;
	TstallPet &f = StallPets[static_cast<std::size_t>(i)];
	if (!f.Filled()) return;
	// A partner without lives cannot be chosen, so it never reaches the total or the request.
	if (f.Lives == 0) return BuyPetNotice("Life is not 0!", 2000);
	f.Selected = !f.Selected;
}

void TCirva_BuyPetSallForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
	const TPoint at = GetScreenPos();
	// X and Y are screen positions, so the window's own position is taken off first. Panels start
	// at 21, 203 and 385 and are 170 wide, which leaves 12 pixels between them where a press
	// chooses nothing.
	for (int i = 1; i <= 3; ++i)
		if (InPanel(X - at.X, Y - at.Y, 21 + 182 * (i - 1), 64, 170, 280) && StallPets[static_cast<std::size_t>(i)].Filled())
			return ChoosePosition(i);
}

void TCirva_BuyPetSallForm::BuyClick()
{
	// Cleared before the checks, so a refused purchase leaves no earlier request behind.
	ChosenCount = 0;
	BuyBody.clear();
	if (Player == nullptr) return;
	BuyTotal = ChosenTotal();
	if (Player->Gold < BuyTotal) return BuyPetNotice("Not enough gold", 2000);
	const StoreWindowHost *s = StoreHost();
	if (s->Minigame() != 0) return BuyPetNotice("Disabled for now", 1200);
	for (std::size_t i = 1; i <= 3; ++i) {
		const TstallPet &f = StallPets[i];
		if (!f.Filled() || !f.Selected) continue;
		// Slots count from 1 and an id of 0 is passed over as empty. One partner the player
		// already has refuses the whole purchase, not just that position.
		for (std::size_t slot = 1; slot < TBasePlayer::PartnerSlotCount; ++slot)
			if (Player->PartnerSlot[slot] && Player->PartnerSlot[slot]->Id != 0 && Player->PartnerSlot[slot]->Id == f.Id)
				return BuyPetNotice("Can't buy same partner", 2000);
		++ChosenCount;
	}
	// The limit is ten partners: a player with eight may choose two, while three are refused.
	if (ChosenCount > 10 - Player->PartnerCount) return BuyPetNotice("No space to get partner", 2000);
	if (ChosenCount < 1) return BuyPetNotice("Select partner to buy", 2000);
	std::vector<std::uint8_t> slots;
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled() && StallPets[i].Selected) {
			slots.push_back(static_cast<std::uint8_t>(StallPets[i].PartnerSlot));
			ElementIcons[i]->Visible = false;
		}
	// Send is given just the message numbers, so the seller and the chosen slots are put in
	// BuyBody before it is called.
	BuyBody = net::BuildPetStallPurchase(SellerId, slots);
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 63, 0);
	Hide();
}

void TCirva_BuyPetSallForm::CloseClick()
{
	for (std::size_t i = 1; i <= 3; ++i)
		StallPets[i].PointerOver = 0;
	ResetForm();
	Hide();
}

void TCirva_BuyPetSallForm::Draw()
{
	if (!Visible) return;
	TJarvo_GrBasic::Draw();
	BuyTotal = ChosenTotal();
	const TPoint at = GetScreenPos();
	for (std::size_t i = 1; i <= 3; ++i) {
		TstallPet &f = StallPets[i];
		const std::int32_t dx = 182 * static_cast<std::int32_t>(i - 1);
		ExpMarks[i]->Visible = false;
		if (!f.Filled()) {
			PriceEditors[i]->SetText("");
			NameEditors[i]->SetText("");
			ElementIcons[i]->Visible = false;
			continue;
		}
		if (f.Caged != 0) {
			UiDrawPic(CagePicture, at.X + 155 + dx, at.Y + 58);
			UiTextBox(at.X + 125 + dx, at.Y + 58, 0, 0x00FFFF, 0, 48, 12, "+" + std::to_string(f.Potential));
		}
		DrawStallPetFigure(f, at.X + 107 + dx, at.Y + 194, 13);
		// The field is written only when the price differs from its text, not on every frame.
		if (PriceEditors[i]->Text != std::to_string(f.Price)) SetFieldText(*PriceEditors[i], std::to_string(f.Price));
		if (NameEditors[i]->Text != f.Name) NameEditors[i]->SetText(f.Name);
		// The order sets the layers: the tint covers the figure, and the values and life icons
		// drawn afterwards stay clear on top of it.
		if (f.Selected) UiBlendRectHalf(MainSurface(), at.X + 18 + dx, at.Y + 48, 176, 273, 0x00FF00);
		DrawPetValues(f, at.X + 63 + dx, at.Y + 57, at.X + 39 + dx, at.Y + 305);
		DrawLifeIcons(f.Lives, at.X + 115 + dx, at.Y + 290);
		UiTextBox(at.X + 61 + dx, at.Y + 287, 0, 0xFFFFFF, 0, 16, 12, "--");
		if (f.AlteredLookId != 0) DrawChangedMark(at.X + 133 + 183 * static_cast<std::int32_t>(i - 1), at.Y + 305);
		ExpMarks[i]->Visible = FNpc != nullptr && FNpc->IsNpcTradeable(static_cast<std::uint16_t>(f.Id)) && f.ConversionUsed == 0;
		if (InPanel(Pointer.X - at.X, Pointer.Y - at.Y, 18 + dx, 48, 176, 273) && !f.Selected)
			UiFillRectAlpha(MainSurface(), at.X + 18 + dx, at.Y + 48, 176, 273, 0x016CFF, 80);
	}
	static constexpr std::int32_t kTotalX[4] { 0, 126, 214, 314 };
	// The total has its own x for each window width; with no partners, or a count above three,
	// none is drawn.
	if (ShownCount >= 1 && ShownCount <= 3)
		UiTextBox(at.X + kTotalX[ShownCount], at.Y + 351, 0, 0xFFFFFF, 0, 200, 20, std::to_string(BuyTotal));
}

void TCirva_BuyPetSallForm::Paint(TJarvo_HInputDevice &Input)
{
	Pointer = { Input.X, Input.Y };
	// The info pop-ups are drawn after this pass, so they lie over the window and can use the
	// PointerOver marks it left.
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	// The pass that drew a figure marked it pointed at.
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled() && StallPets[i].PointerOver != 0) InfoForms[i]->DrawAt(Input.X, Input.Y);
}

} // namespace orvel
