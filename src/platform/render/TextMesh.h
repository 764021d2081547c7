#pragma once

#include <string>

#include "platform/render/MeshRenderer.h"

namespace redoubt {

/// Text in the world, centred on its object, unlit, and read by a viewer who looks along the object's forward axis.
class TextMesh : public MeshRenderer {
public:
    /// `height` is the font's size in metres.
    explicit TextMesh(float height = 0.3f, Color color = kWhite);

    const std::string& Text() const { return text_; }
    /// Cheap when the text stays the same.
    void SetText(std::string_view text);

private:
    float height_;
    std::string text_;
};

} // namespace redoubt
