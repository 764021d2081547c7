/*
 * Measures what the mixer puts out, without a sound device. The tests start a recording, run the
 * engine for a known time and compare loudness per channel, mostly as ratios between two moments,
 * so that they don't depend on how loud a file is. The tests on files at the end check how damaged
 * sounds fail and whether the baked ones keep to their limits.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

const AudioClip kHiss{"smoke_loop"};
// Has to match the length of the clip above: the timing test computes with it, and the volume test
// listens for exactly one round of the loop.
constexpr float kHissSeconds = 3;

struct Levels {
    float Left = 0, Right = 0, Peak = 0;
};

class AudioTest : public testing::Test {
protected:
    /// Lets changes settle, then measures each channel's RMS.
    Levels Listen(float seconds = 0.5f) {
        engine.Run(0.05f);
        // Throws away what was recorded while the change settled. StartRecording must have been
        // called before.
        audio.TakeRecording();
        engine.Run(seconds);
        const std::vector<float> mix = audio.TakeRecording();
        Levels levels;
        // Each channel holds half of the values, hence the factor 2: 500 left values of 0.5 in a
        // mix of 1000 add up to 0.25, whose root is 0.5. An empty mix gives zeros.
        for (size_t i = 0; i < mix.size(); ++i) {
            (i % 2 ? levels.Right : levels.Left) += mix[i] * mix[i] * 2 / static_cast<float>(mix.size());
            levels.Peak = std::max(levels.Peak, std::abs(mix[i]));
        }
        return {std::sqrt(levels.Left), std::sqrt(levels.Right), levels.Peak};
    }

    Engine engine;
    World& world = engine.GetWorld();
    Audio& audio = world.Get<Audio>();
    AudioSource& source = world.Create("speaker").Add<AudioSource>(kHiss);
};

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
    // Game time stands still, so the sound must run on the engine's own time.
    world.Time.Scale = 0;
    source.Pitch = 2;
    source.Play();
    engine.Run(1);
    source.Pause();
    engine.Run(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // At double pitch the 3 seconds take 1.5. One was played before the pause, which does not
    // count, so 0.5 is left: still playing after 0.4, over after 0.6.
    engine.Run(kHissSeconds / 2 - 1.1f);
    EXPECT_TRUE(source.IsPlaying());
    engine.Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopFollowsItsVolumesUntilItsObjectIsSwitchedOff) {
    audio.StartRecording();
    source.Play();
    // Set after Play on purpose; the settings must reach a sound that is already playing.
    source.Loop = true;
    const float full = Listen(kHissSeconds).Left;
    EXPECT_GT(full, 0.01f);
    source.Volume = audio.ListenerVolume = 0.5f;
    // The source's and the listener's halves multiply to a quarter.
    EXPECT_NEAR(Listen(kHissSeconds).Left / full, 0.25f, 0.01f);
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_LT(Listen().Peak, 1e-4f);
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    audio.StartRecording();
    Object& ears = world.Create("ears").Add<AudioListener>().Owner();
    source.Loop = true;
    source.SpatialBlend = 1;
    source.Owner().SetPosition({4, 0, 0});
    source.Play();
    const Levels near = Listen();
    EXPECT_GT(near.Right, 2 * near.Left);

    // The listener turns round, so +x is now on its left. Left is then compared with the earlier
    // right, as each is the ear nearer to the sound.
    ears.LookAt(-kForward);
    source.Owner().SetPosition({16, 0, 0});
    const Levels far = Listen();
    EXPECT_GT(far.Left, 2 * far.Right);
    EXPECT_NEAR(far.Left / near.Right, 0.22f, 0.05f);

    source.SpatialBlend = 0;
    const Levels flat = Listen();
    EXPECT_NEAR(flat.Left / flat.Right, 1, 0.01f);
    source.Pan = 1;
    const Levels panned = Listen();
    EXPECT_GT(panned.Right, 4 * panned.Left);
}

TEST_F(AudioTest, ABarrageDoesNotClip) {
    audio.StartRecording();
    // Three times as many sounds as there are voices start together. The check for a peak over 0.5
    // keeps a silent mix from passing.
    for (int i = 0; i < 3 * Mixer::kVoices; ++i) audio.Play({"explosion_frag"});
    engine.Run(1);
    const auto [low, high] = std::ranges::minmax(audio.TakeRecording());
    EXPECT_GT(high, 0.5f);
    EXPECT_LT(std::max(-low, high), 1.0001f);
}

TEST_F(AudioTest, LouderOneShotsDoNotTakeALoopsVoice) {
    audio.StartRecording();
    source.Loop = true;
    source.Volume = 0.5f;
    source.Play();
    const float alone = Listen().Left;
    // Held at their silent beginning, so that they take voices and add nothing to the mix.
    AudioSource& crowd = world.Create("crowd").Add<AudioSource>();
    crowd.Pitch = 0;
    for (int i = 0; i < 2 * Mixer::kVoices; ++i) crowd.PlayOneShot({"sights_down"});
    // A loop that had lost its voice would give 0. The wide tolerance allows for the short window
    // hearing a different stretch of the hiss.
    EXPECT_NEAR(Listen(0.2f).Left / alone, 1, 0.3f);
}

TEST_F(AudioTest, AMissingClipIsOneFaultAndNoClipIsNone) {
    const CapturedLog log;
    // An empty clip is a valid choice of no sound and logs nothing; the missing one is reported
    // for the first try only.
    source.PlayOneShot({});
    source.PlayOneShot({"no_such_sound"});
    source.PlayOneShot({"no_such_sound"});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Count("no_such_sound.ogg"), 1);
}

TEST(SoundFiles, ADamagedOggHeaderIsAnErrorThatNamesTheFile) {
    const TemporaryFolder folder;
    const std::string whole = ReadFile(ContentPath("baked/sounds/bonus.ogg"));
    // Cut inside the header, a right signature followed by rubbish, and cut further on.
    for (const std::string& damaged : {whole.substr(0, 40), "OggS" + std::string(30, 'x'), whole.substr(0, 4000)}) {
        WriteFile(folder / "damaged.ogg", damaged);
        EXPECT_THROW(
            {
                try {
                    // Open and Decode share the try because either may be the one to notice the
                    // damage. The error is thrown on so that EXPECT_THROW still sees it.
                    SoundFile::Open(folder / "damaged.ogg").Decode();
                } catch (const FileError& error) {
                    EXPECT_NE(std::string(error.what()).find("damaged.ogg"), std::string::npos);
                    throw;
                }
            },
            FileError);
    }
}

TEST(BakedSounds, AreAudibleAndUnclippedAndLoopsJoinSmoothly) {
    int loops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("baked/sounds"))) {
        const std::string name = entry.path().stem().string();
        const SoundFile file = SoundFile::Open(entry.path());
        const std::vector<std::int16_t> samples = file.Decode();
        const auto [low, high] = std::ranges::minmax(samples);
        // The negation is done in int, so even a sample of -32768 does not overflow.
        EXPECT_GT(std::max<int>(-low, high), 1500) << name;
        EXPECT_LT(std::max<int>(-low, high), 32000) << name;
        if (!name.starts_with("music_") && !name.starts_with("ambience_") && !name.ends_with("_loop")) continue;

        // The step across the seam is no greater than the steps around it.
        const auto stride = static_cast<size_t>(file.Channels);
        // Compares a sample with the one before it in the same channel. The index wraps, so
        // samples.size() stands for the first sample against the last frame. It must be at least
        // stride, as the subtraction is unsigned.
        const auto stepAt = [&](size_t i) {
            return std::abs(samples[i % samples.size()] - samples[(i - stride) % samples.size()]);
        };
        // Starting at stride keeps the seam's own step out of the maximum it is judged by.
        int largest = 0;
        for (size_t i = stride; i < 2000; ++i)
            largest = std::max({largest, stepAt(samples.size() + i), stepAt(samples.size() - i)});
        EXPECT_LE(stepAt(samples.size()), largest) << name;
        ++loops;
    }
    // Fails if no file name matched, in which case no seam would have been checked.
    EXPECT_GT(loops, 0);
}

} // namespace
} // namespace redoubt
