// The photo book `TPotoBookForm` (friends, mail and social): a full-screen album of the
// costume pictures the player owns, 20 places a page; a click on an owned picture plays
// its story and the book returns when the story ends. While open it plays its own music.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_panel;

class PhotoBookHost {
public:
	virtual ~PhotoBookHost() = default;
	// The mark at a book position 1..200 (0 none) and how many positions the table fills.
	virtual std::uint16_t BookMarkAt(std::int32_t position) const = 0;
	virtual std::int32_t BookMarkCount() const = 0;
	// The mark is known and the player's flag of it is set.
	virtual bool MarkOwned(std::uint16_t mark) const = 0;
	virtual std::uint8_t PlayerSex() const = 0;
	virtual std::uint8_t PhotoBookFlag() const = 0; // TPlayer.PhotoBook
	virtual void SetPhotoBookFlag(std::uint8_t flag) = 0;
	virtual void ShowMainInterface(std::int32_t mode) = 0;
	virtual void PlayMusic(std::string_view file) = 0; // "Sound\" file, under the program folder
	virtual std::uint16_t MapNo() const = 0;
	virtual bool RobotOrFlying() const = 0;
	virtual std::string SceneMusic(std::uint16_t map) const = 0;
	// The story movie player on "\sty\" name ".sty", with the movie state 1.
	virtual void PlayStory(std::string_view name) = 0;
	virtual void After(std::uint32_t ms, std::function<void()> work) = 0;
};

void SetPhotoBookHost(PhotoBookHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
PhotoBookHost *GetPhotoBookHost();

class TPotoBookForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kPlaces = 20;

	explicit TPotoBookForm(TJarvo_GrBasic *AParent = nullptr);
	~TPotoBookForm() override;

	std::array<TJarvo_panel *, kPlaces + 1> Photos {}; // places 1..20
	std::uint8_t Page = 1;
	std::int32_t PageCount = 1;
	std::uint8_t SkipNextClick = 0;
	std::string FollowUpStory;
	std::uint8_t MusicStarted = 0;
	std::int32_t PressedPhoto = 0;

	// The openers: the photo-book item or utensil.
	void OpenFromItem();
	void OpenBook();
	void CountPages();
	void ClearPage();
	void FillPage(std::int32_t APage);
	void PrevPage();
	void NextPage();
	void PhotoClick(std::int32_t Tag);
	// The mark whose ownership brings a follow-up story for a book position, 0 none.
	static std::uint16_t FollowUpIndex(std::int32_t Position);
	// The main tick after a story movie ended: the follow-up story or the book again.
	void StoryEnded();
	// Whether place t shows a picture (a test's and the dump's view).
	bool PlaceShown(std::int32_t Tag) const;

	void Draw() override;
	void Hide() override;
};

extern TPotoBookForm *PotoBookForm;

} // namespace orvel
