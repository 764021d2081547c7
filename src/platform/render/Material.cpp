/*
 * Gives access to a material's fields by name. Two lookups turn a name into a pointer to a member,
 * null when unknown, and the getters, setters and HasProperty go through them; the texture has a
 * type of its own and is matched directly.
 */
#include "platform/render/Material.h"

namespace redoubt {
namespace {

float Material::*FloatNamed(std::string_view name) {
    if (name == "_FlashDns") return &Material::Flash;
    if (name == "_Effect") return &Material::Highlight;
    if (name == "_Position") return &Material::SweepPosition;
    return nullptr;
}

Color Material::*ColorNamed(std::string_view name) {
    // Both names lead to one field, so a value set by either is read back by the other.
    if (name == "_Color" || name == "_TintColor") return &Material::Tint;
    if (name == "_EmissionColor") return &Material::Emission;
    if (name == "_HighLightColor") return &Material::HighlightColor;
    return nullptr;
}

constexpr std::string_view kMainTexture = "_MainTex";

} // namespace

// Each call makes a new material, so changing one overlay leaves the others alone.
MaterialPtr Material::Overlay(Color tint, TexturePtr texture) {
    return std::make_shared<Material>(
        Material{.Tint = tint, .MainTexture = std::move(texture), .Blend = Blending::Alpha, .Unlit = true});
}

bool Material::HasProperty(std::string_view name) const {
    return FloatNamed(name) || ColorNamed(name) || name == kMainTexture;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto field = FloatNamed(name)) this->*field = value;
}

float Material::GetFloat(std::string_view name) const {
    const auto field = FloatNamed(name);
    // A field that holds 0 reads the same as an unknown name; HasProperty tells them apart.
    return field ? this->*field : 0;
}

void Material::SetColor(std::string_view name, Color value) {
    if (const auto field = ColorNamed(name)) this->*field = value;
}

Color Material::GetColor(std::string_view name) const {
    const auto field = ColorNamed(name);
    return field ? this->*field : kClear;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    if (name == kMainTexture) MainTexture = std::move(texture);
}

} // namespace redoubt
