#pragma once

#include <array>
#include <string>

// How the board animates a deal: row = deal pass, column = tableau column; "1" a card dealt face up, "0" a card
// dealt face down, " " no card.
using DealContract = std::array<std::array<std::string, 7>, 7>;
