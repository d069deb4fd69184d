#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/assets.h"

namespace engine {

struct AnimationClip {
    /// The keys of one property of one object.
    struct Track {
        enum class Property { Position, Rotation, Scale };

        /// From the animated object.
        std::string path;
        Property property = Property::Rotation;
        /// Seconds, rising.
        std::vector<float> times;
        /// x, y, z, and w for a rotation.
        std::vector<Vec4> values;
    };

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
};

/// The clips of a model file.
struct AnimationSet : Asset {
    static std::shared_ptr<AnimationSet> load(Assets& assets, const std::string& path);

    std::vector<AnimationClip> clips;
};

/// Moves the objects below its own by one looping clip at a time. A model that has clips gets one on the
/// object it is built under. Naming a clip that is not there throws MissingError.
class Animation final : public Component {
public:
    std::shared_ptr<AnimationSet> clips;
    /// The clip that is playing, or empty.
    std::string playing;

    /// Fades over from any other clip. A clip that is already playing carries on.
    void play(std::string_view clip);
    void stop() { playing.clear(); }
    bool isPlaying() const { return !playing.empty(); }
    bool isPlaying(std::string_view clip) const { return playing == clip; }
    /// 1 is the speed it was made at.
    void setSpeed(std::string_view clip, float speed);

    void describe(Fields& fields) override;
    void frame() override;

private:
    const AnimationClip& clipNamed(std::string_view name) const;
    void begin(const AnimationClip& clip);

    std::map<const AnimationClip*, float> speeds_;
    const AnimationClip* current_ = nullptr;
    /// One for each track of the current clip.
    std::vector<Ref<Object>> targets_;
    float time_ = 0;
    /// Seconds until the current clip has fully taken over.
    float fadeLeft_ = 0;
};

}  // namespace engine
