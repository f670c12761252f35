/*
 * Reads animation graphs from JSON and samples what they hold. Names of states, parameters and
 * properties become indexes or pointers while reading, so an unknown one in the data throws here
 * and not in the middle of play. The constructor fills its lists in the order that later entries
 * look them up: parameters, then states, then transitions. Tracks add to one channel list for the
 * whole graph, and an `Animator` keeps its bindings in the same order.
 */
#include "platform/animation/AnimationGraph.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "platform/scene/Services.h"
#include "platform/storage/Data.h"

namespace dunkora {
namespace {

using Value = AnimationGraph::Value;
using Property = AnimationGraph::Property;

Value FromColor(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Value ReadPosition(const Object& object) {
    return {object.LocalPosition(), 0, 0};
}

void WritePosition(Object& object, Value value) {
    object.SetLocalPosition(Vec2(value));
}

// Without a `Drawable` the colour reads as white and `WriteColor` does nothing, so the channel
// still has a value to mix.
Value ReadColor(const Object& object) {
    const auto* drawable = object.Get<Drawable>();
    return FromColor(drawable ? drawable->color : kWhite);
}

void WriteColor(Object& object, Value value) {
    if (auto* drawable = object.Get<Drawable>()) drawable->color = {value.r, value.g, value.b, value.a};
}

// A number fills all four parts of a `Value` and is written from x; a pair uses x and y.
// Properties that reach the same field, such as position and x, are separate channels.
// `Animator::Show` writes them in the order of the channels, so the later one wins.
constexpr std::array kProperties{
    Property{"position", ReadPosition, WritePosition},
    Property{.name = "offset", .read = ReadPosition, .write = WritePosition, .relative = true},
    Property{"x", [](const Object& o) { return Value(o.LocalPosition().x); },
             [](Object& o, Value v) { o.SetLocalPosition(Vec2(v.x, o.LocalPosition().y)); }},
    Property{"y", [](const Object& o) { return Value(o.LocalPosition().y); },
             [](Object& o, Value v) { o.SetLocalPosition(Vec2(o.LocalPosition().x, v.x)); }},
    Property{"rotation", [](const Object& o) { return Value(o.LocalRotation()); },
             [](Object& o, Value v) { o.SetLocalRotation(v.x); }},
    Property{"scale", [](const Object& o) { return Value(o.LocalScale(), 0, 0); },
             [](Object& o, Value v) { o.SetLocalScale(Vec2(v)); }},
    Property{"scaleX", [](const Object& o) { return Value(o.LocalScale().x); },
             [](Object& o, Value v) { o.SetLocalScale(Vec2(v.x, o.LocalScale().y)); }},
    Property{"scaleY", [](const Object& o) { return Value(o.LocalScale().y); },
             [](Object& o, Value v) { o.SetLocalScale(Vec2(o.LocalScale().x, v.x)); }},
    Property{"alpha", [](const Object& o) { return Value(o.alpha); }, [](Object& o, Value v) { o.alpha = v.x; }},
    Property{"color", ReadColor, WriteColor},
    Property{.name = "active",
             .read = [](const Object& o) { return Value(o.IsActiveSelf() ? 1.f : 0.f); },
             .write = [](Object& o, Value v) { o.SetActive(v.x > 0); },
             .stepped = true},
};

template <class List>
std::size_t IndexNamed(const List& list, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    if (found == list.end()) throw EngineError(fmt::format("No animation {} is named \"{}\"", kind, name));
    return static_cast<std::size_t>(found - list.begin());
}

float NumberOrBool(const Data& data) {
    return data.IsNumber() ? data.AsFloat() : static_cast<float>(data.AsBool());
}

AnimationGraph::Key ReadKey(const Data& data) {
    const Data value = data.At(1);
    const std::string easeName = data.At(2).AsText("Linear");
    const auto ease = EaseNamed(easeName);
    if (!ease) throw EngineError(fmt::format("No ease is named \"{}\"", easeName));

    const float time = data.At(0).AsFloat();
    // The kind of JSON value decides how it is read, not the track's property: 8 gives 8 in all
    // four parts, [3, 4] gives (3, 4, 0, 0).
    if (value.IsText()) return {time, FromColor(value.AsColor()), *ease};
    if (value.IsList()) return {time, Value(value.AsVec2(), 0, 0), *ease};
    return {time, Value(NumberOrBool(value)), *ease};
}

struct LoadedGraphs {
    std::map<std::string, std::shared_ptr<const AnimationGraph>, std::less<>> byName;
};

}  // namespace

// Left out, the trigger life is infinity, which stays infinity however many seconds
// `Animator::Animate` takes off.
AnimationGraph::AnimationGraph(const Data& data)
    : triggerLife(data["triggerLife"].AsFloat(std::numeric_limits<float>::infinity())) {
    for (const auto& [name, value] : data["parameters"].Members())
        parameters.push_back({name, NumberOrBool(value), false});
    for (const Data& name : data["triggers"].Items()) parameters.push_back({name.AsText(), 0, true});
    for (const auto& [name, state] : data["states"].Members()) states.push_back(ReadState(name, state));
    // `initialState` is 0 unless the data names another, so there must be a first state.
    if (states.empty()) throw EngineError("An animation graph has no states");
    for (const Data& transition : data["transitions"].Items()) transitions.push_back(ReadTransition(transition));
    if (data["initial"]) initialState = StateNamed(data["initial"].AsText());
}

std::shared_ptr<const AnimationGraph> AnimationGraph::Load(std::string_view name) {
    // A graph that throws while loading leaves its slot null, so the next call tries again. The
    // reference holds meanwhile, as a map does not move its entries.
    auto& graph = PerLaunch<LoadedGraphs>().byName[std::string(name)];
    if (!graph) graph = std::make_shared<const AnimationGraph>(Data::Load(fmt::format("animation/{}", name)));
    return graph;
}

std::size_t AnimationGraph::StateNamed(std::string_view name) const {
    return IndexNamed(states, name, "state");
}

std::size_t AnimationGraph::ParameterNamed(std::string_view name) const {
    return IndexNamed(parameters, name, "parameter");
}

AnimationGraph::State AnimationGraph::ReadState(std::string name, const Data& data) {
    State state;
    state.name = std::move(name);
    for (const Data& track : data["tracks"].Items()) {
        state.tracks.push_back(ReadTrack(track));
        // `ReadTrack` has refused empty and unsorted tracks, so the last key exists and is the
        // latest. Tracks ending at 0.4 and 0.6 make the length 0.6, unless the data gives its own.
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
    }
    state.length = data["length"].AsFloat(state.length);
    // `Animator::Show` takes the time modulo the length of a looping state, which for a length of
    // 0 would give NaN.
    state.loops = data["loop"].AsBool() && state.length > 0;
    state.speed = data["speed"].AsFloat(1);
    state.speedGain = data["speedGain"].AsFloat();
    if (data["speedParameter"]) state.speedParameter = ParameterNamed(data["speedParameter"].AsText());
    return state;
}

AnimationGraph::Track AnimationGraph::ReadTrack(const Data& data) {
    const Channel channel{data["target"].AsText(),
                          &kProperties[IndexNamed(kProperties, data["property"].AsText(), "property")]};
    // A channel not yet listed gets the size of the list as its index, which is where it is then
    // appended. Comparing `property` by address works because each points into `kProperties`.
    Track track{static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin()), {}};
    if (track.channel == channels.size()) channels.push_back(channel);

    for (const Data& key : data["keys"].Items()) track.keys.push_back(ReadKey(key));
    // Keys may share a time: the value then jumps there, as `At` goes on from the last of them.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time))
        throw EngineError(fmt::format("The track of \"{}\" needs keys in order of time", channel.target));
    return track;
}

AnimationGraph::Transition AnimationGraph::ReadTransition(const Data& data) const {
    Transition transition{{}, StateNamed(data["to"].AsText()), {}, data["exitTime"].AsFloat(), data["fade"].AsFloat()};
    const Data from = data["from"];
    // A lone name is treated as a list of one. "*" adds nothing, so on its own it leaves the empty
    // list that `Animator::Fits` takes as any state.
    for (const Data& source : from.IsList() ? from.Items() : std::vector{from})
        if (source.AsText() != "*") transition.from.push_back(StateNamed(source.AsText()));
    for (const Data& condition : data["when"].Items())
        transition.conditions.push_back(ReadCondition(condition.AsText()));
    return transition;
}

AnimationGraph::Condition AnimationGraph::ReadCondition(const std::string& text) const {
    using enum Condition::Test;
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), IsClear};
    // Spaces tell a comparison from a plain name: "Speed>2" is looked up as a parameter of that
    // whole name.
    if (text.find(' ') == std::string::npos) return {ParameterNamed(text), IsSet};

    std::string name;
    char sign = 0;
    float threshold = 0;
    // The sign is a single character, so "Speed >= 2" fails when "=" is read as the number, and
    // throws.
    if (!(std::istringstream(text) >> name >> sign >> threshold) || (sign != '<' && sign != '>'))
        throw EngineError(fmt::format("\"{}\" is not an animation condition", text));
    return {ParameterNamed(name), sign == '>' ? Above : Below, threshold};
}

bool AnimationGraph::Condition::Holds(float value) const {
    switch (test) {
        case Test::IsSet: return value != 0;
        case Test::IsClear: return value == 0;
        case Test::Above: return value > threshold;
        case Test::Below: return value < threshold;
    }
    return false;
}

Value AnimationGraph::Track::At(float time, bool stepped) const {
    // `next` is the first key later than `time`, so the division below never meets two equal
    // times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || stepped) return last.value;
    // The ease belongs to the key being approached. From [0, 0] to [0.4, 8, "OutQuad"], time 0.2
    // is halfway, the ease makes that 0.75 and the value is 6.
    return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace dunkora
