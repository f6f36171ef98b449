// Neutral answers of CampHost for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "world/Zello_CampManage.h"

namespace orvel::test {

// Lets camp code run against a game with no player, no map and no screen: questions get zero,
// false or empty values, and drawing, notices and messages are dropped. No state is kept between
// calls. One shared instance is registered as the fallback during static initialisation, and a
// fake overrides single answers.
class NeutralCampHost : public CampHost {
public:
	std::int32_t LocalId() const override { return 0; }
	std::string LocalName() const override { return {}; }
	std::string DoorplateText() const override { return {}; }
	std::uint16_t MapNumber() const override { return 0; }
	bool InBattle() const override { return false; }
	bool GuideBookOpen() const override { return false; }
	// An empty view has length zero and a null data pointer, so callers have to test its length.
	std::string_view BusyActivityNotice() const override { return {}; }
	// Returns false without touching the two strings, so they still hold whatever the caller put
	// there.
	bool WorldPlayerTexts(std::int32_t, std::string &, std::string &) const override { return false; }
	std::uint16_t ItemSpritePicture(std::uint16_t) const override { return 0; }
	std::string ItemName(std::uint16_t) const override { return {}; }
	std::int32_t FirstFrameHeight(std::uint16_t) override { return 0; }
	void HidePlacingWindows() override { }
	void ShowNotice(std::string_view, std::uint32_t) override { }
	void SendCampMessage(std::uint8_t) override { }
	CampScreenPoint ViewOrigin() const override { return {}; }
	bool IsSkyMap() const override { return false; }
	// Hands the point back unchanged, so expected screen positions need no projection: (120, 80)
	// stays (120, 80).
	CampScreenPoint PerspectivePoint(CampScreenPoint p) const override { return p; }
	bool IsCastleMap() const override { return false; }
	bool HumInfo9() const override { return false; }
	void DrawSprite(std::int32_t, std::int32_t, std::uint8_t, CampScreenPoint) override { }
	void DrawShadow(CampScreenPoint) override { }
	void DrawNameBox(CampScreenPoint, std::string_view) override { }
	void DrawNameLine(CampScreenPoint, std::string_view) override { }
	void DrawLabel(CampScreenPoint, std::string_view) override { }
};

inline NeutralCampHost &TheNeutralCampHost()
{
	static NeutralCampHost neutral;
	return neutral;
}
inline const bool kNeutralCampHostInstalled = (SetCampHostFallback(&TheNeutralCampHost()), true);

} // namespace orvel::test
