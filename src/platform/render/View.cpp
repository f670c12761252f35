#include "platform/render/View.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Services.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace dunkora {
namespace {

/// Gathers the items below some objects and puts them in order.
class Collector {
public:
    Collector(const Affine& toTarget, LayerMask hidden) : toTarget_(toTarget), hidden_(hidden) {}

    void Add(const Object& object, const Placement& parent, const Bounds& clip, float alpha) {
        alpha *= object.alpha;
        if (!object.IsActive() || alpha <= 0 || hidden_.Has(object.layer)) return;
        const Placement placement = object.PlaceWithin(parent, Object::Pose::Drawn);
        const auto* group = object.Get<SortingGroup>();
        if (!group || !group->IsLive()) return AddContents(object, placement, clip, alpha);

        Collector inner(toTarget_, hidden_);
        const Bounds extent = (toTarget_ * placement.transform)(placement.rect);
        inner.AddContents(object, placement, group->clips ? clip.Intersection(extent) : clip, alpha);
        const std::size_t first = items_.size();
        inner.AppendSorted(items_);
        runs_.push_back({{group->sortingLayer, group->sortingOrder}, first, items_.size()});
    }

    void AppendSorted(std::vector<View::Item>& out) {
        std::ranges::stable_sort(runs_, {}, &Run::place);
        for (const Run& run : runs_)
            for (std::size_t i = run.first; i < run.end; ++i) out.push_back(items_[i]);
    }

private:
    /// Items that stay together.
    struct Run {
        std::pair<SortingLayer, int> place;
        std::size_t first, end;
    };

    void AddContents(const Object& object, const Placement& placement, const Bounds& clip, float alpha) {
        for (const auto& component : object.Components()) {
            auto* part = component->IsLive() ? dynamic_cast<Layered*>(component.get()) : nullptr;
            if (!part) continue;
            items_.push_back({part, toTarget_ * placement.transform, placement.rect, clip, alpha});
            runs_.push_back({{part->sortingLayer, part->sortingOrder}, items_.size() - 1, items_.size()});
        }
        for (const auto& child : object.Children()) Add(*child, placement, clip, alpha);
    }

    Affine toTarget_;
    LayerMask hidden_;
    std::vector<View::Item> items_;
    std::vector<Run> runs_;
};

View CanvasView(const Canvas& canvas) {
    View view{{{}, Screen::Size()}};
    Collector collector(Canvas::ToScreen(), {});
    collector.Add(canvas.object(), {}, view.area, 1);
    collector.AppendSorted(view.items);
    return view;
}

/// Cameras are rare and never on a canvas, whose many objects can go unsearched.
void FindCameras(const Object& object, std::vector<const Camera*>& cameras) {
    if (!object.IsActive()) return;
    const auto* camera = object.Get<Camera>();
    if (camera && camera->IsLive() && camera->drawsToScreen) cameras.push_back(camera);
    for (const auto& child : object.Children()) FindCameras(*child, cameras);
}

}  // namespace

View View::Of(const Camera& camera, const Bounds& area) {
    View view{area, camera.background};
    Collector collector(camera.Projection(area), camera.hiddenLayers);
    for (const auto& root : PerLaunch<World>().Roots())
        if (!root->Get<Canvas>()) collector.Add(*root, {}, area, 1);
    collector.AppendSorted(view.items);
    return view;
}

std::vector<View> View::OfScreen() {
    std::vector<const Camera*> cameras;
    std::vector<const Canvas*> canvases;
    for (const auto& root : PerLaunch<World>().Roots()) {
        const auto* canvas = root->Get<Canvas>();
        if (!canvas) FindCameras(*root, cameras);
        if (canvas && canvas->IsLive()) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::ranges::stable_sort(canvases, {}, &Canvas::order);

    std::vector<View> views;
    for (const Camera* camera : cameras) views.push_back(Of(*camera, camera->PixelRect()));
    for (const Canvas* canvas : canvases) views.push_back(CanvasView(*canvas));
    return views;
}

}  // namespace dunkora
