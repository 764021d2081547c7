/*
 * Turns the running game's state into text that a script can print or compare. The player's record
 * is handled as JSON made from a copy of the live client. A write edits that JSON, fills the live
 * client from it, queues the key for the server and then refreshes the interface. The state dump
 * and the text check both walk the widgets that are visible at the moment of the call.
 */
#include "playtest/Report.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widgets.h"
#include "playtest/PlayedGame.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

using Json = nlohmann::ordered_json;

Json Record() {
    // Works on a copy, so that a mere read does not update the live client's own `MongoClient`.
    GameClient client = GameManager::Client;
    client.UpdateMongoClient();
    return Json::parse(client.MongoClient.ToJson());
}

Json& Member(Json& record, const std::string& key) {
    // Without this check `record[key]` would quietly add a null member for a misspelt key.
    if (!record.contains(key)) throw PlayError(fmt::format("the record has no key {}", key));
    return record[key];
}

Json Describe(const Widget& widget) {
    // A hidden label counts as no text, so a widget can be listed with an empty "text".
    const Label* label = widget.Owner().GetInChildren<Label>();
    const Rect box = widget.PixelRect();
    return {{"name", widget.Owner().Name()},
            {"text", label && label->IsVisible() ? label->Text : ""},
            {"rect", {RoundToInt(box.X), RoundToInt(box.Y), RoundToInt(box.Width), RoundToInt(box.Height)}}};
}

} // namespace

std::string DumpState(World& world) {
    const SectionStruct* section = GUIManager::CurrentSection;
    // `TopPopup` is asked only once the interface exists, so a dump also works before that. With
    // no popup the field is a JSON null.
    const PopupStruct* popup = GUIManager::Me ? GUIManager::TopPopup() : nullptr;
    Json widgets = Json::array();
    for (const Widget* widget : world.Get<Widgets>().VisibleWidgets())
        if (dynamic_cast<const Label*>(widget) || dynamic_cast<const Button*>(widget))
            widgets.push_back(Describe(*widget));

    const Json state{{"section", kSectionNames.NameOf(section ? section->Section : SECTION::None)},
                     {"popup", popup ? Json(kPopupNames.NameOf(popup->Popup)) : Json()},
                     {"mode", ModeName()},
                     {"record", Record()},
                     {"widgets", widgets}};
    // The indent of -1 keeps everything on one line, and `replace` swaps invalid UTF-8 for a
    // substitute character where `dump` would otherwise throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ModeName() {
    constexpr EnumNames<GameMODE, 5> kNames{{"Build", "PrepareStrike", "Strike", "FinishedStrike", "Reply"}};
    return std::string(kNames.NameOf(GameManager::GameMode));
}

std::string ReadRecordKey(const std::string& key) {
    Json record = Record();
    const Json& value = Member(record, key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void WriteRecordKey(const std::string& key, const std::string& value) {
    Json record = Record();
    Json& member = Member(record, key);
    // The old value's type decides how the new text is read: for a string key 12 stays the text
    // "12", for others it is parsed as JSON and becomes a number. Malformed JSON throws here,
    // before the live client is touched.
    member = member.is_string() ? Json(value) : Json::parse(value);
    GameManager::Client.Fill(RecordMap::FromJson(record.dump()), GameManager::CurrentTimeRough());
    PacketManager::ClientUpdate({key});
    GUIManager::FillInitInfo();
    GUIManager::RefreshScreens();
}

std::vector<std::string> TextProblems(World& world) {
    // Matches a word between percent signs, as in "%title%", or a brace followed by a digit, as in
    // "{0}". A plain "50%" passes.
    static const std::regex kRawText(R"(%\w+%|\{\d)");
    std::vector<std::string> problems;
    for (const Widget* widget : world.Get<Widgets>().VisibleWidgets()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        if (!label) continue;
        const auto report = [&](std::string_view problem) {
            problems.push_back(fmt::format("{} (\"{}\") {}", label->Owner().Name(), label->Text, problem));
        };
        if (label->Overflowed()) report("does not fit its box");
        if (std::regex_search(label->Text, kRawText)) report("shows a key or a placeholder");
    }
    if (GameDic::Lang) {
        for (const std::string& text : GameDic::Lang->Untranslated)
            problems.push_back(fmt::format("content/languages lacks \"{}\"", text));
    }
    return problems;
}

} // namespace redoubt
