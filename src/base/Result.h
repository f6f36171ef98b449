// Small result type for loaders and other fallible calls (base layer).
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace orvel::base {

// Why a file or record could not be read.
enum class LoadReason {
	NotFound,
	OpenFailed,
	BadRead,
	Truncated,
	BadSize,
	BadVersion,
	OutOfRange,
	Duplicate,
	Refused,
};

const char *LoadReasonName(LoadReason reason);

struct LoadError {
	LoadError() = default;
	LoadError(std::string file_, LoadReason reason_, std::string detail_ = {}, long long offset_ = -1, int record_ = -1)
	    : file(std::move(file_)), reason(reason_), offset(offset_), record(record_), detail(std::move(detail_))
	{
	}

	std::string file;
	LoadReason reason = LoadReason::BadRead;
	long long offset = -1; // byte offset, -1 when unknown
	int record = -1;       // record index, -1 when not about a record
	std::string detail;

	std::string Describe() const;
};

// Holds either a value or an error; C++20 has no std::expected.
template <typename T, typename E = LoadError>
class Result {
public:
	Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
	Result(E error) : data_(std::in_place_index<1>, std::move(error)) {}

	bool ok() const { return data_.index() == 0; }
	explicit operator bool() const { return ok(); }

	T &value() { assert(ok()); return std::get<0>(data_); }
	const T &value() const { assert(ok()); return std::get<0>(data_); }
	T &operator*() { return value(); }
	const T &operator*() const { return value(); }
	T *operator->() { return &value(); }
	const T *operator->() const { return &value(); }

	const E &error() const { assert(!ok()); return std::get<1>(data_); }

private:
	std::variant<T, E> data_;
};

} // namespace orvel::base
