// Number, icon and time-text drawing (player state and game rules).
#include "rules/NumberDrawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "data/DataTables.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"

namespace orvel {

namespace {

// Turns numbers into glyph draws from a vertical strip picture, and durations, dates and
// percentages into text. The number functions first resolve a strip index, where a negative one
// stands for a missing cache as well as a missing picture, then hand it to a shared digit loop
// that draws glyph by glyph. The plain strip's index is remembered between calls, while styled
// strips are looked up by name each time. Icons, text boxes and item rectangles go through the
// same cache and give up when it is absent.
constexpr int kGlyphs = 11;
constexpr int kMarkGlyph = 10;

TJarvo_CachePicDB *Cache() { return GetPicCache(); }

// The plain strip's index, looked up once per cache (-1 until found).
std::int32_t MainInfoStrip()
{
	static const TJarvo_CachePicDB *forCache = nullptr;
	static std::int32_t index = -1;
	TJarvo_CachePicDB *cache = Cache();
	if (!cache) return -1;
	if (forCache != cache) {
		forCache = cache;
		index = -1;
	}
	// A failed lookup leaves -1, so the next call tries again; a found index is reused until the
	// cache object changes.
	if (index == -1) index = cache->GetPicIndex("Num_MainInfo");
	return index;
}

std::int32_t StyledStrip(int style)
{
	const char *suffix = style == 1 ? "_Red" : style == 2 ? "_yellow" : style == 3 ? "_2" : nullptr;
	// Any style outside 1 to 3 takes the remembered plain strip; style 2 looks up
	// "Num_MainInfo_yellow".
	if (!suffix) return MainInfoStrip();
	return Cache() ? Cache()->GetPicIndex(std::string("Num_MainInfo") + suffix) : -1;
}

// Cuts one slice of the strip: with a height of 110, h is 10 and glyph 3 covers rows 30 up to 40.
// The cache is dereferenced unchecked, so callers must first hold a strip index of 0 or more,
// which the lookups give only while a cache exists.
void DrawGlyph(std::int32_t strip, int glyph, std::int32_t x, std::int32_t y)
{
	TJarvo_CachePicDB &cache = *Cache();
	const std::int32_t h = cache.GetPicHeight(strip) / kGlyphs;
	const std::int32_t w = cache.GetPicWidth(strip);
	cache.DrawPicRect(strip, x, y, { 0, glyph * h, w, glyph * h + h }, true, 0);
}

// Draws the digits of value from x on by step; answers how many characters it took.
int DrawDigitRun(std::int32_t strip, std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t step)
{
	const std::string text = std::to_string(value);
	// A minus sign draws nothing but keeps its position, so -5 puts the 5 at x + step and counts
	// as two characters.
	for (std::size_t i = 0; i < text.size(); ++i)
		if (std::isdigit(static_cast<unsigned char>(text[i])))
			DrawGlyph(strip, text[i] - '0', x + static_cast<std::int32_t>(i) * step, y);
	return static_cast<int>(text.size());
}

void DrawNumberWith(std::int32_t strip, std::int32_t x, std::int32_t y, std::int32_t value, bool withMark)
{
	if (strip < 0 || !Cache()) return;
	const std::int32_t step = Cache()->GetPicHeight(strip) / kGlyphs - 4;
	const int count = DrawDigitRun(strip, x, y, value, step);
	// One position stays blank before the mark: with step 12, 57 has its digits at x and x + 12
	// and the mark at x + 36.
	if (withMark) DrawGlyph(strip, kMarkGlyph, x + (count + 1) * step, y);
}

} // namespace

void DrawMainInfoNumber(std::int32_t x, std::int32_t y, std::int32_t value, bool withMark)
{
	DrawNumberWith(MainInfoStrip(), x, y, value, withMark);
}

void DrawMainInfoNumberStyled(int style, std::int32_t x, std::int32_t y, bool withMark, std::int32_t value)
{
	DrawNumberWith(StyledStrip(style), x, y, value, withMark);
}

void DrawMainInfoFraction(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t total)
{
	const std::int32_t strip = MainInfoStrip();
	if (strip < 0) return;
	const std::int32_t step = Cache()->GetPicWidth(strip) - 4;
	const int count = DrawDigitRun(strip, x, y, value, step);
	// The separator's row lies just below the eleventh glyph; the draw cuts it to the picture.
	DrawGlyph(strip, kGlyphs, x + count * step, y);
	// With step 8, 35 of 120 has digits at x and x + 8, the separator at x + 16 and the total from
	// x + 24.
	DrawDigitRun(strip, x + (count + 1) * step, y, total, step);
}

void DrawMainInfoDigits(std::int32_t value, std::int32_t x, std::int32_t y)
{
	const std::int32_t strip = MainInfoStrip();
	if (value < 0 || strip < 0) return;
	DrawDigitRun(strip, x, y, value, Cache()->GetPicWidth(strip) - 4);
}

void DrawLifeIcons(std::int32_t count, std::int32_t x, std::int32_t y)
{
	if (!Cache() || count <= 0) return;
	const std::int32_t icon = Cache()->GetPicIndex("Icon_Life");
	if (icon < 0) return;
	// At most ten icons in two rows of five: the sixth returns to x, 14 pixels lower.
	for (std::int32_t i = 1; i <= std::min(count, 10); ++i) {
		if (i <= 5)
			Cache()->DrawPic(icon, x + (i - 1) * 16, y, true, 0);
		else
			Cache()->DrawPic(icon, x + (i - 6) * 16, y + 14, true, 0);
	}
}

void DrawTextBackground(bool flag, std::int32_t x, std::int32_t y, std::string_view text, int kind)
{
	const char *name = nullptr;
	// Kinds 1 and 2 give the flag opposite colours, kind 4 ignores it, and other kinds draw
	// nothing.
	if (kind == 1)
		name = flag ? "Icon_TextbgRed" : "Icon_TextBgBlue";
	else if (kind == 2)
		name = flag ? "Icon_TextBgBlue" : "Icon_TextbgRed";
	else if (kind == 4)
		name = "Icon_TextBgGray";
	if (!name || !Cache()) return;
	const std::int32_t pic = Cache()->GetPicIndex(name);
	if (pic < 0) return;
	// Six pixels per byte plus 4 for the margins, so 10 bytes give 64. Capping the length first
	// keeps the cast and the product within 32 bits.
	const std::int32_t width = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 100000)) * 6 + 4;
	const TRect part { 0, 0, std::min(width, Cache()->GetPicWidth(pic)), std::min(15, Cache()->GetPicHeight(pic)) };
	Cache()->DrawPicRectAlpha(pic, x - 2, y - 2, 200, part);
}

bool ItemFootprintRect(std::uint16_t itemId, TRect &rect, std::int32_t pictureIndex)
{
	if (!FItem || FItem->IndexOfId(itemId) == 0 || !Cache()) return false;
	const rItemRec &item = FItem->GetItemRecord(itemId);
	// -1 asks for the item's own picture; another index is used as given.
	if (pictureIndex == -1) {
		pictureIndex = Cache()->GetPicIndex(std::to_string(item.BodyPic[0]));
		if (pictureIndex < 0) return false;
	}
	const std::int32_t w = Cache()->GetPicWidth(pictureIndex) - 2, h = Cache()->GetPicHeight(pictureIndex) - 2;
	const std::int32_t across = std::max<std::int32_t>(item.BagCellsAcross, 1);
	const std::int32_t down = std::max<std::int32_t>(item.BagCellsDown, 1);
	const std::int32_t fw = across * 32 + (across - 1) * 2, fh = down * 32 + (down - 1) * 2;
	// Centres the cells in the picture, never starting before 0. Two cells by one are 66 by 32; in
	// a 100 by 60 picture that gives left 16, top 13, right 82, bottom 45.
	rect.Left = std::max(w / 2 - fw / 2, 0);
	rect.Top = std::max(h / 2 - fh / 2, 0);
	rect.Right = rect.Left + fw;
	rect.Bottom = rect.Top + fh;
	return true;
}

std::uint16_t GetItemIconNo(int itemIndex, int bodyType)
{
	if (!FItem || itemIndex < 0 || itemIndex > 9000 || itemIndex > FItem->RecordCount()) return 0;
	// Body type 0 stands for the local player's; without a player it stays 0 and the first picture
	// is used.
	if (bodyType == 0 && Links().player) bodyType = Links().player->BodyType();
	const rItemRec &r = FItem->RecordAt(itemIndex);
	if ((bodyType == 2 || bodyType == 4) && r.SecondIcon != 0) return r.SecondIcon;
	return r.BodyPic[0];
}

std::string MinutesText(std::int32_t minutes)
{
	minutes = std::max(minutes, 0);
	if (minutes >= 60) return std::to_string(minutes / 60) + "hr " + std::to_string(minutes % 60) + "min";
	return std::to_string(minutes) + "min";
}

std::string SecondsText(std::int32_t seconds)
{
	seconds = std::max(seconds, 0);
	if (seconds < 60) return std::to_string(seconds) + "sec";
	if (seconds < 3600) return std::to_string(seconds / 60) + "min" + std::to_string(seconds % 60) + "sec";
	// The hours are taken off before the minutes are counted: 3725 gives "1hr 2min5sec".
	return std::to_string(seconds / 3600) + "hr " + std::to_string(seconds % 3600 / 60) + "min"
	    + std::to_string(seconds % 60) + "sec";
}

std::string DateStampText()
{
	const platform::DateParts d = platform::DecodeDateTime(platform::Now());
	char text[16];
	std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
	return text;
}

std::int32_t PercentOf(std::int32_t a, std::int32_t b)
{
	// The product is formed in long double because a * b can exceed 32 bits, as 50000000 * 100
	// does.
	return calc::ToI32(calc::Round(static_cast<long double>(a) * b / 100));
}

std::string PercentOfAttrText(int kind, std::int32_t percent, int)
{
	const RulePlayer *player = Links().player;
	if (kind < 1 || kind > 4) return {};
	const RuleHuman *who = player;
	if (kind >= 3) who = player && player->CurrentPartner() != 0 ? player->Partner(player->CurrentPartner()) : nullptr;
	const int code = kind == 1 || kind == 3 ? attr::MaxHp : attr::MaxSp;
	// Without a player or partner the amount is left out and only the bracketed percent remains; a
	// maximum of 250 at 30 gives "75(30%)".
	const std::string n = who ? std::to_string(PercentOf(who->GetAttr(code), percent)) : std::string();
	return n + "(" + std::to_string(percent) + "%)";
}

bool HasNonAlphaNumChar(std::string_view text)
{
	for (char c : text) {
		const auto u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
		if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))) return true;
	}
	return false;
}

} // namespace orvel
