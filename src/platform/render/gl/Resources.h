#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/Program.h"

namespace redoubt::gl {

/// The graphics card's copies of meshes, textures and shaders, each made at its first use.
class Resources {
public:
    Resources();

    Program& Use(std::string_view shader, unsigned features = 0);
    void Bind(const MeshPtr& mesh);
    /// Whether any of a mesh that has been bound has a surface pattern.
    bool IsPatterned(const Mesh& mesh) const { return meshes_.at(&mesh).Patterned; }
    void Bind(Unit unit, const TexturePtr& texture);
    /// What a camera films into for that texture; from now on it stands in for the texture's own pixels.
    Framebuffer& TargetFor(const TexturePtr& texture, int samples);
    /// Replaces the index buffer that all meshes share.
    void SetCorners(std::span<const std::uint32_t> corners);
    /// Lets go of the copies of whatever no longer exists.
    void Sweep();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> Source;
        Buffer Vertices;
        VertexArray Layout;
        bool Patterned = false;
    };

    struct TextureCopy {
        std::weak_ptr<Texture> Source;
        std::optional<TextureName> Uploaded;
        std::optional<Framebuffer> Filmed;
    };

    std::map<std::pair<std::string_view, unsigned>, Program> programs_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    Buffer corners_;
    TextureName patterns_;
};

} // namespace redoubt::gl
