/*
 * Ties one property of one object to a common value type, so that clips can read and write it
 * without knowing where it lives. The constructor finds the component that the property needs and
 * keeps it in `_look`; Get, Set and the picture methods then take out the pointer type that was
 * stored for that property, so their cases must agree with the constructor's. They also check
 * first that the object is still there, since `_look` holds plain pointers that cannot tell.
 */
#include "engine/animation/property.h"

#include <fmt/core.h>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {
namespace {

// Never returns null: an object without such a component is an error while the property is being
// bound, and so the later accesses need no check of the pointer.
template <class Look>
Look* LookOf(const Object& object, Property property) {
    Look* look = object.Get<Look>().Get();
    if (look == nullptr) throw DataError(fmt::format("\"{}\" has no {} to animate", object.Name(), NameOf(property)));
    return look;
}

// Prefers a Fadable that is not also Tintable, wherever it stands among the components. On an
// object with both kinds, alpha thus goes to the one without a colour; if there is no such
// component, any Fadable will do.
Fadable* GroupOrGraphic(const Object& object) {
    for (const auto& component : object.Components()) {
        auto* fadable = dynamic_cast<Fadable*>(component.get());
        if (fadable != nullptr && dynamic_cast<Tintable*>(fadable) == nullptr) return fadable;
    }
    return LookOf<Fadable>(object, Property::alpha);
}

}  // namespace

BoundProperty::BoundProperty(Object& object, Property property) : _object(object), _property(property) {
    switch (property) {
        case Property::alpha: _look = GroupOrGraphic(object); break;
        case Property::color: _look = LookOf<Tintable>(object, property); break;
        case Property::picture: _look = LookOf<Pictured>(object, property); break;
        case Property::fill: _look = LookOf<Fillable>(object, property); break;
        case Property::size: _look = LookOf<Sizable>(object, property); break;
        // The remaining properties belong to the object itself and need no component.
        default: break;
    }
}

PropertyValue BoundProperty::Get() const {
    if (!_object) return {};
    const Object& object = *_object;
    switch (_property) {
        case Property::position: return ToPropertyValue(object.LocalPosition());
        case Property::x: return ToPropertyValue(object.LocalPosition().x);
        case Property::y: return ToPropertyValue(object.LocalPosition().y);
        // The offset last set through this binding; the object itself knows only its position.
        case Property::offset: return ToPropertyValue(_offset);
        case Property::worldPosition: return ToPropertyValue(object.Position());
        case Property::worldX: return ToPropertyValue(object.Position().x);
        case Property::worldY: return ToPropertyValue(object.Position().y);
        case Property::rotation: return ToPropertyValue(object.LocalRotation());
        case Property::scale: return ToPropertyValue(object.LocalScale());
        case Property::scaleX: return ToPropertyValue(object.LocalScale().x);
        case Property::scaleY: return ToPropertyValue(object.LocalScale().y);
        case Property::alpha: return ToPropertyValue(std::get<Fadable*>(_look)->GetAlpha());
        case Property::color: return ToPropertyValue(std::get<Tintable*>(_look)->GetColor());
        case Property::fill: return ToPropertyValue(std::get<Fillable*>(_look)->GetFill());
        case Property::size: return ToPropertyValue(std::get<Sizable*>(_look)->GetSize());
        case Property::active: return ToPropertyValue(object.IsActive());
        // A picture does not fit into a PropertyValue and goes through GetPicture and SetPicture.
        case Property::picture: break;
    }
    return {};
}

void BoundProperty::Set(PropertyValue value) {
    if (!_object) return;
    Object& object = *_object;
    // An ease may overshoot, which a colour or a share cannot.
    const PropertyValue share = glm::clamp(value, 0.f, 1.f);
    switch (_property) {
        case Property::position: return object.SetLocalPosition(Vec2(value));
        // The other axis is read afresh at each call, so separate tracks for x and y do not undo
        // one another.
        case Property::x: return object.SetLocalPosition({value.x, object.LocalPosition().y});
        case Property::y: return object.SetLocalPosition({object.LocalPosition().x, value.x});
        case Property::offset: return SetOffset(Vec2(value));
        case Property::worldPosition: return object.SetPosition(Vec2(value));
        case Property::worldX: return object.SetPosition({value.x, object.Position().y});
        case Property::worldY: return object.SetPosition({object.Position().x, value.x});
        case Property::rotation: return object.SetLocalRotation(value.x);
        case Property::scale: return object.SetLocalScale(Vec2(value));
        case Property::scaleX: return object.SetLocalScale({value.x, object.LocalScale().y});
        case Property::scaleY: return object.SetLocalScale({object.LocalScale().x, value.x});
        case Property::alpha: return std::get<Fadable*>(_look)->SetAlpha(share.x);
        case Property::color: return std::get<Tintable*>(_look)->SetColor({share.r, share.g, share.b, share.a});
        case Property::fill: return std::get<Fillable*>(_look)->SetFill(share.x);
        case Property::size: return std::get<Sizable*>(_look)->SetSize(Vec2(value));
        // This may run hooks that change the animator's clip, which is why its Pose checks for
        // that after each track.
        case Property::active: return object.SetActive(value.x != 0);
        case Property::picture: return;
    }
}

Picture BoundProperty::GetPicture() const {
    return _object && _property == Property::picture ? std::get<Pictured*>(_look)->GetPicture() : Picture();
}

void BoundProperty::SetPicture(const Picture& picture) {
    if (_object && _property == Property::picture) std::get<Pictured*>(_look)->SetPicture(picture);
}

// Keeps the offset apart from the place of rest. An object resting at (10, 0) with the offset (0,
// 5) stands at (10, 5); if layout then moves it to (20, 0), the next offset (0, 6) takes that as
// the new rest and puts it at (20, 6). The caller must have checked that the object exists.
void BoundProperty::SetOffset(Vec2 offset) {
    // If the object is not where the last offset put it, then layout or the game has given it a new place to rest.
    if (_object->LocalPosition() != _restPosition + _offset) _restPosition = _object->LocalPosition();
    // Replaced only now, because the comparison above needs the offset that was last applied.
    _offset = offset;
    _object->SetLocalPosition(_restPosition + offset);
}

}  // namespace redoubt
