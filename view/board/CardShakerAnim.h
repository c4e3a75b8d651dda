#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"

class CardItem;

// Wobbles a card sideways for a moment and puts it back where it was.
class CardShakerAnim : public rt::Component {
public:
    static constexpr float SHAKE_TIME = 0.15f;
    static constexpr float SHAKE_SPEED = 50.0f;
    static constexpr float SHAKE_AMOUNT = 20.0f;

    rt::Vector2 originOffset;
    rt::Ref<CardItem> card;
    bool shake = false;
    float time = SHAKE_TIME;
    float speed = SHAKE_SPEED;
    float amount = SHAKE_AMOUNT;
    float timer = 0;

    void Start() override;
    void Shake();
    void Update() override;
};
