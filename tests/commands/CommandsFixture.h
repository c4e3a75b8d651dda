/*
 * Gives command tests a complete table: the Draw 1 run deal in the engine, with a manager, a view
 * and a board for the builder to work on. Settings and the ads counter are reached through global
 * links, which SetUp installs and TearDown clears.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "commands/CommandBuilder.h"
#include "commands/CommandLinks.h"
#include "engine/Solitaire.h"
#include "engine/TableBoard.h"
#include "persistence/GameSettings.h"
#include "tests/commands/DealFixture.h"
#include "tests/commands/RecordingView.h"
#include "tests/commands/TableManager.h"

class CountingAds : public IManagerAds {
public:
    void TryShowCoffeeBreak() override { ++asked; }
    int asked = 0;
};

// The run deal on an engine facade, a plain rules-side receiver, a recording board and a builder over them.
class CommandsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_shared<GameSettings>();
        settings->isStandardSet = true;
        GameSettings::SetInstance(settings);
        CommandLinks::SetManagerAds(&ads);
    }
    void TearDown() override {
        CommandLinks::SetManagerAds(nullptr);
        GameSettings::SetInstance(nullptr);
    }

    // Searches every slot and throws if the id is absent. The result refers to the card found, not
    // to a copy, so look it up again after a move.
    const SolitaireEngine::Card& CardOf(int id) {
        for (const auto& slot : solitaire.GetData().Holder())
            for (const auto& card : slot.Element())
                if (card.id == id) return card;
        throw std::out_of_range("no card");
    }
    // Returns a copy in slot order, top card last, which later commands do not change.
    std::vector<int> SlotIds(int slot) const {
        std::vector<int> ids;
        for (const auto& card : solitaire.GetData().Holder()[slot].Element()) ids.push_back(card.id);
        return ids;
    }

    std::shared_ptr<GameSettings> settings;
    CountingAds ads;
    // The members below take references to earlier ones, so this order must be kept. They are all
    // built before SetUp installs the settings.
    SolitaireEngine::Solitaire solitaire{DealFixture::RunDeal(false), {}};
    SolitaireEngine::TableBoard board{solitaire.GetData()};
    TableManager manager{solitaire};
    RecordingView view;
    ManagerUtils::CommandBuilder builder{solitaire, manager, view, board};
};
