#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/animation/Ease.h"

namespace dunkora {

class Data;
class Object;

/// What an `Animator` plays: states with their clips, and the transitions between them. Read from JSON:
///
///     { "initial": "Rest",                             (the first state if left out)
///       "parameters": {"Ground": true, "Speed": 0},    (bools and floats, with their first values)
///       "triggers": ["Shake"],
///       "triggerLife": 0.1,                            (seconds until an unused trigger lapses; never if left out)
///       "states": {
///         "Rest": {},
///         "Shake": {"length": 0.4, "loop": false, "speed": 1, "speedParameter": "Speed", "speedGain": 0.1,
///                   "tracks": [{"target": "Net", "property": "rotation", "keys": [[0, 0], [0.4, 8, "OutQuad"]]}]}},
///       "transitions": [
///         {"from": "*", "to": "Shake", "when": ["Shake", "!Ground", "Speed > 2"], "fade": 0.05},
///         {"from": ["Shake"], "to": "Rest", "exitTime": 1}] }
///
/// A track's target is a descendant's name, or the animator's own object if left out. Its property is one of position,
/// offset (from where the object was laid out), x, y, rotation, scale, scaleX, scaleY, alpha, color and active. A key
/// is a time, a value and the `Ease` that arrives at it. Whatever a state does not key returns to how it was laid out.
struct AnimationGraph {
    using Value = glm::vec4;

    struct Property {
        std::string_view name;
        Value (*read)(const Object&);
        void (*write)(Object&, Value);
        /// Keys are added to the value that was laid out.
        bool relative = false;
        /// Jumps from key to key.
        bool stepped = false;
    };

    /// One property of one object.
    struct Channel {
        std::string target;
        const Property* property;

        bool operator==(const Channel&) const = default;
    };

    struct Key {
        float time;
        Value value;
        Ease ease;
    };

    struct Track {
        std::size_t channel;
        std::vector<Key> keys;

        Value At(float time, bool stepped) const;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loops = false;
        /// Plays at `speed` plus `speedGain` times the size of the parameter.
        float speed = 1;
        float speedGain = 0;
        std::optional<std::size_t> speedParameter;
        std::vector<Track> tracks;
    };

    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { IsSet, IsClear, Above, Below };

        std::size_t parameter;
        Test test;
        float threshold = 0;

        bool Holds(float value) const;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> from;
        std::size_t to;
        std::vector<Condition> conditions;
        /// The share of the clip that must have played.
        float exitTime = 0;
        float fadeSeconds = 0;
    };

    /// Throws `EngineError` for a name that means nothing, or keys out of order.
    explicit AnimationGraph(const Data& data);
    /// `Load("net")` reads assets/data/animation/net.json, once a launch.
    static std::shared_ptr<const AnimationGraph> Load(std::string_view name);

    /// These throw `EngineError` for an unknown name.
    std::size_t StateNamed(std::string_view name) const;
    std::size_t ParameterNamed(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// The first that fits is taken.
    std::vector<Transition> transitions;
    std::size_t initialState = 0;
    float triggerLife;

private:
    State ReadState(std::string name, const Data& data);
    Track ReadTrack(const Data& data);
    Transition ReadTransition(const Data& data) const;
    Condition ReadCondition(const std::string& text) const;
};

}  // namespace dunkora
