#pragma once

#include <variant>

#include <glm/vec4.hpp>

#include "base/named_enum.h"
#include "engine/scene/looks.h"
#include "engine/scene/object.h"

namespace redoubt {

/// What a tween or a clip's track can change, spelt as in a track's name. `offset` is a displacement from wherever the
/// object would otherwise be.
NAMED_ENUM(Property, position, x, y, offset, worldPosition, worldX, worldY, rotation, scale, scaleX, scaleY, alpha,
           color, fill, size, active, picture);

/// Any property's value but a picture: a number, a vector or a colour, from the first component on.
using PropertyValue = glm::vec4;

inline PropertyValue ToPropertyValue(float number) {
    return {number, 0, 0, 0};
}
inline PropertyValue ToPropertyValue(Vec2 vector) {
    return {vector, 0, 0};
}
inline PropertyValue ToPropertyValue(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// One property of one object. Once the object is destroyed, it reads as zero and ignores what is set.
class BoundProperty {
public:
    /// Throws `DataError` if no component of the object has the property.
    BoundProperty(Object& object, Property property);

    bool Is(const Object& object, Property property) const { return _object.Get() == &object && _property == property; }

    PropertyValue Get() const;
    void Set(PropertyValue value);
    Picture GetPicture() const;
    void SetPicture(const Picture& picture);

private:
    void SetOffset(Vec2 offset);

    Ref<Object> _object;
    Property _property;
    std::variant<std::monostate, Fadable*, Tintable*, Pictured*, Fillable*, Sizable*> _look;
    Vec2 _offset{};
    Vec2 _restPosition{};
};

}  // namespace redoubt
