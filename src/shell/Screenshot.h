// Screenshots (client shell): the current screen saved as a 24-bit bitmap under "photo\"
// with a companion record file ".bft" of the moment (player, map, position, the players
// around) and check sums of the picture. The machine's address is written into the
// picture and the record only when the setting ORVEL_SCREENSHOT_ADDRESS is 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Managers.h"

namespace orvel {

inline constexpr const char *ScreenshotAddressVariable = "ORVEL_SCREENSHOT_ADDRESS";
// True when the setting asks for the address in screenshots.
bool ScreenshotAddressSetting();

inline constexpr std::size_t CheckRecordSize = 18096;
inline constexpr std::int32_t CheckRecordMaxPlayers = 1500;
// The one-byte key the record file is scrambled with.
inline constexpr std::uint8_t CheckRecordKey = 0x3C;

struct CheckPlayer {
	std::int32_t Id = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
};

// The record of one screenshot.
struct TCheckRecord {
	std::int32_t PlayerId = 0;
	std::uint16_t MapNumber = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::string Address; // at most 20 characters
	std::string Stamp; // at most 15 characters
	std::uint32_t RedSum = 0, GreenSum = 0, BlueSum = 0;
	std::uint32_t Check1 = 0, Check2 = 0, Check3 = 0;
	std::vector<CheckPlayer> Players; // at most 1,500
};

// The 18,096 record bytes, little-endian, before the scramble.
std::string EncodeCheckRecord(const TCheckRecord &Record);

// The sums and check values of a 24-bit picture held as RGB565 pixels, row by row.
void ComputePictureChecks(std::span<const std::uint16_t> Pixels, std::int32_t Width, TCheckRecord &Record);

// "mmddhhnnss" of a date-time.
std::string ScreenshotStamp(double DateTime);
// "dddd, mmmm d" + Big5 day + ", yyyy, hh:mm:ss AM/PM" of a date-time.
std::string ScreenshotDateText(double DateTime);

class TLorvi_CheckBmp final : public ManagerObject {
public:
	TCheckRecord Record;
	// Writes the record, each byte exclusive-or the key; false when the file cannot be written.
	static bool SaveCheckFile(std::string_view FileName, const TCheckRecord &Record);
};

} // namespace orvel
