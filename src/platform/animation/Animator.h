#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationGraph.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// Plays an `AnimationGraph` on its object and those below it, taking at most one transition a frame. Disabled or
/// deactivated, it returns to its first state and forgets its triggers. An unknown name throws `EngineError`.
class Animator final : public Component {
public:
    /// `Animator("net")` plays assets/data/animation/net.json.
    explicit Animator(std::string_view graphName);
    explicit Animator(const Data& graph);

    /// Keeps playing while the game is paused.
    bool unscaledTime = false;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    /// A trigger stays set until a transition uses it, it is reset, or the graph lets it lapse.
    void SetTrigger(std::string_view name) { SetFloat(name, graph_->triggerLife); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    /// Cuts to a state and shows it at once, `startShare` of the way through its clip.
    void Play(std::string_view state, float startShare = 0);
    const std::string& CurrentState() const { return State().name; }
    const AnimationGraph& Graph() const { return *graph_; }

private:
    using Value = AnimationGraph::Value;

    /// A channel of the graph, found in the scene.
    struct Binding {
        Ref<Object> target;
        Value laidOut{};
        Value fadeStart{};
        Value shown{};
    };

    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    void Animate() override;
    void OnDisable() override;

    const AnimationGraph::State& State() const { return graph_->states[state_]; }
    void BindOnce();
    bool Fits(const AnimationGraph::Transition& transition) const;
    void Take(const AnimationGraph::Transition& transition);
    void Enter(std::size_t state, float fadeSeconds);
    void AgeTriggers(float seconds);
    void Show();

    std::shared_ptr<const AnimationGraph> graph_;
    /// A trigger's value is the time it has left.
    std::vector<float> values_;
    std::vector<Binding> bindings_;
    std::size_t state_;
    float clipTime_ = 0;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
};

}  // namespace dunkora
