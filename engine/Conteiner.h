#pragma once

#include "engine/Card.h"

#include <utility>
#include <vector>

namespace SolitaireEngine {

// One slot of the table: a holder id and its pile, index 0 at the bottom.
class Conteiner {
public:
    Conteiner() = default;
    Conteiner(int id, std::vector<Card> element);

    int Id() const { return id; }
    std::vector<Card>& Element() { return element; }
    const std::vector<Card>& Element() const { return element; }
    void SetElement(std::vector<Card> list) { element = std::move(list); }
    Conteiner Copy() const { return *this; }

    bool operator==(const Conteiner&) const = default;

private:
    int id = 0;
    std::vector<Card> element;
};

} // namespace SolitaireEngine
