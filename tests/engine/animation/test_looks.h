/*
 * Components that merely store the colour, picture or alpha written to them, so that a test can
 * read back what an animation or tween has set without anything being painted.
 */
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/looks.h"

namespace redoubt {

struct TestPaint : Component, Tintable, Pictured {
    Color color;
    Picture picture;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    const Picture& GetPicture() const override { return picture; }
    void SetPicture(const Picture& value) override { picture = value; }
};

struct TestVeil : Component, Fadable {
    float alpha = 1;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

}  // namespace redoubt
