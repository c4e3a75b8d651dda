#pragma once

#include <memory>

namespace rt {

// Base of everything that lives in a scene. Its life token lets a Ref notice that the object is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const int> LifeToken() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

} // namespace rt
