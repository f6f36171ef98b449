// The cell marker pictures of the battle grid (battle fighters and actions): one picture
// per marker kind 0..14, looked up once, and their drawing at a field point less the
// running field's view offset. The field owns one in its Chips.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvel {

// What the markers ask of the client: the picture cache and the developer switch that
// hides the plain grid. The shell fills it over the real cache; tests record.
class ChipPictures {
public:
	virtual ~ChipPictures() = default;
	// The cache index of a picture; -1 when it is not there.
	virtual std::int32_t PicIndex(std::string_view Name) = 0;
	// Loads a bitmap of the archives into the cache (colour-keyed, not at once).
	virtual void LoadFromArchives(std::string_view Name) = 0;
	// A whole cached picture, colour-keyed, into the back buffer.
	virtual void DrawToBuffer(std::int32_t Pic, std::int32_t X, std::int32_t Y) = 0;
	virtual bool GridHidden() const = 0;
};

// The marker pictures of the running client; null until the shell installs them (a field
// made without them has markers that draw nothing).
ChipPictures *MarkerPictures();
void SetMarkerPictures(ChipPictures *Pictures);

class TShowChip {
public:
	static constexpr std::int32_t KindCount = 15;

	// Looks the pictures up (loading a missing one from the archives); without pictures
	// every kind stays -1.
	explicit TShowChip(ChipPictures *Pictures = MarkerPictures());

	// The marker of Kind at a field point; nothing without a battle field, for a kind
	// above 14 or for a kind without picture.
	void DrawChip(std::int32_t X, std::int32_t Y, std::int32_t Kind) const;
	// Any cached picture at a field point; nothing without a battle field.
	void DrawPicture(std::int32_t X, std::int32_t Y, std::int32_t Pic) const;
	// The plain cell frame (kind 0) at a field point, unless the grid is hidden.
	void DrawGridChip(std::int32_t X, std::int32_t Y) const;

	// The picture index of Kind, -1 for none or a kind out of range.
	std::int32_t Picture(std::int32_t Kind) const;
	// The developer switch hides the grid and the kind markers (and no pictures draw nothing).
	bool Hidden() const { return pictures_ == nullptr || pictures_->GridHidden(); }

private:
	ChipPictures *pictures_;
	std::array<std::int32_t, KindCount> pics_ {};
};

} // namespace orvel
