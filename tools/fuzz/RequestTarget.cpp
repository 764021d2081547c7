/*
 * Plays a text of request lines against an in-process API with its own clock and temporary
 * database. Run replaces the placeholders, sends the lines in order and, if a PUT succeeded, reads
 * both players back to check their records. Database and clock carry over from one text to the
 * next until StartAfresh replaces them.
 */
#include "fuzz/RequestTarget.h"

#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "support/Readers.h"

namespace redoubt {
namespace {

/// Making players takes longer than most texts do. So a finding may need some of the texts before it.
constexpr int kRunsPerDatabase = 500;

/// Takes the text before the first `separator` off the front of `text`.
std::string TakeUntil(std::string& text, char separator) {
    // Without a separator the whole text is taken and nothing is left: "GET ping" yields "GET",
    // then "ping", then an empty body.
    const std::string front = text.substr(0, text.find(separator));
    text.erase(0, front.size() + 1);
    return front;
}

} // namespace

std::vector<std::string> RequestTarget::Samples() {
    return {"PUT client " + readers::SoundRecord(),
            "PUT client_id/@A " + readers::SoundRecord() + "\nGET client_id/@A?own=1",
            R"(PUT client_id/@B {"name":"Ann","trophy":120,"money":900,"weekly_score":12,"safe_pos":"1,2,3"})"
            "\nGET find_opp/100/20\nGET leader_board/0/100/@A\nWAIT 604800\nGET leader_board/1/100/@B\nGET later/@B",
            R"(PUT game_over {"_id":"@A","name":"Bo","trophy":9,"weekly_score":9,"xp":4,"oppId":"@B","oppMoney":50,)"
            R"("oppTrophy":9,"oppDefenceLogs":"PR91,CI@A,AT1799236800,RV1,ONBo;"})"
            "\nGET static/defenceLogs?_id=@B\nGET later/@B",
            "PUT client_inv/@N/25 {}\nGET later/@A\nGET client_restore/@N/@U",
            "GET ping\nGET files/CommonDB.info\nGET events\nGET static/weekInfo"};
}

void RequestTarget::Run(const std::string& text) {
    // True on the very first run, which creates the API, and then on every 500th after it.
    if (runs_++ % kRunsPerDatabase == 0) StartAfresh();
    std::string lines = Replace(Replace(text, "@A", first_.Text("client_id")), "@B", second_.Text("client_id"));
    lines = Replace(Replace(lines, "@N", first_.Text("client_no")), "@U", first_.Text("client_un"));

    for (std::string line : Split(lines, '\n')) {
        const std::string method = TakeUntil(line, ' '), target = TakeUntil(line, ' ');
        // The remainder bounds each step, so 1000005 moves the clock by 5 seconds. A text that is
        // no number moves it by 0.
        if (method == "WAIT")
            now_ += TryParseInt(target).value_or(0) % 1'000'000;
        else
            Send(method, target, line);
    }
    // Reads and clears the flag in one go. Texts that changed nothing skip the check, and the GETs
    // below do not set it again.
    if (!std::exchange(hasWritten_, false)) return;
    static GameClient record = ShippedContent::NewPlayer();
    for (const RecordMap* player : {&first_, &second_})
        record.Fill(RecordMap::FromJson(Send("GET", "client_id/" + player->Text("client_id")).Body), 0);
}

void RequestTarget::StartAfresh() {
    // The API goes before its folder is replaced, and the clock is set before the API can read it.
    // The registrations come last, as they need all three.
    api_.reset();
    folder_.emplace();
    now_ = 1'799'236'800;
    api_.emplace(
        ServerOptions{.DataDir = folder_->Location(), .CipherPassword = "fuzz", .Clock = [this] { return now_; }},
        ServerContent::Load(ContentPath()));
    for (RecordMap* player : {&first_, &second_}) *player = RecordMap::FromJson(Send("PUT", "client", "{}").Body);
}

ApiReply RequestTarget::Send(const std::string& method, const std::string& target, const std::string& body) {
    // Splits off a single parameter: "client_id/x?own=1" leaves "own=1", then the name "own" with
    // the value "1". A second one after "&" would stay in the value.
    std::string query = target;
    ApiRequest request{method, "/api/redoubt/" + TakeUntil(query, '?'), body};
    const std::string name = TakeUntil(query, '=');
    if (!name.empty()) request.Query[name] = query;

    const ApiReply reply = api_->Handle(request);
    // Other statuses pass, since a refusal is a proper answer to a malformed request.
    readers::Require(reply.Status != HttpStatus::ServerError, "the server failed");
    hasWritten_ |= method == "PUT" && reply.Status == HttpStatus::Ok;
    return reply;
}

} // namespace redoubt
