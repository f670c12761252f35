/*
 * Draws the clips of the "figure" animation graph as strips of six poses, ten strips to a page.
 * For each page a fill function maps a cell number to a clip and a moment in it, builds a figure,
 * and freezes it there. Studio::SaveGrid calls that function while it builds the scene.
 */
#include <fmt/core.h>

#include "Sheets.h"
#include "Studio.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Player.h"
#include "scenes/figure/Figure.h"

namespace dunkora {
namespace {

constexpr int kFramesInStrip = 6;
constexpr int kStripsAcross = 2;
constexpr int kStripsOnPage = 10;

/// Clips in which the match has the ball elsewhere don't say where it goes.
bool ShowsBall(const AnimationGraph& graph, const AnimationGraph::State& state) {
    return std::ranges::any_of(state.tracks,
                               [&](const auto& track) { return graph.channels[track.channel].target == "BallTarget"; });
}

}  // namespace

void DrawAnimationSheets(Studio& studio) {
    const auto graph = AnimationGraph::Load("figure");
    const int strips = static_cast<int>(graph->states.size());
    for (int first = 0; first < strips; first += kStripsOnPage) {
        // The last page may be shorter: with 23 clips it starts at 20 and gets 3 * 6 = 18 cells.
        const int cells = std::min(kStripsOnPage, strips - first) * kFramesInStrip;
        const auto fill = [&](Object& cell, int i) {
            const auto& state = graph->states[first + i / kFramesInStrip];
            // A looping clip divides by 6, as share 1 would repeat the pose at 0, so its last cell
            // is at 0.83. Other clips divide by 5 and end exactly on 1.00.
            const float share = static_cast<float>(i % kFramesInStrip) / (kFramesInStrip - (state.loops ? 0 : 1));

            const Figure figure = BuildMenuFigure(cell);
            figure.root.At({-6, -96}).Scaled(64);
            figure.visual.SetVisual(Player(), CharacterSprites::Get(), *CustomItems::instance, 0);
            figure.ball.SetActive(ShowsBall(*graph, state));
            figure.animator.SetEnabled(false);
            figure.animator.Play(state.name, share);
            return fmt::format("{} {:.2f}", state.name, share * state.length);
        };
        studio.SaveGrid(fmt::format("animations-{}", first / kStripsOnPage + 1), cells, kFramesInStrip * kStripsAcross,
                        {150, 236}, fill);
    }
}

}  // namespace dunkora
