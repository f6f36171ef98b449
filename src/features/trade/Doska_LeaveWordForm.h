// The public message board `TDoska_LeaveWordForm` (trade, stalls, auctions and money): the
// server fills it (36/4), shows it (36/3) and adds or removes rows (36/5, 36/6); the player
// pages through it five rows at a time, finds senders by name, leaves a message (36/1, at
// most three own rows) and deletes an own one (36/2). `TDoska_RoleImgList` is its list:
// each row carries the sender's name, the time text and the sender's look record.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_ImgListBox.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

// What the board asks of the rest of the game; the wiring answers it, tests fake it.
struct TRoleLook {
	std::uint8_t BodyType = 0;
	std::uint8_t Figure = 0;
	std::int32_t LookCode1 = 444444444;
	std::int32_t LookCode2 = 444444444;
	bool operator==(const TRoleLook &) const = default;
};

class BoardHost {
public:
	virtual ~BoardHost() = default;
	virtual void Notice(std::string_view text, int ms) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	virtual std::int32_t OwnId() const = 0;
	virtual std::string OwnName() const = 0;
	// The local player's look as a board row draws it.
	virtual TRoleLook OwnLook() const = 0;
	// The world player list: a name and look by id, an id by name.
	virtual bool WorldPlayer(std::int32_t id, std::string &name, TRoleLook &look) const = 0;
	virtual bool WorldId(std::string_view name, std::int32_t &id) const = 0;
	virtual bool IsNameAllowed(std::string_view text) const = 0;
	virtual void SetWhisperTarget(std::int32_t id) = 0;
	virtual void HoldEvents() = 0;
	virtual void DebugLine(std::string_view text) = 0; // the main window's hidden debug list
	// The clock's AM and PM markers (a setting).
	virtual std::string_view AmMarker() const = 0;
	virtual std::string_view PmMarker() const = 0;
	// A row's character figure standing at (x, y); body types other than 3 and 4 draw none.
	virtual void DrawLookFigure(const TRoleLook &look, std::int32_t x, std::int32_t y) = 0;
};

void SetBoardHost(BoardHost *host);
// The installed host; none installed is a wiring fault (base::Installed).
BoardHost *Board();

// A picture list whose rows carry a second text, drawn as a second column.
class TDoska_BiImgList : public TDoska_ImgListBox {
public:
	explicit TDoska_BiImgList(TJarvo_GrBasic *AParent = nullptr);

	std::vector<std::string> SecondTexts;
	std::uint16_t SecondOffset = 0;
	std::int16_t SecondWidthAdjust = 0;
	TColor SecondColor = 0; // 0: the list's text colour
	std::uint8_t SecondAlign = 1; // 1 top, 2 centre, 3 bottom

	void Draw() override;

protected:
	// Where a row's text area starts on the screen (after the picture column).
	std::int32_t TextAreaX() const;
};

// The figure list: rows also hold a name column and the look record of a character;
// deleting a row keeps the lists in step and the selection on its row.
class TDoska_RoleImgList : public TDoska_BiImgList {
public:
	explicit TDoska_RoleImgList(TJarvo_GrBasic *AParent = nullptr);

	std::vector<std::string> Names;
	std::uint16_t NameOffset = 0;
	std::int16_t NameWidthAdjust = 0;
	TColor NameColor = 0; // 0: the list's text colour
	std::vector<TRoleLook> Looks;
	std::int32_t FigureBoxWidth = 52, FigureBoxHeight = 60;

	void AddRole(std::string_view text, std::string_view name, std::string_view second, const TRoleLook &look);
	void Delete(std::int32_t Index) override;
	void Clear() override;
	void Draw() override;
};

class TDoska_LeaveWordForm : public TJarvo_Form {
public:
	static constexpr std::size_t kMaxRows = 500;
	static constexpr std::int32_t kTextBytes = 60;

	TDoska_LeaveWordForm();
	~TDoska_LeaveWordForm() override;

	TDoska_RoleImgList *MessageList = nullptr;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	TJarvo_Editor *MessageEdit = nullptr, *FindNameEdit = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *ClearButton = nullptr, *FindButton = nullptr;
	TJarvo_FixedButton *PrevPageButton = nullptr, *NextPageButton = nullptr;
	std::uint8_t Busy = 0; // 1 a deletion out, 2 a new message out
	std::int32_t PageCount = 0, CurrentPage = 0;

	void Show() override;
	void RevAllLeaveWord(net::BodyReader &body); // 36/4
	void RevLeaveWord(net::BodyReader &body); // 36/5
	void RevClearLeaveWord(net::BodyReader &body); // 36/6
	void RevRequestDone(net::BodyReader &body); // 36/7
	void DoLeaveWord();
	void DoClearLeaveWord();
	void DoForwardFind();
	void PrevPage();
	void NextPage();
	void CloseClick();
	void SelectOwnRow(std::int32_t index);
	void WhisperToSender(std::int32_t index);
	void UpdateLookCode1(std::int32_t id, std::int32_t code);
	void UpdateLookCode2(std::int32_t id, std::int32_t code);
	void GoToLastPage();
	void UpdatePageNumbers();
	void SetFontColor(TColor Color) override;
	void Draw() override;

	bool IsOwnRow(std::int32_t index) const;

private:
	void Failed(std::string_view what, const std::exception &e) const;
};

extern TDoska_LeaveWordForm *Doska_LeaveWordForm;

// A date-time (days since 30 December 1899) as "yyyy/m/d ampmhh:mm".
std::string BoardTimeText(double when, std::string_view am, std::string_view pm);

} // namespace orvel
