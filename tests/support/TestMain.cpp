#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/Log.h"

using namespace redoubt;

int main(int argc, char** argv) {
    // Tests need no display and no sound card, and many run at once.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "2", 0);

    testing::InitGoogleMock(&argc, argv);
    const Log::Listener failOnFault([](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Fault)
            ADD_FAILURE() << message;
        else
            Log::Print(severity, message);
    });
    return RUN_ALL_TESTS();
}
