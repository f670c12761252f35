/*
 * Steps through a graph's states and writes the blended pose to the scene. `values_` runs parallel
 * to the graph's parameters and `bindings_` to its channels, so the graph's indexes serve for
 * both. `BindOnce` has to run before the first pose is written, since it reads the laid-out values
 * that unkeyed channels return to. `Enter` only switches the state and resets clip and fade;
 * `Show` works out the pose and writes it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {

Animator::Animator(std::string_view graphName) : Animator(AnimationGraph::Load(graphName)) {}

Animator::Animator(const Data& graph) : Animator(std::make_shared<const AnimationGraph>(graph)) {}

Animator::Animator(std::shared_ptr<const AnimationGraph> graph)
    : graph_(std::move(graph)), state_(graph_->initialState) {
    for (const auto& parameter : graph_->parameters) values_.push_back(parameter.initial);
}

void Animator::SetFloat(std::string_view name, float value) {
    values_[graph_->ParameterNamed(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    return values_[graph_->ParameterNamed(name)];
}

void Animator::Play(std::string_view state, float startShare) {
    BindOnce();
    Enter(graph_->StateNamed(state), 0);
    // `Enter` has zeroed the clip and switched the state, so this has to follow it and uses the
    // new length: a share of 0.5 in a 0.4 second clip starts at 0.2.
    clipTime_ = startShare * State().length;
    Show();
}

void Animator::Animate() {
    BindOnce();
    const auto transition = std::ranges::find_if(graph_->transitions, [this](const auto& each) { return Fits(each); });
    if (transition != graph_->transitions.end()) Take(*transition);

    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const auto& state = State();
    // The size of the parameter counts, not its sign: with speed 1 and gain 0.1, both 5 and -5
    // play at 1.5.
    const float gain = state.speedParameter ? state.speedGain * std::abs(values_[*state.speedParameter]) : 0;
    clipTime_ += seconds * (state.speed + gain);
    fadeLeft_ = std::max(0.f, fadeLeft_ - seconds);
    // Ageing comes after the transitions were tested, so a trigger with any life gets one test
    // even when a frame outlasts it.
    AgeTriggers(seconds);
    Show();
}

void Animator::OnDisable() {
    // Infinity clears even a trigger that never lapses, as infinity is not greater than itself.
    // Other parameters keep their values.
    AgeTriggers(std::numeric_limits<float>::infinity());
    Enter(graph_->initialState, 0);
    if (IsEnabled()) return;

    // Switched off while still in view, it must not leave things frozen in mid-move.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].target) graph_->channels[i].property->write(*bindings_[i].target, bindings_[i].laidOut);
}

void Animator::BindOnce() {
    if (!bindings_.empty()) return;
    for (const auto& channel : graph_->channels) {
        Object* target = channel.target.empty() ? &object() : object().FindChild(channel.target);
        if (!target) Log::Error("{} has no \"{}\" to animate", object().name, channel.target);
        const Value laidOut = target ? channel.property->read(*target) : Value{};
        // A missing target still takes its place, or the later bindings would no longer match
        // their channels.
        bindings_.push_back({target, laidOut, laidOut, laidOut});
    }
}

bool Animator::Fits(const AnimationGraph::Transition& transition) const {
    const auto& conditions = transition.conditions;
    const auto isTrigger = [this](const auto& condition) { return graph_->parameters[condition.parameter].isTrigger; };
    const auto holds = [this](const auto& condition) { return condition.Holds(values_[condition.parameter]); };

    // From any state only a trigger restarts the one that is playing; a bool would do so at every frame.
    const bool leavesThisState = transition.from.empty()
                                     ? transition.to != state_ || std::ranges::any_of(conditions, isTrigger)
                                     : std::ranges::count(transition.from, state_) > 0;
    // `clipTime_` is not wrapped when a state loops, so an exit time of 2 waits for two rounds. An
    // empty list of conditions holds.
    return leavesThisState && clipTime_ >= transition.exitTime * State().length &&
           std::ranges::all_of(conditions, holds);
}

// Spends only the triggers this transition asks for; others stay set for a later one.
void Animator::Take(const AnimationGraph::Transition& transition) {
    for (const auto& condition : transition.conditions)
        if (graph_->parameters[condition.parameter].isTrigger) values_[condition.parameter] = 0;
    Enter(transition.to, transition.fadeSeconds);
}

void Animator::Enter(std::size_t state, float fadeSeconds) {
    state_ = state;
    clipTime_ = 0;
    fadeSeconds_ = fadeLeft_ = fadeSeconds;
    // Fading from the pose on show, not from the old clip, keeps an interrupted fade smooth.
    for (Binding& binding : bindings_) binding.fadeStart = binding.shown;
}

void Animator::AgeTriggers(float seconds) {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (graph_->parameters[i].isTrigger) values_[i] = values_[i] > seconds ? values_[i] - seconds : 0;
}

void Animator::Show() {
    const auto& state = State();
    // Past the end a loop wraps, 1.0 in a 0.4 second clip giving 0.2; otherwise `Track::At` holds
    // the last key.
    const float time = state.loops ? std::fmod(clipTime_, state.length) : clipTime_;
    for (Binding& binding : bindings_) binding.shown = binding.laidOut;
    for (const auto& track : state.tracks) {
        const auto& property = *graph_->channels[track.channel].property;
        Binding& binding = bindings_[track.channel];
        binding.shown = track.At(time, property.stepped) + (property.relative ? binding.laidOut : Value{});
    }

    // With 0.02 left of a 0.05 second fade, the old pose weighs 0.4. The test keeps a cut, which
    // has 0 seconds, from dividing by 0.
    const float oldShare = fadeLeft_ > 0 ? fadeLeft_ / fadeSeconds_ : 0;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const auto& property = *graph_->channels[i].property;
        Binding& binding = bindings_[i];
        // A stepped property has no values in between, so it jumps as soon as the fade starts.
        if (!property.stepped) binding.shown = glm::mix(binding.shown, binding.fadeStart, oldShare);
        if (binding.target) property.write(*binding.target, binding.shown);
    }
}

}  // namespace dunkora
