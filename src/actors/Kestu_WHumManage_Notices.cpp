// The world event announcements (characters subsystem): the server names an event by a
// number and the client shows its text as a system chat line or a notice; some also turn
// the Christmas flag, the mall's event switches and discounts or the event calendar's
// location. The same family carries the winners' and teams' lists and the bouquets.
#include <string>
#include <string_view>

#include "actors/ActionEventFlags.h"
#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/WalkingHost.h"
#include "actors/Walking_Recv.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// What an announcement switches after its lines.
enum class EventSwitch : std::uint8_t {
	// The default for table rows that only show text; ApplyEventSwitch does nothing for it.
	None,
	ChristmasOn,
	ChristmasOff,
	MallOn, // mall switch Mall (4..11)
	MallOff,
	TrainingOn,
	TrainingOff,
	BagsOn,
	BagsOff,
	CalendarClear,
};

// One row of the announcement table. A row may give fewer than three lines: the rest are null
// pointers, which RevEventNotice skips. Code 55 has two lines and code 56 has three.
struct EventNotice {
	std::uint8_t Code;
	const char *Lines[3];
	// Rows that leave this out fall back to text only, so a new row needs it only when the
	// announcement must also change some state.
	EventSwitch Switch = EventSwitch::None;
	// Read only for MallOn and MallOff. Such a row must name a switch from 4 to 11, because the
	// default 0 is refused by SetMallSwitch.
	std::uint8_t Mall = 0;
};

// The 23/57 announcements; codes 59, 60 and 100 read more fields and are handled apart.
constexpr EventNotice kEventNotices[] = {
	{ 1, { "Drops from Skies event has begun. Be fast to get gift boxes!" } },
	{ 2, { "Drops from Skies event has ended." } },
	{ 3, { "Happy Dragon Boat Festival! Activity has begun!" } },
	{ 4, { "Happy Dragon Boat Festival! Activity has ended!" } },
	{ 5,
	    { "Happy New Year! Welcome to join New Year's Eve! Outside Kelan, Welling and Holy surpise candy bags are "
	      "falling from the sky!" } },
	{ 6, { "New Year Even event is over! Exchange picked candy bags!" } },
	{ 7,
	    { "Drops From Skies event has begun! Lucky bags are falling down in Mill Village and Chirst Village from 19:00 "
	      "to 20:00" } },
	{ 8, { "Lucky bags event is over. Hopefully you won something good. Happy New Year!" } },
	{ 9, { "New Year Eve Double EXP event has begun! Until 00:00 Feb 18 training experience will be doubled." } },
	{ 10, { "New Year's Night double EXP has ended!" } },
	{ 11, { "Lantern Festival event has begun! Don't miss it out!" } },
	{ 12, { "Lantern Festival has ended!" } },
	{ 15,
	    { "Dragon Boat Festival event has begun! Until 23:59 Jun 21 defeat LV10+ monsters for a Happy Dumplings "
	      "drops!" } },
	{ 16, { "Dragon Boat Festival special event has ended!" } },
	{ 17,
	    { "Quiz event has begun. Players LV10+ go to 4th floor of Mill Village Activity Center and register at "
	      "NPC." } },
	{ 18, { "Quiz event has ended. Thank you for participation!" } },
	{ 21,
	    { "New Year Gift Box event has begun! Until 00:00 Feb 22 defeat LV10+ monsters for a New Year Gift Box "
	      "drops!" } },
	{ 22, { "New Year Gift Box event has ended! Did you get something good? Happy Lunar New Year to you!" } },
	{ 23,
	    { "Quiz Zone event has begun. Players LV10+ go to 4th floor of Mill Village Activity Center and register at "
	      "NPC." } },
	{ 24, { "Quiz Zone event has ended. Thank you for participation!" } },
	{ 25,
	    { "Until 23:59 Dec 25th help old man on Fountain Plaza. Get his hat, belt, shoes, pants, clothes and receive a "
	      "gift." },
	    EventSwitch::ChristmasOn },
	{ 26, { "Christmas event has ended!" }, EventSwitch::ChristmasOff },
	{ 27,
	    { "Bonus EXP event has begun! From New Year Eve 25.01 00:01 to 26.01 23:59 battle EXP will be increased "
	      "+50%!" } },
	{ 28, { "Double EXP event has ended! Happy New Year, fellows!" } },
	{ 29, { "Red Envelope event has begun! Don't miss it out!" } },
	{ 30, { "Red Envelope event has ended! Happy New Year!" } },
	{ 31, { "Bonus EXP event begun!" } },
	{ 32, { "Bonus EXP event ended!" } },
	{ 33, { "Bonus EXP event begun!" } },
	{ 34, { "Bonus EXP event ended!" } },
	{ 35,
	    { "Christmas is coming! Decorate the Xmas Trees at Fountain Square, British Town, Christ Village, Snow City "
	      "with ornaments that are dropping LV10+ mobs from 24.12 to 30.12 and get reward! Put a star decoration "
	      "accordingly for a special reward!" } },
	{ 36,
	    { "X-mas drops are over! Decorate Xmas Tree in Fountain Square, British Town, Christ Village, Snow City until "
	      "7.7 00:00" } },
	{ 38, { "Thank you for support of Orvel! Until Dec 27th double EXP will be held!" } },
	{ 39,
	    { "X-mas drops are over! Decorate Xmas Tree in Fountain Square, British Town, Christ Village, Snow City until "
	      "7.7 00:00" } },
	{ 40,
	    { "Point Mall Mini-games Double Rewards event has begun! Until 23:59 Jan 17 Egg Machine rewards are "
	      "doubled!" } },
	{ 41,
	    { "Point Mall Mini-games Double Rewards event has begun! Until 23:59 Jan 17 Egg Machine rewards are "
	      "doubled!" } },
	{ 42, { "Wheel of Fortune double rewards ended!" } },
	{ 43, { "Rabbit Year event has begun! Until 06/02 defeat LV10+ monsters for a Rabbit Envelope drops!" } },
	{ 44, { "Year of Rabbit event is over! Happy New Year!" } },
	{ 45, { "New Year Eve Mall discount has begun! All bags in Point Mall on sale as \"buy 1 get 1 free\"." },
	    EventSwitch::MallOn, 4 },
	{ 46, { "Join our New Year Mall event!" }, EventSwitch::MallOff, 4 },
	{ 47,
	    { "Valentine's Day Confession even has begun! Until Feb 24 players LV30+ go to Fountain Plaza and help Cupid "
	      "restore his power! You'll be nicely rewarded!" } },
	{ 48, { "Valentine's Day Confession even has ended! <3" } },
	{ 49, { "Mini-games half price event has begun! Event lasts until 5/2(Wed) 23:59" }, EventSwitch::MallOn, 6 },
	{ 50, { "Mini-games half price event has ended! Happy New Year!" }, EventSwitch::MallOff, 6 },
	{ 51, { "Lantern Festival has begun! Until 28/02 defeat LV10+ monsters for a Lantern Bag drops!" } },
	{ 52, { "Lantern Festival event has ended! Have fun!" } },
	{ 53,
	    { "Valentine's Day Give Chocolate event has ended! Until 23:59 Mar 15 defeat LV10+ monsters for 3 kind of "
	      "ingredients drops to cook it into a dessert at Mill Village bakery!" } },
	{ 54,
	    { "Valentine's Day Give Chocolate event has ended! You can still finish desserts at bakery in Mill Village "
	      "until 23:59 Mar 17!" } },
	{ 55,
	    { "Dragin Boat Festival Mini-games event has begun! Don't miss it out!",
	        "Special event for Dragon Boat Festival has begun! Don't miss out!" },
	    EventSwitch::MallOn, 6 },
	{ 56,
	    { "Half-price discount for Mall Mini-games is over!", "Special event of Dragon Boat Festival has ended!",
	        "Dragon Boat Festival double EXP event has ended!" },
	    EventSwitch::MallOff, 6 },
	{ 57, { "Dragon Boat Festival Double EXP has begun! Don't miss it out!" } },
	{ 58,
	    { "Orvel Online Bday Party will start soon. From 7 to 10 Jan at 7pm to 9pm anniversary will occur at main "
	      "towns of first branch! Come join it!" } },
	{ 61, { "First wave of Orvo Year 2 Anniversary event is over. Next wave start at 9:00" },
	    EventSwitch::CalendarClear },
	{ 62, { "Orvo 2nd Annviversary is over! Thank you for support!" }, EventSwitch::CalendarClear },
	{ 63, { "Orvel Online 2nd Anniv has ended. Thanks for the support!" } },
	{ 64, { "Orvo 2nd Anniversary event will be held at different locations on branch 1. Don't miss it!" } },
	{ 65, { "Christmas Double EXP has begun!" } },
	{ 66, { "Christmas Double EXP event has ended!" } },
	{ 67, { "Mid-Autumn Festival has begun! Until 24/09 defeat LV10+ monsters for a Lucky Pomelo drops!" } },
	{ 68, { "Special Mid-Autumn Fesival event has ended!" } },
	{ 69, { "Big discount at 2014 National Day! Mall and Mall games for half price!" }, EventSwitch::MallOn, 6 },
	{ 70, { "Point Mall mini-games discount has ended!" }, EventSwitch::MallOff, 6 },
	{ 71,
	    { "Buy 1 get 1 free event has begun! Until 23:59 Feb 11 practice items in Point Mall on sale as \"buy 1 get 1 "
	      "free\"." },
	    EventSwitch::MallOn, 5 },
	{ 72, { "Mall buy 1 get 1 free event is over" }, EventSwitch::MallOff, 5 },
	{ 73, { "New Year Eve Double EXP has begun! Don?t miss this chance!" } },
	{ 74, { "Happy New Year and enjoy Doube EXP event!" } },
	{ 75, { "New Year Mall discount has begun! 20% off for training consumables in Point Mall!" },
	    EventSwitch::TrainingOn },
	{ 76, { "Mall training items 20% discount is over!" }, EventSwitch::TrainingOff },
	{ 77, { "New Year Mall discount has begun! 20% off for Bags section of Point Mall!" }, EventSwitch::BagsOn },
	{ 78, { "20% discount event for bags is over!" }, EventSwitch::BagsOff },
	{ 201, { "Compensation Double EXP has begun!" } },
	{ 202, { "Double EXP event is over. Thanks for participation!" } },
	{ 203, { "Summer discount 2018 has begun! Mall games for half price!" }, EventSwitch::MallOn, 10 },
	{ 204, { "Half-price for Egg Machine event has ended!" }, EventSwitch::MallOff, 10 },
	{ 205,
	    { "Mini-games special event has begun! Until 23:59 Dec 13 rewards from mini-game Diamond Slots will be "
	      "doubled!" } },
	{ 206, { "Point Mall Diamond Slots mini-game event has ended!" } },
	{ 207, { "Mall discount has started! Until 23:59 Sept 13 2018 mini-games are at half price." }, EventSwitch::MallOn,
	    9 },
	{ 208, { "Half-price for Wheel of Fortune has ended!" }, EventSwitch::MallOff, 9 },
	{ 209, { "Point Mall Mini-games event has begun! Prices for New Egg Machine are 50% off!" }, EventSwitch::MallOn,
	    11 },
	{ 210, { "Half-price for Egg Machine event has ended!" }, EventSwitch::MallOff, 11 },
	{ 212, { "New Year Double EXP has begun! Don?t miss this chance!" } },
	{ 213, { "New Year's Double EXP event has ended." } },
	{ 214, { "Summer Double EXP has begun. Until 23:59 Aug 5, 2018 training experience will be doubled!" } },
	{ 215, { "Double EXP event has ended!" } },
	{ 216, { "Summer Double EXP has begun. Until 23:59 Aug 19, 2018 training experience will be doubled!" } },
	{ 217, { "Double EXP event has ended!" } },
};

// A notice for Ms milliseconds, or a chat line when Ms is negative.
struct CodeNotice {
	// Codes are local to one table: code 1 stands in all three tables with a different text in
	// each, so the message number decides which table is searched.
	std::uint8_t Code;
	// Zero is not the chat marker: codes 20 to 23 of the group PVP table go to ShowNotice with a
	// time of 0.
	std::int32_t Ms;
	const char *Text;
};

// Any negative time other than this one would miss the comparison in ShowCodeNotice and reach
// ShowNotice as a huge unsigned number, so chat rows must use this constant.
constexpr std::int32_t kChat = -1;

// The codes jump from 25 to 51, so they can't serve as array indexes and the table is searched
// instead. Code 67 has an effect beyond its text, which is added where 69/1 is registered.
constexpr CodeNotice kGroupPvpNotices[] = {
	{ 1, kChat, "Group PVP will start in 5 mins. Join it at Activity Center 2F" },
	{ 2, kChat,
	    "Group PVP event has begun! Players LV10+ may go to Mill Village Activity Center 2F to sign up. Winners will "
	    "get valueable prizes!" },
	{ 3, kChat, "Group PVP event will end in 5 mins. Last opportunity to score!" },
	{ 4, kChat, "Group PVP is over! Come to join PVP next time!" },
	{ 5, 2000, "Below LV10 can't join Group PVP" },
	{ 6, 2000, "Teammate under LV10 cant do this" },
	{ 7, 2000, "Map congested. Switch branch" },
	{ 8, 2000, "PVP is preparing" },
	{ 9, 2000, "PVP area cleans. Come back at 21:30" },
	{ 10, 2000, "Target is matchmaking" },
	{ 11, 2000, "Can't join, matchmaking" },
	{ 12, kChat, "Group PVP cancelled" },
	{ 13, kChat, "Group PVP resumed" },
	{ 14, 2000, "PVP event postponed to next week" },
	{ 15, kChat, "Your Inventory is full. Items will be reissued next maintenance" },
	{ 16, 2000, "Can't use. Friends below 40" },
	{ 17, 2000, "Quenvar 4P Challenge not yet started." },
	{ 18, 2000, "Quenvar 4P Challenge canceled. Check website for info" },
	{ 19, 2000, "Go to branch 1 for " },
	{ 20, 0, "PVP matchmaking..." },
	{ 21, 0, "PVP matchmaking..." },
	{ 22, 0, "PVP matchmaking?" },
	{ 23, 0, "City Group PVP matchmaking?" },
	{ 24, kChat, "Your Extra space is full. Items will be reissued next maintenance" },
	{ 25, 2000, "Can't sign up on Wed's Group PVP in team" },
	{ 51, kChat, "Interserver PVP will start in 5 mins. Players LV30+ can move to event." },
	{ 52, kChat, "Interserver PVP has begun! Go to Activity Center 2F" },
	{ 53, kChat, "Interserver PVP will be over in 5 mins. Take the last chance!" },
	{ 54, kChat, "Interserver PVP has ended!" },
	{ 55, 2000, "Interserver PVP level limit is 30" },
	{ 56, 2000, "Interserv PVP ready" },
	{ 57, 2000, "The event is over." },
	{ 58, 2000, "Interserver PVP canceled" },
	{ 59, 2000, "Interserver PVP resumed" },
	{ 60, 2000, "Interserver PVP postponed next week" },
	{ 61, kChat, "PVP event has begun! Players, please go to 1st branch of your server to join!" },
	{ 62, kChat, "Interserver PVP has begun! Players LV30+ can move to event." },
	{ 63, 2000, "No teams in today's PVP" },
	{ 64, 2000, "Interserver PVP level limit is 30" },
	{ 65, 2000, "Teammate under LV30 cant do this" },
	{ 66, kChat, "Please leave. System disconnect in 5 min" },
	{ 67, kChat, "Interserver PVP has ended. Log out and return to your server for the results." },
	{ 68, kChat, "Interserver PVP will start at 3:00 PM. Register at Activity Center 2F" },
	{ 69, 3000, "Map congested. Try later" },
	{ 70, 3000, "Server is busy, try again" },
	{ 71, kChat, "Interserver PVP arena open to enter. Go to at Activity Center 2F to teleport." },
	{ 72, kChat, "Return to your server" },
	{ 73, kChat, "Ranking of Interserver PVP announced at your server. You can return now." },
	{ 74, kChat, "Interserver PVP will start at 10:00 PM. Register at Activity Center 2F" },
	{ 75, 3000, "Logging out 3 times in Interserver PVP disqualifies you." },
	{ 76, 3000, "Can't join. Logged more than 3 times in Interserver PVP." },
};

// Served by 69/3. The first four rows go to the chat, the other five are timed notices of two
// seconds.
constexpr CodeNotice kChallengeNotices[] = {
	{ 1, kChat, "Quenvar 4P Challenge start in 5 mins. Come to event venue to show your skills!" },
	{ 2, kChat, "Quenvar 4P Challenge begins! Good luck!" },
	{ 3, kChat, "Quenvar 4P Challenge will be over in 5 mins. Keep fighting!" },
	{ 4, kChat, "Quenvar 4P Challenge is over. Ranking will follow" },
	{ 5, 2000, "Quenvar 4P Challenge can't use 2nd char!" },
	{ 6, 2000, "This is not your team leader" },
	{ 7, 2000, "This is not your member" },
	{ 8, 2000, "You arent registered" },
	{ 9, 2000, "Quenvar 4P Challenge can't delete char" },
};

// Served by 37/3. Each row here is a chat line, so the time column holds kChat throughout.
constexpr CodeNotice kArenaNotices[] = {
	{ 1, kChat, "Arena Challenge event has begun! Come to Ring Arena!" },
	{ 2, kChat, "Today's event has ended. Please join us next time!" },
	{ 3, kChat, "Today's event has ended. Please claim your rewards from Redeem gril!" },
	{ 4, kChat, "Today's Arena event has ended!" },
	{ 5, kChat, "Arena event has begun! Come to Welling to join!" },
	{ 6, kChat, "--Group PVP-- Come here, it's time to start!" },
	{ 7, kChat, "\"Chaos Ring\" has started. Come join it!" },
};

// Big5: "您收到" (you have received) and "寄送的花束" (the bouquet that was sent).
constexpr std::string_view kBouquetReceived = "\xB1z\xA6\xAC\xA8\xEC";
// The literal is split on purpose. A hex escape takes every hex digit that follows it, so an "e"
// directly after \xB0 would be swallowed into the escape; closing the string first keeps it as a
// separate byte.
constexpr std::string_view kBouquetSent = "\xB1H\xB0"
                                          "e\xAA\xBA\xAA\xE1\xA7\xF4";

// Fixes the first and last arguments of AddChatLine to 0 for the announcements. The bouquet lines
// call the host directly because they pass 10 as the last argument.
void SystemLine(std::string_view text) { WalkingHosts().AddChatLine(0, text, 0); }

// Switch numbers 4 to 11 map to Flags[0] to Flags[7]; number 6, for instance, lands on Flags[2].
void SetMallSwitch(std::uint8_t number, bool on)
{
	// The range is tested before the subtraction. A number below 4 would otherwise turn into a
	// very large index once cast to size_t.
	if (SpecActionSet == nullptr || number < 4 || number > 11) return;
	std::uint8_t &flag = SpecActionSet->Flags[static_cast<std::size_t>(number - 4)];
	on ? TSpecActionSet::SetFlag(flag) : TSpecActionSet::ClearFlag(flag);
}

// Carries out the side effect of a table row after its text has been shown. The paired on and off
// values share a case, and the comparison inside each case yields the state to set.
void ApplyEventSwitch(const EventNotice &n)
{
	WalkingHost &host = WalkingHosts();
	switch (n.Switch) {
	case EventSwitch::None:
		break;
	case EventSwitch::ChristmasOn:
	case EventSwitch::ChristmasOff:
		// The flag gets its new value before the scene music is asked for. The music call is made
		// even when there is no local player to hold the flag.
		if (Player != nullptr) Player->ChristmasFlag = n.Switch == EventSwitch::ChristmasOn ? 1 : 0;
		ActorsWorld().PlaySceneMusic();
		break;
	case EventSwitch::MallOn:
	case EventSwitch::MallOff:
		SetMallSwitch(n.Mall, n.Switch == EventSwitch::MallOn);
		break;
	case EventSwitch::TrainingOn:
	case EventSwitch::TrainingOff:
		host.SetTrainingDiscount(n.Switch == EventSwitch::TrainingOn);
		break;
	case EventSwitch::BagsOn:
	case EventSwitch::BagsOff:
		host.SetBagsDiscount(n.Switch == EventSwitch::BagsOn);
		break;
	case EventSwitch::CalendarClear:
		// The location is reset to 0 only while the calendar is showing one; in other states the
		// calendar is left as it is.
		if (host.EventCalendarShowsLocation()) host.SetEventCalendarLocation(0);
		break;
	}
}

// Handles code 100, where the message itself says what to switch instead of a table row. The code
// byte has already been consumed by RevEventNotice, so the 5 bytes needed here are state,
// category, a 2-byte action and the sub kind.
void RevDataDrivenEvent(net::BodyReader &body)
{
	NeedBytes(body, 5);
	const std::uint8_t state = body.ReadU8();
	const std::uint8_t category = body.ReadU8();
	const std::uint16_t action = body.ReadU16();
	const std::uint8_t subKind = body.ReadU8();
	WalkingHost &host = WalkingHosts();
	// Only state 1 means on; every other value switches the chosen item off.
	const bool on = state == 1;
	// The lookup takes 1 for the starting text and 2 for the ending one. An empty text suppresses
	// only the chat line, and the category below is still applied.
	if (const std::string text = host.FixedActionText(action, on ? 1 : 2); !text.empty()) SystemLine(text);
	switch (category) {
	case 3:
		host.SetTrainingDiscount(on);
		break;
	case 4:
		host.SetBagsDiscount(on);
		break;
	// Category 7 covers several mall switches, told apart by the sub kind: 6 sets switch 10, 30
	// sets switch 9 and 37 sets switch 11. Another sub kind changes nothing. The remaining
	// categories ignore the sub kind.
	case 7:
		if (subKind == 6) SetMallSwitch(10, on);
		if (subKind == 30) SetMallSwitch(9, on);
		if (subKind == 37) SetMallSwitch(11, on);
		break;
	case 8:
		SetMallSwitch(6, on);
		break;
	case 10:
		SetMallSwitch(4, on);
		break;
	// An unknown category is tolerated: its text, if there was one, is already in the chat.
	default:
		break;
	}
}

// Serves codes 59 and 60, which share a body of one 4-byte scene number. Code 59 is the advance
// warning and code 60 the arrival.
void RevAngelEvent(net::BodyReader &body, bool arrived)
{
	NeedBytes(body, 4);
	const std::int32_t scene = body.ReadI32();
	WalkingHost &host = WalkingHosts();
	const std::string name = host.SceneName(scene);
	// The warning ends here, so the event calendar isn't touched until the arrival message comes.
	if (!arrived) {
		SystemLine("Angel Dudu on branch 1 in 3min (" + name + ") 2nd anniversary blessing! Please proceed to (" + name
		    + ") !");
		return;
	}
	SystemLine("Angel Dudu is on branch 1 (" + name + ") 2nd anniversary blessing! Please prepare to go (" + name
	    + ") got blessed");
	// Guarded like the reset in ApplyEventSwitch: the scene is stored only while the calendar
	// shows a location. The rows for codes 61 and 62 later put it back to 0.
	if (host.EventCalendarShowsLocation()) host.SetEventCalendarLocation(scene);
}

// Entry point of 23/57. The first byte selects the path: codes with further fields go to their own
// readers, and the others are looked up in kEventNotices.
void RevEventNotice(net::BodyReader &body)
{
	const std::uint8_t code = body.ReadU8();
	// These codes must branch off before the table search, since they have no row there and would
	// be dropped with their remaining fields unread.
	if (code == 59 || code == 60) return RevAngelEvent(body, code == 60);
	if (code == 100) return RevDataDrivenEvent(body);
	// The search stops at the first row with the code, so a second row with the same code would
	// have no effect. A code without a row shows nothing and raises no error.
	for (const EventNotice &n : kEventNotices) {
		if (n.Code != code) continue;
		// Unused entries of Lines are null, and building a string_view from a null pointer is
		// undefined, so the test in the loop is required.
		for (const char *line : n.Lines)
			if (line != nullptr) SystemLine(line);
		// Runs once per announcement, after all of its lines, however many there were.
		ApplyEventSwitch(n);
		return;
	}
}

// The table is taken by reference to an array, so its length N is deduced and one function serves
// the three tables of different sizes. An unlisted code shows nothing.
template <std::size_t N> void ShowCodeNotice(const CodeNotice (&table)[N], std::uint8_t code)
{
	for (const CodeNotice &n : table) {
		if (n.Code != code) continue;
		// The marker must be recognised before the cast below: -1 converted to an unsigned 32-bit
		// time would become 4294967295.
		if (n.Ms == kChat)
			SystemLine(n.Text);
		else
			WalkingHosts().ShowNotice(n.Text, static_cast<std::uint32_t>(n.Ms));
		return;
	}
}

// A 32-bit count read as it stands; a count past what the body could hold ends the
// handler rather than looping on empty reads.
std::uint32_t ReadListCount(net::BodyReader &body, std::size_t minEntryBytes)
{
	// The count takes 4 bytes of its own, which must be present before it is read.
	NeedBytes(body, 4);
	const std::uint32_t count = body.ReadU32();
	// Remaining is taken after the count has been consumed, so it covers just the entries.
	// Dividing avoids the overflow that multiplying a large count could cause. With 40 bytes left
	// and entries of at least 4 bytes, a count of 10 passes and 11 throws.
	if (count > body.Remaining() / minEntryBytes) throw net::RangeError("list count");
	return count;
}

// The body holds three lists one after another, for first, second and third place. Each is a
// 4-byte count followed by names, and each name is a 4-byte length with its text.
void RevPlaceWinners(net::BodyReader &body)
{
	static constexpr const char *kPlaces[] = { "First place: ", "Second place: ", "Third place: " };
	// The lines are collected first and shown only after all three lists have been read, so a
	// malformed third list can't leave the first two places in the chat.
	std::string lines[3];
	for (int place = 0; place < 3; ++place) {
		// Even an empty name takes 4 bytes for its length, which makes 4 the smallest possible
		// entry.
		const std::uint32_t count = ReadListCount(body, 4);
		std::string line = kPlaces[place];
		for (std::uint32_t i = 0; i < count; ++i) {
			// The same helper checks a text length: with a minimum of 1 byte per entry, the length
			// can't exceed what is left in the body.
			const std::uint32_t length = ReadListCount(body, 1);
			// A second, tighter bound: a length of 256 is refused even when the body does hold
			// that many bytes.
			if (length > 255) throw net::RangeError("name length");
			line += std::string(body.ReadText(length)) + ",";
		}
		lines[place] = line + "(" + std::to_string(count) + " ";
	}
	for (const std::string &line : lines)
		SystemLine(line);
}

// Three lists of 4-byte numbers, each list led by its count. If the first list holds 3 and 7, the
// first line reads "Rank1 :  Rank3Team Rank7Team ".
void RevTeamRanks(net::BodyReader &body)
{
	std::string ranks[3];
	// The counts are kept beside the texts because the output loop runs after all the reading and
	// uses them to leave out empty ranks.
	std::uint32_t counts[3] {};
	for (int rank = 0; rank < 3; ++rank) {
		// Each entry is exactly one 32-bit number, so the minimum of 4 bytes is also its full size
		// and the inner loop can't run past the body.
		counts[rank] = ReadListCount(body, 4);
		for (std::uint32_t i = 0; i < counts[rank]; ++i)
			ranks[rank] += "Rank" + std::to_string(body.ReadU32()) + "Team ";
	}
	// These lines are added under the local player's id, unlike the announcements, which use 0;
	// without a local player they fall back to 0 as well.
	const std::uint32_t self = Player != nullptr ? Player->Id : 0;
	for (int rank = 0; rank < 3; ++rank)
		if (counts[rank] > 0)
			WalkingHosts().AddChatLine(self, "Rank" + std::to_string(rank + 1) + " :  " + ranks[rank], 0);
}

// Answers the sender of a bouquet. The three results exclude one another, so at most one message
// appears, and any other result is ignored.
void RevBouquetResult(net::BodyReader &body)
{
	const std::uint8_t result = body.ReadU8();
	WalkingHost &host = WalkingHosts();
	if (result == 1) host.AddChatLine(0, "Bouquet delivered", 10);
	if (result == 2) host.AddChatLine(0, "Target inv full", 10);
	if (result == 3) host.ShowNotice("Low on gold", 1500);
}

// The message carries only the sender's id, so the name comes from the world player registry. A
// sender with no record there produces no chat line.
void RevBouquetReceived(net::BodyReader &body)
{
	NeedBytes(body, 4);
	const std::int32_t sender = body.ReadI32();
	if (WHumManage == nullptr) return;
	const int slot = WHumManage->IndexOfId(sender);
	// IndexOfId returns 0 for an unknown id and real slots start at 1, so the test on slot
	// separates the two cases.
	const TWorldPlayer *record = slot > 0 ? WHumManage->At(slot) : nullptr;
	if (record == nullptr) return;
	// The inner cut limits the first line, lead-in and name together, to 23 bytes. The lead-in
	// takes 6 of them, which leaves up to 17 for the name. The outer cut then limits the whole
	// text, including the line break, to 33.
	const std::string text
	    = CutBig5(CutBig5(std::string(kBouquetReceived) + record->Name, 23) + "\n" + std::string(kBouquetSent), 33);
	WalkingHosts().AddChatLine(0, text, 10);
}

} // namespace

// Binds the announcements of kinds 23, 69, 37 and 25 to their readers. The three code tables share
// ShowCodeNotice, and each lambda picks the table that belongs to its message.
void RegisterAnnouncementRoutes(net::ReceiveRegistry &r)
{
	r.Register(23, 57, RevEventNotice);
	r.Register(69, 1, [](net::BodyReader &body) {
		const std::uint8_t code = body.ReadU8();
		ShowCodeNotice(kGroupPvpNotices, code);
		// Code 67 also marks the end of the interserver event on the local player, after its chat
		// line is shown. The code is kept in a variable because it is needed twice and the body
		// yields it once.
		if (code == 67 && Player != nullptr) Player->InterServerEnded = 1;
	});
	r.Register(69, 2, RevPlaceWinners);
	r.Register(69, 3, [](net::BodyReader &body) { ShowCodeNotice(kChallengeNotices, body.ReadU8()); });
	r.Register(37, 3, [](net::BodyReader &body) { ShowCodeNotice(kArenaNotices, body.ReadU8()); });
	// Registered with an empty handler, so the message has a route but its body is left unread and
	// nothing changes.
	r.Register(37, 4, [](net::BodyReader &) {});
	r.Register(37, 5, RevTeamRanks);
	r.Register(25, 31, RevBouquetResult);
	r.Register(25, 32, RevBouquetReceived);
}

} // namespace orvel
