// redoubt-fuzz TARGET FOLDER [libFuzzer's flags] searches, and keeps its corpus in FOLDER.
// redoubt-fuzz TARGET FILE repeats one input.

#include <cstdlib>
#include <iostream>

#include "fuzz/RequestTarget.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "support/Readers.h"

using namespace redoubt;

namespace {

using Texts = std::vector<std::string>;

// Holds plain function pointers, so the lambdas in the table must not capture anything.
struct Target {
    std::string_view Name;
    Texts (*Samples)();
    void (*Run)(const std::string&);
};

// Swallows the one exception type by which the reader refuses bad input. Anything else escapes to
// libFuzzer and counts as a finding. The reader is a template argument, so each instance fits the
// table's pointer.
template <class Refusal, void (*Read)(const std::string&)>
void ReadOrRefuse(const std::string& text) try {
    Read(text);
} catch (const Refusal&) {
}

void SendRequests(const std::string& text) {
    // Lives across inputs, so its database is reused. It is made at the first input, after
    // LLVMFuzzerInitialize has loaded the content.
    static RequestTarget server;
    server.Run(text);
}

/// A short one, since every entry is read alike.
std::string SmallDictionary() {
    GameLang language;
    language.StTexts = language.DBTexts = language.MissionScripts = {{"%back%", "Back\\nagain"}};
    // Covers places with and without a number format, and doubled braces.
    language.DyTexts = {{"%loot%", "{0:N0} of {1}, {0:N1} {{x}} {0:D2}"}};
    return language.SerialieDicFile();
}

const Target kTargets[] = {
    {"database", [] { return Texts{ShippedContent::DatabaseText()}; }, ReadOrRefuse<ParseError, readers::ReadDatabase>},
    {"record",
     [] {
         return Texts{readers::SoundRecord(), R"({"defence_logs":"PR91,CIab,AT5,RV1,ONBo;","xp":7})"};
     },
     ReadOrRefuse<RecordError, readers::ReadRecord>},
    {"base",
     [] {
         return Texts{readers::SoundBase(), ReadFile(ContentPath("bases/tutorial.txt"))};
     },
     ReadOrRefuse<ParseError, readers::ReadBase>},
    {"dictionary", [] { return Texts{SmallDictionary()}; }, ReadOrRefuse<ParseError, readers::ReadDictionary>},
    {"requests", RequestTarget::Samples, SendRequests},
};

// Set by LLVMFuzzerInitialize, before the first input is run.
const Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Copies of the words, so words[2] still names the folder or file after the arguments are
    // shifted below. With fewer than three words the choice counts as not found.
    const Texts words(*argv, *argv + *argc);
    chosen = words.size() < 3 ? std::end(kTargets) : std::ranges::find(kTargets, words[1], &Target::Name);
    if (chosen == std::end(kTargets)) {
        std::cerr << "usage: redoubt-fuzz database|record|base|dictionary|requests FOLDER|FILE [libFuzzer's flags]\n";
        std::exit(2);
    }
    // libFuzzer would take the target's name for a corpus.
    std::copy(*argv + 2, *argv + (*argc)--, *argv + 1);

    // Both are static, because they must last for the whole run and not just for this call. The
    // content has to be there before the samples are made.
    static const Log::Listener silence([](Log::Severity, std::string_view) {});
    static const ShippedContent content(readers::kNow);
    // Given a file, there is no corpus to seed. Given a folder, the samples are written anew at
    // each start as sample-0, sample-1 and so on.
    if (!std::filesystem::is_directory(words[2])) return 0;
    for (int number = 0; const std::string& sample : chosen->Samples())
        WriteFile(Path(words[2]) / Format("sample-{0}", number++), sample);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built from the size, so zero bytes within the input are kept.
    chosen->Run(std::string(bytes, bytes + size));
    return 0;
}
