/*
 * The command line of the bake tool. Each row of the table of bakers becomes a subcommand, `all`
 * runs them in the table's order, and the drawing commands add themselves. The work is done in
 * callbacks during parsing, so an exception from it reaches `main`, which prints its message and
 * returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/BakeLanguages.h"
#include "bake/BakePostcards.h"
#include "bake/BakeSprites.h"
#include "bake/Commands.h"
#include "bake/Regions.h"
#include "bake/sound/BakeSounds.h"

namespace redoubt {
namespace {

/// A kind of derived content, kept in content/baked/`Folder`.
struct Baker {
    const char* Name;
    const char* Help;
    /// Makes the files whose names start with `prefix`, and returns how many that was.
    int (*Bake)(const Path& folder, std::string_view prefix);
    // Defaults to the name, so a row gives a folder only where the two differ. It must stay
    // declared after Name, from which it is initialised.
    const char* Folder = Name;
};

constexpr Baker kBakers[] = {
    {"languages", "Shape the right-to-left dictionaries of content/languages", BakeLanguages},
    {"regions", "Picture each level from above, and find its spawn points", BakeRegions},
    {"sounds", "Synthesise the sounds and the music", BakeSounds},
    {"sprites", "Draw the pictures of models that content/pictures.json lists", BakeSprites},
    {"postcards", "Draw the views of levels that content/postcards.json lists", BakePostcards, "sprites/postcards"},
};

void Run(const Baker& baker, std::string_view prefix) {
    const int count = baker.Bake(ContentPath("baked") / baker.Folder, prefix);
    // A prefix that matches nothing is an error, so a mistyped name does not pass for success.
    if (count == 0) throw std::runtime_error(fmt::format("none of the {} starts with \"{}\"", baker.Name, prefix));
    fmt::print("{}: {} files\n", baker.Name, count);
}

int Main(int argc, char** argv) {
    CLI::App app("Makes Redoubt's derived content, and pictures of its models and levels");
    app.require_subcommand(1);
    AddModelCommand(app);
    AddLevelCommand(app);
    AddParticlesCommand(app);
    // The callbacks hold this by reference, which works because they run inside CLI11_PARSE,
    // before it goes out of scope.
    std::string prefix;
    for (const Baker& baker : kBakers)
        app.add_subcommand(baker.Name, baker.Help)
            ->callback([&] { Run(baker, prefix); })
            ->add_option("prefix", prefix, "Only those whose name starts with this");
    // A baker that throws stops those after it.
    app.add_subcommand("all", "Remake everything in content/baked")->callback([] {
        for (const Baker& baker : kBakers) Run(baker, {});
    });
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace
} // namespace redoubt

int main(int argc, char** argv) {
    try {
        return redoubt::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
