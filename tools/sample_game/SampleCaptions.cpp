// Button captions by rule from the picture's name, and FreeType text drawing for the maker.
#include "SampleCaptions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace orvel::sample {

namespace {

constexpr test::Rgb KeyGreen { 0, 255, 0 };

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
	if (text.size() < prefix.size()) return false;
	for (std::size_t i = 0; i < prefix.size(); ++i)
		if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
			return false;
	return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

struct NamedCaption {
	std::string_view picture; // a whole name, or a prefix ending in '*'
	std::string_view caption; // empty: the picture carries no caption
};

// Names the rule cannot read: the main bar's and the function bar's numbered buttons (in
// their bars' order), abbreviations, and pictures that are not captioned (the client
// draws its own caption on the blank module buttons; icons, bar backs and list cells).
constexpr NamedCaption CaptionTable[] = {
	{ "Btn_11", "Status" }, { "Btn_12", "Skill" }, { "Btn_13", "Team" }, { "Btn_14", "Social" },
	{ "Btn_15", "Stage" }, { "Btn_16", "Mall" }, { "Btn_17", "System" }, { "Btn_18", "City" },
	{ "Btn_1", "PK" }, { "Btn_2", "Join" }, { "Btn_3", "Watch" }, { "Btn_4", "Team" }, { "Btn_5", "Friend" },
	{ "Btn_6", "Trade" }, { "Btn_8", "Mine" },
	{ "Btn_Login_L", "Log in" }, { "Btn_Prev_L", "Back" }, { "Btn_Prev_L_2", "Back" }, { "Btn_applyID_1", "Apply" },
	// The menu on another player (and the battle list's rows): what each entry asks for.
	{ "Btn_RiPk", "Duel" }, { "Btn_GetFriend", "Add friend" }, { "Btn_RiTeamQuery", "Team up" },
	{ "Btn_RiInvite", "Invite to team" }, { "Btn_OrgInvite", "Guild invite" }, { "Btn_RiGuest*", "Watch" },
	{ "Btn_RiJoin*", "Join fight" }, { "Btn_RiBlackList", "Blacklist" },
	// The city's two exit signs, and the stored-furniture button (28 by 28).
	{ "Btn_ExitLT", "Leave city" }, { "Btn_ExitRB", "Leave city" }, { "Btn_BringUpFur_1", "Furn" },
	// The battle command bar, by button number.
	{ "Btn_Battle_1_*", "Wait" }, { "Btn_Battle_2_*", "Catch" }, { "Btn_Battle_3_*", "Run" },
	{ "Btn_Battle_4_*", "Items" }, { "Btn_Battle_5_*", "Auto" }, { "Btn_Battle_6_*", "Move" },
	{ "Btn_Battle_7_*", "Skill" }, { "Btn_Battle_12_*", "Special" }, { "Btn_Battle_13_*", "Form" },
	{ "Btn_Close_s*", "\u00D7" }, { "Btn_AucSys_1", "Auction" }, { "Btn_Del_B", "Delete" }, { "btn_cls_*", "" }, { "btn_Action_*", "" },
	{ "btn_module_*", "" }, { "btn_Model_*", "" }, { "Btn_MissonList*", "" }, { "Btn_BackGround*", "" },
	{ "Btn_SkillIcon*", "" },
	// The auto-play rows' targets (4 is the heal rows' default) and their comparison.
	{ "Btn_Role_1", "Enemy" }, { "Btn_Role_2", "Self" }, { "Btn_Role_3", "Partner" }, { "Btn_Role_4", "Default" },
	{ "Btn_Smaller", "<" }, { "Btn_Surpass", ">" }, { "Btn_Role_Self", "Self" },
	// The city battle's tactics, the lucky star's bet, the friend list's buttons; marks and frames.
	{ "Btn_TacForward", "Forward" }, { "Btn_TacStand", "Stand" }, { "Btn_TacBack", "Back" },
	{ "Btn_TacRetreat", "Retreat" }, { "Btn_ChangBet", "Change Bet" }, { "Btn_RepealBet", "Cancel Bet" },
	{ "btn_delFriend_1", "Remove" }, { "btn_sendmail_3", "Send Mail" }, { "btn_WayMark", "" }, { "btn_blank2", "" },
	{ "Btn_7", "Recruit" }, { "btn_autologout", "Log out" }, { "Btn_LessTar", "Fewer" }, { "Btn_AvgAuto_1", "Auto" },
	{ "btn_AvgPhoto", "Photo" }, { "btn_AvgHide", "-" }, { "Btn_EQChg1", "Set 1" }, { "Btn_EQChg2", "Set 2" },
	{ "Btn_EQChg3", "Set 3" }, { "Btn_EnterOrgDef", "Defend" }, { "Btn_OrgBattleBuild", "Fort" }, { "Btn_DoMix", "Mix" }, { "Btn_DoSkillMix", "Skill Mix" }, { "Btn_ArmyList2_", "Dismiss" },
	// The minimap frame's small buttons, 30 by 16: a word short enough for them.
	{ "btn_Activity", "Plan" }, { "btn_forum", "BBS" }, { "btn_GuideStory", "Story" }, { "btn_GuideStory_2", "Story" },
	{ "btn_Top100", "Top" }, { "btn_Bulletin", "News" }, { "btn_OpenStage", "Stage" }, { "Btn_ShowGame", "Games" },
	{ "btn_Auction", "Sales" },
	// The arcade games' exit buttons, named after their game rather than "Btn_".
	{ "Hunting_Exit_Btn", "Exit" }, { "MiniGame_Exit_Btn", "Exit" },
	// The lottery's ticket and ball machine windows, the dice table's throw.
	{ "Btn_Makebet", "Buy ticket" }, { "Btn_Sel", "Quick pick" }, { "Btn_ClearN", "Clear pick" },
	{ "Btn_LHelp", "Help" }, { "Btn_Lexit", "Leave" }, { "Btn_TDice*", "Throw" },
	// The big/small table's two sides are buttons of three frames of 188.
	{ "BiDaXiao_Da", "BIG" }, { "BiDaXiao_Xiao", "SMALL" },
};

const NamedCaption *FindInTable(std::string_view name)
{
	for (const NamedCaption &entry : CaptionTable) {
		const std::string_view pattern = entry.picture;
		if (pattern.ends_with('*') ? StartsWithNoCase(name, pattern.substr(0, pattern.size() - 1))
		                           : EqualsNoCase(name, pattern))
			return &entry;
	}
	return nullptr;
}

bool AllDigits(std::string_view part)
{
	return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Trailing parts that name a state, size or variant of the same button rather than what it does.
bool IsVariantPart(std::string_view part)
{
	if (AllDigits(part) || part.size() == 1) return true;
	for (std::string_view v : { "gray", "grey", "g", "s", "b", "l", "r", "big", "small" })
		if (EqualsNoCase(part, v)) return true;
	return false;
}

std::string_view ArrowOf(std::string_view word)
{
	struct Arrow {
		std::string_view suffix, glyph;
	};
	constexpr Arrow arrows[] = { { "Up", "\u25B2" }, { "Dn", "\u25BC" }, { "Down", "\u25BC" }, { "L", "\u25C0" },
		{ "Left", "\u25C0" }, { "R", "\u25B6" }, { "Right", "\u25B6" } };
	if (!StartsWithNoCase(word, "Arrow")) return {};
	const std::string_view rest = word.substr(5);
	for (const Arrow &a : arrows)
		if (EqualsNoCase(rest, a.suffix)) return a.glyph;
	return {};
}

// "TradePet" -> "Trade Pet", "applyID" -> "apply ID", "ToGet2" -> "To Get"; digits dropped.
std::string SplitWords(std::string_view part)
{
	std::string out;
	for (std::size_t i = 0; i < part.size(); ++i) {
		const unsigned char c = static_cast<unsigned char>(part[i]);
		if (std::isdigit(c)) continue;
		const auto at = [&](std::size_t k, int (*is)(int)) {
			return k < part.size() && is(static_cast<unsigned char>(part[k])) != 0;
		};
		// A word starts at a capital after a small letter, or at the last capital of a run
		// that a small letter follows ("STUnLock" -> "ST Un Lock").
		const bool starts = std::isupper(c) && i > 0 &&
		    (at(i - 1, std::islower) || (at(i - 1, std::isupper) && at(i + 1, std::islower)));
		if (starts && !out.empty()) out += ' ';
		out += static_cast<char>(c);
	}
	return out;
}

} // namespace

bool IsButtonPicture(std::string_view name)
{
	if (!StartsWithNoCase(name, "btn") || name.size() < 4) return false;
	return name[3] == '_' || std::isupper(static_cast<unsigned char>(name[3]));
}

std::string ButtonCaption(std::string_view name)
{
	if (const NamedCaption *entry = FindInTable(name)) return std::string(entry->caption);
	if (!IsButtonPicture(name)) return {};
	std::string_view rest = name.substr(name[3] == '_' ? 4 : 3);
	std::vector<std::string_view> parts;
	while (!rest.empty()) {
		const std::size_t cut = rest.find('_');
		parts.push_back(rest.substr(0, cut));
		rest = cut == std::string_view::npos ? std::string_view {} : rest.substr(cut + 1);
	}
	while (parts.size() > 1 && IsVariantPart(parts.back())) parts.pop_back();
	if (parts.empty() || AllDigits(parts.front())) return {};
	if (const std::string_view arrow = ArrowOf(parts.front()); !arrow.empty()) return std::string(arrow);
	std::string caption;
	for (std::string_view part : parts) {
		if (AllDigits(part)) continue;
		if (!caption.empty()) caption += ' ';
		caption += EqualsNoCase(part, "ok") ? std::string("OK") : SplitWords(part);
	}
	if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
	return caption;
}

struct CaptionPen::Face {
	FT_Library library = nullptr;
	FT_Face face = nullptr;
	~Face()
	{
		if (face) FT_Done_Face(face);
		if (library) FT_Done_FreeType(library);
	}
};

CaptionPen::CaptionPen(const std::filesystem::path &fontFile)
    : face_(std::make_unique<Face>())
{
	if (FT_Init_FreeType(&face_->library) != 0) {
		face_->library = nullptr;
		return;
	}
	if (FT_New_Face(face_->library, fontFile.c_str(), 0, &face_->face) != 0) face_->face = nullptr;
}

CaptionPen::~CaptionPen() = default;

bool CaptionPen::Ready() const { return face_->face != nullptr; }

namespace {

// Decodes UTF-8; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(std::string_view text)
{
	std::vector<char32_t> out;
	for (std::size_t i = 0; i < text.size();) {
		const unsigned char c = static_cast<unsigned char>(text[i]);
		int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
		if (i + extra >= text.size()) extra = 0;
		for (int k = 1; k <= extra; ++k)
			if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) extra = 0; // not a continuation
		char32_t cp = extra ? c & (0x3F >> extra) : c;
		for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
		out.push_back(cp);
		i += 1 + extra;
	}
	return out;
}

} // namespace

int CaptionPen::TextWidth(std::string_view text, int pixelSize) const
{
	if (!Ready() || FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return 0;
	int width = 0;
	for (char32_t cp : CodePoints(text))
		if (FT_Load_Char(face_->face, cp, FT_LOAD_DEFAULT) == 0)
			width += static_cast<int>(face_->face->glyph->advance.x >> 6);
	return width;
}

int CaptionPen::FittingSize(std::string_view text, TextBox box, int largest) const
{
	for (int size = largest; size >= 7; --size)
		if (TextWidth(text, size) <= box.width && size <= box.height) return size;
	return 0;
}

void CaptionPen::Draw(std::vector<test::Rgb> &pixels, int width, int height, TextBox box, std::string_view text,
    int pixelSize, test::Rgb ink, TextAlign align) const
{
	if (!Ready() || pixelSize <= 0) return;
	const int textWidth = TextWidth(text, pixelSize); // also sets the size
	const FT_Size_Metrics &metrics = face_->face->size->metrics;
	const int ascender = static_cast<int>(metrics.ascender >> 6), descender = static_cast<int>(-(metrics.descender >> 6));
	const int baseline = box.top + (box.height - (ascender + descender)) / 2 + ascender;
	int penX = align == TextAlign::Left ? box.left
	    : align == TextAlign::Right     ? box.left + box.width - textWidth
	                                    : box.left + (box.width - textWidth) / 2;
	for (char32_t cp : CodePoints(text)) {
		if (FT_Load_Char(face_->face, cp, FT_LOAD_RENDER) != 0) continue;
		const FT_GlyphSlot glyph = face_->face->glyph;
		const FT_Bitmap &bitmap = glyph->bitmap;
		for (unsigned row = 0; row < bitmap.rows; ++row)
			for (unsigned col = 0; col < bitmap.width; ++col) {
				const int x = penX + glyph->bitmap_left + static_cast<int>(col);
				const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
				if (x < 0 || x >= width || y < 0 || y >= height) continue;
				const int cover = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + col];
				if (cover == 0) continue;
				test::Rgb &p = pixels[static_cast<std::size_t>(y) * width + x];
				// On the key colour (a clear picture) a pixel is ink or stays clear: a blend
				// would leave a green fringe.
				if (p == KeyGreen) {
					if (cover >= 128) p = ink;
					continue;
				}
				const auto mix = [cover](std::uint8_t under, std::uint8_t over) {
					return static_cast<std::uint8_t>((under * (255 - cover) + over * cover + 127) / 255);
				};
				p = { mix(p.r, ink.r), mix(p.g, ink.g), mix(p.b, ink.b) };
			}
		penX += static_cast<int>(glyph->advance.x >> 6);
	}
}

bool ReadBmp24(std::string_view bytes, Picture24 &out)
{
	const auto u16 = [&](std::size_t at) {
		return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
	};
	const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
	if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
	const std::uint32_t offset = u32(10);
	const int width = static_cast<int>(u32(18));
	const int rawHeight = static_cast<int>(u32(22));
	if (u16(28) != 24 || u32(30) != 0 || width <= 0 || rawHeight == 0 || width > 4096) return false;
	const int height = rawHeight < 0 ? -rawHeight : rawHeight;
	if (height > 4096) return false;
	const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t { 3 };
	if (offset > bytes.size() || bytes.size() - offset < stride * height) return false;
	out.width = width;
	out.height = height;
	out.pixels.assign(static_cast<std::size_t>(width) * height, {});
	for (int y = 0; y < height; ++y) {
		const int fileRow = rawHeight < 0 ? y : height - 1 - y;
		const std::size_t at = offset + stride * fileRow;
		for (int x = 0; x < width; ++x) {
			const std::size_t p = at + static_cast<std::size_t>(x) * 3;
			out.pixels[static_cast<std::size_t>(y) * width + x] = { static_cast<std::uint8_t>(bytes[p + 2]),
				static_cast<std::uint8_t>(bytes[p + 1]), static_cast<std::uint8_t>(bytes[p]) };
		}
	}
	return true;
}

namespace {

// Whether the box's pixels (the key colour left out) are light: such a box takes dark ink.
bool LightBox(const Picture24 &picture, const TextBox &box)
{
	long sum = 0, counted = 0;
	for (int y = std::max(0, box.top); y < box.top + box.height && y < picture.height; ++y)
		for (int x = std::max(0, box.left); x < box.left + box.width && x < picture.width; ++x) {
			const test::Rgb c = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
			if (c == KeyGreen) continue;
			sum += (c.r * 3 + c.g * 6 + c.b) / 10;
			++counted;
		}
	return counted > 0 && sum / counted > 150;
}

} // namespace

void DrawLabel(Picture24 &picture, const PictureLabel &label, const CaptionPen &pen)
{
	// Light ink on dark windows, dark ink on light plates and bars; a small plate's dark rim
	// is not what the text stands on.
	constexpr test::Rgb LabelInk { 236, 226, 190 }, DarkInk { 36, 28, 24 };
	const TextBox &box = label.box;
	const TextBox inside = box.width > 2 && box.height > 2 ? TextBox { box.left + 1, box.top + 1, box.width - 2, box.height - 2 } : box;
	const int size = pen.FittingSize(label.text, box, 12);
	if (size > 0)
		pen.Draw(picture.pixels, picture.width, picture.height, box, label.text, size,
		    LightBox(picture, inside) ? DarkInk : LabelInk, label.align);
}

bool CaptionButton(Picture24 &picture, std::string_view caption, const CaptionPen &pen)
{
	// Light ink on dark frames, dark ink on light ones (a pressed amber frame is near white).
	constexpr test::Rgb LightInk { 250, 246, 230 }, DarkInk { 36, 28, 24 };
	const int frames = picture.height % 3 == 0 && picture.height / 3 >= 12 ? 3 : 1;
	const int frameHeight = picture.height / frames;
	// A button drawn on part of its width (the rest clear, where another button lies) is
	// captioned on that part; a 3-pixel margin keeps the text off the frame's border.
	int left = 0, right = picture.width;
	const auto clearColumn = [&](int x) {
		for (int y = 0; y < frameHeight; ++y)
			if (!(picture.pixels[static_cast<std::size_t>(y) * picture.width + x] == KeyGreen)) return false;
		return true;
	};
	while (left < right && clearColumn(left)) ++left;
	while (right > left && clearColumn(right - 1)) --right;
	if (left == right) left = 0, right = picture.width; // a clear picture: the whole width
	const TextBox inner { left + 3, 0, right - left - 6, frameHeight };
	const int size = pen.FittingSize(caption, inner, std::min(12, frameHeight - 4));
	if (size == 0) return false;
	for (int frame = 0; frame < frames; ++frame) {
		TextBox box = inner;
		box.top = frame * frameHeight + (frame == 2 ? 1 : 0); // pressed sinks by a pixel
		// A clear frame (all key colour) lies over some window: light ink.
		const bool light = LightBox(picture, { 0, box.top, picture.width, frameHeight });
		pen.Draw(picture.pixels, picture.width, picture.height, box, caption, size, light ? DarkInk : LightInk);
	}
	return true;
}

} // namespace orvel::sample
