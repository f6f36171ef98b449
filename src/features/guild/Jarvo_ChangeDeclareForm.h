// The guild declaration window TJarvo_ChangeDeclareForm and its memo THobra_ModifyMemo
// (guilds subsystem): the declaration edited and sent, a changed declaration received.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/guild/GuildWindowParts.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

// The declaration memo: warns once its text reaches the length limit.
class THobra_ModifyMemo : public TJarvo_Memo {
public:
	using TJarvo_Memo::TJarvo_Memo;
	void CharInput(std::uint16_t Code) override;
};

class TJarvo_ChangeDeclareForm : public TJarvo_Form {
public:
	TJarvo_ChangeDeclareForm();
	~TJarvo_ChangeDeclareForm() override;

	TJarvo_panel *MemoPanel = nullptr;
	THobra_ModifyMemo *DeclarationMemo = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr;
	TJarvo_ScrollButton *DeclarationScroll = nullptr;
	std::uint8_t TextStyle = 0;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *ArrowUpButton = nullptr, *ArrowDownButton = nullptr;

	void SetFontColor(TColor Color) override;
	void Show() override;
	void OkClick();
	// The text of a changed declaration (39/11), for the guild and social windows.
	void RevDeclaration(std::string_view Text);
	// The memo's whole text as sent, line breaks included.
	std::string DeclarationText() const;
};

extern TJarvo_ChangeDeclareForm *Jarvo_ChangeDeclareForm;

} // namespace orvel
