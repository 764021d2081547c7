/*
 * Turns a string into a textured quad, rasterised at a fixed font size and scaled to metres.
 */
#include "platform/render/TextMesh.h"

#include "platform/widgets/text/TextImage.h"

namespace redoubt {
namespace {

constexpr float kFontPixels = 64;

} // namespace

TextMesh::TextMesh(float height, Color color) : MeshRenderer(nullptr, Material::Overlay(color)), height_(height) {}

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // Cleared first, so that empty text leaves nothing to draw.
    Geometry = nullptr;
    if (text.empty()) return;
    const auto texture = std::make_shared<Texture>(RasterizeText(System<Fonts>(), text, kFontPixels));
    texture->Mipmaps = true;
    Look->MainTexture = texture;
    // At a height of 0.3, an image 128 pixels tall becomes 0.6 metres.
    Geometry = MakeQuadMesh(Vec2(texture->Width(), texture->Height()) * (height_ / kFontPixels));
}

} // namespace redoubt
