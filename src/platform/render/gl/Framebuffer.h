#pragma once

#include <optional>

#include "platform/render/Image.h"
#include "platform/render/gl/Gl.h"

namespace redoubt::gl {

/// A texture to draw into, with a depth buffer and perhaps several samples for each pixel.
class Framebuffer {
public:
    /// 0 samples means one. Throws when the driver refuses the size.
    Framebuffer(glm::ivec2 size, int samples);

    bool Matches(glm::ivec2 size, int samples) const { return size == size_ && samples == samples_; }
    glm::ivec2 Size() const { return size_; }
    void Bind() const;
    /// Brings the texture up to date with what was drawn, and leaves it bound for reading.
    void Resolve() const;
    /// For a copy elsewhere straight from what was drawn, samples and all, which leaves the texture behind.
    void BindDrawnForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_); }
    GLuint ColorTexture() const { return color_; }
    /// The texture alone, without depth or samples.
    GLuint Resolved() const { return resolved_; }

private:
    glm::ivec2 size_;
    int samples_;
    TextureName color_;
    Renderbuffer sampledColor_;
    Renderbuffer depth_;
    FramebufferName drawn_;
    FramebufferName resolved_;
};

/// Keeps what `slot` holds if it fits, else replaces it.
Framebuffer& Fit(std::optional<Framebuffer>& slot, glm::ivec2 size, int samples);

/// The pixels of the framebuffer bound for reading, with straight alpha.
Image ReadPixels(glm::ivec2 size);

} // namespace redoubt::gl
