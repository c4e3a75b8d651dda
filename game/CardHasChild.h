#pragma once

#include "runtime/Component.h"

// Marks scene objects under which a dragged card that carries other cards may not be dropped.
class CardHasChild : public rt::Component {};
