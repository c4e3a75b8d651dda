#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

#include <string>

namespace rt {
class GameObject;
class Text;
} // namespace rt

// Small builders that the app's scenes share.
class SceneParts {
public:
    // A root canvas scaled against a reference resolution.
    static rt::GameObject* Canvas(const std::string& name, rt::Vector2 referenceResolution, float match);
    // A full-size picture of the table: the landscape or the portrait picture by the screen's shape.
    static rt::GameObject* Background(rt::GameObject* canvas, const std::string& landscape,
                                      const std::string& portrait);
    // A child centred on its parent, at `position` with `size`.
    static rt::GameObject* Box(const std::string& name, rt::GameObject* parent, rt::Vector2 position,
                               rt::Vector2 size);
    // A centred label that lets touches through.
    static rt::Text* Label(rt::GameObject* object, const std::string& text, int size, rt::Color color,
                           bool bold);
};
