// The guide book `TfirstBookForm` (instances, travel and navigation): 42 maps on 21 double
// pages, each with its picture, name label, entry level and the items found there; a map is
// reached by a paid teleport (23/137), by spending the guide-book item that opened the book
// (23/134) or by asking to travel there (23/129). `TSceBookForm` is the small picture-only
// scene book the server shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

// What the guide book asks beyond the travel windows' host; the shell answers, tests fake it.
class GuideBookHost {
public:
	virtual ~GuideBookHost() = default;
	virtual void ShowMainInterface(int mode) = 0;
	virtual std::uint8_t BookOpenFlag() const = 0;
	virtual void SetBookOpenFlag(std::uint8_t flag) = 0;
	virtual bool FishingToolInUse() const = 0;
	virtual std::uint8_t VehicleState() const = 0;
	// Both remote-control flags of the player set; ending it sends 5/18 with the byte 7.
	virtual bool RemoteControlActive() const = 0;
	virtual void EndRemoteControl() = 0;
	// The cached picture of a name, loaded from the archives when missing; -1 none.
	virtual std::int32_t BookPicture(std::string_view name) = 0;
	virtual std::int32_t ItemPicture(std::uint16_t itemId) = 0;
	// "\txt\GuideName.txt" of the program folder; nullopt when missing.
	virtual std::optional<std::string> GuideNameFile() const = 0;
	virtual void MessageBox(std::string_view text) = 0;
};

void SetGuideBookHost(GuideBookHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
GuideBookHost *GuideBookHostOf();

inline constexpr std::uint16_t kGuideBookItem = 34227, kGuideBookItem2 = 34255;
inline constexpr std::uint8_t kGuideBookLock = 19;

class TfirstBookForm : public TJarvo_FixedForm {
public:
	static constexpr int Maps = 42, Pages = 21, ItemsPerMap = 10;
	// The items shown for each guide map 1..42 (index 0 is map 1).
	static const std::array<std::array<std::uint16_t, ItemsPerMap>, Maps> MapItems;

	TfirstBookForm();
	~TfirstBookForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *PrevButton = nullptr, *NextButton = nullptr, *CloseButton2 = nullptr;
	std::array<TJarvo_FixedButton *, 2> LeaveButtons {}, JumpButtons {}; // left, right
	std::uint8_t Page = 1;
	std::int32_t BookPicture = -1;
	std::uint8_t TargetIndex = 0;
	std::uint8_t ItemSlot = 0;
	std::string PendingItemCode;
	std::array<std::string, Maps + 1> GuideTexts {}; // 1..42
	std::array<std::string, 2> LevelTexts { "None", "None" };
	std::array<std::int32_t, 2> NamePictures { -1, -1 }, MapPictures { -1, -1 };
	std::array<std::array<std::int32_t, ItemsPerMap>, 2> ItemPictures {};
	std::int32_t ItemFramePicture = -1;

	// Fills the guide texts from the file's lines; 0, or the number of the faulty line.
	int LoadGuideNames(std::string_view text);
	void OpenBook();
	void Hide() override;
	void Draw() override;
	void DrawPages();
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void PrevPage();
	void NextPage();
	void Jump(int side);
	void DoJump();
	void Leave(int side);
	std::string Describe() const;

private:
	void LoadPage();
	int MapOf(int side) const { return 2 * Page - 1 + side; }
};

class TSceBookForm : public TJarvo_FixedForm {
public:
	TSceBookForm();
	~TSceBookForm() override;
	TJarvo_FixedButton *CloseButton = nullptr;
};

extern TfirstBookForm *firstBookForm;
extern TSceBookForm *SceBookForm;

} // namespace orvel
