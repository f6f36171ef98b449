// The presentation's pictures on a picture cache (battle motion layer): look-ups, loads
// from the archives, sizes and the draws of the backdrop and the effects. The cache is
// asked for on every call, so a cache made or replaced later is the one used.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "battle/PresentationPorts.h"

namespace orvel {

class TJarvo_CachePicDB;

class CachePresentPics final : public PresentPics {
public:
	explicit CachePresentPics(std::function<TJarvo_CachePicDB *()> cache);

	std::int32_t Find(std::string_view name, Kind kind) override;
	std::int32_t FindLater(
	    std::string_view name, std::uint32_t key, std::unique_ptr<PresentPendingPic> &pending) override;
	std::int32_t Load(std::string_view name, Kind kind, std::uint32_t key) override;
	void Release(std::int32_t index, Kind kind) override;
	std::int32_t Width(std::int32_t index, Kind kind) override;
	std::int32_t Height(std::int32_t index, Kind kind) override;
	std::uint16_t TopLeftPixel(std::int32_t index) override;
	void DrawKeyed(std::int32_t index, std::int32_t x, std::int32_t y) override;
	void DrawJpeg(std::int32_t index, std::int32_t x, std::int32_t y, std::uint32_t key) override;
	void DrawAdditiveScaled(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent,
	    std::uint8_t level) override;
	void DrawKeyedScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent) override;
	void DrawJpegScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent) override;
	void DrawTga(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src) override;

private:
	std::function<TJarvo_CachePicDB *()> cache_;
};

} // namespace orvel
