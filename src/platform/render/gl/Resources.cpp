/*
 * Keeps copies on the graphics card, keyed by the address of the mesh or texture, and shader
 * programs keyed by name and features. A copy holds only a weak pointer to its source, so an
 * expired one is remade when its address turns up again, or dropped by `Sweep`. A mesh is uploaded
 * once; a texture sends its changed rows at each bind, until a camera films into it. The layouts
 * of all meshes share one index buffer, which `SetCorners` refills.
 */
#include "platform/render/gl/Resources.h"

#include <algorithm>

namespace redoubt::gl {
namespace {

/// The entry for `source`, made anew when the one at its address belonged to something that has gone.
template <class Copies, class Pointer>
auto EntryFor(Copies& copies, const Pointer& source) {
    // A new object can get the address of one that has gone; without this check it would be drawn
    // with the other's copy.
    if (const auto old = copies.find(source.get()); old != copies.end() && old->second.Source.expired())
        copies.erase(old);
    const auto [entry, isNew] = copies.try_emplace(source.get());
    if (isNew) entry->second.Source = source;
    return std::pair(&entry->second, isNew);
}

/// Pictures are premultiplied on the way, so that filtering leaves no dark fringe. An opaque one goes as it is: a
/// loading screen's picture took ten milliseconds to copy and premultiply, and under one to upload.
void UploadRows(const Texture& texture, Texture::Rows rows) {
    if (rows.First == rows.End) return;
    const std::span<const Pixel> all = texture.Picture().Pixels();
    const auto width = static_cast<std::size_t>(texture.Width());
    // Rows 2 to 5, the end not counted, of a picture 4 wide are 12 pixels from index 8.
    const std::size_t first = rows.First * width, count = (rows.End - rows.First) * width;
    const std::span<const Pixel> changed = all.empty() ? all : all.subspan(first, count);
    // `all_of` is true of an empty span, so emptiness is ruled out first; a picture without pixels
    // then gets a buffer of its own below.
    const bool asItIs =
        !changed.empty() &&
        (texture.HoldsData || std::ranges::all_of(changed, [](const Pixel& pixel) { return pixel.a == 255; }));
    // One to film into has no pixels, and is clear until it is filmed.
    std::vector<Pixel> pixels;
    if (!asItIs) {
        pixels = changed.empty() ? std::vector<Pixel>(count) : std::vector<Pixel>(changed.begin(), changed.end());
        for (Pixel& pixel : pixels) pixel = Premultiplied(pixel);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, texture.Width(), rows.End - rows.First, GL_RGBA, GL_UNSIGNED_BYTE,
                    asItIs ? changed.data() : pixels.data());
    // The smaller levels are derived from the first, so a change to any row makes them stale.
    if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Allocate(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = texture.Smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(GL_TEXTURE_2D, texture.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                texture.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

Resources::Resources() {
    BindTexture(kMainUnit, patterns_, GL_TEXTURE_2D_ARRAY);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, kSurfaceTexels, kSurfaceTexels, kSurfaceCount, 0, GL_RED,
                 GL_UNSIGNED_BYTE, SurfaceTiles().data());
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
    BindTexture(kPatternUnit, patterns_, GL_TEXTURE_2D_ARRAY);
}

Program& Resources::Use(std::string_view shader, unsigned features) {
    // Compiles only at the first request for this pair. The key keeps a view of the name, whose
    // characters must therefore outlive this object.
    Program& program = programs_.try_emplace({shader, features}, shader, features).first->second;
    program.Use();
    return program;
}

void Resources::Bind(const MeshPtr& mesh) {
    const auto [copy, isNew] = EntryFor(meshes_, mesh);
    glBindVertexArray(copy->Layout);
    if (!isNew) return;
    copy->Patterned = std::ranges::any_of(
        mesh->Vertices, [](const MeshVertex& vertex) { return vertex.Pattern != SurfacePattern::Plain; });
    constexpr int kStride = sizeof(MeshVertex);
    glBindBuffer(GL_ARRAY_BUFFER, copy->Vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh->Vertices) * kStride, mesh->Vertices.data(), GL_STATIC_DRAW);
    // With the layout bound, this records `corners_` in it, so later binding the layout alone
    // brings the index buffer along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, corners_);
    SetAttribute(kPosition, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, Position));
    SetAttribute(kUv, 2, GL_FLOAT, false, kStride, offsetof(MeshVertex, Uv));
    SetAttribute(kNormal, 4, GL_BYTE, true, kStride, offsetof(MeshVertex, Normal));
    SetAttribute(kTint, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(MeshVertex, Tint));
    SetAttribute(kFinish, 3, GL_UNSIGNED_BYTE, false, kStride, offsetof(MeshVertex, Pattern));
}

void Resources::Bind(Unit unit, const TexturePtr& texture) {
    TextureCopy& copy = *EntryFor(textures_, texture).first;
    if (copy.Filmed) return BindTexture(unit, copy.Filmed->ColorTexture());
    Texture::Rows rows = texture->TakeChangedRows();
    if (!copy.Uploaded) {
        BindTexture(kMainUnit, copy.Uploaded.emplace());
        Allocate(*texture);
        // The storage just allocated holds no picture yet, so the whole height is sent, whichever
        // rows had changed.
        rows = {0, texture->Height()};
    }
    BindTexture(kMainUnit, *copy.Uploaded);
    UploadRows(*texture, rows);
    BindTexture(unit, *copy.Uploaded);
}

Framebuffer& Resources::TargetFor(const TexturePtr& texture, int samples) {
    return Fit(EntryFor(textures_, texture).first->Filmed, {texture->Width(), texture->Height()}, samples);
}

void Resources::SetCorners(std::span<const std::uint32_t> corners) {
    // The index buffer's binding belongs to the vertex array bound at the time; with 0 bound, no
    // mesh's layout is touched. New data leaves the buffer's name as it was, so every layout finds
    // the new indices.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, corners_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, corners.size_bytes(), corners.data(), GL_STREAM_DRAW);
}

void Resources::Sweep() {
    const auto isGone = [](const auto& entry) { return entry.second.Source.expired(); };
    std::erase_if(meshes_, isGone);
    std::erase_if(textures_, isGone);
}

} // namespace redoubt::gl
