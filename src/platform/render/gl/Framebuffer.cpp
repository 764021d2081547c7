/*
 * Pairs a framebuffer to draw into with one that holds the finished texture, and reads pixels
 * back. With samples, Resolve copies from the first to the second; without, both share the texture
 * and no copy is needed. The order is Bind, draw, Resolve, then ReadPixels or use of the texture.
 */
#include "platform/render/gl/Framebuffer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace redoubt::gl {

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
    BindTexture(kMainUnit, color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    // Floats, which the processor reads back as they are where it needs them.
    attach(depth_, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
    if (samples > 0)
        attach(sampledColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    // Checks drawn_, which is still bound. A throw here still frees the OpenGL names, as the
    // members are already built.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw at {} x {}", size.x, size.y));
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glViewport(0, 0, size_.x, size_.y);
}

// With samples this leaves resolved_ bound for drawing too, so call Bind before drawing again.
void Framebuffer::Resolve() const {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

// Replacing destroys the old framebuffer before the new one is made, so earlier references to it
// dangle, and a throw leaves the slot empty.
Framebuffer& Fit(std::optional<Framebuffer>& slot, glm::ivec2 size, int samples) {
    return slot && slot->Matches(size, samples) ? *slot : slot.emplace(size, samples);
}

Image ReadPixels(glm::ivec2 size) {
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Undoes premultiplication: 64 at alpha 128 becomes 127. Additive effects add colour
        // without alpha, so 200 at alpha 100 would give 510 and is held at 255.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    }
    return image;
}

} // namespace redoubt::gl
