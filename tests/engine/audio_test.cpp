/*
 * Plays synthetic clips in a small world with one listener and one source, and checks where
 * playback stands and what can be heard. Clips are built as WAV bytes in memory, so their loading
 * is exercised as well. Tests about loudness open the recorder first and then measure peaks of the
 * mix with listen(). The last test reads the samples of the baked sounds themselves, without
 * playing them.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/audio/sound_source.h"
#include "engine/core/files.h"
#include "engine/core/value.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kRate = 8000;

// `wave` gets the time in seconds and must stay within -1 and 1, or the sample would not fit 16
// bits. The low byte goes first, as WAV wants it.
std::string wavOf(double seconds, const std::function<double(double)>& wave) {
    std::string samples;
    for (int i = 0; i < seconds * kRate; ++i) {
        const long sample = std::lround(32767 * wave(static_cast<double>(i) / kRate));
        samples += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    }
    // Copies the low four bytes as they lie in memory, which is right only on a little-endian
    // machine.
    const auto number = [](std::size_t value) {
        return std::string(reinterpret_cast<const char*>(&value), 4);
    };
    // Two numbers pack a pair of 16-bit fields each: 0x10001 is PCM with one channel, 0x100002 is
    // 2 bytes per frame with 16 bits per sample. The 36 counts the header bytes after the first
    // eight.
    return "RIFF" + number(36 + samples.size()) + "WAVEfmt " + number(16) + number(0x10001) + number(kRate) +
           number(2 * kRate) + number(0x100002) + "data" + number(samples.size()) + samples;
}

double hum(double time) {
    return 0.9 * std::sin(2 * M_PI * 200 * time);
}

std::shared_ptr<SoundClip> clipOf(double seconds, const std::function<double(double)>& wave = hum) {
    return SoundClip::fromWav(wavOf(seconds, wave), "test.wav");
}

class Sound : public testing::Test {
protected:
    /// The highest sample in each ear while that much time passes.
    Vec2 listen(double seconds) {
        // World and mix advance in turns, one step and one slice, so a change in the world is
        // heard at its time. The samples alternate between left and right.
        Vec2 peak(0);
        for (int step = 0; step < std::lround(seconds / kStep); ++step) {
            world.steps(1);
            const std::vector<float> mix = audio.record(Audio::kRecordingRate / 50);
            for (std::size_t i = 0; i < mix.size(); i += 2)
                peak = glm::max(peak, glm::abs(Vec2(mix[i], mix[i + 1])));
        }
        return peak;
    }

    // The horn stands on the positive x side of the ears, which matters only once the source is
    // panned. The references below need the world to be built first.
    TestWorld world{R"(
objects:
  - {name: ears, components: {SoundListener: {}}}
  - {name: horn, position: [50, 0, 0], components: {SoundSource: {}}}
)"};
    Audio& audio = world.engine().audio();
    SoundSource& source = world.get<SoundSource>("horn");
};

TEST_F(Sound, KeepsTimeByTheRealClockAndThePitchWithoutACard) {
    world.engine().clock().timeScale = 0.5f;
    source.setClip(clipOf(2));
    source.setPitch(0.8f);
    source.play();
    // 0.05 s at pitch 0.8 gives 0.04. If the time scale counted, it would be 0.02.
    world.engine().runFrame(0.05);
    EXPECT_NEAR(source.playPosition(), 0.04, 1e-4);

    world.engine().clock().timeScale = 1;
    source.setPitch(2);
    // 0.04 + 0.9 * 2 = 1.84 is still inside the clip of 2 s; another 0.2 s would lead to 2.24,
    // past its end.
    world.seconds(0.9);
    EXPECT_TRUE(source.isPlaying());
    world.seconds(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playPosition(), 2) << "a finished clip stays at its end";

    source.setLoop(true);
    source.play();
    // Playing again starts over from the beginning: 1.5 s at pitch 2 is 3 s of sound, one whole
    // round and 1 s more.
    world.seconds(1.5);
    EXPECT_NEAR(source.playPosition(), 1, 1e-3);
}

TEST_F(Sound, PlaysBackwardFromAClampedPosition) {
    source.setClip(clipOf(2));
    // 75 lies past the end and becomes 2, so half a second backward leads to 1.5. Backward, the
    // clip finishes at 0.
    source.setPlayPosition(75);
    source.setPitch(-1);
    source.play();
    world.seconds(0.5);
    EXPECT_NEAR(source.playPosition(), 1.5, 1e-3);
    world.seconds(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playPosition(), 0);
}

TEST_F(Sound, AOneShotCountsAsPlayingUntilItEndsOrIsStopped) {
    source.playOnce(clipOf(1));
    world.seconds(0.9);
    EXPECT_TRUE(source.isPlaying());
    world.seconds(0.2);
    EXPECT_FALSE(source.isPlaying());

    source.playOnce(clipOf(1));
    world["horn"].setActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, TheMixFollowsVolumeSideAndMuting) {
    audio.openRecorder();
    source.setClip(clipOf(1));
    source.setLoop(true);
    source.volume = 0.5f;
    source.play();
    const Vec2 full = listen(0.2);
    EXPECT_GT(full.x, 0.3);
    EXPECT_NEAR(full.x, full.y, 0.01);

    // The first tenth of a second is thrown away: listen() keeps the highest peak, so any rest of
    // the old loudness would hide the new one.
    const auto settled = [&] {
        listen(0.1);
        return listen(0.1);
    };
    // Volume and gain multiply: 0.125 * 2 is half of the 0.5 before.
    source.volume = 0.125f;
    source.gain = 2;
    EXPECT_NEAR(settled().x, full.x / 2, 0.01);
    source.panned = true;
    const Vec2 aside = settled();
    EXPECT_GT(aside.y, 2 * aside.x);
    audio.setAllMuted(true);
    EXPECT_LT(settled().y, 0.001);
    audio.setAllMuted(false);
    EXPECT_GT(settled().y, 0.05);
    world.scene().destroy(world["horn"]);
    EXPECT_LT(settled().y, 0.001);
}

TEST_F(Sound, ANegativePitchIsHeardBackward) {
    audio.openRecorder();
    // Only the first half second hums. Backward from 1, the first 0.4 s stay in the silence down
    // to 0.6, and the next 0.4 s cross into the hum.
    source.setClip(clipOf(2, [](double time) { return time < 0.5 ? hum(time) : 0; }));
    source.setPlayPosition(1);
    source.setPitch(-1);
    source.play();
    EXPECT_LT(listen(0.4).x, 0.001);
    EXPECT_GT(listen(0.4).x, 0.3);
}

TEST_F(Sound, MoreLoudSoundsThanVoicesDoNotClip) {
    audio.openRecorder();
    const auto clip = clipOf(0.5);
    for (int burst = 0; burst < 5; ++burst) {
        // These start together and in phase, so their plain sum would peak at 40 * 0.9 = 36.
        for (int i = 0; i < 40; ++i) source.playOnce(clip);
        EXPECT_NEAR(listen(0.2).x, 0.9, 0.101);
        // Turned down, the hum only touches full scale; cut off, it would stay there.
        const std::vector<float> mix = audio.record(1000);
        // A sine that just reaches 1 spends about 9% of its time above 0.99, while one cut off at
        // 1 from far above would be there nearly always.
        EXPECT_LT(std::ranges::count_if(mix, [](float sample) { return std::abs(sample) > 0.99f; }), 400);
        source.stop();
    }
}

TEST(SoundClip, RefusesWhatItCannotPlay) {
    const std::string good = wavOf(0.1, hum);
    // The cases break one thing each: nothing after the first tag, a format chunk cut in its
    // middle, 8 in the field for bits per sample at byte 34, and fewer samples than the data chunk
    // announces.
    const std::pair<std::string, const char*> cases[] = {
        {"RIFF", "not a WAV file"},
        {good.substr(0, 30), "no format"},
        {std::string(good).replace(34, 1, "\x08"), "16-bit"},
        {good.substr(0, good.size() - 10), "cut short"},
    };
    for (const auto& [bytes, problem] : cases) {
        const std::string file = bytes;
        EXPECT_THAT([&] { SoundClip::fromWav(file, "horn.wav"); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("horn.wav"), HasSubstr(problem))));
    }
}

TEST(BakedSounds, NoneClipsOrClicks) {
    Assets assets(folderSource(bakedDataFolder()));
    const auto paths = assets.source().list("sounds");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto clip = assets.load<SoundClip>(path);
        std::vector<std::int16_t> samples(clip->frameCount());
        std::memcpy(samples.data(), clip->samples().data(), clip->samples().size());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Both sides become int, which std::max needs, and which also has room for the negated
        // lowest 16-bit value.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(10000), testing::Lt(31000)));

        // A sound that plays once begins and ends in silence. Across a loop's seam the wave bends no more
        // than it does just before.
        const std::size_t count = samples.size();
        // The second difference around sample `i`, which must be at least 1. Indices wrap, so
        // `count - 1` and `count` are the two places where the three samples reach across the
        // seam.
        const auto bend = [&](std::size_t i) {
            return std::abs(samples[(i + 1) % count] - 2 * samples[i % count] + samples[i - 1]);
        };
        if (path.ends_with("side.wav") || path.ends_with("_loop.wav")) {
            int usual = 0;
            for (std::size_t i = count - 200; i < count - 1; ++i) usual = std::max(usual, bend(i));
            EXPECT_LE(std::max(bend(count - 1), bend(count)), 1.5 * usual);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 100);
        }
    }
}

}  // namespace
}  // namespace engine
