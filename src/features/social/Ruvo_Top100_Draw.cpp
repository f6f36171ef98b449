// The ranking window's board drawing: the rank column, each board's values, career icons,
// guild emblems with their names on hover, the own rank line and the page indicator.
#include "features/social/Ruvo_Top100.h"

#include <cstdio>
#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/guild_emblem.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/MainInfoDigits.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Paints the current board from the cache on each Draw call, without requesting anything. Draw
// picks the page controls, calls one row method for the board, then adds the own rank line and the
// rank column. Most row methods do not paint their rank text but leave it in RankLabels or
// EventRankLabels, which Draw paints at the end, so they must run first. Row methods stop at the
// first row that is past the count or not filled in. Career icons and look-up buttons are widgets
// that the row methods place or show.
constexpr TColor kRankWhite = 0xFFFFFF;

void RankLine(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t width = 150)
{
	UiTextBox(x, y, 0, kRankWhite, 0, width, 16, text);
}

struct CareerPicture {
	const char *picture;
	const char *hint;
};
// Indexed by career code minus 7, so the order must follow codes 7..10.
constexpr CareerPicture kCareers[4] = { { "Icon_Berserker_2", "Berserk" }, { "Icon_Defender_2", "Warrior" },
	{ "Icon_Enchanter_2", "Wizard" }, { "Icon_Speeder_2", "Envoy" } };

// The row's place 1..Per on its page.
int SlotOf(std::int32_t row, int per)
{
	// With 13 rows a page, row 14 gives slot 1 and row 26, whose remainder is 0, gives slot 13.
	const int s = static_cast<int>(row % per);
	return s == 0 ? per : s;
}

} // namespace

// A number wider than its column keeps all its digits: cutting them would show another value.
std::string RankRightAligned(std::int64_t n, std::size_t width)
{
	// 42 in a width of 9 gets seven leading spaces. The 64-bit argument lets unsigned 32-bit gold
	// through without turning negative.
	const std::string digits = std::to_string(n);
	return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// Rank 7 gives "Rank", two spaces, "7" and a closing space; rank 100 fills the three places.
std::string RankText(std::int32_t n) { return "Rank" + RankRightAligned(n, 3) + " "; }

std::string WinsText(std::int32_t wins)
{
	std::string text = "  " + std::to_string(wins);
	// The leading spaces are dropped first, so up to nine digits survive whole. The 16-bit win
	// counts of the rows never get this long.
	if (text.size() > 9) text = text.substr(text.size() - 9);
	return text + " win";
}

void TRuvo_Top100Form::DrawPageIndicator(std::int32_t X, std::int32_t Y) const
{
	const int per = RowsPerPage(Board);
	// Boards without pages must leave here, as the division below would be by zero.
	if (per == 0 || mainDigitsPic_ < 0) return;
	const std::int32_t count = EntryCount(Board);
	// Rounds up: 27 entries at 13 a page make 3 pages, 26 make 2.
	const std::int32_t pages = count / per + (count % per != 0 ? 1 : 0);
	DrawMainInfoPages(X + 206, Y + 453, Page, pages);
}

void TRuvo_Top100Form::DrawOwnRank(std::int32_t X, std::int32_t Y) const
{
	std::int32_t rank = 0;
	const char *lead = nullptr;
	switch (Board) {
	case 1: rank = OwnLevelRank, lead = "Your level rank is "; break;
	case 2: rank = OwnGoldRank, lead = "Your gold rank is "; break;
	case 5: rank = OwnEquipRank, lead = "Your equip rank is "; break;
	case 7: rank = OwnCityRank, lead = "Your city rank is "; break;
	case 8: rank = OwnGuildRank, lead = "Your guild rank is "; break;
	case 9: rank = OwnPartnerRank, lead = "Your partner rank is "; break;
	case 4: rank = OwnPvpRank, lead = "Your PVP Rank "; break;
	default: return;
	}
	// Zero means no rank has been received or found, so no line is drawn.
	if (rank == 0) return;
	// PVP is left out because its rank comes from a listed row rather than from the server's
	// own-rank field.
	if (rank > 1000 && Board != 4) {
		RankLine(X + 162, Y + 481, "You're unranked", 250);
		return;
	}
	const std::string text = std::string(lead) + std::to_string(rank) + " ";
	// Centres the line in a width of 436, counting 8 pixels a character: "Your gold rank is 25 "
	// has 21 characters, 168 pixels, and starts at X + 134.
	RankLine(X + (436 - 8 * static_cast<std::int32_t>(text.size())) / 2, Y + 481, text, 250);
}

// Left and top are relative to the window, unlike the text and picture positions, so callers pass
// them without X and Y.
void TRuvo_Top100Form::DrawCareer(int Slot, std::int32_t ALeft, std::int32_t ATop, std::uint8_t Career)
{
	TJarvo_panel *panel = CareerIcons[static_cast<std::size_t>(Slot)];
	// The panel is reused by whatever row falls on this slot, so an unlisted career must hide what
	// the former row left. The test also keeps the index below within the table.
	if (Career < 7 || Career > 10) {
		panel->Visible = false;
		return;
	}
	const CareerPicture &c = kCareers[Career - 7];
	panel->Setup(c.picture, ALeft, ATop, 22, 22, true, 0, 0, 22, 22);
	panel->SetHint(c.hint);
	panel->Visible = true;
}

void TRuvo_Top100Form::DrawGuildEmblem(
    std::int32_t GuildId, const std::string &GuildName, std::int32_t ex, std::int32_t ey) const
{
	if (THobra_OrganManage *m = Hobra_OrganManage) {
		const std::int32_t index = m->IndexOfGuild(GuildId);
		// A guild the manager does not know, or one without an emblem, draws no picture, yet its
		// name below still appears on hover.
		if (index != -1)
			if (const rGuildRec *rec = m->GetGuild(index); rec != nullptr && m->HasGuildEmblem(index))
				DrawEmblem(rec->Emblem, ex, ey);
	}
	if (GuildName.empty() || Handler == nullptr || Handler->InputDevice == nullptr) return;
	const TPoint at = Handler->InputDevice->GetMousePos();
	// The hover area is 25 by 25 pixels, with the right and bottom edges outside it.
	if (at.X < ex || at.X >= ex + 25 || at.Y < ey || at.Y >= ey + 25) return;
	// 8 pixels a byte plus 3 on either side: a name of 7 bytes gives a box 62 wide.
	const std::int32_t w = 8 * static_cast<std::int32_t>(GuildName.size()) + 6;
	// The box starts at the pointer horizontally but stays level with the emblem vertically.
	UiFillRectAlpha(MainSurface(), at.X, ey, w, 22, 0xF98B3D, 200);
	UiFrameRect(MainSurface(), at.X, ey, at.X + w - 1, ey + 21, 0xFF0000, 1);
	UiTextBox(at.X + 3, ey + 3, 2, kRankWhite, 0, 200, 16, GuildName);
}

void TRuvo_Top100Form::DrawLevelRows(std::int32_t X, std::int32_t Y)
{
	// Page 2 covers rows 14..26.
	for (std::int32_t r = (Page - 1) * 13 + 1; r <= Page * 13; ++r) {
		if (r > LevelCount || r > static_cast<std::int32_t>(kLongRows)) return;
		const rRankLevelRec &v = LevelRows[static_cast<std::size_t>(r)];
		// Level 0 marks a row whose page has not arrived, and the rest of the page is taken to be
		// missing too. The other paged boards test for an empty name instead.
		if (v.Level == 0) return;
		const int s = SlotOf(r, 13);
		const std::int32_t dy = 26 * (s - 1);
		RankLabels[static_cast<std::size_t>(s)] = RankText(r);
		UiDrawPic(wordLvPic_, X + 146, Y + 113 + dy);
		if (whiteDigitsPic_ >= 0) {
			// The digit picture holds 0 to 9 stacked from top to bottom, so one digit is a tenth
			// of its height.
			const std::int32_t w = UiPicWidth(whiteDigitsPic_), h = UiPicHeight(whiteDigitsPic_) / 10;
			const std::string digits = std::to_string(v.Level);
			// Digits are set one pixel closer than their width. In "47" the 4 is cut from 4 * h
			// and stands at X + 155 + 2 * (w - 1), and the 7 follows w - 1 further right.
			for (std::size_t k = 1; k <= digits.size(); ++k)
				UiDrawPicPart(whiteDigitsPic_, X + 155 + static_cast<std::int32_t>(k + 1) * (w - 1), Y + 114 + dy, 0,
				    (digits[k - 1] - '0') * h, w, h);
		}
		DrawCareer(s, 365, 109 + dy, v.Career);
		DrawGuildEmblem(v.GuildId, v.GuildName, X + 235, Y + 109 + dy);
		RankLine(X + 278, Y + 113 + dy, v.Name);
	}
}

void TRuvo_Top100Form::DrawGoldRows(std::int32_t X, std::int32_t Y)
{
	for (std::int32_t r = (Page - 1) * 13 + 1; r <= Page * 13; ++r) {
		if (r > GoldCount || r > static_cast<std::int32_t>(kLongRows)) return;
		const rRankGoldRec &v = GoldRows[static_cast<std::size_t>(r)];
		if (v.Name.empty()) return;
		const int s = SlotOf(r, 13);
		const std::int32_t dy = 26 * (s - 1);
		RankLabels[static_cast<std::size_t>(s)] = RankText(r);
		UiDrawPic(goldPic_, X + 83, Y + 103 + dy);
		// Gold above 999999999 has ten digits and runs past the column instead of being cut.
		RankLine(X + 136, Y + 113 + dy, RankRightAligned(v.Gold, 9));
		DrawCareer(s, 365, 109 + dy, v.Career);
		DrawGuildEmblem(v.GuildId, v.GuildName, X + 235, Y + 109 + dy);
		RankLine(X + 278, Y + 113 + dy, v.Name);
	}
}

void TRuvo_Top100Form::DrawCityRows(std::int32_t X, std::int32_t Y)
{
	for (std::int32_t r = (Page - 1) * 13 + 1; r <= Page * 13; ++r) {
		if (r > CityCount || r > static_cast<std::int32_t>(kLongRows)) return;
		const rRankCityRec &v = CityRows[static_cast<std::size_t>(r)];
		if (v.Name.empty()) return;
		const int s = SlotOf(r, 13);
		const std::int32_t dy = 26 * (s - 1);
		// The value's caption is part of the rank label, so both are painted together at the end
		// of Draw.
		RankLabels[static_cast<std::size_t>(s)] = RankText(r) + "     Prosper";
		RankLine(X + 136, Y + 113 + dy, RankRightAligned(v.Prosperity, 9));
		DrawCareer(s, 365, 109 + dy, v.Career);
		DrawGuildEmblem(v.GuildId, v.GuildName, X + 235, Y + 109 + dy);
		RankLine(X + 278, Y + 113 + dy, v.Name);
	}
}

void TRuvo_Top100Form::DrawPvpRows(std::int32_t X, std::int32_t Y)
{
	if (PvpCount == 0) return;
	for (int i = 1; i <= 13; ++i) {
		const std::int32_t r = (Page - 1) * 13 + i;
		// The count is stored before the vector is resized and filled, so both limits are tested.
		if (r > PvpCount || static_cast<std::size_t>(r) >= PvpRows.size()) return;
		const rRankPvpRec &v = PvpRows[static_cast<std::size_t>(r)];
		// Only ranks 1..10 are shown; the first row outside them ends the list.
		if (v.Rank < 1 || v.Rank > 10) return;
		const int s = SlotOf(i, 13);
		const std::int32_t dy = 26 * (s - 1);
		// Shows the rank sent with the row, not its position in the list.
		RankLabels[static_cast<std::size_t>(i)] = RankText(v.Rank);
		RankLine(X + 136, Y + 113 + dy, WinsText(v.Wins));
		DrawCareer(s, 368, 112 + dy, v.Career);
		DrawGuildEmblem(v.GuildId, v.GuildName, X + 235, Y + 109 + dy);
		RankLine(X + 278, Y + 113 + dy, v.Name);
	}
}

// Serves both the equipment and the partner board, which share one layout; partners add a heading
// picture and a name column.
void TRuvo_Top100Form::DrawEquipRows(std::int32_t X, std::int32_t Y)
{
	if (Board != 5 && Board != 9) return;
	const bool partner = Board == 9;
	if (partner) UiDrawPic(partnerNamePic_, X + 204, Y + 108);
	const std::int32_t count = partner ? PartnerCount : EquipCount;
	for (std::int32_t r = (Page - 1) * 12 + 1; r <= Page * 12; ++r) {
		if (r > count || r > static_cast<std::int32_t>(kShortRows)) return;
		const auto at = static_cast<std::size_t>(r);
		const std::string &name = partner ? PartnerRows[at].Name : EquipRows[at].Name;
		if (name.empty()) return;
		const int s = SlotOf(r, 12);
		const std::int32_t dy = 26 * (s - 1);
		// Painted directly, since these rows start lower than the places where Draw puts the rank
		// labels.
		RankLine(X + 32, Y + 140 + dy, RankRightAligned(r, 3));
		RankLine(X + 253, Y + 140 + dy, RankRightAligned(partner ? PartnerRows[at].Score : EquipRows[at].Score, 9));
		DrawCareer(s, 178, 135 + dy, partner ? PartnerRows[at].Career : EquipRows[at].Career);
		DrawGuildEmblem(partner ? PartnerRows[at].GuildId : EquipRows[at].GuildId,
		    partner ? PartnerRows[at].GuildName : EquipRows[at].GuildName, X + 63, Y + 135 + dy);
		RankLine(X + 92, Y + 140 + dy, name);
		if (partner) RankLine(X + 204, Y + 140 + dy, PartnerRows[at].PartnerName);
		// A look-up button appears only beside a row that was really drawn.
		LookUpButtons[static_cast<std::size_t>(s)]->Visible = true;
	}
}

void TRuvo_Top100Form::DrawGuildRows(std::int32_t X, std::int32_t Y)
{
	const RankingHost *h = Ranking();
	for (std::int32_t r = (Page - 1) * 10 + 1; r <= Page * 10; ++r) {
		if (r > GuildCount || r > static_cast<std::int32_t>(kShortRows)) return;
		const rRankGuildRec &v = GuildRows[static_cast<std::size_t>(r)];
		if (v.Name.empty()) return;
		const int s = SlotOf(r, 10);
		// Guild rows are 32 pixels apart, not 26: slot 3 stands at Y + 195.
		const std::int32_t t = Y + 131 + 32 * (s - 1);
		RankLine(X + 35, t, RankText(r), 75);
		DrawGuildEmblem(v.GuildId, v.Name, X + 105, t - 4);
		RankLine(X + 130, t, RankRightAligned(v.Score, 4));
		RankLine(X + 195, t, v.Name);
		UiDrawPic(wordLvPic_, X + 320, t);
		RankLine(X + 350, t, std::to_string(v.GuildLevel));
		UiDrawPic(mailPic_, X + 370, t);
		// The battle mark is drawn when one of the three entries is this guild, and entry 1 has
		// its own picture. Guild id 0 is excluded because an empty entry is also 0 and would
		// match.
		for (int j = 1; j <= 3; ++j)
			if (h != nullptr && v.GuildId != 0 && h->GuildBattleEntry(j) == v.GuildId)
				UiDrawPic(j == 1 ? belongPic1_ : belongPic2_, X + 168, t - 6);
	}
}

void TRuvo_Top100Form::DrawEventRows(std::int32_t X, std::int32_t Y)
{
	// Cleared on each call, so a shorter page or an unset sub-tab leaves no label from the draw
	// before.
	EventRankLabels.fill({});
	if (EventSubTab < 1 || EventSubTab > 3) return;
	// The rows follow EventSubTab while Draw decides on paging from Board, so sub-tab n has to go
	// with board n + 9.
	const std::vector<rRankEventRec> &rows = EventRows[EventSubTab];
	const std::int32_t count = EventCounts[EventSubTab];
	if (count == 0) return;
	for (int i = 1; i <= 12; ++i) {
		const std::int32_t r = (Page - 1) * 12 + i;
		if (r > count || static_cast<std::size_t>(r) >= rows.size()) return;
		const rRankEventRec &v = rows[static_cast<std::size_t>(r)];
		if (v.Rank < 1 || v.Rank > 10) return;
		const int s = SlotOf(i, 12);
		const std::int32_t t = Y + 138 + 26 * (s - 1);
		EventRankLabels[static_cast<std::size_t>(i)] = RankText(v.Rank);
		RankLine(X + 136, t, WinsText(v.Wins));
		RankLine(X + 215, t, v.Name, 200);
		DrawCareer(s, 309, 135 + 26 * (s - 1), v.Career);
		RankLine(X + 340, t, v.ServerName, 200);
	}
}

void TRuvo_Top100Form::Draw()
{
	// The base form draws first, so the rows come out on top of it.
	TJarvo_FixedForm::Draw();
	if (Board == 0 || Board == 6) return;
	const TPoint p = GetScreenPos();
	const std::int32_t X = p.X, Y = p.Y;
	if (Board == 1 && HeaderShown) UiTextBox(X + 98, Y + 54, 0, kRankWhite, 0, 100, 16, HeaderText);
	bool pages = false;
	switch (Board) {
	// These three boards show the page controls however few entries they have; the others only
	// when the entries exceed one page.
	case 1:
	case 5:
	case 9: pages = true; break;
	case 2: pages = GoldCount > 13; break;
	case 7: pages = CityCount > 13; break;
	case 4: pages = PvpCount > 13; break;
	case 8: pages = GuildCount > 10; break;
	case 10:
	case 11:
	case 12:
		// The buttons are hidden first because the event boards share them: a list of 12 or fewer
		// must not keep those of a longer one.
		PrevButton->Visible = NextButton->Visible = false;
		pages = EventCounts[static_cast<std::size_t>(Board - 9)] > 12;
		break;
	default: return;
	}
	if (pages) {
		DrawPageIndicator(X, Y);
		PrevButton->Visible = NextButton->Visible = true;
	}
	switch (Board) {
	case 1: DrawLevelRows(X, Y); break;
	case 2: DrawGoldRows(X, Y); break;
	case 7: DrawCityRows(X, Y); break;
	case 4: DrawPvpRows(X, Y); break;
	case 5:
	case 9: DrawEquipRows(X, Y); break;
	case 8: DrawGuildRows(X, Y); break;
	// Only boards 10..12 get here, as the switch above has returned for all other values.
	default: DrawEventRows(X, Y); break;
	}
	DrawOwnRank(X, Y);
	// The rank column's labels: white text where each label stands.
	for (std::size_t i = 1; i <= 13; ++i)
		if (!RankLabels[i].empty())
			RankLine(X + 27, Y + 110 + 26 * static_cast<std::int32_t>(i - 1), RankLabels[i], 75);
	// These stand 26 pixels lower than the labels above, in line with the event rows.
	for (std::size_t i = 1; i <= 12; ++i)
		if (!EventRankLabels[i].empty())
			RankLine(X + 27, Y + 136 + 26 * static_cast<std::int32_t>(i - 1), EventRankLabels[i], 75);
}

} // namespace orvel
