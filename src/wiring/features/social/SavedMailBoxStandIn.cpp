// The saved mail box the mail windows file into, kept here until the saved mail box window
// lands: the messages of this session in arrival order, shown in the reading window of
// their kind. Nothing is written to the log folders.
#include <cstdint>
#include <vector>

#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/SavedMailBox.h"
#include "wiring/features/social/FriendMailWiring.h"

namespace orvel {

namespace {

class SessionMailBox final : public SavedMailBox {
public:
	void AddLogMessage(const rMessageLogRec &m) override { messages_.push_back(m); } // awaits: TMailSaveBoxForm
	void ImportMessageLogs(std::uint8_t) override { } // awaits: TMailSaveBoxForm
	void OpenMessage(std::int32_t index) override // awaits: TMailSaveBoxForm
	{
		if (index < 1 || index > LastIndex()) return;
		rMessageLogRec &m = messages_[static_cast<std::size_t>(index - 1)];
		TJarvo_ReadMailForm *w = m.Kind == 2 ? Jarvo_ReadArmyMailForm : Jarvo_ReadMailForm;
		if (w == nullptr) return;
		m.Read = 1;
		w->CurrentIndex = index;
		w->SenderId = m.SenderId;
		w->ShowRecord(m);
		w->Show();
	}
	void DeleteMessage(std::int32_t index) override // awaits: TMailSaveBoxForm
	{
		if (index >= 1 && index <= LastIndex()) messages_.erase(messages_.begin() + (index - 1));
	}
	std::int32_t LastIndex() const override { return static_cast<std::int32_t>(messages_.size()); }
	std::int32_t UnreadCount() const override // awaits: TMailSaveBoxForm
	{
		std::int32_t n = 0;
		for (const rMessageLogRec &m : messages_)
			n += m.Read == 0 ? 1 : 0;
		return n;
	}
	void SetReaderLeft(std::int32_t) override { } // awaits: TMailSaveBoxForm
	void SetReaderTop(std::int32_t) override { } // awaits: TMailSaveBoxForm
	// The box's own window is not built: the newest message opens instead.
	void ShowBox() override { OpenMessage(LastIndex()); } // awaits: TMailSaveBoxForm

private:
	std::vector<rMessageLogRec> messages_;
};

SessionMailBox gSessionMailBox;

} // namespace

SavedMailBox &StandInMailBox() { return gSessionMailBox; }

} // namespace orvel
