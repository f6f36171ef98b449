// The top-100 ranking window TRuvo_Top100Form and its look-up window (friends, mail,
// rankings and social): the cache of the server's boards with their rows, counts and the
// player's own ranks, the tabs and pages that ask for them (84/1), the reply that fills
// them (84/2), and the look-up of a ranked player's or partner's worn equipment.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/windows/Ruvo_EquipImage.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
}

struct rRankLevelRec {
	std::uint8_t Career = 0;
	std::uint16_t Level = 0;
	std::string Name;
	std::int32_t GuildId = 0;
	std::string GuildName;
};
struct rRankGoldRec {
	std::uint32_t Gold = 0;
	std::string Name;
	std::int32_t GuildId = 0;
	std::string GuildName;
	std::uint8_t Career = 0;
};
struct rRankCityRec {
	std::uint16_t Prosperity = 0;
	std::string Name; // the city's
	std::int32_t GuildId = 0;
	std::string GuildName;
	std::uint8_t Career = 0;
};
struct rRankPvpRec {
	std::uint8_t Rank = 0;
	std::uint8_t Career = 0;
	std::string Name;
	std::uint16_t Wins = 0;
	std::int32_t GuildId = 0;
	std::string GuildName;
};
struct rRankEquipRec {
	std::uint16_t Score = 0;
	std::string Name;
	std::int32_t GuildId = 0;
	std::string GuildName;
	std::uint8_t Career = 0;
};
struct rRankPartnerRec {
	std::uint16_t Score = 0;
	std::string Name; // the owner's
	std::string PartnerName;
	std::int32_t GuildId = 0;
	std::string GuildName;
	std::uint8_t Grade = 0;
	std::uint8_t Career = 0;
};
struct rRankGuildRec {
	std::uint16_t Score = 0;
	std::int32_t GuildId = 0;
	std::int32_t Second = 0;
	std::string Name; // the guild's
	std::string MailName;
	std::uint8_t EmblemFlag = 0;
	std::uint8_t GuildLevel = 0;
};
struct rRankEventRec {
	std::uint8_t Rank = 0;
	std::uint8_t Career = 0;
	std::string Name;
	std::string ServerName;
	std::uint16_t Wins = 0;
};

// One worn piece of a looked-up player or partner.
struct RankLookUpPiece {
	std::uint16_t ItemId = 0, LookCode = 0;
	std::uint8_t AttrA = 0, AttrB = 0, AttrC = 0;
	std::uint16_t AttrWord = 0;
};

class TRuvo_Top100Form_IV;

// What the ranking windows need of the rest of the game beyond the social host.
class RankingHost {
public:
	virtual ~RankingHost() = default;
	// Queues a body as it stands, without the send builder.
	virtual void QueueBody(std::string body) = 0;
	// A guild the guild manager does not know, or whose emblem flag differs, is fetched.
	virtual void NoteGuildEmblem(std::int32_t guildId, bool checkFlag, std::uint8_t emblemFlag) = 0;
	// The picture of an item's icon for a body type, -1 when none.
	virtual std::int32_t ItemIconPicture(std::uint16_t itemId, std::uint8_t bodyType) const = 0;
	// The looked-up player dressed in his pieces, standing with his feet at X, Y; a
	// partner's figure is its NPC's.
	virtual void DrawLookUpFigure(const TRuvo_Top100Form_IV &window, std::int32_t x, std::int32_t y) = 0;
	// Whether the pointer was over the look-up figure when it was last drawn.
	virtual bool LookUpFigurePointed() const = 0;
	// The furniture mail window opened to write to a ranked guild (its mail then goes as 14/7).
	virtual void MailRankedGuild(std::string_view mailName) = 0;
	// The guild id of the social window's guild battle entry 1..3, 0 when none.
	virtual std::int32_t GuildBattleEntry(int entry) const = 0;
	// The name of the server in slot 0..99 of the server slot table; empty when none.
	virtual std::string ServerNameOfSlot(std::uint8_t slot) const = 0;
};
void SetRankingHost(RankingHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
RankingHost *Ranking();

// The column texts: "Rank" and the rank right-aligned in three, and the win count.
std::string RankText(std::int32_t n);
std::string RankRightAligned(std::int64_t n, std::size_t width);
std::string WinsText(std::int32_t wins);

// The event rows' server column: the part before "(", the first 8 characters of a long
// name, or the name right-aligned in 8.
std::string RankServerColumn(std::string_view name);

class TRuvo_Top100Form_IV;

class TRuvo_Top100Form : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kLongRows = 300, kShortRows = 100;

	TRuvo_Top100Form();
	~TRuvo_Top100Form() override;

	// ---- The cache.
	std::array<rRankLevelRec, kLongRows + 1> LevelRows {};
	std::array<rRankGoldRec, kLongRows + 1> GoldRows {};
	std::array<rRankCityRec, kLongRows + 1> CityRows {};
	std::array<rRankEquipRec, kShortRows + 1> EquipRows {};
	std::array<rRankGuildRec, kShortRows + 1> GuildRows {};
	std::array<rRankPartnerRec, kShortRows + 1> PartnerRows {};
	std::vector<rRankPvpRec> PvpRows;
	std::array<std::vector<rRankEventRec>, 4> EventRows; // [1..3]
	std::int32_t LevelCount = 0, GoldCount = 0, EquipCount = 0, PartnerCount = 0, CityCount = 0;
	std::uint8_t PvpCount = 0, GuildCount = 0;
	std::array<std::int32_t, 4> EventCounts {}; // [1..3]
	std::int32_t OwnLevelRank = 0, OwnGoldRank = 0, OwnEquipRank = 0, OwnCityRank = 0, OwnGuildRank = 0,
	             OwnPartnerRank = 0, OwnPvpRank = 0;
	// The whole server number: servers 256 apart must not share a cache.
	std::uint32_t LoadedServer = 0;
	bool ServerLoaded = false;
	std::uint8_t Board = 0;
	std::uint8_t Page = 1;
	std::string HeaderText;
	bool HeaderShown = false;

	// ---- The window.
	std::uint8_t EventSubTab = 0;
	std::uint8_t LookUpRow = 0;
	std::array<TJarvo_FixedButton *, 8> TabButtons {};
	std::array<TJarvo_FixedButton *, 4> EventSubTabs {}; // [1..3]
	std::array<TJarvo_FixedButton *, 13> LookUpButtons {}; // [1..12]
	TJarvo_FixedButton *PrevButton = nullptr;
	TJarvo_FixedButton *NextButton = nullptr;
	std::array<TJarvo_panel *, 14> CareerIcons {}; // [1..13]
	// The guild board's mail icons on the screen, slot 1..10.
	std::array<TRect, 11> MailRects {};
	void UpdateMailRects();
	// The texts the "Rank" column shows, empty while a row's label is hidden.
	std::array<std::string, 14> RankLabels {}; // [1..13]
	std::array<std::string, 13> EventRankLabels {}; // [1..12]

	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void CloseClick();
	void LevelTabClick();
	void GoldTabClick();
	void CityTabClick();
	void PvpTabClick();
	void EquipTabClick();
	void GuildTabClick();
	void PartnerTabClick();
	void EventTabClick();
	void EventSubTabClick(std::int32_t ButtonTag);
	void PrevPageClick();
	void NextPageClick();
	void LookUpClick(std::int32_t ButtonTag);

	// 84/2: a board, a page of one, a live list or a look-up answer.
	void ReadBoardReply(net::BodyReader &Body);
	void ClearBoards();
	// Rows a page of a board, 0 for the boards without pages.
	static int RowsPerPage(std::uint8_t ABoard);
	// The number of entries the cache holds for a board.
	std::int32_t EntryCount(std::uint8_t ABoard) const;
	// The name of an absolute row of a board, empty when not received.
	std::string RowName(std::uint8_t ABoard, std::int32_t Row) const;

private:
	void PlainTab(int TabIndex, std::string_view Picture, std::uint8_t ABoard);
	void RequestFirstEmpty(int Rows, std::int32_t OwnRank, bool TestOwn);
	void SendRequest();
	void ReadPaged(net::BodyReader &b, std::uint8_t ABoard, std::uint8_t APage);
	void ReadLive(net::BodyReader &b, std::uint8_t ABoard);
	void HideLookUp();
	void HideRowWidgets();
	// ---- The board drawing.
	void DrawPageIndicator(std::int32_t X, std::int32_t Y) const;
	void DrawOwnRank(std::int32_t X, std::int32_t Y) const;
	void DrawCareer(int Slot, std::int32_t Left, std::int32_t Top, std::uint8_t Career);
	void DrawGuildEmblem(std::int32_t GuildId, const std::string &GuildName, std::int32_t X, std::int32_t Y) const;
	void DrawLevelRows(std::int32_t X, std::int32_t Y);
	void DrawGoldRows(std::int32_t X, std::int32_t Y);
	void DrawCityRows(std::int32_t X, std::int32_t Y);
	void DrawPvpRows(std::int32_t X, std::int32_t Y);
	void DrawEquipRows(std::int32_t X, std::int32_t Y);
	void DrawGuildRows(std::int32_t X, std::int32_t Y);
	void DrawEventRows(std::int32_t X, std::int32_t Y);
	std::int32_t wordLvPic_ = -1, whiteDigitsPic_ = -1, goldPic_ = -1, mailPic_ = -1, partnerNamePic_ = -1,
	             belongPic1_ = -1, belongPic2_ = -1, mainDigitsPic_ = -1;
};

// The look-up window: the worn pieces and name lines of the ranked player or partner.
class TRuvo_Top100Form_IV : public TJarvo_FixedForm {
public:
	TRuvo_Top100Form_IV();
	~TRuvo_Top100Form_IV() override;

	std::string Name;
	std::string SubName;
	std::uint8_t Kind = 0; // 2 a player, 4 a partner
	std::uint8_t BodyType = 0;
	std::uint8_t Grade = 0;
	std::uint16_t NpcId = 0;
	std::array<RankLookUpPiece, 7> Pieces {}; // [1..6]
	std::array<std::int32_t, 6> LookCodes {}; // [1..5], a partner's pet look in [1]
	std::uint8_t LookExtra = 0, AppearanceA = 0, AppearanceB = 0;
	std::uint16_t FormNpcId = 0;
	std::uint16_t NpcIndex = 0, PictureCode = 0; // a partner's NPC table index and picture
	std::uint32_t AnswerCount = 0; // answers read so far: the figure is dressed once per answer

	// Icon 0 is made hidden; icons 1..6 show the pieces.
	std::array<TRuvo_EquipImage *, 7> EquipIcons {};

	void Draw() override;
	// A partner's grade and name at the pointer while it is over the figure.
	void Paint(TJarvo_HInputDevice &Input) override;
	// The icons take the pieces, then the window shows.
	void Show() override;
	void CloseClick();
	// Reads an answer for board 5 or 9 from byte 4 and shows the window.
	void ReadAnswer(net::BodyReader &b, std::uint8_t ForBoard);
};

extern TRuvo_Top100Form *Ruvo_Top100Form;
extern TRuvo_Top100Form_IV *Ruvo_Top100Form_IV;

// The ranking window's lines of the state dump.
std::string DescribeRanking();

} // namespace orvel
