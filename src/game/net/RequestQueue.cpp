/*
 * Sends the queued packets one at a time and in order. `AddPacket` appends, `Update` sends the
 * head and repeats it whenever `TimeOut` runs out, and `OnReply` removes it and passes the result
 * on. A reported failure ends a packet just as a good reply does; only silence leads to another
 * send.
 */
#include "foundation/TarnelDebug.h"
#include "game/PacketManager.h"
#include "game/ServerManager.h"
#include "game/net/Secrets.h"
#include "platform/core/Crypto.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace redoubt {
namespace {

using Packet = PacketManager::Packet;

constexpr int kStatusOk = 200;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kStatusTooManyRequests = 429;
// Written as hex, a key has 32 characters.
constexpr std::size_t kKeyBytes = 16;

void LogReply(const Packet& packet, const std::string& text) {
    const std::string shown = packet.SecretReply ? "***" : text;
    TarnelDebug::Log(Format("code[{0}] ReqUrl :{1}\n{2}\n", kStatusOk, HideRestoreCode(packet.Url), shown),
                     DebugMODE::ExtendedDebug);
}

void LogFailure(const Packet& packet, int code, const std::string& text) {
    const std::string url = HideRestoreCode(packet.Url);
    const char* type = packet.PType == PacketManager::PacketType::Online ? "Online" : "Offline";
    // With a status below 400 the text is the server's own body, not a description of the failure.
    const bool isSecret = packet.SecretReply && code > 0 && code < 400;
    TarnelDebug::Log(Format("Is User Offline? {0}:{1} {2} {3}", packet.Kind, url, packet.ExtraInfo, type));
    // For a `SecretReply` packet, status 204 logs "***", while 0 or 500 logs the failure text with
    // restore codes blanked.
    TarnelDebug::LogError(Format("code[{0}] ReqUrl: {1}\n{2}\n", code, url, isSecret ? "***" : HideRestoreCode(text)));
    // In every build, since these do not go away by themselves. The account stays: a server that does not know it says
    // "none", and only then does the game register anew.
    if (code == kUnauthorized)
        Log::Error(
            "The server does not accept this device's credentials for its account; the record is kept here "
            "until the server accepts them or the account is restored");
    else if (code == kForbidden)
        Log::Error(Format("The server keeps {0} for another account", url));
}

} // namespace

void PacketManager::OnCreate() {
    Me = this;
}

void PacketManager::AddPacket(Packet packet) {
    // The key is made once per packet, not per send, so that every repeat carries the same one and
    // can be recognised as a repeat. A key that the caller has set is kept.
    if (packet.IdempotencyKey.empty()) packet.IdempotencyKey = crypto::ToHex(crypto::RandomBytes(kKeyBytes));
    Me->PacketQueue.push_back(std::make_shared<Packet>(std::move(packet)));
}

bool PacketManager::IsIdle() {
    return Me->PacketQueue.empty();
}

void PacketManager::Update() {
    if (PacketQueue.empty()) return;
    if (Timer <= 0) {
        // Set before the send, so that a reply delivered during the call can still put the timer
        // back to zero.
        Timer = TimeOut;
        SendHead();
    }
    Timer -= Time().Delta;
}

void PacketManager::SendHead() {
    const std::shared_ptr<Packet> packet = PacketQueue.front();
    TarnelDebug::Log(Format("ReqUrl: {0}\n", HideRestoreCode(packet->Url)), DebugMODE::ExtendedDebug);
    // `JsonDic` runs at each send, so the body can reflect the state of that moment instead of the
    // moment of queueing. The local record is enough, because the request turns it into text
    // before `SendRequest` returns.
    const RecordMap body = packet->JsonDic ? packet->JsonDic() : RecordMap();
    ServerManager::HeaderLines headers = packet->Headers;
    headers.emplace_back("Idempotency-Key", packet->IdempotencyKey);
    ServerManager::SendRequest(
        packet->Kind, packet->Url, packet->ExtraInfo, packet->JsonDic ? &body : nullptr, std::move(headers),
        [queue = Ref(this), packet](int code, const std::string& text, const ReplyHeaders& replied) {
            if (queue) queue->OnReply(packet, code, text, replied);
        });
}

void PacketManager::OnReply(const std::shared_ptr<Packet>& packet, int code, const std::string& text,
                            const ReplyHeaders& headers) {
    // A packet that was sent twice can be answered twice.
    if (PacketQueue.empty() || PacketQueue.front() != packet) return;
    // Removed before any callback runs, so a callback may queue packets, and one that throws does
    // not cause the packet to be sent again. The zero timer lets the next packet go out at the
    // next update.
    PacketQueue.pop_front();
    Timer = 0;

    Reply reply;
    if (code == kStatusOk) {
        LogReply(*packet, text);
        reply = text;
    } else {
        LogFailure(*packet, code, text);
        // A packet with its own handler for 429 gets neither the no-connection signal nor its
        // ordinary callback.
        if (code == kStatusTooManyRequests && packet->TooManyTries) return packet->TooManyTries();
        if (packet->PType == PacketType::Online) Screens.ShowNoConnection();
    }
    // The headed callback wins when both are set. After a failure either one receives an empty
    // reply, and the headers are withheld too.
    if (packet->HeadedCallback)
        packet->HeadedCallback(reply, reply ? headers : ReplyHeaders{});
    else if (packet->Callback)
        packet->Callback(reply);
}

} // namespace redoubt
