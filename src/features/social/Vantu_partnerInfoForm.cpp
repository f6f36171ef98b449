// The spouse window.
#include "features/social/Vantu_partnerInfoForm.h"

#include <string>

#include "features/guild/GuildWindowParts.h"
#include "features/social/FriendHost.h"
#include "features/social/FriendTable.h"
#include "features/social/SocialWidgets.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the marriage partner from whatever is known at the moment of drawing. Draw asks the friend
// host for the spouse id, then looks for the world player and the friend entry, and copies what it
// finds into the form's fields. Those fields outlive the draw, so the figure can still be shown
// when both sources are gone. The constructor builds the buttons and looks up the pictures once,
// and does not set the global pointer itself.
TVantu_partnerInfoForm *Vantu_partnerInfoForm = nullptr;

std::string_view WeddingGradeName(std::uint8_t Grade)
{
	static constexpr std::string_view kNames[] = { "", "Paperage", "Wedding", "Silkage", "iv.wed", "Jadeage",
		"15th wed", "Silvege", "Prl.Wed", "Rubidge", "Sapphire", "GoldWed", "Dia. Wed" };
	// Grades from 12 up share the last name, so no byte value can index past the 13 names: 11
	// gives "GoldWed", 12 and 200 both give "Dia. Wed".
	return kNames[Grade < 12 ? Grade : 12];
}

TVantu_partnerInfoForm::TVantu_partnerInfoForm()
{
	ClassText = "TVantu_partnerInfoForm";
	Setup("form_module", 400, 300, 200, 180, true, 0, 0, 200, 180);
	auto *close = GuildButton(this, "Btn_Close_1", 70, 130, 70, 25);
	close->ReleaseSound = true;
	close->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_s_1", 178, 5, 17, 17)->OnMouseUp = [this] { CloseClick(); };
	elementPics_[0] = -1;
	for (std::size_t i = 1; i <= 4; ++i)
		elementPics_[i] = UiPicIndex("btn_Element" + std::to_string(i));
	elementPics_[5] = UiPicIndex("Icon_LV");
	onlinePic_ = UiPicIndex("online");
	offlinePic_ = UiPicIndex("offline");
	busyPic_ = UiPicIndex("OnBusy");
	awayPic_ = UiPicIndex("Away");
	heartPic_ = UiPicIndex("Icon_Heart");
	partnerPic_ = UiPicIndex("partner");
	Visible = false;
}

TVantu_partnerInfoForm::~TVantu_partnerInfoForm()
{
	// Only the form the global points to clears it, so destroying another instance leaves the
	// pointer alone.
	if (Vantu_partnerInfoForm == this) Vantu_partnerInfoForm = nullptr;
}

void TVantu_partnerInfoForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	// The style used for the name is derived from the colour, so both must change together.
	TextStyle = GuildTextStyle(Color);
}

void TVantu_partnerInfoForm::Draw()
{
	TJarvo_FixedForm::Draw();
	FriendHost *h = Friends();
	if (h == nullptr) return;
	const TPoint p = GetScreenPos();
	const std::int32_t spouse = h->SpouseId();
	const FriendPlayerView w = spouse != 0 ? h->WorldPlayer(spouse) : FriendPlayerView {};
	const int k = spouse != 0 ? FindFriend(spouse) : 0;
	// The partner's world-player record gives name, level and look; a friend entry stands in
	// for a partner not in it, and its element serves both. Without either the partner is
	// offline with the figure's last body type and level and the kept look codes.
	const rFriendRec *f = k != 0 ? &FriendTable[static_cast<std::size_t>(k)] : nullptr;
	FriendFigure figure;
	figure.Id = spouse;
	std::string name;
	std::uint8_t element = f != nullptr ? f->Element : 1;
	if (w.Listed) {
		FigureBody = w.BodyType;
		FigureLevel = w.Level;
		figure.LookStyle = w.FigureByte;
		name = w.Name;
		UiDrawPic(w.StateByte == 1 ? awayPic_ : (w.StateByte == 2 ? busyPic_ : onlinePic_), p.X + 75, p.Y + 68);
	} else {
		if (f != nullptr) {
			FigureBody = f->BodyType;
			FigureLevel = f->Level;
			figure.LookStyle = f->LookStyle;
			// The codes are kept in the form because a later draw may find neither record and
			// still needs them.
			SpouseLookCode1 = f->LookCode1;
			SpouseLookCode2 = f->LookCode2;
			name = f->Name;
		}
		figure.LookCode1 = SpouseLookCode1;
		figure.LookCode2 = SpouseLookCode2;
		UiDrawPic(offlinePic_, p.X + 75, p.Y + 68);
	}
	figure.BodyType = FigureBody;
	const std::uint8_t level = FigureLevel;
	h->DrawFigure(figure, p.X + 40, p.Y + 70);
	UiTextBox(p.X + 75, p.Y + 45, TextStyle, FontColor, 0, 150, 20, name);
	social_widgets::DrawSocialNumber(p.X + 100, p.Y + 90, level);
	// This keeps the index within the six pictures. An element outside 1..5 ends the drawing here,
	// so the heart, the labels and the grade are left out as well.
	if (element < 1 || element > 5) return;
	UiDrawPicPart(elementPics_[element], p.X + 150, p.Y + 64, 0, 56, 28, 28);
	UiDrawPic(heartPic_, p.X + 77, p.Y + 110);
	UiDrawPic(elementPics_[5], p.X + 77, p.Y + 90);
	UiDrawPic(partnerPic_, p.X + 15, p.Y + 8);
	if (spouse != 0)
		UiTextBox(p.X + 100, p.Y + 110, 0, FontColor, FontColor2, 138, 20, std::string(WeddingGradeName(h->WeddingGrade())));
}

} // namespace orvel
