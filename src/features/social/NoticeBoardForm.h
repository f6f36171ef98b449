// The public notice board `TNoticeBoardForm` (friends, mail, rankings and social): pages of
// notices, ten rows a page. Built here is what its construction makes, which the guild
// board derives from: the window and its six buttons, the eleven row records, the page
// entries, the page and the board's kind. Reading, paging, posting and refreshing are the
// board's other operations, which land with the rest of the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

struct TNoticeRowRec {
	std::int32_t Id = 0;
	std::string Name; // at most 14 characters
	std::string Title; // at most 30 characters
	std::int32_t Number1 = 0;
	std::int32_t Number2 = 0;
};

struct TNoticePageEntry {
	std::int32_t NoticeId = 0;
	std::int32_t Category = 0;
	double Time = 0;
};

class TNoticeBoardForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kRows = 11; // row records 0..10
	static constexpr std::size_t kPageEntries = 10;
	static constexpr std::uint8_t kPublicBoard = 1;
	static constexpr std::uint8_t kGuildBoard = 2;

	TNoticeBoardForm();
	~TNoticeBoardForm() override;

	std::array<TNoticeRowRec, kRows> Rows {};
	std::array<TNoticePageEntry, kPageEntries> PageEntries {};
	std::uint8_t Page = 1;
	std::uint8_t BoardKind = kPublicBoard;
	TJarvo_FixedButton *PrevPageButton = nullptr;
	TJarvo_FixedButton *NextPageButton = nullptr;
	TJarvo_FixedButton *AddNewButton = nullptr;
	TJarvo_FixedButton *RefreshButton = nullptr;

	void ClearRows();
};

// The public notice board.
extern TNoticeBoardForm *NoticeBoardForm;

} // namespace orvel
