// The army donation window and the army weapon bank.
#include "features/guild/Jarvo_DonateForm.h"

#include <charconv>

#include "base/Installed.h"
#include "features/guild/DonateHost.h"
#include "features/guild/GuildHost.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs two windows over the same bag grid: one donates gold and items to the army, the other
// withdraws and deposits army weapons. While a window is visible, each Paint copies the bag from
// the DonateHost into the slot icons, and a click flips an icon's Selected flag. The confirming
// handlers turn editor numbers and selected slot numbers into bytes in Body and then send a
// request that names only its kind and number. Body must therefore be complete before the send,
// and it is cleared afterwards. Army stocks come from Hobra_OrganManage and count as 0 while it is
// absent.
TJarvo_DonateForm *Jarvo_DonateForm = nullptr;
TJarvo_ArmyWeaponBank *Jarvo_ArmyWeaponBank = nullptr;

namespace {

base::Installed<DonateHost> gDonateHost { "DonateHost" };

constexpr std::uint8_t kResourceItemClass = 53;
// Row 0 of kResourceRows belongs to this id, and each following id takes the next row.
constexpr std::uint16_t kFirstResourceItem = 53005;
// Gold, food, ore, wood, cloth of the resource items 53005..53011.
constexpr std::array<std::array<std::int32_t, 5>, 7> kResourceRows { { { 200, 0, 0, 500, 100 },
	{ 300, 0, 0, 1800, 0 }, { 500, 0, 0, 1300, 1000 }, { 400, 0, 1400, 800, 0 }, { 700, 0, 500, 1000, 1000 },
	{ 700, 0, 1400, 1000, 800 }, { 1200, 2400, 200, 1000, 400 } } };
// Indexed by weapon row 1 to 7, so element 0 is a filler. The bank builds picture names from it,
// such as "icon_36964s" for row 1.
constexpr std::array<int, 8> kWeaponIcons { 0, 36964, 36967, 36966, 36961, 36960, 36963, 36962 };

// A decimal number of the editor's text, read in 64 bits (ten digits pass 32 bits).
std::optional<std::int64_t> EditorNumber(const TJarvo_Editor *e)
{
	if (e == nullptr || e->Text.empty()) return std::nullopt;
	std::int64_t v = 0;
	const char *first = e->Text.data(), *last = first + e->Text.size();
	const auto [end, ec] = std::from_chars(first, last, v);
	// The whole text must be a number: "12a" stops at the letter and gives no value instead of 12.
	if (ec != std::errc {} || end != last) return std::nullopt;
	return v;
}

TJarvo_Editor *DonateEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("editorBG", x, y, w, h);
	e->SetBorder(5, 5, 5, 5);
	e->SetFontColor(0xFFFFFF);
	e->Alignment = 2;
	e->CharFilter = 1;
	// Ten digits allow 9999999999, which is why EditorNumber reads 64 bits and its callers test
	// the range before narrowing.
	e->SetMaxLength(10);
	e->SetText("0");
	return e;
}

void DonateNotice(std::string_view text, std::int32_t ms)
{
	if (GuildHost *h = GuildWindowHost()) h->Notice(text, ms);
}

void SendGuild(std::uint8_t sub)
{
	if (GuildHost *h = GuildWindowHost()) h->Send(kGuildKind, sub);
}

// Stocks are numbered from 1, with gold as 1, and the index is not checked here.
std::int32_t ArmyStock(int k) { return Hobra_OrganManage != nullptr ? Hobra_OrganManage->Resources[static_cast<std::size_t>(k)] : 0; }

// Leaves Selected untouched. The icons are refilled on every Paint of a visible window, so
// resetting it here would undo the player's choice at once.
void FillIcon(TJarvo_DonateItem &icon, const DonateBagItem &item)
{
	icon.ItemId = item.ItemId;
	icon.PicIndex = item.Pic;
	icon.Count = item.Count;
	icon.SetHint(item.Name);
	icon.AttrA = item.AttrA;
	icon.ForgeLevel = item.ForgeLevel;
	icon.PlusLevel = item.PlusLevel;
}

void BagGrid(TJarvo_GrBasic *parent, std::array<TJarvo_DonateItem *, kDonateSlots + 1> &slots, std::int32_t x0,
    std::int32_t y0, std::function<void(int)> click)
{
	// Slots are numbered from 1 and laid out five to a row, 36 pixels apart: slot 7 gives column 1
	// and row 1, so it lies 36 pixels right of and below the origin. Element 0 of the array stays
	// null.
	for (int i = 1; i <= kDonateSlots; ++i) {
		auto *icon = Make<TJarvo_DonateItem>(parent);
		icon->Setup({}, x0 + 36 * ((i - 1) % 5), y0 + 36 * ((i - 1) / 5), 36, 36, true, 0, 0, 32, 32);
		icon->Tag = i;
		icon->DragEnabled = 0;
		// The handler keeps its own copies of click and i, since both are gone when a later click
		// arrives.
		icon->OnMouseUp = [click, i] { click(i); };
		slots[static_cast<std::size_t>(i)] = icon;
	}
}

} // namespace

DonateHost *DonateWindowHost() { return &gDonateHost.Get(); }
void SetDonateWindowHost(DonateHost *Host) { gDonateHost.Set(Host); }

std::optional<std::array<std::int32_t, 5>> DonationResources(std::uint16_t ItemId)
{
	// Ids 53004 and 53012 lie just outside and give no value. An id such as 53007 takes row 2: 500
	// gold, 1300 wood and 1000 cloth.
	if (ItemId < kFirstResourceItem || ItemId >= kFirstResourceItem + kResourceRows.size()) return std::nullopt;
	return kResourceRows[ItemId - kFirstResourceItem];
}

void TJarvo_DonateItem::Draw()
{
	// The green tint is painted before the base class draws, so the item picture lies on top of
	// it.
	if (Selected != 0) {
		const TPoint at = GetScreenPos();
		UiFillRectAlpha(MainSurface(), at.X, at.Y, Width, Height, 0x00FF00, 80);
	}
	THobra_ItemImage::Draw();
}

void TJarvo_DonateItem::Clear()
{
	// A zero ItemId also makes the slot unselectable, because both SlotClick methods test it
	// before they flip the flag.
	ItemId = 0;
	PicIndex = -1;
	Count = 0;
	SetHint("");
	AttrA = 0;
	Selected = 0;
}

TJarvo_DonateForm::TJarvo_DonateForm()
{
	ClassText = "TJarvo_DonateForm";
	Setup("form_Donate", 378, 0, 422, 325);
	Visible = false;
	CloseButton = GuildButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	BagGrid(this, Slots, 223, 60, [this](int i) { SlotClick(i); });
	// Both buttons and the gap between them take 182 pixels. With width 422 they start at 120 and
	// 232, leaving 120 pixels on each side.
	OkButton = GuildButton(this, "btn_ok_1", (Width - 182) / 2, 282, 70, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = GuildButton(this, "Btn_cancel", (Width - 182) / 2 + 112, 282, 70, 25);
	CancelButton->OnMouseUp = [this] { Hide(); };
	GoldEditor = DonateEditor(this, 247, 243, 128, 24);
	// Set after DonateEditor has written the first "0", so building the window does not run
	// GoldChanged.
	GoldEditor->OnChange = [this] { GoldChanged(); };
	GoldEditor->OnEnter = [this] { GoldChanged(); };
	for (int k = 1; k <= 5; ++k)
		ResourcePics[static_cast<std::size_t>(k - 1)] = UiPicIndex("icon_Resource" + std::to_string(k));
	PanelPic = UiPicIndex("panel16");
	WarehousePic = UiPicIndex("icon_armyWareHouse");
	TitlePic = UiPicIndex("icon_Resource");
	GoldFramePic = UiPicIndex("icon_Resource1");
	GridPic = UiPicIndex("icon_ItemGrids");
}

TJarvo_DonateForm::~TJarvo_DonateForm()
{
	if (Jarvo_DonateForm == this) Jarvo_DonateForm = nullptr;
}

bool TJarvo_DonateForm::CanDonate() const
{
	const DonateHost *h = DonateWindowHost();
	if (h == nullptr) return false;
	const DonateStates s = h->States();
	// The first matching state decides the text, so an event talk or a battle hides the stall
	// message. The method also shows the notice itself, so callers need only stop on false. Show
	// and OkClick both call it, since a state may change while the window is open.
	const char *refusal = s.EventTalk || s.InBattle ? "Cant donate now"
	    : s.ItemStallOpen                           ? "Cant gift now"
	    : s.OnBlockedMap || s.TradeShown || s.PartnerTradeShown ? "Cant donate now"
	                                                            : nullptr;
	if (refusal != nullptr) DonateNotice(refusal, 2000);
	return refusal == nullptr;
}

void TJarvo_DonateForm::Show()
{
	if (CanDonate()) TJarvo_FixedForm::Show();
}

void TJarvo_DonateForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Drops the selection together with the preview sums, so the next opening starts from nothing
	// chosen. The item ids come back with the first Paint.
	for (int i = 1; i <= kDonateSlots; ++i) {
		Slots[static_cast<std::size_t>(i)]->Selected = 0;
		Slots[static_cast<std::size_t>(i)]->ItemId = 0;
	}
	GoldEditor->SetText("0");
	GoldAmount = FoodTotal = OreTotal = WoodTotal = ClothTotal = ItemGoldTotal = 0;
	CurrentContribution = 0;
}

void TJarvo_DonateForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
	for (int i = 1; i <= kDonateSlots; ++i)
		if (Slots[static_cast<std::size_t>(i)] != nullptr) Slots[static_cast<std::size_t>(i)]->SetFontColor(Color);
}

void TJarvo_DonateForm::RefreshSlots()
{
	const DonateHost *h = DonateWindowHost();
	for (int i = 1; i <= kDonateSlots; ++i) {
		TJarvo_DonateItem &icon = *Slots[static_cast<std::size_t>(i)];
		const DonateBagItem item = h != nullptr ? h->BagItem(i) : DonateBagItem {};
		const std::uint8_t m = item.Material;
		// Ordinary goods need a Material in one of the three ranges, which leave out 0, 9, 23 and
		// everything above 36, a Class other than 20 to 22, and no reservation. Resource items of
		// class 53 are accepted below whatever their Material or reservation.
		const bool goods = ((m >= 1 && m <= 8) || (m >= 10 && m <= 22) || (m >= 24 && m <= 36)) && item.Class != 20
		    && item.Class != 21 && item.Class != 22 && !item.Reserved;
		if (item.ItemId != 0 && (goods || item.Class == kResourceItemClass))
			FillIcon(icon, item);
		else
			icon.Clear();
	}
}

void TJarvo_DonateForm::SlotClick(int Tag)
{
	if (Tag < 1 || Tag > kDonateSlots) return;
	TJarvo_DonateItem &clicked = *Slots[static_cast<std::size_t>(Tag)];
	if (clicked.ItemId != 0) clicked.Selected = clicked.Selected != 0 ? 0 : 1;
	// The sums are rebuilt from all selected slots instead of adjusted by the clicked one, so
	// deselecting needs no subtraction and a changed count is taken in.
	FoodTotal = OreTotal = WoodTotal = ClothTotal = ItemGoldTotal = 0;
	const DonateHost *h = DonateWindowHost();
	for (int i = 1; i <= kDonateSlots; ++i) {
		const TJarvo_DonateItem &icon = *Slots[static_cast<std::size_t>(i)];
		// The icon does not hold the item's class, so it is asked of the host. Other goods can be
		// selected and sent but add nothing to these sums.
		if (icon.Selected == 0 || h == nullptr || h->BagItem(i).Class != kResourceItemClass) continue;
		const auto row = DonationResources(static_cast<std::uint16_t>(icon.ItemId));
		if (!row) continue;
		// Each row value counts per piece: three of item 53005 add 600 gold, 1500 wood and 300
		// cloth.
		ItemGoldTotal += (*row)[0] * icon.Count;
		FoodTotal += (*row)[1] * icon.Count;
		OreTotal += (*row)[2] * icon.Count;
		WoodTotal += (*row)[3] * icon.Count;
		ClothTotal += (*row)[4] * icon.Count;
	}
}

// The army's ceiling is tested while typing; OK tests only the player's gold.
void TJarvo_DonateForm::GoldChanged()
{
	const std::optional<std::int64_t> n = EditorNumber(GoldEditor);
	// An empty or unreadable text counts as no gold in the preview, and the text is left for the
	// player to finish.
	if (!n) {
		GoldAmount = 0;
		return;
	}
	const DonateHost *h = DonateWindowHost();
	if (h == nullptr) return;
	// A refused number returns before GoldAmount is set, so the preview keeps the last accepted
	// amount while the editor still shows the typed one.
	if (*n > h->PlayerGold()) return DonateNotice("Gold exceeds", 1200);
	// The sum is made in 64 bits. A stock of 1999999000 plus 2000 gives 2000001000, which is past
	// the limit and refused.
	if (ArmyStock(1) + *n > kArmyGoldLimit) return DonateNotice("Gold above limit", 1200);
	GoldAmount = static_cast<std::int32_t>(*n);
	// Writes the number back in plain form, so "007" becomes "7".
	GoldEditor->SetText(std::to_string(GoldAmount));
}

void TJarvo_DonateForm::OkClick()
{
	if (!CanDonate()) return;
	// CanDonate has already returned false for a missing host, so h can be used without another
	// test.
	const DonateHost *h = DonateWindowHost();
	// Reads the editor again instead of using GoldAmount, which may still hold an earlier accepted
	// number. An unreadable text sends 0 gold.
	const std::optional<std::int64_t> n = EditorNumber(GoldEditor);
	std::int32_t gold = 0;
	if (n) {
		if (*n > h->PlayerGold()) return DonateNotice("Gold exceeds", 1200);
		gold = static_cast<std::int32_t>(*n);
	}
	// The gold goes first as four bytes, lowest byte first: 1000 becomes E8 03 00 00. Unsigned
	// shifts keep a sign bit out of the upper bytes.
	const auto u = static_cast<std::uint32_t>(gold);
	Body = { static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
		static_cast<char>(u >> 24) };
	for (int i = 1; i <= kDonateSlots; ++i)
		if (Slots[static_cast<std::size_t>(i)]->Selected != 0) Body.push_back(static_cast<char>(i));
	SendGuild(15);
	Body.clear();
	// Comes after the send because Hide resets the selection and the amounts.
	Hide();
}

std::string TJarvo_DonateForm::StockLine(int Line) const
{
	const std::array<std::int32_t, 5> added { GoldAmount + ItemGoldTotal, FoodTotal, OreTotal, WoodTotal, ClothTotal };
	return std::to_string(ArmyStock(Line + 1)) + "+" + std::to_string(added[static_cast<std::size_t>(Line)]);
}

std::string TJarvo_DonateForm::ContributionText() const
{
	// Typed gold alone counts here, a tenth of it rounded down: 1234 shows as +123. Gold from
	// resource items is left out.
	return "Contrib:" + std::to_string(CurrentContribution) + "+" + std::to_string(GoldAmount / 10);
}

void TJarvo_DonateForm::Paint(TJarvo_HInputDevice &Input)
{
	// Refreshing before the base class paints lets the icons show the bag as it is now; a hidden
	// window skips the work.
	if (Visible) RefreshSlots();
	TJarvo_FixedForm::Paint(Input);
}

void TJarvo_DonateForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const std::int32_t X = Left, Y = Top;
	UiDrawPic(TitlePic, X + 15, Y + 7);
	UiDrawPic(WarehousePic, X + 25, Y + 46);
	UiDrawPic(GridPic, X + 219, Y + 56);
	UiDrawPicPart(GoldFramePic, X + 222, Y + 245, 19, 0, 22, 18);
	UiDrawPicPart(GoldFramePic, X + 380, Y + 245, 0, 0, 15, 18);
	// Centres a picture in its row of 32 pixels: one 24 high is moved down by 4.
	const std::int32_t panelOffset = (32 - UiPicHeight(PanelPic)) / 2;
	for (int k = 0; k < 5; ++k) {
		const std::int32_t pic = ResourcePics[static_cast<std::size_t>(k)];
		UiDrawPic(pic, X + 25, Y + 80 + 32 * k + (32 - UiPicHeight(pic)) / 2);
		UiDrawPic(PanelPic, X + 75, Y + 80 + 32 * k + panelOffset);
		UiTextBox(X + 77, Y + 88 + 32 * k, 0, FontColor, 0, 200, 20, StockLine(k));
	}
	UiTextBox(X + 25, Y + 248, TextStyle, FontColor, FontColor2, 200, 20, ContributionText());
}

TJarvo_ArmyWeaponBank::TJarvo_ArmyWeaponBank()
{
	ClassText = "TJarvo_ArmyWeaponBank";
	Setup("form_Donate", 378, 0, 422, 325);
	Visible = false;
	PixelHitTest = false;
	CloseButton = GuildButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	BottomCloseButton = GuildButton(this, "Btn_Close_1", (Width - 70) / 2, Height - 44, 70, 25);
	BottomCloseButton->SetHint("[ESC]");
	BottomCloseButton->OnMouseUp = [this] { Hide(); };
	BagGrid(this, Slots, 20, 70, [this](int i) { SlotClick(i); });
	for (int k = 1; k <= 7; ++k) {
		// Each of the seven weapon rows is 30 pixels high, so the editors start at heights 56 to
		// 236. Draw uses the same step for pictures and stocks, and they must change together.
		WeaponEditors[static_cast<std::size_t>(k)] = DonateEditor(this, 320, 56 + 30 * (k - 1), 74, 21);
		WeaponPics[static_cast<std::size_t>(k)]
		    = UiPicIndex("icon_" + std::to_string(kWeaponIcons[static_cast<std::size_t>(k)]) + "s");
	}
	WithdrawButton = GuildButton(this, "btn_Bank_Gold_L", 200, 108, 27, 22);
	WithdrawButton->OnMouseUp = [this] { WithdrawClick(); };
	DepositButton = GuildButton(this, "btn_Bank_Gold_R", 200, 182, 27, 22);
	DepositButton->OnMouseUp = [this] { DepositClick(); };
	PanelPic = UiPicIndex("panel16");
	WithdrawPic = UiPicIndex("icon_withDraw");
	TitlePic = UiPicIndex("icon_weaponry");
	GridPic = UiPicIndex("icon_ItemGrids");
}

TJarvo_ArmyWeaponBank::~TJarvo_ArmyWeaponBank()
{
	if (Jarvo_ArmyWeaponBank == this) Jarvo_ArmyWeaponBank = nullptr;
}

void TJarvo_ArmyWeaponBank::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	for (int i = 1; i <= kDonateSlots; ++i)
		if (Slots[static_cast<std::size_t>(i)] != nullptr) Slots[static_cast<std::size_t>(i)]->SetFontColor(Color);
}

void TJarvo_ArmyWeaponBank::RefreshSlots()
{
	const DonateHost *h = DonateWindowHost();
	for (int i = 1; i <= kDonateSlots; ++i) {
		TJarvo_DonateItem &icon = *Slots[static_cast<std::size_t>(i)];
		const DonateBagItem item = h != nullptr ? h->BagItem(i) : DonateBagItem {};
		// The bank accepts class 53 alone, without the wider choice of goods that the donation
		// window has.
		if (item.ItemId != 0 && item.Class == kResourceItemClass) {
			FillIcon(icon, item);
			continue;
		}
		// Other items keep their picture but cannot be chosen.
		icon.Clear();
		// Must follow Clear, which sets the picture to -1.
		icon.PicIndex = item.ItemId != 0 ? item.Pic : -1;
	}
}

void TJarvo_ArmyWeaponBank::SlotClick(int Tag)
{
	if (Tag < 1 || Tag > kDonateSlots) return;
	TJarvo_DonateItem &icon = *Slots[static_cast<std::size_t>(Tag)];
	if (icon.ItemId != 0) icon.Selected = icon.Selected != 0 ? 0 : 1;
}

void TJarvo_ArmyWeaponBank::WithdrawClick()
{
	Body.clear();
	for (int k = 1; k <= 7; ++k) {
		TJarvo_Editor *e = WeaponEditors[static_cast<std::size_t>(k)];
		if (const std::optional<std::int64_t> n = EditorNumber(e)) {
			// Past 16 bits the withdrawal is abandoned: the editors before it are already
			// back at "0", this one and the later ones keep their texts.
			if (*n < 0 || *n > 0xFFFF) {
				Body.clear();
				return;
			}
			const auto v = static_cast<std::uint16_t>(*n);
			// Three bytes for each readable editor: the row number, then the count with its low
			// byte first. Row 2 with 300 gives 02 2C 01. A "0" is readable too and adds a record
			// with count 0.
			Body += { static_cast<char>(k), static_cast<char>(v & 0xFF), static_cast<char>(v >> 8) };
		}
		e->SetText("0");
	}
	// Body stays empty only if no editor held a number, and then no request goes out.
	if (!Body.empty()) SendGuild(52);
	Body.clear();
}

void TJarvo_ArmyWeaponBank::DepositClick()
{
	Body.clear();
	for (int i = 1; i <= 25; ++i)
		if (Slots[static_cast<std::size_t>(i)]->Selected != 0) Body.push_back(static_cast<char>(i));
	if (!Body.empty()) SendGuild(53);
	Body.clear();
}

void TJarvo_ArmyWeaponBank::Paint(TJarvo_HInputDevice &Input)
{
	if (Visible) RefreshSlots();
	TJarvo_FixedForm::Paint(Input);
}

void TJarvo_ArmyWeaponBank::Draw()
{
	TJarvo_FixedForm::Draw();
	const std::int32_t X = Left, Y = Top;
	UiDrawPic(TitlePic, X + 15, Y + 7);
	UiDrawPic(GridPic, X + 16, Y + 66);
	UiDrawPic(WithdrawPic, X + 16, Y + 40);
	for (int k = 1; k <= 7; ++k) {
		const std::int32_t row = 30 * (k - 1);
		UiDrawPic(WeaponPics[static_cast<std::size_t>(k)], X + 230, Y + 52 + row);
		UiDrawPic(PanelPic, X + 262, Y + 56 + row);
		// Rows 1 to 7 show elements 5 to 11 of the army's weapons.
		const std::int32_t stock = Hobra_OrganManage != nullptr ? Hobra_OrganManage->Weapons[static_cast<std::size_t>(4 + k)] : 0;
		UiTextBox(X + 264, Y + 58 + row, 0, FontColor, 0, 200, 20, std::to_string(stock));
	}
}

} // namespace orvel
