// Sorted picture-name index (pictures subsystem).
#include "gfx/PicNameIndex.h"

#include <algorithm>

namespace orvel {

namespace {

unsigned char FoldNameByte(char c)
{
	auto u = static_cast<unsigned char>(c);
	return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 32) : u;
}

} // namespace

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const
{
	return std::lexicographical_compare(
	    a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return FoldNameByte(x) < FoldNameByte(y); });
}

bool PicNameIndex::Add(std::string_view name, std::int32_t value)
{
	return names_.emplace(std::string(name), value).second;
}

std::int32_t PicNameIndex::Find(std::string_view name) const
{
	auto it = names_.find(name);
	return it == names_.end() ? -1 : it->second;
}

} // namespace orvel
