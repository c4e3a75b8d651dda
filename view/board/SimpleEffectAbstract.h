#pragma once

#include "runtime/Component.h"

// A small effect that shows itself when started and hides when stopped.
class SimpleEffectAbstract : public rt::Component {
public:
    virtual void start();
    virtual void stop();
};
