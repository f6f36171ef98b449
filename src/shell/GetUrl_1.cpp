// Cutting the forum topics into lines and the calls on their worker thread.
#include "shell/GetUrl_1.h"

#include "platform/MainLoop.h"

namespace orvel {

namespace {

// 1-based position of needle in text, 0 when it is not there.
std::size_t ForumPos(std::string_view needle, std::string_view text)
{
	const std::size_t at = text.find(needle);
	return at == std::string_view::npos ? 0 : at + 1;
}

// count characters of text from the 1-based index; an index below 1 starts at the
// first character, a count below 1 or an index past the end gives nothing.
std::string_view ForumCopy(std::string_view text, long long index, long long count)
{
	if (index < 1) index = 1;
	if (count < 1 || index > static_cast<long long>(text.size())) return {};
	return text.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

constexpr long long kToEnd = 1LL << 40;

void ForumCutOne(std::string_view s, std::string &out)
{
	long long p1 = static_cast<long long>(ForumPos("http:", s));
	long long p2 = static_cast<long long>(ForumPos("'>", s));
	out.append(ForumCopy(s, p1, p2 - p1));
	out.push_back('\r');
	s = ForumCopy(s, p2 + 1, kToEnd);

	p1 = static_cast<long long>(ForumPos("[", s));
	p2 = static_cast<long long>(ForumPos("]", s));
	out.append(ForumCopy(s, p1 + 1, p2 - p1 - 1));
	out.push_back('\r');
	s = ForumCopy(s, p2 + 2, kToEnd);

	p2 = static_cast<long long>(ForumPos(" ", s));
	out.append(ForumCopy(s, 1, p2 - 1));
	out.push_back('\r');
	s = ForumCopy(s, p2 + 1, kToEnd);

	p2 = static_cast<long long>(ForumPos("<", s));
	out.append(ForumCopy(s, 1, p2 - 1));
	out.push_back('\r');
}

} // namespace

std::string CutForumTopics(const std::vector<std::string> &topics)
{
	std::string out;
	for (const std::string &topic : topics)
		ForumCutOne(topic, out);
	return out;
}

TGetUrl::TGetUrl(platform::MainLoop *loop, ForumServiceSettings settings)
    : loop_(loop)
    , settings_(std::move(settings))
    , alive_(std::make_shared<std::atomic<bool>>(true))
{
}

TGetUrl::~TGetUrl()
{
	alive_->store(false);
	{
		std::lock_guard lock(mutex_);
		stopping_ = true;
		pending_.clear();
	}
	wake_.notify_all();
	if (worker_.joinable()) worker_.join();
}

std::string TGetUrl::FetchForumLines(const ForumServiceSettings &settings)
{
	// Any failure, also in the middle of the cutting, gives the empty string.
	try {
		const std::optional<std::string> answer = PostSoap(settings, "GetOrvelForumTopic");
		if (!answer) return {};
		const std::optional<std::vector<std::string>> topics = ParseForumTopicResponse(*answer);
		return topics ? CutForumTopics(*topics) : std::string();
	} catch (...) {
		return {};
	}
}

void TGetUrl::GetForumUrl(std::function<void(std::string Result)> done)
{
	{
		std::lock_guard lock(mutex_);
		pending_.push_back(std::move(done));
		if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
	}
	wake_.notify_one();
}

void TGetUrl::WorkerLoop()
{
	for (;;) {
		Answer done;
		{
			std::unique_lock lock(mutex_);
			wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
			if (stopping_) return;
			done = std::move(pending_.front());
			pending_.pop_front();
		}
		Deliver(std::move(done), FetchForumLines(settings_));
	}
}

void TGetUrl::Deliver(Answer done, std::string lines) const
{
	if (!alive_->load() || !done) return;
	if (loop_ == nullptr) {
		done(std::move(lines));
		return;
	}
	loop_->PostDelayed(0, [alive = alive_, done = std::move(done), lines = std::move(lines)]() mutable {
		if (alive->load()) done(std::move(lines));
	});
}

} // namespace orvel
