// The saved mail box as the friend list and the mail windows reach it: the box window's
// own store and readers.
#include <cstdint>

#include "features/social/MailSaveBox.h"
#include "features/social/SavedMailBox.h"
#include "wiring/features/social/FriendMailWiring.h"

namespace orvel {

namespace {

// Forwards each saved mail box request to the MailBox window, so callers depend on the
// SavedMailBox interface and not on the window. The global is tested on every call, which lets
// this one static object be used before the window exists and after it is gone. Without the window
// a message to be logged is lost.
class WindowMailBox final : public SavedMailBox {
public:
	void AddLogMessage(const rMessageLogRec &m) override
	{
		if (MailBox != nullptr) MailBox->AddLogMessage(m.SenderId, m.SenderName, m.Text, m.Date, m.Kind);
	}
	void ImportMessageLogs(std::uint8_t kind) override
	{
		if (MailBox != nullptr) MailBox->ImportMessageLogs(kind);
	}
	void OpenMessage(std::int32_t index) override
	{
		if (MailBox != nullptr) MailBox->OpenMessage(index);
	}
	void DeleteMessage(std::int32_t index) override
	{
		if (MailBox != nullptr) MailBox->DeleteMessage(index, true);
	}
	// A missing window looks like an empty box: both the last index and the unread count are 0.
	std::int32_t LastIndex() const override { return MailBox != nullptr ? MailBox->LastIndex() : 0; }
	std::int32_t UnreadCount() const override { return MailBox != nullptr ? MailBox->UnreadCount : 0; }
	void SetReaderLeft(std::int32_t left) override
	{
		if (MailBox != nullptr) MailBox->SetReaderLeft(left);
	}
	void SetReaderTop(std::int32_t top) override
	{
		if (MailBox != nullptr) MailBox->SetReaderTop(top);
	}
	void ShowBox() override
	{
		if (MailBox != nullptr) MailBox->Show();
	}
};

WindowMailBox gWindowMailBox;

} // namespace

SavedMailBox &SavedMailBoxWindow() { return gWindowMailBox; }

} // namespace orvel
