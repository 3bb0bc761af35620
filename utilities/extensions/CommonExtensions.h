#pragma once
// Random picks from ranges and collections, swipe directions and picture blending, shared by the
// gameplay, the saved assets and the screens. Draws come from the engine's process-wide random
// source (Engine::Random::Global()), so a seeded run repeats them.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/content/FieldTable.h"

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"
#include "utilities/extensions/PixelImage.h"
#include "utilities/extensions/SwipeDirection.h"

namespace Scorvale::Utilities {

class CommonExtensions {
public:
    CommonExtensions() = delete;

    // Uniform in [x, y] (either order), both ends possible.
    static float GetRandom(float x, float y);
    // A range stored as (min, max): uniform in [range.x, range.y].
    static float GetRandom(Engine::Vector2 range) { return GetRandom(range.x, range.y); }
    // Uniform integer in [x, y] (either order), both ends included with the same weight.
    static int GetRandom(int x, int y);

    // A uniformly chosen element; T{} (the enum's 0) for an empty collection.
    template <class T>
    static T GetRandom(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(GetRandom(0, static_cast<int>(items.size()) - 1))];
    }

    // A shuffled copy; the source is untouched.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& items) {
        std::vector<T> copy = items;
        ShuffleInPlace(copy);
        return copy;
    }
    // For i from 0 to n - 2 swap element i with a uniform j in [i, n - 1].
    template <class T>
    static void ShuffleInPlace(std::vector<T>& items) {
        const int n = static_cast<int>(items.size());
        for (int i = 0; i + 1 < n; ++i) {
            const int j = GetRandom(i, n - 1);
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
    }

    // A deep copy made by writing the value through its member table and reading it back, so the
    // copy shares nothing with the source (references to scene objects are not written and come
    // back empty). Throws std::invalid_argument when the written form does not read back.
    template <class T>
        requires Engine::HasFieldTable<T> && (!std::is_base_of_v<Engine::EngineObject, T>)
    static T DeepClone(const T& source) {
        const Engine::FieldTable<T>& table = Engine::FieldTable<T>::Get();
        const Engine::DataValue stored = table.Write(source);
        T copy{};
        Engine::FieldReader reader;
        if (!table.Read(copy, stored, reader)) throw std::invalid_argument("DeepClone: " + reader.Error());
        return copy;
    }

    // The top picture laid over the bottom one (alpha compositing). Throws std::logic_error
    // "AlphaBlend only works with two equal sized images" when the sizes differ. Where both
    // pixels are fully transparent the result is transparent black.
    static PixelImage AlphaBlend(const PixelImage& bottom, const PixelImage& top);

    // The direction of a swipe: after normalising (shorter than 1e-5 counts as zero), Up or Down
    // when |x| < offset, else Left or Right when |y| < offset, else None.
    static SwipeDirection GetSwipeDirection(Engine::Vector2 swipe, float offset);
    // Left (-1, 0), Right (1, 0), Up (0, 1), Down (0, -1); any other (0, 0).
    static Engine::Vector2 GetVector(SwipeDirection direction);
};

}  // namespace Scorvale::Utilities
