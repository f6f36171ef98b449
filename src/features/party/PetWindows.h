// What the training, fusion, potential and model change windows share (party, partners
// and pets): their host, pictures found or loaded by name, texts cut to the game's fixed
// lengths, and the item icons they show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class THobra_EquipImage;
class TJarvo_GrBasic;

// A picture of the cache by name; when missing, the bitmap "pic\" + name + ".bmp" is
// registered first when asked, then the archives of the kind (0 bitmaps, 1 JPEG) are
// searched; -1 when nowhere.
std::int32_t PetPicture(std::string_view name, std::uint8_t kind = 0, bool picFolder = false);
void PetNotice(std::string_view text, std::int32_t ms);
// An item icon that shows an item's picture and count: no dragging, no hover highlight,
// black count text.
THobra_EquipImage *PetItemIcon(TJarvo_GrBasic *parent, std::uint16_t item, std::int32_t x, std::int32_t y,
    std::int32_t w = 32, std::int32_t h = 32);
void GiveIconItem(THobra_EquipImage &icon, std::uint16_t item);
// The summed counts of the bag cells holding either item.
int BagCountOf(std::uint16_t a, std::uint16_t b = 0);
// The first bag slot 1..50 holding the item, 0 none.
int FirstBagSlotOf(std::uint16_t item);

// A number in the digits of "Num_MainInfo" (a strip of 11 glyphs: 0..9, then the percent
// sign) from x, glyphs (width - 4) apart; nothing without the picture.
void DrawInfoNumber(std::int32_t x, std::int32_t y, std::int32_t value);
// A percentage in those digits from x, its percent sign 2 pixels after the last digit.
void DrawInfoPercent(std::int32_t x, std::int32_t y, std::int32_t percent);
// A level in the digits of "Num_White3_1" (ten glyph rows): digit i (from 1) at
// x0 + (i + 1) x (width - 1).
void DrawWhiteLevel(std::int32_t x0, std::int32_t y, std::int32_t level);

// The windows' state lines of the client's dump: the training window's shown levels and
// fatigue, the potential window's choice, the fusion window's pair and egg.
std::string DescribePetTraining();

} // namespace orvel
