// The forum-topic client TGetUrl (client shell): asks the forum web service for the
// newest topics and turns each into four display lines (link, tag, word, title), each
// ended by a carriage return. The calls run one after another on one worker thread with
// a time-out, so the frame never waits for the network; the answer comes back on the
// main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "shell/ForumSoap.h"

namespace orvel::platform {
class MainLoop;
}

namespace orvel {

// The four lines of each topic string, in order. A topic without one of its marks
// ("http:", "'>", "[", "]", a blank, "<") gives shorter or empty lines, never an error.
std::string CutForumTopics(const std::vector<std::string> &topics);

class TGetUrl {
public:
	// Answers are handed to the main thread through loop (directly when it is null).
	TGetUrl(platform::MainLoop *loop, ForumServiceSettings settings);
	// Waits for the call still running; its answer and the calls not started are dropped.
	~TGetUrl();
	TGetUrl(const TGetUrl &) = delete;
	TGetUrl &operator=(const TGetUrl &) = delete;

	// Fetches the topic lines once the calls before it are done; done receives them, or
	// the empty string when the call failed in any way.
	void GetForumUrl(std::function<void(std::string Result)> done);

	// The whole call on the calling thread (what the worker runs).
	static std::string FetchForumLines(const ForumServiceSettings &settings);

	const ForumServiceSettings &Settings() const { return settings_; }

private:
	using Answer = std::function<void(std::string Result)>;
	void WorkerLoop();
	void Deliver(Answer done, std::string lines) const;

	platform::MainLoop *loop_;
	ForumServiceSettings settings_;
	std::shared_ptr<std::atomic<bool>> alive_;
	std::mutex mutex_;
	std::condition_variable wake_;
	std::deque<Answer> pending_;
	bool stopping_ = false;
	std::thread worker_; // started by the first call
};

} // namespace orvel
