/*
 * Draws each carrier route as a line through three points with a turned handle on each spot. A
 * route event or a change of tool leads to Refresh, which fits the number of markers to the routes
 * and shows all of them afresh, marker and route sharing an index.
 */
#include "app/pools/lent_children.h"
#include "editor/level_editor_data.h"
#include "editor/markers/level_editor_spot.h"
#include "editor/markers/marker_layer.h"
#include "editor/settings/level_editor_config.h"
#include "engine/render/line.h"

namespace redoubt {
namespace {

/// Each carrier's route: where it comes from, where it lands and facing which way, and where it leaves to.
class LevelEditorHelicopters : public MarkerLayer {
public:
    LevelEditorHelicopters()
        : MarkerLayer(&LevelEditorSectionData::IsHelicoptersAvailable,
                      {LevelEditorToolType::HelicopterSpotMove, LevelEditorToolType::HelicopterSpotRotate}) {}

    void OnActivated() override {
        using namespace EventKeys;
        // The base subscribes to the section and tool switches, without which the layer would
        // neither appear nor take presses.
        MarkerLayer::OnActivated();
        RefreshOn(ON_LEVEL_EDITOR_REFRESH_HELICOPTERS, ON_LEVEL_EDITOR_HELICOPTER_SWITCH,
                  ON_LEVEL_EDITOR_HELICOPTER_MOVE_SPOT);
    }

private:
    void Refresh() override {
        const LevelEditorData& level = LevelEditorData::Current();
        const auto markers = FitMarkers(PoolIds::LEVEL_EDITOR_HELICOPTER, SizeOf(level.Routes()));
        for (int index = 0; index < SizeOf(markers); ++index)
            Show(*markers[index], level.Routes()[index], index == level.ActiveHelicopter());
    }

    void Show(Line& line, const PersonnelCarrierData& route, bool isActive) const {
        const LevelEditorHelicoptersData& look = LevelEditorConfig::Get().HelicoptersData;
        const Vec2 start(route.StartPos), landing(route.TargetPos), end(route.EndPos);
        // Indexed by spot: the start faces the landing, the landing faces its own axis and the end
        // faces away from the landing. From (-5, 0) over (0, 0) to (5, 0), both outer handles head
        // along (5, 0).
        const std::array headings{landing - start, Vec2(route.TargetUpAxis), end - landing};
        // Must precede the loop, which reads each handle's place back from the line.
        line.SetPoints({start, landing, end});
        line.SetColor(look.ColorOf(LevelEditorHelicopterSpot::kLanding, isActive));
        for (const auto& spot : ChildrenOf<LevelEditorSpot>(*line.Host().Find("Spots"))) {
            const int index = spot->Index();
            spot->Show(line.Points().at(index), look.ColorOf(index, isActive), look.SpotScale,
                       isActive && IsToolSupported());
            spot->Host().SetLocalRotation(AngleOf(headings.at(index)));
        }
    }
};

}  // namespace

REGISTER_COMPONENT(LevelEditorHelicopters);

}  // namespace redoubt
