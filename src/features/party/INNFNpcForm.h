// The partner inn's side-by-side window `TINNFNpcForm` (party, partners and pets; global
// `INNFNpcForm`): the player's first four hired partners beside the six inn records, one of
// each to choose, and the two arrows that blink while a move is pending. Nothing in the
// game opens it or gives the arrows an action; the inn window `TZello_InnForm` carries the
// inn's real traffic. It takes part in the window groups, and 31/8 and 31/9 clear its marks.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_ItemImage;
class TFollowNpc;

class TINNFNpcForm final : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kPartnerRows = 4, kStoredRows = 6;

	explicit TINNFNpcForm(TJarvo_GrBasic *AParent = nullptr);
	~TINNFNpcForm() override;

	std::array<TJarvo_ItemImage *, kPartnerRows + 1> PartnerRows {}; // 1..4
	std::uint8_t SelectedPartner = 0;
	std::array<TJarvo_ItemImage *, kStoredRows + 1> StoredRows {}; // 1..6
	std::uint8_t SelectedStored = 0;
	TJarvo_FixedButton *TakeOutButton = nullptr, *PutInButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::uint8_t PartnerMovePending = 0, StoredMovePending = 0;
	std::int32_t RightArrowPicture = -1, LeftArrowPicture = -1;
	std::int32_t ArrowFrame = 3;
	double LastFrameTime = 0;
	double FrameInterval = 100;

	void Show() override;
	void Hide() override;
	void CloseClick();
	void PartnerRowPress(std::int32_t Row);
	void StoredRowPress(std::int32_t Row);
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	// 31/8 and 31/9: the pending moves are over.
	void PartnerMoveDone();
	void StoredMoveDone();
};

extern TINNFNpcForm *INNFNpcForm;

} // namespace orvel
