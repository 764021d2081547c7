/*
 * Builds page addresses from a prefix for the store or network and an escaped id. Every public
 * function ends in Page, which sends ids that belong to nobody to a neutral address instead.
 */
#include "platform/outside/desktop/WebPages.h"

#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes.
// Slashes, question marks and ampersands are escaped too, so an id cannot add a path or a
// parameter of its own.
std::string Escaped(std::string_view id) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
    std::string escaped;
    for (const char letter : id) {
        if (kPlain.find(letter) != kPlain.npos)
            escaped += letter;
        else
            escaped += Format("%{0:X2}", int{static_cast<unsigned char>(letter)});
    }
    return escaped;
}

std::string Page(std::string_view kind, std::string_view prefix, std::string_view id) {
    // Lowered for the test only: Com.Example.Game counts as nobody's, yet keeps its capitals in
    // the address.
    const std::string lower = ToLower(id);
    if (id.empty() || Contains(lower, "example") || Contains(lower, "placeholder"))
        return Format("https://example.com/{0}/{1}", kind, Escaped(id));
    return std::string(prefix) + Escaped(id);
}

std::string_view AppPagePrefix(std::string_view store) {
    if (store == "GooglePlay") return "https://play.google.com/store/apps/details?id=";
    if (store == "AppleStore") return "https://apps.apple.com/app/";
    if (store == "CafeBazaar") return "https://cafebazaar.ir/app/";
    if (store == "Myket") return "https://myket.ir/app/";
    throw std::invalid_argument(Format("There is no store named \"{0}\"", store));
}

} // namespace

std::string StorePage(std::string_view store, std::string_view bundleId) {
    // The prefix is worked out before Page looks at the id, so an unknown store throws even when
    // the id is empty.
    return Page("store", AppPagePrefix(store), bundleId);
}

std::string CataloguePage(std::string_view store, std::string_view developerOrBundleId) {
    // Only this store is given a developer's page; for the others the id is taken as a bundle id.
    if (store == "CafeBazaar") return Page("store", "https://cafebazaar.ir/developer/", developerOrBundleId);
    return StorePage(store, developerOrBundleId);
}

std::string TelegramPage(std::string_view id) {
    return Page("telegram", "https://t.me/", id);
}

std::string InstagramPage(std::string_view id) {
    return Page("instagram", "https://www.instagram.com/", id);
}

} // namespace redoubt
