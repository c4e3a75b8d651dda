#pragma once

#include "game/Winnability.h"
#include "services/winnable/IWinnableSolver.h"
#include "services/winnable/WinnableQuestion.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

// Runs the solver on a thread of its own, one question at a time. The main thread only hands questions over and
// picks answers up; it never waits for a search. A new question cancels the one before it.
class WinnableWorker {
public:
    struct Answer {
        std::uint64_t question = 0;
        Winnability verdict = Winnability::Unknown;
    };

    explicit WinnableWorker(std::unique_ptr<IWinnableSolver> solver);
    // Cancels what is running and joins the thread (a cancelled search returns within about a millisecond).
    ~WinnableWorker();
    WinnableWorker(const WinnableWorker&) = delete;
    WinnableWorker& operator=(const WinnableWorker&) = delete;

    // Hands a question over, cancelling the one being worked on or waiting; answers its number.
    std::uint64_t Ask(WinnableQuestion question);
    // Cancels the question being worked on or waiting; its answer will never be given.
    void Cancel();
    // The answer to the latest question, once, when it has come; answers to older questions are never given.
    std::optional<Answer> TakeAnswer();

private:
    void Run();

    std::unique_ptr<IWinnableSolver> solver;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<WinnableQuestion> waiting;
    std::uint64_t latest = 0;
    std::optional<Answer> answer;
    bool stopping = false;
    // Stops the search running now when a newer question or a cancel comes.
    std::optional<std::stop_source> running;
    std::thread thread;
};
