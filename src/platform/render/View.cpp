#include "platform/render/View.h"

#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Services.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace dunkora {
namespace {

/// Which items a view gathers: all, or those that stop a pointer at one of some points.
using Sieve = std::optional<std::span<const Vec2>>;

/// Gathers the items below some objects and puts them in order.
class Collector {
public:
    Collector(const Affine& toTarget, LayerMask hidden, Sieve sieve = {})
        : toTarget_(toTarget), hidden_(hidden), sieve_(sieve) {}

    void Add(const Object& object, const Placement& parent, const Bounds& clip, float alpha) {
        alpha *= object.alpha;
        if (!object.IsActive() || alpha <= 0 || hidden_.Has(object.layer)) return;
        const Placement placement = object.PlaceWithin(parent, Object::Pose::Drawn);
        const auto* group = object.Get<SortingGroup>();
        if (!group || !group->IsLive()) return AddContents(object, placement, clip, alpha);

        Collector inner(toTarget_, hidden_, sieve_);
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
            if (!part || (sieve_ && !part->blocksPointer)) continue;
            const View::Item item{part, toTarget_ * placement.transform, placement.rect, clip, alpha};
            if (sieve_ && std::ranges::none_of(*sieve_, [&](Vec2 point) { return item.Stops(point); })) continue;
            items_.push_back(item);
            runs_.push_back({{part->sortingLayer, part->sortingOrder}, items_.size() - 1, items_.size()});
        }
        for (const auto& child : object.Children()) Add(*child, placement, clip, alpha);
    }

    Affine toTarget_;
    LayerMask hidden_;
    Sieve sieve_;
    std::vector<View::Item> items_;
    std::vector<Run> runs_;
};

View CanvasView(const Canvas& canvas, Sieve sieve) {
    View view{{{}, Screen::Size()}};
    Collector collector(Canvas::ToScreen(), {}, sieve);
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

View CameraView(const Camera& camera, const Bounds& area, Sieve sieve) {
    View view{area, camera.background};
    // Nothing that the camera shows lies outside its area.
    if (sieve && std::ranges::none_of(*sieve, [&](Vec2 point) { return area.Contains(point); })) return view;
    Collector collector(camera.Projection(area), camera.hiddenLayers, sieve);
    for (const auto& root : PerLaunch<World>().Roots())
        if (!root->Get<Canvas>()) collector.Add(*root, {}, area, 1);
    collector.AppendSorted(view.items);
    return view;
}

/// Places objects one after another as drawn, reusing the placements of the ancestors that each shares with the one
/// before: parts that are listed in the order they were made mostly stand near each other in the tree.
class Placer {
public:
    Placement Place(const Object& object) {
        path_.clear();
        auto shared = chain_.end();
        for (const Object* at = &object; at && shared == chain_.end(); at = at->Parent()) {
            shared = std::ranges::find(chain_, at, &Link::object);
            if (shared == chain_.end()) path_.push_back(at);
        }
        chain_.erase(shared == chain_.end() ? chain_.begin() : shared + 1, chain_.end());
        Placement placement = chain_.empty() ? Placement{} : chain_.back().placement;
        for (auto at = path_.rbegin(); at != path_.rend(); ++at) {
            placement = (*at)->PlaceWithin(placement, Object::Pose::Drawn);
            chain_.push_back({*at, placement});
        }
        return placement;
    }

    /// The root of the object last placed.
    const Object& Root() const { return *chain_.front().object; }

private:
    struct Link {
        const Object* object;
        Placement placement;
    };

    /// From a root down to the object last placed.
    std::vector<Link> chain_;
    std::vector<const Object*> path_;
};

/// Whether anything might stop a pointer at one of `points`: false only where the views would hold nothing there. Most
/// places that a pointer rests at hold nothing that stops it, and this costs a look at each live part in the drawing
/// order rather than a flattening of the scene. Clips, alpha and hidden layers could only keep a part out, so they are
/// not asked.
bool MayStopAny(std::span<const Vec2> points) {
    const auto covers = [&](const Affine& toScreen, const Bounds& rect) {
        const Affine fromScreen = toScreen.Inverse();
        return !rect.IsEmpty() &&
               std::ranges::any_of(points, [&](Vec2 point) { return rect.Contains(fromScreen(point)); });
    };
    const World& world = PerLaunch<World>();
    bool may = false;
    Placer placer;
    // Whether the last root asked about is a canvas.
    std::pair<const Object*, bool> root{};
    // What stops pointers in the world is placed once the cameras are known.
    std::vector<Placement> inWorld;
    world.LookAtLiveParts([&](const Layered& part) {
        if (may || !part.blocksPointer) return;
        const Placement placement = placer.Place(part.object());
        if (&placer.Root() != root.first) root = {&placer.Root(), placer.Root().Get<Canvas>() != nullptr};
        if (root.second)
            may = covers(Canvas::ToScreen() * placement.transform, placement.rect);
        else
            inWorld.push_back(placement);
    });
    world.LookAtLiveCameras([&](const Camera& camera) {
        if (!camera.drawsToScreen) return;
        const Affine projection = camera.Projection(camera.PixelRect());
        for (const Placement& placement : inWorld)
            may = may || covers(projection * placement.transform, placement.rect);
    });
    return may;
}

std::vector<View> ScreenViews(Sieve sieve) {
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
    views.reserve(cameras.size() + canvases.size());
    for (const Camera* camera : cameras) views.push_back(CameraView(*camera, camera->PixelRect(), sieve));
    for (const Canvas* canvas : canvases) views.push_back(CanvasView(*canvas, sieve));
    return views;
}

}  // namespace

View View::Of(const Camera& camera, const Bounds& area) {
    return CameraView(camera, area, {});
}

std::vector<View> View::OfScreen() {
    return ScreenViews({});
}

std::vector<View> View::OfScreenAt(std::span<const Vec2> points) {
    return MayStopAny(points) ? ScreenViews(points) : std::vector<View>{};
}

}  // namespace dunkora
