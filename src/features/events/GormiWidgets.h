// The widget pieces the quest log and its small windows share (events, quests and story
// scenes).
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

class TJarvo_GrBasic;
class TJarvo_ScrollButton;
class TJarvo_FixedButton;

namespace gormi {

// A picture of the cache, loaded from the archives as a bitmap when missing; -1 none.
std::int32_t ArchivePicture(std::string_view name);
// The hidden scroll bar of a paged list: track "rail_H4", thumb "bar_H4", caps 9 and 9.
TJarvo_ScrollButton *HiddenBar(TJarvo_GrBasic *parent, std::int32_t left, std::int32_t top, std::int32_t height);
TJarvo_FixedButton *FixedButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height);

} // namespace gormi
} // namespace orvel
