#pragma once

#include "engine/Card.h"
#include "engine/ConstantContainer.h"
#include "engine/Conteiner.h"
#include "engine/IdResult.h"
#include "engine/Utils.h"

#include <array>
#include <vector>

namespace SolitaireEngine {

// The engine's table: slot 0 the deck (face-down stock at the front, turned cards at the back),
// slots 1-4 the foundations ("Thron"), slots 5-11 the tableau columns ("Community").
// None of the changes checks a game rule; legality belongs to Logic.
class Data {
public:
    static constexpr int THRON_SLOTS_COUNT = 4;
    static constexpr int COMMUNITY_SLOTS_COUNT = 7;
    static constexpr int DECK_INDEX = 0;
    static constexpr int THRON_MIN_INDEX = 1;
    static constexpr int THRON_MAX_INDEX = 4;
    static constexpr int COMMUNITY_MIN_INDEX = 5;
    static constexpr int COMMUNITY_MAX_INDEX = 11;
    static constexpr int CONTAINER_COUNT = 12;
    static constexpr int NULL_CARD = -1;
    static constexpr int DECK_PIVOT = -100;
    static constexpr std::array<int, THRON_SLOTS_COUNT> THRON_PIVOTS{-101, -102, -103, -104};
    static constexpr std::array<int, COMMUNITY_SLOTS_COUNT> COMMUNITY_PIVOTS{-105, -106, -107, -108,
                                                                             -109, -110, -111};

    using Holders = std::array<Conteiner, CONTAINER_COUNT>;

    // Lays out the given deck: positions 0-27 fill the columns, the rest becomes the deck slot.
    explicit Data(std::vector<Card> deck);

    int DeckIndex() const { return DECK_INDEX; }
    int ThronMin() const { return THRON_MIN_INDEX; }
    int ThronMax() const { return THRON_MAX_INDEX; }
    int CommunityMin() const { return COMMUNITY_MIN_INDEX; }
    int CommunityMax() const { return COMMUNITY_MAX_INDEX; }

    Holders& Holder() { return holder; }
    const Holders& Holder() const { return holder; }
    // The table as it was dealt.
    const Holders& FixHolder() const { return fixHolder; }
    Utils& GetUtils() { return utils; }

    void Restart();
    static Holders CopyHolder(const Holders& slots);

    ConstantContainer GetStackHolderId() const;
    std::vector<int> GetStartingCardsId() const;
    std::vector<Card> GetStartingCards() const;
    IdResult IdAnalizator(int id) const;
    int GetCountElementsInHolder(int slotIndex) const;
    bool IsDeckOpen() const;
    bool IsDeckOneCardFinished() const;
    bool IsDeckThreeCardsFinished() const;

    bool Move(int idFrom, int idTo);
    void TurnCard(int id);
    bool SetOpenCard(int id, bool value);
    bool MoveToEndList(int id);
    bool MoveToHomeList(int id);

    // The live card for an id, or nullptr when the id is not a card of this table.
    Card* FindCard(int id);

    // The layout step and its parts.
    void SetDeck(std::vector<Card> deck);
    std::vector<std::vector<Card>> CreateCommunityList(std::vector<Card>& deck) const;
    std::vector<std::vector<Card>> CreateThronList() const;
    void SetConteiners(std::vector<Card> deckList, std::vector<std::vector<Card>> thronList,
                       std::vector<std::vector<Card>> communityList);
    void OpenAllCommunityLastCard();

private:
    // Removes a card from its slot; false (no change) when id is not a card.
    bool TakeCard(int id, int& slot, Card& taken);

    Holders holder;
    Holders fixHolder;
    Utils utils;
};

} // namespace SolitaireEngine
