// The production list, the placement bar and the build menu of the player's city.
#include <algorithm>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"
#include "world/Hobra_Swm.h"

namespace orvel {

// Lists what the selected building can produce, four entries a page, and carries a chosen product
// through to placement. LoadProducts fills and sorts the list, Draw paints the current page, and a
// mouse release goes through CellAt to ClickEntry. Product entries open the placement bar and arm
// the city manager, while command entries set a demolish or move mode or open the attack window.
// The forms share no placement data directly: PreviewLook, PlaceRec and PlaceMode in TStructManage
// hold it, so those must be set together. The list and the bar hide themselves while painting once
// the player has left the city.
TStructProduceForm *StructProduceForm = nullptr;
TStructBottomForm *StructBottomForm = nullptr;
TMakeStructForm *MakeStructForm = nullptr;

namespace {

constexpr const char *kProduceClickSound = "sound\\wav0151.wav";

TStructManage *ProduceCity() { return CityWindows() != nullptr ? CityWindows()->City() : nullptr; }

// A missing host counts as being away, so the forms that test this close themselves instead of
// drawing without a city.
bool AwayFromCity()
{
	const CityWindowHost *h = CityWindows();
	return h == nullptr || !h->OnCityMap() || h->PlayerInBattle() || h->MinigameRunning();
}

TJarvo_FixedButton *ProduceButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	return b;
}

// A building picture fitted into its box at a screen point.
void DrawFitted(std::int32_t Pic, const TRect &Src, const TRect &Dst, std::int32_t X, std::int32_t Y)
{
	if (Pic == -1) return;
	UiStretchPic(Pic, { X + Dst.Left, Y + Dst.Top, X + Dst.Right, Y + Dst.Bottom }, Src);
}

void CentredLabel(std::string_view Text, std::int32_t CentreX, std::int32_t Y, std::int32_t Style)
{
	// Half of an assumed 6 pixels a byte: the 8 bytes of "Demolish" start 24 pixels left of
	// CentreX. The count is in bytes, so a two-byte character takes 12 pixels.
	UiTextLine(CentreX - 3 * static_cast<std::int32_t>(Text.size()), Y, Style, 0, 0xFFFFFF, Text);
}

// The variant a product is placed with first.
std::uint8_t FirstVariant(std::uint16_t Id) { return TFBuilding::IsBuilding118(Id) ? 0 : 1; }

// Takes a product for placing: the preview look, the building to place and mode 1.
bool ArmPlacement(TStructManage &City, std::uint16_t Id, std::uint8_t Variant)
{
	const std::uint16_t look = City.LookOf(Id, 0, Variant);
	// Tested before the city is written to, so a product without a look leaves the earlier
	// preview, record and mode as they were.
	if (City.LookElement(look) == nullptr) return false;
	City.PreviewLook = look;
	City.PlaceRec = { Id, 0, Variant };
	City.PlaceMode = 1;
	return true;
}

} // namespace

TStructProduceForm::TStructProduceForm()
{
	ClassText = "TStructProduceForm";
	Movable = false;
	EscapeCloses = false;
	Setup("Form_StructProduce", ScreenWidth - 140, 190, 140, 205, true, 0, 0, 140, 205);
	PixelHitTest = false;
	Visible = false;
	PrevButton = ProduceButton(this, "Btn_ArrowL_1", 35, 158, 17, 27);
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = ProduceButton(this, "Btn_ArrowR_1", 93, 158, 17, 27);
	NextButton->OnMouseUp = [this] { NextPage(); };
	// Index 0 is a filler so that cells are numbered 1 to 4, with 0 free to mean no cell.
	// Horizontally the left and right cells share x 70 to 79, where CellAt settles for the left
	// one.
	CellRects = { TRect {}, TRect { 10, 10, 80, 80 }, TRect { 70, 10, 200, 80 }, TRect { 10, 80, 80, 150 },
		TRect { 70, 80, 200, 150 } };
	for (ProduceEntry &e : Entries)
		e.Pic = -1;
}

TStructProduceForm::~TStructProduceForm()
{
	// The global is cleared just when it points at this object, so destroying another instance
	// does not unhook the live one.
	if (StructProduceForm == this) StructProduceForm = nullptr;
}

void TStructProduceForm::Reset()
{
	Entries = {};
	for (ProduceEntry &e : Entries)
		e.Pic = -1;
	EntryCount = 0;
	Page = PageCount = 1;
	ClickedEntry = 0;
	if (StructBottomForm != nullptr) StructBottomForm->Reset();
}

void TStructProduceForm::AddEntry(std::uint16_t Id, std::uint8_t SortKey, std::uint8_t Kind)
{
	// Entries are stored from index 1 up to MaxEntries, and further ones are dropped silently.
	// This check protects the array for all callers, whatever they count themselves.
	if (EntryCount >= MaxEntries) return;
	ProduceEntry &e = Entries[static_cast<std::size_t>(++EntryCount)];
	e = {};
	e.Pic = -1;
	e.Kind = Kind;
	e.SortKey = SortKey;
	if (Kind == 0) e.Id = Id;
	if (const TStructManage *city = ProduceCity()) {
		// The two pictures of 114 and 131 are each other's.
		const std::uint16_t picId = Id == 114 ? 131 : Id == 131 ? 114 : Id;
		// The box the picture is shrunk into: 50 pixels square for 141, 75 for 142 and 60 for the
		// rest.
		const std::int32_t box = Id == 141 ? 50 : Id == 142 ? 75 : 60;
		city->GetFittedPicture(picId, 0, FirstVariant(Id), box, box, e.Pic, e.SrcRect, e.DstRect);
	}
	// Commands replace the picture after the fitting call and keep its rectangles. Draw still uses
	// those rectangles for kind 1, so the order matters; kinds 3 and 4 are cut at a fixed size
	// instead.
	if (Kind == 1) e.Pic = DemolishPic;
	if (Kind == 3) e.Pic = AttackPic;
	if (Kind == 4) e.Pic = MovePic;
}

// Rebuilds the list from the producer ids. Products whose Producer matches are entered if their
// prerequisites hold, and otherwise handed to SelectedStructForm as locked. The result is sorted
// by SortKey and shown, or the form is hidden when nothing was entered.
void TStructProduceForm::LoadProducts(const std::vector<std::uint16_t> &Ids, int Position)
{
	Reset();
	if (SelectedStructForm != nullptr) SelectedStructForm->ClearLockedProducts();
	TStructManage *city = ProduceCity();
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	if (b == nullptr || Ids.empty()) return;
	if (DemolishPic == -1) DemolishPic = UiPicIndex("Icon_DelRoad");
	if (AttackPic == -1) AttackPic = UiPicIndex("Btn_1");
	if (MovePic == -1) MovePic = UiPicIndex("Btn_MoveSoldier");
	const bool producer
	    = std::any_of(Ids.begin(), Ids.end(), [b](std::uint16_t id) { return b->FindByWord35(id, 1) != 0; });
	// When none of the ids is a producer, the last one decides: a building with the block flag
	// gets the attack and move entries, and anything else closes the list.
	if (!producer) {
		const std::uint16_t last = Ids.back();
		if (b->IndexOfId(last) != 0 && b->HasBlockFlag(last)) {
			AddEntry(122, 0, 3);
			AddEntry(122, 0, 4);
		} else {
			Hide();
			return;
		}
	}
	int products = 0;
	for (std::size_t i = 0; i < Ids.size(); ++i) {
		const std::uint16_t id = Ids[i];
		// An id that already occurred earlier in Ids is skipped, otherwise its products would be
		// listed twice.
		if (std::find(Ids.begin(), Ids.begin() + static_cast<std::ptrdiff_t>(i), id) != Ids.begin() + static_cast<std::ptrdiff_t>(i))
			continue;
		if (b->IndexOfId(id) == 0) return;
		for (int index = 1; index <= b->RecordCount(); ++index) {
			const rBuildingRec &r = b->RecordAt(index);
			if (r.Producer != id || r.NotListed == 1) continue;
			if (!city->CheckPrerequisites(r.Id, false, Position)) {
				if (SelectedStructForm != nullptr) SelectedStructForm->AddLockedProduct(r.Id);
				continue;
			}
			// This counts products, not entries: the attack, move and demolish entries are left
			// out of it, so AddEntry's own limit is still needed.
			if (++products >= MaxEntries) break;
			AddEntry(r.Id, r.SortByte, 0);
			// The demolish entry takes its product's sort key, so the stable sort below keeps it
			// directly behind that product.
			if (TFBuilding::IsBuilding122(r.Id)) AddEntry(122, r.SortByte, 1);
		}
	}
	// Equal keys keep their order: only a greater key moves on.
	for (int pass = 1; pass < EntryCount; ++pass)
		for (int k = 1; k + 1 <= EntryCount - pass + 1; ++k)
			if (Entries[static_cast<std::size_t>(k)].SortKey > Entries[static_cast<std::size_t>(k + 1)].SortKey)
				std::swap(Entries[static_cast<std::size_t>(k)], Entries[static_cast<std::size_t>(k + 1)]);
	if (EntryCount == 0) {
		Hide();
		return;
	}
	// Rounds up to whole pages: 8 entries give 2 pages, and 9 give 9 / 4 = 2 plus 1 for the
	// remainder, so 3.
	PageCount = std::max(1, EntryCount / 4 + (EntryCount % 4 != 0 ? 1 : 0));
	Show();
}

void TStructProduceForm::NextPage()
{
	if (Page + 1 <= PageCount) ++Page;
}

void TStructProduceForm::PrevPage()
{
	if (Page - 1 >= 1) --Page;
}

// Takes screen coordinates and returns 1 to 4, or 0 outside the cells. The right and bottom edges
// are exclusive, so a point on y 80 belongs to the lower row.
int TStructProduceForm::CellAt(std::int32_t X, std::int32_t Y) const
{
	for (int c = 1; c <= 4; ++c) {
		const TRect &r = CellRects[static_cast<std::size_t>(c)];
		if (X >= Left + r.Left && X < Left + r.Right && Y >= Top + r.Top && Y < Top + r.Bottom) return c;
	}
	return 0;
}

std::uint16_t TStructProduceForm::EntryIdAt(std::int32_t X, std::int32_t Y) const
{
	const int cell = CellAt(X, Y);
	// Page 2, cell 3 is entry 4 + 3 = 7. With 6 entries that cell is empty and the result is 0,
	// the same as outside the cells.
	const int entry = (Page - 1) * 4 + cell;
	return cell != 0 && entry >= 1 && entry <= EntryCount ? Entries[static_cast<std::size_t>(entry)].Id : 0;
}

void TStructProduceForm::Draw()
{
	TJarvo_GrBasic::Draw();
	const TStructManage *city = ProduceCity();
	for (int n = (Page - 1) * 4 + 1; n <= Page * 4 && n <= EntryCount && n <= MaxEntries; ++n) {
		const ProduceEntry &e = Entries[static_cast<std::size_t>(n)];
		// Entry 5 goes to cell 1 and entry 8 to cell 4; a plain remainder would send entry 8 to
		// the unused cell 0.
		const int cell = n % 4 == 0 ? 4 : n % 4;
		const std::int32_t x = Left + CellRects[static_cast<std::size_t>(cell)].Left;
		const std::int32_t y = Top + CellRects[static_cast<std::size_t>(cell)].Top;
		if (e.Kind == 3 || e.Kind == 4) {
			if (e.Pic != -1) UiDrawPicPart(e.Pic, x + 11, y + 18, 0, 0, 41, 35);
		} else {
			DrawFitted(e.Pic, e.SrcRect, e.DstRect, x, y);
		}
		std::string label;
		switch (e.Kind) {
		case 0:
			label = city != nullptr ? city->BuildingName(e.Id) : std::string();
			break;
		case 1:
			label = "Demolish";
			break;
		case 3:
			label = "Attack";
			break;
		default:
			label = "Move ";
			break;
		}
		CentredLabel(label, x + 30, y + 60, 2);
	}
	DrawMainInfoFraction(Left + 59, Top + 164, Page, PageCount);
}

void TStructProduceForm::Paint(TJarvo_HInputDevice &Input)
{
	// Leaving the city sends this form no call of its own here, so the state is polled at each
	// paint.
	if (Visible && AwayFromCity()) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

void TStructProduceForm::Show()
{
	if (CityWindows() != nullptr) CityWindows()->HideQuestion();
	TJarvo_FixedForm::Show();
	if (CityWindows() != nullptr) CityWindows()->BringStrategicMapToFront();
}

void TStructProduceForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	const int cell = CellAt(X, Y);
	if (cell == 0) return;
	// An empty cell on the last page yields an index above EntryCount, which ClickEntry rejects.
	ClickEntry((Page - 1) * 4 + cell);
}

// Runs an entry by its kind. Command kinds first drop whatever was being placed; kind 0 opens the
// bar and arms the city with PlaceMode 1.
void TStructProduceForm::ClickEntry(int Index)
{
	TStructManage *city = ProduceCity();
	CityWindowHost *h = CityWindows();
	if (Index < 1 || Index > MaxEntries || Index > EntryCount || city == nullptr || h == nullptr || !h->OnCityMap())
		return;
	const ProduceEntry &e = Entries[static_cast<std::size_t>(Index)];
	const TFBuilding *b = city->Buildings();
	if (e.Kind == 1 || e.Kind == 3 || e.Kind == 4) {
		if (StructBottomForm != nullptr) StructBottomForm->Reset();
		// Cancelling comes before the new PlaceMode is set, so that the old placement is not mixed
		// with the command: 2 is demolishing and 3 is moving.
		city->CancelPlacement();
		h->PlaySound(kProduceClickSound);
		if (e.Kind == 1) {
			city->PlaceMode = 2;
			return;
		}
		// Without a selection form this is 0, which CountIdleDefence takes as a request to count
		// all idle defence buildings.
		const std::uint16_t selected = SelectedStructForm != nullptr ? SelectedStructForm->SelectedBuildingId() : 0;
		if (e.Kind == 3) {
			if (city->CountIdleDefence(selected) < 1) {
				// The cut keeps the notice within 30 bytes even for a long building name, and does
				// not split a two-byte character.
				h->Notice(CutCityText(city->BuildingName(selected) + "\xA8\x53\xA6\xB3\xA5\x69\xA5\x58\xC0\xBB\xAA\xBA\xBC\xC6\xB6\x71", 30), 1500);
				return;
			}
			h->OpenAttackFrom(selected);
			return;
		}
		// The move follows the selected slot to its position and on to the grid record, so the
		// preview shows the building's real level and variant and not those of a new one.
		const TGdStruct *s = SelectedStructForm != nullptr ? city->StructAt(SelectedStructForm->SelectedSlot) : nullptr;
		const rPlacedBuildingRec *r = s != nullptr ? city->RecordAt(s->Position) : nullptr;
		if (r == nullptr || b == nullptr || b->IndexOfId(r->Id) == 0) return;
		const std::uint16_t look = city->LookOf(r->Id, r->Level, r->Variant);
		if (city->LookElement(look) == nullptr) return;
		city->PreviewLook = look;
		city->PlaceMode = 3;
		city->PlaceRec = { r->Id, r->Level, r->Variant };
		city->MovingPos = static_cast<std::uint8_t>(s->Position);
		return;
	}
	// Prerequisites are tested again here because the list reflects the moment LoadProducts ran,
	// and the city may have changed since.
	if (b == nullptr || b->IndexOfId(e.Id) == 0 || !city->CheckPrerequisites(e.Id, true, 0)) return;
	const std::uint8_t variant = FirstVariant(e.Id);
	city->PlaceRec = { e.Id, 0, variant };
	if (city->LookElement(city->LookOf(e.Id, 0, variant)) == nullptr) return;
	h->PlaySound(kProduceClickSound);
	ClickedEntry = Index;
	if (StructBottomForm != nullptr) {
		// The entry has to be in place before the bar is painted, because the bar's Paint hides it
		// while Entry.Id is 0.
		StructBottomForm->Entry = e;
		StructBottomForm->Variant = variant;
		StructBottomForm->Show();
	}
	// The product is armed at once, so the player can place it without pressing the bar's OK
	// button.
	ArmPlacement(*city, e.Id, variant);
}

// ---- The placement bar.

TStructBottomForm::TStructBottomForm()
{
	ClassText = "TStructBottomForm";
	Movable = false;
	EscapeCloses = false;
	Setup("Form_StructBottom_1", (ScreenWidth - 140) / 2, (ScreenHeight - 163) / 2, 140, 163, true, 0, 0, 140, 163);
	PixelHitTest = false;
	Visible = false;
	OkButton = ProduceButton(this, "Btn_Ok_3", 15, 135, 56, 25);
	OkButton->OnMouseUp = [this] { StartPlacing(); };
	CancelButton = ProduceButton(this, "Btn_Cancel_3", 78, 135, 56, 25);
	CancelButton->OnMouseUp = [this] { Cancel(); };
	RotateButton = ProduceButton(this, "Btn_Redo_1", 104, 10, 33, 26);
	RotateButton->SetHint("\xC2\xE0\xA4\xE8\xA6\x56");
	RotateButton->OnMouseUp = [this] { Rotate(); };
}

TStructBottomForm::~TStructBottomForm()
{
	if (StructBottomForm == this) StructBottomForm = nullptr;
}

bool TStructBottomForm::InPictureRect(std::int32_t X, std::int32_t Y) const
{
	return X >= Left + PictureRect.Left && X < Left + PictureRect.Right && Y >= Top + PictureRect.Top
	    && Y < Top + PictureRect.Bottom;
}

// Works out what the bar displays for the entry at hand. An unknown product or a missing city
// gives the default Costs.
TStructBottomForm::Costs TStructBottomForm::EntryCosts() const
{
	const TStructManage *city = ProduceCity();
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	Costs c;
	const std::uint16_t id = Entry.Id;
	if (b == nullptr || id == 0 || b->IndexOfId(id) == 0) return c;
	// Products that pass IsBuilding120 are priced at the city's troop level, all others at level
	// 1.
	c.Level = TFBuilding::IsBuilding120(id) ? city->TroopLevel : 1;
	if (b->HasBlockFlag(id)) {
		std::int32_t hp = 0;
		// For a defence building the durability shown is the guard's maximum hit points; the
		// current value lands in hp and is dropped.
		city->GetGuardHp(id, c.Level, c.Durability, hp, 0);
	} else {
		c.Durability = b->GetBuildingCost(id, c.Level);
	}
	// The first 101 and the first 102 cost nothing. CountStructs includes buildings still under
	// construction, so a second one is charged as soon as the first is placed. Level and
	// durability are already filled in by then.
	if ((id == 101 || id == 102) && city->CountStructs(id) == 0) {
		c.Free = true;
		return c;
	}
	// A finished 128 takes 30 percent off materials and people but not off the time: 1000 metal
	// becomes 700, and the minutes stay.
	const double factor = city->FindStructPos(128) != 0 ? 0.7 : 1.0;
	c.Minutes = b->GetBuildingStat(id, 4, c.Level);
	c.Metal = RoundCost(b->GetBuildingStat(id, 1, c.Level) * factor);
	c.Ore = RoundCost(b->GetBuildingStat(id, 2, c.Level) * factor);
	c.Food = RoundCost(b->GetBuildingStat(id, 3, c.Level) * factor);
	c.People = RoundCost(b->GetBuildingStat(id, 5, c.Level) * factor);
	return c;
}

void TStructBottomForm::Draw()
{
	const TRect soldier = CityWindows() != nullptr ? CityWindows()->SoldierInfoBounds() : TRect {};
	// The bar docks under the product list with a 3 pixel overlap, or else under the soldier
	// window. At the list's starting place that is 190 + 205 - 3 = 392. This must precede the base
	// Draw, which paints at Left and Top.
	if (StructProduceForm != nullptr && StructProduceForm->Visible) {
		Left = StructProduceForm->Left;
		Top = StructProduceForm->Top + StructProduceForm->Height - 3;
	} else if (soldier.Width() > 0) {
		if (StructProduceForm != nullptr) Left = StructProduceForm->Left;
		Top = soldier.Bottom - 3;
	} else {
		Top = 190;
	}
	TJarvo_GrBasic::Draw();
	const auto load = [](std::int32_t &Pic, std::string_view Name) {
		// Each icon is looked up once and its index kept; one that is still -1 is looked up again
		// on the next draw.
		if (Pic == -1) Pic = UiPicIndex(Name);
	};
	load(HpPic, "Main_Word_Hp");
	load(TimePic, "Icon_Time");
	load(MetalPic, "Icon_Metal");
	load(OrePic, "Icon_Mine");
	load(FoodPic, "Icon_Food");
	load(PeoplePic, "Icon_People");
	const TStructManage *city = ProduceCity();
	if (city == nullptr) return;
	std::int32_t pic = -1;
	TRect src {}, dst {};
	city->GetFittedPicture(Entry.Id, 0, Variant, 60, 60, pic, src, dst);
	DrawFitted(pic, src, dst, Left + 48, Top + 13);
	CentredLabel(city->BuildingName(Entry.Id), Left + 78, Top + 13, 0);
	if (Entry.Id == 0) return;
	const Costs c = EntryCosts();
	UiTextLine(Left + 10, Top + 10, 0, 0, 0xFFFFFF, "LV: " + std::to_string(c.Level));
	const auto line = [this](int Row, std::int32_t LeftPic, const std::string &LeftText, std::int32_t RightPic,
	                      std::int32_t RightValue) {
		const std::int32_t y = Top + 73 + 18 * Row;
		if (LeftPic != -1) UiDrawPic(LeftPic, Left + 16, y);
		UiTextLine(Left + 38, y + 2, 0, 0, 0xFFFFFF, LeftText);
		if (RightPic != -1) UiDrawPic(RightPic, Left + 76, y);
		UiTextLine(Left + 103, y + 2, 0, 0, 0xFFFFFF, std::to_string(RightValue));
	};
	line(0, TimePic, MinutesText(c.Minutes), HpPic, c.Durability);
	line(1, MetalPic, std::to_string(c.Metal), FoodPic, c.Food);
	line(2, OrePic, std::to_string(c.Ore), PeoplePic, c.People);
	if (c.Free) UiTextLine(Left + 11, Top + 48, 0, 0, 0xFFFFFF, "Free");
}

void TStructBottomForm::Paint(TJarvo_HInputDevice &Input)
{
	if (Visible && (AwayFromCity() || Entry.Id == 0)) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

void TStructBottomForm::Show()
{
	TJarvo_FixedForm::Show();
	if (StructChgForm != nullptr && StructChgForm->Visible) StructChgForm->Hide();
	if (CityWindows() != nullptr) CityWindows()->BringStrategicMapToFront();
}

void TStructBottomForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
	TStructManage *city = ProduceCity();
	// Pressing the picture works like the OK button, with the prerequisites tested first.
	if (city == nullptr || !InPictureRect(X, Y) || !city->CheckPrerequisites(Entry.Id, true, 0)) return;
	if (CityWindows() != nullptr) CityWindows()->PlaySound(kProduceClickSound);
	StartPlacing();
}

void TStructBottomForm::StartPlacing()
{
	TStructManage *city = ProduceCity();
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	if (b == nullptr || b->IndexOfId(Entry.Id) == 0) return;
	// On failure the bar stays open, so the player can still rotate or cancel.
	if (!ArmPlacement(*city, Entry.Id, Variant)) return;
	Hide();
}

// Switches between variants 0 and 1. The preview look depends on the variant, so an active
// placement is armed again through StartPlacing, which also hides the bar.
void TStructBottomForm::Rotate()
{
	TStructManage *city = ProduceCity();
	Variant = Variant == 0 ? 1 : 0;
	if (city == nullptr) return;
	city->PlaceRec.Variant = Variant;
	if (city->PlaceMode != 0) StartPlacing();
}

void TStructBottomForm::Cancel()
{
	Hide();
	if (TStructManage *city = ProduceCity()) city->CancelPlacement();
	// Returns to the list as it was, on the same page, since nothing is reloaded.
	if (StructProduceForm != nullptr) StructProduceForm->Show();
}

// ---- The build menu: it exists and stays hidden; no message, button or key of the game shows
// it or fills its tree.

TMakeStructForm::TMakeStructForm()
{
	ClassText = "TMakeStructForm";
	Setup("Form_MakeThing_1", (ScreenWidth - 287) / 2, (ScreenHeight - 436) / 2, 287, 436, true, 0, 0, 287, 436);
	Visible = false;
	CloseButton = ProduceButton(this, "Btn_Close_1", 250, 5, 25, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = ProduceButton(this, "Btn_Close_S_1", 265, 24, 16, 16);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	MinutePic = UiPicIndex("Icon_Minute_1");
	// The bar fills the column between the arrows.
	TreeScrollBar = Make<TJarvo_ScrollButton>(this);
	// Runs from y 77 to 387, a height of 310, leaving 17 pixels above for the up arrow.
	TreeScrollBar->Setup("bar_H5", 249, 60 + 17, 17, 387 - (60 + 17), true, 0, 0, 17, 182);
	TreeScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	Tree = Make<TStructTreeList>(this);
	Tree->SetBounds(21, 56, 225, 338, 32, 2);
	Tree->SetScrollBar(TreeScrollBar);
	ScrollUpButton = ProduceButton(this, "Btn_ArrowUp_3", 249, 60, 17, 17);
	ScrollUpButton->OnMouseUp = [this] { Tree->ScrollUp(); };
	ScrollDownButton = ProduceButton(this, "Btn_ArrowDn_3", 249, 387, 17, 17);
	ScrollDownButton->OnMouseUp = [this] { Tree->ScrollDown(); };
}

void TMakeStructForm::Show()
{
	TJarvo_Form::Show();
	Tree->Clear();
}

TMakeStructForm::~TMakeStructForm()
{
	if (MakeStructForm == this) MakeStructForm = nullptr;
}

void TMakeStructForm::Paint(TJarvo_HInputDevice &Input)
{
	const CityWindowHost *h = CityWindows();
	// Being off the city map is enough to close this form; unlike the list and the bar, it ignores
	// battles and minigames.
	if (h == nullptr || !h->OnCityMap()) {
		if (Visible) Hide();
		return;
	}
	TJarvo_Form::Paint(Input);
}

} // namespace orvel
