#pragma once

#include <string>

#include "platform/core/Curve.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Effect.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// Runs once through an animation each time its object is switched on. The last value stays.
class TimedEffect : public Component {
public:
    void OnEnable() override;
    void Update() override;

    /// Its length in seconds.
    float GraphTimeMultiplier = 1;

protected:
    /// The material of the object's renderer; null, with a line in the log, when it lacks the property.
    MaterialPtr MaterialWith(const std::string& property) const;

private:
    /// `progress` runs from 0 to 1.
    virtual void Apply(float progress) = 0;

    bool canUpdate = false;
    float startTime = 0;
};

/// Animates the flash glow of a gun's material.
class FPSLightCurves final : public TimedEffect {
public:
    MaterialPtr GunMaterial;
    Curve LightCurve{{{0, 0}, {1, 1}}, Curve::Shape::Smooth};
    float GraphIntensityMultiplier = 1;

private:
    void Apply(float progress) override;
};

/// Multiplies a colour of its object's material by a gradient. On a decal, which has no material, it is the tint.
class FPSShaderColorGradient final : public TimedEffect {
public:
    void OnFirstFrame() override;

    std::string ShaderProperty = "_TintColor";
    Gradient Colors;

private:
    void Apply(float progress) override;

    MaterialPtr matInstance;
    Ref<SpriteQuad> decal;
    Color oldColor;
};

/// Drives a number of its object's material by a curve.
class FPSShaderFloatCurves final : public TimedEffect {
public:
    void OnFirstFrame() override { matInstance = MaterialWith(ShaderProperty); }

    std::string ShaderProperty = "_BumpAmt";
    Curve FloatPropertyCurve{{{0, 0}, {1, 1}}, Curve::Shape::Smooth};
    float GraphScaleMultiplier = 1;

private:
    void Apply(float progress) override;

    MaterialPtr matInstance;
};

/// Turns its object further by a random angle each time it is switched on.
class FPSRandomRotateAngle final : public Component {
public:
    void OnEnable() override;

    bool RotateX = false, RotateY = false, RotateZ = true;
};

} // namespace redoubt
