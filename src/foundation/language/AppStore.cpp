/*
 * Finds a store's configuration by searching from the end, so a later entry overrides an earlier
 * one for the same store.
 */
#include "foundation/language/AppStore.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Parse.h"

namespace redoubt {

const AppStore& FindStore(std::span<const AppStore> stores, EnumStores store) {
    const auto found = std::ranges::find(stores.rbegin(), stores.rend(), store, &AppStore::EnumStore);
    if (found == stores.rend()) throw ParseError(Format("The build has no store \"{0}\"", NameOf(store)));
    // Refers into the caller's array, which must outlive the result.
    return *found;
}

} // namespace redoubt
