// The car display case (housing and furniture): `TUseApronForm` shows the four vehicles
// a display case (item 39001) holds; a press on a place selects its vehicle for the
// server, a right press on the selected place releases it (62/49 both).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

inline constexpr std::uint16_t kDisplayCaseItem = 39001;

class TUseApronForm : public TJarvo_FixedForm {
public:
	TUseApronForm();
	~TUseApronForm() override;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// 62/47 on a display case: the 50-byte record shown on place 1..4.
	void SetPlace(int place, std::string_view record);
	void SelectPlace(int place);
	void ReleasePlace(int place);

	std::uint16_t CaseUtensil = 0;
	std::array<THobra_EquipImage *, 5> Places {}; // 1..4
	std::string CaseRequest;
	std::int32_t CaseSelected = 0;
	std::uint8_t CaseCovered = 0;
	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr;
	std::int32_t TitlePic = -1, CoverPic = -1;

private:
	bool CaseStands() const;
};

extern TUseApronForm *UseApronForm;

} // namespace orvel
