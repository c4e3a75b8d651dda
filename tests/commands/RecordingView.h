#pragma once

#include <string>
#include <vector>

#include "commands/IViewBaseCommands.h"

// A board that only writes down what it was asked to do, one line per call.
class RecordingView : public IViewBaseCommands {
public:
    void Init(int, int, const std::array<int, 4>&, const std::array<int, 7>&,
              const std::vector<SolitaireEngine::Card>& startingCards, const DealContract& contract) override {
        dealtCards = startingCards;
        dealContract = contract;
        calls.push_back("Init " + std::to_string(startingCards.size()));
    }
    void Restart(const std::vector<int>& list, std::function<void()> callback) override {
        calls.push_back("Restart " + std::to_string(list.size()));
        if (onRestart) onRestart();
        if (callback) callback();
    }
    void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override {
        calls.push_back((move_back_to_parent ? "Hint " : "Move ") + std::to_string(id) + " " +
                        std::to_string(destination_id) + (animation ? "" : " still"));
    }
    void TurnCard(int id, bool isOpen) override {
        calls.push_back("Turn " + std::to_string(id) + (isOpen ? " up" : " down"));
    }
    void ShakeCard(int id) override { calls.push_back("Shake " + std::to_string(id)); }
    void BlinkCard(int id) override { calls.push_back("Blink " + std::to_string(id)); }
    void UnblinkAll() override { calls.push_back("UnblinkAll"); }
    int ShiftDeck(bool forward) override {
        calls.push_back(forward ? "Shift" : "Unshift");
        return 0;
    }
    void TurnDeck(bool forward) override { calls.push_back(forward ? "TurnDeck" : "UnturnDeck"); }

    // The calls after the first `from` ones.
    std::vector<std::string> Since(std::size_t from) const {
        return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
    }

    std::vector<std::string> calls;
    std::vector<SolitaireEngine::Card> dealtCards;
    DealContract dealContract{};
    // Runs when the same deal is laid out again, before its callback: what the board itself does then.
    std::function<void()> onRestart;
};
