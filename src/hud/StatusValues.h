// The status bar's routines for character values (main interface): bars, value pairs,
// numbers, levels, rank icons and the selection screen's EXP bar, drawn with the status
// bar's digit strips straight onto the screen. The status bar draws the local player
// with them; the character window and others call them for any character.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/HeldPicIndex.h"
#include "ui/UiServices.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel::hud {

// One glyph of a digit strip at its place.
struct GlyphPlace {
	std::int32_t glyph = 0; // 0..9 digits, 10 the separator
	std::int32_t x = 0;
	std::int32_t y = 0;
};

// The glyphs of one or two values from X, Y, Pitch apart; a second value follows the
// separator. A negative value stops the drawing at its minus sign: nothing of it, nor
// anything after it, is drawn.
std::vector<GlyphPlace> ValueGlyphs(
    std::int64_t first, std::optional<std::int64_t> second, std::int32_t x, std::int32_t y, std::int32_t pitch);
// The width of a bar's fill: Value / Max of the fill's width, a full bar for Max 0 and for
// Value above Max.
std::int32_t BarFillWidth(std::int32_t max, std::int32_t value, std::int32_t fillWidth);
// The text cut into pieces of PieceLen bytes; a text whose length is a multiple of
// PieceLen ends with an empty piece.
std::vector<std::string> TextPieces(std::string_view text, std::uint8_t pieceLen);

inline constexpr int RankCount = 11;
// The military rank names 1..11; empty outside.
std::string_view RankName(std::int32_t rank);

// How much experience a level takes (the player rules own the table); nothing for a level
// without a next one.
class ExpRules {
public:
	virtual ~ExpRules() = default;
	virtual std::optional<std::uint32_t> TotalExpOfLevel(std::uint8_t level, std::uint8_t expFlag) const = 0;
	virtual std::optional<std::uint32_t> ExpOfLevel(std::uint8_t level, std::uint8_t expFlag) const = 0;
};
// The experience reached inside the level (an Exp below the level's base counts as the
// base), the next level's need and the part reached, 0..1; nothing when the rules have no
// next level (level 255) or none are installed.
struct ExpProgress {
	std::uint32_t reached = 0;
	std::uint32_t need = 0;
	double fraction = 0;
};
std::optional<ExpProgress> ExpProgressOf(
    const ExpRules *rules, std::uint8_t level, std::uint32_t exp, std::uint8_t expFlag);
std::optional<double> ExpFraction(const ExpRules *rules, std::uint8_t level, std::uint32_t exp, std::uint8_t expFlag);

// The power gauge's tiers drawn with their percentage (in order) and the glow that plays:
// 0..3 the glows A to D at their offset from the gauge's place.
struct GaugeTier {
	std::string_view picture;
	std::int32_t percent = 0;
	bool operator==(const GaugeTier &) const = default;
};
struct GaugeGlow {
	int glow = 0;
	TPoint at {};
	bool operator==(const GaugeGlow &o) const { return glow == o.glow && at.X == o.at.X && at.Y == o.at.Y; }
};
struct PowerGaugeLook {
	// At most two tiers, held in place: the gauge is worked out every frame.
	std::array<GaugeTier, 2> tierSlots {};
	std::size_t tierCount = 0;
	std::optional<GaugeGlow> glow;
	std::span<const GaugeTier> tiers() const { return { tierSlots.data(), tierCount }; }
	void SetTiers(GaugeTier first)
	{
		tierSlots = { first, {} };
		tierCount = 1;
	}
	void SetTiers(GaugeTier first, GaugeTier second)
	{
		tierSlots = { first, second };
		tierCount = 2;
	}
};
PowerGaugeLook PowerGaugeLayers(std::int32_t power, std::uint8_t element);
// The pointer lies on the gauge's arc (eight rectangles from the gauge's place).
bool PowerGaugeHovered(TPoint pos, TPoint pointer);

class StatusValues {
public:
	void DrawBar(std::int32_t Max, std::int32_t Value, TPoint Pos) const;
	void DrawSpBar(std::int32_t Max, std::int32_t Value, TPoint Pos) const;
	void DrawValuePairAt(std::int32_t Value, std::int32_t MaxValue, TPoint Pos, bool WithLabel) const;
	// Values outside 0..65,535 draw nothing.
	void DrawSpPairAt(std::int32_t Value, std::int32_t MaxValue, TPoint Pos, bool WithLabel) const;
	void DrawNumberBox(std::int32_t Value, TPoint Pos, bool WithLabel);
	void DrawLevelAt(std::uint8_t Level, TPoint Pos, bool WithLabel) const;
	// Rank 1..11 with its hover text (Exploit below 0 shows the name only) once the
	// pointer is inside its box.
	void DrawRankIcon(std::int32_t Rank, TPoint Pos, std::int32_t Exploit, std::int32_t HintPlacement,
	    std::int32_t BoxKind, TPoint Pointer) const;
	// Power "/" 100.
	void DrawPowerPair(std::int32_t Power, TPoint Pos, bool WithLabel) const;
	// The EXP bar under the HP and SP bars, the in-level EXP "/" the next level's need and
	// its hover text.
	void DrawExpPair(
	    std::uint8_t Level, std::uint32_t Exp, std::uint8_t ExpFlag, TPoint Pos, bool WithLabel, TPoint Pointer) const;
	// The three-tier power gauge (First has no effect), its glows and its hover text.
	void DrawPowerGauge(std::int32_t First, std::int32_t Value, TPoint Pos, std::uint8_t Element, TPoint Pointer);
	// The selection screen's EXP bar and percentage.
	void DrawExpPercentAt(
	    std::uint8_t Level, std::uint32_t Exp, std::uint8_t ExpFlag, TPoint Pos, bool WithLabel) const;

	// ValueGlyphs, kept for the values drawn lately: the windows draw the same values
	// every frame, and they are formatted again only when they change. Valid until the
	// next call.
	const std::vector<GlyphPlace> &GlyphsOf(
	    std::int64_t first, std::optional<std::int64_t> second, std::int32_t x, std::int32_t y, std::int32_t pitch) const;

	// Where the security-lock icon goes: after the number drawn last.
	TPoint LockIconPos;
	bool LockState = false;
	const ExpRules *Rules = nullptr;
	// The gauge's glows A to D, started at their first use.
	std::array<TMLight, 4> PowerGlows {};
	bool GlowsStarted = false;

private:
	struct GlyphRun {
		std::int64_t first = 0;
		std::optional<std::int64_t> second;
		std::int32_t x = 0, y = 0, pitch = 0;
		std::vector<GlyphPlace> glyphs;
	};
	static constexpr std::size_t kGlyphRunsKept = 16; // the character window's and status bar's values
	mutable std::vector<GlyphRun> glyphRuns_;
	mutable std::size_t nextGlyphRun_ = 0;
	mutable std::size_t lastGlyphRun_ = 0;

	// The pictures the values are drawn with, asked for by name only when the cache's
	// names change: the status bar and the character window draw them every frame.
	struct Pictures {
		HeldPicIndex mainDigits { "Num_MainInfo" }, levelDigits { "Num_White3_1" };
		HeldPicIndex barFrame { "Main_Empty" }, hpFill { "Main_Hp" }, spFill { "Main_Sp" }, expFill { "Main_Exp" };
		HeldPicIndex loginExpFrame { "Login_Exp" }, loginExpFill { "Panel38" };
		HeldPicIndex hpLabel { "Main_Word_Hp" }, spLabel { "Main_Word_Sp" }, goldLabel { "Main_Word_Gold" },
		    levelLabel { "Main_Word_Lv" }, expLabel { "Main_Word_Exp" }, powLabel { "Main_Word_Pow" };
		std::array<HeldPicIndex, RankCount + 1> ranks;
		std::array<HeldPicIndex, 2> gaugeTiers;
	};
	mutable Pictures pics_;

	void DrawGlyphs(std::span<const GlyphPlace> glyphs, std::int32_t strip, std::int32_t count) const;
	void DrawPair(
	    HeldPicIndex &label, std::int64_t first, std::optional<std::int64_t> second, TPoint Pos, bool WithLabel) const;
};

// Piece i of Text (PieceLen bytes each, a double-byte character may be split) at
// (X, Y + i x PieceLen).
void DrawTextInPieces(
    std::int32_t X, std::int32_t Y, std::uint8_t PieceLen, std::string_view Text, std::uint8_t Style, TColor Color);

// The one set of routines (the status bar's).
StatusValues &MainStatusValues();

} // namespace orvel::hud
