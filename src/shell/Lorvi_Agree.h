// The shell's two in-game text windows (client shell): the agreement text window
// TLorvi_Agree ("Use contract", read once from "txt\Agree1.dat" or "txt\Agree1.txt") and
// the officer view TLorvi_OfficerView, the frame of an officer list that this game
// creates and clears but never fills.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class ManagerObject;
class TJarvo_Memo;
class TJarvo_ScrollButton;
class TJarvo_SelectText;
class TJarvo_SelectTextPlus;

// The lines of the agreement data file: records of a length byte and that many text
// bytes, each exclusive-or the agreement key; reading stops when at most one unread byte
// is left, and a record cut short by the end of the file ends the text after the lines
// read before it.
std::vector<std::string> ReadAgreementRecords(std::string_view bytes);

class TLorvi_Agree : public TJarvo_Form {
public:
	explicit TLorvi_Agree(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_FixedButton *BtnClose = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_Memo *TitleMemo = nullptr;
	TJarvo_Memo *TextMemo = nullptr;
	TJarvo_Button *BtnTurnOff = nullptr;
	TJarvo_panel *TextPanel = nullptr;

	// The "Turn off" button: hides the window.
	void TurnOffClick();

private:
	void LoadText();
};

struct TOfficerMember {
	std::int32_t NpcId = 0;
	std::string Name; // at most 14 characters
	std::string Text; // at most 240 characters
	std::uint8_t Flag = 0;
};

class TLorvi_OfficerView : public TJarvo_Form {
public:
	static constexpr int MemberCount = 801;
	static constexpr int MemberByteCount = 101;

	explicit TLorvi_OfficerView(TJarvo_GrBasic *AParent = nullptr);
	~TLorvi_OfficerView() override;

	std::int32_t PageCount = 0;
	std::int32_t CurrentPage = 0;
	std::int32_t IconListPic = -1;
	std::int32_t IconDescribePic = -1;
	TJarvo_Memo *NameLine = nullptr;
	TJarvo_Memo *PageLine = nullptr;
	TJarvo_SelectText *OfficerList = nullptr;
	TJarvo_SelectTextPlus *DescriptionList = nullptr;
	TJarvo_ScrollButton *ListScrollBar = nullptr;
	TJarvo_ScrollButton *DescScrollBar = nullptr;
	TJarvo_FixedButton *BtnClose = nullptr;
	TJarvo_FixedButton *BtnLeft = nullptr;
	TJarvo_FixedButton *BtnRight = nullptr;
	// Members 1..801 at [0..800]; member n's bit is bit 7 - (n - 1) mod 8 of byte (n - 1) div 8.
	std::array<TOfficerMember, MemberCount> Members {};
	std::array<std::uint8_t, MemberByteCount> MemberBits {};
	std::unique_ptr<ManagerObject> Portrait; // the figure of the chosen officer
	bool PortraitShown = false;

	// Clears every member's flag and bit, both lists, the name line and the portrait.
	void Clear();
	// Members outside 1..801 are ignored.
	void SetMemberFlag(std::int32_t Number, bool Value);
	bool MemberBit(std::int32_t Number) const;
	// A click on the officer list: empties the name line and the description.
	void ShowOfficer(std::int32_t Index);
	void PageUpClick();
	void PageDownClick();
	// The officer data has no source in this game: these do nothing.
	void LoadOfficers() { }
	void UpdateMember(std::int32_t MemberId, std::uint8_t Flag)
	{
		(void)MemberId;
		(void)Flag;
	}
	std::int32_t FindMember(std::string_view Name) const
	{
		(void)Name;
		return 0;
	}
	void Draw() override { }
};

// Registers the two window classes with the window class registry.
void RegisterShellWindowClasses();

} // namespace orvel
