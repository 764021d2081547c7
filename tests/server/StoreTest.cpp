#include "server/storage/Store.h"

#include <gtest/gtest.h>

#include "platform/core/Files.h"

namespace redoubt {
namespace {

TEST(Store, AFailedTransactionTakesNothingWithItFromThoseCommittedAlongside) {
    constexpr int kThreads = 32;
    const TemporaryFolder folder;
    Store store(folder.Location());
    const auto add = [&](int index) {
        store.Transact([index](Tables& tables) {
            Player player{.Id = std::to_string(index)};
            tables.Add(player);
            if (index % 2 == 1) throw std::domain_error("odd");
        });
    };
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; i += 2) {
            threads.emplace_back([&, i] { EXPECT_NO_THROW(add(i)); });
            threads.emplace_back([&, i] { EXPECT_THROW(add(i + 1), std::domain_error); });
        }
    }
    store.Transact([](Tables& tables) {
        for (int i = 0; i < kThreads; ++i) EXPECT_EQ(tables.PlayerById(std::to_string(i)).has_value(), i % 2 == 0);
    });
}

} // namespace
} // namespace redoubt
