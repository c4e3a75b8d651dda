/*
 * The pile is moved into place, so passing a temporary avoids copying its cards.
 */
#include "engine/Conteiner.h"

#include <utility>

namespace SolitaireEngine {

Conteiner::Conteiner(int id, std::vector<Card> element) : id(id), element(std::move(element)) {}

} // namespace SolitaireEngine
