#pragma once

#include "view/board/SimpleEffectAbstract.h"

// The plain highlight: shown or hidden, nothing more.
class HightlightEffect : public SimpleEffectAbstract {};
