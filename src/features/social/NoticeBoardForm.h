// The public notice board (friends, mail, rankings and social): `TNoticeBoardForm` shows
// a page of ten notice rows, `TReadNoticeForm` one notice with its delete and reply
// buttons, `TSendNoticeForm` the writing of a notice, both on their base `TNoticeForm`.
// The guild board derives from these classes and overrides their virtual operations.
// Every list, notice and permission comes from the server; the author and reserved-id
// tests only decide which buttons are offered.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_panel;

namespace net {
class BodyReader;
}

// What the board windows ask of the rest of the game; the wiring answers it.
class NoticeBoardHost {
public:
	virtual ~NoticeBoardHost() = default;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::int32_t PlayerLevel() const = 0;
	virtual bool TextClean(std::string_view text) const = 0;
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
	// The mail writing window in a notice-reply mode, to a recipient; and hidden.
	// The message writing window in its notice-reply mode, addressed to the author, with the
	// reply icon the reading window keeps.
	virtual void OpenNoticeReply(std::uint8_t mode, std::int32_t recipient, std::string_view name, std::int32_t icon) = 0;
	// The picture index of an item's icon.
	virtual std::int32_t ItemIcon(std::uint16_t item) const = 0;
	virtual void HideNoticeReply() = 0;
	virtual void Focus(TJarvo_GrBasic &control) = 0;
};

void SetNoticeBoardHost(NoticeBoardHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
NoticeBoardHost *GetNoticeBoardHost();

// Staff characters (ids 100 to 500) may delete any notice and do not post.
constexpr bool IsBoardStaffId(std::int32_t id) { return id >= 100 && id <= 500; }

struct rNoticeRowRec {
	std::int32_t AuthorId = 0;
	std::string AuthorName; // at most 14 bytes
	std::string Title; // at most 30 bytes
	double Date = 0;
};

class TNoticeForm : public TJarvo_FixedForm {
public:
	explicit TNoticeForm(TJarvo_GrBasic *AParent = nullptr);
	~TNoticeForm() override;

	TJarvo_Editor *TitleEdit = nullptr;
	TJarvo_Memo *BodyMemo = nullptr;

	void Show() override;
	void Hide() override;
};

class TSendNoticeForm : public TNoticeForm {
public:
	explicit TSendNoticeForm(TJarvo_GrBasic *AParent = nullptr);
	~TSendNoticeForm() override;

	std::string PostText; // read by the send builder of 82/1
	std::uint8_t BoardKind = 1;
	std::uint8_t PostSub = 1; // the guild board posts with 82/7

	void Show() override;
	virtual void Post();
};

class TReadNoticeForm : public TNoticeForm {
public:
	explicit TReadNoticeForm(TJarvo_GrBasic *AParent = nullptr);
	~TReadNoticeForm() override;

	TJarvo_FixedButton *DeleteButton = nullptr, *ReplyButton = nullptr;
	TJarvo_panel *DeleteGrey = nullptr, *ReplyGrey = nullptr;
	std::int32_t NoticeAuthorId = 0;
	std::uint8_t BoardKind = 1;
	std::int32_t AuthorId = 0;
	std::string AuthorName;
	std::string ReplyName;
	std::int32_t ReplyIcon = -1; // item 39109's icon, drawn by the message writing window
	std::uint8_t DeleteSub = 4; // the guild board deletes with 82/10

	void Show() override;
	virtual void DeleteNotice();
	// The reply action: the mail writing window to the row's author.
	virtual void ShowNotice();
};

class TNoticeBoardForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kRows = 10;
	static constexpr std::uint8_t kPublicBoard = 1;
	static constexpr std::uint8_t kGuildBoard = 2;
	static constexpr std::uint8_t kLastPage = 25;

	TNoticeBoardForm();
	~TNoticeBoardForm() override;

	// Rows 1..10 (entry 0 is never filled) and their notice keys.
	std::array<rNoticeRowRec, kRows + 1> Rows {};
	std::array<std::int32_t, kRows + 1> RowKeys {};
	std::int32_t SelectedRow = 0;
	std::int32_t SelectedKey = 0;
	double SelectedDate = 0;
	std::uint8_t RequestedPage = 1;
	std::int32_t PageCount = 0;
	std::int32_t CurrentPage = 0;
	std::uint8_t PreviousPage = 1;
	std::uint8_t BoardKind = kPublicBoard;
	TJarvo_FixedButton *PrevPageButton = nullptr;
	TJarvo_FixedButton *NextPageButton = nullptr;
	TJarvo_FixedButton *AddNewButton = nullptr;
	TJarvo_FixedButton *RefreshButton = nullptr;

	void ClearRows();
	void Show() override;
	void Hide() override;
	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	virtual void RowAtPointer(std::int32_t X, std::int32_t Y);
	virtual void ReadRow(std::int32_t Row);
	virtual void FillPage(net::BodyReader &Body); // 82/2

	void FillRows(net::BodyReader &Body); // 82/1
	void SetPageInfo(net::BodyReader &Body); // 82/4
	void PageRefused(net::BodyReader &Body); // 82/3
	void PrevPageClick();
	void NextPageClick();
	void RefreshClick();
	void AddNewClick();
	// The row under a point of the board, 0 none.
	std::int32_t RowAt(std::int32_t X, std::int32_t Y) const;

protected:
	// The reading window of this board and the sub-code that asks for a notice.
	virtual TReadNoticeForm *Reader() const;
	std::uint8_t ReadSub = 3;
	// A notice content message into a reading window of a board kind, which is then shown.
	static void FillReader(net::BodyReader &Body, TReadNoticeForm &Read, std::uint8_t Kind);
};

extern TNoticeForm *NoticeForm;
extern TNoticeBoardForm *NoticeBoardForm;
extern TSendNoticeForm *SendNoticeForm;
extern TReadNoticeForm *ReadNoticeForm;

} // namespace orvel
