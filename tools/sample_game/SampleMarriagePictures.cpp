// The sample folder's marriage, couple card, divorce, gift, notice board and photo-book
// pictures, with the photo book's first picture.
#include <vector>

#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

bool WriteMarriagePictures(SampleFolder &folder, const SampleGameOptions &)
{
	constexpr test::Rgb frame { 70, 40, 60 }, button { 170, 90, 120 }, grey { 90, 90, 90 };
	const std::vector<SolidSkinPicture> pictures {
		{ "Form_Marry", 303, 249, frame },
		{ "btn_Marry_1", 67, 75, button },
		{ "btn_Marry_2", 67, 25, grey },
		{ "Form_Lover", 334, 538, { 80, 50, 70 } },
		{ "Btn_LoveGo", 88, 75, button },
		{ "Btn_LoveGo_G", 88, 25, grey },
		{ "Btn_Divorice", 88, 75, button },
		{ "Cover_Divorce", 98, 22, button },
		{ "Form_Gift", 253, 446, frame },
		{ "notice1", 416, 281, { 40, 60, 50 } },
		{ "notice2", 416, 296, { 40, 50, 60 } },
		{ "Form_BlackBoard_2", 418, 252, { 40, 55, 55 } },
		{ "Btn_Del_B", 67, 25, grey },
		{ "btn_Send_B", 67, 25, grey },
		{ "PhotoBook", 800, 600, { 60, 45, 30 } },
		{ "P10001", 128, 128, { 200, 170, 120 } },
	};
	return WriteSolidSkinPictures(folder, pictures);
}

} // namespace orvel::sample
