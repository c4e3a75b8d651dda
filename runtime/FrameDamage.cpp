#include "runtime/FrameDamage.h"

#include "runtime/DrawList.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace rt {

namespace {
// Past this many changed calls, tracking them one by one costs more than it saves.
constexpr std::size_t MANY_CHANGES = 64;
// A set of rectangles that covers this share of the screen is drawn as the whole screen.
constexpr float MOST_OF_THE_SCREEN = 0.6f;

float AreaOf(Rect r)
{
    return r.width * r.height;
}

Rect Union(Rect a, Rect b)
{
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Indices into `sequence` of a longest strictly increasing run of its non-negative values.
std::vector<std::size_t> LongestIncreasing(const std::vector<long>& sequence)
{
    std::vector<std::size_t> tails;  // index in `sequence` of the smallest tail of each run length
    std::vector<long> previous(sequence.size(), -1);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] < 0) {
            continue;
        }
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                         [&](std::size_t t, long value) { return sequence[t] < value; });
        if (at != tails.begin()) {
            previous[i] = static_cast<long>(*(at - 1));
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<std::size_t> run;
    for (long i = tails.empty() ? -1 : static_cast<long>(tails.back()); i >= 0; i = previous[static_cast<std::size_t>(i)]) {
        run.push_back(static_cast<std::size_t>(i));
    }
    std::reverse(run.begin(), run.end());
    return run;
}
} // namespace

std::vector<Rect> FrameDamage::Everything(const DrawList& list)
{
    return {{0, 0, list.ScreenSize().x, list.ScreenSize().y}};
}

std::vector<Rect> FrameDamage::Between(const DrawList& before, const DrawList& after)
{
    if (before.ScreenSize() != after.ScreenSize() || before.Background() != after.Background()) {
        return Everything(after);
    }
    const auto& old = before.Commands();
    const auto& now = after.Commands();
    // Pair each call of the new frame with an unused call of the old one that looks the same, in order.
    std::unordered_multimap<std::size_t, std::size_t> byHash;
    byHash.reserve(old.size());
    for (std::size_t i = old.size(); i-- > 0;) {
        byHash.emplace(old[i].hash, i);
    }
    std::vector<bool> used(old.size(), false);
    std::vector<long> partner(now.size(), -1);
    for (std::size_t j = 0; j < now.size(); ++j) {
        auto [first, last] = byHash.equal_range(now[j].hash);
        auto best = last;
        for (auto it = first; it != last; ++it) {
            if (!used[it->second] && old[it->second].LooksLike(now[j]) &&
                (best == last || it->second < best->second)) {
                best = it;
            }
        }
        if (best != last) {
            used[best->second] = true;
            partner[j] = static_cast<long>(best->second);
            byHash.erase(best);
        }
    }
    // Pairs that keep their order draw the same; a pair out of order changes what covers what.
    std::vector<bool> keptOld(old.size(), false);
    std::vector<bool> keptNew(now.size(), false);
    for (std::size_t j : LongestIncreasing(partner)) {
        keptNew[j] = true;
        keptOld[static_cast<std::size_t>(partner[j])] = true;
    }
    std::vector<Rect> damage;
    const auto collect = [&damage](const std::vector<DrawCommand>& list, const std::vector<bool>& kept) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!kept[i] && list[i].bounds.width > 0 && list[i].bounds.height > 0) {
                damage.push_back(list[i].bounds);
            }
        }
    };
    collect(old, keptOld);
    collect(now, keptNew);
    return Simplify(std::move(damage), {0, 0, after.ScreenSize().x, after.ScreenSize().y});
}

std::vector<Rect> FrameDamage::Simplify(std::vector<Rect> rects, Rect screen)
{
    if (rects.empty()) {
        return rects;
    }
    if (rects.size() > MANY_CHANGES) {
        Rect all = rects.front();
        for (const Rect& r : rects) {
            all = Union(all, r);
        }
        rects = {all};
    }
    // Join rectangles whose union costs no more than the two apart, then the cheapest pairs while too many.
    bool merged = true;
    while (merged && rects.size() > 1) {
        merged = false;
        float bestWaste = std::numeric_limits<float>::max();
        std::size_t bi = 0;
        std::size_t bj = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const float waste = AreaOf(Union(rects[i], rects[j])) - AreaOf(rects[i]) - AreaOf(rects[j]);
                if (waste < bestWaste) {
                    bestWaste = waste;
                    bi = i;
                    bj = j;
                }
            }
        }
        if (bestWaste <= 0 || static_cast<int>(rects.size()) > MAX_RECTS) {
            rects[bi] = Union(rects[bi], rects[bj]);
            rects.erase(rects.begin() + static_cast<long>(bj));
            merged = true;
        }
    }
    if (Area(rects) >= MOST_OF_THE_SCREEN * AreaOf(screen)) {
        return {screen};
    }
    return rects;
}

float FrameDamage::Area(const std::vector<Rect>& rects)
{
    float area = 0;
    for (const Rect& r : rects) {
        area += AreaOf(r);
    }
    return area;
}

} // namespace rt
