#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/database/ADSystem.h"

namespace redoubt {

struct Outside;

/// An advertising network that writes down what it is asked and answers only when a test says so.
class FakeNetwork {
public:
    virtual ~FakeNetwork() = default;

    virtual void Fill() = 0;
    virtual void NoFill() = 0;
    /// Ends the video that is showing.
    virtual void Finish(bool watched) = 0;

    int Count(std::string_view callPrefix) const;

    std::vector<std::string> Calls;
    /// Every call throws "broken".
    bool Failing = false;
    bool AnswersOnItsOwnThread = false;

protected:
    void Record(std::string call);
    void ThrowIfFailing() const;
};

using FakeNetworks = std::map<ADSystem, std::shared_ptr<FakeNetwork>>;

FakeNetworks ConnectFakeNetworks(Outside& outside);

} // namespace redoubt
