#pragma once

/// The clips and flags that screens and banners ask of their animators.
namespace redoubt::AnimationKeys {

constexpr const char* Show = "Show";
constexpr const char* Close = "Close";
constexpr const char* Open = "Open";
constexpr const char* Exit = "Exit";
constexpr const char* OneStar = "OneStar";
constexpr const char* TwoStars = "TwoStars";
constexpr const char* ThreeStars = "ThreeStars";
constexpr const char* IsOpened = "IsOpened";

}  // namespace redoubt::AnimationKeys
