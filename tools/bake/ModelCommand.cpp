/*
 * Adds the `model` subcommand, which draws models as captioned cells of one contact sheet. Parsing
 * fills a shared Options, whose lists are then multiplied out into a flat row of cells. Each cell
 * gets a new set, in which the model is spawned, posed, measured, framed, lit, put on a floor and
 * photographed. That order matters: measuring has to see the final pose, but neither the floor nor
 * the markers.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Commands.h"
#include "bake/ContactSheet.h"
#include "bake/Marks.h"
#include "bake/Studio.h"
#include "platform/animation/Animation.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/ModelLibrary.h"

namespace redoubt {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestCell = 800;
constexpr float kFieldOfView = 26;
constexpr Color kBackground = Color::Hex(0x5C6B7C);
constexpr Color kFloor = Color::Hex(0x7A8591);

struct View {
    Vec2 YawAndPitch;
    bool Orthographic = false;
};

// Yaw and pitch are in degrees, as Studio::Frame takes them. The views that look straight along an
// axis are orthographic, while iso and rear keep their perspective.
const std::map<std::string, View> kViews = {
    {"iso", {{-35, 22}}},      {"rear", {{145, 22}}},      {"front", {{0, 0}, true}}, {"back", {{180, 0}, true}},
    {"side", {{90, 0}, true}}, {"left", {{-90, 0}, true}}, {"top", {{180, 90}, true}}};

struct Options {
    std::vector<std::string> Models, Views, Swaps, Attachments, Clips;
    std::string Output = "model.png", ClipSet, Level;
    std::vector<int> Size;
    std::vector<float> Eye, Look{0, 0, 1};
    float FieldOfView = 50;
    int Frames = 1, Columns = 0;
    bool Marks = false;
};

/// One picture of the sheet.
struct Cell {
    std::string Model, Clip;
    float Time; ///< a share of the clip
    std::string View;
};

// Splits at the first separator and drops it, so a later one stays in the second half.
std::pair<std::string, std::string> Halves(const std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) throw std::runtime_error(fmt::format("\"{}\" lacks a '{}'", text, separator));
    return {text.substr(0, at), text.substr(at + 1)};
}

// A name that is not listed must be yaw:pitch, so "30:15" gives a perspective view from those
// angles. Without a colon Halves throws, and std::stof does so for text that does not start with a
// number.
View ViewNamed(const std::string& name) {
    if (kViews.contains(name)) return kViews.at(name);
    const auto [yaw, pitch] = Halves(name, ':');
    return {{std::stof(yaw), std::stof(pitch)}};
}

// A folder stands for every .json at any depth below it, named relative to models and without
// extension. They are sorted because directory iteration has no set order. A name that is no
// folder is passed on unchecked.
std::vector<std::string> ModelsOf(const std::string& name) {
    const Path root = ContentPath("models");
    if (!std::filesystem::is_directory(root / name)) return {name};
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / name))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(root).replace_extension());
    std::ranges::sort(names);
    return names;
}

// Takes a copy of the options, as it fills in their defaults. The frames of one clip and view come
// out side by side, so a sheet with as many columns as frames shows one such series in each row.
std::vector<Cell> PlanCells(Options options) {
    std::vector<std::string> models;
    for (const std::string& name : options.Models) std::ranges::copy(ModelsOf(name), std::back_inserter(models));
    // A lone model without clips is shown from four sides. With a free camera the view's angles go
    // unused and four views would give the same picture, so that case falls back to one.
    const bool single = models.size() == 1 && options.Clips.empty() && options.Eye.empty();
    if (options.Views.empty() && single) options.Views = {"iso", "rear", "front", "side"};
    if (options.Views.empty()) options.Views = {"iso"};
    // An empty clip stands for the model without animation; Dress returns early on it.
    if (options.Clips.empty()) options.Clips = {""};

    std::vector<Cell> cells;
    for (const std::string& model : models) {
        for (const std::string& clip : options.Clips) {
            const auto [name, start] = Halves(clip + "@0", '@');
            for (const std::string& view : options.Views)
                for (int frame = 0; frame < options.Frames; ++frame)
                    cells.push_back({model, name, std::stof(start) + static_cast<float>(frame) / options.Frames, view});
        }
    }
    return cells;
}

ModelInstance& Dress(Object& set, const Cell& cell, const Options& options) {
    ColorSwaps swaps;
    for (const std::string& swap : options.Swaps) swaps.insert(Halves(swap, '='));
    ModelInstance& model = SpawnModel(set, cell.Model, swaps);
    for (const std::string& attachment : options.Attachments) {
        const auto [joint, name] = Halves(attachment, '=');
        SpawnModel(model.Owner().Child(joint), name, swaps);
    }
    if (cell.Clip.empty()) return model;
    Animation& animation = AddAnimation(model.Owner(), options.ClipSet);
    animation.Play(cell.Clip);
    animation.State(cell.Clip).NormalizedTime = cell.Time;
    // A step of zero seconds, because the pose wanted is the one at the time just set, and a
    // longer step would move past it.
    animation.Advance(0);
    return model;
}

/// Ruled in metres, or in tenths under something small.
void AddFloor(Object& set, const MeshBounds& bounds) {
    constexpr int kTexels = 64;
    // Some forty radii wide, rounded up to whole squares: a radius of 1.5 gives squares of 1 m and
    // a width of 2 * 30 = 60 m.
    const float square = bounds.Radius() < 0.7f ? 0.1f : 1,
                width = 2 * std::ceil(bounds.Radius() * 20 / square) * square;
    Image ruling(kTexels, kTexels, ToPixel(kWhite));
    // One darker row and one darker column draw two sides of a square; the neighbouring repeats of
    // the texture supply the other two.
    for (int i = 0; i < kTexels; ++i) ruling.At(i, 0) = ruling.At(0, i) = ToPixel(Color::Hex(0xD0D0D0));
    const auto look =
        std::make_shared<Material>(Material{.Tint = kFloor, .MainTexture = std::make_shared<Texture>(ruling)});
    look->MainTexture->Repeat = look->MainTexture->Mipmaps = true;
    Mesh mesh = *MakeFloorMesh(Vec2(width));
    mesh.IsGround = true;
    // Makes the texture repeat once per square, 60 times across in the example of a 60 m floor.
    // This relies on Repeat being set above.
    for (MeshVertex& vertex : mesh.Vertices) vertex.Uv *= width / square;

    // A model stands on y = 0 even if its foot is buried; one that hangs about its origin, as a gun does, floats.
    const bool stands = bounds.Min.y > -0.15f * bounds.Size().y;
    Object& floor = set.AddChild("Floor");
    // A standing model gets its floor a millimetre below y = 0, so that flat soles do not lie in
    // the same plane and flicker against it. Under a floating one the floor is a tenth of the
    // model's height below its lowest point.
    floor.SetLocalPosition(kUp * (stands ? -0.001f : bounds.Min.y - 0.1f * bounds.Size().y));
    floor.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), look);
}

std::string CaptionOf(const Cell& cell, const Object& model, Vec3 size) {
    int triangles = 0;
    for (const ModelInstance* each : model.GetAllInChildren<ModelInstance>())
        triangles += each->Source->TriangleCount();
    if (!cell.Clip.empty()) return fmt::format("{} @{:.2f}  {}", cell.Clip, cell.Time, cell.View);
    return fmt::format("{}  {} tris  {:.3g} x {:.3g} x {:.3g}", cell.Model, triangles, size.x, size.y, size.z);
}

void AddCell(Studio& studio, ContactSheet& sheet, const Cell& cell, const Options& options, glm::ivec2 size) {
    Object& set = studio.NewSet();
    ModelInstance& model = Dress(set, cell, options);
    const MeshBounds bounds = VisibleBounds(set);
    const View view = ViewNamed(cell.View);
    // The projection and the field of view must be set before Frame, which works out the camera's
    // distance from them.
    Camera& lens = studio.Lens();
    lens.Orthographic = view.Orthographic && options.Eye.empty();
    lens.FieldOfView = options.Eye.empty() ? kFieldOfView : options.FieldOfView;
    if (options.Eye.empty())
        studio.Frame(model.Owner(), view.YawAndPitch, size);
    else
        studio.Aim({options.Eye[0], options.Eye[1], options.Eye[2]},
                   {options.Look[0], options.Look[1], options.Look[2]});

    // The sun stays over the viewer's shoulder, whichever side is shown.
    Environment air{.ToSun = Euler(-48, YawOf(-lens.Owner().Forward()) + 48, 0) * kForward};
    // The level's air replaces the whole of the default, its sun direction included, so the light
    // no longer follows the viewer.
    if (!options.Level.empty()) air = studio.GetWorld().Get<ModelLibrary>().LoadLevel(options.Level)->Air;
    // Lit while the set holds only the model, because Light fits the shadow region to what the set
    // shows, and the wide floor would stretch it.
    studio.Light(air);
    AddFloor(set, bounds);
    if (options.Marks)
        for (ModelInstance* each : set.GetAllInChildren<ModelInstance>()) ShowMarks(*each, bounds.Radius() / 10);
    sheet.Add(studio.Shoot(size, 1), CaptionOf(cell, model.Owner(), bounds.Size()));
}

void Run(const Options& options) {
    const std::vector<Cell> cells = PlanCells(options);
    Studio studio;
    studio.Lens().Clear = Camera::Clearing::Color;
    studio.Lens().Background = kBackground;
    // Unless told otherwise, a sheet of several frames has one column per frame; a 0 that remains
    // leaves the choice to ContactSheet.
    const int columns = options.Columns == 0 && options.Frames > 1 ? options.Frames : options.Columns;
    ContactSheet sheet(studio.GetWorld(), static_cast<int>(cells.size()), columns);
    // Four columns give cells of 1600 / 4 = 400 pixels, and one or two columns meet the limit of
    // 800. Posed series are then 400 x 500, upright for figures in motion, and other cells 400 x
    // 300.
    const int width = std::min(kSheetWidth / sheet.Columns(), kLargestCell);
    glm::ivec2 size(width, options.Frames > 1 ? width * 5 / 4 : width * 3 / 4);
    if (!options.Size.empty()) size = {options.Size[0], options.Size[1]};
    for (const Cell& cell : cells) AddCell(studio, sheet, cell, options, size);
    sheet.Save(options.Output);
}

} // namespace

void AddModelCommand(CLI::App& app) {
    // The callback runs during parsing, after this function has returned, so it holds a share of
    // the options that the parser writes into.
    const auto options = std::make_shared<Options>();
    CLI::App& command =
        *app.add_subcommand("model", "Draw models on a contact sheet")->callback([options] { Run(*options); });
    const auto list = [&](const char* name, auto& values, const char* help) {
        return command.add_option(name, values, help)->delimiter(',');
    };
    command.add_option("models", options->Models, "Names or folders below content/models")->required();
    command.add_option("-o,--output", options->Output, "The picture to write");
    list("--views", options->Views, "iso, rear, front, back, side, left, top, or yaw:pitch");
    list("--size", options->Size, "Width,height of each picture")->expected(2)->check(CLI::Range(16, 4096));
    command.add_option("--columns", options->Columns, "Pictures in a row");
    list("--swap", options->Swaps, "Colours to replace: name=colour");
    list("--attach", options->Attachments, "Further models to hang on joints: Joint=model");
    auto* clipSet = command.add_option("--anim", options->ClipSet, "A clip set of content/animations");
    list("--clips", options->Clips, "Clips to pose, each with an optional @share of its length")->needs(clipSet);
    command.add_option("--frames", options->Frames, "Poses spread over each clip")->check(CLI::Range(1, 32));
    // The count of three is what lets AddCell read elements 0 to 2 without a check.
    list("--eye", options->Eye, "A free camera at x,y,z")->expected(3);
    list("--look", options->Look, "The point it looks at")->expected(3);
    command.add_option("--fov", options->FieldOfView, "Its vertical field of view");
    command.add_option("--light", options->Level, "Use the sun and sky light of this level");
    command.add_flag("--marks", options->Marks, "Show colliders, covers, joints and marks");
}

} // namespace redoubt
