// The ranking window's cache: the 84/2 reply of every board and the look-up answer.
#include "features/social/Ruvo_Top100.h"

#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/social/FriendHost.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Decodes the 84/2 reply into the window's cached boards and answers what the rest of the window
// asks of that cache. ReadBoardReply takes the board from byte 2 and the page from byte 3, then
// passes the body on by board. Board 0 brings the counts, which ReadPaged needs to know how many
// rows a page body holds, so they must be stored before a page is read. Live lists bring their own
// count, and look-up answers go to the second window. Rows are numbered from 1 throughout; element
// 0 stays unused.
constexpr std::size_t kRankNameBytes = 14;

// Shares its name with the header's RankText, which formats a rank number; the reader argument
// selects this one.
std::string RankText(net::BodyReader &b, std::size_t n = kRankNameBytes) { return CutBig5(b.ReadStr8(), n); }

// Equipment and partner scores come as 32 bits and are kept in 16.
std::uint16_t RankScore16(net::BodyReader &b)
{
	// The range is checked before the cast, because a bare cast would turn 65536 into 0.
	return static_cast<std::uint16_t>(net::CheckRange(b.ReadI32(), 0, 65535, "ranking score"));
}

void NoteEmblem(std::int32_t guildId)
{
	if (RankingHost *h = Ranking()) h->NoteGuildEmblem(guildId, false, 0);
}

} // namespace

// "Alpha(2)" gives "Alpha" and "Abc" gives five spaces and "Abc". Lengths are counted in bytes.
std::string RankServerColumn(std::string_view s)
{
	std::string text;
	const std::size_t open = s.find('(');
	if (open != std::string_view::npos && s.find(')') != std::string_view::npos)
		text = std::string(s.substr(0, open));
	else if (s.size() >= 9)
		text = std::string(s.substr(0, 8));
	else if (s.size() == 8)
		text = std::string(s);
	else
		text = std::string(8 - s.size(), ' ') + std::string(s);
	// Matters only for the bracket case, since the other branches give exactly 8 bytes.
	return text.substr(0, 10);
}

// ReadPaged computes absolute rows from these sizes and the drawing code repeats them as plain 13,
// 12 and 10, so both must change together. Boards 4 and 10..12 arrive whole but are still paged on
// screen.
int TRuvo_Top100Form::RowsPerPage(std::uint8_t ABoard)
{
	switch (ABoard) {
	case 1:
	case 2:
	case 4:
	case 7: return 13;
	case 5:
	case 9:
	case 10:
	case 11:
	case 12: return 12;
	case 8: return 10;
	default: return 0;
	}
}

std::int32_t TRuvo_Top100Form::EntryCount(std::uint8_t ABoard) const
{
	switch (ABoard) {
	case 1: return LevelCount;
	case 2: return GoldCount;
	case 4: return PvpCount;
	case 5: return EquipCount;
	case 7: return CityCount;
	case 8: return GuildCount;
	case 9: return PartnerCount;
	case 10:
	case 11:
	// Event boards 10..12 map to elements 1..3.
	case 12: return EventCounts[static_cast<std::size_t>(ABoard - 9)];
	default: return 0;
	}
}

std::string TRuvo_Top100Form::RowName(std::uint8_t ABoard, std::int32_t Row) const
{
	if (Row < 1) return {};
	const auto r = static_cast<std::size_t>(Row);
	// The size test matters most for the PVP and event vectors, which are empty until their list
	// arrives.
	const auto pick = [r](const auto &rows) { return r < rows.size() ? rows[r].Name : std::string {}; };
	switch (ABoard) {
	case 1: return pick(LevelRows);
	case 2: return pick(GoldRows);
	case 4: return pick(PvpRows);
	case 5: return pick(EquipRows);
	case 7: return pick(CityRows);
	case 8: return pick(GuildRows);
	case 9: return pick(PartnerRows);
	case 10:
	case 11:
	case 12: return pick(EventRows[static_cast<std::size_t>(ABoard - 9)]);
	default: return {};
	}
}

// Empties rows, counts and own ranks only; the header text, the current board and page and the
// loaded server mark keep their values.
void TRuvo_Top100Form::ClearBoards()
{
	LevelRows.fill({});
	GoldRows.fill({});
	CityRows.fill({});
	EquipRows.fill({});
	GuildRows.fill({});
	PartnerRows.fill({});
	PvpRows.clear();
	for (auto &rows : EventRows)
		rows.clear();
	LevelCount = GoldCount = EquipCount = PartnerCount = CityCount = 0;
	PvpCount = GuildCount = 0;
	EventCounts.fill(0);
	OwnLevelRank = OwnGoldRank = OwnEquipRank = OwnCityRank = OwnGuildRank = OwnPartnerRank = OwnPvpRank = 0;
}

void TRuvo_Top100Form::ReadPaged(net::BodyReader &b, std::uint8_t ABoard, std::uint8_t APage)
{
	const int per = RowsPerPage(ABoard);
	const std::int32_t count = EntryCount(ABoard);
	const std::int32_t kept = ABoard == 1 || ABoard == 2 || ABoard == 7 ? static_cast<std::int32_t>(kLongRows)
	                                                                      : static_cast<std::int32_t>(kShortRows);
	for (int i = 1; i <= per; ++i) {
		// Page 3 of board 5 has 12 rows a page and so covers rows 25..36.
		const std::int32_t row = (APage - 1) * per + i;
		// With 30 entries that page ends after row 30. On page 1 the own rank follows the last
		// row, so reading further would take it for row data.
		if (row > count) break;
		// The count comes from the server and may exceed the array: with 350 level entries, page
		// 24 starts at row 300 and its second row is already out of range.
		const auto r = static_cast<std::size_t>(net::CheckRange(row, 1, kept, "ranking row"));
		switch (ABoard) {
		case 1: {
			rRankLevelRec v;
			v.Career = b.ReadU8();
			// The level travels as one byte although the record keeps 16 bits.
			v.Level = b.ReadU8();
			v.Name = RankText(b);
			v.GuildId = b.ReadI32();
			v.GuildName = RankText(b);
			NoteEmblem(v.GuildId);
			LevelRows[r] = v;
			break;
		}
		case 2: {
			rRankGoldRec v;
			v.Gold = b.ReadU32();
			v.Name = RankText(b);
			v.GuildId = b.ReadI32();
			v.GuildName = RankText(b);
			v.Career = b.ReadU8();
			NoteEmblem(v.GuildId);
			GoldRows[r] = v;
			break;
		}
		case 5: {
			rRankEquipRec v;
			v.Score = RankScore16(b);
			v.Name = RankText(b);
			v.GuildId = b.ReadI32();
			v.GuildName = RankText(b);
			v.Career = b.ReadU8();
			NoteEmblem(v.GuildId);
			EquipRows[r] = v;
			break;
		}
		case 7: {
			rRankCityRec v;
			v.Prosperity = b.ReadU16();
			v.Name = RankText(b);
			v.GuildId = b.ReadI32();
			v.GuildName = RankText(b);
			v.Career = b.ReadU8();
			NoteEmblem(v.GuildId);
			CityRows[r] = v;
			break;
		}
		case 8: {
			rRankGuildRec v;
			v.Score = b.ReadU16();
			v.GuildId = b.ReadI32();
			v.Second = b.ReadI32();
			v.Name = RankText(b);
			v.MailName = RankText(b);
			v.EmblemFlag = b.ReadU8();
			v.GuildLevel = b.ReadU8();
			// Only this board sends an emblem flag, so only here can a changed emblem of a known
			// guild be noticed.
			if (RankingHost *h = Ranking()) h->NoteGuildEmblem(v.GuildId, true, v.EmblemFlag);
			GuildRows[r] = v;
			break;
		}
		case 9: {
			rRankPartnerRec v;
			v.Score = RankScore16(b);
			v.Name = RankText(b);
			v.PartnerName = RankText(b, 10);
			v.GuildId = b.ReadI32();
			v.GuildName = RankText(b);
			v.Grade = b.ReadU8();
			v.Career = b.ReadU8();
			NoteEmblem(v.GuildId);
			PartnerRows[r] = v;
			break;
		}
		default: return;
		}
	}
	// The own rank is sent with the first page only; later pages leave the stored one alone.
	if (APage != 1) return;
	const std::int32_t own = b.ReadI32();
	switch (ABoard) {
	case 1: OwnLevelRank = own; break;
	case 2: OwnGoldRank = own; break;
	case 5: OwnEquipRank = own; break;
	case 7: OwnCityRank = own; break;
	case 8: OwnGuildRank = own; break;
	case 9: OwnPartnerRank = own; break;
	default: break;
	}
	// The header text takes all that remains of the body, so it has to be read last.
	if (ABoard == 1) {
		HeaderText = std::string(b.ReadTextToEnd());
		HeaderShown = true;
	}
}

void TRuvo_Top100Form::ReadLive(net::BodyReader &b, std::uint8_t ABoard)
{
	const std::uint8_t n = b.ReadU8();
	if (ABoard == 4)
		PvpCount = n;
	else
		EventCounts[static_cast<std::size_t>(ABoard - 9)] = n;
	// Old rows stay in the vector here, but the drawing goes by the count and shows none.
	if (n == 0) return;
	// The list takes its new length first and each row as it is read: a body cut short keeps
	// the rows before the cut and the old ones after it.
	if (ABoard == 4) {
		// One extra element keeps the rows numbered from 1.
		PvpRows.resize(n + 1u);
		for (std::size_t i = 1; i <= n; ++i) {
			rRankPvpRec v;
			v.Rank = b.ReadU8();
			v.Wins = b.ReadU16();
			v.Name = RankText(b);
			v.GuildId = b.ReadI32();
			v.GuildName = RankText(b);
			v.Career = b.ReadU8();
			NoteEmblem(v.GuildId);
			PvpRows[i] = std::move(v);
		}
		// This list carries no own rank, so it is found by name. An unknown own name is skipped,
		// as it would match a nameless row.
		const FriendHost *h = Friends();
		const std::string own = h != nullptr ? h->PlayerName() : std::string {};
		for (std::size_t i = 1; i <= n; ++i)
			if (!own.empty() && PvpRows[i].Name == own) OwnPvpRank = PvpRows[i].Rank;
		return;
	}
	std::vector<rRankEventRec> &rows = EventRows[static_cast<std::size_t>(ABoard - 9)];
	rows.resize(n + 1u);
	for (std::size_t i = 1; i <= n; ++i) {
		rRankEventRec v;
		// Wins come before the rank here, the reverse of the PVP rows.
		v.Wins = b.ReadU16();
		v.Rank = b.ReadU8();
		const auto slot = static_cast<std::uint8_t>(net::CheckRange(b.ReadU8(), 0, 99, "ranking server slot"));
		v.Name = RankText(b);
		v.Career = b.ReadU8();
		const RankingHost *h = Ranking();
		v.ServerName = RankServerColumn(h != nullptr ? h->ServerNameOfSlot(slot) : std::string {});
		rows[i] = std::move(v);
	}
}

void TRuvo_Top100Form::ReadBoardReply(net::BodyReader &b)
{
	const std::uint8_t board = b.U8(2), page = b.U8(3);
	b.Seek(4);
	switch (board) {
	case 0:
		LevelCount = b.ReadI32();
		GoldCount = b.ReadI32();
		EquipCount = b.ReadI32();
		PartnerCount = b.ReadI32();
		// The widths differ: four counts of 32 bits, the cities in 16, the rest in one byte each.
		CityCount = b.ReadU16();
		PvpCount = b.ReadU8();
		GuildCount = b.ReadU8();
		for (std::size_t i = 1; i <= 3; ++i)
			EventCounts[i] = b.ReadU8();
		Board = 0;
		LevelTabClick();
		return;
	case 1:
	case 2:
	case 5:
	case 7:
	case 8:
	case 9:
		// Page 0 would give row -12 on a board of 13 rows.
		if (page == 0) return;
		ReadPaged(b, board, page);
		return;
	case 4:
	case 10:
	case 11:
	case 12: ReadLive(b, board); return;
	case 6:
		// The answer does not say which board it belongs to, so the current one decides its
		// layout.
		if (Ruvo_Top100Form_IV != nullptr) Ruvo_Top100Form_IV->ReadAnswer(b, Board);
		return;
	default: return;
	}
}

void TRuvo_Top100Form_IV::ReadAnswer(net::BodyReader &b, std::uint8_t ForBoard)
{
	if (ForBoard != 5 && ForBoard != 9) return;
	// A partner fills only element 1, so a former player's codes must be cleared.
	LookCodes.fill(0);
	if (ForBoard == 5) {
		BodyType = static_cast<std::uint8_t>(net::CheckRange(b.ReadU8(), 1, 4, "look-up body type"));
		LookExtra = b.ReadU8();
		Kind = 2;
		for (std::size_t l = 1; l <= 5; ++l)
			LookCodes[l] = b.ReadI32();
	} else {
		NpcId = b.ReadU16();
		BodyType = FNpc != nullptr ? FNpc->GetNpcModel(NpcId) : 0;
		Kind = 4;
		LookCodes[1] = b.ReadI32();
	}
	// Both layouts share these six pieces of 9 bytes each; only what stands before and after them
	// differs.
	for (std::size_t i = 1; i <= 6; ++i) {
		RankLookUpPiece &p = Pieces[i];
		p.ItemId = b.ReadU16();
		p.LookCode = b.ReadU16();
		p.AttrA = b.ReadU8();
		p.AttrB = b.ReadU8();
		p.AttrC = b.ReadU8();
		p.AttrWord = b.ReadU16();
	}
	if (ForBoard == 5) {
		AppearanceA = b.ReadU8();
		AppearanceB = b.ReadU8();
	} else {
		NpcIndex = FNpc != nullptr ? FNpc->IndexOfId(NpcId) : 0;
		// Keeps the last three decimal digits: 12034 gives 34.
		PictureCode = FNpc != nullptr ? static_cast<std::uint16_t>(FNpc->GetNpcRecord(NpcId).PicWord % 1000) : 0;
		AppearanceA = FNpc != nullptr ? FNpc->GetNpcByte57(NpcId) : 0;
		AppearanceB = b.ReadU8();
		FormNpcId = b.ReadU16();
	}
	// Raised once all fields are in and before the window shows, so the new number stands for a
	// complete answer.
	++AnswerCount;
	Show();
}

} // namespace orvel
