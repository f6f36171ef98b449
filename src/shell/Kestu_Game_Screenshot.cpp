// Screenshots: the bitmap with its stamped date, the companion record and its checks.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/Clock.h"
#include "platform/DisplayBmp.h"
#include "platform/Files.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "shell/Screenshot.h"
#include "shell/ShellHooks.h"
#include "shell/StatusConnection.h"
#include "shell/WorldLinks.h"

namespace orvel {

namespace {

// Saves the current frame as a bitmap together with a small binary record about it. GetPicAndSave2
// drives the work: it copies the frame, prints the date on the copy, fills the record with sums
// over those pixels plus player data, and writes both files under one time-based name. The text
// has to be drawn before the sums are taken, because they describe the picture as saved.
constexpr std::size_t kCheckPlayersAt = 96;
constexpr std::size_t kCheckEntrySize = 12;
constexpr double kShotSecond = 1.0 / 86400.0;

// Writes the low byte first, so 0x01020304 is stored as 04 03 02 01. The bounds are left to the
// caller, who must leave four bytes from the offset.
void ShotPut32(std::string &out, std::size_t at, std::uint32_t value)
{
	for (int i = 0; i < 4; ++i)
		out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A length byte and at most Max characters, in a field of Max + 1 bytes.
void ShotPutShortString(std::string &out, std::size_t at, std::string_view text, std::size_t max)
{
	// Longer text is cut and the length byte holds the cut length; bytes after the text keep the
	// zeros the record was created with.
	const std::size_t n = std::min(text.size(), max);
	out[at] = static_cast<char>(n);
	for (std::size_t i = 0; i < n; ++i)
		out[at + 1 + i] = text[i];
}

std::string ShotTwoDigits(int value)
{
	std::string text = std::to_string(value % 100);
	return text.size() < 2 ? "0" + text : text;
}

// The pixel's check variant: every colour byte moved by at most 1 so that its lowest bit
// follows the pattern of the pixel's place (red, green, blue: 1 0 1, then 0 1 0).
std::uint8_t ShotVariant(std::uint8_t value, bool wantOdd)
{
	return (value & 1) == (wantOdd ? 1 : 0) ? value : value ^ 1;
}

} // namespace

bool ScreenshotAddressSetting()
{
	const char *value = std::getenv(ScreenshotAddressVariable);
	return value != nullptr && std::string_view(value) == "1";
}

// Lays the record out at fixed offsets in a zero-filled string, so the gaps, such as bytes 6 and 7
// and 84 to 95, stay zero. Moving an offset changes the format of the stored file.
std::string EncodeCheckRecord(const TCheckRecord &Record)
{
	std::string out(CheckRecordSize, '\0');
	ShotPut32(out, 0, static_cast<std::uint32_t>(Record.PlayerId));
	out[4] = static_cast<char>(Record.MapNumber & 0xFF);
	out[5] = static_cast<char>(Record.MapNumber >> 8);
	ShotPut32(out, 8, static_cast<std::uint32_t>(Record.X));
	ShotPut32(out, 12, static_cast<std::uint32_t>(Record.Y));
	// The address field takes bytes 16 to 36, a length byte and 20 characters, so the stamp starts
	// right behind it at 37 and ends at 52.
	ShotPutShortString(out, 16, Record.Address, 20);
	ShotPutShortString(out, 37, Record.Stamp, 15);
	ShotPut32(out, 56, Record.RedSum);
	ShotPut32(out, 60, Record.GreenSum);
	ShotPut32(out, 64, Record.BlueSum);
	ShotPut32(out, 68, Record.Check1);
	ShotPut32(out, 72, Record.Check2);
	ShotPut32(out, 76, Record.Check3);
	// The stored count is the number of entries written, not the number held. With 3 players the
	// entries start at 96, 108 and 120, and CheckRecordSize has to leave room for
	// CheckRecordMaxPlayers of them.
	const std::size_t count = std::min<std::size_t>(Record.Players.size(), CheckRecordMaxPlayers);
	ShotPut32(out, 80, static_cast<std::uint32_t>(count));
	for (std::size_t k = 0; k < count; ++k) {
		const std::size_t at = kCheckPlayersAt + kCheckEntrySize * k;
		ShotPut32(out, at, static_cast<std::uint32_t>(Record.Players[k].Id));
		ShotPut32(out, at + 4, static_cast<std::uint32_t>(Record.Players[k].X));
		ShotPut32(out, at + 8, static_cast<std::uint32_t>(Record.Players[k].Y));
	}
	return out;
}

void ComputePictureChecks(std::span<const std::uint16_t> Pixels, std::int32_t Width, TCheckRecord &Record)
{
	Record.RedSum = Record.GreenSum = Record.BlueSum = 0;
	Record.Check1 = Record.Check2 = Record.Check3 = 0;
	// The sums are already cleared here, so such a width gives an all-zero result instead of a
	// division by zero below.
	if (Width <= 0) return;
	for (std::size_t i = 0; i < Pixels.size(); ++i) {
		const platform::Rgb888 c = platform::ExpandRgb565(Pixels[i]);
		Record.RedSum += c.r;
		Record.GreenSum += c.g;
		Record.BlueSum += c.b;
		// The pattern alternates with the pixel's index in the whole picture, not its column. A
		// green of 77 counts as 76 at an even index and as 77 at an odd one.
		const bool first = i % 2 == 0;
		const std::size_t row = i / static_cast<std::size_t>(Width);
		// Rows 0, 3, 6 ... sum the green variants, 1, 4, 7 ... the blue ones; rows 2, 5, 8
		// ... fold the red variants in by adding and rotating.
		switch (row % 3) {
		case 0:
			Record.Check1 += ShotVariant(c.g, !first);
			break;
		case 1:
			Record.Check2 += ShotVariant(c.b, first);
			break;
		default:
			// The rotation by one bit makes this sum depend on the order of the pixels, which the
			// plain additions do not.
			Record.Check3 = ((Record.Check3 << 1) | (Record.Check3 >> 31)) + ShotVariant(c.r, first);
			break;
		}
	}
}

// Ten digits for month, day, hour, minute and second, without the year: 5 March 14:07:09 gives
// 0305140709.
std::string ScreenshotStamp(double DateTime)
{
	const platform::DateParts d = platform::DecodeDateTime(DateTime);
	return ShotTwoDigits(d.month) + ShotTwoDigits(d.day) + ShotTwoDigits(d.hour) + ShotTwoDigits(d.minute)
	    + ShotTwoDigits(d.second);
}

std::string ScreenshotDateText(double DateTime)
{
	static constexpr const char *kDays[]
	    = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
	static constexpr const char *kMonths[] = { "January", "February", "March", "April", "May", "June", "July", "August",
		"September", "October", "November", "December" };
	const platform::DateParts d = platform::DecodeDateTime(DateTime);
	// Day 0 of the date-time count, 30 December 1899, was a Saturday.
	const long long day = static_cast<long long>(std::floor(DateTime));
	// Adding 7 keeps a negative day from giving a negative index, and 6 makes day 0 a Saturday:
	// day 1 gives 14 % 7 = 0, Sunday.
	const int weekday = static_cast<int>(((day % 7) + 7 + 6) % 7);
	const int hour12 = d.hour % 12 == 0 ? 12 : d.hour % 12;
	return std::string(kDays[weekday]) + ", " + kMonths[std::clamp(d.month, 1, 12) - 1] + " " + std::to_string(d.day)
	    + "\xA4\xE9, " + std::to_string(d.year) + ", " + ShotTwoDigits(hour12) + ":" + ShotTwoDigits(d.minute) + ":"
	    + ShotTwoDigits(d.second) + (d.hour < 12 ? " AM" : " PM");
}

bool TLorvi_CheckBmp::SaveCheckFile(std::string_view FileName, const TCheckRecord &Record)
{
	// XOR with one key byte undoes itself, so the same pass over a stored file gives the plain
	// record back.
	std::string bytes = EncodeCheckRecord(Record);
	for (char &c : bytes)
		c = static_cast<char>(static_cast<std::uint8_t>(c) ^ CheckRecordKey);
	return platform::WriteGameFile(FileName, bytes);
}

void TForm1::GetPicAndSave2()
{
	// A name taken already (two shots in one second) moves on to the next second's stamp
	// instead of waiting in the frame for the clock.
	double at = platform::Now();
	std::string stamp = ScreenshotStamp(at);
	while (platform::GameFileExists(AppPath + "photo\\" + stamp + ".bmp")) {
		at += kShotSecond;
		stamp = ScreenshotStamp(at);
	}
	const std::string base = AppPath + "photo\\" + stamp;

	const std::int32_t w = ScreenWidth;
	const std::int32_t h = ScreenHeight;
	std::vector<std::uint16_t> picture(
	    SurfaceBuffer.begin(), SurfaceBuffer.begin() + static_cast<std::ptrdiff_t>(w) * h);
	const std::string address = ScreenshotAddressSetting() ? GetIP() : std::string();
	if (Font) {
		Font->SetTarget(w, h, picture.data());
		TKilpa_Chinese::DrawTextBox(0, 0, 0, 0xFFFFFF, 0, w, 16, ScreenshotDateText(platform::Now()));
		if (!address.empty()) TKilpa_Chinese::DrawTextBox(0, 15, 0, 0xFFFFFF, 0, w, 16, address);
		// The font must go back to the back buffer before picture is destroyed at the end of this
		// method, or later text would be drawn into freed memory.
		Font->SetTarget(w, h, BackBuffer.data());
	}

	TLorvi_CheckBmp *check = managers_->FindAs<TLorvi_CheckBmp>("CheckBmp");
	if (check == nullptr) {
		auto made = std::make_unique<TLorvi_CheckBmp>();
		check = made.get();
		managers_->Adopt("CheckBmp", std::move(made));
	}
	TCheckRecord &record = check->Record;
	ComputePictureChecks(picture, w, record);
	record.PlayerId = static_cast<std::int32_t>(LocalPlayer().Id);
	record.MapNumber = static_cast<std::uint16_t>(static_cast<std::int32_t>(LocalPlayer().MapNo));
	record.X = static_cast<std::int32_t>(LocalPlayer().MapX);
	record.Y = static_cast<std::int32_t>(LocalPlayer().MapY);
	record.Address = address;
	record.Stamp = stamp;
	record.Players.clear();
	// Other players are numbered from 1. Empty slots within the range are skipped, so the record
	// can hold fewer entries than this count.
	const std::int32_t others = std::clamp(static_cast<std::int32_t>(OtherPlayerCount()), 0, CheckRecordMaxPlayers);
	for (std::int32_t i = 1; i <= others; ++i)
		if ((OtherPlayerAt(i) != nullptr))
			record.Players.push_back({ OtherPlayerField(i, &THuman::Id), OtherPlayerField(i, &THuman::MapX),
			    OtherPlayerField(i, &THuman::MapY) });
	// A shot that cannot be stored (a full disk, no photo folder) leaves neither half and
	// tells the player, rather than only the log.
	if (!TLorvi_CheckBmp::SaveCheckFile(base + ".bft", record)
	    || !platform::WriteGameFile(base + ".bmp", platform::EncodeBmp24({ picture.data(), w, h, w * 2 }))) {
		// The record is written first, so it may already exist when the bitmap fails; removing it
		// leaves no record without its picture.
		platform::DeleteGameFile(base + ".bft");
		hooks_.ShowNotice("Can't save file", 2000);
		throw std::runtime_error("cannot write " + base);
	}
	hooks_.ShowNotice("Saved to " + base + ".bmp", 2000);
}

} // namespace orvel
