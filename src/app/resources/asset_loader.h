#pragma once

#include <string>

#include "engine/animation/animated_view.h"
#include "engine/render/picture.h"

namespace redoubt {

/// Finds art by a key that is put together while the game runs, such as "AllInOne_BG_" and the name of a skin. All art
/// is at hand, so the answer comes at once; it is empty if there is no such art, and the caller keeps its placeholder.
///
/// A key is listed in one of the files of data/catalogue/, or is itself the name of a picture or a template:
///
///     asset: AssetCatalogue
///     sprites: {Milestone_Icon_Summer: skins/sun}
///     templates: {AllInOne_BG_Summer: skins/summer_backdrop}    # Animated figures too.
namespace AssetLoader {

Picture LoadSprite(const std::string& key);
Template<> LoadTemplate(const std::string& key);
/// Unlike the others, it logs a missing one as an error.
AnimatedFigure LoadSkeletalAnimationData(const std::string& key);

}  // namespace AssetLoader

}  // namespace redoubt
