/*
 * Plays short animations that restart whenever their object is switched on. TimedEffect turns the
 * time since OnEnable into a progress and hands it to the subclass's Apply, which writes a colour
 * or number to a material or decal. The random rotation stands apart: it acts once in OnEnable and
 * has no timeline.
 */
#include "battle/player/effects/TimedEffects.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"

namespace redoubt {

void TimedEffect::OnEnable() {
    startTime = Time().Now;
    canUpdate = true;
}

void TimedEffect::Update() {
    if (!canUpdate) return;
    const float progress = Fraction(Time().Now - startTime, GraphTimeMultiplier);
    Apply(progress);
    // Checked after Apply, so the end value at progress 1 is written once before updates stop.
    // With a length of 0.6 seconds, 0.3 seconds in gives a progress of 0.5.
    canUpdate = progress < 1;
}

MaterialPtr TimedEffect::MaterialWith(const std::string& property) const {
    const MeshRenderer* renderer = Owner().Get<MeshRenderer>();
    if (renderer && renderer->Look && renderer->Look->HasProperty(property)) return renderer->Look;
    Log::Info("ShaderColorGradient: Shader not have \"" + property + "\" property");
    return nullptr;
}

void FPSLightCurves::Apply(float progress) {
    GunMaterial->SetFloat("_FlashDns", LightCurve.Evaluate(progress) * GraphIntensityMultiplier);
}

void FPSShaderColorGradient::OnFirstFrame() {
    // The decal is used only when the object has no mesh renderer.
    if (!Owner().Get<MeshRenderer>() && (decal = Owner().Get<SpriteQuad>())) {
        oldColor = decal->Tint;
        return;
    }
    matInstance = MaterialWith(ShaderProperty);
    // The original colour is read once, so each replay multiplies the same base instead of a
    // colour already tinted by the last run.
    if (matInstance) oldColor = matInstance->GetColor(ShaderProperty);
}

void FPSShaderColorGradient::Apply(float progress) {
    const Color color = Colors.Evaluate(progress) * oldColor;
    if (matInstance) matInstance->SetColor(ShaderProperty, color);
    if (decal) decal->Tint = color;
}

void FPSShaderFloatCurves::Apply(float progress) {
    if (matInstance)
        matInstance->SetFloat(ShaderProperty, FloatPropertyCurve.Evaluate(progress) * GraphScaleMultiplier);
}

void FPSRandomRotateAngle::OnEnable() {
    const auto turn = [this](bool turns) { return turns ? static_cast<float>(Rng().Range(0, 360)) : 0; };
    const Vec3 angles{turn(RotateX), turn(RotateY), turn(RotateZ)};
    // The turn is added to the current rotation, so repeated switching on accumulates turns.
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(angles));
}

} // namespace redoubt
