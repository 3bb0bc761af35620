#pragma once
// Directions of a swipe; the numbers are stored in content.
namespace Scorvale::Utilities {

enum class SwipeDirection : int {
    None = 0,
    All = 1,
    Left = 2,
    Right = 3,
    Up = 4,
    Down = 5,
};

}  // namespace Scorvale::Utilities
