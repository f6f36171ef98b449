// The wedding's guest windows (friends, mail and social): the invitation window
// `TJarvo_WeddingFriendList` that mails an invitation to ticked guild members and
// friends, the invitation card `TJarvo_Invatation`, the couple list `TJarvo_CoupleList`
// and the cash gift window `TJarvo_CashGiftForm` that gives gold to a couple.
// The wedding NPC's scripts are meant to open the invitation list and the couple list, but
// no event result and no server message names either window (the results of kinds 0 to 31
// and kind 45 were searched), so nothing in the client opens them yet, nor the cash gift
// behind the couple list; their closing still answers the event's window wait.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_Memo;
class TJarvo_SelectText;
class TJarvo_ScrollButton;

class TJarvo_WeddingFriendList;
class TJarvo_Invatation;
class TJarvo_CoupleList;
class TJarvo_CashGiftForm;
extern TJarvo_WeddingFriendList *Jarvo_WeddingFriendList;
extern TJarvo_Invatation *Jarvo_Invatation;
extern TJarvo_CoupleList *Jarvo_CoupleList;
extern TJarvo_CashGiftForm *Jarvo_CashGiftForm;

class TJarvo_WeddingFriendList : public TJarvo_Form {
public:
	static constexpr std::size_t kTickRows = 15;
	static constexpr std::size_t kLists = 3; // 0 guild members, 1 friends, 2 others

	TJarvo_WeddingFriendList();
	~TJarvo_WeddingFriendList() override;

	std::array<std::vector<std::string>, kLists> Names;
	std::array<std::vector<std::uint8_t>, kLists> Ticks;
	std::array<std::vector<std::int32_t>, 2> Ids;
	std::vector<std::pair<std::int32_t, std::string>> Others; // world players added by name
	std::uint8_t CurrentTab = 0;
	std::array<TJarvo_Button *, 4> Tabs {};
	TJarvo_SelectText *List = nullptr;
	TJarvo_ScrollButton *ListBar = nullptr;
	std::int32_t TickTop = 0; // the list's top line the ticks were set for
	std::array<TJarvo_FixedButton *, kTickRows> TickButtons {};
	TJarvo_Memo *InvitationText = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	std::string OthersBody; // the count, ids and text of the others list

	void Show() override;
	void Hide() override;
	void Draw() override;
	void FillList(std::size_t list);
	void SelectTab(std::uint8_t tab);
	void RefreshTicks();
	void ToggleTick(std::size_t row);
	void AddByName();
	void SendInvitations();
};

class TJarvo_Invatation : public TJarvo_FixedForm {
public:
	TJarvo_Invatation();
	~TJarvo_Invatation() override;

	std::string Text;
	std::unique_ptr<THuman> Figure;

	void Draw() override;
};

class TJarvo_CoupleList : public TJarvo_Form {
public:
	TJarvo_CoupleList();
	~TJarvo_CoupleList() override;

	TJarvo_SelectText *List = nullptr;
	TJarvo_ScrollButton *ListBar = nullptr;
	std::vector<std::pair<std::int32_t, std::int32_t>> Couples; // groom, bride; one per line

	// No message lists couples: the list shows the couple whose wedding start was last
	// announced (45/20, codes 19 and 29), until "Wedding is over" forgets it.
	struct AnnouncedCouple {
		std::int32_t Groom = 0, Bride = 0;
		std::string Line;
	};
	AnnouncedCouple Announced;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Refresh();
	void ChooseLine(std::int32_t Line);
	void WeddingAnnounced(std::int32_t Groom, std::int32_t Bride, std::string_view GroomName, std::string_view BrideName);
	void WeddingOver();

private:
	void ListAnnounced();
};

class TJarvo_CashGiftForm : public TJarvo_Form {
public:
	static constexpr std::int32_t kAmountDigits = 20;

	TJarvo_CashGiftForm();
	~TJarvo_CashGiftForm() override;

	std::array<TJarvo_Editor *, 2> Amounts {}; // 0 the groom, 1 the bride
	std::int32_t GroomId = 0, BrideId = 0;
	std::string GroomName, BrideName;
	std::int32_t GiftRecipient = 0, GiftAmount = 0; // the body of 45/2

	void Open(std::int32_t Groom, std::int32_t Bride);
	void Give();
	void Draw() override;
};

} // namespace orvel
