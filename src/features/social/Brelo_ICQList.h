// The friend list window TBrelo_ICQList (friends, mail, rankings and social): the friends
// five to a page with name, level, element and online state, the player's own online
// state menu, friend requests and removals, and, for a guild member, a guild tab listing
// the guild's members. TBrelo_ICQFuncJoin is the hidden panel that stamps the arrival of
// the last friend mail.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/social/FriendTable.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

inline constexpr int kFriendRows = 5;

class TBrelo_ICQList : public TJarvo_FixedForm {
public:
	TBrelo_ICQList();
	~TBrelo_ICQList() override;

	std::uint8_t FriendPage = 0;
	std::uint8_t GuildPage = 0;
	std::uint8_t Layout = 0; // 0 "form_Mail", 1 "form_Mailplus" with the tabs
	std::int32_t RowYOffset = 0;
	std::uint8_t Tab = 0; // 0 friends, 1 guild
	std::array<bool, kFriendRows> RowOnline {};
	std::array<TRect, kFriendRows> LevelHintRects {};
	std::uint8_t OwnState = 0; // what 5/7 sends: 0 online, 1 away, 2 busy
	std::uint8_t StateMenuOpen = 0;
	std::int32_t RequesterId = 0;
	std::uint8_t RequestAnswer = 0; // 1 accept, 2 refuse, 3 no reply
	std::int32_t RemoveId = 0;
	double BlinkStart = 0;
	double BlinkInterval = 800.0;
	std::uint8_t BlinkFrame = 0;
	std::uint8_t TextStyle = 0;

	std::array<TJarvo_FixedButton *, 4> StateButtons {};
	std::array<TJarvo_FixedButton *, kFriendRows> RowMailButtons {};
	std::array<TJarvo_FixedButton *, kFriendRows> RowDeleteButtons {};
	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr;
	TJarvo_FixedButton *NextButton = nullptr;
	TJarvo_FixedButton *FriendTabButton = nullptr;
	TJarvo_FixedButton *GuildTabButton = nullptr;
	TJarvo_FixedButton *ArmyMailAllButton = nullptr;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// ---- The list.
	void RefreshList();
	void RefreshFriendPage();
	void RefreshGuildPage();
	void SetPageLayout(std::uint8_t ALayout);
	// Shows a hidden window and hides a shown one; once shown the chat bar stops blinking.
	void ToggleVisible();
	void SelectTab(std::uint8_t ATab);
	void NextPage();
	void PrevPage();
	// Rows of the current tab and the last page index they fill.
	int LastPage() const;
	// Clicking a row's figure makes that row's player the whisper target.
	void WhisperRow(int Row);
	void StateButtonClick(std::int32_t ButtonTag);

	// ---- Friends and requests.
	void AddFriendFromMenu();
	void DeleteFriendClick(int Row);
	// Sends 14/4 for RemoveId.
	void ConfirmRemoveFriend();
	// 14/2 from another player.
	void ShowFriendRequest(std::int32_t Id);
	void AcceptFriendRequest();
	void RefuseFriendRequest();
	void FriendRequestTimedOut();
	// 14/3 result 1: fills a new entry from the player's world-player record.
	void AddFriend(std::int32_t Id);
	// 14/4: the friend left the list.
	void RemoveFriend(std::int32_t Id);
	// A player's new level (8/3) or job (5/23); only grouped servers keep them in the list.
	void SetFriendLevel(std::int32_t Id, std::int32_t Value);
	void SetFriendJob(std::int32_t Id, std::int32_t Value);
	// The guild tab's mail to every member, for the guild's officers.
	void ArmyMailAllClick();
	// Surface loss: nothing of the list is kept off screen (the guild emblem is drawn
	// straight onto the screen each frame).
	void RestoreSurfaces() { }
	// The player's guild emblem on the first guild page.
	void DrawGuildEmblem() const;

	// The guild member slot or friend entry the row shows on the current tab.
	int RowEntry(int Row) const;

private:
	std::int32_t pics_[9] {};
	std::array<std::int32_t, 5> elementPics_ {};
	void PlaceRowButtons(std::int32_t MailY, std::int32_t DeleteY);
	void DrawRows();
	void DrawMailBlink();
	void DrawPageNumbers(std::int32_t X, std::int32_t Y, int Page, int Last);
};

class TBrelo_ICQFuncJoin : public TJarvo_Form {
public:
	TBrelo_ICQFuncJoin();
	~TBrelo_ICQFuncJoin() override;
	double ArrivalTick = 0;
	double ArrivalInterval = 200.0;
	void MarkArrival();
};

extern TBrelo_ICQList *Brelo_ICQList;
extern TBrelo_ICQFuncJoin *Brelo_ICQFuncJoin;

// The friend list's lines of the state dump: the friends and, while the window is shown,
// its page with each row's online state.
std::string DescribeFriends();

} // namespace orvel
