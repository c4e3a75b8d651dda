#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "persistence/DataCardResumeGroup.h"

#include <vector>

class CardItem;

// Sits on each pile base and writes the pile into the resume snapshot, reusing a fixed pool of records.
class CardHeader : public rt::Component {
public:
    static constexpr int POOL_SIZE = 25;

    std::vector<DataCardResume> dataCards;
    DataCardResumeGroup dataCardResumeGroup;
    std::vector<DataCardResume> dataCardContainer;

    int cardID() const { return cardId; }
    CardItem* card() const { return base.Get(); }

    void Init(int ID, CardItem* card);
    // The pile's cards bottom up, at most POOL_SIZE of them. `change` is not consulted.
    const DataCardResumeGroup& GetAllChildCard(bool change);

private:
    int cardId = 0;
    rt::Ref<CardItem> base;
};
