/*
 * Records a pile as card ids and face-up flags by walking the chain from its base, which Init must
 * have set first; without a base the group comes back with no cards.
 */
#include "view/board/CardHeader.h"

#include "view/board/CardItem.h"

void CardHeader::Init(int ID, CardItem* card) {
    base = card;
    cardId = ID;
    dataCards.assign(POOL_SIZE, DataCardResume{});
    dataCardResumeGroup.id = ID;
}

// Returns a reference to the member that the next call refills, so copy whatever must last longer.
const DataCardResumeGroup& CardHeader::GetAllChildCard(bool /*change*/) {
    dataCardContainer.clear();
    dataCardResumeGroup.dataCardResumes.clear();
    CardItem* pile = base.Get();
    if (pile == nullptr) {
        return dataCardResumeGroup;
    }
    std::size_t next = 0;
    for (CardItem* c : pile->getChildCardsList()) {
        if (next >= dataCards.size()) {
            break;
        }
        DataCardResume& record = dataCards[next++];
        record.id = c->Id;
        record.isOpen = c->isOppened;
        dataCardResumeGroup.dataCardResumes.push_back(record);
    }
    return dataCardResumeGroup;
}
