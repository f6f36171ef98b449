// The partner and pet mini panel.
#include "features/party/Zello_MiniPetInfo.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/INNManage.h"
#include "features/party/PartyHost.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"
#include "rules/TCalculator.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr const char *kMiniLevelWhite = "Pet_Num_Lv_White_1";
constexpr const char *kMiniLevelBlack = "Pet_Num_Lv_Black_1";
// Digits are spaced by this fixed step, whatever the width of the digit picture.
constexpr std::int32_t kMiniDigitStep = 5;

// The offset is relative to the panel's BarsOrigin, not to the panel itself.
struct MiniElementSpec {
	const char *picture;
	TPoint offset;
};

// The rows must stay in the order of the Element enum, because the constructor copies them by
// index. Each fill lies one pixel inside its frame: the HP frame is at (13, 11) and its fill at
// (14, 12).
constexpr std::array<MiniElementSpec, TZello_MiniPetInfo::Element::Count> kMiniElements { {
	{ "Word_Lv_1", { 0, 2 } },
	{ kMiniLevelWhite, { 17, 2 } },
	{ "Word_Hp_1", { 0, 10 } },
	{ "Pet_Frame_Hp", { 13, 11 } },
	{ "Pet_Bmp_Hp", { 14, 12 } },
	{ "Word_Sp_1", { 0, 18 } },
	{ "Pet_Frame_Sp", { 13, 19 } },
	{ "Pet_Bmp_Sp", { 14, 20 } },
} };

// Without a calculator the maximum is 0, which FillPercent turns into -1, so the bar keeps its
// label and frame but gets no fill.
std::int32_t MiniMaxHp(std::uint8_t level, std::uint16_t attr)
{
	return Calculator != nullptr ? Calculator->CalcMaxHP(level, attr, 0, 0, 0, nullptr) : 0;
}

std::int32_t MiniMaxSp(std::uint8_t level, std::uint16_t attr)
{
	return Calculator != nullptr ? Calculator->CalcMaxSP(level, attr, 0, 0) : 0;
}

// A stored partner's values; the maxima come from its level and attribute words.
MiniPetValues MiniStoredValues(const InnPartner &p)
{
	MiniPetValues v;
	v.npc = p.npc;
	v.level = p.level;
	v.hp = p.hp;
	v.sp = p.sp;
	v.maxHp = MiniMaxHp(p.level, p.hpAttr);
	v.maxSp = MiniMaxSp(p.level, p.spAttr);
	v.lives = p.lives;
	v.look = p.look;
	v.caged = p.caged != 0;
	return v;
}

// The partner a bed's place holds: the bed window's bed, then the record its place names.
MiniPetValues MiniBedValues(std::uint8_t place)
{
	PartyHost *h = Party();
	const TUtensilManage *u = h->Utensils();
	// Each failed lookup here returns default values. Their npc of 0 makes DrawPanel stop before
	// the figure and the bars.
	if (u == nullptr || place > 10) return {};
	const std::uint16_t index = u->IndexOfId(h->BedUtensilNo());
	if (index == 0) return {};
	const std::uint8_t record = u->Utensil(index).Goods[place];
	if (record > 6) return {};
	const auto &block = u->Beds[record].Partner;
	return ReadBedPanelValues(std::string_view(reinterpret_cast<const char *>(block.data()), block.size()));
}

} // namespace

// A bed's partner block shares the inn record's leading fields; its lives and look lie
// further on.
MiniPetValues ReadBedPanelValues(std::string_view bytes)
{
	// Bytes past the end of the block read as 0, so a short block gives no lives and no other
	// look. The look is stored low byte first: 0x34 at 770 and 0x12 at 771 give 0x1234.
	MiniPetValues v = MiniStoredValues(ReadInnPartner(bytes));
	const auto byteAt = [&bytes](std::size_t at) { return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0; };
	v.lives = byteAt(759);
	v.look = static_cast<std::uint16_t>(byteAt(770) | (byteAt(771) << 8));
	v.caged = false;
	return v;
}

TZello_MiniPetInfo::TZello_MiniPetInfo(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
    , Figure(std::make_unique<TFollowNpc>(-2, -2))
{
	ClassText = "TZello_MiniPetInfo";
	Figure->PartColour2.fill(4);
	for (std::size_t e = 0; e < Elements.size(); ++e)
		Elements[e] = { UiPicIndex(kMiniElements[e].picture), kMiniElements[e].offset };
	SetLevelDigitColor(0);
}

TZello_MiniPetInfo::~TZello_MiniPetInfo() = default;

void TZello_MiniPetInfo::SetLevelDigitColor(std::uint8_t Color)
{
	if (Color > 1) return;
	Elements[LevelDigits].pic = UiPicIndex(Color == 0 ? kMiniLevelWhite : kMiniLevelBlack);
}

// The result is relative to the panel, so a caller adds the panel's screen position. With the
// default origin (25, 0) the HP frame is at (38, 11) and the SP frame at (38, 19).
TPoint TZello_MiniPetInfo::GetHpFramePos() const
{
	return { BarsOrigin.X + Elements[HpFrame].offset.X, BarsOrigin.Y + Elements[HpFrame].offset.Y };
}

TPoint TZello_MiniPetInfo::GetSpFramePos() const
{
	return { BarsOrigin.X + Elements[SpFrame].offset.X, BarsOrigin.Y + Elements[SpFrame].offset.Y };
}

// An empty slot, a slot above 10 or an unlisted source kind yields default values, whose npc of 0
// stands for "nothing to show".
MiniPetValues TZello_MiniPetInfo::Values() const
{
	MiniPetValues v;
	if (SlotNo > 10) return v;
	if (SourceKind == 0) {
		if (Player == nullptr || !Player->PartnerSlot[SlotNo]) return v;
		const TFollowNpc &p = *Player->PartnerSlot[SlotNo];
		// The panel's npc field has 16 bits. A larger id becomes 0 and shows as empty instead of
		// wrapping round to some other NPC.
		v.npc = p.Id <= 65535 ? static_cast<std::uint16_t>(p.Id) : 0;
		v.level = p.Level;
		v.hp = p.Hp;
		v.maxHp = p.MaxHp;
		v.sp = p.Sp;
		v.maxSp = p.MaxSp;
		// The clamp comes before the narrowing: 256 would otherwise wrap to 0, and DrawPanel
		// treats 0 lives as a special case.
		v.lives = static_cast<std::uint8_t>(std::clamp(p.GetAttr(65), 0, 255));
		v.look = p.AlteredLookId;
		v.caged = p.Caged != 0;
	} else if (SourceKind == 2) {
		if (INNManage != nullptr) v = MiniStoredValues(INNManage->Partner(SlotNo));
	} else if (SourceKind == 3) {
		v = MiniBedValues(SlotNo);
	}
	return v;
}

// Rounding up keeps a sliver for a nearly empty bar: 1 of 300 gives (100 + 299) / 300 = 1, while 0
// stays 0. A negative value counts as 0, and the 64-bit product keeps large values from
// overflowing.
std::int32_t TZello_MiniPetInfo::FillPercent(std::int32_t value, std::int32_t maximum)
{
	if (maximum <= 0) return -1;
	const std::int64_t scaled = static_cast<std::int64_t>(std::max(value, 0)) * 100;
	const std::int64_t percent = (scaled + maximum - 1) / maximum;
	return static_cast<std::int32_t>(std::min<std::int64_t>(percent, 100));
}

void TZello_MiniPetInfo::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_panel::Paint(Input);
	DrawPanel();
}

void TZello_MiniPetInfo::DrawPanel()
{
	// Visibility is tested here as well as in Paint, because this method is public and can be
	// called without it.
	if (!Figure || !Visible) return;
	TJarvo_panel::Draw();
	const MiniPetValues v = Values();
	if (v.npc == 0) return;
	// A changed look replaces the NPC's own id for the figure, while the bars still show the
	// partner's own values. If the table doesn't know the id, the figure is left out and the bars
	// are still drawn.
	const std::uint16_t shown = v.look != 0 ? v.look : v.npc;
	const std::uint16_t index = FNpc != nullptr ? FNpc->IndexOfId(shown) : 0;
	const TPoint s = GetScreenPos();
	if (v.caged) {
		UiDrawPic(UiPicIndex("Icon_PetInCage"), s.X + FigureOffset.X - 9, s.Y + FigureOffset.Y - 1);
	} else if (index != 0) {
		Figure->ScreenX = s.X + FigureOffset.X + 6;
		Figure->ScreenY = s.Y + FigureOffset.Y - 6;
		// The record's four look codes, then for a pet the player's own colours of its kind.
		const rNpcRec &rec = FNpc->RecordAt(index);
		for (std::uint32_t part = 1; part <= 4; ++part)
			SeparatePatt(Figure->PartColour2, rec.LookCodes[part - 1], part, -1);
		if (const int kind = PetKindOfNpcId(shown); kind != 0 && Player != nullptr)
			SeparatePetPatt(Figure->PartColour2, Player->PetCodes[static_cast<std::size_t>(kind)], -1);
		Party()->DrawNpcFigure(*Figure, shown, Figure->ScreenX, Figure->ScreenY, v.lives == 0);
	}
	// Exactly (0, 0) switches the bars off, so a layout that wants them near the panel's corner
	// needs an origin that differs in at least one coordinate.
	if (BarsOrigin == TPoint {}) return;
	const TPoint b { s.X + BarsOrigin.X, s.Y + BarsOrigin.Y };
	const auto at = [&](Element e, std::int32_t &x, std::int32_t &y) {
		x = b.X + Elements[e].offset.X;
		y = b.Y + Elements[e].offset.Y;
	};
	std::int32_t x = 0, y = 0;
	at(LevelLabel, x, y);
	UiDrawPic(Elements[LevelLabel].pic, x, y);
	const std::int32_t strip = Elements[LevelDigits].pic;
	// The strip holds the ten digits one below another, 0 at the top, so a digit's row starts at
	// its value times a tenth of the height. Level 42 draws row 4 at x and row 2 at x + 5.
	const std::int32_t dw = UiPicWidth(strip), dh = UiPicHeight(strip) / 10;
	at(LevelDigits, x, y);
	const std::string digits = std::to_string(v.level);
	for (std::size_t i = 0; i < digits.size(); ++i)
		UiDrawPicPart(strip, x + kMiniDigitStep * static_cast<std::int32_t>(i), y, 0, (digits[i] - '0') * dh, dw, dh);
	const auto bar = [&](Element label, Element frame, Element fill, std::int32_t value, std::int32_t maximum) {
		at(label, x, y);
		UiDrawPic(Elements[label].pic, x, y);
		at(frame, x, y);
		UiDrawPic(Elements[frame].pic, x, y);
		const std::int32_t percent = FillPercent(value, maximum);
		if (percent < 0) return;
		const std::int32_t pic = Elements[fill].pic;
		at(fill, x, y);
		// The fill is cropped from the right, not scaled: a picture 40 pixels wide at 50 percent
		// shows its left 20 pixels.
		UiDrawPicPart(pic, x, y, 0, 0, UiPicWidth(pic) * percent / 100, UiPicHeight(pic));
	};
	bar(HpLabel, HpFrame, HpFill, v.hp, v.maxHp);
	bar(SpLabel, SpFrame, SpFill, v.sp, v.maxSp);
}

} // namespace orvel
