// The formula window: the materials counted in the bag and the house, the making request
// and the points purchase of missing resources.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/MakeThingForm.h"
#include "features/crafting/MakingHost.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_House.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

TZello_MakeThingInfoForm *Zello_MakeThingInfoForm = nullptr;

namespace {

constexpr std::uint16_t kBoundMaterial = 34289;
constexpr std::uint16_t kContainerPiece = 39018;

std::string Padded3(std::int32_t n)
{
	char text[16];
	std::snprintf(text, sizeof text, "%3s", std::to_string(n).c_str());
	return text;
}

std::int32_t EditorValue(std::string_view text)
{
	std::int32_t v = 0;
	const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
	return err == std::errc {} ? v : 0;
}

constexpr bool IsResourceClass(std::uint8_t c) { return c == 31 || (c >= 33 && c <= 38) || c == 51; }

std::string InfoItemName(std::uint16_t id)
{
	const TFItem *items = CraftItems();
	return items != nullptr && items->IndexOfId(id) != 0 ? items->GetItemName(id) : std::string {};
}

} // namespace

TZello_MakeThingInfoForm::TZello_MakeThingInfoForm()
{
	ClassText = "TZello_MakeThingInfoForm";
	Setup("Form_MakeThingInfo_1", (ScreenWidth - 314) / 2, (ScreenHeight - 440) / 2, 314, 440);
	Visible = false;
	Materials = new TZello_ImgListItem(this);
	Materials->SetBounds(25, 99, 295, 270);
	Materials->SetSelectPicture("Icon_BlueNet32x32_1");
	Materials->SelectColor = 0xF0CAA6;
	Materials->SetFontColor(0xFFFFFF);
	Materials->LineHeight = 34;
	Materials->RowGap = 30;
	Materials->OnSelect = [this](std::int32_t line) { MaterialClick(line); };
	OkButton = CraftButton(this, "Btn_Ok_1", 314 / 2 + 1 - 88, 411, 88, 25);
	OkButton->OnMouseUp = [this] { RequestMake(); };
	CloseButton = CraftButton(this, "Btn_Close_1", 314 / 2 + 5, 411, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 292, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	Quantity = new TJarvo_Editor(this);
	Quantity->Setup("", 90, 392, 24, 14);
	HitByRectWithoutPicture(*Quantity);
	Quantity->SetAlignment(2);
	Quantity->SetMaxLength(2);
	Quantity->SetCharFilter(1);
	Quantity->SetText("1");
	AcquireButton = CraftButton(this, "Icon_Acquire", 220, 44, 74, 21);
	AcquireButton->OnMouseUp = [this] { AskBuyResources(); };
	AcquireButton->Visible = false;
	if (Zello_MakeThingInfoForm == nullptr) Zello_MakeThingInfoForm = this;
}

TZello_MakeThingInfoForm::~TZello_MakeThingInfoForm()
{
	if (Zello_MakeThingInfoForm == this) Zello_MakeThingInfoForm = nullptr;
}

std::string TZello_MakeThingInfoForm::QuantityText() const { return Quantity->Text; }
void TZello_MakeThingInfoForm::SetQuantityText(std::string_view text) { Quantity->SetText(text); }

void TZello_MakeThingInfoForm::ResetRequest()
{
	Counted = {};
	Request.clear();
	Held = {};
	QuantityPiece = 0;
}

void TZello_MakeThingInfoForm::Show()
{
	ResetRequest();
	TJarvo_FixedForm::Show();
}

void TZello_MakeThingInfoForm::Hide()
{
	TJarvo_FixedForm::Hide();
	MakingHostOf()->HidePartnerWindow();
}

void TZello_MakeThingInfoForm::SetFormula(int index)
{
	Materials->Clear();
	Formula = static_cast<std::uint16_t>(std::clamp(index, 0, 0xFFFF));
	const rCompound2Rec *f = MakingFormula(index);
	const TFItem *items = CraftItems();
	if (f == nullptr || items == nullptr) return;
	if (items->IndexOfId(f->MainId) != 0 && items->GetItemRecord(f->MainId).Lock == 1) {
		Hide();
		return;
	}
	const int n = std::min<int>(f->MaterialCount, 5);
	for (int i = 0; i < n; ++i) {
		const TCompoundMaterial &m = f->Materials[static_cast<std::size_t>(i)];
		if (items->IndexOfId(m.ItemId) == 0) {
			Materials->Clear();
			return;
		}
		TTreeNodeRec rec;
		InitTreeNodeRec(rec);
		SetLineText(rec.Texts[0], items->GetItemName(m.ItemId), 75, 115, 30, 0xFFFFFF);
		SetLineText(rec.Texts[1], Padded3(0), 197, 45, 30, 0xFFFFFF);
		SetLineText(rec.Texts[2], Padded3(m.Count), 228, 45, 30, 0xFFFFFF);
		TNodePicture &icon = rec.Pictures[0];
		FillItemIcon(icon, m.ItemId, 68);
		icon.Y = -19;
		icon.BoxWidth = icon.BoxHeight = 68;
		icon.HAlign = icon.VAlign = 3;
		const auto mark = [&](int cell, const char *pic, std::int32_t x) {
			TNodePicture &p = rec.Pictures[static_cast<std::size_t>(cell)];
			p.PicIndex = UiPicIndex(pic);
			p.X = x;
			p.BoxWidth = 20;
			p.BoxHeight = 30;
			p.PicWidth = UiPicWidth(p.PicIndex);
			p.PicHeight = UiPicHeight(p.PicIndex);
			p.HAlign = p.VAlign = 3;
		};
		mark(1, "Icon_Semicolon_1", 215);
		mark(2, "Icon_Piece_1", 250);
		Materials->AddRecordItem(" ", {}, std::to_string(m.ItemId));
		Materials->SetRecord(rec, Materials->GetCount() - 1);
	}
	CheckMaterials(false, true);
	SetQuantityText("1");
}

bool TZello_MakeThingInfoForm::CheckMaterials(bool refuse, bool mark)
{
	Counted = {};
	Held = {};
	QuantityPiece = 0;
	MissingTable = {};
	if (!MakingAllowed()) return false;
	MakingHost *h = MakingHostOf();
	const rCompound2Rec *f = MakingFormula(Formula);
	const TFItem *items = CraftItems();
	if (f == nullptr || items == nullptr || Materials->GetCount() == 0) return false;
	const bool editable = items->IsStackable(f->MainId) && items->GetBagKind(f->MainId) != 0;
	Quantity->ReadOnly = !editable;
	if (!editable) SetQuantityText("1");
	if (QuantityText().empty()) SetQuantityText("0");
	if (f->Yield != 0 && EditorValue(QuantityText()) * f->Yield > 50) SetQuantityText(std::to_string(50 / f->Yield));
	if (EditorValue(QuantityText()) < 0) SetQuantityText("0");
	const int n = std::min<int>({ f->MaterialCount, 5, Materials->GetCount() });
	std::array<std::int32_t, 5> need {};
	for (int i = 0; i < n; ++i) {
		const TCompoundMaterial &m = f->Materials[static_cast<std::size_t>(i)];
		if (m.Count != 0 && EditorValue(QuantityText()) * m.Count > 999)
			SetQuantityText(std::to_string(999 / m.Count));
		need[static_cast<std::size_t>(i)] = EditorValue(QuantityText()) * m.Count;
		Materials->Records[static_cast<std::size_t>(i)].Texts[2].Text = Padded3(need[static_cast<std::size_t>(i)]);
		MissingTable[static_cast<std::size_t>(i)] = { m.ItemId, need[static_cast<std::size_t>(i)] };
	}
	TThingManage *things = CraftThings();
	for (int slot = 1; slot <= 50; ++slot) {
		const TThing &t = BagThing(slot);
		if (t.ItemId == 0) continue;
		for (int i = 0; i < n; ++i) {
			if (f->Materials[static_cast<std::size_t>(i)].ItemId != t.ItemId) continue;
			if ((t.ItemId == kBoundMaterial && t.AttrA != 0) || (TFItem::IsTacticsBag(t.ItemId) && t.AttrH != 0)) continue;
			if (t.Count == 0 || things == nullptr || !things->CanUseSlot(slot)) continue;
			const auto at = static_cast<std::size_t>(i);
			Held[at] += t.Count;
			if (need[at] <= 0) continue;
			const std::int32_t take = std::min<std::int32_t>(t.Count, need[at]);
			need[at] -= take;
			MissingTable[at].Count -= take;
			Counted.Bag.emplace_back(static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(take));
		}
	}
	int passed = 0;
	for (int piece = 1; piece <= 130 && passed < h->PieceCount(); ++piece) {
		const MakingPiece p = h->Piece(piece);
		if (p.ItemId == 0 || !p.Loose) continue;
		++passed;
		for (int i = 0; i < n; ++i) {
			const auto at = static_cast<std::size_t>(i);
			if (f->Materials[at].ItemId != p.ItemId) continue;
			if ((p.ItemId == kContainerPiece && !p.ContentsEmpty) || p.Stacked) continue;
			++Held[at];
			if (need[at] <= 0) continue;
			--need[at];
			--MissingTable[at].Count;
			Counted.Furniture.push_back(static_cast<std::uint16_t>(piece));
		}
	}
	for (int i = 0; i < n; ++i) {
		const auto at = static_cast<std::size_t>(i);
		Held[at] = std::min(Held[at], 999);
		Materials->Records[at].Texts[1].Text = Padded3(Held[at]);
		if (need[at] > 0) {
			Materials->Flags[at] = false;
			if (refuse) {
				CraftNotice("Lack of mats", 2000);
				return false;
			}
		} else if (mark) {
			Materials->Flags[at] = true;
		}
	}
	AcquireButton->Visible = std::any_of(MissingTable.begin(), MissingTable.end(),
	    [&](const Missing &m) { return m.Count > 0 && IsResourceClass(items->GetItemClass(m.ItemId)); });
	Counted.Quantity = static_cast<std::uint8_t>(EditorValue(QuantityText()));
	return true;
}

bool TZello_MakeThingInfoForm::LineEnough(int line) const
{
	return line >= 0 && line < Materials->GetCount() && Materials->Flags[static_cast<std::size_t>(line)];
}

void TZello_MakeThingInfoForm::RequestMake()
{
	MakingHost *h = MakingHostOf();
	const TFCompound2 *recipes = MakingRecipes();
	const rCompound2Rec *f = MakingFormula(Formula);
	if (recipes == nullptr) return;
	if (f != nullptr) {
		for (int i = 0; i < std::min<int>(f->MaterialCount, 5); ++i)
			for (int k = 1; k <= 5; ++k) {
				const MakingEntry e = h->CraftEntry(k);
				if (e.ProductId == 0) continue;
				if (e.UpgradeId == f->Materials[static_cast<std::size_t>(i)].ItemId) {
					CraftNotice(CutBytes(InfoItemName(e.ProductId) + " already upgrading", 33), 1500);
					return;
				}
				const rCompound2Rec &making = recipes->GetRecipe(e.ProductId);
				if (std::any_of(making.Materials.begin(), making.Materials.end(),
				        [&](const TCompoundMaterial &m) { return m.ItemId != 0 && m.ItemId == f->SecondId; })) {
					CraftNotice("Equip is being upgraded", 1500);
					return;
				}
			}
	}
	if (f == nullptr) return;
	if (f->Minutes != 0) {
		// Timed making runs as a craft entry: the partner making window starts it.
		if (h->PartnerWindowShown()) {
			h->PartnerStartMaking(0);
			h->HidePartnerWindow();
		} else {
			h->ShowPartnerWindow();
		}
		return;
	}
	if (h->InBath()) return CraftNotice("Can't craft in bath", 2000);
	if (h->MakingPending()) return CraftNotice("Only 1 item a time!", 2000);
	h->ClearCraftPartner();
	if (!MakingAllowed()) return;
	if (h->FreeCraftEntry() == 0) return CraftNotice("Max 5 craft tasks simultaneously", 3000);
	if (!CheckMaterials(true, false)) return;
	if (QuantityText() == "0") return CraftNotice("Times can't be 0", 2000);
	const TFItem *items = CraftItems();
	if (items == nullptr || items->IndexOfId(f->MainId) == 0) return;
	const rItemRec &product = items->GetItemRecord(f->MainId);
	const bool furniture = items->GetBagKind(f->MainId) == 0 && (product.MakeFlags & 4) == 0
	    && product.SubKind != 152 && product.SubKind != 153;
	if (furniture && product.FurniturePic == 0) return CraftNotice("No picture", 2000);
	if (h->WorkItem() == f->Materials[0].ItemId && h->PieceStacked(h->WorkPiece()))
		return CraftNotice("Remove stacked items ", 2000);
	const int piece = h->FindPiece(f->SecondId, true, true);
	if (piece == 0) return;
	PrepareRequest(static_cast<std::uint16_t>(piece), Formula);
	CraftSend(64, 1);
	Hide();
	h->ScanHouseKinds();
}

void TZello_MakeThingInfoForm::PrepareRequest(std::uint16_t piece, std::uint16_t formula)
{
	std::vector<net::CraftBagMaterial> bag;
	for (const auto &[slot, count] : Counted.Bag)
		bag.push_back({ slot, count });
	Request = net::BuildCraftRequestText(piece, formula, Counted.Quantity, bag, Counted.Furniture);
}

void TZello_MakeThingInfoForm::AskBuyResources()
{
	const TFItem *items = CraftItems();
	if (items == nullptr) return;
	std::string list;
	std::int32_t total = 0;
	for (const Missing &m : MissingTable) {
		if (m.Count <= 0 || !IsResourceClass(items->GetItemClass(m.ItemId))) continue;
		list += InfoItemName(m.ItemId) + " " + std::to_string(m.Count) + "pcs " + " ";
		total += m.Count;
	}
	if (total == 0) return;
	if (ItemWindowHost *w = CraftWindowHost())
		w->Ask("Get resource now" + list + "Points req." + std::to_string(total) + "Points. Sure?",
		    [this] { BuyResources(); }, [] {});
}

void TZello_MakeThingInfoForm::BuyResources()
{
	// A count that reads as none (empty, 0, below or no number) buys once, and the field says so.
	if (EditorValue(QuantityText()) <= 0) SetQuantityText("1");
	BuyFormula = Formula;
	BuyQuantity = static_cast<std::uint16_t>(std::clamp(EditorValue(QuantityText()), 0, 0xFFFF));
	CraftSend(23, 152);
}

void TZello_MakeThingInfoForm::RevBoughtResources(net::BodyReader &body)
{
	// Offsets count the sub-code as 1: points at 3, the entry count at 7, entries from 8.
	if (body.Length() < 8) return;
	const std::int32_t points = body.I32(3);
	const int count = body.U8(7);
	std::string line = "Get resource now";
	for (int j = 0; j < count; ++j) {
		const std::size_t at = 8 + 4 * static_cast<std::size_t>(j);
		if (at + 4 > body.Length()) break;
		line += InfoItemName(body.U16(at)) + std::to_string(body.U16(at + 2)) + "pcs " + " ";
	}
	line += "Spent points" + std::to_string(points) + "pts";
	CraftingHostOf()->ChatLine(line);
}

void TZello_MakeThingInfoForm::MaterialClick(int line)
{
	const TFCompound2 *recipes = MakingRecipes();
	const MakingHost *h = MakingHostOf();
	if (recipes == nullptr || line < 0 || line >= Materials->GetCount()) return;
	const std::uint16_t material = static_cast<std::uint16_t>(EditorValue(Materials->GetData(line)));
	std::uint16_t firstKey = 0;
	bool seen = false;
	for (int i = 1; i <= recipes->RecordCount(); ++i) {
		const rCompound2Rec &r = recipes->RecordAt(i);
		if (r.MainId != material || material == 0) continue;
		if (!seen) firstKey = r.SecondId;
		seen = true;
		if (h->FindPiece(r.SecondId, true, true) != 0) {
			if (Zello_MakeThingForm != nullptr) Zello_MakeThingForm->SelectFormula(std::to_string(i));
			return;
		}
	}
	if (seen)
		CraftNotice(CutBytes("Require tools (e.g. #r" + CutBytes(InfoItemName(firstKey), 34) + "/#r) to be #ron same floor/#r",
		                67),
		    2500);
	else
		CraftNotice("Unable to craft", 2500);
}

void TZello_MakeThingInfoForm::FindQuantityFurniture()
{
	const MakingHost *h = MakingHostOf();
	if (QuantityPiece != 0) return;
	for (const std::uint16_t id : kQuantityFurniture)
		if (const int piece = h->FindPiece(id, false, true); piece != 0) {
			QuantityPiece = static_cast<std::uint16_t>(piece);
			return;
		}
}

void TZello_MakeThingInfoForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (!MakingAllowed()) return;
	CheckMaterials(false, true);
	FindQuantityFurniture();
	const rCompound2Rec *f = MakingFormula(Formula);
	const TFItem *items = CraftItems();
	if (QuantityPiece == 0) {
		Quantity->Visible = false;
		SetQuantityText("1");
	} else {
		Quantity->Visible = true;
		const bool editable = f != nullptr && items != nullptr && items->IsStackable(f->MainId)
		    && items->GetBagKind(f->MainId) != 0;
		Quantity->ReadOnly = !editable;
		Quantity->SetFontColor(editable ? 0 : 0xFFFFFF);
		if (!editable) SetQuantityText("1");
	}
	TJarvo_FixedForm::Paint(Input);
	// The marks go over the list, whose material icons reach under them.
	if (!Visible || QuantityText() == "0") return;
	for (std::int32_t i = 0; i < Materials->GetCount(); ++i) {
		const TPoint p = Materials->GetItemPos(i);
		UiDrawPic(UiPicIndex(LineEnough(i) ? "Icon_Enough_1" : "Icon_Lack_1"), p.X - 10, p.Y - 4);
	}
}

void TZello_MakeThingInfoForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	const auto text = [&](std::int32_t x, std::int32_t y, const std::string &s) {
		UiTextBox(at.X + x, at.Y + y, 0, 0xFFFFFF, 0, 8 * static_cast<std::int32_t>(s.size()), 16, s);
	};
	const std::int32_t count = Materials->GetCount();
	if (count >= 2)
		for (std::int32_t i = 2; i <= count; ++i) {
			UiDrawPic(UiPicIndex("Icon_MakeThingInfo_Plus_1"), at.X + 156, at.Y + 138 + 64 * (i - 2));
			UiDrawPic(UiPicIndex("Icon_MakeThingInfo_Grid_1"), at.X + 24, at.Y + 156 + 64 * (i - 2));
		}
	const rCompound2Rec *f = MakingFormula(Formula);
	if (f == nullptr) return;
	text(28, 61, "Make");
	std::string caption = InfoItemName(f->MainId);
	const std::int32_t made = f->Yield + OutputBonus(f->MainId, false);
	if (made > 1) caption += "x" + std::to_string(made);
	text(62, 61, caption);
	text(62 + 8 * static_cast<std::int32_t>(caption.size()) + 2, 61, " require");
	const ShownMakingTime time = MakingTime(f->Minutes * EditorValue(QuantityText()), f->MainId);
	char number[16];
	std::snprintf(number, sizeof number, "%3d", time.Value);
	text(235, 392, number);
	if (time.InSeconds) UiDrawPic(UiPicIndex("icon_Secend1"), at.X + 282, at.Y + 392);
	if (QuantityPiece != 0) {
		UiDrawPic(UiPicIndex("Icon_MakeThingInfo_MakeQuant_1"), at.X + 30, at.Y + 392);
		if (!Quantity->ReadOnly) UiDrawPic(UiPicIndex("Icon_MakeThingInfo_MakeQuant_2"), at.X + 85, at.Y + 392);
	}
}

std::string TZello_MakeThingInfoForm::Describe() const
{
	std::string out = "TZello_MakeThingInfoForm formula=" + std::to_string(Formula) + " times=" + Quantity->Text;
	for (std::int32_t i = 0; i < Materials->GetCount(); ++i) {
		const auto &t = Materials->Records[static_cast<std::size_t>(i)].Texts;
		out += " [" + t[0].Text + " " + t[1].Text + "/" + t[2].Text + (LineEnough(i) ? " ok" : " lack") + "]";
	}
	return out;
}

} // namespace orvel
