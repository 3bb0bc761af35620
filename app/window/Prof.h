/*
 * Collects timings and counts during a frame and prints them to stderr when the frame was slow.
 * Mark starts a span and Add or UI ends it under a label, while Count and Translucent tally events
 * that Scene turns into one summary line. EndFrame comes last: it reports, then empties the items
 * and the summary. The state sits in function-local statics of inline functions, so all source
 * files share it, and nothing locks it.
 */
#pragma once
// PROF (temporary)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <map>
#include "platform/render/RenderScene.h"
#include "platform/ui/UIDrawItem.h"
namespace Prof {
inline double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
struct Item { std::string what; double ms; };
inline std::vector<Item>& Items() { static std::vector<Item> v; return v; }
inline double& Mk() { static double m; return m; }
inline void Mark() { Mk() = Now(); }
// Add does not move the mark, so without a new Mark the next item also includes this one's time.
inline void Add(std::string w) { Items().push_back({std::move(w), Now() - Mk()}); }
inline int* Levels() { static int l[8]; return l; }
// `level` must be 0 to 7; it is not checked.
inline void Count(int level) { Levels()[level]++; }
inline std::map<std::pair<int, int>, int>& Tr() { static std::map<std::pair<int, int>, int> m; return m; }
// Groups by kind and opacity in whole hundredths, so 0.5 is counted under 50.
inline void Translucent(int kind, std::size_t n, float a) { Tr()[{kind, (int)(a * 100)}] += (int)n; }
inline std::string& Info() { static std::string s; return s; }
template <class T> void Scene(const Engine::RenderList& scene, const std::vector<T>& tris) {
    int kinds[5] = {0, 0, 0, 0, 0}, translucent = 0;
    for (const auto& m : scene.meshes) kinds[(int)m.mesh]++;
    for (const auto& t : tris) translucent += t.v[0].color.a < 255;
    char b[200];
    std::snprintf(b, sizeof b, "tris %zu (translucent %d) box %d sph %d cap %d cyl %d quad %d lines %zu particles %zu", tris.size(), translucent, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], scene.lines.size(), scene.particles.size());
    Info() = b;
    for (auto& [k, n] : Tr()) { std::snprintf(b, sizeof b, " [%d a%d: %d]", k.first, k.second, n); Info() += b; }
    // The tallies restart here, not in EndFrame, so they cover the time between two Scene calls.
    Tr().clear();
    std::snprintf(b, sizeof b, " levels %d %d %d %d", Levels()[0], Levels()[1], Levels()[2], Levels()[3]);
    Info() += b;
    for (int i = 0; i < 8; ++i) Levels()[i] = 0;
}
inline void UI(const Engine::UIDrawItem& item) {
    char buf[200];
    const bool sp = item.kind == Engine::UIDrawItem::Kind::Sprite;
    std::snprintf(buf, sizeof buf, "%s '%s' %.0fx%.0f a=%.2f type=%d rot=%.0f clip=%d", sp ? "sprite" : "text", sp ? item.sprite.c_str() : item.text.substr(0, 20).c_str(), item.rect.width, item.rect.height, item.color.a, (int)item.spriteType, item.rotation, (int)item.clipped);
    Add(buf);
}
inline void EndFrame(bool first, double total, double tick, double paint, double present) {
    static int n = 0;
    ++n;
    // SD_PROF holds the threshold in milliseconds: with 20, only frames above 20 ms are printed.
    // Text that is not a number reads as 0.
    if (std::getenv("SD_PROF") && !first && total > std::atof(std::getenv("SD_PROF"))) {
        std::fprintf(stderr, "SLOW frame %d total %.1f tick %.1f paint %.1f present %.1f %s\n", n, total, tick, paint, present, Info().c_str());
        // Sorts a copy, slowest first, and prints at most six.
        auto items = Items();
        std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
        for (std::size_t i = 0; i < items.size() && i < 6; ++i) std::fprintf(stderr, "   %.2f %s\n", items[i].ms, items[i].what.c_str());
    }
    Items().clear();
    Info().clear();
}
}  // namespace Prof
