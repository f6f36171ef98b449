// Picture archives (pictures subsystem).
#include "gfx/Jarvo_MrgData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/ByteReader.h"
#include "base/Log.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// The archive file stays open for the archive's whole life, as entries are read on demand.
class MrgFileSource final : public ArchiveSource {
public:
	explicit MrgFileSource(platform::GameFileReader file)
	    : file_(std::move(file))
	{
	}

	std::int64_t Size() const override { return file_.Size(); }

	bool ReadAt(std::int64_t offset, std::size_t size, std::string &out) override
	{
		auto bytes = file_.ReadAt(offset, size);
		if (!bytes) return false;
		out = std::move(*bytes);
		return true;
	}

private:
	platform::GameFileReader file_;
};

struct MrgExtensionRule {
	std::uint8_t kind;
	std::string_view extension;
	PicType type;
};

constexpr std::array<MrgExtensionRule, 6> MrgExtensionRules { {
	{ MrgKind32, ".BMg", PicType::Bmp },
	{ MrgKind32, ".JMg", PicType::Jpg },
	{ MrgKind32, ".TMg", PicType::Tga },
	{ MrgKind36, ".BMeg", PicType::Bmp },
	{ MrgKind36, ".ini", PicType::Jpg },
	{ MrgKind36, ".TMeg", PicType::Tga },
} };

// Kind 1 stores up to 23 name characters after the length byte; kind 2 has an unused
// byte first and keeps only 20 of its 22 characters.
TMrgDirEntry ReadMrgEntry(base::ByteReader &in, std::uint8_t kind)
{
	TMrgDirEntry entry;
	if (kind == MrgKind32) {
		std::size_t length = std::min<std::size_t>(in.ReadU8(), 23);
		std::string field = in.ReadBytes(23);
		entry.Name = field.substr(0, length);
	} else {
		in.Skip(1);
		std::size_t length = std::min<std::size_t>(in.ReadU8(), 20);
		std::string field = in.ReadBytes(22);
		entry.Name = field.substr(0, length);
	}
	entry.Offset = in.ReadI32();
	entry.Size = in.ReadI32();
	if (kind == MrgKind36) in.Skip(4);
	return entry;
}

bool MrgEntryInsideFile(const TMrgDirEntry &entry, std::int64_t fileSize)
{
	return entry.Offset >= 0 && entry.Size >= 0 && std::int64_t { entry.Offset } + entry.Size <= fileSize;
}

} // namespace

std::string_view PicTypeExtension(PicType type)
{
	switch (type) {
	case PicType::Bmp:
		return ".bmp";
	case PicType::Jpg:
		return ".jpg";
	case PicType::Tga:
		return ".tga";
	}
	return ".bmp";
}

std::optional<PicType> ArchiveTypeForName(std::string_view fileName, std::uint8_t kind)
{
	auto dot = fileName.rfind('.');
	if (dot == std::string_view::npos) return std::nullopt;
	std::string_view extension = fileName.substr(dot);
	for (const MrgExtensionRule &rule : MrgExtensionRules) {
		if (rule.kind == kind && platform::EqualsNoCase(rule.extension, extension)) return rule.type;
	}
	return std::nullopt;
}

std::unique_ptr<ArchiveSource> OpenArchiveSource(std::string_view gameName)
{
	platform::GameFileReader file;
	if (!file.Open(gameName)) return nullptr;
	return std::make_unique<MrgFileSource>(std::move(file));
}

base::Result<std::unique_ptr<TJarvo_MrgData>> TJarvo_MrgData::Create(std::string_view fileName, std::uint8_t kind)
{
	auto source = OpenArchiveSource(fileName);
	if (!source) {
		bool exists = platform::GameFileExists(fileName);
		return base::LoadError { std::string(fileName),
			exists ? base::LoadReason::OpenFailed : base::LoadReason::NotFound };
	}
	return Create(std::move(source), fileName, kind);
}

base::Result<std::unique_ptr<TJarvo_MrgData>> TJarvo_MrgData::Create(
    std::unique_ptr<ArchiveSource> source, std::string_view fileName, std::uint8_t kind)
{
	std::string countBytes;
	if (!source->ReadAt(0, 2, countBytes))
		return base::LoadError { std::string(fileName), base::LoadReason::Truncated, "no entry count", 0 };
	std::size_t count = base::ByteReader(countBytes).ReadU16();
	std::size_t entrySize = kind == MrgKind32 ? MrgEntrySize32 : kind == MrgKind36 ? MrgEntrySize36 : 0;

	std::string dirBytes;
	if (entrySize != 0 && !source->ReadAt(2, count * entrySize, dirBytes))
		return base::LoadError { std::string(fileName), base::LoadReason::Truncated, "directory cut short", 2 };

	std::unique_ptr<TJarvo_MrgData> archive(new TJarvo_MrgData());
	archive->picType_ = ArchiveTypeForName(fileName, kind).value_or(PicType::Bmp);
	base::ByteReader in(dirBytes);
	if (entrySize != 0) {
		archive->directory_.reserve(count);
		for (std::size_t i = 0; i < count; ++i) {
			TMrgDirEntry entry = ReadMrgEntry(in, kind);
			if (MrgEntryInsideFile(entry, source->Size()))
				archive->names_.Add(entry.Name, static_cast<std::int32_t>(i));
			else
				++archive->badEntries_;
			archive->directory_.push_back(std::move(entry));
		}
	}
	if (archive->badEntries_ > 0) {
		base::LogWarn(std::string(fileName) + ": " + std::to_string(archive->badEntries_)
		    + " archive entries point outside the file and are skipped");
	}
	archive->fileName_ = std::string(fileName);
	archive->stream_ = std::move(source);
	return archive;
}

const TMrgDirEntry *TJarvo_MrgData::FindEntry(std::string_view name) const
{
	std::string full(name);
	full += PicTypeExtension(picType_);
	std::int32_t position = names_.Find(full);
	return position < 0 ? nullptr : &directory_[static_cast<std::size_t>(position)];
}

bool TJarvo_MrgData::Extract(std::string_view name, std::string &dest)
{
	const TMrgDirEntry *entry = FindEntry(name);
	if (entry == nullptr) return false;
	return stream_->ReadAt(entry->Offset, static_cast<std::size_t>(entry->Size), dest);
}

bool TJarvo_MrgData::ExtractHead(const TMrgDirEntry &entry, std::size_t bytes, std::string &dest)
{
	return stream_->ReadAt(entry.Offset, std::min(bytes, static_cast<std::size_t>(entry.Size)), dest);
}

std::optional<base::LoadError> TMrgDataList::AddArchive(std::string_view fileName)
{
	return Append(fileName, MrgKind32);
}

std::optional<base::LoadError> TMrgDataList::AddArchive36(std::string_view fileName)
{
	return Append(fileName, MrgKind36);
}

std::optional<base::LoadError> TMrgDataList::Append(std::string_view fileName, std::uint8_t kind)
{
	auto archive = TJarvo_MrgData::Create(fileName, kind);
	if (!archive) return archive.error();
	archives_.push_back(std::move(archive.value()));
	return std::nullopt;
}

TJarvo_MrgData *TMrgDataList::GetArchive(int position) const
{
	if (position < 0 || position >= Count()) return nullptr;
	return archives_[static_cast<std::size_t>(position)].get();
}

bool TMrgDataList::ExtractLatest(std::string_view name, std::string &dest) const
{
	for (auto it = archives_.rbegin(); it != archives_.rend(); ++it) {
		if ((*it)->Extract(name, dest)) return true;
	}
	return false;
}

TJarvo_MrgData *TMrgDataList::LatestHolding(std::string_view name) const
{
	for (auto it = archives_.rbegin(); it != archives_.rend(); ++it) {
		if ((*it)->FindEntry(name) != nullptr) return it->get();
	}
	return nullptr;
}

} // namespace orvel
