// The social window's emote page: emotes, actions, the nine hot-key slots, the quick
// phrases and the hot-key file.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/DamagedSave.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Runs the emote page: clicks and drags on 24 emotes and 24 actions, nine hot-key slots, five
// quick phrases, and the file that keeps them. A press only records what was picked; the release
// then uses it, and ReleaseDrag also places or moves it on the slot bar. A slot is the pair of
// SlotKind and its image's SlotNumber, and PlaceSlot derives the picture from both. Saving
// rebuilds the whole file from the live widgets, so they must be up to date before SaveHotKeys
// runs.
constexpr std::uint8_t kEmoteKind = 32, kEmoteSub = 1;
// These values are stored in the hot-key file. Kind 0 marks an emptied slot.
constexpr std::int32_t kKindEmote = 1, kKindAction = 2;
constexpr std::int32_t kDefaultAction = 13;
constexpr std::uint16_t kBlockingUtensilA = 39105, kBlockingUtensilB = 39100;
// Nine slots of 8 bytes fill 0..71, five phrases of 30 bytes fill 72..221, and the heart switch is
// byte 222, which makes 223 bytes in all.
constexpr std::size_t kPhraseRecord = 30, kPhrasesAt = 72, kHeartAt = 222;

// Indexed by action number, with entry 0 unused: action 2 gives motion 8, action 13 gives 46.
// Actions 16 to 24 lie past the end, and ActionMotion answers 0 for them.
constexpr std::array<std::uint8_t, 16> kActionMotions = { 0, 0, 8, 16, 26, 28, 30, 32, 34, 36, 38, 40, 42, 46, 54,
	64 };

// Slots 1 to 8 stand in one row, 35 pixels apart, from x 32 to x 277. Slot 9 stands alone above
// slot 1.
std::int32_t SlotColumn(std::int32_t i) { return i == 9 ? 32 : 32 + 35 * (i - 1); }
std::int32_t SlotRowTop(std::int32_t i) { return i == 9 ? 278 : 337; }

// Uses the same offset as ExpressionCode: emote 5 has picture E105 and code 105.
std::string EmotePicName(std::int32_t n) { return "E" + std::to_string(n + 100); }
std::string ActionPicName(std::int32_t n) { return "btn_Action_" + std::to_string(n); }

bool ValidSlotNumber(std::int32_t n) { return n >= 1 && n <= TJarvo_EmotiomForm::kEmotes; }

} // namespace

std::string HotKeyFileName(std::int32_t playerId) { return "user\\" + std::to_string(playerId) + "hotkey"; }

std::uint8_t ActionMotion(std::int32_t n)
{
	return n >= 1 && n < static_cast<std::int32_t>(kActionMotions.size()) ? kActionMotions[static_cast<std::size_t>(n)]
	                                                                      : 0;
}

// Reads until the first field that is cut short and returns what it has, with SlotsRead and
// PhrasesRead telling how far it came. Of 20 bytes, slots 1 and 2 are whole and slot 3 has only
// its number, so SlotsRead stays 2 and ApplyHotKeys leaves slot 3 alone.
HotKeyFileData DecodeHotKeyFile(std::string_view b)
{
	HotKeyFileData d;
	for (std::int32_t i = 1; i <= TJarvo_EmotiomForm::kSlots; ++i) {
		const std::size_t at = static_cast<std::size_t>(i - 1) * 8;
		if (b.size() < at + 4) return d;
		d.SlotNumber[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(base::LoadU32(base::AsBytes(b).data() + at));
		if (b.size() < at + 8) return d; // the number read, the kind cut short
		d.SlotKind[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(base::LoadU32(base::AsBytes(b).data() + at + 4));
		d.SlotsRead = i;
	}
	for (std::int32_t i = 1; i <= TJarvo_EmotiomForm::kPhrases; ++i) {
		const std::size_t at = kPhrasesAt + static_cast<std::size_t>(i - 1) * kPhraseRecord;
		if (b.size() < at + kPhraseRecord) return d;
		// The record is a length byte and up to 29 characters. Capping the length keeps a damaged
		// byte from pulling in the next phrase.
		const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(b[at]), kQuickPhraseChars);
		d.Phrases[static_cast<std::size_t>(i)] = std::string(b.substr(at + 1, n));
		d.PhrasesRead = i;
	}
	if (b.size() > kHeartAt) {
		d.HasHeart = true;
		// Only the value 1 means on; any other byte reads as off.
		d.Heart = static_cast<std::uint8_t>(b[kHeartAt]) == 1;
	}
	return d;
}

std::optional<HotKeyFileData> ReadHotKeyFile(std::string_view name)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes) return std::nullopt;
	HotKeyFileData d = DecodeHotKeyFile(*bytes);
	// A file without the heart switch (222 bytes) is an older one, read whole.
	if (bytes->size() < kHeartAt)
		base::LogDamagedSave(name,
		    "kept what was read (" + std::to_string(d.SlotsRead) + " of 9 slots, " + std::to_string(d.PhrasesRead)
		        + " of 5 phrases), the rest as it was");
	else if (bytes->size() > kHotKeyFileBytes)
		base::LogDamagedSave(name, "ignored the rest after byte " + std::to_string(kHotKeyFileBytes));
	return d;
}

// Must write the fields in the order and sizes DecodeHotKeyFile expects. The heart switch is
// always written, so an older file of 222 bytes grows to 223 at its next save.
std::string EncodeHotKeyFile(const HotKeyFileData &d)
{
	base::ByteWriter w;
	for (std::size_t i = 1; i <= TJarvo_EmotiomForm::kSlots; ++i)
		w.I32(d.SlotNumber[i]).I32(d.SlotKind[i]);
	for (std::size_t i = 1; i <= TJarvo_EmotiomForm::kPhrases; ++i)
		w.FixedShortString(d.Phrases[i], kPhraseRecord);
	w.U8(d.Heart ? 1 : 0);
	return w.Take();
}

TEmotionImage::TEmotionImage(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "TEmotionImage";
}

std::uint8_t TEmotionImage::IdleFrame(std::uint8_t frame, std::int32_t frames, bool hovered)
{
	// A hovered strip of three or more frames keeps the frame PlayFrame reached; without the
	// pointer it goes back to frame 2. Strips of one or two frames are put on frame 0 either way.
	if (!hovered) frame = 2;
	if (frames <= 2) frame = 0;
	return frame;
}

std::uint8_t TEmotionImage::PlayFrame(std::uint8_t frame, std::int32_t frames, std::uint32_t now, std::uint32_t &last)
{
	// The unsigned difference stays right when the clock wraps. A step needs more than 200, so
	// exactly 200 still waits.
	if (now - last <= kStepInterval) return frame;
	last = now;
	// Wraps after the last frame: with 4 frames, 2 goes to 3 and 3 goes to 0.
	return static_cast<std::int32_t>(frame) + 1 > frames - 1 ? 0 : static_cast<std::uint8_t>(frame + 1);
}

void TEmotionImage::Draw()
{
	if (!IsShown() || ImageName.empty()) return;
	// A name that is not found leaves the index at -1, so the lookup is tried again on the next
	// draw.
	if (ImageIndex == -1) ImageIndex = UiPicIndex(ImageName);
	if (ImageIndex == -1) return;
	const TPoint s = GetScreenPos();
	const std::int32_t w = UiPicWidth(ImageIndex), h = UiPicHeight(ImageIndex);
	// Frames are square and stacked downwards: a picture 32 wide and 128 high has 4. A zero width
	// counts as one frame instead of dividing by it.
	const std::int32_t frames = w > 0 ? h / w : 1;
	if (Hovered) {
		// Filled before the picture is drawn, so the highlight lies behind the icon.
		UiFillRectAlpha(MainSurface(), s.X, s.Y, 32, 32, 0xF0CAA6, 80);
		Frame = PlayFrame(Frame, frames, FrameTime(), LastStepTime);
	}
	UiDrawPicPart(ImageIndex, s.X, s.Y, 0, Frame * 32, 32, 32);
}

void TEmotionImage::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Component::Paint(Input);
	Hovered = Visible && Input.FStopObject == this;
	const std::int32_t w = ImageIndex != -1 ? UiPicWidth(ImageIndex) : 0, h = ImageIndex != -1 ? UiPicHeight(ImageIndex) : 0;
	// While the picture's size is unknown it counts as three frames, so an idle icon waits on
	// frame 2.
	Frame = IdleFrame(Frame, w > 0 && h > 0 ? h / w : 3, Hovered);
}

void TEmotionImage::SetImage(std::string_view name, std::int32_t left, std::int32_t top)
{
	ImageName = std::string(name);
	// Forces a new lookup at the next draw. UseIdleSlot depends on this to tell whether the
	// picture was drawn since it was last set.
	ImageIndex = -1;
	Left = left;
	Top = top;
}

void TJarvo_EmotiomForm::BuildEmotePage()
{
	for (std::int32_t n = 1; n <= kEmotes; ++n) {
		// Four columns by six rows, 34 pixels apart: n = 7 is column 2, row 1, so its emote stands
		// at x 100, y 115.
		const std::int32_t c = (n - 1) % 4, r = (n - 1) / 4;
		auto *emote = Make<TEmotionImage>(this);
		emote->Setup({}, 32 + 34 * c, 81 + 34 * r, 32, 32);
		emote->SlotNumber = n;
		emote->SetImage(EmotePicName(n), emote->Left, emote->Top);
		emote->OnMouseDown = [this, n] {
			ClearPicked();
			PickedEmote = n;
			EmotePicked = true;
		};
		// This handler and ReleaseDrag both clear the pick, so whichever sees the release first
		// uses the emote and the other finds nothing to do. The action icons work the same way.
		emote->OnMouseUp = [this, n] {
			if (EmotePicked && PickedEmote == n) EmoteClick(n);
			ClearPicked();
		};
		EmoteImages[static_cast<std::size_t>(n)] = emote;
		auto *action = Make<TEmotionImage>(this);
		action->ClassText = "TActionImage";
		action->Setup({}, 175 + 34 * c, 81 + 34 * r, 32, 32);
		action->SlotNumber = n;
		action->SetImage(ActionPicName(n), action->Left, action->Top);
		action->Visible = false;
		action->OnMouseDown = [this, n] {
			ClearPicked();
			PickedAction = n;
			ActionPicked = true;
		};
		action->OnMouseUp = [this, n] {
			if (ActionPicked && PickedAction == n) ActionClick(n);
			ClearPicked();
		};
		ActionImages[static_cast<std::size_t>(n)] = action;
	}
	for (std::int32_t i = 1; i <= kSlots; ++i) {
		auto *slot = Make<TEmotionImage>(this);
		slot->Setup({}, SlotColumn(i), SlotRowTop(i), 32, 32);
		slot->OnMouseDown = [this, i] {
			ClearPicked();
			// An empty slot starts no move: dropped onto another it would empty that one.
			if (SlotImages[static_cast<std::size_t>(i)]->ImageName.empty()) return;
			PickedSlot = i;
			SlotPicked = true;
		};
		slot->OnMouseUp = [this, i] { DropOnSlot(i); };
		SlotImages[static_cast<std::size_t>(i)] = slot;
	}
	for (std::int32_t i = 1; i <= kPhrases; ++i) {
		auto *button = Make<TJarvo_FixedButton>(this);
		const std::string picture = "Btn_Alt" + std::to_string(i) + "_1";
		button->Setup(picture, 30, 393 + 21 * (i - 1), 43, 16, true, 0, 0, 43, 16);
		button->SetFontSize(0);
		button->OnMouseUp = [this, i] { UseQuickPhrase(i); };
		PhraseButtons[static_cast<std::size_t>(i)] = button;
		auto *field = Make<TJarvo_Editor>(this);
		field->Setup({}, 74, 393 + 21 * (i - 1), 239, 17);
		field->FontColor = 0xFFFFFF;
		field->SetMaxLength(static_cast<std::int32_t>(kQuickPhraseChars));
		// Editing one phrase writes the whole hot-key file, slots included.
		field->OnChange = [this] { SaveHotKeys(); };
		QuickPhrase[static_cast<std::size_t>(i)] = field;
	}
	ShortcutTags.fill(-1);
	ShortcutTags[0] = 0;
}

// The pointers are used without a test, so the icons, slots, phrase widgets and both profile icons
// must have been built before the first call.
void TJarvo_EmotiomForm::ShowEmoteWidgets(bool shown)
{
	for (std::int32_t n = 1; n <= kEmotes; ++n) {
		EmoteImages[static_cast<std::size_t>(n)]->Visible = shown;
		ActionImages[static_cast<std::size_t>(n)]->Visible = shown;
	}
	for (std::int32_t i = 1; i <= kSlots; ++i)
		SlotImages[static_cast<std::size_t>(i)]->Visible = shown;
	for (std::int32_t i = 1; i <= kPhrases; ++i) {
		PhraseButtons[static_cast<std::size_t>(i)]->Visible = shown;
		QuickPhrase[static_cast<std::size_t>(i)]->Visible = shown;
	}
	// Only the private-settings page shows these, which it does after this.
	ProfileElementIcon->Visible = ProfileCareerIcon->Visible = false;
}

// Kind and number must be set before the call. Any kind other than emote or action leaves the old
// picture in place, so callers that empty a slot clear the picture themselves. Action pictures sit
// one pixel further right and down.
void TJarvo_EmotiomForm::PlaceSlot(std::int32_t i)
{
	TEmotionImage *slot = SlotImages[static_cast<std::size_t>(i)];
	const std::int32_t kind = SlotKind[static_cast<std::size_t>(i)];
	const std::int32_t x = SlotColumn(i), y = SlotRowTop(i);
	if (kind == kKindEmote)
		slot->SetImage(EmotePicName(slot->SlotNumber), x, y);
	else if (kind == kKindAction)
		slot->SetImage(ActionPicName(slot->SlotNumber), x + 1, y + 1);
}

void TJarvo_EmotiomForm::RunEmote(std::int32_t n)
{
	// Set before Send, which is given no emote number of its own. The highest code is 124, so it
	// fits the byte.
	ExpressionCode = static_cast<std::uint8_t>(n + 100);
	if (SocialHost *host = GetSocialHost()) {
		host->ShowEmote(ExpressionCode);
		host->Send(kEmoteKind, kEmoteSub, 0);
	}
}

void TJarvo_EmotiomForm::EmoteClick(std::int32_t n)
{
	if (!ValidSlotNumber(n)) return;
	PickedEmote = n;
	EmotePicked = true;
	RunEmote(n);
}

bool TJarvo_EmotiomForm::ActionClick(std::int32_t n)
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr || !ValidSlotNumber(n) || !host->PlayerFreeToAct()) return false;
	PickedAction = n;
	ActionPicked = true;
	// A utensil in use or a wedding holds back only the motion. The result is still true, so
	// ReleaseDrag places the dragged action on a slot all the same.
	if (host->UtensilInUse() == 0 && !host->WeddingInProgress()) host->StartAction(ActionMotion(n));
	return true;
}

void TJarvo_EmotiomForm::UseEmoteSlot(std::int32_t i)
{
	if (i < 1 || i > kSlots) return;
	// The slot counts as picked even when it turns out to be empty or its action is refused;
	// clearing that is left to the caller.
	PickedSlot = i;
	SlotPicked = true;
	const std::int32_t number = SlotImages[static_cast<std::size_t>(i)]->SlotNumber;
	const std::int32_t kind = SlotKind[static_cast<std::size_t>(i)];
	if (!ValidSlotNumber(number)) return;
	if (kind == kKindEmote) {
		RunEmote(number);
		return;
	}
	if (kind != kKindAction) return;
	SocialHost *host = GetSocialHost();
	// Stricter than ActionClick in that a battle also blocks it, but looser on utensils: only the
	// two named ones stop a slot, where ActionClick wants none in use.
	if (host == nullptr || !host->PlayerFreeToAct() || host->WeddingInProgress() || host->InBattle()) return;
	const std::uint16_t utensil = host->UtensilInUse();
	if (utensil == kBlockingUtensilA || utensil == kBlockingUtensilB) return;
	host->StartAction(ActionMotion(number));
}

void TJarvo_EmotiomForm::UseIdleSlot()
{
	// An empty slot 9 also has index -1, since Draw looks up no picture without a name.
	if (SlotImages[kSlots]->ImageIndex == -1) return;
	UseEmoteSlot(kSlots);
	// UseEmoteSlot marks the slot as picked; left set, the next release of the button would be
	// taken as the end of a slot drag.
	SlotPicked = false;
}

// For one release this has to run before ReleaseDrag, which clears the pick when the slot is
// released on itself; the other way round the slot would not be used.
void TJarvo_EmotiomForm::DropOnSlot(std::int32_t i)
{
	// A press and release on the same slot uses it; what was dragged is placed by the
	// release wherever it ends (ReleaseDrag).
	if (SlotPicked && PickedSlot == i) UseEmoteSlot(i);
}

std::int32_t TJarvo_EmotiomForm::SlotAt(std::int32_t x, std::int32_t y) const
{
	const TPoint at = GetScreenPos();
	for (std::int32_t i = 1; i <= kSlots; ++i) {
		// Slot 1 takes window offsets 33 to 65 and slot 2 starts at 68, so two drop areas never
		// overlap.
		const std::int32_t left = at.X + SlotColumn(i), top = at.Y + SlotRowTop(i);
		// The edges themselves belong to no slot.
		if (x > left && x < left + 34 && y > top && y < top + 34) return i;
	}
	return 0;
}

void TJarvo_EmotiomForm::ReleaseDrag(std::int32_t x, std::int32_t y)
{
	const bool emote = EmotePicked && ValidSlotNumber(PickedEmote);
	const bool action = ActionPicked && ValidSlotNumber(PickedAction);
	const bool moving = SlotPicked && PickedSlot >= 1 && PickedSlot <= kSlots;
	if (!emote && !action && !moving) return ClearPicked();
	// A hidden window has no drop areas, so the release counts as off the bar.
	const std::int32_t target = Visible ? SlotAt(x, y) : 0;
	// The picture is cleared first, because PlaceSlot does nothing for kind 0 and an emptied slot
	// would keep its old icon.
	const auto put = [this](std::int32_t i, std::int32_t kind, std::int32_t number) {
		SlotKind[static_cast<std::size_t>(i)] = kind;
		SlotImages[static_cast<std::size_t>(i)]->SlotNumber = number;
		SlotImages[static_cast<std::size_t>(i)]->SetImage({}, SlotColumn(i), SlotRowTop(i));
		if (kind != 0) PlaceSlot(i);
	};
	if (moving) {
		const std::int32_t from = PickedSlot;
		// Released on its own slot: nothing changes and nothing is saved.
		if (target == from) return ClearPicked();
		// Copied before the source is emptied. The target's former content is overwritten, not
		// swapped: dragging slot 2 onto 5 leaves 5 with the content of 2, and 2 empty.
		if (target != 0)
			put(target, SlotKind[static_cast<std::size_t>(from)], SlotImages[static_cast<std::size_t>(from)]->SlotNumber);
		// Off the bar or onto another slot, the source slot empties.
		put(from, 0, 0);
	} else {
		// The picked icon's release event fires wherever the drag ends, as a click's does: the
		// emote is shown and sent, the action done; an action refused now is not placed either.
		const std::int32_t number = emote ? PickedEmote : PickedAction;
		// RunEmote returns nothing, so the comma makes an emote count as done every time; an
		// action counts only if ActionClick allowed it.
		const bool fired = emote ? (RunEmote(number), true) : ActionClick(number);
		if (fired && target != 0) put(target, emote ? kKindEmote : kKindAction, number);
	}
	// Comes after the work above, since ActionClick sets its pick again.
	ClearPicked();
	SaveHotKeys();
}

void TJarvo_EmotiomForm::UseQuickPhrase(std::int32_t i)
{
	if (i < 1 || i > kPhrases) return;
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	if (host->ChatBanned()) {
		host->ChatSystemLine("Unable to type");
		return;
	}
	const std::string phrase = QuickPhrase[static_cast<std::size_t>(i)]->Text;
	if (phrase.empty()) return;
	LastPhrase[static_cast<std::size_t>(i)] = phrase;
	// The phrase goes into the chat line; nothing here sends it.
	host->SetChatLine(phrase);
}

void TJarvo_EmotiomForm::ApplyHotKeys(const HotKeyFileData &data)
{
	// Only slots read whole are applied; those past SlotsRead keep what they had, and so do the
	// phrases past PhrasesRead.
	for (std::int32_t i = 1; i <= data.SlotsRead; ++i) {
		const auto at = static_cast<std::size_t>(i);
		const std::int32_t kind = data.SlotKind[at], number = data.SlotNumber[at];
		TEmotionImage *slot = SlotImages[at];
		slot->SlotNumber = number;
		SlotKind[at] = kind;
		if (kind != kKindEmote && kind != kKindAction) continue; // other kinds keep their picture
		// A number outside the table names no picture and no motion: the slot stays empty.
		if (!ValidSlotNumber(number)) {
			SlotKind[at] = 0;
			slot->ImageName.clear();
			slot->ImageIndex = -1;
			continue;
		}
		PlaceSlot(i);
	}
	for (std::int32_t i = 1; i <= data.PhrasesRead; ++i)
		QuickPhrase[static_cast<std::size_t>(i)]->SetText(data.Phrases[static_cast<std::size_t>(i)]);
	// A file without the switch leaves HeartSwitch as it is.
	if (data.HasHeart) HeartSwitch = data.Heart ? 1 : 0;
}

void TJarvo_EmotiomForm::LoadHotKeys()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	const std::optional<HotKeyFileData> read = ReadHotKeyFile(HotKeyFileName(host->PlayerId()));
	if (!read) {
		// With no file, slots 1 and 9 get the default action and the other slots are left as they
		// are.
		for (const std::int32_t i : { 1, 9 }) {
			SlotKind[static_cast<std::size_t>(i)] = kKindAction;
			SlotImages[static_cast<std::size_t>(i)]->SlotNumber = kDefaultAction;
			PlaceSlot(i);
		}
		return;
	}
	ApplyHotKeys(*read);
}

void TJarvo_EmotiomForm::ReloadHotKeysIfPresent()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	// Unlike LoadHotKeys, a missing file sets no defaults here, so the slots in use stay
	// unchanged.
	if (const std::optional<HotKeyFileData> read = ReadHotKeyFile(HotKeyFileName(host->PlayerId())))
		ApplyHotKeys(*read);
}

void TJarvo_EmotiomForm::ClearHotKeys()
{
	for (std::int32_t i = 1; i <= kSlots; ++i) {
		TEmotionImage *slot = SlotImages[static_cast<std::size_t>(i)];
		slot->SetImage({}, SlotColumn(i), SlotRowTop(i));
		// The slot number is left behind, but with kind 0 UseEmoteSlot ignores it.
		SlotKind[static_cast<std::size_t>(i)] = 0;
	}
	for (std::int32_t i = 1; i <= kPhrases; ++i)
		QuickPhrase[static_cast<std::size_t>(i)]->Clear();
}

void TJarvo_EmotiomForm::SaveHotKeys()
{
	SocialHost *host = GetSocialHost();
	// Id 0 means no character is known, and the file name is made from the id, so nothing is
	// written.
	if (host == nullptr || host->PlayerId() == 0) return;
	HotKeyFileData d;
	for (std::size_t i = 1; i <= kSlots; ++i) {
		d.SlotNumber[i] = SlotImages[i]->SlotNumber;
		d.SlotKind[i] = SlotKind[i];
	}
	for (std::size_t i = 1; i <= kPhrases; ++i)
		d.Phrases[i] = QuickPhrase[i]->Text;
	d.Heart = HeartSwitch == 1;
	// The callback may run later, so it fetches the host again instead of keeping the pointer from
	// above.
	platform::SaveGameFileLater(HotKeyFileName(host->PlayerId()), EncodeHotKeyFile(d), [] {
		if (SocialHost *now = GetSocialHost()) now->Notice(kSaveFailedText, kSaveFailedMs);
	});
}

void TJarvo_EmotiomForm::SaveShortcutTags()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr || host->PlayerId() == 0) return;
	std::vector<std::pair<std::string, std::string>> values;
	// Writes ten options, emotion0 to emotion9, with untouched entries stored as -1.
	for (std::size_t i = 0; i < ShortcutTags.size(); ++i)
		values.emplace_back("emotion" + std::to_string(i), std::to_string(ShortcutTags[i]));
	host->SetOptionValues(values);
}

} // namespace orvel
