// The social window `TJarvo_EmotiomForm` (friends, mail and social): one fixed-picture
// window whose tab row picks the emote page (with its private-settings and minigame side
// pages), the friend list, the marriage page and the guild page. Built here are the frame
// with its tabs and page openers and the emote page: 24 emotes, 24 actions, nine hot-key
// slots and five quick phrases kept per character in the hot-key file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/social/EmblemPainter.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TJarvo_Editor;
class TJarvo_Memo;
class TJarvo_FixedButton;
class TJarvo_panel;

// One entry of the guild battle page, as 39/68 carries it (49 bytes).
struct rGuildBattleEntry {
	std::uint32_t EntryId = 0;
	std::uint32_t GuildId = 0; // 0: an empty entry
	std::uint8_t KindByte = 0;
	std::string GuildName; // all 14 characters as sent
	std::uint8_t SpareByte = 0;
	std::uint8_t Line1 = 0;
	std::int32_t Line3 = 0;
	std::uint8_t Line2 = 0;
	std::int32_t EchoValue = 0;
	std::string LeaderName;
	std::uint8_t Level = 0;
};
inline constexpr std::size_t kGuildBattleEntryBytes = 49;

// An emote, action or hot-key slot picture; its picture index is looked up by name when
// it is next drawn (-1 until then).
class TEmotionImage : public TJarvo_Component {
public:
	explicit TEmotionImage(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t SlotNumber = 0;
	std::string ImageName;
	std::int32_t ImageIndex = -1;
	// The strip of 32-pixel frames plays while the pointer rests on the icon.
	std::uint8_t Frame = 1;
	std::uint32_t LastStepTime = 0;
	bool Hovered = false;
	static constexpr std::uint32_t kStepInterval = 200;

	// The frame shown after a paint pass: idle strips of three or more frames show frame 2,
	// shorter ones frame 0.
	static std::uint8_t IdleFrame(std::uint8_t frame, std::int32_t frames, bool hovered);
	// Under the pointer, one step once more than the interval passed since the last.
	static std::uint8_t PlayFrame(std::uint8_t frame, std::int32_t frames, std::uint32_t now, std::uint32_t &last);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void SetImage(std::string_view name, std::int32_t left, std::int32_t top);
};

// The hot-key file's content: nine slots, five phrases and the heart switch.
struct HotKeyFileData {
	std::array<std::int32_t, 10> SlotNumber {}; // index 0 unused
	std::array<std::int32_t, 10> SlotKind {};
	std::array<std::string, 6> Phrases {}; // index 0 unused
	bool HasHeart = false;
	bool Heart = false;
	std::int32_t SlotsRead = 0; // slots read whole
	std::int32_t PhrasesRead = 0;
};

inline constexpr std::size_t kHotKeyFileBytes = 223;
inline constexpr std::size_t kQuickPhraseChars = 29;

std::string HotKeyFileName(std::int32_t playerId);
HotKeyFileData DecodeHotKeyFile(std::string_view bytes);
// The file's slots, phrases and heart switch, nothing when it is missing; a file shorter
// than 222 bytes or longer than 223 is logged once.
std::optional<HotKeyFileData> ReadHotKeyFile(std::string_view name);
std::string EncodeHotKeyFile(const HotKeyFileData &data);
// The character motion of action n (1..24).
std::uint8_t ActionMotion(std::int32_t n);

class TJarvo_EmotiomForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kEmotes = 24;
	static constexpr std::int32_t kSlots = 9;
	static constexpr std::int32_t kPhrases = 5;
	static constexpr std::int32_t kFriendSlots = 51;
	static constexpr std::int32_t kMemberRowsOfFriends = 5;

	TJarvo_EmotiomForm();
	~TJarvo_EmotiomForm() override;

	// ---- The frame.
	std::int32_t SocialPage = 2;
	std::uint8_t GuildPageOpen = 0;
	std::uint8_t GamePageOpen = 0; // set by the minigame page's opener, cleared by the minimap's close
	std::uint8_t GuildTab = 0;
	std::uint8_t ProfileChanged = 0;
	std::array<std::uint8_t, kFriendSlots> FriendPresence {};
	std::array<std::uint8_t, kFriendSlots> GuildPresence {};
	std::int32_t FriendMarkCount = 0;
	std::array<std::uint8_t, 11> RideMarks {}; // partner slots 1..10
	TJarvo_Memo *GuildRulesMemo = nullptr; // the guild rules on the information tab
	TJarvo_FixedButton *FriendTab = nullptr;
	TJarvo_FixedButton *EmoteTabA = nullptr, *EmoteTabB = nullptr;
	TJarvo_FixedButton *GuildTabA = nullptr, *GuildTabB = nullptr;
	TJarvo_FixedButton *EmoteSubButton = nullptr, *PrivateSetSubButton = nullptr, *GameSubButton = nullptr;
	TJarvo_FixedButton *FriendListSubButton = nullptr, *MarrySubButton = nullptr;

	// ---- The emote page.
	std::array<std::int32_t, kSlots + 1> SlotKind {};
	std::array<TEmotionImage *, kSlots + 1> SlotImages {};
	std::array<TEmotionImage *, kEmotes + 1> EmoteImages {};
	std::array<TEmotionImage *, kEmotes + 1> ActionImages {};
	std::array<TJarvo_FixedButton *, kPhrases + 1> PhraseButtons {};
	std::array<TJarvo_Editor *, kPhrases + 1> QuickPhrase {};
	std::array<std::string, kPhrases + 1> LastPhrase {};
	std::array<std::int32_t, 10> ShortcutTags {};
	std::uint8_t ExpressionCode = 0;
	std::int32_t PickedEmote = 0, PickedAction = 0, PickedSlot = 0;
	bool EmotePicked = false, ActionPicked = false, SlotPicked = false;
	std::uint8_t HeartSwitch = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void ToggleVisible();
	// Opens the marriage card where the window stands and hides the window (page 4).
	void MarryClick();

	void OpenEmotePage();
	void OpenFriendTab();
	void OpenGuildPage();
	void OpenPrivateSetPage();
	void OpenGamePage();
	void ShowFriendList();
	void HideFriendWidgets();
	void HideEmoteWidgets();
	void ResetPresence();
	// A friend entry k of the last one removed: the later states move down, the last is
	// offline again.
	void RemoveFriendStates(std::int32_t k, std::int32_t last);
	// 14/9: entries of a 32-bit id and a presence byte.
	void ReceiveFriendPresence(std::string_view Data);

	void EmoteClick(std::int32_t n);
	// False when the player may not act now (nothing done, nothing picked).
	bool ActionClick(std::int32_t n);
	void UseEmoteSlot(std::int32_t i);
	void UseQuickPhrase(std::int32_t i);
	void LoadHotKeys();
	void ClearHotKeys();
	void SaveHotKeys();
	void SaveShortcutTags();
	// A release over slot i: a press on the same slot uses it.
	void DropOnSlot(std::int32_t i);
	// Any release of the left button at a screen point: a dragged emote or action is used and
	// fills the slot there, a dragged slot moves there or, off the bar, is removed.
	void ReleaseDrag(std::int32_t x, std::int32_t y);
	// The slot 1..9 whose drop area holds a screen point, 0 none.
	std::int32_t SlotAt(std::int32_t x, std::int32_t y) const;
	void ClearPicked() { EmotePicked = ActionPicked = SlotPicked = false; }
	static bool IsEmoteKey(std::uint16_t, std::uint32_t) { return false; }
	// The idle step: slot 9 fires once its picture was drawn since the last load.
	void UseIdleSlot();

	// ---- The friend page: the friend table five to a page, the player's own presence and
	// the profile line above the rows.
	std::int32_t FriendPage = 1;
	std::int32_t FriendPageCount = 1;
	std::array<std::uint8_t, kMemberRowsOfFriends + 1> FriendRowMarked {};
	std::array<std::int32_t, kMemberRowsOfFriends + 1> RowPresence {};
	std::int32_t MailBlinkCount = 0, MailBlinkPhase = 0;
	struct FriendRow {
		TJarvo_panel *Element = nullptr, *Presence = nullptr, *Mail = nullptr, *GreyMail = nullptr, *Career = nullptr;
		TJarvo_Editor *Name = nullptr, *Info1 = nullptr, *Info2 = nullptr;
		TJarvo_FixedButton *Mark = nullptr;
	};
	std::array<FriendRow, kMemberRowsOfFriends + 1> FriendRows {};
	TJarvo_FixedButton *FriendPrev = nullptr, *FriendNext = nullptr;
	TJarvo_FixedButton *SendMailButton = nullptr, *RemoveButton = nullptr;
	TJarvo_FixedButton *PresenceCheck1 = nullptr, *PresenceCheck2 = nullptr;
	std::uint8_t PresenceOnline = 1, PresenceBusy = 0;
	// The friend table index a row shows on the current page, -1 for none.
	std::int32_t FriendRowIndex(std::int32_t r) const;
	void RefreshFriendRows();
	void FriendPagePrev();
	void FriendPageNext();
	void RowMarkClick(std::int32_t r);
	void FriendPageArrowDone();
	void CountFriendMarks();
	void ClearRowMarks();
	void SendMailClick();
	void DeleteFriendsClick();
	void RemoveMarkedConfirmed();
	void RowMailClick(std::int32_t r);
	// A double click on row r's figure (0..4) whispers to that friend.
	void WhisperFriendRow(std::int32_t r);
	void PresenceOnlineClick();
	void PresenceBusyClick();
	void SetOwnPresence(std::int32_t i);
	static std::int32_t FriendIndexOfId(std::int32_t id);
	void DblClick() override;
	void DescribeFriendPage(std::string &out) const;

	// ---- The profile: the friend page's top line and the private-settings page.
	struct OwnProfileRec {
		std::string Text;
		std::uint8_t Choice = 0, YearByte = 0, Month = 0, Day = 0, Heart = 0;
	};
	OwnProfileRec OwnProfile; // the player record's profile fields
	TJarvo_Editor *ProfileText = nullptr, *YearField = nullptr, *MonthField = nullptr, *DayField = nullptr;
	TJarvo_FixedButton *ProfileOk = nullptr, *ProfileCancel = nullptr;
	std::array<std::string, 4> ConfirmedTexts {}; // text, year, month, day
	std::uint8_t ProfileChoice = 0, ConfirmedChoice = 0;
	std::array<std::uint8_t, 5> ChoiceMarked {};
	std::array<TJarvo_FixedButton *, 5> ChoiceButtons {};
	TJarvo_FixedButton *HeartButton = nullptr;
	TJarvo_panel *SunSignPanel = nullptr;
	// The private-settings page's element and career icons, set on each draw.
	TZello_ElementIconPanel *ProfileElementIcon = nullptr;
	TJarvo_panel *ProfileCareerIcon = nullptr;
	std::uint8_t SunSign = 0;
	std::uint8_t HeartNumber = 0;
	std::uint8_t DateComplete = 0;
	std::uint8_t HeartPhase = 0;
	double LastBeat = 0;
	std::array<std::int32_t, 10> RankValues {}; // rows 1..9; 2147483647 none
	std::array<TJarvo_panel *, 10> RankRows {};
	void LoadProfile();
	void ComputeSunSign();
	// Clamps the date fields to the calendar and to today (the platform clock).
	void ClampBirthDate();
	void DateFieldChanged();
	void ChoiceClick(std::int32_t i);
	void HeartSwitchClick();
	void ProfileOkClick();
	void ProfileCancelClick();
	void ConfirmProfileFields();
	// One heart step: the heart number and, for the nearest match, the beat; true when the
	// heart picture is to be drawn.
	bool HeartBeatStep();
	// The heart number of a profile: 0..9, 255 for a year below 1900.
	static std::uint8_t HeartNumberOf(std::int32_t year, std::int32_t month, std::int32_t day, std::uint8_t sign,
	    std::uint8_t choice, std::int32_t playerId, std::size_t nameLength);
	void DrawPrivateSettings();
	// ---- The game page and the player's ranking places.
	std::array<TJarvo_FixedButton *, 5> GameButtons {};
	void CreateGameTab();
	void ShowGameButtons(bool shown);
	void GameButtonClick(std::int32_t tag);
	// 84/3: nine places, one per ranking, the sub-code first.
	void ReceivePrivateRanks(std::string_view Payload);
	// The sun sign 1..12 of a month and day.
	static std::uint8_t SunSignOf(std::int32_t month, std::int32_t day);

	// ---- The guild tab: six pages (1 information, 2 members, 3 emblem painter, 4 notice
	// board, 5 alliance, 6 battles), page 2's rows and page 6's entries.
	static constexpr std::int32_t kMemberRows = 5;
	static constexpr std::int32_t kListedSlots = 103;
	std::uint8_t GuildPageNo = 1;
	std::int32_t MemberPage = 1;
	std::int32_t MemberPageCount = 1;
	std::int32_t ListedCount = 0;
	std::array<std::int32_t, kListedSlots + 1> ListedIndex {};
	std::array<std::uint8_t, kMemberRows + 1> RowChecked {};
	std::array<std::int32_t, kMemberRows + 1> RowState {};
	std::int32_t CheckedCount = 0;
	std::uint8_t CheckAllOn = 0;
	std::int32_t KickIndex = 0;
	std::int32_t LeaderTargetId = 0;
	std::int32_t BlinkCounter = 0, BlinkPhase = 0;
	std::array<rGuildBattleEntry, 4> GuildBattleEntries {};
	std::string BattleRefreshText;
	std::uint8_t StrongholdFlag1 = 0, StrongholdFlag2 = 0;
	struct MemberRow {
		TJarvo_panel *StateIcon = nullptr;
		TJarvo_Editor *Name = nullptr, *ShortText = nullptr, *Rank = nullptr;
		TJarvo_panel *JobIcon = nullptr, *MailIcon = nullptr, *GreyMail = nullptr, *ElementIcon = nullptr;
		TJarvo_FixedButton *Check = nullptr, *Contribution = nullptr;
	};
	std::array<MemberRow, kMemberRows + 1> MemberRows {};
	TJarvo_FixedButton *CheckAllBox = nullptr;
	TJarvo_FixedButton *MemberPrev = nullptr, *MemberNext = nullptr;
	std::array<TJarvo_FixedButton *, 7> GuildPageButtons {}; // pages 1..6
	// The tab's buttons and their grey twins by picture name.
	std::array<TJarvo_GrBasic *, 20> GuildTabWidgets {};

	void ShowGuildPage(std::uint8_t page);
	// Entering the world, among the window resets: the guild page rebuilt on its tab (page 1
	// asks for the war list), the battle tab's refresh flagged; the window stays hidden on the
	// friend list the entry opened, which its next Show brings back over the rebuilt page.
	void EnterWorldGuildPage();
	std::uint8_t FriendTabDue = 0; // set by that rebuild, cleared by Show and the friend list
	void ShowGuildPageButtons();
	void MarkGuildPageButton(std::int32_t page);
	void HideGuildPageWidgets();
	// The listed members and the page count (every frame, also read by the actions).
	void ListMembers();
	std::int32_t RowMember(std::int32_t row) const;
	void DrawMemberPage();
	void MemberPageArrow(std::int32_t step);
	void ToggleMemberCheck(std::int32_t Row);
	void ToggleCheckAll();
	// Row r's mail icon: that member's next guild mail, else a new mail to him.
	void MailMemberClick(std::int32_t Row);
	void EditPermissionsClick();
	void GiveLeaderClick();
	void KickClick();
	void ConfirmGiveLeader();
	void ConfirmKickOne();
	void ConfirmKickChecked();
	void KickMemberAt(std::int32_t Index);
	void UncheckRows();
	// Entering the world: the member rows unmarked with no check picture, the check-all off.
	void ResetGuildRowMarks();
	void ReceiveMemberStates(std::string_view Payload);
	void SetMemberState(std::int32_t PlayerId, std::uint8_t State);
	void SetMemberLevel(std::int32_t PlayerId, std::int32_t Level);
	void SetMemberJob(std::int32_t PlayerId, std::int32_t Job);
	// Row r's contribution button: that member in the contribution window.
	void ContributionClick(std::int32_t r);
	// The battle page's mail icon: a letter to entry 1's leader.
	void MailBattleLeader();
	void ClearBattleEntries();
	void ReceiveBattleEntries(std::string_view Payload);
	void RequestBattleRefresh();
	void DrawBattlePage();
	bool GuildBattleListsOwnGuild() const;
	// ---- The battle page's buttons, the guild-war schedule and the group mail.
	std::uint8_t BattleRefreshPending = 0; // set by 70/17 and by entering the world
	std::uint8_t FortBuildRight = 0;
	TJarvo_FixedButton *EnterBattleButton = nullptr, *FortBuildButton = nullptr, *MercButton = nullptr;
	TJarvo_panel *BattleMailIcon = nullptr;
	TJarvo_GrBasic *EnterBattleGrey = nullptr, *FortBuildGrey = nullptr, *MercGrey = nullptr;
	void SetupGuildBattleButtons();
	void GuildGroupMailClick();
	void ShowGuildWarSchedule();
	void GuildBuildBarredClick();
	void GuildMercBarredClick();
	// Shows or hides the mercenary summon window.
	void CallMercenaryClick();
	void EnterGuildBattleClick();
	void EnterGuildBattleConfirmed();
	// The schedule of a weekday 1..7, a start (hours x 100 + minutes) and a length in minutes:
	// "620:00-21:00"; weekday 0 gives nothing.
	static std::string GuildWarScheduleText(std::uint8_t weekday, std::uint16_t start, std::uint16_t length);
	// The member index of the one selected member, or minus the number selected.
	std::int32_t PermissionTarget = 0;
	// ---- The emblem painter (guild page 3).
	TEmblemPainter Painter;
	// Set while the painter's own upload goes out, so 39/18 carries its picture.
	bool EmblemUploadPending = false;
	std::array<TJarvo_FixedButton *, 5> EmblemToolButtons {}; // by tool number
	std::vector<TJarvo_GrBasic *> EmblemWidgets;
	void SetEmblemTool(std::uint8_t tool);
	void EmblemUpload();
	void EmblemSave();
	void EmblemLoadList();
	void LoadGuildIconFiles();
	void DrawEmblemPage();
	// ---- The information page (page 1) and the guild actions.
	// The next click on a player is a guild invitation (the main window's cursor 18); set
	// by the wiring.
	std::function<void()> StartInvitePick;
	void DrawGuildInfo();
	// The stronghold, leave and invite buttons by post; invite also by the invite right.
	void ShowTripLeaveInviteButtons(bool inviteByPost);
	void SetGuildNotice(std::string_view Text);
	void StartInvite();
	void ShowMyAuthority();
	void AskLeaveGuild();
	void AskDisbandGuild();
	void ToggleNoticeEditor();
	void GoToStronghold();
	// ---- The guild notice page (page 4): the guild board's rows and its four buttons.
	std::vector<TJarvo_GrBasic *> NoticePageWidgets;
	void DrawNoticePage();
	void HighlightNoticeRow();
	// The board row 1..6 under a screen point, 0 none.
	std::int32_t NoticeRowAt(std::int32_t X, std::int32_t Y) const;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// The guild page's text for the state dump.
	void DescribeGuildTab(std::string &out) const;

private:
	void BuildGuildTab();
	void BuildEmblemPage();
	void BuildNoticePage();
	void BuildBattleButtons();
	void ShowBattleButtons(bool shown);
	std::int32_t ScreenX() const { return GetScreenPos().X; }
	std::int32_t ScreenY() const { return GetScreenPos().Y; }
	TJarvo_GrBasic *GuildTabWidget(std::string_view picture) const;
	void ShowTabWidget(std::string_view picture, bool shown);
	void BuildEmotePage();
	void BuildFriendPage();
	void BuildProfileWidgets();
	void ShowFriendPageWidgets(bool shown);
	void SetPagePicture(std::string_view name);
	// The window's Show reads the file again when it exists.
	void ReloadHotKeysIfPresent();
	void SetTabRow(int page);
	void LayoutTabs();
	void ShowEmoteWidgets(bool shown);
	void PlaceSlot(std::int32_t i);
	void ApplyHotKeys(const HotKeyFileData &data);
	void RunEmote(std::int32_t n);
	bool InGuild() const;
};

extern TJarvo_EmotiomForm *Jarvo_EmotiomForm;

// The profile fields of a kind-3 own character record: the text after the name, then the
// choice and the birth date bytes; none for a record cut short before them.
std::optional<TJarvo_EmotiomForm::OwnProfileRec> ReadOwnProfile(net::BodyReader &body);

} // namespace orvel
