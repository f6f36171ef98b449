// The event calendar `TWenki_ActivityForm` and its detail window `TWenki_ActivitySubInfo`
// (events, quests and story scenes): the server's timed activities with their times and
// states, five lines a page, and the trip to an activity (88/14) with the walk up to its
// NPC once the server names it again. All data comes from 88/18 and 88/19.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_SelectText;
namespace net {
class BodyReader;
}

// One activity as the server sends it (190 bytes).
struct rActivityRec {
	static constexpr std::size_t Size = 190;
	std::uint8_t Weekday = 0; // 1..7 weekly, 0 on a date
	std::string Name; // at most 16
	std::uint8_t Kind = 0; // 21 lucky star, 27 a second special kind
	std::uint16_t StartTime = 0; // hours x 100 + minutes
	std::uint16_t Duration = 0; // minutes
	std::uint16_t MapNo = 0; // 63251 the guild base
	std::uint16_t NpcSlot = 0;
	std::int32_t Date = 0; // year x 10,000 + month x 100 + day
	std::string Description; // at most 150
	std::uint8_t State = 0; // 0 soon, 1 ongoing, 2 over, 255 on hold
	std::uint8_t LevelLimit = 0;
	std::uint16_t MarkId = 0;
};

// Reads one record at offset `at` of the body.
rActivityRec ReadActivityRec(const net::BodyReader &body, std::size_t at);
// The refusal of a trip to an activity in this state, nullptr when it may be joined.
const char *ActivityStateRefusal(std::uint8_t state);
// The calendar's line of an activity in its present state.
std::string ActivityLine(const rActivityRec &a);

inline constexpr std::uint16_t kGuildBaseMap = 63251;
// The guild base's place name and the refusal of a guild trip without a guild, Big5 as the
// font draws them.
inline constexpr std::string_view kGuildBasePlace = "\xAD\x78\xB9\xCE\xBE\xDA\xC2\x49";
inline constexpr std::string_view kGuildTripRefusal
    = "\xA4\xA3\xB2\xC5\xA6\x58\xB0\xD1\xA5\x5B\xA6\xB9\xAC\xA1\xB0\xCA\xB8\xEA\xAE\xE6";
inline constexpr std::uint8_t kLuckyStarActivity = 21;

class TWenki_ActivityForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kEntries = 100;

	explicit TWenki_ActivityForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_ActivityForm() override;

	std::array<rActivityRec, kEntries + 1> Activities {}; // 1..100
	std::uint8_t ActivityCount = 0;
	std::array<std::uint8_t, kEntries + 1> Rows {}; // line 1..100 -> activity
	std::uint8_t SelectedRow = 0;
	std::uint8_t PageCount = 1, CurrentPage = 1;
	static constexpr std::uint8_t RowsPerPage = 5;
	std::uint8_t ShownWeekday = 0;
	std::array<std::uint8_t, kEntries + 1> Flashed {};
	std::uint8_t NearestActivity = 0;
	std::uint8_t LuckyActivity = 0, LuckyFound = 0;
	std::uint8_t WalkToNpc = 0, WalkActivity = 0;
	std::string GoRequest; // the body tail of the next 88/14
	// The world event announcements write the shown location while the state is '2'.
	char LocationState = 0;
	std::uint16_t ShownLocation = 0;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr, *GoButton = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	TJarvo_SelectText *List = nullptr;

	// 88/18, 88/19 and 88/20; an index or count above 100 raises the range error.
	void ReceiveList(const net::BodyReader &body);
	void ReceiveStates(const net::BodyReader &body);
	void ReceiveWalkTarget(const net::BodyReader &body);
	// 88/26: the calendar's notices; 4 shows the calendar.
	void ReceiveNotice(std::uint8_t reason);
	void ClearFlashed() { Flashed.fill(0); }

	void Show() override;
	void Draw() override;
	// The walk up to the activity's NPC runs in every frame, shown or not.
	void Paint(TJarvo_HInputDevice &Input) override;
	bool PaintsWhileHidden() const override;
	void SelectRow(std::int32_t r);
	void RowDoubleClick(std::int32_t r);
	void GoToClick();
	void GoToEvent();
	void PageDown();
	void PageUp();
	// The activity of line SelectedRow, nullptr when none.
	const rActivityRec *SelectedActivity() const;
	std::string PageText() const;

private:
	bool RefuseByState(const rActivityRec &a) const;
	void GuildPath();
	void WalkStep();
};

class TWenki_ActivitySubInfo : public TJarvo_FixedForm {
public:
	explicit TWenki_ActivitySubInfo(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_ActivitySubInfo() override;

	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	TJarvo_FixedButton *GoButton = nullptr, *TeleportButton = nullptr;
	std::uint16_t ActivityIndex = 0;

	void ShowActivity(std::uint16_t Index);
	void Draw() override;
	void GoToClick();
	void GoToEvent();
	// The place text of the shown entry ("" for none); shows or hides the buttons.
	std::string PlaceText();
	static std::string LevelText(std::uint8_t limit);
};

extern TWenki_ActivityForm *Wenki_ActivityForm;
extern TWenki_ActivitySubInfo *Wenki_ActivitySubInfo;

// The state dump's lines of the calendar and its detail window.
void DescribeActivityWindows(std::string &out);

} // namespace orvel
