// The saved mail box as the mail windows see it (friends, mail, rankings and social): the
// store every arrived mail is filed in, which shows one message at a time in a reading
// window and keeps the position all mail windows share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// One message: a record of the friend and guild message logs (165 bytes) and of the letter
// log (183) as read from its file, or a mail filed in the box (kind 1 friend mail, 2 guild
// mail; the files keep neither kind nor read mark).
struct rMessageLogRec {
	static constexpr std::size_t kBytes = 165;
	static constexpr std::size_t kLetterBytes = 183;

	std::int32_t SenderId = 0;
	std::string SenderName; // letters only in the files
	std::string Text;
	double Date = 0;
	std::uint8_t Kind = 0;
	std::uint8_t Read = 0;
};

class SavedMailBox {
public:
	virtual ~SavedMailBox() = default;
	// Files a mail of kind 1 or 2; the box looks the sender's name up when it is empty.
	virtual void AddLogMessage(const rMessageLogRec &Message) = 0;
	// Loads the box's messages of a kind from the character's log folder.
	virtual void ImportMessageLogs(std::uint8_t Kind) = 0;
	// Shows message Index (1 the first) in its reading window.
	virtual void OpenMessage(std::int32_t Index) = 0;
	// Deletes message Index with its notices.
	virtual void DeleteMessage(std::int32_t Index) = 0;
	// The index of the last message, 0 when empty.
	virtual std::int32_t LastIndex() const = 0;
	virtual std::int32_t UnreadCount() const = 0;
	virtual void SetReaderLeft(std::int32_t Left) = 0;
	virtual void SetReaderTop(std::int32_t Top) = 0;
	virtual void ShowBox() = 0;
};

} // namespace orvel
