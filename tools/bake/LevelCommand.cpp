/*
 * Adds the subcommand that draws a level from several cameras onto one sheet. Parsing fills an
 * Options, after which Run loads the level into a studio, lets it settle and has PlanViews turn
 * the options into cameras. Each view is then aimed, shot and captioned in turn with the same
 * lens, and the sheet is saved at the end.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Commands.h"
#include "bake/ContactSheet.h"
#include "bake/Marks.h"
#include "bake/Studio.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/ModelLibrary.h"

namespace redoubt {
namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kTopViewHeight = 150;
/// Long enough for smoke to rise.
constexpr float kSettlingSeconds = 6;

// The keys are also the values that --quality accepts, so the lookup in Run finds whatever passed
// the parser.
const std::map<std::string, Quality> kQualities = {
    {"low", Quality::Low}, {"medium", Quality::Medium}, {"high", Quality::High}};

struct Options {
    std::string Level, Output = "level.png", QualityName;
    std::vector<float> Eyes, Looks, Area;
    std::vector<int> Size;
    float FieldOfView = 50;
    int Columns = 0;
    bool Top = false, Marks = false;
};

/// From above, `Eye` and `Target` are the corners of the area to show.
struct View {
    Vec3 Eye, Target;
    bool FromAbove = false;
};

// Puts the view from above first, if asked for, then one view for each eye. Without either it
// falls back to four views scaled to the ground.
std::vector<View> PlanViews(const Options& options, Vec2 ground) {
    // The numbers of repeated options lie in one flat list, so two eyes are six floats, and a look
    // belongs to the eye at the same index.
    if (options.Eyes.size() % 3 != 0 || (!options.Looks.empty() && options.Looks.size() != options.Eyes.size()))
        throw std::runtime_error("--eye takes x,y,z, and so does a --look for each of them or for none");
    // The ground is centred on the origin, so its corners are minus and plus half its size.
    const Vec3 half(ground.x / 2, 0, ground.y / 2);
    View top{-half, half, true};
    if (!options.Area.empty())
        top = {{options.Area[0], 0, options.Area[1]}, {options.Area[2], 0, options.Area[3]}, true};

    std::vector<View> views;
    if (options.Top || !options.Area.empty()) views.push_back(top);
    for (std::size_t i = 0; i < options.Eyes.size(); i += 3) {
        const auto point = [i](const std::vector<float>& all) { return Vec3(all[i], all[i + 1], all[i + 2]); };
        // Without a look the camera faces the middle of the level at eye height.
        views.push_back({point(options.Eyes), options.Looks.empty() ? kUp * kEyeHeight : point(options.Looks)});
    }
    if (!views.empty()) return views;
    const Vec3 eye = kUp * kEyeHeight;
    // On a ground of 100 by 200 `half` is (50, 0, 100). This first eye is then at (-27.5, 50,
    // -85), looking down at the middle, and the two at eye height stand at (0, 1.7, -60) and (20,
    // 1.7, 40).
    return {{half * Vec3(-0.55f, 0, -0.85f) + kUp * half.z * 0.5f, Vec3(0)},
            top,
            {eye + half * Vec3(0, 0, -0.6f), eye},
            {eye + half * Vec3(0.4f, 0, 0.4f), eye}};
}

void Aim(Studio& studio, const View& view, glm::ivec2 size) {
    Camera& lens = studio.Lens();
    // Set for both kinds of view, because the lens still has the state of the view before.
    lens.Orthographic = view.FromAbove;
    if (!view.FromAbove) return studio.Aim(view.Eye, view.Target);
    // The absolute value lets the corners of an area come in either order.
    const Vec3 half = glm::abs(view.Target - view.Eye) / 2.0f;
    // The size is half the visible height. An area of 100 by 40 in a 960 by 540 picture needs
    // max(20, 50 * 540 / 960) = 28.1, or its sides would be cut off.
    lens.OrthographicSize = std::max(half.z, half.x * size.y / size.x);
    // An orthographic picture has the same scale from any height; the camera only has to be above
    // what it shows.
    lens.Owner().SetPose((view.Eye + view.Target) / 2.0f + kUp * kTopViewHeight, Euler(90, 0, 0));
    lens.Near = 1;
}

void Run(const Options& options) {
    Studio studio;
    const LevelPtr level = studio.GetWorld().Get<ModelLibrary>().LoadLevel(options.Level);
    fmt::print("{}: {} triangles, {} colliders, {} covers, {} bonus points\n", level->Name, level->TriangleCount(),
               level->Colliders.size(), level->Covers.size(), level->BonusPoints.size());
    ModelInstance& instance = SpawnLevel(studio.NewSet(), level);
    if (options.Marks) ShowMarks(instance, 1.5f);
    // Must follow the spawning, since smoke rises only while the world runs, and comes before the
    // first picture.
    studio.Run(kSettlingSeconds);
    studio.Lens().FieldOfView = options.FieldOfView;
    if (!options.QualityName.empty()) studio.GetWorld().Get<Screen>().QualityLevel = kQualities.at(options.QualityName);

    const std::vector<View> views = PlanViews(options, level->GroundSize);
    // Several views get small pictures to share a sheet. A single one is larger, and square if it
    // is from above.
    glm::ivec2 size = views.size() > 1     ? glm::ivec2(960, 540)
                      : views[0].FromAbove ? glm::ivec2(1400)
                                           : glm::ivec2(1280, 720);
    if (!options.Size.empty()) size = {options.Size[0], options.Size[1]};
    ContactSheet sheet(studio.GetWorld(), static_cast<int>(views.size()), options.Columns);
    for (const View& view : views) {
        Aim(studio, view, size);
        // Naming a quality also changes how the picture is taken: as a screenshot of the game
        // instead of a studio shot.
        Image picture = options.QualityName.empty() ? studio.Shoot(size, 1) : studio.Screenshot(size);
        const std::string from = fmt::format("from {:.3g},{:.3g},{:.3g}", view.Eye.x, view.Eye.y, view.Eye.z);
        // The triangle count is read right after the shot, before the next view is drawn.
        sheet.Add(std::move(picture), fmt::format("{}  {} tris drawn", view.FromAbove ? "from above, +z up" : from,
                                                  studio.TrianglesDrawn()));
    }
    sheet.Save(options.Output);
}

} // namespace

void AddLevelCommand(CLI::App& app) {
    // Shared with the callback, which runs during parsing, after this function has returned. The
    // options below write straight into its fields, so it must live until then.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("level", "Draw views of a level")->callback([options] { Run(*options); });
    const auto list = [&](const char* name, auto& values, const char* help) {
        // The comma lets one argument such as 1,2,3 fill three values of a list.
        return command.add_option(name, values, help)->delimiter(',');
    };
    command.add_option("level", options->Level, "A name below content/levels")->required();
    command.add_option("-o,--output", options->Output, "The picture to write");
    list("--eye", options->Eyes, "A camera at x,y,z; repeat it for more views");
    list("--look", options->Looks, "The point that each camera looks at");
    command.add_option("--fov", options->FieldOfView, "Their vertical field of view");
    command.add_flag("--top", options->Top, "The whole ground from above");
    // The parser refuses any other count, so PlanViews can index the four numbers unchecked. The
    // same holds for the two of --size in Run.
    list("--area", options->Area, "Part of it: x0,z0,x1,z1")->expected(4);
    list("--size", options->Size, "Width,height of each picture")->expected(2)->check(CLI::Range(16, 4096));
    command.add_option("--columns", options->Columns, "Pictures in a row");
    command.add_option("--quality", options->QualityName, "Draw as the game does at this level")
        ->check(CLI::IsMember(kQualities));
    command.add_flag("--marks", options->Marks, "Show colliders, covers, bonus points and marks");
}

} // namespace redoubt
