// The blacklist window `TMorla_BlackNameListForm` (friends, mail and social): the server's
// list of up to 20 players whose chat lines are dropped, the copy the client keeps of it,
// and the add and remove requests (14/5) with their answers 14/13, 14/14 and 14/17.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_ScrollButton;
class TJarvo_SelectText;

struct rBlackEntryRec {
	std::int32_t Id = 0;
	std::string Name; // at most 14 bytes
};

class TMorla_BlackNameListForm : public TJarvo_Form {
public:
	static constexpr std::int32_t kMaxEntries = 20;
	static constexpr std::size_t kNameBytes = 14;

	TMorla_BlackNameListForm();
	~TMorla_BlackNameListForm() override;

	TJarvo_SelectText *BlackList = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	std::array<rBlackEntryRec, kMaxEntries + 1> BlackEntries {}; // entry 0 unused
	std::int32_t BlackCount = 0;
	TJarvo_Editor *NameEdit = nullptr;
	std::int32_t PendingId = 0;
	std::string PendingName;
	std::int32_t RemoveIndex = -1;

	// Without ByName only the id counts; with it the id and the name of one entry.
	bool IsBlacklisted(std::int32_t Id, std::string_view Name, bool ByName) const;
	void AskAdd(std::int32_t Id, std::string_view Name);
	void ShowOrHide();
	// A player clicked on the map or in the chat while the window is shown.
	void PickName(std::string_view Name);
	void AddClick();
	void RemoveClick();
	// 14/13: the result byte, then the list or the pairs it names.
	void HandleReply(std::string_view Body);
	void ShowRejected(std::uint8_t Reason); // 14/14
	void NotFound(); // 14/17
	void LoadList(std::string_view Data);
	void AddEntry(std::int32_t Id, std::string_view Name);
	void RemoveEntry(std::int32_t Id, std::string_view Name);
	void RefreshList();
	void ClearPending();
	bool HasPending() const { return PendingId != 0 || !PendingName.empty(); }

private:
	// Entries in use moved together from entry 1, empty ones and repeats dropped; the
	// entry equal to (skipId, skipName) and reserved ids too when removing.
	void Compact(bool removing, std::int32_t skipId, std::string_view skipName);
};

extern TMorla_BlackNameListForm *Morla_BlackNameListForm;

} // namespace orvel
