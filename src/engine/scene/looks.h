#pragma once

#include "base/color.h"
#include "base/geometry.h"

// The sides of a component's look that tweens and clips can change. A component takes on those that it has, and is then
// animated the same way whether it is drawn on the board or in the interface.
namespace redoubt {

class Picture;

/// Has an opacity. Where an object has both a group and a graphic, fading the object fades the group.
class Fadable {
public:
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

class Tintable : public Fadable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tintable() = default;
};

class Pictured {
public:
    virtual const Picture& GetPicture() const = 0;
    virtual void SetPicture(const Picture& picture) = 0;

protected:
    ~Pictured() = default;
};

/// Shows a share of itself, from 0 to 1, as a progress bar does.
class Fillable {
public:
    virtual float GetFill() const = 0;
    virtual void SetFill(float fill) = 0;

protected:
    ~Fillable() = default;
};

class Sizable {
public:
    virtual Vec2 GetSize() const = 0;
    virtual void SetSize(Vec2 size) = 0;

protected:
    ~Sizable() = default;
};

}  // namespace redoubt
