// The saved mail box `TMailSaveBoxForm` (friends, mail and social): the one lasting store of
// received friend, guild and system messages and home-mailbox letters, at most 999 per
// character and server, newest first, kept in "MailData.dat" and shown ten to a page. The
// mail readers add, open and delete through it; it also imports the older message-log
// folders once and deletes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/social/SavedMailBox.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// One saved message, 185 bytes on disk.
struct rSavedMailRec {
	static constexpr std::size_t kBytes = 185;
	static constexpr std::size_t kNameBytes = 17;
	static constexpr std::size_t kTextBytes = 152;

	std::uint8_t Kind = 0; // 0 letter, 1 friend, 2 guild, 3 system, 4 partner
	std::uint8_t Read = 0;
	std::int32_t SenderId = 0; // 0: a free slot
	std::string SenderName;
	std::string Text;
	double Date = 0; // OLE automation date

	bool operator==(const rSavedMailRec &) const = default;
};


std::string EncodeSavedMail(const rSavedMailRec &rec);
// Length bytes longer than their fields are cut to them.
rSavedMailRec DecodeSavedMail(std::string_view bytes);
// The whole records of a saved mail file in file order, nothing when it is missing; bytes
// after the last whole record are ignored and logged once.
std::optional<std::vector<rSavedMailRec>> ReadSavedMailFile(std::string_view path);
std::optional<rMessageLogRec> DecodeMessageLog(std::string_view bytes, bool letter);

// yyyy/mm/dd hh:mm:ss; nothing for a date that is not finite or outside the calendar.
std::optional<std::string> FormatMailDate(double date);
// The row's text preview: up to the first CR, cut to the whole characters of 16 bytes
// and "..." when longer than 20 bytes.
std::string MailPreview(std::string_view text);
std::string_view MailKindLabel(std::uint8_t kind);

class TMailSaveBoxForm : public TJarvo_Form {
public:
	static constexpr std::int32_t kSlots = 1000;
	static constexpr std::int32_t kMaxMessages = 999;
	static constexpr std::int32_t kRows = 10;
	static constexpr std::int32_t kWarnAbove = 900;

	TMailSaveBoxForm();
	~TMailSaveBoxForm() override;

	std::int32_t Page = 1;
	std::int32_t SelectedIndex = 0;
	std::int32_t PressedRow = 0;
	std::int32_t HoveredRow = 0;
	std::int32_t UnreadCount = 0;
	std::array<rSavedMailRec, kSlots + 1> Slots {}; // slot 0 unused
	std::vector<std::int32_t> Order; // entry 0 a placeholder; entry i the slot of index i
	bool Dirty = false;
	std::int32_t ReaderLeft = 0, ReaderTop = 0;

	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void Reset();
	std::int32_t LastIndex() const { return static_cast<std::int32_t>(Order.size()) - 1; }
	std::int32_t SlotOfIndex(std::int32_t Index) const;
	std::int32_t SetOrderEntry(std::int32_t Index, std::int32_t Slot);
	const rSavedMailRec *MessageAt(std::int32_t Index) const;
	bool AddMessage(const rSavedMailRec &Rec);
	// The friends' and guild members' mail flags follow the unread friend and guild mail kept
	// here; run after every change of the box or of either table.
	void SyncSenderFlags() const;
	// Unread letters of the house mailbox.
	std::int32_t UnreadLetters() const;
	bool AddLogMessage(std::int32_t SenderId, std::string_view SenderName, std::string_view Text, double Date,
	    std::uint8_t Kind);
	bool DeleteMessage(std::int32_t Index, bool Notify);
	void OpenMessage(std::int32_t Index);
	void LoadSavedMail();
	// False when the save failed at once; a failure shows "Can't save file" (the old file stays).
	// The message logs imported before it go once it is on the disk.
	bool SaveMail();
	// Takes the message logs' records into the box; each log read whole is deleted only once
	// a save of the box holding its records has landed (until then a new import reads it
	// again, and the box takes no record twice).
	void ImportMessageLogs(std::int32_t Kind);
	void DeleteSavedMail(std::int32_t BaseId, std::int32_t CharSlot);
	void SetReaderLeft(std::int32_t X);
	void SetReaderTop(std::int32_t Y);
	void DeleteClick();
	void NextPageClick();
	void PrevPageClick();
	std::int32_t PageCount() const;

	// The box's folder and file of the current character on the current server.
	static std::string FolderFor(std::int32_t server, bool grouped, std::int32_t playerId);
	// For the state dump: the folders kept on this server for the account's two
	// characters ("saved-mail-folder FOLDER files N"), those that exist.
	void DescribeFolders(std::string &out) const;

private:
	std::int32_t RowUnderPointer() const;
	std::string CurrentFolder() const;
	// The logs read whole into the box since its last save landed, and their folders.
	std::vector<std::string> ImportedLogs;
	std::vector<std::string> ImportedLogFolders;
	std::string LogFolder(std::int32_t Kind) const;
};

extern TMailSaveBoxForm *MailBox;

} // namespace orvel
