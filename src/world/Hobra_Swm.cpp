// Scene elements and the ".swm" pack (maps and effects subsystem).
#include "world/Hobra_Swm.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "base/ByteReader.h"
#include "platform/Clock.h"
#include "sound/Hobra_WMG.h"
#include "world/WorldPics.h"

namespace orvel {

// Turns entries of the pack into scene elements and finds their pictures by name, going to the
// archives when the cache lacks one. LoadFromEntry reads the bytes and runs ResolvePictures last,
// since that needs the picture, size and variant just read. TSwmData makes its elements up front;
// LoadAll fills them in record order and keeps Names in step behind a leading "0", so a result of
// FindIndex fits Element and 0 stands for not found. Drawing cuts a picture into columns at the
// left edges the entry gives.
std::int32_t SwmPicture(std::string_view Name)
{
	WorldPics &pics = GetWorldPics();
	std::int32_t index = pics.GetPicIndex(Name);
	if (index == -1) {
		pics.LoadPicFromArchives(Name, 0, 0);
		index = pics.GetPicIndex(Name);
	}
	return index;
}

std::int32_t HeldSwmPicture::Get(std::string_view Name)
{
	WorldPics &pics = GetWorldPics();
	// The held index counts only for the same name, the same cache and an unchanged, nonzero
	// revision. A failed look-up is not held, so a picture that arrives later is still found.
	if (Name == name_ && &pics == pics_ && index_ != -1 && revision_ != 0 && revision_ == pics.NamesRevision())
		return index_;
	if (Name != name_) name_.assign(Name);
	index_ = SwmPicture(name_);
	pics_ = &pics;
	// Read after the look-up: a name found by it was registered by it.
	revision_ = pics.NamesRevision();
	return index_;
}

THobra_Time::THobra_Time()
    : Start(platform::TickCount())
{
	Mark = ElapsedMs();
}

std::int32_t THobra_Time::ElapsedMs() const
{
	return static_cast<std::int32_t>(platform::TicksSince(platform::TickCount(), Start));
}

bool THobra_Time::Tick(std::int32_t Interval)
{
	const std::int32_t now = ElapsedMs();
	if (now - Mark < Interval) return false;
	// The next interval runs from now, and lateness is not made up: with 100, a call at 130 ticks
	// and the next tick comes at 230 or later.
	Mark = now;
	return true;
}

TSceElement::TSceElement() = default;

bool TSceElement::LoadFromPack(const THobra_WmgData &Pack, std::string_view Name)
{
	const std::string fileName = std::string(Name) + ".swm";
	if (!Pack.IndexOfName(fileName)) return false;
	const auto entry = Pack.ReadMember(fileName);
	if (!entry) return false;
	return LoadFromEntry(Name, *entry);
}

bool TSceElement::LoadFromEntry(std::string_view Name, std::string_view Entry)
{
	base::ByteReader r(Entry);
	if (r.Remaining() < 1 || r.ReadU8() != 2) return false;
	FileName = std::string(Name.substr(0, Name.find('.')));
	const auto has = [&r](std::size_t n) { return r.Remaining() >= n; };
	// The fixed head; a cut one keeps what came before.
	if (!has(4 + 4 + 4 + 1 + 2 + 4 + 2)) return false;
	PicName = "FM" + std::to_string(r.ReadI32());
	BaseOffsetX = r.ReadI32();
	BaseOffsetY = r.ReadI32();
	StageCount = r.ReadU8();
	StageInterval = r.ReadU16();
	r.Skip(4);
	ExtraA = r.ReadU8();
	ExtraB = r.ReadU8();
	WorldPics &pics = GetWorldPics();
	PicIndex = SwmPicture(PicName);
	if (PicIndex != -1) {
		Width = pics.GetPicWidth(PicIndex);
		Height = pics.GetPicHeight(PicIndex);
	}
	Stage = 1;
	// Emptied before the optional part, so a short entry does not keep the cells and columns of an
	// earlier load.
	Footprint = {};
	Columns = {};
	ColumnDepths = {};
	FootprintCount = 0;
	ColumnCount = 0;
	// Each optional field only while the entry has bytes for it: without its own end test
	// an entry would read on into the next entry's bytes.
	const auto finish = [this] {
		ResolvePictures();
		return true;
	};
	ExtraC = has(1) ? r.ReadU8() : 0;
	if (!has(2)) return finish();
	const std::uint16_t footprints = r.ReadU16();
	// A count too large for the table ends the reading here, still as a success, and the fields
	// behind it are not read.
	if (footprints > MaxFootprint) return finish();
	for (std::uint16_t k = 1; k <= footprints; ++k) {
		if (!has(4)) return finish();
		// Braces make the two reads run left to right; the order of function arguments would not
		// be fixed.
		Footprint[k] = { r.ReadI16(), r.ReadI16() };
		// Raised with each cell read, so a list that announces 5 but holds 3 ends with a count of
		// 3.
		FootprintCount = k;
	}
	if (!has(1)) return finish();
	const std::uint8_t columns = r.ReadU8();
	if (columns > MaxColumns) return finish();
	for (std::uint8_t k = 1; k <= columns; ++k) {
		if (!has(4)) return finish();
		Columns[k] = r.ReadI16();
		ColumnDepths[k] = r.ReadI16();
		ColumnCount = k;
	}
	// From here on a field the entry has no bytes for keeps the value it had before.
	if (has(2)) MaxValue = r.ReadU16();
	if (has(1)) SizeX = r.ReadU8();
	if (has(1)) SizeY = r.ReadU8();
	if (has(1)) ExtraD = r.ReadU8();
	if (has(1)) Variant = r.ReadU8();
	return finish();
}

std::string TSceElement::NumberText() const
{
	std::string upper = PicName;
	for (char &c : upper)
		if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
	// Only the first "FM" goes, and case does not matter: "fm123" gives "123".
	const std::size_t fm = upper.find("FM");
	if (fm != std::string::npos) upper.erase(fm, 2);
	return upper;
}

void TSceElement::ResolvePictures()
{
	static constexpr const char *kPrefixes[] = { "a_", "b_", "c_", "d_" };
	// Variant 1 with size 2 by 3 gives "b_2x3"; variants from 4 up share "a_".
	const char *prefix = Variant < 4 ? kPrefixes[Variant] : "a_";
	BasePic = SwmPicture(std::string(prefix) + std::to_string(SizeX) + "x" + std::to_string(SizeY));
	StagePic[0] = StagePic[1] = PicIndex;
	WorldPics &pics = GetWorldPics();
	const std::string n = NumberText();
	const auto damage = [&](int i) {
		char number[8];
		std::snprintf(number, sizeof number, "%.2d", i);
		// Unlike the base picture, damage pictures are looked up in the cache only, without a try
		// at the archives. A missing one is replaced by the stage before it.
		return pics.GetPicIndex("B" + n + "_" + number);
	};
	const std::int32_t first = damage(1);
	StagePic[2] = first != -1 ? first : StagePic[1];
	const std::int32_t second = damage(2);
	StagePic[3] = second != -1 ? second : StagePic[2];
}

bool TSceElement::ColumnOf(std::int32_t Frame, std::int32_t Limit, std::int32_t &Left, std::int32_t &Right) const
{
	if (Frame < 0 || Frame > MaxColumns) return false;
	Left = Columns[static_cast<std::size_t>(Frame)];
	// A column is 50 wide unless the picture ends sooner: from 80 in a picture 100 wide it runs to
	// 100.
	Right = std::min(Left + 50, Limit);
	return true;
}

void TSceElement::DrawFrame(std::int32_t X, std::int32_t Y, std::int32_t Frame)
{
	std::int32_t left = 0, right = 0;
	if (PicIndex == -1 || !ColumnOf(Frame, Width, left, right)) return;
	GetWorldPics().DrawPicRectKeyed(PicIndex, X + left, Y, { left, 0, right, Height });
}

void TSceElement::DrawToBuffer(std::int32_t X, std::int32_t Y) { GetWorldPics().DrawPicKeyed(PicIndex, X, Y); }

void TSceElement::DrawBase(std::int32_t X, std::int32_t Y)
{
	GetWorldPics().DrawPicKeyed(BasePic, X + BaseOffsetX, Y + BaseOffsetY);
}

MapPoint TSceElement::DrawColumnBelow(std::int32_t Picture, std::int32_t X, std::int32_t Y, std::int32_t Frame)
{
	if (Picture == -1) return {};
	WorldPics &pics = GetWorldPics();
	const std::int32_t w = pics.GetPicWidth(Picture);
	const std::int32_t h = pics.GetPicHeight(Picture);
	std::int32_t left = 0, right = 0;
	if (!ColumnOf(Frame, w, left, right)) return {};
	// The picture stands on the element's foot line.
	const std::int32_t drop = Height - h;
	pics.DrawPicRectKeyed(Picture, X + left, Y + drop, { left, 0, right, h });
	// The point returned is where the column was drawn: under an element 200 high, a picture 60
	// high lands at Y + 140.
	return { X + left, Y + drop };
}

MapPoint TSceElement::DrawBaseColumn(std::int32_t X, std::int32_t Y, std::int32_t Frame)
{
	return DrawColumnBelow(BasePic, X, Y, Frame);
}

void TSceElement::Assign(const TSceElement &Source)
{
	// Copying the whole object would overwrite these looked-up pictures, so they are put back;
	// they match the new source only after ResolvePictures.
	const std::int32_t basePic = BasePic;
	const auto stagePic = StagePic;
	*this = Source;
	BasePic = basePic;
	StagePic = stagePic;
}

TSceElementRec TSceElement::GetData()
{
	TSceElementRec rec;
	rec.PicIndex = PicIndex;
	rec.PicName = PicName;
	rec.FootprintCount = FootprintCount;
	rec.Footprint = Footprint;
	rec.MaxValue = MaxValue;
	rec.SizeX = SizeX;
	rec.SizeY = SizeY;
	rec.ExtraD = ExtraD;
	rec.Variant = Variant;
	rec.Width = Width;
	rec.Height = Height;
	// The record gets a fresh look-up, while the element keeps its own index; the size copied
	// above stands when the picture is not found.
	rec.PicIndex = SwmPicture(PicName);
	if (rec.PicIndex != -1) {
		rec.Width = GetWorldPics().GetPicWidth(rec.PicIndex);
		rec.Height = GetWorldPics().GetPicHeight(rec.PicIndex);
	}
	return rec;
}

void TSceElement::ReloadPicture()
{
	PicIndex = SwmPicture(PicName);
	Width = GetWorldPics().GetPicWidth(PicIndex);
	Height = GetWorldPics().GetPicHeight(PicIndex);
}

std::int32_t TSceElement::Number() const
{
	std::int32_t value = 0;
	// Reading stops at the first character that is no digit, and a name that does not start with a
	// number leaves 0.
	std::from_chars(FileName.data(), FileName.data() + FileName.size(), value);
	return value;
}

TSwmData::TSwmData()
{
	elements_.reserve(MaxElements);
	for (std::size_t i = 0; i < MaxElements; ++i)
		elements_.push_back(std::make_unique<TSceElement>());
}

void TSwmData::LoadAll(const THobra_WmgData &Pack)
{
	Names = { "0" };
	for (int i = 0; i < Pack.Count() && static_cast<std::size_t>(i) < MaxElements; ++i) {
		const std::string &entryName = Pack.Record(i).Name;
		const std::string number = entryName.substr(0, entryName.find('.'));
		// The name is added even if the load below fails, so later names keep their places;
		// records beyond MaxElements are left out.
		Names.push_back(number);
		elements_[static_cast<std::size_t>(i)]->LoadFromPack(Pack, number);
	}
}

std::int32_t TSwmData::FindIndex(std::int32_t Number) const
{
	const std::string text = std::to_string(Number);
	// Names are compared as text, so 7 does not find "007".
	const auto it = std::find(Names.begin(), Names.end(), text);
	return it == Names.end() ? 0 : static_cast<std::int32_t>(it - Names.begin());
}

TSceElement *TSwmData::Element(std::int32_t Slot)
{
	if (Slot < 1 || Slot > static_cast<std::int32_t>(MaxElements)) return nullptr;
	return elements_[static_cast<std::size_t>(Slot - 1)].get();
}

} // namespace orvel
