/*
 * Passes questions to a solver thread through a slot for one question and brings the verdict back
 * through another, all under one mutex, which Run releases while it searches.
 */
#include "services/winnable/WinnableWorker.h"

// The thread must stay the last member: Run uses the mutex, the condition and the solver as soon
// as it starts.
WinnableWorker::WinnableWorker(std::unique_ptr<IWinnableSolver> solverToUse)
    : solver(std::move(solverToUse)), thread([this] { Run(); }) {}

WinnableWorker::~WinnableWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        waiting.reset();
        if (running) running->request_stop();
    }
    wake.notify_all();
    // The lock is already released here, because Run needs it to see stopping and return.
    thread.join();
}

std::uint64_t WinnableWorker::Ask(WinnableQuestion question) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex);
        number = ++latest;
        waiting = std::move(question);
        answer.reset();
        if (running) running->request_stop();
    }
    wake.notify_all();
    return number;
}

void WinnableWorker::Cancel() {
    std::lock_guard lock(mutex);
    ++latest;
    waiting.reset();
    answer.reset();
    if (running) running->request_stop();
}

std::optional<WinnableWorker::Answer> WinnableWorker::TakeAnswer() {
    std::lock_guard lock(mutex);
    return std::exchange(answer, std::nullopt);
}

void WinnableWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || waiting.has_value(); });
        if (stopping) return;
        WinnableQuestion question = std::move(*waiting);
        waiting.reset();
        const std::uint64_t number = latest;
        std::stop_source stop;
        // The copy shares its stop state with the local source, so a request made through running
        // reaches the token given to Decide.
        running = stop;
        lock.unlock();
        const Winnability verdict = solver->Decide(question, stop.get_token());
        lock.lock();
        running.reset();
        if (!stop.stop_requested() && number == latest) answer = Answer{number, verdict};
    }
}
