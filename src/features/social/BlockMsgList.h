// The chat block list `TJarvo_BlockMsgList` (friends, mail and social): the player's own
// list of players whose chat lines are not shown, kept per character and server in a
// scrambled file of name=id lines. It never talks to the server.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/social/BlockListFile.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_SelectText;

// Ids paired with the lines of the list, element i with line i.
extern std::vector<std::int32_t> BlockIds;

bool IsChatBlocked(std::int32_t Id);
void ClearBlockIds();

class TJarvo_BlockMsgList : public TJarvo_Form {
public:
	static constexpr std::int32_t kRows = 10;

	TJarvo_BlockMsgList();
	~TJarvo_BlockMsgList() override;

	TJarvo_SelectText *BlockNames = nullptr;
	std::array<TJarvo_FixedButton *, kRows> UnblockButtons {};
	TJarvo_Editor *NameEdit = nullptr;
	// Lines of the file that could not be read, written back as they stood.
	std::string UnreadLines;

	void Show() override;
	void Draw() override;
	void Block();
	void UnblockRow(std::int32_t Row);
	void UpdateRowButtons();
	void LoadBlockList();
	void SaveBlockList();
	void Clear();

private:
	std::int32_t iconPic_ = -1;
};

extern TJarvo_BlockMsgList *Jarvo_BlockMsgList;

} // namespace orvel
