// The social window's profile: the profile text, the birth date and the choice on the
// friend page and the private-settings page, the sun sign and the heart matching.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "features/social/SocialWidgets.h"
#include "hud/StatusValues.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

using social_widgets::SetCheckPicture;
using social_widgets::SetPanelPicture;

// Edits the player's profile in three layers: OwnProfile as last stored, the edit fields on
// screen, and the confirmed copies that Cancel returns to. LoadProfile fills the fields from
// OwnProfile, and ProfileOkClick checks them, confirms them, writes them back and sends the text
// and the bytes as separate messages. BuildProfileWidgets must run before the other methods, which
// use the widgets unchecked. HeartBeatStep derives the heart number and times the beating picture;
// DrawPrivateSettings paints the player's card and ranks.
constexpr std::uint8_t kProfileMsgKind = 10, kProfileTextSub = 1, kProfileBytesSub = 2;
constexpr std::size_t kProfileChars = 14;
// Marks a rank value that has not been filled in; DrawPrivateSettings hides such rows.
constexpr std::int32_t kNoRank = 2147483647;
constexpr std::int32_t kHeartBeatFrame = 40;
constexpr TColor kProfileWhite = 0xFFFFFF;

// The number a field holds, 0 for an empty or non-numeric one.
std::int32_t FieldNumber(const TJarvo_Editor *e)
{
	std::int32_t v = 0;
	const std::string &t = e->Text;
	// The result is not looked at because v stays 0 when no number can be read or it overflows.
	// Digits before other characters still count: "12a" gives 12.
	std::from_chars(t.data(), t.data() + t.size(), v);
	return v;
}

TJarvo_Editor *DateEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t chars)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("", x, y, w, 15);
	e->CharFilter = 1;
	e->SetMaxLength(chars);
	e->FontColor = kProfileWhite;
	return e;
}

void SetField(TJarvo_Editor *e, std::int32_t v) { e->SetText(std::to_string(v)); }

constexpr bool IsLeapByFour(std::int32_t year) { return year % 4 == 0; }

} // namespace

// Walks the message body up to the profile part. The fields have to be read in this order, since
// the counted lists and the strings before the profile give it no fixed offset.
std::optional<TJarvo_EmotiomForm::OwnProfileRec> ReadOwnProfile(net::BodyReader &body)
{
	try {
		body.Seek(1);
		body.Skip(24); // id, figure bytes, map, place, pictures, the two look codes
		// A count byte leads each list: counts of 2 and 1 skip 8 bytes here and 3 on the next
		// line.
		body.Skip(static_cast<std::size_t>(body.ReadU8()) * 4);
		body.Skip(static_cast<std::size_t>(body.ReadU8()) * 3);
		body.Skip(7); // arena, state, job
		body.ReadStr8(); // the name
		TJarvo_EmotiomForm::OwnProfileRec rec;
		const std::string_view text = body.ReadStr8();
		rec.Text = std::string(text.substr(0, std::min(text.size(), kProfileChars)));
		// The four bytes of choice, year, month and day are present together or the record is
		// refused.
		if (body.Remaining() < 4) return std::nullopt;
		rec.Choice = body.ReadU8();
		// The year is kept as its distance from 1900, so 95 stands for 1995.
		rec.YearByte = body.ReadU8();
		rec.Month = body.ReadU8();
		rec.Day = body.ReadU8();
		return rec;
	} catch (const net::RangeError &) {
		// A body that ends early gives no record at all rather than a half-filled one.
		return std::nullopt;
	}
}

// Looks up the month's row and picks the sign that starts in it or the one before. March's row is
// 21, 1, 12, so 20 March gives 12 and 21 March gives 1. A month outside 1 to 12 or a day below 1
// gives 0; the upper end of the day is not tested here.
std::uint8_t TJarvo_EmotiomForm::SunSignOf(std::int32_t month, std::int32_t day)
{
	// The first day of each sign by month: the sign that starts in a month, and the day.
	struct Start {
		std::int32_t day;
		std::uint8_t sign, before;
	};
	// Row 0 is a blank so that the month can be the index directly.
	static constexpr Start kStarts[13] { {}, { 21, 11, 10 }, { 20, 12, 11 }, { 21, 1, 12 }, { 21, 2, 1 },
		{ 21, 3, 2 }, { 22, 4, 3 }, { 23, 5, 4 }, { 23, 6, 5 }, { 23, 7, 6 }, { 23, 8, 7 }, { 23, 9, 8 },
		{ 23, 10, 9 } };
	if (month < 1 || month > 12 || day < 1) return 0;
	const Start &s = kStarts[month];
	return day >= s.day ? s.sign : s.before;
}

// Yields a digit from 0 to 9, or 255 for a year before 1900. For 20 May 1990, sign 2, choice 3,
// player id 1234 and a name of 6 bytes: 1990 / 27 is 73 in whole numbers, 73 * 2 * 3 = 438, plus 4
// and 6 makes 448, so the result is 8. With sign or choice 0 only the id's last digit and the name
// length count.
std::uint8_t TJarvo_EmotiomForm::HeartNumberOf(std::int32_t year, std::int32_t month, std::int32_t day,
    std::uint8_t sign, std::uint8_t choice, std::int32_t playerId, std::size_t nameLength)
{
	if (year < 1900) return 255;
	const auto y = static_cast<std::uint32_t>(year);
	// The added 2 keeps the divisor above zero when month and day are both 0.
	const auto divisor = static_cast<std::uint32_t>(month + day + 2);
	const std::uint32_t sum = (y / divisor) * sign * choice + static_cast<std::uint32_t>(playerId % 10)
	    + static_cast<std::uint32_t>(nameLength);
	return static_cast<std::uint8_t>(sum % 10);
}

void TJarvo_EmotiomForm::BuildProfileWidgets()
{
	ProfileText = Make<TJarvo_Editor>(this);
	ProfileText->Setup("", 66, 98, 120, 16);
	ProfileText->SetMaxLength(static_cast<std::int32_t>(kProfileChars));
	ProfileText->FontColor = kProfileWhite;
	YearField = DateEditor(this, 100, 77, 45, 4);
	MonthField = DateEditor(this, 161, 77, 24, 2);
	DayField = DateEditor(this, 203, 77, 24, 2);
	for (TJarvo_Editor *e : { YearField, MonthField, DayField })
		e->OnChange = [this] { DateFieldChanged(); };
	// Pictureless fields take a press anywhere in their box.
	for (TJarvo_Editor *e : { ProfileText, YearField, MonthField, DayField })
		HitByRectWithoutPicture(*e);
	ProfileOk = social_widgets::ReleaseButton(this, "Btn_OK_2", 68, 503, 67, 25);
	ProfileOk->OnMouseUp = [this] { ProfileOkClick(); };
	ProfileCancel = social_widgets::ReleaseButton(this, "Btn_Cancel_s", 208, 503, 67, 25);
	ProfileCancel->OnMouseUp = [this] { ProfileCancelClick(); };
	// Buttons and marks are used from index 1, which leaves a choice of 0 free to mean none.
	for (std::int32_t i = 1; i <= 4; ++i) {
		TJarvo_FixedButton *b = social_widgets::ReleaseButton(this, social_widgets::kUnchecked, 85 + 50 * (i - 1), 326, 16, 16);
		b->OnMouseUp = [this, i] { ChoiceClick(i); };
		b->Visible = false;
		ChoiceButtons[static_cast<std::size_t>(i)] = b;
	}
	HeartButton = social_widgets::ReleaseButton(this, "Btn_off_1", 104, 354, 39, 20);
	HeartButton->OnMouseUp = [this] { HeartSwitchClick(); };
	HeartButton->Visible = false;
	SunSignPanel = Make<TJarvo_panel>(this);
	SunSignPanel->Setup("", 36, 168, 174, 143);
	SunSignPanel->HoverHighlight = false;
	SunSignPanel->Visible = false;
	ProfileElementIcon = Make<TZello_ElementIconPanel>(this);
	ProfileElementIcon->Setup(std::uint8_t { 0 }, 226, 191, 25, 25, std::string_view {}, std::int8_t { 0 }, false);
	ProfileElementIcon->Visible = false;
	ProfileCareerIcon = Make<TJarvo_panel>(this);
	ProfileCareerIcon->Setup("", 256, 193, 22, 22);
	ProfileCareerIcon->HoverHighlight = false;
	ProfileCareerIcon->Visible = false;
	for (std::int32_t i = 1; i <= 9; ++i) {
		auto *row = Make<TJarvo_panel>(this);
		row->Setup("", 163, 302 + 18 * (i - 1), 88, 18);
		row->HoverHighlight = false;
		row->Visible = false;
		RankRows[static_cast<std::size_t>(i)] = row;
	}
	// With the marker in every place, no rank row shows until a real value is stored.
	RankValues.fill(kNoRank);
}

void TJarvo_EmotiomForm::ConfirmProfileFields()
{
	// Takes what is on screen as the state Cancel restores, in the field order that
	// ProfileCancelClick walks: text, year, month, day.
	ConfirmedTexts = { ProfileText->Text, YearField->Text, MonthField->Text, DayField->Text };
	ConfirmedChoice = ProfileChoice;
	ProfileChanged = 0;
}

void TJarvo_EmotiomForm::LoadProfile()
{
	ProfileText->SetText(OwnProfile.Text);
	// Of the confirmed copies only the text is set here; ConfirmProfileFields takes the date and
	// the choice as well.
	ConfirmedTexts[0] = OwnProfile.Text;
	YearField->SetText(OwnProfile.YearByte == 0 ? std::string("1900") : std::to_string(OwnProfile.YearByte + 1900));
	// A stored month or day of 0 means not set and shows as an empty field.
	MonthField->SetText(OwnProfile.Month == 0 ? std::string() : std::to_string(OwnProfile.Month));
	DayField->SetText(OwnProfile.Day == 0 ? std::string() : std::to_string(OwnProfile.Day));
	for (std::int32_t i = 1; i <= 4; ++i) {
		SetCheckPicture(ChoiceButtons[static_cast<std::size_t>(i)], false);
		ChoiceMarked[static_cast<std::size_t>(i)] = 0;
	}
	// The remainder keeps the value inside the button array whatever byte arrived: 5 becomes 0 and
	// 7 becomes 2.
	ProfileChoice = static_cast<std::uint8_t>(OwnProfile.Choice % 5);
	if (ProfileChoice != 0) {
		SetCheckPicture(ChoiceButtons[ProfileChoice], true);
		ChoiceMarked[ProfileChoice] = 1;
	}
	// Comes after the date fields are filled, because the sign is worked out from their text.
	ComputeSunSign();
}

void TJarvo_EmotiomForm::ComputeSunSign()
{
	SunSign = 0;
	const std::int32_t y = FieldNumber(YearField), m = FieldNumber(MonthField), d = FieldNumber(DayField);
	// A sign is given only when all three numbers are there; otherwise it stays 0.
	if (y != 0 && m != 0 && d != 0) SunSign = SunSignOf(m, d);
}

// Brings the date fields into range in the order year, month, day, then holds them to today. Each
// correction also updates the local number, so later steps see the corrected value. If today is 10
// March 2024, an entry of 2030, 12, 31 becomes 2024, then month 3, then day 10.
void TJarvo_EmotiomForm::ClampBirthDate()
{
	const platform::DateParts today = platform::DecodeDateTime(platform::Now());
	const bool hasYear = !YearField->Text.empty(), hasMonth = !MonthField->Text.empty(),
	           hasDay = !DayField->Text.empty();
	std::int32_t y = FieldNumber(YearField), m = FieldNumber(MonthField), d = FieldNumber(DayField);
	if (hasYear && y > today.year) SetField(YearField, y = today.year);
	// Years below 1000 are left alone because they may be half typed: "19" has to survive on the
	// way to "1985".
	if (hasYear && y >= 1000 && y <= 1899) SetField(YearField, y = 1900);
	if (hasMonth && m > 12) SetField(MonthField, m = 12);
	if (hasDay && hasMonth) {
		std::int32_t last = 0;
		switch (m) {
		case 1: case 3: case 5: case 7: case 8: case 10: case 12: last = 31; break;
		case 4: case 6: case 9: case 11: last = 30; break;
		// An empty year reads as 0, which counts as a leap year, so 29 February can be entered
		// before the year.
		case 2: last = IsLeapByFour(y) ? 29 : 28; break;
		default: break;
		}
		// For a month of 0 no length is known, and the day is left as it is.
		if (last != 0 && d > last) SetField(DayField, d = last);
	}
	if (hasYear && y == today.year) {
		if (hasMonth && m > today.month) SetField(MonthField, m = today.month);
		// The day is compared with today only in the current month; in an earlier month of this
		// year any day it has is already past.
		if (hasMonth && hasDay && m == today.month && d > today.day) SetField(DayField, d = today.day);
	}
}

void TJarvo_EmotiomForm::DateFieldChanged()
{
	ClampBirthDate();
	ProfileChanged = 1;
}

void TJarvo_EmotiomForm::ChoiceClick(std::int32_t i)
{
	if (i < 1 || i > 4) return;
	// All four marks are cleared first, then at most one is set again, so two choices can never be
	// marked together.
	for (std::int32_t k = 1; k <= 4; ++k) {
		SetCheckPicture(ChoiceButtons[static_cast<std::size_t>(k)], false);
		ChoiceMarked[static_cast<std::size_t>(k)] = 0;
	}
	// A click on the choice already held takes it back and leaves none.
	if (ProfileChoice == i) {
		ProfileChoice = 0;
	} else {
		ProfileChoice = static_cast<std::uint8_t>(i);
		SetCheckPicture(ChoiceButtons[static_cast<std::size_t>(i)], true);
		ChoiceMarked[static_cast<std::size_t>(i)] = 1;
	}
	ProfileChanged = 1;
}

void TJarvo_EmotiomForm::HeartSwitchClick()
{
	// The switch stays on only while the date is filled in: HeartBeatStep turns it off again when
	// a date field is empty.
	HeartSwitch = HeartSwitch != 0 ? 0 : 1;
	HeartButton->Setup(HeartSwitch != 0 ? "Btn_on_1" : "Btn_off_1", HeartButton->Left, HeartButton->Top, 39, 20,
	    true, 0, 0, 39, 20);
	SaveHotKeys();
}

void TJarvo_EmotiomForm::ProfileOkClick()
{
	// An emptied date field becomes "0", which HeartBeatStep counts as filled in. A year of 0 is
	// then stopped by the test against 1900 further down, before the bytes are sent.
	for (TJarvo_Editor *e : { YearField, MonthField, DayField })
		if (e->Text.empty()) e->SetText("0");
	SocialHost *host = GetSocialHost();
	// A refused text returns before anything is confirmed, stored or sent, so Cancel still has the
	// earlier state. Without a host the check is skipped.
	if (!ProfileText->Text.empty() && host != nullptr && !host->IsNameAllowed(ProfileText->Text)) {
		host->Notice("Don't swear!", 2000);
		return;
	}
	if (ProfileText->Text != ConfirmedTexts[0]) {
		// The record is updated before the send, and the text message goes out only if the text
		// differs from the confirmed one.
		OwnProfile.Text = ProfileText->Text.substr(0, std::min(ProfileText->Text.size(), kProfileChars));
		ConfirmedTexts[0] = ProfileText->Text;
		if (host != nullptr) host->Send(kProfileMsgKind, kProfileTextSub, 0);
	}
	ConfirmedTexts[1] = YearField->Text;
	ConfirmedTexts[2] = MonthField->Text;
	ConfirmedTexts[3] = DayField->Text;
	ConfirmedChoice = ProfileChoice;
	// Run here for its results: it clamps the date and sets DateComplete and HeartNumber, both
	// used just below.
	HeartBeatStep();
	if (DateComplete == 0) {
		ProfileChanged = 0;
		return;
	}
	OwnProfile.Heart = HeartNumber;
	OwnProfile.Choice = ProfileChoice;
	OwnProfile.Month = static_cast<std::uint8_t>(FieldNumber(MonthField));
	OwnProfile.Day = static_cast<std::uint8_t>(FieldNumber(DayField));
	const std::int32_t year = FieldNumber(YearField);
	ProfileChanged = 0;
	// The year byte cannot hold a year before 1900: 1899 would wrap round to 255.
	if (year < 1900) return;
	OwnProfile.YearByte = static_cast<std::uint8_t>(year - 1900);
	if (host != nullptr) host->Send(kProfileMsgKind, kProfileBytesSub, 0);
}

void TJarvo_EmotiomForm::ProfileCancelClick()
{
	TJarvo_Editor *fields[] { ProfileText, YearField, MonthField, DayField };
	for (std::size_t i = 0; i < 4; ++i)
		if (fields[i]->Text != ConfirmedTexts[i]) fields[i]->SetText(ConfirmedTexts[i]);
	if (ProfileChoice != ConfirmedChoice) {
		ProfileChoice = ConfirmedChoice;
		for (std::int32_t k = 1; k <= 4; ++k) {
			SetCheckPicture(ChoiceButtons[static_cast<std::size_t>(k)], k == ProfileChoice);
			ChoiceMarked[static_cast<std::size_t>(k)] = k == ProfileChoice ? 1 : 0;
		}
	}
	// Cleared last, so that a change reported while the fields are being restored does not leave
	// the profile marked as edited.
	ProfileChanged = 0;
}

// Returns true only when the heart was drawn in this step. Without a full date, a match or a host
// it stops early.
bool TJarvo_EmotiomForm::HeartBeatStep()
{
	ClampBirthDate();
	DateComplete = 1;
	for (const TJarvo_Editor *e : { YearField, MonthField, DayField })
		if (e->Text.empty()) {
			HeartSwitch = 0;
			DateComplete = 0;
		}
	// Set up on every step so that a switch forced off above also looks off.
	HeartButton->Setup(HeartSwitch != 0 ? "Btn_on_1" : "Btn_off_1", HeartButton->Left, HeartButton->Top, 39, 20,
	    true, 0, 0, 39, 20);
	if (DateComplete == 0) return false;
	SocialHost *host = GetSocialHost();
	const std::int32_t id = host != nullptr ? host->PlayerId() : 0;
	const std::size_t nameLength = host != nullptr ? host->PlayerName().size() : 0;
	HeartNumber = FieldNumber(YearField) >= 1900 ? HeartNumberOf(OwnProfile.YearByte + 1900, OwnProfile.Month,
	                                                   OwnProfile.Day, SunSign, OwnProfile.Choice, id, nameLength)
	                                             : 255;
	const std::optional<std::int32_t> distance = host != nullptr ? host->NearestHeartMatch(HeartNumber) : std::nullopt;
	// Past this point the host is known to exist, since a distance can only have come from it.
	if (!distance) return false;
	const auto now = static_cast<double>(platform::TickCount());
	if (HeartPhase == 1 && now - LastBeat > kHeartBeatFrame) HeartPhase = 0;
	// The nearer the match, the faster the beat. With a distance of 60 a beat starts every 100
	// ticks: phase 1 holds until more than 40 have passed, then phase 0 lasts until the next beat.
	if (now - LastBeat >= *distance + kHeartBeatFrame) {
		LastBeat = now;
		HeartPhase = 1;
	}
	const std::int32_t px = host->PointerX(), py = host->PointerY();
	// The timing above has already moved on, so the beat keeps its rhythm while the pointer or a
	// minigame hides the heart.
	if ((px >= 715 && px < 745 && py >= 550 && py < 595) || host->MinigameRunning()) return false;
	const std::int32_t pic = UiPicIndex("icon_Jumpheart_1");
	const std::int32_t w = UiPicWidth(pic), h = UiPicHeight(pic);
	// The phase picks the frame: phase 1 is read one picture height further down than phase 0.
	UiDrawPicPart(pic, 706, 544, 0, HeartPhase * h, w, h);
	return true;
}

void TJarvo_EmotiomForm::DrawPrivateSettings()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	const SocialPlayerCard card = host->PlayerCard();
	const TPoint at = GetScreenPos();
	host->DrawProfileFigures(at.X, at.Y);
	host->DrawLevelAt(card.level, at.X + 162, at.Y + 196);
	// The icon is set up again only when the element's picture differs from the one it has;
	// element 3 needs "Icon_Element_3_1".
	if (ProfileElementIcon->PicName != "Icon_Element_" + std::to_string(card.element) + "_1")
		ProfileElementIcon->Setup(card.element, -1, -1, -1, -1, std::string_view {}, std::int8_t { 0 }, false);
	ProfileCareerIcon->Left = 256;
	ProfileCareerIcon->Top = 193;
	// A job without an entry gives a null pointer, which becomes an empty picture and hint and a
	// hidden icon.
	const social_widgets::CareerIcon *career = social_widgets::CareerIconOf(card.job);
	const std::string_view careerPicture = career != nullptr ? career->picture : "";
	if (ProfileCareerIcon->PicName != careerPicture) {
		SetPanelPicture(ProfileCareerIcon, careerPicture);
		ProfileCareerIcon->SetHint(career != nullptr ? career->hint : "");
	}
	ProfileCareerIcon->Visible = career != nullptr;
	host->DrawRankIcon(card.rank, card.rankValue, at.X + 118, at.Y + 235);
	UiTextBox(at.X + 162, at.Y + 171, 0, kProfileWhite, 0, 180, 18, host->PlayerName());
	const std::string_view rankName = hud::RankName(card.rank);
	const TColor rankColour = rankName.empty() ? 0x8410 : 0xFFFF;
	if (rankName.size() > 4)
		UiTextLine(at.X + 63, at.Y + 240, 0, rankColour, 0, rankName);
	else
		UiTextBox(at.X + 65, at.Y + 237, 0, rankColour, 0, 40, 18, rankName);
	if (!card.guildName.empty()) UiTextBox(at.X + 206, at.Y + 219, 0, kProfileWhite, 0, 180, 18, card.guildName);
	if (!card.guildPosition.empty()) UiTextBox(at.X + 207, at.Y + 251, 0, kProfileWhite, 0, 180, 18, card.guildPosition);
	for (std::int32_t i = 1; i <= 9; ++i) {
		TJarvo_panel *row = RankRows[static_cast<std::size_t>(i)];
		const std::int32_t v = RankValues[static_cast<std::size_t>(i)];
		// A row needs a picture and a real value; 0 and the marker both count as no rank.
		const bool shown = row->PicIndex != -1 && v != 0 && v != kNoRank;
		row->Visible = shown;
		if (!shown) continue;
		char text[16];
		// The widest 32-bit number takes 11 characters, so with the space and the closing zero the
		// 16 bytes suffice.
		std::snprintf(text, sizeof text, "%4d ", v);
		UiTextBox(at.X + 255, at.Y + 303 + 18 * (i - 1), 0, kProfileWhite, 0, 180, 18, std::string("Rank") + text);
	}
}

} // namespace orvel
