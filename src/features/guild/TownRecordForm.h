// The town message window TTownRecordForm (guilds subsystem): the city's notices one at a
// time, the unread queue (kept over logout in "UnReadMsg.dat"), the read history in the
// per-character "log.dat", browsing, deleting and filing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_Memo;

// One notice: up to 100 text bytes and its date-time; 109 bytes in the files.
struct rTownMsgRec {
	static constexpr std::size_t kBytes = 109;
	static constexpr std::size_t kTextBytes = 100;
	std::string Text;
	double Date = 0;
	bool Empty() const { return Text.empty(); }
	bool operator==(const rTownMsgRec &o) const { return Text == o.Text && Date == o.Date; }
};
std::string EncodeTownMsg(const rTownMsgRec &Rec);
// A length byte above 100 counts as 100.
rTownMsgRec DecodeTownMsg(std::string_view Bytes);
// The records of a file's bytes; a short tail is ignored.
std::vector<rTownMsgRec> DecodeTownMsgs(std::string_view Bytes);
// "yyyy/mm/dd hh:mm:ss".
std::string TownMsgDateText(double Date);

// What the window needs of the rest of the client.
class TownRecordHost {
public:
	virtual ~TownRecordHost() = default;
	virtual std::int32_t ServerNumber() const = 0;
	virtual bool ServerGrouped() const = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	virtual bool CityUnderAttack() const = 0;
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void SetCityButtonBlink(bool On) = 0;
	virtual void AskEnterCity() = 0;
};
TownRecordHost *TownRecordWindowHost();
void SetTownRecordHost(TownRecordHost *Host);

inline constexpr int kTownUnreadLimit = 1000;

class TTownRecordForm : public TJarvo_Form {
public:
	TTownRecordForm();
	~TTownRecordForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *EnterButton = nullptr, *BottomCloseButton = nullptr,
	                   *ReadAllButton = nullptr;
	std::string ShownText, ShownDate;
	std::uint8_t KeepShown = 1;
	std::vector<rTownMsgRec> Unread; // oldest first
	std::uint8_t LogIndex = 0;
	rTownMsgRec Current;
	// The history while its file is open.
	std::optional<std::vector<rTownMsgRec>> Log;
	TJarvo_Memo *TextHolder = nullptr;
	TJarvo_FixedButton *NextButton = nullptr, *PrevButton = nullptr, *DeleteButton = nullptr;
	TJarvo_panel *NextGrayPic = nullptr, *PrevGrayPic = nullptr;
	// What the city's tax and population messages brought in (92/51, 92/52).
	std::int64_t TaxTotal = 0, PopulationTotal = 0;

	std::int32_t UnreadCount() const { return static_cast<std::int32_t>(Unread.size()); }
	void AddTownMessage(std::string_view Text, double Time);
	void MarkNew();
	void SetEnterVisible(bool Show);
	void ShowFromMainMenu();
	void ShowWithoutEnter();
	void Show() override;
	// The window's own opening: from hidden it loads the history; shown, it moves on.
	void Open();
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Reset();
	void SaveUnread();
	void LoadUnread();
	// 35/2: the deleted character's files (slot 1 the account's number, slot 2 plus 4,500,000).
	void DeleteTownLogs(std::int32_t AccountNo, std::uint8_t Slot);

	void NextClick();
	void PrevClick();
	void DeleteClick();
	void ReadAllClick();
	bool HasText() const;
	// The per-character folder "user\Server" S "\TownMsgLog" N.
	std::string Folder(std::int32_t N) const;

private:
	void ShowRecord(const rTownMsgRec &Rec);
	void ClearShown();
	void AppendToLog(const rTownMsgRec &Rec);
	void RemoveLogRecord(std::size_t K);
	void OpenLog();
	void WriteLog();
	bool TakeNextUnread();
	bool ShowNextLog();
	void DrawContent();
	std::size_t LogCount() const { return Log ? Log->size() : 0; }
	std::string LogFile() const;
};

extern TTownRecordForm *TownRecordForm;

// The world entry's reset and reload of the unread queue, and the game state's reset that
// saves the queue first.
void TownRecordReset();
void TownRecordLoadUnread();
void TownRecordSaveAndReset();

} // namespace orvel
