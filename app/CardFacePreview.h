#pragma once

namespace rt {
class GameObject;
} // namespace rt

class CardShow;

// The three-card preview of a face set (a ten, a queen and a king, fanned), built with the board card's face
// layout and scaled to fill `parent`'s height.
class CardFacePreview {
public:
    static CardShow* Build(rt::GameObject* parent, int faceSet);
};
